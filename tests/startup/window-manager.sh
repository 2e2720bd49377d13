#!/usr/bin/env bash
# Starts the program on a virtual X server under a real window manager,
# which puts a frame round the window only as it maps it, and checks that
# the window stands in the middle of the screen frame included: the frame's
# size comes from the manager's _NET_FRAME_EXTENTS. Also checks that the
# client area keeps its fixed size.
# Usage: window-manager.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
program=$(realpath "$1")
screen_width=1280
screen_height=1024
client="838x578"

work=$(mktemp -d)
on_exit "rm -rf '$work'"
start_display "${screen_width}x${screen_height}" || { echo "FAIL: Xvfb did not start"; exit 1; }

# openbox has no panel, so the available area is the whole screen.
openbox --config-file /dev/null >/dev/null 2>&1 &
on_exit "kill $! 2>/dev/null || true"
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

"$program" >"$work/out" 2>&1 &
on_exit "kill $! 2>/dev/null || true"
window=$(timeout 20 xdotool search --sync --name '^Varnholt Quarnet$' | head -1)
[ -n "$window" ] || { echo "FAIL: no window appeared"; cat "$work/out"; exit 1; }

# Where the frame stands: the client's corner less the frame's left and top.
# The program may move the window once the frame is known, so wait until
# the frame is centred or a few seconds have passed.
status=1
for _ in $(seq 50); do
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    size="$(awk '/Width:/ { print $2 }' <<<"$info")x$(awk '/Height:/ { print $2 }' <<<"$info")"
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    if [ -n "${bottom:-}" ]; then
        frame_x=$((x - left)) frame_y=$((y - top))
        frame_width=$((${size%x*} + left + right)) frame_height=$((${size#*x} + top + bottom))
        off_x=$((2 * frame_x + frame_width - screen_width))
        off_y=$((2 * frame_y + frame_height - screen_height))
        # Twice the distance between the centres: at most 1 pixel each way.
        if [ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ] && [ "$size" = "$client" ]; then
            status=0
            break
        fi
    fi
    sleep 0.1
done

if [ "$status" -eq 0 ]; then
    echo "ok   frame ${frame_width}x${frame_height} (extents $left $right $top $bottom) at $frame_x,$frame_y," \
        "centred on ${screen_width}x${screen_height}; client $size"
else
    echo "FAIL: client $size at $x,$y with frame extents ${left:-?} ${right:-?} ${top:-?} ${bottom:-?};" \
        "a frame centred on ${screen_width}x${screen_height} would stand at" \
        "$(((screen_width - ${frame_width:-0}) / 2)),$(((screen_height - ${frame_height:-0}) / 2))," \
        "and the client is $client"
fi
exit "$status"
