#!/usr/bin/env bash
# Builds the Debian 12 packages of both programs into build/packages/:
# varnholt, the window, and varnholt-sql, the command. One Release build with
# Debian's build flags (the package preset, in build/package/), then CPack's
# DEB generator; cmake/DebianPackages.cmake says what each package holds.
# tests/packages/check-packages.sh checks them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh package
# Only this version's packages: an older one left beside them would be taken
# for one of them.
rm -rf build/packages
cmake --workflow --preset package
# CPack's scratch tree stays with the build.
rm -rf build/packages/_CPack_Packages
ls -l build/packages/
