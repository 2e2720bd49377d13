# Sourced: start_display gives the caller a display of its own, a virtual
# X server that ends with the caller's shell, unless DISPLAY already names
# one that answers.
start_display() {
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        return
    fi
    local number_file
    number_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
    display_server=$!
    trap 'kill "$display_server" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    [ -s "$number_file" ] || { echo "windows: Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(cat "$number_file")"
    rm -f "$number_file"
}
