/*
 * Walks the mock exam's windows as a candidate would: main menu, mode window, set chooser, exam
 * window and the window with a task's steps. Each test builds a TestEnv before it touches a
 * window, drives the controls by clicks and keys, and then reads the result back from the live
 * widgets, from the shared sheet() rows and from what the environment recorded of messages, shell
 * calls and explorer command lines. The windows are reached through the forms registry, so a test
 * can ask whether one is loaded, visible or loaded a second time. Checks that a window has gone
 * come after settle().
 */
#include "common/forms/controls.h"
#include "mockexam/form76_bank_sets_1_12.h"
#include "mockexam/form77_bank_sets_13_20.h"
#include "shared/form9_analysis.h"
#include "study/form7_exercises.h"
#include "support/mock_exam_road.h"
#include "support/study_road.h"
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QtTest>

using Module1::sheet;

namespace {

// Reads the Button role of the button's own palette, which is where the task buttons show their
// state. Callers compare it with appearance::color, so a change in how buttons are coloured must
// keep using this role.
QColor colourOf(QAbstractButton* b)
{
    return b->palette().color(QPalette::Button);
}

// Clicks a control of the exam window by name, as the candidate can: only
// while it is on screen.
void press(Form65& exam, const QString& name)
{
    // The search is recursive and goes by object name. A member of a control array is named with
    // its index, as in "Label20(0)", so the tests can keep their clicks as plain strings.
    QWidget* w = exam.findChild<QWidget*>(name);
    // A failed QVERIFY2 returns from this helper only, not from the test that called it. A caller
    // that presses several controls in a row has to look at QTest::currentTestFailed() to stop.
    QVERIFY2(w, qPrintable(name));
    QVERIFY2(w->isVisible(), qPrintable(name + QStringLiteral(" is not on screen")));
    // Buttons go through click(). The type headers are labels, not buttons, so they get a mouse
    // click at their centre.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        click(b);
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

// Joins the names of the panels on screen, so comparing the result with a single name also proves
// that the other six are hidden. With Frame5 and Frame7 both showing it gives "Frame5,Frame7",
// which equals neither name.
QString visiblePanels(Form65& exam)
{
    QStringList names;
    for (Frame* f : {exam.Frame5, exam.Frame7, exam.Frame16, exam.Frame17, exam.Frame18, exam.Frame19, exam.Frame20})
        if (f->isVisible())
            names << f->objectName();
    return names.join(QLatin1Char(','));
}

// Gives the highest index that is shown, not a count: with links 1 and 4 shown the result is 4. It
// asks isHidden() and not isVisible(), because the links must still be reported while the steps
// window itself is off the screen.
int visibleLinks()
{
    int n = 0;
    for (int i = 1; i <= 6; ++i)
        if (!forms::get<Form9>().Label3(i)->isHidden())
            n = i;
    return n;
}

// A text that does not fit its control, or empty.
QString cutOff(QWidget* w)
{
    // The text itself is returned, not a flag, so that textsFit can name what does not fit.
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // Visibility is judged relative to the window, so a label that was hidden on purpose is
        // skipped whether or not its window is on screen.
        if (l->text().isEmpty() || !l->isVisibleTo(w->window()))
            return QString();
        // The contents rectangle leaves out the label's frame, so a border reduces the room.
        const QRect room = l->contentsRect();
        if (!l->wordWrap())
            return fm.horizontalAdvance(l->text()) <= room.width() ? QString() : l->text();
        // Wrapped: the glyphs of the last line must lie inside (its empty
        // descent may run under the border).
        const int lines =
            fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, l->text()).height() / fm.lineSpacing();
        // With a line spacing of 16 and an ascent of 12, three lines need 2 * 16 + 12 = 44 pixels.
        // A label with 44 pixels of room passes, although three full lines would take 48.
        return (lines - 1) * fm.lineSpacing() + fm.ascent() <= room.height() ? QString() : l->text();
    }
    // Radio buttons, push buttons and group boxes are measured in width only, with a fixed
    // allowance beside the text: a caption 60 pixels wide needs a radio button of 80, a push
    // button of 66 or a group box of 76. Unlike labels, they are measured even when hidden.
    if (auto* r = qobject_cast<QRadioButton*>(w))
        return fm.horizontalAdvance(r->text()) + 20 <= r->width() ? QString() : r->text();
    if (auto* b = qobject_cast<QPushButton*>(w))
        return fm.horizontalAdvance(b->text()) + 6 <= b->width() ? QString() : b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return fm.horizontalAdvance(g->title()) + 16 <= g->width() ? QString() : g->title();
    // A widget of any other class counts as fitting, so an empty result says nothing about the
    // text in an edit box.
    return QString();
}

// How many exam windows exist, loaded or made ahead.
int examWindows()
{
    // Counts from Qt's list of top-level widgets, because a window made ahead is not yet loaded
    // and forms::isLoaded would miss it. Each comparison adds 0 or 1.
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<Form65*>(w) != nullptr;
    return n;
}

// The exam window made ahead and not loaded yet, or nullptr.
Form65* madeAheadExam()
{
    // Once an exam window is loaded there is nothing to report, even if a second one existed;
    // examWindows() is the check for that.
    if (forms::isLoaded<Form65>())
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* exam = qobject_cast<Form65*>(w))
            return exam;
    return nullptr;
}

// Notes how many exam windows exist when the watched window is first painted.
class ExamWindowsAtFirstPaint : public QObject {
public:
    // -1 means that no paint has been seen. 0 is a real result, the one the test hopes for, so
    // waiting code must test for >= 0.
    int atPaint = -1;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the first paint is recorded. A filter sees the event before the watched window
        // does, so the count is the state just before that window draws itself.
        if (event->type() == QEvent::Paint && atPaint < 0)
            atPaint = examWindows();
        // The event is passed on, not swallowed, so the watched window still paints as usual.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// QtTest runs the private slots in turn and calls each slot once per row of the slot that has its
// name plus "_data". Message lists and load counts are compared with absolute numbers, so a test
// must have its own TestEnv and not lean on what an earlier one left.
class MockWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once before the first test. textsFit measures captions with the font
    // metrics of the live widgets, so the fonts have to be in place before a window is made.
    void initTestCase()
    {
        // The fonts the program itself installs at start.
        appearance::installFontFallbacks();
    }

    void modeWindowFromMainMenu()
    {
        TestEnv env;
        forms::get<Form59>().Show();
        click(forms::get<Form59>().Command4);
        // The main menu is expected to be gone only after this step, as in the other tests that
        // check an unload.
        settle();
        QVERIFY(!forms::isLoaded<Form59>());
        Form21& mode = forms::get<Form21>();
        QVERIFY(mode.isVisible());
        QCOMPARE(mode.windowTitle(), QStringLiteral("模拟考试"));
        QCOMPARE(mode.Option1(1)->text(), QStringLiteral("无纸化考试"));
        // A new mode window has training selected, which is Option2(0); Option2(1) is exam mode.
        // modeDescriptions starts its clicks from this state.
        QVERIFY(mode.Option1(1)->value());
        QVERIFY(mode.Option2(0)->value());
        QVERIFY(!mode.Option2(1)->value());
        QCOMPARE(mode.Label2->text(), QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。"));
        QCOMPARE(mode.Frame2->title(), QStringLiteral("考试类型"));
        QCOMPARE(mode.Frame1->title(), QStringLiteral("练习模式"));
        QCOMPARE(mode.Label3->text(), QStringLiteral("软件环境：Windows 7 操作系统 + MS Office 2010办公软件"));
        QCOMPARE(mode.size(), QSize(483, 373));
        // The description opens the maker's page.
        QTest::mouseClick(mode.Label2, Qt::LeftButton);
        // The environment records the shell call with its target, show state and owner, so the
        // test can check the page without opening it.
        QCOMPARE(env.shell.calls.size(), 1);
        QCOMPARE(env.shell.calls[0].target, Form59::MakerWebPage());
        QCOMPARE(env.shell.calls[0].show, platform::Show::Maximized);
        QVERIFY(!env.shell.calls[0].hadOwner);
    }

    // The description must follow the option of the Option2 pair that was chosen last. The last
    // two rows make sure that a second click on the chosen option does not clear it, and that a
    // click in the other group leaves the text alone.
    void modeDescriptions_data()
    {
        QTest::addColumn<QStringList>("clicks"); // option names, in order
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("examMode");
        const QString training = QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。");
        const QString exam = QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。");
        QTest::newRow("exam mode") << QStringList{"Option2(1)"} << exam << true;
        QTest::newRow("exam, then training") << QStringList{"Option2(1)", "Option2(0)"} << training << false;
        QTest::newRow("the selected one again") << QStringList{"Option2(1)", "Option2(1)"} << exam << true;
        QTest::newRow("exam type changes nothing") << QStringList{"Option2(1)", "Option1(1)"} << exam << true;
    }
    void modeDescriptions()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, description);
        QFETCH(bool, examMode);
        TestEnv env;
        Form21& mode = forms::get<Form21>();
        mode.Show();
        // Mouse clicks are used instead of setValue(), so the options change by the same route as
        // for a user. The order matters: exam and then training ends on the training text.
        for (const QString& name : clicks)
            QTest::mouseClick(mode.findChild<QRadioButton*>(name), Qt::LeftButton);
        QCOMPARE(mode.Label2->text(), description);
        QCOMPARE(mode.Option2(1)->value(), examMode);
        QCOMPARE(mode.Option2(0)->value(), !examMode);
        // Option1(1) stays selected in each row, whatever was clicked before.
        QVERIFY(mode.Option1(1)->value());
    }

    // The main road: menu, mode window, set chooser, "第3套", "确定".
    void roadToFirstTask()
    {
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第3套"));
        // Puts a mark in rows 0 to 70 of this column before the exam opens. Opening it must empty
        // rows 1 to 70 and leave row 0 alone; without the marks, the check for empty rows further
        // down could pass with nothing cleared.
        for (int row = 1; row <= 70; ++row)
            sheet().OptionE()[row] = QStringLiteral("E%1").arg(row);
        sheet().OptionE()[0] = QStringLiteral("row 0");

        forms::get<Form59>().Show();
        click(forms::get<Form59>().Command4);
        click(forms::get<Form21>().Command4);
        // Leaving the mode window sets the current row to 1. It moves on to 37, the row of the
        // first task, when the exam window opens.
        QCOMPARE(sheet().currentQuestion.number(), 1);
        Form10& chooser = forms::get<Form10>();
        QVERIFY(chooser.isVisible());
        // The mode window is hidden and not unloaded, so it still holds the chosen mode.
        QVERIFY(forms::isLoaded<Form21>() && !forms::get<Form21>().isVisible());
        QCOMPARE(chooser.windowTitle(), QStringLiteral("《计算机应用基础》"));
        QCOMPARE(chooser.Frame3->title(), QStringLiteral("共20套训练题"));
        QCOMPARE(chooser.Label5->text(), QStringLiteral("上机实践考试"));
        QCOMPARE(chooser.Label6->text(), QStringLiteral("课程代码：00019"));
        QCOMPARE(chooser.Label4->text(), QStringLiteral("考试"));
        QCOMPARE(chooser.Frame1->title(), QStringLiteral("考试类型"));
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第1套"));
        QCOMPARE(chooser.Combo1->count(), 20);
        QCOMPARE(chooser.Combo1->itemText(0), QStringLiteral("第1套"));
        QCOMPARE(chooser.Combo1->itemText(19), QStringLiteral("第20套"));
        QVERIFY(chooser.Combo1->isEditable());
        // Three lines, joined by a line feed alone.
        const QStringList lines = chooser.Label2->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        // Splitting at the line feed would leave a carriage return at the end of a line and still
        // give three lines, so it is looked for separately.
        QVERIFY(!chooser.Label2->text().contains(QLatin1Char('\r')));
        QCOMPARE(lines[0], QStringLiteral("    1.本科目为电大(操作类)计算机应用基础无纸化考试。"));
        QCOMPARE(lines[2], QStringLiteral("    3.考试平台：Windows 7 + MS Office 2010。"));

        // The box counts from 0: index 2 is "第3套", just as index 19 is "第20套".
        chooser.Combo1->setCurrentIndex(2);
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第3套"));
        click(chooser.Command2);

        Form65& exam = forms::get<Form65>();
        QVERIFY(exam.isVisible());
        QVERIFY(!chooser.isVisible() && forms::isLoaded<Form10>());
        // Both bank windows are loaded for the exam but stay off the screen.
        QVERIFY(forms::isLoaded<Form76>() && !forms::get<Form76>().isVisible());
        QVERIFY(forms::isLoaded<Form77>() && !forms::get<Form77>().isVisible());
        QCOMPARE(exam.windowTitle(), QStringLiteral("电大课程(操作类)无纸化考试  科目：计算机应用基础"));
        // The exam's eight tasks lie in rows 37 to 44, so task n is in row n + 36. The first task
        // is therefore row 37, and row 44 checked below is task 8.
        QCOMPARE(sheet().currentQuestion.number(), 37);
        QCOMPARE(exam.Text1->text(), setStem(QStringLiteral("第3套"), 37));
        QVERIFY(exam.Text1->text().startsWith(QStringLiteral("1.请在考生文件夹下完成如下操作：")));
        QCOMPARE(sheet().QuestionStem()[44].text(), setStem(QStringLiteral("第3套"), 44));
        // The first task's button is coloured from the start, and no application button is shown
        // for it. The plain colour of the other task buttons is checked at the end of the test.
        QCOMPARE(colourOf(exam.Command16(0)), appearance::color(0x8000));
        QVERIFY(!exam.Command3->isVisible());
        QVERIFY(exam.Frame5->isVisible());
        // This road leaves the mode window in training, so neither timer runs and both labels stay
        // at 60.
        QVERIFY(!exam.Timer1->isEnabled() && !exam.Timer2->isEnabled());
        QCOMPARE(exam.Label13->text(), QStringLiteral("60"));
        QCOMPARE(exam.Label4->text(), QStringLiteral("60"));
        QVERIFY(exam.Frame1->isVisible());
        for (int row = 1; row <= 70; ++row)
            QVERIFY(sheet().OptionE()[row].text().isEmpty());
        QCOMPARE(sheet().OptionE()[0].text(), QStringLiteral("row 0"));
        // The operation exam's other task buttons start plain.
        for (Button* b : {exam.Command17(0), exam.Command17(1), exam.Command18(0), exam.Command19(0), exam.Command20(0),
                          exam.Command15, exam.Command21})
            QCOMPARE(colourOf(b), appearance::color(0x8000000F));
    }

    // The set chooser is painted before the exam window is made ahead, which
    // then happens while the candidate reads it; a "确定" pressed before the
    // first paint makes the exam window then, and nothing is made beside it.
    void chooserPaintedBeforeMakingAhead_data()
    {
        QTest::addColumn<bool>("pressBeforePaint");
        QTest::newRow("set picked after the paint") << false;
        QTest::newRow("确定 before the paint") << true;
    }
    void chooserPaintedBeforeMakingAhead()
    {
        QFETCH(bool, pressBeforePaint);
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第1套"));
        forms::get<Form21>().Show();
        settle();
        // The chooser is fetched before the click that shows it, so that the filter is in place
        // for its first paint. Installed after the click, it might miss that paint and then record
        // a later one.
        Form10& chooser = forms::get<Form10>();
        ExamWindowsAtFirstPaint watch;
        chooser.installEventFilter(&watch);
        click(forms::get<Form21>().Command4);
        if (pressBeforePaint) {
            // This press follows the click above without any waiting in the test between them, so
            // it comes before the chooser has had its first paint.
            click(chooser.Command2);
            QVERIFY(forms::get<Form65>().isVisible());
        } else {
            // The wait runs the event loop until the filter has seen a paint. The count must then
            // be 0, which shows that the exam window was not made before the chooser was drawn.
            QVERIFY(QTest::qWaitFor([&watch] { return watch.atPaint >= 0; }));
            QCOMPARE(watch.atPaint, 0);
        }
        // Until what the press or the paint set going has run: the exam
        // window on the screen, or made ahead as far as its native window.
        if (pressBeforePaint)
            QVERIFY(QTest::qWaitForWindowExposed(&forms::get<Form65>()));
        else
            QTRY_VERIFY(madeAheadExam() && madeAheadExam()->testAttribute(Qt::WA_WState_Created));
        // Both roads end with a single exam window. They differ in whether it is loaded: after the
        // press it is, after the paint alone it is only made ahead.
        QCOMPARE(examWindows(), 1);
        QCOMPARE(forms::isLoaded<Form65>(), pressBeforePaint);
        if (!pressBeforePaint) {
            click(chooser.Command2); // takes the one made ahead
            QCOMPARE(examWindows(), 1);
            QVERIFY(forms::get<Form65>().isVisible());
        }
        // Making the window ahead does not count as a load. The count is 1 on both roads, from the
        // press on "确定".
        QCOMPARE(forms::loadCount(typeid(Form65)), 1);
        QVERIFY(env.messages().isEmpty());
    }

    // What the candidate types into the set chooser's box is the key, as
    // typed: a prefix of a set key is not completed into one, and names no set.
    void typedKeyStaysAsTyped_data()
    {
        // "第20" is the beginning of the real key "第20套", and "第2" and "第1" each begin several
        // keys. None of them may load a set; only the whole key does.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("loads"); // the set whose first task shows, or empty
        // clang-format off
        QTest::newRow("第2") << "第2" << "";
        QTest::newRow("第1") << "第1" << "";
        QTest::newRow("第20") << "第20" << "";
        QTest::newRow("a whole key") << "第12套" << "第12套";
        // clang-format on
    }
    void typedKeyStaysAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, loads);
        TestEnv env;
        forms::get<Form59>().Show();
        click(forms::get<Form59>().Command4);
        click(forms::get<Form21>().Command4);
        Form10& chooser = forms::get<Form10>();
        // A widget has focus only while its window is active, so the hasFocus() check below
        // depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        chooser.Combo1->setFocus();
        QVERIFY(chooser.Combo1->lineEdit()->hasFocus()); // as the candidate types into it
        // The box opens with "第1套" in it. Selecting all and deleting makes sure that the typed
        // characters are the whole key.
        chooser.Combo1->lineEdit()->selectAll();
        QTest::keyClick(chooser.Combo1->lineEdit(), Qt::Key_Backspace);
        for (const QChar c : typed) // key by key, as a keyboard sends them
            QTest::sendKeyEvent(QTest::Click, chooser.Combo1->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(chooser.Combo1->text(), typed);
        // Inline completion would add the missing part as selected text, for example "套" after
        // "第2". An empty selection rules that out as well.
        QCOMPARE(chooser.Combo1->lineEdit()->selectedText(), QString());
        click(chooser.Command2);
        // A key that names no set still opens the exam window, but with no task text in it.
        QCOMPARE(forms::get<Form65>().Text1->text(), loads.isEmpty() ? QString() : setStem(loads, 37));
    }

    // The index in a header's name is the panel it lies in, counted in the order Frame5, Frame7,
    // Frame16, Frame17, Frame18, Frame19, Frame20. After "Label20(0)" the Word panel is up, so the
    // next header must be written with index 1, as in "Label19(1)"; press() refuses a header of a
    // hidden panel.
    void taskAndTypeSwitching_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("application"); // empty: the button is hidden
        QTest::addColumn<QStringList>("green");
        QTest::addColumn<QStringList>("plain");
        const QString word = QStringLiteral("打开[Word]应用程序");
        // clang-format off
        QTest::newRow("Word header") << QStringList{"Label20(0)"} << 38 << "Frame7" << word
                                     << QStringList{"Command17(0)"} << QStringList{"Command17(1)"};
        QTest::newRow("Word button 3") << QStringList{"Label20(0)", "Command17(1)"} << 39 << "Frame7" << word
                                       << QStringList{"Command17(1)"} << QStringList{"Command17(0)"};
        QTest::newRow("back to Word button 2")
            << QStringList{"Label20(0)", "Command17(1)", "Command17(0)"} << 38 << "Frame7" << word
            << QStringList{"Command17(0)"} << QStringList{"Command17(1)"};
        // Leaving the Word panel by a header must change the row, the panel and the application
        // caption together.
        QTest::newRow("Excel header from the Word panel")
            << QStringList{"Label20(0)", "Label19(1)"} << 40 << "Frame16" << "打开[Excel]应用程序"
            << QStringList{"Command18(0)"} << QStringList{};
        QTest::newRow("Excel button") << QStringList{"Label19(0)", "Command18(0)"} << 40 << "Frame16"
                                      << "打开[Excel]应用程序" << QStringList{"Command18(0)"} << QStringList{};
        QTest::newRow("PowerPoint") << QStringList{"Label17(0)", "Command19(0)"} << 41 << "Frame17"
                                    << "打开[PowerPoint]应用程序" << QStringList{"Command19(0)"} << QStringList{};
        QTest::newRow("Access header after task 1") << QStringList{"Label3(0)"} << 42 << "Frame20"
                                                    << "打开[Access]应用程序" << QStringList{"Command15"}
                                                    << QStringList{};
        QTest::newRow("Access button") << QStringList{"Label3(0)", "Command15"} << 42 << "Frame20"
                                       << "打开[Access]应用程序" << QStringList{"Command15"} << QStringList{};
        QTest::newRow("Internet") << QStringList{"Label15(0)", "Command20(0)"} << 43 << "Frame18"
                                  << "打开[Ie]应用程序" << QStringList{"Command20(0)"} << QStringList{};
        QTest::newRow("Outlook") << QStringList{"Label12(0)", "Command21"} << 44 << "Frame19"
                                 << "打开[Outlook]应用程序" << QStringList{"Command21"} << QStringList{};
        // Command20(0) was coloured on entering the Internet panel and keeps its colour after the
        // move to Access. Only the two Word buttons take the mark from each other, as the rows
        // above show.
        QTest::newRow("Access header in the Internet panel")
            << QStringList{"Label15(0)", "Label3(4)"} << 42 << "Frame20" << "打开[Access]应用程序"
            << QStringList{"Command15", "Command20(0)"} << QStringList{};
        // The operating-system task has no application to open, so going back to it must hide the
        // button that the Excel header had shown.
        QTest::newRow("operating-system header hides the button")
            << QStringList{"Label19(0)", "Label21(2)"} << 37 << "Frame5" << "" << QStringList{"Command16(0)"}
            << QStringList{};
        QTest::newRow("button 1 hides the button")
            << QStringList{"Label12(0)", "Label21(5)", "Command16(0)"} << 37 << "Frame5" << ""
            << QStringList{"Command16(0)"} << QStringList{};
        // clang-format on
    }
    void taskAndTypeSwitching()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, row);
        QFETCH(QString, panel);
        QFETCH(QString, application);
        QFETCH(QStringList, green);
        QFETCH(QStringList, plain);
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第2套"));
        Form65& exam = openExam(QStringLiteral("第2套"));
        for (const QString& name : clicks) {
            press(exam, name);
            // press() can fail without ending this test. Going on would click from a state the row
            // does not describe and bury the first failure under others.
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(sheet().currentQuestion.number(), row);
        QCOMPARE(exam.Text1->text(), setStem(QStringLiteral("第2套"), row));
        // The task texts begin with their number in the exam: row 42 gives "6.", since 42 - 36 =
        // 6.
        QVERIFY(exam.Text1->text().startsWith(QStringLiteral("%1.").arg(row - 36)));
        QCOMPARE(visiblePanels(exam), panel);
        QCOMPARE(exam.Command3->isVisible(), !application.isEmpty());
        if (!application.isEmpty())
            QCOMPARE(exam.Command3->text(), application);
        for (const QString& name : green)
            QCOMPARE(colourOf(exam.findChild<QAbstractButton*>(name)), appearance::color(0x8000));
        for (const QString& name : plain)
            QCOMPARE(colourOf(exam.findChild<QAbstractButton*>(name)), appearance::color(0x8000000F));
    }

    // Task buttons other than "1" take the steps of the previous task off the
    // screen (the window stays loaded); headers and button "1" leave it.
    void analysisWindowAndTaskButtons_data()
    {
        // The first column brings up the panel in which the button of the second column lies,
        // because press() clicks only what is on screen. The steps are opened after that and
        // before the action under test.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("stepsStayOnScreen");
        QTest::newRow("button 1") << QStringList{} << "Command16(0)" << true;
        QTest::newRow("Word header") << QStringList{} << "Label20(0)" << true;
        QTest::newRow("Outlook header") << QStringList{} << "Label12(0)" << true;
        QTest::newRow("Word button") << QStringList{"Label20(0)"} << "Command17(1)" << false;
        QTest::newRow("Excel button") << QStringList{"Label19(0)"} << "Command18(0)" << false;
        QTest::newRow("PowerPoint button") << QStringList{"Label17(0)"} << "Command19(0)" << false;
        QTest::newRow("Access button") << QStringList{"Label3(0)"} << "Command15" << false;
        QTest::newRow("Internet button") << QStringList{"Label15(0)"} << "Command20(0)" << false;
        QTest::newRow("Outlook button") << QStringList{"Label12(0)"} << "Command21" << false;
    }
    void analysisWindowAndTaskButtons()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, action);
        QFETCH(bool, stepsStayOnScreen);
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第1套"));
        Form65& exam = openExam(QStringLiteral("第1套"));
        for (const QString& name : before)
            press(exam, name);
        click(exam.Command4);
        const int links = visibleLinks();
        // With no link showing, the last comparison would hold whatever happened to the links.
        QVERIFY(links > 0);
        press(exam, action);
        // The window is only hidden, so it is still loaded and keeps its links, which
        // visibleLinks() can read while it is off the screen.
        QVERIFY(forms::isLoaded<Form9>());
        QCOMPARE(forms::get<Form9>().isVisible(), stepsStayOnScreen);
        QCOMPARE(visibleLinks(), links);
    }

    // Opening the steps shows the links of the task but hides none that are already showing. In
    // set 1, task 8 alone shows 1 link; after task 6 with its 6 links, it is still 6.
    void stepsAndLinks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("headers"); // each followed by "操作步骤"
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("links"); // labels 1..links visible
        QTest::newRow("set 1 task 1") << "第1套" << QStringList{} << 37 << 5;
        QTest::newRow("set 1 task 6") << "第1套" << QStringList{"Label3(0)"} << 42 << 6;
        QTest::newRow("set 1 task 8") << "第1套" << QStringList{"Label12(0)"} << 44 << 1;
        QTest::newRow("set 1 task 6, then 8: links stay")
            << "第1套" << QStringList{"Label3(0)", "Label12(6)"} << 44 << 6;
        QTest::newRow("set 3 task 6") << "第3套" << QStringList{"Label3(0)"} << 42 << 5;
        QTest::newRow("set 7 task 7") << "第7套" << QStringList{"Label15(0)"} << 43 << 1;
        QTest::newRow("set 15 task 2") << "第15套" << QStringList{"Label20(0)"} << 38 << 3;
        QTest::newRow("set 17 task 3") << "第17套" << QStringList{"Label20(0)", "Command17(1)"} << 39 << 3;
    }
    void stepsAndLinks()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, headers);
        QFETCH(int, row);
        QFETCH(int, links);
        TestEnv env;
        REQUIRE_SET(key);
        Form65& exam = openExam(key);
        // Without headers, the steps are those of the task the exam opens on. Otherwise they are
        // opened after each header, so the links of the earlier tasks can pile up.
        if (headers.isEmpty())
            click(exam.Command4);
        for (const QString& name : headers) {
            press(exam, name);
            click(exam.Command4);
        }
        Form9& steps = forms::get<Form9>();
        QVERIFY(steps.isVisible());
        QCOMPARE(sheet().currentQuestion.number(), row);
        QCOMPARE(steps.Text1->text(), QStringLiteral("操作步骤：\r\n") + setSteps(key, row));
        // Guards the comparison above: if the bank gave no steps for this row, the heading alone
        // would match.
        QVERIFY(!setSteps(key, row).isEmpty());
        QCOMPARE(visibleLinks(), links);
        // visibleLinks() gives only the highest link, so these two loops check that links 1 to
        // that number are all there, with no gap, and that the rest are not.
        for (int i = 1; i <= links; ++i)
            QVERIFY(steps.Label3(i)->isVisible());
        for (int i = links + 1; i <= 6; ++i)
            QVERIFY(!steps.Label3(i)->isVisible());
        QVERIFY(steps.Command1->isVisible());
    }

    // "试题评析" lies in the row that is never on screen; its procedure shows
    // the steps and leaves the links as they are.
    void stepsWithoutLinks()
    {
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第1套"));
        Form65& exam = openExam(QStringLiteral("第1套"));
        // Task 6 of set 1 shows all six links. That makes the count after Command2 telling: 6
        // means that it neither hid a link nor set its own.
        press(exam, QStringLiteral("Label3(0)"));
        click(exam.Command4);
        press(exam, QStringLiteral("Label19(6)"));
        // click() and not press(), because this button is outside the visible part of the window
        // and press() would refuse it.
        click(exam.Command2);
        QCOMPARE(forms::get<Form9>().Text1->text(),
                 QStringLiteral("操作步骤：\r\n") + setSteps(QStringLiteral("第1套"), 40));
        QCOMPARE(visibleLinks(), 6);
        click(forms::get<Form9>().Command2); // 关闭
        // Closing unloads the steps window. The next one starts without links, and as Command2
        // adds none, the count is 0 instead of the 6 from before.
        settle();
        QVERIFY(!forms::isLoaded<Form9>());
        click(exam.Command2);
        QVERIFY(forms::get<Form9>().isVisible());
        QCOMPARE(visibleLinks(), 0);
        QVERIFY(forms::get<Form9>().Command1->isVisible());
        // A key that names no set: the steps of what the rows hold, no link.
        forms::get<Form10>().Combo1->setEditText(QStringLiteral(" 第1套"));
        click(exam.Command4);
        QCOMPARE(visibleLinks(), 0);
        QCOMPARE(forms::get<Form9>().Text1->text(),
                 QStringLiteral("操作步骤：\r\n") + setSteps(QStringLiteral("第1套"), 40));
    }

    // An analysis window left open by the chapter exercises is reused as it
    // is: no new load, "查看答案" stays hidden, the exercise's links stay
    // visible beside the task's own.
    void stepsReuseTheExercisesWindow()
    {
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第1套"));
        // Opens the steps window from the exercises first, where Command1 is hidden. The exam must
        // then find it already loaded.
        click(openExercises(6, 2).Command5);
        Form9& steps = forms::get<Form9>();
        QVERIFY(steps.isVisible());
        QVERIFY(!steps.Command1->isVisible());
        const int exerciseLinks = visibleLinks();
        // Task 8 of set 1 has one link of its own. Only with more than one from the exercise does
        // the last comparison show that the exercise's links were kept.
        QVERIFY(exerciseLinks > 1);

        Form65& exam = openExam(QStringLiteral("第1套"));
        press(exam, QStringLiteral("Label12(0)"));
        click(exam.Command4);
        // One load in all proves that the exam used the window already open and did not make a new
        // one.
        QCOMPARE(forms::loadCount(typeid(Form9)), 1);
        QCOMPARE(steps.Text1->text(), QStringLiteral("操作步骤：\r\n") + setSteps(QStringLiteral("第1套"), 44));
        QVERIFY(steps.isVisible());
        QVERIFY(!steps.Command1->isVisible());
        QCOMPARE(visibleLinks(), exerciseLinks);
    }

    // The path ends in the set key and names no task. Set 1 lies under a different root folder
    // from set 7, so both cases are needed.
    void answerFolderOfSet_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("commandLine");
        // clang-format off
        QTest::newRow("set 7") << "第7套" << "explorer /n,C:\\Norvane\\答案\\模拟考试\\第7套";
        QTest::newRow("set 1") << "第1套" << "explorer /n,C:\\Tovaren(试用版)\\答案\\模拟考试\\第1套";
        // clang-format on
    }
    void answerFolderOfSet()
    {
        QFETCH(QString, key);
        QFETCH(QString, commandLine);
        TestEnv env;
        Form65& exam = openExam(key);
        press(exam, QStringLiteral("Label19(0)"));
        click(exam.Command4);
        Form9& steps = forms::get<Form9>();
        QVERIFY(steps.Command1->isVisible());
        click(steps.Command1);
        QCOMPARE(env.explorer.commandLines, QStringList{commandLine});
    }

    // Reading the set key while the set chooser is not loaded loads it hidden,
    // with "第1套" in its box.
    void setKeyWithoutChooser()
    {
        TestEnv env;
        // The row is set by hand, since no exam window is open here to set it.
        sheet().currentQuestion = 40;
        Form9& steps = forms::get<Form9>();
        steps.Show();
        // Showing the steps window alone must not load the chooser; otherwise the check after the
        // click would prove nothing.
        QVERIFY(!forms::isLoaded<Form10>());
        click(steps.Command1);
        QVERIFY(forms::isLoaded<Form10>());
        QVERIFY(!forms::get<Form10>().isVisible());
        QCOMPARE(forms::get<Form10>().Combo1->text(), QStringLiteral("第1套"));
        QCOMPARE(env.explorer.commandLines,
                 QStringList{QStringLiteral("explorer /n,C:\\Tovaren(试用版)\\答案\\模拟考试\\第1套")});
    }

    // The program is found from the caption of the application button. The last three rows are
    // near misses, and each must open nothing: the match is exact in letter case and in the kind
    // of bracket.
    void openApplication_data()
    {
        QTest::addColumn<QString>("header");  // a header that sets the caption, or empty
        QTest::addColumn<QString>("caption"); // written directly when there is no header
        QTest::addColumn<QString>("program"); // empty: nothing opens
        // clang-format off
        QTest::newRow("Word") << "Label20(0)" << "" << "WINWORD";
        QTest::newRow("Excel") << "Label19(0)" << "" << "EXCEL";
        QTest::newRow("PowerPoint") << "Label17(0)" << "" << "POWERPNT";
        QTest::newRow("Access") << "Label3(0)" << "" << "MSACCESS";
        QTest::newRow("Internet Explorer") << "Label15(0)" << "" << "iexplore";
        QTest::newRow("Outlook") << "Label12(0)" << "" << "OUTLOOK";
        QTest::newRow("design caption") << "" << "Command3" << "";
        QTest::newRow("upper-case IE") << "" << "打开[IE]应用程序" << "";
        QTest::newRow("full-width brackets") << "" << "打开［Word］应用程序" << "";
        // clang-format on
    }
    void openApplication()
    {
        QFETCH(QString, header);
        QFETCH(QString, caption);
        QFETCH(QString, program);
        // Each row runs twice, first with programs that start and then with a shell that fails.
        // The environment is made inside the loop, so the calls and messages are counted afresh in
        // each pass.
        for (bool fails : {false, true}) {
            TestEnv env;
            env.shell.fails = fails;
            Form65& exam = openExam(QStringLiteral("第2套"));
            if (!header.isEmpty())
                press(exam, header);
            else
                exam.Command3->setText(caption);
            // In the rows without a header the button is still hidden, so press() would refuse it.
            click(exam.Command3);
            // A program that cannot be started is named, once.
            QCOMPARE(env.messages().size(), fails && !program.isEmpty() ? 1 : 0);
            if (program.isEmpty()) {
                QVERIFY(env.shell.calls.isEmpty());
                continue;
            }
            // The attempt is recorded in both passes, so a failed start must not be tried again.
            QCOMPARE(env.shell.calls.size(), 1);
            QCOMPARE(env.shell.calls[0].target, program);
            QCOMPARE(env.shell.calls[0].show, platform::Show::Maximized);
            QVERIFY(!env.shell.calls[0].hadOwner);
            if (fails)
                QVERIFY2(env.messages().first().contains(program), qPrintable(env.messages().first()));
        }
    }

    void setFolders_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("candidateWork");  // command line of "考生文件夹", or empty
        QTest::addColumn<QString>("sourceMaterial"); // command line of "原始素材", or empty
        // clang-format off
        QTest::newRow("set 1") << "第1套" << "explorer /n,C:\\Tovaren(试用版)\\考生文件夹\\模拟考试\\第1套"
                               << "explorer /n,C:\\Tovaren(试用版)\\原始素材\\模拟考试\\第1套";
        QTest::newRow("set 2") << "第2套" << "explorer /n,C:\\Norvane\\考生文件夹\\模拟考试\\第2套"
                               << "explorer /n,C:\\Norvane\\原始素材\\模拟考试\\第2套";
        QTest::newRow("set 7") << "第7套" << "explorer /n,C:\\Norvane\\考生文件夹\\模拟考试\\第7套"
                               << "explorer /n,C:\\Norvane\\原始素材\\模拟考试\\第7套";
        QTest::newRow("set 20") << "第20套" << "explorer /n,C:\\Norvane\\考生文件夹\\模拟考试\\第20套"
                                << "explorer /n,C:\\Norvane\\原始素材\\模拟考试\\第20套";
        // The key must match exactly: a leading space, a number past the twentieth set or the bare
        // digit gives no folder, and neither button runs an explorer command.
        QTest::newRow("leading space") << " 第1套" << "" << "";
        QTest::newRow("set 21") << "第21套" << "" << "";
        QTest::newRow("bare number") << "1" << "" << "";
        // clang-format on
    }
    void setFolders()
    {
        QFETCH(QString, key);
        QFETCH(QString, candidateWork);
        QFETCH(QString, sourceMaterial);
        TestEnv env;
        Form65& exam = openExam(key);
        // The order of the two clicks fixes the order of the recorded command lines. The expected
        // list is built in the same order, without the empty entries.
        click(exam.Command5);
        click(exam.Command7);
        QStringList expected;
        for (const QString& line : {candidateWork, sourceMaterial})
            if (!line.isEmpty())
                expected << line;
        QCOMPARE(env.explorer.commandLines, expected);
        // The candidate folder of the Windows task is never opened here.
        for (const QString& line : std::as_const(env.explorer.commandLines))
            QVERIFY(!line.contains(QStringLiteral("wexam")));
    }

    void typingHeadersChangeNothing()
    {
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第4套"));
        Form65& exam = openExam(QStringLiteral("第4套"));
        press(exam, QStringLiteral("Label19(0)"));
        // The labels are listed in the order of the panel names below, so the loop can pair them
        // by index.
        const QList<Label*> typing = {exam.Label5, exam.Label14, exam.Label10, exam.Label9,
                                      exam.Label7, exam.Label6,  exam.Label8};
        const QStringList panels = {"Frame5", "Frame7", "Frame16", "Frame17", "Frame18", "Frame19", "Frame20"};
        for (int i = 0; i < typing.size(); ++i) {
            QCOMPARE(typing[i]->text(), QStringLiteral("汉字录入"));
            QVERIFY(typing[i]->hasClick());
            // Each lies in the last header of its own panel.
            QCOMPARE(typing[i]->parentWidget()->parentWidget()->objectName(), panels[i]);
        }
        // Label10 is third in the list and lies in Frame16, the panel that the Excel header above
        // brought up. The row, text, caption and panel must all be the same after the click.
        QTest::mouseClick(exam.Label10, Qt::LeftButton);
        QCOMPARE(sheet().currentQuestion.number(), 40);
        QCOMPARE(exam.Text1->text(), setStem(QStringLiteral("第4套"), 40));
        QCOMPARE(exam.Command3->text(), QStringLiteral("打开[Excel]应用程序"));
        QCOMPARE(visiblePanels(exam), QStringLiteral("Frame16"));
    }

    // Headers: the same captions in every panel, the panel's own type marked.
    void panelsAndHeaders()
    {
        TestEnv env;
        Form65& exam = forms::get<Form65>();
        exam.Show();
        // The arrays are in the order of the captions below. Each type has one label in each of
        // the seven panels, so the loop checks 49 headers.
        const QList<ControlArray<Label>*> labels = {&exam.Label21, &exam.Label20, &exam.Label19, &exam.Label17,
                                                    &exam.Label3,  &exam.Label15, &exam.Label12};
        const QStringList captions = {"操作系统应用(共1题)", "文字处理(共2题)", "电子表格(共1题)",
                                      "演示文稿(共1题)",     "数据库(共1题)",   "Internet应用(共1题)",
                                      "Outlook(共1题)"};
        for (int type = 0; type < labels.size(); ++type) {
            QCOMPARE(labels[type]->lbound(), 0);
            QCOMPARE(labels[type]->ubound(), 6);
            for (int panel = 0; panel <= 6; ++panel)
                QCOMPARE((*labels[type])(panel)->text(), captions[type]);
        }
        QCOMPARE(exam.Frame6.lbound(), 0);
        QCOMPARE(exam.Frame6.ubound(), 13);
        // Sample members tie the array to the panels: 7 belongs to Frame5 and 13 to Frame7.
        QCOMPARE(exam.Frame6(7)->parentWidget(), exam.Frame5);
        QCOMPARE(exam.Frame6(13)->parentWidget(), exam.Frame7);
        // The operating-system panel lies uppermost when the window opens.
        QWidget* top = exam.childAt(exam.Frame5->geometry().topLeft() + QPoint(100, 300));
        // childAt() returns the innermost widget at the point, which may be the panel or something
        // inside it. Either shows that no other panel covers Frame5 there.
        QVERIFY(top && (top == exam.Frame5 || exam.Frame5->isAncestorOf(top)));
        // Task buttons carry no caption; their numbers stand to the left.
        QCOMPARE(exam.Command16(0)->text(), QString());
        QCOMPARE(exam.Label31->text(), QStringLiteral("1"));
        QCOMPARE(exam.Label63->text(), QStringLiteral("8"));
        QVERIFY(exam.Label18->x() < exam.Command15->x());
    }

    void hiddenNavigationRowAndGuard()
    {
        TestEnv env;
        Form65& exam = forms::get<Form65>();
        exam.Show();
        QCOMPARE(exam.Command1(0)->text(), QStringLiteral("最前一题"));
        QCOMPARE(exam.Command1(3)->text(), QStringLiteral("最后一题"));
        QCOMPARE(exam.Command2->text(), QStringLiteral("试题评析"));
        // The row lies below the visible part of the task text's holder.
        QVERIFY(!exam.Frame8->rect().intersects(exam.Frame10->geometry()));
        // The first check uses the holder's own coordinates, this one the window's. Both must
        // hold, or the row could show elsewhere in the window.
        QVERIFY(!exam.rect().intersects(QRect(exam.Frame10->mapTo(&exam, QPoint(0, 0)), exam.Frame10->size())));

        exam.Text1->setText(QStringLiteral("1.请在考生文件夹下完成如下操作："));
        // The keys must leave the task text as it is: a candidate can read it but not edit it.
        QTest::keyClicks(exam.Text1, QStringLiteral("abc"));
        QCOMPARE(exam.Text1->text(), QStringLiteral("1.请在考生文件夹下完成如下操作："));
        // The press goes to the viewport, because in a scrolling text widget that is the child
        // which receives the mouse. The press alone has to bring up the menu.
        QTest::mousePress(exam.Text1->viewport(), Qt::RightButton);
        auto* menu = exam.findChild<QMenu*>(QStringLiteral("popmenu"));
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->title(), QStringLiteral("快捷菜单"));
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("禁止右键"));
        // The single entry has no effect of its own: the task text and its box are the same
        // afterwards. The menu is hidden by hand before that check.
        menu->actions().first()->trigger();
        menu->hide();
        QCOMPARE(exam.Text1->text(), QStringLiteral("1.请在考生文件夹下完成如下操作："));
        QVERIFY(exam.Text1->isEnabled());
    }

    // "退出" ends the exam and shows the set chooser with the key just left;
    // the next "确定" loads everything afresh. The close box does the same.
    void exitAndNextExam_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("退出") << false;
        QTest::newRow("close box") << true;
    }
    void exitAndNextExam()
    {
        QFETCH(bool, closeBox);
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第5套"));
        REQUIRE_SET(QStringLiteral("第2套"));
        Form65& exam = openExam(QStringLiteral("第5套"));
        // Moves away from the first task and opens the steps, so that the next exam has something
        // to reset and a steps window that must survive the exit.
        press(exam, QStringLiteral("Label20(0)"));
        click(exam.Command4);
        if (closeBox)
            exam.close();
        else
            click(exam.Command6);
        settle();
        QVERIFY(!forms::isLoaded<Form65>());
        QVERIFY(!forms::isLoaded<Form76>());
        QVERIFY(!forms::isLoaded<Form77>());
        QVERIFY(forms::get<Form9>().isVisible()); // the steps stay open
        Form10& chooser = forms::get<Form10>();
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第5套"));
        QVERIFY(env.messages().isEmpty());

        chooser.Combo1->setCurrentIndex(1);
        click(chooser.Command2);
        Form65& next = forms::get<Form65>();
        // A second load of all three windows shows that the next exam does not reuse the old ones,
        // although the steps window stayed open.
        QCOMPARE(forms::loadCount(typeid(Form65)), 2);
        QCOMPARE(forms::loadCount(typeid(Form76)), 2);
        QCOMPARE(forms::loadCount(typeid(Form77)), 2);
        QCOMPARE(next.Text1->text(), setStem(QStringLiteral("第2套"), 37));
        QVERIFY(next.Frame5->isVisible() && next.Frame7->isVisible()); // all stacked again
        QVERIFY(!next.Command3->isVisible());
        // This button was coloured in the exam just left; it must be plain again in the new
        // window.
        QCOMPARE(colourOf(next.Command17(0)), appearance::color(0x8000000F));
        QCOMPARE(sheet().currentQuestion.number(), 37);
    }

    void backButtons()
    {
        TestEnv env;
        forms::get<Form59>().Show();
        click(forms::get<Form59>().Command4);
        click(forms::get<Form21>().Option2(1));
        click(forms::get<Form21>().Command4);
        // Chooses "第7套", which must be forgotten: "返回" unloads the chooser, and the next one
        // starts at "第1套". Leaving an exam is different, since the chooser is only hidden then and
        // keeps its key.
        forms::get<Form10>().Combo1->setCurrentIndex(6);
        // The set chooser's "返回": the mode window with the mode chosen before.
        click(forms::get<Form10>().Command1);
        settle();
        QVERIFY(!forms::isLoaded<Form10>());
        QVERIFY(forms::get<Form21>().isVisible());
        // The mode window was hidden and not unloaded, so the choice made before is still there.
        QVERIFY(forms::get<Form21>().Option2(1)->value());
        click(forms::get<Form21>().Command4);
        QCOMPARE(forms::get<Form10>().Combo1->text(), QStringLiteral("第1套"));
        QCOMPARE(forms::get<Form10>().Frame3->title(), QStringLiteral("共20套训练题"));
        // Its close box does the same.
        forms::get<Form10>().close();
        settle();
        QVERIFY(!forms::isLoaded<Form10>());
        QVERIFY(forms::get<Form21>().isVisible());
        // The mode window's "返回": a new main menu; the next entry is in training again.
        click(forms::get<Form21>().Command1);
        settle();
        QVERIFY(!forms::isLoaded<Form21>());
        QVERIFY(forms::get<Form59>().isVisible());
        click(forms::get<Form59>().Command4);
        // This is a new mode window, as the load count below confirms, so the exam mode chosen
        // earlier is lost.
        QVERIFY(forms::get<Form21>().Option2(0)->value());
        QCOMPARE(forms::loadCount(typeid(Form21)), 2);
        // The close box must lead back to the main menu as well, just as "返回" did.
        forms::get<Form21>().close();
        settle();
        QVERIFY(!forms::isLoaded<Form21>());
        QVERIFY(forms::get<Form59>().isVisible());
    }

    // Every caption fits its control, including each open-application caption.
    void textsFit()
    {
        TestEnv env;
        Form21& mode = forms::get<Form21>();
        Form10& chooser = forms::get<Form10>();
        Form65& exam = forms::get<Form65>();
        // Here the chooser is made directly and not reached through the mode window, so the texts
        // it has on the normal road, as seen in roadToFirstTask, are written in by hand to be
        // measured.
        chooser.Frame3->setTitle(QStringLiteral("共20套训练题"));
        chooser.Label5->setText(QStringLiteral("上机实践考试"));
        chooser.Label6->setText(QStringLiteral("课程代码：00019"));
        // Misfits are collected and reported together at the end, so one run lists them all.
        QStringList problems;
        for (Form* form : {static_cast<Form*>(&mode), static_cast<Form*>(&chooser), static_cast<Form*>(&exam)}) {
            form->Show();
            // The search takes in nested controls, so the panels stacked under the uppermost one
            // are measured too.
            for (QWidget* w : form->findChildren<QWidget*>()) {
                const QString text = cutOff(w);
                if (!text.isEmpty())
                    problems << form->windowTitle() + QStringLiteral(": ") + w->objectName() + QStringLiteral(" ") +
                                    text;
            }
        }
        // The loop measured the training description; selecting exam mode puts the other text into
        // the same label.
        mode.Option2(1)->setValue(true);
        if (!cutOff(mode.Label2).isEmpty())
            problems << mode.Label2->text();
        for (const char* caption : {"打开[Word]应用程序", "打开[Excel]应用程序", "打开[PowerPoint]应用程序",
                                    "打开[Access]应用程序", "打开[Ie]应用程序", "打开[Outlook]应用程序"}) {
            // The button has room for one caption at a time, so each is written in and measured.
            // It may be hidden, which cutOff() does not mind for push buttons.
            exam.Command3->setText(QString::fromUtf8(caption));
            if (!cutOff(exam.Command3).isEmpty())
                problems << exam.Command3->text();
        }
        // The loop saw the clock labels at their starting value of 60; 59 is measured as a second
        // two-digit value.
        exam.Label13->setText(QStringLiteral("59"));
        exam.Label4->setText(QStringLiteral("59"));
        for (Label* l : {exam.Label13, exam.Label4})
            if (!cutOff(l).isEmpty())
                problems << l->text();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

// Supplies the main function, which creates the application object and runs the class above. The
// include after it is needed because a class with Q_OBJECT is defined in a source file, so its
// generated code has to be compiled here.
QTEST_MAIN(MockWindowsTest)
#include "test_mock_windows.moc"
