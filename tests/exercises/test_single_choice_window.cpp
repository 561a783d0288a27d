#include "choice_window_cases.h"
#include "exercises/data/exercise_sets.h"
#include "exercises/form6_single_choice_exercises.h"
#include "navigation_cases.h"
#include "roads/openers.h"
#include "shared/form9_analysis.h"
#include "study/form2_chapter_study.h"
#include "study/form7_exercises.h"
#include "support/fixture.h"
#include <QtTest>

// The single-choice window: its load, judging a choice the moment it is
// made, the analysis, navigation and the way back.
namespace {

Module1::Store& sheet()
{
    return Module1::sheet();
}

// Windows 7, "文件管理": 32 questions.
Form6& open()
{
    Form6& f = openers::openSingleChoice(2, 3);
    settle();
    return f;
}

} // namespace

class TestSingleChoiceWindow : public QObject {
    Q_OBJECT
private slots:
    // The load alone: no show, no focus; the chapter caption blanked, the
    // exam-point caption left alone.
    void loadPutsQuestionOneUp()
    {
        TestEnv env;
        sheet().currentQuestion = 9;
        forms::get<Form2>().List1->setListIndex(3);
        Form6& f = forms::get<Form6>();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.windowTitle(), QStringLiteral("选择题"));
        QCOMPARE(sheet().questionCount.number(), 32);
        QCOMPARE(sheet().currentQuestion.number(), 1);
        verifyShowsQuestion(f, 1);
        QVERIFY(f.Text1->text().startsWith(QStringLiteral("1.")));
        QCOMPARE(chosen(f), -1);
        QVERIFY(f.Command2->isHidden());
        QCOMPARE(f.Command2->text(), QStringLiteral("试题评析"));
        QCOMPARE(f.Label3->text(), QString());
        QCOMPARE(f.Label4->text(), QStringLiteral("Label4"));
        QCOMPARE(f.Label5->text(), QString());
        QCOMPARE(f.Label2->text(), QStringLiteral("习题类型"));
        QCOMPARE(f.cmd(0)->text(), QStringLiteral("上一题"));
        QCOMPARE(f.cmd(1)->text(), QStringLiteral("下一题"));
        QCOMPARE(f.Command5->text(), QStringLiteral("返回"));
        QVERIFY(f.Text1->isReadOnly());
        QVERIFY(env.messages().isEmpty());
    }

    // A choice is judged when it is made; a wrong one after a right one
    // keeps "试题评析", whose text is the bare key and the explanation.
    void choicesAreJudgedAtOnce()
    {
        TestEnv env;
        Form6& f = open();
        const int right = keyIndex();
        const int wrong = (right + 1) % 4;
        verifyJudgedAtOnce(f, right, wrong);
        QCOMPARE(chosen(f), wrong);
        QCOMPARE(f.Label5->text(), kWrong);
        QVERIFY(f.Command2->isVisible());
        click(f.Command2);
        Form9& f9 = forms::get<Form9>();
        QVERIFY(f9.isVisible());
        QCOMPARE(f9.Text1->text(),
                 QString(QChar(u'A' + right)) + QStringLiteral("\r\n") + sheet().AnalysisText()[1].text());
        QVERIFY(!f9.Command1->isVisible());
        QVERIFY(f.isVisible());
        QVERIFY(env.messages().isEmpty());
    }

    // The key is compared exactly: a lower-case key matches no option.
    void keyIsComparedExactly()
    {
        TestEnv env;
        Form6& f = open();
        sheet().AnswerKey()[1] = QStringLiteral("c");
        click(f.Optbutton(2));
        QCOMPARE(f.Label5->text(), kWrong);
        sheet().AnswerKey()[1] = QStringLiteral("C");
        click(f.Optbutton(1));
        click(f.Optbutton(2));
        QCOMPARE(f.Label5->text(), kRight);
    }

    // Every press clears the question without judging it, also a move
    // refused at either end, whose message follows the clearing.
    void navigation_data() { addNavigationRows(32, QStringLiteral("本套选择题完毕！")); }

    void navigation()
    {
        QFETCH(int, from);
        QFETCH(int, index);
        QFETCH(int, to);
        QFETCH(QString, message);
        TestEnv env;
        Form6& f = open();
        sheet().currentQuestion = from;
        click(f.Optbutton(keyIndex()));
        QVERIFY(f.Command2->isVisible());
        bool clearedAtMessage = false;
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) {
            clearedAtMessage = chosen(f) == -1 && f.Label5->text().isEmpty() && f.Command2->isHidden();
        };
        click(f.cmd(index));
        QCOMPARE(sheet().currentQuestion.number(), to);
        verifyShowsQuestion(f, to);
        QCOMPARE(chosen(f), -1);
        QCOMPARE(f.Label5->text(), QString());
        QVERIFY(f.Command2->isHidden());
        verifyPrompt(env, message);
        QCOMPARE(clearedAtMessage, !message.isEmpty());
    }

    // "返回" (and the close box) ends on the chapter study window with neither
    // exercise window loaded; an operation-exercise window that was not loaded
    // is loaded, running its load, only to be unloaded.
    void returnToChapterStudy_data()
    {
        QTest::addColumn<bool>("form7Before");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("返回, no Form7") << false << false;
        QTest::newRow("返回, Form7 hidden") << true << false;
        QTest::newRow("close box") << false << true;
    }

    void returnToChapterStudy()
    {
        QFETCH(bool, form7Before);
        QFETCH(bool, closeBox);
        TestEnv env;
        Form6& f = open();
        if (form7Before)
            forms::get<Form7>().Hide();
        const int form7Loads = forms::loadCount(typeid(Form7));
        leave(f, f.Command5, closeBox);
        QVERIFY(!forms::isLoaded<Form6>());
        QVERIFY(!forms::isLoaded<Form7>());
        QCOMPARE(forms::loadCount(typeid(Form7)), form7Loads + (form7Before ? 0 : 1));
        QCOMPARE(sheet().currentQuestion.number(), 0);
        QVERIFY(forms::get<Form2>().isVisible());
        QCOMPARE(forms::get<Form2>().List1->listIndex(), 3);
        QVERIFY(env.messages().isEmpty());
    }

    void questionBoxIsGuarded()
    {
        TestEnv env;
        Form6& f = open();
        verifyGuardedBox(f, f.Text1, QStringLiteral("禁止右键"));
    }

    // Every option of every set the program holds fits its button.
    void optionsFitTheirButtons()
    {
        TestEnv env;
        int checked = 0;
        verifyOptionsFit(forms::get<Form6>(), exercises::Kind::SingleChoice, checked);
        QVERIFY(checked >= 4 * 78);
    }
};

QTEST_MAIN(TestSingleChoiceWindow)
#include "test_single_choice_window.moc"
