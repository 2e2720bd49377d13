#!/usr/bin/env bash
# varnholt-sql.exe started as Explorer starts it for a file dropped on it or
# opened with it, under Wine on the display in DISPLAY: in a console of its
# own, the files' Windows paths its arguments. A workbook's statements are
# written beside it as FILE.sql, the same that a console run prints; a file
# with problems leaves no FILE.sql; two files give two; and in every case,
# with no file too, the console stays open until Enter.
#
# usage: tests/windows/explorer-start.sh PATH/TO/varnholt-sql.exe FIXTURES
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/windows/wine-env.sh"
program="$(realpath "$1")"
fixtures=$2

source "$here/../support/checks.sh"

work="$(mktemp -d)"
on_exit "rm -rf '$work'"
cp "$fixtures/armas.xlsx" "$fixtures/problemas.xlsx" "$fixtures/conjuntos.xlsx" "$work/"

# Starts the program on FILES as Explorer does, and answers: whether its
# console stays open and whether Enter ends it.
drop() { # FILE...
    local file paths=() console= started
    for file in "$@"; do paths+=("$(winepath -w "$work/$file")"); done
    wine start /wait /unix "$program" "${paths[@]}" >/dev/null 2>&1 &
    started=$!
    for _ in $(seq 100); do
        console=$(xdotool search --class conhost 2>/dev/null | head -1)
        [ -n "$console" ] && break
        sleep 0.2
    done
    sleep 2
    if kill -0 "$started" 2>/dev/null && [ -n "$console" ]; then
        echo "waits for Enter"
    else
        echo "ended by itself"
    fi
    xdotool key --window "$console" Return 2>/dev/null
    for _ in $(seq 50); do
        kill -0 "$started" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$started" 2>/dev/null; then
        echo "goes on after Enter"
        kill "$started"
    else
        echo "ends on Enter"
    fi
}

check "a workbook dropped on the program: its console" "waits for Enter
ends on Enter" "$(drop armas.xlsx)"
expected=$(cd "$work" && wine "$program" armas.xlsx 2>/dev/null)
check "its statements are written beside it" "$expected" "$(cat "$work/armas.sql" 2>/dev/null)"
[ -n "$expected" ] || { echo "FAILED: the console run wrote no statements"; failures=$((failures + 1)); }

check "a workbook with problems dropped on the program: its console" "waits for Enter
ends on Enter" "$(drop problemas.xlsx)"
check "nothing is written beside it" "no file" "$([ -e "$work/problemas.sql" ] && echo file || echo "no file")"

check "the program started with no file: its console" "waits for Enter
ends on Enter" "$(drop)"

rm -f "$work/armas.sql"
check "two workbooks dropped on the program: its console" "waits for Enter
ends on Enter" "$(drop armas.xlsx conjuntos.xlsx)"
check "the first's statements are written beside it" "$expected" "$(cat "$work/armas.sql" 2>/dev/null)"
expected=$(cd "$work" && wine "$program" conjuntos.xlsx 2>/dev/null)
check "and the second's beside it" "$expected" "$(cat "$work/conjuntos.sql" 2>/dev/null)"

exit $((failures > 0))
