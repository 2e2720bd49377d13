#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own prefix: the
# emulator through which CTest runs the Windows build's tests. The display
# is the caller's (scripts/windows.sh starts Xvfb for it).
#
# usage: scripts/windows/wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
exec wine "$@"
