#!/usr/bin/env python3
"""Runs the benchmarks and writes what one run of them gave into bench/README.md.

    python3 bench/report.py table [--build DIR] [--window-manager]
        every benchmark once, in full, on a display of its own: one table of
        their judged figures, with the command, start time, load and display
        setting of each, rows over their target marked.
    python3 bench/report.py repeat RUNS [--build DIR] [--window-manager] [--slower SHARE]
        bench_startup RUNS times in a row: one line per run with its verdict;
        --slower adds that share of the menu's start as processor work
        (BENCH_STARTUP_SLOWER).

Each writes its block of bench/README.md between the markers named after it
and the setting, and prints it too. A display is made with xvfb-run -a; with
--window-manager, openbox is started on it first and waited for.
"""
import argparse
import datetime
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
README = os.path.join(HERE, "README.md")
TARGET = re.compile(r"([-\d.]+)(?: [A-Za-z]+)? \(target <= ([\d.]+)\)")
VERDICTS = {0: "within", 1: "**over**", 3: "not judged"}

# Started on the display before the benchmark: the window manager, once it
# has taken the screen; then the command given.
WITH_WINDOW_MANAGER = (
    'openbox --sm-disable >/dev/null 2>&1 & '
    'until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done; '
    'exec "$@"'
)


def benchmarks():
    with open(os.path.join(HERE, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.findall(r"^trainer_benchmark\((\w+) ", f.read(), re.M)


def display_setting(window_manager):
    if os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        bus = "a session bus"
    elif shutil.which("dbus-launch"):
        bus = "no session bus (dbus-launch installed: a start on the display may start one)"
    else:
        bus = "no session bus (dbus-launch not installed)"
    return "xvfb-run -a, %s, %s" % ("openbox" if window_manager else "no window manager", bus)


def load():
    with open("/proc/loadavg", encoding="ascii") as f:
        return float(f.read().split()[0])


def run(build, name, window_manager, arguments=(), environment=None):
    """One full run of a benchmark: its command as written, start, load, exit code and output."""
    program = os.path.join(build, "bench", name)
    command = ["xvfb-run", "-a"]
    if window_manager:
        command += ["sh", "-c", WITH_WINDOW_MANAGER, "sh"]
    command += [program, *arguments]
    env = dict(os.environ, **(environment or {}))
    started = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M")
    at_start = load()
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    shown = " ".join(["%s=%s" % kv for kv in (environment or {}).items()] + ["build-bench/bench/" + name, *arguments])
    return shown, started, at_start, done.returncode, done.stdout


def cell(text):
    return text.replace("|", "\\|").strip()


def table(build, window_manager):
    setting = display_setting(window_manager)
    rows = ["| command | started (UTC) | load | figure | measured | target | |", "| --- | --- | --- | --- | --- | --- | --- |"]
    for name in benchmarks():
        shown, started, at_start, code, output = run(build, name, window_manager)
        first = True
        pending = []  # the lines printed since the last row: what the next judged figure stands on
        for line in output.splitlines():
            line = " ".join(line.split())
            match = TARGET.search(line)
            beside = (" against " in line and "main menu" in line) or line.startswith("load ")
            if not match and not beside:
                if line and not line.startswith(("all ", "OVER TARGET", "NOT JUDGED")):
                    pending.append(line)
                continue
            figure = TARGET.sub(lambda m: m.group(1), line) if match else line
            if match:
                figure = "".join(p + (" " if p.endswith(":") else "; ") for p in pending) + figure
                pending = []
            measured, target = (match.group(1), match.group(2)) if match else ("", "")
            mark = "**over**" if match and float(measured) > float(target) else ""
            head = ("`%s`" % shown, started, "%.1f" % at_start) if first else ("", "", "")
            rows.append("| %s | %s | %s | %s | %s | %s | %s |" % (*head, cell(figure), measured, target, mark))
            first = False
        rows.append("| %s | | | exit status %d: %s | | | |" % ("" if not first else "`%s`" % shown, code,
                                                               VERDICTS.get(code, "failed")))
    body = ["Display: %s. Load: the one-minute load average as each benchmark started." % setting, "", *rows]
    return "table", body


STARTUP_LINE = re.compile(r"wall ([\d.]+), between ([-\d.a-z]+) and ([-\d.a-z]+) at 99% confidence; judged by (.*?), ([\d.]+) \(")


def repeat(build, runs, window_manager, slower):
    setting = display_setting(window_manager)
    environment = {"BENCH_STARTUP_SLOWER": slower} if slower else {}
    rows = ["| run | started (UTC) | load | rounds | median | bounds at 99 % | judged by | verdict |",
            "| --- | --- | --- | --- | --- | --- | --- | --- |"]
    verdicts = []
    for i in range(1, runs + 1):
        shown, started, at_start, code, output = run(build, "bench_startup", window_manager, environment=environment)
        rounds = re.search(r"medians of (\d+) rounds", output)
        figures = STARTUP_LINE.search(output)
        if not rounds or not figures:
            sys.exit("bench_startup printed no verdict:\n" + output)
        verdict = VERDICTS.get(code, "failed")
        verdicts.append(verdict)
        rows.append("| %d | %s | %.1f | %s | %s | %s to %s | %s | %s |" % (
            i, started, at_start, rounds.group(1), figures.group(1), figures.group(2), figures.group(3),
            figures.group(4), verdict))
        print(rows[-1], flush=True)
    counts = ", ".join("%s in %d" % (v, verdicts.count(v)) for v in dict.fromkeys(verdicts))
    command = "python3 bench/report.py repeat %d%s%s" % (
        runs, " --window-manager" if window_manager else "", " --slower %s" % slower if slower else "")
    body = ["`%s` (each run `%s`); %s: %s of %d runs." % (command, shown, setting, counts, runs), "", *rows]
    name = "repeat%s%s" % (", window manager" if window_manager else "", ", slower %s" % slower if slower else "")
    return name, body


def write(name, body):
    begin, end = "<!-- %s: begin -->" % name, "<!-- %s: end -->" % name
    with open(README, encoding="utf-8") as f:
        text = f.read()
    block = "\n".join([begin, *body, end])
    if begin in text and end in text:
        text = text[: text.index(begin)] + block + text[text.index(end) + len(end):]
    else:
        text = text.rstrip("\n") + "\n\n" + block + "\n"
    with open(README, "w", encoding="utf-8") as f:
        f.write(text)
    print(block)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("what", choices=["table", "repeat"])
    parser.add_argument("runs", nargs="?", type=int, default=10)
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build-bench"))
    parser.add_argument("--window-manager", action="store_true")
    parser.add_argument("--slower", help="share of the menu's start added as processor work, e.g. 0.15")
    options = parser.parse_args()
    for tool in ["xvfb-run"] + (["openbox", "xprop"] if options.window_manager else []):
        if not shutil.which(tool):
            sys.exit("%s is needed and not installed" % tool)
    if options.what == "table":
        write(*table(options.build, options.window_manager))
    else:
        write(*repeat(options.build, options.runs, options.window_manager, options.slower))


if __name__ == "__main__":
    main()
