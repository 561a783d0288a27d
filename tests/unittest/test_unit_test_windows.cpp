/*
 * Operates the unit-test window and the result grid by clicks and key presses, then compares their
 * widgets, tile colours and the shared store in Module1 with what a candidate should see. A test
 * first creates a TestEnv, which records message boxes and requests to quit, and then opens the
 * windows through the opener. An answer given in Form4 is expected in three places: in the score,
 * in column OptionE of the store and on the tiles of Form3, even while that grid is hidden. The
 * two windows keep separate positions, UnitTestQuestion for the test and the store's
 * currentQuestion for the review.
 */
#include "common/exam_constants.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/store.h"
#include "roads/openers.h"
#include "shell/form59_main_menu.h"
#include "support/fixture.h"
#include "unittest/data/unit_bank.h"
#include "unittest/form3_unit_results.h"
#include "unittest/form4_unit_test_window.h"
#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOptionButton>
#include <QtTest>

// The unit test as a candidate takes it: the unit-test window with its
// judging and score, the result grid with its tiles and review, and the roads
// in and out, all opened through the main menu's opener.
namespace {

using Module1::sheet;

const QString kBasics = QStringLiteral("计算机基础知识");
// One letter per question, question n at index n - 1. It is written out here so that the expected
// keys do not come from the bank under test.
const QString kBasicsKeys = QStringLiteral("ACCCBDADCBAABABABCBCDCDCCAACDDBBBACBCBBB");

// Fetched anew at each use instead of being kept. Choosing another unit loads the grid a second
// time, so a reference taken before that could belong to the earlier window.
Form3& grid()
{
    return forms::get<Form3>();
}

QString letter(int i)
{
    return QString(QChar(u'A' + i));
}

// The reverse of letter(): "A" gives 0, "D" gives 3. The text must not be empty.
int indexOf(const QString& letter)
{
    return letter.at(0).unicode() - u'A';
}

// The selected option's letter, or an empty text.
QString selected(Form4& t)
{
    // Asks the buttons themselves, not the store, so it tells what the candidate sees. An empty
    // result means that no option is selected.
    for (int i = 0; i < 4; ++i)
        if (t.Optbutton(i)->value())
            return letter(i);
    return {};
}

void goTo(Form4& t, int n)
{
    // Moves one click at a time, as there is no direct jump: from question 1 to 3 takes two
    // presses of "next". n must lie between 1 and 40. The window stays put at its ends, so any
    // other number would keep the loop running for ever.
    while (t.UnitTestQuestion < n)
        click(t.cmd(1));
    while (t.UnitTestQuestion > n)
        click(t.cmd(0));
}

// Clicks the option of `choice` on question n, as the candidate does.
void answer(Form4& t, int n, const QString& choice)
{
    goTo(t, n);
    // The letter may be the one already selected; the rows in judgingAndScore_data use this to
    // click the same choice twice.
    click(t.Optbutton(indexOf(choice)));
}

// A letter other than the key of question n of the basics unit.
QString wrongLetter(int n)
{
    // Question 1 has key A and gets "B"; question 2 has key C and gets "A". The result is a real
    // option in either case.
    return kBasicsKeys.at(n - 1) == u'A' ? QStringLiteral("B") : QStringLiteral("A");
}

// Chooses an entry from the drop-down list with the mouse.
void chooseFromList(ComboBox* combo, const QString& name)
{
    // The list is operated by mouse because setting the box's text does not choose a unit. A
    // QVERIFY that fails in here leaves only this helper; the calling test is marked as failed but
    // runs on.
    const int row = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY(row >= 0);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    // The rectangle is in the coordinates of the view's viewport, so the click has to go to the
    // viewport and not to the view.
    const QRect r = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    // Waits until the list has closed, so that the caller's next clicks do not meet an open popup.
    QTRY_VERIFY(!view->isVisible());
}

unsigned tile(int n)
{
    return appearance::backColor(grid().Label3(n));
}

// Everything a legend click could touch: tiles, letters, texts, the store.
QStringList gridState()
{
    QStringList out;
    // Takes every label of the grid with its name, caption and colour, so a change anywhere
    // appears as a differing entry, not only one on the 40 tiles.
    for (Label* l : grid().findChildren<Label*>())
        out << l->objectName() + u'=' + l->text() + u'/' + QString::number(appearance::backColor(l), 16);
    out << grid().Text1->text() << grid().Text2->text();
    for (int c = 0; c < Module1::kColumns; ++c)
        for (int r = 0; r < Module1::kRows; ++r)
            out << sheet().columns[c][r].text();
    out << sheet().currentQuestion.text();
    return out;
}

void fillEveryCell(const QString& text)
{
    // Each cell's text carries its column and row, so the cell at column 5, row 41 reads "earlier
    // 5,41". A later comparison can then tell an untouched cell from one that was overwritten or
    // moved.
    for (int c = 0; c < Module1::kColumns; ++c)
        for (int r = 0; r < Module1::kRows; ++r)
            sheet().columns[c][r] = QStringLiteral("%1 %2,%3").arg(text).arg(c).arg(r);
}

} // namespace

// The tests share helpers but no state of their own: each opens the windows afresh. What outlives
// a window is the store, which is why several tests fill it with foreign texts first.
class TestUnitTestWindows : public QObject {
    Q_OBJECT
private slots:
    void openingShowsQuestionOneWithTheGridHidden()
    {
        TestEnv env;
        // Letters left by an earlier feature are no choices of this candidate.
        fillEveryCell(QStringLiteral("earlier"));
        Form4& t = openers::openUnitTest();
        settle();
        QVERIFY(t.isVisible());
        QCOMPARE(t.windowTitle(), QStringLiteral("单元测验"));
        // The grid has to be loaded although it is not seen, because answers are marked on its
        // tiles from the first click on.
        QVERIFY(forms::isLoaded<Form3>() && !grid().isVisible());
        // Opening the test takes the main menu away; returns() checks that it comes back.
        QVERIFY(!forms::isLoaded<Form59>());
        QCOMPARE(t.Label2->text(), QStringLiteral("请选择测验单元："));
        QCOMPARE(t.Combo1->text(), kBasics);
        QStringList listed;
        for (int i = 0; i < t.Combo1->count(); ++i)
            listed << t.Combo1->itemText(i);
        QCOMPARE(listed, unittest::unitNames());
        // Setting the box's text chose nothing: the grid was loaded once, by the opener.
        QCOMPARE(forms::loadCount(typeid(Form3)), 1);

        QCOMPARE(t.Text1->text(), QStringLiteral("1.英文CAM的含义是（）。"));
        QVERIFY(t.Text1->isReadOnly());
        const QStringList captions{"(A) 计算机辅助制造", "(B) 计算机辅助设计", "(C) 计算机集成制造系统",
                                   "(D) 计算机辅助教学"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(t.Optbutton(i)->text(), captions[i]);
        QCOMPARE(selected(t), QString());
        QCOMPARE(t.UnitTestQuestion, 1);
        QCOMPARE(t.UnitTestScore(), 0.0);
        QCOMPARE(sheet().questionCount.number(), 40);
        for (int r = 1; r <= 40; ++r) {
            // The cells held "earlier" texts before the opening, so an empty one here shows that
            // the old letters were cleared and not just never set.
            QCOMPARE(sheet().OptionE()[r].text(), QString());
            QCOMPARE(sheet().AnswerKey()[r].text(), QString(kBasicsKeys.at(r - 1)));
        }
        // Beyond the unit's rows the store keeps what it held.
        QCOMPARE(sheet().OptionE()[41].text(), QStringLiteral("earlier 5,41"));
        QCOMPARE(sheet().QuestionStem()[0].text(), QStringLiteral("earlier 0,0"));
        QCOMPARE(sheet().RequirementHint1()[1].text(), QStringLiteral("earlier 9,1"));
        QVERIFY(env.messages().isEmpty());
    }

    // Each row: answers given as "question:letter", "back"/"next" steps, or
    // "unit:name" chosen from the list; then the score and question 3's record.
    void judgingAndScore_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("chosen3");
        QTest::addColumn<unsigned>("tile3");
        // Question 3 of the basics unit has key C. One right answer out of 40 questions is worth
        // 100 / 40 = 2.5 points.
        QTest::newRow("right") << QStringList{"3:C"} << 2.5 << "C" << exam::RightAnswerColor;
        QTest::newRow("wrong") << QStringList{"3:A"} << 0.0 << "A" << exam::WrongAnswerColor;
        // Changing an answer moves the score by the difference: wrong gives 0, then right 2.5. The
        // row after it goes the other way and must take the 2.5 back again.
        QTest::newRow("right after wrong") << QStringList{"3:A", "3:C"} << 2.5 << "C" << exam::RightAnswerColor;
        QTest::newRow("wrong after right") << QStringList{"3:C", "3:A"} << 0.0 << "A" << exam::WrongAnswerColor;
        QTest::newRow("the same right choice twice")
            << QStringList{"3:C", "3:C"} << 2.5 << "C" << exam::RightAnswerColor;
        // Questions 1 and 3 are right, which makes 5.0. The steps then go 2, 3, 2, 1, 2, 3, 4 and
        // end on 3, passing both answered questions again; selecting a stored letter on the way
        // must not add points.
        QTest::newRow("re-visits judge nothing again")
            << QStringList{"1:A", "3:C", "back", "next", "back", "back", "next", "next", "next", "back"} << 5.0 << "C"
            << exam::RightAnswerColor;
        // Question 1 is right, while question 2 has key C and is wrong, hence 2.5. Question 3 has
        // neither a letter nor a verdict.
        QTest::newRow("others leave question 3 alone")
            << QStringList{"1:A", "2:A"} << 2.5 << "" << Form3::UnansweredQuestionColor;
        QTest::newRow("unit change starts over")
            << QStringList{"1:A", "3:C", "unit:Windows 7操作系统"} << 0.0 << "" << Form3::UnansweredQuestionColor;
        // The letter C for question 3 is right in the basics unit but wrong in the Windows unit,
        // whose keys start with A, C, B. Only question 1 counts after the change, so the score is
        // 2.5 and not 5.0.
        QTest::newRow("answers after a unit change")
            << QStringList{"3:C", "unit:Windows 7操作系统", "1:A", "3:C"} << 2.5 << "C" << exam::WrongAnswerColor;
    }
    void judgingAndScore()
    {
        QFETCH(QStringList, steps);
        QFETCH(double, score);
        QFETCH(QString, chosen3);
        QFETCH(unsigned, tile3);
        TestEnv env;
        Form4& t = openers::openUnitTest();
        for (const QString& step : steps) {
            // The forms are told apart in this order because a unit step contains a colon too.
            // Read as an answer, "unit:..." would give question number 0.
            if (step == QLatin1String("back") || step == QLatin1String("next")) {
                click(t.cmd(step == QLatin1String("next") ? 1 : 0));
            } else if (step.startsWith(QLatin1String("unit:"))) {
                chooseFromList(t.Combo1, step.mid(5));
                settle();
            } else {
                answer(t, step.section(u':', 0, 0).toInt(), step.section(u':', 1));
            }
        }
        QCOMPARE(t.UnitTestScore(), score);
        QCOMPARE(sheet().OptionE()[3].text(), chosen3);
        // The chosen letter is compared in the store and on the grid, since the two have to stay
        // in step after every change of mind.
        QCOMPARE(grid().Label4(3)->text(), chosen3);
        QCOMPARE(tile(3), tile3);
        // The window itself shows no verdict and no message.
        QVERIFY(env.messages().isEmpty());
        QVERIFY(!grid().isVisible());
        QVERIFY(t.isVisible());
    }

    // Stepping back to an answered question selects its letter again; to an
    // unanswered one, nothing.
    void steppingShowsTheStoredChoice()
    {
        TestEnv env;
        Form4& t = openers::openUnitTest();
        // Question 2 has key C, so D is a wrong answer. The letter has to be shown again all the
        // same when the candidate returns.
        answer(t, 2, QStringLiteral("D"));
        click(t.cmd(1));
        QCOMPARE(t.UnitTestQuestion, 3);
        QCOMPARE(selected(t), QString());
        QVERIFY(t.Text1->text().startsWith(QStringLiteral("3.")));
        click(t.cmd(0));
        QCOMPARE(selected(t), QStringLiteral("D"));
        QCOMPARE(t.Optbutton(3)->text(), sheet().OptionD()[2].text());
        QCOMPARE(tile(2), exam::WrongAnswerColor);
        // Showing it again changes nothing on the grid, not even the marker
        // of the question under review.
        click(t.Command1);
        // Makes tile 2 the marked one while question 2 already has a wrong answer. The steps that
        // follow leave question 2 and show it again; if setting the option counted as an answer,
        // the tile would turn to the wrong-answer colour.
        QTest::mouseClick(grid().Label3(2), Qt::LeftButton);
        click(grid().Command5);
        click(t.cmd(1));
        click(t.cmd(0));
        QCOMPARE(selected(t), QStringLiteral("D"));
        QCOMPARE(tile(2), Form3::CurrentTileColor);
        QCOMPARE(t.UnitTestScore(), 0.0);
    }

    // The score counts questions, not clicks: going back and forth over forty
    // right answers never takes it past full marks.
    void evaluationShowsScoreAndComment_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("comment");
        const QString poor = QStringLiteral("   你本单元测验成绩不理想，应该加强本单元学习和练习！");
        const QString pass = QStringLiteral("   你本单元测验过关！");
        const QString good = QStringLiteral("   你本单元测验达到良好水平！");
        const QString fine = QStringLiteral("   你本单元测验已达到优秀水平，值得庆贺！");
        const QString full = QStringLiteral("   你本单元测验满分，太棒了！");
        // The rows sit on both sides of each limit. With 2.5 points per question, 57.5, 77.5, 87.5
        // and 97.5 are the highest scores below 60, 80, 90 and 100. The caption starts with a
        // blank.
        QTest::newRow("0") << 0 << " 0" << poor;
        QTest::newRow("57.5") << 23 << " 57.5" << poor;
        QTest::newRow("60") << 24 << " 60" << pass;
        QTest::newRow("77.5") << 31 << " 77.5" << pass;
        QTest::newRow("80") << 32 << " 80" << good;
        QTest::newRow("87.5") << 35 << " 87.5" << good;
        QTest::newRow("90") << 36 << " 90" << fine;
        QTest::newRow("97.5") << 39 << " 97.5" << fine;
        QTest::newRow("100") << 40 << " 100" << full;
    }
    void evaluationShowsScoreAndComment()
    {
        QFETCH(int, right);
        QFETCH(QString, caption);
        QFETCH(QString, comment);
        TestEnv env;
        Form4& t = openers::openUnitTest();
        // The first `right` questions right, the next five wrong, the rest open.
        for (int n = 1; n <= std::min(40, right + 5); ++n)
            answer(t, n, n <= right ? QString(kBasicsKeys.at(n - 1)) : wrongLetter(n));
        // 45 presses are more than the 39 steps between the ends, so the walk covers all the
        // questions in both directions and also presses on at each end.
        for (int i = 0; i < 45; ++i)
            click(t.cmd(0));
        for (int i = 0; i < 45; ++i)
            click(t.cmd(1));
        // The presses beyond the ends have put up messages. They are dropped here, so that the
        // last check sees only what the evaluation itself shows.
        env.messageBox.shown.clear();
        click(t.Command1);
        settle();
        QVERIFY(grid().isVisible());
        QVERIFY(!t.isVisible());
        QCOMPARE(grid().Label157->text(), caption);
        QCOMPARE(grid().Text1->text(), comment);
        QCOMPARE(grid().Label2->text(), kBasics);
        QVERIFY(env.messages().isEmpty());
    }

    void gridAfterOpening()
    {
        TestEnv env;
        // The grid is examined while it is still hidden, before any evaluation has filled in its
        // score, comment and unit name.
        openers::openUnitTest();
        Form3& g = grid();
        QCOMPARE(g.windowTitle(), QStringLiteral(" 评析"));
        QCOMPARE(sheet().currentQuestion.number(), 1);
        for (int i = 1; i <= 40; ++i) {
            QCOMPARE(g.Label3(i)->text(), QString::number(i));
            // Question 1 starts as the marked one, so its tile differs from the other 39 although
            // nothing has been answered.
            QCOMPARE(tile(i), i == 1 ? Form3::CurrentTileColor : Form3::UnansweredQuestionColor);
            QCOMPARE(g.Label4(i)->text(), QString());
            QCOMPARE(g.Label6(i)->text(), QString(kBasicsKeys.at(i - 1)));
            // The suffix u matters: backColor gives an unsigned value, and QCOMPARE wants both
            // sides to have the same type.
            QCOMPARE(appearance::backColor(g.Label4(i)), 0xC0E0FFu);
            QCOMPARE(appearance::backColor(g.Label6(i)), 0xC0E0FFu);
        }
        // The review text of a question is its stem, the four options, the key and the
        // explanation, each on a new line after CR LF.
        QCOMPARE(g.Text2->text(),
                 QStringLiteral("1.英文CAM的含义是（）。\r\n(A) 计算机辅助制造\r\n(B) 计算机辅助设计\r\n"
                                "(C) 计算机集成制造系统\r\n(D) 计算机辅助教学\r\n正确答案：A\r\n"
                                "试题分析：英文CAM的含义是计算机辅助制造，CAM是英文Computer Aided "
                                "Manufacturing简写。"));
        QVERIFY(g.Text2->isReadOnly());
        // Label2 and Label157 are expected to be empty at this point; the evaluation writes the
        // unit's name and the score into them.
        const std::pair<Label*, QString> captions[] = {
            {g.Label8, "题号"},
            {g.Label10, "你选择的答案"},
            {g.Label104, "本题正确答案"},
            {g.Label13, "当前试题："},
            {g.Label11, "未做试题："},
            {g.Label7, "做对试题："},
            {g.Label5, "做错试题："},
            {g.Label1, "测验单元："},
            {g.Label150, "测验结果"},
            {g.Label153, "本单元测验得分："},
            {g.Label139, "结论"},
            {g.Label140, "试题分析"},
            {g.Label106, "说明：单击上面的题号标签可在下面迅速看到该题的内容和分析："},
            {g.Label2, ""},
            {g.Label157, ""},
        };
        for (const auto& [label, text] : captions)
            QCOMPARE(label->text(), text);
        const std::pair<Label*, unsigned> swatches[] = {
            {g.Label59, 0xC000}, {g.Label63, 0xE0E0E0}, {g.Label65, 0xFF}, {g.Label67, 0xFFFF}, {g.Label106, 0xFFFF80}};
        for (const auto& [label, colour] : swatches)
            QCOMPARE(appearance::backColor(label), colour);
        QCOMPARE(g.Text1->text(), QString());
    }

    void tileClickRecoloursFromTheLetters()
    {
        TestEnv env;
        Form4& t = openers::openUnitTest();
        // Sets up one of each case: question 1 is right with key A, question 2 is wrong because
        // its key is C, and question 3 is open.
        answer(t, 1, QStringLiteral("A"));
        answer(t, 2, QStringLiteral("A"));
        click(t.Command1);
        Form3& g = grid();
        QTest::mouseClick(g.Label3(3), Qt::LeftButton);
        // Tile 1 carried the marker from the opening. Once the marker moves to tile 3, the verdict
        // on question 1 has to show in its place.
        QCOMPARE(tile(1), exam::RightAnswerColor);
        QCOMPARE(tile(2), exam::WrongAnswerColor);
        QCOMPARE(tile(3), Form3::CurrentTileColor);
        for (int i = 4; i <= 40; ++i)
            QCOMPARE(tile(i), Form3::UnansweredQuestionColor);
        QCOMPARE(sheet().currentQuestion.number(), 3);
        QCOMPARE(g.Text2->text(), Form3::UnitReviewText(3));
        QVERIFY(g.Text2->text().startsWith(QStringLiteral("3.某单位用计算机计算并打印职工工资")));
        QTest::mouseClick(g.Label3(3), Qt::LeftButton); // the current one again
        QCOMPARE(tile(3), Form3::CurrentTileColor);
        QCOMPARE(g.Text2->text(), Form3::UnitReviewText(3));
        // The marker leaves question 3, which was never answered, so its tile goes back to the
        // unanswered colour. Tile 1 shows the marker again instead of its verdict.
        QTest::mouseClick(g.Label3(1), Qt::LeftButton);
        QCOMPARE(tile(3), Form3::UnansweredQuestionColor);
        QCOMPARE(tile(1), Form3::CurrentTileColor);
    }

    // The grid's navigation moves the review only; the current tile stays.
    void gridNavigationLeavesTheMarker()
    {
        TestEnv env;
        Form4& t = openers::openUnitTest();
        click(t.Command1);
        Form3& g = grid();
        // The click puts marker and review on 7, and two presses of "next" take the review alone
        // to 9. From then on the marked tile and currentQuestion differ on purpose.
        QTest::mouseClick(g.Label3(7), Qt::LeftButton);
        click(g.cmd(1));
        click(g.cmd(1));
        QCOMPARE(sheet().currentQuestion.number(), 9);
        QCOMPARE(g.Text2->text(), Form3::UnitReviewText(9));
        QVERIFY(g.Text2->text().startsWith(QStringLiteral("9.")));
        QCOMPARE(tile(7), Form3::CurrentTileColor);
        QCOMPARE(tile(9), Form3::UnansweredQuestionColor);
        QVERIFY(env.messages().isEmpty());
    }

    // Each row: the window, its button, how many presses; then the message of
    // the last press (title "提示") and where the window stands.
    void navigationStopsAtTheEnds_data()
    {
        QTest::addColumn<bool>("onGrid");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("at");
        QTest::newRow("test: back on 1") << false << 0 << 1 << "如果想重做试题，请单击“下一题”按钮。" << 1;
        // From question 1, 39 presses reach question 40 without a message. Only the 40th meets the
        // end: it puts up the message and leaves the window on 40.
        QTest::newRow("test: next on 40") << false << 1 << 40 << "本单元测验完毕！" << 40;
        QTest::newRow("test: next to 40") << false << 1 << 39 << "" << 40;
        QTest::newRow("grid: back on 1") << true << 0 << 1 << "请单击“下一题”按钮。" << 1;
        QTest::newRow("grid: next on 40") << true << 1 << 40 << "本单元测验试题完毕！" << 40;
        QTest::newRow("grid: next to 40") << true << 1 << 39 << "" << 40;
    }
    void navigationStopsAtTheEnds()
    {
        QFETCH(bool, onGrid);
        QFETCH(int, button);
        QFETCH(int, presses);
        QFETCH(QString, message);
        QFETCH(int, at);
        TestEnv env;
        Form4& t = openers::openUnitTest();
        // The evaluation button brings up the grid, whose own buttons are then pressed. Its review
        // starts at question 1 like the test itself.
        if (onGrid)
            click(t.Command1);
        for (int i = 0; i < presses; ++i)
            click(onGrid ? grid().cmd(button) : t.cmd(button));
        if (message.isEmpty()) {
            QVERIFY(env.messageBox.shown.isEmpty());
        } else {
            // Counts the messages of all presses, so a size of 1 also proves that the 39 presses
            // before the last one were silent.
            QCOMPARE(env.messageBox.shown.size(), 1);
            QCOMPARE(env.messageBox.shown.first().text, message);
            QCOMPARE(env.messageBox.shown.first().title, QStringLiteral("提示"));
            QCOMPARE(env.messageBox.shown.first().buttons, platform::Buttons::Ok);
        }
        if (onGrid) {
            // Each window is checked against its own position: the grid against the store's
            // currentQuestion, the test window against UnitTestQuestion.
            QCOMPARE(sheet().currentQuestion.number(), at);
            QCOMPARE(grid().Text2->text(), Form3::UnitReviewText(at));
        } else {
            QCOMPARE(t.UnitTestQuestion, at);
            QCOMPARE(t.Text1->text(), sheet().QuestionStem()[at].text());
        }
    }

    void unitChangeGivesAFreshTest()
    {
        TestEnv env;
        fillEveryCell(QStringLiteral("earlier"));
        Form4& t = openers::openUnitTest();
        // Two right answers and one wrong one, worth 5.0 in the old unit. None of it may carry
        // over into the next one.
        answer(t, 1, QStringLiteral("A"));
        answer(t, 2, QStringLiteral("B"));
        answer(t, 5, QStringLiteral("B"));
        chooseFromList(t.Combo1, QStringLiteral("Excel报表软件"));
        settle();
        // One load comes from the opener and one from the unit change. A third would mean that the
        // change had been handled twice.
        QCOMPARE(forms::loadCount(typeid(Form3)), 2);
        QVERIFY(!grid().isVisible());
        QVERIFY(t.isVisible());
        QCOMPARE(t.Combo1->text(), QStringLiteral("Excel报表软件"));
        QCOMPARE(t.UnitTestQuestion, 1);
        QCOMPARE(t.UnitTestScore(), 0.0);
        QCOMPARE(t.Text1->text(), QStringLiteral("1.一个Excel工作簿最多可包含工作表的个数是（）个。"));
        const QStringList options{"(A) 256", "(B) 任意多个", "(C) 255", "(D) 3"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(t.Optbutton(i)->text(), options[i]);
        QCOMPARE(selected(t), QString());
        QCOMPARE(sheet().questionCount.number(), 40);
        const bank::ItemSet* excel = unittest::unit(QStringLiteral("Excel报表软件"));
        // Each question is compared with the new unit's key and has to be without a letter.
        // Questions 1, 2 and 5 are the telling ones, as they had letters before the change.
        for (int i = 1; i <= 40; ++i) {
            QCOMPARE(sheet().OptionE()[i].text(), QString());
            QCOMPARE(grid().Label4(i)->text(), QString());
            QCOMPARE(grid().Label6(i)->text(), excel->item(i)->key);
            QCOMPARE(tile(i), i == 1 ? Form3::CurrentTileColor : Form3::UnansweredQuestionColor);
        }
        QCOMPARE(sheet().currentQuestion.number(), 1);
        // Rows 41 to 70 and the hint columns are another feature's.
        for (int c = 0; c < Module1::kColumns; ++c)
            for (int r = 41; r < Module1::kRows; ++r)
                QCOMPARE(sheet().columns[c][r].text(), QStringLiteral("earlier %1,%2").arg(c).arg(r));
        // These columns are checked from row 0 on, since a unit writes nothing into them, not even
        // in its own rows 1 to 40.
        for (auto column : {Module1::Column::RequirementHint1, Module1::Column::RequirementHint3,
                            Module1::Column::RequirementHint4, Module1::Column::RequirementHint5})
            for (int r = 0; r < Module1::kRows; ++r)
                QVERIFY(sheet().column(column)[r].text().startsWith(QStringLiteral("earlier")));
        // Stepping on shows no stored choice.
        for (int n = 2; n <= 5; ++n) {
            click(t.cmd(1));
            QCOMPARE(selected(t), QString());
        }
        // The evaluation names the unit and scores it alone.
        answer(t, 1, QStringLiteral("C"));
        click(t.Command1);
        QCOMPARE(grid().Label157->text(), QStringLiteral(" 2.5"));
        QCOMPARE(grid().Label2->text(), QStringLiteral("Excel报表软件"));
    }

    // Typing, even a unit's name in whatever case and Enter, chooses no unit.
    void typedTextLoadsNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a unit's name") << "Word文字处理";
        QTest::newRow("in lower case") << "word文字处理";
        QTest::newRow("no unit") << "第三单元";
    }
    void typedTextLoadsNothing()
    {
        QFETCH(QString, typed);
        TestEnv env;
        Form4& t = openers::openUnitTest();
        // One right answer gives the test something to lose: if typing loaded a unit, the letter,
        // the position and the 2.5 points would be gone.
        answer(t, 3, QStringLiteral("C"));
        QLineEdit* edit = t.Combo1->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Typed through the input method, as Chinese is.
        QInputMethodEvent commit;
        // The committed text arrives in one piece, as an input method delivers it. QTest's key
        // clicks simulate single keys and do not suit Chinese characters.
        commit.setCommitString(typed);
        QCoreApplication::sendEvent(edit, &commit);
        // Enter and the loss of focus are the two usual ways to finish an entry in an edit field,
        // and neither may count as a choice from the list.
        QTest::keyClick(edit, Qt::Key_Return);
        t.Optbutton(0)->setFocus(); // leaving the field
        settle();
        // The text has to stay as typed. In the lower-case row this also shows that the box does
        // not replace it by the matching entry of its list.
        QCOMPARE(t.Combo1->text(), typed);
        QCOMPARE(forms::loadCount(typeid(Form3)), 1);
        QCOMPARE(sheet().QuestionStem()[1].text(), QStringLiteral("1.英文CAM的含义是（）。"));
        QCOMPARE(sheet().OptionE()[3].text(), QStringLiteral("C"));
        QCOMPARE(t.UnitTestQuestion, 3);
        QCOMPARE(t.UnitTestScore(), 2.5);
        // The evaluation writes the typed text as the unit's name.
        click(t.Command1);
        QCOMPARE(grid().Label2->text(), typed);
        QCOMPARE(grid().Label157->text(), QStringLiteral(" 2.5"));
    }

    // "返回" of the grid and its close box lead back to the test as it was;
    // "返回" of the test and its close box to the main menu. The run never
    // finds itself without a window.
    void returns_data()
    {
        QTest::addColumn<bool>("fromGrid");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("grid: 返回") << true << false;
        QTest::newRow("grid: close box") << true << true;
        QTest::newRow("test: 返回") << false << false;
        QTest::newRow("test: close box") << false << true;
    }
    void returns()
    {
        QFETCH(bool, fromGrid);
        QFETCH(bool, closeBox);
        TestEnv env;
        // Turns on the rule that the program ends when no window is visible. A moment without one
        // while the windows change places would then show up in quitRequests, which must still be
        // 0 at the end.
        forms::setQuitWhenNoneVisible(true);
        Form4& t = openers::openUnitTest();
        // Questions 3 and 4 both have key C, so the test stands at question 4 with 5.0 points
        // before either window is left.
        answer(t, 3, QStringLiteral("C"));
        answer(t, 4, QStringLiteral("C"));
        if (fromGrid) {
            click(t.Command1);
            if (closeBox)
                grid().close();
            else
                click(grid().Command5);
            settle();
            QVERIFY(t.isVisible());
            // Leaving the grid only hides it. It has to stay loaded, since later answers are still
            // marked on it.
            QVERIFY(forms::isLoaded<Form3>() && !grid().isVisible());
            QCOMPARE(t.UnitTestQuestion, 4);
            QCOMPARE(selected(t), QStringLiteral("C"));
            QCOMPARE(t.Text1->text(), sheet().QuestionStem()[4].text());
            // Further right choices add to the same score.
            answer(t, 5, QStringLiteral("B"));
            QCOMPARE(t.UnitTestScore(), 7.5);
        } else {
            if (closeBox)
                t.close();
            else
                click(t.Command2);
            settle();
            // Leaving the test unloads both of its windows, the hidden grid included, and the main
            // menu takes their place.
            QVERIFY(!forms::isLoaded<Form4>());
            QVERIFY(!forms::isLoaded<Form3>());
            QVERIFY(forms::isLoaded<Form59>() && forms::get<Form59>().isVisible());
            // The store keeps the unit and the chosen letters.
            QCOMPARE(sheet().OptionE()[3].text(), QStringLiteral("C"));
            QCOMPARE(sheet().QuestionStem()[1].text(), QStringLiteral("1.英文CAM的含义是（）。"));
        }
        QCOMPARE(env.quitRequests, 0);
        QVERIFY(env.messages().isEmpty());
    }

    // A fresh opening after "返回" starts with no choices, whatever the store kept.
    void reopeningStartsClean()
    {
        TestEnv env;
        Form4& first = openers::openUnitTest();
        answer(first, 1, QStringLiteral("A"));
        // This unloads the window, as returns() checks, so first must not be used from here on.
        // The new opening gives a reference of its own.
        click(first.Command2);
        settle();
        Form4& again = openers::openUnitTest();
        QCOMPARE(sheet().OptionE()[1].text(), QString());
        // On question 1 this press only puts up the hint and the window stays where it is.
        // Question 1 was answered with A before, so this is where an old letter would reappear.
        click(again.cmd(0));
        QCOMPARE(selected(again), QString());
        QCOMPARE(again.UnitTestScore(), 0.0);
        QCOMPARE(grid().Label4(1)->text(), QString());
    }

    void legendClicksChangeNothing()
    {
        TestEnv env;
        Form4& t = openers::openUnitTest();
        // One right and one wrong answer put both verdict colours on the grid, so that a legend
        // click which recoloured the tiles could not go unnoticed.
        answer(t, 1, QStringLiteral("A"));
        answer(t, 2, QStringLiteral("A"));
        click(t.Command1);
        Form3& g = grid();
        const QStringList before = gridState();
        // The legend consists of captions and colour swatches, and both kinds are clicked. One
        // comparison after all eight clicks is enough, because none of them may have an effect.
        for (Label* l : {g.Label13, g.Label59, g.Label11, g.Label63, g.Label7, g.Label65, g.Label5, g.Label67})
            QTest::mouseClick(l, Qt::LeftButton);
        QCOMPARE(gridState(), before);
    }

    void questionBoxesAnswerTheRightButtonWithTheirOwnMenu()
    {
        TestEnv env;
        Form4& t = openers::openUnitTest();
        click(t.Command1);
        for (TextBox* box : {t.Text1, grid().Text2}) {
            QWidget* window = box->window();
            QMenu* menu = window->findChild<QMenu*>(QStringLiteral("popmenu"));
            QVERIFY(menu);
            // The evaluation has hidden the test window, but its text box needs a visible window
            // to take the press and open a menu.
            window->show();
            // A text box with scroll bars receives its mouse events on the viewport, so the press
            // is sent there.
            QTest::mousePress(box->viewport(), Qt::RightButton);
            QVERIFY(menu->isVisible());
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("禁止右键"));
            QVERIFY(box->isEnabled());
            // Closes this menu before the next box is tried, as an open popup takes the mouse
            // input for itself.
            menu->hide();
        }
    }

    // Every option of every unit fits its button in one line, and every tile
    // its number: nothing the candidate must read is cut off.
    void captionsFit()
    {
        TestEnv env;
        Form4& t = openers::openUnitTest();
        // The first button stands for all four: its width and font are the measure for every
        // option of every unit.
        OptionButton* button = t.Optbutton(0);
        QStyleOptionButton opt;
        opt.initFrom(button);
        // The width of the round mark depends on the style in use, so the style is asked for it.
        // Of the button's width, this and 8 more pixels are not available to the text.
        const int indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, button).width();
        const QFontMetrics metrics(button->font());
        for (const QString& name : unittest::unitNames())
            for (const bank::Item& item : unittest::unit(name)->items)
                for (const QString& option : item.options)
                    QVERIFY2(metrics.horizontalAdvance(option) <= button->width() - indicator - 8,
                             qPrintable(name + u' ' + option));
        for (int i = 1; i <= 40; ++i) {
            Label* l = grid().Label3(i);
            QVERIFY(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width());
        }
        // " 97.5" has five characters where " 100" has four, so it serves as the long case for the
        // score label.
        QVERIFY(QFontMetrics(grid().Label157->font()).horizontalAdvance(Form4::scoreCaption(97.5)) <=
                grid().Label157->contentsRect().width());
    }
};

// Supplies the main function with a Qt application for the windows. The generated code is included
// after it, because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestUnitTestWindows)
#include "test_unit_test_windows.moc"
