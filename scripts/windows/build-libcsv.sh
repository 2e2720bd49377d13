#!/usr/bin/env bash
# Builds libcsv, the CSV parser varnholt-sql links, as a static library for
# MinGW-w64, from the same Debian source package whose build Linux links
# (libcsv-dev), so that both programs parse with the same code. Built once
# into the cache that also holds the static Qt; the directory's name carries
# a hash of the version, this script and the compiler, a directory without
# its .complete stamp is built anew, and a second caller waits for the first
# one's build. Writes the install prefix into PREFIX_FILE: include/csv.h,
# lib/libcsv.a and, for the zip, share/doc/libcsv/COPYING.LESSER.
#
# Configure the cross build with
#   -DLIBCSV_INCLUDE_DIR="$prefix/include" -DLIBCSV_LIBRARY="$prefix/lib/libcsv.a"
#
# usage: scripts/windows/build-libcsv.sh PREFIX_FILE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
prefix_file=$1

libcsv_package_version=3.0.3+dfsg-6
source "$here/common.sh"
cc=x86_64-w64-mingw32-gcc-posix
ar=x86_64-w64-mingw32-ar

require_compiler "$cc" gcc-mingw-w64-x86-64-posix

library_entry "libcsv-${libcsv_package_version%%+*}-mingw-static" libcsv "$libcsv_package_version"

if [ ! -f "$prefix/.complete" ]; then
    debian_source source_tree libcsv "$libcsv_package_version"
    [ -f "$source_tree/libcsv.c" ] || fail "no libcsv.c in $source_tree"

    start_build
    mkdir -p "$prefix/include" "$prefix/lib" "$prefix/share/doc/libcsv"
    "$cc" -O2 -std=c99 -c "$source_tree/libcsv.c" -I "$source_tree" -o "$build/libcsv.o" \
        || fail "compiling libcsv.c failed"
    "$ar" rcs "$prefix/lib/libcsv.a" "$build/libcsv.o"
    cp "$source_tree/csv.h" "$prefix/include/"
    cp "$source_tree/COPYING.LESSER" "$prefix/share/doc/libcsv/"
    touch "$prefix/.complete"
fi
echo "$prefix" >"$prefix_file"
