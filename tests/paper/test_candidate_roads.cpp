#include "common/exam_constants.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form15_start_notice.h"
#include "paper/form1_operation_panel.h"
#include "paper/form20_time_bar.h"
#include "paper/form28_operation_section.h"
#include "paper/form68_cloze_section.h"
#include "paper/paper_record.h"
#include "paper_rows.h"
#include "roads/openers.h"
#include "shared/form9_analysis.h"
#include "shared/notices.h"
#include "timed_paper_road.h"
#include "typing/form34_exam_typing.h"
#include <QPointer>
#include <QtTest>
#include <optional>

// Candidates sitting a real paper, set 7, in exam and in training mode:
// through the typing question and back, and on to the end of the time.
using Module1::sheet;

namespace {

constexpr qint64 kTimeUp = 5607000; // the bar's 89th minute tick
const QString kTimeUpText = QStringLiteral("时间已到，考试结束！");
const QString kTypingTimeUpText = QStringLiteral("汉字录入时间已到，不能再继续录入了！");

// The windows a hand-in closes, in its order.
const QStringList kClosingOrder = {"Form1",  "Form16", "Form28", "Form34", "Form35", "Form63",
                                   "Form20", "Form72", "Form73", "Form74", "Form75", "Form68"};

// In exam mode by the start notice's "开始考试" and the loader's wait, the
// time bar counting from there; in training mode by the set chooser, with
// no clock.
Form16& sitPaper(TestEnv& env, bool exam)
{
    if (!exam)
        return openers::openPaper(7, false);
    env.random.script({0.3}); // 第7套
    startFromNotice(env);
    Form16& single = forms::get<Form16>();
    Q_ASSERT(single.isVisible() && forms::get<Form20>().isVisible());
    return single;
}

// The option of the key's letter of q, or another one.
int optionFor(int q, bool right)
{
    const int key = sheet().AnswerKey()[q].text().at(0).unicode() - u'A';
    return right ? key : (key + 1) % 4;
}

// The windows on screen by name, sorted; the five-minutes notice aside.
QStringList visibleWindows()
{
    QStringList out;
    for (Form* f : forms::loaded())
        if (f->isVisible() && f->objectName() != QLatin1String("Form17"))
            out << f->objectName();
    out.sort();
    return out;
}

struct Source {
    Form* window;
    Label* number;
    QWidget* handIn;
};

// The window of the road into 36, reached from question 1 as a candidate
// does it, on question at: the cloze window by its section title and card,
// the operation window by its section title and task button, the compact
// panel by "小题板" on 37.
Source reach(Form16& single, int source, int at)
{
    if (source == 68) {
        emit single.Label31->Click();
        Form68& cloze = forms::get<Form68>();
        cloze.Command9(at - 31)->click();
        return {&cloze, cloze.Label2, cloze.Image5};
    }
    emit single.Label30->Click();
    Form28& op = forms::get<Form28>();
    if (at == 40)
        op.Command18(0)->click();
    if (source == 28)
        return {&op, op.Label2, op.Image5};
    emit op.Label47->Click();
    Form1& panel = forms::get<Form1>();
    return {&panel, panel.Label2, panel.Label46};
}

template <class W>
Form* ifLoaded()
{
    return forms::isLoaded<W>() ? &forms::get<W>() : nullptr;
}

// The paper's windows by number, as the tables name them (20 the time bar);
// nullptr for one that is not loaded.
Form* paperWindow(int n)
{
    switch (n) {
    case 16: return ifLoaded<Form16>();
    case 35: return ifLoaded<Form35>();
    case 68: return ifLoaded<Form68>();
    case 28: return ifLoaded<Form28>();
    case 1: return ifLoaded<Form1>();
    case 20: return ifLoaded<Form20>();
    default: return ifLoaded<Form34>();
    }
}

bool isOnScreen(int n)
{
    Form* w = paperWindow(n);
    return w && w->isVisible();
}

// The question number a window of the paper shows, and its hand-in label.
QString numberShown(int n)
{
    switch (n) {
    case 28: return forms::get<Form28>().Label2->text();
    case 1: return forms::get<Form1>().Label2->text();
    default: return static_cast<paper::SectionWindow*>(paperWindow(n))->Label2->text();
    }
}

Label* handInOf(int n)
{
    switch (n) {
    case 28: return forms::get<Form28>().Label46;
    case 1: return forms::get<Form1>().Label46;
    default: return static_cast<paper::SectionWindow*>(paperWindow(n))->Label26;
    }
}

// What the typing clock shows ms after it started, while it runs: its
// minutes, and its seconds from 60 down through 59..0 again and again.
QString typingClock(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(10 - ms / exam::MinuteTick).arg(seconds == 0 ? 60 : (60 - seconds % 60) % 60);
}

constexpr qint64 kTypingEnds = 11 * qint64(exam::MinuteTick); // its 0 stays on screen for one minute

} // namespace

class CandidateRoadsTest : public QObject {
    Q_OBJECT
private slots:
    // Every road into question 36 leads back out: the typing window's close
    // box returns to the window the candidate came from, on the question
    // beside 36 there; the typed line and the typing clock stay for the next
    // visit, the time bar's "看题" shows the window as it was, the program
    // never ends, and the paper can be handed in from there.
    void typingQuestionLeadsBack_data()
    {
        QTest::addColumn<bool>("exam");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("back");
        for (bool exam : {true, false}) {
            const char* mode = exam ? "exam" : "training";
            QTest::addRow("%s, cloze 下一题 on 35", mode) << exam << 68 << 35 << "Image3(2)" << 35;
            QTest::addRow("%s, cloze 中文录入题 on 33", mode) << exam << 68 << 33 << "Label42" << 35;
            QTest::addRow("%s, operation 中文录入题 on 40", mode) << exam << 28 << 40 << "Label4" << 37;
            QTest::addRow("%s, operation 上一题 on 37", mode) << exam << 28 << 37 << "Image3(1)" << 37;
            QTest::addRow("%s, panel 上一题 on 37", mode) << exam << 1 << 37 << "Command1(1)" << 37;
        }
    }
    void typingQuestionLeadsBack()
    {
        QFETCH(bool, exam);
        QFETCH(int, source);
        QFETCH(int, at);
        QFETCH(QString, control);
        QFETCH(int, back);
        TestEnv env;
        forms::setQuitWhenNoneVisible(true);
        Form16& single = sitPaper(env, exam);
        single.Option1(optionFor(1, true))->click();
        const Source from = reach(single, source, at);
        QCOMPARE(sheet().currentQuestion.number(), at);
        QWidget* road = from.window->findChild<QWidget*>(control);
        QVERIFY(road);

        use(road);
        QPointer<Form34> typing = &forms::get<Form34>();
        QVERIFY(typing->isVisible() && from.window->isHidden());
        QCOMPARE(sheet().currentQuestion.number(), 36);
        typing->Text1->setFocus();
        QTest::keyClicks(typing->Text1, QStringLiteral("abc"));
        env.clock.advance(63000);
        if (exam) {
            // Away in another program and back by "看题": the window as it was.
            typing->showMinimized();
            QTest::mouseClick(forms::get<Form20>().Label1, Qt::LeftButton);
            QVERIFY(typing->isVisible());
            QCOMPARE(typing->boxText(1), QStringLiteral("abc"));
        }

        typing->close();
        settle();

        QVERIFY(typing && forms::isLoaded<Form34>());
        QVERIFY(typing->isHidden());
        QVERIFY(from.window->isVisible());
        QStringList onScreen{from.window->objectName()};
        if (exam)
            onScreen << QStringLiteral("Form20");
        onScreen.sort();
        QCOMPARE(visibleWindows(), onScreen);
        QCOMPARE(sheet().currentQuestion.number(), back);
        QCOMPARE(from.number->text(), QString::number(back));
        QCOMPARE(env.quitRequests, 0);
        if (exam) {
            QTest::mouseClick(forms::get<Form20>().Label1, Qt::LeftButton);
            if (source == 1) {
                // "看题" brings the panel's question up in the operation
                // window, in the panel's place; "小题板" leads back to it.
                Form28& op = forms::get<Form28>();
                QVERIFY(typing->isHidden() && from.window->isHidden() && op.isVisible());
                QCOMPARE(op.Label2->text(), QString::number(back));
                emit op.Label47->Click();
            }
            QVERIFY(typing->isHidden() && from.window->isVisible());
        }

        // Into 36 again the same way: what was typed, on the same clock.
        use(road);
        QVERIFY(typing->isVisible() && from.window->isHidden());
        QCOMPARE(typing->boxText(1), QStringLiteral("abc"));
        QCOMPARE(typing->Label13->text(), QStringLiteral("9"));
        QCOMPARE(forms::loadCount(typeid(Form34)), 1);
        typing->close();
        settle();
        QVERIFY(from.window->isVisible());

        // And out of the paper from there, with its result in exam mode.
        env.messageBox.answerNext(platform::Answer::Ok);
        use(from.handIn);
        settle();
        QVERIFY(!forms::isLoaded<Form34>() && !forms::isLoaded<Form16>());
        if (exam) {
            Form71& results = forms::get<Form71>();
            QVERIFY(results.isVisible());
            QCOMPARE(results.Label2->text(), QStringLiteral(" 1"));
        } else {
            QVERIFY(forms::get<Form10>().isVisible());
        }
        QCOMPARE(env.quitRequests, 0);
    }

    // What was typed on question 36 and its clock survive every road to the
    // hand-in: the typing window's close box leads back into the paper also
    // where the window that handed 36 over was closed behind it meanwhile
    // (by its kind: the cloze window on 35, the operation window on 37 for
    // the operation window and for the compact panel), and it is never
    // loaded again. "看题" on an operation question takes the compact panel
    // away, so that after every move each operation window on screen shows
    // the current question. A candidate's step reaches only what is on
    // screen; "gone N" unloads window N behind the typing window; "> N:q"
    // expects N alone on screen of the paper's windows, on question q.
    void typingKeptOnEveryRoad_data()
    {
        QTest::addColumn<QStringList>("steps");
        // clang-format off
        QTest::newRow("看题 beside the compact panel, then 上一题 into 36 and out") << QStringList{
            "16 操作系统应用 > 28:37", "28 小题板 > 1:37", "看题 > 28:37", "28 上一题 > 34:36", "type", "wait",
            "close 34 > 28:37", "close 28", "看题 > 28:37", "28 上一题 > 34:36", "wait", "type",
            "close 34 > 28:37"};
        QTest::newRow("the operation window gone behind 36") << QStringList{
            "16 操作系统应用 > 28:37", "28 上一题 > 34:36", "type", "wait", "gone 28",
            "close 34 > 28:37", "wait", "28 上一题 > 34:36", "type", "close 34 > 28:37"};
        QTest::newRow("the cloze window gone behind 36") << QStringList{
            "16 完形填空题 > 68:31", "68 card 35 > 68:35", "68 下一题 > 34:36", "type", "wait", "gone 68",
            "close 34 > 68:35", "68 中文录入题 > 34:36", "type", "close 34 > 68:35"};
        QTest::newRow("the compact panel gone behind 36") << QStringList{
            "16 操作系统应用 > 28:37", "28 小题板 > 1:37", "1 上一题 > 34:36", "type", "wait", "gone 1",
            "close 34 > 28:37", "28 小题板 > 1:37", "1 上一题 > 34:36", "type", "close 34 > 1:37"};
        QTest::newRow("the panel and the operation window gone behind 36") << QStringList{
            "16 操作系统应用 > 28:37", "28 小题板 > 1:37", "1 上一题 > 34:36", "type", "gone 1", "gone 28", "wait",
            "close 34 > 28:37", "28 上一题 > 34:36", "close 34 > 28:37"};
        QTest::newRow("the typing time over, then its window left and sought again") << QStringList{
            "16 操作系统应用 > 28:37", "28 中文录入题 > 34:36", "type", "typing time-up", "gone 28",
            "close 34 > 28:37", "28 上一题 > 34:36", "close 34 > 28:37"};
        QTest::newRow("看题 after the panel's moves, then both windows on") << QStringList{
            "16 操作系统应用 > 28:37", "28 小题板 > 1:37", "1 下一题 > 1:38", "1 下一题 > 1:39",
            "看题 > 28:39", "28 下一题 > 28:40", "28 小题板 > 1:40",
            "1 上一题 > 1:39", "1 上一题 > 1:38", "1 上一题 > 1:37", "1 上一题 > 34:36", "type", "wait",
            "close 34 > 1:37", "看题 > 28:37", "28 上一题 > 34:36", "type", "close 34 > 28:37"};
        // clang-format on
    }
    void typingKeptOnEveryRoad()
    {
        QFETCH(QStringList, steps);
        TestEnv env;
        forms::setQuitWhenNoneVisible(true);
        sitPaper(env, true);

        // The candidate's moves: the window each is taken on, and the move.
        const QHash<QString, std::pair<int, std::function<void()>>> moves = {
            {"16 操作系统应用", {16, [] { emit forms::get<Form16>().Label30->Click(); }}},
            {"16 完形填空题", {16, [] { emit forms::get<Form16>().Label31->Click(); }}},
            {"68 card 35", {68, [] { forms::get<Form68>().Command9(4)->click(); }}},
            {"68 下一题", {68, [] { QTest::mouseClick(forms::get<Form68>().Image3(2), Qt::LeftButton); }}},
            {"68 中文录入题", {68, [] { emit forms::get<Form68>().Label42->Click(); }}},
            {"28 上一题", {28, [] { QTest::mouseClick(forms::get<Form28>().Image3(1), Qt::LeftButton); }}},
            {"28 下一题", {28, [] { QTest::mouseClick(forms::get<Form28>().Image3(2), Qt::LeftButton); }}},
            {"28 小题板", {28, [] { emit forms::get<Form28>().Label47->Click(); }}},
            {"28 中文录入题", {28, [] { emit forms::get<Form28>().Label4->Click(); }}},
            {"1 上一题", {1, [] { click(forms::get<Form1>().Command1(1)); }}},
            {"1 下一题", {1, [] { click(forms::get<Form1>().Command1(2)); }}},
            {"看题", {20, [] { QTest::mouseClick(forms::get<Form20>().Label1, Qt::LeftButton); }}},
        };

        QString typed;
        std::optional<qint64> typingStarted; // the clock's time when 36 first came on screen
        for (const QString& step : steps) {
            const QString move = step.section(QStringLiteral(" > "), 0, 0);
            const QString expected = step.section(QStringLiteral(" > "), 1);
            const QByteArray where = step.toUtf8();
            if (move == QLatin1String("type")) {
                QVERIFY2(isOnScreen(34), where.constData());
                QTest::keyClicks(forms::get<Form34>().Text1, QStringLiteral("abc"));
                typed += QStringLiteral("abc");
            } else if (move == QLatin1String("wait")) {
                env.clock.advance(61000);
            } else if (move == QLatin1String("typing time-up")) {
                env.clock.advance(kTypingEnds);
            } else if (move.startsWith(QLatin1String("close "))) {
                const int n = move.mid(6).toInt();
                QVERIFY2(isOnScreen(n), where.constData());
                paperWindow(n)->close();
            } else if (move.startsWith(QLatin1String("gone "))) {
                const int n = move.mid(5).toInt();
                QVERIFY2(paperWindow(n) && !isOnScreen(n), where.constData());
                paperWindow(n)->Unload();
            } else {
                QVERIFY2(moves.contains(move), where.constData());
                const auto& [n, act] = moves.value(move);
                QVERIFY2(isOnScreen(n), where.constData());
                act();
            }
            settle();
            if (!typingStarted && isOnScreen(34))
                typingStarted = env.clock.now();

            const int current = sheet().currentQuestion.number();
            if (!expected.isEmpty()) {
                const int n = expected.section(QLatin1Char(':'), 0, 0).toInt();
                const int q = expected.section(QLatin1Char(':'), 1).toInt();
                QCOMPARE(current, q);
                for (int other : {16, 35, 68, 28, 1, 34})
                    QVERIFY2(isOnScreen(other) == (other == n), where.constData());
                if (n != 34) {
                    QCOMPARE(numberShown(n), QString::number(q));
                    QCOMPARE(handInOf(n)->text(), QStringLiteral("交卷"));
                }
            }
            // Every operation window on screen is on the current question.
            for (int n : {28, 1})
                if (isOnScreen(n))
                    QVERIFY2(numberShown(n) == QString::number(current), where.constData());
            // One typing window from its first showing on, with every line
            // typed and its clock counting from then.
            QVERIFY2(!forms::lifeLog().contains(QStringLiteral("unload Form34")), where.constData());
            if (!typingStarted)
                continue;
            Form34& typing = forms::get<Form34>();
            QCOMPARE(forms::loadCount(typeid(Form34)), 1);
            QCOMPARE(typing.boxText(1), typed);
            const qint64 ran = env.clock.now() - *typingStarted;
            if (ran < kTypingEnds) {
                QCOMPARE(typing.Label13->text() + QLatin1Char(':') + typing.Label4->text(), typingClock(ran));
                QVERIFY(typing.Timer1->isEnabled() && typing.Timer2->isEnabled());
            } else {
                QCOMPARE(typing.Label13->text(), QStringLiteral("0"));
                QVERIFY(!typing.Timer1->isEnabled() && !typing.Timer2->isEnabled());
                QVERIFY(typing.Text1->locked());
                QCOMPARE(env.messages().count(kTypingTimeUpText), 1);
            }
        }
        QVERIFY(typingStarted);
        QCOMPARE(env.quitRequests, 0);

        // Handed in from the window on screen: only now does question 36 go.
        env.messageBox.answerNext(platform::Answer::Ok);
        Form* last = nullptr;
        for (int n : {16, 68, 28, 1})
            if (isOnScreen(n))
                last = paperWindow(n);
        QVERIFY(last);
        use(last->findChild<QWidget*>(last == paperWindow(1) ? QStringLiteral("Label46") : QStringLiteral("Image5")));
        settle();
        QVERIFY(forms::get<Form71>().isVisible());
        QCOMPARE(forms::lifeLog().count(QStringLiteral("unload Form34")), 1);
        QCOMPARE(env.quitRequests, 0);
    }

    // The end of the time hands the paper in wherever the candidate is: the
    // message, then the answers given scored as a hand-in scores them, every
    // window of the paper closed in the hand-in's order, and the results on
    // screen, from where "返回" leads on. A paper sat in training mode has
    // no clock: it runs on past the time and keeps its answers.
    void timeUpHandsThePaperIn_data()
    {
        QTest::addColumn<bool>("exam");
        QTest::addColumn<QString>("where");
        for (bool exam : {true, false})
            for (const char* where : {"operation window", "compact panel", "typing question", "single choice"})
                QTest::addRow("%s, %s", exam ? "exam" : "training", where) << exam << QString::fromUtf8(where);
    }
    void timeUpHandsThePaperIn()
    {
        QFETCH(bool, exam);
        QFETCH(QString, where);
        TestEnv env;
        forms::setQuitWhenNoneVisible(true);
        Form16& single = sitPaper(env, exam);
        Module1::Store& s = sheet();
        // 1 right, 2 wrong, 21 right, 31 right, Word opened for 38.
        single.Option1(optionFor(1, true))->click();
        QTest::mouseClick(single.Image3(2), Qt::LeftButton);
        single.Option1(optionFor(2, false))->click();
        emit single.Label18->Click();
        Form35& multiple = forms::get<Form35>();
        for (QChar letter : s.AnswerKey()[21].text())
            multiple.Check1(letter.unicode() - u'A')->click();
        emit multiple.Label31->Click();
        Form68& cloze = forms::get<Form68>();
        cloze.Option1(s.AnswerKey()[31].text().at(0).unicode() - u'A')->click();
        emit cloze.Label41->Click();
        Form28& op = forms::get<Form28>();
        op.Command3->click();
        QCOMPARE(env.shell.calls.size(), 1);

        Form* on = &op;
        if (where == QLatin1String("compact panel")) {
            emit op.Label47->Click();
            on = &forms::get<Form1>();
        } else if (where == QLatin1String("typing question")) {
            emit op.Label4->Click();
            on = &forms::get<Form34>();
            QTest::keyClicks(forms::get<Form34>().Text1, QStringLiteral("abc"));
        } else if (where == QLatin1String("single choice")) {
            emit op.Label33->Click();
            on = &forms::get<Form16>();
        }
        QVERIFY(on->isVisible());
        const int expectedScores[] = {1, 2, 2};
        const auto verifyAnswers = [&] {
            QCOMPARE(stored(1), s.AnswerKey()[1].text());
            QCOMPARE(stored(21), s.AnswerKey()[21].text());
            QCOMPARE(stored(31), s.AnswerKey()[31].text());
            QCOMPARE(tileOf(1), exam::RightAnswerColor);
            QCOMPARE(tileOf(2), exam::WrongAnswerColor);
            QCOMPARE(tileOf(3), exam::UntouchedTileColor);
            QCOMPARE(tileOf(21), exam::RightAnswerColor);
            QCOMPARE(tileOf(31), exam::RightAnswerColor);
            QCOMPARE(tileOf(38), exam::AttemptedColor);
            QCOMPARE(s.singleChoiceScore(), expectedScores[0]);
            QCOMPARE(s.multipleChoiceScore(), expectedScores[1]);
            QCOMPARE(s.clozeScore(), expectedScores[2]);
        };
        verifyAnswers();
        QStringList closing;
        for (const QString& name : kClosingOrder)
            for (Form* f : forms::loaded())
                if (f->objectName() == name)
                    closing << name;
        const int mark = int(forms::lifeLog().size());

        env.clock.advance(kTimeUp - 1);
        QVERIFY(!env.messages().contains(kTimeUpText));
        QVERIFY(on->isVisible());
        env.clock.advance(1);
        settle();

        // Beside the paper's own, only the typing clock's message.
        QStringList messages = env.messages();
        messages.removeAll(kTypingTimeUpText);
        QCOMPARE(messages, exam ? QStringList{kTimeUpText} : QStringList{});
        verifyAnswers();
        if (!exam) {
            // Training: the paper runs on, left by its "退出".
            env.clock.advance(kTimeUp);
            QVERIFY(on->isVisible());
            QVERIFY(!env.messages().contains(kTimeUpText));
            verifyAnswers();
            return;
        }
        QCOMPARE(unloadsSince(mark), closing);
        for (const QString& name : kClosingOrder)
            for (Form* f : forms::loaded())
                QVERIFY2(f->objectName() != name, qPrintable(name));
        QVERIFY(!forms::isLoaded<Form15>() || forms::get<Form15>().isHidden());
        QCOMPARE(visibleWindows(), QStringList{"Form71"});
        Form71& results = forms::get<Form71>();
        QCOMPARE(results.Label2->text(), QStringLiteral(" 1"));
        QCOMPARE(results.Label4->text(), QStringLiteral(" 2"));
        QCOMPARE(results.Label12->text(), QStringLiteral(" 2"));
        QCOMPARE(env.quitRequests, 0);
        // Nothing counts on, and nothing more comes.
        env.clock.advance(kTimeUp);
        QCOMPARE(env.messages().count(kTimeUpText), 1);

        // The road after a hand-in goes on: "返回" to the mode window.
        click(results.Command5);
        settle();
        QVERIFY(forms::get<Form21>().isVisible());
        QCOMPARE(env.quitRequests, 0);
    }

    // While the timed paper runs no road shows the key or analysis of a
    // scored question: the compact panel left on screen beside a section the
    // candidate went on to speaks only of its own operation question, and the
    // operation window, however often loaded, offers no analysis. Training
    // keeps every analysis.
    void noScoredKeyDuringTheTimedPaper_data()
    {
        QTest::addColumn<QString>("section"); // the operation window's section title taken
        QTest::addColumn<int>("first");
        QTest::newRow("single choice") << "Label33" << 1;
        QTest::newRow("multiple choice") << "Label23" << 21;
        QTest::newRow("cloze") << "Label22" << 31;
        QTest::newRow("typing, then back") << "Label4" << 36;
    }
    void noScoredKeyDuringTheTimedPaper()
    {
        QFETCH(QString, section);
        QFETCH(int, first);
        TestEnv env;
        forms::setQuitWhenNoneVisible(true);
        Form16& single = sitPaper(env, true);
        emit single.Label30->Click(); // 操作系统应用: 37
        Form28& op = forms::get<Form28>();
        QVERIFY(op.Command4->isHidden());
        emit op.Label47->Click(); // 小题板
        Form1& panel = forms::get<Form1>();
        QTest::mouseClick(forms::get<Form20>().Label1, Qt::LeftButton); // 看题: the operation window in its place
        QVERIFY(op.isVisible() && panel.isHidden());

        emit op.findChild<Label*>(section)->Click();
        QCOMPARE(sheet().currentQuestion.number(), first);
        if (first == 36) {
            forms::get<Form34>().close();
            settle();
        }
        panel.Show();
        click(panel.Command2); // 试题评析
        QVERIFY2(scoredKeyOnScreen().isEmpty(), qPrintable(scoredKeyOnScreen()));
        // What it shows is the panel's own question.
        QVERIFY(forms::get<Form9>().isVisible());
        QCOMPARE(forms::get<Form9>().Text1->text(),
                 sheet().AnswerKey()[37].text() + QStringLiteral("\r\n") + sheet().AnalysisText()[37].text());

        // On through the section: still nothing of its questions.
        Form* sectionWindow = nullptr;
        for (Form* f : forms::loaded())
            if (f != &panel && f->isVisible() && f->findChild<Picture*>(QStringLiteral("Image3(2)")))
                sectionWindow = f;
        QVERIFY(sectionWindow);
        QTest::mouseClick(sectionWindow->findChild<Picture*>(QStringLiteral("Image3(2)")), Qt::LeftButton);
        click(panel.Command2);
        QVERIFY2(scoredKeyOnScreen().isEmpty(), qPrintable(scoredKeyOnScreen()));

        // The operation window closed by its close box and loaded again in
        // the exam: still no analysis there, and none of a scored question.
        op.close();
        settle();
        Form28& again = forms::get<Form28>();
        again.Show();
        QVERIFY(again.Command4->isHidden());
        sheet().currentQuestion = 31;
        click(again.Command2);
        QVERIFY2(scoredKeyOnScreen().isEmpty(), qPrintable(scoredKeyOnScreen()));
    }

    // Training keeps the analysis of the operation window and of the panel.
    void trainingKeepsTheAnalysis()
    {
        TestEnv env;
        Form16& single = sitPaper(env, false);
        emit single.Label30->Click();
        Form28& op = forms::get<Form28>();
        QVERIFY(op.Command4->isVisible());
        click(op.Command4);
        QVERIFY(forms::get<Form9>().isVisible());
        QCOMPARE(forms::get<Form9>().Text1->text(),
                 QStringLiteral("操作步骤：\r\n") + sheet().AnalysisText()[37].text());
    }

    // The end of the paper, by the time or by a confirmed "交卷", leaves
    // neither the analysis window nor the clock's notice on screen.
    void handInClearsTheScreen_data()
    {
        QTest::addColumn<bool>("timeUp");
        QTest::newRow("time-up") << true;
        QTest::newRow("confirmed 交卷") << false;
    }
    void handInClearsTheScreen()
    {
        QFETCH(bool, timeUp);
        TestEnv env;
        forms::setQuitWhenNoneVisible(true);
        Form16& single = sitPaper(env, true);
        emit single.Label30->Click();
        emit forms::get<Form28>().Label47->Click();
        Form1& panel = forms::get<Form1>();
        click(panel.Command2);
        env.clock.advance(85 * 63000); // the five-minutes notice
        QVERIFY(forms::get<Form9>().isVisible());
        QVERIFY(forms::get<Form17>().isVisible());
        if (timeUp) {
            env.clock.advance(kTimeUp);
        } else {
            env.messageBox.answerNext(platform::Answer::Ok);
            emit panel.Label46->Click();
        }
        settle();
        QVERIFY(forms::get<Form71>().isVisible());
        QVERIFY(!forms::isLoaded<Form9>() || forms::get<Form9>().isHidden());
        QVERIFY(!forms::isLoaded<Form17>() || forms::get<Form17>().isHidden());
    }

    // "返回" from the compact panel after moves there: the operation window
    // shows the frame and the current button of the question it shows.
    void panelReturnShowsTheQuestionsFrame_data()
    {
        QTest::addColumn<int>("moves"); // "下一题" presses from 37
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("button");
        // clang-format off
        QTest::newRow("38") << 1 << "Frame7" << "Command17(0)";
        QTest::newRow("39") << 2 << "Frame7" << "Command17(1)";
        QTest::newRow("40") << 3 << "Frame16" << "Command18(0)";
        QTest::newRow("44") << 7 << "Frame19" << "Command21";
        // clang-format on
    }
    void panelReturnShowsTheQuestionsFrame()
    {
        QFETCH(int, moves);
        QFETCH(QString, frame);
        QFETCH(QString, button);
        TestEnv env;
        Form16& single = sitPaper(env, true);
        emit single.Label30->Click();
        Form28& op = forms::get<Form28>();
        emit op.Label47->Click();
        Form1& panel = forms::get<Form1>();
        for (int i = 0; i < moves; ++i)
            click(panel.Command1(2));
        const int q = 37 + moves;
        QCOMPARE(panel.Label2->text(), QString::number(q));
        emit panel.Label47->Click(); // 返回
        QVERIFY(op.isVisible());
        QCOMPARE(op.Label2->text(), QString::number(q));
        for (const char* name : {"Frame5", "Frame7", "Frame16", "Frame17", "Frame18", "Frame19", "Frame20"})
            QCOMPARE(op.findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(&op), frame == QLatin1String(name));
        QCOMPARE(colourOf(op.findChild<QWidget*>(button)), paper::CurrentQuestionColor);
    }
};

QTEST_MAIN(CandidateRoadsTest)
#include "test_candidate_roads.moc"
