#include "choice_window_cases.h"
#include "exercises/data/exercise_sets.h"
#include "exercises/form8_access_internet_choice.h"
#include "navigation_cases.h"
#include "roads/openers.h"
#include "shared/form9_analysis.h"
#include "study/form2_chapter_study.h"
#include "study/form7_exercises.h"
#include "support/fixture.h"
#include <QtTest>

// The single-choice window of the Access and Internet chapters: its load
// through the chapter study window's choice, judging, the analysis,
// navigation and the way back.
namespace {

Module1::Store& sheet()
{
    return Module1::sheet();
}

Form8& open(int chapter, int row)
{
    Form8& f = openers::openAccessInternetChoice(chapter, row);
    settle();
    return f;
}

// Marks in the cells a load must leave alone.
void markStore()
{
    auto& s = sheet();
    for (int row = 0; row <= Module1::kRows - 1; ++row) {
        s.QuestionStem()[row] = QStringLiteral("旧题%1").arg(row);
        s.OptionA()[row] = QStringLiteral("旧A%1").arg(row);
    }
    s.OptionE()[3] = QStringLiteral("X");
    s.RequirementHint1()[3] = QStringLiteral("X");
    s.questionCount = 3;
}

} // namespace

class TestAccessInternetChoiceWindow : public QObject {
    Q_OBJECT
private slots:
    // The load, by what the chapter study window holds when the window is
    // created: a set of the Access or Internet chapter is written, anything
    // else writes nothing and keeps QuestionCount. OptionE and the hint
    // columns are never written.
    void loadBySelection_data()
    {
        QTest::addColumn<int>("chapter"); // 0: the chapter study window not loaded
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count"); // 0: nothing written
        QTest::newRow("Access, 结构化查询语言SQL") << 6 << 3 << 9;
        QTest::newRow("Internet, 计算机网络安全") << 7 << 5 << 19;
        QTest::newRow("Word") << 3 << 0 << 0;
        QTest::newRow("Access, no exam point") << 6 << -1 << 0;
        QTest::newRow("chapter study not loaded") << 0 << 0 << 0;
    }

    void loadBySelection()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, count);
        TestEnv env;
        markStore();
        if (chapter) {
            forms::get<Form2>().Optton(chapter)->setValue(true);
            forms::get<Form2>().List1->setListIndex(row);
        }
        sheet().currentQuestion = 7;
        Form8& f = forms::get<Form8>();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.windowTitle(), QStringLiteral("选择题"));
        QCOMPARE(sheet().currentQuestion.number(), 1);
        QCOMPARE(sheet().OptionE()[3].text(), QStringLiteral("X"));
        QCOMPARE(sheet().RequirementHint1()[3].text(), QStringLiteral("X"));
        QCOMPARE(sheet().QuestionStem()[0].text(), QStringLiteral("旧题0"));
        if (count == 0) {
            QCOMPARE(sheet().questionCount.number(), 3);
            QCOMPARE(f.Text1->text(), QStringLiteral("旧题1"));
            QCOMPARE(f.Optbutton(0)->text(), QStringLiteral("旧A1"));
            QCOMPARE(sheet().QuestionStem()[2].text(), QStringLiteral("旧题2"));
            if (chapter == 0) {
                QVERIFY(forms::isLoaded<Form2>());
                QCOMPARE(forms::get<Form2>().selectedChapter(), 2);
                QCOMPARE(forms::get<Form2>().selectedExamPoint(), 0);
            }
        } else {
            const bank::ItemSet* set = exercises::findSet(exercises::Kind::AccessInternetChoice, chapter, row);
            QCOMPARE(sheet().questionCount.number(), count);
            QCOMPARE(sheet().QuestionStem()[count].text(), set->item(count)->stemText());
            QCOMPARE(sheet().QuestionStem()[count + 1].text(), QStringLiteral("旧题%1").arg(count + 1));
            verifyShowsQuestion(f, 1);
        }
        QCOMPARE(chosen(f), -1);
        QVERIFY(f.Command2->isHidden());
        QCOMPARE(f.Label3->text(), QString());
        QCOMPARE(f.Label4->text(), QStringLiteral("Label4"));
        QCOMPARE(f.Label5->text(), QString());
        QVERIFY(env.messages().isEmpty());
    }

    // Exam point 0, then exam point 6: rows 1 to 5 are the new set's, rows 6
    // to 48 still exam point 0's, which the window never reaches.
    void laterSmallerSetLeavesTheRest()
    {
        TestEnv env;
        open(6, 0);
        forms::unload<Form8>();
        settle();
        Form8& f = open(6, 6);
        QCOMPARE(sheet().questionCount.number(), 5);
        const bank::ItemSet* first = exercises::findSet(exercises::Kind::AccessInternetChoice, 6, 0);
        const bank::ItemSet* second = exercises::findSet(exercises::Kind::AccessInternetChoice, 6, 6);
        for (int row = 1; row <= 48; ++row) {
            const bank::Item* item = row <= 5 ? second->item(row) : first->item(row);
            QCOMPARE(sheet().QuestionStem()[row].text(), item->stemText());
            QCOMPARE(sheet().OptionC()[row].text(), item->options.at(2));
            QCOMPARE(sheet().AnalysisText()[row].text(), item->explanationText());
        }
        sheet().currentQuestion = 5;
        click(f.cmd(1));
        QCOMPARE(sheet().currentQuestion.number(), 5);
        QCOMPARE(env.messages(), QStringList{QStringLiteral("本套选择题完毕！")});
    }

    // Right, wrong after right (the analysis button stays), right again.
    void choicesAreJudgedAtOnce()
    {
        TestEnv env;
        Form8& f = open(6, 3);
        const int right = keyIndex();
        const int wrong = (right + 2) % 4;
        verifyJudgedAtOnce(f, right, wrong);
        click(f.Optbutton(right));
        QCOMPARE(f.Label5->text(), kRight);
        QVERIFY(env.messages().isEmpty());
    }

    // "试题评析": the bare key, CR LF, the explanation; Form9 keeps its
    // "查看答案" when first loaded past question 36.
    void analysisShowsKeyAndExplanation()
    {
        TestEnv env;
        Form8& f = open(7, 0);
        click(f.Optbutton(3));
        click(f.Command2);
        Form9& f9 = forms::get<Form9>();
        QVERIFY(f9.isVisible());
        QCOMPARE(f9.Text1->text(), QStringLiteral("D\r\n计算机网络是计算机技术和通信技术结合的产物。"));
        QVERIFY(f9.Command1->isHidden());
        f9.Unload();
        forms::unload<Form8>();
        settle();
        Form8& access = open(6, 0);
        sheet().currentQuestion = 40;
        click(access.cmd(1));
        click(access.Optbutton(keyIndex()));
        click(access.Command2);
        QCOMPARE(forms::get<Form9>().Text1->text(),
                 sheet().AnswerKey()[41].text() + QStringLiteral("\r\n") + sheet().AnalysisText()[41].text());
        QVERIFY(forms::get<Form9>().Command1->isVisible());
    }

    // Every press clears the question; a refused move's message comes with
    // the question already cleared, before it is redrawn.
    void navigation_data() { addNavigationRows(9, QStringLiteral("本套选择题完毕！")); }

    void navigation()
    {
        QFETCH(int, from);
        QFETCH(int, index);
        QFETCH(int, to);
        QFETCH(QString, message);
        TestEnv env;
        Form8& f = open(6, 3);
        sheet().currentQuestion = from;
        click(f.Optbutton(keyIndex()));
        QVERIFY(f.Command2->isVisible());
        bool clearedAtMessage = false;
        QString textAtMessage;
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) {
            clearedAtMessage = chosen(f) == -1 && f.Label5->text().isEmpty() && f.Command2->isHidden();
            textAtMessage = f.Text1->text();
        };
        f.Text1->setText(QStringLiteral("redrawn?"));
        click(f.cmd(index));
        QCOMPARE(sheet().currentQuestion.number(), to);
        verifyShowsQuestion(f, to);
        QCOMPARE(chosen(f), -1);
        QVERIFY(f.Command2->isHidden());
        verifyPrompt(env, message);
        QCOMPARE(clearedAtMessage, !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(textAtMessage, QStringLiteral("redrawn?"));
    }

    // "返回" and the close box: CurrentQuestion 0, this window and the
    // operation exercises unloaded (the latter created for it if need be),
    // the chapter study window shown with its choice kept.
    void returnToChapterStudy_data() { addLeaveRows(); }

    void returnToChapterStudy()
    {
        QFETCH(bool, closeBox);
        TestEnv env;
        Form8& f = open(7, 2);
        const int form7Loads = forms::loadCount(typeid(Form7));
        leave(f, f.Command5, closeBox);
        QVERIFY(!forms::isLoaded<Form8>());
        QVERIFY(!forms::isLoaded<Form7>());
        QCOMPARE(forms::loadCount(typeid(Form7)), form7Loads + 1);
        QCOMPARE(sheet().currentQuestion.number(), 0);
        QVERIFY(forms::get<Form2>().isVisible());
        QCOMPARE(forms::get<Form2>().selectedChapter(), 7);
        QCOMPARE(forms::get<Form2>().selectedExamPoint(), 2);
        QVERIFY(env.messages().isEmpty());
    }

    void questionBoxIsGuarded()
    {
        TestEnv env;
        Form8& f = open(6, 1);
        verifyGuardedBox(f, f.Text1, QStringLiteral("禁止右键"));
    }

    // Every option of both chapters fits its button, as on the other
    // single-choice window.
    void optionsFitTheirButtons()
    {
        TestEnv env;
        int checked = 0;
        verifyOptionsFit(forms::get<Form8>(), exercises::Kind::AccessInternetChoice, checked);
        QCOMPARE(checked, 4 * 232);
    }
};

QTEST_MAIN(TestAccessInternetChoiceWindow)
#include "test_access_internet_choice_window.moc"
