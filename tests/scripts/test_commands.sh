#!/usr/bin/env bash
# What README.md says of its two commands, scripts/run.sh and scripts/test.sh, and of its
# developer build and test lines: that its opening, before its first section, gives the two
# commands; how many jobs they build and test with (JOBS, else
# CMAKE_BUILD_PARALLEL_LEVEL, else every core), that the start command builds
# ./build-run/trainer and starts it, and that installing what is missing goes through sudo,
# which asks for the administrator's password, unless run as root. The scripts run on a copy
# of scripts/, with stand-ins for the package tools, CMake, CTest, the checks and the program
# that write down how they were called.
set -uo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The sources the formatting check looks through, none of them a file.
mkdir -p "$work/bin" "$work/repo/src" "$work/repo/tests" "$work/repo/bench" "$work/repo/tools"
cp -r "$source_dir/scripts" "$work/repo/"
export CALLS="$work/calls"

stub() { # stub NAME BODY: a stand-in on PATH that notes "NAME ARGS" and runs BODY
  printf '#!/usr/bin/env bash\necho "%s $*" >> "$CALLS"\n%s\n' "$1" "${2:-}" > "$work/bin/$1"
  chmod +x "$work/bin/$1"
}
# Installed unless named in MISSING.
stub dpkg-query 'for p in $MISSING; do [ "$p" = "${@: -1}" ] && exit 1; done; echo "install ok installed"'
stub id '[ "$1" = -u ] && echo "$FAKE_UID"'
stub sudo 'exec "$@"'
stub apt-get
stub nproc 'echo 8'
stub clang-format '[ "${1:-}" = --version ] && echo "clang-format version 14.0.6"; exit 0'
stub python3
stub ctest
# Configuring makes the build folder; the build of the start command leaves a program that
# notes that it was started.
stub cmake 'args=("$@"); for i in "${!args[@]}"; do [ "${args[i]}" = -B ] && mkdir -p "${args[i + 1]}"; done
if [ "$1" = --build ] && [ "$2" = build-run ]; then
  printf "#!/usr/bin/env bash\necho \"trainer started\" >> \"\$CALLS\"\n" > build-run/trainer; chmod +x build-run/trainer; fi'

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run SCRIPT [VAR=VALUE...]: runs scripts/SCRIPT in the copy with the stand-ins, nothing of
# the caller's JOBS, CMAKE_BUILD_PARALLEL_LEVEL or MISSING; the calls are in $CALLS.
run() {
  local script="$1"
  shift
  rm -f "$CALLS"
  rm -rf "$work/repo/build-run" "$work/repo/build-test"
  touch "$CALLS"
  env -u JOBS -u CMAKE_BUILD_PARALLEL_LEVEL PATH="$work/bin:$PATH" FAKE_UID=0 MISSING= "$@" \
    bash "$work/repo/scripts/$script" > "$work/out" 2>&1
}
called() { grep -qxF -- "$1" "$CALLS"; }

# README's developer lines: the first command block of its "Building" and of its "Tests"
# sections, as README writes it.
readme_line() {
  awk -v heading="### $1" '$0 == heading { inside = 1; next }
    inside && /^#/ { exit }
    inside && /^```/ { if (block) exit; block = 1; next }
    block { print }' "$source_dir/README.md"
}
build_line="$(readme_line Building)"
tests_line="$(readme_line Tests)"
[ -n "$build_line" ] || fail "README has no developer build line"
[ -n "$tests_line" ] || fail "README has no developer test line"
opening="$(sed '/^## /q' "$source_dir/README.md")"
for command in "bash scripts/run.sh" "bash scripts/test.sh"; do
  grep -qF "\`$command\`" <<< "$opening" || fail "README does not give $command before its first section"
done

# run_line LINE [VAR=VALUE...]: runs a developer line in the copy as run runs a script.
run_line() {
  local line="$1"
  shift
  rm -f "$CALLS"
  touch "$CALLS"
  (cd "$work/repo" && env -u JOBS -u CMAKE_BUILD_PARALLEL_LEVEL PATH="$work/bin:$PATH" "$@" bash -c "$line") \
    > "$work/out" 2>&1
}

# The number of jobs, the same for the two commands and the developer lines: name, the
# variables set, the -j expected ("refused" when the command must stop before building).
while read -r name vars jobs; do
  read -ra settings <<< "${vars//,/ }"
  [ "$vars" = - ] && settings=()
  for command in run.sh test.sh build-line tests-line; do
    case "$command" in
      build-line) run_line "$build_line" "${settings[@]}" ;;
      tests-line) run_line "$tests_line" "${settings[@]}" ;;
      *) run "$command" "${settings[@]}" ;;
    esac
    status=$?
    if [ "$jobs" = refused ]; then
      [ $status -ne 0 ] || fail "$command, $name: exits 0"
      grep -q "^cmake\|^ctest" "$CALLS" && fail "$command, $name: builds or tests all the same"
      grep -q "number of jobs" "$work/out" || fail "$command, $name: does not say why: $(cat "$work/out")"
      continue
    fi
    [ $status -eq 0 ] || fail "$command, $name: exits $status: $(cat "$work/out")"
    case "$command" in
      run.sh)
        called "cmake --build build-run --target trainer -j$jobs" || fail "$command, $name: not built with -j$jobs"
        called "trainer started" || fail "$command, $name: ./build-run/trainer not started"
        ;;
      test.sh)
        called "cmake --build build-test -j$jobs" || fail "$command, $name: not built with -j$jobs"
        called "ctest --output-on-failure -j$jobs" || fail "$command, $name: not tested with -j$jobs"
        ;;
      build-line) called "cmake --build build -j$jobs" || fail "$command, $name: not built with -j$jobs: $build_line" ;;
      tests-line) called "ctest --test-dir build -j$jobs" || fail "$command, $name: not tested with -j$jobs: $tests_line" ;;
    esac
  done
done <<'ROWS'
every-core           -                                     8
JOBS                 JOBS=3                                3
cmake's-variable     CMAKE_BUILD_PARALLEL_LEVEL=5          5
JOBS-before-cmake's  JOBS=2,CMAKE_BUILD_PARALLEL_LEVEL=6   2
no-number            JOBS=many                             refused
zero                 JOBS=0                                refused
zero-in-cmake's      CMAKE_BUILD_PARALLEL_LEVEL=0          refused
ROWS

# Installing: through sudo unless run as root, and only what is missing.
run run.sh FAKE_UID=1000 MISSING=ninja-build
called "sudo apt-get install -y -q ninja-build" || fail "not root: not installed through sudo"
run run.sh FAKE_UID=0 MISSING=ninja-build
called "apt-get install -y -q ninja-build" || fail "root: not installed"
grep -q "^sudo" "$CALLS" && fail "root: sudo used"
run run.sh FAKE_UID=1000
grep -q "^sudo\|^apt-get" "$CALLS" && fail "nothing missing: installs all the same"

[ $failures -eq 0 ] && echo "All checks of the README's commands passed."
exit $((failures > 0))
