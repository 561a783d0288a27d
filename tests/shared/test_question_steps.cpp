// The one rule of "上一题" and "下一题": a step past either end stays at that
// end and says so, and the windows that keep their question in a cell hold
// it before the message shows.
#include "common/store.h"
#include "shared/question_steps.h"
#include "support/fixture.h"
#include <QtTest>

using questions::Press;

// Checks the step rule at two levels. The table rows run through the plain calculation,
// `questions::next`, and then through `questions::step`, which must return the same number and
// show a message only for a step past an end. The last test drives `stepOn` and `stepBack`, which
// take their question from the shared sheet and write it back there. Each test run builds its own
// `TestEnv`, and the messages recorded in it add up until it goes.
class QuestionStepsTest : public QObject {
    Q_OBJECT
private slots:
    void next_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("pastEnd");
        QTest::newRow("back in the middle") << 5 << true << 10 << 4 << false;
        QTest::newRow("back to the first") << 2 << true << 10 << 1 << false;
        QTest::newRow("back from the first") << 1 << true << 10 << 1 << true;
        // Zero means no question yet: back from it lands on 1 and still counts as past the end,
        // while on from it is an ordinary step to 1.
        QTest::newRow("back from nothing yet") << 0 << true << 10 << 1 << true;
        QTest::newRow("on in the middle") << 5 << false << 10 << 6 << false;
        QTest::newRow("on to the last") << 9 << false << 10 << 10 << false;
        QTest::newRow("on from the last") << 10 << false << 10 << 10 << true;
        // The number changes here, 12 to 10, yet the step is past the end, so `pastEnd` cannot be
        // worked out by comparing `from` with `to`.
        QTest::newRow("on from beyond a shorter set") << 12 << false << 10 << 10 << true;
        QTest::newRow("on from nothing yet") << 0 << false << 10 << 1 << false;
        QTest::newRow("one question, back") << 1 << true << 1 << 1 << true;
        QTest::newRow("one question, on") << 1 << false << 1 << 1 << true;
        QTest::newRow("operation 44 of 44") << 44 << false << 44 << 44 << true;
    }
    void next()
    {
        QFETCH(int, from);
        QFETCH(bool, back);
        QFETCH(int, count);
        QFETCH(int, to);
        QFETCH(bool, pastEnd);
        const questions::Step s = questions::next(from, back ? Press::Back : Press::On, count);
        QCOMPARE(s.question, to);
        QCOMPARE(s.pastEnd, pastEnd);

        // The message shows exactly when the step went past the end, the
        // end's own message, titled "提示".
        TestEnv env;
        QCOMPARE(questions::step(from, back ? Press::Back : Press::On, count, QStringLiteral("第一题"),
                                 QStringLiteral("最后一题")),
                 to);
        // Comparing the whole list also catches a second message or the other end's text.
        QCOMPARE(env.messages(),
                 pastEnd ? QStringList{back ? QStringLiteral("第一题") : QStringLiteral("最后一题")} : QStringList{});
        if (pastEnd)
            QCOMPARE(env.messageBox.shown.first().title, QStringLiteral("提示"));
    }

    // CurrentQuestion already holds the end while the message is open.
    void cellHoldsTheEndBeforeTheMessage()
    {
        TestEnv env;
        Module1::Store& s = Module1::sheet();
        s.questionCount = 3;
        s.currentQuestion = 3;
        // No question has this number, so the check below fails if the message never opens.
        int seen = -1;
        // Reads the cell while the message is open; a look after the call returned could not tell
        // which came first.
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) { seen = s.currentQuestion.number(); };
        QCOMPARE(questions::stepOn(QStringLiteral("完毕！")), 3);
        QCOMPARE(seen, 3);
        s.currentQuestion = 1;
        QCOMPARE(questions::stepBack(QStringLiteral("请单击“下一题”按钮。")), 1);
        QCOMPARE(seen, 1);
        QCOMPARE(env.messages(), (QStringList{QStringLiteral("完毕！"), QStringLiteral("请单击“下一题”按钮。")}));
        // Already at 1, so this is past the end again and its message makes the third.
        QCOMPARE(questions::stepBack(QStringLiteral("不该出现")), 1);
        QCOMPARE(env.messages().size(), 3);
        // From 2 of 3 the step lands on the last question without passing it, so the count stays
        // at 3.
        s.currentQuestion = 2;
        QCOMPARE(questions::stepOn(QStringLiteral("不该出现")), 3);
        QCOMPARE(s.currentQuestion.number(), 3);
        QCOMPARE(env.messages().size(), 3);
    }
};

QTEST_MAIN(QuestionStepsTest)
#include "test_question_steps.moc"
