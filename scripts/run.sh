#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts it on the sample project. viruzo works
# on a copy of the sample in the build folder, made on the first start, so that the sample in
# the repository stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build
# The programs, their libraries and data and the sample only: the test programs and benchmarks
# are built by scripts/test.sh. A compiler warning fails the build, as in the test build.
optionen=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=OFF -DKV_BENCH=OFF -DKV_WARNUNGEN_SIND_FEHLER=ON)
cmake -S . -B "$build" "${optionen[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
beispiel="$PWD/$build/beispiel"
if [ ! -f "$beispiel/einfamilienhaus.pbt" ]; then
    mkdir -p "$beispiel"
    cp examples/einfamilienhaus.pbt examples/einfamilienhaus.pbe "$beispiel/"
fi
exec "$build/main/viruzo" "$beispiel/einfamilienhaus.pbt"
