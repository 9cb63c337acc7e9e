#!/bin/sh
# The command line without widgets (iridane-cli): it needs no Qt Widgets
# library, prints the same help and writes the same exports as iridane, and a
# command line that opens a window fails with a word of what to run instead.
# Usage: cli_e2e.sh <iridane> <iridane-cli> <default catalogue>
set -eu
FULL=$(readlink -f "$1")
CLI=$(readlink -f "$2")
CATALOGUE=$(readlink -f "$3")
PHOTOS=$(cd "$(dirname "$0")/../../data/measured-corpus/photos" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_CONFIG_HOME="$WORK/config" LC_ALL=C.UTF-8 LANGUAGE=

if ldd "$CLI" | grep -q 'libQt6Widgets'; then fail "iridane-cli links Qt Widgets: $(ldd "$CLI" | grep Widgets)"; fi

"$FULL" --help > "$WORK/full.txt"
"$CLI" --help > "$WORK/cli.txt"
cmp -s "$WORK/full.txt" "$WORK/cli.txt" || fail "the help differs: $(diff "$WORK/full.txt" "$WORK/cli.txt" | head -5)"

cd "$WORK"
cp "$CATALOGUE" catalog.dat
for program in "$FULL" "$CLI"; do
    name=$(basename "$program")
    "$program" --element Na --export-csv "$name.csv" || fail "$name --export-csv failed"
    "$program" --identify "$PHOTOS/cfl_terbium.png" --calibrate-with fluorescent --top 3 > "$name.identify" \
        || fail "$name --identify failed"
    "$program" --export-png "$name.png" --measurement "$PHOTOS/cfl_terbium.png" --calibrate-with fluorescent \
        || fail "$name --export-png --measurement failed"
done
cmp -s iridane.csv iridane-cli.csv || fail "the lines CSV differs"
cmp -s iridane.identify iridane-cli.identify || fail "the ranking differs"
cmp -s iridane.png iridane-cli.png || fail "the measurement picture differs"
sed -n 2p iridane-cli.identify | grep -q '^1,Hg,' || fail "mercury is not first: $(cat iridane-cli.identify)"

# A bad command line and one that opens a window.
set +e
"$CLI" --frobnicate 2> err; rc=$?
[ "$rc" -eq 2 ] || fail "a bad command line ended with $rc"
"$CLI" "$PHOTOS/cfl_terbium.png" 2> err; rc=$?
set -e
[ "$rc" -eq 2 ] || fail "a command line that opens a window ended with $rc"
grep -q 'run iridane' err || fail "no word of what to run: $(cat err)"
[ ! -e "$XDG_CONFIG_HOME/Iridane/Iridane.ini" ] || fail "a command-line run wrote the settings"
echo "PASS"
