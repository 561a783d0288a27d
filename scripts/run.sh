#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAINER_TESTS=OFF -DTRAINER_BENCH=OFF
cmake --build build --target trainer -j"$(nproc)"
exec ./build/trainer
