#!/usr/bin/env bash
# Times the loop programs on their largest inputs (wall and CPU seconds of one run).
# Usage: tests/benchmarks/loops.sh [bin folder]   (default: build/default/bin)
set -euo pipefail

bin=${1:-build/default/bin}
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# run <program> <input>: one run with its output in a file, then its time and line count
run() {
    local program=$1 input=$2 times
    TIMEFORMAT='%R %U'
    times=$({ time printf '%s' "$input" | "$bin/$program" >"$out"; } 2>&1)
    printf '%-14s %-24s wall %5ss  cpu %5ss  %6d lines\n' "$program" \
        "$(printf '%s' "$input" | tr '\n' ' ')" ${times} "$(wc -l <"$out")"
}

run prime_range $'1\n1000000\n'
run series_sum $'2147483647\n'
run odd_sum $'2147483647\n'
run binomial $'2147483647 0\n'
run fibonacci_list $'2147483647\n'
