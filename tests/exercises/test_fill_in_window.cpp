#include "exercises/form5_fill_in_exercises.h"
#include "navigation_cases.h"
#include "roads/openers.h"
#include "shared/form9_analysis.h"
#include "study/form2_chapter_study.h"
#include "support/fixture.h"
#include <QInputMethodEvent>
#include <QtTest>

// The fill-in window: its load, the three-try judging by the judge button's
// caption, the answer display, navigation and the way back.
namespace {

const QString kWrong1 = QStringLiteral("填写的答案不正确，仔细想想重新填写一次！");
const QString kRight0 = QStringLiteral("恭喜您，填写的答案正确！");

Module1::Store& sheet()
{
    return Module1::sheet();
}

// Windows 7, "文件管理": 13 questions.
Form5& open()
{
    Form5& f = openers::openFillIn(2, 3);
    settle();
    return f;
}

QString key()
{
    return sheet().AnswerKey()[sheet().currentQuestion.number()].text();
}

void answer(Form5& f, const QString& typed)
{
    f.Text1->setText(typed);
    click(f.Command2);
}

// Everything the judging of the question on screen shows.
struct Judging {
    QString verdict;
    QString caption;
    int tries;
    QString typed;
    bool operator==(const Judging&) const = default;
};
Judging judging(Form5& f)
{
    return {f.Label7->text(), f.Command2->text(), sheet().fillInTries.number(), f.Text1->text()};
}

QString answerText()
{
    return QStringLiteral("正确答案：") + key() + QStringLiteral("\r\n") +
           sheet().AnalysisText()[sheet().currentQuestion.number()].text();
}

} // namespace

namespace QTest {
template <>
char* toString(const Judging& j)
{
    return qstrdup(
        qPrintable(QStringLiteral("[%1 | %2 | %3 | %4]").arg(j.verdict, j.caption).arg(j.tries).arg(j.typed)));
}
} // namespace QTest

class TestFillInWindow : public QObject {
    Q_OBJECT
private slots:
    void loadShowsQuestionOne()
    {
        TestEnv env;
        sheet().currentQuestion = 9;
        sheet().fillInTries = 2;
        Form5& f = open();
        QVERIFY(f.isVisible());
        QCOMPARE(f.windowTitle(), QStringLiteral("填空题"));
        QCOMPARE(sheet().questionCount.number(), 13);
        QCOMPARE(sheet().currentQuestion.number(), 1);
        QCOMPARE(sheet().fillInTries.number(), 0);
        QCOMPARE(f.Text2->text(), sheet().QuestionStem()[1].text());
        QVERIFY(f.Text2->text().startsWith(QStringLiteral("1.")));
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.Text1);
        QCOMPARE(judging(f), (Judging{QString(), QStringLiteral("评判试题"), 0, QString()}));
        QCOMPARE(f.Label4->text(), QStringLiteral("  请仔细阅读填空题题目，然后将答案写在下边的填写答案处："));
        QCOMPARE(f.Label5->text(), QStringLiteral("填写答案："));
        QCOMPARE(f.Label1->text(), QStringLiteral("习题类型"));
        QCOMPARE(f.Command1(0)->text(), QStringLiteral("上一题"));
        QCOMPARE(f.Command1(1)->text(), QStringLiteral("下一题"));
        QCOMPARE(f.Command3->text(), QStringLiteral("返回"));
        QVERIFY(f.Text2->isReadOnly());
        QVERIFY(!f.Text1->isReadOnly());
        QVERIFY(env.messages().isEmpty());
    }

    // Judging under "评判试题", by the tries used so far.
    void judgingTable_data()
    {
        QTest::addColumn<int>("tries");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("triesAfter");
        const QString retry = QStringLiteral("重新填写"), analysis = QStringLiteral("查看分析");
        QTest::newRow("0 wrong") << 0 << false << kWrong1 << retry << 1;
        QTest::newRow("0 right") << 0 << true << kRight0 << analysis << 0;
        QTest::newRow("1 wrong") << 1 << false << QStringLiteral("填写的答案还是不正确，再努力好好想想！") << retry
                                 << 2;
        QTest::newRow("1 right") << 1 << true << QStringLiteral("恭喜您，填写的答案正确了！") << analysis << 1;
        QTest::newRow("2 wrong") << 2 << false << QStringLiteral("填写的答案还是不正确，查看试题答案吧！")
                                 << QStringLiteral("查看答案") << 3;
        QTest::newRow("2 right") << 2 << true << QStringLiteral("恭喜您，填写的答案终于正确了！") << analysis << 2;
        QTest::newRow("3 wrong") << 3 << false << QStringLiteral("旧") << QStringLiteral("评判试题") << 3;
        QTest::newRow("3 right") << 3 << true << QStringLiteral("旧") << QStringLiteral("评判试题") << 3;
    }

    void judgingTable()
    {
        QFETCH(int, tries);
        QFETCH(bool, right);
        QFETCH(QString, verdict);
        QFETCH(QString, caption);
        QFETCH(int, triesAfter);
        TestEnv env;
        Form5& f = open();
        sheet().fillInTries = tries;
        f.Label7->setText(QStringLiteral("旧"));
        const QString typed = right ? key() : key() + QStringLiteral("了");
        answer(f, typed);
        // The typed answer stays as typed, right or wrong.
        QCOMPARE(judging(f), (Judging{verdict, caption, triesAfter, typed}));
        QVERIFY(env.messages().isEmpty());
        QVERIFY(!forms::isLoaded<Form9>());
    }

    // Only ASCII spaces at the ends are forgiven; everything else counts.
    void comparison_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("exact") << QStringLiteral("TODAY()") << true;
        QTest::newRow("spaces around") << QStringLiteral(" TODAY() ") << true;
        QTest::newRow("many spaces") << QStringLiteral("   TODAY()  ") << true;
        QTest::newRow("lower case") << QStringLiteral("today()") << false;
        QTest::newRow("full-width letters") << QStringLiteral("ＴＯＤＡＹ()") << false;
        QTest::newRow("full-width brackets") << QStringLiteral("TODAY（）") << false;
        QTest::newRow("full-width space after") << QStringLiteral("TODAY()\u3000") << false;
        QTest::newRow("tab before") << QStringLiteral("\tTODAY()") << false;
        QTest::newRow("inner space") << QStringLiteral("TODAY( )") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("spaces only") << QStringLiteral("   ") << false;
    }

    void comparison()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        TestEnv env;
        Form5& f = open();
        sheet().AnswerKey()[1] = QStringLiteral("TODAY()");
        answer(f, typed);
        QCOMPARE(f.Label7->text(), right ? kRight0 : kWrong1);
    }

    // Three wrong answers, then the answer; "重新填写" starts a try afresh.
    void threeWrongAnswersThenTheAnswer()
    {
        TestEnv env;
        Form5& f = open();
        QStringList captions{f.Command2->text()};
        for (int i = 1; i <= 3; ++i) {
            answer(f, QStringLiteral("错%1").arg(i));
            captions << f.Command2->text();
            if (i < 3) {
                click(f.Command2); // 重新填写
                QCOMPARE(judging(f), (Judging{QString(), QStringLiteral("评判试题"), i, QString()}));
                QCOMPARE(QApplication::focusWidget(), f.Text1);
                captions << f.Command2->text();
            }
        }
        QCOMPARE(captions, (QStringList{"评判试题", "重新填写", "评判试题", "重新填写", "评判试题", "查看答案"}));
        const Judging final = judging(f);
        QCOMPARE(final.tries, 3);
        // "查看答案" shows the key and the explanation each time it is pressed,
        // and changes nothing on the window.
        for (int press = 0; press < 2; ++press) {
            sheet().AnalysisText()[1] = QStringLiteral("分析%1").arg(press);
            click(f.Command2);
            Form9& f9 = forms::get<Form9>();
            QVERIFY(f9.isVisible());
            QCOMPARE(f9.Text1->text(), answerText());
            QVERIFY(f9.Text1->text().endsWith(QStringLiteral("\r\n分析%1").arg(press)));
            QCOMPARE(judging(f), final);
        }
        // Opened during a chapter exercise: no answer folder.
        QVERIFY(!forms::get<Form9>().Command1->isVisible());
        QVERIFY(f.isVisible());
    }

    // Wrong, retry, right: the answer stays, the tries stay, "查看分析" shows
    // the answer as often as asked.
    void wrongRetryRight()
    {
        TestEnv env;
        Form5& f = open();
        answer(f, QStringLiteral("错"));
        click(f.Command2);
        answer(f, key());
        QCOMPARE(judging(f),
                 (Judging{QStringLiteral("恭喜您，填写的答案正确了！"), QStringLiteral("查看分析"), 1, key()}));
        click(f.Command2);
        QCOMPARE(forms::get<Form9>().Text1->text(), answerText());
        QCOMPARE(judging(f).caption, QStringLiteral("查看分析"));
    }

    // Every press resets the judging, also a move refused at either end,
    // whose message follows the reset.
    void navigation_data() { addNavigationRows(13, QStringLiteral("本套填空题完毕！")); }

    void navigation()
    {
        QFETCH(int, from);
        QFETCH(int, index);
        QFETCH(int, to);
        QFETCH(QString, message);
        TestEnv env;
        Form5& f = open();
        sheet().currentQuestion = from;
        for (int i = 0; i < 5; ++i)
            answer(f, QStringLiteral("错")); // three wrong tries, two retries in between
        QCOMPARE(judging(f).caption, QStringLiteral("查看答案"));
        f.Text2->setFont(appearance::font("宋体", 9));
        Judging atMessage;
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) { atMessage = judging(f); };
        click(f.Command1(index));
        const Judging reset{QString(), QStringLiteral("评判试题"), 0, QString()};
        QCOMPARE(judging(f), reset);
        QCOMPARE(sheet().currentQuestion.number(), to);
        QCOMPARE(f.Text2->text(), sheet().QuestionStem()[to].text());
        QCOMPARE(f.Text2->font().pointSizeF(), 14.0);
        QCOMPARE(f.focusWidget(), f.Text1);
        verifyPrompt(env, message);
        if (!message.isEmpty())
            QCOMPARE(atMessage, reset);
    }

    // A right answer, then "下一题": the next question arrives fresh.
    void nextQuestionAfterARightAnswer()
    {
        TestEnv env;
        Form5& f = open();
        answer(f, key());
        click(f.Command1(1));
        QCOMPARE(sheet().currentQuestion.number(), 2);
        QCOMPARE(judging(f), (Judging{QString(), QStringLiteral("评判试题"), 0, QString()}));
    }

    // The answer box takes what an input method commits; text still being
    // composed is not part of the answer.
    void inputMethodCommits()
    {
        TestEnv env;
        Form5& f = open();
        QVERIFY(f.Text1->testAttribute(Qt::WA_InputMethodEnabled));
        const QString k = key();
        QInputMethodEvent composing(QStringLiteral("kuo"), {});
        QCoreApplication::sendEvent(f.Text1, &composing);
        QCOMPARE(f.Text1->text(), QString());
        QInputMethodEvent commit;
        commit.setCommitString(k);
        QCoreApplication::sendEvent(f.Text1, &commit);
        QCOMPARE(f.Text1->text(), k);
        click(f.Command2);
        QCOMPARE(f.Label7->text(), kRight0);
    }

    // The question box takes no typing and shows its own one-item menu.
    void questionBoxIsGuarded()
    {
        TestEnv env;
        Form5& f = open();
        verifyGuardedBox(f, f.Text2, QStringLiteral("禁止右键"));
    }

    // "返回", and the close box alike, unload the window and show the chapter
    // study window; the question and the tries are left as they were.
    void returnToChapterStudy_data() { addLeaveRows(); }

    void returnToChapterStudy()
    {
        QFETCH(bool, closeBox);
        TestEnv env;
        Form5& f = open();
        QVERIFY(!forms::get<Form2>().isVisible());
        click(f.Command1(1));
        answer(f, QStringLiteral("错"));
        leave(f, f.Command3, closeBox);
        QVERIFY(!forms::isLoaded<Form5>());
        Form2& f2 = forms::get<Form2>();
        QVERIFY(f2.isVisible());
        QVERIFY(f2.Optton(2)->value());
        QCOMPARE(f2.List1->listIndex(), 3);
        QCOMPARE(sheet().currentQuestion.number(), 2);
        QCOMPARE(sheet().fillInTries.number(), 1);
        QCOMPARE(env.quitRequests, 0);
    }
};

QTEST_MAIN(TestFillInWindow)
#include "test_fill_in_window.moc"
