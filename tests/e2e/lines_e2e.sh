#!/bin/sh
# End-to-end run of the lines table, the strip's menu and the absorption view
# under Xvfb: right-click on the strip shows the menu, Ctrl+L opens the table
# with the lines of the view, Ctrl+B changes the band. Screenshots are kept in
# $E2E_SHOTS when it is set. Usage: lines_e2e.sh <path to the iridane executable>
set -eu

E2E_NAME=lines-e2e
. "$(dirname "$0")/e2e_lib.sh"

mkdir -p "$WORK/run" "$WORK/config/Iridane"
{
    record 1 1 100 "" 4861.33 A
    record 1 1 500 " R" 6562.80 A
    record 1 1 200 "" 4340.47 A
    record 1 2 50 "" 4100.00 V
    record 1 1 10 "" 3500.00 V
    z=2
    while [ $z -le 99 ]; do
        record $z 1 100 "" $((4000 + 30 * z)) A
        z=$((z + 1))
    done
} > "$WORK/run/catalog.dat"

start_xvfb
STORE="$XDG_CONFIG_HOME/Iridane/Iridane.ini"
keep() { [ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && cp "$WORK/shot.png" "$E2E_SHOTS/$1.png" || true; }
# Inside the strip's focus frame, which a click on the strip brings.
band() { "$CONVERT" "$WORK/shot.png" -crop "624x112+$((WX + 4))+$((WY + 70))" -format '%#' info:; }

start() {  # the program with the stored language $1
    printf '[Settings]\nFormVersion=0\nRadioGroup2_ItemIndex=%s\n' "$1" > "$STORE"
    cd "$WORK/run"
    "$PROGRAM" > "$WORK/program.log" 2>&1 &
    APP_PID=$!
    MAIN=$(find_window '^Iridane 1\.0$') || fail "the main window did not come up (language $1)"
    sleep 1
    client_area "$MAIN"
}

run_language() {  # $1 the stored language, $2 the table's title, $3 the exit question's title, $4 name suffix
    start "$1"
    click 268 257  # Start
    shot
    EMISSION=$(band)

    # Right button on the strip: the menu, closed again with Escape.
    xdotool mousemove $((WX + 300)) $((WY + 120)) click 3
    sleep 0.7
    shot
    keep "menu-$4"
    MENU=$(xdotool search --onlyvisible --class iridane 2>/dev/null | while read -r w; do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Iridane 1.0" ] || echo "$w"; done | head -1) || true
    [ -n "$MENU" ] || fail "no menu after the right click"
    xdotool key Escape
    sleep 0.3

    # Ctrl+L: the table with the four lines of the visible range (neutral only: three).
    xdotool windowfocus "$MAIN" 2>/dev/null || true
    xdotool key ctrl+l
    TABLE=$(find_window "^$2 \\(3\\)\$") || fail "no table window named '$2 (3)'"
    eval "$(xdotool getwindowgeometry --shell "$TABLE")"
    sleep 0.5
    shot
    keep "table-$4"
    xdotool windowclose "$TABLE" 2>/dev/null || xdotool key --window "$TABLE" Escape
    sleep 0.3

    # Ctrl+B: the absorption band differs; Ctrl+B again brings the emission back.
    xdotool windowfocus "$MAIN" 2>/dev/null || true
    xdotool mousemove $((WX + 10)) $((WY + 30)) key ctrl+b
    sleep 0.7
    shot
    keep "absorption-$4"
    [ "$(band)" != "$EMISSION" ] || fail "Ctrl+B left the band as it was"
    grep -q '^AbsorptionView=True' "$STORE" || fail "the absorption view was not stored"
    xdotool key ctrl+b
    sleep 0.7
    shot
    [ "$(band)" = "$EMISSION" ] || fail "Ctrl+B twice did not bring the emission band back"
    quit "$3"
}

run_language 0 'Linie w widoku' 'Nie uciekaj' pl
run_language 1 'Lines in view' "Don't run away" en
echo "PASS"
