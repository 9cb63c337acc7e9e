#!/bin/sh
# Sets up a fresh machine, builds Iridane and its catalogue, and starts it.
set -eu
. "$(dirname "$0")/common.sh"

"$ROOT/scripts/setup.sh"
build_program
build_catalogue

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Iridane is built, but there is no display to show it on." >&2
    echo "Run it under a virtual X server instead:  xvfb-run -a $0" >&2
    exit 1
fi
cd "$BUILD/bin"
exec ./iridane "$@"
