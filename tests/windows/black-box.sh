#!/usr/bin/env bash
# Varnholt.exe driven from outside, as a user drives it, under Wine on the
# display in DISPLAY, in the prefix that scripts/windows.sh prepares (where
# Wine leaves the program's frame to a window manager, so that the window it
# shows is the client area): the window's caption and client size, the
# Armor worked example typed and added by keyboard and read back through the
# clipboard,
# "Desenvolvedor" asking the desktop to open its address once, and closing
# the window ending the program with exit code 0.
#
# usage: tests/windows/black-box.sh PATH/TO/Varnholt.exe
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/windows/wine-env.sh"
program=$1

expected_line="INSERT INTO \`custom_armor\` VALUES ('9001','9001','Scout''s Vest', 'fullarmor', 'false', 'none', '1110', 'cloth', 's', '0', '-1', '-1','249','0','866', '0', '748', 'false', 'false', 'true', 'true', '0-0;');"
expected_address="http://www.quarnet.com.br/forum/index.php?/user/1-tamsk/"

failures=0
check() { # WHAT EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        echo "ok: $1"
    else
        echo "FAILED: $1"
        echo "  expected: $2"
        echo "  actual:   $3"
        failures=$((failures + 1))
    fi
}

work="$(mktemp -d)"
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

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

# Armor is in front and its first input, the ID, follows the tab strip.
xdotool key --delay 50 Tab
xdotool type --delay 30 '9001'
xdotool key --delay 50 Tab
xdotool type --delay 30 "Scout's Vest"
# "Add" follows the page's other 19 inputs in the focus order.
for _ in $(seq 19); do xdotool key --delay 20 Tab; done
xdotool key space
sleep 0.5
# The pane follows "Add": select its text and copy it.
xdotool key --delay 50 Tab ctrl+a ctrl+c
# Wine offers the copied text to X when the clipboard changes hands.
copied=
for _ in $(seq 50); do
    copied="$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r')"
    [ -n "$copied" ] && break
    sleep 0.1
done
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
