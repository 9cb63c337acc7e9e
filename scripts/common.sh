# Shared by run.sh and test.sh: where things are, and the build of the program
# with its default catalogue (built from the line lists in data/).
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${IRIDANE_BUILD_DIR:-$ROOT/build}
NIST_LINES_DIR=${IRIDANE_NIST_LINES_DIR:-$ROOT/data/nist-lines}
JOBS=${IRIDANE_JOBS:-$(nproc)}

build_program() {
    cmake -G Ninja -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DIRIDANE_NIST_LINES_DIR="$NIST_LINES_DIR" -DIRIDANE_WERROR="${IRIDANE_WERROR:-OFF}" >/dev/null
    cmake --build "$BUILD" -j "$JOBS"
}
