#include "common/exam_constants.h"
#include "paper/form15_start_notice.h"
#include "paper/form20_time_bar.h"
#include "paper/form28_operation_section.h"
#include "paper/form68_cloze_section.h"
#include "paper/form71_paper_results.h"
#include "paper/paper_record.h"
#include "paper_rows.h"
#include "shared/notices.h"
#include "typing/form34_exam_typing.h"
#include <QtTest>

using Module1::sheet;

namespace {

constexpr qint64 kMinute = 63000;

Form20& openBar()
{
    Form20& bar = forms::get<Form20>();
    bar.Show();
    return bar;
}

// The window among the paper's that is on screen, by name; "" for none.
QString windowOnScreen()
{
    QStringList shown;
    for (Form* f : forms::loaded())
        if (f->isVisible() && f->objectName() != QLatin1String("Form20"))
            shown << f->objectName();
    return shown.join(QLatin1Char(','));
}

} // namespace

class TimeBarTest : public QObject {
    Q_OBJECT
private slots:
    void labels_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        // clang-format off
        QTest::newRow("loaded") << qint64(0) << "89" << "60";
        QTest::newRow("0.999 s") << qint64(999) << "89" << "60";
        QTest::newRow("1 s") << qint64(1000) << "89" << "59";
        QTest::newRow("59 s") << qint64(59000) << "89" << "1";
        QTest::newRow("60 s: 0") << qint64(60000) << "89" << "0";
        QTest::newRow("61 s: 59 again") << qint64(61000) << "89" << "59";
        QTest::newRow("62.999 s") << qint64(62999) << "89" << "58";
        QTest::newRow("63 s: first minute") << qint64(kMinute) << "88" << "57";
        QTest::newRow("10 minutes: no leading zero") << 79 * kMinute << "10" << "3";
        QTest::newRow("80 ticks") << 80 * kMinute << "9" << "0";
        // clang-format on
    }
    void labels()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        TestEnv env;
        Form20& bar = openBar();
        env.clock.advance(elapsedMs);
        QCOMPARE(bar.Label3->text(), minutes);
        QCOMPARE(bar.Label5->text(), seconds);
        QCOMPARE(bar.Label4->text(), QStringLiteral(":"));
        QVERIFY(!forms::isLoaded<Form17>());
        QVERIFY(env.messages().isEmpty());
    }

    // The notice comes with the 85th minute tick, once; the time-up with the
    // 89th: the clock stops at 0, and once its message is closed the paper
    // is handed in as a confirmed "交卷" hands it in. Nothing more comes.
    void noticeAndTimeUp()
    {
        TestEnv env;
        fillPaperRows();
        Form20& bar = openBar();
        Form16& single = forms::get<Form16>();
        single.ShowSingleChoiceQuestion(3);
        single.Show();
        forms::get<Form35>().Show();
        forms::get<Form68>().Hide();
        // Two cloze blanks answered right before the time-up: 4 points.
        paper::recordVerdict(31, judge::Verdict::Right);
        paper::recordVerdict(32, judge::Verdict::Right);

        env.clock.advance(5355000 - 1);
        QVERIFY(!forms::isLoaded<Form17>());
        env.clock.advance(1);
        QCOMPARE(bar.Label3->text(), QStringLiteral("4"));
        QVERIFY(forms::get<Form17>().isVisible());
        forms::unload<Form17>();

        QString minutesWhileOpen;
        bool stoppedWhileOpen = false;
        QStringList loadedWhileOpen;
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) {
            minutesWhileOpen = bar.Label3->text();
            stoppedWhileOpen = !bar.Timer1->isEnabled() && !bar.Timer2->isEnabled();
            for (Form* f : forms::loaded())
                loadedWhileOpen << f->objectName();
        };
        env.clock.advance(5607000 - 5355000 - 1);
        QVERIFY(env.messages().isEmpty());
        QVERIFY(single.isVisible());
        env.clock.advance(1);
        QCOMPARE(env.messages(), QStringList{"时间已到，考试结束！"});
        const platform::MessageRequest& box = env.messageBox.shown.first();
        QCOMPARE(box.title, exam::programTitle());
        QCOMPARE(box.buttons, platform::Buttons::Ok);
        QCOMPARE(box.icon, platform::Icon::None);
        QCOMPARE(minutesWhileOpen, QStringLiteral("0"));
        QVERIFY(stoppedWhileOpen);
        // Nothing closes before the candidate has read the message.
        for (const char* name : {"Form16", "Form20", "Form35", "Form68"})
            QVERIFY2(loadedWhileOpen.contains(QLatin1String(name)), name);
        settle();
        // Then the paper's windows close, the bar among them, and the results
        // show the scores; the start notice does not come.
        for (const char* name : {"Form16", "Form20", "Form35", "Form68"})
            QVERIFY2(!forms::lifeLog().filter(QStringLiteral("unload ") + QLatin1String(name)).isEmpty(), name);
        QVERIFY(!forms::isLoaded<Form16>() && !forms::isLoaded<Form35>() && !forms::isLoaded<Form68>());
        QVERIFY(!forms::isLoaded<Form20>());
        QVERIFY(!forms::isLoaded<Form15>());
        Form71& results = forms::get<Form71>();
        QVERIFY(results.isVisible());
        QCOMPARE(results.Label12->text(), QStringLiteral(" 4"));

        env.clock.advance(10 * kMinute);
        QCOMPARE(env.messages().size(), 1);
        QVERIFY(!forms::isLoaded<Form17>());
        QCOMPARE(env.clock.activeTimers(), 0);
    }

    // The time-up also hands in a paper whose single-choice window was never
    // opened: nothing is loaded for it, and the results show all the same.
    void timeUpWithoutTheSingleChoiceWindow()
    {
        TestEnv env;
        openBar();
        env.clock.advance(5607000);
        settle();
        QVERIFY(forms::lifeLog().filter(QStringLiteral("Form16")).isEmpty());
        QCOMPARE(env.messages(), QStringList{"时间已到，考试结束！"});
        QVERIFY(forms::get<Form71>().isVisible());
        QCOMPARE(forms::get<Form71>().Label2->text(), QStringLiteral(" 0"));
        QVERIFY(!forms::isLoaded<Form20>());
    }

    // A paper that ended while the time-up message was open, its bar with it,
    // is not handed in again: a new paper may have begun meanwhile.
    void paperEndedUnderTheMessage()
    {
        TestEnv env;
        openBar();
        env.messageBox.whileOpen = [](const platform::MessageRequest&) { forms::unload<Form20>(); };
        env.clock.advance(5607000);
        settle();
        QCOMPARE(env.messages(), QStringList{"时间已到，考试结束！"});
        QVERIFY(!forms::isLoaded<Form71>());
    }

    // "看题" shows the window of CurrentQuestion and nothing else.
    void lookAtQuestion_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << "Form16";
        QTest::newRow("20") << 20 << "Form16";
        QTest::newRow("21") << 21 << "Form35";
        QTest::newRow("30") << 30 << "Form35";
        QTest::newRow("31") << 31 << "Form68";
        QTest::newRow("35") << 35 << "Form68";
        QTest::newRow("36") << 36 << "Form34";
        QTest::newRow("37") << 37 << "Form28";
        QTest::newRow("44") << 44 << "Form28";
        QTest::newRow("45") << 45 << "";
    }
    void lookAtQuestion()
    {
        QFETCH(int, question);
        QFETCH(QString, shown);
        TestEnv env;
        Form20& bar = openBar();
        sheet().currentQuestion = question;
        const QStringList before = forms::lifeLog();
        QTest::mouseClick(bar.Label1, Qt::LeftButton);
        settle();
        QCOMPARE(windowOnScreen(), shown);
        QCOMPARE(sheet().currentQuestion.number(), question);
        QVERIFY(bar.isVisible());
        // The window shown was loaded for it (with what its loading reads),
        // and nothing was unloaded.
        const QStringList changes = forms::lifeLog().mid(before.size());
        QCOMPARE(changes.value(0), shown.isEmpty() ? QString() : QStringLiteral("load ") + shown);
        QVERIFY(changes.filter(QStringLiteral("unload")).isEmpty());
    }

    // A borderless strip kept above the others, at its fixed place.
    void windowAndPlace()
    {
        TestEnv env;
        Form20& bar = openBar();
        QCOMPARE(bar.windowTitle(), QStringLiteral("Form20"));
        QVERIFY(bar.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(bar.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(bar.size(), QSize(twips::px(5805), twips::px(510)));
        QCOMPARE(bar.pos(), QPoint(twips::px(6000), 0));
        QCOMPARE(bar.Label2->text(), QStringLiteral("考生甲｜24680135792"));
        QCOMPARE(bar.Label7->text(), QStringLiteral("剩余时间："));
        QCOMPARE(bar.Timer1->interval(), 63000);
        QCOMPARE(bar.Timer2->interval(), 1000);
    }

    // Showing a loaded bar, hidden or not, resets nothing: its clock ran on
    // while it was hidden.
    void showAgainKeepsTheClock()
    {
        TestEnv env;
        Form20& bar = openBar();
        env.clock.advance(2 * kMinute);
        bar.Hide();
        env.clock.advance(kMinute);
        bar.Show();
        bar.Show();
        QCOMPARE(bar.Label3->text(), QStringLiteral("86"));
        QCOMPARE(bar.MinutesLeft(), int16_t(86));
        QCOMPARE(forms::loadCount(typeid(Form20)), 1);
        QVERIFY(bar.isVisible());
    }

    // Unloaded, the bar's clock is gone; the next one starts afresh.
    void unloadStopsTheClock()
    {
        TestEnv env;
        openBar();
        env.clock.advance(3 * kMinute);
        forms::unload<Form20>();
        settle();
        QCOMPARE(env.clock.activeTimers(), 0);
        env.clock.advance(100 * kMinute);
        QVERIFY(env.messages().isEmpty());
        Form20& fresh = openBar();
        QCOMPARE(fresh.Label3->text(), QStringLiteral("89"));
        QCOMPARE(fresh.MinutesLeft(), int16_t(89));
    }
};

QTEST_MAIN(TimeBarTest)
#include "test_time_bar.moc"
