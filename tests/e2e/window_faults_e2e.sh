#!/bin/sh
# End-to-end run of Iridane under Xvfb with the real message boxes: Esc asks
# once (Cancel keeps the program, OK ends it with 0 and saves), a window made
# wider than its layout survives the mouse past the last column, and the about
# box stays up through a window manager's close request.
# Usage: window_faults_e2e.sh <iridane executable> <wm-close helper>
set -eu

E2E_NAME=window-faults-e2e
. "$(dirname "$0")/e2e_lib.sh"
WM_CLOSE=$(readlink -f "$2")

mkdir -p "$WORK/run" "$WORK/config/Iridane"
z=1
while [ $z -le 99 ]; do
    record $z 1 100 "" $((4000 + 30 * z)) A
    z=$((z + 1))
done > "$WORK/run/catalog.dat"

start_xvfb
STORE="$XDG_CONFIG_HOME/Iridane/Iridane.ini"
printf '[Settings]\nFormVersion=0\nRadioGroup2_ItemIndex=0\n' > "$STORE"

EXIT_BOX='^Nie uciekaj'
boxes() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
alive() { kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $*"; }
key_to() { xdotool windowfocus "$1" 2>/dev/null || true; sleep 0.2; xdotool key "$2"; }

cd "$WORK/run"
"$PROGRAM" > "$WORK/program.log" 2>&1 &
APP_PID=$!
MAIN=$(find_window '^Iridane 1\.0$') || fail "the main window did not come up"
sleep 1
client_area "$MAIN"

# --- the about box ignores a window manager's close request; only OK closes it
click 513 33
ABOUT=$(find_window '^O programie') || fail "no about box"
sleep 0.5
"$WM_CLOSE" "$ABOUT"
sleep 1
shot
[ "$(boxes '^O programie')" -eq 1 ] || fail "the about box closed on a close request"
key_to "$ABOUT" Return
sleep 0.5
[ "$(boxes '^O programie')" -eq 0 ] || fail "OK did not close the about box"

# --- Esc, then Cancel: one question, then none, and the program goes on
key_to "$MAIN" Escape
find_window "$EXIT_BOX" >/dev/null || fail "Esc did not ask"
sleep 0.5
[ "$(boxes "$EXIT_BOX")" -eq 1 ] || fail "Esc asked more than once"
key_to "$(find_window "$EXIT_BOX")" Escape
sleep 1
shot
[ "$(boxes "$EXIT_BOX")" -eq 0 ] || fail "a second question came after Cancel"
alive "after Cancel"

# --- a window manager that ignores the size hints makes the window 956 wide:
# the mouse across x = 900, plain and dragging, must not crash the program
xdotool windowsize "$MAIN" 956 446
sleep 0.5
for x in 600 640 700 800 900 950; do xdotool mousemove $((WX + x)) $((WY + 120)); sleep 0.05; done
xdotool mousemove $((WX + 500)) $((WY + 120)) mousedown 1
for x in 600 640 700 800 900 950; do xdotool mousemove $((WX + x)) $((WY + 120)); sleep 0.05; done
xdotool mouseup 1
sleep 0.5
alive "after the mouse crossed x = 900 of a wider window"

# --- and it still answers: Esc, then OK ends it with 0, the settings saved again
rm -f "$STORE"
key_to "$MAIN" Escape
BOX=$(find_window "$EXIT_BOX") || fail "Esc did not ask after the resize"
sleep 0.5
[ "$(boxes "$EXIT_BOX")" -eq 1 ] || fail "Esc asked more than once"
key_to "$BOX" Return
i=0
while kill -0 "$APP_PID" 2>/dev/null; do
    i=$((i + 1)); [ $i -le 50 ] || { shot; fail "the program did not end after OK"; }; sleep 0.1
done
wait "$APP_PID" && status=0 || status=$?
APP_PID=""
[ $status -eq 0 ] || fail "Esc and OK ended the program with $status"
grep -q 'RadioGroup3_ItemIndex' "$STORE" 2>/dev/null || fail "the settings were not saved at the end"

echo "e2e: 1 passed, 0 failed"
