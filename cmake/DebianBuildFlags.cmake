# The flags Debian compiles and links its packages with, as dpkg-buildflags
# states them for this machine: the hardening a program that reads files
# from others deserves (stack protector, fortified functions, and with every
# hardening feature asked for, relocations bound at start and then made
# read-only), and source paths written relative, so that a build does not
# depend on where the tree lies. The package preset turns this on.
find_program(VARNHOLT_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${VARNHOLT_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
endforeach()
# The packages are stripped and ship no debug symbols: debug information
# would only cost build time.
list(REMOVE_ITEM debian_CXXFLAGS -g)
add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
add_link_options(${debian_LDFLAGS})
