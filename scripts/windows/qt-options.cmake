# Initial cache for the static Qt that the Windows program links. Read with
# `cmake -C` by scripts/windows/build-qt.sh; any change here builds Qt anew.

# One self-contained exe: no Qt DLL beside it.
set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
set(CMAKE_BUILD_TYPE Release CACHE STRING "")

# Debian's own moc, rcc and uic (the same 6.4.2) serve as host tools.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# Optimised for size throughout: the window and its tests need no more
# speed, and it compiles faster than the -O3 that Qt gives Core and Gui.
set(FEATURE_optimize_size ON CACHE BOOL "")

# Only what the program and its tests use is built.
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")
set(FEATURE_sql OFF CACHE BOOL "")
set(FEATURE_network OFF CACHE BOOL "")
# OpenGL is switched off the way configure's -no-opengl does it: turning the
# feature off alone leaves Windows' dynamic OpenGL on, and the windows
# platform plugin then fails to compile.
set(INPUT_opengl no CACHE STRING "")
set(FEATURE_opengl OFF CACHE BOOL "")
set(FEATURE_opengl_dynamic OFF CACHE BOOL "")
set(FEATURE_dbus OFF CACHE BOOL "")
set(FEATURE_printsupport OFF CACHE BOOL "")
set(FEATURE_concurrent OFF CACHE BOOL "")
set(FEATURE_xml OFF CACHE BOOL "")
set(FEATURE_vulkan OFF CACHE BOOL "")
set(FEATURE_zstd OFF CACHE BOOL "")
set(FEATURE_graphicsview OFF CACHE BOOL "")
# No JPEG picture anywhere; the banner and icons are PNG and ICO.
set(FEATURE_jpeg OFF CACHE BOOL "")

# No MinGW builds of these exist on the host: take Qt's bundled copies.
set(FEATURE_system_zlib OFF CACHE BOOL "")
set(FEATURE_system_pcre2 OFF CACHE BOOL "")
set(FEATURE_system_png OFF CACHE BOOL "")
set(FEATURE_system_jpeg OFF CACHE BOOL "")
set(FEATURE_system_harfbuzz OFF CACHE BOOL "")
# Windows draws text with DirectWrite and GDI; FreeType is not needed.
set(FEATURE_freetype OFF CACHE BOOL "")

# Debian's source package leaves out src/3rdparty/wintab, which tablet
# support includes. (Direct2D stays on: without it 6.4.2 drops the
# DirectWrite font database that the windows plugin still calls.)
set(FEATURE_tabletevent OFF CACHE BOOL "")
# Direct2D 1.1 only adds a second platform plugin, the direct2d one, which
# compiles the windows plugin's sources again and is never loaded.
set(FEATURE_direct2d1_1 OFF CACHE BOOL "")
