#!/usr/bin/env python3
"""Runs the benchmarks, unchanged and slowed, and writes their verdicts into bench/README.md.

    python3 bench/report.py [--build DIR] [--display N] [--runs 3] [NAME ...]

Each benchmark named (all of bench/CMakeLists.txt when none is) runs RUNS
times unchanged and RUNS times with BENCH_SLOWER=0.25; bench_startup also
with BENCH_SLOWER=0.15 and 0.10. Every judged figure gets one row: what is
timed, its floor, its target, and each setting's ratios and verdicts, with
the load over the runs and the display they ran on. A figure whose unchanged
runs were not all within, or whose 25 % slower runs were not all over, is
marked: it cannot show that its judge catches what it guards.

The table goes into bench/README.md between its markers and is printed too.
With --cache FILE each run's result is appended to FILE as it ends; with
--from-cache FILE... nothing runs and the table is written from such files
(runs of several report.py side by side, or a report cut short).
Without --display each run makes a display of its own with xvfb-run -a; with
--display N every run draws on the display :N already running (a window
manager there, if any, is part of what is measured).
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
JUDGED = re.compile(r"^(?P<figure>.*?): processor ratio (?P<ratio>[\d.]+) \(99 %: (?P<lower>\S+) to (?P<upper>\S+); "
                    r"(?P<rounds>\d+) rounds\).*; target (?P<target>[\d.]+): (?P<verdict>within|over), ")
LOAD = re.compile(r"^load ([\d.]+) at the start, ([\d.]+) at the end, on (\d+) processors")
EXIT = {0: "within", 1: "over", 3: "not judged (too busy)"}
SETTINGS = {"bench_startup": ["0.25", "0.15", "0.10"]}


def benchmarks():
    with open(os.path.join(HERE, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.findall(r"^trainer_benchmark\((\w+) ", f.read(), re.M)


def run(build, name, display, slower):
    """One full run: its judged figures, its load line and exit code."""
    program = os.path.join(build, "bench", name)
    env = dict(os.environ)
    env.pop("BENCH_SLOWER", None)
    env.pop("BENCH_SLOWER_MS", None)
    if slower:
        env["BENCH_SLOWER"] = slower
    if display is None:
        command = ["xvfb-run", "-a", program]
    else:
        env["DISPLAY"] = ":%s" % display
        env.pop("QT_QPA_PLATFORM", None)
        command = [program]
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    figures, load = [], None
    for line in done.stdout.splitlines():
        match = JUDGED.match(line)
        if match:
            figures.append(match.groupdict())
        match = LOAD.match(line)
        if match:
            load = (float(match.group(1)), float(match.group(2)), int(match.group(3)))
    return figures, load, done.returncode


def split(figure):
    """What is timed, and its floor, from a figure's name ("..., against ...")."""
    for against in (", against ", " against "):
        timed, _, floor = figure.rpartition(against)
        if timed:
            return timed, floor
    return figure, ""


def cell(results):
    """The runs of one setting for one figure: each ratio with its verdict, and how many were over.

    A run too busy to measure judged nothing: its ratio is shown with the verdict it would have had."""
    if not results:
        return "not run"
    parts = []
    for r in results:
        verdict = "**over**" if r["verdict"] == "over" else "within"
        parts.append("%s %s" % (r["ratio"], verdict) if r["judged"] else "%s not judged (%s)" % (r["ratio"], r["verdict"]))
    judged = [r for r in results if r["judged"]]
    over = sum(1 for r in judged if r["verdict"] == "over")
    return "%s; over in %d of %d judged" % (", ".join(parts), over, len(judged))


def measure(build, names, display, runs, cache):
    """Runs every setting of every benchmark named; each run's result also appended to `cache` as it ends."""
    records = []
    for name in names:
        for slower in [None, *SETTINGS.get(name, ["0.25"])]:
            for i in range(runs):
                figures, load, code = run(build, name, display, slower)
                record = {"name": name, "slower": slower, "figures": figures, "load": load, "code": code}
                records.append(record)
                if cache:
                    with open(cache, "a", encoding="utf-8") as f:
                        f.write(json.dumps(record, ensure_ascii=False) + "\n")
                print("%s BENCH_SLOWER=%s run %d: exit %d (%s), load %s" % (
                    name, slower or "0", i + 1, code, EXIT.get(code, "failed"), load), file=sys.stderr)
    return records


def rows_of(records, runs):
    """One table row per judged figure of the runs recorded."""
    rows = []
    names = []
    for r in records:
        if r["name"] not in names:
            names.append(r["name"])
    for name in names:
        settings = [None, *SETTINGS.get(name, ["0.25"])]
        table, order, loads, processors = {}, [], [], os.cpu_count()
        for r in (r for r in records if r["name"] == name):
            if r["load"]:
                loads.append(max(r["load"][0], r["load"][1]))
                processors = r["load"][2]
            for f in r["figures"]:
                if f["figure"] not in table:
                    table[f["figure"]] = {}
                    order.append(f["figure"])
                f["judged"] = r["code"] != 3
                table[f["figure"]].setdefault(r["slower"], []).append(f)
        for figure in order:
            timed, floor = split(figure)
            results = table[figure]
            unchanged, slowed = results.get(None, []), results.get("0.25", [])
            shows = (len(unchanged) == runs and all(r["judged"] and r["verdict"] == "within" for r in unchanged)
                     and len(slowed) == runs and all(r["judged"] and r["verdict"] == "over" for r in slowed))
            target = next((r["target"] for rs in results.values() for r in rs), "")
            rows.append("| `%s` | %s | %s | %s | %s | %s | %s | %s |" % (
                name, timed, floor, target, cell(unchanged),
                "; ".join("%s: %s" % (s, cell(results.get(s, []))) for s in settings[1:]),
                "yes" if shows else "**no**",
                "%.1f to %.1f on %d" % (min(loads), max(loads), processors) if loads else "?"))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*")
    parser.add_argument("--build", default=os.path.join(os.path.dirname(HERE), "build-bench"))
    parser.add_argument("--display", help="draw on the running display :N instead of xvfb-run -a")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--cache", help="append each run's result to this file as it ends")
    parser.add_argument("--from-cache", nargs="+", metavar="FILE",
                        help="run nothing: write the table from the results these files hold")
    parser.add_argument("--no-write", action="store_true", help="print the table only")
    args = parser.parse_args()
    display = "xvfb-run -a" if args.display is None else "DISPLAY=:%s" % args.display
    started = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M")
    if args.from_cache:
        records = []
        for path in args.from_cache:
            with open(path, encoding="utf-8") as f:
                records += [json.loads(line) for line in f if line.strip()]
        order = args.names or benchmarks()
        records.sort(key=lambda r: order.index(r["name"]) if r["name"] in order else len(order))
    else:
        records = measure(args.build, args.names or benchmarks(), args.display, args.runs, args.cache)
    rows = rows_of(records, args.runs)

    body = [
        "Written by `python3 bench/report.py%s` (%d runs of each setting, started %s UTC); display: %s." % (
            "" if args.display is None else " --display %s" % args.display, args.runs, started, display),
        "",
        "| benchmark | timed | floor | target | unchanged | slowed | shows both | load (most of start and end) |",
        "| --- | --- | --- | --- | --- | --- | --- | --- |",
        *rows,
    ]
    text = "\n".join(body)
    print(text)
    if not args.no_write:
        with open(README, encoding="utf-8") as f:
            readme = f.read()
        begin, end = "<!-- table: begin -->\n", "<!-- table: end -->"
        if begin in readme and end in readme:
            head, rest = readme.split(begin, 1)
            readme = head + begin + text + "\n" + end + rest.split(end, 1)[1]
        else:
            readme += "\n" + begin + text + "\n" + end + "\n"
        with open(README, "w", encoding="utf-8") as f:
            f.write(readme)


if __name__ == "__main__":
    main()
