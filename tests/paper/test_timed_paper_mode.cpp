#include "legacy/form63_legacy_operation.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form12_candidate_login.h"
#include "paper/form15_start_notice.h"
#include "paper/form1_operation_panel.h"
#include "paper/form20_time_bar.h"
#include "paper/form22_review_or_leave.h"
#include "paper/form24_hand_in_processing.h"
#include "paper/form68_cloze_section.h"
#include "paper/form71_paper_results.h"
#include "paper/paper_mode.h"
#include "paper_rows.h"
#include "roads/openers.h"
#include "shared/form9_analysis.h"
#include "timed_paper_road.h"
#include "typing/form34_exam_typing.h"
#include <QtTest>

// A running clock means an exam: however the timed paper was started and
// whatever the mode window holds, no section window tells right from wrong,
// shows its analysis button or puts a key of a scored question on screen.
// The review after the hand-in and a training paper keep their verdicts.
using Module1::sheet;

namespace {

enum class Road { StartNotice, Login, LegacyWayOut, Training };
enum class ModeWindow { NotLoaded, Training, Exam };

// The login filled in as a candidate does it, "登 录" and "确 定", the draw's
// wait, then the start notice.
void startFromLogin(TestEnv& env)
{
    Form12& login = openLogin(QStringLiteral("24680135792"), QStringLiteral("考生甲"));
    click(login.Command1);
    click(login.Command1);
    env.clock.advance(kStartDelay);
    settle();
    startFromNotice(env);
}

// The older paper in an exam handed in, "是" on the review question, its
// "退出" back to the login, and on from there.
void startAfterLegacyPaper(TestEnv& env)
{
    Form63& legacy = openers::openLegacyOperation(7);
    forms::get<Form10>().Label4->setText(QStringLiteral("考试"));
    env.messageBox.answerNext(platform::Answer::Ok);
    emit legacy.Label46->Click(); // 交卷
    settle();
    click(forms::get<Form22>().Command1); // 是
    emit legacy.Label46->Click();         // 退出
    settle();
    Q_ASSERT(forms::get<Form12>().isVisible());
    startFromLogin(env);
}

Form16& sit(TestEnv& env, Road road)
{
    env.random.script({0.3, 0.3}); // 第7套 at the draw and at the start
    switch (road) {
    case Road::StartNotice: startFromNotice(env); break;
    case Road::Login: startFromLogin(env); break;
    case Road::LegacyWayOut: startAfterLegacyPaper(env); break;
    case Road::Training: return openers::openPaper(7, false);
    }
    return forms::get<Form16>();
}

void setModeWindow(ModeWindow mode)
{
    if (mode == ModeWindow::NotLoaded)
        return;
    selectMode(mode == ModeWindow::Training ? 0 : 1);
    forms::get<Form21>().Hide();
}

// A choice on the question on screen of a section window, right or wrong.
void choose(paper::SectionWindow& w, int q, bool right)
{
    const QString key = sheet().AnswerKey()[q].text();
    if (auto* multiple = dynamic_cast<Form35*>(&w)) {
        for (const auto& [i, box] : multiple->Check1.items())
            if (box->value())
                box->click();
        // A right answer ticks every letter of the key; a wrong one the first
        // letter that is not in it.
        for (const auto& [i, box] : multiple->Check1.items()) {
            const bool inKey = key.contains(QChar(u'A' + i));
            if (right ? inKey : !inKey) {
                box->click();
                if (!right)
                    break;
            }
        }
        return;
    }
    const int option = key.at(0).unicode() - u'A';
    ControlArray<OptionButton>& options =
        dynamic_cast<Form16*>(&w) ? dynamic_cast<Form16&>(w).Option1 : dynamic_cast<Form68&>(w).Option1;
    options(right ? option : (option + 1) % 4)->click();
}

// What the window shows of its verdict on the question on screen: the
// verdict text, the analysis button, and the analysis window after that
// button is pressed (also when it is hidden, as a stray click would).
struct Shown {
    QString verdict;
    bool analysisButton = false;
    QString key;
};

Shown answer(paper::SectionWindow& w, int q, bool right)
{
    forms::get<Form9>().Hide();
    choose(w, q, right);
    Shown shown{w.Label4->text(), w.Command8->isVisible(), QString()};
    w.Command8->click();
    shown.key = scoredKeyOnScreen();
    forms::get<Form9>().Hide();
    return shown;
}

// The section window of q, reached by its section title from question 1.
paper::SectionWindow& section(Form16& single, int q)
{
    if (q <= 20) {
        single.Show();
        single.Command9(q - 1)->click();
        return single;
    }
    if (q <= 30) {
        emit single.Label18->Click();
        return forms::get<Form35>();
    }
    emit single.Label31->Click();
    return forms::get<Form68>();
}

// The window of question q's section (the operation window for 37) when
// it is loaded.
Form* loadedWindowOf(int q)
{
    if (q <= 20)
        return forms::isLoaded<Form16>() ? &forms::get<Form16>() : nullptr;
    if (q <= 30)
        return forms::isLoaded<Form35>() ? &forms::get<Form35>() : nullptr;
    if (q <= 35)
        return forms::isLoaded<Form68>() ? &forms::get<Form68>() : nullptr;
    return forms::isLoaded<Form28>() ? &forms::get<Form28>() : nullptr;
}

void handInAndReview(TestEnv& env, QWidget* handInPicture)
{
    env.messageBox.answerNext(platform::Answer::Ok);
    QTest::mouseClick(handInPicture, Qt::LeftButton);
    settle();
    Form24& processing = forms::get<Form24>();
    env.clock.advance(5000);
    processing.Text1->setText(QStringLiteral("39076"));
    click(processing.Command1);
    settle();
    click(forms::get<Form22>().Command1); // 是
    settle();
}

// The three roads into the timed paper, each with the mode window not
// loaded, left in training or set to exam.
void addTimedRoadRows()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<ModeWindow>("modeWindow");
    const std::pair<const char*, Road> roads[] = {{"start notice", Road::StartNotice},
                                                  {"login", Road::Login},
                                                  {"older paper's way out", Road::LegacyWayOut}};
    const std::pair<const char*, ModeWindow> modes[] = {{"mode window not loaded", ModeWindow::NotLoaded},
                                                        {"left in training", ModeWindow::Training},
                                                        {"set to exam", ModeWindow::Exam}};
    for (const auto& [roadName, road] : roads)
        for (const auto& [modeName, mode] : modes)
            QTest::addRow("%s, %s", roadName, modeName) << road << mode;
}

// A right and a wrong answer on the first question of each scored section.
// While the timed paper runs: no verdict, no analysis button, no key. On a
// training paper: the verdict, and the analysis button and key of the right
// answer, which came first and stays until the next question is shown.
void verifyVerdicts(Form16& single, bool timed)
{
    for (int q : {1, 21, 31}) {
        paper::SectionWindow& w = section(single, q);
        QVERIFY2(w.isVisible(), qPrintable(w.objectName()));
        for (bool right : {true, false}) {
            const Shown shown = answer(w, q, right);
            const QString where =
                QStringLiteral("%1 question %2, %3 answer").arg(w.objectName()).arg(q).arg(right ? "right" : "wrong");
            if (timed) {
                QVERIFY2(shown.verdict.isEmpty(), qPrintable(where + ": " + shown.verdict));
                QVERIFY2(!shown.analysisButton, qPrintable(where));
                QVERIFY2(shown.key.isEmpty(), qPrintable(where + ": " + shown.key));
            } else {
                QVERIFY2(!shown.verdict.isEmpty(), qPrintable(where));
                QVERIFY2(shown.analysisButton, qPrintable(where));
                QVERIFY2(!shown.key.isEmpty(), qPrintable(where));
            }
        }
    }
}

// The review after the hand-in tells right from wrong again as the mode
// window says (training when it was never loaded), and the analysis gives
// the key.
void verifyReview(ModeWindow modeWindow)
{
    QVERIFY(!paper::timedPaperRunning());
    Form16& review = forms::get<Form16>();
    review.Show();
    review.Command9(0)->click();
    choose(review, 1, true);
    const bool training = modeWindow != ModeWindow::Exam;
    QCOMPARE(review.Label4->text(), training ? QStringLiteral("恭喜您，选择正确！") : QString());
    click(review.Command8);
    QVERIFY(forms::get<Form9>().Text1->text().startsWith(QStringLiteral("正确答案：") + sheet().AnswerKey()[1].text()));
}

constexpr qint64 kMinute = 63000;
constexpr qint64 kTimeUp = 5607000; // the bar's 89th minute tick
const QString kTimeUpText = QStringLiteral("时间已到，考试结束！");

} // namespace

class TimedPaperModeTest : public QObject {
    Q_OBJECT
private slots:
    void noVerdictWhileTheClockRuns_data()
    {
        addTimedRoadRows();
        QTest::newRow("training paper, clock standing") << Road::Training << ModeWindow::Training;
    }
    void noVerdictWhileTheClockRuns()
    {
        QFETCH(Road, road);
        QFETCH(ModeWindow, modeWindow);
        TestEnv env;
        setModeWindow(modeWindow);
        Form16& single = sit(env, road);
        const bool timed = road != Road::Training;
        QCOMPARE(paper::timedPaperRunning(), timed);
        QVERIFY(single.isVisible());

        verifyVerdicts(single, timed);
        if (!timed)
            return;

        handInAndReview(env, forms::get<Form68>().Image5);
        verifyReview(modeWindow);
    }

    // The window manager's close of the time bar (Alt+F4, a task bar's
    // close) is refused while the timed paper runs: the bar stays with its
    // clock, the paper stays an exam, and its one time-up hands it in.
    void closingTheBarKeepsTheExam_data() { addTimedRoadRows(); }
    void closingTheBarKeepsTheExam()
    {
        QFETCH(Road, road);
        QFETCH(ModeWindow, modeWindow);
        TestEnv env;
        setModeWindow(modeWindow);
        Form16& single = sit(env, road);
        Form20& bar = forms::get<Form20>();
        QVERIFY(bar.isVisible());

        QVERIFY(!bar.close());
        settle();
        QVERIFY(forms::isLoaded<Form20>() && bar.isVisible());
        QVERIFY(bar.Timer1->isEnabled() && bar.Timer2->isEnabled());
        QVERIFY(paper::timedPaperRunning());
        env.clock.advance(kMinute);
        QCOMPARE(bar.Label3->text(), QStringLiteral("88"));
        verifyVerdicts(single, true);

        // Closed again, now as the active window, and still there.
        bar.activateWindow();
        QVERIFY(!bar.close());
        settle();
        QVERIFY(forms::isLoaded<Form20>() && bar.isVisible());
        env.clock.advance(kTimeUp - kMinute - 1);
        QVERIFY(!env.messages().contains(kTimeUpText));
        QVERIFY(paper::timedPaperRunning());
        // Under the time-up message the clock stands, and the paper is an
        // exam all the same until it is handed in.
        bool examUnderMessage = false;
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) {
            examUnderMessage = paper::timedPaperRunning() && !paper::trainingMode();
        };
        env.clock.advance(1);
        settle();
        QCOMPARE(env.messages().count(kTimeUpText), 1);
        QVERIFY(examUnderMessage);
        QVERIFY(!forms::isLoaded<Form20>());
        QVERIFY(forms::get<Form71>().isVisible());
        env.clock.advance(10 * kMinute);
        QCOMPARE(env.messages().count(kTimeUpText), 1);
        verifyReview(modeWindow);
    }

    // A section window loaded afresh by "看题" after its close box unloaded
    // it shows the paper's current question of its section, with its stored
    // answer and the paper's hand-in caption, as its card would; a new
    // choice there changes that question's answer and no other. Also in the
    // review after the hand-in, where the caption is "退出".
    void reloadShowsTheCurrentQuestion_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("q");
        QTest::addColumn<bool>("review");
        QTest::newRow("single choice") << 1 << 4 << false;
        QTest::newRow("multiple choice") << 21 << 24 << false;
        QTest::newRow("cloze") << 31 << 33 << false;
        QTest::newRow("operation") << 0 << 40 << false;
        QTest::newRow("cloze in the review") << 31 << 33 << true;
    }
    void reloadShowsTheCurrentQuestion()
    {
        QFETCH(int, first);
        QFETCH(int, q);
        QFETCH(bool, review);
        TestEnv env;
        Form16& single = sit(env, Road::StartNotice);
        if (review) {
            handInAndReview(env, single.Image5);
            QCOMPARE(forms::get<Form16>().Label26->text(), QStringLiteral("退出"));
        }
        Form16& paper = forms::get<Form16>();
        const QString caption = review ? QStringLiteral("退出") : QStringLiteral("交卷");

        if (q == 40) {
            emit paper.Label30->Click();
            Form28& operation = forms::get<Form28>();
            operation.Command18(0)->click(); // 40
            QCOMPARE(sheet().currentQuestion.number(), 40);
            operation.close();
            settle();
            QVERIFY(!forms::isLoaded<Form28>());
            QTest::mouseClick(forms::get<Form20>().Label1, Qt::LeftButton); // 看题
            settle();
            Form28& back = forms::get<Form28>();
            QVERIFY(back.isVisible());
            QCOMPARE(back.Label2->text(), QStringLiteral("40"));
            QCOMPARE(back.Label1->text(), sheet().QuestionStem()[40].text());
            QCOMPARE(back.Label46->text(), caption);
            QVERIFY(!back.Command3->isHidden());
            QCOMPARE(back.Command3->text(), Form28::OpenApplicationCaption(40));
            QCOMPARE(visibleFrame(back), QStringLiteral("Frame16"));
            return;
        }

        // The section's first question answered, then q, the one on screen.
        paper::SectionWindow* w = &section(paper, first);
        choose(*w, first, true);
        w->Command9(q - first)->click();
        choose(*w, q, false);
        const QString firstAnswer = stored(first);
        const QString qAnswer = stored(q);
        QVERIFY(!firstAnswer.isEmpty() && !qAnswer.isEmpty());
        QCOMPARE(sheet().currentQuestion.number(), q);
        const QString name = w->objectName();
        w->close();
        settle();
        QVERIFY2(!loadedWindowOf(q), qPrintable(name));

        QTest::mouseClick(forms::get<Form20>().Label1, Qt::LeftButton); // 看题
        settle();
        w = dynamic_cast<paper::SectionWindow*>(loadedWindowOf(q));
        QVERIFY2(w && w->isVisible(), qPrintable(name));
        QCOMPARE(w->Label2->text(), QString::number(q));
        QCOMPARE(w->shownQuestion(), q);
        QCOMPARE(w->Label26->text(), caption);
        QCOMPARE(w->cardButton(q)->text(), qAnswer);
        QCOMPARE(w->cardButton(first)->text(), firstAnswer);
        QCOMPARE(colourOf(w->cardButton(first)), paper::AnsweredQuestionColor);
        Module1::Store& s = sheet();
        if (auto* multiple = dynamic_cast<Form35*>(w)) {
            QCOMPARE(multiple->Label75->text(), s.QuestionStem()[q].text());
            QCOMPARE(multiple->Check1(0)->text(), s.OptionA()[q].text());
            QCOMPARE(boxes(*multiple), qAnswer);
        } else {
            auto& options =
                dynamic_cast<Form16*>(w) ? dynamic_cast<Form16*>(w)->Option1 : dynamic_cast<Form68*>(w)->Option1;
            QCOMPARE(options(0)->text(), s.OptionA()[q].text());
            QCOMPARE(options(qAnswer.at(0).unicode() - u'A')->value(), true);
        }
        QCOMPARE(w->Command8->isHidden(), !review || qAnswer != s.AnswerKey()[q].text());

        // A new choice in the window brought back answers q, on screen.
        choose(*w, q, true);
        QCOMPARE(stored(q), s.AnswerKey()[q].text());
        QCOMPARE(w->cardButton(q)->text(), s.AnswerKey()[q].text());
        QCOMPARE(stored(first), firstAnswer);
        QCOMPARE(s.currentQuestion.number(), q);
    }

    // The compact panel steps on from the question the operation window was
    // left on, and is closed: "看题" brings the operation window forward on
    // the current question, so that its folder button marks the tile of the
    // question on screen and its "下一题" goes on from there.
    void lookAfterThePanelMoved_data()
    {
        QTest::addColumn<int>("start");        // the operation window's task button
        QTest::addColumn<QList<int>>("steps"); // the panel's moves: 1 上一题, 2 下一题
        QTest::addColumn<int>("q");
        QTest::addColumn<QString>("frame");
        QTest::newRow("38 on to 40, another program") << 38 << QList<int>{2, 2} << 40 << "Frame16";
        QTest::newRow("38 on to 39, the same frame") << 38 << QList<int>{2} << 39 << "Frame7";
        QTest::newRow("40 back to 37, the Windows task") << 40 << QList<int>{1, 1, 1} << 37 << "Frame5";
    }
    void lookAfterThePanelMoved()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, steps);
        QFETCH(int, q);
        QFETCH(QString, frame);
        TestEnv env;
        Form16& single = sit(env, Road::StartNotice);
        emit single.Label30->Click();
        Form28& operation = forms::get<Form28>();
        (start == 38 ? operation.Command17(0) : operation.Command18(0))->click();
        QCOMPARE(operation.Label2->text(), QString::number(start));
        emit operation.Label47->Click(); // 小题板
        Form1& panel = forms::get<Form1>();
        for (int index : steps)
            click(panel.Command1(index));
        QCOMPARE(sheet().currentQuestion.number(), q);
        panel.close();
        settle();

        QTest::mouseClick(forms::get<Form20>().Label1, Qt::LeftButton); // 看题
        settle();
        QVERIFY(operation.isVisible());
        QCOMPARE(sheet().currentQuestion.number(), q);
        QCOMPARE(operation.Label2->text(), QString::number(q));
        QCOMPARE(operation.Label1->text(), sheet().QuestionStem()[q].text());
        QCOMPARE(visibleFrame(operation), frame);
        QCOMPARE(operation.Command3->isHidden(), q == 37);
        if (q != 37)
            QCOMPARE(operation.Command3->text(), Form28::OpenApplicationCaption(q));
        QCOMPARE(operation.Label46->text(), QStringLiteral("交卷"));

        click(operation.Command5); // 打开考生文件夹
        for (int k = 37; k <= 44; ++k)
            QCOMPARE(tileOf(k), k == q ? exam::AttemptedColor : exam::UntouchedTileColor);
        QTest::mouseClick(operation.Image3(2), Qt::LeftButton); // 下一题
        settle();
        QCOMPARE(operation.Label2->text(), QString::number(q + 1));
        QCOMPARE(sheet().currentQuestion.number(), q + 1);
    }

    // "小题板" loads the typing window out of sight before question 36 was
    // ever shown: its clock stands until 36 comes on screen, which then has
    // its full ten minutes.
    void typingClockWaitsForQuestion36()
    {
        TestEnv env;
        Form16& single = sit(env, Road::StartNotice);
        emit single.Label30->Click();
        emit forms::get<Form28>().Label47->Click(); // 小题板
        Form34& typing = forms::get<Form34>();
        QVERIFY(typing.isHidden());
        QVERIFY(!typing.Timer1->isEnabled() && !typing.Timer2->isEnabled());
        env.clock.advance(20 * kMinute);
        QVERIFY(env.messages().isEmpty());
        QCOMPARE(typing.Label13->text(), QStringLiteral("10"));

        Form1& panel = forms::get<Form1>();
        click(panel.Command1(1)); // 上一题, from 37 to the typing question
        settle();
        QVERIFY(typing.isVisible());
        QVERIFY(typing.Timer1->isEnabled() && typing.Timer2->isEnabled());
        env.clock.advance(10 * kMinute);
        QCOMPARE(typing.Label13->text(), QStringLiteral("0"));
        QVERIFY(env.messages().isEmpty());
        env.clock.advance(kMinute);
        QCOMPARE(env.messages(), QStringList{"汉字录入时间已到，不能再继续录入了！"});
    }

    // A section window closed by its close box and brought back by the time
    // bar's "看题" while the clock runs, with the compact operation panel on
    // screen or not: its analysis button stays hidden, also where the
    // question it shows was answered right before, and so does the
    // single-choice window's after the panel's "最前一题".
    void reloadKeepsTheAnalysisHidden_data()
    {
        QTest::addColumn<int>("q");
        QTest::addColumn<bool>("panel");
        for (int q : {1, 21, 31, 37})
            for (bool panel : {false, true})
                QTest::addRow("question %d, %s", q, panel ? "panel on screen" : "no panel") << q << panel;
    }
    void reloadKeepsTheAnalysisHidden()
    {
        QFETCH(int, q);
        QFETCH(bool, panel);
        TestEnv env;
        Form16& single = sit(env, Road::StartNotice);
        for (int answered : {1, 21, 31})
            choose(section(single, answered), answered, true);
        if (panel) {
            emit single.Label30->Click();
            emit forms::get<Form28>().Label47->Click(); // 小题板
            QVERIFY(forms::get<Form1>().isVisible());
        }
        Form* window = nullptr;
        if (q == 37) {
            emit single.Label30->Click();
            window = &forms::get<Form28>();
        } else {
            window = &section(single, q);
        }
        QVERIFY(window->isVisible());
        const QString name = window->objectName();
        window->close();
        settle();
        QTest::mouseClick(forms::get<Form20>().Label1, Qt::LeftButton); // 看题
        settle();

        window = loadedWindowOf(q);
        QVERIFY2(window && window->isVisible(), qPrintable(name));
        QWidget* analysis = q == 37 ? static_cast<QWidget*>(forms::get<Form28>().Command4)
                                    : window->findChild<QWidget*>(QStringLiteral("Command8"));
        QVERIFY2(analysis && analysis->isHidden(), qPrintable(name));
        QVERIFY2(scoredKeyOnScreen().isEmpty(), qPrintable(scoredKeyOnScreen()));

        if (!panel)
            return;
        Form1& compact = forms::get<Form1>();
        compact.Show();
        click(compact.Command1(0)); // 最前一题
        settle();
        Form16& first = forms::get<Form16>();
        QVERIFY(first.isVisible());
        QCOMPARE(sheet().currentQuestion.number(), 1);
        QVERIFY(first.Command8->isHidden());
        QVERIFY(first.Label4->text().isEmpty());
        first.Command8->click();
        QVERIFY2(scoredKeyOnScreen().isEmpty(), qPrintable(scoredKeyOnScreen()));
    }
};

QTEST_MAIN(TimedPaperModeTest)
#include "test_timed_paper_mode.moc"
