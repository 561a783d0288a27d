#include "common/exam_constants.h"
#include "mockexam/form65_exam.h"
#include "paper/form68_cloze_section.h"
#include "paper/paper_record.h"
#include "paper_rows.h"
#include "shared/form9_analysis.h"
#include <QtTest>

using Module1::sheet;

namespace {

const QString kRight = QStringLiteral("恭喜您，选择正确！");
const QString kWrong = QStringLiteral("您的选择不正确，请重新选择！");

// Rows 31 to 35 with the key C everywhere.
Form68& clozePaper()
{
    fillPaperRows();
    for (int q = 31; q <= 35; ++q)
        setKey(q, QStringLiteral("C"));
    return forms::get<Form68>();
}

int selectedOption(Form68& f)
{
    for (const auto& [i, o] : f.Option1.items())
        if (o->value())
            return i;
    return -1;
}

} // namespace

class ClozeTest : public QObject {
    Q_OBJECT
private slots:
    // Until a question is written into it the window shows its design: it
    // has no loading that hides, colours or prepares anything.
    void designStateUntilWritten()
    {
        TestEnv env;
        Form68& f = forms::get<Form68>();
        QCOMPARE(f.windowTitle(), QStringLiteral("计算机应用基础无纸化考试系统"));
        QCOMPARE(f.Label2->text(), QStringLiteral("Label2"));
        QVERIFY(!f.Command8->isHidden());
        QCOMPARE(f.Label26->text(), QStringLiteral("交卷"));
        for (const auto& [k, button] : f.Command9.items()) {
            QCOMPARE(colourOf(button), paper::UnansweredQuestionColor);
            QVERIFY(button->text().isEmpty());
        }
        QCOMPARE(selectedOption(f), -1);
        QVERIFY(env.messages().isEmpty());
        QCOMPARE(f.Label31->text(), QStringLiteral("完形填空题(共5题)"));
        const QStringList numbers{"31", "32", "33", "34", "35"};
        const Label* labels[] = {f.Label34, f.Label35, f.Label36, f.Label11, f.Label12};
        for (int k = 0; k < 5; ++k)
            QCOMPARE(labels[k]->text(), numbers[k]);
    }

    // One choice on question 33, as the first judging of the question or
    // after an earlier one, right or wrong, in either mode.
    void judging_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("analysisButton");
        QTest::addColumn<uint>("tile");
        QTest::addColumn<int>("points");
        for (int mode : {0, 1}) {
            const bool training = mode == 0;
            for (bool repeat : {false, true}) {
                const QByteArray tag = QByteArray(training ? "training" : "exam") + (repeat ? ", repeat" : ", first");
                // The earlier choice of a repeat is the right one, C.
                QTest::newRow("right, " + tag) << mode << repeat << 2 << (training ? kRight : QString()) << training
                                               << exam::RightAnswerColor << 2;
                QTest::newRow("wrong, " + tag) << mode << repeat << 4 << (training ? kWrong : QString())
                                               << (training && repeat) << exam::WrongAnswerColor << 0;
            }
        }
    }
    void judging()
    {
        QFETCH(int, mode);
        QFETCH(bool, repeat);
        QFETCH(int, option);
        QFETCH(QString, verdict);
        QFETCH(bool, analysisButton);
        QFETCH(uint, tile);
        QFETCH(int, points);
        TestEnv env;
        Form68& f = clozePaper();
        selectMode(mode);
        f.ShowClozeQuestion(33);
        QVERIFY(f.Command8->isHidden());
        if (repeat)
            f.Option1(2)->click();
        f.Option1(option)->click();

        const QString letter(QChar(u'A' + option));
        QCOMPARE(f.Label4->text(), verdict);
        QCOMPARE(!f.Command8->isHidden(), analysisButton);
        QCOMPARE(tileOf(33), tile);
        QCOMPARE(stored(33), letter);
        QCOMPARE(f.Command9(2)->text(), letter);
        QCOMPARE(colourOf(f.Command9(2)), paper::CurrentQuestionColor);
        QCOMPARE(sheet().clozeScore(), points);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(f.indicatorChosen(i), i - 1 == option);
        QCOMPARE(sheet().currentQuestion.number(), 33);
    }

    // The score counts right questions, two points each, whatever the number
    // of judgings: a right answer chosen again adds nothing, a right answer
    // turned wrong takes its two points back.
    void scoreSequence()
    {
        TestEnv env;
        Form68& f = clozePaper();
        f.ShowClozeQuestion(31);
        const struct {
            int option;
            int score;
        } steps[] = {{2, 2}, {2, 2}, {0, 0}, {2, 2}};
        for (const auto& step : steps) {
            f.Option1(step.option)->click();
            QCOMPARE(sheet().clozeScore(), step.score);
        }
    }

    void allFiveRightWithRevisitsGiveTen()
    {
        TestEnv env;
        Form68& f = clozePaper();
        for (int q = 31; q <= 35; ++q)
            setKey(q, QString(QChar(u'A' + q % 5)));
        for (int round = 0; round < 3; ++round) {
            for (int q = 31; q <= 35; ++q) {
                f.Command9(q - 31)->click(); // restores and judges the stored letter again
                f.Option1(q % 5)->click();
                f.Option1(q % 5)->click();
            }
        }
        QCOMPARE(sheet().clozeScore(), 10);
        for (int q = 35; q >= 31; --q)
            f.ShowClozeQuestion(q);
        QCOMPARE(sheet().clozeScore(), 10);
    }

    // The first judging of a paper creates the results window: its creation
    // leaves the question where it was, so tile and card are those of q.
    void firstJudgingCreatesTheResults()
    {
        TestEnv env;
        Form68& f = clozePaper();
        f.ShowClozeQuestion(34);
        QVERIFY(!forms::isLoaded<Form71>());
        f.Option1(2)->click();
        QVERIFY(forms::isLoaded<Form71>());
        QVERIFY(!forms::get<Form71>().isVisible());
        QCOMPARE(sheet().currentQuestion.number(), 34);
        QCOMPARE(tileOf(34), exam::RightAnswerColor);
        QCOMPARE(forms::get<Form71>().Text2->text().left(3), QStringLiteral("1.题"));
        for (int q = 1; q <= 44; ++q)
            if (q != 34)
                QCOMPARE(tileOf(q), exam::UntouchedTileColor);
        QCOMPARE(f.Command9(3)->text(), QStringLiteral("C"));
        // With the mode window never opened, the judging reads training mode.
        QVERIFY(forms::isLoaded<Form21>());
        QCOMPARE(f.Label4->text(), kRight);
    }

    // A card click: verdict and indicators cleared, the card recoloured with
    // marks kept but the own one, the stored letter chosen and judged again.
    void cardClick_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("storedLetter");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("unanswered") << 4 << QString() << -1 << QString();
        QTest::newRow("stored right") << 4 << "C" << 2 << kRight;
        QTest::newRow("stored wrong") << 4 << "E" << 4 << kWrong;
        QTest::newRow("stored no letter") << 4 << "c" << -1 << QString();
        QTest::newRow("marked own button") << 1 << "A" << 0 << kWrong;
    }
    void cardClick()
    {
        QFETCH(int, button);
        QFETCH(QString, storedLetter);
        QFETCH(int, selected);
        QFETCH(QString, verdict);
        TestEnv env;
        Form68& f = clozePaper();
        // 31 answered, 32 marked unanswered, 33 answered then marked.
        f.ShowClozeQuestion(31);
        f.Option1(0)->click();
        f.ShowClozeQuestion(32);
        emit f.Image4->Click();
        f.ShowClozeQuestion(33);
        f.Option1(1)->click();
        emit f.Image4->Click();
        QCOMPARE(colourOf(f.Command9(2)), paper::MarkedQuestionColor);
        const int q = 31 + button;
        sheet().chosenLetters[size_t(q)] = storedLetter;
        const int before = sheet().clozeScore();
        forms::get<Form9>().Show();
        f.Command9(button)->click();

        QCOMPARE(sheet().currentQuestion.number(), q);
        QCOMPARE(f.Label2->text(), QString::number(q));
        QCOMPARE(f.Label66->text(), QStringLiteral("%1.题干%1").arg(q));
        QCOMPARE(f.Option1(4)->text(), QStringLiteral("%1戊").arg(q));
        QCOMPARE(selectedOption(f), selected);
        QCOMPARE(f.Label4->text(), verdict);
        QCOMPARE(f.Command8->isHidden(), verdict != kRight);
        QVERIFY(forms::get<Form9>().isHidden());
        QCOMPARE(colourOf(f.Command9(button)), paper::CurrentQuestionColor);
        QCOMPARE(colourOf(f.Command9(0)), paper::AnsweredQuestionColor);
        QCOMPARE(colourOf(f.Command9(2)), paper::MarkedQuestionColor);
        if (button != 1)
            QCOMPARE(colourOf(f.Command9(1)), paper::MarkedQuestionColor);
        QCOMPARE(sheet().clozeScore(), before + (verdict == kRight ? 2 : 0));
        // The mark lost when its button was current comes back as answered.
        f.Command9(button == 1 ? 0 : 1)->click();
        if (button == 1)
            QCOMPARE(colourOf(f.Command9(1)), paper::AnsweredQuestionColor);
    }

    // Judging, marking and the analysis work on the question the window
    // shows, also when another window has moved CurrentQuestion away.
    void questionOnScreenWhileCurrentIsElsewhere()
    {
        TestEnv env;
        Form68& f = clozePaper();
        f.ShowClozeQuestion(32);
        sheet().currentQuestion = 5;
        f.Option1(2)->click();
        QCOMPARE(stored(32), QStringLiteral("C"));
        QVERIFY(stored(5).isEmpty());
        QCOMPARE(tileOf(32), exam::RightAnswerColor);
        QCOMPARE(tileOf(5), exam::UntouchedTileColor);
        QCOMPARE(f.Command9(1)->text(), QStringLiteral("C"));
        QCOMPARE(sheet().clozeScore(), 2);
        QCOMPARE(sheet().singleChoiceScore(), 0);
        emit f.Image4->Click();
        QCOMPARE(colourOf(f.Command9(1)), paper::MarkedQuestionColor);
        f.Command8->click();
        QCOMPARE(forms::get<Form9>().Text1->text(), QStringLiteral("正确答案：C\r\n试题分析：分析32"));
        QVERIFY(forms::get<Form9>().isVisible());
    }

    // The number "34" beside the card is a number: it opens no exam window,
    // starts no clock and leaves the question alone.
    void numberLabelIsPlain()
    {
        TestEnv env;
        Form68& f = clozePaper();
        f.ShowClozeQuestion(33);
        QVERIFY(!f.Label11->hasClick());
        emit f.Label11->Click();
        QVERIFY(!forms::isLoaded<Form65>());
        QCOMPARE(sheet().currentQuestion.number(), 33);
        f.Option1(2)->click();
        QCOMPARE(stored(33), QStringLiteral("C"));
        QVERIFY(stored(37).isEmpty());
    }
};

QTEST_MAIN(ClozeTest)
#include "test_cloze_section.moc"
