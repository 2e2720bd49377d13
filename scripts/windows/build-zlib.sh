#!/usr/bin/env bash
# Builds zlib and minizip, the zip reader of the workbook reader, as static
# libraries for MinGW-w64 from Debian's zlib source package, the one whose
# build Linux links (zlib1g-dev, libminizip-dev). Built once into the cache
# that also holds the static Qt; the directory's name carries a hash of the
# version, this script and the compiler, a directory without its .complete
# stamp is built anew, and a second caller waits for the first one's build.
# Writes the install prefix into PREFIX_FILE: include/zlib.h,
# include/minizip/unzip.h (and zip.h, which the tests write workbooks with),
# lib/libz.a, lib/libminizip.a and share/doc/zlib/LICENSE.txt (zlib's and
# minizip's licence, for the release archive).
#
# Configure the cross build with
#   -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
#   -DMINIZIP_INCLUDE_DIR="$prefix/include/minizip" -DMINIZIP_LIBRARY="$prefix/lib/libminizip.a"
#
# usage: scripts/windows/build-zlib.sh PREFIX_FILE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
prefix_file=$1

# Pinned: apt-get source without a version picks one whose download fails.
zlib_package_version=1:1.2.13.dfsg-1
source "$here/common.sh"
host=x86_64-w64-mingw32
cc=$host-gcc-posix

require_compiler "$cc" gcc-mingw-w64-x86-64-posix

version=${zlib_package_version#*:}
library_entry "zlib-${version%%.dfsg*}-mingw-static" zlib "$zlib_package_version"

if [ ! -f "$prefix/.complete" ]; then
    debian_source source_tree zlib "$zlib_package_version"
    [ -f "$source_tree/zlib.h" ] && [ -f "$source_tree/contrib/minizip/unzip.c" ] \
        || fail "Debian's zlib source did not unpack into $cache/zlib-$version"

    start_build
    # zlib's configure writes its Makefile into the tree, so it runs on a copy.
    cp -r "$source_tree" "$build/zlib"
    (cd "$build/zlib" && CHOST=$host CC=$cc AR=$host-ar RANLIB=$host-ranlib \
        ./configure --static --prefix="$prefix" && make -j2 libz.a && make install) >"$build/zlib.log" 2>&1 \
        || { cat "$build/zlib.log" >&2; fail "building zlib for MinGW-w64 failed"; }

    minizip="$build/zlib/contrib/minizip"
    for unit in ioapi unzip zip; do
        "$cc" -O2 -c "$minizip/$unit.c" -I "$prefix/include" -o "$build/$unit.o" \
            || fail "compiling minizip's $unit.c failed"
    done
    $host-ar rcs "$prefix/lib/libminizip.a" "$build/ioapi.o" "$build/unzip.o" "$build/zip.o"
    mkdir -p "$prefix/include/minizip" "$prefix/share/doc/zlib"
    cp "$minizip/ioapi.h" "$minizip/unzip.h" "$minizip/zip.h" "$minizip/crypt.h" "$prefix/include/minizip/"
    {
        echo "zlib"
        echo
        cat "$source_tree/LICENSE"
        echo
        echo "minizip (zlib's contrib/minizip), from the head of its unzip.h:"
        echo
        sed -n '2,/This notice may not be removed/p' "$minizip/unzip.h"
    } >"$prefix/share/doc/zlib/LICENSE.txt"
    touch "$prefix/.complete"
fi
echo "$prefix" >"$prefix_file"
