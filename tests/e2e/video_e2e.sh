#!/bin/sh
# Videos of a fluorescent lamp, made here by GStreamer from synthetic frames,
# averaged and identified from the command line; damaged and undecodable
# videos refused with the file's name and what is missing.
set -eu
E2E_NAME=video
. "$(dirname "$0")/e2e_lib.sh"
FRAMES_TOOL=$(readlink -f "$2")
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
    out=$("$PROGRAM" --identify "$WORK/$video" --calibrate-with Hg --top 3) || fail "$video: --identify failed"
    echo "$out" | sed -n 2p | grep -q '^1,Hg,' || fail "$video: mercury is not named first: $out"
done

# Ten frames from the third of a second on: the same lamp's peaks, fewer frames averaged.
out=$("$PROGRAM" --peaks "$WORK/lamp.avi" --frames 10 --start 0.33 --calibrate-with Hg) || fail "--frames/--start failed"
echo "$out" | head -1 | grep -q '^wavelength_nm,height,fwhm_nm$' || fail "no peak header: $out"
echo "$out" | grep -q '^54[56]\.' || fail "no peak at mercury's 546.1 nm: $out"

# A video without a decoder (hidden from GStreamer here) names the package to install.
if GST_PLUGIN_FEATURE_RANK=avdec_h264:NONE "$PROGRAM" --identify "$WORK/lamp.mp4" --calibrate-with Hg \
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
echo "PASS"
