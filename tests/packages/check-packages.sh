#!/usr/bin/env bash
# The Debian packages that scripts/package.sh writes, as an administrator
# meets them on Debian 12: lintian has nothing to say of either; each
# installs with apt-get from its file; the installed varnholt-sql tells its
# version and composes a workbook's statements, the installed window opens,
# its desktop entry and metainfo validate, and man finds both pages, which
# name every option; varnholt-sql's dependencies bring no Qt GUI, X11 or
# OpenGL library; and purging leaves no file of either behind.
#
# Installing changes the machine, so this needs root (or sudo), leaves alone
# a machine that has either package installed already, and purges both on
# the way out, whether the checks passed or not.
#
# usage: tests/packages/check-packages.sh PACKAGES BUILD
#   PACKAGES  the folder the packages are in (build/packages)
#   BUILD     the build they were made from (build/package), whose own
#             varnholt-sql the installed one must agree with
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/common.sh"
source "$here/../support/checks.sh"
fixtures="$here/../cli/fixtures"
packages=$1
built_sql="$(realpath "$2")/src/cli/varnholt-sql"
names=(varnholt varnholt-sql)

stop() {
    echo "check-packages.sh: $*" >&2
    exit 1
}

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null \
        || stop "installing the packages needs root: run this as root, or as a user who may use sudo"
    sudo=(sudo)
fi
# Another apt-get at work on the machine is waited for, not failed on.
apt_get() {
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -y -q -o DPkg::Lock::Timeout=300 "$@"
}
is_installed() {
    dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null | grep -q '^.[^n]'
}
purge_installed() {
    local installed=()
    for name in "${names[@]}"; do
        is_installed "$name" && installed+=("$name")
    done
    [ ${#installed[@]} -eq 0 ] || apt_get purge "${installed[@]}"
}

declare -A deb
for name in "${names[@]}"; do
    found=("$packages/${name}"_*.deb)
    [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] \
        || stop "expected one ${name}_*.deb in $packages, found: ${found[*]} (run scripts/package.sh)"
    deb[$name]=$(realpath "${found[0]}")
    if is_installed "$name"; then
        stop "$name is installed on this machine already; these checks install and purge it themselves," \
             "so remove it first: apt-get purge ${names[*]}"
    fi
done
[ -x "$built_sql" ] || stop "$built_sql is missing (run scripts/package.sh)"
version=$(dpkg-deb -f "${deb[varnholt-sql]}" Version)

work=$(mktemp -d)
on_exit "rm -rf '$work'"

# Whatever bears the programs' name where packages install, whoever put it
# there: a file that a maintainer script makes is in no package's list, and
# must be gone after the purge too.
named_files() {
    find /usr /etc /var/lib /opt -path /usr/local -prune -o -iname '*varnholt*' -print 2>/dev/null | sort
}
named_files >"$work/named-before"
on_exit "purge_installed >'$work/purge-on-exit.log' 2>&1 || cat '$work/purge-on-exit.log'"

echo "== lintian"
lintian --fail-on error,warning --display-info "${deb[@]}" >"$work/lintian" 2>&1
status=$?
cat "$work/lintian"
check "lintian: no error and no warning on either package" "0" "$status"

# The dependencies as far as they reach, the package itself included.
dependency_closure() {
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
        --no-enhances "$1" | grep -v '^ ' | tr -d '<>' | sort -u
}

echo "== varnholt-sql"
apt_get install "${deb[varnholt-sql]}" >"$work/install-sql" 2>&1
check "apt-get install ./$(basename "${deb[varnholt-sql]}")" "0" "$?" || tail -n 20 "$work/install-sql"
check "the version it tells" "varnholt-sql $version" "$(/usr/bin/varnholt-sql --version 2>&1)"

gui_packages='^(libqt6(gui|widgets|opengl|xcbqpa)[0-9]|libx11-|libxcb|libxkbcommon-x11|libgl1|libglx|libglvnd|libgles|libegl|libopengl)'
check "its dependencies bring no Qt GUI, X11 or OpenGL library" "" \
    "$(dependency_closure varnholt-sql | grep -E "$gui_packages" | tr '\n' ' ')"
check "...nor does the program load one" "" \
    "$(readelf -d /usr/bin/varnholt-sql | grep -oE '\[lib(Qt6(Gui|Widgets|OpenGL)|X11|xcb|GL|EGL|OpenGL)[^]]*' | tr '\n' ' ')"

# A workbook from the tests, composed by the installed program and by the
# build it came from.
cp "$fixtures/armas.xlsx" "$work/"
(cd "$work" && /usr/bin/varnholt-sql armas.xlsx >installed.sql 2>installed.err)
check "the installed program composes armas.xlsx" "0" "$?"
check "...without a message" "" "$(cat "$work/installed.err")"
(cd "$work" && "$built_sql" armas.xlsx >built.sql 2>/dev/null)
check "...the statements the build composes" "$(cat "$work/built.sql")" "$(cat "$work/installed.sql")"
check "...two Weapon statements, accents and quotes intact" \
    "INSERT INTO \`custom_weapon\` VALUES ('9001', '9001', 'Espada d''Água'|INSERT INTO \`custom_weapon\` VALUES ('9002', '9002', 'Arco \"Élfico\"'" \
    "$(cut -d, -f1-3 "$work/installed.sql" | paste -sd '|')"
# A template workbook is written with libxlsxwriter, which reading does not
# use.
(cd "$work" && /usr/bin/varnholt-sql --template weapon -o modelo.xlsx \
    && /usr/bin/varnholt-sql modelo.xlsx >modelo.sql 2>&1)
check "a template workbook written and read back: its one statement" "0: 1" \
    "$?: $(grep -c '^INSERT INTO `custom_weapon`' "$work/modelo.sql")"

echo "== varnholt"
apt_get install "${deb[varnholt]}" >"$work/install-window" 2>&1
check "apt-get install ./$(basename "${deb[varnholt]}")" "0" "$?" || tail -n 20 "$work/install-window"
# The look at varnholt-sql's dependencies above must see the window's Qt
# GUI, X11 and OpenGL libraries, or it sees nothing.
check "the window's dependencies, looked at the same way, bring Qt GUI, X11 and OpenGL" \
    "libopengl0 libqt6gui6 libx11-6 " \
    "$(dependency_closure varnholt | grep -E "$gui_packages" | grep -xE 'libqt6gui6|libx11-6|libopengl0' | tr '\n' ' ')"

desktop=/usr/share/applications/varnholt.desktop
metainfo=/usr/share/metainfo/org.quarnet.varnholt.metainfo.xml
output=$(desktop-file-validate "$desktop" 2>&1)
check "desktop-file-validate $desktop" "0: " "$?: $output"
output=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1)
check "appstreamcli validate $metainfo" "0" "$?" || echo "$output"
check "...without a remark" "" "$(grep -E '^[EWIP]: ' <<<"$output")"

# The window from the installed files, on a display of its own.
start_display || stop "Xvfb did not start"
/usr/bin/Varnholt >"$work/window.log" 2>&1 &
window_process=$!
on_exit "kill $window_process 2>/dev/null || true"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varnholt Quarnet$' | head -1)
check "the installed window opens" "yes" "$([ -n "$window" ] && kill -0 $window_process 2>/dev/null && echo yes)" \
    || cat "$work/window.log"
kill $window_process 2>/dev/null
wait $window_process 2>/dev/null

pages=(varnholt-sql varnholt-sql Varnholt Varnholt varnholt Varnholt)
for ((i = 0; i < ${#pages[@]}; i += 2)); do
    check "man -w ${pages[i]}" "/usr/share/man/man1/${pages[i + 1]}.1.gz" "$(man -w "${pages[i]}" 2>&1)"
done
# Every option that varnholt-sql --help lists, and every encoding it takes,
# is in its manual page.
zcat /usr/share/man/man1/varnholt-sql.1.gz | sed 's/\\-/-/g' >"$work/page"
for option in $(/usr/bin/varnholt-sql --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+$') \
              utf-8 utf-16 windows-1252; do
    check "the manual page names $option" "yes" "$(grep -qF -- "$option" "$work/page" && echo yes)"
done

echo "== purge"
listed="$work/listed"
for name in "${names[@]}"; do
    dpkg-deb -c "${deb[$name]}" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }'
done >"$listed"
apt_get purge "${names[@]}" >"$work/purge" 2>&1
check "apt-get purge ${names[*]}" "0" "$?" || tail -n 20 "$work/purge"
left=()
while read -r file; do
    [ -e "$file" ] || [ -L "$file" ] && left+=("$file")
done <"$listed"
for name in "${names[@]}"; do
    for path in "/usr/share/doc/$name" /var/lib/dpkg/info/"$name".*; do
        [ -e "$path" ] && left+=("$path")
    done
done
check "purging leaves no file of the packages behind ($(wc -l <"$listed") files)" "" "${left[*]}"
check "...nor any other file of their name" "" "$(named_files | comm -13 "$work/named-before" - | tr '\n' ' ')"
check "...and dpkg knows neither" "" \
    "$(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' "${names[@]}" 2>/dev/null | grep -v '^.n')"

echo "== $failures failed"
exit $((failures > 0))
