/*
 * Checks what happens after a paper is handed in, from the timed processing window to the dialog
 * that leads into the review or out of the exam. A test loads its windows through forms::get,
 * moves a faked clock or clicks a button, then reads back labels, visibility and recorded
 * messages. The right password leads from Form24 to Form22 with the time bar Form20 beside it. For
 * the two answers in Form22, the life log shows which windows were loaded or unloaded, and in what
 * order.
 */
#include "banks/form72_written_bank_1_12.h"
#include "banks/form74_operation_bank_1_12.h"
#include "common/exam_constants.h"
#include "legacy/form63_legacy_operation.h"
#include "paper/form1_operation_panel.h"
#include "paper/form20_time_bar.h"
#include "paper/form22_review_or_leave.h"
#include "paper/form24_hand_in_processing.h"
#include "paper/form28_operation_section.h"
#include "paper/form68_cloze_section.h"
#include "paper_rows.h"
#include "typing/form34_exam_typing.h"
#include <QApplication>
#include <QtTest>

namespace {

// The window is made active so that typed keys and the focus check have a focused window to work
// on. The right password unloads it, so callers must not use the reference after that.
Form24& openProcessing()
{
    Form24& f = forms::get<Form24>();
    f.Show();
    QApplication::setActiveWindow(&f);
    return f;
}

} // namespace

class AfterHandInTest : public QObject {
    Q_OBJECT
private slots:
    // For five seconds only the heading; then the password entry, "结束" and
    // the hint, and every later tick the same again.
    void processingRevealsTheEntryAfterFiveSeconds()
    {
        TestEnv env;
        Form24& f = openProcessing();
        QCOMPARE(f.windowTitle(), QStringLiteral("Form24"));
        QCOMPARE(f.size(), QSize(twips::px(11415), twips::px(5445)));
        const QList<QWidget*> revealed{f.Text1, f.Command1, f.Label4};
        // 4999 ms and then 1 ms more test both sides of the 5000 ms limit, so a reveal that comes
        // early fails as surely as one that comes late.
        env.clock.advance(4999);
        QCOMPARE(f.Label1->text(), QStringLiteral("系统正在进行交卷处理，请稍候！"));
        for (QWidget* w : revealed)
            QVERIFY(!w->isVisible());
        env.clock.advance(1);
        QCOMPARE(f.Label1->text(), QStringLiteral("交卷正常，请监考老师输入结束密码："));
        for (QWidget* w : revealed)
            QVERIFY(w->isVisible());
        QCOMPARE(f.Label4->text(), QStringLiteral("提示：密码为：39076              真正考试时，由监考老师输入密码！"));
        QCOMPARE(f.Command1->text(), QStringLiteral("结束"));
        env.clock.advance(60000);
        QVERIFY(f.Timer2->isEnabled());
        QCOMPARE(f.Label1->text(), QStringLiteral("交卷正常，请监考老师输入结束密码："));
        // Whatever is typed shows as stars.
        QTest::keyClicks(f.Text1, QStringLiteral("39a"));
        // text() keeps the real characters, which the password check needs; displayText() is what
        // the screen shows.
        QCOMPARE(f.Text1->text(), QStringLiteral("39a"));
        QCOMPARE(f.Text1->displayText(), QStringLiteral("***"));
        QVERIFY(env.messages().isEmpty());
    }

    // The password compared whole and exactly.
    void endPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("39076") << QStringLiteral("39076") << true;
        // Would pass if the entry were trimmed before the comparison.
        QTest::newRow("with a blank") << QStringLiteral("39076 ") << false;
        QTest::newRow("full-width digits") << QStringLiteral("３９０７６") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("39075") << QStringLiteral("39075") << false;
    }
    void endPassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        TestEnv env;
        Form24& f = openProcessing();
        // The entry and its button stay hidden until these five seconds are over.
        env.clock.advance(5000);
        f.Text1->setText(typed);
        click(f.Command1);
        settle();
        if (!right) {
            QCOMPARE(env.messages(), QStringList{"输入的密码不正确！"});
            // A failed QCOMPARE leaves the function, so first() is not reached when no message
            // came.
            const platform::MessageRequest& box = env.messageBox.shown.first();
            QCOMPARE(box.title, exam::programTitle());
            QCOMPARE(box.buttons, platform::Buttons::Ok);
            QCOMPARE(box.icon, platform::Icon::None);
            QVERIFY(f.isVisible());
            QCOMPARE(f.Text1->text(), QString());
            QCOMPARE(f.focusWidget(), f.Text1);
            QVERIFY(!forms::isLoaded<Form22>() && !forms::isLoaded<Form20>());
            return;
        }
        QVERIFY(env.messages().isEmpty());
        QVERIFY(!forms::isLoaded<Form24>());
        // The bar is back, standing still: no time-up can end the review.
        Form20& bar = forms::get<Form20>();
        // forms::get loads a window that is not loaded yet, so only its visibility proves that the
        // program showed it.
        QVERIFY(bar.isVisible());
        QVERIFY(!bar.Timer1->isEnabled() && !bar.Timer2->isEnabled());
        // 200 * 63000 ms is 12,600,000 ms, or 210 minutes; a running bar would have moved off 89
        // long before.
        env.clock.advance(200 * 63000);
        QCOMPARE(bar.Label3->text(), QStringLiteral("89"));
        QVERIFY(env.messages().isEmpty());
        QVERIFY(forms::get<Form22>().isVisible());
    }

    // "是" with none of the paper's windows loaded: it loads those it writes,
    // shows none, and leaves the legacy window alone.
    void reviewLoadsWhatItWrites()
    {
        TestEnv env;
        Form22& dialog = forms::get<Form22>();
        dialog.Show();
        click(dialog.Command1);
        settle();
        Form16& single = forms::get<Form16>();
        Form35& multiple = forms::get<Form35>();
        Form1& compact = forms::get<Form1>();
        QCOMPARE(single.Label26->text(), QStringLiteral("退出"));
        QCOMPARE(multiple.Label26->text(), QStringLiteral("退出"));
        QCOMPARE(compact.Label46->text(), QStringLiteral("退出"));
        // isHidden() reads the button's own flag. isVisible() would be false for both buttons,
        // because their windows are not shown.
        QVERIFY(!single.Command8->isHidden());
        QVERIFY(multiple.Command8->isHidden());
        for (QWidget* w : std::initializer_list<QWidget*>{&single, &multiple, &compact})
            QVERIFY(!w->isVisible());
        // Asked with isLoaded, as forms::get would itself load the window.
        QVERIFY(!forms::isLoaded<Form63>());
        QVERIFY(!forms::isLoaded<Form22>());
        // Also guards the forms::get calls above: a window the click had not loaded would be
        // logged after "unload Form22".
        QCOMPARE(forms::lifeLog(),
                 (QStringList{"load Form22", "load Form16", "load Form35", "load Form1", "unload Form22"}));
    }

    // With the legacy window open, it is switched to review as well.
    void reviewSwitchesAnOpenLegacyWindow()
    {
        TestEnv env;
        Form63& legacy = forms::get<Form63>();
        // Its design shows the analysis button; hidden here, the review shows it again.
        legacy.Command2->setVisible(false);
        Form22& dialog = forms::get<Form22>();
        dialog.Show();
        click(dialog.Command1);
        settle();
        QCOMPARE(legacy.Label46->text(), QStringLiteral("退出"));
        QVERIFY(!legacy.Command2->isHidden());
        QVERIFY(!legacy.isVisible());
        // A count of 1 shows that the review changed the window already loaded and did not load it
        // afresh.
        QCOMPARE(forms::loadCount(typeid(Form63)), 1);
    }

    // "否" closes the paper's windows but the cloze section, the results and
    // the banks, in its order, and leads back to the mode window.
    void leaveClosesItsList()
    {
        TestEnv env;
        fillPaperRows();
        forms::get<Form68>().Hide();
        forms::get<Form71>().Hide();
        forms::get<Form72>().Hide();
        forms::get<Form74>().Hide();
        forms::get<Form1>();
        forms::get<Form16>();
        forms::get<Form28>();
        forms::get<Form34>();
        forms::get<Form35>();
        forms::get<Form63>();
        forms::get<Form20>().Show();
        Form22& dialog = forms::get<Form22>();
        dialog.Show();
        // Taken after the setup, so that only what the click unloads is compared. Loads are
        // filtered out, which is why Form21 is missing from the list.
        const int mark = int(forms::lifeLog().size());
        click(dialog.Command2);
        settle();
        QCOMPARE(unloadsSince(mark),
                 (QStringList{"Form1", "Form16", "Form28", "Form34", "Form35", "Form63", "Form20", "Form22"}));
        QVERIFY(forms::get<Form21>().isVisible());
        QVERIFY(forms::isLoaded<Form68>() && forms::isLoaded<Form71>());
        QVERIFY(forms::isLoaded<Form72>() && forms::isLoaded<Form74>());
    }

    void dialogText()
    {
        TestEnv env;
        Form22& dialog = forms::get<Form22>();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("提示"));
        QCOMPARE(dialog.Label1->text(),
                 QStringLiteral(
                     " 现在查看试题答案和试题评析吗？单击“是”按钮可以查看，单击“否”将退出考试。(真实考试没有此项)"));
        QCOMPARE(dialog.Command1->text(), QStringLiteral("是"));
        QCOMPARE(dialog.Command2->text(), QStringLiteral("否"));
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AfterHandInTest)
#include "test_after_hand_in.moc"
