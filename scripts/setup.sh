#!/bin/sh
# Installs every Debian package the build, the tests and the end-to-end checks need.
# Idempotent: packages already present are left alone.
set -eu
PACKAGES="cmake ninja-build g++ qt6-base-dev libjpeg62-turbo-dev libpng-dev libgtest-dev libgmock-dev \
libbenchmark-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n xvfb xdotool imagemagick x11-utils libx11-dev clang fonts-dejavu-core fonts-dejavu-extra \
hyperfine \
desktop-file-utils appstream dpkg-dev file groff-base lintian \
qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-tools \
gstreamer1.0-plugins-ugly python3-astropy python3-numpy python3-pil libjpeg-turbo-progs"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
# The sanitizer and fuzzer runtime of the clang that is installed, whatever its version.
CLANG_MAJOR=$(clang -dumpversion | cut -d. -f1)
RUNTIME=libclang-rt-$CLANG_MAJOR-dev
if ! dpkg-query -W -f='${Status}' "$RUNTIME" 2>/dev/null | grep -q "install ok installed"; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "$RUNTIME"
fi
