/*
 * Builds the world a test runs in and supplies helpers to click, wait, make files and inspect the
 * result. The constructor installs the environment's own members as the program's services, so the
 * code under test reaches the fakes through the platform layer while the test reads the same
 * objects directly. Helpers that take a Windows path go through the environment's file system,
 * which maps it to a place under the temporary root.
 */
#include "support/fixture.h"
#include "common/forms/controls.h"
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QtTest>
#include <algorithm>
#include <utility>

TestEnv::TestEnv()
{
    Q_ASSERT(tempRoot.isValid());
    fileSystem = std::make_unique<platform::FileSystem>(tempRoot.path());
    QDir().mkpath(tempRoot.path() + QStringLiteral("/drive_c"));
    // Hands out pointers to members, so the services may be used only while this object lives, and
    // fileSystem must be built before its get() is taken here.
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
    // processEvents does not deliver deferred deletions while no event loop is running, so they
    // are sent by hand; the second round takes objects that the events in between released with
    // deleteLater.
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

// A failed QVERIFY marks the test as failed but returns only from this helper, so the caller's
// code goes on.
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

bool makeWindowsPath(platform::FileSystem& fs, const QString& windowsPath)
{
    // A path that leaves the root fails as a folder made there would, before
    // anything is made on the way to it.
    if (fs.map(windowsPath).isEmpty())
        return fs.createFolder(windowsPath);
    // Up from the folder asked for, one name at a time, to the first folder
    // that exists; a drive's own folder ("c:\\") is the last one tried.
    QStringList missing;
    QString path = windowsPath;
    while (!fs.folderExists(path)) {
        missing.prepend(path);
        qsizetype end = path.size();
        while (end > 0 && (path.at(end - 1) == QLatin1Char('\\') || path.at(end - 1) == QLatin1Char('/')))
            --end;
        const qsizetype cut =
            std::max(path.lastIndexOf(QLatin1Char('\\'), end - 1), path.lastIndexOf(QLatin1Char('/'), end - 1));
        if (end == 0 || cut < 0)
            break; // a relative name, or the drive itself
        path.truncate(cut + 1);
    }
    for (const QString& folder : std::as_const(missing))
        if (!fs.folderExists(folder) && !fs.createFolder(folder))
            return false;
    return true;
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
    // The iterator promises no order, so sorting makes the list comparable; '*' sorts ahead of
    // letters and digits.
    out.sort();
    return out;
}
