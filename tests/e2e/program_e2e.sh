#!/bin/sh
# End-to-end run of Iridane under Xvfb, driven by xdotool and checked from
# screenshots. Usage: program_e2e.sh <path to the iridane executable>
set -eu

E2E_NAME=e2e
. "$(dirname "$0")/e2e_lib.sh"

# Hydrogen's two visible lines plus two outside the visible range; one line for every other element.
fixture() {
    record 1 1 100 "" 4861.33 A
    record 1 1 500 "" 6562.80 A
    record 1 1 100 "" 3500.00 V
    record 1 1 300 "" 8500.00 A
    z=2
    while [ $z -le 99 ]; do
        record $z 1 100 "" $((4000 + 30 * z)) A
        z=$((z + 1))
    done
}

mkdir -p "$WORK/run" "$WORK/config"
fixture > "$WORK/run/catalog.dat"
[ "$(wc -c < "$WORK/run/catalog.dat")" -eq $((102 * 60)) ] || fail "fixture catalogue has the wrong size"

start_xvfb

pixel() { "$CONVERT" "$WORK/shot.png" -format "%[pixel:p{$(($1 + WX)),$(($2 + WY))}]" info:; }
is_black() { case "$(pixel "$1" "$2")" in black|"srgb(0,0,0)"|"gray(0)") return 0;; esac; return 1; }
lit_near() {  # some column within 2 of $1 is not black on row $2
    c=$(($1 - 2))
    while [ $c -le $(($1 + 2)) ]; do is_black $c "$2" || return 0; c=$((c + 1)); done
    return 1
}

BAND=120      # a row of the spectrum band
RULER=189     # the ruler's top line

# --- start-up, first run: the language question (OK: Polish), then the main window
cd "$WORK/run"
"$PROGRAM" > "$WORK/program.log" 2>&1 &
APP_PID=$!
answer '^Iridane$'
MAIN=$(find_window '^Iridane 1\.0$') || fail "no main window"
sleep 1
client_area "$MAIN"
# The client area keeps its 632 x 446; the menu bar above it makes the window taller.
[ "$WIDTH" -eq 632 ] && [ "$HEIGHT" -gt 446 ] && [ "$HEIGHT" -lt 480 ] ||
    fail "main window is ${WIDTH}x${HEIGHT}, not 632 wide with a menu bar above 446"
shot
[ "$(pixel 316 $BAND)" = "srgb(255,255,0)" ] || [ "$(pixel 316 $BAND)" = "yellow" ] ||
    fail "the start-up rainbow is not yellow at 580 nm: $(pixel 316 $BAND)"
[ -f "$XDG_CONFIG_HOME/Iridane/Iridane.ini" ] || fail "the language answer was not stored"

# --- Start: hydrogen's lines at 486.13 nm (column 167) and 656.28 nm (column 436), the rest black
xdotool mousemove $((WX + 10)) $((WY + 100))
click 268 257
shot
lit_near 167 $BAND || fail "no line at 486 nm after Start"
lit_near 436 $BAND || fail "no line at 656 nm after Start"
is_black 300 $BAND || fail "column 300 should be black"
is_black 50 $BAND || fail "column 50 should be black"
RULERCOLOUR=$(pixel 300 $RULER)
case "$RULERCOLOUR" in "srgb(255,255,0)"|yellow) ;; *) fail "ruler base line is $RULERCOLOUR, not yellow";; esac

# --- drag from column 100 to 500, then zoom in: the view becomes 443.29 .. 696.46 nm
xdotool mousemove $((WX + 100)) $((WY + BAND)) mousedown 1
for x in 150 250 350 450 500; do xdotool mousemove $((WX + x)) $((WY + BAND)); sleep 0.05; done
xdotool mouseup 1
sleep 0.3
shot
# the yellow base line shows inverted, blue, over the selected stretch only
case "$(pixel 300 $RULER)" in "srgb(0,0,255)"|blue) ;; *) fail "the selection is not drawn inverted: $(pixel 300 $RULER)";; esac
[ "$(pixel 550 $RULER)" = "$RULERCOLOUR" ] || fail "the ruler beyond the selection changed"
click 201 33
shot
lit_near 106 $BAND || fail "486 nm should have moved to column 106 after the zoom"
lit_near 531 $BAND || fail "656 nm should have moved to column 531 after the zoom"
is_black 167 $BAND || fail "column 167 should be dark after the zoom"
RIGHT_BEFORE=$("$CONVERT" "$WORK/shot.png" -crop "25x57+$((WX + 328))+$((WY + 229))" -format '%#' info:)

# --- hold the right scroll button: it repeats up to the full range's end (862.5 nm) and disables itself
xdotool mousemove $((WX + 340)) $((WY + 257)) mousedown 1
sleep 2.5
xdotool mouseup 1
sleep 0.3
shot
lit_near 117 $BAND || fail "656 nm should sit at column 117 at the end of the range"
lit_near 601 $BAND || fail "850 nm should sit at column 601 at the end of the range"
RIGHT_AFTER=$("$CONVERT" "$WORK/shot.png" -crop "25x57+$((WX + 328))+$((WY + 229))" -format '%#' info:)
[ "$RIGHT_BEFORE" != "$RIGHT_AFTER" ] || fail "the right scroll button did not turn disabled"

# --- the exit button asks; OK ends the program normally
quit 'Nie uciekaj'
grep -q 'RadioGroup3_ItemIndex' "$XDG_CONFIG_HOME/Iridane/Iridane.ini" || fail "settings not saved at the end"

# --- a copy of the program without its resources: no splash picture, a message on stderr, still a window
mkdir -p "$WORK/bare"
cp "$PROGRAM" "$WORK/bare/iridane"
"$WORK/bare/iridane" > "$WORK/program.log" 2>&1 &
APP_PID=$!
xdotool search --sync --onlyvisible --name '^Iridane 1\.0$' >/dev/null
grep -qi 'picture' "$WORK/program.log" || fail "a missing splash picture was not reported on stderr"
kill -0 "$APP_PID" || fail "the program without resources did not stay up"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""

# --- a malformed catalogue: the message, then exit code 1
head -c 70 "$WORK/run/catalog.dat" > "$WORK/run/bad.dat"
tail -c +72 "$WORK/run/catalog.dat" >> "$WORK/run/bad.dat"
mv "$WORK/run/bad.dat" "$WORK/run/catalog.dat"
"$PROGRAM" > "$WORK/program.log" 2>&1 &
APP_PID=$!
answer 'Błąd pliku!'
i=0
while kill -0 "$APP_PID" 2>/dev/null; do i=$((i + 1)); [ $i -le 50 ] || fail "the program did not end after the bad record"; sleep 0.1; done
wait "$APP_PID" && status=0 || status=$?
APP_PID=""
[ $status -eq 1 ] || fail "a malformed catalogue ended with $status, not 1"

echo "e2e: 1 passed, 0 failed"
