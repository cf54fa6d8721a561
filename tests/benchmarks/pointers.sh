#!/usr/bin/env bash
# Feeds 1 000 000 numbers (one per line, then 0) to each growing array and times
# the whole run: reading, growing, sorting and listing. Not run by CI.
# Usage: tests/benchmarks/pointers.sh [bin folder, default build/default/bin]
set -euo pipefail

bin=${1:-build/default/bin}
count=1000000

input=$(mktemp)
trap 'rm -f "$input"' EXIT

# pseudo-random non-zero numbers of both signs, the same on every run
awk -v n="$count" 'BEGIN {
    srand(12345)
    for (i = 0; i < n; i++) {
        v = int((rand() - 0.5) * 4000000000)
        if (v == 0) v = 1
        print v
    }
    print 0
}' >"$input"

for program in growing_array_realloc growing_array_new; do
    if [[ ! -x "$bin/$program" ]]; then
        echo "$program: not found in $bin" >&2
        exit 1
    fi
    listed=$("$bin/$program" <"$input" | grep -o -e 'The value indexed' -e 'Vrijednost na mjestu' | wc -l)
    start=$(date +%s.%N)
    "$bin/$program" <"$input" >/dev/null
    end=$(date +%s.%N)
    printf '%-22s %d numbers listed, %.3f s\n' "$program" "$listed" "$(echo "$end - $start" | bc -l)"
done
