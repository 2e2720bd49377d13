# The Windows release archive, Varnholt-<version>-win64.zip: both programs,
# a short README for Windows users, the project's licence, and the licences
# of what the programs carry linked in (Qt and libcsv under the LGPL, zlib
# and minizip, expat, libxlsxwriter, the MinGW-w64 and GCC runtime) with a
# note on relinking.
# `cpack -G ZIP` in the Windows build directory writes it; scripts/windows.sh
# does.

# The programs stand at the top of the archive's folder.
# (qt_standard_project_setup() has already set the cache variable to bin.)
set(CMAKE_INSTALL_BINDIR .)

# Licence texts as Debian ships them: the LGPL and GPL from base-files, the
# runtime's from the packages that built it.
function(varnholt_license_file variable name)
    find_file(${variable} ${name} PATHS ${ARGN} REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endfunction()
varnholt_license_file(VARNHOLT_LGPL3 LGPL-3 /usr/share/common-licenses)
varnholt_license_file(VARNHOLT_GPL3 GPL-3 /usr/share/common-licenses)
varnholt_license_file(VARNHOLT_LGPL21 LGPL-2.1 /usr/share/common-licenses)
varnholt_license_file(VARNHOLT_MINGW_RUNTIME_LICENSE copyright /usr/share/doc/mingw-w64-common)
varnholt_license_file(VARNHOLT_GCC_RUNTIME_LICENSE copyright /usr/share/doc/gcc-mingw-w64-base)
# zlib's and minizip's, as scripts/windows/build-zlib.sh gathers them beside its build.
varnholt_license_file(VARNHOLT_ZLIB_LICENSE LICENSE.txt ${MINIZIP_INCLUDE_DIR}/../../share/doc/zlib)
# expat's (MIT), as scripts/windows/build-expat.sh installs it beside its
# CMake package.
varnholt_license_file(VARNHOLT_EXPAT_LICENSE COPYING ${expat_DIR}/../../../share/doc/expat)
# libxlsxwriter's, with those of what it bundles, as scripts/windows/build-xlsxwriter.sh
# gathers them; its tmpfileplus is under the MPL 2.0, which asks for that
# part's source beside the program.
set(VARNHOLT_XLSXWRITER_DOC ${XLSXWRITER_INCLUDE_DIR}/../share/doc/libxlsxwriter)
varnholt_license_file(VARNHOLT_XLSXWRITER_LICENSE License.txt ${VARNHOLT_XLSXWRITER_DOC})
varnholt_license_file(VARNHOLT_MPL2 MPL-2.0 /usr/share/common-licenses)

configure_file(resources/windows/README.txt ${CMAKE_BINARY_DIR}/release/README.txt @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/release/README.txt DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES resources/windows/RELINKING.txt DESTINATION licenses)
install(FILES ${VARNHOLT_LGPL3} DESTINATION licenses RENAME Qt-LGPL-3.0.txt)
install(FILES ${VARNHOLT_GPL3} DESTINATION licenses RENAME GPL-3.0.txt)
install(FILES ${VARNHOLT_LGPL21} DESTINATION licenses RENAME libcsv-LGPL-2.1.txt)
install(FILES ${VARNHOLT_ZLIB_LICENSE} DESTINATION licenses RENAME zlib-minizip.txt)
install(FILES ${VARNHOLT_EXPAT_LICENSE} DESTINATION licenses RENAME expat.txt)
install(FILES ${VARNHOLT_XLSXWRITER_LICENSE} DESTINATION licenses RENAME libxlsxwriter.txt)
install(FILES ${VARNHOLT_MPL2} DESTINATION licenses RENAME MPL-2.0.txt)
install(FILES ${VARNHOLT_XLSXWRITER_DOC}/tmpfileplus.c ${VARNHOLT_XLSXWRITER_DOC}/tmpfileplus.h
    DESTINATION licenses/tmpfileplus-source)
install(FILES ${VARNHOLT_MINGW_RUNTIME_LICENSE} DESTINATION licenses RENAME MinGW-w64-runtime.txt)
install(FILES ${VARNHOLT_GCC_RUNTIME_LICENSE} DESTINATION licenses RENAME GCC-runtime.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Varnholt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Varnholt-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
