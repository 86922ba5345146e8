#!/usr/bin/env bash
# Plays the game in a real window for the frame-time figures of docs/measurements.md, and writes one line a frame
# (GLINTMOOR_FRAME_TIMES) into OUT. Needs an X display of 1920x1080 or more (Xvfb will do) and xdotool; the clicks are
# where the game puts its buttons in a window of 1920x1080.
#
#     tools/window/frame_run.sh map|level OUT [CORES [THREADS]]
#
# map: from the cover to the map, scrolled to and fro by 200 wheel clicks; sum it with
#      tools/frame_times.py OUT --from 14
# level: level 89 with the Double Ball of its lesson, tapped into every half second so that two or three balls fly
#      (the game takes no more than three) until its balls run out; sum it with
#      tools/frame_times.py OUT --from 24 --rate 60, which leaves out the dialog that may follow
# CORES (default all) is what taskset gives the game; THREADS (default the count of those cores) the software
# renderer's threads. BUILD (default build) names the build folder, DISPLAY the display (default :9).
set -euo pipefail
command -v xdotool >/dev/null || { echo "$0 needs xdotool (Debian: apt-get install xdotool)" >&2; exit 2; }
what=$1 out=$2
cores=${3:-0-$(($(nproc) - 1))}
threads=${4:-$(taskset -c "$cores" nproc)}
build=${BUILD:-build}
export DISPLAY=${DISPLAY:-:9}
[ -x "$build/glintmoor" ] && [ -x "$build/glintmoor-playtest" ] || { echo "build the game first (./test)" >&2; exit 2; }

save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
printf 'progress 89\npref LastQualityBenchmark 3\npref QualityBenchmarkCount 99\n' |
    "$build/glintmoor-playtest" --data-dir "$save" --size 1920x1080 - >/dev/null

press() {
    xdotool mousemove "$1" "$2" mousedown 1
    sleep 0.08
    xdotool mouseup 1
}

GLINTMOOR_FRAME_TIMES=$out taskset -c "$cores" env LP_NUM_THREADS="$threads" \
    "$build/glintmoor" --data-dir "$save" --size 1920x1080 >"$out.log" 2>&1 &
game=$!
sleep 6
press 960 705  # Play, on the cover
sleep 5
case $what in
    map)
        for round in 1 2 3 4 5; do
            for click in $(seq 20); do xdotool click 5; sleep 0.1; done
            for click in $(seq 20); do xdotool click 4; sleep 0.1; done
        done
        ;;
    level)
        sleep 1
        press 1352 752  # level 89 on the map
        sleep 3
        press 1240 732  # the Double Ball, in its lesson
        sleep 1.5
        press 959 886  # Play, in the level's dialog
        sleep 7
        across=(700 1250 820 1100 960 760 1180 900 1020 1300 650 1000 860 1140 940 780 1220 880 1060 990)
        for shot in $(seq 0 29); do
            press "${across[$((shot % 20))]}" $((600 + (shot * 37) % 250))
            sleep 0.5
        done
        ;;
    *)
        echo "map or level, not $what" >&2
        kill "$game"
        exit 2
        ;;
esac
kill "$game"
wait "$game" 2>/dev/null || true
