#!/usr/bin/env bash
# Builds Varnholt for 64-bit Windows and tests it under Wine: installs the
# cross tools with apt-get, builds the static Qt and the other libraries once into the
# cache (~/.cache/varnholt, or VARNHOLT_CACHE), cross-builds Varnholt.exe and
# varnholt-sql.exe with the "windows" preset, runs the Windows tests under
# Wine on a virtual X display, and writes the release archive
# build/windows/Varnholt-<version>-win64.zip. With --libraries it stops once
# the static Qt and the libraries are in the cache.
#
# usage: scripts/windows.sh [--no-tests | --libraries]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: scripts/windows.sh [--no-tests | --libraries]"
run_tests=yes
libraries_only=no
case "${1:-}" in
    "") ;;
    --no-tests) run_tests=no ;;
    --libraries) libraries_only=yes ;;
    -h | --help) echo "$usage"; exit 0 ;;
    *) echo "windows.sh: unknown option ${1}; $usage" >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "windows.sh: one option at most; $usage" >&2; exit 2; }

source scripts/windows/common.sh

phase "packages for Windows" bash scripts/deps.sh windows || fail "could not install the cross-build packages with apt-get"

# A static Qt or library of your own (to relink with it) can be named in
# VARNHOLT_WINDOWS_QT, VARNHOLT_WINDOWS_LIBCSV, VARNHOLT_WINDOWS_ZLIB (zlib
# and minizip, which open the workbooks), VARNHOLT_WINDOWS_EXPAT (expat, which
# reads their XML) and VARNHOLT_WINDOWS_XLSXWRITER (libxlsxwriter, built on
# that zlib and minizip, which writes the .xlsx templates).
started=$SECONDS
[ -n "${VARNHOLT_WINDOWS_QT:-}" ] || phase "Windows: static Qt" directory_from VARNHOLT_WINDOWS_QT scripts/windows/build-qt.sh || exit 1
[ -n "${VARNHOLT_WINDOWS_LIBCSV:-}" ] \
    || phase "Windows: libcsv" directory_from VARNHOLT_WINDOWS_LIBCSV scripts/windows/build-libcsv.sh || exit 1
[ -n "${VARNHOLT_WINDOWS_ZLIB:-}" ] \
    || phase "Windows: zlib and minizip" directory_from VARNHOLT_WINDOWS_ZLIB scripts/windows/build-zlib.sh || exit 1
[ -n "${VARNHOLT_WINDOWS_EXPAT:-}" ] \
    || phase "Windows: expat" directory_from VARNHOLT_WINDOWS_EXPAT scripts/windows/build-expat.sh || exit 1
[ -n "${VARNHOLT_WINDOWS_XLSXWRITER:-}" ] \
    || phase "Windows: libxlsxwriter" directory_from VARNHOLT_WINDOWS_XLSXWRITER scripts/windows/build-xlsxwriter.sh \
        "$VARNHOLT_WINDOWS_ZLIB" \
    || exit 1
export VARNHOLT_WINDOWS_QT VARNHOLT_WINDOWS_LIBCSV VARNHOLT_WINDOWS_ZLIB VARNHOLT_WINDOWS_EXPAT VARNHOLT_WINDOWS_XLSXWRITER
echo "windows: static Qt and the libraries ready after $((SECONDS - started)) s"
[ "$libraries_only" = no ] || exit 0

phase "Windows: cross build" cmake --preset windows || fail "configuring the Windows build failed"
phase "Windows: cross build" cmake --build --preset windows || fail "the Windows build failed"

if [ "$run_tests" = yes ]; then
    source scripts/windows/wine-env.sh
    source scripts/windows/wine-prefix.sh
    start_display --reuse || fail "no display for the tests under Wine"
    started=$SECONDS
    phase "Windows: Wine prefix" prepare_wine_prefix || fail "Wine could not set up its prefix $WINEPREFIX"
    phase "Windows: tests under Wine" ctest --preset windows || fail "the Windows tests failed"
    echo "windows: the tests took $((SECONDS - started)) s under Wine"
fi

phase "Windows: release archive" bash -c 'cd build/windows && cpack -G ZIP >/dev/null' || fail "packing the release archive failed"
ls build/windows/Varnholt-*-win64.zip
