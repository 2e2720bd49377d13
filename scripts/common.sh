# Sourced by the scripts and the shell tests: clean-up that several parts of
# one script can add to, a private virtual X display, and the median of
# numbers.

# on_exit COMMAND: runs COMMAND when the shell exits, with every other one
# given, the last given first. Each part of a script adds its own clean-up
# instead of replacing another's trap.
declare -ga exit_actions
on_exit() {
    exit_actions=("$1" "${exit_actions[@]}")
    trap 'for exit_action in "${exit_actions[@]}"; do eval "$exit_action"; done' EXIT
}

# start_display [--reuse] [WIDTHxHEIGHT]: starts a virtual X server of the
# caller's own (1280x1024 unless told) on a display number that Xvfb picks
# free itself, exports DISPLAY, and stops the server when the shell exits.
# With --reuse, a display that DISPLAY already names and that answers is
# used instead.
start_display() {
    local size=1280x1024 reuse=no
    if [ "${1:-}" = --reuse ]; then
        reuse=yes
        shift
    fi
    [ -n "${1:-}" ] && size=$1
    if [ "$reuse" = yes ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        return 0
    fi
    local number_file log server
    number_file="$(mktemp)"
    log="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$number_file" 2>"$log" &
    server=$!
    on_exit "kill $server 2>/dev/null || true; wait $server 2>/dev/null || true"
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    if [ ! -s "$number_file" ]; then
        echo "start_display: Xvfb did not start: $(tail -n 1 "$log")" >&2
        rm -f "$number_file" "$log"
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$number_file")"
    rm -f "$number_file" "$log"
}

# median COLUMN FILE: the median of the numbers in a column of a file of
# measurements separated by blanks, one line a run.
median() {
    awk -v c="$1" '{ print $c }' "$2" | sort -g \
        | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# phase NAME COMMAND [ARGUMENT...]: runs COMMAND and, when VARNHOLT_PHASES
# names a file, adds a line "NAME<TAB>SECONDS" to it, failed or not, so that
# a whole run can end by saying where its time went.
phase() {
    local name=$1 started=$SECONDS status=0
    shift
    "$@" || status=$?
    if [ -n "${VARNHOLT_PHASES:-}" ]; then
        printf '%s\t%d\n' "$name" $((SECONDS - started)) >>"$VARNHOLT_PHASES"
    fi
    return $status
}

# report_phases TOTAL: one line a phase from VARNHOLT_PHASES with its
# seconds (the steps of one name added up, in the order they first ran),
# then the whole run's TOTAL seconds.
report_phases() {
    echo "== where the time went"
    [ ! -s "${VARNHOLT_PHASES:-}" ] || awk -F '\t' '
        !($1 in seconds) { order[++phases] = $1 }
        { seconds[$1] += $2 }
        END { for (i = 1; i <= phases; i++) printf "phase %-56s %6d s\n", order[i] ":", seconds[order[i]] }
    ' "$VARNHOLT_PHASES"
    printf 'phase %-56s %6d s\n' "the whole run:" "$1"
}
