#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# A folder of its own: the developer build in build/ keeps its tests and benchmarks.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAINER_TESTS=OFF -DTRAINER_BENCH=OFF
cmake --build build-run --target trainer -j"$(nproc)"
exec ./build-run/trainer
