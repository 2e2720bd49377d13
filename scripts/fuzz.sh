#!/usr/bin/env bash
# Fuzzes the statement composer for SECONDS seconds (default 60): every
# record page's statement fed arbitrary input texts, checked to be one line
# of the page's shape whose literals read back as the texts that went in.
# The corpus grows in build/fuzz/corpus from one seeded with the hostile
# texts; a failing input is saved as build/fuzz/crash-* and can be replayed
# with build/fuzz/fuzz/composer_fuzzer FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

build=build/fuzz
rm -rf "$build/seeds"
"$build/fuzz/composer_fuzz_seeds" "$build/seeds"
mkdir -p "$build/corpus"

# Texts up to 8 KiB of input; the length byte's long forms reach 65,536 code
# units per input from a few bytes.
"$build/fuzz/composer_fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/" -print_final_stats=1 "$build/corpus" "$build/seeds"
