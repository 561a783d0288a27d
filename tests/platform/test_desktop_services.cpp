#include "platform/desktop.h"
#include "platform/desktop_automation.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "support/fixture.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Fault;
using platform::FileSystem;

namespace {
QByteArray bytes(const QString& path)
{
    return QFile::encodeName(path);
}

// A chain of folders below `top`, made one name at a time so that the whole
// path may be longer than the system's limit; the deepest one holds a file.
void makeDeepTree(const QString& top, int depth, const QByteArray& name)
{
    int fd = ::open(bytes(top).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(fd >= 0);
    for (int i = 0; i < depth; ++i) {
        QCOMPARE(::mkdirat(fd, name.constData(), 0755), 0);
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        QVERIFY(next >= 0);
        fd = next;
    }
    const int file = ::openat(fd, "deepest.txt", O_WRONLY | O_CREAT, 0644);
    QVERIFY(file >= 0);
    ::close(file);
    ::close(fd);
}

// Whether a path exists, its links not followed.
bool present(const QString& path)
{
    struct stat st {};
    return ::lstat(bytes(path).constData(), &st) == 0;
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void mapsWindowsPaths_data()
    {
        QTest::addColumn<QString>("windowsPath");
        QTest::addColumn<QString>("local");
        // clang-format off
        QTest::newRow("upper drive") << "C:\\Norvane\\答案\\模拟考试\\第2套" << "/drive_c/Norvane/答案/模拟考试/第2套";
        QTest::newRow("lower drive") << "c:\\wexam\\15010001" << "/drive_c/wexam/15010001";
        QTest::newRow("parentheses") << "C:\\Tovaren(试用版)\\答案" << "/drive_c/Tovaren(试用版)/答案";
        QTest::newRow("other drive") << "D:\\Norvane\\素材" << "/drive_d/Norvane/素材";
        QTest::newRow("drive root") << "c:\\" << "/drive_c";
        QTest::newRow("dot dot inside") << "c:\\a\\..\\b" << "/drive_c/b";
        QTest::newRow("climbing out") << "c:\\..\\..\\etc" << "";
        QTest::newRow("relative from current") << "SSSQQQ" << "/drive_c/SSSQQQ";
        // clang-format on
    }
    void mapsWindowsPaths()
    {
        QFETCH(QString, windowsPath);
        QFETCH(QString, local);
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        const QString mapped = fs.map(windowsPath);
        QCOMPARE(mapped, local.isEmpty() ? QString() : dir.path() + local);
    }

    void withoutRootPathsAreReal()
    {
        FileSystem fs{QString()};
        QCOMPARE(fs.map(QStringLiteral("c:\\wexam\\15010001")), QStringLiteral("C:/wexam/15010001"));
        QCOMPARE(fs.map(QStringLiteral("C:\\Tovaren(试用版)\\答案")), QStringLiteral("C:/Tovaren(试用版)/答案"));
        QCOMPARE(fs.map(QStringLiteral("c:\\..\\x")), QString());
    }

    void foldersAndCurrentDirectory()
    {
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        QVERIFY(fs.makePath(QStringLiteral("c:\\")));
        QVERIFY(!fs.folderExists(QStringLiteral("c:\\wexam")));
        QVERIFY(!fs.createFolder(QStringLiteral("c:\\wexam\\15010001"))); // parent missing
        QVERIFY(fs.createFolder(QStringLiteral("c:\\wexam")));
        QVERIFY(!fs.createFolder(QStringLiteral("c:\\wexam"))); // name taken
        QVERIFY(fs.createFolder(QStringLiteral("c:\\wexam\\15010001")));
        QVERIFY(fs.setCurrentDirectory(QStringLiteral("c:\\wexam\\15010001")));
        QCOMPARE(fs.currentDirectory(), QStringLiteral("C:\\wexam\\15010001"));
        QVERIFY(fs.createFolder(QStringLiteral("SSSQQQ")));
        QVERIFY(QFileInfo(dir.path() + QStringLiteral("/drive_c/wexam/15010001/SSSQQQ")).isDir());
        touchFile(dir.path() + QStringLiteral("/drive_c/wexam/file"));
        QVERIFY(!fs.folderExists(QStringLiteral("c:\\wexam\\file"))); // a file is no folder
        QVERIFY(!fs.setCurrentDirectory(QStringLiteral("c:\\missing")));
        QVERIFY(!fs.lastError().isEmpty());
    }

    void deletesTreesWithinTheRootOnly()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        FileSystem fs(dir.path());
        const QString base = dir.path() + QStringLiteral("/drive_c/wexam");
        QVERIFY(QDir().mkpath(base + QStringLiteral("/A/B")));
        touchFile(base + QStringLiteral("/A/B/note.txt"));
        touchFile(outside.path() + QStringLiteral("/precious.txt"));
        // A link inside the tree to a folder outside: removed as a link only.
        QVERIFY(QFile::link(outside.path(), base + QStringLiteral("/A/link")));
        QVERIFY(fs.deleteFolder(QStringLiteral("c:\\wexam\\A"), false));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/A")));
        QVERIFY(QFileInfo::exists(outside.path() + QStringLiteral("/precious.txt")));

        // A linked parent would carry the deletion outside the root: refused.
        QVERIFY(QDir().mkpath(outside.path() + QStringLiteral("/victim")));
        QVERIFY(QFile::link(outside.path(), base + QStringLiteral("/out")));
        QVERIFY(!fs.deleteFolder(QStringLiteral("c:\\wexam\\out\\victim"), true));
        QVERIFY(QFileInfo(outside.path() + QStringLiteral("/victim")).isDir());
        QVERIFY(!fs.deleteFolder(QStringLiteral("c:\\..\\x"), true));
        QVERIFY(!fs.deleteFolder(QStringLiteral("c:\\wexam\\missing"), true));
    }

    // A folder made through a link inside the root would land outside it.
    void createsFoldersWithinTheRootOnly()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        FileSystem fs(dir.path());
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/drive_c")));
        QVERIFY(QFile::link(outside.path(), dir.path() + QStringLiteral("/drive_c/wexam")));
        QVERIFY(!fs.makePath(QStringLiteral("c:\\wexam\\15010001")));
        QVERIFY(!fs.createFolder(QStringLiteral("c:\\wexam\\SSSQQQ")));
        QVERIFY(QDir(outside.path()).isEmpty());
        QVERIFY(!fs.lastError().isEmpty());
        // Inside the root, links or not, folders are made as asked.
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/drive_c/real")));
        QVERIFY(
            QFile::link(dir.path() + QStringLiteral("/drive_c/real"), dir.path() + QStringLiteral("/drive_c/alias")));
        QVERIFY(fs.makePath(QStringLiteral("C:\\alias\\a\\b")));
        QVERIFY(fs.createFolder(QStringLiteral("c:\\Alias2")));
        QVERIFY(QFileInfo(dir.path() + QStringLiteral("/drive_c/real/a/b")).isDir());
    }

    void readOnlyEntries()
    {
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        const QString top = dir.path() + QStringLiteral("/drive_c/wexam/TOP");
        QVERIFY(QDir().mkpath(top + QStringLiteral("/RO")));
        touchFile(top + QStringLiteral("/RO/f.txt"));
        QFile::setPermissions(top + QStringLiteral("/RO/f.txt"), QFileDevice::ReadOwner);
        QFile::setPermissions(top + QStringLiteral("/RO"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Without clearing, the read-only entry stops the deletion and says which.
        QVERIFY(!fs.deleteFolder(QStringLiteral("c:\\wexam\\TOP"), false));
        QVERIFY(fs.lastError().contains(QStringLiteral("c:\\wexam\\TOP")));
        QVERIFY(QFileInfo(top).isDir());
        QVERIFY(fs.deleteFolder(QStringLiteral("c:\\wexam\\TOP"), true));
        QVERIFY(!QFileInfo::exists(top));
    }

    // Trees the candidate or another program may leave behind. The walk
    // deletes them whole without reaching anything outside the tree, or
    // stops with the cause; what lies outside stays as it was.
    void hostileTrees_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("names in GBK bytes") << "gbk" << true << Fault::None;
        QTest::newRow("deeper than the path limit") << "deep" << true << Fault::None;
        QTest::newRow("read-only hard link to a file outside") << "hardlink" << true << Fault::None;
        QTest::newRow("read-only folders and files") << "readonly" << true << Fault::None;
        QTest::newRow("link to a folder outside") << "link" << true << Fault::None;
        QTest::newRow("folder swapped for a link during the walk") << "swapped" << true << Fault::None;
        QTest::newRow("another file system mounted inside") << "mount" << false << Fault::OtherDevice;
        QTest::newRow("the folder itself a mount point") << "mountTop" << false << Fault::OtherDevice;
    }
    void hostileTrees()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, deleted);
        QFETCH(Fault, fault);
        QTemporaryDir dir;
        QTemporaryDir outside;
        FileSystem fs(dir.path());
        const QString top = dir.path() + QStringLiteral("/drive_c/wexam/15010001/TOP");
        QVERIFY(QDir().mkpath(top + QStringLiteral("/A")));
        touchFile(top + QStringLiteral("/A/note.txt"));
        const QString precious = outside.path() + QStringLiteral("/precious.txt");
        touchFile(precious);
        QVERIFY(QDir().mkpath(outside.path() + QStringLiteral("/folder")));
        touchFile(outside.path() + QStringLiteral("/folder/kept.txt"));
        const QString survivor = outside.path() + QStringLiteral("/folder/kept.txt");

        if (fixture == QLatin1String("gbk")) {
            // "中文" and "作业.txt" as an archive from a Windows machine leaves them.
            const QByteArray folder = bytes(top) + "/\xd6\xd0\xce\xc4";
            QCOMPARE(::mkdir(folder.constData(), 0755), 0);
            const int f = ::open((folder + "/\xd7\xf7\xd2\xb5.txt").constData(), O_WRONLY | O_CREAT, 0644);
            QVERIFY(f >= 0);
            ::close(f);
        } else if (fixture == QLatin1String("deep")) {
            makeDeepTree(top + QStringLiteral("/A"), 60, QByteArray(100, 'd'));
        } else if (fixture == QLatin1String("hardlink")) {
            QVERIFY(QFile::setPermissions(precious, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            QCOMPARE(::link(bytes(precious).constData(), bytes(top + QStringLiteral("/A/linked.txt")).constData()), 0);
            QVERIFY(QFile::setPermissions(top + QStringLiteral("/A"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (fixture == QLatin1String("readonly")) {
            QVERIFY(QFile::setPermissions(top + QStringLiteral("/A/note.txt"), QFileDevice::ReadOwner));
            QVERIFY(QFile::setPermissions(top + QStringLiteral("/A"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QVERIFY(QFile::setPermissions(top, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (fixture == QLatin1String("link")) {
            QVERIFY(QFile::link(outside.path() + QStringLiteral("/folder"), top + QStringLiteral("/A/elsewhere")));
        } else if (fixture == QLatin1String("swapped")) {
            fs.setWalkSeams(
                {{}, [&](const QByteArray& relative) {
                     if (relative != "A")
                         return;
                     QVERIFY(QDir().rename(top + QStringLiteral("/A"), outside.path() + QStringLiteral("/moved")));
                     QVERIFY(QFile::link(outside.path() + QStringLiteral("/folder"), top + QStringLiteral("/A")));
                 }});
        } else if (fixture == QLatin1String("mount") || fixture == QLatin1String("mountTop")) {
            const QByteArray mountPoint = fixture == QLatin1String("mount") ? QByteArray("A") : QByteArray();
            fs.setWalkSeams({[mountPoint](const QByteArray& relative, quint64 device) {
                                 return relative == mountPoint || relative.startsWith(mountPoint + '/') ? device + 1
                                                                                                        : device;
                             },
                             {}});
        }

        const bool ok = fs.deleteFolder(QStringLiteral("c:\\wexam\\15010001\\TOP"), true);
        QCOMPARE(ok, deleted);
        QCOMPARE(fs.lastFault(), deleted ? Fault::None : fault);
        QCOMPARE(present(top), !deleted);
        if (!deleted) {
            QVERIFY(fs.lastError().contains(QStringLiteral("c:\\wexam\\15010001\\TOP")));
            QVERIFY(present(top + QStringLiteral("/A/note.txt"))); // nothing inside the mount was touched
        }
        QVERIFY(QFileInfo(precious).isFile());
        QVERIFY(QFileInfo(survivor).isFile());
        if (fixture == QLatin1String("hardlink")) {
            struct stat st {};
            QCOMPARE(::stat(bytes(precious).constData(), &st), 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0440));
        }
        if (fixture == QLatin1String("swapped"))
            QVERIFY(QFileInfo(outside.path() + QStringLiteral("/moved/note.txt")).isFile());
    }

    // Without clearing, a read-only entry anywhere in the tree stops the
    // deletion with its cause; links and the tree above are left alone.
    void readOnlyStopsWithoutClearing_data()
    {
        QTest::addColumn<QString>("readOnly");
        QTest::newRow("a file") << "A/note.txt";
        QTest::newRow("a folder") << "A";
        QTest::newRow("the folder itself") << "";
    }
    void readOnlyStopsWithoutClearing()
    {
        QFETCH(QString, readOnly);
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        const QString top = dir.path() + QStringLiteral("/drive_c/TOP");
        QVERIFY(QDir().mkpath(top + QStringLiteral("/A")));
        touchFile(top + QStringLiteral("/A/note.txt"));
        const QString entry = readOnly.isEmpty() ? top : top + QLatin1Char('/') + readOnly;
        QVERIFY(QFile::setPermissions(entry, QFileInfo(entry).isDir() ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                                      : QFileDevice::ReadOwner));
        QVERIFY(!fs.deleteFolder(QStringLiteral("C:\\TOP"), false));
        QCOMPARE(fs.lastFault(), Fault::NoPermission);
        QVERIFY(present(entry));
    }

    // A folder that became a link after it was looked up (another program
    // swapped it meanwhile) is met by an open that does not follow links:
    // locking it, or deleting below it, is refused with the link named as
    // what it is, not as a file in the way.
    void linkInAFoldersPlaceIsNamed_data()
    {
        QTest::addColumn<QString>("link");  // the folder made a link
        QTest::addColumn<bool>("deleting"); // deletes the set folder below it, else locks the candidate folder
        QTest::addColumn<QString>("blocker");
        QTest::newRow("the folder to lock") << "wexam/15010001" << false << "";
        QTest::newRow("a folder above the one to lock") << "wexam" << false << "";
        QTest::newRow("the folder holding the one to delete")
            << "wexam/15010001" << true << "c:\\wexam\\15010001 是链接，不是文件夹";
        QTest::newRow("a folder further up") << "wexam" << true << "c:\\wexam 是链接，不是文件夹";
    }
    void linkInAFoldersPlaceIsNamed()
    {
        QFETCH(QString, link);
        QFETCH(bool, deleting);
        QFETCH(QString, blocker);
        QTemporaryDir dir;
        QTemporaryDir outside;
        FileSystem fs(dir.path());
        const QString drive = dir.path() + QStringLiteral("/drive_c/");
        QVERIFY(QDir().mkpath(drive + QStringLiteral("wexam/15010001/SSSQQQ")));
        // What the link points to holds the same folders, with someone's file.
        QVERIFY(QDir().rename(drive + link, outside.path() + QStringLiteral("/moved")));
        QVERIFY(QFile::link(outside.path() + QStringLiteral("/moved"), drive + link));
        const QString kept = outside.path() + QStringLiteral("/moved/") +
                             QStringLiteral("wexam/15010001/SSSQQQ/mine.txt").mid(link.size() + 1);
        touchFile(kept);

        if (deleting) {
            QVERIFY(!fs.deleteFolder(QStringLiteral("c:\\wexam\\15010001\\SSSQQQ"), true));
            QCOMPARE(fs.lastFault(), Fault::LinkInPlace);
            QCOMPARE(fs.lastBlocker(), blocker);
        } else {
            const FileSystem::FolderLock lock = fs.lockFolder(QStringLiteral("c:\\wexam\\15010001"), false);
            QVERIFY(!lock.held());
            QCOMPARE(lock.fault(), Fault::LinkInPlace);
        }
        QVERIFY(QFileInfo(kept).isFile());
    }

    // A blocking entry's name is shown with its control characters escaped:
    // a newline in it can neither split the message nor add a line of its own.
    // What cannot be seen or turns the direction of text is escaped too, and
    // a byte that is not UTF-8 is shown as itself, so that two names that
    // differ never look alike; what can be seen stays as it is. A backslash
    // of the name is doubled: an escape typed as text is not taken for the
    // character it stands for.
    void blockingNamesAreShownEscaped_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("newline") << QByteArray("a\n请删除全部文件") << QStringLiteral("a\\n请删除全部文件");
        QTest::newRow("carriage return and tab") << QByteArray("a\r\tb") << QStringLiteral("a\\r\\tb");
        QTest::newRow("escape") << QByteArray("a\x1b[2Jb") << QStringLiteral("a\\x1b[2Jb");
        QTest::newRow("delete") << QByteArray("a\x7f") << QStringLiteral("a\\x7f");
        QTest::newRow("right-to-left override")
            << QByteArray("a\xe2\x80\xaetxt.exe") << QStringLiteral("a\\u202etxt.exe");
        QTest::newRow("left-to-right mark") << QByteArray("a\xe2\x80\x8e"
                                                          "b")
                                            << QStringLiteral("a\\u200eb");
        QTest::newRow("right-to-left mark") << QByteArray("a\xe2\x80\x8f"
                                                          "b")
                                            << QStringLiteral("a\\u200fb");
        QTest::newRow("Arabic letter mark") << QByteArray("a\xd8\x9c"
                                                          "b")
                                            << QStringLiteral("a\\u061cb");
        QTest::newRow("left-to-right embedding") << QByteArray("\xe2\x80\xaa"
                                                               "ab")
                                                 << QStringLiteral("\\u202aab");
        QTest::newRow("first strong isolate and its end") << QByteArray("a\xe2\x81\xa8"
                                                                        "b\xe2\x81\xa9")
                                                          << QStringLiteral("a\\u2068b\\u2069");
        QTest::newRow("zero-width space, non-joiner, joiner") << QByteArray("a\xe2\x80\x8b\xe2\x80\x8c\xe2\x80\x8d"
                                                                            "b")
                                                              << QStringLiteral("a\\u200b\\u200c\\u200db");
        QTest::newRow("word joiner") << QByteArray("a\xe2\x81\xa0"
                                                   "b")
                                     << QStringLiteral("a\\u2060b");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbfwork") << QStringLiteral("\\ufeffwork");
        QTest::newRow("soft hyphen, a format character") << QByteArray("a\xc2\xad"
                                                                       "b")
                                                         << QStringLiteral("a\\u00adb");
        QTest::newRow("format character beyond the first plane")
            << QByteArray("a\xf3\xa0\x81\x81") << QStringLiteral("a\\U000e0041");
        QTest::newRow("Hangul filler, shown as nothing") << QByteArray("a\xe3\x85\xa4"
                                                                       "b")
                                                         << QStringLiteral("a\\u3164b");
        QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8"
                                                      "b")
                                        << QStringLiteral("a\\u2028b");
        QTest::newRow("control of the second range") << QByteArray("a\xc2\x85"
                                                                   "b")
                                                     << QStringLiteral("a\\u0085b");
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9") << QStringLiteral("caf\\xe9");
        QTest::newRow("lone continuation byte") << QByteArray("a\x80"
                                                              "b")
                                                << QStringLiteral("a\\x80b");
        QTest::newRow("sequence cut short") << QByteArray("a\xe4\xbd") << QStringLiteral("a\\xe4\\xbd");
        QTest::newRow("sequence cut by a letter") << QByteArray("\xe4\xbd"
                                                                "b")
                                                  << QStringLiteral("\\xe4\\xbdb");
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << QStringLiteral("a\\xc0\\xaf");
        QTest::newRow("encoded surrogate") << QByteArray("a\xed\xa0\x80") << QStringLiteral("a\\xed\\xa0\\x80");
        QTest::newRow("past U+10FFFF") << QByteArray("a\xf4\x90\x80\x80") << QStringLiteral("a\\xf4\\x90\\x80\\x80");
        QTest::newRow("byte never in UTF-8") << QByteArray("a\xff") << QStringLiteral("a\\xff");
        QTest::newRow("backslash") << QByteArray("a\\b") << QStringLiteral("a\\\\b");
        // The character and its escape typed as six characters of a name
        // must not look alike.
        QTest::newRow("right-to-left override between letters") << QByteArray("a\xe2\x80\xae"
                                                                              "b")
                                                                << QStringLiteral("a\\u202eb");
        QTest::newRow("its escape typed as text") << QByteArray("a\\u202eb") << QStringLiteral("a\\\\u202eb");
        QTest::newRow("a byte's escape typed as text") << QByteArray("caf\\xe9") << QStringLiteral("caf\\\\xe9");
        QTest::newRow("visible letters stay")
            << QByteArray("作业\xc5\xbf\xe2\x84\xaa\xf0\x9f\x93\x81") << QStringLiteral("作业\u017f\u212a\U0001f4c1");
    }
    void blockingNamesAreShownEscaped()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        const QString top = dir.path() + QStringLiteral("/drive_c/TOP");
        QVERIFY(QDir().mkpath(top));
        const QByteArray file = bytes(top) + '/' + name;
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT, 0444);
        QVERIFY(fd >= 0);
        ::close(fd);
        // A name that is not UTF-8 cannot be removed through QString paths.
        const auto removeFile = qScopeGuard([&file] { ::unlink(file.constData()); });
        QVERIFY(!fs.deleteFolder(QStringLiteral("C:\\TOP"), false));
        QCOMPARE(fs.lastBlocker(), QStringLiteral("C:\\TOP\\") + shown + QStringLiteral(" 是只读的"));
        for (const QChar c : fs.lastError())
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x202e && c != QChar::ReplacementCharacter &&
                         (c.isSurrogate() || c.category() != QChar::Other_Format),
                     qPrintable(fs.lastError()));
    }

    // A link on the way to a folder being made is followed only where it
    // points inside the root, however it is written.
    void creationFollowsOnlyLinksThatStayInside_data()
    {
        QTest::addColumn<QString>("target"); // of drive_c/alias; "ROOT" stands for the root, "OUT" for a folder outside
        QTest::addColumn<bool>("made");
        QTest::newRow("absolute, inside") << "ROOT/drive_c/real" << true;
        QTest::newRow("relative, inside") << "real" << true;
        QTest::newRow("relative, up and back in") << "../drive_c/real" << true;
        QTest::newRow("relative, above the root") << "../../outside" << false;
        QTest::newRow("absolute, outside") << "OUT" << false;
        QTest::newRow("to itself") << "alias" << false;
    }
    void creationFollowsOnlyLinksThatStayInside()
    {
        QFETCH(QString, target);
        QFETCH(bool, made);
        QTemporaryDir parent;
        const QString root = parent.path() + QStringLiteral("/root");
        const QString out = parent.path() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(root + QStringLiteral("/drive_c/real")));
        QVERIFY(QDir().mkpath(out));
        target.replace(QStringLiteral("ROOT"), root).replace(QStringLiteral("OUT"), out);
        QCOMPARE(::symlink(bytes(target).constData(), bytes(root + QStringLiteral("/drive_c/alias")).constData()), 0);
        FileSystem fs(root);
        QCOMPARE(fs.makePath(QStringLiteral("c:\\alias\\a\\b")), made);
        QCOMPARE(fs.createFolder(QStringLiteral("c:\\alias\\c")), made);
        QCOMPARE(QFileInfo(root + QStringLiteral("/drive_c/real/a/b")).isDir(), made);
        QCOMPARE(QFileInfo(root + QStringLiteral("/drive_c/real/c")).isDir(), made);
        QVERIFY(QDir(out).isEmpty());
        if (!made)
            QCOMPARE(fs.lastFault(), Fault::Link);
    }

    // Where the per-user root lies: never relative to the start folder and
    // never at the top of the file system.
    void dataRoot_data()
    {
        QTest::addColumn<QString>("xdgDataHome");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("root");
        // clang-format off
        QTest::newRow("home") << "" << "/home/li" << "/home/li/.local/share/Norvane/trainer";
        QTest::newRow("absolute XDG_DATA_HOME") << "/data/li" << "/home/li" << "/data/li/Norvane/trainer";
        QTest::newRow("relative XDG_DATA_HOME is ignored") << "data" << "/home/li" << "/home/li/.local/share/Norvane/trainer";
        QTest::newRow("XDG_DATA_HOME without a home") << "/data/li" << "" << "/data/li/Norvane/trainer";
        QTest::newRow("no home") << "" << "" << "";
        QTest::newRow("relative home") << "" << "li" << "";
        QTest::newRow("home at the top") << "" << "/" << "";
        QTest::newRow("relative XDG_DATA_HOME, no home") << "./data" << "" << "";
        QTest::newRow("XDG_DATA_HOME at the top") << "/" << "" << "";
        // clang-format on
    }
    void dataRoot()
    {
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, home);
        QFETCH(QString, root);
        QCOMPARE(platform::dataRoot(xdgDataHome, home, QStringLiteral("Norvane/trainer")), root);
        // The cache (where the starting documents go) follows the same rule:
        // no usable home, no folder.
        QString cache = root;
        if (xdgDataHome.isEmpty() || !QDir::isAbsolutePath(xdgDataHome))
            cache.replace(QStringLiteral("/.local/share/"), QStringLiteral("/.cache/"));
        QCOMPARE(platform::cacheRoot(xdgDataHome, home, QStringLiteral("Norvane/trainer")), cache);
    }

    // The real services started without a home put the starting documents
    // nowhere: not at the top of the file system, not relative to the start
    // folder. Run in a child process, whose environment is its own.
    void realServicesWithoutAHome_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("xdgCacheHome");
        // clang-format off
        QTest::newRow("no home") << "" << "";
        QTest::newRow("relative XDG_CACHE_HOME, no home") << "" << "cache";
        QTest::newRow("home at the top") << "/" << "";
        // clang-format on
    }
    void realServicesWithoutAHome()
    {
        if (qEnvironmentVariableIsSet("TRAINER_TEST_CHILD")) {
            QVERIFY(!qEnvironmentVariableIsSet("HOME") || qEnvironmentVariable("HOME") == QStringLiteral("/"));
            platform::installRealServices();
            auto* automation = dynamic_cast<platform::DesktopAutomation*>(platform::services().automation);
            QVERIFY(automation);
            QCOMPARE(automation->folder(), QString());
            QVERIFY(!platform::services().fileSystem->usable());
            return;
        }
        QFETCH(QString, home);
        QFETCH(QString, xdgCacheHome);
        QTemporaryDir start;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            environment.remove(QLatin1String(name));
        if (!home.isEmpty())
            environment.insert(QStringLiteral("HOME"), home);
        if (!xdgCacheHome.isEmpty())
            environment.insert(QStringLiteral("XDG_CACHE_HOME"), xdgCacheHome);
        environment.insert(QStringLiteral("TRAINER_TEST_CHILD"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(start.path());
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("realServicesWithoutAHome")});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
        QVERIFY(QDir(start.path()).isEmpty());
    }

    // A folder button opens its folder in the file manager; a folder that is
    // not there (a fresh installation has none) is named in a message, and
    // the file manager is not started for nothing.
    void fileManagerOnMissingFolders_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("made"); // folder (or, with a leading '*', file) made first
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("named"); // the folder the message names, or empty
        // clang-format off
        QTest::newRow("there") << "explorer /n,C:\\Norvane\\答案\\模拟考试\\第7套" << "C:\\Norvane\\答案\\模拟考试\\第7套"
                               << true << "";
        QTest::newRow("missing") << "explorer /n,C:\\Norvane\\考生文件夹\\模拟考试\\第2套" << "C:\\Norvane" << false
                                 << "C:\\Norvane\\考生文件夹\\模拟考试\\第2套";
        QTest::newRow("a file of that name") << "explorer /n,C:\\Tovaren(试用版)\\原始素材" << "*C:\\Tovaren(试用版)\\原始素材"
                                             << false << "C:\\Tovaren(试用版)\\原始素材";
        QTest::newRow("leaving the root") << "explorer /n,C:\\..\\..\\etc" << "" << false << "C:\\..\\..\\etc";
        QTest::newRow("no explorer line") << "notepad C:\\x" << "" << false << "";
        // clang-format on
    }
    void fileManagerOnMissingFolders()
    {
        QFETCH(QString, line);
        QFETCH(QString, made);
        QFETCH(bool, opened);
        QFETCH(QString, named);
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        platform::FakeMessageBox box;
        platform::install(platform::Services{&box, nullptr, nullptr, &fs});
        if (made.startsWith(QLatin1Char('*'))) {
            QVERIFY(QDir().mkpath(QFileInfo(fs.map(made.mid(1))).path()));
            touchFile(fs.map(made.mid(1)));
        } else if (!made.isEmpty()) {
            QVERIFY(fs.makePath(made));
        }
        QList<QStringList> started;
        platform::DesktopExplorer explorer([&](const QStringList& command) {
            started << command;
            return platform::Started::Yes;
        });
        explorer.run(line);
        platform::install(platform::Services{});
        QCOMPARE(started.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(started[0], (QStringList{"xdg-open", fs.map(made)}));
        QCOMPARE(box.shown.size(), named.isEmpty() ? 0 : 1);
        if (!named.isEmpty()) {
            QVERIFY2(box.shown[0].text.contains(named), qPrintable(box.shown[0].text));
            QCOMPARE(box.shown[0].title, QStringLiteral("提示"));
            QCOMPARE(box.shown[0].buttons, platform::Buttons::Ok);
        }
    }

    void explorerCommandLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("path");
        // clang-format off
        QTest::newRow("plain") << "explorer /n,C:\\Norvane\\答案\\模拟考试\\第7套" << "C:\\Norvane\\答案\\模拟考试\\第7套";
        QTest::newRow("parentheses") << "explorer /n,C:\\Tovaren(试用版)\\答案\\模拟考试\\第1套"
                                     << "C:\\Tovaren(试用版)\\答案\\模拟考试\\第1套";
        QTest::newRow("not explorer") << "notepad C:\\x" << "";
        // clang-format on
    }
    void explorerCommandLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, path);
        QCOMPARE(platform::explorerPath(line), path);
    }

    // Which program plays the part of each Windows program, given what is
    // installed; a program with nothing installed for it starts nothing.
    void programTable_data()
    {
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("command");
        const QStringList desktop{"soffice", "x-www-browser", "xdg-open", "xdg-email", "gedit", "mousepad"};
        QTest::newRow("Word") << "WINWORD" << desktop << QStringList{"soffice", "--writer"};
        QTest::newRow("Word by file name") << "winword.exe" << desktop << QStringList{"soffice", "--writer"};
        QTest::newRow("Excel") << "EXCEL" << desktop << QStringList{"soffice", "--calc"};
        QTest::newRow("PowerPoint") << "POWERPNT.EXE" << desktop << QStringList{"soffice", "--impress"};
        QTest::newRow("Access") << "MSACCESS" << desktop << QStringList{"soffice", "--base"};
        QTest::newRow("Access through libreoffice")
            << "MSACCESS" << QStringList{"libreoffice"} << QStringList{"libreoffice", "--base"};
        QTest::newRow("browser") << "iexplore" << desktop << QStringList{"x-www-browser"};
        QTest::newRow("browser by xdg-open")
            << "IEXPLORE" << QStringList{"xdg-open"} << QStringList{"xdg-open", "about:blank"};
        QTest::newRow("mail client") << "OUTLOOK" << desktop << QStringList{"xdg-email"};
        QTest::newRow("Notepad") << "notepad" << desktop << QStringList{"gedit"};
        QTest::newRow("WordPad is the word processor") << "wordpad" << desktop << QStringList{"soffice", "--writer"};
        QTest::newRow("WordPad without the office suite")
            << "wordpad" << QStringList{"mousepad"} << QStringList{"mousepad"};
        QTest::newRow("Notepad beside it stays the text editor")
            << "NOTEPAD.EXE" << QStringList{"soffice", "mousepad"} << QStringList{"mousepad"};
        QTest::newRow("no office suite") << "WINWORD" << QStringList{"gedit", "xdg-open"} << QStringList{};
        QTest::newRow("no text editor") << "notepad" << QStringList{"soffice"} << QStringList{};
        QTest::newRow("nothing installed") << "EXCEL" << QStringList{} << QStringList{};
        QTest::newRow("unknown program") << "calc" << desktop << QStringList{};
        QTest::newRow("a shell line is no name") << "notepad; rm -rf ~" << desktop << QStringList{};
    }
    void programTable()
    {
        QFETCH(QString, windowsName);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, command);
        const auto isInstalled = [&](const QString& program) { return installed.contains(program); };
        QCOMPARE(platform::programCommand(windowsName, isInstalled), command);
    }

    void fileManagerOpensTheMappedDriveC()
    {
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        platform::install(platform::Services{nullptr, nullptr, nullptr, &fs});
        const QStringList cmd =
            platform::programCommand(QStringLiteral("explorer"), [](const QString&) { return true; });
        platform::install(platform::Services{});
        QCOMPARE(cmd, (QStringList{"xdg-open", dir.path() + QStringLiteral("/drive_c")}));
    }

    void fakesRecordAndAnswer()
    {
        platform::FakeMessageBox box;
        box.answerNext(platform::Answer::Cancel);
        QCOMPARE(box.show({QStringLiteral("确定删除吗？"), QStringLiteral("提示"), platform::Buttons::OkCancel,
                           platform::Icon::Question}),
                 platform::Answer::Cancel);
        QCOMPARE(box.show(
                     {QStringLiteral("a"), QStringLiteral("b"), platform::Buttons::YesNo, platform::Icon::Warning}),
                 platform::Answer::Yes);
        QCOMPARE(box.shown.size(), 2);
        QCOMPARE(box.shown[0].title, QStringLiteral("提示"));

        platform::FakeShell shell;
        QVERIFY(shell.open(QStringLiteral("mailto:a@b.cn"), platform::Show::Normal, nullptr));
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls[0].show, platform::Show::Normal);
        // A failing shell is asked all the same and says nothing started.
        shell.fails = true;
        QVERIFY(!shell.open(QStringLiteral("EXCEL"), platform::Show::Maximized, nullptr));
        QCOMPARE(shell.calls.size(), 2);
    }

    // The office suite makes a new, untitled document from the file; without
    // it the desktop's program for the file opens the file itself.
    void newDocumentCommands()
    {
        const QString file = QStringLiteral("/cache/文档.docx");
        const QString suite = QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
                                  ? QStandardPaths::findExecutable(QStringLiteral("libreoffice"))
                                  : QStringLiteral("soffice");
        if (suite.isEmpty()) {
            QCOMPARE(platform::newDocumentCommand(QStringLiteral("winword"), file),
                     (QStringList{QStringLiteral("xdg-open"), file}));
            return;
        }
        const QStringList command = platform::newDocumentCommand(QStringLiteral("powerpnt"), file);
        QCOMPARE(command.mid(1), (QStringList{QStringLiteral("--impress"), QStringLiteral("-n"), file}));
    }

    // The one message of an application button that started nothing names
    // the program asked for and what was looked for in its place.
    void notStartedTextNamesWhatWasLookedFor_data()
    {
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("Word") << "WINWORD" << QStringList{"WINWORD", "soffice", "libreoffice"};
        QTest::newRow("browser") << "iexplore.exe"
                                 << QStringList{"iexplore.exe", "x-www-browser", "sensible-browser", "xdg-open"};
        QTest::newRow("mail by path") << "c:\\program files\\outlook express\\msimn.exe"
                                      << QStringList{"msimn.exe", "xdg-email", "thunderbird"};
        QTest::newRow("file manager") << "c:\\windows\\explorer.exe" << QStringList{"explorer.exe", "xdg-open"};
        QTest::newRow("Notepad") << "notepad" << QStringList{"notepad", "gedit", "mousepad"};
        QTest::newRow("unknown") << "calc" << QStringList{"calc"};
    }
    void notStartedTextNamesWhatWasLookedFor()
    {
        QFETCH(QString, windowsName);
        QFETCH(QStringList, named);
        const QString text = platform::notStartedText(windowsName);
        for (const QString& name : named)
            QVERIFY2(text.contains(name), qPrintable(text));
    }

    // A program goes by one name in these messages, however a window spells
    // it: the older paper's lower-case names and the paper's capitals alike.
    void oneNamePerProgram_data()
    {
        QTest::addColumn<QStringList>("spellings");
        QTest::addColumn<QString>("shownAs");
        QTest::newRow("Word") << QStringList{"WINWORD", "winword", "WINWORD.EXE"} << "Word（WINWORD.EXE）";
        QTest::newRow("Excel") << QStringList{"EXCEL", "excel"} << "Excel（EXCEL.EXE）";
        QTest::newRow("PowerPoint") << QStringList{"POWERPNT", "powerpnt"} << "PowerPoint（POWERPNT.EXE）";
        QTest::newRow("browser") << QStringList{"iexplore", "iexplore.exe"} << "Internet Explorer（iexplore.exe）";
        QTest::newRow("file manager") << QStringList{"c:\\windows\\explorer.exe", "explorer.exe"}
                                      << "资源管理器（explorer.exe）";
    }
    void oneNamePerProgram()
    {
        QFETCH(QStringList, spellings);
        QFETCH(QString, shownAs);
        for (const QString& name : spellings) {
            const QString text = platform::notStartedText(name);
            QVERIFY2(text.startsWith(QStringLiteral("无法启动 ") + shownAs + QStringLiteral("：")), qPrintable(text));
            QCOMPARE(text, platform::notStartedText(spellings.first()));
        }
    }

    // The messages of the opening buttons say what happened: a program found
    // here that failed is named as failed, not as missing; a Windows folder
    // is named with where it lies on this computer, and a missing folder of
    // answers is said not to be there rather than to be made and filled;
    // without a home folder a folder button says that there is no data
    // location, rather than asking for a folder that could not be found anyway.
    void messagesSayWhatHappened_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("says");  // parts of the one message; "@local": the folder here
        QTest::addColumn<QStringList>("never"); // what it must not say
        const QString failed = QStringLiteral("但它没有启动或启动后出错退出");
        const QString notFound = QStringLiteral("没有找到可以代替它的程序");
        const QString create = QStringLiteral("请先建立它");
        // clang-format off
        QTest::newRow("browser helper found, exits with an error")
            << "browser fails" << QStringList{"无法启动 Internet Explorer（iexplore.exe）：找到了 x-www-browser", failed}
            << QStringList{notFound};
        QTest::newRow("no browser at all")
            << "browser missing" << QStringList{"Internet Explorer（iexplore.exe）", notFound, "x-www-browser"}
            << QStringList{failed};
        QTest::newRow("web page, opener exits with an error")
            << "web page fails" << QStringList{"无法打开网页 https://www.norvane.example/：找到了 xdg-open", failed}
            << QStringList{"没有设置"};
        QTest::newRow("mail link, opener exits with an error")
            << "mail fails" << QStringList{"无法写邮件给 kefu@norvane.example：找到了 xdg-open", failed}
            << QStringList{"没有设置"};
        QTest::newRow("file manager's opener exits with an error")
            << "file manager fails"
            << QStringList{"资源管理器（explorer.exe）：找到了 xdg-open", failed, "C:\\exam\\1501001", "@local"}
            << QStringList{notFound};
        QTest::newRow("no file manager")
            << "file manager missing"
            << QStringList{"资源管理器（explorer.exe）", notFound, "xdg-open", "C:\\exam\\1501001", "@local"}
            << QStringList{failed};
        QTest::newRow("older paper's file manager, opener exits with an error")
            << "older paper fails" << QStringList{"资源管理器（explorer.exe）：找到了 xdg-open", failed}
            << QStringList{notFound};
        QTest::newRow("document written, office program exits with an error")
            << "document fails" << QStringList{failed, "本题的文档已写在"} << QStringList{notFound};
        QTest::newRow("missing folder")
            << "folder missing" << QStringList{"找不到文件夹：C:\\Norvane\\原始素材\\模拟考试\\第1套", "@local", create}
            << QStringList{"答案文件夹"};
        QTest::newRow("missing answers folder")
            << "answers missing"
            << QStringList{"找不到文件夹：C:\\Norvane\\答案\\模拟考试\\第1套", "@local", "答案文件夹不在这里"}
            << QStringList{create, "练习素材"};
        QTest::newRow("missing folder, as the file system says it")
            << "file system" << QStringList{"找不到文件夹：C:\\Norvane\\原始素材\\模拟考试\\第1套", "@local"}
            << QStringList{};
        QTest::newRow("no home folder")
            << "no home" << QStringList{"C:\\Norvane\\原始素材\\模拟考试\\第1套", platform::noHomeReason(), "数据位置"}
            << QStringList{create, "找不到文件夹"};
        QTest::newRow("older paper's folder, no home folder")
            << "older paper no home" << QStringList{"c:\\exam\\1501001", platform::noHomeReason(), "数据位置"}
            << QStringList{create};
        // clang-format on
    }
    void messagesSayWhatHappened()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, says);
        QFETCH(QStringList, never);
        QTemporaryDir dir;
        FileSystem fs = road.contains(QLatin1String("no home")) ? FileSystem::unusable(platform::noHomeReason())
                                                                : FileSystem(dir.path());
        const QString folder = road.startsWith(QLatin1String("file manager")) || road.startsWith(QLatin1String("older"))
                                   ? QStringLiteral("C:\\exam\\1501001")
                               : road.startsWith(QLatin1String("answers"))
                                   ? QStringLiteral("C:\\Norvane\\答案\\模拟考试\\第1套")
                                   : QStringLiteral("C:\\Norvane\\原始素材\\模拟考试\\第1套");
        if (fs.usable()) {
            QVERIFY(fs.makePath(QStringLiteral("C:\\Norvane")));
            if (folder.startsWith(QLatin1String("C:\\exam")))
                QVERIFY(fs.makePath(folder));
        }
        platform::FakeMessageBox box;
        platform::FakeShell shell;
        platform::install(platform::Services{&box, &shell, nullptr, &fs});
        const platform::Started starts =
            road.endsWith(QLatin1String("fails")) ? platform::Started::Failed : platform::Started::NotFound;
        platform::DesktopExplorer explorer([&](const QStringList&) { return starts; });
        platform::DesktopPrograms programs([&](const QStringList&) { return starts; });
        QTemporaryDir documents;
        platform::DesktopAutomation automation(documents.path(), [&](const QStringList&) { return starts; });
        QStringList said;
        if (road == QLatin1String("browser fails")) {
            shell.failing = QStringLiteral("x-www-browser");
            QVERIFY(!platform::openApplications({QStringLiteral("iexplore")}));
        } else if (road == QLatin1String("browser missing")) {
            shell.fails = true;
            QVERIFY(!platform::openApplications({QStringLiteral("iexplore")}));
        } else if (road == QLatin1String("web page fails")) {
            shell.failing = QStringLiteral("xdg-open");
            QVERIFY(!platform::openLinks({QStringLiteral("https://www.norvane.example/")}, platform::Show::Normal));
        } else if (road == QLatin1String("mail fails")) {
            shell.failing = QStringLiteral("xdg-open");
            QVERIFY(!platform::openLinks({QStringLiteral("mailto:kefu@norvane.example")}, platform::Show::Normal));
        } else if (road.startsWith(QLatin1String("older paper"))) {
            try {
                programs.start(QStringLiteral("c:\\windows\\explorer.exe"), {QStringLiteral("c:\\exam\\1501001")},
                               platform::Show::Minimized);
                QFAIL("a start that did not happen went unnoticed");
            } catch (const platform::AutomationFailure& f) {
                said << f.what;
            }
        } else if (road == QLatin1String("document fails")) {
            std::unique_ptr<platform::WordBasic> word = automation.createWordBasic();
            word->fileNew();
            word->insert(QStringLiteral("计算机应用基础"));
            said << word->finish();
        } else if (road == QLatin1String("file system")) {
            QVERIFY(!fs.setCurrentDirectory(folder));
            said << fs.lastError();
        } else {
            explorer.run(QStringLiteral("explorer /n,") + folder, road.startsWith(QLatin1String("answers"))
                                                                      ? platform::FolderContents::Answers
                                                                      : platform::FolderContents::Material);
        }
        platform::install(platform::Services{});
        for (const platform::MessageRequest& m : box.shown)
            said << m.text;
        QCOMPARE(said.size(), 1);
        for (QString part : says) {
            if (part == QLatin1String("@local"))
                part = QDir::toNativeSeparators(dir.path() + QStringLiteral("/drive_c/") +
                                                folder.mid(3).replace(QLatin1Char('\\'), QLatin1Char('/')));
            QVERIFY2(said.first().contains(part), qPrintable(said.first() + QStringLiteral("\nlacks: ") + part));
        }
        for (const QString& part : never)
            QVERIFY2(!said.first().contains(part), qPrintable(said.first()));
    }

    // The real start tells a program that was found but failed from one that
    // is not installed: a browser helper that ends at once with an error has
    // failed, and the shell's open names it.
    void startTellsFailedFromMissing_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("body"); // empty: not installed
        QTest::addColumn<int>("started");
        QTest::newRow("not installed") << "trainer-no-such-program"
                                       << "" << int(platform::Started::NotFound);
        QTest::newRow("browser helper exits with an error") << "x-www-browser"
                                                            << "exit 1" << int(platform::Started::Failed);
        QTest::newRow("opener exits with an error") << "xdg-open"
                                                    << "exit 4" << int(platform::Started::Failed);
        QTest::newRow("browser helper runs the browser") << "x-www-browser"
                                                         << "sleep 5" << int(platform::Started::Yes);
    }
    void startTellsFailedFromMissing()
    {
        QFETCH(QString, program);
        QFETCH(QString, body);
        QFETCH(int, started);
        QTemporaryDir bin;
        const QString mark = bin.path() + QStringLiteral("/read");
        if (!body.isEmpty()) {
            QFile script(bin.path() + QLatin1Char('/') + program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n: > '" + QFile::encodeName(mark) + "'\n" + body.toUtf8() + "\n");
            script.close();
            QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        const platform::Started result = platform::startCommand({program, QStringLiteral("about:blank")});
        QString failed;
        platform::DesktopShell shell;
        const bool opened =
            program == QLatin1String("x-www-browser")
                ? shell.open(QStringLiteral("iexplore.exe"), platform::Show::Maximized, nullptr, &failed)
                : result == platform::Started::Yes;
        qputenv("PATH", path);
        QCOMPARE(int(result), started);
        QCOMPARE(opened, result == platform::Started::Yes);
        if (program == QLatin1String("x-www-browser"))
            QCOMPARE(failed, result == platform::Started::Failed ? program : QString());
        if (!body.isEmpty()) // the folder goes only once the shell has read the script
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mark), 10000);
    }

    // A dispatcher (xdg-open and its like) that finds nothing to hand the
    // target to ends at once with an error: nothing was started, and the
    // start says so. One that goes on running, or ends well, started
    // something; a plain program counts as started once it runs.
    void dispatcherThatFindsNothing_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("started");
        // clang-format off
        QTest::newRow("xdg-open finds nothing") << "xdg-open" << "exit 3" << false;
        QTest::newRow("sensible-browser finds nothing") << "sensible-browser" << "exit 1" << false;
        QTest::newRow("xdg-email finds nothing") << "xdg-email" << "exit 4" << false;
        QTest::newRow("xdg-open hands over") << "xdg-open" << "exit 0" << true;
        QTest::newRow("sensible-browser runs the browser") << "sensible-browser" << "sleep 5" << true;
        QTest::newRow("browser helper finds nothing") << "x-www-browser" << "exit 1" << false;
        QTest::newRow("a program that ends at once") << "gedit" << "exit 1" << true;
        // clang-format on
    }
    void dispatcherThatFindsNothing()
    {
        QFETCH(QString, program);
        QFETCH(QString, body);
        QFETCH(bool, started);
        QTemporaryDir bin;
        QFile script(bin.path() + QLatin1Char('/') + program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script leaves a mark before anything else: once the mark is
        // there, the shell has its script open and the folder may go.
        const QString mark = bin.path() + QStringLiteral("/read");
        script.write("#!/bin/sh\n: > '" + QFile::encodeName(mark) + "'\n" + body.toUtf8() + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        QElapsedTimer timer;
        timer.start();
        const bool result = platform::startCommand({program, QStringLiteral("about:blank")}) == platform::Started::Yes;
        qputenv("PATH", path);
        QCOMPARE(result, started);
        QVERIFY2(timer.elapsed() < 3000, "the start waits only a moment");
        // A detached start may return before its shell has read the script.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mark), 10000);
    }

    // The office suite found but broken (it ends at once with an error) is
    // watched at its start as the desktop's openers are: the Word and Excel
    // buttons say that it failed, as every button does when nothing starts.
    // A suite that hands the document to one already running, or that goes
    // on running, has started.
    void officeSuiteThatFailsAtOnce_data()
    {
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<QString>("program"); // the only office program here, a script
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message"); // empty: started, no message
        const QString failed = QStringLiteral("，但它没有启动或启动后出错退出。");
        // clang-format off
        QTest::newRow("Word, soffice exits with an error")
            << "WINWORD" << "soffice" << "exit 1" << "无法启动 Word（WINWORD.EXE）：找到了 soffice" + failed;
        QTest::newRow("Excel, libreoffice exits with an error")
            << "EXCEL.EXE" << "libreoffice" << "exit 1" << "无法启动 Excel（EXCEL.EXE）：找到了 libreoffice" + failed;
        QTest::newRow("Word, handed to a suite already running") << "WINWORD" << "soffice" << "exit 0" << "";
        QTest::newRow("Excel, the suite runs") << "EXCEL" << "libreoffice" << "exec /bin/sleep 5" << "";
        // clang-format on
    }
    void officeSuiteThatFailsAtOnce()
    {
        QFETCH(QString, windowsName);
        QFETCH(QString, program);
        QFETCH(QString, body);
        QFETCH(QString, message);
        QTemporaryDir bin;
        QFile script(bin.path() + QLatin1Char('/') + program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script leaves a mark before anything else: once the mark is
        // there, the shell has its script open and the folder may go.
        const QString mark = bin.path() + QStringLiteral("/read");
        script.write("#!/bin/sh\n: > '" + QFile::encodeName(mark) + "'\n" + body.toUtf8() + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        platform::FakeMessageBox box;
        platform::DesktopShell shell;
        platform::install(platform::Services{&box, &shell});
        // Only the script: no office program installed here takes its place.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        const bool opened = platform::openApplications({windowsName});
        qputenv("PATH", path);
        platform::install(platform::Services{});
        QCOMPARE(opened, message.isEmpty());
        QCOMPARE(box.shown.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(box.shown.first().text, message);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mark), 10000);
    }

    // The desktop's program start says so when it started nothing.
    void desktopShellReportsNothingStarted_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("unknown program") << "calc";
        QTest::newRow("a shell line is no name") << "notepad; rm -rf ~";
        QTest::newRow("empty") << "";
    }
    void desktopShellReportsNothingStarted()
    {
        QFETCH(QString, target);
        platform::DesktopShell shell;
        QVERIFY(!shell.open(target, platform::Show::Maximized, nullptr));
    }
};

QTEST_MAIN(PlatformTest)
#include "test_desktop_services.moc"
