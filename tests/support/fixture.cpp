#include "support/fixture.h"
#include "common/forms/controls.h"
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QtTest>

TestEnv::TestEnv()
{
    Q_ASSERT(tempRoot.isValid());
    fileSystem = std::make_unique<platform::FileSystem>(tempRoot.path());
    QDir().mkpath(tempRoot.path() + QStringLiteral("/drive_c"));
    platform::install(platform::Services{&messageBox, &shell, &explorer, fileSystem.get()});
    clocks::install(&clock);
    Module1::resetForTests();
    forms::resetForTests();
    forms::setQuitHandler([this] { ++quitRequests; });
}

TestEnv::~TestEnv()
{
    forms::resetForTests();
    clocks::install(nullptr);
    platform::install(platform::Services{});
    Module1::resetForTests();
}

QStringList TestEnv::messages() const
{
    QStringList out;
    for (const auto& m : messageBox.shown)
        out << m.text;
    return out;
}

void click(QAbstractButton* button)
{
    Q_ASSERT(button);
    button->click();
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void verifyGuardedBox(Form& window, TextBox* box, const QString& item)
{
    const QString before = box->text();
    QVERIFY(box->isReadOnly());
    QTest::keyClicks(box, QStringLiteral("abc"));
    QCOMPARE(box->text(), before);
    QTest::mousePress(box->viewport(), Qt::RightButton);
    auto* menu = window.findChild<QMenu*>(QStringLiteral("popmenu"));
    QVERIFY(menu && menu->isVisible());
    QCOMPARE(menu->title(), QStringLiteral("快捷菜单"));
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), item);
    menu->actions().first()->trigger();
    QCOMPARE(box->text(), before);
    QVERIFY(box->isEnabled());
    menu->hide();
}
