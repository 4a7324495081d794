#!/usr/bin/env bash
# Installs what is missing, builds Kinvarlet and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh

build_dir=build
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINVARLET_WERROR=ON
cmake --build "$build_dir" -j "$jobs"
cd "$build_dir"
ctest --output-on-failure -j "$jobs"
