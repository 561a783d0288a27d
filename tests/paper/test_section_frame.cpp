/*
 * Checks the behaviour that the single-choice and multiple-choice windows share: state after
 * loading, layout, scrolling, the candidate folder, judging and the analysis text. The helpers
 * take 16 or 35 and pick the form, so one test body runs on both through the common base type.
 * Asking forms::get for a form is what loads it, so a test sets up TestEnv, and the paper rows
 * where it needs them, before its first request. An answer given on a window ends up in the shared
 * sheet and as a tile colour on Form71, where the tests read it back.
 */
#include "common/exam_constants.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/paper_record.h"
#include "paper_rows.h"
#include "shared/form9_analysis.h"
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Returns the form through its base type and loads it if it is not loaded yet, so a bare call is
// enough to trigger a load. Any number other than 16 gives Form35.
paper::SectionWindow& window(int which)
{
    if (which == 16)
        return forms::get<Form16>();
    return forms::get<Form35>();
}

// Asks without loading. Going through window() here would load the form and make the answer true
// every time.
bool loaded(int which)
{
    return which == 16 ? forms::isLoaded<Form16>() : forms::isLoaded<Form35>();
}

// Settles after the unload so that work left pending by it is done before the caller asks whether
// the form is gone or loads it again.
void unload(int which)
{
    if (which == 16)
        forms::unload<Form16>();
    else
        forms::unload<Form35>();
    settle();
}

// What a freshly loaded window shows, whatever was done to it before.
void verifyDesignState(paper::SectionWindow& w, int which)
{
    // The single-choice section is questions 1 to 20 and the multiple-choice one has ten, so the
    // card must hold exactly one button for each question of its section.
    const int questions = which == 16 ? 20 : 10;
    QCOMPARE(w.windowTitle(), QStringLiteral("计算机应用基础无纸化考试系统"));
    QCOMPARE(w.size(), which == 16 ? QSize(981, 675) : QSize(993, 677));
    // Only the single-choice window has a fixed first place on the screen.
    if (which == 16)
        QCOMPARE(w.geometry().topLeft(), QPoint(17, 36));
    QCOMPARE(w.Label2->text(), QStringLiteral("Label2"));
    QCOMPARE(w.Label24->text(), QStringLiteral("44"));
    QCOMPARE(w.Label26->text(), QStringLiteral("交卷"));
    QCOMPARE(w.Label4->text(), QString());
    QVERIFY(w.Command8->isHidden());
    QCOMPARE(w.Command8->text(), QStringLiteral("试题评析"));
    QCOMPARE(colourOf(w.Command8), 0xC0E0FFu);
    QCOMPARE(w.Command9.items().size(), size_t(questions));
    // Card buttons are keyed from 0 within the section, so key 0 is the section's first question.
    // It starts in the current colour although no question has been shown yet.
    for (const auto& [k, b] : w.Command9.items()) {
        QCOMPARE(colourOf(b), k == 0 ? paper::CurrentQuestionColor : paper::UnansweredQuestionColor);
        QCOMPARE(b->text(), QString());
    }
    for (int i = 0; i < 4; ++i)
        QVERIFY(w.Image3(i)->isEnabled());
    QCOMPARE(w.VScroll1->value(), 0);
    QCOMPARE(w.VScroll1->largeChange(), 500);
    QCOMPARE(w.VScroll1->smallChange(), 200);
    QCOMPARE(w.VScroll1->maximum(), 32767);
    QVERIFY(!w.VScroll1->isHidden());
    // Without tracking, the value stays put while the thumb is dragged and changes on release. The
    // scrolling test depends on this.
    QVERIFY(!w.VScroll1->hasTracking());
    // The scroll bar stands against the right edge of the inner area.
    QCOMPARE(w.VScroll1->geometry().right() + 1, twips::px(which == 16 ? 14715 : 14895));
    QCOMPARE(w.Picture2->pos(), QPoint(0, 0));
    QCOMPARE(w.Picture1->size(), which == 16 ? QSize(964, 488) : QSize(976, 490));
    // Indicators count from 1 while the option controls count from 0: indicator 1 is 'A' + 1 - 1,
    // or A, and indicator 5 on the multiple-choice window is E.
    for (int i = 1; i <= (which == 16 ? 4 : 5); ++i) {
        QVERIFY(!w.indicatorChosen(i));
        QCOMPARE(w.Label67(i)->text(), QString(QChar(u'A' + i - 1)));
    }
    if (which == 16) {
        // The cast is valid only because which and w name the same form; a caller that passes a
        // mismatched pair breaks it.
        auto& f = static_cast<Form16&>(w);
        QCOMPARE(f.Label66->text(), QString());
        for (const auto& [i, o] : f.Option1.items()) {
            QCOMPARE(o->text(), QString());
            QVERIFY(!o->value());
        }
    } else {
        auto& f = static_cast<Form35&>(w);
        QCOMPARE(f.Label75->text(), QString());
        for (const auto& [i, b] : f.Check1.items()) {
            QCOMPARE(b->text(), QStringLiteral("Check1"));
            QVERIFY(!b->value());
        }
    }
}

void show(int which, int q)
{
    if (which == 16)
        forms::get<Form16>().ShowSingleChoiceQuestion(q);
    else
        forms::get<Form35>().ShowMultipleChoiceQuestion(q);
}

// Answers C on the window: the candidate's click on the single-choice
// window, a change from code on the multiple-choice one (which judges alike).
void answerC(int which)
{
    // Options count from 0, so index 2 is the letter C.
    if (which == 16)
        forms::get<Form16>().Option1(2)->click();
    else
        forms::get<Form35>().Check1(2)->setValue(true);
}

} // namespace

// Qt Test runs a slot that has a _data partner once for each row of its table. The TestEnv is a
// local of the slot, declared ahead of the first form request, so a row has its own environment
// and does not lean on an earlier one.
class SectionFrameTest : public QObject {
    Q_OBJECT
private slots:
    // A load starts from the design state; so does a load after an unload,
    // whatever the window showed before.
    void designStateAfterLoad_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("reload");
        QTest::newRow("Form16 first load") << 16 << false;
        QTest::newRow("Form16 reloaded") << 16 << true;
        QTest::newRow("Form35 first load") << 35 << false;
        QTest::newRow("Form35 reloaded") << 35 << true;
    }
    void designStateAfterLoad()
    {
        QFETCH(int, which);
        QFETCH(bool, reload);
        TestEnv env;
        fillPaperRows();
        // Changes what verifyDesignState looks at (an answer, a label, the scroll value, an arrow,
        // a hidden button) before unloading, so anything that survived into the next load would
        // show up as a difference.
        if (reload) {
            paper::SectionWindow& before = window(which);
            if (which == 16) {
                auto& f = static_cast<Form16&>(before);
                f.ShowSingleChoiceQuestion(5);
                f.Option1(2)->click();
            } else {
                auto& f = static_cast<Form35&>(before);
                f.ShowMultipleChoiceQuestion(25);
                f.Check1(0)->click();
                f.Check1(1)->click();
                f.Check1(3)->click();
            }
            before.Label26->setText(QStringLiteral("退出"));
            before.VScroll1->setValue(1200);
            before.Image3(0)->setEnabled(false);
            before.Command8->setVisible(true);
            unload(which);
            QVERIFY(!loaded(which));
        }
        // Read before window() is called, since that call does the loading. The count must rise by
        // exactly one, which also catches a reload that hands back the old window.
        const int loadsBefore = forms::loadCount(which == 16 ? typeid(Form16) : typeid(Form35));
        paper::SectionWindow& w = window(which);
        QCOMPARE(forms::loadCount(which == 16 ? typeid(Form16) : typeid(Form35)), loadsBefore + 1);
        // Kept as the last step: a failed QCOMPARE inside the helper returns from the helper only,
        // and this function would carry on with whatever followed.
        verifyDesignState(w, which);
    }

    // The rows lie 480 apart in front of the card, which shows only in the
    // band between the own row and the next; the own row carries Image6.
    void sectionRowsAndCardBand_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<int>("bandTop");
        QTest::addColumn<int>("bandBottom");
        // The band runs from the bottom of the own row to the top of the next. Here the own row is
        // row 0, so it starts at 1320 + 615 = 1935 and ends at 4680; for Form35 it is row 1,
        // giving 1800 + 615 = 2415 up to 5160.
        QTest::newRow("Form16") << 16 << QList<int>{1320, 4680, 5160, 5640, 6120, 6600, 7080, 7560, 8040, 8520, 9000}
                                << 1935 << 4680;
        QTest::newRow("Form35") << 35 << QList<int>{1320, 1800, 5160, 5640, 6120, 6600, 7080, 7560, 8040, 8520, 9000}
                                << 2415 << 5160;
    }
    void sectionRowsAndCardBand()
    {
        QFETCH(int, which);
        QFETCH(QList<int>, tops);
        QFETCH(int, bandTop);
        QFETCH(int, bandBottom);
        TestEnv env;
        paper::SectionWindow& w = window(which);
        const int own = which == 16 ? 0 : 1;
        // Rows are 615 high but stand 480 apart, so neighbours overlap by 135. Only the step after
        // the own row is wider, 3360, and that opens the gap for the card.
        for (int r = 0; r < 11; ++r) {
            QCOMPARE(w.sectionRow(r)->geometry(), twips::rect(11040, tops[r], 3735, 615));
            QCOMPARE(w.Image6->parentWidget() == w.sectionRow(r), r == own);
        }
        QCOMPARE(w.sectionLabel(0)->text(), QStringLiteral("单项选择题(共20题)"));
        QCOMPARE(w.sectionLabel(2)->text(), QStringLiteral("完形填空题(共5题)"));
        QCOMPARE(w.sectionLabel(10)->text(), QStringLiteral("Outlook(共1题)"));
        // Just inside the band the card shows; just outside, a row covers it.
        const int x = twips::px(11040 + 1500);
        // childAt gives the deepest widget at a point, or null where there is none, so a hit may
        // be a child of the card. isAncestorOf does not count the widget itself, which is why
        // Picture2 is compared separately.
        auto onCard = [&w](QWidget* hit) { return hit && (hit == w.Picture2 || w.Picture2->isAncestorOf(hit)); };
        // The probes keep two pixels away from each edge, so rounding from twips to pixels cannot
        // decide the result.
        QVERIFY(onCard(w.childAt(x, twips::px(bandTop) + 2)));
        QVERIFY(onCard(w.childAt(x, twips::px(bandBottom) - 2)));
        QVERIFY(!onCard(w.childAt(x, twips::px(bandTop) - 2)));
        QVERIFY(!onCard(w.childAt(x, twips::px(bandBottom) + 2)));
        QVERIFY(w.sectionRow(own + 1)->isAncestorOf(w.childAt(x, twips::px(bandBottom) + 2)) ||
                w.childAt(x, twips::px(bandBottom) + 2) == w.sectionRow(own + 1));
        // The legend.
        QCOMPARE(w.Label6->text() + w.Label8->text() + w.Label10->text() + w.Label80->text(),
                 QStringLiteral("当前未做已做待查"));
        QCOMPARE(colourOf(w.Label5), paper::CurrentQuestionColor);
        QCOMPARE(colourOf(w.Label7), paper::UnansweredQuestionColor);
        QCOMPARE(colourOf(w.Label9), paper::AnsweredQuestionColor);
        QCOMPARE(colourOf(w.Label79), paper::MarkedQuestionColor);
    }

    // Loading makes the candidate folder the current directory in each of
    // its three cases, creating only what is missing.
    void candidateFolder_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("operations");
        // The order matters: a folder is created and entered before the one inside it. When
        // c:\wexam exists, the first two steps drop out; when the inner folder exists, only the
        // final chdir remains.
        const QStringList none = {"chdir c:\\", "create c:\\wexam", "chdir c:\\wexam", "create c:\\wexam\\15010001",
                                  "chdir c:\\wexam\\15010001"};
        const QStringList parent = {"chdir c:\\wexam", "create c:\\wexam\\15010001", "chdir c:\\wexam\\15010001"};
        const QStringList both = {"chdir c:\\wexam\\15010001"};
        for (int which : {16, 35}) {
            const QByteArray w = which == 16 ? "Form16 " : "Form35 ";
            QTest::newRow(w + "nothing there") << which << QStringList{} << none;
            QTest::newRow(w + "c:\\wexam only") << which << QStringList{"c:\\wexam"} << parent;
            QTest::newRow(w + "both there") << which << QStringList{"c:\\wexam\\15010001"} << both;
        }
    }
    void candidateFolder()
    {
        QFETCH(int, which);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, operations);
        TestEnv env;
        for (const QString& folder : existing)
            makeFolder(env, folder);
        // Called for the load alone; the returned window is not needed.
        window(which);
        // Compares the whole log, so an extra, missing or reordered operation fails the row. The
        // current directory below is compared in lower case, leaving the case of its letters open.
        QCOMPARE(env.fileSystem->log(), operations);
        QCOMPARE(env.fileSystem->currentDirectory().toLower(), QStringLiteral("c:\\wexam\\15010001"));
        QVERIFY(env.messages().isEmpty());
    }

    // A folder that cannot be made is said once, naming it, under the
    // program's title; the window loads all the same and the paper goes on.
    void candidateFolderFailureIsSaidAndTheWindowLoads_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("Form16") << 16;
        QTest::newRow("Form35, loaded mid-paper") << 35;
    }
    void candidateFolderFailureIsSaidAndTheWindowLoads()
    {
        QFETCH(int, which);
        TestEnv env;
        fillPaperRows();
        // A plain file takes the name of the folder, so c:\wexam can be neither entered nor
        // created. It is opened and closed first so that it exists on disk before the window
        // loads.
        QFile inTheWay(env.fileSystem->map(QStringLiteral("c:\\wexam")));
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        // An answer given earlier in the paper. It must outlive the failed folder step, and it is
        // checked again after the load.
        Module1::sheet().chosenLetters[5] = QStringLiteral("B");
        paper::SectionWindow& w = window(which);
        QCOMPARE(env.messageBox.shown.size(), 1);
        QVERIFY(env.messageBox.shown[0].text.contains(QStringLiteral("c:\\wexam")));
        QCOMPARE(env.messageBox.shown[0].title, QStringLiteral("Norvane"));
        QCOMPARE(env.quitRequests, 0);
        QVERIFY(loaded(which));
        QCOMPARE(colourOf(w.Command9(0)), paper::CurrentQuestionColor);
        QVERIFY(w.Command8->isHidden());
        QCOMPARE(stored(5), QStringLiteral("B"));
        // The paper goes on: the window shows and judges its questions.
        if (which == 35) {
            auto& f = static_cast<Form35&>(w);
            f.ShowMultipleChoiceQuestion(21);
            f.Check1(2)->click();
            QCOMPARE(stored(21), QStringLiteral("C"));
        } else {
            auto& f = static_cast<Form16&>(w);
            f.ShowSingleChoiceQuestion(5);
            // Index 1 is B, the letter stored before the load, so showing question 5 has to bring
            // the earlier answer back to the screen.
            QVERIFY(f.Option1(1)->value());
        }
    }

    // A write that loads a window lands after the window's load: the load
    // does not overwrite it.
    void writeThatLoadsLandsAfterTheLoad_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("Form16") << 16;
        QTest::newRow("Form35") << 35;
    }
    void writeThatLoadsLandsAfterTheLoad()
    {
        QFETCH(int, which);
        TestEnv env;
        QVERIFY(!loaded(which));
        // This first call loads the form; the calls after it must return the same one. The life
        // log below proves it by holding a single load entry, and the three values must still be
        // there when read.
        window(which).Label2->setText(QStringLiteral("25"));
        window(which).Command8->setVisible(true);
        window(which).Command9(0)->setGraphicalBackColor(paper::MarkedQuestionColor);
        QCOMPARE(forms::lifeLog(), QStringList{which == 16 ? "load Form16" : "load Form35"});
        QCOMPARE(window(which).Label2->text(), QStringLiteral("25"));
        QVERIFY(!window(which).Command8->isHidden());
        QCOMPARE(colourOf(window(which).Command9(0)), paper::MarkedQuestionColor);
    }

    // The card slides up by the scroll value: 200 for an arrow, 500 for the
    // track, to the far end of the range; a dragged thumb moves nothing.
    void scrolling_data()
    {
        QTest::addColumn<int>("which");
        // The value column is what the bar should report after the action. For a drag that is 0,
        // because the thumb has moved but the value has not.
        QTest::addColumn<int>("action"); // 0 arrow, 1 track, 2 to the end, 3 drag without release
        QTest::addColumn<int>("value");
        for (int which : {16, 35}) {
            const QByteArray w = which == 16 ? "Form16 " : "Form35 ";
            QTest::newRow(w + "arrow") << which << 0 << 200;
            QTest::newRow(w + "track") << which << 1 << 500;
            QTest::newRow(w + "end of range") << which << 2 << 32767;
            QTest::newRow(w + "dragging") << which << 3 << 0;
        }
    }
    void scrolling()
    {
        QFETCH(int, which);
        QFETCH(int, action);
        QFETCH(int, value);
        TestEnv env;
        paper::SectionWindow& w = window(which);
        ScrollBar* bar = w.VScroll1;
        switch (action) {
        case 0: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case 1: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
        case 2: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
        case 3:
            // With the slider held down and tracking off, setSliderPosition moves the thumb to
            // 9000 and leaves value() at 0, so the card stays at 0 too. Letting go below commits
            // the position, and the card jumps to -px(9000).
            bar->setSliderDown(true);
            bar->setSliderPosition(9000);
            break;
        }
        QCOMPARE(bar->value(), value);
        QCOMPARE(w.Picture2->y(), -twips::px(value));
        if (action == 3) {
            bar->setSliderDown(false);
            QCOMPARE(w.Picture2->y(), -twips::px(9000));
        }
    }

    // A judging works on the question the window shows when CurrentQuestion
    // names none of its own; a window that shows none judges nothing, and no
    // other section's answer or tile is touched.
    void judgingWorksOnTheQuestionInHand_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("shown"); // 0: none shown yet
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("judged");
        for (int which : {16, 35}) {
            const QByteArray w = which == 16 ? "Form16, " : "Form35, ";
            // own lies inside the window's section (1 to 20, or 21 to 30) and other inside the
            // opposite one. Together with 44, 0 and 60 they cover the ways CurrentQuestion can
            // miss the window's section.
            const int own = which == 16 ? 7 : 23;
            const int other = which == 16 ? 25 : 5;
            QTest::newRow(w + "current is its own") << which << own << own << own;
            QTest::newRow(w + "current is another section's") << which << own << other << own;
            QTest::newRow(w + "current is an operation question") << which << own << 44 << own;
            QTest::newRow(w + "current is 0") << which << own << 0 << own;
            QTest::newRow(w + "current is past the tiles") << which << own << 60 << own;
            QTest::newRow(w + "none shown, current 0") << which << 0 << 0 << 0;
            QTest::newRow(w + "none shown, current another's") << which << 0 << other << 0;
        }
    }
    void judgingWorksOnTheQuestionInHand()
    {
        QFETCH(int, which);
        QFETCH(int, shown);
        QFETCH(int, current);
        QFETCH(int, judged);
        TestEnv env;
        fillPaperRows();
        window(which);
        if (shown)
            show(which, shown);
        // Set after the question is shown, so that this value is the one in place when the answer
        // is judged.
        Module1::sheet().currentQuestion = current;
        answerC(which);
        // Runs past the 44 tiles to 70 so that an answer written under the stray number 60 is
        // caught. The extra "&& judged" makes entry 0 expect an empty string when nothing is
        // judged; q == judged alone would expect C there.
        for (int q = 0; q <= 70; ++q)
            QCOMPARE(stored(q), q == judged && judged ? QStringLiteral("C") : QString());
        // Asked before the tiles are read, so that reading them cannot be what loaded the results
        // window. It must stay unloaded when nothing was judged.
        QCOMPARE(forms::isLoaded<Form71>(), judged != 0);
        for (int q = 1; q <= 44; ++q)
            QCOMPARE(tileOf(q), q == judged ? exam::WrongAnswerColor : exam::UntouchedTileColor);
    }

    // The first judging of a run loads the results window hidden and works
    // on its own question to the end.
    void firstJudgingLoadsTheResultsWindow_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("q");
        QTest::newRow("Form16") << 16 << 12;
        QTest::newRow("Form35") << 35 << 29;
    }
    void firstJudgingLoadsTheResultsWindow()
    {
        QFETCH(int, which);
        QFETCH(int, q);
        TestEnv env;
        fillPaperRows();
        // Comes after fillPaperRows, which writes its own keys; in the other order this C would be
        // overwritten and the answer judged wrong.
        setKey(q, QStringLiteral("C"));
        show(which, q);
        QVERIFY(!forms::isLoaded<Form71>());
        answerC(which);
        QVERIFY(forms::isLoaded<Form71>());
        QVERIFY(forms::get<Form71>().isHidden());
        // Form71 reviews question 1 as it loads. That load happens in the middle of the judging,
        // so both the current question and the coloured tile must still be q and not 1.
        QCOMPARE(Module1::sheet().currentQuestion.number(), q);
        QCOMPARE(tileOf(q), exam::RightAnswerColor);
        QCOMPARE(tileOf(1), exam::UntouchedTileColor);
        QCOMPARE(window(which).cardButton(q)->text(), QStringLiteral("C"));
        window(which).Command8->click();
        QCOMPARE(forms::get<Form9>().Text1->text(), QStringLiteral("正确答案：C\r\n试题分析：分析%1").arg(q));
    }

    // The analysis of the question on screen, exactly as laid out, in the
    // shared window, its links and folder button left as they were.
    void analysisText_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("Form16, empty rows") << 16 << false << QStringLiteral("正确答案：\r\n试题分析：");
        QTest::newRow("Form16, filled rows") << 16 << true << QStringLiteral("正确答案：B\r\n试题分析：分析9");
        QTest::newRow("Form35, empty rows") << 35 << false << QStringLiteral("正确答案：\r\n试题分析：");
        QTest::newRow("Form35, filled rows") << 35 << true << QStringLiteral("正确答案：ABD\r\n试题分析：分析28");
    }
    void analysisText()
    {
        QFETCH(int, which);
        QFETCH(bool, rows);
        QFETCH(QString, text);
        TestEnv env;
        if (rows)
            fillPaperRows();
        show(which, which == 16 ? 9 : 28);
        // Puts the shared window into a state it does not start in, before the analysis is opened.
        // If opening it reset the links, Label3(2) would be hidden again; Label3(1) is the
        // untouched one for comparison.
        forms::get<Form9>().Label3(2)->setVisible(true);
        // Noted beforehand because the test asks only that the button stays as it was, whether
        // hidden or not.
        const bool folderButtonHidden = forms::get<Form9>().Command1->isHidden();
        window(which).Command8->click();
        Form9& analysis = forms::get<Form9>();
        QCOMPARE(analysis.Text1->text(), text);
        QVERIFY(!analysis.isHidden());
        QCOMPARE(analysis.Command1->isHidden(), folderButtonHidden);
        QVERIFY(!analysis.Label3(2)->isHidden());
        QVERIFY(analysis.Label3(1)->isHidden());
    }

    // Resizing lays nothing out again.
    void resizingMovesNothing()
    {
        TestEnv env;
        Form16& f = forms::get<Form16>();
        // Both rectangles are copies taken before the resize, so they keep the old geometry to
        // compare with.
        const QRect bar = f.VScroll1->geometry();
        const QRect view = f.Picture1->geometry();
        f.resize(1400, 900);
        QCOMPARE(f.VScroll1->geometry(), bar);
        QCOMPARE(f.Picture1->geometry(), view);
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SectionFrameTest)
#include "test_section_frame.moc"
