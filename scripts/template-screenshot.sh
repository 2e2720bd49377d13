#!/usr/bin/env bash
# Writes the Weapon page's workbook template with varnholt-sql, opens it in
# LibreOffice Calc on a virtual X server, chooses the WType cell of the
# defaults row (whose tooltip Calc shows as the cell's input help) and opens
# its drop-down, and saves the picture as docs/template.png. VARNHOLT_SQL
# names a varnholt-sql to use; without it, the default preset builds one.
#
# usage: scripts/template-screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

bash scripts/deps.sh screenshots
program=${VARNHOLT_SQL:-}
if [ -z "$program" ]; then
    cmake --preset default >/dev/null
    cmake --build --preset default --target varnholt-sql
    program=build/default/src/cli/varnholt-sql
fi

work="$(mktemp -d)"
on_exit "rm -rf '$work'"
start_display 1100x640

"$program" --template weapon -o "$work/armas.xlsx"

# A profile of its own, without the red lines of the spelling checker under
# the choices.
profile="$work/home/.config/libreoffice/4/user"
mkdir -p "$profile"
cat >"$profile/registrymodifications.xcu" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema">
<item oor:path="/org.openoffice.Office.Linguistic/SpellChecking"><prop oor:name="IsSpellAuto" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
EOF
HOME="$work/home" SAL_USE_VCLPLUGIN=gen soffice --calc --norestore --nologo "$work/armas.xlsx" &
on_exit "kill $! 2>/dev/null || true"
window=$(xdotool search --sync --onlyvisible --name '^armas\.xlsx - LibreOffice Calc$' | head -n 1)
# With no window manager, the window fills the screen and takes the
# keyboard only when told.
xdotool windowsize --sync "$window" 1100 640
xdotool windowfocus --sync "$window"
sleep 2
# From A1 to D2, WType's default; Alt+Down opens the cell's list.
xdotool key Down Right Right Right
sleep 1
xdotool key alt+Down
sleep 1
mkdir -p docs
import -window root docs/template.png
echo docs/template.png
