#include "common/exam_constants.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/paper_record.h"
#include "paper_rows.h"
#include <QSet>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>

using Module1::sheet;

namespace {

const QString kRight = QStringLiteral("恭喜您，选择正确");
const QString kIncomplete = QStringLiteral("您的选择不全，请继续选择！");
const QString kWrong = QStringLiteral("您的选择不正确，请重新选择！");

// The 31 combinations, "A" to "ABCDE".
QStringList combinations()
{
    QStringList out;
    for (int bits = 1; bits < 32; ++bits) {
        QString c;
        for (int i = 0; i < 5; ++i)
            if (bits & (1 << i))
                c += QChar(u'A' + i);
        out << c;
    }
    return out;
}

QSet<QChar> lettersOf(const QString& s)
{
    return QSet<QChar>(s.begin(), s.end());
}

// Ticks exactly the letters of c by the candidate's clicks, from clear boxes.
void tick(Form35& f, const QString& c)
{
    for (const auto& [i, b] : f.Check1.items())
        if (c.contains(QChar(u'A' + i)) != b->value())
            b->click();
}

} // namespace

class MultipleChoiceTest : public QObject {
    Q_OBJECT
private slots:
    // Every combination against a key: right when it is the key, incomplete
    // when all its letters are in the key, wrong otherwise; the points count
    // only a right answer, once.
    void verdictOfEveryCombination_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("ABD") << "ABD";
        QTest::newRow("ABDE") << "ABDE";
        QTest::newRow("one letter C") << "C";
        QTest::newRow("empty key") << "";
    }
    void verdictOfEveryCombination()
    {
        QFETCH(QString, key);
        TestEnv env;
        fillPaperRows();
        setKey(24, key);
        Form35& f = forms::get<Form35>();
        for (const QString& c : combinations()) {
            sheet().chosenLetters[24].clear();
            f.ShowMultipleChoiceQuestion(24);
            tick(f, c);
            const bool right = c == key;
            const bool incomplete = !right && !key.isEmpty() && lettersOf(key).contains(lettersOf(c));
            const QString text = right ? kRight : incomplete ? kIncomplete : kWrong;
            QVERIFY2(f.Label4->text() == text, qPrintable(c + " against " + key + ": " + f.Label4->text()));
            QCOMPARE(tileOf(24), right ? exam::RightAnswerColor : exam::WrongAnswerColor);
            QCOMPARE(sheet().multipleChoiceScore(), right ? 2 : 0);
            QCOMPARE(stored(24), c);
            QCOMPARE(f.Command9(3)->text(), c);
            for (int i = 1; i <= 5; ++i)
                QCOMPARE(f.indicatorChosen(i), c.contains(QChar(u'A' + i - 1)));
            if (right)
                QVERIFY(!f.Command8->isHidden());
        }
    }

    // Ticking and clearing boxes never counts a question twice nor touches
    // another question; exam mode writes no verdict.
    void togglingCountsOnce_data() { modeRows(); }
    void togglingCountsOnce()
    {
        QFETCH(int, mode);
        TestEnv env;
        fillPaperRows();
        selectMode(mode);
        setKey(26, QStringLiteral("AB"));
        Form35& f = forms::get<Form35>();
        f.ShowMultipleChoiceQuestion(26);
        const struct {
            int box;
            const QString& text;
            int points;
            unsigned tile;
            bool analysis;
        } steps[] = {{0, kIncomplete, 0, exam::WrongAnswerColor, false}, {1, kRight, 2, exam::RightAnswerColor, true},
                     {1, kIncomplete, 0, exam::WrongAnswerColor, true},  {1, kRight, 2, exam::RightAnswerColor, true},
                     {2, kWrong, 0, exam::WrongAnswerColor, true},       {2, kRight, 2, exam::RightAnswerColor, true}};
        for (const auto& step : steps) {
            f.Check1(step.box)->click();
            QCOMPARE(sheet().multipleChoiceScore(), step.points);
            QCOMPARE(tileOf(26), step.tile);
            QCOMPARE(f.Label4->text(), mode == 0 ? step.text : QString());
            QCOMPARE(!f.Command8->isHidden(), mode == 0 && step.analysis);
            QCOMPARE(colourOf(f.Command9(5)), paper::CurrentQuestionColor);
        }
        QCOMPARE(f.Command9(5)->text(), QStringLiteral("AB"));
        for (int q = 21; q <= 30; ++q)
            if (q != 26) {
                QCOMPARE(stored(q), QString());
                QCOMPARE(tileOf(q), exam::UntouchedTileColor);
                QCOMPARE(f.Command9(q - 21)->text(), QString());
            }
    }

    // Clearing every box withdraws the answer: its points go, and its tile
    // shows it untouched again, whatever the verdict was.
    void clearingAllBoxesWithdrawsTheAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("pointsBefore");
        QTest::newRow("right") << "ABD" << 4;
        QTest::newRow("incomplete") << "AB" << 2;
        QTest::newRow("wrong") << "CE" << 2;
    }
    void clearingAllBoxesWithdrawsTheAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(int, pointsBefore);
        TestEnv env;
        fillPaperRows();
        Form35& f = forms::get<Form35>();
        f.ShowMultipleChoiceQuestion(30);
        tick(f, QStringLiteral("ABD")); // another question right: it keeps its points
        f.ShowMultipleChoiceQuestion(22);
        tick(f, answer);
        QCOMPARE(sheet().multipleChoiceScore(), pointsBefore);
        tick(f, QString());
        QCOMPARE(sheet().multipleChoiceScore(), 2);
        QCOMPARE(stored(22), QString());
        QCOMPARE(tileOf(22), exam::UntouchedTileColor);
        QCOMPARE(tileOf(30), exam::RightAnswerColor);
        QCOMPARE(f.Command9(1)->text(), QString());
        QCOMPARE(f.Label4->text(), QString());
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!f.indicatorChosen(i));
        // Brought back, the question has no answer and judges nothing.
        f.ShowMultipleChoiceQuestion(30);
        f.ShowMultipleChoiceQuestion(22);
        QCOMPARE(boxes(f), QString());
        QCOMPARE(tileOf(22), exam::UntouchedTileColor);
        QCOMPARE(sheet().multipleChoiceScore(), 2);
    }

    // A stored combination comes back on the boxes without judging the
    // combinations they pass through, and is judged once; anything else
    // clears the boxes and judges nothing.
    void restore_data()
    {
        QTest::addColumn<QString>("storedLetters");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("boxesAfter");
        QTest::addColumn<QString>("verdict");
        // With A and C ticked, "BD" passes through "BC", which the key makes right.
        // clang-format off
        QTest::newRow("BD over A and C") << "BD" << "BC" << "BD" << kWrong;
        QTest::newRow("DE") << "DE" << "DE" << "DE" << kRight;
        QTest::newRow("ABCDE") << "ABCDE" << "ABD" << "ABCDE" << kWrong;
        QTest::newRow("A, a part of the key") << "A" << "AC" << "A" << kIncomplete;
        QTest::newRow("unanswered") << "" << "AC" << "" << "";
        QTest::newRow("letters out of order") << "BA" << "AB" << "" << "";
        QTest::newRow("no such letter") << "AF" << "AB" << "" << "";
        // clang-format on
    }
    void restore()
    {
        QFETCH(QString, storedLetters);
        QFETCH(QString, key);
        QFETCH(QString, boxesAfter);
        QFETCH(QString, verdict);
        TestEnv env;
        fillPaperRows();
        Form35& f = forms::get<Form35>();
        f.ShowMultipleChoiceQuestion(21);
        tick(f, QStringLiteral("AC"));
        setKey(22, key);
        sheet().chosenLetters[22] = storedLetters;
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (const auto& [i, b] : f.Check1.items())
            clicks.push_back(std::make_unique<QSignalSpy>(b, &CheckBox::Click));
        f.Command9(1)->click();
        for (const auto& spy : clicks)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(boxes(f), boxesAfter);
        QCOMPARE(f.Label4->text(), verdict);
        // Only a right verdict offers the analysis: none passed through was judged.
        QCOMPARE(!f.Command8->isHidden(), verdict == kRight);
        const bool judged = !boxesAfter.isEmpty();
        QCOMPARE(stored(22), judged ? boxesAfter : storedLetters);
        QCOMPARE(f.Command9(1)->text(), boxesAfter);
        QCOMPARE(tileOf(22), !judged             ? exam::UntouchedTileColor
                             : verdict == kRight ? exam::RightAnswerColor
                                                 : exam::WrongAnswerColor);
        QCOMPARE(sheet().multipleChoiceScore(), verdict == kRight ? 2 : 0);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(f.indicatorChosen(i), boxesAfter.contains(QChar(u'A' + i - 1)));
        QCOMPARE(stored(21), QStringLiteral("AC"));
        QCOMPARE(colourOf(f.Command9(0)), paper::AnsweredQuestionColor);
        QCOMPARE(colourOf(f.Command9(1)), paper::CurrentQuestionColor);
        QCOMPARE(f.Label2->text(), QStringLiteral("22"));
        QCOMPARE(f.Label75->text(), QStringLiteral("22.题干22"));
        QCOMPARE(f.Check1(4)->text(), QStringLiteral("22戊"));
    }

    // Every option row takes the candidate's click beside its short text,
    // within the row: the box is ticked, the answer stored and judged; a
    // second click there clears it again.
    void rowTakesTheClickBesideItsText()
    {
        TestEnv env;
        fillPaperRows();
        selectMode(0);
        setKey(26, QStringLiteral("AB"));
        Form35& f = forms::get<Form35>();
        f.ShowMultipleChoiceQuestion(26);
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const auto beside = [](CheckBox* b) {
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const QRect drawn = b->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, b);
            const QPoint at(drawn.right() + (b->width() - drawn.right()) / 2, b->height() / 2);
            // Clear of the text, well inside the row.
            return b->rect().contains(at) && !drawn.contains(at) ? at : QPoint(-1, -1);
        };
        const struct {
            int box;
            const char* letters;
            const QString& verdict;
        } steps[] = {{0, "A", kIncomplete}, {1, "AB", kRight},  {4, "ABE", kWrong},
                     {4, "AB", kRight},     {2, "ABC", kWrong}, {3, "ABCD", kWrong}};
        for (const auto& step : steps) {
            CheckBox* b = f.Check1(step.box);
            const QPoint at = beside(b);
            QVERIFY2(at.x() >= 0, qPrintable(b->objectName()));
            QTest::mouseClick(b, Qt::LeftButton, {}, at);
            QCOMPARE(boxes(f), QLatin1String(step.letters));
            QCOMPARE(stored(26), QLatin1String(step.letters));
            QCOMPARE(f.Label4->text(), step.verdict);
        }
    }

    // The card button of the question on screen shows it again: the stored
    // combination judged once more, the verdict written in training mode only.
    void currentButtonAgain_data() { modeRows(); }
    void currentButtonAgain()
    {
        QFETCH(int, mode);
        TestEnv env;
        fillPaperRows();
        selectMode(mode);
        Form35& f = forms::get<Form35>();
        f.ShowMultipleChoiceQuestion(27);
        tick(f, QStringLiteral("ABD"));
        f.Command9(3)->setGraphicalBackColor(paper::MarkedQuestionColor);
        f.Label4->setText(QStringLiteral("旧"));
        f.Command9(6)->click();
        QCOMPARE(f.Label4->text(), mode == 0 ? kRight : QString());
        QCOMPARE(!f.Command8->isHidden(), mode == 0);
        QCOMPARE(boxes(f), QStringLiteral("ABD"));
        QCOMPARE(sheet().multipleChoiceScore(), 2);
        QCOMPARE(colourOf(f.Command9(3)), paper::UnansweredQuestionColor);
    }
};

QTEST_MAIN(MultipleChoiceTest)
#include "test_multiple_choice_section.moc"
