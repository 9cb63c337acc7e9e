#!/bin/sh
# End-to-end run of Iridane under Xvfb: a start in Polish, then a start in
# English from the stored setting, told apart by screenshots and window names,
# and the English options dialog. Usage: language_e2e.sh <path to the iridane executable>
set -eu

E2E_NAME=language-e2e
. "$(dirname "$0")/e2e_lib.sh"

mkdir -p "$WORK/run" "$WORK/config/Iridane"
z=1
while [ $z -le 99 ]; do
    record $z 1 100 "" $((4000 + 30 * z)) A
    z=$((z + 1))
done > "$WORK/run/catalog.dat"

start_xvfb
STORE="$XDG_CONFIG_HOME/Iridane/Iridane.ini"

# A signature of the pixels of a client-area rectangle: width height x y.
region() { "$CONVERT" "$WORK/shot.png" -crop "$1x$2+$(($3 + WX))+$(($4 + WY))" -format '%#' info:; }
start() {  # the program with the stored language $1; sets WX, WY to its client area
    printf '[Settings]\nFormVersion=0\nRadioGroup2_ItemIndex=%s\n' "$1" > "$STORE"
    cd "$WORK/run"
    "$PROGRAM" > "$WORK/program.log" 2>&1 &
    APP_PID=$!
    MAIN=$(find_window '^Iridane 1\.0$') || fail "the main window did not come up (language $1)"
    sleep 1
    client_area "$MAIN"
    xdotool mousemove $((WX + 10)) $((WY + 100))  # away from every hint
    sleep 0.3
    shot
}

# The captions of the line-type box and the element box, and the EN and PL buttons.
CAPTIONS="169 16 8 229"
ELEMENTS="169 16 184 293"
LANGUAGE_BUTTONS="25 41 360 373"

# --- Polish start: no question, the design-time texts
start 0
POLISH_CAPTIONS=$(region $CAPTIONS)
POLISH_ELEMENTS=$(region $ELEMENTS)
POLISH_BUTTONS=$(region $LANGUAGE_BUTTONS)
quit 'Nie uciekaj'

# --- English start from the stored setting: the main window is switched when first shown
start 1
[ "$(region $CAPTIONS)" != "$POLISH_CAPTIONS" ] || fail "the line-type caption is the Polish one"
[ "$(region $ELEMENTS)" != "$POLISH_ELEMENTS" ] || fail "the element box caption is the Polish one"
[ "$(region $LANGUAGE_BUTTONS)" != "$POLISH_BUTTONS" ] || fail "EN and PL are enabled as in Polish"

# --- the options dialog comes up in English; Esc leaves it open, Cancel closes it
click 457 33
DIALOG=$(find_window '^Options$') || fail "no options dialog named 'Options'"
[ "$(xdotool getwindowname "$DIALOG")" = "Options" ] || fail "the dialog's caption is not 'Options'"
eval "$(xdotool getwindowgeometry --shell "$DIALOG")"
[ "$WIDTH" -eq 265 ] && [ "$HEIGHT" -eq 166 ] || fail "the dialog is ${WIDTH}x${HEIGHT}, not 265x166"
xdotool windowfocus "$DIALOG" 2>/dev/null || true
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name '^Options$' >/dev/null || fail "Esc closed the options dialog"
xdotool mousemove $((X + 168)) $((Y + 136)) click 1
sleep 0.5
! xdotool search --onlyvisible --name '^Options$' >/dev/null 2>&1 || fail "Cancel did not close the dialog"

quit "Don't run away"
grep -q '^RadioGroup2_ItemIndex=1' "$STORE" || fail "the store lost the English setting"

echo "e2e: 1 passed, 0 failed"
