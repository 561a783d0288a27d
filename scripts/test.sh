#!/usr/bin/env bash
# Installs what is missing, checks the formatting, the floors of src/ and that the reset reaches
# the disk only through its table of calls (each check also on its own small trees), builds
# everything with AddressSanitizer and UndefinedBehaviorSanitizer, and runs all tests headless.
# The program's libraries are built shared here, so that the test executables share one copy of
# them on disk. The build and the tests run JOBS jobs at once (else CMAKE_BUILD_PARALLEL_LEVEL,
# else one a core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/deps.sh
bash scripts/format.sh --check
python3 scripts/floors.py --check
python3 scripts/test_floors.py
python3 scripts/reset_road.py
python3 scripts/test_reset_road.py
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRAINER_SANITIZE=ON -DTRAINER_WERROR=ON -DTRAINER_SHARED_LIBS=ON
cmake --build build-test -j"$jobs"
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
