#!/usr/bin/env bash
# Installs with apt-get whatever Debian packages the given purpose needs and
# the machine lacks. Purposes: build (the program), test (every test), bench
# (the benchmarks, scripts/startup-timing.sh and scripts/day-session.sh),
# fuzz (scripts/fuzz.sh), package (the Debian packages of scripts/package.sh
# and their checks), screenshots (docs/, the template's picture
# included), fixtures (the workbooks of
# tests/sheets/fixtures/make-fixtures.sh),
# qt-source (Qt's Debian source package), windows (the cross build, its
# tests under Wine and the release archive).
set -euo pipefail

# LibreOffice Calc without its windows does for converting; the one with
# them (which replaces it) does too, and shows the template for its picture.
libreoffice="libreoffice-calc-nogui|libreoffice-calc"
# Qt's translation tools compile varnholt-sql's Portuguese (lrelease, with the
# CMake package in qt6-tools-dev); qt6-translations-l10n holds Qt's own, which
# both programs embed.
translation=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
build=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-wine libcsv-dev libminizip-dev zlib1g-dev libexpat1-dev
       libxlsxwriter-dev "${translation[@]}")
# CPack's DEB generator finds the programs with file and their dependencies
# with dpkg-shlibdeps; the checks install the packages, read their pages,
# validate the desktop files and open the window on a virtual display.
package=("${build[@]}" dpkg-dev file lintian man-db desktop-file-utils appstream xvfb xdotool)
test=("${package[@]}" libgtest-dev libgmock-dev mariadb-server mariadb-client libmariadb-dev pkgconf
      binutils-mingw-w64-x86-64 desktop-file-utils appstream clang-format clang libclang-rt-14-dev
      xvfb openbox xdotool x11-utils "$libreoffice" python3 python3-openpyxl)
fuzz=("${build[@]}" clang libclang-rt-14-dev)
bench=("${build[@]}" libbenchmark-dev libgtest-dev libx11-dev xvfb python3 time valgrind)
screenshots=("${build[@]}" xvfb xdotool imagemagick x11-utils libreoffice-calc)
fixtures=("$libreoffice" python3 python3-openpyxl python3-olefile)
qt_source=(dpkg-dev xz-utils)
windows=(cmake ninja-build qt6-base-dev "${translation[@]}" g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
         binutils-mingw-w64-x86-64 googletest wine wine64 xvfb xauth xdotool xclip x11-utils python3 python3-openpyxl
         "${qt_source[@]}")

case "${1:-}" in
    build) wanted=("${build[@]}") ;;
    test) wanted=("${test[@]}") ;;
    bench) wanted=("${bench[@]}") ;;
    fuzz) wanted=("${fuzz[@]}") ;;
    package) wanted=("${package[@]}") ;;
    screenshots) wanted=("${screenshots[@]}") ;;
    fixtures) wanted=("${fixtures[@]}") ;;
    qt-source) wanted=("${qt_source[@]}") ;;
    windows) wanted=("${windows[@]}") ;;
    *) echo "usage: $0 build|test|bench|fuzz|package|screenshots|fixtures|qt-source|windows" >&2; exit 2 ;;
esac

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# "a|b": either will do; the first is installed when neither is.
missing=()
for package in "${wanted[@]}"; do
    found=no
    for choice in ${package//|/ }; do
        installed "$choice" && found=yes
    done
    [ "$found" = yes ] || missing+=("${package%%|*}")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
