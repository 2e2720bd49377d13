#!/usr/bin/env bash
# Starts the real program on a virtual X server and saves a picture of each
# of its five pages in docs/. With --windows it does the same for the
# Windows program under Wine (built by scripts/windows.sh), into
# docs/windows/.
#
# usage: scripts/screenshots.sh [--windows]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

bash scripts/deps.sh screenshots
if [ "${1:-}" = "--windows" ]; then
    [ -f build/windows/Varnholt.exe ] || { echo "no Windows build: run scripts/windows.sh first" >&2; exit 1; }
    program=(wine build/windows/Varnholt.exe)
    pictures=docs/windows
else
    cmake --preset default >/dev/null
    cmake --build --preset default --target Varnholt
    program=(build/default/src/window/Varnholt)
    pictures=docs
fi

start_display 1024x768
if [ "${1:-}" = "--windows" ]; then
    source scripts/windows/wine-env.sh
    source scripts/windows/wine-prefix.sh
    prepare_wine_prefix
fi

"${program[@]}" &
on_exit "kill $! 2>/dev/null || true"
window=$(xdotool search --sync --onlyvisible --name '^Varnholt Quarnet$' | head -n 1)
# With no window manager to give it, the window takes the keyboard itself.
xdotool windowfocus --sync "$window"
sleep 1

mkdir -p "$pictures"
for page in Armor EtcItem Weapon ArmorSets Info; do
    import -window "$window" "$pictures/$page.png"
    echo "$pictures/$page.png"
    # Ctrl+Tab brings the next page to the front.
    xdotool key ctrl+Tab
    sleep 0.5
done
