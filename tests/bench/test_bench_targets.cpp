#include "../../bench/bench_support.h"
#include <QtTest>

// How a benchmark judges its figures: paired rounds, the side going first
// turning, the median of the rounds' processor ratios judged by its bounds,
// more rounds while they leave it open and then the median; a full run over a
// target fails and says which figure; the short run of the tests judges
// nothing; a run too busy to measure judges nothing and says so by its own
// exit code. Beside the ratio, the time the program's path waited without
// working beyond its floor's is judged by the same bounds. The knob that
// slows the program, by work or by a wait, reaches its path alone.
class BenchTargetsTest : public QObject {
    Q_OBJECT
private slots:
    // A figure judged against a target of 1.25 from rounds whose processor
    // ratios are given, one per round, repeated as long as rounds are run.
    void judged_data()
    {
        QTest::addColumn<bool>("shortRun");
        QTest::addColumn<QList<double>>("ratios");
        QTest::addColumn<double>("load");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<bool>("over");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("within: the first rounds decide") << false << QList<double>{1.0, 1.1} << 2.0 << 21 << false << 0;
        QTest::newRow("over: the first rounds decide") << false << QList<double>{1.4, 1.5} << 2.0 << 21 << true << 1;
        // At the target, as printed to two decimals, is within.
        QTest::newRow("at the target") << false << QList<double>{1.25, 1.2549} << 2.0 << 21 << false << 0;
        // Bounds straddling the target: more rounds up to the most, then the median decides.
        QTest::newRow("open, median within") << false << QList<double>{1.1, 1.4} << 2.0 << 201 << false << 0;
        QTest::newRow("open, median over") << false << QList<double>{1.4, 1.1} << 2.0 << 201 << true << 1;
        // Too busy to measure: nothing is judged, over or not, and the run says so by its own exit code.
        QTest::newRow("too busy, within") << false << QList<double>{1.0} << 16.5 << 21 << false << bench::kNotJudged;
        QTest::newRow("too busy, over") << false << QList<double>{1.5} << 16.5 << 21 << true << bench::kNotJudged;
        // The short run of the tests: one round in each order, nothing judged.
        QTest::newRow("short, over") << true << QList<double>{3.0} << 2.0 << 2 << true << 0;
        QTest::newRow("short, too busy") << true << QList<double>{3.0} << 16.5 << 2 << true << 0;
    }
    void judged()
    {
        QFETCH(bool, shortRun);
        QFETCH(QList<double>, ratios);
        QFETCH(double, load);
        QFETCH(int, rounds);
        QFETCH(bool, over);
        QFETCH(int, exitCode);
        if (bench::processors() != 8)
            load = load / 8 * double(bench::processors());
        qunsetenv(bench::kSlowerShareVariable);
        char program[] = "bench";
        char shortFlag[] = "--short";
        char* argv[] = {program, shortFlag, nullptr};
        bench::Targets targets(shortRun ? 2 : 1, argv, [load] { return load; });
        int round = 0;
        const bench::Judgement j = bench::judge(
            targets, "ratio", 1.25,
            [&] {
                // The program's side of a round: its ratio over a floor of 10 ms.
                const double ratio = ratios[round++ % ratios.size()];
                return bench::Times{1, 10 * ratio};
            },
            [] {
                return bench::Times{1, 10};
            });
        QCOMPARE(j.rounds, rounds);
        QCOMPARE(j.over, over);
        QCOMPARE(targets.verdict(), exitCode);
        QVERIFY(bench::kNotJudged != 0 && bench::kNotJudged != 1);
    }

    // A figure printed and not judged: its first rounds only, and however
    // far over its ratio lies, the run is not failed by it.
    void aFigureNotJudgedNeverFails()
    {
        qunsetenv(bench::kSlowerShareVariable);
        char program[] = "bench";
        char* argv[] = {program, nullptr};
        bench::Targets targets(1, argv, [] { return 0.0; });
        const bench::Judgement j = bench::judge(
            targets, "ratio", 1.25,
            [] {
                return bench::Times{1, 30};
            },
            [] {
                return bench::Times{1, 10};
            },
            bench::Rounds{}, "too noisy to judge");
        QCOMPARE(j.rounds, 21);
        QCOMPARE(j.over, false);
        QCOMPARE(targets.verdict(), 0);
    }

    // The side that goes first turns from round to round, so that what a
    // side leaves behind weighs on the other alike.
    void sidesTakeTurnsGoingFirst()
    {
        qunsetenv(bench::kSlowerShareVariable);
        char program[] = "bench";
        char* argv[] = {program, nullptr};
        bench::Targets targets(1, argv, [] { return 0.0; });
        QString order;
        bench::judge(
            targets, "ratio", 2,
            [&] {
                order += 'P';
                return bench::Times{1, 1};
            },
            [&] {
                order += 'F';
                return bench::Times{1, 1};
            },
            bench::Rounds{5, 0, 5});
        QCOMPARE(order, QStringLiteral("PFFPPFFPPF"));
    }

    // The knob: the program's path unslowed, run beside its floor as the
    // rounds run it, gives its processor median; then every round's program
    // path is armed with that share of it, and the floor never is. The path
    // here costs less right after itself than after a floor: measured back to
    // back, its median would be the cheaper one and the rounds slowed less.
    void theKnobSlowsTheProgramPathAsTheRoundsRunIt()
    {
        qputenv(bench::kSlowerShareVariable, "0.25");
        char program[] = "bench";
        char* argv[] = {program, nullptr};
        bench::Targets targets(1, argv, [] { return 0.0; });
        QList<double> programArmed, floorArmed;
        bool afterFloor = true;
        const bench::Judgement j = bench::judge(
            targets, "ratio", 2,
            [&] {
                programArmed.append(bench::armedSlowerMs());
                const double own = afterFloor ? 8 : 6;
                afterFloor = false;
                return bench::Times{1, own + bench::armedSlowerMs()};
            },
            [&] {
                floorArmed.append(bench::armedSlowerMs());
                afterFloor = true;
                return bench::Times{1, 8};
            },
            bench::Rounds{5, 0, 5});
        qunsetenv(bench::kSlowerShareVariable);
        QCOMPARE(j.slowerMs, 2.0);
        QCOMPARE(programArmed, (QList<double>{0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2}));
        QCOMPARE(floorArmed, QList<double>(12, 0.0));
        QCOMPARE(j.ratio.median, 1.25);
        QCOMPARE(bench::armedSlowerMs(), 0.0);
    }

    // Armed, timed work spends the amount in processor time of its own
    // thread, inside the time it measures; unarmed it spends none.
    void timedWorkSpendsWhatIsArmed()
    {
        bench::armedSlowerMs() = 5;
        const bench::Times slowed = bench::timed([] {});
        bench::armedSlowerMs() = 0;
        QVERIFY2(slowed.cpuMs >= 5, qPrintable(QString::number(slowed.cpuMs)));
        QVERIFY(slowed.wallMs >= slowed.cpuMs * 0.99);
        QVERIFY(bench::timed([] {}).cpuMs < 5);
    }

    // A round of several paths is slowed as a slower handler would slow it:
    // the work armed for the round shared out among its paths, the wait met
    // at each; what the paths took is summed. Spending the whole work at
    // every path would slow the round by its number of paths.
    void aRoundOfSeveralPathsSpendsAtEach()
    {
        bench::armedSlowerMs() = 6;
        bench::armedWaitMs() = 2;
        QList<double> work, waits;
        std::vector<double> spent;
        const bench::Times round = bench::repeated(3, [&](int k) {
            work.append(bench::armedSlowerMs());
            waits.append(bench::armedWaitMs());
            bench::armedWaitMs() = 0; // this path's wait left out: only its work is measured below
            const bench::Times t = bench::timed([] {});
            spent.push_back(t.cpuMs);
            return bench::Times{double(k), t.cpuMs, 0.5};
        });
        bench::armedSlowerMs() = 0;
        bench::armedWaitMs() = 0;
        QCOMPARE(work, (QList<double>{2, 2, 2}));
        QCOMPARE(waits, (QList<double>{2, 2, 2}));
        for (const double ms : spent)
            QVERIFY2(ms >= 2 && ms < 4, qPrintable(QString::number(ms)));
        QCOMPARE(round.wallMs, 3.0);
        QCOMPARE(round.cpuMs, spent[0] + spent[1] + spent[2]);
        QCOMPARE(round.waitMs, 1.5);
    }

    // Work of the program's side outside its timed span (a window opened
    // before the timed click) spends nothing that is armed, and the span
    // after it finds the slowing still armed.
    void untimedWorkSpendsNothingArmed()
    {
        bench::armedSlowerMs() = 5;
        bench::armedWaitMs() = 10;
        double untimedCpuMs = 0;
        {
            const bench::Untimed untimed;
            untimedCpuMs = bench::timed([] {}).cpuMs;
        }
        const double armedAfter = bench::armedSlowerMs(), waitAfter = bench::armedWaitMs();
        bench::armedSlowerMs() = 0;
        bench::armedWaitMs() = 0;
        QVERIFY2(untimedCpuMs < 5, qPrintable(QString::number(untimedCpuMs)));
        QCOMPARE(armedAfter, 5.0);
        QCOMPARE(waitAfter, 10.0);
    }

    // The waits: each round's program wait less the floor's, judged against
    // the most a figure allows (5 ms unless it says otherwise) beside a ratio
    // that is within; a side whose waits are not measured is judged on its
    // ratio alone.
    void waitsJudged_data()
    {
        QTest::addColumn<double>("programWaitMs");
        QTest::addColumn<double>("floorWaitMs");
        QTest::addColumn<bool>("measured");
        QTest::addColumn<bool>("over");
        QTest::newRow("no wait beyond the floor") << 2.0 << 2.0 << true << false;
        QTest::newRow("a little beyond") << 5.0 << 1.0 << true << false;
        QTest::newRow("a 10 ms wait in a handler") << 11.0 << 1.0 << true << true;
        QTest::newRow("the floor waits longer") << 1.0 << 20.0 << true << false;
        QTest::newRow("not measured") << qQNaN() << 1.0 << false << false;
    }
    void waitsJudged()
    {
        QFETCH(double, programWaitMs);
        QFETCH(double, floorWaitMs);
        QFETCH(bool, measured);
        QFETCH(bool, over);
        qunsetenv(bench::kSlowerShareVariable);
        qunsetenv(bench::kWaitVariable);
        char program[] = "bench";
        char* argv[] = {program, nullptr};
        bench::Targets targets(1, argv, [] { return 0.0; });
        const bench::Judgement j = bench::judge(
            targets, "waits", 1.25,
            [&] {
                return bench::Times{20, 10, programWaitMs};
            },
            [&] {
                return bench::Times{20, 10, floorWaitMs};
            });
        QCOMPARE(j.waitsMeasured, measured);
        QCOMPARE(j.over, false);
        QCOMPARE(j.waitOver, over);
        QCOMPARE(targets.verdict(), over ? 1 : 0);
    }

    // BENCH_WAIT arms a wait of that many milliseconds for every program
    // path of the rounds and never for the floor; armed, timed work waits it
    // inside its time, and the wait shows as time waited without working,
    // not as processor time.
    void theWaitKnobWaitsInTheProgramPathAlone()
    {
        qunsetenv(bench::kSlowerShareVariable);
        qputenv(bench::kWaitVariable, "10");
        char program[] = "bench";
        char* argv[] = {program, nullptr};
        bench::Targets targets(1, argv, [] { return 0.0; });
        QList<double> programArmed, floorArmed;
        const bench::Judgement j = bench::judge(
            targets, "waits", 2,
            [&] {
                programArmed.append(bench::armedWaitMs());
                return bench::timed([] {});
            },
            [&] {
                floorArmed.append(bench::armedWaitMs());
                return bench::timed([] {});
            },
            bench::Rounds{3, 0, 3});
        qunsetenv(bench::kWaitVariable);
        QCOMPARE(programArmed, (QList<double>{10, 10, 10}));
        QCOMPARE(floorArmed, (QList<double>{0, 0, 0}));
        QCOMPARE(bench::armedWaitMs(), 0.0);
        if (!bench::threadSchedule().known)
            QSKIP("this system keeps no schedule of its threads");
        QVERIFY2(j.extraWait.median >= 9, qPrintable(QString::number(j.extraWait.median)));
        QVERIFY(j.waitOver);
        QVERIFY(j.programCpuMs < 5);
        QCOMPARE(targets.verdict(), 1);
    }

    // Too busy to measure: the load at the run's start or end above twice the processors.
    void tooBusyByLoad_data()
    {
        QTest::addColumn<double>("atStart");
        QTest::addColumn<double>("atEnd");
        QTest::addColumn<bool>("busy");
        QTest::newRow("quiet") << 1.5 << 2.0 << false;
        QTest::newRow("every processor twice, at the end") << 3.0 << 16.0 << false;
        QTest::newRow("busier at the start") << 16.1 << 3.0 << true;
        QTest::newRow("busier at the end") << 3.0 << 20.0 << true;
    }
    void tooBusyByLoad()
    {
        QFETCH(double, atStart);
        QFETCH(double, atEnd);
        QFETCH(bool, busy);
        QCOMPARE(bench::tooBusy(atStart, atEnd, 8), busy);
    }

    // A target per load band is chosen by the load the run started at, the
    // one its verdict prints: quiet below 2, busier from 2 up, and busier
    // where the system gives no load at all.
    void targetByLoadAtStart_data()
    {
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("target");
        QTest::newRow("quiet") << 0.4 << 1.5;
        QTest::newRow("just below 2") << 1.99 << 1.5;
        QTest::newRow("at 2") << 2.0 << 1.7;
        QTest::newRow("busy") << 12.0 << 1.7;
        QTest::newRow("no load known") << -1.0 << 1.7;
    }
    void targetByLoadAtStart()
    {
        QFETCH(double, load);
        QFETCH(double, target);
        char name[] = "bench";
        char* argv[] = {name};
        double now = load;
        const bench::Targets targets(1, argv, [&now] { return now; });
        now = 0.1; // later readings do not move it
        QCOMPARE(targets.byLoad(1.5, 1.7), target);
    }

    // The bounds are the k-th smallest and k-th largest of n values, k the
    // most that fall beyond the median by chance with probability at most
    // alpha: 1 of 7 at 1 %, 12 of 41 and 21 of 61 at 0.5 %.
    void medianInterval_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<int>("k");
        QTest::newRow("5 values, too few for any bound") << 5 << 0.01 << 0;
        QTest::newRow("7 values at 0.5 %, too few") << 7 << 0.005 << 0;
        QTest::newRow("7 values at 1 %") << 7 << 0.01 << 1;
        QTest::newRow("41 values at 0.5 %") << 41 << 0.005 << 12;
        QTest::newRow("61 values at 0.5 %") << 61 << 0.005 << 21;
        QTest::newRow("201 values at 0.5 %") << 201 << 0.005 << 82;
    }
    void medianInterval()
    {
        QFETCH(int, n);
        QFETCH(double, alpha);
        QFETCH(int, k);
        // The values 1..n, given in an order of their own: the bounds come
        // from their order by size.
        std::vector<double> values;
        for (int i = 0; i < n; ++i)
            values.push_back(double((i * 13) % n + 1));
        const bench::MedianInterval m = bench::medianInterval(values, alpha);
        QCOMPARE(m.median, double(n / 2 + 1));
        if (k == 0) {
            QVERIFY(std::isinf(m.lower) && m.lower < 0);
            QVERIFY(std::isinf(m.upper) && m.upper > 0);
        } else {
            QCOMPARE(m.lower, double(k));
            QCOMPARE(m.upper, double(n - k + 1));
        }
    }

    // Against a target of 1.10, judged as printed to two decimals.
    void place_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("place");
        const int within = int(bench::Place::Within), over = int(bench::Place::Over),
                  open = int(bench::Place::Undecided);
        QTest::newRow("all below") << 0.98 << 1.02 << 1.06 << within;
        QTest::newRow("upper bound at the target") << 1.0 << 1.05 << 1.10 << within;
        QTest::newRow("upper bound printed at the target") << 1.0 << 1.05 << 1.1049 << within;
        QTest::newRow("straddling, median within") << 1.04 << 1.08 << 1.12 << open;
        QTest::newRow("straddling, median over") << 1.08 << 1.12 << 1.16 << open;
        QTest::newRow("lower bound at the target") << 1.10 << 1.14 << 1.18 << open;
        QTest::newRow("lower bound printed at the target") << 1.1049 << 1.14 << 1.18 << open;
        QTest::newRow("all above") << 1.11 << 1.15 << 1.20 << over;
        QTest::newRow("no bounds") << -double(INFINITY) << 1.0 << double(INFINITY) << open;
    }
    void place()
    {
        QFETCH(double, lower);
        QFETCH(double, median);
        QFETCH(double, upper);
        QFETCH(int, place);
        const bench::MedianInterval m{lower, median, upper};
        QCOMPARE(int(bench::place(m, 1.10)), place);
    }
};

QTEST_APPLESS_MAIN(BenchTargetsTest)
#include "test_bench_targets.moc"
