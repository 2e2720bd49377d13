#!/usr/bin/env bash
# Builds libxlsxwriter, which writes varnholt-sql's .xlsx templates, as a
# static library for MinGW-w64 from Debian's source package, the one whose
# build Linux links (libxlsxwriter-dev). As Debian builds it, it writes its
# zip archives with the system's minizip and zlib: here the MinGW copies that
# build-zlib.sh builds from Debian's zlib source (ZLIB_PREFIX), which the
# workbook reader links too, so that the program carries one zip library
# rather than a second copy of minizip's functions under the same names.
# Built once into the cache that also holds the static Qt; the directory's
# name carries a hash of the version, this script, the compiler and the zlib
# prefix, a directory without its .complete stamp is built anew, and a
# second caller waits for the first one's build. Writes the install prefix
# into PREFIX_FILE: include/xlsxwriter.h, include/xlsxwriter/,
# lib/libxlsxwriter.a and, for the release archive, share/doc/libxlsxwriter/:
# License.txt (its licence and those of the code it bundles) and the source
# of tmpfileplus, the one part under the MPL 2.0.
#
# Configure the cross build with
#   -DXLSXWRITER_INCLUDE_DIR="$prefix/include" -DXLSXWRITER_LIBRARY="$prefix/lib/libxlsxwriter.a"
#
# usage: scripts/windows/build-xlsxwriter.sh ZLIB_PREFIX PREFIX_FILE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zlib_prefix=$1
prefix_file=$2

# Pinned, as zlib is: the version of Debian 12's libxlsxwriter-dev.
xlsxwriter_package_version=1.1.4-2
source "$here/common.sh"
host=x86_64-w64-mingw32
cc=$host-gcc-posix

require_compiler "$cc" gcc-mingw-w64-x86-64-posix
[ -f "$zlib_prefix/include/minizip/zip.h" ] && [ -f "$zlib_prefix/lib/libz.a" ] \
    || fail "no MinGW zlib and minizip in $zlib_prefix (scripts/windows/build-zlib.sh builds them)"

version=${xlsxwriter_package_version%-*}
library_entry "libxlsxwriter-$version-mingw-static" libxlsxwriter "$xlsxwriter_package_version $zlib_prefix"

if [ ! -f "$prefix/.complete" ]; then
    debian_source source_tree libxlsxwriter "$xlsxwriter_package_version"
    [ -f "$source_tree/include/xlsxwriter.h" ] && [ -f "$source_tree/src/workbook.c" ] \
        || fail "Debian's libxlsxwriter source did not unpack into $cache/libxlsxwriter-$xlsxwriter_package_version"

    start_build
    # The sources and definitions of its own CMake build for a static MinGW
    # library (USE_FILE32API), with USE_SYSTEM_MINIZIP as Debian gives it;
    # its MD5 (for images, which the templates have none of) and its
    # temporary files come from its third_party/.
    sources=("$source_tree"/src/*.c "$source_tree/third_party/md5/md5.c"
             "$source_tree/third_party/tmpfileplus/tmpfileplus.c")
    objects=()
    for source in "${sources[@]}"; do
        object="$build/$(basename "${source%.c}").o"
        "$cc" -O2 -DUSE_SYSTEM_MINIZIP -DUSE_FILE32API -Wno-char-subscripts -Wno-long-long \
            -I "$source_tree/include" -I "$zlib_prefix/include" -c "$source" -o "$object" 2>>"$build/compile.log" \
            || { cat "$build/compile.log" >&2; fail "compiling libxlsxwriter's $(basename "$source") failed"; }
        objects+=("$object")
    done
    mkdir -p "$prefix/lib" "$prefix/include" "$prefix/share/doc/libxlsxwriter"
    $host-ar rcs "$prefix/lib/libxlsxwriter.a" "${objects[@]}"
    cp -r "$source_tree/include/xlsxwriter.h" "$source_tree/include/xlsxwriter" "$prefix/include/"
    # Its licence and those of what it bundles; tmpfileplus is under the
    # MPL 2.0, whose source form the release archive carries beside it.
    cp "$source_tree/License.txt" "$prefix/share/doc/libxlsxwriter/License.txt"
    cp "$source_tree/third_party/tmpfileplus/tmpfileplus.c" "$source_tree/third_party/tmpfileplus/tmpfileplus.h" \
        "$prefix/share/doc/libxlsxwriter/"
    touch "$prefix/.complete"
fi
echo "$prefix" >"$prefix_file"
