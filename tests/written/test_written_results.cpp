/*
 * Checks the result sheet Form60 of the written mock exam: how the hand-in turns tile colours into
 * two scores, how the review box moves through the 55 items, and when the sheet is created and
 * unloaded. The tests click through the real windows with the help of the road:: functions, then
 * read the labels, the tiles and the shared sheet(). Several reach the result by calling
 * readyToHandIn() and then handIn(), in that order, because the button on Form23 offers the
 * reference answer until its caption turns to "交卷". Expected review texts are rebuilt from sheet()
 * by reviewOf().
 */
#include "mockexam/form10_set_chooser.h"
#include "written_road.h"
#include <QMenu>
#include <QtTest>

using Module1::sheet;
using written::Mode;

namespace {
using road::kBlue;
using road::kGrey;
using road::kRed;
using road::kYellow;

const QString CRLF = QStringLiteral("\r\n");

using Tiles = QList<QPair<int, unsigned>>;

// The short-answer window on item 51 with "交卷" on its button: the hand-in
// of an exam paper whose answer boxes were all left empty.
Form23& readyToHandIn()
{
    // Item 51 and not 50: the caption changes on a step made in exam mode, so a window entered at
    // item 50 without a step still reads "参考答案". Nothing is typed on the way, which leaves every
    // tile unrecorded.
    road::open(Mode::Exam);
    Form23& f = road::shortAnswer(51);
    // Q_ASSERT vanishes when QT_NO_DEBUG is defined, so this precondition stops a debug build
    // only.
    Q_ASSERT(f.Command1->text() == WrittenSectionWindow::HandInCaption);
    return f;
}

// Needs Form23 with "交卷" on its button. forms::get() loads a form that is not there yet, so the
// returned reference alone does not prove that the hand-in took place; callers check what is on
// screen or in the labels.
Form60& handIn()
{
    click(forms::get<Form23>().Command1);
    return forms::get<Form60>();
}

// What the review box shows for item i, written out as the sheet lays it out.
QString reviewOf(int i, bool byStep)
{
    // The sheet's arrays are indexed by the item number itself, 1 to 55. Items 1 to 34 list their
    // four options between stem and key, 35 to 49 have none, and 50 to 55 show the reference
    // answer without a "正确答案：" line.
    auto& s = sheet();
    const QString stem = s.QuestionStem()[i].text();
    // byStep matters from item 50 on only: reached with "prev" or "next" the answer is headed
    // "试题分析：", reached by its tile it is not. For items 1 to 49 both values give the same text.
    if (i >= 50)
        return stem + CRLF + (byStep ? QStringLiteral("试题分析：") : QString()) + s.AnswerKey()[i].text();
    QString options;
    if (i <= 34)
        options = s.OptionA()[i].text() + CRLF + s.OptionB()[i].text() + CRLF + s.OptionC()[i].text() + CRLF +
                  s.OptionD()[i].text() + CRLF;
    return stem + CRLF + options + QStringLiteral("正确答案：") + s.AnswerKey()[i].text() + CRLF +
           QStringLiteral("试题分析：") + s.AnalysisText()[i].text();
}

} // namespace

// Qt Test runs the private slots as tests, once for each row of the matching _data slot, and
// initTestCase() once before them. Each test body builds its own TestEnv, so a row sets up its own
// paper.
class TestWrittenResults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { appearance::installFontFallbacks(); }

    // The hand-in counts the red tiles only: one point each among items 1 to
    // 34, two among 35 to 49.
    void scoring_data()
    {
        QTest::addColumn<Tiles>("tiles"); // item, colour
        // The expected scores include the blank in front of the number; comparing with "0" instead
        // of " 0" would fail.
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("fillIn");
        Tiles allRed, tenAndTwo, attempted;
        // 34 single-choice items at one point give 34, and the 15 items from 35 to 49 at two
        // points give 30.
        for (int i = 1; i <= 49; ++i)
            allRed << qMakePair(i, kRed);
        for (int i = 1; i <= 34; ++i)
            tenAndTwo << qMakePair(i, i <= 10 ? kRed : kYellow);
        // Ten red tiles among items 1 to 34 make 10. Items 35 and 36 make 2 × 2 = 4, and the
        // yellow 37 adds nothing.
        tenAndTwo << qMakePair(35, kRed) << qMakePair(36, kRed) << qMakePair(37, kYellow);
        for (int i = 1; i <= 55; ++i)
            attempted << qMakePair(i, i < 50 ? kYellow : kBlue);
        // Tiles are coloured in list order, so these entries replace the yellow set just before.
        // They put blue, otherwise given to short answers here, on one item of each scored section
        // and show that it earns nothing.
        attempted << qMakePair(12, kBlue) << qMakePair(40, kBlue);
        // clang-format off
        QTest::newRow("all red") << allRed << " 34" << " 30";
        QTest::newRow("none recorded") << Tiles{} << " 0" << " 0";
        QTest::newRow("ten and two") << tenAndTwo << " 10" << " 4";
        QTest::newRow("wrong and attempted") << attempted << " 0" << " 0";
        // clang-format on
    }
    void scoring()
    {
        QFETCH(Tiles, tiles);
        QFETCH(QString, single);
        QFETCH(QString, fillIn);
        TestEnv env;
        readyToHandIn();
        // Leaving empty answer boxes has not created the sheet. The loop below loads it through
        // forms::get(); in the row without tiles the hand-in has to do so itself.
        QVERIFY(!forms::isLoaded<Form60>());
        for (const auto& [item, colour] : tiles)
            forms::get<Form60>().setTileColor(item, colour);
        Form60& results = handIn();
        QCOMPARE(results.Label2->text(), single);
        QCOMPARE(results.Label4->text(), fillIn);
        QCOMPARE(road::onScreen(), QStringList{"Form60"});
        // The section windows are hidden by the hand-in but stay loaded until the sheet is closed.
        QVERIFY(forms::isLoaded<Form11>() && forms::isLoaded<Form13>() && forms::isLoaded<Form23>());
        if (tiles.isEmpty())
            for (int i = 1; i <= 55; ++i)
                QCOMPARE(road::tile(i), kGrey);
        QVERIFY(env.messages().isEmpty());
    }

    // A paper worked through its windows: the scores follow the candidate's
    // answers, a corrected fill-in counts, a training paper never hands in.
    void scoresFollowTheAnswers()
    {
        TestEnv env;
        road::open(Mode::Exam);
        Form11& single = road::singleChoice(1);
        click(single.Optbutton(3)); // item 1: D, right
        road::step(single, 1);
        click(single.Optbutton(0)); // item 2: B is right
        road::step(single, 1);
        click(single.Optbutton(1));
        click(single.Optbutton(0)); // item 3: A, right at the second choice
        Form13& fill = road::fillIn(35);
        fill.Text1->setText(QStringLiteral("ascii"));
        road::step(fill, 1);
        QCOMPARE(road::tile(35), kYellow);
        road::step(fill, 0);
        fill.Text1->setText(QStringLiteral("ASCII"));
        road::step(fill, 1);
        fill.Text1->setText(QStringLiteral("键盘"));
        click(fill.Command1); // 交卷, item 36 on screen
        Form60& results = forms::get<Form60>();
        // Items 1 and 3 are right and item 2 is wrong, so 1 + 1 = 2; items 35 and 36 are right, so
        // 2 × 2 = 4. The text of item 36 was not left by a step: the hand-in click records it
        // before counting.
        QCOMPARE(results.Label2->text(), QStringLiteral(" 2"));
        QCOMPARE(results.Label4->text(), QStringLiteral(" 4"));
        QCOMPARE(road::tile(2), kYellow);
    }

    // The review: by tile and by step, the messages at both ends, the bold marker.
    void review_data()
    {
        QTest::addColumn<QStringList>("actions"); // "tile N", "prev", "next"
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("byStep");
        QTest::addColumn<QStringList>("messages");
        // The bold tile follows clicks on tiles, not steps: after "tile 34, next" the box shows
        // item 35 while 34 stays bold. 0 stands for no tile clicked yet.
        QTest::addColumn<int>("bold");
        QTest::newRow("opened") << QStringList{} << 1 << false << QStringList{} << 0;
        QTest::newRow("next") << QStringList{"next"} << 2 << true << QStringList{} << 0;
        QTest::newRow("prev at item 1") << QStringList{"prev"} << 1 << true << QStringList{"请单击“下一题”按钮。"} << 0;
        // A refused step still redraws the item. The tile click shows item 55 without the heading,
        // and the "next" that brings the message shows it again with "试题分析：".
        QTest::newRow("next at item 55") << QStringList{"tile 55", "next"} << 55 << true << QStringList{"试题完毕！"}
                                         << 55;
        QTest::newRow("tile 50") << QStringList{"tile 50"} << 50 << false << QStringList{} << 50;
        QTest::newRow("tile 50, prev, next")
            << QStringList{"tile 50", "prev", "next"} << 50 << true << QStringList{} << 50;
        QTest::newRow("tile 34, next") << QStringList{"tile 34", "next"} << 35 << true << QStringList{} << 34;
        QTest::newRow("tile 7, tile 12") << QStringList{"tile 7", "tile 12"} << 12 << false << QStringList{} << 12;
        QTest::newRow("tile 40") << QStringList{"tile 40"} << 40 << false << QStringList{} << 40;
    }
    void review()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, item);
        QFETCH(bool, byStep);
        QFETCH(QStringList, messages);
        QFETCH(int, bold);
        TestEnv env;
        readyToHandIn();
        forms::get<Form60>().setTileColor(7, kRed);
        forms::get<Form60>().setTileColor(12, kYellow);
        Form60& results = handIn();
        // The paper was left at item 51; the hand-in moves the shared item number to 1, where the
        // review begins.
        QCOMPARE(sheet().currentQuestion.number(), 1);
        // For a tile action, mid(5) drops "tile " and leaves the number, so "tile 12" clicks
        // Label10(12).
        for (const QString& a : actions) {
            if (a == QLatin1String("next"))
                click(results.cmd(1));
            else if (a == QLatin1String("prev"))
                click(results.cmd(0));
            else
                QTest::mouseClick(results.Label10(a.mid(5).toInt()), Qt::LeftButton);
        }
        QCOMPARE(sheet().currentQuestion.number(), item);
        QCOMPARE(results.Text2->text(), reviewOf(item, byStep));
        QCOMPARE(env.messages(), messages);
        for (const auto& m : env.messageBox.shown)
            QCOMPARE(m.title, QStringLiteral("提示"));
        QCOMPARE(results.boldTile(), bold);
        // Reviewing colours nothing.
        QCOMPARE(road::tile(7), kRed);
        QCOMPARE(road::tile(12), kYellow);
        QCOMPARE(road::tile(1), kGrey);
    }

    // The sheet's own texts and its tiles, 360 twips apart.
    void sheetLayout()
    {
        TestEnv env;
        Form60& results = forms::get<Form60>();
        QCOMPARE(results.windowTitle(), QStringLiteral("笔试模考结果"));
        QCOMPARE(results.Frame1->title(), QStringLiteral("单选题（本大题共34小题，每小题1分，共34分）"));
        QCOMPARE(results.Frame2->title(), QStringLiteral("填空题（本大题共15小题，每小题2分，共30分）"));
        QCOMPARE(results.Frame3->title(), QStringLiteral("简答题（本大题共6小题，每小题6分，共36分）"));
        QCOMPARE(results.Frame7->title(), QStringLiteral("本次考试得分"));
        QCOMPARE(results.Frame4->title(), QStringLiteral("试题分析"));
        QCOMPARE(results.Label5->text(), QStringLiteral("简答题考生可参考答案给自己打分！"));
        QCOMPARE(results.Label106->text(), QStringLiteral("说明：单击上面的题号标签可迅速看到该题的内容和分析。"));
        const QList<QPair<Label*, unsigned>> legend = {{results.Label9, kBlue},
                                                       {results.Label63, kGrey},
                                                       {results.Label65, kRed},
                                                       {results.Label67, kYellow}};
        for (const auto& [swatch, colour] : legend)
            QCOMPARE(appearance::backColor(swatch), colour);
        QCOMPARE(QStringList(
                     {results.Label8->text(), results.Label11->text(), results.Label7->text(), results.Label6->text()}),
                 (QStringList{"已做试题：", "未做试题：", "做对试题：", "做错试题："}));
        // Step is the column within a row. Items 1 to 34 fill two rows of 17, so item 18 starts
        // again at column 0 with top 720, and item 34 lies at 240 + 360 × 16 = 6000 twips from the
        // left.
        const struct {
            int item;
            QWidget* frame;
            int step;
            int top;
        } placed[] = {{1, results.Frame1, 0, 360},   {17, results.Frame1, 16, 360}, {18, results.Frame1, 0, 720},
                      {34, results.Frame1, 16, 720}, {35, results.Frame2, 0, 360},  {49, results.Frame2, 14, 360},
                      {50, results.Frame3, 0, 360},  {55, results.Frame3, 5, 360}};
        for (const auto& p : placed) {
            Label* tile = results.Label10(p.item);
            QCOMPARE(tile->parentWidget(), p.frame);
            QCOMPARE(tile->geometry(), twips::rect(240 + 360 * p.step, p.top, 255, 255));
            QCOMPARE(tile->text(), QString::number(p.item));
        }
        QCOMPARE(results.Label10.items().size(), std::size_t(55));
    }

    // The sheet is created hidden by the first record, shown only by the
    // hand-in, and gone with its own "返回" or close box.
    void lifecycle_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("返回") << false;
        QTest::newRow("close box") << true;
    }
    void lifecycle()
    {
        QFETCH(bool, closeBox);
        TestEnv env;
        road::open(Mode::Exam);
        Form11& single = road::singleChoice(5);
        QVERIFY(!forms::isLoaded<Form60>());
        click(single.Optbutton(1));
        QVERIFY(forms::isLoaded<Form60>());
        QVERIFY(!forms::get<Form60>().isVisible());
        QCOMPARE(sheet().currentQuestion.number(), 5);
        // Creating the sheet already fills its review box with item 1, yet must not move the
        // shared item number, since the candidate is still working on item 5.
        QCOMPARE(forms::get<Form60>().Text2->text(), reviewOf(1, false));
        QCOMPARE(forms::loadCount(typeid(Form60)), 1);

        click(road::fillIn(35).Command2); // back to item 1: no hand-in from here
        road::shortAnswer(50);
        // This step from item 50 to 51 puts "交卷" on the button that handIn() clicks.
        road::step(forms::get<Form23>(), 1);
        Form60& results = handIn();
        QVERIFY(results.isVisible());
        // Still one load: the hand-in shows the sheet that has collected the tiles. A second
        // instance would have lost the red tile 5.
        QCOMPARE(forms::loadCount(typeid(Form60)), 1);
        QCOMPARE(road::tile(5), kRed);

        if (closeBox)
            results.close();
        else
            click(results.Command5);
        settle();
        QCOMPARE(road::onScreen(), QStringList{"Form10"});
        QCOMPARE(sheet().currentQuestion.number(), 0);
        // Closing the sheet unloads the section windows along with it, although they were hidden
        // at that time.
        for (bool loaded : {forms::isLoaded<Form11>(), forms::isLoaded<Form13>(), forms::isLoaded<Form23>(),
                            forms::isLoaded<Form60>()})
            QVERIFY(!loaded);
        // The next paper starts with a sheet of its own.
        click(road::open(Mode::Exam).Optbutton(0));
        // Option A was also clicked before any item was on screen, which records nothing. This
        // second click is the one judged: the key of item 1 is D, hence the yellow tile.
        click(road::singleChoice(1).Optbutton(0));
        QCOMPARE(road::tile(5), kGrey);
        QCOMPARE(road::tile(1), kYellow);
    }

    void reviewBoxRefusesTheEditMenu()
    {
        TestEnv env;
        readyToHandIn();
        Form60& results = handIn();
        QVERIFY(results.Text2->isReadOnly());
        // A press without a release is enough, as the replacement menu opens on the press.
        // Triggering its single visible entry must leave the review text as it was.
        QTest::mousePress(results.Text2->viewport(), Qt::RightButton);
        auto* menu = results.findChild<QMenu*>(QStringLiteral("popmenu"));
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("禁止右键"));
        menu->actions().first()->trigger();
        QCOMPARE(results.Text2->text(), reviewOf(1, false));
        menu->hide();
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
QTEST_MAIN(TestWrittenResults)
#include "test_written_results.moc"
