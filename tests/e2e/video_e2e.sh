#!/bin/sh
# Videos of a fluorescent lamp, made here by GStreamer from synthetic frames,
# averaged and identified from the command line; damaged and undecodable
# videos refused with the file's name and what is missing; then the live
# spectroscope on a video (iridane VIDEO): its averaged graph with the peaks,
# calibrated (Ctrl+R), kept as a measurement (K) whose first candidate is
# mercury in the main window. The windows are checked from screenshots.
# Usage: video_e2e.sh <iridane> <video-frames> <default catalogue>
set -eu
E2E_NAME=video
. "$(dirname "$0")/e2e_lib.sh"
FRAMES_TOOL=$(readlink -f "$2")
CATALOGUE=$(readlink -f "$3")
command -v gst-launch-1.0 >/dev/null 2>&1 || fail "gst-launch-1.0 is not installed (gstreamer1.0-tools)"
export XDG_CONFIG_HOME="$WORK/config"

"$FRAMES_TOOL" "$WORK" 30 2>/dev/null || fail "the frames were not written"
encode() {  # encode ENCODER-AND-MUXER FILE
    gst-launch-1.0 -q multifilesrc location="$WORK/frame_%03d.png" index=0 caps="image/png,framerate=30/1" \
        ! pngdec ! videoconvert ! video/x-raw,format=I420 ! $1 ! filesink location="$WORK/$2" \
        || fail "GStreamer could not make $2"
}
encode "jpegenc quality=90 ! avimux" lamp.avi
encode "vp8enc ! webmmux" lamp.webm
encode "x264enc ! mp4mux" lamp.mp4

for video in lamp.avi lamp.webm lamp.mp4; do
    out=$("$PROGRAM" --identify "$WORK/$video" --calibrate-with fluorescent --top 3) || fail "$video: --identify failed"
    echo "$out" | sed -n 2p | grep -q '^1,Hg,' || fail "$video: mercury is not named first: $out"
done

# Ten frames from the third of a second on: the same lamp's peaks, fewer frames averaged.
out=$("$PROGRAM" --peaks "$WORK/lamp.avi" --frames 10 --start 0.33 --calibrate-with fluorescent) || fail "--frames/--start failed"
echo "$out" | head -1 | grep -q '^wavelength_nm,height,fwhm_nm$' || fail "no peak header: $out"
echo "$out" | grep -q '^54[56]\.' || fail "no peak at mercury's 546.1 nm: $out"

# A video without a decoder (hidden from GStreamer here) names the package to install.
if GST_PLUGIN_FEATURE_RANK=avdec_h264:NONE "$PROGRAM" --identify "$WORK/lamp.mp4" --calibrate-with fluorescent \
    >/dev/null 2>"$WORK/err"; then fail "an undecodable video was accepted"; fi
grep -q "lamp.mp4" "$WORK/err" && grep -q "gstreamer1.0-libav" "$WORK/err" || fail "no plug-in message: $(cat "$WORK/err")"

# A damaged video: its first bytes say MP4, the rest is noise.
head -c 32 "$WORK/lamp.mp4" > "$WORK/broken.mp4"
head -c 100000 /dev/urandom >> "$WORK/broken.mp4"
set +e
timeout 60 "$PROGRAM" --peaks "$WORK/broken.mp4" --calibrate-with Hg >/dev/null 2>"$WORK/err"
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "a damaged video ended with $rc: $(cat "$WORK/err")"
grep -q "broken.mp4" "$WORK/err" || fail "the damaged video's message names no file: $(cat "$WORK/err")"

# --frames on a photo is a bad command line.
cp "$WORK/frame_000.png" "$WORK/photo.png"
set +e
"$PROGRAM" --peaks "$WORK/photo.png" --frames 5 --calibrate-with Hg >/dev/null 2>"$WORK/err"
rc=$?
set -e
[ "$rc" -eq 2 ] || fail "--frames on a photo ended with $rc"
[ ! -e "$WORK/config/Iridane/Iridane.ini" ] || fail "a command-line run wrote the settings"

# The live spectroscope on a five-second film.
"$FRAMES_TOOL" "$WORK" 150 2>/dev/null || fail "the frames were not written"
encode "x264enc ! mp4mux" film.mp4
start_xvfb
mkdir -p "$WORK/run" "$XDG_CONFIG_HOME/Iridane"
cp "$CATALOGUE" "$WORK/run/catalog.dat"
printf '[Settings]\nFormVersion=0\nRadioGroup2_ItemIndex=1\n' > "$XDG_CONFIG_HOME/Iridane/Iridane.ini"
cd "$WORK/run"
window_pixels() {  # red green blue: the pixels of the window in that colour
    "$CONVERT" "$WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage txt:- |
        awk -F'[,:() ]+' -v r="$1" -v g="$2" -v b="$3" 'NR > 1 && $3 == r && $4 == g && $5 == b { print $1, $2 }'
}
pixel() { "$CONVERT" "$WORK/shot.png" -format "%[pixel:p{$(($1 + WX)),$(($2 + WY))}]" info:; }
is_black() { case "$(pixel "$1" "$2")" in black|"srgb(0,0,0)"|"gray(0)") return 0;; esac; return 1; }
"$PROGRAM" "$WORK/film.mp4" > "$WORK/program.log" 2>&1 &
APP_PID=$!
LIVE=$(find_window '^Live spectroscope$') || fail "iridane VIDEO did not open the live spectroscope"
xdotool windowmove "$LIVE" 0 0
sleep 2
shot
eval "$(xdotool getwindowgeometry --shell "$LIVE")"
peaks=$(window_pixels 255 80 80 | wc -l)
[ "$peaks" -gt 20 ] || fail "no peaks marked on the live graph ($peaks red pixels)"
xdotool windowfocus "$LIVE" 2>/dev/null || true
xdotool key ctrl+r
sleep 1.5
shot
cp "$WORK/shot.png" "${TMPDIR:-/tmp}/iridane-live-calibrated.png" 2>/dev/null || true
sticks=$(window_pixels 90 170 255 | wc -l)
[ "$sticks" -gt 20 ] || fail "after calibrating the live graph shows no catalogue sticks ($sticks)"
xdotool key k
MEASURED=$(find_window '^Measured spectrum$') || fail "Keep did not open the measurement window"
xdotool windowfocus "$MEASURED" 2>/dev/null || true
sleep 0.5
xdotool key ctrl+i
sleep 4
xdotool key Return
sleep 1.5
MAIN=$(find_window '^Iridane 1\.0$') || fail "no main window"
xdotool windowraise "$MAIN" 2>/dev/null || true
xdotool windowactivate "$MAIN" 2>/dev/null || true
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
WX=$X WY=$Y
shot
lit=0
for c in 261 262 263; do is_black $c 120 || lit=1; done
[ $lit -eq 1 ] || fail "the kept spectrum's first candidate is not mercury: no line at 546 nm in the main window"
is_black 167 120 || fail "hydrogen's H-beta is still drawn: the first candidate is not mercury"
quit "^Don't run away"
echo "PASS"
