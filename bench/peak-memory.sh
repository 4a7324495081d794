#!/usr/bin/env bash
# Peak memory (maximum resident set size) of the real program at 1, 10 and 100 times the realistic
# household of 600 snapshots and 3,000 incomes: the picture tool starts on a database of that size
# (bench/fill-ledger.sh) in a temporary per-user folder, paints every panel, shuts down, and
# /usr/bin/time reports its peak. Usage: bench/peak-memory.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
for scale in 1 10 100; do
    tmp=$(mktemp -d)
    # The first start makes the database with the program's own schema.
    APPDATA=$tmp "$build/kinvarlet-shot" "$tmp/first" >/dev/null
    "$here/bench/fill-ledger.sh" "$tmp/Kinvarlet/kinvarlet.db" $((600 * scale)) $((3000 * scale))
    kb=$(APPDATA=$tmp /usr/bin/time -f %M "$build/kinvarlet-shot" "$tmp/pictures" 2>&1 >/dev/null | tail -n 1)
    echo "scale $scale: $((600 * scale)) snapshots, $((3000 * scale)) incomes: peak ${kb} KiB"
    rm -r "$tmp"
done
