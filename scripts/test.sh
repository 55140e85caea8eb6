#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build-test
# A compiler warning fails the build (-Werror), so that a new one is seen.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON \
    -DKV_WARNUNGEN_SIND_FEHLER=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# ctest starts the tests it knows to be long first when it has their times from an earlier
# run; a fresh build folder gets the times of scripts/ctest_kosten.txt, so that on few cores
# the long tests do not end up last.
mkdir -p "$build/Testing/Temporary"
if [ ! -f "$build/Testing/Temporary/CTestCostData.txt" ]; then
    cp scripts/ctest_kosten.txt "$build/Testing/Temporary/CTestCostData.txt"
fi
cd "$build" && ctest --output-on-failure -j "$(nproc)"
