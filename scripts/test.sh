#!/bin/sh
# Sets up a fresh machine, builds everything and runs every test: the unit,
# widget and end-to-end tests, then the unit tests again under AddressSanitizer
# and UndefinedBehaviorSanitizer, then the catalogue, line-list and measured-spectrum fuzzers for a bounded time.
set -eu
. "$(dirname "$0")/common.sh"

"$ROOT/scripts/setup.sh"

echo "== build and test"
IRIDANE_WERROR=ON build_program
ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"

echo "== the package: the same bytes from two build folders of different depth"
sh "$ROOT/packaging/reproducible_test.sh" "$ROOT" "$JOBS"

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
SAN="$BUILD-sanitize"
cmake -G Ninja -S "$ROOT" -B "$SAN" -DCMAKE_BUILD_TYPE=Debug -DIRIDANE_SANITIZE=ON -DIRIDANE_BENCH=OFF -DIRIDANE_WERROR=ON \
    -DIRIDANE_NIST_LINES_DIR="$NIST_LINES_DIR" >/dev/null
cmake --build "$SAN" -j "$JOBS"
# Leaks are reported; Qt's and the font library's own allocations kept until exit are suppressed.
# The real-data corpus ran above; under the sanitizers it takes minutes a test.
# A failed test runs once more: the leak checker's tracer is sometimes caught
# by a thread of the sound server's client (which Qt Multimedia's device list
# starts) ending at the same moment, after the test passed; a real fault fails both runs.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$ROOT/tests/leak_suppressions.txt:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$SAN" --output-on-failure -j "$JOBS" -LE "e2e|corpus" --repeat until-pass:2

echo "== fuzzing the catalogue readers, the line-list reader and the measured-spectrum readers"
FUZZ="$BUILD-fuzz"
CXX=clang++ cmake -G Ninja -S "$ROOT" -B "$FUZZ" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIRIDANE_FUZZ=ON >/dev/null
cmake --build "$FUZZ" -j "$JOBS"
# The fuzzing time is shared between the seven targets.
FUZZ_SECONDS=$(( ${IRIDANE_FUZZ_SECONDS:-60} / 7 ))
[ "$FUZZ_SECONDS" -ge 1 ] || FUZZ_SECONDS=1
# fuzz TARGET [SEEDS [DICTIONARY]]: a bounded run on a fresh corpus started from the seeds.
fuzz() {
    CORPUS=$(mktemp -d)
    [ -z "${2:-}" ] || cp "$ROOT/fuzz/$2"/* "$CORPUS"
    "$FUZZ/fuzz/$1" -max_total_time="$FUZZ_SECONDS" -max_len=4096 ${3:+-dict="$ROOT/fuzz/$3"} \
        -print_final_stats=1 "$CORPUS"
    rm -rf "$CORPUS"
}
fuzz fuzz_catalogue catalogue_seeds
fuzz fuzz_line_list line_list_seeds line_list.dict
fuzz fuzz_text_spectrum text_spectrum_seeds text_spectrum.dict
fuzz fuzz_photo_band photo_band_seeds
fuzz fuzz_exif exif_seeds
fuzz fuzz_photo_file photo_file_seeds
fuzz fuzz_saved_calibration saved_calibration_seeds
echo "== all tests passed"
