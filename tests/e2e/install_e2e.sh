#!/bin/sh
# End-to-end run of Iridane as installed: `cmake --install` into a temporary
# prefix, and the Debian package unpacked with dpkg-deb, each started from a
# fresh home folder under Xvfb. Sodium's Start must light its D lines and no
# column that the installed catalogue has no sodium line in.
# Usage: install_e2e.sh <build-tree iridane> <build folder> <version> <cmake> <cpack>
set -eu

E2E_NAME=install-e2e
. "$(dirname "$0")/e2e_lib.sh"
BUILD=$(readlink -f "$2")
VERSION=$3
CMAKE=$4
CPACK=$5
for tool in dpkg-deb dpkg-shlibdeps file; do
    # Under CI (CI=true) a missing tool fails the test instead of skipping it.
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; [ "${CI:-}" = true ] && exit 1; exit 77; }
done

BAND=120                # a row of the spectrum band
NUMBER_EDIT="300 391"   # the atomic-number edit
D_LINES_NM="588.5 590.5"

# Columns 0..631 of the band row that are not black, one a line.
lit_columns() {
    "$CONVERT" "$WORK/shot.png" -crop "632x1+$WX+$((WY + BAND))" +repage txt:- |
        awk -F'[,:]' 'NR > 1 && $0 !~ /#000000/ { print $1 }'
}

# The columns of sodium's stage-I lines in the visible view (380..780 nm over
# 632 columns, truncated), computed from the catalogue file itself: $1 catalogue,
# $2 $3 a range in nm to keep (default the whole view).
sodium_columns() {
    awk -v lo="${2:-380}" -v hi="${3:-780}" 'BEGIN { RS = "\r\n" }
        substr($0, 1, 2) == "11" && substr($0, 5, 1) == "1" {
            w = substr($0, 18, 10) * 0.1
            if (w > 380 && w < 780 && w >= lo && w <= hi) print int((w - 380) * (632 / 400))
        }' "$1" | sort -un
}

# Starts the program $1 in the fresh home folder $2, answers the first-run
# language question (OK: Polish) and finds the main window.
start_in_home() {
    mkdir -p "$2"
    cd "$2"
    HOME="$2" "$1" > "$WORK/program.log" 2>&1 &
    APP_PID=$!
    answer '^Iridane$'
    MAIN=$(find_window '^Iridane 1\.0$') || fail "no main window from $1"
    sleep 1
    client_area "$MAIN"
}

# The installed program at $1 with its data in $2 (<prefix>/share/iridane): the
# window, sodium's Start, the exit question; then the same without its catalogue.
check_installed() {
    program=$1 data=$2 home=$3
    [ -x "$program" ] || fail "no program at $program"
    for f in catalog.dat pictures/splash.jpg help/iridane.html help/irid_eng.html; do
        [ -f "$data/$f" ] || fail "$data/$f is not installed"
    done
    start_in_home "$program" "$home"
    [ ! -e "$home/catalog.dat" ] || fail "the run left a catalogue in the home folder"
    grep -qi 'picture' "$WORK/program.log" && fail "the installed program did not find its pictures: $(cat "$WORK/program.log")"

    click $NUMBER_EDIT
    xdotool key ctrl+a type 11
    sleep 0.3
    click 268 257  # Start
    xdotool mousemove $((WX + 10)) $((WY + 100))
    sleep 0.5
    shot
    lit=$(lit_columns)
    expected=$(sodium_columns "$data/catalog.dat")
    d_lines=$(sodium_columns "$data/catalog.dat" $D_LINES_NM)
    [ -n "$d_lines" ] || fail "the installed catalogue has no sodium D line"
    for c in $d_lines; do
        echo "$lit" | grep -qx "$c" || fail "the D line column $c is dark; lit: $(echo $lit)"
    done
    for c in $lit; do
        echo "$expected" | grep -qx "$c" || fail "column $c is lit, but the catalogue has no sodium line there"
    done
    echo "$program: lit $(echo $lit), D lines at $(echo $d_lines)"

    quit 'Nie uciekaj'
    [ -f "$home/.config/Iridane/Iridane.ini" ] || fail "the settings did not go to the home's ~/.config"

    # Without any catalogue: the open failure, then exit code 1.
    mv "$data/catalog.dat" "$data/catalog.dat.away"
    cd "$home"
    HOME="$home" "$program" > "$WORK/program.log" 2>&1 &
    APP_PID=$!
    answer "^Błąd Pliku 'catalog.dat'$"
    i=0
    while kill -0 "$APP_PID" 2>/dev/null; do i=$((i + 1)); [ $i -le 50 ] || fail "no end without a catalogue"; sleep 0.1; done
    wait "$APP_PID" && status=0 || status=$?
    APP_PID=""
    mv "$data/catalog.dat.away" "$data/catalog.dat"
    [ $status -eq 1 ] || fail "a start without any catalogue ended with $status, not 1"
}

start_xvfb
unset XDG_CONFIG_HOME  # the fresh home's ~/.config

# --- cmake --install into a prefix of its own
PREFIX="$WORK/prefix"
"$CMAKE" --install "$BUILD" --prefix "$PREFIX" > "$WORK/install.log" || fail "cmake --install: $(cat "$WORK/install.log")"
ID=org.iridane.Iridane
for f in bin/iridane-catalog-build share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
    share/icons/hicolor/16x16/apps/$ID.png share/icons/hicolor/256x256/apps/$ID.png \
    share/man/man1/iridane.1.gz share/man/man1/iridane-catalog-build.1.gz share/doc/iridane/copyright; do
    [ -f "$PREFIX/$f" ] || fail "$f is not installed"
done
"$PREFIX/bin/iridane-catalog-build" --check "$PREFIX/share/iridane/catalog.dat" > /dev/null ||
    fail "the installed catalogue does not pass the installed builder's check"
check_installed "$PREFIX/bin/iridane" "$PREFIX/share/iridane" "$WORK/home1"

# --- the Debian package, unpacked anywhere
cd "$BUILD"
"$CPACK" -G DEB -B "$WORK/deb" > "$WORK/cpack.log" 2>&1 || fail "cpack: $(tail -20 "$WORK/cpack.log")"
DEB="$WORK/deb/iridane_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || fail "no $DEB; made: $(ls "$WORK/deb")"
[ "$(dpkg-deb -f "$DEB" Section)" = science ] || fail "the package's section is $(dpkg-deb -f "$DEB" Section)"
depends=$(dpkg-deb -f "$DEB" Depends)
for lib in libqt6widgets6 libjpeg62-turbo libc6 fonts-dejavu-core; do
    echo "$depends" | grep -q "$lib" || fail "the package does not depend on $lib: $depends"
done
[ -n "$(dpkg-deb -f "$DEB" Maintainer)" ] || fail "the package has no maintainer"
# A Wayland-only desktop needs Qt's Wayland platform plugin to open the window.
dpkg-deb -f "$DEB" Recommends | grep -q qt6-wayland || fail "the package does not recommend qt6-wayland"
dpkg-deb -x "$DEB" "$WORK/unpacked"
for program in "$WORK/unpacked/usr/bin/"*; do
    file "$program" | grep -q ', stripped' || fail "the package's $(basename "$program") is not stripped"
done
check_installed "$WORK/unpacked/usr/bin/iridane" "$WORK/unpacked/usr/share/iridane" "$WORK/home2"

echo "install-e2e: 1 passed, 0 failed"
