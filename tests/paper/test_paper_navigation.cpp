#include "common/exam_constants.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form68_cloze_section.h"
#include "paper/paper_record.h"
#include "paper_rows.h"
#include "shared/form9_analysis.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using Module1::sheet;

namespace {

enum Picture3 { First = 0, Previous = 1, Next = 2, Last = 3 };

// A click on a navigation picture, as the candidate's: a disabled one
// takes none.
void press(Picture* picture)
{
    QTest::mouseClick(picture, Qt::LeftButton);
}

// The paper on question q of its window, both windows loaded and the one
// of q on screen.
paper::SectionWindow& openOn(int q)
{
    Form16& single = forms::get<Form16>();
    Form35& multiple = forms::get<Form35>();
    if (q <= 20) {
        single.Show();
        single.ShowSingleChoiceQuestion(q);
        return single;
    }
    multiple.Show();
    multiple.ShowMultipleChoiceQuestion(q);
    return multiple;
}

paper::SectionWindow& onScreen()
{
    Form16& single = forms::get<Form16>();
    return single.isVisible() ? static_cast<paper::SectionWindow&>(single) : forms::get<Form35>();
}

} // namespace

class PaperNavigationTest : public QObject {
    Q_OBJECT
private slots:
    // The moves from the first, second, second-last and last questions of
    // both windows: where they lead, and which pictures they disable.
    void moves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("firstTwoEnabled"); // of the window clicked
        QTest::newRow("1 最前一题") << 1 << int(First) << 1 << false;
        QTest::newRow("1 上一题") << 1 << int(Previous) << 1 << false;
        QTest::newRow("1 下一题") << 1 << int(Next) << 2 << true;
        QTest::newRow("2 最前一题") << 2 << int(First) << 1 << false;
        QTest::newRow("2 上一题") << 2 << int(Previous) << 1 << true;
        QTest::newRow("2 下一题") << 2 << int(Next) << 3 << true;
        QTest::newRow("19 上一题") << 19 << int(Previous) << 18 << true;
        QTest::newRow("19 下一题") << 19 << int(Next) << 20 << true;
        QTest::newRow("20 上一题") << 20 << int(Previous) << 19 << true;
        QTest::newRow("20 下一题") << 20 << int(Next) << 21 << true;
        QTest::newRow("21 最前一题") << 21 << int(First) << 1 << false;
        QTest::newRow("21 上一题") << 21 << int(Previous) << 20 << true;
        QTest::newRow("21 下一题") << 21 << int(Next) << 22 << true;
        QTest::newRow("22 最前一题") << 22 << int(First) << 1 << false;
        QTest::newRow("22 上一题") << 22 << int(Previous) << 21 << true;
        QTest::newRow("22 下一题") << 22 << int(Next) << 23 << true;
        QTest::newRow("29 上一题") << 29 << int(Previous) << 28 << true;
        QTest::newRow("29 下一题") << 29 << int(Next) << 30 << true;
        QTest::newRow("30 上一题") << 30 << int(Previous) << 29 << true;
    }
    void moves()
    {
        QFETCH(int, from);
        QFETCH(int, picture);
        QFETCH(int, to);
        QFETCH(bool, firstTwoEnabled);
        TestEnv env;
        fillPaperRows();
        paper::SectionWindow& clicked = openOn(from);
        forms::get<Form9>().Show();
        press(clicked.Image3(picture));
        settle();
        paper::SectionWindow& target = onScreen();
        QVERIFY(target.isVisible());
        QCOMPARE(target.ownQuestion(to), true);
        QVERIFY(&target == &clicked || clicked.isHidden());
        QCOMPARE(sheet().currentQuestion.number(), to);
        QCOMPARE(target.Label2->text(), QString::number(to));
        QCOMPARE(colourOf(target.cardButton(to)), paper::CurrentQuestionColor);
        QVERIFY(forms::get<Form9>().isHidden());
        QCOMPARE(clicked.Image3(0)->isEnabled(), firstTwoEnabled);
        QCOMPARE(clicked.Image3(1)->isEnabled(), firstTwoEnabled);
        QVERIFY(clicked.Image3(2)->isEnabled() && clicked.Image3(3)->isEnabled());
        // The window entered keeps its pictures as they were.
        if (&target != &clicked)
            for (int i = 0; i < 4; ++i)
                QVERIFY(target.Image3(i)->isEnabled());
        if (to <= 20)
            QCOMPARE(static_cast<Form16&>(target).Label66->text(), QStringLiteral("%1.题干%1").arg(to));
        else
            QCOMPARE(static_cast<Form35&>(target).Check1(4)->text(), QStringLiteral("%1戊").arg(to));
    }

    // Disabled pictures ignore clicks, across the windows: "最前一题" in the
    // multiple-choice window disables its first two until its "下一题".
    void disabledPicturesStayDisabledAcrossWindows()
    {
        TestEnv env;
        fillPaperRows();
        Form16& single = forms::get<Form16>();
        Form35& multiple = forms::get<Form35>();
        openOn(25);
        press(multiple.Image3(First));
        QVERIFY(single.isVisible() && multiple.isHidden());
        QCOMPARE(single.Label2->text(), QStringLiteral("1"));
        QVERIFY(single.Image3(0)->isEnabled());
        QVERIFY(!multiple.Image3(0)->isEnabled() && !multiple.Image3(1)->isEnabled());
        for (int q = 1; q < 20; ++q)
            press(single.Image3(Next));
        press(single.Image3(Next));
        QVERIFY(multiple.isVisible());
        QCOMPARE(multiple.Label2->text(), QStringLiteral("21"));
        press(multiple.Image3(Previous)); // disabled: nothing happens
        press(multiple.Image3(First));
        QVERIFY(multiple.isVisible() && single.isHidden());
        QCOMPARE(sheet().currentQuestion.number(), 21);
        press(multiple.Image3(Next));
        QCOMPARE(multiple.Label2->text(), QStringLiteral("22"));
        QVERIFY(multiple.Image3(0)->isEnabled() && multiple.Image3(1)->isEnabled());
        // In the single-choice window, "最前一题" disables its own two until
        // its "下一题", the answer card moving nothing.
        press(multiple.Image3(First));
        press(single.Image3(First));
        QVERIFY(!single.Image3(0)->isEnabled());
        single.Command9(6)->click();
        press(single.Image3(Previous));
        QCOMPARE(single.Label2->text(), QStringLiteral("7"));
        press(single.Image3(Next));
        QCOMPARE(single.Label2->text(), QStringLiteral("8"));
        QVERIFY(single.Image3(0)->isEnabled() && single.Image3(1)->isEnabled());
    }

    // Every combination stored for question 21 comes back on the boxes by
    // "下一题" on question 20, with no box judged on the way and the stored
    // one judged once; the hand-in caption goes along.
    void everyCombinationIntoQuestion21()
    {
        TestEnv env;
        fillPaperRows();
        Form16& single = forms::get<Form16>();
        Form35& multiple = forms::get<Form35>();
        single.Label26->setText(QStringLiteral("退出"));
        for (int bits = 0; bits < 32; ++bits) {
            QString c;
            for (int i = 0; i < 5; ++i)
                if (bits & (1 << i))
                    c += QChar(u'A' + i);
            setKey(21, c.isEmpty() ? QStringLiteral("ABD") : c);
            sheet().chosenLetters[21] = c;
            // The boxes stand as another question left them.
            multiple.Check1(bits % 5)->setValueQuietly(true);
            openOn(20);
            std::vector<std::unique_ptr<QSignalSpy>> spies;
            for (const auto& [i, b] : multiple.Check1.items())
                spies.push_back(std::make_unique<QSignalSpy>(b, &CheckBox::Click));
            press(single.Image3(Next));
            for (const auto& spy : spies)
                QCOMPARE(spy->count(), 0);
            QCOMPARE(boxes(multiple), c);
            QCOMPARE(multiple.Label4->text(), c.isEmpty() ? QString() : QStringLiteral("恭喜您，选择正确"));
            QCOMPARE(multiple.Command9(0)->text(), c);
            QCOMPARE(sheet().multipleChoiceScore(), c.isEmpty() ? 0 : 2);
            QCOMPARE(multiple.Label26->text(), QStringLiteral("退出"));
            QVERIFY(single.isHidden());
            for (int i = 1; i <= 5; ++i)
                QCOMPARE(multiple.indicatorChosen(i), c.contains(QChar(u'A' + i - 1)));
        }
    }

    // Back into the single-choice window on question 20, its stored letter is
    // judged again even when its option was still selected; the verdict and
    // card of the question left there are cleared first.
    void restoreIntoQuestion20JudgesAgain()
    {
        TestEnv env;
        fillPaperRows();
        Form16& single = forms::get<Form16>();
        Form35& multiple = forms::get<Form35>();
        openOn(20);
        single.Option1(1)->click(); // B, right
        QCOMPARE(sheet().singleChoiceScore(), 1);
        emit single.Label18->Click(); // a jump leaves the option selected
        QVERIFY(multiple.isVisible());
        QCOMPARE(selectedOption(single), 1);
        setKey(20, QStringLiteral("C"));
        multiple.Label26->setText(QStringLiteral("退出"));
        press(multiple.Image3(Previous));
        QVERIFY(single.isVisible() && multiple.isHidden());
        QCOMPARE(selectedOption(single), 1);
        QCOMPARE(tileOf(20), exam::WrongAnswerColor);
        QCOMPARE(sheet().singleChoiceScore(), 0);
        QCOMPARE(single.Label4->text(), QStringLiteral("您的选择不正确，请重新选择！"));
        QVERIFY(single.Command8->isHidden());
        QCOMPARE(single.Label2->text(), QStringLiteral("20"));
        QCOMPARE(single.Label26->text(), QStringLiteral("退出"));
        QCOMPARE(colourOf(single.Command9(19)), paper::CurrentQuestionColor);
    }

    // After a right answer on question 25, the multiple-choice window shows
    // question 21 without that verdict or analysis button.
    void handOverClearsTheVerdictLeft()
    {
        TestEnv env;
        fillPaperRows();
        Form16& single = forms::get<Form16>();
        Form35& multiple = forms::get<Form35>();
        openOn(25);
        for (int i : {0, 1, 3})
            multiple.Check1(i)->click();
        QCOMPARE(multiple.Label4->text(), QStringLiteral("恭喜您，选择正确"));
        emit multiple.Label33->Click();
        QVERIFY(single.isVisible());
        for (int q = 1; q <= 20; ++q)
            press(single.Image3(Next));
        QVERIFY(multiple.isVisible());
        QCOMPARE(multiple.Label2->text(), QStringLiteral("21"));
        QCOMPARE(multiple.Label4->text(), QString());
        QVERIFY(multiple.Command8->isHidden());
        QCOMPARE(colourOf(multiple.Command9(4)), paper::AnsweredQuestionColor);
        QCOMPARE(boxes(multiple), QString());
    }

    // A move starts from the question the window shows, whatever
    // CurrentQuestion holds (another section's question, 0 or past the store).
    void movesStartFromTheQuestionShown_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("to");
        QTest::newRow("Form35 on 25, current 44, 下一题") << 25 << 44 << int(Next) << 26;
        QTest::newRow("Form35 on 25, current 3, 上一题") << 25 << 3 << int(Previous) << 24;
        QTest::newRow("Form35 on 21, current 0, 上一题") << 21 << 0 << int(Previous) << 20;
        QTest::newRow("Form35 on 30, current 70, 上一题") << 30 << 70 << int(Previous) << 29;
        QTest::newRow("Form16 on 7, current 25, 下一题") << 7 << 25 << int(Next) << 8;
        QTest::newRow("Form16 on 20, current 0, 下一题") << 20 << 0 << int(Next) << 21;
        QTest::newRow("Form16 on 2, current 44, 上一题") << 2 << 44 << int(Previous) << 1;
    }
    void movesStartFromTheQuestionShown()
    {
        QFETCH(int, shown);
        QFETCH(int, current);
        QFETCH(int, picture);
        QFETCH(int, to);
        TestEnv env;
        fillPaperRows();
        paper::SectionWindow& w = openOn(shown);
        sheet().currentQuestion = current;
        press(w.Image3(picture));
        QCOMPARE(sheet().currentQuestion.number(), to);
        QCOMPARE(onScreen().Label2->text(), QString::number(to));
    }

    // The section titles of both windows: which window and question they
    // open, where the hand-in caption comes from, which window is hidden.
    void sectionTree_data()
    {
        QTest::addColumn<int>("clicked"); // 16 or 35
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("target");      // 0: the title does nothing
        QTest::addColumn<QString>("caption"); // of the target's hand-in label afterwards
        QTest::newRow("Form16 单项选择题") << 16 << 0 << 0 << "";
        QTest::newRow("Form16 多项选择题") << 16 << 1 << 35 << "甲";
        QTest::newRow("Form16 中文录入题") << 16 << 3 << 0 << "";
        QTest::newRow("Form35 单项选择题") << 35 << 0 << 16 << "甲";
        QTest::newRow("Form35 多项选择题") << 35 << 1 << 35 << "甲";
        QTest::newRow("Form35 中文录入题") << 35 << 3 << 0 << "";
    }
    void sectionTree()
    {
        QFETCH(int, clicked);
        QFETCH(int, row);
        QFETCH(int, target);
        QFETCH(QString, caption);
        TestEnv env;
        fillPaperRows();
        Form16& single = forms::get<Form16>();
        Form35& multiple = forms::get<Form35>();
        // Both windows hold answers; the window clicked is on screen.
        openOn(5);
        single.Option1(1)->click();
        single.ShowSingleChoiceQuestion(9);
        openOn(21);
        for (int i : {0, 1, 3})
            multiple.Check1(i)->click();
        openOn(25);
        multiple.Check1(2)->click(); // C, wrong, left ticked
        single.Label26->setText(QStringLiteral("甲"));
        multiple.Label26->setText(QStringLiteral("乙"));
        paper::SectionWindow& w = clicked == 16 ? static_cast<paper::SectionWindow&>(single) : multiple;
        (clicked == 16 ? multiple : static_cast<paper::SectionWindow&>(single)).Hide();
        w.Show();
        const int currentBefore = sheet().currentQuestion.number();
        const int singleScore = sheet().singleChoiceScore();
        const int multipleScore = sheet().multipleChoiceScore();
        QCOMPARE(w.sectionLabel(row)->hasClick(), target != 0);
        emit w.sectionLabel(row)->Click();
        if (!target) {
            QVERIFY(w.isVisible());
            QCOMPARE(sheet().currentQuestion.number(), currentBefore);
            return;
        }
        const int q = target == 16 ? 1 : 21;
        paper::SectionWindow& t = target == 16 ? static_cast<paper::SectionWindow&>(single) : multiple;
        QVERIFY(t.isVisible());
        QCOMPARE(target == 16 ? multiple.isHidden() : single.isHidden(), true);
        QCOMPARE(sheet().currentQuestion.number(), q);
        QCOMPARE(t.Label2->text(), QString::number(q));
        QCOMPARE(t.Label26->text(), caption);
        if (target == 16)
            QCOMPARE(multiple.Label26->text(), QStringLiteral("乙"));
        // The question comes on screen by the window's own display: its
        // answer put back and judged once, answered buttons shown answered.
        QCOMPARE(sheet().singleChoiceScore(), singleScore);
        QCOMPARE(sheet().multipleChoiceScore(), multipleScore);
        QCOMPARE(colourOf(t.cardButton(q)), paper::CurrentQuestionColor);
        if (target == 16) {
            QCOMPARE(selectedOption(single), -1);
            QCOMPARE(colourOf(single.Command9(4)), paper::AnsweredQuestionColor);
            QCOMPARE(single.Label66->text(), QStringLiteral("1.题干1"));
        } else {
            QCOMPARE(boxes(multiple), QStringLiteral("ABD"));
            QCOMPARE(multiple.Label4->text(), QStringLiteral("恭喜您，选择正确"));
            QCOMPARE(colourOf(multiple.Command9(4)), paper::AnsweredQuestionColor);
            QCOMPARE(multiple.Label75->text(), QStringLiteral("21.题干21"));
        }
    }

    // A jump from the multiple-choice window while the single-choice window
    // is not loaded loads it after the target, for the caption, which is then
    // its design caption.
    void jumpLoadsTheSingleChoiceWindowForItsCaption()
    {
        TestEnv env;
        fillPaperRows();
        Form35& multiple = forms::get<Form35>();
        multiple.Show();
        multiple.ShowMultipleChoiceQuestion(24);
        multiple.Label26->setText(QStringLiteral("退出"));
        emit multiple.Label18->Click();
        QCOMPARE(forms::lifeLog().filter(QStringLiteral("Form16")), QStringList{"load Form16"});
        QVERIFY(forms::lifeLog().indexOf(QStringLiteral("load Form35")) <
                forms::lifeLog().indexOf(QStringLiteral("load Form16")));
        QCOMPARE(multiple.Label26->text(), QStringLiteral("交卷"));
        QVERIFY(multiple.isVisible());
        QVERIFY(forms::get<Form16>().isHidden());
        QCOMPARE(multiple.Label2->text(), QStringLiteral("21"));
    }

    // "最后一题" of either window opens question 44 in the operation window
    // with its Outlook frame and program button, its own "下一题" and
    // "最后一题" disabled, and the hand-in caption carried along.
    void lastQuestion_data()
    {
        QTest::addColumn<int>("from");
        QTest::newRow("question 1") << 1;
        QTest::newRow("question 20") << 20;
        QTest::newRow("question 21") << 21;
        QTest::newRow("question 30") << 30;
    }
    void lastQuestion()
    {
        QFETCH(int, from);
        TestEnv env;
        fillPaperRows();
        sheet().QuestionStem()[44] = QStringLiteral("44.发送邮件");
        paper::SectionWindow& clicked = openOn(from);
        clicked.Label26->setText(QStringLiteral("退出"));
        press(clicked.Image3(Last));
        settle();
        Form28& f = forms::get<Form28>();
        QVERIFY(f.isVisible() && clicked.isHidden());
        QCOMPARE(sheet().currentQuestion.number(), 44);
        QCOMPARE(f.Label1->text(), QStringLiteral("44.发送邮件"));
        QCOMPARE(f.Label2->text(), QStringLiteral("44"));
        QCOMPARE(f.Label46->text(), QStringLiteral("退出"));
        QVERIFY(!f.Command3->isHidden());
        QCOMPARE(f.Command3->text(), QStringLiteral("打开[Outlook]应用程序"));
        QVERIFY(f.Image3(0)->isEnabled() && f.Image3(1)->isEnabled());
        QVERIFY(!f.Image3(2)->isEnabled() && !f.Image3(3)->isEnabled());
        QCOMPARE(visibleFrame(f), QStringLiteral("Frame19"));
        QCOMPARE(colourOf(f.Command21), paper::CurrentQuestionColor);
        QVERIFY(env.fileSystem->folderExists(QStringLiteral("c:\\exam\\1501001")));
    }

    // "下一题" on question 30 opens question 31 in the cloze window, its
    // stored letter chosen again and judged once.
    void nextFromQuestion30OpensTheCloze()
    {
        TestEnv env;
        fillPaperRows();
        setKey(31, QStringLiteral("D"));
        sheet().chosenLetters[31] = QStringLiteral("D");
        Form35& multiple = forms::get<Form35>();
        openOn(30);
        multiple.Image3(0)->setEnabled(false);
        multiple.Image3(1)->setEnabled(false);
        multiple.Label26->setText(QStringLiteral("退出"));
        press(multiple.Image3(Next));
        Form68& cloze = forms::get<Form68>();
        QVERIFY(cloze.isVisible() && multiple.isHidden());
        QVERIFY(multiple.Image3(0)->isEnabled() && multiple.Image3(1)->isEnabled());
        QCOMPARE(sheet().currentQuestion.number(), 31);
        QCOMPARE(cloze.Label2->text(), QStringLiteral("31"));
        QCOMPARE(cloze.Label66->text(), QStringLiteral("31.题干31"));
        QCOMPARE(cloze.Option1(4)->text(), QStringLiteral("31戊"));
        QVERIFY(cloze.Option1(3)->value());
        QCOMPARE(cloze.Command9(0)->text(), QStringLiteral("D"));
        QCOMPARE(colourOf(cloze.Command9(0)), paper::CurrentQuestionColor);
        QCOMPARE(cloze.Label26->text(), QStringLiteral("退出"));
        QCOMPARE(tileOf(31), exam::RightAnswerColor);
        QCOMPARE(sheet().clozeScore(), 2);
    }

    // The titles of the cloze and operation sections, in both windows: the
    // question, the frame shown, the program button and the caption, taken
    // from the single-choice window.
    void sectionTreeIntoTheOtherSections_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("q");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("program"); // "" hidden
        const struct {
            int row;
            int q;
            const char* frame;
            const char* program;
        } rows[] = {{4, 37, "Frame5", ""},
                    {5, 38, "Frame7", "打开[Word]应用程序"},
                    {6, 40, "Frame16", "打开[Excel]应用程序"},
                    {7, 41, "Frame17", "打开[PowerPoint]应用程序"},
                    {8, 42, "Frame20", "打开[Access]应用程序"},
                    {9, 43, "Frame18", "打开[Ie]应用程序"},
                    {10, 44, "Frame19", "打开[Outlook]应用程序"},
                    {2, 31, "", ""}};
        for (int clicked : {16, 35})
            for (const auto& r : rows)
                QTest::newRow(qPrintable(QStringLiteral("Form%1 to %2").arg(clicked).arg(r.q)))
                    << clicked << r.row << r.q << QString::fromUtf8(r.frame) << QString::fromUtf8(r.program);
    }
    void sectionTreeIntoTheOtherSections()
    {
        QFETCH(int, clicked);
        QFETCH(int, row);
        QFETCH(int, q);
        QFETCH(QString, frame);
        QFETCH(QString, program);
        TestEnv env;
        fillPaperRows();
        for (int n = 37; n <= 44; ++n)
            sheet().QuestionStem()[n] = QStringLiteral("%1.操作").arg(n);
        paper::SectionWindow& w = openOn(clicked == 16 ? 5 : 25);
        forms::get<Form16>().Label26->setText(QStringLiteral("退出"));
        w.Label26->setText(clicked == 16 ? QStringLiteral("退出") : QStringLiteral("交卷"));
        // A question button of the operation window left current before.
        Form28& op = forms::get<Form28>();
        op.Command17(1)->setGraphicalBackColor(paper::CurrentQuestionColor);
        op.Command3->setVisible(false);
        QVERIFY(w.sectionLabel(row)->hasClick());
        emit w.sectionLabel(row)->Click();
        QVERIFY(w.isHidden());
        QCOMPARE(sheet().currentQuestion.number(), q);
        if (q == 31) {
            Form68& cloze = forms::get<Form68>();
            QVERIFY(cloze.isVisible());
            QCOMPARE(cloze.Label2->text(), QStringLiteral("31"));
            QCOMPARE(cloze.Label26->text(), QStringLiteral("退出"));
            QCOMPARE(cloze.Label66->text(), QStringLiteral("31.题干31"));
            return;
        }
        QVERIFY(op.isVisible());
        QCOMPARE(op.Label46->text(), QStringLiteral("退出"));
        QCOMPARE(op.Label1->text(), QStringLiteral("%1.操作").arg(q));
        QCOMPARE(op.Label2->text(), QString::number(q));
        QCOMPARE(visibleFrame(op), frame);
        QCOMPARE(op.Command3->isHidden(), program.isEmpty());
        if (!program.isEmpty())
            QCOMPARE(op.Command3->text(), program);
        if (q == 38)
            QCOMPARE(colourOf(op.Command17(1)), paper::UnansweredQuestionColor);
        // The jump disables nothing there.
        for (int i = 0; i < 4; ++i)
            QVERIFY(op.Image3(i)->isEnabled());
    }

    // With neither the operation nor the single-choice window loaded, a jump
    // from the multiple-choice window to question 44 loads the operation
    // window first, then the single-choice window for the caption: "交卷".
    void jumpLoadsTheOperationWindowThenTheSingleChoiceWindow()
    {
        TestEnv env;
        fillPaperRows();
        Form35& multiple = forms::get<Form35>();
        multiple.Show();
        multiple.ShowMultipleChoiceQuestion(23);
        multiple.Label26->setText(QStringLiteral("退出"));
        emit multiple.Label62->Click();
        const QStringList loads = forms::lifeLog().filter(QRegularExpression(QStringLiteral("^load Form(16|28)$")));
        QCOMPARE(loads, (QStringList{"load Form28", "load Form16"}));
        QCOMPARE(forms::get<Form28>().Label46->text(), QStringLiteral("交卷"));
        QVERIFY(forms::get<Form28>().isVisible());
        QVERIFY(multiple.isHidden() && forms::get<Form16>().isHidden());
        QVERIFY(env.fileSystem->folderExists(QStringLiteral("c:\\exam\\1501001")));
    }

    // The mark paints the button of the window's own question on screen, and
    // nothing for any other question; it lasts until the card is repainted.
    void marking_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("marked"); // card index, -1 for none
        QTest::newRow("Form16, its question 7") << 16 << 7 << 6;
        QTest::newRow("Form16, 0") << 16 << 0 << -1;
        QTest::newRow("Form16, 36") << 16 << 36 << -1;
        QTest::newRow("Form16, Form35's 25") << 16 << 25 << -1;
        QTest::newRow("Form35, its question 25") << 35 << 25 << 4;
        QTest::newRow("Form35, 0") << 35 << 0 << -1;
        QTest::newRow("Form35, 36") << 35 << 36 << -1;
        QTest::newRow("Form35, Form16's 7") << 35 << 7 << -1;
    }
    void marking()
    {
        QFETCH(int, window);
        QFETCH(int, current);
        QFETCH(int, marked);
        TestEnv env;
        fillPaperRows();
        paper::SectionWindow& w = openOn(window == 16 ? 7 : 25);
        const int shownIndex = window == 16 ? 6 : 4;
        sheet().currentQuestion = current;
        QList<unsigned> before;
        for (const auto& [k, b] : w.Command9.items())
            before << colourOf(b);
        press(w.Image4);
        press(w.Image4); // again: nothing more
        for (const auto& [k, b] : w.Command9.items())
            QCOMPARE(colourOf(b), k == marked ? paper::MarkedQuestionColor : before[k]);
        if (marked < 0)
            return;
        // Answering keeps the mark; the next card click paints it over.
        if (window == 16)
            static_cast<Form16&>(w).Option1(2)->click();
        else
            static_cast<Form35&>(w).Check1(2)->click();
        QCOMPARE(colourOf(w.Command9(shownIndex)), paper::MarkedQuestionColor);
        QCOMPARE(w.Command9(shownIndex)->text(), QStringLiteral("C"));
        w.Command9(shownIndex + 1)->click();
        QCOMPARE(colourOf(w.Command9(shownIndex)), paper::AnsweredQuestionColor);
    }
};

QTEST_MAIN(PaperNavigationTest)
#include "test_paper_navigation.moc"
