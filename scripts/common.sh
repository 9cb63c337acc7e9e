# Shared by run.sh and test.sh: where things are, and the build of the program
# with its default catalogue.
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${IRIDANE_BUILD_DIR:-$ROOT/build}
NIST_LINES_DIR=${IRIDANE_NIST_LINES_DIR:-$ROOT/../shared/data/nist-lines}
JOBS=${IRIDANE_JOBS:-$(nproc)}

build_program() {
    cmake -G Ninja -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DIRIDANE_NIST_LINES_DIR="$NIST_LINES_DIR" >/dev/null
    cmake --build "$BUILD" -j "$JOBS"
}

# The default catalogue goes beside the executable, the folder the program starts in.
build_catalogue() {
    if [ ! -d "$NIST_LINES_DIR" ]; then
        echo "No NIST line lists at $NIST_LINES_DIR (set IRIDANE_NIST_LINES_DIR); cannot build catalog.dat" >&2
        return 1
    fi
    "$BUILD/bin/catalog-build" -o "$BUILD/bin/catalog.dat" "$NIST_LINES_DIR"
}
