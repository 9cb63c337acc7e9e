# `cpack -G DEB` in the build folder: iridane_<version>_<arch>.deb, installing
# under /usr what `cmake --install` lays out. The package's own build goes in a
# folder of its own, configured with packaging/package-build.cmake (hardening).
set(CPACK_PACKAGE_NAME iridane)
set(CPACK_PACKAGE_VENDOR "The Iridane developers")
set(CPACK_PACKAGE_VERSION ${IRIDANE_PACKAGE_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "explorer of the emission spectra of the chemical elements")
set(CPACK_PACKAGE_DESCRIPTION
"Iridane draws the emission spectrum of an element as a spectrograph would
expose it on a plate: one column at a time, brighter where the lines are
stronger, coloured as the eye sees them, above a ruler in nanometres or
Angstroms. Pick one of the 99 elements from hydrogen to einsteinium and the
ionisation stages to show; zoom, scroll, switch between the visible and the
full range and between linear and logarithmic scales, and read the
description of the line under the mouse. Compare the spectra of several
elements on one axis, and show absorption lines on white light.
.
A measured spectrum (a text file from a spectrometer, or a JPEG or PNG photo
taken through a grating) is calibrated, its peaks found and the elements that
explain them ranked. The spectrum, the lines and the peaks export as PNG and
CSV, from the window or from the command line without a display. The
interface is in English, Polish, German and Ukrainian. For the classroom and
for hobbyists.

The line catalogue is built from public-domain NIST data: the NIST Atomic
Spectra Database and the NIST Handbook of Basic Atomic Spectroscopic Data.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "${IRIDANE_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${IRIDANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window font and its condensed face are looked up by name, so no library
# dependency finds them.
# Qt Multimedia plays cameras and videos through GStreamer, whose plug-ins are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-dejavu-extra, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# Wayland-only desktops need its platform plugin; Qt's own dialog buttons
# (Cancel, Yes, No) are translated by qt6-translations-l10n.
# gstreamer1.0-libav decodes the H.264 videos phones record.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, gstreamer1.0-libav")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# CPack installs the default component by name, so its install writes
# install_manifest_Unspecified.txt: install_manifest.txt keeps the list of a
# `cmake --install`, which `xargs rm` uninstalls, and never gets the /usr paths.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
# File times in the package from the last commit, so that two builds of it are
# the same bytes (read when cpack runs, not when CMake configures).
set(CPACK_IRIDANE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack_project.cmake)

# The changelog's newest entry is this version: Debian takes the two together.
file(STRINGS ${CMAKE_BINARY_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
string(REPLACE "+" "\\+" version_pattern "${IRIDANE_PACKAGE_VERSION}")
if(NOT changelog_head MATCHES "^iridane \\(${version_pattern}\\) ")
    message(SEND_ERROR "The changelog begins with '${changelog_head}', not an entry for ${IRIDANE_PACKAGE_VERSION}")
endif()

include(CPack)
