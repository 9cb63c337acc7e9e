#!/bin/sh
# End-to-end run of Iridane under Xvfb: starts that must end with a message and
# exit code 1, never hang or die of a signal. A catalog.dat that is a FIFO or a
# folder, and a settings save past the file-size limit (ulimit -f).
# Usage: startup_failures_e2e.sh <path to the iridane executable>
set -eu

E2E_NAME=startup-failures-e2e
. "$(dirname "$0")/e2e_lib.sh"

mkdir -p "$WORK/config/Iridane"
start_xvfb
STORE="$XDG_CONFIG_HOME/Iridane/Iridane.ini"

# The program started in $1 with the file-size limit $2 (blocks, or unlimited).
start_in() {
    cd "$1"
    (ulimit -f "$2" && exec "$PROGRAM") > "$WORK/program.log" 2>&1 &
    APP_PID=$!
}
# The program ends within 5 s with exit code $1; $2 names the case.
ends_with() {
    i=0
    while kill -0 "$APP_PID" 2>/dev/null; do i=$((i + 1)); [ $i -le 50 ] || fail "$2: the program did not end"; sleep 0.1; done
    wait "$APP_PID" && status=0 || status=$?
    APP_PID=""
    [ "$status" -eq "$1" ] || fail "$2: the program ended with $status, not $1"
}

# --- a FIFO named catalog.dat: the open must not wait for a writer
mkdir -p "$WORK/fifo"
mkfifo "$WORK/fifo/catalog.dat"
printf '[Settings]\nFormVersion=0\nRadioGroup2_ItemIndex=1\n' > "$STORE"
start_in "$WORK/fifo" unlimited
answer "^Error reading file 'catalog\.dat'\$"
ends_with 1 "a FIFO catalogue"

# --- a folder named catalog.dat, in Polish
mkdir -p "$WORK/folder/catalog.dat"
printf '[Settings]\nFormVersion=0\nRadioGroup2_ItemIndex=0\n' > "$STORE"
start_in "$WORK/folder" unlimited
answer "^Błąd Pliku 'catalog\.dat'\$"
ends_with 1 "a folder catalogue"

# --- the first-run answer cannot be stored past the file-size limit: the store's
# own message, exit code 1, and the file as it was
mkdir -p "$WORK/run"
z=1
while [ $z -le 99 ]; do
    record $z 1 100 "" $((4000 + 30 * z)) A
    z=$((z + 1))
done > "$WORK/run/catalog.dat"
{
    printf '[Other]\n'
    i=0
    while [ $i -lt 128 ]; do printf 'Padding%03d=%070d\n' $i 0; i=$((i + 1)); done
} > "$STORE"
cp "$STORE" "$WORK/store.before"
start_in "$WORK/run" 4
answer '^Iridane$'
answer '^Error writing to HKEY_CURRENT_USER/Software/Iridane/$'
ends_with 1 "a save past the file-size limit"
cmp -s "$STORE" "$WORK/store.before" || fail "the failed save changed the settings file"

# --- a settings file that cannot be read (a FIFO, a folder): no wait, no
# first-start question; the message names it, the window comes up on the
# defaults, and nothing is written over it
for kind in fifo folder; do
    rm -rf "$STORE"
    if [ $kind = fifo ]; then mkfifo "$STORE"; else mkdir -p "$STORE"; fi
    cd "$WORK/run"
    LANG=C LC_ALL=C "$PROGRAM" > "$WORK/program.log" 2>&1 &
    APP_PID=$!
    answer '^Warning!$'
    find_window '^Iridane' >/dev/null || fail "a $kind settings file: no main window"
    kill -0 "$APP_PID" 2>/dev/null || fail "a $kind settings file: the program ended"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
    if [ $kind = fifo ]; then [ -p "$STORE" ] || fail "the FIFO was replaced"; fi
    if [ $kind = folder ]; then
        [ -d "$STORE" ] && [ -z "$(ls -A "$STORE")" ] || fail "the folder was replaced or written into"
    fi
done
rm -rf "$STORE"

echo "startup failures e2e: 5 passed, 0 failed"
