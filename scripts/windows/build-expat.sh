#!/usr/bin/env bash
# Builds expat, the XML parser of the workbook reader, as a static library
# for MinGW-w64 from Debian's source package, the one whose build Linux links
# (libexpat1-dev), with expat's own CMake build. Built once into the cache
# that also holds the static Qt; the directory's name carries a hash of the
# version, this script, the toolchain file and the compiler, a directory
# without its .complete stamp is built anew, and a second caller waits for
# the first one's build. Writes the install prefix into PREFIX_FILE:
# include/expat.h, lib/libexpat.a, lib/cmake/expat-VERSION/ (its CMake
# package: the target expat::expat, which gives its users XML_STATIC) and
# share/doc/expat/COPYING (its licence, for the release archive).
#
# Configure the cross build with
#   -Dexpat_DIR="$prefix/lib/cmake/expat-2.5.0"
#
# usage: scripts/windows/build-expat.sh PREFIX_FILE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
prefix_file=$1

# Pinned: the newest version the index lists (deb12u5) may fail to download;
# this one does not, and carries Debian's fixes for CVE-2023-52425 (large
# tokens), CVE-2024-8176 and CVE-2024-50602.
expat_package_version=2.5.0-1+deb12u2
source "$here/common.sh"
host=x86_64-w64-mingw32
cc=$host-gcc-posix
toolchain="$here/mingw-w64-x86_64.cmake"

require_compiler "$cc" gcc-mingw-w64-x86-64-posix

version=${expat_package_version%%-*}
library_entry "expat-$version-mingw-static" expat "$expat_package_version $(cat "$toolchain")"

if [ ! -f "$prefix/.complete" ]; then
    debian_source source_tree expat "$expat_package_version"
    [ -f "$source_tree/expat/lib/xmlparse.c" ] && [ -f "$source_tree/expat/expat_config.h.cmake" ] \
        || fail "Debian's expat source did not unpack into $cache/expat-$expat_package_version"

    start_build
    cp -r "$source_tree/expat" "$build/expat"
    # Debian's patch for CVE-2024-8176 tests "#if XML_DTD == 1", while the
    # CMake build's configuration header defines XML_DTD without a value.
    sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$build/expat/expat_config.h.cmake"
    grep -qx '#cmakedefine XML_DTD 1' "$build/expat/expat_config.h.cmake" \
        || fail "expat's expat_config.h.cmake no longer declares XML_DTD as this script expects"
    # XML_STATIC: the library's functions are linked in, not imported from
    # a DLL; its CMake package gives the same definition to its users.
    (cmake -S "$build/expat" -B "$build/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_C_FLAGS=-DXML_STATIC \
        -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
        -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF \
        && cmake --build "$build/build" && cmake --install "$build/build") >"$build/expat.log" 2>&1 \
        || { cat "$build/expat.log" >&2; fail "building expat for MinGW-w64 failed"; }
    [ -f "$prefix/lib/cmake/expat-$version/expat-config.cmake" ] \
        || fail "expat's build installed no CMake package into $prefix/lib/cmake/expat-$version"
    mkdir -p "$prefix/share/doc/expat"
    cp "$source_tree/expat/COPYING" "$prefix/share/doc/expat/COPYING"
    touch "$prefix/.complete"
fi
echo "$prefix" >"$prefix_file"
