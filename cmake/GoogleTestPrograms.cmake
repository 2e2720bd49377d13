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

# Registers the GoogleTest program `target` with the labels LABELS and the
# environment ENVIRONMENT. Natively each test case is a CTest test of its
# own. In a cross build every start of a program pays for the emulator's
# start (up to a second under Wine), and the window tests need the one
# display to themselves, so there the whole program is one CTest test; its
# output still names every case.
function(varnholt_add_gtests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LABELS;ENVIRONMENT")
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        # A whole program, the input storm included, in one test.
        set_tests_properties(${target} PROPERTIES LABELS "${arg_LABELS}" TIMEOUT 600)
    else()
        gtest_discover_tests(${target} NO_PRETTY_VALUES
            PROPERTIES LABELS "${arg_LABELS}" ENVIRONMENT "${arg_ENVIRONMENT}"
            DISCOVERY_TIMEOUT 30)
    endif()
endfunction()
