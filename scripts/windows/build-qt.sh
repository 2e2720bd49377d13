#!/usr/bin/env bash
# Builds the static Qt for MinGW-w64 that Varnholt.exe links, once, into a
# cache outside the work tree. The cache directory's name carries a hash of
# the Qt version, the options, the toolchain and the commands below that
# configure, build and install it, so changing any of them builds anew; a
# directory without its .complete stamp is a half-built one and is thrown
# away, and a second caller waits for the first one's build. Writes the
# install prefix into PREFIX_FILE.
#
# usage: scripts/windows/build-qt.sh PREFIX_FILE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
prefix_file=$1

qt_version=6.4.2
qt_package_version=6.4.2+dfsg-10
source "$here/common.sh"

# configure_build_install SOURCE BUILD PREFIX
configure_build_install() {
    # Qt's installed qt.toolchain.cmake names this file by absolute path, so
    # it lives in the cache beside the install.
    cp "$here/mingw-w64-x86_64.cmake" "$3/mingw-w64-x86_64.cmake"
    echo "windows: configuring static Qt $qt_version for MinGW-w64 into $3" >&2
    cmake -S "$1" -B "$2" -G Ninja -Wno-dev \
        -C "$here/qt-options.cmake" \
        -DCMAKE_TOOLCHAIN_FILE="$3/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$3" >"$cache/qt-configure.log" 2>&1 \
        || fail "configuring Qt failed; see $cache/qt-configure.log"
    echo "windows: building static Qt (about 20 minutes on 2 cores)" >&2
    cmake --build "$2" >"$cache/qt-build.log" 2>&1 \
        || fail "building Qt failed; see $cache/qt-build.log"
    cmake --install "$2" >>"$cache/qt-build.log" 2>&1 \
        || fail "installing Qt failed; see $cache/qt-build.log"
}

require_compiler x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix

cache_entry "qt-$qt_version-mingw-static" qt < <(
    echo "$qt_package_version"
    cat "$here/qt-options.cmake" "$here/mingw-w64-x86_64.cmake"
    declare -f configure_build_install
    x86_64-w64-mingw32-g++-posix --version | head -1)

if [ ! -f "$prefix/.complete" ]; then
    debian_source qt_source qt6-base "$qt_package_version"
    [ -f "$qt_source/CMakeLists.txt" ] || fail "Qt's source package qt6-base=$qt_package_version did not unpack"
    build="$cache/qt-build"
    rm -rf "$prefix" "$build"
    mkdir -p "$prefix"
    configure_build_install "$qt_source" "$build" "$prefix"
    rm -rf "$build"
    touch "$prefix/.complete"
fi
echo "$prefix" >"$prefix_file"
