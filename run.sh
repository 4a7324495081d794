#!/usr/bin/env bash
# Installs what is missing, builds Kinvarlet and starts it. Without a display it writes pictures
# of every panel into ./shots/ instead.
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh

build_dir=build
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j "$jobs" --target kinvarlet kinvarlet-shot

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so Kinvarlet's window"
    echo "cannot be shown. Writing pictures of its panels into ./shots/ instead:"
    "$build_dir/kinvarlet-shot" shots
    exit 0
fi
exec "$build_dir/kinvarlet"
