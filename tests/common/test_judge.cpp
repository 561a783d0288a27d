/*
 * Pins down how answers are judged and scored and how the exam clock counts. The judge functions
 * turn a key and an answer into a Verdict, and a Scorecard keeps verdicts by question number, from
 * which score() works out the points of a Section. Countdown is driven by direct calls of
 * minuteTick() and secondTick(), so no real time passes.
 */
#include "common/countdown.h"
#include "common/judge.h"
#include <QtTest>

using judge::Verdict;
// Lets a Verdict travel through the QVariant cells of the test table, which addColumn and QFETCH
// need.
Q_DECLARE_METATYPE(judge::Verdict)

class TestJudge : public QObject {
    Q_OBJECT
private slots:
    void judges_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<Verdict>("verdict");
        // clang-format off
        QTest::newRow("single right") << "choice" << "C" << "C" << Verdict::Right;
        QTest::newRow("single wrong") << "choice" << "C" << "A" << Verdict::Wrong;
        QTest::newRow("single lower case") << "choice" << "C" << "c" << Verdict::Wrong;
        QTest::newRow("single blank") << "choice" << "C" << "" << Verdict::Blank;
        // Blank depends on the answer alone, so an answer given against an empty key is Wrong.
        QTest::newRow("empty key matches nothing") << "choice" << "" << "A" << Verdict::Wrong;
        QTest::newRow("multiple exact") << "multiple" << "ACE" << "ACE" << Verdict::Right;
        QTest::newRow("multiple in another order") << "multiple" << "ACE" << "ECA" << Verdict::Right;
        // Multiple answers are compared as sets of letters: BAB holds A and B, the same as the key
        // AB.
        QTest::newRow("multiple ticked twice") << "multiple" << "AB" << "BAB" << Verdict::Right;
        QTest::newRow("multiple incomplete") << "multiple" << "ABCDE" << "ABCD" << Verdict::Wrong;
        QTest::newRow("multiple one too many") << "multiple" << "BE" << "BCE" << Verdict::Wrong;
        QTest::newRow("multiple blank") << "multiple" << "BE" << "" << Verdict::Blank;
        QTest::newRow("fill-in exact") << "fillin" << "TODAY()" << "TODAY()" << Verdict::Right;
        QTest::newRow("fill-in outer spaces dropped") << "fillin" << "ADD" << "  ADD " << Verdict::Right;
        // The space inside the key is part of it; only spaces around the answer are dropped.
        QTest::newRow("fill-in inner blank counts") << "fillin" << "Alt +F4" << "Alt+F4" << Verdict::Wrong;
        QTest::newRow("fill-in case counts") << "fillin" << "ASCII" << "ascii" << Verdict::Wrong;
        QTest::newRow("fill-in width counts") << "fillin" << "＝A1＆A2" << "=A1&A2" << Verdict::Wrong;
        // Only the plain space is dropped. QString::trimmed() would also strip this full-width
        // space and the tab in the next row, and both would turn out Right.
        QTest::newRow("fill-in full-width space stays") << "fillin" << "字节" << "字节\u3000" << Verdict::Wrong;
        QTest::newRow("fill-in tab stays") << "fillin" << "字节" << "\t字节" << Verdict::Wrong;
        QTest::newRow("fill-in spaces only") << "fillin" << "字节" << "   " << Verdict::Blank;
        // A short answer has no key to match, so any text beyond spaces is Attempted, neither
        // Right nor Wrong.
        QTest::newRow("short answer given") << "short" << "" << " 操作系统是… " << Verdict::Attempted;
        QTest::newRow("short answer blanks only") << "short" << "" << "  " << Verdict::Blank;
        // clang-format on
    }

    void judges()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QString, answer);
        QFETCH(Verdict, verdict);
        // A type other than the first three falls through to shortAnswer(), which takes no key.
        const Verdict got = type == "choice"     ? judge::choice(key, answer)
                            : type == "multiple" ? judge::multiple(key, answer)
                            : type == "fillin"   ? judge::fillIn(key, answer)
                                                 : judge::shortAnswer(answer);
        QCOMPARE(got, verdict);
    }

    // How keys are written and ticked boxes stored: the letters rule.
    void letterSets_data()
    {
        QTest::addColumn<QString>("letters");
        // The number of letters allowed, counted from A: 4 ends at D, so ABE fails, while 6 admits
        // F.
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("isSet");
        QTest::newRow("one letter") << "A" << 5 << true;
        QTest::newRow("all five") << "ABCDE" << 5 << true;
        QTest::newRow("gaps allowed") << "BD" << 5 << true;
        QTest::newRow("empty") << "" << 5 << false;
        QTest::newRow("out of order") << "BA" << 5 << false;
        QTest::newRow("repeated") << "AAB" << 5 << false;
        QTest::newRow("past E") << "ABF" << 5 << false;
        QTest::newRow("lower case") << "ab" << 5 << false;
        QTest::newRow("past the option count") << "ABE" << 4 << false;
        QTest::newRow("six letters") << "ABCDEF" << 6 << true;
    }
    void letterSets()
    {
        QFETCH(QString, letters);
        QFETCH(int, options);
        QFETCH(bool, isSet);
        QCOMPARE(judge::isLetterSet(letters, options), isSet);
    }

    void scoresFollowTheLastVerdict()
    {
        // First question, last question and points for each: question 22 lies in 21 to 30, so one
        // right answer there scores 2.
        const judge::Section single{1, 20, 1}, multiple{21, 30, 2}, cloze{31, 35, 2};
        judge::Scorecard card;
        card.record(3, Verdict::Right);
        card.record(3, Verdict::Right); // judged again, restored by a display: no second point
        card.record(22, Verdict::Right);
        card.record(31, Verdict::Wrong);
        QCOMPARE(card.score(single), 1);
        QCOMPARE(card.score(multiple), 2);
        QCOMPARE(card.score(cloze), 0);

        card.record(3, Verdict::Wrong);  // a right answer changed to a wrong one
        card.record(31, Verdict::Right); // and a wrong one corrected
        QCOMPARE(card.score(single), 0);
        QCOMPARE(card.score(cloze), 2);

        card.record(31, Verdict::Blank); // a withdrawn answer takes its points back
        card.record(22, Verdict::Blank); // so does clearing the ticks
        QCOMPARE(card.score(cloze), 0);
        QCOMPARE(card.score(multiple), 0);
        QCOMPARE(card.verdict(22), Verdict::Blank);

        // Each question is recorded three times. Adding a point per call would give 60, while
        // keeping one verdict per question gives 20.
        for (int q = 1; q <= 20; ++q)
            for (int again = 0; again < 3; ++again)
                card.record(q, Verdict::Right);
        QCOMPARE(card.score(single), 20);
        QCOMPARE(card.count(single, Verdict::Right), 20);

        card.clear(); // a new paper starts at zero
        QCOMPARE(card.score(single), 0);
        // Question 5 was Right before clear(); a question without a verdict reads as Blank.
        QCOMPARE(card.verdict(5), Verdict::Blank);
    }

    void countdownRunsAWholeHour()
    {
        // Starts at 60 minutes and gives its notice when 4 are left, which is on the 56th tick.
        Countdown clock(60, 4);
        int notices = 0, timeUps = 0, lastNoticeMinute = -1;
        for (int minute = 0; minute < 120; ++minute) { // ticks go on long after time-up
            switch (clock.minuteTick()) {
            case Countdown::Event::Notice:
                ++notices;
                lastNoticeMinute = clock.minutes();
                break;
            case Countdown::Event::TimeUp: ++timeUps; break;
            case Countdown::Event::None: break;
            }
        }
        QCOMPARE(notices, 1);
        QCOMPARE(lastNoticeMinute, 4);
        QCOMPARE(timeUps, 1);
        // 120 ticks from 60 end at -60, yet the notice and the time-up were each reported once.
        QCOMPARE(clock.minutes(), -60); // counted on behind the time-up message
        QVERIFY(clock.over());

        Countdown typing(10); // a clock without a notice
        int events = 0;
        // Nine ticks leave one minute on the clock; the tenth brings it to zero and reports the
        // time-up at once.
        for (int minute = 0; minute < 9; ++minute)
            events += typing.minuteTick() != Countdown::Event::None;
        QCOMPARE(events, 0);
        QCOMPARE(typing.minuteTick(), Countdown::Event::TimeUp);

        // With this ending, reaching zero is not yet the end: the ticks go 2 to 1, 1 to 0, and the
        // third reports TimeUp. The minutes then stay at 0 instead of running below it like the
        // first clock.
        Countdown lateEnd(2, -1, Countdown::Ending::OnTickAfterZero);
        QCOMPARE(lateEnd.minuteTick(), Countdown::Event::None);
        QCOMPARE(lateEnd.minuteTick(), Countdown::Event::None);
        QCOMPARE(lateEnd.minutes(), 0);
        QVERIFY(!lateEnd.over());
        QCOMPARE(lateEnd.minuteTick(), Countdown::Event::TimeUp);
        QCOMPARE(lateEnd.minuteTick(), Countdown::Event::None);
        QCOMPARE(lateEnd.minutes(), 0);
    }

    void secondsWrapBelowZero()
    {
        Countdown clock(60);
        QCOMPARE(clock.seconds(), 0);
        // From 0 the seconds wrap to 59, so a full round back to 0 takes 60 ticks: this one and
        // the 59 below.
        clock.secondTick();
        QCOMPARE(clock.seconds(), 59);
        for (int i = 0; i < 59; ++i)
            clock.secondTick();
        QCOMPARE(clock.seconds(), 0);
        clock.secondTick();
        QCOMPARE(clock.seconds(), 59);
        // The seconds stand at 59 here, so the reset has to clear them as well as set the minutes.
        clock.reset(10);
        QCOMPARE(clock.minutes(), 10);
        QCOMPARE(clock.seconds(), 0);
        QVERIFY(!clock.over());
    }
};

QTEST_GUILESS_MAIN(TestJudge)
#include "test_judge.moc"
