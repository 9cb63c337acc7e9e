# Initial cache of the build the Debian package is made from, in a build folder
# of its own:
#   cmake -G Ninja -S . -B build-deb -C packaging/package-build.cmake
# Hardening as Debian builds its packages (fortified libc calls, a stack
# protector, format strings checked, a read-only relocation table bound at
# start-up), and no build folder in the binaries, so that two builds of one
# commit give the same package byte for byte wherever they are built.
set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "")
set(CMAKE_CXX_FLAGS "-D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security \
-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=."
    CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS "-Wl,-z,relro,-z,now" CACHE STRING "")
set(IRIDANE_BENCH OFF CACHE BOOL "")
