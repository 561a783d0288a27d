/*
 * Steps a ManualClock by hand through advance(), so an hour of ticks runs inside one call and
 * their order, stopping and number can be checked exactly.
 */
#include "common/clock.h"
#include <QtTest>

class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void ticksInTimeOrder()
    {
        ManualClock clock;
        QStringList ticks;
        clock.start(63000, [&] { ticks << QStringLiteral("m%1").arg(clock.now()); });
        clock.start(1000, [&] {
            // 21000 divides 63000, so the third report here falls on the same instant as the
            // single tick of the 63000 timer and makes the tie.
            if (clock.now() % 21000 == 0)
                ticks << QStringLiteral("s%1").arg(clock.now());
        });
        clock.advance(63000);
        // On a tie the timer started first ticks first.
        QCOMPARE(ticks, (QStringList{"s21000", "s42000", "m63000", "s63000"}));
    }

    void aTickMayStopItsOwnTimer()
    {
        ManualClock clock;
        int count = 0;
        Clock::TimerId id = 0;
        // The callback captures id by reference, since start() returns its value only after the
        // lambda is built.
        id = clock.start(1000, [&] {
            if (++count == 3)
                clock.stop(id);
        });
        clock.advance(10000);
        QCOMPARE(count, 3);
        QCOMPARE(clock.activeTimers(), 0);
        QCOMPARE(clock.now(), qint64(10000));
    }

    void anHourInOneCall()
    {
        ManualClock clock;
        int seconds = 0;
        clock.start(1000, [&] { ++seconds; });
        clock.advance(3600 * 1000);
        QCOMPARE(seconds, 3600);
    }
};

QTEST_GUILESS_MAIN(ClockTest)
#include "test_clock.moc"
