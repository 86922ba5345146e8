#!/usr/bin/env python3
"""Measures the sound files: none is missing, stray, clipped, uneven or late, no loop has a seam, no line overruns."""

import sys
from collections import defaultdict
from pathlib import Path

from recipes import CATALOGUE
from script import INTROS, subtitles_json
from studio import sox
from studio.mastering import loudness
from studio.sound import frames

DATA = Path(__file__).resolve().parents[2] / "data"
SOUNDS = DATA / "sounds"

HIGHEST_PEAK = -0.5  # Decibels.
LOUDNESS_TOLERANCE = 1.0  # Decibels either side of the kind's loudness; a silent clip fails this too.
LATEST_ONSET = 0.25  # Seconds until a one-shot reaches a twentieth of its peak.
LONG_THEMES = {"Music/mapMusicTheme": 60, "Music/gameMusicTheme": 60}  # Least seconds.


def file_of(name):
    return SOUNDS / f"{name}.ogg"


def has_seam(samples):
    """Whether the jump from the end to the start stands out from the waveform around it, or the sound drops out."""
    reach = frames(0.02)
    around = samples[-reach:] + samples[:reach]
    steps = [abs(b - a) for a, b in zip(around, around[1:])]
    jump = steps.pop(reach - 1)
    return jump > max(steps) or min(sox.peak(around[:reach]), sox.peak(around[reach:])) < sox.peak(samples) / 100


def clip_faults(name, kind, samples, level):
    if sox.stats(samples, kind.channels)["Pk lev"] > HIGHEST_PEAK:
        yield "clips"
    if abs(level - kind.loudness) > LOUDNESS_TOLERANCE:
        yield f"is at {level} dB, but a {kind.name} should be at {kind.loudness}"
    if kind.loops and any(has_seam(samples[channel::kind.channels]) for channel in range(kind.channels)):
        yield "has a seam"
    if not kind.loops and sox.peak(samples[:frames(LATEST_ONSET)]) < sox.peak(samples) / 20:
        yield "starts late"
    if len(samples) < frames(LONG_THEMES.get(name, 0)) * kind.channels:
        yield "is too short"


def script_faults(seconds):
    if (DATA / "Subtitles.json").read_text() != subtitles_json():
        yield "Subtitles.json differs from the script"
    for intro in INTROS.values():
        ends = [line.start for line in intro.lines[1:]] + [intro.length]
        for line, end in zip(intro.lines, ends):
            if line.start + seconds.get(f"Voices/{line.key}", 0) > end:
                yield f"{line.key} is still being spoken at {end} s"


def main():
    expected, found = set(map(file_of, CATALOGUE)), set(SOUNDS.rglob("*.ogg"))
    faults = [f"{path} {'has no recipe' if path in found else 'is missing'}" for path in sorted(expected ^ found)]
    levels, seconds = defaultdict(list), {}
    for name, (kind, _) in CATALOGUE.items():
        if file_of(name) in found:
            samples = sox.read(file_of(name), kind.channels)
            seconds[name] = len(samples) / kind.channels / sox.RATE
            levels[kind].append(loudness(samples, kind))
            faults += (f"{name} {fault}" for fault in clip_faults(name, kind, samples, levels[kind][-1]))
    faults += script_faults(seconds)

    for kind, measured in levels.items():
        print(f"{kind.name:15}{len(measured):3} clips  {min(measured):.1f} to {max(measured):.1f} dB")
    print("\n".join(faults) or f"All {len(CATALOGUE)} clips are sound.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
