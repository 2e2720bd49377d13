#!/usr/bin/env bash
# Times the program from process start until its window is mapped on an X
# server, and measures its peak memory, against a bare Qt window with a
# five-tab page control built from the same toolkit. Runs the two in
# alternating pairs on a private Xvfb display and prints the medians and the
# median of the per-pair ratios.
#
# With --windows it does the same for the Windows build under Wine (built by
# scripts/windows.sh; both programs cross-built the same way, with one Wine
# server kept running for all starts), and compares the sizes of the two
# stripped programs.
#
# usage: scripts/startup-timing.sh [--windows] [PAIRS]     (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

windows=no
if [ "${1:-}" = "--windows" ]; then
    windows=yes
    shift
fi
pairs=${1:-15}
limit=1.25
size_limit=1.3

bash scripts/deps.sh bench
cmake --preset bench >/dev/null
launch=build/bench/bench/launch_until_mapped
if [ "$windows" = yes ]; then
    cmake --build --preset bench --target launch_until_mapped >/dev/null
    program=build/windows/Varnholt.exe
    bare=build/windows/bare_window.exe
    [ -f "$program" ] && [ -f "$bare" ] || { echo "no Windows build: run scripts/windows.sh first" >&2; exit 1; }
    source scripts/windows/wine-env.sh
    runner=(wine)
else
    cmake --build --preset bench --target Varnholt bare_window launch_until_mapped >/dev/null
    program=build/bench/src/window/Varnholt
    bare=build/bench/bench/bare_window
    runner=()
fi

work=$(mktemp -d)
on_exit "rm -rf '$work'"
start_display
unset QT_QPA_PLATFORM
# A runtime directory of their own spares both programs Qt's warning about
# a missing one.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# One start of one program: "<ms to mapped window> <peak RSS in KiB>".
measure() {
    local title=$1 binary=$2 line
    line=$("$launch" "$title" "${runner[@]}" "$binary" 2>>"$work/programs.log") || {
        echo "starting $binary failed:" >&2
        cat "$work/programs.log" >&2
        exit 1
    }
    line=${line#map_ms=}
    echo "${line% max_rss_kb=*} ${line#* max_rss_kb=}"
}

if [ "$windows" = yes ]; then
    source scripts/windows/wine-prefix.sh
    prepare_wine_prefix
fi

echo "Display $DISPLAY, $pairs pairs (after one warm-up pair), alternating which starts first"
measure "Varnholt Quarnet" "$program" >/dev/null
measure "Bare Window" "$bare" >/dev/null

printf '%4s %12s %12s %7s %14s %14s %7s\n' pair program_ms bare_ms ratio program_kib bare_kib ratio
for i in $(seq "$pairs"); do
    if [ $((i % 2)) -eq 1 ]; then
        p=$(measure "Varnholt Quarnet" "$program")
        b=$(measure "Bare Window" "$bare")
    else
        b=$(measure "Bare Window" "$bare")
        p=$(measure "Varnholt Quarnet" "$program")
    fi
    read -r pt pm <<<"$p"
    read -r bt bm <<<"$b"
    awk -v i="$i" -v pt="$pt" -v bt="$bt" -v pm="$pm" -v bm="$bm" \
        'BEGIN { printf "%4d %12.1f %12.1f %7.3f %14d %14d %7.3f\n", i, pt, bt, pt / bt, pm, bm, pm / bm }' |
        tee -a "$work/pairs"
done

m_pt=$(median 2 "$work/pairs")
m_bt=$(median 3 "$work/pairs")
m_tr=$(median 4 "$work/pairs")
m_pm=$(median 5 "$work/pairs")
m_bm=$(median 6 "$work/pairs")
m_mr=$(median 7 "$work/pairs")

verdict() { awk -v r="$1" -v l="${2:-$limit}" 'BEGIN { print (r <= l) ? "within" : "OVER" }'; }
echo
echo "start to mapped window: program median $m_pt ms, bare window median $m_bt ms"
echo "  median ratio $m_tr ($(verdict "$m_tr") the limit of $limit)"
echo "peak memory (max RSS):  program median $m_pm KiB, bare window median $m_bm KiB"
echo "  median ratio $m_mr ($(verdict "$m_mr") the limit of $limit)"

if [ "$windows" = yes ]; then
    x86_64-w64-mingw32-strip -o "$work/program.exe" "$program"
    x86_64-w64-mingw32-strip -o "$work/bare.exe" "$bare"
    ps=$(stat -c %s "$work/program.exe")
    bs=$(stat -c %s "$work/bare.exe")
    sr=$(awk -v p="$ps" -v b="$bs" 'BEGIN { printf "%.3f", p / b }')
    echo "stripped size:          program $ps bytes, bare window $bs bytes"
    echo "  ratio $sr ($(verdict "$sr" "$size_limit") the limit of $size_limit)"
fi
