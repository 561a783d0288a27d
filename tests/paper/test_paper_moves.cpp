/*
 * Drives the exam paper's windows through their own controls and checks what a move from one
 * question to another leaves behind. The tables name a source window, a control by its object name
 * and a starting question; openSource puts the window there, use operates the control, and the
 * results are read back from the shared sheet and the forms. Snapshots of scores and stored
 * answers, taken before the move, show that navigation changes neither. Because sheet and forms
 * are global, a case creates its TestEnv first, then fills the paper, then loads windows; changing
 * that order changes what a case starts from.
 */
#include "common/exam_constants.h"
#include "common/judge.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form1_operation_panel.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form68_cloze_section.h"
#include "paper/paper_record.h"
#include "paper_rows.h"
#include "roads/openers.h"
#include "shared/form9_analysis.h"
#include "typing/form34_exam_typing.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using Module1::sheet;

namespace {

// Program button captions expected for the Word tasks 38 and 39, for Outlook task 44 and, in
// kFolder, for task 37 when it is reached by stepping back inside the operation window.
const QString kWord = QStringLiteral("打开[Word]应用程序");
const QString kOutlook = QStringLiteral("打开[Outlook]应用程序");
const QString kFolder = QStringLiteral("打开考生文件夹[C:\\exam\\1501001]");
// The text Label5 of the typing window carries until a move writes the question number 36 over it,
// so finding it afterwards shows that the move left the label alone.
const QString kClockCaption = QStringLiteral("剩余时间：");

// The whole paper as small stand-ins: rows 1 to 35 of the written part,
// the cloze keyed "C", and the task texts of 37 to 44.
void fillWholePaper()
{
    // The keys and task texts below are laid over the rows this call fills, so it has to run
    // first.
    fillPaperRows();
    for (int q = 31; q <= 35; ++q)
        setKey(q, QStringLiteral("C"));
    // The single arg call replaces both %1 markers, so question 37 reads "37.任务37". The number
    // makes every task text distinct, and a window showing the wrong task fails the comparison.
    for (int q = 37; q <= 44; ++q)
        sheet().QuestionStem()[q] = QStringLiteral("%1.任务%1").arg(q);
}

// An answer given earlier: stored and judged as its window judged it.
void answered(int q, const QString& letters)
{
    // The answer is stored even when it is empty, but an empty one returns before any verdict is
    // recorded. That is how the tables express an unanswered question.
    sheet().chosenLetters[size_t(q)] = letters;
    if (letters.isEmpty())
        return;
    const QString key = sheet().AnswerKey()[q].text();
    // Questions 21 to 30 are judged as multiple choice and all others as a single choice: 30 with
    // "ABD" goes to judge::multiple, 31 with "C" to judge::choice. The key must be set before this
    // runs, or the verdict is based on the wrong text.
    paper::recordVerdict(q, q > 20 && q <= 30 ? judge::multiple(key, letters) : judge::choice(key, letters));
}

// Lets the tables name windows by plain numbers. forms::get loads a form that is not loaded yet,
// so merely asking for a window here can add a load to the log that loadsOnFirstTouch compares.
// Any number not listed gives the typing window, Form34.
Form& window(int n)
{
    switch (n) {
    case 16: return forms::get<Form16>();
    case 35: return forms::get<Form35>();
    case 68: return forms::get<Form68>();
    case 28: return forms::get<Form28>();
    case 1: return forms::get<Form1>();
    default: return forms::get<Form34>();
    }
}

// The hand-in label of a window, none for the typing window.
Label* handIn(int n)
{
    // The label has a different name in the two groups of windows: Label26 in 16, 35 and 68,
    // Label46 in 28 and 1. Callers must leave out 34, for which the result is null.
    switch (n) {
    case 16: return forms::get<Form16>().Label26;
    case 35: return forms::get<Form35>().Label26;
    case 68: return forms::get<Form68>().Label26;
    case 28: return forms::get<Form28>().Label46;
    case 1: return forms::get<Form1>().Label46;
    default: return nullptr;
    }
}

// The navigation controls of the five windows, as "window:index".
QWidget* navigation(const QString& key)
{
    // "28:2" splits into window 28 and index 2, giving Form28's Image3(2). The compact panel,
    // window 1, keeps its four controls in Command1 instead of Image3.
    const int n = key.section(QLatin1Char(':'), 0, 0).toInt();
    const int i = key.section(QLatin1Char(':'), 1).toInt();
    if (n == 1)
        return forms::get<Form1>().Command1(i);
    if (n == 28)
        return forms::get<Form28>().Image3(i);
    // The cast holds only for 16, 35 and 68, which share the SectionWindow base; 1 and 28 must
    // have returned above.
    return static_cast<paper::SectionWindow&>(window(n)).Image3(i);
}

// Builds the 20 keys "16:0" to "1:3", four for each of five windows. The typing window has no
// entry, so its controls take no part in the enabled checks.
QStringList allNavigation()
{
    QStringList keys;
    for (int n : {16, 35, 68, 28, 1})
        for (int i = 0; i < 4; ++i)
            keys << QStringLiteral("%1:%2").arg(n).arg(i);
    return keys;
}

// The source window on question `start`, as its own display put it there.
void openSource(int source, int start)
{
    // Set before the window displays anything, so that the sheet and the window agree on the
    // question. The bounds test breaks this agreement on purpose after calling here.
    sheet().currentQuestion = start;
    if (source == 68) {
        Form68& cloze = forms::get<Form68>();
        cloze.ShowClozeQuestion(start);
        cloze.Show();
    } else if (source == 28) {
        Form28& op = forms::get<Form28>();
        op.EnterQuestion(start);
        op.Show();
    } else {
        Form1& panel = forms::get<Form1>();
        // The panel's number and text are written directly, since no display method of Form1 is
        // called here. The number in Label2 matters most: the bounds test expects moves to start
        // from the question shown, not from currentQuestion.
        panel.Label2->setText(QString::number(start));
        panel.Text1->setText(sheet().QuestionStem()[start].text());
        panel.Show();
    }
}

// Works for any window with an Option1 array and returns the index of the first option that is on,
// or -1 when none is. The -1 matches what optionFor gives for a text that selects nothing, so the
// two can be compared directly.
template <class W>
int selectedOf(W& w)
{
    for (const auto& [i, o] : w.Option1.items())
        if (o->value())
            return i;
    return -1;
}

// The option a stored text selects: a single letter within the window's
// options, else none.
int optionFor(const QString& stored, int options)
{
    // The number of options decides the upper limit. "C" gives 2 with four options; "E" gives -1
    // with four but 4 with five, as in the cloze window; "DE" and the empty text give -1 by their
    // length, before stored[0] is read.
    return stored.size() == 1 && stored[0] >= u'A' && stored[0] < QChar(u'A' + options) ? stored[0].unicode() - u'A'
                                                                                        : -1;
}

// Valid for questions 37 to 44 only, since q - 37 indexes the table unchecked. Questions 38 and 39
// share Frame7, so the frame alone cannot tell them apart and the moves test also compares number,
// text and button colour.
QString frameOf(int q)
{
    static const char* const frames[] = {"Frame5",  "Frame7",  "Frame7",  "Frame16",
                                         "Frame17", "Frame20", "Frame18", "Frame19"};
    return QString::fromLatin1(frames[q - 37]);
}

// The button standing for one task, again indexed by q - 37 without a check. Where 38 and 39 share
// a frame they have their own buttons here, Command17(0) and Command17(1).
Button* taskButton(Form28& f, int q)
{
    Button* const buttons[] = {f.Command16(0), f.Command17(0), f.Command17(1), f.Command18(0),
                               f.Command19(0), f.Command15,    f.Command20(0), f.Command21};
    return buttons[q - 37];
}

// A snapshot of the three section scores. The defaulted comparison covers all of them, so a change
// in any one makes two snapshots differ.
struct Scores {
    int single, multiple, cloze;
    bool operator==(const Scores&) const = default;
};

// Asks the sheet for its scores at the moment of the call; take one snapshot before the move and
// one after it.
Scores scores()
{
    return {sheet().singleChoiceScore(), sheet().multipleChoiceScore(), sheet().clozeScore()};
}

// Copies the stored text of every row, row 0 included, so an answer written to an unrelated
// question is noticed as well as one written to the target.
QStringList allStored()
{
    QStringList out;
    for (int q = 0; q < Module1::kRows; ++q)
        out << stored(q);
    return out;
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. QFETCH finds a column by name and type, so a renamed or retyped column must be
// changed in both places.
class PaperMovesTest : public QObject {
    Q_OBJECT
private slots:
    // Every move of the cloze window, the operation window and the compact
    // panel: where it leads and what it writes there, which navigation
    // controls it enables and disables (across windows), the program
    // button, the typing window's clock label, and no score moved.
    void moves_data()
    {
        // The columns must stay in the order in which the row lambda streams its values, since
        // newRow fills them by position and checks the type of each.
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("letters"); // stored for the question reached
        QTest::addColumn<int>("target");      // the window shown afterwards; 34 typing
        QTest::addColumn<int>("q");
        QTest::addColumn<QString>("caption"); // the target's hand-in caption afterwards
        QTest::addColumn<QString>("disables");
        QTest::addColumn<QString>("enables");
        QTest::addColumn<QString>("program"); // target 28 or 1: the program button's caption
        QTest::addColumn<bool>("programShown");
        QTest::addColumn<QString>("label5");
        QTest::addColumn<bool>("analysisLeft"); // the analysis window still open
        QTest::addColumn<bool>("lastMessage");

        // Hand-in captions before the move: Form16 甲, Form35 乙, Form68 丙, Form28 丁, Form1 戊.
        const auto row = [](const char* name, int source, const char* control, int start, const char* letters,
                            int target, int q, const char* caption, const char* disables = "", const char* enables = "",
                            const QString& program = QString(), bool shown = false,
                            const QString& label5 = kClockCaption, bool analysisLeft = false, bool message = false) {
            // Captions go through fromUtf8 because they hold Chinese text; control names, letters
            // and key lists are plain ASCII, for which fromLatin1 is enough. newRow keeps its own
            // copy of the name, so callers may pass a temporary buffer.
            QTest::newRow(name) << source << QString::fromLatin1(control) << start << QString::fromLatin1(letters)
                                << target << q << QString::fromUtf8(caption) << QString::fromLatin1(disables)
                                << QString::fromLatin1(enables) << program << shown << label5 << analysisLeft
                                << message;
        };
        // The cloze window's pictures.
        row("68 最前一题, 1 right", 68, "Image3(0)", 33, "B", 16, 1, "乙", "68:0 68:1");
        // Reading a row: nothing is stored for question 1, so no option may be selected there. The
        // caption 乙 was Form35's, so this move is expected to carry it into Form16, and the cloze
        // window's own first two controls end up disabled.
        row("68 最前一题, 1 unanswered", 68, "Image3(0)", 31, "", 16, 1, "乙", "68:0 68:1");
        // "E" is a valid fifth option in the cloze window but would select nothing in Form16,
        // which has four. A move inside the window leaves its own caption 丙 in place.
        row("68 上一题 33 to 32", 68, "Image3(1)", 33, "E", 68, 32, "丙");
        row("68 上一题 31 to 30, DE", 68, "Image3(1)", 31, "DE", 35, 30, "乙");
        row("68 上一题 31 to 30, ABDE", 68, "Image3(1)", 31, "ABDE", 35, 30, "乙");
        row("68 上一题 31 to 30, one letter", 68, "Image3(1)", 31, "A", 35, 30, "乙");
        row("68 下一题 32 to 33", 68, "Image3(2)", 32, "C", 68, 33, "丙", "", "68:0 68:1");
        // One step past 35 leaves the section for the typing window. That target has no hand-in
        // caption, but Label5 turns to "36", and the cloze window's backward controls are enabled
        // although the window itself is hidden.
        row("68 下一题 35 to 36", 68, "Image3(2)", 35, "", 34, 36, "", "", "68:0 68:1", {}, false, "36");
        // The controls disabled here belong to the target, not to the window that was clicked: on
        // the last question the operation window loses 28:2 and 28:3. This is also the cloze move
        // that makes the program button visible.
        row("68 最后一题", 68, "Image3(3)", 31, "", 28, 44, "甲", "28:2 28:3", "", kOutlook, true);
        // The cloze window's section titles: the program button keeps its visibility.
        row("68 单项选择题", 68, "Label33", 33, "D", 16, 1, "甲");
        row("68 多项选择题", 68, "Label18", 33, "ABD", 35, 21, "甲");
        row("68 中文录入题", 68, "Label42", 33, "", 34, 36, "", "", "", {}, false, "36", true);
        // Question 37 reached by a title leaves the button at the marker text "Command3" that
        // moves() puts there. Stepping back from 38 within the operation window does write a
        // caption, kFolder, so the two ways to 37 differ. Titles also leave the analysis window
        // open.
        row("68 操作系统应用", 68, "Label30", 33, "", 28, 37, "甲", "", "", "Command3", false, kClockCaption, true);
        row("68 文字处理", 68, "Label41", 33, "", 28, 38, "甲", "", "", kWord, false, kClockCaption, true);
        row("68 电子表格", 68, "Label52", 33, "", 28, 40, "甲", "", "", "打开[Excel]应用程序", false, kClockCaption,
            true);
        row("68 演示文稿", 68, "Label44", 33, "", 28, 41, "甲", "", "", "打开[PowerPoint]应用程序", false,
            kClockCaption, true);
        row("68 数据库", 68, "Label28", 33, "", 28, 42, "甲", "", "", "打开[Access]应用程序", false, kClockCaption,
            true);
        row("68 Internet应用", 68, "Label60", 33, "", 28, 43, "甲", "", "", "打开[Ie]应用程序", false, kClockCaption,
            true);
        row("68 Outlook", 68, "Label62", 33, "", 28, 44, "甲", "", "", kOutlook, false, kClockCaption, true);
        // The operation window's pictures: the program button keeps its visibility.
        row("28 最前一题", 28, "Image3(0)", 40, "B", 16, 1, "丁", "16:0 16:1");
        row("28 上一题 40 to 39", 28, "Image3(1)", 40, "", 28, 39, "丁", "", "28:2 28:3", kWord);
        row("28 上一题 38 to 37", 28, "Image3(1)", 38, "", 28, 37, "丁", "", "28:2 28:3", kFolder);
        // Stepping back from 37 also opens the typing window, but unlike the section title it
        // leaves Label5 at the clock caption and closes the analysis window.
        row("28 上一题 37 to 36", 28, "Image3(1)", 37, "", 34, 36, "", "", "28:2 28:3");
        row("28 下一题 37 to 38", 28, "Image3(2)", 37, "", 28, 38, "丁", "", "28:0 28:1", kWord);
        // At the last question the paper stays on 44 and the message appears, yet the backward
        // controls are still enabled, just as after a successful step forward.
        row("28 下一题 at 44", 28, "Image3(2)", 44, "", 28, 44, "丁", "", "28:0 28:1", kOutlook, false, kClockCaption,
            false, true);
        row("28 最后一题", 28, "Image3(3)", 38, "", 28, 44, "丁", "", "", kOutlook);
        // The operation window's other sections.
        row("28 单选题", 28, "Label33", 40, "", 16, 1, "甲");
        row("28 多项选择题", 28, "Label23", 40, "ACE", 35, 21, "甲");
        row("28 完形填空题", 28, "Label22", 40, "C", 68, 31, "甲");
        row("28 中文录入题", 28, "Label4", 40, "", 34, 36, "", "", "", {}, false, "36", true);
        // Every copy of the operation tree: its own tasks, the program button shown.
        const struct {
            const char* array;
            int q;
            const char* program;
        } tree[] = {{"Label21", 37, "Command3"},
                    {"Label20", 38, "打开[Word]应用程序"},
                    {"Label19", 40, "打开[Excel]应用程序"},
                    {"Label17", 41, "打开[PowerPoint]应用程序"},
                    {"Label3", 42, "打开[Access]应用程序"},
                    {"Label15", 43, "打开[Ie]应用程序"},
                    {"Label12", 44, "打开[Outlook]应用程序"}};
        // Seven arrays of seven copies give 49 rows. All start from 39, which is none of the
        // targets, so every click has to change the question to pass. The program button is
        // expected to show for every task except 37.
        for (const auto& t : tree)
            for (int k = 0; k < 7; ++k) {
                const QByteArray name = QStringLiteral("28 %1(%2)").arg(QLatin1String(t.array)).arg(k).toUtf8();
                const QByteArray control = QStringLiteral("%1(%2)").arg(QLatin1String(t.array)).arg(k).toLatin1();
                row(name.constData(), 28, control.constData(), 39, "", 28, t.q, "丁", "", "",
                    QString::fromUtf8(t.program), t.q != 37, kClockCaption, true);
            }
        // The compact panel: it leaves the analysis window alone.
        row("1 最前一题", 1, "Command1(0)", 40, "B", 16, 1, "甲", "16:0 16:1");
        row("1 上一题 40 to 39", 1, "Command1(1)", 40, "", 1, 39, "戊", "", "1:2 1:3", kWord, true, kClockCaption,
            true);
        // Here the panel differs from the operation window: on 37 its program button keeps the
        // marker caption and stays hidden, where the operation window writes kFolder.
        row("1 上一题 38 to 37", 1, "Command1(1)", 38, "", 1, 37, "戊", "", "1:2 1:3", "Command3", false, kClockCaption,
            true);
        row("1 上一题 37 to 36", 1, "Command1(1)", 37, "", 34, 36, "", "", "", {}, false, "36", true);
        row("1 下一题 43 to 44", 1, "Command1(2)", 43, "", 1, 44, "戊", "", "1:0 1:1", kOutlook, true, kClockCaption,
            true);
        // The message row for the panel. Unlike the same step in the operation window, it leaves
        // the analysis window open.
        row("1 下一题 at 44", 1, "Command1(2)", 44, "", 1, 44, "戊", "", "1:0 1:1", kOutlook, true, kClockCaption, true,
            true);
        row("1 最后一题", 1, "Command1(3)", 37, "", 1, 44, "戊", "", "", kOutlook, true, kClockCaption, true);
    }
    void moves()
    {
        QFETCH(int, source);
        QFETCH(QString, control);
        QFETCH(int, start);
        QFETCH(QString, letters);
        QFETCH(int, target);
        QFETCH(int, q);
        QFETCH(QString, caption);
        QFETCH(QString, disables);
        QFETCH(QString, enables);
        QFETCH(QString, program);
        QFETCH(bool, programShown);
        QFETCH(QString, label5);
        QFETCH(bool, analysisLeft);
        QFETCH(bool, lastMessage);

        // Once from every navigation control enabled, once from all disabled
        // but the one clicked: so both what a move enables and what it
        // disables show.
        for (const bool startEnabled : {true, false}) {
            // A new environment for each pass, so the second one does not inherit windows, answers
            // or messages from the first.
            TestEnv env;
            fillWholePaper();
            // Answers all over the paper, right and wrong.
            for (const auto& [n, a] : std::initializer_list<std::pair<int, const char*>>{
                     {1, "B"}, {5, "A"}, {21, "ABD"}, {25, "CE"}, {30, "ABD"}, {31, "C"}, {32, "A"}, {33, "C"}})
                answered(n, QString::fromLatin1(a));
            // Comes after the fixed list so that the row's letters replace what the list stored
            // for the same question. For a row reaching 1 with empty letters, the "B" stored above
            // becomes empty again.
            answered(q, letters);
            // Every window loaded and captioned apart.
            const char* captions[] = {"甲", "乙", "丙", "丁", "戊"};
            int c = 0;
            // handIn loads each window as a side effect, in the order of the captions array. With
            // all windows loaded and captioned differently, the caption found on the target tells
            // which window it was taken from.
            for (int n : {16, 35, 68, 28, 1})
                handIn(n)->setText(QString::fromUtf8(captions[c++]));
            forms::get<Form34>();
            Form28& op = forms::get<Form28>();
            Form1& panel = forms::get<Form1>();
            // Another question left on the choice windows' controls.
            forms::get<Form16>().ShowSingleChoiceQuestion(5);
            forms::get<Form35>().ShowMultipleChoiceQuestion(25);
            // Must follow the two calls that show questions 5 and 25, so that the source's
            // question is the last one set in the sheet.
            openSource(source, start);
            // Done after openSource, so that whatever the source window wrote on its button is
            // wiped. A caption or visibility found later can then come only from the move itself.
            for (Button* program3 : {op.Command3, panel.Command3}) {
                program3->setVisible(false);
                program3->setText(QStringLiteral("Command3"));
            }
            // The tables use Qt object names such as "Image3(0)" or "Label21(3)". A misspelt name
            // gives null, which the check below reports by name instead of crashing on the click.
            QWidget* clicked = window(source).findChild<QWidget*>(control);
            QVERIFY2(clicked, qPrintable(control));
            for (const QString& key : allNavigation())
                navigation(key)->setEnabled(startEnabled);
            // In the second pass everything was just disabled, and a disabled control does not
            // react, so the clicked one has to be enabled again. For a section title this changes
            // nothing in the navigation keys.
            clicked->setEnabled(true);
            // Opened last before the snapshots, so that an analysis window found closed afterwards
            // was closed by the move.
            forms::get<Form9>().Show();
            const Scores before = scores();
            const QStringList storedBefore = allStored();

            use(clicked);
            settle();

            // Where it led.
            Form& t = window(target);
            QVERIFY(t.isVisible());
            // isHidden reads the window's own hidden flag. All six windows are already loaded at
            // this point, so asking for them adds none.
            for (int n : {16, 35, 68, 28, 1, 34})
                if (n != target)
                    QVERIFY2(window(n).isHidden(), qPrintable(QString::number(n)));
            QCOMPARE(sheet().currentQuestion.number(), q);
            if (target != 34)
                QCOMPARE(handIn(target)->text(), caption);
            // Checked for every target, not just the typing window, which catches a move elsewhere
            // that writes to Label5 by mistake.
            QCOMPARE(forms::get<Form34>().Label5->text(), label5);
            QCOMPARE(forms::get<Form9>().isVisible(), analysisLeft);
            // Compares the whole list, so an unexpected extra message fails a row as surely as a
            // missing one.
            QCOMPARE(env.messages(), lastMessage ? QStringList{"已是最后一题！"} : QStringList{});
            if (lastMessage)
                QCOMPARE(env.messageBox.shown.first().title, QStringLiteral("提示"));

            // What it wrote there.
            Module1::Store& s = sheet();
            if (target == 16) {
                Form16& f = forms::get<Form16>();
                QCOMPARE(f.Label2->text(), QStringLiteral("1"));
                QCOMPARE(f.Label66->text(), s.QuestionStem()[1].text());
                QCOMPARE(f.Option1(3)->text(), s.OptionD()[1].text());
                QCOMPARE(selectedOf(f), optionFor(letters, 4));
                // The card button of question 1 is expected in a different colour when the move
                // came from the compact panel; from the other windows it carries the current
                // question colour.
                QCOMPARE(colourOf(f.Command9(0)), source == 1 ? 0xFFFFu : paper::CurrentQuestionColor);
                // Index 4 is question 5, answered "A" in the fixed list and shown before the move.
                // It must have gone back to the answered colour rather than keep the current one.
                QCOMPARE(colourOf(f.Command9(4)), paper::AnsweredQuestionColor);
            } else if (target == 35) {
                Form35& f = forms::get<Form35>();
                QCOMPARE(f.Label2->text(), QString::number(q));
                QCOMPARE(f.Label75->text(), s.QuestionStem()[q].text());
                QCOMPARE(f.Check1(4)->text(), s.OptionE()[q].text());
                // A text that is no letter set must leave all boxes clear, even though question 25
                // was shown in this window beforehand.
                QCOMPARE(boxes(f), judge::isLetterSet(letters) ? letters : QString());
                QCOMPARE(colourOf(f.cardButton(q)), paper::CurrentQuestionColor);
            } else if (target == 68) {
                Form68& f = forms::get<Form68>();
                QCOMPARE(f.Label2->text(), QString::number(q));
                QCOMPARE(f.Label66->text(), s.QuestionStem()[q].text());
                QCOMPARE(f.Option1(4)->text(), s.OptionE()[q].text());
                QCOMPARE(selectedOf(f), optionFor(letters, 5));
                QCOMPARE(colourOf(f.cardButton(q)), paper::CurrentQuestionColor);
            } else if (target == 28) {
                QCOMPARE(op.Label2->text(), QString::number(q));
                QCOMPARE(op.Label1->text(), s.QuestionStem()[q].text());
                QCOMPARE(visibleFrame(op), frameOf(q));
                QCOMPARE(colourOf(taskButton(op, q)), paper::CurrentQuestionColor);
                QCOMPARE(op.Command3->text(), program);
                // Testing isHidden rather than isVisible looks at the button's own flag and does
                // not depend on the state of its parents.
                QCOMPARE(!op.Command3->isHidden(), programShown);
            } else if (target == 1) {
                QCOMPARE(panel.Label2->text(), QString::number(q));
                QCOMPARE(panel.Text1->toPlainText(), s.QuestionStem()[q].text());
                QCOMPARE(panel.Command3->text(), program);
                QCOMPARE(!panel.Command3->isHidden(), programShown);
            }

            // The navigation controls, across the windows.
            const QStringList off = disables.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QStringList on = enables.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& key : allNavigation()) {
                // The row's lists win over the starting state. For "68 下一题 32 to 33" in the
                // disabled pass, 68:0 and 68:1 are enabled by the move, 68:2 is on because it was
                // clicked, and the other 17 stay off. A control that disables itself, like 68:0
                // going to question 1, is in the off list and is tested first.
                const bool expected =
                    off.contains(key) ? false : on.contains(key) || startEnabled || navigation(key) == clicked;
                QVERIFY2(navigation(key)->isEnabled() == expected, qPrintable(key));
            }

            // A move writes no answer and no score by itself.
            QVERIFY(scores() == before);
            QCOMPARE(allStored(), storedBefore);
        }
    }

    // A stored answer comes back on question 30 or 1 exactly as stored, by
    // one judging of the answer and no judging of anything on the way; a
    // text that is no answer of the window clears its controls and judges
    // nothing. The cloze window judges neither question.
    void restores_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("q");
        QTest::addColumn<QString>("letters");
        const struct {
            int source;
            const char* control;
            int q;
        } moves[] = {{68, "Image3(1)", 30}, {68, "Image3(0)", 1}, {68, "Label33", 1},
                     {28, "Image3(0)", 1},  {28, "Label33", 1},   {1, "Command1(0)", 1}};
        // Six moves with four texts give 24 rows. "C" is the right answer, "DE" and "ABDE" are
        // sets that only the multiple choice window can show, and the empty text stands for no
        // answer.
        for (const auto& m : moves)
            for (const char* letters : {"", "DE", "ABDE", "C"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 to %3, \"%4\"")
                                             .arg(m.source)
                                             .arg(QLatin1String(m.control))
                                             .arg(m.q)
                                             .arg(QLatin1String(letters))))
                    << m.source << QString::fromLatin1(m.control) << m.q << QString::fromLatin1(letters);
    }
    void restores()
    {
        QFETCH(int, source);
        QFETCH(QString, control);
        QFETCH(int, q);
        QFETCH(QString, letters);
        TestEnv env;
        fillWholePaper();
        selectMode(0);
        // The right single letter is the key; the other texts judge wrong.
        setKey(q, QStringLiteral("C"));
        answered(q, letters);
        answered(31, QStringLiteral("C"));
        Form16& single = forms::get<Form16>();
        Form35& multiple = forms::get<Form35>();
        Form68& cloze = forms::get<Form68>();
        forms::get<Form28>();
        forms::get<Form1>();
        // Another question's answer left on the target's controls.
        single.ShowSingleChoiceQuestion(5);
        // This click stores "A" for question 5 and leaves the first option on. If the move
        // restored question 1 carelessly, that option would be judged against the wrong question;
        // the check of Command9(4) at the end looks for this.
        single.Option1(0)->click();
        multiple.ShowMultipleChoiceQuestion(26);
        for (int i : {0, 2, 4})
            multiple.Check1(i)->click();
        // Hidden again so that the source is the one paper window on screen when the move starts.
        single.Hide();
        multiple.Hide();
        // From 31 one step back reaches 30, and the other controls reach question 1 from either
        // start. The snapshots follow this line because the clicks above have changed stored
        // answers.
        openSource(source, source == 68 ? 31 : 40);
        const Scores before = scores();
        const QStringList storedBefore = allStored();
        // An arbitrary marker colour on the question's tile. If it survives, the question was not
        // judged; if it was replaced, the new colour gives the verdict. It has to be set after
        // answered(), which records a verdict of its own.
        appearance::setBackColor(forms::get<Form71>().Label10(q), 0x123456);

        // Every judging on the way, and what the store held at it.
        QStringList seen;
        int singleJudgings = 0;
        int clozeJudgings = 0;
        int boxJudgings = 0;
        // Context object for the connections below. It is declared after the counters and so is
        // destroyed before them, which cuts the connections before the lambdas' references go
        // stale, also when a failed check returns early.
        QObject watching;
        for (const auto& [i, o] : single.Option1.items())
            connect(o, &OptionButton::Click, &watching, [&] {
                // The stored text is recorded at the moment of judging, not just at the end, so a
                // passing overwrite that is later put right still shows up in the list.
                ++singleJudgings;
                seen << stored(q);
            });
        for (const auto& [i, o] : cloze.Option1.items())
            connect(o, &OptionButton::Click, &watching, [&] { ++clozeJudgings; });
        for (const auto& [i, b] : multiple.Check1.items())
            connect(b, &CheckBox::Click, &watching, [&] {
                ++boxJudgings;
                seen << stored(q);
            });

        use(window(source).findChild<QWidget*>(control));

        QCOMPARE(sheet().currentQuestion.number(), q);
        QCOMPARE(stored(q), letters);
        QCOMPARE(allStored(), storedBefore);
        QVERIFY(scores() == before);
        QCOMPARE(clozeJudgings, 0);
        // Restoring question 30 must raise no Click on any check box, although its tile is
        // expected to show a verdict. The judging therefore has to come from somewhere other than
        // the box clicks.
        QCOMPARE(boxJudgings, 0);
        for (const QString& value : seen)
            QCOMPARE(value, letters);
        const unsigned tile = appearance::backColor(forms::get<Form71>().Label10(q));
        if (q == 30) {
            const bool answer = judge::isLetterSet(letters);
            QCOMPARE(boxes(multiple), answer ? letters : QString());
            // The key is "C", so "C" gives the right colour while "DE" and "ABDE" give the wrong
            // one. With no answer the marker colour must still be there.
            QCOMPARE(tile, !answer ? 0x123456u : letters == "C" ? exam::RightAnswerColor : exam::WrongAnswerColor);
            QCOMPARE(multiple.Label4->text().isEmpty(), !answer);
            // Indicators count from 1 while the letters start at A, hence the i - 1: for "DE"
            // indicators 4 and 5 are chosen.
            for (int i = 1; i <= 5; ++i)
                QCOMPARE(multiple.indicatorChosen(i), answer && letters.contains(QChar(u'A' + i - 1)));
        } else {
            // Of the four texts only "C" selects an option, index 2. The other three give -1 and
            // must cause no judging, no verdict text in Label4 and no change of the tile.
            const int option = optionFor(letters, 4);
            QCOMPARE(selectedOf(single), option);
            QCOMPARE(singleJudgings, option >= 0 ? 1 : 0);
            QCOMPARE(tile, option < 0 ? 0x123456u : exam::RightAnswerColor);
            QCOMPARE(single.Label4->text().isEmpty(), option < 0);
            QCOMPARE(single.Command9(4)->text(), QStringLiteral("A"));
        }
        // The cloze window keeps its own question's answer.
        QCOMPARE(stored(31), QStringLiteral("C"));
    }

    // Moves started while CurrentQuestion is none of the window's own: each
    // starts from the question the window shows, and the paper stays
    // within 1 to 44.
    void bounds_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("shown"); // 0: the window never showed a question
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("q");
        // None of 0, 37 and 70 lies in the cloze range 31 to 35, so a move that relied on
        // currentQuestion would land elsewhere. On 34 with current 70, the next question must
        // still be 35.
        for (int current : {0, 37, 70}) {
            const QString c = QString::number(current);
            QTest::newRow(qPrintable("68 on 34, current " + c + ", 下一题"))
                << 68 << 34 << current << "Image3(2)" << 35;
            QTest::newRow(qPrintable("68 on 35, current " + c + ", 下一题"))
                << 68 << 35 << current << "Image3(2)" << 36;
            QTest::newRow(qPrintable("68 on 32, current " + c + ", 上一题"))
                << 68 << 32 << current << "Image3(1)" << 31;
            QTest::newRow(qPrintable("68 on 31, current " + c + ", 上一题"))
                << 68 << 31 << current << "Image3(1)" << 30;
        }
        // The same idea for the two operation windows, with values outside 37 to 44. Steps down
        // from 37 are expected to leave for 36, and steps up from 44 to stay.
        for (int current : {0, 36, 70}) {
            const QString c = QString::number(current);
            QTest::newRow(qPrintable("28 on 44, current " + c + ", 下一题"))
                << 28 << 44 << current << "Image3(2)" << 44;
            QTest::newRow(qPrintable("28 on 40, current " + c + ", 上一题"))
                << 28 << 40 << current << "Image3(1)" << 39;
            QTest::newRow(qPrintable("1 on 38, current " + c + ", 上一题"))
                << 1 << 38 << current << "Command1(1)" << 37;
            QTest::newRow(qPrintable("1 on 37, current " + c + ", 上一题"))
                << 1 << 37 << current << "Command1(1)" << 36;
            QTest::newRow(qPrintable("1 on 44, current " + c + ", 下一题"))
                << 1 << 44 << current << "Command1(2)" << 44;
        }
        // A window that has shown nothing counts as standing on its section's first question: 31
        // for the cloze window, so the next is 32, and 37 for the other two, giving 38 forward and
        // 36 back.
        QTest::newRow("68 never shown, current 70, 下一题") << 68 << 0 << 70 << "Image3(2)" << 32;
        QTest::newRow("28 never shown, current 0, 上一题") << 28 << 0 << 0 << "Image3(1)" << 36;
        QTest::newRow("1 never shown, current 0, 下一题") << 1 << 0 << 0 << "Command1(2)" << 38;
        QTest::newRow("1 never shown, current 70, 上一题") << 1 << 0 << 70 << "Command1(1)" << 36;
    }
    void bounds()
    {
        QFETCH(int, source);
        QFETCH(int, shown);
        QFETCH(int, current);
        QFETCH(QString, control);
        QFETCH(int, q);
        TestEnv env;
        fillWholePaper();
        if (shown)
            openSource(source, shown);
        window(source).Show();
        // Must follow openSource, which sets currentQuestion to the question shown. This line
        // creates the mismatch the test is about.
        sheet().currentQuestion = current;
        // Again and again the same way: the paper keeps within its questions.
        use(window(source).findChild<QWidget*>(control));
        QCOMPARE(sheet().currentQuestion.number(), q);
        // Twelve repeats are more than the eight questions of the operation section, so the steps
        // run into the end of the section whichever way they go. The source is shown again each
        // time because a move may have hidden it for another window.
        for (int i = 0; i < 12; ++i) {
            for (Form* f : forms::loaded())
                f->Hide();
            window(source).Show();
            use(window(source).findChild<QWidget*>(control));
            QVERIFY(sheet().currentQuestion.number() >= 1 && sheet().currentQuestion.number() <= 44);
        }
        settle();
    }

    // The first move into a window that is not loaded loads it, once; a
    // caption read from another window loads that one after the target.
    void loadsOnFirstTouch_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("loads"); // in order, beside the source
        // The second name is the window whose hand-in caption the target takes over, matching the
        // caption column of moves_data: Form16 for 甲, Form35 for 乙. Rows with one name read no
        // caption from a window that is not loaded.
        QTest::newRow("68 最后一题") << 68 << "Image3(3)" << QStringList{"Form28", "Form16"};
        QTest::newRow("68 最前一题") << 68 << "Image3(0)" << QStringList{"Form16", "Form35"};
        QTest::newRow("68 上一题 to 30") << 68 << "Image3(1)" << QStringList{"Form35"};
        QTest::newRow("68 文字处理") << 68 << "Label41" << QStringList{"Form28", "Form16"};
        QTest::newRow("68 中文录入题") << 68 << "Label42" << QStringList{"Form34"};
        QTest::newRow("28 最前一题") << 28 << "Image3(0)" << QStringList{"Form16"};
        QTest::newRow("28 多项选择题") << 28 << "Label23" << QStringList{"Form35", "Form16"};
        QTest::newRow("28 完形填空题") << 28 << "Label22" << QStringList{"Form68", "Form16"};
        QTest::newRow("28 上一题 to 36") << 28 << "Image3(1)" << QStringList{"Form34"};
        QTest::newRow("1 最前一题") << 1 << "Command1(0)" << QStringList{"Form16"};
        QTest::newRow("1 上一题 to 36") << 1 << "Command1(1)" << QStringList{"Form34"};
    }
    void loadsOnFirstTouch()
    {
        QFETCH(int, source);
        QFETCH(QString, control);
        QFETCH(QStringList, loads);
        TestEnv env;
        fillWholePaper();
        openSource(source, source == 68 ? 31 : 37);
        // Loaded in advance, outside the six paper windows the pattern below matches, so their own
        // loading stays out of the compared log.
        forms::get<Form9>();
        forms::get<Form71>();
        const QString self = QString::fromLatin1(window(source).metaObject()->className());
        const QRegularExpression paperWindows(QStringLiteral("^load Form(16|35|68|28|1|34)$"));
        const QStringList before = forms::lifeLog().filter(paperWindows);
        // Confirms that opening the source loaded no other paper window; otherwise the loads
        // listed in the row could have happened before the move.
        QCOMPARE(before, QStringList{"load " + self});

        // The second round repeats the same move with the target already loaded. The log must gain
        // nothing from it, which is the "once" of the test.
        for (int round = 0; round < 2; ++round) {
            window(source).Show();
            openSource(source, source == 68 ? 31 : 37);
            use(window(source).findChild<QWidget*>(control));
        }
        QStringList expected = before;
        for (const QString& f : loads)
            expected << "load " + f;
        QCOMPARE(forms::lifeLog().filter(paperWindows), expected);
        // Windows that are left are hidden, not unloaded, so no unload entry may appear.
        for (const QString& f : loads)
            QVERIFY(!forms::lifeLog().contains("unload " + f));
        // Besides the log entry, the candidate folders are expected to exist once these windows
        // are loaded, looked up in the environment's own file system.
        if (loads.contains(QStringLiteral("Form28")))
            QVERIFY(env.fileSystem->folderExists(QStringLiteral("c:\\exam\\1501001")));
        if (loads.contains(QStringLiteral("Form16")) || loads.contains(QStringLiteral("Form35")))
            QVERIFY(env.fileSystem->folderExists(QStringLiteral("c:\\wexam\\15010001")));
    }

    // The typing window opened by a move starts its clock, which runs on
    // while the window is hidden, and a later move into it starts nothing anew.
    void typingClockRunsWhileHidden()
    {
        TestEnv env;
        fillWholePaper();
        openSource(28, 37);
        Form28& op = forms::get<Form28>();
        // One step back from 37 leads to 36, the typing window, which shows 10 in Label13 from the
        // start.
        use(op.Image3(1));
        Form34& typing = forms::get<Form34>();
        QVERIFY(typing.isVisible());
        QCOMPARE(typing.Label13->text(), QStringLiteral("10"));
        // "小题板" from the operation window hides it.
        op.Show();
        openSource(28, 38);
        // Emits the signal directly, which calls the connected handler without going through a
        // mouse event.
        emit op.Label47->Click();
        QVERIFY(typing.isHidden());
        // The clock is advanced by hand while the typing window is hidden. Label13 must fall from
        // 10 to 8 all the same.
        env.clock.advance(2 * 63000);
        QCOMPARE(typing.Label13->text(), QStringLiteral("8"));
        Form1& panel = forms::get<Form1>();
        // Two steps back from 38: the first reaches 37 within the panel, the second leaves it for
        // 36. Label13 must still read 8 then, as a restarted clock would show 10 again.
        use(panel.Command1(1));
        use(panel.Command1(1));
        QVERIFY(typing.isVisible() && panel.isHidden());
        QCOMPARE(typing.Label5->text(), QStringLiteral("36"));
        QCOMPARE(typing.Label13->text(), QStringLiteral("8"));
        QCOMPARE(forms::loadCount(typeid(Form34)), 1);
    }

    // A candidate's walk through a real paper, set 11 in exam mode: D and E
    // ticked on question 30 come back from the cloze window; the last
    // question says so; the compact panel steps down to the typing window;
    // every section title of the cloze and operation windows leads where it
    // says.
    void walkThroughARealPaper()
    {
        TestEnv env;
        Form16& single = openers::openPaper(11, true);
        QVERIFY(single.isVisible());
        emit single.Label18->Click();
        Form35& multiple = forms::get<Form35>();
        // Card button 9 is question 30, since this section starts at 21. Boxes 3 and 4 are D and
        // E, which gives the stored text "DE".
        multiple.Command9(9)->click();
        multiple.Check1(3)->click();
        multiple.Check1(4)->click();
        QCOMPARE(stored(30), QStringLiteral("DE"));
        use(multiple.Image3(2));
        Form68& cloze = forms::get<Form68>();
        QVERIFY(cloze.isVisible() && multiple.isHidden());
        QVERIFY(cloze.Label66->text().startsWith(QStringLiteral("31")));
        use(cloze.Image3(1));
        QVERIFY(multiple.isVisible() && cloze.isHidden());
        QCOMPARE(multiple.Label2->text(), QStringLiteral("30"));
        QCOMPARE(boxes(multiple), QStringLiteral("DE"));
        QCOMPARE(stored(30), QStringLiteral("DE"));

        use(multiple.Image3(2));
        use(cloze.Image3(3));
        Form28& op = forms::get<Form28>();
        QVERIFY(op.isVisible() && cloze.isHidden());
        QCOMPARE(op.Label2->text(), QStringLiteral("44"));
        QVERIFY(op.Label1->text().startsWith(QStringLiteral("44")));
        // Its "下一题" is disabled there until its "上一题".
        QVERIFY(!op.Image3(2)->isEnabled());
        // Operates the control while it is disabled: no message may appear. The step back to 43
        // enables it, the next step returns to 44, and only the one after that, made on 44 itself,
        // brings up the message.
        use(op.Image3(2));
        QVERIFY(env.messages().isEmpty());
        use(op.Image3(1));
        QCOMPARE(op.Label2->text(), QStringLiteral("43"));
        use(op.Image3(2));
        QVERIFY(env.messages().isEmpty());
        use(op.Image3(2));
        QCOMPARE(env.messages(), QStringList{"已是最后一题！"});
        QCOMPARE(op.Label2->text(), QStringLiteral("44"));

        emit op.Label47->Click();
        Form1& panel = forms::get<Form1>();
        QVERIFY(panel.isVisible() && op.isHidden());
        // The panel must have taken over question 44 from the operation window, for its first step
        // back has to land on 43. Seven steps reach 37; the one after the loop leaves for the
        // typing window.
        for (int q = 43; q >= 37; --q) {
            use(panel.Command1(1));
            QCOMPARE(panel.Label2->text(), QString::number(q));
            QVERIFY(panel.Text1->toPlainText().startsWith(QString::number(q)));
        }
        use(panel.Command1(1));
        Form34& typing = forms::get<Form34>();
        QVERIFY(typing.isVisible() && panel.isHidden());
        QCOMPARE(typing.Label5->text(), QStringLiteral("36"));

        // Every section title of both windows.
        const struct {
            // The lambdas capture nothing and so convert to plain function pointers. A form is
            // looked up when its title is used, not when the table is built.
            Label* (*title)();
            int q;
        } titles[] = {
            {[] { return forms::get<Form68>().Label33; }, 1},     {[] { return forms::get<Form68>().Label18; }, 21},
            {[] { return forms::get<Form68>().Label42; }, 36},    {[] { return forms::get<Form68>().Label30; }, 37},
            {[] { return forms::get<Form68>().Label41; }, 38},    {[] { return forms::get<Form68>().Label52; }, 40},
            {[] { return forms::get<Form68>().Label44; }, 41},    {[] { return forms::get<Form68>().Label28; }, 42},
            {[] { return forms::get<Form68>().Label60; }, 43},    {[] { return forms::get<Form68>().Label62; }, 44},
            {[] { return forms::get<Form28>().Label33; }, 1},     {[] { return forms::get<Form28>().Label23; }, 21},
            {[] { return forms::get<Form28>().Label22; }, 31},    {[] { return forms::get<Form28>().Label4; }, 36},
            {[] { return forms::get<Form28>().Label21(3); }, 37}, {[] { return forms::get<Form28>().Label20(0); }, 38},
            {[] { return forms::get<Form28>().Label19(6); }, 40}, {[] { return forms::get<Form28>().Label17(2); }, 41},
            {[] { return forms::get<Form28>().Label3(5); }, 42},  {[] { return forms::get<Form28>().Label15(1); }, 43},
            {[] { return forms::get<Form28>().Label12(4); }, 44},
        };
        const Scores before = scores();
        for (const auto& t : titles) {
            Label* title = t.title();
            // The window a title belongs to is found from the label itself, so the table need not
            // name it. The cast relies on every title sitting in a Form as its top-level window.
            auto* owner = static_cast<Form*>(title->window());
            for (Form* f : forms::loaded())
                f->Hide();
            owner->Show();
            // Checked before emitting, because a signal with nothing connected would do nothing
            // without any error.
            QVERIFY(title->hasClick());
            emit title->Click();
            QCOMPARE(sheet().currentQuestion.number(), t.q);
        }
        // The counterpart to the table: this label of the cloze window must have no click handler.
        QVERIFY(!cloze.Label31->hasClick());
        QVERIFY(scores() == before);
        // After all the title moves, several of them through the multiple choice window, the
        // answer ticked at the start of the walk is still stored as it was.
        QCOMPARE(stored(30), QStringLiteral("DE"));
    }
};

// Supplies main() for the test class. As the class with Q_OBJECT is defined in this source file,
// the moc output has to be included at its end, or its meta-object code would be missing at link
// time.
QTEST_MAIN(PaperMovesTest)
#include "test_paper_moves.moc"
