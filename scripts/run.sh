#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. The build runs JOBS jobs at
# once (else CMAKE_BUILD_PARALLEL_LEVEL, else one a core); ./build-run/trainer starts the
# program again without building.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/deps.sh
# A folder of its own: the developer build in build/ keeps its tests and benchmarks.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAINER_TESTS=OFF -DTRAINER_BENCH=OFF
cmake --build build-run --target trainer -j"$jobs"
exec ./build-run/trainer
