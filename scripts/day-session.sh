#!/usr/bin/env bash
# A day-long session on the real window, offscreen: 20,000 "Add"s over the
# four record pages with "Limpar Linhas" every 250 "Add"s on a page. Checks
# that resident memory at the end is within 2 MiB of what it was after the
# first 1,000 "Add"s, then runs a shorter session of the same under
# valgrind's memcheck and fails if any block definitely lost was allocated
# by the program's own code.
#
# usage: scripts/day-session.sh [ADDS [ADDS_UNDER_VALGRIND]]   (20000, 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
adds=${1:-20000}
checked_adds=${2:-1000}
limit_kib=2048

bash scripts/deps.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench --target day_session >/dev/null
program=$(realpath build/bench/bench/day_session)

work=$(mktemp -d)
on_exit "rm -rf '$work'"
export QT_QPA_PLATFORM=offscreen

echo "== $adds Adds"
start=$(date +%s%N)
"$program" "$adds" 2>/dev/null | tee "$work/session"
echo "took $((($(date +%s%N) - start) / 1000000)) ms"
early=$(awk '/^rss_kib_after_1000 /{print $2}' "$work/session")
end=$(awk '/^rss_kib_at_end /{print $2}' "$work/session")
growth=$((end - early))
echo "resident memory grew by $growth KiB after the first 1000 Adds (limit $limit_kib KiB)"
status=0
[ "$growth" -le "$limit_kib" ] || { echo "FAIL: a long session costs more memory than a short one"; status=1; }

echo "== $checked_adds Adds under valgrind memcheck"
(cd "$work" && valgrind --leak-check=full --show-leak-kinds=definite --xml=yes --xml-file=memcheck.xml \
    "$program" "$checked_adds" >/dev/null 2>&1)
# A definitely lost block is the program's own when the innermost frame that
# is not the allocator itself lies in the program file, which links the
# window, its controls and the composer statically.
python3 - "$work/memcheck.xml" "$program" <<'PY' || status=1
import sys
import xml.etree.ElementTree as ET

root = ET.parse(sys.argv[1]).getroot()
program = sys.argv[2]
allocator = ("vgpreload", "libstdc++", "libc.so")
lost = own = 0
for error in root.iter("error"):
    if error.findtext("kind") != "Leak_DefinitelyLost":
        continue
    size = int(error.findtext("xwhat/leakedbytes", "0"))
    lost += size
    frames = error.find("stack").findall("frame")
    first = next((f for f in frames if not any(a in f.findtext("obj", "") for a in allocator)), None)
    if first is not None and first.findtext("obj") == program:
        own += size
        print("lost by the program's own code:", size, "bytes")
        for f in frames[:12]:
            print("   ", f.findtext("fn", "?"), "in", f.findtext("obj", "?"))
print(f"definitely lost: {lost} bytes in all, {own} bytes allocated by the program's own code")
sys.exit(1 if own else 0)
PY
exit $status
