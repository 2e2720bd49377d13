# Sourced by the Windows scripts: the shared shell helpers, the cache outside
# the work tree that holds the static Qt, the other libraries and the Wine
# prefix, fail, which stops with one line naming the script, what failed and
# how to retry, and directory_from, which runs a build script and takes the
# directory it built.
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cache="${VARNHOLT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varnholt}"

fail() {
    echo "$(basename "$0"): $1; to retry, run: bash scripts/windows.sh" >&2
    exit 1
}

# directory_from VARIABLE SCRIPT [ARGUMENT...]: runs the build script SCRIPT,
# which writes the directory it built or found into the file named by its
# last argument, and sets VARIABLE to that directory.
directory_from() {
    local variable=$1 script=$2 answer
    shift 2
    answer="$(mktemp)"
    bash "$script" "$@" "$answer" || { rm -f "$answer"; return 1; }
    printf -v "$variable" '%s' "$(cat "$answer")"
    rm -f "$answer"
    [ -n "${!variable}" ] || { echo "$(basename "$script") named no directory" >&2; return 1; }
}

# cache_entry NAME LOCK <WHAT_THE_BUILD_DEPENDS_ON: sets prefix to the cache
# directory NAME-HASH, HASH a hash of standard input, and holds the cache's
# lock LOCK until the script ends, so that a second caller waits for the
# first one's build.
cache_entry() {
    prefix="$cache/$1-$(sha256sum | cut -c1-12)"
    mkdir -p "$cache"
    exec 9>"$cache/$2.lock"
    flock 9
}

# library_entry NAME LOCK WHAT: cache_entry for a library that the calling
# script builds with the C compiler $cc, keyed on WHAT (the package's
# version, and anything else it is built on), the script itself and the
# compiler.
library_entry() {
    cache_entry "$1" "$2" < <(
        echo "$3"
        cat "$0"
        "$cc" --version | head -1)
}

# debian_source VARIABLE PACKAGE VERSION: unpacks Debian's source package
# into the cache, once, and sets VARIABLE to its source tree.
debian_source() {
    directory_from "$1" "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh" "$2=$3" "$cache/$2-${3#*:}"
}

# require_compiler COMMAND PACKAGE: installs the cross-build packages and
# stops unless the MinGW-w64 compiler COMMAND is there.
require_compiler() {
    bash "$(dirname "${BASH_SOURCE[0]}")/../deps.sh" windows >&2 \
        || fail "could not install the cross-build packages with apt-get"
    command -v "$1" >/dev/null || fail "the MinGW-w64 compiler $1 is missing (package $2)"
}

# start_build: throws away what a build that did not finish left in
# $prefix, and sets build to a scratch directory removed when the script
# ends.
start_build() {
    rm -rf "$prefix"
    build="$(mktemp -d)"
    on_exit "rm -rf '$build'"
}
