#!/usr/bin/env python3
"""Runs the benchmarks, unchanged and slowed, and writes their verdicts into bench/README.md.

    python3 bench/report.py [--build DIR] [--probe-build DIR] [--display N] [--runs 3]
                            [--unchanged-runs N] [--only KIND ...] [--functions F ...]
                            [--most ROUNDS] [--nice] [NAME ...]
    python3 bench/report.py --table-only
    python3 bench/report.py --merge FILE ...

Each benchmark named (all of bench/CMakeLists.txt when none is) runs RUNS
times in each of its settings (the unchanged one --unchanged-runs times, RUNS
when not given):
  unchanged        the Release build (build-bench) as it is;
  paint 0.25       BENCH_SLOWER=0.25: processor work of a quarter of the path
                   spent at its window's first paint (bench_startup also 0.15);
  work F           the probe build (build-probe, TRAINER_BENCH_PROBE=ON) with
                   BENCH_SLOWER=0.25 spent in the program's function F
                   (BENCH_SLOWER_IN=F; bench_startup 0.15), for every function
                   F a figure of the benchmark guards (GUARDS below);
  wait F           the probe build with a wait of 10 ms (BENCH_WAIT=10) in F;
  probe unchanged  the probe build with nothing slowed: what its probe costs.
--only keeps the settings named by their kind (unchanged, paint, work, wait,
probe), --functions the proofs in the functions named; --most passes ROUNDS as the benchmarks' first argument (their most
rounds), which a row shows; --nice runs them under nice.

Every run's result is kept in bench/runs.jsonl, the runs of a benchmark and
setting in the same load band run again taking the place of the earlier ones;
the table and the summary in bench/README.md are written from all the runs
kept there, one row per figure and load band, so that a run of some
benchmarks, or at another load, leaves the others' rows as they were, each row
saying when and at what load its runs were made. The bands, by the load at a
run's start and end on its processors: quiet (both below 2), busy (their mean 8
or more, neither above twice the processors, the most a run judges at) and
between. --table-only runs nothing.
--merge keeps the runs that report.py run elsewhere (side by side, each with
a --runs-file of its own) kept in each FILE, by the same rule, and runs nothing.
Without --display each run makes a display of its own with xvfb-run -a; with
--display N every run draws on the display :N already running.
"""
import argparse
import datetime
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
README = os.path.join(HERE, "README.md")
RUNS = os.path.join(HERE, "runs.jsonl")
FIGURE = re.compile(r"^(?P<figure>.*?): processor ratio (?P<ratio>[\d.]+) \(99 %: (?P<lower>\S+) to (?P<upper>\S+); "
                    r"(?P<rounds>\d+) rounds\)")
TARGET = re.compile(r"; target (?P<target>[\d.]+): (?P<verdict>within|over), (?P<by>by [^;]*)")
WAITED = re.compile(r"; waited without working (?P<wait>-?[\d.]+) ms beyond the floor")
WAIT_VERDICT = re.compile(r"; waits \(most (?P<most>[\d.]+) ms beyond the floor\): (?P<verdict>within|over), ")
ENTERED = re.compile(r"entered in (?P<entered>\d+) of (?P<of>\d+) program rounds")
LOAD = re.compile(r"^load ([\d.]+) at the start, ([\d.]+) at the end, on (\d+) processors")
EXIT = {0: "within", 1: "over", 3: "not judged (too busy)"}
WAIT_MS = "10"

# The functions of the program each judged figure guards, by benchmark and
# the start of the figure's name: its window's constructor or load, its
# handler, the program's start. A function's proof is the figure over with
# the function 25 % of the path slower, and over with a wait in it.
GUARDS = {
    "bench_startup": {"start to the main menu": ["startup::run", "Form59::Form59"]},
    "bench_exam_start": {
        "\"进入模拟考试系统\"": ["Form21::Command4_Click", "Form10::Form10"],
        "first \"确定\"": ["Form10::Command2_Click", "Form65::Form_Load"],
        "\"确定\" pressed as soon": ["Form65::Form65", "Form10::Command2_Click"],
        "later \"确定\"": ["Form10::Command2_Click", "Form65::Form_Load"],
    },
    "bench_banks": {"parse of all twenty": ["bank::parse"]},
    "bench_written_paper": {
        "opening the paper": ["written::openPaper", "Form11::Form11"],
        "hand-in to the result sheet": ["written::handIn"],
        "first answer": ["Form11::Optbutton_Click", "Form60::Form60"],
    },
    "bench_unit_choice": {"unit chosen": ["Form4::Combo1_Click", "Form3::Form3"]},
    "bench_paper_sections": {
        "first show of Form35": ["Form35::Form35", "Form35::ShowMultipleChoiceQuestion"],
        "card click": ["paper::SectionWindow::Command9_Click"],
        "下一题": ["Form16::Image3_Click"],
        "first jump into Form28": ["Form28::Form28", "Form28::Form_Load"],
        "最后一题": ["Form28::Form28", "paper::enterLastQuestion"],
    },
    "bench_exercise_switch": {
        "\"选择题\" to the single-choice": ["ChoiceWindow::List1_Click"],
        "\"选择题\" of the short answers": ["Form26::List1_Click"],
    },
    "bench_cloze_judging": {"first judging": ["Form68::Option1_Click", "Form71::Form71"]},
    "bench_paper_hand_in": {"confirmed hand-in": ["paper::SectionWindow::Image5_Click", "paper::handInPaper"]},
    "bench_open_button": {"set 13 question 25": ["legacy::pressOpenButton"]},
    "bench_legacy_window": {"set 9 loaded and painted": ["Form63::Form63", "Form63::Form_Load"]},
    "bench_paper_start": {"exam loader's tick": ["Form27::Timer1_Timer", "paper::beginTimedPaper"]},
}
# The start is also proven 15 % slower; everything else 25 %.
SHARES = {"bench_startup": ["0.25", "0.15"]}
# The unchanged runs a figure needs in a band, each within by its bounds, to show both there.
UNCHANGED_RUNS = 10
# The load bands a run is kept and shown in, by its load at start and end.
BANDS = ["quiet", "busy", "between"]


def quiet_load():
    """The load below which a run is quiet: the benchmarks' own (kQuietLoad in bench_support.h), by which a figure
    with a target per load band chooses its quiet one, so that a run kept as quiet was judged by it."""
    with open(os.path.join(HERE, "bench_support.h"), encoding="utf-8") as f:
        return float(re.search(r"constexpr double kQuietLoad = ([\d.]+);", f.read()).group(1))


QUIET_BELOW, BUSY_FROM = quiet_load(), 8


def band(record):
    """The load band of a run: quiet when its load at start and end stayed below 2, busy when their mean was 8 or
    more and neither was above twice the processors (the most at which a run judges), between otherwise (a run too
    busy to judge among them)."""
    load = record["load"]
    if not load:
        return "between"
    if max(load[0], load[1]) < QUIET_BELOW:
        return "quiet"
    if (load[0] + load[1]) / 2 >= BUSY_FROM and max(load[0], load[1]) <= 2 * load[2]:
        return "busy"
    return "between"


def benchmarks():
    with open(os.path.join(HERE, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.findall(r"^trainer_benchmark\((\w+) ", f.read(), re.M)


def guarded(name, figure):
    for start, functions in GUARDS.get(name, {}).items():
        if figure.startswith(start):
            return functions
    return []


def settings(name):
    """Every setting a benchmark runs in: (kind, share or wait, function)."""
    out = [("unchanged", None, None)]
    out += [("paint", share, None) for share in SHARES.get(name, ["0.25"])]
    out.append(("probe", None, None))
    functions = []
    for fs in GUARDS.get(name, {}).values():
        functions += [f for f in fs if f not in functions]
    for f in functions:
        out += [("work", share, f) for share in SHARES.get(name, ["0.25"])]
        out.append(("wait", WAIT_MS, f))
    return out


def label(kind, amount, function):
    if kind in ("unchanged", "probe"):
        return kind
    if kind == "paint":
        return "paint %s" % amount
    if kind == "work":
        return "%s: %s" % (function, amount)
    return "%s: wait %s ms" % (function, amount)


def parse(line):
    match = FIGURE.match(line)
    if not match:
        return None
    figure = match.groupdict()
    for pattern in (TARGET, WAITED, ENTERED):
        found = pattern.search(line)
        if found:
            figure.update(found.groupdict())
    found = WAIT_VERDICT.search(line)
    if found:
        figure["wait_most"], figure["wait_verdict"] = found.group("most"), found.group("verdict")
    if "printed, not judged" in line or "target" not in figure:
        return None
    return figure


def run(args, name, kind, amount, function):
    """One full run in one setting: its judged figures, its load line and exit code."""
    build = args.probe_build if kind in ("probe", "work", "wait") else args.build
    program = os.path.join(build, "bench", name)
    env = dict(os.environ)
    for variable in ("BENCH_SLOWER", "BENCH_SLOWER_MS", "BENCH_WAIT", "BENCH_WAIT_MS", "BENCH_SLOWER_IN"):
        env.pop(variable, None)
    if kind in ("paint", "work"):
        env["BENCH_SLOWER"] = amount
    if kind == "wait":
        env["BENCH_WAIT"] = amount
    if function:
        env["BENCH_SLOWER_IN"] = function
    command = [program] + ([str(args.most)] if args.most else [])
    if args.display is None:
        command = ["xvfb-run", "-a"] + command
    else:
        env["DISPLAY"] = ":%s" % args.display
        env.pop("QT_QPA_PLATFORM", None)
    if args.nice:
        command = ["nice"] + command
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    figures, load = [], None
    for line in done.stdout.splitlines():
        figure = parse(line)
        if figure:
            figures.append(figure)
        match = LOAD.match(line)
        if match:
            load = (float(match.group(1)), float(match.group(2)), int(match.group(3)))
    return figures, load, done.returncode


def read_runs():
    if not os.path.exists(RUNS):
        return []
    with open(RUNS, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def write_runs(records):
    with open(RUNS, "w", encoding="utf-8") as f:
        for r in records:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")


def measure(args, names):
    """Runs the settings asked for of every benchmark named; each setting's runs take the place of the
    earlier runs of that benchmark and setting in bench/runs.jsonl as soon as they end."""
    for name in names:
        for kind, amount, function in settings(name):
            if args.only and kind not in args.only:
                continue
            if args.functions and function and function not in args.functions:
                continue
            fresh = []
            runs = args.unchanged_runs if kind == "unchanged" and args.unchanged_runs else args.runs
            for i in range(runs):
                figures, load, code = run(args, name, kind, amount, function)
                fresh.append({"name": name, "kind": kind, "amount": amount, "function": function, "figures": figures,
                              "load": load, "code": code, "most": args.most, "display": args.display,
                              "when": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M")})
                print("%s %s run %d: exit %d (%s), load %s" % (name, label(kind, amount, function), i + 1, code,
                                                               EXIT.get(code, "failed"), load), file=sys.stderr)
            keep(fresh)


def setting_of(record):
    return record["name"], record["kind"], record["amount"], record["function"]


def keep(fresh):
    """Keeps runs of one setting, each taking the place of the earlier runs of that setting in its own load band."""
    replaced = {(setting_of(r), band(r)) for r in fresh}
    write_runs([r for r in read_runs() if (setting_of(r), band(r)) not in replaced] + fresh)


def merge(path):
    """Keeps the runs another report.py kept in `path` (--runs-file), setting by setting, as if made here."""
    with open(path, encoding="utf-8") as f:
        records = [json.loads(line) for line in f if line.strip()]
    for setting in dict.fromkeys(setting_of(r) for r in records):
        keep([r for r in records if setting_of(r) == setting])


def cell(results):
    """The runs of one setting for one figure: each ratio (and wait) with its verdict, and how many were over."""
    if not results:
        return "not run", None
    parts = []
    for f, judged, most in results:
        over = f.get("verdict") == "over" or f.get("wait_verdict") == "over"
        text = "%s" % f["ratio"]
        if "wait" in f:
            text += " / %s ms" % f["wait"]
        if "entered" in f:
            text += " (in %s of %s)" % (f["entered"], f["of"])
        if most:
            text += " [most %s]" % most
        if f.get("by", "").startswith("by the median"):
            text += " [by the median]"
        parts.append(text + (" **over**" if over else " within") + ("" if judged else " not judged"))
    judged = [f for f, j, _ in results if j]
    over = sum(1 for f in judged if f.get("verdict") == "over" or f.get("wait_verdict") == "over")
    return "%s; over in %d of %d judged" % (", ".join(parts), over, len(judged)), (over, len(judged), len(results))


def judged(record):
    """Whether a run judged its figures: it said its load, and the load was not above twice the processors
    (the benchmark's own rule); not from its exit code, which xvfb-run may replace with its own."""
    load = record["load"]
    return bool(load) and max(load[0], load[1]) <= 2 * load[2]


def split(figure):
    """What is timed, and its floor, from a figure's name ("..., against ...")."""
    for against in (", against ", " against "):
        timed, _, floor = figure.rpartition(against)
        if timed:
            return timed, floor
    return figure, ""


def table(records, runs):
    """The rows of every judged figure of the runs kept, and what they show."""
    rows, shown, missing = [], [], []
    names = [n for n in benchmarks() if any(r["name"] == n for r in records)]
    for name, load_band in [(n, b) for n in names for b in BANDS]:
        mine = [r for r in records if r["name"] == name and band(r) == load_band]
        if not mine:
            continue
        results, order, loads, when, processors = {}, [], [], [], os.cpu_count()
        for r in mine:
            if r["load"]:
                loads.append(max(r["load"][0], r["load"][1]))
                processors = r["load"][2]
            when.append(r["when"])
            for f in r["figures"]:
                if f["figure"] not in results:
                    results[f["figure"]] = {}
                    order.append(f["figure"])
                key = (r["kind"], r["amount"], r["function"])
                results[f["figure"]].setdefault(key, []).append((f, judged(r), r.get("most")))
        for figure in order:
            timed, floor = split(figure)
            by = results[figure]
            # Every target the runs were judged by, where a target changed between them.
            target = ", ".join(dict.fromkeys(f["target"] for rs in by.values() for f, _, _ in rs if "target" in f))
            unchanged, kept = cell(by.get(("unchanged", None, None), []))
            # Within in every unchanged run, at least UNCHANGED_RUNS of them, each judged and each decided by its
            # bounds (runs kept before the reason was noted do not show that).
            bounded = all(str(f.get("by", "")).startswith("by its") for f, _, _ in by.get(("unchanged", None, None), []))
            holds = kept is not None and kept[0] == 0 and kept[1] == kept[2] >= max(runs, UNCHANGED_RUNS) and bounded
            proofs, lacking = [], []
            wanted = [("paint", s, None) for s in SHARES.get(name, ["0.25"])]
            for function in guarded(name, figure):
                wanted += [("work", s, function) for s in SHARES.get(name, ["0.25"])] + [("wait", WAIT_MS, function)]
            for key in wanted:
                text, counts = cell(by.get(key, []))
                proofs.append("%s: %s" % (label(*key), text))
                if counts is None or not (counts[0] == counts[1] == counts[2] == runs):
                    lacking.append(label(*key))
            probe, _ = cell(by.get(("probe", None, None), []))
            shows = holds and not lacking
            (shown if shows else missing).append((name, load_band, timed, holds, lacking, kept))
            rows.append("| `%s` | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |" % (
                name, load_band, timed, floor, target, unchanged, "; ".join(proofs), probe, "yes" if shows else "**no**",
                "%.1f to %.1f on %d" % (min(loads), max(loads), processors) if loads else "?",
                "%s to %s" % (min(when), max(when))))
    return rows, shown, missing


def within_of(counts):
    """How many of the unchanged runs judged were within, of how many."""
    return "within in %d of %d judged unchanged runs" % (counts[1] - counts[0], counts[1]) if counts else "no unchanged run"


def summary(shown, missing, runs):
    lines = ["%d judged figures show both in a load band, in the runs kept (the unchanged program within in each of "
             "at least %d judged runs, each decided by its bounds, over in each of %d runs of every proof); %d do not "
             "yet." % (len(shown), max(runs, UNCHANGED_RUNS), runs, len(missing))]
    for name, load_band, timed, _, _, counts in shown:
        lines.append("- `%s`, %s, %s: shows both (%s)." % (name, load_band, timed, within_of(counts)))
    for name, load_band, timed, holds, lacking, counts in missing:
        why = []
        if not holds:
            why.append("unchanged, %s%s" % (within_of(counts), "" if counts is None else ", or not each by its bounds"))
        if lacking:
            why.append("slowed, not over in each of %d judged runs (or not run): %s" % (runs, ", ".join(lacking)))
        lines.append("- `%s`, %s, %s: %s." % (name, load_band, timed, "; ".join(why)))
    return "\n".join(lines)


def replace_between(text, begin, end, body):
    if begin in text and end in text:
        head, rest = text.split(begin, 1)
        return head + begin + body + "\n" + end + rest.split(end, 1)[1]
    return text + "\n" + begin + body + "\n" + end + "\n"


def main():
    global RUNS
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*")
    root = os.path.dirname(HERE)
    parser.add_argument("--build", default=os.path.join(root, "build-bench"))
    parser.add_argument("--probe-build", default=os.path.join(root, "build-probe"))
    parser.add_argument("--display", help="draw on the running display :N instead of xvfb-run -a")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--unchanged-runs", type=int, help="runs of the unchanged setting (RUNS when not given)")
    parser.add_argument("--only", nargs="+", choices=["unchanged", "paint", "work", "wait", "probe"])
    parser.add_argument("--functions", nargs="+", metavar="F", help="of the guarded functions, only these")
    parser.add_argument("--most", type=int, help="the benchmarks' most rounds (their first argument)")
    parser.add_argument("--nice", action="store_true", help="run the benchmarks under nice")
    parser.add_argument("--table-only", action="store_true", help="run nothing: write the table from the runs kept")
    parser.add_argument("--no-write", action="store_true", help="print the table only")
    parser.add_argument("--merge", nargs="+", metavar="FILE", default=[],
                        help="keep the runs another report.py kept in FILE (its --runs-file), then run nothing")
    parser.add_argument("--runs-file", default=RUNS, help="keep the runs here (bench/runs.jsonl)")
    parser.add_argument("--readme", default=README, help="write the table here (bench/README.md)")
    args = parser.parse_args()
    RUNS = args.runs_file
    for path in args.merge:
        merge(path)
    if not args.table_only and not args.merge:
        measure(args, args.names or benchmarks())
    rows, shown, missing = table(read_runs(), args.runs)
    body = "\n".join([
        "Written by `python3 bench/report.py` from the runs kept in `%s`, %d of each setting or more; each "
        "row is one figure in one load band (quiet: load below %d at start and end; busy: their mean %d or more, "
        "neither above twice the processors; between), and "
        "says when and at what load its runs were made. A cell lists each run's processor ratio / wait beyond "
        "the floor (ms), in how many program rounds the slowed function was entered, the most rounds when fewer "
        "were asked for, and the verdict." % (os.path.relpath(RUNS, root), args.runs, QUIET_BELOW, BUSY_FROM),
        "",
        "| benchmark | load band | timed | floor | target | unchanged | slowed (at the paint; in each function it guards, 25 %% "
        "of the path and a wait of %s ms) | probe build unchanged | shows both | load (most of start and end) | "
        "runs made (UTC) |" % WAIT_MS,
        "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |",
        *rows,
    ])
    print(body)
    print(summary(shown, missing, args.runs))
    if not args.no_write:
        with open(args.readme, encoding="utf-8") as f:
            readme = f.read()
        readme = replace_between(readme, "<!-- table: begin -->\n", "<!-- table: end -->", body)
        readme = replace_between(readme, "<!-- summary: begin -->\n", "<!-- summary: end -->",
                                 summary(shown, missing, args.runs))
        with open(args.readme, "w", encoding="utf-8") as f:
            f.write(readme)


if __name__ == "__main__":
    main()
