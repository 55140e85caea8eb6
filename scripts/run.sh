#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts it on the sample project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
exec "$build/main/viruzo" "$PWD/examples/einfamilienhaus.pbt"
