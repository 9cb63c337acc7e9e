#!/bin/sh
# The builder as a process: past the file-size limit (ulimit -f) it must end
# with a message and exit code 1, not be killed by SIGXFSZ, and leave the old
# catalogue as it was with no temporary file beside it.
# Usage: catalog_build_e2e.sh <catalog-build> <nist-lines folder>
set -eu
BUILDER=$1
LINES=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir "$WORK/out"
printf 'previous catalogue' > "$WORK/out/catalog.dat"
# The limit is counted in blocks of 512 or 1024 bytes, by shell; 4 of either is
# far below a catalogue. It holds for the builder alone: its messages go
# through a pipe to a file that is not limited.
{
    status=0
    (ulimit -f 4 && exec "$BUILDER" -o "$WORK/out/catalog.dat" "$LINES" 2>&1) || status=$?
    echo "$status" > "$WORK/status"
} | tail -n 5 > "$WORK/stderr"
status=$(cat "$WORK/status")
[ "$status" -eq 1 ] || fail "past the file-size limit the builder ended with $status, not 1: $(tail -3 "$WORK/stderr")"
grep -q "catalog.dat: write failed: File too large" "$WORK/stderr" ||
    fail "no message of the file-size limit: $(tail -3 "$WORK/stderr")"
[ "$(cat "$WORK/out/catalog.dat")" = "previous catalogue" ] || fail "the old catalogue was changed"
[ "$(ls -A "$WORK/out")" = catalog.dat ] || fail "left behind: $(ls -A "$WORK/out")"

# Without the limit the same build succeeds, so the failure above was the limit's.
"$BUILDER" -o "$WORK/out/catalog.dat" "$LINES" > "$WORK/stdout" 2> "$WORK/stderr" ||
    fail "the build without a limit failed: $(tail -3 "$WORK/stderr")"
echo "catalog-build-e2e: 2 passed, 0 failed"
