# GoogleTest for the test programs, and their registration with CTest.
#
# A native build uses the installed GoogleTest. A cross build for Windows has
# none for its target, so it compiles Debian's copy of GoogleTest's source
# (package googletest, which libgtest-dev brings) with the cross compiler.
# There every test program runs through CMAKE_CROSSCOMPILING_EMULATOR
# (Wine, see scripts/windows/wine-run.sh).

if(CMAKE_CROSSCOMPILING)
    set(VARNHOLT_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, built for the target")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${VARNHOLT_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Registers the GoogleTest program `target` with the labels LABELS, the
# environment ENVIRONMENT and any further test PROPERTIES. Natively each test
# case is a CTest test of its own. Where every start of a program costs much,
# the whole program is one CTest test instead; its output still names every
# case:
# - in a cross build every start pays for the emulator's (up to a second
#   under Wine), and the window tests need the one display to themselves;
# - under the sanitizers every start pays for their set-up and for the leak
#   check at its end, which made the cases' own time a small part of a run.
function(varnholt_add_gtests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LABELS;ENVIRONMENT;PROPERTIES")
    if(CMAKE_CROSSCOMPILING)
        # On Qt's real Windows platform plugin, whatever the host's tests are
        # told.
        set(arg_ENVIRONMENT "")
    endif()
    if(CMAKE_CROSSCOMPILING OR VARNHOLT_SANITIZE)
        add_test(NAME ${target} COMMAND ${target})
        # A whole program, the input storm included, in one test.
        set_tests_properties(${target} PROPERTIES LABELS "${arg_LABELS}" ENVIRONMENT "${arg_ENVIRONMENT}" TIMEOUT 600
            ${arg_PROPERTIES})
    else()
        gtest_discover_tests(${target} NO_PRETTY_VALUES
            PROPERTIES LABELS "${arg_LABELS}" ENVIRONMENT "${arg_ENVIRONMENT}" ${arg_PROPERTIES}
            DISCOVERY_TIMEOUT 30)
    endif()
endfunction()
