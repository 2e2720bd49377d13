#!/usr/bin/env bash
# Builds everything and runs every test: first the ordinary build, then the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# Debian packages (built, checked with lintian, installed, used and purged),
# a short run of each fuzzer and a day-long session on the real
# window, checked for memory growth and leaks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

phase "packages for the tests" bash scripts/deps.sh test

# Every test group whose tool a machine may lack is asked for: a missing tool
# stops the run instead of skipping its tests.
groups=(-DVARNHOLT_TEST_DATABASE=ON -DVARNHOLT_TEST_WINDOWS_RESOURCES=ON -DVARNHOLT_TEST_DESKTOP_ENTRY=ON
        -DVARNHOLT_TEST_METAINFO=ON -DVARNHOLT_TEST_FORMAT=ON -DVARNHOLT_TEST_WINDOW_MANAGER=ON
        -DVARNHOLT_TEST_LIBREOFFICE=ON -DVARNHOLT_TEST_OPENPYXL=ON)

for preset in default sanitize; do
    echo "== $preset build"
    phase "Linux build, $preset" cmake --preset "$preset" "${groups[@]}"
    phase "Linux build, $preset" cmake --build --preset "$preset"
    # One test at a time per core: the tests keep to their own files,
    # databases and displays, and those that need the machine alone say so.
    phase "Linux tests, $preset" ctest --preset "$preset" --parallel "$(nproc)"
done

echo "== Debian packages"
phase "Debian packages, build" bash scripts/package.sh
phase "Debian packages, checks" bash tests/packages/check-packages.sh build/packages build/package

echo "== fuzz"
phase "fuzzing (build and runs)" bash scripts/fuzz.sh 25

echo "== day-long session"
phase "day-long session (build and runs)" bash scripts/day-session.sh 20000 1000
