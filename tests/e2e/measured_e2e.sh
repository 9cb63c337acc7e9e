#!/bin/sh
# A photo of a fluorescent lamp opened from the command line (a synthetic one,
# then a real one from the corpus): its peaks on the pixel graph, an automatic
# calibration against the fluorescent lamp (Ctrl+R) that puts the graph on the
# wavelength axis with the element's lines as sticks, and the ranking (Ctrl+I)
# whose first candidate, chosen with Enter, is mercury in the main window.
# Checked from screenshots. Then the same picture from the command line.
# Usage: measured_e2e.sh <iridane> <measured-samples> <default catalogue>
set -eu

E2E_NAME=measured
. "$(dirname "$0")/e2e_lib.sh"
SAMPLES=$(readlink -f "$2")
CATALOGUE=$(readlink -f "$3")
CORPUS_PHOTOS=$(cd "$(dirname "$0")/../../data/measured-corpus/photos" && pwd)

mkdir -p "$WORK/run" "$WORK/config"
cp "$CATALOGUE" "$WORK/run/catalog.dat"
"$SAMPLES" "$WORK/run" || fail "the samples were not written"
start_xvfb

# Pixels of the measurement window in one colour: x y per line.
window_pixels() {  # red green blue
    "$CONVERT" "$WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage txt:- |
        awk -F'[,:() ]+' -v r="$1" -v g="$2" -v b="$3" 'NR > 1 && $3 == r && $4 == g && $5 == b { print $1, $2 }'
}
pixel() { "$CONVERT" "$WORK/shot.png" -format "%[pixel:p{$(($1 + WX)),$(($2 + WY))}]" info:; }
is_black() { case "$(pixel "$1" "$2")" in black|"srgb(0,0,0)"|"gray(0)") return 0;; esac; return 1; }

cd "$WORK/run"
mkdir -p "$XDG_CONFIG_HOME/Iridane"
# The photo FILE (named NAME in the messages) through the measurement window.
photo_in_the_window() {  # FILE NAME
    # English stored, so that no question is asked and the titles are the source texts; hydrogen shown.
    printf '[Settings]\nFormVersion=0\nRadioGroup2_ItemIndex=1\n' > "$XDG_CONFIG_HOME/Iridane/Iridane.ini"
    "$PROGRAM" "$1" > "$WORK/program.log" 2>&1 &
    APP_PID=$!
    MEASURED=$(find_window '^Measured spectrum$') || fail "$2: iridane FILE did not open the measurement window"
    xdotool windowmove "$MEASURED" 0 0
    sleep 1
    shot
    eval "$(xdotool getwindowgeometry --shell "$MEASURED")"
    peaks=$(window_pixels 255 80 80 | wc -l)
    [ "$peaks" -gt 20 ] || fail "$2: no peaks marked on the photo's pixel graph ($peaks red pixels)"
    sticks=$(window_pixels 90 170 255 | wc -l)
    [ "$sticks" -eq 0 ] || fail "$2: catalogue sticks on a graph that has no wavelength axis yet"

    xdotool windowfocus "$MEASURED" 2>/dev/null || true
    xdotool key ctrl+r
    sleep 1
    shot
    cp "$WORK/shot.png" "${TMPDIR:-/tmp}/iridane-measured-calibrated-$2.png" 2>/dev/null || true
    sticks=$(window_pixels 90 170 255 | wc -l)
    [ "$sticks" -gt 20 ] || fail "$2: after calibrating against the fluorescent lamp the graph shows no catalogue sticks ($sticks)"
    peaks=$(window_pixels 255 80 80 | wc -l)
    [ "$peaks" -gt 20 ] || fail "$2: no peaks marked on the calibrated graph"

    xdotool key ctrl+i
    sleep 4
    shot
    cp "$WORK/shot.png" "${TMPDIR:-/tmp}/iridane-measured-identified-$2.png" 2>/dev/null || true
    xdotool key Return
    sleep 1.5

    # The first candidate went to the main window: mercury's green 546.07 nm line (column 262) is lit,
    # hydrogen's H-beta column (167) is dark.
    MAIN=$(find_window '^Iridane 1\.0$') || fail "$2: no main window"
    xdotool windowraise "$MAIN" 2>/dev/null || true
    xdotool windowactivate "$MAIN" 2>/dev/null || true
    sleep 0.5
    client_area "$MAIN"
    shot
    BAND=120
    lit=0
    for c in 261 262 263; do is_black $c $BAND || lit=1; done
    [ $lit -eq 1 ] || fail "$2: the chosen candidate is not mercury: no line at 546 nm in the main window"
    is_black 167 $BAND || fail "$2: hydrogen's H-beta is still drawn: the chosen candidate is not mercury"
    echo "$2: peaks marked, sticks after calibration: $sticks, mercury chosen"

    quit "^Don't run away"
}
photo_in_the_window lamp.jpg synthetic
photo_in_the_window "$CORPUS_PHOTOS/cfl_terbium.png" real

# The command line draws the window's picture of the measurement: the band lit at mercury's green line, the sticks.
"$PROGRAM" --export-png "$WORK/measured.png" --measurement lamp.jpg --calibrate-with fluorescent --element Hg \
    > "$WORK/export.log" 2>&1 || fail "--export-png --measurement failed: $(cat "$WORK/export.log")"
[ "$("$CONVERT" "$WORK/measured.png" -format '%wx%h' info:)" = "632x260" ] || fail "the picture is not the window's size"
cp "$WORK/measured.png" "$WORK/shot.png"
green=$("$CONVERT" "$WORK/measured.png" -format "%[pixel:p{262,10}]" info:)
case "$green" in black|"srgb(0,0,0)"|"gray(0)") fail "mercury's 546 nm line is dark in the exported band";; esac
WIDTH=632 HEIGHT=260 X=0 Y=0
exported_sticks=$(window_pixels 90 170 255 | wc -l)
[ "$exported_sticks" -gt 20 ] || fail "the exported picture shows no catalogue sticks ($exported_sticks)"
echo "exported: band lit at 546 nm, $exported_sticks stick pixels"
echo "PASS"
