#!/usr/bin/env bash
# The real start, measured from outside the process: exec → the first complete paint of the main
# window, and the peak memory, of the real kinvarlet on prepared per-user folders at 1×, 10×, the
# large size and 100× the realistic household (600 snapshots + 3,000 incomes), under a virtual X
# server. Beside it, in the same run and interleaved with it, the floors: a minimal Qt Widgets
# program painting an empty window of the main window's size, and SQLite's plain scan of the rows.
# Medians of RUNS starts (default 7). Not part of the test run; run it on a quiet machine.
#
# Usage: bench/startup.sh [BUILD_DIR]   (RUNS=7 SIZES="1 10 large 100" to change the defaults)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${RUNS:-7}
sizes=${SIZES:-"1 10 large 100"}

KINVARLET_BENCH_DEPS=1 "$here/tools/install-deps.sh"
cmake --build "$build" --target kinvarlet kinvarlet-shot kinvarlet-floor-window kinvarlet-floor-scan >/dev/null
watch="$build/kinvarlet-startwatch"
cc -O2 -Wall -Wextra "$here/bench/startup/watch.c" -lX11 -lXdamage -o "$watch"

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

counts() { # size → "snapshots incomes"
    case $1 in
        large) echo "20000 100000" ;;
        *) echo "$((600 * $1)) $((3000 * $1))" ;;
    esac
}

# A per-user folder as a household's years of use leave it: the program's own first start makes the
# database, then bench/fill-ledger.sh replaces the rows by a ledger of the size. A first untimed
# start takes the day's safety copy, as any later start finds it.
prepare() {
    local size=$1 folder=$work/$1
    read -r snapshots incomes < <(counts "$size")
    mkdir -p "$folder"
    APPDATA=$folder "$build/kinvarlet-shot" "$work/pictures-$size" >/dev/null 2>&1
    "$here/bench/fill-ledger.sh" "$folder/Kinvarlet/kinvarlet.db" "$snapshots" "$incomes"
    APPDATA=$folder "$watch" --title Kinvarlet -- "$build/kinvarlet" >/dev/null 2>&1
}

for size in $sizes; do
    prepare "$size"
done

# One line per start: what, size, milliseconds, peak KiB. The three kinds take turns at every size
# and every round, so that a slow moment of the machine falls on all of them alike.
results=$work/results
for round in $(seq "$runs"); do
    for size in $sizes; do
        db=$work/$size/Kinvarlet/kinvarlet.db
        line=$(APPDATA=$work/$size "$watch" --title Kinvarlet -- "$build/kinvarlet" 2>/dev/null)
        echo "kinvarlet $size $line" >>"$results"
        line=$("$watch" --title floor -- "$build/kinvarlet-floor-window" 2>/dev/null)
        echo "window $size $line" >>"$results"
        line=$("$watch" --exit -- "$build/kinvarlet-floor-scan" "$db" 2>/dev/null)
        echo "scan $size $line" >>"$results"
    done
    echo "round $round of $runs done" >&2
done

median() { # what size field(ms|peak_kib) → the median
    grep "^$1 $2 " "$results" | sed -E "s/.*$3=([0-9.]+).*/\1/" | sort -n |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-6s %9s %9s | %9s %9s %9s %7s | %9s %9s\n' size snapshots incomes "start ms" "window ms" \
    "scan ms" ratio "peak MiB" "floor MiB"
for size in $sizes; do
    read -r snapshots incomes < <(counts "$size")
    start=$(median kinvarlet "$size" ms)
    window=$(median window "$size" ms)
    scan=$(median scan "$size" ms)
    peak=$(median kinvarlet "$size" peak_kib)
    floor=$(median window "$size" peak_kib)
    awk -v s="$size" -v a="$snapshots" -v i="$incomes" -v t="$start" -v w="$window" -v c="$scan" \
        -v p="$peak" -v f="$floor" 'BEGIN {
            printf "%-6s %9d %9d | %9.1f %9.1f %9.1f %7.2f | %9.1f %9.1f\n", s, a, i, t, w, c, t / (w + c), p / 1024, f / 1024
        }'
done
echo "ratio = start ÷ (window + scan); $runs starts each, medians; $(date -u '+%Y-%m-%d %H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg)"
