#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in a second build folder
# (build-asan, or the folder given) and runs the whole test suite there. Any sanitizer report
# aborts the process it happens in, so the test fails and so does this script.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh

build_dir=${1:-build-asan}
jobs=$(nproc 2>/dev/null || echo 2)

# Set before the build as well: test discovery runs every test program once while building.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINVARLET_SANITIZE=ON "${launcher[@]}"
start=$SECONDS
cmake --build "$build_dir" -j "$jobs"
echo "sanitizer build: $((SECONDS - start)) s"
cd "$build_dir"
ctest --output-on-failure -j "$jobs"
