# Test groups that need a tool not every machine has: MariaDB, windres,
# desktop-file-validate, appstreamcli, clang-format, openbox. Each group has
# a switch, a cache variable that is ON, OFF or AUTO (the default):
#   AUTO  the group is built and run when its tools are found, and skipped
#         with a note when not, so that any build configures;
#   ON    the group is required: configuring stops when a tool is missing;
#   OFF   the group is left out.
# scripts/test.sh asks for every group ON, so that no run skips one silently.

# Declares the switch `name` of a test group.
function(varnholt_test_switch name description)
    set(${name} AUTO CACHE STRING "${description}: ON, OFF or AUTO (when its tools are found)")
    set_property(CACHE ${name} PROPERTY STRINGS ON OFF AUTO)
endfunction()

# Decides whether the group of switch `name` runs, given the result variables
# of the finds for its tools (ARGN); sets <name>_ENABLED in the caller.
# The group shows in the configure's feature summary, on or off.
function(varnholt_test_group name)
    set(missing)
    foreach(found IN LISTS ARGN)
        if(NOT ${found})
            list(APPEND missing ${found})
        endif()
    endforeach()
    string(TOUPPER "${${name}}" wanted)
    set(enabled FALSE)
    if(wanted STREQUAL "AUTO")
        if(missing)
            message(STATUS "${name}: skipped, not found: ${missing}")
        else()
            set(enabled TRUE)
        endif()
    elseif(${name})
        if(missing)
            message(FATAL_ERROR "${name} is ON, but these were not found: ${missing}")
        endif()
        set(enabled TRUE)
    endif()
    set(${name}_ENABLED ${enabled} PARENT_SCOPE)

    get_property(description CACHE ${name} PROPERTY HELPSTRING)
    string(REGEX REPLACE ": ON, OFF or AUTO.*$" "" description "${description}")
    if(missing)
        string(APPEND description " (not found: ${missing})")
    endif()
    add_feature_info(${name} enabled "${description}")
endfunction()
