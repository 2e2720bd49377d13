#!/usr/bin/env bash
# varnholt-sql.exe in a Windows console under Wine, as a Brazilian
# administrator's cmd shows it: code page 850. Wine draws its console on a
# Unix terminal (script gives it one), and the terminal shows the text
# Windows would. The statements and the problems show their accents; the
# messages follow the language (LANG gives Wine's); started alone, as
# Explorer starts it, the program explains itself or writes a .sql beside
# each file, and waits for Enter.
#
# usage: tests/windows/console.sh PATH/TO/varnholt-sql.exe FIXTURES
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/windows/wine-env.sh"
program="$(realpath "$1")"
fixtures=$2

source "$here/../support/checks.sh"

work="$(mktemp -d)"
on_exit "rm -rf '$work'"
cp "$fixtures/armas.xlsx" "$work/"
printf 'WID,WN\r\n9001,Espada M\xc3\xa1gica\r\n9002,Machado d'"'"'Ouro \xe2\x80\x93 n\xc2\xba2\r\n' >"$work/itens.csv"
printf 'WID,WN\r\n12a,Pe\xc3\xa7a\r\n' >"$work/Peças ruins.csv"

# Runs a cmd line in a console of code page 850 on a terminal, in LANGUAGE
# (en_US or pt_BR), with INPUT typed; prints what the console showed.
console() { # LANGUAGE INPUT CMD-LINE
    local language=$1 input=$2 line=$3
    (cd "$work" && printf '%s' "$input" | LANG="$language.UTF-8" LC_ALL= \
        script -qec "wine cmd /c 'chcp 850 >nul & $line'" /dev/null) | python3 "$here/../support/console-screen.py"
}
# Runs the program alone on a terminal, as Explorer starts it in a console of
# its own, with FILES, and Enter typed; prints what the console showed.
alone() { # LANGUAGE FILE...
    local language=$1
    shift
    (cd "$work" && printf '\r' | LANG="$language.UTF-8" LC_ALL= \
        script -qec "wine '$program' $*" /dev/null) | python3 "$here/../support/console-screen.py"
}
contains() { # TEXT PART -> "yes" or the text
    case "$1" in *"$2"*) echo yes ;; *) echo "$1" ;; esac
}

exe="$(winepath -w "$program")"
screen=$(console en_US "" "\"$exe\" weapon itens.csv")
check "statements in a code page 850 console keep their accents" yes \
    "$(contains "$screen" "'Espada Mágica'")"
check "and the second line's dash and ordinal" yes "$(contains "$screen" "'Machado d''Ouro – nº2'")"

screen=$(console en_US "" "\"$exe\" weapon \"Peças ruins.csv\"")
check "a problem names the file with its accents, in English" yes \
    "$(contains "$screen" 'Peças ruins.csv:2: column WID: takes only the digits 0 to 9')"
screen=$(console pt_BR "" "\"$exe\" weapon \"Peças ruins.csv\"")
check "and in Portuguese" yes "$(contains "$screen" 'Peças ruins.csv:2: coluna WID:')"

screen=$(console pt_BR $'WID\r\n9003\r\n\x1a\r\n' "\"$exe\" weapon")
check "reading the keyboard, it says how to end" yes "$(contains "$screen" 'Ctrl+Z')"
check "and composes what was typed" yes "$(contains "$screen" "INSERT INTO \`custom_weapon\` VALUES ('9003'")"

screen=$(alone pt_BR)
check "started alone with no file, it explains itself in Portuguese" yes "$(contains "$screen" 'varnholt-sql.exe')"
check "and waits for Enter" yes "$(contains "$screen" 'Enter')"

screen=$(alone en_US armas.xlsx itens.csv)
check "two files dropped: a line for the first" yes \
    "$(contains "$screen" 'armas.xlsx: 2 SQL statements written to armas.sql')"
check "and for the second" yes "$(contains "$screen" 'itens.csv: 2 SQL statements written to itens.sql')"
check "each .sql beside its file" "2 2" \
    "$(grep -c '^INSERT INTO' "$work/armas.sql") $(grep -c '^INSERT INTO' "$work/itens.sql")"
screen=$(alone pt_BR itens.csv)
check "dropped again, the console says the .sql was replaced" yes \
    "$(contains "$screen" 'itens.csv: 2 instruções SQL gravadas em itens.sql, no lugar do arquivo anterior')"

exit $((failures > 0))
