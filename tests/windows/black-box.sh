#!/usr/bin/env bash
# Varnholt.exe driven from outside, as a user drives it, under Wine on the
# display in DISPLAY, in the prefix that scripts/windows.sh prepares (where
# Wine leaves the program's frame to a window manager, so that the window it
# shows is the client area): the window's caption, client size and fixed
# size as the window manager is told it, accented names typed with dead keys
# and the Armor worked example typed and added by keyboard, each read back
# through the clipboard, "Desenvolvedor" asking the desktop to open its
# address once, and closing the window ending the program with exit code 0.
#
# usage: tests/windows/black-box.sh PATH/TO/Varnholt.exe
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/windows/wine-env.sh"
program=$1

expected_line="INSERT INTO \`custom_armor\` VALUES ('9001','9001','Scout''s Vest', 'fullarmor', 'false', 'none', '1110', 'cloth', 's', '0', '-1', '-1','249','0','866', '0', '748', 'false', 'false', 'true', 'true', '0-0;');"
expected_address="http://www.quarnet.com.br/forum/index.php?/user/1-tamsk/"

source "$here/../support/checks.sh"

# A check that Wine is known to fail: as long as the result is exactly the
# wrong one Wine is known to give, it is reported and not counted. Any other
# result fails, the right one too, so that the mark goes once Wine is mended.
check_known_wine_fault() { # WHAT EXPECTED UNDER_WINE ACTUAL REASON
    if [ "$3" == "$4" ]; then
        echo "expected failure under Wine: $1"
        echo "  expected: $2"
        echo "  actual:   $4"
        echo "  because:  $5"
    elif [ "$2" == "$4" ]; then
        echo "FAILED: $1: right, though Wine was known to give \"$3\"; take the mark away"
        failures=$((failures + 1))
    else
        check "$1" "$2" "$4"
    fi
}

work="$(mktemp -d)"
on_exit "rm -rf '$work'"

# The clipboard's text once it is other than PREVIOUS. Wine offers the
# copied text to X when the clipboard changes hands.
copied_text() { # PREVIOUS
    local copied=
    for _ in $(seq 50); do
        copied="$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r')"
        [ -n "$copied" ] && [ "$copied" != "$1" ] && break
        sleep 0.1
    done
    printf '%s' "$copied"
}

# The desktop's browser is a script that writes down each address it is
# asked to open; Wine's winebrowser runs the first program of this list.
cat >"$work/browser" <<'BROWSER'
#!/bin/sh
printf '%s\n' "$1" >>"$(dirname "$0")/opened"
BROWSER
chmod +x "$work/browser"
touch "$work/opened"
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d "$work/browser" /f >/dev/null 2>&1

wine "$program" &
program_pid=$!
on_exit 'if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null; fi'
window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Varnholt Quarnet$' | head -1)"
if [ -z "$window" ]; then
    echo "FAILED: no window captioned \"Varnholt Quarnet\" within 60 s"
    exit 1
fi
echo "ok: the window is captioned \"Varnholt Quarnet\""
# With no window manager to give it, the window takes the keyboard itself.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 1

eval "$(xwininfo -id "$window" | awk '/Width:/ {print "width=" $2} /Height:/ {print "height=" $2}')"
check "client area" "838x578" "${width}x${height}"

# A window that cannot be resized tells the window manager so: its smallest
# and largest sizes are both its own. Wine says so only of a window without
# the sizing frame.
hints="$(xprop -id "$window" WM_NORMAL_HINTS)"
minimum="$(sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")"
maximum="$(sed -n 's/.*program specified maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")"
check "smallest and largest size for the window manager" "838x578 838x578" "${minimum:-none} ${maximum:-none}"

# Armor is in front and its first input, the ID, follows the tab strip.
xdotool key --delay 50 Tab
xdotool type --delay 30 '9001'
xdotool key --delay 50 Tab

# Accents typed one after another into the name, each with its dead key as
# on a Portuguese keyboard (xdotool gives the dead keys and the cedilla keys
# of their own; Wine's X input method composes). Wine hands each composed
# letter to the program as a key (VK_NONAME) that goes down and never comes
# up; Qt takes every later one for that key held down and repeats the first
# letter's text. Notepad, which reads only the characters, types them right.
wine_repeats="Wine never releases the key it sends a composed letter with, and Qt repeats the first one"
xdotool key --delay 50 P o ccedilla dead_tilde a o space M dead_acute a g i c a
xdotool key --delay 50 ctrl+a ctrl+c
copied="$(copied_text '')"
check_known_wine_fault "\"Poção Mágica\" typed with dead keys" "Poção Mágica" "Poção Mãgica" "$copied" "$wine_repeats"
xdotool key --delay 50 ctrl+a dead_acute e dead_tilde a dead_tilde o
xdotool key --delay 50 ctrl+a ctrl+c
copied="$(copied_text "$copied")"
check_known_wine_fault "three accents in a row" "éãõ" "ããã" "$copied" "$wine_repeats"

xdotool key --delay 50 ctrl+a
xdotool type --delay 30 "Scout's Vest"
# "Add" follows the page's other 19 inputs in the focus order.
for _ in $(seq 19); do xdotool key --delay 20 Tab; done
xdotool key space
sleep 0.5
# The pane follows "Add": select its text and copy it.
xdotool key --delay 50 Tab ctrl+a ctrl+c
copied="$(copied_text "$copied")"
check "the Armor statement, copied from the pane" "$expected_line" "$copied"

# Ctrl+Tab brings the fifth page, Info, to the front, and the focus moves
# from the pane to that page's first control, "Desenvolvedor".
xdotool key --delay 100 ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab space
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.2; done
sleep 2
check "\"Desenvolvedor\" opens its address once" "$expected_address" "$(cat "$work/opened")"

# Alt+F4 closes the window, as Windows' own close shortcut.
xdotool key alt+F4
status=timeout
for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        wait "$program_pid"
        status=$?
        program_pid=
        break
    fi
    sleep 0.1
done
check "closing the window ends the program with exit code" "0" "$status"

[ "$failures" -eq 0 ]
