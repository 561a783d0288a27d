/*
 * Drives the study windows by clicks, as a candidate would: from the menu Form59 to the chapter
 * choice in Form2, on to the exercises in Form7, and from there to the hint window Form31, the
 * analysis window Form9 and the sample pictures. The windows share the store Module1::sheet(),
 * whose currentQuestion names the exercise on screen and whose rows are indexed by that number.
 * Each test creates a TestEnv before it touches a window, then reads from it the messages, program
 * starts and folder command lines that the clicks caused.
 */
#include "launch_captions.h"
#include "shared/form9_analysis.h"
#include "shell/form59_main_menu.h"
#include "study/data/exercise_bank.h"
#include "study/data/outlines.h"
#include "study/form2_chapter_study.h"
#include "study/form31_hint.h"
#include "study/form7_exercises.h"
#include "study/samples.h"
#include "support/fixture.h"
#include "support/study_road.h"
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

namespace {
// The seven labels of the label panel show the cells of store row `row`.
void verifyLabelsShowRow(Form7& f7, int row)
{
    auto& s = Module1::sheet();
    // The row is the exercise number itself, so row 1 belongs to exercise 1. A failed QCOMPARE
    // returns from this helper only: the failure is recorded, but the calling test carries on with
    // its next line.
    const QList<std::pair<Label*, Module1::Column>> cells{{f7.Label6, Module1::Column::QuestionStem},
                                                          {f7.Label7, Module1::Column::OptionA},
                                                          {f7.Label8, Module1::Column::OptionB},
                                                          {f7.Label9, Module1::Column::OptionC},
                                                          {f7.Label10, Module1::Column::OptionD},
                                                          {f7.Label11, Module1::Column::OptionE},
                                                          {f7.Label12, Module1::Column::AnalysisText}};
    for (const auto& [label, column] : cells)
        QCOMPARE(label->text(), s.column(column)[row].text());
}

// The next control the Tab key reaches from w.
QWidget* nextTabStop(QWidget* w)
{
    // The focus chain is a ring that also holds widgets the Tab key skips. The walk stops at the
    // first one with the TabFocus bit, or back at w if there is no other. Visibility is not looked
    // at, so controls of a hidden panel count as stops.
    QWidget* n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus))
        n = n->nextInFocusChain();
    return n;
}
} // namespace

class StudyWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void chapterStudyOpensOnWindows7()
    {
        TestEnv env;
        forms::get<Form59>().Show();
        click(forms::get<Form59>().Command2);
        settle();
        // isLoaded() has to be asked before any get<Form59>(), because get() creates a window that
        // is not loaded and would hide the fact that it was gone.
        QVERIFY(!forms::isLoaded<Form59>());
        Form2& f2 = forms::get<Form2>();
        QVERIFY(f2.isVisible());
        QCOMPARE(f2.windowTitle(), QStringLiteral("学习科目"));
        // The option buttons are indexed by chapter number, so Optton(2) stands for chapter 2 and
        // there is no offset to apply.
        QVERIFY(f2.Optton(2)->value());
        QCOMPARE(f2.Optton(2)->text(), QStringLiteral("Windows 7操作系统"));
        QCOMPARE(f2.List1->currentItem()->text(), QStringLiteral("操作系统基本知识"));
        QVERIFY(!f2.Text1->text().isEmpty());
        QVERIFY(f2.Command1->isEnabled());
    }

    // "返回" takes the focus when either window opens, so Enter never starts
    // anything by surprise; the outline box shows a scroll bar only when an
    // outline is longer than the box.
    void focusAndKeyboardOrder()
    {
        TestEnv env;
        Form2& f2 = forms::get<Form2>();
        f2.Show();
        // Until the window is active the application has no focus widget, and the check on
        // Command3 would compare against null.
        QVERIFY(QTest::qWaitForWindowActive(&f2));
        QCOMPARE(QApplication::focusWidget(), f2.Command3);
        QCOMPARE(f2.Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCoreApplication::processEvents();
        QVERIFY(!f2.Text1->verticalScrollBar()->isVisible());
        QVERIFY(!f2.Text1->isReadOnly());
        // A text longer than the box shows its scroll bar and scrolls with the wheel.
        f2.Text1->setText(QStringList(30, QStringLiteral("考点概述")).join(QStringLiteral("\r\n")));
        QCoreApplication::processEvents();
        QVERIFY(f2.Text1->verticalScrollBar()->isVisible());
        // An angle delta of -120 is one notch of the wheel towards the user, which scrolls down.
        // The event goes to the viewport, the widget that receives wheel input in a scroll area,
        // with its position given both locally and globally.
        QWheelEvent wheel(QPointF(20, 20), f2.Text1->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f2.Text1->viewport(), &wheel);
        QVERIFY(f2.Text1->verticalScrollBar()->value() > 0);

        Form7& f7 = openExercises(3, 2);
        QVERIFY(QTest::qWaitForWindowActive(&f7));
        QCOMPARE(QApplication::focusWidget(), f7.Command8);
        // The "?" buttons are reached from the last to the first, Command1(4) down to Command1(0).
        // Word exercises hide the Access panel, yet its controls are listed as well, since
        // nextTabStop() follows the chain whether or not a control is shown.
        const QList<QWidget*> order{f7.Command8,    f7.Command1(4), f7.Command1(3), f7.Command1(2), f7.Command1(1),
                                    f7.Command1(0), f7.Command3,    f7.cmd(0),      f7.cmd(1),      f7.Text1,
                                    f7.Command4,    f7.Command5,    f7.Command6(0), f7.Command6(1), f7.Command2,
                                    f7.Command7,    f7.Command9,    f7.Command10,   f7.Command11,   f7.Command12};
        // The bound i + 1 keeps the pair inside the list, so the step from the last control back
        // to the first is left unchecked. Comparing object names makes a failure readable, where
        // pointers would print as addresses.
        for (qsizetype i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(nextTabStop(order[i])->objectName(), order[i + 1]->objectName());

        click(f7.Command1(0));
        Form31& hint = forms::get<Form31>();
        QCOMPARE(nextTabStop(hint.Text1), hint.Command2);
        QCOMPARE(nextTabStop(hint.Command2), hint.Command1);
        QCOMPARE(nextTabStop(hint.Command1), hint.Command3);
    }

    void changingChapterRefillsTheList()
    {
        TestEnv env;
        Form2& f2 = forms::get<Form2>();
        f2.Show();
        // Kept for the comparison after the switch: a list that was refilled while the old outline
        // stayed in the box would otherwise go unnoticed.
        const QString windowsOutline = f2.Text1->text();
        f2.Optton(4)->click();
        QCOMPARE(f2.List1->count(), 8);
        QCOMPARE(f2.List1->currentRow(), 0);
        QCOMPARE(f2.List1->currentItem()->text(), QStringLiteral("认识Excel 2010"));
        QVERIFY(f2.Text1->text() != windowsOutline);
        // A user click on the chapter already chosen refills the list and resets the outline.
        f2.List1->setListIndex(3);
        // The marker text can come from no outline, so its disappearance proves that the click
        // wrote the box again.
        f2.Text1->setText(QStringLiteral("my notes"));
        f2.Optton(4)->click();
        QCOMPARE(f2.List1->currentRow(), 0);
        QVERIFY(f2.Text1->text() != QStringLiteral("my notes"));
        // So does a click on the exam point already selected, and edits survive
        // anything else.
        const QString outline = f2.Text1->text();
        f2.Text1->setText(QStringLiteral("my notes"));
        QListWidgetItem* selected = f2.List1->item(0);
        // The right button is tried first, while the marker is still in the box; after the left
        // click there would be nothing left to lose.
        QTest::mouseClick(f2.List1->viewport(), Qt::RightButton, {}, f2.List1->visualItemRect(selected).center());
        QCOMPARE(f2.Text1->text(), QStringLiteral("my notes"));
        // The row is already current, so the list reports no change of row. The outline can only
        // come back because the click itself is handled.
        QTest::mouseClick(f2.List1->viewport(), Qt::LeftButton, {}, f2.List1->visualItemRect(selected).center());
        QCOMPARE(f2.List1->currentRow(), 0);
        QCOMPARE(f2.Text1->text(), outline);
        QTest::mouseClick(f2.List1->viewport(), Qt::LeftButton, {},
                          f2.List1->visualItemRect(f2.List1->item(5)).center());
        QCOMPARE(f2.List1->currentRow(), 5);
        // Rows of the list and rows of study::outline() are the same zero-based numbers, with no
        // mapping between them.
        QCOMPARE(f2.Text1->text(), study::outline(4, 5));
    }

    void startingTheExercises()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 2);
        QVERIFY(f7.isVisible());
        QCOMPARE(f7.Label4->text(), QStringLiteral("Word文字处理"));
        QCOMPARE(f7.Label5->text(), QStringLiteral("Word的文档排版"));
        QCOMPARE(Module1::sheet().currentQuestion.number(), 1);
        QVERIFY(forms::isLoaded<Form2>());
        // Form2 is hidden and not unloaded while exercises run, because the chapter and exam point
        // are read from it. This is also why its choice is still there on the way back.
        QVERIFY(!forms::get<Form2>().isVisible());
        QCOMPARE(forms::loadCount(typeid(Form2)), 1); // read, never created twice
        QCOMPARE(env.messageBox.shown.size(), 0);
        // Back to the chapter study window, unchanged.
        click(f7.Command8);
        // Leaving Form7 unloads it, and settle() comes between the click and the isLoaded() check,
        // as after the other clicks here that unload a window.
        settle();
        QVERIFY(!forms::isLoaded<Form7>());
        QVERIFY(forms::get<Form2>().isVisible());
        QVERIFY(forms::get<Form2>().Optton(3)->value());
        QCOMPARE(forms::get<Form2>().List1->currentRow(), 2);
    }

    void emptiedOutline_data()
    {
        QTest::addColumn<QString>("outline");
        QTest::addColumn<bool>("message");
        // Only a completely empty box counts as no choice. A single blank is enough to pass, so
        // the text is not trimmed before the test.
        QTest::newRow("deleted") << "" << true;
        QTest::newRow("one blank left") << " " << false;
    }
    void emptiedOutline()
    {
        QFETCH(QString, outline);
        QFETCH(bool, message);
        TestEnv env;
        Form2& f2 = forms::get<Form2>();
        f2.Show();
        f2.Text1->setText(outline);
        click(f2.Command1);
        QCOMPARE(env.messageBox.shown.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(env.messageBox.shown[0].text, QStringLiteral("请先选择学习章节"));
            QCOMPARE(env.messageBox.shown[0].title, QStringLiteral("Norvane"));
        }
        // The message does not stop the change of window: Form7 opens in both cases and Form2 is
        // hidden.
        Form7& f7 = forms::get<Form7>();
        QVERIFY(f7.isVisible());
        // After the message the two headings keep the captions "Label4" and "Label5", since no
        // chapter or exam point has been written into them.
        QCOMPARE(f7.Label4->text(), message ? QStringLiteral("Label4") : QStringLiteral("Windows 7操作系统"));
        QCOMPARE(f7.Label5->text(), message ? QStringLiteral("Label5") : QStringLiteral("操作系统基本知识"));
        QVERIFY(!f2.isVisible());
    }

    // What the window shows right after "本章节同步习题训练", for exam points
    // of each kind; the load ignores an exercise number left from a visit before.
    void windowAfterTheLoad_data()
    {
        // accessPanel stands for Frame7, navigation for the previous and next buttons of both
        // panels, and folders for the four folder buttons. "Command3" in a caption column is what
        // a button reads when the load gave it no application to open.
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("earlierQuestion");
        QTest::addColumn<bool>("accessPanel");
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<bool>("folders");
        QTest::addColumn<bool>("command7Shown");
        QTest::addColumn<QString>("command7");
        QTest::addColumn<QString>("command2");
        // clang-format off
        QTest::newRow("windows r0") << 2 << 0 << 0 << false << false << false << false << "Command3" << "Command3";
        QTest::newRow("word r1") << 3 << 1 << 0 << false << true << false << true << "打开[Word]应用程序"
                                 << "Command3";
        QTest::newRow("word r2") << 3 << 2 << 0 << false << true << true << true << "打开[Word]应用程序"
                                 << "Command3";
        QTest::newRow("access r0") << 6 << 0 << 0 << false << false << false << true << "打开[Access]应用程序"
                                   << "Command3";
        // Chapter 6 is split: exam point 0 uses the label panel and puts the Access caption on
        // Command7, while this one shows the Access panel and carries the caption on Command2.
        QTest::newRow("access r2") << 6 << 2 << 0 << true << true << true << true << "Command3"
                                   << "打开[Access]应用程序";
        QTest::newRow("access r6") << 6 << 6 << 0 << true << false << true << true << "Command3"
                                   << "打开[Access]应用程序";
        QTest::newRow("internet r3 after exercise 2") << 7 << 3 << 2 << false << true << false << true
                                                      << "打开[Ie]应用程序" << "Command3";
        QTest::newRow("internet r0") << 7 << 0 << 0 << false << false << false << false << "Command3"
                                     << "Command3";
        // clang-format on
    }
    void windowAfterTheLoad()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, earlierQuestion);
        QFETCH(bool, accessPanel);
        QFETCH(bool, navigation);
        QFETCH(bool, folders);
        QFETCH(bool, command7Shown);
        QFETCH(QString, command7);
        QFETCH(QString, command2);
        TestEnv env;
        // The number is planted before the window loads. With 2 left over, the load must still
        // arrive at exercise 1.
        Module1::sheet().currentQuestion = earlierQuestion;
        Form7& f7 = openExercises(chapter, row);
        QCOMPARE(Module1::sheet().currentQuestion.number(), 1);
        QCOMPARE(f7.Frame7->isVisibleTo(&f7), accessPanel);
        QCOMPARE(f7.Frame5->isVisibleTo(&f7), navigation);
        // Visibility is asked relative to the enclosing frame. For Word, Frame7 is hidden, and
        // asking relative to the window would report Frame8 as hidden too, whatever its own state.
        QCOMPARE(f7.Frame8->isVisibleTo(f7.Frame7), navigation);
        for (Button* b : {f7.Command9, f7.Command10, f7.Command11, f7.Command12})
            QCOMPARE(b->isVisibleTo(b->parentWidget()), folders);
        QVERIFY(!f7.Frame1->isVisibleTo(&f7));
        QCOMPARE(f7.Command7->isVisibleTo(&f7), command7Shown);
        QCOMPARE(f7.Command7->text(), command7);
        QVERIFY(f7.Command2->isVisibleTo(f7.Frame7));
        QCOMPARE(f7.Command2->text(), command2);
        verifyLabelsShowRow(f7, 1);
        // The box of the Access panel gets the question as well as the labels, whichever of the
        // two panels is on screen.
        QCOMPARE(f7.Text1->text(), Module1::sheet().QuestionStem()[1].text());
        QCOMPARE(f7.Label1->text(), QStringLiteral("  请按下列要求做题,如果需要提示，请将鼠标移到？处单击："));
    }

    void navigationMessages()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 2); // five exercises
        const QString first = f7.Label7->text();
        // cmd(0) steps back and cmd(1) forward. At either end the click gives a message and leaves
        // the exercise number as it is.
        click(f7.cmd(0));
        QCOMPARE(env.messages(), QStringList{QStringLiteral("如果想重做，请单击“下一题”按钮。")});
        QCOMPARE(env.messageBox.shown.last().title, QStringLiteral("提示"));
        QCOMPARE(Module1::sheet().currentQuestion.number(), 1);
        QCOMPARE(f7.Label7->text(), first);
        stepTo(f7, 5);
        QCOMPARE(Module1::sheet().currentQuestion.number(), 5);
        click(f7.cmd(1));
        QCOMPARE(env.messages().last(), QStringLiteral("本章节操作题完毕！"));
        QCOMPARE(Module1::sheet().currentQuestion.number(), 5);
    }

    // Per exercise: folder buttons, sample frame and the open-application caption.
    void decisionsPerExercise_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("folders");
        QTest::addColumn<bool>("sample");
        // An empty caption means that the row makes no statement about Command7, not that the
        // button should be blank; the test skips that check.
        QTest::addColumn<QString>("caption");
        QTest::newRow("win7 r3 e1") << 2 << 3 << 1 << false << false << "";
        QTest::newRow("win7 r3 e2") << 2 << 3 << 2 << true << false << "";
        QTest::newRow("win7 r3 e3") << 2 << 3 << 3 << true << false << "";
        QTest::newRow("word r1 e1") << 3 << 1 << 1 << false << false << "";
        QTest::newRow("word r1 e2") << 3 << 1 << 2 << true << false << "";
        QTest::newRow("word r1 e4") << 3 << 1 << 4 << false << true << "";
        QTest::newRow("word r1 e5") << 3 << 1 << 5 << false << true << "";
        QTest::newRow("word r2 e1") << 3 << 2 << 1 << true << false << "";
        QTest::newRow("word r2 e2") << 3 << 2 << 2 << false << true << "";
        QTest::newRow("word r2 e3") << 3 << 2 << 3 << false << true << "";
        // Folders and sample are decided separately: this exercise has both, its neighbours only
        // one of them.
        QTest::newRow("word r2 e4") << 3 << 2 << 4 << true << true << "";
        QTest::newRow("word r2 e5") << 3 << 2 << 5 << true << false << "";
        QTest::newRow("internet r3 e1") << 7 << 3 << 1 << false << false << "打开[Ie]应用程序";
        QTest::newRow("internet r3 e2") << 7 << 3 << 2 << false << false << "打开[Outlook]应用程序";
        QTest::newRow("internet r4 e1") << 7 << 4 << 1 << true << false << "打开[记事本]应用程序";
        QTest::newRow("internet r4 e2") << 7 << 4 << 2 << true << false << "打开[Word]应用程序";
        // Stepping to exercise 2 sets no caption of its own here, so the one from the load
        // remains.
        QTest::newRow("internet r2 e2 keeps load caption") << 7 << 2 << 2 << false << false << "打开[Ie]应用程序";
    }
    void decisionsPerExercise()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, exercise);
        QFETCH(bool, folders);
        QFETCH(bool, sample);
        QFETCH(QString, caption);
        TestEnv env;
        Form7& f7 = openExercises(chapter, row);
        // Reach the exercise by navigation from both sides, so that every
        // decision ran in the navigation and none is left over from the load.
        stepTo(f7, exercise);
        // One step back and one forward end on the same exercise: 4 goes to 3 and returns to 4. At
        // exercise 1 the step back stays on 1 with a message, so the forward step has to be left
        // out or the test would end on 2.
        click(f7.cmd(0));
        if (exercise > 1)
            click(f7.cmd(1));
        QCOMPARE(Module1::sheet().currentQuestion.number(), exercise);
        QCOMPARE(f7.Command10->isVisibleTo(&f7), folders);
        QCOMPARE(f7.Command12->isVisibleTo(&f7), folders);
        // Command9 belongs to the Access panel, which is hidden for the chapters listed, so its
        // own state is asked relative to Frame7. Command10 can be asked relative to the window.
        QCOMPARE(f7.Command9->isVisibleTo(f7.Frame7), folders);
        QCOMPARE(f7.Frame1->isVisibleTo(&f7), sample);
        if (!caption.isEmpty())
            QCOMPARE(f7.Command7->text(), caption);
        // The seven labels show the cells of the row on screen, each in its
        // own label, and all five "?" stay, however many lines there are.
        verifyLabelsShowRow(f7, exercise);
        for (int k = 0; k < 5; ++k)
            QVERIFY(f7.Command1(k)->isVisibleTo(&f7));
    }

    void returnAndCloseBoxLeadBack()
    {
        TestEnv env;
        Form7& f7 = openExercises(4, 3);
        // Closes the window as its close box does, without the "返回" button that
        // startingTheExercises() presses; both ways have to end in the same place.
        f7.close();
        settle();
        QVERIFY(!forms::isLoaded<Form7>());
        QVERIFY(forms::get<Form2>().isVisible());
        QVERIFY(forms::get<Form2>().Optton(4)->value());
        QCOMPARE(forms::get<Form2>().List1->currentRow(), 3);
        click(forms::get<Form2>().Command3);
        settle();
        QVERIFY(!forms::isLoaded<Form2>());
        QVERIFY(forms::get<Form59>().isVisible());
        // "考点练习" again starts afresh on the first chapter and exam point.
        click(forms::get<Form59>().Command2);
        settle();
        Form2& again = forms::get<Form2>();
        QVERIFY(again.isVisible());
        QVERIFY(again.Optton(2)->value());
        QCOMPARE(again.List1->currentRow(), 0);
        // Form2 was unloaded by its own "返回", so this is a second instance. A mere hide would have
        // kept the old choice and a count of 1.
        QCOMPARE(forms::loadCount(typeid(Form2)), 2);
    }

    // The hint window's answer button looks up the exercise current at the
    // click, not the one whose hint it shows; with the chapter study window
    // gone it reads a fresh hidden one, which has no answer folder.
    void answerFolderFollowsTheSelectionAtTheClick()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 1);
        // The hint window opened here stays on screen through the whole test, and so does its
        // answer button, while the exercise behind it changes.
        click(f7.Command1(0)); // exercise 1: answer folder 311
        Form31& hint = forms::get<Form31>();
        QVERIFY(hint.Command1->isVisible());
        stepTo(f7, 4); // exercise 4 has no answer folder
        click(hint.Command1);
        QVERIFY(env.explorer.commandLines.isEmpty());
        // From exercise 4 back to 3, which has an answer folder again; the digits 313 are chapter
        // 3, row 1, exercise 3.
        click(f7.cmd(0)); // exercise 3
        click(hint.Command1);
        QCOMPARE(env.explorer.commandLines,
                 QStringList{QStringLiteral("explorer /n,C:\\Norvane\\答案\\考点练习\\WORD\\313")});
        click(f7.Command8);
        settle();
        click(forms::get<Form2>().Command3);
        settle();
        // This check gives the one after the last click its meaning: Form2 is gone now, so finding
        // it loaded later shows that the click created it.
        QVERIFY(!forms::isLoaded<Form2>());
        QVERIFY(hint.isVisible());
        click(hint.Command1);
        settle();
        // The count stays at 1, the start from exercise 3. The fresh Form2 stands on its first
        // chapter and exam point, for which there is no folder to open.
        QCOMPARE(env.explorer.commandLines.size(), 1);
        QVERIFY(forms::isLoaded<Form2>());
        QVERIFY(!forms::get<Form2>().isVisible());
        QVERIFY(forms::get<Form59>().isVisible());
    }

    // The "?" buttons wear the tooltip background, as the hints they open,
    // on screen and not the grey of a plain button.
    void hintButtonsWearTheTooltipColour()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 0);
        const QColor tooltip = QApplication::palette().color(QPalette::ToolTipBase);
        // If the style used one colour for both, the comparison below would pass even for a plain
        // button, so the test insists on a difference first.
        QVERIFY(tooltip != QApplication::palette().color(QPalette::Button));
        for (int k = 0; k < 5; ++k) {
            Button* b = f7.Command1(k);
            // The sample point is close to the left edge at half height, inside the border and
            // away from a "?" drawn in the middle.
            QCOMPARE(b->grab().toImage().pixelColor(4, b->height() / 2), tooltip);
        }
    }

    void hintButtonsAndAnswerFolder_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("answerButton");
        QTest::addColumn<QString>("answerLine");
        // The folder number joins chapter, row and exercise: chapter 3, row 1, exercise 1 gives
        // 311, and 742 below is chapter 7, row 4, exercise 2.
        QTest::newRow("word r1 e1") << 3 << 1 << 1 << true << "explorer /n,C:\\Norvane\\答案\\考点练习\\WORD\\311";
        QTest::newRow("word r1 e4") << 3 << 1 << 4 << false << "";
        QTest::newRow("word r2 e3") << 3 << 2 << 3 << false << "";
        QTest::newRow("word r2 e5") << 3 << 2 << 5 << true << "explorer /n,C:\\Norvane\\答案\\考点练习\\WORD\\325";
        // Windows 7 folders follow another rule: they lie under a different root and carry the
        // exercise number alone.
        QTest::newRow("win7 r3 e1") << 2 << 3 << 1 << true
                                    << "explorer /n,C:\\Tovaren(试用版)\\答案\\考点练习\\WINDOWS\\1";
        QTest::newRow("internet r4 e2") << 7 << 4 << 2 << true
                                        << "explorer /n,C:\\Norvane\\答案\\考点练习\\互联网应用基础\\742";
        QTest::newRow("win7 r0 e1") << 2 << 0 << 1 << false << "";
    }
    void hintButtonsAndAnswerFolder()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, exercise);
        QFETCH(bool, answerButton);
        QFETCH(QString, answerLine);
        TestEnv env;
        Form7& f7 = openExercises(chapter, row);
        stepTo(f7, exercise);
        auto& s = Module1::sheet();
        // The order is that of the "?" buttons. The second one shows the AnswerKey column, so the
        // array does not run through the requirement hints in sequence.
        const QString hints[] = {s.RequirementHint1()[exercise].text(), s.AnswerKey()[exercise].text(),
                                 s.RequirementHint3()[exercise].text(), s.RequirementHint4()[exercise].text(),
                                 s.RequirementHint5()[exercise].text()};
        for (int k = 0; k < 5; ++k) {
            click(f7.Command1(k));
            Form31& hint = forms::get<Form31>();
            QVERIFY(hint.isVisible());
            QCOMPARE(hint.Text1->text(), hints[k]);
            QCOMPARE(hint.Command1->isVisibleTo(&hint), answerButton);
        }
        // All five buttons write into the same window; a new one for each press would raise the
        // count to 5.
        QCOMPARE(forms::loadCount(typeid(Form31)), 1);
        // The answer folder is looked up even when the button is hidden.
        click(forms::get<Form31>().Command1);
        // The environment is new for each row, so an empty list means that the click started
        // nothing at all.
        QCOMPARE(env.explorer.commandLines, answerLine.isEmpty() ? QStringList{} : QStringList{answerLine});
    }

    // Each of the five folder buttons, clicked on screen, starts the file
    // manager with exactly one command line.
    void folderButtonsCommandLines_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("line");
        // Command10 opens the candidate's folder and Command12 the source material. Command9 and
        // Command11 do the same two jobs on the Access panel.
        QTest::newRow("Command10 word 312")
            << "Command10" << 3 << 1 << 2 << "explorer /n,C:\\Norvane\\考生文件夹\\考点练习\\WORD\\312";
        QTest::newRow("Command12 word 312")
            << "Command12" << 3 << 1 << 2 << "explorer /n,C:\\Norvane\\原始素材\\考点练习\\WORD\\312";
        QTest::newRow("Command10 windows 2")
            << "Command10" << 2 << 3 << 2 << "explorer /n,C:\\Tovaren(试用版)\\考生文件夹\\考点练习\\WINDOWS\\2";
        QTest::newRow("Command12 excel 421")
            << "Command12" << 4 << 2 << 1 << "explorer /n,C:\\Norvane\\原始素材\\考点练习\\EXCEL\\421";
        QTest::newRow("Command9 access 621")
            << "Command9" << 6 << 2 << 1 << "explorer /n,C:\\Norvane\\考生文件夹\\考点练习\\ACCESS\\621";
        QTest::newRow("Command11 access 661")
            << "Command11" << 6 << 6 << 1 << "explorer /n,C:\\Norvane\\原始素材\\考点练习\\ACCESS\\661";
        // "Form31" in the first column is no button name but a switch: the test then opens a hint
        // and uses the answer button there.
        QTest::newRow("Form31 Command1 windows 1")
            << "Form31" << 2 << 3 << 1 << "explorer /n,C:\\Tovaren(试用版)\\答案\\考点练习\\WINDOWS\\1";
        QTest::newRow("Form31 Command1 internet 742")
            << "Form31" << 7 << 4 << 2 << "explorer /n,C:\\Norvane\\答案\\考点练习\\互联网应用基础\\742";
    }
    void folderButtonsCommandLines()
    {
        QFETCH(QString, button);
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, exercise);
        QFETCH(QString, line);
        TestEnv env;
        Form7& f7 = openExercises(chapter, row);
        // Read before stepping and handed to stepTo(), because the two panels have separate
        // navigation buttons: cmd on one, Command6 on the other.
        const bool accessPanel = f7.Frame7->isVisibleTo(&f7);
        stepTo(f7, exercise, accessPanel);
        Button* b = nullptr;
        if (button == QStringLiteral("Form31")) {
            click(f7.Command1(0));
            b = forms::get<Form31>().Command1;
        } else {
            // The name is looked up among the children of Form7 and gives null if nothing matches,
            // which the check below catches before the click. That check also demands that the
            // button really is on screen.
            b = f7.findChild<Button*>(button);
        }
        QVERIFY(b && b->isVisible());
        click(b);
        QCOMPARE(env.explorer.commandLines, QStringList{line});
        // The hint window's answer folder is not one the candidate makes and fills.
        QCOMPARE(env.explorer.contents, QList<platform::FolderContents>{button == QStringLiteral("Form31")
                                                                            ? platform::FolderContents::Answers
                                                                            : platform::FolderContents::Material});
        // Folders go through the explorer record only; a start through the shell as well would
        // mean that one click opened two things.
        QVERIFY(env.shell.calls.isEmpty());
    }

    void openApplication_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("programs");
        // One button can start several programs, and the order in the list is the order of the
        // starts.
        QTest::newRow("notepad and wordpad") << 2 << 1 << QStringList{"notepad", "wordpad"};
        QTest::newRow("word") << 3 << 1 << QStringList{"WINWORD"};
        // The button is hidden for this exam point, and even a click delivered to it must start
        // nothing and give no message.
        QTest::newRow("windows row 0 hidden button") << 2 << 0 << QStringList{};
    }
    void openApplication()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(QStringList, programs);
        for (bool fails : {false, true}) {
            TestEnv env;
            // Must be set before the click. A new environment for each pass keeps the starts and
            // messages of the first pass out of the second.
            env.shell.fails = fails;
            Form7& f7 = openExercises(chapter, row);
            click(f7.Command7);
            QStringList started;
            for (const auto& call : env.shell.calls) {
                started << call.target;
                QCOMPARE(call.show, platform::Show::Maximized);
            }
            // The list is the same in both passes: attempts are recorded even when they fail, and
            // a failure of the first program does not keep the second from being tried.
            QCOMPARE(started, programs);
            // Nothing started: one message names every program looked for.
            QCOMPARE(env.messages().size(), fails && !programs.isEmpty() ? 1 : 0);
            for (const QString& program : fails ? programs : QStringList())
                QVERIFY2(env.messages().first().contains(program), qPrintable(env.messages().first()));
        }
    }

    // The Access panel's button follows the same rule.
    void accessButtonNamesWhatItLookedFor()
    {
        TestEnv env;
        // With starts failing, the message is the only trace of the program name to check.
        env.shell.fails = true;
        Form7& f7 = openExercises(6, 1);
        click(f7.Command2);
        QCOMPARE(env.messages().size(), 1);
        QVERIFY2(env.messages().first().contains(QStringLiteral("MSACCESS")), qPrintable(env.messages().first()));
    }

    // Whatever caption the label panel's button carries decides what starts;
    // the Access panel's button always starts Access, whatever it reads.
    void launchTableThroughTheShell_data() { addLaunchCaptionRows(); }
    void launchTableThroughTheShell()
    {
        // Both columns come from addLaunchCaptionRows(), so their names and types have to agree
        // with that table.
        QFETCH(QString, caption);
        QFETCH(QStringList, programs);
        TestEnv env;
        Form7& f7 = openExercises(6, 1);
        f7.Command7->setText(caption);
        click(f7.Command7);
        f7.Command2->setText(caption);
        click(f7.Command2);
        QStringList started;
        for (const auto& call : env.shell.calls) {
            started << call.target;
            QCOMPARE(call.show, platform::Show::Maximized);
        }
        // Both buttons got the same caption. What Command7 starts depends on it, possibly nothing,
        // while the last entry comes from Command2 and is the same for every row.
        QCOMPARE(started, programs + QStringList{QStringLiteral("MSACCESS")});
        QVERIFY(env.explorer.commandLines.isEmpty());
    }

    void captionsOutsideTheTableStartNothing()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 1);
        // The captions miss the table by letter case, by being no application caption at all, and
        // by one trailing blank: the match is exact, with no trimming or case folding.
        for (const char* caption : {"打开[IE]应用程序", "Command3", "打开[Word]应用程序 "}) {
            f7.Command7->setText(QString::fromUtf8(caption));
            click(f7.Command7);
        }
        QVERIFY(env.shell.calls.isEmpty());
    }

    // Each Word exercise that works from a sample shows its own picture window,
    // sized to the picture; only the table picture is stretched by its control.
    void samplePictures_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("window");
        // Three sizes are kept apart: client is the window, image the control inside it, and
        // picture the bitmap itself. They can differ by a pixel, as in the first row, where a
        // window 532 high holds a picture 533 high.
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("flag") << 1 << 4 << "Form37" << QSize(800, 532) << QSize(800, 533) << QSize(800, 533);
        QTest::newRow("organisation chart")
            << 1 << 5 << "Form38" << QSize(541, 371) << QSize(542, 371) << QSize(542, 371);
        QTest::newRow("marks") << 2 << 2 << "Form32" << QSize(583, 125) << QSize(583, 125) << QSize(583, 125);
        // The stretched one: a bitmap of 580 x 202 in a control of 584 x 206. In the other rows
        // image and picture are equal.
        QTest::newRow("table") << 2 << 3 << "Form36" << QSize(596, 224) << QSize(584, 206) << QSize(580, 202);
        QTest::newRow("page") << 2 << 4 << "Form39" << QSize(564, 224) << QSize(561, 223) << QSize(561, 223);
    }
    void samplePictures()
    {
        QFETCH(int, row);
        QFETCH(int, exercise);
        QFETCH(QString, window);
        QFETCH(QSize, client);
        QFETCH(QSize, image);
        QFETCH(QSize, picture);
        TestEnv env;
        Form7& f7 = openExercises(3, row);
        stepTo(f7, exercise);
        click(f7.Command3);
        QList<SampleForm*> shown;
        for (Form* f : forms::loaded())
            if (auto* sample = qobject_cast<SampleForm*>(f))
                shown << sample;
        // The search covers every loaded window and qobject_cast gives null for those that are no
        // sample, so a count of 1 shows both that a picture opened and that no second one came
        // with it.
        QCOMPARE(shown.size(), 1);
        SampleForm* sample = shown.first();
        // The meta-object gives the class of the actual window, although the pointer has the base
        // type.
        QCOMPARE(QString::fromLatin1(sample->metaObject()->className()), window);
        QVERIFY(sample->isVisible());
        QCOMPARE(sample->windowTitle(), QStringLiteral("样张"));
        QCOMPARE(sample->size(), client);
        QCOMPARE(sample->Image1->geometry(), QRect(QPoint(0, 0), image));
        QCOMPARE(sample->Image1->image().size(), picture);
    }

    void samplePictureOnce()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 2);
        stepTo(f7, 4);
        click(f7.Command3);
        click(f7.Command3);
        // The second press finds the window already loaded and reuses it.
        QCOMPARE(forms::loadCount(typeid(Form39)), 1);
        QVERIFY(forms::get<Form39>().isVisible());
        QCOMPARE(forms::get<Form39>().windowTitle(), QStringLiteral("样张"));
        QVERIFY(!forms::get<Form39>().Image1->image().isNull());
        // The picture stays open across exercises; its close box unloads it
        // and the next press loads it again.
        click(f7.cmd(1));
        // Exercise 5 has no sample, so the frame with the button goes away while the picture
        // already opened stays.
        QVERIFY(!f7.Frame1->isVisibleTo(&f7));
        QVERIFY(forms::get<Form39>().isVisible());
        forms::get<Form39>().close();
        settle();
        QVERIFY(!forms::isLoaded<Form39>());
        click(f7.cmd(0));
        click(f7.Command3);
        // loadCount() adds up loads over the whole test and does not drop when a window closes:
        // one before the close box and one after.
        QCOMPARE(forms::loadCount(typeid(Form39)), 2);
        QVERIFY(forms::get<Form39>().isVisible());
    }

    void accessPanel()
    {
        TestEnv env;
        Form7& f7 = openExercises(6, 2);
        QVERIFY(f7.Frame7->isVisibleTo(&f7));
        QVERIFY(f7.Frame8->isVisibleTo(f7.Frame7));
        QCOMPARE(f7.Command2->text(), QStringLiteral("打开[Access]应用程序"));
        QCOMPARE(f7.Text1->text(), Module1::sheet().QuestionStem()[1].text());
        click(f7.Command5);
        Form9& analysis = forms::get<Form9>();
        QVERIFY(analysis.isVisible());
        QCOMPARE(analysis.Text1->text(), Module1::sheet().AnswerKey()[1].text());
        QVERIFY(!analysis.Command1->isVisibleTo(&analysis));
        for (int i = 1; i <= 6; ++i)
            QVERIFY(analysis.Label3(i)->isVisibleTo(&analysis));
        // The analysis button also prepares the answer button of the hint window. That loads
        // Form31 without showing it, so loaded and visible have to be checked apart.
        QVERIFY(forms::isLoaded<Form31>());
        QVERIFY(!forms::get<Form31>().isVisible());
        // Stepping before the first exercise: the message, and exercise 1 written again.
        f7.Text1->setText(QString());
        // The box was emptied first; otherwise the old text would still be there and the rewrite
        // could not be told from doing nothing.
        click(f7.Command6(0));
        QCOMPARE(env.messages(), QStringList{QStringLiteral("如果想重做，请单击“下一题”按钮。")});
        QCOMPARE(env.messageBox.shown.last().title, QStringLiteral("提示"));
        QCOMPARE(Module1::sheet().currentQuestion.number(), 1);
        QCOMPARE(f7.Text1->text(), Module1::sheet().QuestionStem()[1].text());
        // Exercise 5 reveals four links; the six from exercise 1 stay.
        stepTo(f7, 5, true);
        click(f7.Command5);
        QCOMPARE(analysis.Text1->text(), Module1::sheet().AnswerKey()[5].text());
        // Links are only ever switched on while the window stays open. Link 6 is beyond the four
        // of exercise 5 and is still visible from exercise 1.
        QVERIFY(analysis.Label3(6)->isVisibleTo(&analysis));
        click(f7.Command6(1));
        QCOMPARE(env.messages().last(), QStringLiteral("本章节操作题完毕！"));
        QCOMPARE(Module1::sheet().currentQuestion.number(), 5);
        QCOMPARE(f7.Text1->text(), Module1::sheet().QuestionStem()[5].text());
        click(f7.Command9);
        QCOMPARE(env.explorer.commandLines.last(),
                 QStringLiteral("explorer /n,C:\\Norvane\\考生文件夹\\考点练习\\ACCESS\\625"));
        click(f7.Command4);
        settle();
        QVERIFY(forms::get<Form2>().isVisible());
        QVERIFY(forms::get<Form9>().isVisible()); // the analysis window stays open
    }

    void readOnlyBoxesAreGuarded()
    {
        TestEnv env;
        Form7& f7 = openExercises(6, 6);
        // The two windows refuse input with different messages, so the expected text is passed in
        // for each.
        verifyGuardedBox(f7, f7.Text1, QStringLiteral("禁止右键"));
        click(f7.Command1(0));
        Form31& hint = forms::get<Form31>();
        verifyGuardedBox(hint, hint.Text1, QStringLiteral("内容不可改动"));
    }

    // The hint window is its callers' to fill and stays open on its own.
    void hintWindowLifecycle()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 2);
        stepTo(f7, 3); // no answer folder
        click(f7.Command1(1));
        Form31& hint = forms::get<Form31>();
        QCOMPARE(hint.windowTitle(), QStringLiteral("操作步骤"));
        QVERIFY(!hint.Command1->isVisibleTo(&hint));
        // Kept as a copy, because the step to the next exercise changes currentQuestion and a
        // comparison with the current row would then look at the wrong hint.
        const QString shown = hint.Text1->text();
        // "下一题" leaves the earlier hint on display.
        click(f7.cmd(1));
        QVERIFY(hint.isVisible());
        QCOMPARE(hint.Text1->text(), shown);
        // "关闭" unloads it; the next hint button creates it afresh.
        click(hint.Command2);
        settle();
        QVERIFY(!forms::isLoaded<Form31>());
        click(f7.Command1(0));
        QCOMPARE(forms::loadCount(typeid(Form31)), 2);
        Form31& again = forms::get<Form31>();
        QVERIFY(again.isVisible());
        // Row 4, because the test went to exercise 3 and then one step on before the window was
        // opened again.
        QCOMPARE(again.Text1->text(), Module1::sheet().RequirementHint1()[4].text());
        QVERIFY(!again.Command1->isVisibleTo(&again)); // exercise 4 has no answer folder
        // "返回" leaves it open over the chapter study window.
        click(f7.Command8);
        settle();
        QVERIFY(forms::get<Form2>().isVisible());
        QVERIFY(again.isVisible());

        // "试题分析" of an Access exercise offers the answer folder on the open
        // window without touching its text, and opens the Access folder.
        Form7& access = openExercises(6, 1);
        click(access.Command5);
        QVERIFY(again.isVisible());
        // The same window had this button hidden for exercise 4. Pressing the analysis button for
        // an Access exercise is enough to bring it out.
        QVERIFY(again.Command1->isVisibleTo(&again));
        QCOMPARE(again.Text1->text(), Module1::sheet().RequirementHint1()[4].text());
        click(again.Command1);
        QCOMPARE(env.explorer.commandLines,
                 QStringList{QStringLiteral("explorer /n,C:\\Norvane\\答案\\考点练习\\ACCESS\\611")});
    }

    void accessRowOneAndSix_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("links");
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<bool>("folders");
        // links is how many labels the analysis shows for exercise 1. Both rows stay below six, so
        // they also cover labels that remain hidden, which accessPanel() cannot do for its first
        // exercise.
        QTest::newRow("row 1") << 1 << 1 << true << false;
        QTest::newRow("row 6") << 6 << 3 << false << true;
    }
    void accessRowOneAndSix()
    {
        QFETCH(int, row);
        QFETCH(int, links);
        QFETCH(bool, navigation);
        QFETCH(bool, folders);
        TestEnv env;
        Form7& f7 = openExercises(6, row);
        QCOMPARE(f7.Frame8->isVisibleTo(f7.Frame7), navigation);
        QCOMPARE(f7.Command9->isVisibleTo(f7.Frame7), folders);
        click(f7.Command5);
        // Visible labels are the first ones without gaps: with links = 3, labels 1 to 3 show and 4
        // to 6 do not.
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(forms::get<Form9>().Label3(i)->isVisibleTo(&forms::get<Form9>()), i <= links);
    }
};

// These tests create widgets and need focus, palette and events, hence the full application and
// not the one without a display.
QTEST_MAIN(StudyWindowsTest)
#include "test_study_windows.moc"
