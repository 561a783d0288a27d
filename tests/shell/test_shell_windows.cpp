#include "shell/form59.h"
#include "shell/form64.h"
#include "shell/form70.h"
#include "shell/form9.h"
#include "shell/notices.h"
#include "support/fixture.h"
#include <QMenu>
#include <QtTest>

namespace {
QWidget* nextTabStop(QWidget* w)
{
    QWidget* n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus))
        n = n->nextInFocusChain();
    return n;
}
} // namespace

class ShellWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void mainMenuDesign()
    {
        TestEnv env;
        Form59& menu = forms::get<Form59>();
        menu.Show();
        QCOMPARE(menu.windowTitle(), QStringLiteral("Norvane考试题库全真练习软件_全面练习版"));
        QCOMPARE(menu.Command5->text(), QStringLiteral("考试大纲"));
        QCOMPARE(menu.Command2->text(), QStringLiteral("考点练习"));
        QCOMPARE(menu.Command4->text(), QStringLiteral("模拟考试"));
        QCOMPARE(menu.Command7->text(), QStringLiteral("退出"));
        // Left to right: 考试大纲, 考点练习, 模拟考试.
        QVERIFY(menu.Command5->x() < menu.Command2->x() && menu.Command2->x() < menu.Command4->x());
        QCOMPARE(menu.size(), QSize(491, 479));
        // Focus order 退出, 考点练习, 模拟考试, 考试大纲.
        QCOMPARE(nextTabStop(menu.Command7), menu.Command2);
        QCOMPARE(nextTabStop(menu.Command2), menu.Command4);
        QCOMPARE(nextTabStop(menu.Command4), menu.Command5);
        QVERIFY(!menu.Image1->pixmap().isNull());
    }

    void syllabusOpensOnce()
    {
        TestEnv env;
        Form59& menu = forms::get<Form59>();
        menu.Show();
        click(menu.Command5);
        click(menu.Command5);
        QCOMPARE(forms::loadCount(typeid(Form70)), 1);
        QVERIFY(forms::get<Form70>().isVisible());
        QVERIFY(menu.isVisible());
        QVERIFY(forms::get<Form70>().Text1->isReadOnly());
        // Closed and opened again: the same text, loaded afresh.
        const QString text = forms::get<Form70>().Text1->text();
        forms::get<Form70>().close();
        settle();
        QVERIFY(!forms::isLoaded<Form70>());
        click(menu.Command5);
        QCOMPARE(forms::loadCount(typeid(Form70)), 2);
        QCOMPARE(forms::get<Form70>().Text1->text(), text);
        QCOMPARE(forms::get<Form64>().windowTitle(), QStringLiteral("《计算机应用基础》考试大纲（最新版）"));
    }

    void exitAndCloseBoxEndTheRun()
    {
        TestEnv env;
        forms::get<Form59>().Show();
        click(forms::get<Form59>().Command7);
        QCOMPARE(env.quitRequests, 1);
        QVERIFY(!forms::isLoaded<Form59>());
        settle();
        forms::get<Form59>().Show();
        forms::get<Form70>().Show();
        forms::get<Form59>().close();
        QCOMPARE(env.quitRequests, 2);
        QVERIFY(!forms::isLoaded<Form70>());
    }

    void linkLabelsOpenThroughTheShell()
    {
        TestEnv env;
        Form59& menu = forms::get<Form59>();
        menu.Show();
        QTest::mouseClick(menu.Label2, Qt::LeftButton);
        QTest::mouseClick(menu.Label5, Qt::LeftButton);
        QCOMPARE(env.shell.calls.size(), 2);
        QCOMPARE(env.shell.calls[0].target, Form59::MakerWebPage);
        QCOMPARE(env.shell.calls[0].show, platform::Show::Maximized);
        QVERIFY(!env.shell.calls[0].hadOwner);
        QVERIFY(env.shell.calls[1].target.startsWith(QStringLiteral("mailto:")));
        QCOMPARE(env.shell.calls[1].show, platform::Show::Normal);   // never hidden
        QCOMPARE(env.shell.calls[1].owner.data(), static_cast<QWidget*>(&menu));
    }

    void notices_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("button");
        QTest::newRow("Form17") << "17" << "报警" << "  考试时间还有最后5分钟！" << "关闭窗口";
        QTest::newRow("Form18") << "18" << "考试结束" << "考试时间已到，请交卷！" << "确定";
        QTest::newRow("Form30") << "30" << "提示窗口" << "Label1" << "关闭";
        QTest::newRow("Form58") << "58" << "提示" << "   " << "关闭";
    }
    void notices()
    {
        QFETCH(QString, which);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QString, button);
        TestEnv env;
        auto run = [&](auto& form, auto isLoaded) {
            form.Show();
            QCOMPARE(form.windowTitle(), caption);
            QCOMPARE(form.Label1->text(), label);
            QCOMPARE(form.Command1->text(), button);
            // Nothing is cut off: the label's text fits its width.
            QVERIFY(form.Label1->fontMetrics().horizontalAdvance(label) <= form.Label1->width());
            click(form.Command1);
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
        QTest::newRow("operation task 37") << 37 << true;
        QTest::newRow("operation task 44") << 44 << true;
    }
    void analysisWindowLoad()
    {
        QFETCH(int, currentQuestion);
        QFETCH(bool, answerButton);
        TestEnv env;
        if (currentQuestion >= 0)
            Module1::sheet().currentQuestion = currentQuestion;
        Form9& w = forms::get<Form9>();
        w.Show();
        QCOMPARE(w.Command1->isVisible(), answerButton);
        for (int i = 1; i <= 6; ++i)
            QVERIFY(!w.Label3(i)->isVisible());
        QCOMPARE(w.Label1->text(), QStringLiteral("操作演示"));
        QVERIFY(w.Label1->isVisible());
    }

    void analysisWindowKeepsStateUntilClosed()
    {
        TestEnv env;
        Module1::sheet().currentQuestion = 2;
        Form9& w = forms::get<Form9>();
        w.Text1->setText(QStringLiteral("(1)【操作步骤】"));
        w.showLinks(6);
        w.Show();
        w.Hide();
        Module1::sheet().currentQuestion = 37;
        forms::get<Form9>().showLinks(1);
        forms::get<Form9>().Show();
        // Links stay, and "查看答案" stays hidden: the window was not created again.
        for (int i = 1; i <= 6; ++i)
            QVERIFY(forms::get<Form9>().Label3(i)->isVisible());
        QVERIFY(!forms::get<Form9>().Command1->isVisible());
        click(forms::get<Form9>().Command2);
        settle();
        QVERIFY(!forms::isLoaded<Form9>());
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
        QTest::keyClicks(w.Text1, QStringLiteral("abc"));
        QCOMPARE(w.Text1->text(), QStringLiteral("操作步骤："));
        QTest::mousePress(w.Text1->viewport(), Qt::RightButton);
        auto* menu = w.findChild<QMenu*>(QStringLiteral("popmenu"));
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("禁止右键"));
        menu->actions().first()->trigger();
        QCOMPARE(w.Text1->text(), QStringLiteral("操作步骤："));
        menu->hide();
    }
};

QTEST_MAIN(ShellWindowsTest)
#include "test_shell_windows.moc"
