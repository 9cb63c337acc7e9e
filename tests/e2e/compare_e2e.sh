#!/bin/sh
# The spectrum strip walked with the keyboard, then the comparison window with
# hydrogen and helium, checked from screenshots.
# Usage: compare_e2e.sh <path to the iridane executable>
set -eu

E2E_NAME=compare
. "$(dirname "$0")/e2e_lib.sh"

# Hydrogen's two visible lines and two outside the visible range; helium with one in hydrogen's H-alpha column and
# one of its own at 501.57 nm; one line for every other element.
fixture() {
    record 1 1 100 "" 4861.33 A
    record 1 1 500 "" 6562.80 A
    record 1 1 100 "" 3500.00 V
    record 1 1 300 "" 8500.00 A
    record 2 1 200 "" 5015.68 A
    record 2 1 100 "" 6562.90 A
    z=3
    while [ $z -le 99 ]; do
        record $z 1 100 "" $((4000 + 30 * z)) A
        z=$((z + 1))
    done
}

mkdir -p "$WORK/run" "$WORK/config"
fixture > "$WORK/run/catalog.dat"
start_xvfb

pixel() { "$CONVERT" "$WORK/shot.png" -format "%[pixel:p{$(($1 + WX)),$(($2 + WY))}]" info:; }
is_black() { case "$(pixel "$1" "$2")" in black|"srgb(0,0,0)"|"gray(0)") return 0;; esac; return 1; }
is_white() { case "$(pixel "$1" "$2")" in white|"srgb(255,255,255)"|"gray(255)") return 0;; esac; return 1; }
lit_near() {
    c=$(($1 - 2))
    while [ $c -le $(($1 + 2)) ]; do is_black $c "$2" || return 0; c=$((c + 1)); done
    return 1
}

BAND=120  # a row of the main strip's band
MARK=193  # inside the cursor's mark, below the ruler's top line at 189

cd "$WORK/run"
"$PROGRAM" > "$WORK/program.log" 2>&1 &
APP_PID=$!
answer '^Iridane$'
MAIN=$(find_window '^Iridane 1\.0$') || fail "no main window"
sleep 1
client_area "$MAIN"
click 268 257  # Start

# --- a click gives the strip the keyboard; Right walks to 486 nm (column 167), then to 656 nm (436)
click 50 100
xdotool key Right
sleep 0.3
shot
is_white 167 $MARK || fail "no cursor mark under 486 nm after Right: $(pixel 167 $MARK)"
xdotool key Right
sleep 0.3
shot
is_white 436 $MARK || fail "no cursor mark under 656 nm after the second Right"
is_white 167 $MARK && fail "the mark stayed under 486 nm"
xdotool key Home
sleep 0.3
shot
is_white 167 $MARK || fail "Home did not go back to the first line"
xdotool key End Return
sleep 0.5
shot
lit_near 325 $BAND || fail "Enter did not zoom in about 656 nm (the line should be at column 325)"
is_black 436 $BAND || fail "column 436 should be dark after the zoom"
click 257 33  # zoom out again: the view of 380 .. 780 nm
sleep 0.3

# --- Ctrl+K: the comparison window, hydrogen over helium
xdotool key ctrl+k
COMPARE=$(find_window '^Porównanie widm$') || fail "Ctrl+K did not open the comparison window"
xdotool windowmove "$COMPARE" 0 0
sleep 0.7
import -window root "$WORK/shot.png"
eval "$(xdotool getwindowgeometry --shell "$COMPARE")"
"$CONVERT" "$WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage txt:- > "$WORK/compare.txt"
# Fields: x, y, red, green, blue. The H-alpha line: the red pixels of one column, in two separate bands (one per strip).
summary=$(awk -F'[,:() ]+' 'NR > 1 && $3 > 150 && $4 < 90 && $5 < 90 { print $1, $2 }' "$WORK/compare.txt" |
    awk '{ xs[$1]++; if (!($1 in top)) top[$1] = $2; if (last[$1] != "" && $2 > last[$1] + 1) runs[$1]++; last[$1] = $2 }
         END { for (x in xs) if (xs[x] > 20) print x, top[x], runs[x] + 1 }' | sort -n | head -1)
[ -n "$summary" ] || fail "no H-alpha line in the comparison window"
set -- $summary
LINE_X=$1 LINE_TOP=$2 BANDS=$3
[ "$BANDS" -ge 2 ] || fail "the H-alpha column is lit in $BANDS strip(s), not in both"
# Helium's own line (501.57 nm, 269 - 25 columns left of H-alpha) is green, in one strip only.
GREEN_X=$((LINE_X - 244))
greens=$(awk -F'[,:() ]+' -v x=$GREEN_X 'NR > 1 && ($1 >= x - 1 && $1 <= x + 1) && $4 > 120 && $3 < 120 { n++ } END { print n + 0 }' "$WORK/compare.txt")
[ "$greens" -gt 20 ] || fail "helium's 501.57 nm line is not drawn ($greens green pixels at column $GREEN_X)"
# The coincidence mark: white, in the line's column, above the first strip.
marks=$(awk -F'[,:() ]+' -v x=$LINE_X -v top=$LINE_TOP 'NR > 1 && $1 == x && $2 < top && $3 == 255 && $4 == 255 && $5 == 255 { n++ } END { print n + 0 }' "$WORK/compare.txt")
[ "$marks" -gt 0 ] || fail "no coincidence mark above the shared line"
echo "H-alpha at x=$LINE_X in $BANDS strips, $greens green pixels at $GREEN_X, $marks mark pixels"

xdotool windowfocus "$COMPARE" 2>/dev/null || true
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name '^Porównanie widm$' >/dev/null 2>&1 && fail "Escape did not close the comparison window"

# --- the exit question answered with the comparison and lines windows open: the program ends
xdotool windowfocus "$MAIN" 2>/dev/null || true
sleep 0.3
xdotool key ctrl+k
find_window '^Porównanie widm$' >/dev/null || fail "Ctrl+K did not open the comparison window again"
xdotool windowfocus "$MAIN" 2>/dev/null || true
sleep 0.3
xdotool key ctrl+l
find_window '^Linie w widoku' >/dev/null || fail "Ctrl+L did not open the lines window"
xdotool windowfocus "$MAIN" 2>/dev/null || true
sleep 0.3
xdotool key Escape
answer 'Nie uciekaj'
i=0
while kill -0 "$APP_PID" 2>/dev/null; do
    i=$((i + 1)); [ $i -le 50 ] || { shot; fail "the program did not end with the comparison window open"; }; sleep 0.1
done
wait "$APP_PID" && status=0 || status=$?
APP_PID=""
[ $status -eq 0 ] || fail "exit with the comparison window open ended with $status"
echo "PASS"
