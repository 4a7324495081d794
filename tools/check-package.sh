#!/usr/bin/env bash
# check-package.sh DEB: shows the Debian package's control data and files (dpkg-deb -I and -c) and
# checks that it holds the installed program: the program (the picture tool off PATH), the menu
# entry with its AppStream data, the icon at every size, the man page and the documentation,
# dependencies computed from the binaries, and nothing outside /usr. Then lintian, Debian's package
# checker, must find no error.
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

for file in ./usr/bin/kinvarlet ./usr/libexec/kinvarlet/kinvarlet-shot ./usr/share/man/man1/kinvarlet.1.gz \
    ./usr/share/doc/kinvarlet/copyright ./usr/share/doc/kinvarlet/changelog.Debian.gz \
    ./usr/share/doc/kinvarlet/README.md ./usr/share/doc/kinvarlet/help.md; do
    grep -qxF "$file" <<<"$files" || fail "the package lacks $file"
done
! grep -qxF ./usr/bin/kinvarlet-shot <<<"$files" || fail "the package puts the picture tool on PATH"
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

# lintian prints every tag it finds; errors fail the check, warnings are listed in the README.
# (As root it first says that it should not run as root; that line is no finding.)
lintian_status=0
lintian_output=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1) || lintian_status=$?
grep -v 'running with root privileges' <<<"$lintian_output" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors (status $lintian_status)"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "$deb checked"
