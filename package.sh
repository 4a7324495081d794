#!/usr/bin/env bash
# Installs what is missing, builds Kinvarlet for release without its tests, makes the Debian
# package with CPack and shows what it holds. The package is left in ./build-package/.
#   sudo apt-get install ./build-package/kinvarlet_*.deb     then    sudo apt-get remove kinvarlet
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh

build_dir=build-package
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build_dir" -j "$jobs"
rm -f "$build_dir"/kinvarlet_*.deb
(cd "$build_dir" && cpack -G DEB)
debs=("$build_dir"/kinvarlet_*.deb)
./tools/check-package.sh "${debs[0]}"
echo "The package: ${debs[0]}"
