#include "support/fixture.h"
#include "common/forms/controls.h"
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QtTest>

TestEnv::TestEnv()
{
    Q_ASSERT(tempRoot.isValid());
    fileSystem = std::make_unique<platform::FileSystem>(tempRoot.path());
    QDir().mkpath(tempRoot.path() + QStringLiteral("/drive_c"));
    platform::install(platform::Services{&messageBox, &shell, &explorer, fileSystem.get(), &programs, &automation});
    clocks::install(&clock);
    platform::random::install(&random);
    Module1::resetForTests();
    forms::resetForTests();
    forms::setQuitHandler([this] { ++quitRequests; });
}

TestEnv::~TestEnv()
{
    forms::resetForTests();
    clocks::install(nullptr);
    platform::random::install(nullptr);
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

void verifyGuardedBox(Form& window, TextBox* box, const QString& item, bool editable)
{
    const QString before = box->text();
    QCOMPARE(box->isReadOnly(), !editable);
    if (!editable) {
        QTest::keyClicks(box, QStringLiteral("abc"));
        QCOMPARE(box->text(), before);
    }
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

QString localPath(TestEnv& env, const QString& windowsPath)
{
    return env.fileSystem->map(windowsPath);
}

void makeFolder(TestEnv& env, const QString& windowsPath)
{
    QVERIFY(QDir().mkpath(localPath(env, windowsPath)));
}

void makeFile(TestEnv& env, const QString& windowsPath)
{
    QFile f(localPath(env, windowsPath));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("candidate's work\n");
}

void touchFile(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

QStringList folderTree(TestEnv& env, const QString& windowsFolder)
{
    const QString root = localPath(env, windowsFolder);
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
        out << (it.fileInfo().isDir() ? relative : QStringLiteral("*") + relative);
    }
    out.sort();
    return out;
}
