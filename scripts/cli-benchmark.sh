#!/usr/bin/env bash
# Times varnholt-sql against bench/cli/weapon_sql.py, the short Python 3
# script with the standard csv module that an administrator would otherwise
# write, on the same Weapon CSV of ROWS records, side by side in one run:
# the two alternate, RUNS times each, and their outputs must be equal. Then
# measures both programs' peak memory on a file of ROWS / 10 records and on
# the ROWS one: a program that streams needs the same for both.
#
# With --workbook, the same records as workbooks: openpyxl's .xlsx against
# bench/cli/weapon_sql_openpyxl.py (openpyxl in its read-only, streaming
# mode), and LibreOffice's .xlsx and .ods of them, each beside its floor
# (bench/WorkbookFloor.cpp: the parts that varnholt-sql reads, its sheet and
# any shared strings, expanded and parsed by expat with no handler); all of
# them alternate, in an order that turns with each run,
# and every output must be equal. Then the peak memory of varnholt-sql on
# each workbook and on the CSV of the same records, at ROWS / 10 and ROWS.
#
# With --workbook-memory, only the peak memory of the workbook readers, at
# each of the counts of records given: a million takes minutes to write, and
# LibreOffice's copies of it expand beyond what a workbook may hold, so that
# varnholt-sql refuses them.
#
# usage: scripts/cli-benchmark.sh [--workbook] [ROWS] [RUNS]     (default 100000 and 5)
#        scripts/cli-benchmark.sh --workbook-memory [COUNT...]   (default 10000 300000 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

workbook=no
case "${1:-}" in
    --workbook) workbook=yes; shift ;;
    --workbook-memory) workbook=memory; shift ;;
esac
rows=${1:-100000}
runs=${2:-5}
counts=("$@")
[ "$workbook" != memory ] || [ $# -gt 0 ] || counts=(10000 300000 1000000)

bash scripts/deps.sh bench
[ "$workbook" = no ] || bash scripts/deps.sh fixtures
cmake --preset bench >/dev/null
cmake --build --preset bench --target varnholt-sql workbook_floor >/dev/null
sql=build/bench/src/cli/varnholt-sql
floor=build/bench/bench/workbook_floor
# Debian's own interpreter, as an administrator runs it: a python3 found
# first on PATH may be a version manager's shim, whose start-up alone takes
# a tenth of a second.
python=/usr/bin/python3

work=$(mktemp -d)
on_exit "rm -rf '$work'"

# One run of a command, its output to OUT: "<wall s> <user+system s> <peak RSS KiB>",
# and the command's exit status.
measure() {
    local out=$1 status=0
    shift
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" >"$out" || status=$?
    # time puts a line of its own before its figures when the command fails.
    tail -n 1 "$work/time" | awk '{ printf "%.2f %.2f %d\n", $1, $2 + $3, $4 }'
    return $status
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# LibreOffice's .xlsx and .ods of an .xlsx, into lo-xlsx/ and lo-ods/ under
# the same name.
libreoffice_copies() {
    for kind in xlsx ods; do
        mkdir -p "$work/lo-$kind"
        HOME="$work/home" soffice --headless --convert-to "$kind" --outdir "$work/lo-$kind" "$@" >/dev/null
    done
}

# The peak memory of one reading of a file, or "refused" where the reader
# refuses it (a workbook expanding beyond what one may hold).
peak() {
    local result
    if result=$(measure /dev/null "$@" 2>/dev/null); then
        printf '%6d KiB' "${result##* }"
    else
        printf ' refused  '
    fi
}

# The peak memory of varnholt-sql on the same records as CSV, openpyxl's
# .xlsx, LibreOffice's .xlsx and .ods, and of openpyxl read-only: a line.
memory_line() {
    local csv count
    csv=$(measure "$work/sql.out" "$sql" weapon "$1")
    count=$(wc -l <"$work/sql.out")
    printf '  %8d records, varnholt-sql: csv %6d KiB; openpyxl.xlsx %s, libreoffice.xlsx %s, ' \
        "$count" "${csv##* }" "$(peak "$sql" weapon "$2")" "$(peak "$sql" weapon "$3")"
    printf 'libreoffice.ods %s; openpyxl read-only %s\n' "$(peak "$sql" weapon "$4")" \
        "$(peak "$python" bench/cli/weapon_sql_openpyxl.py "$2")"
}

if [ "$workbook" = memory ]; then
    for count in "${counts[@]}"; do
        "$python" bench/cli/make_weapon_csv.py "$count" >"$work/$count.csv"
        "$python" bench/cli/make_weapon_xlsx.py "$count" "$work/$count.xlsx"
        libreoffice_copies "$work/$count.xlsx"
    done
    echo "peak memory (max RSS):"
    for count in "${counts[@]}"; do
        memory_line "$work/$count.csv" "$work/$count.xlsx" "$work/lo-xlsx/$count.xlsx" "$work/lo-ods/$count.ods"
    done
    exit 0
fi

for size in small large; do
    count=$rows
    [ "$size" = large ] || count=$((rows / 10))
    "$python" bench/cli/make_weapon_csv.py "$count" >"$work/$size.csv"
    [ "$workbook" = no ] || "$python" bench/cli/make_weapon_xlsx.py "$count" "$work/$size.xlsx"
done

if [ "$workbook" = no ]; then
    echo "$rows records, $(du -h "$work/large.csv" | cut -f1) of csv; $runs runs each, alternating"
    printf '%4s %22s %22s\n' run "varnholt-sql wall/cpu" "python wall/cpu"
    for i in $(seq "$runs"); do
        if [ $((i % 2)) -eq 1 ]; then
            s=$(measure "$work/sql.out" "$sql" weapon "$work/large.csv")
            p=$(measure "$work/python.out" "$python" bench/cli/weapon_sql.py "$work/large.csv")
        else
            p=$(measure "$work/python.out" "$python" bench/cli/weapon_sql.py "$work/large.csv")
            s=$(measure "$work/sql.out" "$sql" weapon "$work/large.csv")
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
    echo
    echo "median wall: varnholt-sql $sw s, python $pw s: $(ratio "$pw" "$sw") x faster"
    echo "median cpu:  varnholt-sql $sc s, python $pc s: $(ratio "$pc" "$sc") x faster"

    echo
    echo "peak memory (max RSS):"
    for size in small large; do
        s=$(measure "$work/sql.out" "$sql" weapon "$work/$size.csv")
        p=$(measure /dev/null "$python" bench/cli/weapon_sql.py "$work/$size.csv")
        printf '  %-6s %8d records: varnholt-sql %6d KiB, python %6d KiB\n' "$size" \
            "$(wc -l <"$work/sql.out")" "${s##* }" "${p##* }"
    done
    exit 0
fi

# LibreOffice's .xlsx and .ods of the same records; each output is named
# after its input, so each conversion gets its own folder.
libreoffice_copies "$work/small.xlsx" "$work/large.xlsx"

# The contestants: a name, then the command; the floors name the part they read.
names=(openpyxl.xlsx python-openpyxl floor:openpyxl.xlsx libreoffice.xlsx floor:libreoffice.xlsx
       libreoffice.ods floor:libreoffice.ods)
command_of() {
    case "$1" in
        openpyxl.xlsx) echo "$sql weapon $work/large.xlsx" ;;
        python-openpyxl) echo "$python bench/cli/weapon_sql_openpyxl.py $work/large.xlsx" ;;
        floor:openpyxl.xlsx) echo "$floor $work/large.xlsx xl/worksheets/sheet1.xml" ;;
        libreoffice.xlsx) echo "$sql weapon $work/lo-xlsx/large.xlsx" ;;
        floor:libreoffice.xlsx) echo "$floor $work/lo-xlsx/large.xlsx xl/worksheets/sheet1.xml xl/sharedStrings.xml" ;;
        libreoffice.ods) echo "$sql weapon $work/lo-ods/large.ods" ;;
        floor:libreoffice.ods) echo "$floor $work/lo-ods/large.ods content.xml" ;;
    esac
}

echo "$rows records: $(du -h "$work/large.xlsx" | cut -f1) of openpyxl's .xlsx, $(du -h "$work/lo-xlsx/large.xlsx" \
    | cut -f1) of LibreOffice's, $(du -h "$work/lo-ods/large.ods" | cut -f1) of its .ods; $runs runs each, alternating"
for i in $(seq "$runs"); do
    # Each run starts one further along the list, so that no contestant
    # always follows the same one.
    for j in $(seq 0 $((${#names[@]} - 1))); do
        name=${names[$(((i + j) % ${#names[@]}))]}
        # shellcheck disable=SC2046 # the command is split into its words on purpose
        result=$(measure "$work/$name.out" $(command_of "$name"))
        echo "$name $result" >>"$work/runs"
        printf '%4d %-24s %6s s wall %6s s cpu %8s KiB\n' "$i" "$name" $result
    done
    for name in python-openpyxl libreoffice.xlsx libreoffice.ods; do
        cmp -s "$work/openpyxl.xlsx.out" "$work/$name.out" \
            || { echo "$name composes otherwise than varnholt-sql on openpyxl.xlsx" >&2; exit 1; }
    done
done
echo "outputs equal: $(wc -l <"$work/openpyxl.xlsx.out") statements, $(du -h "$work/openpyxl.xlsx.out" | cut -f1)"

wall() { grep "^$1 " "$work/runs" >"$work/one"; median 2 "$work/one"; }
echo
echo "median wall:"
for name in "${names[@]}"; do
    printf '  %-24s %6s s\n' "$name" "$(wall "$name")"
done
echo "  openpyxl read-only against varnholt-sql:  $(ratio "$(wall python-openpyxl)" "$(wall openpyxl.xlsx)") x"
for file in openpyxl.xlsx libreoffice.xlsx libreoffice.ods; do
    echo "  varnholt-sql against the floor, $file: $(ratio "$(wall "$file")" "$(wall "floor:$file")") x"
done

echo
echo "peak memory (max RSS):"
for size in small large; do
    memory_line "$work/$size.csv" "$work/$size.xlsx" "$work/lo-xlsx/$size.xlsx" "$work/lo-ods/$size.ods"
done
