#include "banks/form72_written_bank_1_12.h"
#include "banks/form73_written_bank_13_20.h"
#include "banks/form74_operation_bank_1_12.h"
#include "banks/form75_operation_bank_13_20.h"
#include "common/exam_constants.h"
#include "legacy/form63_legacy_operation.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form1_operation_panel.h"
#include "paper/form20_time_bar.h"
#include "paper/form28_operation_section.h"
#include "paper/form68_cloze_section.h"
#include "paper/paper_hand_in.h"
#include "paper/paper_record.h"
#include "paper_rows.h"
#include "roads/openers.h"
#include "typing/form34_exam_typing.h"
#include <QtTest>

using Module1::sheet;

namespace {

const QString kConfirm = QStringLiteral("确认要交卷吗？若要交卷，则考生不能再次进入！");

// The paper's windows in the order the hand-in closes them.
const QStringList kClosingOrder = {"Form1",  "Form16", "Form28", "Form34", "Form35", "Form63",
                                   "Form20", "Form72", "Form73", "Form74", "Form75", "Form68"};

// Every window of the closing list loaded, the time bar on screen and
// counting, the results window loaded hidden with one tile, and scores of
// 15, none and 24.
void sitPaper()
{
    fillPaperRows();
    forms::get<Form1>();
    forms::get<Form16>().ShowSingleChoiceQuestion(1);
    forms::get<Form28>();
    // The typing task's own ten-minute clock has a time-up of its own.
    forms::get<Form34>().Timer1->setEnabled(false);
    forms::get<Form35>().ShowMultipleChoiceQuestion(21);
    forms::get<Form63>();
    forms::get<Form20>().Show();
    forms::get<Form72>().Hide();
    forms::get<Form73>().Hide();
    forms::get<Form74>().Hide();
    forms::get<Form75>().Hide();
    forms::get<Form68>().ShowClozeQuestion(31);
    paper::writeTile(5, exam::RightAnswerColor);
    // Scores as verdicts given earlier left them: 15 single choices and all
    // five cloze blanks right.
    for (int q = 1; q <= 15; ++q)
        paper::recordVerdict(q, judge::Verdict::Right);
    for (int q = 31; q <= 35; ++q)
        paper::recordVerdict(q, judge::Verdict::Right);
}

// The hand-in label of a section window and the control the candidate
// clicks to hand in: a picture, or in the compact panel the label itself.
struct HandIn {
    Label* label;
    QWidget* control;
};

HandIn handInOf(const QString& window)
{
    if (window == QLatin1String("Form28"))
        return {forms::get<Form28>().Label46, forms::get<Form28>().Image5};
    if (window == QLatin1String("Form1"))
        return {forms::get<Form1>().Label46, forms::get<Form1>().Label46};
    paper::SectionWindow* section = &forms::get<Form16>();
    if (window == QLatin1String("Form35"))
        section = &forms::get<Form35>();
    else if (window == QLatin1String("Form68"))
        section = &forms::get<Form68>();
    return {section->Label26, section->Image5};
}

void clickHandIn(const QString& window)
{
    QWidget* control = handInOf(window).control;
    control->window()->show();
    QTest::mouseClick(control, Qt::LeftButton);
    settle();
}

bool closingListLoaded()
{
    for (Form* f : forms::loaded())
        if (kClosingOrder.contains(f->objectName()))
            return true;
    return false;
}

} // namespace

class HandInTest : public QObject {
    Q_OBJECT
private slots:
    // Caption by answer, from every window that carries a hand-in control.
    void handIn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("ok");
        for (const char* window : {"Form16", "Form35", "Form68", "Form28", "Form1"}) {
            for (const char* caption : {"交卷", "退出", "", "退出 "}) {
                for (bool ok : {true, false})
                    QTest::addRow("%s \"%s\" %s", window, caption, ok ? "OK" : "Cancel")
                        << QString::fromLatin1(window) << QString::fromUtf8(caption) << ok;
            }
        }
    }
    void handIn()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(bool, ok);
        TestEnv env;
        sitPaper();
        handInOf(window).label->setText(caption);
        env.messageBox.answerNext(ok ? platform::Answer::Ok : platform::Answer::Cancel);
        const int mark = int(forms::lifeLog().size());

        clickHandIn(window);

        const bool leaves = caption == QStringLiteral("退出");
        if (leaves) {
            QVERIFY(env.messages().isEmpty());
        } else {
            QCOMPARE(env.messages(), QStringList{kConfirm});
            const platform::MessageRequest& box = env.messageBox.shown.first();
            QCOMPARE(box.title, QStringLiteral("Norvane无纸化考试_信息提示"));
            QCOMPARE(box.buttons, platform::Buttons::OkCancel);
            QCOMPARE(box.icon, platform::Icon::Question);
        }
        Form71& results = forms::get<Form71>();
        if (!leaves && !ok) {
            // Nothing changed: every window is there, the bar still counting.
            QVERIFY(unloadsSince(mark).isEmpty());
            QVERIFY(forms::get<Form20>().isVisible() && forms::get<Form20>().Timer1->isEnabled());
            QVERIFY(handInOf(window).control->window()->isVisible());
            QVERIFY(results.isHidden());
            QCOMPARE(results.Label2->text(), QString());
            return;
        }
        QCOMPARE(unloadsSince(mark), kClosingOrder);
        QVERIFY(!closingListLoaded());
        // The results window kept its tiles through both ways out.
        QCOMPARE(tileOf(5), exam::RightAnswerColor);
        if (leaves) {
            QVERIFY(forms::get<Form10>().isVisible());
            QVERIFY(results.isHidden());
            QCOMPARE(results.Label2->text(), QString());
            return;
        }
        QVERIFY(results.isVisible());
        QCOMPARE(results.Label2->text(), QStringLiteral(" 15"));
        QCOMPARE(results.Label4->text(), QStringLiteral(" 0"));
        QCOMPARE(results.Label12->text(), QStringLiteral(" 10"));
        QVERIFY(!forms::isLoaded<Form10>() || forms::get<Form10>().isHidden());
    }

    // A paper opened in training mode leaves by its hand-in picture: no box,
    // the set chooser back with the set it holds.
    void trainingPaperLeavesToTheSetChooser()
    {
        TestEnv env;
        Form16& single = openers::openPaper(3, false);
        QCOMPARE(single.Label26->text(), QStringLiteral("退出"));
        QTest::mouseClick(single.Image5, Qt::LeftButton);
        settle();
        QVERIFY(env.messages().isEmpty());
        QVERIFY(!closingListLoaded());
        Form10& chooser = forms::get<Form10>();
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第3套"));
        QVERIFY(!forms::isLoaded<Form71>() || forms::get<Form71>().isHidden());
    }

    // The first hand-in of a run, nothing judged yet: the hand-in itself
    // loads the results window, and the time bar it hides.
    void handInBeforeAnyJudging()
    {
        TestEnv env;
        fillPaperRows();
        Form16& single = forms::get<Form16>();
        single.ShowSingleChoiceQuestion(1);
        clickHandIn(QStringLiteral("Form16"));
        Form71& results = forms::get<Form71>();
        QVERIFY(results.isVisible());
        for (Label* score : {results.Label2, results.Label4, results.Label12})
            QCOMPARE(score->text(), QStringLiteral(" 0"));
        QCOMPARE(forms::lifeLog().filter(QStringLiteral("Form20")), (QStringList{"load Form20", "unload Form20"}));
    }

    // The time bar's time-up while the confirmation is open hands the paper
    // in under it, closing the clicked window with the others; whatever the
    // answer, the hand-in has nothing left to do and does nothing twice.
    void timeUpWhileConfirming_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("ok");
        for (const char* window : {"Form16", "Form35", "Form68", "Form28", "Form1"}) {
            QTest::addRow("%s OK", window) << QString::fromLatin1(window) << true;
            QTest::addRow("%s Cancel", window) << QString::fromLatin1(window) << false;
        }
    }
    void timeUpWhileConfirming()
    {
        QFETCH(QString, window);
        QFETCH(bool, ok);
        TestEnv env;
        sitPaper();
        env.messageBox.decide = [ok](const platform::MessageRequest& r) {
            return r.text == kConfirm && !ok ? platform::Answer::Cancel : platform::Answer::Ok;
        };
        env.messageBox.whileOpen = [&env](const platform::MessageRequest& r) {
            if (r.text == kConfirm)
                env.clock.advance(5607000);
        };
        const int mark = int(forms::lifeLog().size());

        clickHandIn(window);

        QCOMPARE(env.messages(), (QStringList{kConfirm, "时间已到，考试结束！"}));
        QVERIFY(!closingListLoaded());
        QCOMPARE(unloadsSince(mark), kClosingOrder);
        QCOMPARE(forms::lifeLog().mid(mark).filter(QStringLiteral("load Form")).filter(QStringLiteral("Form20")),
                 QStringList{"unload Form20"});
        Form71& results = forms::get<Form71>();
        QVERIFY(results.isVisible());
        QCOMPARE(results.Label2->text(), QStringLiteral(" 15"));
        QCOMPARE(results.Label12->text(), QStringLiteral(" 10"));
    }

    // The fresh start after a paper with answers, scores, tiles and a time-up.
    void beginPaperClearsThePaper()
    {
        TestEnv env;
        sitPaper();
        Form16& single = forms::get<Form16>();
        single.Show();
        single.Option1(1)->select(); // right: B
        Form35& multiple = forms::get<Form35>();
        multiple.Check1(0)->setValue(true);
        Module1::Store& s = sheet();
        s.chosenLetters[33] = QStringLiteral("C");
        s.chosenLetters[44] = QStringLiteral("x");
        s.chosenLetters[45] = QStringLiteral("y");
        env.clock.advance(5607000);
        settle();
        QCOMPARE(env.messages(), QStringList{"时间已到，考试结束！"});
        QVERIFY(forms::get<Form71>().isVisible());

        const int mark = int(forms::lifeLog().size());
        paper::beginPaper(folders::SetRoad::Drawn);
        settle();

        for (int q = 1; q <= 44; ++q)
            QVERIFY2(stored(q).isEmpty(), qPrintable(QString::number(q)));
        QCOMPARE(stored(45), QStringLiteral("y"));
        QCOMPARE(s.singleChoiceScore(), 0);
        QCOMPARE(s.multipleChoiceScore(), 0);
        QCOMPARE(s.clozeScore(), 0);
        QCOMPARE(s.paperVerdicts.verdict(1), judge::Verdict::Blank);
        QVERIFY(!closingListLoaded());
        QVERIFY(!forms::isLoaded<Form71>());
        // Only the results window was left: the time-up closed the paper's.
        QCOMPARE(unloadsSince(mark), QStringList{"Form71"});
        QCOMPARE(env.clock.activeTimers(), 0);
    }

    // A second paper after a hand-in from either choice window starts from
    // nothing: no letters, no scores, no tiles, fresh cards and captions, and
    // the set chooser's start of the paper in training mode as it should be.
    void secondPaperStartsFromZero_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("from Form16") << QStringLiteral("Form16");
        QTest::newRow("from Form35") << QStringLiteral("Form35");
    }
    void secondPaperStartsFromZero()
    {
        QFETCH(QString, window);
        TestEnv env;
        Form10& chooser = forms::get<Form10>();
        chooser.StartPaperlessPaper();
        Module1::Store& s = sheet();
        // The first paper, sat as an exam: right answers in both sections.
        Form16& single = forms::get<Form16>();
        single.Label26->setText(QStringLiteral("交卷"));
        single.Option1(s.AnswerKey()[1].text().at(0).unicode() - u'A')->select();
        Form35& multiple = forms::get<Form35>();
        multiple.ShowMultipleChoiceQuestion(21);
        multiple.Label26->setText(QStringLiteral("交卷"));
        for (QChar letter : s.AnswerKey()[21].text())
            multiple.Check1(letter.unicode() - u'A')->setValue(true);
        QCOMPARE(s.singleChoiceScore(), 1);
        QCOMPARE(s.multipleChoiceScore(), 2);
        clickHandIn(window);
        QVERIFY(forms::get<Form71>().isVisible());

        chooser.StartPaperlessPaper();
        settle();

        verifyFreshPaper();
        // The bar is loaded, hidden and still, its time in small type.
        Form20& bar = forms::get<Form20>();
        QVERIFY(bar.isHidden());
        QVERIFY(!bar.Timer1->isEnabled() && !bar.Timer2->isEnabled());
        for (Label* label : {bar.Label3, bar.Label4, bar.Label5})
            QCOMPARE(label->font().pointSizeF(), 8.0);
        // The single-choice window, loaded afresh, on question 1.
        Form16& fresh = forms::get<Form16>();
        QVERIFY(fresh.isVisible());
        QCOMPARE(fresh.Label26->text(), QStringLiteral("退出"));
        QCOMPARE(fresh.Label2->text(), QStringLiteral("1"));
        QCOMPARE(fresh.Label66->text(), s.QuestionStem()[1].text());
        QCOMPARE(selectedOption(fresh), -1);
        QCOMPARE(s.currentQuestion.number(), 1);
        for (const auto& [k, button] : fresh.Command9.items()) {
            QVERIFY(button->text().isEmpty());
            QCOMPARE(colourOf(button), k == 0 ? paper::CurrentQuestionColor : paper::UnansweredQuestionColor);
        }
        // The multiple-choice window comes fresh too: question 21 unanswered.
        for (int q = 1; q <= 20; ++q)
            QTest::mouseClick(fresh.Image3(2), Qt::LeftButton);
        Form35& next = forms::get<Form35>();
        QVERIFY(next.isVisible());
        QCOMPARE(next.Label2->text(), QStringLiteral("21"));
        QCOMPARE(boxes(next), QString());
        QCOMPARE(next.Command9(0)->text(), QString());
        QCOMPARE(tileOf(21), exam::UntouchedTileColor);
    }
};

QTEST_MAIN(HandInTest)
#include "test_hand_in.moc"
