#include "common/site.h"
#include "mockexam/form10_set_chooser.h"
#include "shared/data/analysis_links.h"
#include "shell/data/syllabus.h"
#include "shell/form59_main_menu.h"
#include "shell/form64_old_syllabus.h"
#include "shell/form70_syllabus.h"
#include "study/data/demo_links.h"
#include "study/form2_chapter_study.h"
#include "support/content_json.h"
#include "support/design_geometry.h"
#include "support/fixture.h"
#include <QApplication>
#include <QClipboard>
#include <QUrl>
#include <QtTest>

namespace {
QWidget* nextTabStop(QWidget* w)
{
    QWidget* n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus))
        n = n->nextInFocusChain();
    return n;
}

// The one instance of a shell window, by its class name.
Form& shellWindow(const QString& name)
{
    if (name == QLatin1String("Form59"))
        return forms::get<Form59>();
    if (name == QLatin1String("Form70"))
        return forms::get<Form70>();
    return forms::get<Form64>();
}

QColor buttonFace(const QWidget* w)
{
    return w->palette().color(QPalette::Button);
}

// The colour a button shows on screen beside its caption, just inside its edge.
QColor shownFace(QWidget* b)
{
    return b->grab().toImage().pixelColor(4, b->height() / 2);
}

// What a candidate sees of the main menu: every control's name, caption,
// place, visibility and colours, and the control holding the focus.
QStringList menuLook(Form59& menu)
{
    QStringList look;
    for (QWidget* w : menu.findChildren<QWidget*>()) {
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            caption = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            caption = l->text();
        const QRect g = w->geometry();
        look << QStringLiteral("%1 %2 %3,%4,%5,%6 %7 %8 %9")
                    .arg(w->objectName(), caption)
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height())
                    .arg(w->isVisible())
                    .arg(w->palette().color(QPalette::Button).name(), w->palette().color(QPalette::WindowText).name());
    }
    look << QStringLiteral("focus ") +
                (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    return look;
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
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu.Command7));
        QVERIFY(!menu.Image1->image().isNull());

        // Every button shows its back colour on screen: the three main ones
        // pale yellow, "退出" orange in the default font.
        for (Button* b : {menu.Command5, menu.Command2, menu.Command4}) {
            QCOMPARE(buttonFace(b), appearance::color(0xC0FFFF));
            QCOMPARE(shownFace(b), appearance::color(0xC0FFFF));
            QCOMPARE(b->font().pointSizeF(), 12.0);
        }
        QCOMPARE(shownFace(menu.Command7), appearance::color(0x80FF));
        QCOMPARE(menu.Command7->font(), QApplication::font(menu.Command7));
        // The link labels: blue and dark blue underlined text on lavender.
        QCOMPARE(menu.Label2->palette().color(QPalette::WindowText), appearance::color(0xFF0000));
        QCOMPARE(menu.Label5->palette().color(QPalette::WindowText), appearance::color(0xC00000));
        for (Label* l : {menu.Label2, menu.Label5}) {
            QCOMPARE(l->palette().color(QPalette::Window), appearance::color(0xFFC0C0));
            QVERIFY(l->font().underline());
            QCOMPARE(l->font().pointSizeF(), 9.0);
        }
        QVERIFY(menu.Label2->text().contains(QStringLiteral("网址：")));
        QVERIFY(menu.Label5->text().startsWith(QStringLiteral("联系邮箱：")));
        // Line2 to Line5 frame the three main buttons: 960, 5760 to 5880, 6720.
        QRect frame;
        for (const char* name : {"Line2", "Line3", "Line4", "Line5"})
            frame |= child<QWidget>(&menu, QString::fromLatin1(name))->geometry();
        QCOMPARE(frame.topLeft(), QPoint(twips::px(960), twips::px(5760)));
        QCOMPARE(frame.bottomRight(), QPoint(twips::px(5880), twips::px(6720)));
        for (Button* b : {menu.Command5, menu.Command2, menu.Command4})
            QVERIFY(frame.contains(b->geometry()));
    }

    // Places and sizes of the design, in twips (left, top, width, height);
    // an empty control stands for the window's client area.
    void designGeometry_data()
    {
        geometry::addColumns();
        const QString none;
        geometry::addRow("Form59", none, 0, 0, 7365, 7185);
        geometry::addRow("Form59", QStringLiteral("Image1"), 120, 0, 7230, 7230);
        geometry::addRow("Form59", QStringLiteral("Command5"), 1200, 6000, 1400, 495);
        geometry::addRow("Form59", QStringLiteral("Command2"), 2760, 6000, 1400, 495);
        geometry::addRow("Form59", QStringLiteral("Command4"), 4320, 6000, 1400, 495);
        geometry::addRow("Form59", QStringLiteral("Command7"), 6360, 6720, 615, 375);
        geometry::addRow("Form59", QStringLiteral("Label2"), 840, 6840, 2535, 255);
        geometry::addRow("Form59", QStringLiteral("Label5"), 3480, 6840, 2415, 255);
        geometry::addRow("Form70", QStringLiteral("Text1"), 0, 0, 10455, 8775);
        geometry::addRow("Form64", none, 0, 0, 10515, 8235);
        geometry::addRow("Form64", QStringLiteral("Text1"), 0, 0, 10455, 8175);
    }
    void designGeometry()
    {
        QFETCH(QString, window);
        TestEnv env;
        geometry::checkRow(shellWindow(window));
    }

    // After "考点练习" and the chapter study's "返回" the menu is a new
    // instance that looks exactly as at program start.
    void menuComesBackAsAtStart()
    {
        TestEnv env;
        forms::get<Form59>().Show();
        QTRY_VERIFY(QApplication::focusWidget());
        const QStringList atStart = menuLook(forms::get<Form59>());
        click(forms::get<Form59>().Command2);
        settle();
        QVERIFY(!forms::isLoaded<Form59>());
        click(forms::get<Form2>().Command3);
        settle();
        QVERIFY(!forms::isLoaded<Form2>());
        QCOMPARE(forms::loadCount(typeid(Form59)), 2);
        Form59& menu = forms::get<Form59>();
        QVERIFY(menu.isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu.Command7));
        QCOMPARE(menuLook(menu), atStart);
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
        // The syllabus does not follow the menu: it stays open when the
        // candidate goes on to the chapter study.
        click(menu.Command2);
        settle();
        QVERIFY(!forms::isLoaded<Form59>());
        QVERIFY(forms::get<Form70>().isVisible());
        QCOMPARE(forms::loadCount(typeid(Form70)), 2);
    }

    // The older syllabus: a complete window no other window opens.
    void olderSyllabusWindow()
    {
        TestEnv env;
        forms::get<Form64>().Show();
        forms::get<Form64>().Show();
        Form64& older = forms::get<Form64>();
        QCOMPARE(forms::loadCount(typeid(Form64)), 1);
        QVERIFY(older.isVisible());
        QCOMPARE(older.Text1->text(), syllabus::olderText());
        QVERIFY(older.Text1->text().startsWith(QString(28, QLatin1Char(' ')) + QStringLiteral("基本要求\r\n")));
        // It fills its own box and loads no other window.
        QCOMPARE(forms::loaded(), QList<Form*>{&older});
        // A sizable window with minimise and maximise boxes, unlike the fixed notices.
        QVERIFY(older.minimumSize() != older.maximumSize());
        QVERIFY(older.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(older.windowFlags() & Qt::WindowMaximizeButtonHint);
        older.close();
        settle();
        QVERIFY(!forms::isLoaded<Form64>());
        QCOMPARE(forms::get<Form64>().Text1->text(), syllabus::olderText());
        QCOMPARE(forms::loadCount(typeid(Form64)), 2);
    }

    // Typing, pasting or deleting in either syllabus changes nothing.
    void syllabusTextsCannotBeChanged()
    {
        TestEnv env;
        QApplication::clipboard()->setText(QStringLiteral("粘贴的文字"));
        for (TextBox* box : {forms::get<Form70>().Text1, forms::get<Form64>().Text1}) {
            box->window()->show();
            box->setFocus();
            const QString before = box->text();
            QTest::keyClicks(box, QStringLiteral("abc"));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(box->text(), before);
            QCOMPARE(box->toPlainText(), QString(before).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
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
        QCOMPARE(env.shell.calls[0].target, Form59::MakerWebPage());
        QCOMPARE(env.shell.calls[0].show, platform::Show::Maximized);
        QVERIFY(!env.shell.calls[0].hadOwner);
        QVERIFY(env.shell.calls[1].target.startsWith(QStringLiteral("mailto:")));
        QCOMPARE(env.shell.calls[1].show, platform::Show::Normal); // never hidden
        QCOMPARE(env.shell.calls[1].owner.data(), static_cast<QWidget*>(&menu));
    }

    // Every address the program opens lies below the one base address of
    // the content, on a domain reserved for examples until a real site
    // exists: the 779 demonstrations, the main menu's page and mail, and the
    // labels that show them. No link file names a host of its own.
    void oneSiteForEveryAddress()
    {
        TestEnv env;
        const QUrl base(site::address(), QUrl::StrictMode);
        QVERIFY(base.isValid());
        const QString host = base.host();
        const bool reserved = host == QLatin1String("example.com") || host.endsWith(QLatin1String(".example.com")) ||
                              host == QLatin1String("example.org") || host.endsWith(QLatin1String(".example.org")) ||
                              host == QLatin1String("example.net") || host.endsWith(QLatin1String(".example.net")) ||
                              host.endsWith(QLatin1String(".example"));
        QVERIFY2(reserved, qPrintable(host));

        QStringList addresses;
        for (const auto& link : shared::accessDemoLinkTable())
            addresses << link.address;
        for (const auto& link : shared::setDemoLinkTable())
            addresses << link.address;
        for (const auto& link : study::hintDemoLinkTable())
            addresses << link.address;
        QCOMPARE(addresses.size(), 61 + 471 + 247);
        for (const QString& address : std::as_const(addresses))
            QVERIFY2(address.startsWith(site::address()), qPrintable(address));
        for (const char* file : {"shell/access_links.json", "shell/set_links.json", "study/hint_links.json"})
            QVERIFY(!contentjson::object(QString::fromLatin1(file)).contains(QStringLiteral("site")));

        Form59& menu = forms::get<Form59>();
        QCOMPARE(Form59::MakerWebPage(), site::address());
        QCOMPARE(Form59::MakerMailLink(),
                 QStringLiteral("mailto:kf@") + host.mid(host.startsWith(QLatin1String("www.")) ? 4 : 0));
        QCOMPARE(menu.Label2->text(), QStringLiteral("诺万 网址：") + host);
        QCOMPARE(menu.Label5->text(), QStringLiteral("联系邮箱：") + Form59::MakerMailLink().mid(7));
    }
};

QTEST_MAIN(ShellWindowsTest)
#include "test_shell_windows.moc"
