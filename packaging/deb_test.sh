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
    # Under CI (CI=true) a missing tool fails the test instead of skipping it.
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; [ "${CI:-}" = true ] && exit 1; exit 77; }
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
        nm -D "$program" | grep -q '__stack_chk_fail' || fail "$name is not built with a stack protector"
    fi
done
# Debian's own checker: no error and no warning. Under CI it must be there.
if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error,warning --tag-display-limit 0 "$WORK/first/$DEB" > "$WORK/lintian.log" 2>&1 ||
        fail "lintian: $(cat "$WORK/lintian.log")"
    [ ! -s "$WORK/lintian.log" ] || echo "lintian: $(cat "$WORK/lintian.log")"
elif [ "${CI:-}" = true ]; then
    fail "lintian is not installed"
else
    echo "lintian is not installed: not checked"
fi

# The package installs over an older build: its version is greater, and dpkg
# takes it as an upgrade (in a root of its own, without the dependencies).
OLDER="$WORK/older"
dpkg-deb -R "$WORK/first/$DEB" "$OLDER"
sed -i "s/^Version: .*/Version: 1.0.5.141/" "$OLDER/DEBIAN/control"
dpkg-deb -b --root-owner-group "$OLDER" "$WORK/older.deb" >/dev/null
dpkg --compare-versions "$VERSION" gt 1.0.5.141 || fail "$VERSION is not above the first release 1.0.5.141"
ROOT=$WORK/root
mkdir -p "$ROOT/var/lib/dpkg/updates" "$ROOT/var/lib/dpkg/info"
touch "$ROOT/var/lib/dpkg/status"
for deb in "$WORK/older.deb" "$WORK/first/$DEB"; do
    dpkg --root="$ROOT" --force-depends --force-script-chrootless --force-not-root -i "$deb" > "$WORK/dpkg.log" 2>&1 ||
        fail "dpkg -i $(basename "$deb"): $(tail -5 "$WORK/dpkg.log")"
done
installed=$(dpkg-query --admindir="$ROOT/var/lib/dpkg" -W -f='${Version}' iridane)
[ "$installed" = "$VERSION" ] || fail "after the upgrade dpkg has $installed, not $VERSION"
echo "deb-test: $DEB, the same bytes twice, dated $epoch, hardened: $HARDENED, installs over 1.0.5.141"
