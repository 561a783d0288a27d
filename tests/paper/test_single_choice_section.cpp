/*
 * Drives the single-choice window Form16 by clicking its card buttons and options, then compares
 * its labels, indicators, colours and tiles with the shared record behind sheet(). Each test
 * creates its own TestEnv first; the tests that judge questions directly also fill the paper's
 * rows before fetching the window. Mode 0 is training, where a verdict text is expected; mode 1 is
 * an exam, where the text and the analysis button must stay away while tiles and score still
 * follow the answer. The last two tests check the roads that lead into the window.
 */
#include "banks/form72_written_bank_1_12.h"
#include "banks/form73_written_bank_13_20.h"
#include "banks/form74_operation_bank_1_12.h"
#include "banks/form75_operation_bank_13_20.h"
#include "common/exam_constants.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form16_single_choice_section.h"
#include "paper/paper_record.h"
#include "paper_rows.h"
#include "roads/openers.h"
#include "shared/form9_analysis.h"
#include "typing/form19_typing_test_window.h"
#include <QtTest>

using Module1::sheet;

namespace {

const QString kRight = QStringLiteral("恭喜您，选择正确！");
const QString kWrong = QStringLiteral("您的选择不正确，请重新选择！");

// What display() prepares before question 7 is brought up: just the stored letter, question 5
// painted as marked, question 7 already on screen with stale output, or no paper rows at all.
enum Setup { Plain, MarkedBefore, CurrentAgain, EmptyRows };

} // namespace

class SingleChoiceTest : public QObject {
    Q_OBJECT
private slots:
    // Bringing question 7 on screen: stem, options and number written, the
    // card repainted, and a stored letter chosen again and judged again.
    void display_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("storedLetter");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("analysisButton");
        QTest::addColumn<int>("selected");
        QTest::addColumn<uint>("tile");
        for (int mode : {0, 1}) {
            // Joined to each row name, so a failure report tells which mode broke.
            const QByteArray m = mode == 0 ? " (training)" : " (exam)";
            const bool training = mode == 0;
            QTest::newRow("unanswered" + m)
                << int(Plain) << QString() << mode << QString() << false << -1 << exam::UntouchedTileColor;
            // The selected column is a zero-based option index, so B is 1 and -1 means none. The
            // tile is the same in both modes; only verdict and button depend on training.
            QTest::newRow("stored right" + m) << int(Plain) << "B" << mode << (training ? kRight : QString())
                                              << training << 1 << exam::RightAnswerColor;
            QTest::newRow("stored wrong" + m)
                << int(Plain) << "C" << mode << (training ? kWrong : QString()) << false << 2 << exam::WrongAnswerColor;
            // Letters are matched exactly: a lowercase b selects no option, leaves the tile
            // untouched and is not copied to the card.
            QTest::newRow("stored other text" + m)
                << int(Plain) << "b" << mode << QString() << false << -1 << exam::UntouchedTileColor;
            QTest::newRow("marks repainted" + m) << int(MarkedBefore) << "D" << mode << (training ? kWrong : QString())
                                                 << false << 3 << exam::WrongAnswerColor;
            QTest::newRow("current button again" + m)
                << int(CurrentAgain) << "B" << mode << (training ? kRight : QString()) << training << 1
                << exam::RightAnswerColor;
            // Without rows the stored A still selects option 0 and is judged wrong, and the texts
            // come out empty.
            QTest::newRow("empty rows" + m) << int(EmptyRows) << "A" << mode << (training ? kWrong : QString()) << false
                                            << 0 << exam::WrongAnswerColor;
        }
    }
    void display()
    {
        QFETCH(int, setup);
        QFETCH(QString, storedLetter);
        QFETCH(int, mode);
        QFETCH(QString, verdict);
        QFETCH(bool, analysisButton);
        QFETCH(int, selected);
        QFETCH(uint, tile);
        TestEnv env;
        if (setup != EmptyRows)
            fillPaperRows();
        selectMode(mode);
        Form16& f = forms::get<Form16>();
        // Question 3 answered (A), then marked, and question 5 marked unanswered.
        f.ShowSingleChoiceQuestion(3);
        // This answer is expected to earn no point, so the score checked at the end depends on
        // question 7 alone.
        f.Option1(0)->click();
        f.Command9(2)->setGraphicalBackColor(paper::MarkedQuestionColor);
        if (setup == MarkedBefore)
            f.Command9(4)->setGraphicalBackColor(paper::MarkedQuestionColor);
        // Written straight into the record, bypassing the option's click, so the display itself
        // has to restore the selection and judge it.
        sheet().chosenLetters[7] = storedLetter;
        // Question 7 is shown once, then its verdict is overwritten and its button set to the
        // opposite of what the row expects. The row passes only if clicking the current question's
        // button redoes both.
        if (setup == CurrentAgain) {
            f.ShowSingleChoiceQuestion(7);
            f.Label4->setText(QStringLiteral("旧"));
            f.Command8->setVisible(!analysisButton);
        }
        // Put on screen so that the check for a loaded but hidden Form9 proves that changing the
        // question hides it.
        forms::get<Form9>().Show();
        // Card buttons count from 0, so index 6 is question 7.
        f.Command9(6)->click();

        QCOMPARE(sheet().currentQuestion.number(), 7);
        QCOMPARE(f.Label2->text(), QStringLiteral("7"));
        QCOMPARE(f.Label66->text(), setup == EmptyRows ? QString() : QStringLiteral("7.题干7"));
        QCOMPARE(f.Option1(3)->text(), setup == EmptyRows ? QString() : QStringLiteral("7丁"));
        QCOMPARE(f.Label4->text(), verdict);
        // isHidden reads the button's own state; isVisible would also be false whenever the window
        // itself is not on screen.
        QCOMPARE(f.Command8->isHidden(), !analysisButton);
        QCOMPARE(selectedOption(f), selected);
        // Indicators count from 1 and options from 0. With selected at -1 no i satisfies the
        // comparison, so all four must be off.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(f.indicatorChosen(i), i - 1 == selected);
        QCOMPARE(tileOf(7), tile);
        QCOMPARE(f.Command9(6)->text(), selected >= 0 ? storedLetter : QString());
        // The current colour takes precedence over answered. Questions 3 and 5 must have lost
        // their marks, each returning to the colour its answer calls for.
        QCOMPARE(colourOf(f.Command9(6)), paper::CurrentQuestionColor);
        QCOMPARE(colourOf(f.Command9(2)), paper::AnsweredQuestionColor);
        QCOMPARE(colourOf(f.Command9(4)), paper::UnansweredQuestionColor);
        QCOMPARE(colourOf(f.Command9(0)), paper::UnansweredQuestionColor);
        QVERIFY(forms::isLoaded<Form9>() && forms::get<Form9>().isHidden());
        QCOMPARE(sheet().singleChoiceScore(), tile == exam::RightAnswerColor ? 1 : 0);
    }

    // Key B, chosen C, B, A: the verdict, tile and score follow every
    // choice; the analysis button, once offered, stays until the next display.
    void judgingSequence_data() { modeRows(); }
    void judgingSequence()
    {
        QFETCH(int, mode);
        TestEnv env;
        fillPaperRows();
        selectMode(mode);
        Form16& f = forms::get<Form16>();
        f.ShowSingleChoiceQuestion(4);
        const struct {
            int option;
            // A reference is enough here, since the two texts live at file level and outlast the
            // array.
            const QString& text;
            unsigned tile;
            int points;
            bool analysis;
        } steps[] = {{2, kWrong, exam::WrongAnswerColor, 0, false},
                     {1, kRight, exam::RightAnswerColor, 1, true},
                     {0, kWrong, exam::WrongAnswerColor, 0, true}};
        for (const auto& step : steps) {
            f.Option1(step.option)->click();
            const QString letter(QChar(u'A' + step.option));
            QCOMPARE(stored(4), letter);
            QCOMPARE(f.Command9(3)->text(), letter);
            QCOMPARE(colourOf(f.Command9(3)), paper::CurrentQuestionColor);
            QCOMPARE(tileOf(4), step.tile);
            QCOMPARE(sheet().singleChoiceScore(), step.points);
            // Only the text and the button depend on the mode; the tile and score checks above
            // hold in both.
            QCOMPARE(f.Label4->text(), mode == 0 ? step.text : QString());
            QCOMPARE(!f.Command8->isHidden(), mode == 0 && step.analysis);
            for (int i = 1; i <= 4; ++i)
                QCOMPARE(f.indicatorChosen(i), i - 1 == step.option);
        }
        f.Option1(0)->click(); // the same letter again: nothing moves
        QCOMPARE(sheet().singleChoiceScore(), 0);
    }

    // Every question answered right, chosen and brought back many times,
    // counts once: 20.
    void allTwentyRightGiveTwenty()
    {
        TestEnv env;
        fillPaperRows();
        Form16& f = forms::get<Form16>();
        // Spreads the keys over all four letters: question 1 gets B, question 3 gets D, question 4
        // gets A. The clicks below use the same q % 4 as option index, so each one is right.
        for (int q = 1; q <= 20; ++q)
            setKey(q, QString(QChar(u'A' + q % 4)));
        for (int round = 0; round < 3; ++round) {
            for (int q = 1; q <= 20; ++q) {
                f.Command9(q - 1)->click();
                f.Option1(q % 4)->click();
                f.Option1(q % 4)->click();
            }
        }
        QCOMPARE(sheet().singleChoiceScore(), 20);
        // Displaying a question judges its stored letter again; going through all of them without
        // a click must not add points.
        for (int q = 20; q >= 1; --q)
            f.ShowSingleChoiceQuestion(q);
        QCOMPARE(sheet().singleChoiceScore(), 20);
    }

    // The paper's opener, which the preview uses too: the mode chosen, the
    // set's banks loaded by showing and hiding them, question 1 on screen.
    void paperOpener_data() { modeRows(); }
    void paperOpener()
    {
        QFETCH(int, mode);
        TestEnv env;
        Form16& f = openers::openPaper(3, mode == 1);
        settle();
        QVERIFY(f.isVisible());
        QVERIFY(forms::get<Form21>().Option2(mode)->value());
        QCOMPARE(forms::get<Form10>().Combo1->text(), QStringLiteral("第3套"));
        QVERIFY(forms::get<Form10>().isHidden());
        // The pattern would also match an unload entry, so the comparison demands one load for
        // each window, in this order, and no unload.
        QCOMPARE(forms::lifeLog().filter(QRegularExpression(QStringLiteral("Form(7[2-5]|16)$"))),
                 (QStringList{"load Form72", "load Form73", "load Form74", "load Form75", "load Form16"}));
        QVERIFY(forms::get<Form72>().isHidden() && forms::get<Form73>().isHidden());
        QVERIFY(forms::get<Form74>().isHidden() && forms::get<Form75>().isHidden());
        QCOMPARE(sheet().currentQuestion.number(), 1);
        QCOMPARE(f.Label2->text(), QStringLiteral("1"));
        QVERIFY(f.Label66->text().startsWith(QStringLiteral("1.")));
        QCOMPARE(f.Label66->text(), sheet().QuestionStem()[1].text());
        for (const auto& [i, o] : f.Option1.items()) {
            QVERIFY(!o->text().isEmpty());
            QVERIFY(!o->value());
        }
        QCOMPARE(colourOf(f.Command9(0)), paper::CurrentQuestionColor);
        QVERIFY(env.messages().isEmpty());
        // Choosing an option judges it against the set's key, in the chosen mode.
        const int right = sheet().AnswerKey()[1].text().at(0).unicode() - u'A';
        f.Option1((right + 1) % 4)->click();
        QCOMPARE(f.Label4->text(), mode == 0 ? kWrong : QString());
        f.Option1(right)->click();
        QCOMPARE(f.Label4->text(), mode == 0 ? kRight : QString());
        QCOMPARE(f.Command8->isHidden(), mode == 1);
    }

    // The stand-alone typing window hands over to the single-choice section
    // when it is left and when its time is up.
    void typingWindowLeavesToThePaper_data()
    {
        QTest::addColumn<bool>("timeUp");
        QTest::newRow("退出") << false;
        QTest::newRow("time up") << true;
    }
    void typingWindowLeavesToThePaper()
    {
        QFETCH(bool, timeUp);
        TestEnv env;
        forms::get<Form19>().Show();
        // Moves the test clock on by 9 × 63000 = 567000 ms, enough for the typing time to run out.
        if (timeUp)
            env.clock.advance(9 * 63000);
        else
            forms::get<Form19>().Command1->click();
        settle();
        QVERIFY(!forms::isLoaded<Form19>());
        // Asked before get, which would itself load a window that is not there yet.
        QVERIFY(forms::isLoaded<Form16>());
        QVERIFY(forms::get<Form16>().isVisible());
        QCOMPARE(env.messages(), timeUp ? QStringList{"打字测试时间已到！"} : QStringList{});
    }
};

QTEST_MAIN(SingleChoiceTest)
#include "test_single_choice_section.moc"
