# How many jobs the build (and the tests) run at once: JOBS, else CMake's own
# CMAKE_BUILD_PARALLEL_LEVEL, else one a processor core. run.sh and test.sh source it and read
# $jobs; run as a command (`bash scripts/jobs.sh`) it prints the number, for the developer build
# lines of README.md.
jobs="${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "$(basename "$0"): the number of jobs must be a whole number from 1 up, not \"$jobs\" (JOBS or CMAKE_BUILD_PARALLEL_LEVEL)" >&2
  exit 2
fi
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  echo "$jobs"
fi
