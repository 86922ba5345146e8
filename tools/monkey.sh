#!/usr/bin/env bash
# Five simulated minutes of random input for each seed, on the map and in four levels, with jumps of the clock between.
# Afterwards the game must find its way back to the map, and for every twentieth seed win a branch from there.
# The seed also picks the save, the quality and the levels.
#   [PLAYTEST=build/glintmoor-playtest] tools/monkey.sh FIRST_SEED LAST_SEED

script_for() {
    local seed=$1 won=$(($1 * 37 % 105))
    printf 'pref LastQualityBenchmark %d\nprogress %d\nwait 8\nmonkey 100\n' $((seed % 4)) $won
    for visit in 0 1 2 3; do
        printf 'level 0 %d\nmonkey 50\nclock %d\n' $((won * (4 - visit) / 4)) $((seed * 7 ** (visit + 2)))
    done
    printf 'travel %d\nexpect scene Castle_Zone_Water\n' $((seed % 20 ? 1 : 5))
}

status=0
for seed in $(seq "$1" "$2"); do
    if output=$(script_for "$seed" | "${PLAYTEST:-build/glintmoor-playtest}" --seed "$seed" - 2>&1); then
        echo "seed $seed: ok"
    else
        printf 'seed %s: FAILED\n%s\n' "$seed" "$(tail -n 20 <<<"$output")"
        status=1
    fi
done
exit $status
