# Shared by the end-to-end scripts: the tools, a work folder, a private Xvfb,
# fixture records and the xdotool steps. Source it after setting E2E_NAME.
PROGRAM=$(readlink -f "$1")
CONVERT=/usr/bin/convert  # ImageMagick's own, not a wrapper earlier on PATH
for tool in Xvfb xdotool import "$CONVERT"; do
    # Under CI (CI=true) a missing tool fails the test instead of skipping it.
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; [ "${CI:-}" = true ] && exit 1; exit 77; }
done

WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    kept="${TMPDIR:-/tmp}/iridane-$E2E_NAME-failure.png"
    [ -f "$WORK/shot.png" ] && cp "$WORK/shot.png" "$kept" && echo "last screenshot: $kept" >&2
    exit 1
}

# One 60-byte CR LF record: atomic number, stage, intensity, remarks, wavelength (Angstroms), medium.
record() {
    printf '%02d  %s %6d%-4s %10.4f %s%29s\r\n' "$1" "$2" "$3" "$4" "$5" "$6" ""
}

# A server of our own: -displayfd picks a free display, -noreset keeps it up between programs.
start_xvfb() {
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$WORK/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    i=0
    while [ ! -s "$WORK/display" ]; do
        i=$((i + 1)); [ $i -le 100 ] || fail "Xvfb did not start"; sleep 0.1
    done
    export DISPLAY=":$(cat "$WORK/display")"
    export XDG_CONFIG_HOME="$WORK/config"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# x and y of the main window's client area on the screen
WX=0 WY=0
CLIENT_HEIGHT=446
client_area() {  # sets WX, WY to the client area of window $1, below its menu bar, and WIDTH, HEIGHT to the window's
    eval "$(xdotool getwindowgeometry --shell "$1")"
    WX=$X WY=$((Y + HEIGHT - CLIENT_HEIGHT))
}
shot() { import -window root "$WORK/shot.png"; }
click() { xdotool mousemove $(($1 + WX)) $(($2 + WY)) click 1; sleep 0.5; }
find_window() {  # the first visible window whose name matches, waiting up to 10 s
    i=0
    while :; do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [ -n "$found" ] && { echo "$found"; return 0; }
        i=$((i + 1)); [ $i -le 100 ] || return 1; sleep 0.1
    done
}
answer() {  # wait for a message box with this title to be mapped, then press Return in it
    box=$(find_window "$1") || fail "no message box '$1'"
    sleep 0.3
    xdotool windowfocus "$box" 2>/dev/null || true
    sleep 0.2
    xdotool key Return
}
quit() {  # the exit button and its question (title $1), answered with OK: the program ends with 0
    click 613 33
    answer "$1"
    i=0
    while kill -0 "$APP_PID" 2>/dev/null; do i=$((i + 1)); [ $i -le 50 ] || fail "the program did not end"; sleep 0.1; done
    wait "$APP_PID" && status=0 || status=$?
    APP_PID=""
    [ $status -eq 0 ] || fail "exit through the question ended with $status"
}
