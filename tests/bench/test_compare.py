#!/usr/bin/env python3
"""How bench/compare.py judges HEAD against BASE: the median of the paired processes' processor ratios and of their
waits, with bounds from the order of the values alone, against one threshold for every figure; slower, within, or
undecided; the machine too busy; the sides' turns; what a benchmark prints read back."""
import math
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from unittest import mock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
import compare  # noqa: E402


def rounds(cpus, waits=None, paths=1, kind="click", wall=50.0, floor_cpu=1.0):
    waits = waits or [0.0] * len(cpus)
    return [{"figure": "f", "kind": kind, "paths": paths, "round": i, "cpu": c, "wall": wall, "wait": w,
             "floor_cpu": floor_cpu, "floor_wall": 10.0, "floor_wait": 0.0}
            for i, (c, w) in enumerate(zip(cpus, waits))]


def batches(base, head, size=3):
    """Two sides' rounds as the pairs of processes a run makes of them, `size` rounds a process."""
    return [(base[i:i + size], head[i:i + size]) for i in range(0, min(len(base), len(head)), size)]


class MedianIntervalTest(unittest.TestCase):
    def test_bounds_from_the_order_alone(self):
        cases = [
            # values, (lower, median, upper): 21 values leave four out on each side at 99 %
            (list(range(1, 22)), (5, 11, 17)),
            (list(range(21, 0, -1)), (5, 11, 17)),
            # eight values: only the smallest and largest bound it; seven: nothing does
            (list(range(1, 9)), (1, 5, 8)),
            (list(range(1, 8)), (-math.inf, 4, math.inf)),
        ]
        for values, expected in cases:
            with self.subTest(n=len(values)):
                self.assertEqual(compare.median_interval(values), expected)


class JudgeTest(unittest.TestCase):
    def test_verdicts(self):
        n = 24
        cases = [
            ("unchanged", [10.0] * n, [10.0] * n, [0.0] * n, 1, compare.WITHIN),
            ("8 % slower", [10.0] * n, [10.8] * n, [0.0] * n, 1, compare.WITHIN),
            ("15 % slower", [10.0] * n, [11.5] * n, [0.0] * n, 1, compare.SLOWER),
            # a ratio spread across the threshold: more rounds may decide it
            ("straddling", [10.0] * n, [10.0 + (i % 5) for i in range(n)], [0.0] * n, 1, compare.UNDECIDED),
            # a wait: no more processor time, 10 ms more waited each round
            ("waits 10 ms", [10.0] * n, [10.0] * n, [10.0] * n, 1, compare.SLOWER),
            ("waits 3 ms", [10.0] * n, [10.0] * n, [3.0] * n, 1, compare.WITHIN),
            # a round of five paths may wait five paths' worth
            ("waits 10 ms in five paths", [10.0] * n, [10.0] * n, [10.0] * n, 5, compare.WITHIN),
            ("waits 50 ms in five paths", [10.0] * n, [10.0] * n, [50.0] * n, 5, compare.SLOWER),
        ]
        for name, base_cpu, head_cpu, extra_wait, paths, expected in cases:
            with self.subTest(name):
                base = rounds(base_cpu, [2.0] * n, paths)
                head = rounds(head_cpu, [2.0 + w for w in extra_wait], paths)
                self.assertEqual(compare.judge(batches(base, head))["place"], expected)

    def test_the_ratio_is_head_over_base_process_by_process(self):
        # BASE's processes drift; HEAD is 20 % slower than BASE in each pair, and the judge sees it.
        base = rounds([10.0 + i for i in range(24)])
        head = rounds([1.2 * (10.0 + i) for i in range(24)])
        verdict = compare.judge(batches(base, head))
        self.assertAlmostEqual(verdict["ratio"][1], 1.2)
        self.assertEqual(verdict["place"], compare.SLOWER)

    def test_a_process_slower_as_a_whole_is_not_the_program(self):
        # Each side over its own floor of the same round: a process whose floor is as much slower as its program
        # (a slower processor, a busier moment) says nothing of the program; a program slower than its floor does.
        n = 24
        cases = [
            ("HEAD's process 30 % slower, its floor too", (10.0, 1.0), (13.0, 1.3), compare.WITHIN),
            ("BASE's process 30 % slower, its floor too", (13.0, 1.3), (10.0, 1.0), compare.WITHIN),
            ("HEAD's program 30 % slower, its floor not", (10.0, 1.0), (13.0, 1.0), compare.SLOWER),
            ("HEAD's program 30 % slower in a faster process", (10.0, 1.0), (10.4, 0.8), compare.SLOWER),
        ]
        for name, (base_cpu, base_floor), (head_cpu, head_floor), expected in cases:
            with self.subTest(name):
                base = rounds([base_cpu] * n, floor_cpu=base_floor)
                head = rounds([head_cpu] * n, floor_cpu=head_floor)
                self.assertEqual(compare.judge(batches(base, head))["place"], expected)

    def test_the_rounds_of_one_process_are_one_draw(self):
        # Each process keeps the processor it landed on, which moves the program and its floor unlike: its rounds
        # agree with each other, not with the next process. Three processes a side whose HEAD landed slower say
        # nothing yet, however many rounds each ran; eight spread across the threshold stay undecided; eight alike
        # and slower are slower.
        def sides(levels, per_process):
            return rounds([v for level in levels for v in [level] * per_process])

        cases = [
            ("three processes a side, HEAD's on slower processors", [1.0] * 3, [1.6, 1.7, 1.5], 7, compare.UNDECIDED),
            ("eight, HEAD spread around BASE", [1.0] * 8, [0.7, 1.6, 0.8, 1.5, 0.9, 1.3, 1.0, 1.2], 3,
             compare.UNDECIDED),
            ("eight, HEAD 30 % slower in each", [1.0] * 8, [1.3] * 8, 3, compare.SLOWER),
            ("eight, HEAD alike", [1.0] * 8, [1.0] * 8, 3, compare.WITHIN),
        ]
        for name, base_levels, head_levels, per_process, expected in cases:
            with self.subTest(name):
                base, head = sides(base_levels, per_process), sides(head_levels, per_process)
                self.assertEqual(compare.judge(batches(base, head, per_process))["place"], expected)

    def test_the_first_verdict_waits_for_bounds(self):
        # Judged before its batches can bound the median, every figure would stay undecided at first; judged
        # later than that, a run spends its time for nothing.
        args = compare.arguments([])
        self.assertTrue(math.isfinite(compare.median_interval([1.0] * args.first)[0]))
        self.assertFalse(math.isfinite(compare.median_interval([1.0] * (args.first - 1))[0]))
        self.assertGreater(args.most, args.first)

    def test_the_readme_states_the_runs_defaults(self):
        # The table's runs are read against what the README says a run does: a default changed without it would
        # leave a reader comparing runs of one kind with figures of another.
        args = compare.arguments([])
        with open(os.path.join(compare.HERE, "README.md"), encoding="utf-8") as f:
            text = " ".join(f.read().split())
        self.assertIn("a process a side with %d rounds each (`--batch`)" % args.batch, text)
        self.assertIn("from %d (`--first`, the fewest with bounds) to %d (`--most`)" % (args.first, args.most), text)

    def test_waits_not_measured_judge_the_ratio_alone(self):
        base = rounds([10.0] * 24)
        head = rounds([10.0] * 24)
        for r in base + head:
            r["wait"] = None
        verdict = compare.judge(batches(base, head))
        self.assertIsNone(verdict["wait"])
        self.assertEqual(verdict["place"], compare.WITHIN)


class RunTest(unittest.TestCase):
    def test_too_busy(self):
        cases = [(3.0, 4.0, 8, False), (16.0, 16.0, 8, False), (16.5, 2.0, 8, True), (2.0, 17.0, 8, True),
                 (4.5, 1.0, 2, True)]
        for start, end, processors, busy in cases:
            with self.subTest(start=start, end=end, processors=processors):
                self.assertEqual(compare.too_busy(start, end, processors), busy)

    def test_exit_codes(self):
        within, slower, undecided = ({"place": p} for p in (compare.WITHIN, compare.SLOWER, compare.UNDECIDED))
        cases = [({"a": within, "b": undecided}, False, 0), ({"a": within, "b": slower}, False, 1),
                 ({"a": slower}, True, 3), ({}, False, 0)]
        for verdicts, busy, code in cases:
            with self.subTest(verdicts=verdicts, busy=busy):
                self.assertEqual(compare.exit_code(verdicts, busy), code)

    def test_sides_take_turns_going_first(self):
        self.assertEqual([compare.first_side(b)[0] for b in range(4)], ["base", "head", "base", "head"])
        for b in range(4):
            self.assertEqual(sorted(compare.first_side(b)), ["base", "head"])

    def test_near_the_limit(self):
        cases = [("click", 79.0, False), ("click", 80.0, True), ("click", 150.0, True), ("start", 399.0, False),
                 ("start", 400.0, True)]
        for kind, wall, near in cases:
            with self.subTest(kind=kind, wall=wall):
                self.assertEqual(compare.near_limit(kind, wall), near)

    def test_output_read_back(self):
        stdout = "\n".join([
            '{"figure": "a \\"quoted\\" 确定", "kind": "click", "paths": 1, "round": 0, "cpu": 1.5, "wall": 2, '
            '"wait": null, "floor_cpu": 1, "floor_wall": 1, "floor_wait": null}',
            "first opening of each set: 3.2 ms (a line for people, not read)",
            '{"figure": "b", "kind": "start", "paths": 3, "round": 0, "cpu": 1, "wall": 2, "wait": 0.5, '
            '"floor_cpu": 1, "floor_wall": 1, "floor_wait": 0.1}',
            '{"figure": "a \\"quoted\\" 确定", "kind": "click", "paths": 1, "round": 1, "cpu": 1.7, "wall": 2, '
            '"wait": null, "floor_cpu": 1, "floor_wall": 1, "floor_wait": null}',
        ])
        figures, entered = compare.read_output(stdout, "")
        self.assertEqual(list(figures), ['a "quoted" 确定', "b"])
        self.assertEqual([r["cpu"] for r in figures['a "quoted" 确定']], [1.5, 1.7])
        self.assertIsNone(entered)
        # every process says each of the build's slowings; they are added up, each apart
        stderr = "some warning\nproof Form65::Form_Load=slower:25: entered 3 times\n" \
                 "proof bank::parse=slower:25: entered 0 times\n" \
                 "proof Form65::Form_Load=slower:25: entered 1 times\n"
        entered = compare.read_output("", stderr)[1]
        self.assertEqual(entered, {"Form65::Form_Load=slower:25": 4, "bank::parse=slower:25": 0})
        total = compare.add_entries(compare.add_entries(None, entered), {"bank::parse=slower:25": 2})
        self.assertEqual(total, {"Form65::Form_Load=slower:25": 4, "bank::parse=slower:25": 2})
        self.assertIsNone(compare.add_entries(None, None))



def in_a_checkout():
    return subprocess.run(["git", "rev-parse", "HEAD"], cwd=compare.ROOT, capture_output=True).returncode == 0


class SidesTest(unittest.TestCase):
    @unittest.skipUnless(in_a_checkout(), "the sources are not a git checkout")
    def test_a_ref_is_exported_once_outside_the_work_tree(self):
        with tempfile.TemporaryDirectory() as cache:
            folder, label = compare.sources("HEAD", cache)
            commit = compare.git("rev-parse", "HEAD")
            self.assertEqual(folder, os.path.join(cache, commit, "src"))
            self.assertIn(commit[:10], label)
            self.assertTrue(os.path.isfile(os.path.join(folder, "bench", "compare.py")))
            marker = os.path.join(folder, "marker")
            open(marker, "w").close()
            self.assertEqual(compare.sources("HEAD", cache)[0], folder)
            self.assertTrue(os.path.exists(marker), "exported again")
            # A folder is taken as it is.
            self.assertEqual(compare.sources(compare.ROOT, cache)[0], compare.ROOT)

    @unittest.skipUnless(in_a_checkout(), "the sources are not a git checkout")
    def test_two_runs_exporting_one_ref_at_once_share_one_export(self):
        with tempfile.TemporaryDirectory() as cache:
            folder = os.path.join(cache, compare.git("rev-parse", "HEAD"), "src")
            marker = os.path.join(folder, "marker")
            rename = os.rename

            def the_other_run_first(partial, final):
                os.makedirs(final)
                open(marker, "w").close()
                rename(partial, final)

            with mock.patch.object(compare.os, "rename", side_effect=the_other_run_first):
                self.assertEqual(compare.sources("HEAD", cache)[0], folder)
            self.assertTrue(os.path.exists(marker), "the other run's export was replaced")
            self.assertEqual(os.listdir(os.path.dirname(folder)), ["src"], "the partial export was left behind")

    @unittest.skipUnless(shutil.which("Xvfb"), "no Xvfb")
    def test_its_own_x_server_is_raised_where_it_may_be(self):
        environment = {}
        display = compare.Display(environment)
        try:
            self.assertTrue(environment["DISPLAY"].startswith(":"))
            niceness = os.getpriority(os.PRIO_PROCESS, display.server.pid)
            may = os.geteuid() == 0 or resource.getrlimit(resource.RLIMIT_NICE)[0] >= 20 - compare.X_SERVER_NICENESS
            self.assertEqual(display.raised, may)
            self.assertEqual(niceness, compare.X_SERVER_NICENESS if may else os.getpriority(os.PRIO_PROCESS, 0))
        finally:
            display.end()
        # a display given is used as it is, no server started
        given = compare.Display({"QT_QPA_PLATFORM": "offscreen"})
        self.assertIsNone(given.server)

    def test_build_folders(self):
        folder = lambda program, proof: compare.build_folder("/c", program, "/i", proof)  # noqa: E731
        self.assertEqual(folder("/a", None), folder("/a", None))
        self.assertNotEqual(folder("/a", None), folder("/b", None))
        self.assertNotEqual(folder("/a", None), folder("/a", "f=slower:25"))
        # each proof of one tree builds in a folder of its own, so that two proofs run at once
        self.assertEqual(folder("/a", "f=slower:25"), folder("/a", "f=slower:25"))
        self.assertNotEqual(folder("/a", "f=slower:25"), folder("/a", "g=wait:10"))
        self.assertNotEqual(folder("/a", "f=slower:25"), folder("/a", "f=wait:10"))

    def test_a_build_folder_is_built_by_one_run_at_a_time(self):
        # A second run at once waits for the first's build instead of building into it.
        with tempfile.TemporaryDirectory() as cache:
            folder = compare.build_folder(cache, "/a", "/i", None)
            os.makedirs(folder)
            order = []

            def build_locked(*args):
                order.append("start")
                time.sleep(0.2)
                order.append("end")
                return folder

            with mock.patch.object(compare, "build_locked", build_locked):
                runs = [threading.Thread(target=compare.build, args=("/a", "/i", None, cache, 1, []))
                        for _ in range(2)]
                for run in runs:
                    run.start()
                for run in runs:
                    run.join()
            self.assertEqual(order, ["start", "end", "start", "end"])


if __name__ == "__main__":
    unittest.main()
