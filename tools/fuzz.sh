#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (build-fuzz/) and runs each for SECONDS seconds
# (default 600), one after another. Every target starts from its committed seeds
# (tests/fuzz/corpus/<name>/) and keeps what it learns in build-fuzz/corpus/<name>/; an input that
# breaks an invariant or trips a sanitizer is saved in build-fuzz/findings/<name>/ (emptied when
# the target starts) and the script ends with status 1 after the last target. A summary per target
# (executions, coverage and features of the corpus left behind, findings) is written to
# build-fuzz/findings/summary.txt.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]     e.g. tools/fuzz.sh 60 restore utf
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift $(($# > 0 ? 1 : 0))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(legacy-csv ini-file amount-input utf analytics restore)
fi

KINVARLET_FUZZ_DEPS=1 ./tools/install-deps.sh

build_dir=build-fuzz
jobs=$(nproc 2>/dev/null || echo 2)
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINVARLET_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}"
cmake --build "$build_dir" -j "$jobs" --target kinvarlet-fuzz-all

# The targets write their scratch files (databases, config.ini) often: keep them off the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

findings_root=$build_dir/findings
mkdir -p "$findings_root"
summary=$findings_root/summary.txt
status=0
for name in "${targets[@]}"; do
    seeds=tests/fuzz/corpus/$name
    corpus=$build_dir/corpus/$name
    findings=$findings_root/$name
    log=$findings_root/$name.log
    rm -rf "$findings"
    mkdir -p "$corpus" "$findings"
    echo "== $name: $seconds s (log: $log)"
    # -fork keeps fuzzing after a finding (each one is saved), so one fault does not hide others.
    set +e
    "$build_dir/tests/fuzz/kinvarlet-fuzz-$name" "$corpus" "$seeds" \
        -max_total_time="$seconds" -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
        -rss_limit_mb=2048 -timeout=30 -max_len=16384 -print_final_stats=1 \
        -artifact_prefix="$findings/" >"$log" 2>&1
    set -e
    count=$(find "$findings" -type f | wc -l)
    # fork mode prints "#N: cov: C ft: F ..." lines; the last one counts every execution.
    runs=$(grep -E '^#[0-9]+: cov: ' "$log" | tail -1 | sed -E 's/^#([0-9]+):.*/\1/' || true)
    # Coverage of the corpus the run leaves behind, measured by loading it once.
    inited=$("$build_dir/tests/fuzz/kinvarlet-fuzz-$name" "$corpus" -runs=0 2>&1 | grep -E 'INITED' | tail -1 || true)
    cov=$(grep -oE 'cov: [0-9]+' <<<"$inited" | grep -oE '[0-9]+' || true)
    ft=$(grep -oE 'ft: [0-9]+' <<<"$inited" | grep -oE '[0-9]+' || true)
    printf '%-14s %12s %8s %8s %9s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$count" >"$findings_root/$name.summary"
    if [ "$count" -gt 0 ]; then
        status=1
        echo "   $count finding(s) in $findings"
    fi
done
# One line per target, also those of an earlier or a parallel run on other targets.
{
    printf '%-14s %12s %8s %8s %9s\n' target executions cov ft findings
    cat "$findings_root"/*.summary
} >"$summary"
cat "$summary"
exit $status
