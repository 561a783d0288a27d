#include "mockexam/form76_bank_sets_1_12.h"
#include "mockexam/form77_bank_sets_13_20.h"
#include "shared/notices.h"
#include "support/mock_exam_road.h"
#include "support/typing_lines.h"
#include "typing/form34_exam_typing.h"
#include <QPointer>
#include <QtTest>

using Module1::sheet;

class ExamClockTest : public QObject {
    Q_OBJECT
private slots:
    // Training: the timers never run; the labels stand at their design values.
    void trainingHasNoClock()
    {
        TestEnv env;
        Form65& exam = openExam(QStringLiteral("第1套"));
        QVERIFY(!exam.Timer1->isEnabled() && !exam.Timer2->isEnabled());
        QCOMPARE(env.clock.activeTimers(), 0);
        env.clock.advance(2 * 3600 * 1000);
        QVERIFY(exam.isVisible());
        QCOMPARE(exam.Label13->text(), QStringLiteral("60"));
        QCOMPARE(exam.Label4->text(), QStringLiteral("60"));
        QCOMPARE(exam.Label2->text(), QStringLiteral("剩余时间："));
        QVERIFY(exam.Frame1->isVisible());
        QVERIFY(!forms::isLoaded<Form17>());
        QVERIFY(env.messages().isEmpty());
    }

    void examClockLabels_data()
    {
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        // clang-format off
        QTest::newRow("start") << 0 << "60" << "60";
        QTest::newRow("1 s") << 1000 << "60" << "59";
        QTest::newRow("59 s") << 59000 << "60" << "1";
        QTest::newRow("60 s: 0 for one second") << 60000 << "60" << "0";
        QTest::newRow("61 s: 59 again") << 61000 << "60" << "59";
        QTest::newRow("62.999 s") << 62999 << "60" << "58";
        QTest::newRow("63 s: first minute tick") << 63000 << "59" << "57";
        QTest::newRow("126 s") << 126000 << "58" << "54";
        // clang-format on
    }
    void examClockLabels()
    {
        QFETCH(int, elapsedMs);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        TestEnv env;
        // The set chooser stands open a while first: the exam window it has
        // made ahead in the meantime starts its clock at "确定", not before.
        forms::get<Form59>().Show();
        click(forms::get<Form59>().Command4);
        click(forms::get<Form21>().Option2(1));
        click(forms::get<Form21>().Command4);
        settle();
        env.clock.advance(45000);
        Form65& exam = openExam(QStringLiteral("第2套"), true);
        QCOMPARE(exam.Timer1->interval(), 63000);
        QCOMPARE(exam.Timer2->interval(), 1000);
        QVERIFY(exam.Timer1->isEnabled() && exam.Timer2->isEnabled());
        env.clock.advance(elapsedMs);
        QCOMPARE(exam.Label13->text(), minutes);
        QCOMPARE(exam.Label4->text(), seconds);
    }

    // The whole hour: the notice once at four minutes left, the time-up at
    // zero, then the exam windows go and the mode window comes back.
    void wholeHour()
    {
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第3套"));
        REQUIRE_SET(QStringLiteral("第6套"));
        Form65& exam = openExam(QStringLiteral("第3套"), true);
        QVERIFY(!forms::get<Form21>().isVisible());

        env.clock.advance(3527999);
        QVERIFY(!forms::isLoaded<Form17>());
        QCOMPARE(exam.Label13->text(), QStringLiteral("5"));
        env.clock.advance(1); // 58 min 48 s: the 56th minute tick
        QVERIFY(forms::get<Form17>().isVisible());
        QCOMPARE(forms::loadCount(typeid(Form17)), 1);
        QCOMPARE(exam.Label13->text(), QStringLiteral("4"));
        QCOMPARE(forms::get<Form17>().Label1->text(), QStringLiteral("  考试时间还有最后5分钟！"));

        env.clock.advance(3779999 - 3528000);
        QVERIFY(env.messages().isEmpty());
        QVERIFY(exam.isVisible());
        QCOMPARE(forms::loadCount(typeid(Form17)), 1);
        QCOMPARE(exam.Label13->text(), QStringLiteral("1"));
        // While the message is open the clock stands at 0, both of its timers
        // stopped, and the exam windows are still there.
        QString minutesWhileOpen, secondsWhileOpen;
        bool stoppedWhileOpen = false, examWhileOpen = false;
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) {
            minutesWhileOpen = exam.Label13->text();
            secondsWhileOpen = exam.Label4->text();
            stoppedWhileOpen = !exam.Timer1->isEnabled() && !exam.Timer2->isEnabled();
            examWhileOpen = forms::isLoaded<Form65>() && forms::isLoaded<Form76>();
            env.clock.advance(5000);
        };
        env.clock.advance(1); // 63 min: the 60th minute tick
        QCOMPARE(minutesWhileOpen, QStringLiteral("0"));
        QCOMPARE(exam.Label4->text(), secondsWhileOpen); // no second ticks on under the message
        QVERIFY(stoppedWhileOpen);
        QVERIFY(examWhileOpen);
        env.messageBox.whileOpen = nullptr;
        QCOMPARE(env.messages(), QStringList{QStringLiteral("时间已到，考试结束！")});
        QCOMPARE(env.messageBox.shown[0].title, QStringLiteral("Norvane"));
        QCOMPARE(env.messageBox.shown[0].buttons, platform::Buttons::Ok);
        settle();
        QVERIFY(!forms::isLoaded<Form65>());
        QVERIFY(!forms::isLoaded<Form76>());
        QVERIFY(!forms::isLoaded<Form77>());
        QVERIFY(forms::get<Form21>().isVisible());
        QVERIFY(forms::get<Form21>().Option2(1)->value()); // exam mode kept
        QVERIFY(forms::get<Form17>().isVisible());         // the notice stays until closed
        QVERIFY(forms::isLoaded<Form10>() && !forms::get<Form10>().isVisible());
        QCOMPARE(env.clock.activeTimers(), 0);
        env.clock.advance(3600 * 1000);
        QCOMPARE(env.messages().size(), 1);

        // The next exam: the set chooser still holds the key, a new set loads
        // afresh with a fresh clock.
        click(forms::get<Form21>().Command4);
        Form10& chooser = forms::get<Form10>();
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第3套"));
        chooser.Combo1->setCurrentIndex(5);
        click(chooser.Command2);
        Form65& next = forms::get<Form65>();
        QCOMPARE(forms::loadCount(typeid(Form76)), 2);
        QCOMPARE(next.Text1->text(), setStem(QStringLiteral("第6套"), 37));
        QCOMPARE(next.Label13->text(), QStringLiteral("60"));
        QCOMPARE(next.Label4->text(), QStringLiteral("60"));
        QCOMPARE(next.minutesLeft(), 60);
        QVERIFY(next.Timer1->isEnabled());
        env.clock.advance(63000);
        QCOMPARE(next.Label13->text(), QStringLiteral("59"));
    }

    // The typing task opens from any "汉字录入" header, keeps its own clock, and
    // goes with the exam by either end; the next exam opens a fresh one.
    void typingWindowLivesWithTheExam_data()
    {
        QTest::addColumn<bool>("timeUp");
        QTest::newRow("exit") << false;
        QTest::newRow("time-up") << true;
    }
    void typingWindowLivesWithTheExam()
    {
        QFETCH(bool, timeUp);
        TestEnv env;
        Form65& exam = openExam(QStringLiteral("第2套"), true);
        QTest::mouseClick(exam.Label5, Qt::LeftButton);
        QVERIFY(forms::isLoaded<Form34>());
        QVERIFY(forms::get<Form34>().isVisible());
        QTest::mouseClick(exam.Label5, Qt::LeftButton);
        QCOMPARE(forms::loadCount(typeid(Form34)), 1);
        if (timeUp)
            env.clock.advance(63 * 60 * 1000);
        else
            click(exam.Command6);
        settle();
        QVERIFY(!forms::isLoaded<Form34>());
        QCOMPARE(env.clock.activeTimers(), 0);

        // The next exam, on another set: a fresh typing window with its lines.
        if (timeUp)
            click(forms::get<Form21>().Command4);
        Form10& chooser = forms::get<Form10>();
        chooser.Combo1->setCurrentIndex(chooser.Combo1->findText(QStringLiteral("第6套")));
        click(chooser.Command2);
        // Pressed while the set's reset runs, the header waits for it.
        QTest::mouseClick(forms::get<Form65>().Label5, Qt::LeftButton);
        QTRY_COMPARE(forms::loadCount(typeid(Form34)), 2);
        QCOMPARE(forms::get<Form34>().Label1->text(), testdata::examLines(QStringLiteral("第6套")).at(0));
        QVERIFY(forms::get<Form34>().Label1->text() != testdata::examLines(QStringLiteral("第2套")).at(0));
    }

    // The typing task's time-up box may still be open when the exam's time
    // runs out behind it: answering the exam's box unloads the typing window
    // under the open box. The box outlives its window, the program goes on,
    // and the exam still ends on the mode window.
    void examEndsUnderTheTypingTasksOpenBox()
    {
        TestEnv env;
        const QString typingTimeUp = QStringLiteral("汉字录入时间已到，不能再继续录入了！");
        const QString examTimeUp = QStringLiteral("时间已到，考试结束！");
        Form65& exam = openExam(QStringLiteral("第4套"), true);
        QTest::mouseClick(exam.Label7, Qt::LeftButton);
        QPointer<Form34> typingWindow = &forms::get<Form34>();
        settle();
        QCOMPARE(QApplication::activeWindow(), typingWindow.data()); // its box comes up over it
        QStringList loadedAtAnswer;
        env.messageBox.whileOpen = [&](const platform::MessageRequest& box) {
            if (box.text == typingTimeUp)
                env.clock.advance(63 * 60 * 1000 - 693000); // left open until the exam's end
            else if (box.text == examTimeUp)
                loadedAtAnswer << (forms::isLoaded<Form34>() ? QStringLiteral("typing") : QString());
        };
        env.clock.advance(693000);
        QCOMPARE(env.messages(), (QStringList{typingTimeUp, examTimeUp}));
        QCOMPARE(loadedAtAnswer, QStringList{QStringLiteral("typing")});
        settle();
        QVERIFY(typingWindow.isNull());
        QVERIFY(!forms::isLoaded<Form65>() && !forms::isLoaded<Form76>() && !forms::isLoaded<Form77>());
        QVERIFY(forms::get<Form21>().isVisible());
        QCOMPARE(env.clock.activeTimers(), 0);
        env.clock.advance(3600 * 1000);
        QCOMPARE(env.messages().size(), 2);
    }

    // An exam that ended while its time-up message was open, and the next
    // one begun meanwhile, are left as they are once the message is answered:
    // the old exam's end neither unloads the new exam's windows nor brings
    // the mode window over it.
    void examEndedUnderTheMessage()
    {
        TestEnv env;
        Form65& exam = openExam(QStringLiteral("第2套"), true);
        QPointer<Form65> old = &exam;
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) {
            click(old->Command6);
            click(forms::get<Form10>().Command2);
        };
        env.clock.advance(63 * 60 * 1000);
        QCOMPARE(env.messages(), QStringList{QStringLiteral("时间已到，考试结束！")});
        settle();
        QVERIFY(old.isNull());
        QVERIFY(forms::isLoaded<Form65>());
        Form65& next = forms::get<Form65>();
        QVERIFY(next.isVisible());
        QVERIFY(forms::isLoaded<Form76>());
        QVERIFY(!forms::isLoaded<Form21>() || !forms::get<Form21>().isVisible());
        QVERIFY(next.Timer1->isEnabled() && next.Timer2->isEnabled());
        QCOMPARE(next.Label13->text(), QStringLiteral("60"));
    }

    // "退出" half-way stops the clock; the next exam starts at 60 again.
    void exitStopsTheClock()
    {
        TestEnv env;
        Form65& exam = openExam(QStringLiteral("第4套"), true);
        env.clock.advance(30 * 60 * 1000);
        QCOMPARE(exam.Label13->text(), QStringLiteral("32"));
        click(exam.Command6);
        settle();
        QCOMPARE(env.clock.activeTimers(), 0);
        env.clock.advance(3600 * 1000);
        QVERIFY(env.messages().isEmpty());
        QVERIFY(!forms::isLoaded<Form17>());
        click(forms::get<Form10>().Command2);
        Form65& next = forms::get<Form65>();
        QCOMPARE(next.Label13->text(), QStringLiteral("60"));
        QVERIFY(next.Timer1->isEnabled() && next.Timer2->isEnabled()); // still exam mode
        env.clock.advance(1000);
        QCOMPARE(next.Label4->text(), QStringLiteral("59"));
        QCOMPARE(next.Label13->text(), QStringLiteral("60"));
    }
};

QTEST_MAIN(ExamClockTest)
#include "test_exam_clock.moc"
