#!/usr/bin/env bash
# Installs what is missing, builds Kinvarlet and starts it.
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh

build_dir=build
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j "$jobs"

if [ ! -x "$build_dir/kinvarlet" ]; then
    echo "Kinvarlet's window is not built yet: the data store and analytics build and test (./test.sh)."
    exit 0
fi
exec "$build_dir/kinvarlet"
