#!/usr/bin/env bash
# Runs a long input storm on the real window: scripts/storm.sh [EVENTS [SEED]].
# EVENTS defaults to 100000; without a SEED a fresh one is drawn and printed,
# so that a failing storm can be replayed exactly.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-100000}
seed=${2:-}

bash scripts/deps.sh test
cmake --preset default >/dev/null
cmake --build --preset default --target gui_tests

export QT_QPA_PLATFORM=offscreen VARNHOLT_STORM_EVENTS="$events"
[ -n "$seed" ] && export VARNHOLT_STORM_SEED="$seed"
exec build/default/tests/gui/gui_tests --gtest_filter='InputStormTest.*'
