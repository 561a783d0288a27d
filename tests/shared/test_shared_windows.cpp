// The windows every feature opens: the four notices and the analysis window
// "操作步骤" with its demonstration links and "查看答案".
#include "common/forms/declare.h"
#include "mockexam/form10_set_chooser.h"
#include "shared/form9_analysis.h"
#include "shared/notices.h"
#include "support/design_geometry.h"
#include "support/fixture.h"
#include <QApplication>
#include <QMenu>
#include <QtTest>

namespace {
// Reads the colour held in the widget's palette, not a painted pixel, so the result does not
// depend on how the style draws a button.
QColor buttonFace(const QWidget* w)
{
    return w->palette().color(QPalette::Button);
}

// The one instance of a shared window, by its class name.
Form& sharedWindow(const QString& name)
{
    // forms::get needs the type at compile time, so the name from a data row is matched by hand. A
    // name that matches none of the four falls through to Form58; a new window needs its own
    // branch above the last return, or its rows would be measured against Form58.
    if (name == QLatin1String("Form9"))
        return forms::get<Form9>();
    if (name == QLatin1String("Form17"))
        return forms::get<Form17>();
    if (name == QLatin1String("Form18"))
        return forms::get<Form18>();
    if (name == QLatin1String("Form30"))
        return forms::get<Form30>();
    return forms::get<Form58>();
}
} // namespace

// Qt Test runs each slot that has a _data partner once per row, and the others once. The windows
// and the question number are reached through global access, so each test declares its own TestEnv
// before it touches them.
class SharedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Places and sizes of the design, in twips (left, top, width, height);
    // an empty control stands for the window's client area.
    void designGeometry_data()
    {
        // The columns must exist before the first row is added, because Qt Test fills rows against
        // declared columns.
        geometry::addColumns();
        const QString none;
        geometry::addRow("Form9", none, 0, 0, 6525, 3405);
        geometry::addRow("Form9", QStringLiteral("Text1"), 120, 120, 6255, 2775);
        geometry::addRow("Form9", QStringLiteral("Label1"), 120, 3000, 1335, 375);
        // The links stand 480 twips apart and are 375 wide, leaving gaps of 105. Link 1 starts at
        // 1560, right of Label1, which ends at 1455; link 6 starts at 3960 and ends at 4335, short
        // of Command1 at 4560.
        for (int i = 1; i <= 6; ++i)
            geometry::addRow("Form9", arrayName(QStringLiteral("Label3"), i), 1560 + 480 * (i - 1), 3000, 375, 255);
        geometry::addRow("Form9", QStringLiteral("Command1"), 4560, 3000, 975, 375);
        geometry::addRow("Form9", QStringLiteral("Command2"), 5640, 3000, 735, 375);
        geometry::addRow("Form17", none, 0, 0, 3960, 1980);
        geometry::addRow("Form17", QStringLiteral("Label1"), 600, 480, 2895, 255, true);
        geometry::addRow("Form17", QStringLiteral("Command1"), 1200, 1320, 1455, 375);
        geometry::addRow("Form18", none, 0, 0, 4035, 1920);
        geometry::addRow("Form18", QStringLiteral("Label1"), 840, 480, 2655, 255, true);
        geometry::addRow("Form18", QStringLiteral("Command1"), 1440, 1320, 855, 375);
        geometry::addRow("Form30", none, 0, 0, 5205, 3195);
        geometry::addRow("Form30", QStringLiteral("Label1"), 120, 120, 4815, 2535, true);
        geometry::addRow("Form30", QStringLiteral("Command1"), 2280, 2760, 735, 375);
        geometry::addRow("Form58", none, 0, 0, 8010, 1665);
        geometry::addRow("Form58", QStringLiteral("Label1"), 240, 240, 7575, 855, true);
        geometry::addRow("Form58", QStringLiteral("Command1"), 3600, 1200, 855, 375);
    }
    void designGeometry()
    {
        // Only the window name is fetched here; checkRow is handed the window and nothing else
        // from the row.
        QFETCH(QString, window);
        TestEnv env;
        geometry::checkRow(sharedWindow(window));
    }

    void notices_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("button");
        // clang-format off
        QTest::newRow("Form17") << "17" << "报警" << "  考试时间还有最后5分钟！" << "关闭窗口";
        QTest::newRow("Form18") << "18" << "考试结束" << "考试时间已到，请交卷！" << "确定";
        // The test puts no text into this window, so the label is expected to still show its own
        // name.
        QTest::newRow("Form30") << "30" << "提示窗口" << "Label1" << "关闭";
        // Three blanks, compared exactly: an empty label would fail.
        QTest::newRow("Form58") << "58" << "提示" << "   " << "关闭";
        // clang-format on
    }
    void notices()
    {
        QFETCH(QString, which);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QString, button);
        TestEnv env;
        // The windows share no typed base with Label1 and Command1 here, so the lambda is generic,
        // and the load check comes in as a callable because it names the type. A failing QCOMPARE
        // returns from the lambda only, which is harmless as nothing follows the call.
        auto run = [&](auto& form, auto isLoaded) {
            form.Show();
            QCOMPARE(form.windowTitle(), caption);
            QCOMPARE(form.Label1->text(), label);
            QCOMPARE(form.Command1->text(), button);
            // Nothing is cut off: the label's text fits its width.
            QVERIFY(form.Label1->fontMetrics().horizontalAdvance(label) <= form.Label1->width());
            click(form.Command1);
            // Asked without settle(), so the window must be unloaded by the time click() returns.
            // The question goes through forms, since form may no longer refer to a live window.
            QVERIFY(!isLoaded());
        };
        if (which == QLatin1String("17"))
            run(forms::get<Form17>(), [] { return forms::isLoaded<Form17>(); });
        else if (which == QLatin1String("18"))
            run(forms::get<Form18>(), [] { return forms::isLoaded<Form18>(); });
        else if (which == QLatin1String("30"))
            run(forms::get<Form30>(), [] { return forms::isLoaded<Form30>(); });
        else
            run(forms::get<Form58>(), [] { return forms::isLoaded<Form58>(); });
    }

    // CurrentQuestion when the window is created decides "查看答案".
    void analysisWindowLoad_data()
    {
        QTest::addColumn<int>("currentQuestion");
        QTest::addColumn<bool>("answerButton");
        QTest::newRow("never set") << -1 << true;
        QTest::newRow("chapter exercise 1") << 1 << false;
        QTest::newRow("paper question 36") << 36 << false;
        // 36 and 37 are the two sides of the switch: the button is hidden up to a paper question
        // and appears from the first operation task.
        QTest::newRow("operation task 37") << 37 << true;
        QTest::newRow("operation task 44") << 44 << true;
    }
    void analysisWindowLoad()
    {
        QFETCH(int, currentQuestion);
        QFETCH(bool, answerButton);
        TestEnv env;
        // -1 marks the row that leaves the sheet untouched. The number has to be set before
        // forms::get below, which creates the window and with it the button's state.
        if (currentQuestion >= 0)
            Module1::sheet().currentQuestion = currentQuestion;
        Form9& w = forms::get<Form9>();
        // isVisible() is false for any child of a window that is not shown, so without Show() the
        // checks for hidden links would pass whatever the window did.
        w.Show();
        QCOMPARE(w.Command1->isVisible(), answerButton);
        for (int i = 1; i <= 6; ++i)
            QVERIFY(!w.Label3(i)->isVisible());
        QCOMPARE(w.Label1->text(), QStringLiteral("操作演示"));
        QVERIFY(w.Label1->isVisible());
    }

    void analysisWindowDesign()
    {
        TestEnv env;
        Form9& w = forms::get<Form9>();
        w.Show();
        QCOMPARE(w.windowTitle(), QStringLiteral("操作步骤"));
        QCOMPARE(w.palette().color(QPalette::Window), appearance::color(0x80C0FF));
        QCOMPARE(w.minimumSize(), w.maximumSize()); // fixed single border
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(w.Text1->font().pointSizeF(), 14.25);
        QCOMPARE(w.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(w.Label1->palette().color(QPalette::WindowText), appearance::color(0xFFFFFF));
        QCOMPARE(w.Label1->palette().color(QPalette::Window), appearance::color(0xFF0000));
        QCOMPARE(w.Label1->font().pointSizeF(), 12.0);
        // The links are still hidden here; text, palette and font can be read all the same.
        for (int i = 1; i <= 6; ++i) {
            Label* link = w.Label3(i);
            QCOMPARE(link->text(), QString::number(i));
            QCOMPARE(link->palette().color(QPalette::WindowText), appearance::color(0xC00000));
            QCOMPARE(link->palette().color(QPalette::Window), appearance::color(0xFFFF));
            QVERIFY(link->font().underline());
            QCOMPARE(link->font().pointSizeF(), 9.0);
        }
        QCOMPARE(w.Command1->text(), QStringLiteral("查看答案"));
        QCOMPARE(buttonFace(w.Command1), appearance::color(0xC0E0FF));
        QCOMPARE(w.Command2->text(), QStringLiteral("关闭"));
        // Focus arrives through the event loop after Show(), so the check is retried until it
        // holds or times out. The cast gives both sides the same type, as QCOMPARE requires.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Text1));
        // Left to right: the tag, the six link places, 查看答案, 关闭.
        QList<QWidget*> row{w.Label1};
        for (int i = 1; i <= 6; ++i)
            row << w.Label3(i);
        row << w.Command1 << w.Command2;
        // QRect's right() is x + width - 1, so the strict comparison lets neighbours touch but not
        // overlap: a widget at 10, 5 wide, has right 14, and the next may start at 15.
        for (int i = 1; i < row.size(); ++i)
            QVERIFY(row[i - 1]->geometry().right() < row[i]->x());
    }

    // "查看答案" opens the answer folder of the set named in the set chooser's
    // box, compared exactly; any other text opens nothing and says nothing.
    void answerFolderByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("commandLine"); // empty: nothing opens
        // clang-format off
        QTest::newRow("set 1 under its own root") << "第1套" << "explorer /n,C:\\Tovaren(试用版)\\答案\\模拟考试\\第1套";
        // This row and those for sets 7, 12 and 20 expect a different root from set 1, so one root
        // plus the key would not give every path.
        QTest::newRow("set 2") << "第2套" << "explorer /n,C:\\Norvane\\答案\\模拟考试\\第2套";
        QTest::newRow("set 7") << "第7套" << "explorer /n,C:\\Norvane\\答案\\模拟考试\\第7套";
        QTest::newRow("set 12") << "第12套" << "explorer /n,C:\\Norvane\\答案\\模拟考试\\第12套";
        QTest::newRow("set 20") << "第20套" << "explorer /n,C:\\Norvane\\答案\\模拟考试\\第20套";
        // One past set 20, the highest row that opens a folder.
        QTest::newRow("typed 第21套") << "第21套" << "";
        QTest::newRow("trailing blank") << "第1套 " << "";
        QTest::newRow("leading blank") << " 第2套" << "";
        QTest::newRow("zero-padded") << "第01套" << "";
        QTest::newRow("empty box") << "" << "";
        // clang-format on
    }
    void answerFolderByKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, commandLine);
        TestEnv env;
        forms::get<Form10>().Combo1->setText(key);
        // An operation task number, set before Form9 is created; otherwise the button clicked
        // below could be hidden.
        Module1::sheet().currentQuestion = 42;
        Form9& w = forms::get<Form9>();
        w.Show();
        click(w.Command1);
        // The whole list is compared, so a second opening fails too. An empty commandLine becomes
        // an empty list, not a list holding one empty string.
        QCOMPARE(env.explorer.commandLines, commandLine.isEmpty() ? QStringList{} : QStringList{commandLine});
        // A missing answers folder is not one the candidate is asked to make.
        for (const platform::FolderContents contents : std::as_const(env.explorer.contents))
            QCOMPARE(contents, platform::FolderContents::Answers);
        QVERIFY(env.messageBox.shown.isEmpty());
        QVERIFY(env.shell.calls.isEmpty());
        QVERIFY(!forms::get<Form10>().isVisible());
        QCOMPARE(forms::get<Form10>().Combo1->text(), key); // read, never written
        QVERIFY(w.isVisible());
    }

    void analysisWindowKeepsStateUntilClosed()
    {
        TestEnv env;
        // Below 37, so the window is created with the answer button hidden.
        Module1::sheet().currentQuestion = 2;
        Form9& w = forms::get<Form9>();
        w.Text1->setText(QStringLiteral("(1)【操作步骤】"));
        w.showLinks(6);
        w.Show();
        w.Hide();
        // 37 would bring the button up if the window were created anew, and showLinks(1) after
        // showLinks(6) must not hide links 2 to 6. Together they show that Hide() keeps the
        // instance.
        Module1::sheet().currentQuestion = 37;
        forms::get<Form9>().showLinks(1);
        forms::get<Form9>().Show();
        // Links stay, and "查看答案" stays hidden: the window was not created again.
        for (int i = 1; i <= 6; ++i)
            QVERIFY(forms::get<Form9>().Label3(i)->isVisible());
        QVERIFY(!forms::get<Form9>().Command1->isVisible());
        click(forms::get<Form9>().Command2);
        // The unload is checked only after settle(). From the click on, w must not be used; the
        // window is fetched again through forms::get.
        settle();
        QVERIFY(!forms::isLoaded<Form9>());
        // This creates a new window while the question is still 37: the button appears, the links
        // are hidden again and the text set earlier is gone.
        forms::get<Form9>().Show();
        QVERIFY(forms::get<Form9>().Command1->isVisible());
        QVERIFY(!forms::get<Form9>().Label3(1)->isVisible());
        QCOMPARE(forms::get<Form9>().Text1->text(), QStringLiteral("Text1"));
    }

    void analysisTextIsGuarded()
    {
        TestEnv env;
        Form9& w = forms::get<Form9>();
        w.Text1->setText(QStringLiteral("操作步骤："));
        w.Show();
        QVERIFY(w.Text1->isReadOnly());
        // Read-only stops typing but not setText, which filled the box above.
        QTest::keyClicks(w.Text1, QStringLiteral("abc"));
        QCOMPARE(w.Text1->text(), QStringLiteral("操作步骤："));
        // The press goes to the viewport because a scroll area receives its mouse input there, not
        // on the outer widget.
        QTest::mousePress(w.Text1->viewport(), Qt::RightButton);
        auto* menu = w.findChild<QMenu*>(QStringLiteral("popmenu"));
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("禁止右键"));
        // Choosing the entry must leave the text as it was.
        menu->actions().first()->trigger();
        QCOMPARE(w.Text1->text(), QStringLiteral("操作步骤："));
        // An open popup menu captures mouse input, so it is closed before the test ends.
        menu->hide();
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SharedWindowsTest)
#include "test_shared_windows.moc"
