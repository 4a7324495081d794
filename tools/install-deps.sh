#!/usr/bin/env bash
# Installs the Debian packages Kinvarlet needs to build, test, package and run.
# Does nothing when everything is present; uses sudo when not run as root.
# KINVARLET_FUZZ_DEPS=1 adds clang and its libFuzzer runtime, which only tools/fuzz.sh needs.
# KINVARLET_BENCH_DEPS=1 adds the virtual X server and the X libraries bench/startup.sh needs.
set -euo pipefail

packages=(
    g++ cmake make pkg-config ccache
    qt6-base-dev qt6-svg-dev qt6-translations-l10n
    libsqlite3-dev
    libgtest-dev libgmock-dev
    libbenchmark-dev
    fonts-noto-cjk
    sqlite3
    # the checks of the installed files and of the Debian package
    desktop-file-utils appstream file dpkg-dev lintian man-db
    # the AddressSanitizer and UndefinedBehaviorSanitizer runtimes g++ 12 links (tools/sanitize.sh);
    # g++ brings them today, named here so that a change of compiler cannot drop them unseen
    libasan8 libubsan1
)
if [ "${KINVARLET_FUZZ_DEPS:-0}" = 1 ]; then
    packages+=(clang libclang-rt-14-dev)
fi
if [ "${KINVARLET_BENCH_DEPS:-0}" = 1 ]; then
    packages+=(xvfb libx11-dev libxdamage-dev libxfixes-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        sudo_cmd=(sudo)
    else
        echo "These packages are missing and sudo is not available: ${missing[*]}" >&2
        exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
