#!/bin/sh
# The Debian package as cpack makes it from a built tree: cpack leaves the
# tree's install_manifest.txt to `cmake --install`, two runs give the same
# bytes, the changelog is in it (gzip -9n), its programs carry no .comment
# section and, when the tree was built with packaging/package-build.cmake, the
# hardening that flags ask for.
# Usage: deb_test.sh <cpack> <build folder> <version> <hardened: 0|1>
set -eu
CPACK=$1
BUILD=$2
VERSION=$3
HARDENED=$4
for tool in dpkg-deb readelf nm git; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# What a `cmake --install` of the tree listed, if there was one, for `xargs rm`.
MANIFEST=$BUILD/install_manifest.txt
if [ -f "$MANIFEST" ]; then cp "$MANIFEST" "$WORK/manifest"; fi
for run in first second; do
    "$CPACK" --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/$run" > "$WORK/$run.log" 2>&1 ||
        fail "cpack: $(tail -5 "$WORK/$run.log")"
    sleep 1  # so that a time taken from the clock would differ
done
if [ -f "$WORK/manifest" ]; then
    cmp -s "$WORK/manifest" "$MANIFEST" || fail "cpack rewrote install_manifest.txt: $(head -2 "$MANIFEST")"
else
    [ ! -e "$MANIFEST" ] || fail "cpack wrote install_manifest.txt: $(head -2 "$MANIFEST")"
fi

DEB=iridane_${VERSION}_$(dpkg --print-architecture).deb
cmp -s "$WORK/first/$DEB" "$WORK/second/$DEB" || fail "two runs of cpack gave different packages"

dpkg-deb -x "$WORK/first/$DEB" "$WORK/unpacked"
epoch=$(git -C "$(dirname "$0")" log -1 --format=%ct)
[ "$(stat -c %Y "$WORK/unpacked/usr/bin/iridane")" = "$epoch" ] ||
    fail "usr/bin/iridane is dated $(stat -c %Y "$WORK/unpacked/usr/bin/iridane"), not at the last commit $epoch"

changelog=$WORK/unpacked/usr/share/doc/iridane/changelog.gz
[ -f "$changelog" ] || fail "no usr/share/doc/iridane/changelog.gz"
# gzip -n: no file name (flag byte 3) and no time (bytes 4..7).
[ "$(od -An -tx1 -j3 -N5 "$changelog" | tr -d ' \n')" = 0000000000 ] ||
    fail "the changelog was compressed with a name or a time"
gzip -dc "$changelog" | head -1 | grep -q "^iridane ($VERSION) " ||
    fail "the changelog's newest entry is not $VERSION: $(gzip -dc "$changelog" | head -1)"

for program in "$WORK/unpacked/usr/bin/"*; do
    name=$(basename "$program")
    readelf -S "$program" | grep -q '\.comment' && fail "$name has a .comment section"
    if [ "$HARDENED" = 1 ]; then
        readelf -d "$program" | grep -q 'BIND_NOW' || fail "$name is not linked with -z now"
        readelf -l "$program" | grep -q 'GNU_RELRO' || fail "$name is not linked with -z relro"
        nm -D "$program" | grep -q '__[a-z]*_chk' || fail "$name calls no fortified function"
    fi
done
echo "deb-test: $DEB, the same bytes twice, dated $epoch, hardened: $HARDENED"
