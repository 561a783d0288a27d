# Sourced by run.sh and test.sh: how many jobs the build (and the tests) run at once.
# JOBS, else CMake's own CMAKE_BUILD_PARALLEL_LEVEL, else one a processor core.
jobs="${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "$(basename "$0"): the number of jobs must be a whole number from 1 up, not \"$jobs\" (JOBS or CMAKE_BUILD_PARALLEL_LEVEL)" >&2
  exit 2
fi
