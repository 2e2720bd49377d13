#!/usr/bin/env bash
# Starts the program where no graphical session can be had: it must say so
# in one line and exit with status 1, without aborting or leaving a core.
# Usage: no-display.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
expected="Varnholt needs a graphical session: no display could be opened."

# An X display number that nothing serves.
free=1000
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

failures=0
check() {
    local what=$1; shift
    local dir; dir=$(mktemp -d)
    (cd "$dir" && ulimit -c unlimited && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        "$program" >stdout 2>stderr; echo $? >status)
    local status; status=$(cat "$dir/status")
    if [ "$status" != 1 ] || [ -s "$dir/stdout" ] || [ "$(cat "$dir/stderr")" != "$expected" ] \
        || [ "$(wc -l <"$dir/stderr")" != 1 ] || compgen -G "$dir/core*" >/dev/null; then
        echo "FAIL $what: status $status, stdout and stderr:"
        cat "$dir/stdout" "$dir/stderr"
        ls "$dir"
        failures=$((failures + 1))
    else
        echo "ok   $what"
    fi
    rm -rf "$dir"
}

check "no display set"
check "no display set, xcb asked for" QT_QPA_PLATFORM=xcb
check "a display that nothing serves (:$free)" DISPLAY=":$free"
check "X and Wayland displays that nothing serves" DISPLAY=":$free" WAYLAND_DISPLAY="wayland-$free"
exit $((failures > 0))
