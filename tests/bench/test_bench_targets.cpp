#include "../../bench/bench_support.h"
#include <QtTest>

// How a benchmark judges its figures: a full run over a target fails and says
// which figure; the short run of the tests judges nothing and shows no target;
// a run too busy to measure judges nothing and says so by its own exit code.
// A median is judged by the bounds of where it lies: within, over, or left
// open for more rounds.
class BenchTargetsTest : public QObject {
    Q_OBJECT
private slots:
    void judged_data()
    {
        QTest::addColumn<bool>("shortRun");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("beside");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("tooBusy");
        // Each figure is judged against a target of 1.25.
        QTest::newRow("full, within") << false << QList<double>{1.1, 0.9} << " (target <= 1.25)" << 0 << false;
        QTest::newRow("full, at the target") << false << QList<double>{1.25} << " (target <= 1.25)" << 0 << false;
        QTest::newRow("full, one over") << false << QList<double>{1.1, 1.26} << " (target <= 1.25)" << 1 << false;
        // Judged as printed, to two decimals: a line reading 1.25 is at the target.
        QTest::newRow("full, over past the printed digits")
            << false << QList<double>{1.2549} << " (target <= 1.25)" << 0 << false;
        QTest::newRow("full, over in the printed digits")
            << false << QList<double>{1.256} << " (target <= 1.25)" << 1 << false;
        QTest::newRow("short, over") << true << QList<double>{3.0} << "" << 0 << false;
        // Too busy to measure: nothing is judged, over or not, and the run says so by its own exit code.
        QTest::newRow("full, too busy, within")
            << false << QList<double>{1.1} << " (target <= 1.25)" << bench::kNotJudged << true;
        QTest::newRow("full, too busy, over")
            << false << QList<double>{1.3} << " (target <= 1.25)" << bench::kNotJudged << true;
        QTest::newRow("short, too busy") << true << QList<double>{3.0} << "" << 0 << true;
    }
    void judged()
    {
        QFETCH(bool, shortRun);
        QFETCH(QList<double>, values);
        QFETCH(QString, beside);
        QFETCH(int, exitCode);
        QFETCH(bool, tooBusy);
        char program[] = "bench";
        char rounds[] = "--short";
        char* argv[] = {program, rounds, nullptr};
        bench::Targets targets(shortRun ? 2 : 1, argv);
        for (double value : values)
            QCOMPARE(QString::fromUtf8(targets.judge("ratio", value, 1.25)), beside);
        if (tooBusy)
            targets.cannotJudge("load");
        QCOMPARE(targets.verdict(), exitCode);
        QVERIFY(bench::kNotJudged != 0 && bench::kNotJudged != 1);
    }

    // The spread a run prints beside its medians: the interquartile range over the median.
    void spread_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("spread");
        QTest::newRow("all alike") << QList<double>{5, 5, 5, 5} << 0.0;
        QTest::newRow("five in order") << QList<double>{1, 2, 3, 4, 5} << 2.0 / 3.0;
        QTest::newRow("five out of order") << QList<double>{5, 3, 1, 4, 2} << 2.0 / 3.0;
        QTest::newRow("one far out leaves it") << QList<double>{10, 10, 11, 12, 1000} << 2.0 / 11.0;
    }
    void spread()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, spread);
        QCOMPARE(bench::spread(std::vector<double>(values.begin(), values.end())), spread);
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
        QTest::addColumn<double>("deciding");
        const int within = int(bench::Place::Within), over = int(bench::Place::Over),
                  open = int(bench::Place::Undecided);
        QTest::newRow("all below") << 0.98 << 1.02 << 1.06 << within << 1.06;
        QTest::newRow("upper bound at the target") << 1.0 << 1.05 << 1.10 << within << 1.10;
        QTest::newRow("upper bound printed at the target") << 1.0 << 1.05 << 1.1049 << within << 1.1049;
        QTest::newRow("straddling, median within") << 1.04 << 1.08 << 1.12 << open << 1.08;
        QTest::newRow("straddling, median over") << 1.08 << 1.12 << 1.16 << open << 1.12;
        QTest::newRow("lower bound at the target") << 1.10 << 1.14 << 1.18 << open << 1.14;
        QTest::newRow("lower bound printed at the target") << 1.1049 << 1.14 << 1.18 << open << 1.14;
        QTest::newRow("all above") << 1.11 << 1.15 << 1.20 << over << 1.11;
        QTest::newRow("no bounds") << -double(INFINITY) << 1.0 << double(INFINITY) << open << 1.0;
    }
    void place()
    {
        QFETCH(double, lower);
        QFETCH(double, median);
        QFETCH(double, upper);
        QFETCH(int, place);
        QFETCH(double, deciding);
        const bench::MedianInterval m{lower, median, upper};
        QCOMPARE(int(bench::place(m, 1.10)), place);
        QCOMPARE(bench::decidingFigure(m, 1.10), deciding);
    }

    void theLinesStayWhileLaterFiguresAreJudged()
    {
        // Several figures go into one printf: each one's text outlives the others.
        char program[] = "bench";
        char* argv[] = {program, nullptr};
        bench::Targets targets(1, argv);
        const char* first = targets.judge("first", 1, 2);
        for (int i = 0; i < 100; ++i)
            targets.judge("later", 1, 1000 + i);
        QCOMPARE(QString::fromUtf8(first), QStringLiteral(" (target <= 2)"));
    }
};

QTEST_APPLESS_MAIN(BenchTargetsTest)
#include "test_bench_targets.moc"
