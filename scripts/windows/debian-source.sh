#!/usr/bin/env bash
# Unpacks Debian's source package PACKAGE=VERSION into DIRECTORY, once: a
# directory with its .complete stamp is reused, a half-filled one is made
# anew. Adds deb-src entries, taken from the machine's own Debian entries,
# if apt has none. Writes the unpacked source tree into TREE_FILE.
#
# usage: scripts/windows/debian-source.sh PACKAGE=VERSION DIRECTORY TREE_FILE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

package=$1
directory=$2
tree_file=$3

source "$here/common.sh"

if [ ! -f "$directory/.complete" ]; then
    rm -rf "$directory"
    mkdir -p "$directory"
    bash "$here/../deps.sh" qt-source >&2
    sources=/etc/apt/sources.list.d/debian.sources
    src_list=/etc/apt/sources.list.d/varnholt-debian-src.sources
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
        [ -f "$sources" ] || fail "no $sources to take Debian's source entries from"
        sed 's/^Types: deb$/Types: deb-src/' "$sources" | "${sudo[@]}" tee "$src_list" >/dev/null
        "${sudo[@]}" apt-get update -qq || fail "apt-get update failed after adding $src_list"
    fi
    (cd "$directory" && apt-get source -qq "$package" >&2) \
        || fail "could not fetch the source package $package with apt-get source"
    touch "$directory/.complete"
fi
tree="$(find "$directory" -mindepth 1 -maxdepth 1 -type d | head -1)"
[ -n "$tree" ] || fail "the source package $package did not unpack"
echo "$tree" >"$tree_file"
