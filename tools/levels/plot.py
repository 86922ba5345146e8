#!/usr/bin/env python3
"""Draws the difficulty curve from the table in docs/difficulty.md: plot.py < docs/difficulty.md > docs/difficulty.svg"""

import re
import sys

LEFT, BOTTOM, STEP, HEIGHT = 46, 290, 8, 260


def place(level, percent):
    return f"{LEFT + level * STEP},{BOTTOM - percent * HEIGHT / 100:g}"


def curve(rows, column, style):
    points = " ".join(place(int(row[0]), int(row[column])) for row in rows)
    return f'<polyline points="{points}" fill="none" {style}/>'


rows = re.findall(r"^\| (\d{3})_.*?\| (\d+)% \| (\d+)% \|", sys.stdin.read(), re.MULTILINE)
print('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 910 330" font-family="sans-serif" font-size="12" fill="#1b2250">')
print('<path d="M0 0H910V330H0Z" fill="#eef4ff"/>')
print(f'<text x="{LEFT}" y="18">Games won by the casual player (solid) and the target (dashed), by main level</text>')
for percent in range(0, 101, 25):
    print(f'<path d="M{place(0, percent)}H890" stroke="#c5cdea"/>')
    print(f'<text transform="translate({place(-1, percent - 1)})" text-anchor="end">{percent}%</text>')
for level in range(0, 106, 15):
    print(f'<text transform="translate({place(level, -8)})" text-anchor="middle">{level}</text>')
print(curve(rows, 2, 'stroke="#4a3f86" stroke-dasharray="4 3"'))
print(curve(rows, 1, 'stroke="#e0407f" stroke-width="2"'))
print("</svg>")
