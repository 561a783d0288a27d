#!/usr/bin/env python3
"""Judges one build of the program against another, figure by figure, on this machine, in one run.

    python3 bench/compare.py [--base REF|DIR] [--head REF|DIR] [--base-proof SLOWING] [--head-proof SLOWING] [NAME ...]

BASE is by default the last landed main (`main`, else `origin/main`), HEAD the working tree; each is a git ref or a
source folder. HEAD's benchmarks (its bench/) are the instrument: they are built against each side's sources, in a
Release build of their own under the cache folder (~/.cache/trainer-bench), which later runs on the same sources
reuse; a ref is exported there with `git archive`, the working tree never touched. `--head-proof SLOWING` builds HEAD as
a proof build (SLOWING as TRAINER_PROOF: "Form65::Form_Load=slower:25", "Form59::Form59=wait:10"), in a folder of its
own. NAME picks benchmarks (bench_startup, ...); all by default. The environment reaches every process on both sides.

The benchmarks of both sides run in alternation, in batches of a few rounds (one process a side), the side that goes
first turning from batch to batch; a batch's two processes are one pair. Then one judge for every figure (the rules
below, written once). Exit 0 when no figure is slower, 1 when one is (each named), 2 when a side could not be built
or a benchmark failed, 3 when the machine was too busy to judge.
"""
import argparse
import fcntl
import hashlib
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# The judge's rules, for every figure alike.
# The unit is the process, not the round: the rounds of one process share its processor, its memory and its moment,
# and are not chance draws apart from each other. One processor here takes a third less time than another for the Word
# press, less than half for its floor's file calls, and a process mostly keeps its processor: two builds of one commit,
# paired round for round over three processes a side, read 2.03 "slower" in the Word press. So each side's figure in
# a batch is the median of its rounds, and a batch's two processes are one pair.
# Slower: HEAD's processor time over BASE's, the median of the pairs' ratios, above this (10 % slower). Each side's
# time is taken over its plain floor's in the same round, on the same processor and in the same process: what speeds or
# slows one process as a whole (its memory, the load of its moment) moves both alike and mostly cancels, while the
# program's own work moves the program alone (two builds of one commit, busy, read 1.37 in one figure without it,
# though each over its own floor read 4.50 and 4.65).
SLOWER_RATIO = 1.10
# Or HEAD waiting without working beyond what BASE waits, the median of the pairs' differences, by more than this in
# each path of a round: a sleep, a lock or the window system's answer, which processor time does not count.
SLOWER_WAIT_MS = 5.0
# The median's bounds, from the order of the values alone (no assumption about their spread): 99 %, 0.5 % a side.
BOUNDS_ALPHA = 0.005
# Rounds a side's process runs. On a machine of alike processors the batches' ratios spread mostly from round to round,
# not from process to process (a process's figure moves as the median of more rounds does): two builds of one commit,
# busy (load 13 on 8 processors), 54 processes a side, spread the ratios a third to a half less with the median of 9
# rounds than of 3, and a process costs little beyond its rounds. Quiet, nine decide most figures within 8 to 15
# batches.
ROUNDS_A_PROCESS = 9
# Too busy to judge: the one-minute load average above twice the processors, at the run's start or its end.
MOST_LOAD_PER_PROCESSOR = 2.0
# The distance to the limit: what a candidate waits for, from the press (or the program's start) to the painted
# window. A figure is near the limit when HEAD's median clock time of one path reaches 80 % of it.
LIMIT_MS = {"click": 100.0, "start": 500.0}
NEAR_SHARE = 0.8
# The virtual X server of a run's own runs at this niceness, so that on a busy machine the program's waits for the
# display are its own and not the server's turn at a processor (the priority a desktop gives its display server).
X_SERVER_NICENESS = -10

SLOWER, WITHIN, UNDECIDED = "slower", "within", "undecided"
EXIT_NONE_SLOWER, EXIT_SLOWER, EXIT_FAILED, EXIT_TOO_BUSY = 0, 1, 2, 3


def median(values):
    v = sorted(values)
    return v[len(v) // 2]


def median_interval(values, alpha=BOUNDS_ALPHA):
    """The median and its bounds: the k-th smallest and k-th largest values, for the largest k such that k or more
    of n values fall below (or above) the median by chance with probability at most alpha each; with too few values,
    none (minus and plus infinity)."""
    v = sorted(values)
    n = len(v)
    below, k = 0.0, 0
    for j in range(n):
        below += math.comb(n, j) / 2.0**n  # P(B <= j), B ~ Binomial(n, 1/2)
        if below > alpha:
            break
        k = j + 1
    if k == 0:
        return (-math.inf, median(v), math.inf)
    return (v[k - 1], median(v), v[n - k])


def place(bounds, most):
    """Slower when the lower bound is above `most`, within when the upper bound is at most it, else undecided."""
    lower, _, upper = bounds
    if lower > most:
        return SLOWER
    if upper <= most:
        return WITHIN
    return UNDECIDED


def judge(pairs):
    """One figure's verdict from its paired batches [(base_rounds, head_rounds)], each batch a process a side and its
    rounds as the benchmark printed them."""
    paths = pairs[0][0][0].get("paths", 1)

    def level(rounds):
        return median([r["cpu"] / r["floor_cpu"] for r in rounds])

    ratio = median_interval([level(h) / level(b) for b, h in pairs])
    verdict = {"pairs": len(pairs), "rounds": sum(len(h) for _, h in pairs), "ratio": ratio,
               "ratio_place": place(ratio, SLOWER_RATIO), "wait": None}
    places = [verdict["ratio_place"]]
    if all(r.get("wait") is not None for b, h in pairs for r in b + h):
        wait = median_interval([(median([r["wait"] for r in h]) - median([r["wait"] for r in b])) / paths
                                for b, h in pairs])
        verdict["wait"] = wait
        verdict["wait_place"] = place(wait, SLOWER_WAIT_MS)
        places.append(verdict["wait_place"])
    verdict["place"] = SLOWER if SLOWER in places else UNDECIDED if UNDECIDED in places else WITHIN
    return verdict


def too_busy(load_at_start, load_at_end, processors):
    return max(load_at_start, load_at_end) > MOST_LOAD_PER_PROCESSOR * processors


def near_limit(kind, wall_ms_per_path):
    return wall_ms_per_path >= NEAR_SHARE * LIMIT_MS[kind]


def first_side(batch):
    """Which side runs first in a batch: BASE in even batches, HEAD in odd ones."""
    return ("base", "head") if batch % 2 == 0 else ("head", "base")


PROOF_LINE = re.compile(r"^proof (\S+): entered (\d+) times$")


def read_output(stdout, stderr):
    """A benchmark run's rounds, figure by figure in the order printed, and the times each of its proof's functions
    was entered, over every process of it: {slowing: times} (None in a build without a proof)."""
    figures = {}
    for line in stdout.splitlines():
        if line.startswith("{"):
            r = json.loads(line)
            figures.setdefault(r["figure"], []).append(r)
    entered = None
    for line in stderr.splitlines():
        m = PROOF_LINE.match(line.strip())
        if m:
            entered = entered or {}
            entered[m.group(1)] = entered.get(m.group(1), 0) + int(m.group(2))
    return figures, entered


def add_entries(into, entered):
    """Times entered, added up over runs: {slowing: times}, None while no run was a proof build."""
    if entered is None:
        return into
    into = dict(into or {})
    for slowing, times in entered.items():
        into[slowing] = into.get(slowing, 0) + times
    return into


def exit_code(verdicts, busy):
    if busy:
        return EXIT_TOO_BUSY
    return EXIT_SLOWER if any(v["place"] == SLOWER for v in verdicts.values()) else EXIT_NONE_SLOWER


# --- the two sides: sources, builds -------------------------------------------------------------------------------


def git(*args, cwd=ROOT):
    return subprocess.run(["git", *args], cwd=cwd, check=True, capture_output=True, text=True).stdout.strip()


def default_base():
    for ref in ("main", "origin/main"):
        if subprocess.run(["git", "rev-parse", "--verify", "-q", ref + "^{commit}"], cwd=ROOT,
                          capture_output=True).returncode == 0:
            return ref
    sys.exit("compare.py: no main or origin/main to compare with; name one with --base")


def sources(tree, cache):
    """A side's source folder: the folder itself, or the ref exported once into the cache (never the work tree)."""
    if os.path.isdir(tree):
        return os.path.abspath(tree), os.path.abspath(tree)
    commit = git("rev-parse", "--verify", tree + "^{commit}")
    folder = os.path.join(cache, commit, "src")
    if not os.path.isdir(folder):
        os.makedirs(os.path.dirname(folder), exist_ok=True)
        partial = tempfile.mkdtemp(dir=os.path.dirname(folder))
        archive = subprocess.Popen(["git", "archive", commit], cwd=ROOT, stdout=subprocess.PIPE)
        subprocess.run(["tar", "-x", "-C", partial], stdin=archive.stdout, check=True)
        if archive.wait() != 0:
            sys.exit("compare.py: git archive %s failed" % commit)
        try:
            os.rename(partial, folder)
        except OSError:
            # Another run exported the same commit meanwhile: its export is this one's.
            shutil.rmtree(partial)
            if not os.path.isdir(folder):
                raise
    return folder, "%s (%s)" % (tree, commit[:10])


def build_folder(cache, program, instrument, proof):
    """One build folder for each source tree, instrument and proof: two runs at once, proving different functions
    of one tree, never build into each other's folder."""
    key = hashlib.sha1("\0".join([program, instrument, proof or ""]).encode()).hexdigest()[:16]
    return os.path.join(cache, "builds", key)


def build(program, instrument, proof, cache, jobs, names):
    """Builds the instrument's benchmarks against `program` (Release; ccache where there is one) and returns the
    folder. The same sources, instrument and proof reuse the same folder; a run building it holds the folder's lock,
    so that another run at once waits for the build rather than building into it or running half-built programs."""
    folder = build_folder(cache, program, instrument, proof)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, ".compare-lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return build_locked(folder, program, instrument, proof, jobs, names)


def build_locked(folder, program, instrument, proof, jobs, names):
    if not os.path.exists(os.path.join(folder, "CMakeCache.txt")):
        configure = ["cmake", "--no-warn-unused-cli", "-S", instrument, "-B", folder, "-DCMAKE_BUILD_TYPE=Release",
                     "-DTRAINER_SOURCE=" + program, "-DTRAINER_PROOF=" + (proof or "")]
        if shutil.which("ninja") and not os.path.exists(os.path.join(folder, "CMakeCache.txt")):
            configure += ["-G", "Ninja"]
        if shutil.which("ccache"):
            configure += ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_C_COMPILER_LAUNCHER=ccache"]
        if subprocess.run(configure, stdout=subprocess.DEVNULL).returncode != 0:
            return None
    targets = ["--target", *names] if names else []
    if subprocess.run(["cmake", "--build", folder, "-j", str(jobs), *targets], stdout=subprocess.DEVNULL).returncode:
        return None
    return folder


class Display:
    """The display the benchmarks draw on: the one given (DISPLAY, or a Qt platform named), else a virtual X server
    of this run's own, ended with it, raised to X_SERVER_NICENESS where this user may (else said so)."""

    def __init__(self, environment):
        self.server = None
        self.raised = False
        if environment.get("DISPLAY") or environment.get("QT_QPA_PLATFORM"):
            return
        if not shutil.which("Xvfb"):
            sys.exit("compare.py: no display to draw on: set DISPLAY or QT_QPA_PLATFORM, or install Xvfb")
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
                                        "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            environment["DISPLAY"] = ":" + f.readline().strip()
        try:
            os.setpriority(os.PRIO_PROCESS, self.server.pid, X_SERVER_NICENESS)
            self.raised = True
        except OSError:
            print("compare.py: the virtual X server's priority could not be raised (niceness %d needs CAP_SYS_NICE or "
                  "a nice limit); on a busy machine its waits for the display read noisier" % X_SERVER_NICENESS,
                  flush=True)

    def end(self):
        if self.server:
            self.server.terminate()
            self.server.wait()


# --- the run ------------------------------------------------------------------------------------------------------


def run_batch(folder, name, samples, environment):
    done = subprocess.run([os.path.join(folder, name), "--samples", str(samples)], env=environment,
                          capture_output=True, text=True)
    if done.returncode != 0:
        sys.stderr.write(done.stderr[-2000:])
        return None
    return read_output(done.stdout, done.stderr)


def show(name, figure, verdict, pairs):
    ratio, wait = verdict["ratio"], verdict["wait"]
    base_rounds, head_rounds = [r for b, _ in pairs for r in b], [r for _, h in pairs for r in h]
    text = "%s: %s: %s\n    processor over the floor HEAD/BASE %.3f (99 %%: %.3f to %.3f; %d processes a side, " \
           "%d rounds)" % (name, figure, verdict["place"].upper(), ratio[1], ratio[0], ratio[2], verdict["pairs"],
                           verdict["rounds"])
    if wait is not None:
        text += "; waited beyond BASE %+.1f ms a path (99 %%: %+.1f to %+.1f)" % (wait[1], wait[0], wait[2])
    else:
        text += "; waits not measured"
    kind, paths = head_rounds[0]["kind"], head_rounds[0].get("paths", 1)
    lines = [text]
    for label, rounds in (("HEAD", head_rounds), ("BASE", base_rounds)):
        wall = median([r["wall"] for r in rounds]) / paths
        floor_ratio = median([r["cpu"] / r["floor_cpu"] for r in rounds])
        near = ", NEAR THE LIMIT" if label == "HEAD" and near_limit(kind, wall) else ""
        floor_wall = median([r["floor_wall"] for r in rounds]) / paths
        lines.append("    %s: %.1f ms from the %s to the painted window (limit %d ms)%s; %.2f times its plain floor's "
                     "processor time (the floor's clock %.1f ms)" % (
                         label, wall, "start" if kind == "start" else "press", LIMIT_MS[kind], near, floor_ratio,
                         floor_wall))
    print("\n".join(lines), flush=True)


def arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--base", help="a git ref or a source folder (default: main, else origin/main)")
    parser.add_argument("--head", default=ROOT, help="a git ref or a source folder (default: the working tree)")
    parser.add_argument("--base-proof", help="build BASE as a proof build: NAME=slower:PERCENT, NAME=wait:MS, "
                        "NAME=painted:PERCENT or NAME=start:PERCENT")
    parser.add_argument("--head-proof", help="build HEAD as a proof build: NAME=slower:PERCENT, NAME=wait:MS, "
                        "NAME=painted:PERCENT or NAME=start:PERCENT")
    parser.add_argument("--cache", default=os.path.join(os.path.expanduser("~"), ".cache", "trainer-bench"))
    parser.add_argument("--jobs", type=int, help="build jobs (default: JOBS, else CMAKE_BUILD_PARALLEL_LEVEL, else "
                        "one a processor)",
                        default=int(os.environ.get("JOBS") or os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or
                                    os.cpu_count() or 1))
    parser.add_argument("--batch", type=int, default=ROUNDS_A_PROCESS, help="rounds a side's process runs")
    parser.add_argument("--first", type=int, default=8, help="batches before the first verdict (eight is the fewest "
                        "with bounds at 99 %%)")
    parser.add_argument("--most", type=int, default=35, help="batches at most while undecided")
    parser.add_argument("names", nargs="*", metavar="NAME")
    return parser.parse_args(argv)


def main(argv=None):
    args = arguments(argv)

    base_src, base_label = sources(args.base or default_base(), args.cache)
    head_src, head_label = sources(args.head, args.cache)
    instrument = os.path.join(head_src, "bench")
    folders = {}
    for side, program, proof in (("base", base_src, args.base_proof), ("head", head_src, args.head_proof)):
        print("building %s: %s%s" % (side.upper(), base_label if side == "base" else head_label,
                                     ", proof " + proof if proof else ""), flush=True)
        folders[side] = build(program, instrument, proof, args.cache, args.jobs, args.names)
        if not folders[side]:
            print("compare.py: %s could not be built" % side.upper())
            return EXIT_FAILED
    with open(os.path.join(folders["head"], "benchmarks.txt")) as f:
        names = args.names or [n for n in f.read().split() if n]

    processors = os.cpu_count() or 1
    load_at_start = os.getloadavg()[0]
    if too_busy(load_at_start, 0, processors):
        print("load %.1f on %d processors: NOT JUDGED, the machine is too busy" % (load_at_start, processors))
        return EXIT_TOO_BUSY
    environment = dict(os.environ)
    display = Display(environment)
    verdicts, entered = {}, {"base": None, "head": None}
    try:
        for name in names:
            batches = {}  # figure -> [(base_rounds, head_rounds)], a pair of processes each
            decided = {}
            head_entered = None
            batch = 0
            while True:
                ran = {}
                for side in first_side(batch):
                    out = run_batch(folders[side], name, args.batch, environment)
                    if out is None:
                        print("compare.py: %s failed on %s" % (name, side.upper()))
                        return EXIT_FAILED
                    ran[side] = out[0]
                    entered[side] = add_entries(entered[side], out[1])
                    if side == "head":
                        head_entered = add_entries(head_entered, out[1])
                batch += 1
                for figure in ran["head"]:
                    if ran["base"].get(figure) and ran["head"][figure]:
                        batches.setdefault(figure, []).append((ran["base"][figure], ran["head"][figure]))
                if batch < args.first:
                    continue
                for figure, pairs in batches.items():
                    if figure not in decided:
                        v = judge(pairs)
                        if v["place"] != UNDECIDED or batch >= args.most:
                            decided[figure] = v
                if len(decided) == len(batches):
                    break
            for figure, v in decided.items():
                verdicts["%s: %s" % (name, figure)] = v
                show(name, figure, v, batches[figure])
            if head_entered:
                reached = ["%s (%d)" % (s.split("=")[0], n) for s, n in head_entered.items() if n]
                print("    HEAD's proof functions %s reached: %s" % (name, ", ".join(reached) or "none"), flush=True)
    finally:
        display.end()

    load_at_end = os.getloadavg()[0]
    busy = too_busy(load_at_start, load_at_end, processors)
    for side, proof in (("base", args.base_proof), ("head", args.head_proof)):
        for slowing in (proof.split(",") if proof else []):
            times = (entered[side] or {}).get(slowing, 0)
            print("%s proof %s: its function entered %d times%s" % (
                side.upper(), slowing, times, "" if times else " -- NOT A PROOF: no process of the runs reached it"))
    print("load %.1f at the start, %.1f at the end, on %d processors (judged up to %g)" % (
        load_at_start, load_at_end, processors, MOST_LOAD_PER_PROCESSOR * processors))
    code = exit_code(verdicts, busy)
    if code == EXIT_TOO_BUSY:
        print("NOT JUDGED: the machine was too busy")
    else:
        slower = [f for f, v in verdicts.items() if v["place"] == SLOWER]
        undecided = [f for f, v in verdicts.items() if v["place"] == UNDECIDED]
        for f in slower:
            print("SLOWER: " + f)
        for f in undecided:
            print("UNDECIDED: " + f)
        print("%d figures: %d slower, %d undecided, %d within" % (
            len(verdicts), len(slower), len(undecided), len(verdicts) - len(slower) - len(undecided)))
    return code


if __name__ == "__main__":
    sys.exit(main())
