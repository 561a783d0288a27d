#include "common/exam_constants.h"
#include "paper/form71_paper_results.h"
#include "paper/paper_record.h"
#include "paper_rows.h"
#include <QMenu>
#include <QtTest>

using Module1::sheet;

namespace {

// Rows 37 to 44 as the operation bank writes them, with a key left over in 38.
void fillTaskRows()
{
    Module1::Store& s = sheet();
    for (int q = 36; q <= 44; ++q) {
        s.QuestionStem()[q] = QStringLiteral("%1.任务%1").arg(q);
        s.AnalysisText()[q] = QStringLiteral("步骤%1").arg(q);
    }
    s.AnswerKey()[38] = QStringLiteral("旧答案");
}

Form71& results()
{
    fillPaperRows();
    fillTaskRows();
    return forms::get<Form71>();
}

bool bold(Form71& f, int q)
{
    return f.Label10(q)->font().bold();
}

} // namespace

class PaperResultsTest : public QObject {
    Q_OBJECT
private slots:
    // What the viewer shows of each kind of question: options one a line
    // without letters, then the key and the explanation; a task its text and
    // steps; the typing question nothing, so the viewer keeps its text.
    void reviewText_data()
    {
        QTest::addColumn<int>("q");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "1.题干1\r\n1甲\r\n1乙\r\n1丙\r\n1丁\r\n正确答案：B\r\n试题分析：分析1";
        QTest::newRow("21") << 21
                            << "21.题干21\r\n21甲\r\n21乙\r\n21丙\r\n21丁\r\n21戊\r\n正确答案：ABD\r\n试题分析：分析21";
        QTest::newRow("31") << 31
                            << "31.题干31\r\n31甲\r\n31乙\r\n31丙\r\n31丁\r\n31戊\r\n正确答案：ABD\r\n试题分析：分析31";
        QTest::newRow("36") << 36 << QString();
        QTest::newRow("37") << 37 << "37.任务37\r\n试题分析：步骤37";
        QTest::newRow("38, a key left in the row") << 38 << "38.任务38\r\n试题分析：步骤38";
    }
    void reviewText()
    {
        QFETCH(int, q);
        QFETCH(QString, text);
        TestEnv env;
        Form71& f = results();
        QCOMPARE(Form71::ReviewText(q), text);
        // A tile click shows it, bold, and moves the review position there;
        // the typing tile only takes the bold marks away.
        emit f.Label10(5)->Click();
        sheet().currentQuestion = 9;
        emit f.Label10(q)->Click();
        QCOMPARE(f.Text2->text(), q == 36 ? Form71::ReviewText(5) : text);
        QCOMPARE(sheet().currentQuestion.number(), q == 36 ? 9 : q);
        for (int k = 1; k <= 44; ++k)
            QCOMPARE(bold(f, k), k == q && q != 36);
        QCOMPARE(tileOf(q), exam::UntouchedTileColor);
    }

    // Loading reviews question 1 and leaves the question in hand alone.
    void loadReviewsTheFirstQuestion()
    {
        TestEnv env;
        fillPaperRows();
        sheet().currentQuestion = 33;
        Form71& f = forms::get<Form71>();
        QCOMPARE(f.Text2->text(), Form71::ReviewText(1));
        QCOMPARE(sheet().currentQuestion.number(), 33);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.Frame3->title(), QStringLiteral("完形填空题(5道题,每小题2分,共10分)"));
        QCOMPARE(f.Frame8->title(), QStringLiteral("操作题（共8道题，每道小题5分，共40分）"));
        // The note sends the candidate to the steps this window shows.
        QVERIFY(f.Label5->text().startsWith(QStringLiteral("操作题考生可参考答案给自己打分")));
        QVERIFY(!f.Label5->text().contains(QStringLiteral(".rar")));
        auto* menu = f.findChild<QMenu*>(QStringLiteral("popmenu"));
        QVERIFY(menu);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("禁止右键"));
        QVERIFY(f.Text2->isReadOnly());
    }

    // "上一题" and "下一题" step the review position; past either end it
    // stays there with its message; the typing question leaves the viewer.
    void stepping_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("on from 12") << 12 << 1 << 13 << 13 << QString();
        QTest::newRow("back from 1") << 1 << 0 << 1 << 1 << "请单击“下一题”按钮。";
        QTest::newRow("on from 44") << 44 << 1 << 44 << 44 << "试题完毕！";
        QTest::newRow("on from 35") << 35 << 1 << 36 << 35 << QString();
        QTest::newRow("back from 37") << 37 << 0 << 36 << 37 << QString();
        QTest::newRow("on from 36") << 36 << 1 << 37 << 37 << QString();
        QTest::newRow("back from a review position of 0") << 0 << 0 << 1 << 1 << "请单击“下一题”按钮。";
    }
    void stepping()
    {
        QFETCH(int, from);
        QFETCH(int, button);
        QFETCH(int, to);
        QFETCH(int, shown);
        QFETCH(QString, message);
        TestEnv env;
        Form71& f = results();
        emit f.Label10(12)->Click();
        if (from != 36)
            f.Text2->setText(Form71::ReviewText(from));
        sheet().currentQuestion = from;
        f.cmd(button)->click();
        QCOMPARE(sheet().currentQuestion.number(), to);
        QCOMPARE(f.Text2->text(), Form71::ReviewText(from == 36 ? 37 : shown));
        QCOMPARE(env.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) {
            const platform::MessageRequest& box = env.messageBox.shown.first();
            QCOMPARE(box.title, QStringLiteral("提示"));
            QCOMPARE(box.buttons, platform::Buttons::Ok);
            QCOMPARE(box.icon, platform::Icon::None);
        }
        QVERIFY(bold(f, 12));
    }

    // "返回": the review position cleared, the window gone with its tiles,
    // the mode window shown; the next paper starts with untouched tiles.
    void back()
    {
        TestEnv env;
        Form71& f = results();
        appearance::setBackColor(f.Label10(7), exam::RightAnswerColor);
        f.Show();
        sheet().currentQuestion = 7;
        f.Command5->click();
        settle();
        QCOMPARE(sheet().currentQuestion.number(), 0);
        QVERIFY(!forms::isLoaded<Form71>());
        QVERIFY(forms::get<Form21>().isVisible());
        QCOMPARE(colourOf(forms::get<Form71>().Label10(7)), exam::UntouchedTileColor);
    }
};

QTEST_MAIN(PaperResultsTest)
#include "test_paper_results.moc"
