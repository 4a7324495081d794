#!/usr/bin/env bash
# check-install.sh BUILD_DIR APP_ID: installs the build into a temporary prefix, as a user's
# `cmake --install` would, and checks what a desktop finds there: the program (and the picture tool
# off PATH), a menu entry and AppStream data that the validators accept, the icon at each size, the
# man page and the documentation, and a picture tool that runs from the prefix.
set -euo pipefail
build=$1
id=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log" >&2; exit 1; }

[ -x "$prefix/bin/kinvarlet" ] || fail "bin/kinvarlet is not installed"
shot=$prefix/libexec/kinvarlet/kinvarlet-shot
[ -x "$shot" ] || fail "libexec/kinvarlet/kinvarlet-shot is not installed"
[ ! -e "$prefix/bin/kinvarlet-shot" ] || fail "the picture tool is on PATH as bin/kinvarlet-shot"

# The man page, compressed, and what man makes of it.
manpage=$prefix/share/man/man1/kinvarlet.1.gz
if [ ! -f "$manpage" ]; then
    fail "share/man/man1/kinvarlet.1.gz is not installed"
else
    page=$(MANWIDTH=80 man -l "$manpage" 2>"$tmp/man.log") || fail "man -l cannot show the page: $(cat "$tmp/man.log")"
    for text in 'kinvarlet - household ledger' '--version' '--help' 'XDG_DATA_HOME' 'MIT'; do
        grep -qF -- "$text" <<<"$page" || fail "the man page does not say $text"
    done
fi
# The documentation: the help the program shows, the README's part for users, the licence and the
# package's change log.
docs=$prefix/share/doc/kinvarlet
for file in help.md README.md copyright changelog.Debian.gz; do
    [ -s "$docs/$file" ] || fail "share/doc/kinvarlet/$file is not installed"
done
grep -qF 'Kinvarlet 1.0' "$docs/help.md" 2>/dev/null || fail "the installed help names no version"
grep -qF 'License: Expat' "$docs/copyright" 2>/dev/null || fail "the copyright file names no licence"
if grep -qE '^#+ (Developing|For developers)$' "$docs/README.md" 2>/dev/null; then
    fail "the installed README holds the part for developers"
fi

# The menu entry: valid (desktop-file-validate prints every error, warning and hint), and with
# the fields a menu shows and uses.
desktop=$prefix/share/applications/$id.desktop
if [ ! -f "$desktop" ]; then
    fail "share/applications/$id.desktop is not installed"
else
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    for line in 'Type=Application' 'Name=Kinvarlet' 'GenericName[ja]=家計簿' 'Icon=kinvarlet' \
        'Terminal=false' 'Categories=Office;Finance;' 'StartupWMClass=Kinvarlet' 'Exec=kinvarlet'; do
        grep -qxF "$line" "$desktop" || fail "the menu entry lacks the line $line"
    done
    for key in 'GenericName' 'Comment' 'Comment\[ja\]'; do
        grep -qE "^$key=.+" "$desktop" || fail "the menu entry has no $key"
    done
fi

# The AppStream data: valid without the network, and naming the menu entry it belongs to.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ ! -f "$metainfo" ]; then
    fail "share/metainfo/$id.metainfo.xml is not installed"
else
    appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 ||
        fail "appstreamcli validate: $(cat "$tmp/appstream.log")"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the AppStream data do not launch $id.desktop"
    for tag in '<summary xml:lang="ja">' '<p xml:lang="ja">' '<screenshot ' '<release ' '<content_rating type="oars-'; do
        grep -qF "$tag" "$metainfo" || fail "the AppStream data lack $tag"
    done
fi

# The icon theme: a PNG of its own size in each size folder, and the scalable SVG.
for size in 16 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/kinvarlet.png
    if [ ! -f "$png" ]; then
        fail "the $size pixel icon is not installed"
    elif ! file -b "$png" | grep -q "^PNG image data, $size x $size,"; then
        fail "the $size pixel icon is $(file -b "$png")"
    fi
done
svg=$prefix/share/icons/hicolor/scalable/apps/kinvarlet.svg
if [ ! -f "$svg" ]; then
    fail "the scalable icon is not installed"
elif ! file -b "$svg" | grep -q "SVG"; then
    fail "the scalable icon is $(file -b "$svg")"
fi

# The installed picture tool, run from the prefix on a fresh per-user folder, starts the program
# for real (sample data in a new database) and writes its pictures.
mkdir "$tmp/appdata"
if ! (cd "$tmp" && APPDATA=$tmp/appdata QT_QPA_PLATFORM=offscreen "$shot" "$tmp/pictures") \
    >"$tmp/shot.log" 2>&1; then
    fail "the installed picture tool failed: $(cat "$tmp/shot.log")"
fi
[ -f "$tmp/appdata/Kinvarlet/kinvarlet.db" ] || fail "the picture tool made no database"
for picture in dashboard assets incomes graph-0 graph-1 graph-2 graph-3 graph-4 settings; do
    png=$tmp/pictures/$picture.png
    if [ ! -f "$png" ]; then
        fail "the picture tool wrote no $picture.png"
    elif ! file -b "$png" | grep -q "^PNG image data, 1020 x 680,"; then
        fail "$picture.png is $(file -b "$png")"
    fi
done

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "installed files checked in $prefix"
