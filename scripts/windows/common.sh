# Sourced by the Windows scripts: the cache outside the work tree that holds
# the static Qt, libcsv and the Wine prefix, and fail, which stops with one
# line saying what failed and how to retry.
cache="${VARNHOLT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varnholt}"

fail() {
    echo "windows: $1; to retry, run: bash scripts/windows.sh" >&2
    exit 1
}
