#!/usr/bin/env bash
# Times varnholt-sql against bench/cli/weapon_sql.py, the short Python 3
# script with the standard csv module that an administrator would otherwise
# write, on the same Weapon CSV of ROWS records, side by side in one run:
# the two alternate, RUNS times each, and their outputs must be equal. Then
# measures both programs' peak memory on a file of ROWS / 10 records and on
# the ROWS one: a program that streams needs the same for both.
#
# With --workbook, the same for an .xlsx workbook of the same records
# against bench/cli/weapon_sql_openpyxl.py (openpyxl in its read-only,
# streaming mode), and then varnholt-sql alone on the .ods that LibreOffice
# saves of it.
#
# usage: scripts/cli-benchmark.sh [--workbook] [ROWS] [RUNS]     (default 100000 and 5)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

workbook=no
if [ "${1:-}" = --workbook ]; then
    workbook=yes
    shift
fi
rows=${1:-100000}
runs=${2:-5}

bash scripts/deps.sh bench
[ "$workbook" = no ] || bash scripts/deps.sh fixtures
cmake --preset bench >/dev/null
cmake --build --preset bench --target varnholt-sql >/dev/null
sql=build/bench/src/cli/varnholt-sql
# Debian's own interpreter, as an administrator runs it: a python3 found
# first on PATH may be a version manager's shim, whose start-up alone takes
# a tenth of a second.
python=(/usr/bin/python3 bench/cli/weapon_sql.py)

work=$(mktemp -d)
on_exit "rm -rf '$work'"
if [ "$workbook" = yes ]; then
    python=(/usr/bin/python3 bench/cli/weapon_sql_openpyxl.py)
    kind=xlsx
    /usr/bin/python3 bench/cli/make_weapon_xlsx.py "$rows" "$work/large.xlsx"
    /usr/bin/python3 bench/cli/make_weapon_xlsx.py $((rows / 10)) "$work/small.xlsx"
else
    kind=csv
    /usr/bin/python3 bench/cli/make_weapon_csv.py "$rows" >"$work/large.csv"
    /usr/bin/python3 bench/cli/make_weapon_csv.py $((rows / 10)) >"$work/small.csv"
fi

# One run of a command, its output to OUT: "<wall s> <user+system s> <peak RSS KiB>".
measure() {
    local out=$1
    shift
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" >"$out"
    awk '{ printf "%.2f %.2f %d\n", $1, $2 + $3, $4 }' "$work/time"
}

echo "$rows records, $(du -h "$work/large.$kind" | cut -f1) of $kind; $runs runs each, alternating"
printf '%4s %22s %22s\n' run "varnholt-sql wall/cpu" "python wall/cpu"
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 1 ]; then
        s=$(measure "$work/sql.out" "$sql" weapon "$work/large.$kind")
        p=$(measure "$work/python.out" "${python[@]}" "$work/large.$kind")
    else
        p=$(measure "$work/python.out" "${python[@]}" "$work/large.$kind")
        s=$(measure "$work/sql.out" "$sql" weapon "$work/large.$kind")
    fi
    cmp -s "$work/sql.out" "$work/python.out" || { echo "the two programs' outputs differ" >&2; exit 1; }
    read -r sw sc _ <<<"$s"
    read -r pw pc _ <<<"$p"
    printf '%4d %10s s %7s s %10s s %7s s\n' "$i" "$sw" "$sc" "$pw" "$pc" | tee -a "$work/runs"
done
echo "outputs equal: $(wc -l <"$work/sql.out") statements, $(du -h "$work/sql.out" | cut -f1)"

sw=$(median 2 "$work/runs")
sc=$(median 4 "$work/runs")
pw=$(median 6 "$work/runs")
pc=$(median 8 "$work/runs")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
echo
echo "median wall: varnholt-sql $sw s, python $pw s: $(ratio "$pw" "$sw") x faster"
echo "median cpu:  varnholt-sql $sc s, python $pc s: $(ratio "$pc" "$sc") x faster"

echo
echo "peak memory (max RSS):"
for size in small large; do
    s=$(measure "$work/sql.out" "$sql" weapon "$work/$size.$kind")
    p=$(measure /dev/null "${python[@]}" "$work/$size.$kind")
    printf '  %-6s %8d records: varnholt-sql %6d KiB, python %6d KiB\n' "$size" \
        "$(wc -l <"$work/sql.out")" "${s##* }" "${p##* }"
done

[ "$workbook" = yes ] || exit 0
echo
echo "the same records as LibreOffice saves them in .ods:"
HOME="$work/home" soffice --headless --convert-to ods --outdir "$work" "$work/small.xlsx" "$work/large.xlsx" >/dev/null
for size in small large; do
    s=$(measure "$work/ods.out" "$sql" weapon "$work/$size.ods")
    cmp -s "$work/ods.out" <("$sql" weapon "$work/$size.xlsx") || { echo "the .ods composes otherwise" >&2; exit 1; }
    read -r sw sc sm <<<"$s"
    printf '  %-6s %8d records: varnholt-sql %s s wall, %s s cpu, %6d KiB\n' "$size" "$(wc -l <"$work/ods.out")" \
        "$sw" "$sc" "$sm"
done
