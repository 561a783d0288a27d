#include "legacy/form63_legacy_operation.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form12_candidate_login.h"
#include "paper/form15_start_notice.h"
#include "paper/form1_operation_panel.h"
#include "paper/form20_time_bar.h"
#include "paper/form22_review_or_leave.h"
#include "paper/form24_hand_in_processing.h"
#include "paper/form68_cloze_section.h"
#include "paper/paper_mode.h"
#include "paper_rows.h"
#include "roads/openers.h"
#include "shared/form9_analysis.h"
#include "timed_paper_road.h"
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

} // namespace

class TimedPaperModeTest : public QObject {
    Q_OBJECT
private slots:
    void noVerdictWhileTheClockRuns_data()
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

        for (int q : {1, 21, 31}) {
            paper::SectionWindow& w = section(single, q);
            QVERIFY2(w.isVisible(), qPrintable(w.objectName()));
            for (bool right : {true, false}) {
                const Shown shown = answer(w, q, right);
                const QString where = QStringLiteral("%1 question %2, %3 answer")
                                          .arg(w.objectName())
                                          .arg(q)
                                          .arg(right ? "right" : "wrong");
                if (timed) {
                    QVERIFY2(shown.verdict.isEmpty(), qPrintable(where + ": " + shown.verdict));
                    QVERIFY2(!shown.analysisButton, qPrintable(where));
                    QVERIFY2(shown.key.isEmpty(), qPrintable(where + ": " + shown.key));
                } else {
                    QVERIFY2(!shown.verdict.isEmpty(), qPrintable(where));
                    // The right answer came first: its analysis button
                    // stays until the next question is shown.
                    QVERIFY2(shown.analysisButton, qPrintable(where));
                    QVERIFY2(!shown.key.isEmpty(), qPrintable(where));
                }
            }
        }
        if (!timed)
            return;

        // After the hand-in the review tells right from wrong again as the
        // mode window says (training when it was never loaded), and the
        // analysis gives the key.
        handInAndReview(env, forms::get<Form68>().Image5);
        QVERIFY(!paper::timedPaperRunning());
        Form16& review = forms::get<Form16>();
        review.Show();
        review.Command9(0)->click();
        choose(review, 1, true);
        const bool training = modeWindow != ModeWindow::Exam;
        QCOMPARE(review.Label4->text(), training ? QStringLiteral("恭喜您，选择正确！") : QString());
        click(review.Command8);
        QVERIFY(
            forms::get<Form9>().Text1->text().startsWith(QStringLiteral("正确答案：") + sheet().AnswerKey()[1].text()));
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
