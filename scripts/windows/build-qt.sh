#!/usr/bin/env bash
# Builds the static Qt for MinGW-w64 that Varnholt.exe links, once, into a
# cache outside the work tree. The cache directory's name carries a hash of
# the Qt version, the options and the toolchain, so changing any of them
# builds anew; a directory without its .complete stamp is a half-built one
# and is thrown away. Prints the install prefix on its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

qt_version=6.4.2
qt_package_version=6.4.2+dfsg-10
source "$here/common.sh"

bash "$here/../deps.sh" windows >&2 || fail "could not install the cross-build packages with apt-get"
command -v x86_64-w64-mingw32-g++-posix >/dev/null \
    || fail "the MinGW-w64 compiler x86_64-w64-mingw32-g++-posix is missing (package g++-mingw-w64-x86-64-posix)"

key="$( (echo "$qt_package_version"; cat "$here/qt-options.cmake" "$here/mingw-w64-x86_64.cmake";
         x86_64-w64-mingw32-g++-posix --version | head -1) | sha256sum | cut -c1-12)"
prefix="$cache/qt-$qt_version-mingw-static-$key"

# One build at a time: a second caller waits for the first one's result.
mkdir -p "$cache"
exec 9>"$cache/qt.lock"
flock 9

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

rm -rf "$prefix" "$cache/qt-build"
mkdir -p "$prefix" "$cache"

# Qt's installed qt.toolchain.cmake names this file by absolute path, so it
# lives in the cache beside the install.
cp "$here/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"

qt_source="$(bash "$here/debian-source.sh" "qt6-base=$qt_package_version" \
    "$cache/qt6-base-$qt_package_version" | tail -1)" || exit 1
[ -f "$qt_source/CMakeLists.txt" ] || fail "Qt's source package qt6-base=$qt_package_version did not unpack"

build="$cache/qt-build"
echo "windows: configuring static Qt $qt_version for MinGW-w64 into $prefix" >&2
cmake -S "$qt_source" -B "$build" -G Ninja -Wno-dev \
    -C "$here/qt-options.cmake" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" >"$cache/qt-configure.log" 2>&1 \
    || fail "configuring Qt failed; see $cache/qt-configure.log"
echo "windows: building static Qt (about 20 minutes on 2 cores)" >&2
cmake --build "$build" >"$cache/qt-build.log" 2>&1 \
    || fail "building Qt failed; see $cache/qt-build.log"
cmake --install "$build" >>"$cache/qt-build.log" 2>&1 \
    || fail "installing Qt failed; see $cache/qt-build.log"
rm -rf "$build"
touch "$prefix/.complete"
echo "$prefix"
