#!/usr/bin/env bash
# check-package.sh BUILD_DIR SOURCE_DIR: builds the Debian package from this build with CPack, in a
# temporary folder, and inspects it with the same check as ./package.sh.
set -euo pipefail
build=$1
source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log" >&2; exit 1; }
debs=("$tmp"/kinvarlet_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: cpack made no kinvarlet_*.deb" >&2; cat "$tmp/cpack.log" >&2; exit 1; }
"$source/tools/check-package.sh" "${debs[0]}"
