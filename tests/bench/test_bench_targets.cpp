#include "../../bench/bench_support.h"
#include <QtTest>

// How a benchmark judges its figures: a full run over a target fails and says
// which figure; the short run of the tests judges nothing and shows no target.
class BenchTargetsTest : public QObject {
    Q_OBJECT
private slots:
    void judged_data()
    {
        QTest::addColumn<bool>("shortRun");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("beside");
        QTest::addColumn<int>("exitCode");
        // Each figure is judged against a target of 1.25.
        QTest::newRow("full, within") << false << QList<double>{1.1, 0.9} << " (target <= 1.25)" << 0;
        QTest::newRow("full, at the target") << false << QList<double>{1.25} << " (target <= 1.25)" << 0;
        QTest::newRow("full, one over") << false << QList<double>{1.1, 1.26} << " (target <= 1.25)" << 1;
        // Judged as printed, to two decimals: a line reading 1.25 is at the target.
        QTest::newRow("full, over past the printed digits")
            << false << QList<double>{1.2549} << " (target <= 1.25)" << 0;
        QTest::newRow("full, over in the printed digits") << false << QList<double>{1.256} << " (target <= 1.25)" << 1;
        QTest::newRow("short, over") << true << QList<double>{3.0} << "" << 0;
    }
    void judged()
    {
        QFETCH(bool, shortRun);
        QFETCH(QList<double>, values);
        QFETCH(QString, beside);
        QFETCH(int, exitCode);
        char program[] = "bench";
        char rounds[] = "--short";
        char* argv[] = {program, rounds, nullptr};
        bench::Targets targets(shortRun ? 2 : 1, argv);
        for (double value : values)
            QCOMPARE(QString::fromUtf8(targets.judge("ratio", value, 1.25)), beside);
        QCOMPARE(targets.verdict(), exitCode);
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
