#!/usr/bin/env bash
# check-package.sh DEB: shows the Debian package's control data and files (dpkg-deb -I and -c) and
# checks that it holds the installed program: both executables, the menu entry with its AppStream
# data, the icon at every size, dependencies computed from the binaries, and nothing outside /usr.
set -euo pipefail
deb=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

info=$(dpkg-deb -I "$deb")
contents=$(dpkg-deb -c "$deb")
echo "$info"
echo "$contents"
files=$(awk '{print $6}' <<<"$contents")

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kinvarlet ] || fail "the package is called $(field Package)"
[ -n "$(field Maintainer)" ] || fail "the package names no maintainer"
[ -n "$(field Section)" ] || fail "the package has no section"
[ -n "$(field Description)" ] || fail "the package has no description"
# Found by dpkg-shlibdeps in the binaries, and what they load or draw with at run time.
depends=$(field Depends)
for package in libc6 libqt6widgets6 libsqlite3-0 qt6-qpa-plugins fonts-noto-cjk qt6-translations-l10n; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package"
done

for file in ./usr/bin/kinvarlet ./usr/bin/kinvarlet-shot; do
    grep -qxF "$file" <<<"$files" || fail "the package lacks $file"
done
desktop=$(grep -E '^\./usr/share/applications/[^/]+\.desktop$' <<<"$files" || true)
if [ "$(wc -w <<<"$desktop")" -ne 1 ]; then
    fail "the package holds not one menu entry but: $desktop"
else
    id=$(basename "$desktop" .desktop)
    grep -qxF "./usr/share/metainfo/$id.metainfo.xml" <<<"$files" || fail "the package lacks $id.metainfo.xml"
fi
for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
    grep -qxF "./usr/share/icons/hicolor/$size/apps/kinvarlet.png" <<<"$files" || fail "the package lacks the $size icon"
done
grep -qxF "./usr/share/icons/hicolor/scalable/apps/kinvarlet.svg" <<<"$files" || fail "the package lacks the scalable icon"
outside=$(grep -vE '^\./$|^\./usr(/|$)' <<<"$files" || true)
[ -z "$outside" ] || fail "the package puts files outside /usr: $outside"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "$deb checked"
