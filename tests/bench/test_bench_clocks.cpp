#include "../../bench/clocks.h"
#include <QtTest>

// A benchmark waits for the program as the program's own loop does: asleep
// until an event comes. A paint that comes late (as the window system's
// expose does on a busy machine) is time waited, not processor time of the
// figure, and a settle with nothing to do comes back.
class BenchClocksTest : public QObject {
    Q_OBJECT

    class Window : public QWidget {
    protected:
        void paintEvent(QPaintEvent*) override {}
    };

    static QString described(const bench::Times& times)
    {
        return QStringLiteral("%1 ms of the clock, %2 of the processor, %3 waited")
            .arg(times.wallMs)
            .arg(times.cpuMs)
            .arg(times.waitMs);
    }

private slots:
    void aLatePaintIsWaitedFor()
    {
        Window window;
        window.resize(100, 60);
        window.show();
        bench::waitUntilPainted(window);
        bench::settle();
        const bench::Times times =
            bench::paintedAfter([&window] { QTimer::singleShot(60, &window, [&window] { window.update(); }); },
                                [&window] { return &window; });
        const QString said = described(times);
        QVERIFY2(times.wallMs >= 55, qPrintable(said));
        QVERIFY2(times.cpuMs < 15, qPrintable(said));
        if (!std::isnan(times.waitMs))
            QVERIFY2(times.waitMs >= 30, qPrintable(said));
    }

    // A span timed from a moment of a path (the box answered, the press
    // landed) counts from its restart, not from the stopwatch's making.
    void aRestartedStopwatchCountsFromTheRestart()
    {
        bench::Stopwatch watch;
        QThread::msleep(200);
        watch.restart();
        QThread::msleep(20);
        const bench::Times times = watch.elapsed();
        const QString said = described(times);
        QVERIFY2(times.wallMs >= 19 && times.wallMs < 200, qPrintable(said));
        QVERIFY2(times.cpuMs < 15, qPrintable(said));
        if (!std::isnan(times.waitMs))
            QVERIFY2(times.waitMs >= 15 && times.waitMs < 200, qPrintable(said));
    }
};

QTEST_MAIN(BenchClocksTest)
#include "test_bench_clocks.moc"
