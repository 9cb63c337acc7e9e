#!/bin/sh
# Two builds of one commit in build folders of different depth give the same
# package byte for byte: nothing of the build folder's path reaches the
# binaries (moc's includes, debug data, the build ID computed from them).
# Each build compiles afresh (no compiler cache, which could hand the second
# folder the first one's objects and hide a difference).
# Usage: reproducible_test.sh <source folder> [jobs]
set -eu
SOURCE=$(readlink -f "$1")
JOBS=${2:-2}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export CCACHE_DISABLE=1
for build in "$WORK/a/build" "$WORK/b/c/d/deeper/build"; do
    cmake -G Ninja -S "$SOURCE" -B "$build" -C "$SOURCE/packaging/package-build.cmake" -DBUILD_TESTING=OFF \
        > "$WORK/configure.log" 2>&1 || fail "configure in $build: $(tail -5 "$WORK/configure.log")"
    cmake --build "$build" -j "$JOBS" > "$WORK/build.log" 2>&1 || fail "build in $build: $(tail -5 "$WORK/build.log")"
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/deb" > "$WORK/cpack.log" 2>&1 ||
        fail "cpack in $build: $(tail -5 "$WORK/cpack.log")"
done
first=$(ls "$WORK/a/build/deb/"*.deb)
second=$(ls "$WORK/b/c/d/deeper/build/deb/"*.deb)
if ! cmp -s "$first" "$second"; then
    dpkg-deb -x "$first" "$WORK/first"
    dpkg-deb -x "$second" "$WORK/second"
    differing=$(diff -rq "$WORK/first" "$WORK/second" | sed "s|$WORK/||g")
    fail "the packages of the two folders differ: $differing"
fi
echo "reproducible: $(basename "$first") is the same from $WORK/a/build and $WORK/b/c/d/deeper/build"
