#include "exercises/data/exercise_sets.h"
#include "exercises/exercise_group.h"
#include "exercises/form26_short_answer_exercises.h"
#include "navigation_cases.h"
#include "roads/openers.h"
#include "study/form2_chapter_study.h"
#include "study/form31_hint.h"
#include "support/fixture.h"
#include <QtTest>

// The short-answer window: its load, navigation that keeps the typed answer,
// the reference answer in the hint viewer and the way back.
namespace {

Module1::Store& sheet()
{
    return Module1::sheet();
}

const QString kBack = QStringLiteral("如果想重做简答题，请单击“下一题”按钮。");
const QString kLast = QStringLiteral("本章节简答题完毕！");

Form26& open(int chapter, int row)
{
    Form26& f = openers::openShortAnswer(chapter, row);
    settle();
    return f;
}

} // namespace

class TestShortAnswerWindow : public QObject {
    Q_OBJECT
private slots:
    // The load shows the window, then question 1, and gives the answer box
    // the focus; the header stays as designed until an opener writes it.
    void loadShowsQuestionOne()
    {
        TestEnv env;
        forms::get<Form2>().Optton(3)->setValue(true);
        forms::get<Form2>().List1->setListIndex(3);
        sheet().currentQuestion = 4;
        Form26& f = forms::get<Form26>();
        settle();
        QVERIFY(f.isVisible());
        QCOMPARE(f.windowTitle(), QStringLiteral("简答题"));
        QCOMPARE(sheet().questionCount.number(), 2);
        QCOMPARE(sheet().currentQuestion.number(), 1);
        QCOMPARE(f.Label5->text(), QStringLiteral("1.简述在Word 2010提供的打印方式。"));
        QCOMPARE(f.Label1->text(), QStringLiteral("  请在下面文本框中回答简答题："));
        QCOMPARE(f.Label3->text(), QStringLiteral("Label3"));
        QCOMPARE(f.Label2->text(), QStringLiteral("习题类型"));
        QCOMPARE(f.Command2->text(), QStringLiteral("参考答案"));
        QCOMPARE(f.Command8->text(), QStringLiteral("返回"));
        QVERIFY(!f.Text1->isReadOnly());
        QVERIFY(f.Text1->hasFocus());
        QVERIFY(env.messages().isEmpty());
    }

    // Through the chapter study window no computer-basics set is ever
    // chosen: its first set that can hold is Windows 7's first, which an
    // unloaded chapter study window gives.
    void chapterStudyChoosesNoComputerBasicsSet()
    {
        TestEnv env;
        QVERIFY(!forms::isLoaded<Form2>());
        forms::get<Form26>();
        QVERIFY(forms::isLoaded<Form2>());
        QCOMPARE(sheet().questionCount.number(), 2);
        const bank::ItemSet* windows = exercises::findSet(exercises::Kind::ShortAnswer, 2, 0);
        QCOMPARE(sheet().QuestionStem()[2].text(), windows->item(2)->stemText());
        QCOMPARE(sheet().AnswerKey()[1].text(), windows->item(1)->keyText());
        for (int row = 0; row <= 4; ++row) {
            forms::get<Form2>().List1->setListIndex(row);
            const exercises::SetKey* key = exercises::select(exercises::Kind::ShortAnswer, exercises::studySelection());
            QVERIFY(key);
            QCOMPARE(std::pair(key->chapter, key->row), std::pair(2, row));
        }
    }

    // Navigation: the question line is empty while a refused move's message
    // is up, and the stem is back afterwards.
    void navigation_data() { addNavigationRows(6, kLast, kBack); }

    void navigation()
    {
        QFETCH(int, from);
        QFETCH(int, index);
        QFETCH(int, to);
        QFETCH(QString, message);
        TestEnv env;
        Form26& f = open(2, 3);
        QCOMPARE(sheet().questionCount.number(), 6);
        sheet().currentQuestion = from;
        QString lineAtMessage = QStringLiteral("no message");
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) { lineAtMessage = f.Label5->text(); };
        click(f.Command1(index));
        QCOMPARE(sheet().currentQuestion.number(), to);
        QCOMPARE(f.Label5->text(), sheet().QuestionStem()[to].text());
        QCOMPARE(f.Text1->font().pointSizeF(), 14.0);
        verifyPrompt(env, message);
        QCOMPARE(lineAtMessage, message.isEmpty() ? QStringLiteral("no message") : QString());
    }

    // The answer box holds one text for all questions.
    void typedAnswerSurvivesNavigation()
    {
        TestEnv env;
        Form26& f = open(4, 4);
        QTest::keyClicks(f.Text1, QStringLiteral("abc"));
        click(f.Command1(1));
        QCOMPARE(f.Text1->text(), QStringLiteral("abc"));
        click(f.Command1(0));
        click(f.Command1(0));
        QCOMPARE(f.Text1->text(), QStringLiteral("abc"));
        QCOMPARE(sheet().currentQuestion.number(), 1);
    }

    // "参考答案" titles the hint viewer, shows it and writes the current
    // answer; the viewer's own buttons stay as they were, and its text stays
    // until the next press.
    void referenceAnswer()
    {
        TestEnv env;
        Form26& f = open(4, 4);
        Form31& viewer = forms::get<Form31>();
        viewer.Command1->setVisible(false);
        click(f.Command1(1));
        click(f.Command1(1));
        QCOMPARE(sheet().currentQuestion.number(), 3);
        click(f.Command2);
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowTitle(), QStringLiteral("参考答案"));
        const QString third = exercises::findSet(exercises::Kind::ShortAnswer, 4, 4)->item(3)->keyText();
        QCOMPARE(viewer.Text1->toPlainText(), QString(third).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(viewer.Text1->text(), third);
        QVERIFY(viewer.Command1->isHidden());
        QVERIFY(viewer.Command3->isVisible());
        click(f.Command1(1));
        QCOMPARE(viewer.Text1->text(), third);
        QVERIFY(f.isVisible());
    }

    // "返回" and the close box: the window unloaded, the chapter study window
    // shown with its choice; CurrentQuestion and the viewer stay.
    void returnToChapterStudy_data() { addLeaveRows(); }

    void returnToChapterStudy()
    {
        QFETCH(bool, closeBox);
        TestEnv env;
        Form26& f = open(6, 0);
        click(f.Command1(1));
        click(f.Command2);
        leave(f, f.Command8, closeBox);
        QVERIFY(!forms::isLoaded<Form26>());
        QCOMPARE(sheet().currentQuestion.number(), 2);
        QVERIFY(forms::get<Form31>().isVisible());
        QVERIFY(forms::get<Form2>().isVisible());
        QCOMPARE(forms::get<Form2>().selectedChapter(), 6);
        QCOMPARE(forms::get<Form2>().selectedExamPoint(), 0);
        QVERIFY(env.messages().isEmpty());
    }

    // Every question fits the question line.
    void stemsFitTheQuestionLine()
    {
        TestEnv env;
        Form26& f = forms::get<Form26>();
        const QFontMetrics metrics(f.Label5->font());
        const QRect room = f.Label5->contentsRect();
        for (const exercises::SetKey& key : exercises::keys(exercises::Kind::ShortAnswer))
            for (const bank::Item& item :
                 exercises::findSet(exercises::Kind::ShortAnswer, key.chapter, key.row)->items) {
                const QRect need =
                    metrics.boundingRect(QRect(0, 0, room.width(), 2000), Qt::TextWordWrap, item.stemText());
                QVERIFY2(need.height() <= room.height(), qPrintable(item.stemText()));
            }
    }
};

QTEST_MAIN(TestShortAnswerWindow)
#include "test_short_answer_window.moc"
