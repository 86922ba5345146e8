#!/usr/bin/env python3
"""Sums up the frame times that the game writes with GLINTMOOR_FRAME_TIMES set (docs/measurements.md).

    tools/frame_times.py FILE [--from SECONDS] [--to SECONDS] [--rate FPS]

prints, for the frames that started in that span (and were asked for at that rate), the frame rate, the median, 95th and 99th percentile of each
frame's work, of the painter's and the presenting's shares of it, of the interval between frames and of the processor
time of the main thread and of all threads, and how many frames in a hundred were late.
"""
import argparse, csv, math, sys


def percentile(values, share):
    """The nearest rank: the smallest value that at least `share` of the values do not exceed."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(share * len(ordered)) - 1)]


def summary(rows):
    if not rows:
        return "no frames"
    seconds = rows[-1]["at_s"] - rows[0]["at_s"] + rows[-1]["work_ms"] / 1000
    rates = sorted({int(row["target_fps"]) for row in rows})
    late = sum(int(row["late"]) for row in rows)
    lines = [f"{len(rows)} frames in {seconds:.1f} s: {len(rows) / seconds:.1f} a second, "
             f"asked for {' and '.join(map(str, rates))}",
             f"late: {late} ({100 * late / len(rows):.1f} in 100)",
             f"{'ms':<12}{'median':>8}{'p95':>8}{'p99':>8}{'most':>8}"]
    for column, name in (("work_ms", "work"), ("draw_ms", "painter"), ("present_ms", "present"),
                         ("interval_ms", "interval"), ("main_cpu_ms", "main cpu"),
                         ("process_cpu_ms", "all cpu")):
        values = [row[column] for row in rows]
        lines.append(f"{name:<12}" + "".join(f"{percentile(values, share):>8.2f}" for share in (0.5, 0.95, 0.99, 1)))
    return "\n".join(lines)


def read(path, start, end, rate=None):
    with open(path, newline="") as file:
        rows = [{key: float(value) for key, value in row.items()} for row in csv.DictReader(file, delimiter="\t")]
    return [row for row in rows if start <= row["at_s"] < end and rate in (None, row["target_fps"])]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file")
    parser.add_argument("--from", dest="start", type=float, default=0, help="leave out frames that start earlier")
    parser.add_argument("--to", dest="end", type=float, default=math.inf, help="leave out frames that start later")
    parser.add_argument("--rate", type=float, help="only the frames for which the game asked this many a second")
    arguments = parser.parse_args()
    print(summary(read(arguments.file, arguments.start, arguments.end, arguments.rate)))


if __name__ == "__main__":
    sys.exit(main())
