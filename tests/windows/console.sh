#!/usr/bin/env bash
# varnholt-sql.exe in a Windows console under Wine, as a Brazilian
# administrator's cmd shows it: code page 850. Wine draws its console on a
# Unix terminal (tests/support/console-run.py gives it one), which shows the text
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
# As Excel saves CSV on a Portuguese Windows: Windows-1252, semicolons.
printf 'WID;WN\r\n9005;Po\xe7\xe3o\r\n' >"$work/antigos.csv"
printf 'WID;WN\r\n9x06;Po\xe7\xe3o\r\n' >"$work/antigos ruins.csv"

# A console of its own on a terminal, the program's messages in LANGUAGE
# (en_US or pt_BR) and the terminal's characters UTF-8 whichever locales the
# machine has: Wine takes the language from LANG and the character set from
# LC_CTYPE. Keys are typed once the screen shows what a user waits for.
on_terminal() { # LANGUAGE [--type-after TEXT KEYS]... -- COMMAND...
    local language=$1
    shift
    (cd "$work" && LANG="$language.UTF-8" LC_CTYPE=C.UTF-8 LC_ALL= \
        python3 "$here/../support/console-run.py" --timeout 60 "$@")
}
# Runs the program with ARGUMENTS in cmd, in a console of code page 850;
# prints what the console showed.
console() { # LANGUAGE [--type-after TEXT KEYS]... -- ARGUMENT...
    local language=$1 options=()
    shift
    while [ "$1" != -- ]; do options+=("$1"); shift; done
    shift
    on_terminal "$language" "${options[@]}" -- wine cmd /c chcp 850 '>nul' '&' "$(winepath -w "$program")" "$@"
}
# Runs the program alone in a console of its own, as Explorer starts it,
# with FILES, and types Enter once it asks for it; prints what the console
# showed.
alone() { # LANGUAGE FILE...
    local language=$1
    shift
    on_terminal "$language" --type-after Enter '\r' -- wine "$program" "$@"
}
contains() { # TEXT PART -> "yes" or the text
    case "$1" in *"$2"*) echo yes ;; *) echo "$1" ;; esac
}

screen=$(console en_US -- weapon itens.csv)
check "statements in a code page 850 console keep their accents" yes \
    "$(contains "$screen" "'Espada Mágica'")"
check "and the second line's dash and ordinal" yes "$(contains "$screen" "'Machado d''Ouro – nº2'")"

screen=$(console en_US -- weapon "Peças ruins.csv")
check "a problem names the file with its accents, in English" yes \
    "$(contains "$screen" 'Peças ruins.csv:2: column WID: takes only the digits 0 to 9')"
screen=$(console pt_BR -- weapon "Peças ruins.csv")
check "and in Portuguese" yes "$(contains "$screen" 'Peças ruins.csv:2: coluna WID:')"

screen=$(console pt_BR --type-after Ctrl+Z 'WID\r9003\r\x1a\r' -- weapon)
check "reading the keyboard, it says how to end" yes "$(contains "$screen" 'Ctrl+Z')"
check "and composes what was typed" yes "$(contains "$screen" "INSERT INTO \`custom_weapon\` VALUES ('9003'")"

screen=$(alone pt_BR)
check "started alone with no file, it explains itself in Portuguese" yes "$(contains "$screen" 'Arraste uma planilha')"
check "and waits for Enter" yes "$(contains "$screen" 'Enter')"

screen=$(alone en_US armas.xlsx itens.csv)
check "two files dropped: a line for the first" yes \
    "$(contains "$screen" 'armas.xlsx: 2 SQL statements written to armas.sql')"
check "and for the second" yes "$(contains "$screen" 'itens.csv: 2 SQL statements written to itens.sql')"
check "each .sql beside its file" "2 2" \
    "$(grep -c '^INSERT INTO' "$work/armas.sql") $(grep -c '^INSERT INTO' "$work/itens.sql")"
screen=$(alone pt_BR itens.csv)
check "dropped again, the console says the .sql was replaced" yes \
    "$(contains "$screen" 'itens.csv: 2 comandos SQL gravados em itens.sql, no lugar do anterior')"

screen=$(alone en_US antigos.csv "antigos ruins.csv")
check "of two Windows-1252 files dropped, only the one with a problem has the note" \
    "antigos ruins.csv: note: read as Windows-1252" "$(grep -o '^.*: note: read as Windows-1252' <<<"$screen")"

exit $((failures > 0))
