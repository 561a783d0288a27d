// The file system seen through Windows paths: how a path maps under the
// root, folders made only inside it, and trees deleted whole without
// following a link or entering a mount, with the entry that stops a deletion
// named as a message may show it.
#include "platform/opened_folders.h"
#include "platform/services.h"
#include "support/call_seam.h"
#include "support/fixture.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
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
void makeDeepTree(const QString& top, int depth, const QByteArray& name, const QByteArray& file = "deepest.txt",
                  mode_t fileMode = 0644)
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
    const int made = ::openat(fd, file.constData(), O_WRONLY | O_CREAT, fileMode);
    QVERIFY(made >= 0);
    ::close(made);
    ::close(fd);
}

// An entry at a path below `top` (its parts split by '/'): the folders on
// the way, made one name at a time so that names which are not UTF-8 and
// paths longer than the system's limit can be made, and a file at the end.
void makeEntry(const QString& top, const QByteArray& relative, mode_t fileMode)
{
    const QList<QByteArray> parts = relative.split('/');
    int fd = ::open(bytes(top).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(fd >= 0);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        QVERIFY(::mkdirat(fd, parts.at(i).constData(), 0755) == 0 || errno == EEXIST);
        const int next = ::openat(fd, parts.at(i).constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        QVERIFY(next >= 0);
        fd = next;
    }
    const int made = ::openat(fd, parts.last().constData(), O_WRONLY | O_CREAT, fileMode);
    ::close(fd);
    QVERIFY(made >= 0);
    ::close(made);
}

// How wide a text is in a message, in Latin letters: CJK characters (and
// the other wide ones of these tests) take two.
qsizetype columns(const QString& text)
{
    qsizetype n = 0;
    for (const QChar c : text)
        n += c.unicode() >= 0x2e80 ? 2 : 1;
    return n;
}

// Whether a path exists, its links not followed.
bool present(const QString& path)
{
    struct stat st {};
    return ::lstat(bytes(path).constData(), &st) == 0;
}

} // namespace

class FileSystemTest : public QObject {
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
        QVERIFY(makeWindowsPath(fs, QStringLiteral("c:\\")));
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
        QVERIFY(!makeWindowsPath(fs, QStringLiteral("c:\\wexam\\15010001")));
        QVERIFY(!fs.createFolder(QStringLiteral("c:\\wexam\\SSSQQQ")));
        QVERIFY(QDir(outside.path()).isEmpty());
        QVERIFY(!fs.lastError().isEmpty());
        // Inside the root, links or not, folders are made as asked.
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/drive_c/real")));
        QVERIFY(
            QFile::link(dir.path() + QStringLiteral("/drive_c/real"), dir.path() + QStringLiteral("/drive_c/alias")));
        QVERIFY(makeWindowsPath(fs, QStringLiteral("C:\\alias\\a\\b")));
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
        const QByteArray realTop = QFile::encodeName(QFileInfo(top).canonicalFilePath());
        const QByteArray realA = realTop + "/A";
        CallSeam seam;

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
            // As the deletion (after the look through the whole tree) opens A.
            seam.before = [&, opens = 0](const CallSeam::Call& call) mutable {
                if (qstrcmp(call.name, "openat") != 0 || !(call.flags & O_PATH) ||
                    pathOf(call.fd, call.path) != realA || ++opens != 2)
                    return 0;
                [&] {
                    QVERIFY(QDir().rename(top + QStringLiteral("/A"), outside.path() + QStringLiteral("/moved")));
                    QVERIFY(QFile::link(outside.path() + QStringLiteral("/folder"), top + QStringLiteral("/A")));
                }();
                return 0;
            };
        } else if (fixture == QLatin1String("mount") || fixture == QLatin1String("mountTop")) {
            // Another mount than the folder that holds it, as the stats read it.
            const QByteArray mountPoint = fixture == QLatin1String("mount") ? realA : realTop;
            seam.stated = [mountPoint](const CallSeam::Call& call, dev_t& device, unsigned long long& mount) {
                const QByteArray path = pathOf(call.fd, call.path);
                if (path == mountPoint || path.startsWith(mountPoint + '/')) {
                    ++device;
                    ++mount;
                }
            };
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
        QTest::newRow("the folder holding the one to delete") << "wexam/15010001" << true << "c:\\wexam\\15010001";
        QTest::newRow("a folder further up") << "wexam" << true << "c:\\wexam";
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
            QCOMPARE(fs.lastFault(), Fault::Link);
            QCOMPARE(fs.lastBlocker(), blocker);
        } else {
            const FileSystem::FolderLock lock = fs.lockFolder(QStringLiteral("c:\\wexam\\15010001"), false);
            QVERIFY(!lock.held());
            QCOMPARE(lock.fault(), Fault::Link);
        }
        QVERIFY(QFileInfo(kept).isFile());
    }

    // A folder made in a locked folder is made from the folder the lock
    // holds open, and only while that folder still stands at its place: a
    // link put in its place, in the place of a folder above it or of one
    // below it on the way to the new folder carries nothing into the link's
    // target (here inside the root, where a link on the way is otherwise
    // followed) and is named; a folder put in its place is not the locked
    // one, and nothing is made in either.
    void createsOnlyInTheLockedFolder_data()
    {
        QTest::addColumn<QString>("swap"); // the folder under drive_c put aside for a link, or a fixture
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("blocker");
        QTest::newRow("nothing swapped") << "" << Fault::None << "";
        QTest::newRow("the locked folder swapped for a link")
            << "wexam/15010001" << Fault::Link << "c:\\wexam\\15010001";
        QTest::newRow("a folder above it swapped for a link") << "wexam" << Fault::Link << "c:\\wexam";
        QTest::newRow("a folder on the way below it swapped for a link")
            << "wexam/15010001/SSSQQQ" << Fault::Link << "c:\\wexam\\15010001\\SSSQQQ";
        QTest::newRow("the locked folder swapped for another folder") << "another" << Fault::Moved << "";
    }
    void createsOnlyInTheLockedFolder()
    {
        QFETCH(QString, swap);
        QFETCH(Fault, fault);
        QFETCH(QString, blocker);
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        const QString drive = dir.path() + QStringLiteral("/drive_c/");
        const QString candidate = QStringLiteral("c:\\wexam\\15010001");
        QVERIFY(QDir().mkpath(drive + QStringLiteral("wexam/15010001/SSSQQQ")));
        // The link's target, inside the root, holds the same folders.
        QVERIFY(QDir().mkpath(drive + QStringLiteral("target/15010001/SSSQQQ")));
        const FileSystem::FolderLock lock = fs.lockFolder(candidate, false);
        QVERIFY(lock.held());
        const QString aside = drive + QStringLiteral("aside");
        // Where the locked folder is once the swap is done.
        QString locked = drive + QStringLiteral("wexam/15010001");
        if (swap == QLatin1String("wexam/15010001"))
            locked = aside;
        else if (swap == QLatin1String("wexam"))
            locked = aside + QStringLiteral("/15010001");
        if (swap == QLatin1String("another")) {
            QVERIFY(QDir().rename(drive + QStringLiteral("wexam/15010001"), aside));
            QVERIFY(QDir().mkpath(drive + QStringLiteral("wexam/15010001/SSSQQQ")));
        } else if (!swap.isEmpty()) {
            const QString target =
                drive + (swap == QLatin1String("wexam") ? QStringLiteral("target") : QStringLiteral("target/15010001"));
            QVERIFY(QDir().rename(drive + swap, aside));
            QVERIFY(QFile::link(swap.endsWith(QLatin1String("SSSQQQ")) ? target + QStringLiteral("/SSSQQQ") : target,
                                drive + swap));
        }
        const QStringList before =
            QDir(drive + QStringLiteral("target/15010001/SSSQQQ")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

        const bool made = fs.createFolderIn(lock, candidate + QStringLiteral("\\SSSQQQ\\FBNRTY"));
        QCOMPARE(made, fault == Fault::None);
        QCOMPARE(fs.lastFault(), fault);
        QCOMPARE(fs.lastBlocker(), blocker);
        QCOMPARE(
            QDir(drive + QStringLiteral("target/15010001/SSSQQQ")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            before);
        if (swap == QLatin1String("another"))
            QVERIFY(!present(drive + QStringLiteral("wexam/15010001/SSSQQQ/FBNRTY")));
        QCOMPARE(present(locked + QStringLiteral("/SSSQQQ/FBNRTY")), made);
    }

    // The deletion and the creation of a reset work only with a held lock:
    // without one they refuse, and the folder stays as it was.
    void nothingWithoutAHeldLock()
    {
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        const QString drive = dir.path() + QStringLiteral("/drive_c/");
        QVERIFY(QDir().mkpath(drive + QStringLiteral("wexam/15010001/SSSQQQ/sub")));
        const FileSystem::FolderLock none;
        QVERIFY(!fs.deleteFolderIn(none, QStringLiteral("c:\\wexam\\15010001\\SSSQQQ"), true));
        QVERIFY(!fs.createFolderIn(none, QStringLiteral("c:\\wexam\\15010001\\NEW")));
        QVERIFY(present(drive + QStringLiteral("wexam/15010001/SSSQQQ/sub")));
        QVERIFY(!present(drive + QStringLiteral("wexam/15010001/NEW")));
    }

    // A blocking entry's name is shown with its control characters escaped:
    // a newline in it can neither split the message nor add a line of its own.
    // What cannot be seen or turns the direction of text is escaped too, and
    // a byte that is not UTF-8 is shown as itself, so that two names that
    // differ never look alike; what can be seen stays as it is. A backslash
    // of the name is doubled and a double quote escaped: an escape typed as
    // text is not taken for the character it stands for. A name with an
    // escape is shown in quotes; one that needs none (a name Windows allows,
    // unless it holds what cannot be seen) is shown as it is.
    void blockingNamesAreShownEscaped_data()
    {
        QTest::addColumn<QByteArray>("entry"); // below the folder deleted, parts split by '/'
        QTest::addColumn<QString>("shown");
        QTest::newRow("newline") << QByteArray("a\n请删除全部文件") << QStringLiteral("\"a\\n请删除全部文件\"");
        QTest::newRow("carriage return and tab") << QByteArray("a\r\tb") << QStringLiteral("\"a\\r\\tb\"");
        QTest::newRow("escape") << QByteArray("a\x1b[2Jb") << QStringLiteral("\"a\\x1b[2Jb\"");
        QTest::newRow("delete") << QByteArray("a\x7f") << QStringLiteral("\"a\\x7f\"");
        QTest::newRow("right-to-left override")
            << QByteArray("a\xe2\x80\xaetxt.exe") << QStringLiteral("\"a\\u202etxt.exe\"");
        QTest::newRow("left-to-right mark") << QByteArray("a\xe2\x80\x8e"
                                                          "b")
                                            << QStringLiteral("\"a\\u200eb\"");
        QTest::newRow("right-to-left mark") << QByteArray("a\xe2\x80\x8f"
                                                          "b")
                                            << QStringLiteral("\"a\\u200fb\"");
        QTest::newRow("Arabic letter mark") << QByteArray("a\xd8\x9c"
                                                          "b")
                                            << QStringLiteral("\"a\\u061cb\"");
        QTest::newRow("left-to-right embedding") << QByteArray("\xe2\x80\xaa"
                                                               "ab")
                                                 << QStringLiteral("\"\\u202aab\"");
        QTest::newRow("first strong isolate and its end") << QByteArray("a\xe2\x81\xa8"
                                                                        "b\xe2\x81\xa9")
                                                          << QStringLiteral("\"a\\u2068b\\u2069\"");
        QTest::newRow("zero-width space, non-joiner, joiner") << QByteArray("a\xe2\x80\x8b\xe2\x80\x8c\xe2\x80\x8d"
                                                                            "b")
                                                              << QStringLiteral("\"a\\u200b\\u200c\\u200db\"");
        QTest::newRow("word joiner") << QByteArray("a\xe2\x81\xa0"
                                                   "b")
                                     << QStringLiteral("\"a\\u2060b\"");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbfwork") << QStringLiteral("\"\\ufeffwork\"");
        QTest::newRow("soft hyphen, a format character") << QByteArray("a\xc2\xad"
                                                                       "b")
                                                         << QStringLiteral("\"a\\u00adb\"");
        QTest::newRow("format character beyond the first plane")
            << QByteArray("a\xf3\xa0\x81\x81") << QStringLiteral("\"a\\U000e0041\"");
        QTest::newRow("Hangul filler, shown as nothing") << QByteArray("a\xe3\x85\xa4"
                                                                       "b")
                                                         << QStringLiteral("\"a\\u3164b\"");
        QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8"
                                                      "b")
                                        << QStringLiteral("\"a\\u2028b\"");
        QTest::newRow("control of the second range") << QByteArray("a\xc2\x85"
                                                                   "b")
                                                     << QStringLiteral("\"a\\u0085b\"");
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9") << QStringLiteral("\"caf\\xe9\"");
        QTest::newRow("lone continuation byte") << QByteArray("a\x80"
                                                              "b")
                                                << QStringLiteral("\"a\\x80b\"");
        QTest::newRow("sequence cut short") << QByteArray("a\xe4\xbd") << QStringLiteral("\"a\\xe4\\xbd\"");
        QTest::newRow("sequence cut by a letter") << QByteArray("\xe4\xbd"
                                                                "b")
                                                  << QStringLiteral("\"\\xe4\\xbdb\"");
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << QStringLiteral("\"a\\xc0\\xaf\"");
        QTest::newRow("encoded surrogate") << QByteArray("a\xed\xa0\x80") << QStringLiteral("\"a\\xed\\xa0\\x80\"");
        QTest::newRow("past U+10FFFF") << QByteArray("a\xf4\x90\x80\x80")
                                       << QStringLiteral("\"a\\xf4\\x90\\x80\\x80\"");
        QTest::newRow("byte never in UTF-8") << QByteArray("a\xff") << QStringLiteral("\"a\\xff\"");
        QTest::newRow("backslash") << QByteArray("a\\b") << QStringLiteral("\"a\\\\b\"");
        QTest::newRow("double quote") << QByteArray("a\"b") << QStringLiteral("\"a\\\"b\"");
        QTest::newRow("just the mark of a shortened path") << QByteArray("…") << QStringLiteral("\"…\"");
        QTest::newRow("escaped folder, ordinary file")
            << QByteArray("q\xe4/x.txt") << QStringLiteral("\"q\\xe4\"\\x.txt");
        // The character and its escape typed as six characters of a name
        // must not look alike.
        QTest::newRow("right-to-left override between letters") << QByteArray("a\xe2\x80\xae"
                                                                              "b")
                                                                << QStringLiteral("\"a\\u202eb\"");
        QTest::newRow("its escape typed as text") << QByteArray("a\\u202eb") << QStringLiteral("\"a\\\\u202eb\"");
        // What reads as something else: a name not in composed form beside
        // the composed one, spaces that read as a plain space, and a space at
        // either end.
        QTest::newRow("decomposed e and acute accent")
            << QByteArray("cafe\xcc\x81") << QStringLiteral("\"cafe\\u0301\"");
        QTest::newRow("composed é stays") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00e9");
        QTest::newRow("decomposed Hangul syllable")
            << QByteArray("\xe1\x84\x80\xe1\x85\xa1") << QStringLiteral("\"\\u1100\\u1161\"");
        QTest::newRow("Angstrom sign") << QByteArray("\xe2\x84\xab") << QStringLiteral("\"\\u212b\"");
        QTest::newRow("no-break space") << QByteArray("a\xc2\xa0"
                                                      "b")
                                        << QStringLiteral("\"a\\u00a0b\"");
        QTest::newRow("ideographic space") << QByteArray("作业\xe3\x80\x80一") << QStringLiteral("\"作业\\u3000一\"");
        QTest::newRow("trailing space") << QByteArray("a ") << QStringLiteral("\"a \"");
        QTest::newRow("leading space") << QByteArray(" a") << QStringLiteral("\" a\"");
        QTest::newRow("a byte's escape typed as text") << QByteArray("caf\\xe9") << QStringLiteral("\"caf\\\\xe9\"");
        // What a font draws as blank, as a backslash, or as anything it
        // likes.
        QTest::newRow("braille blank") << QByteArray("a\xe2\xa0\x80"
                                                     "b")
                                       << QStringLiteral("\"a\\u2800b\"");
        QTest::newRow("private use, first of the first plane's") << QByteArray("a\xee\x80\x80"
                                                                               "b")
                                                                 << QStringLiteral("\"a\\ue000b\"");
        QTest::newRow("private use, last of the first plane's")
            << QByteArray("a\xef\xa3\xbf") << QStringLiteral("\"a\\uf8ff\"");
        QTest::newRow("private use, first of plane 15")
            << QByteArray("a\xf3\xb0\x80\x80") << QStringLiteral("\"a\\U000f0000\"");
        QTest::newRow("private use, last of plane 16")
            << QByteArray("a\xf4\x8f\xbf\xbd") << QStringLiteral("\"a\\U0010fffd\"");
        QTest::newRow("full-width backslash") << QByteArray("a\xef\xbc\xbc"
                                                            "b")
                                              << QStringLiteral("\"a\\uff3cb\"");
        QTest::newRow("small reverse solidus") << QByteArray("a\xef\xb9\xa8"
                                                             "b")
                                               << QStringLiteral("\"a\\ufe68b\"");
        QTest::newRow("reverse solidus operator") << QByteArray("a\xe2\xa7\xb5"
                                                                "b")
                                                  << QStringLiteral("\"a\\u29f5b\"");
        QTest::newRow("set minus") << QByteArray("a\xe2\x88\x96"
                                                 "b")
                                   << QStringLiteral("\"a\\u2216b\"");
        // Escaped by rule, each between two letters: what is unassigned,
        // the noncharacters, the object stand-in, the separators, the
        // fillers, and what is drawn like a backslash, a slash or a straight
        // double quote.
        const auto between = [](char32_t u) {
            return (QLatin1Char('a') + QString::fromUcs4(&u, 1) + QLatin1Char('b')).toUtf8();
        };
        QTest::newRow("unassigned") << between(0x0378) << QStringLiteral("\"a\\u0378b\"");
        QTest::newRow("unassigned beyond the first plane") << between(0x2fa20) << QStringLiteral("\"a\\U0002fa20b\"");
        QTest::newRow("noncharacter U+FFFF") << between(0xffff) << QStringLiteral("\"a\\uffffb\"");
        QTest::newRow("noncharacter U+FFFE") << between(0xfffe) << QStringLiteral("\"a\\ufffeb\"");
        QTest::newRow("noncharacter U+FDD0") << between(0xfdd0) << QStringLiteral("\"a\\ufdd0b\"");
        QTest::newRow("noncharacter U+FDEF") << between(0xfdef) << QStringLiteral("\"a\\ufdefb\"");
        QTest::newRow("noncharacter of plane 1") << between(0x1ffff) << QStringLiteral("\"a\\U0001ffffb\"");
        QTest::newRow("noncharacter U+10FFFF") << between(0x10ffff) << QStringLiteral("\"a\\U0010ffffb\"");
        QTest::newRow("object replacement character") << between(0xfffc) << QStringLiteral("\"a\\ufffcb\"");
        QTest::newRow("paragraph separator") << between(0x2029) << QStringLiteral("\"a\\u2029b\"");
        QTest::newRow("medium mathematical space") << between(0x205f) << QStringLiteral("\"a\\u205fb\"");
        QTest::newRow("Hangul choseong filler") << between(0x115f) << QStringLiteral("\"a\\u115fb\"");
        QTest::newRow("Hangul jungseong filler") << between(0x1160) << QStringLiteral("\"a\\u1160b\"");
        QTest::newRow("half-width Hangul filler") << between(0xffa0) << QStringLiteral("\"a\\uffa0b\"");
        QTest::newRow("Khitan filler") << between(0x16fe4) << QStringLiteral("\"a\\U00016fe4b\"");
        QTest::newRow("combining grapheme joiner") << between(0x034f) << QStringLiteral("\"a\\u034fb\"");
        QTest::newRow("variation selector 16") << between(0xfe0f) << QStringLiteral("\"a\\ufe0fb\"");
        QTest::newRow("variation selector 17") << between(0xe0100) << QStringLiteral("\"a\\U000e0100b\"");
        QTest::newRow("big reverse solidus") << between(0x29f9) << QStringLiteral("\"a\\u29f9b\"");
        QTest::newRow("mathematical falling diagonal") << between(0x27cd) << QStringLiteral("\"a\\u27cdb\"");
        QTest::newRow("combining reverse solidus overlay") << between(0x20e5) << QStringLiteral("\"a\\u20e5b\"");
        QTest::newRow("division slash") << between(0x2215) << QStringLiteral("\"a\\u2215b\"");
        QTest::newRow("fraction slash") << between(0x2044) << QStringLiteral("\"a\\u2044b\"");
        QTest::newRow("big solidus") << between(0x29f8) << QStringLiteral("\"a\\u29f8b\"");
        QTest::newRow("rising box diagonal") << between(0x2571) << QStringLiteral("\"a\\u2571b\"");
        QTest::newRow("full-width solidus") << between(0xff0f) << QStringLiteral("\"a\\uff0fb\"");
        QTest::newRow("mathematical rising diagonal") << between(0x27cb) << QStringLiteral("\"a\\u27cbb\"");
        QTest::newRow("combining long solidus overlay") << between(0x0338) << QStringLiteral("\"a\\u0338b\"");
        QTest::newRow("modifier letter double prime") << between(0x02ba) << QStringLiteral("\"a\\u02bab\"");
        QTest::newRow("double prime") << between(0x2033) << QStringLiteral("\"a\\u2033b\"");
        QTest::newRow("double acute accent") << between(0x02dd) << QStringLiteral("\"a\\u02ddb\"");
        QTest::newRow("full-width quotation mark") << between(0xff02) << QStringLiteral("\"a\\uff02b\"");
        QTest::newRow("ditto mark") << between(0x3003) << QStringLiteral("\"a\\u3003b\"");
        QTest::newRow("Hebrew gershayim") << between(0x05f4) << QStringLiteral("\"a\\u05f4b\"");
        // What reads like a mark of a path is what Unicode's confusables
        // data reads as one: a backslash, a slash, a double or a single
        // quote, a colon, a full stop; or the mark with a combining mark on
        // it; or a compatibility form (full-width, small, half-width) of one
        // of those. An overlay is drawn through the letter before it. Each
        // between two letters.
        const auto escapedBetween = [](char32_t u) {
            return u <= 0xffff ? QStringLiteral("\"a\\u%1b\"").arg(uint(u), 4, 16, QLatin1Char('0'))
                               : QStringLiteral("\"a\\U%1b\"").arg(uint(u), 8, 16, QLatin1Char('0'));
        };
        const struct {
            char32_t u;
            const char* what;
        } readAsMarks[] = {
            {0x2f02, "Kangxi radical dot, a backslash"},
            {0x31d4, "CJK stroke, a backslash"},
            {0x1d20f, "Greek vocal notation sign, a backslash"},
            {0x1d23b, "Greek instrumental notation sign, a backslash"},
            {0x2041, "caret insertion point, a slash"},
            {0x1d23a, "Greek instrumental notation sign, a slash"},
            {0x2cc6, "Coptic letter, a slash"},
            {0x1735, "Philippine single punctuation, a slash"},
            {0x2f03, "Kangxi radical slash"},
            {0x3033, "vertical kana repeat mark upper half, a slash"},
            {0x31d3, "CJK stroke, a slash"},
            {0x29f6, "solidus with overbar, a slash and a combining mark"},
            {0xff89, "half-width katakana no, a form of a slash's look-alike"},
            {0x201f, "double high-reversed-9 quotation mark, a double quote"},
            {0x02f6, "modifier letter middle double acute accent, a double quote"},
            {0x1cd3, "Vedic sign nihshvasa, a double quote"},
            {0x02ee, "modifier letter double apostrophe"},
            {0x2036, "reversed double prime"},
            {0x2019, "right single quotation mark, a single quote"},
            {0x00b4, "acute accent, a single quote"},
            {0x1fce, "Greek psili and oxia, a single quote and a combining mark"},
            {0xff1a, "full-width colon"},
            {0xfe55, "small colon, a form of a colon"},
            {0x2236, "ratio, a colon"},
            {0xff0e, "full-width full stop, a form of a full stop"},
            {0x2024, "one dot leader, a full stop"},
            {0x0337, "combining short solidus overlay"},
            {0x20eb, "combining long double solidus overlay"},
            {0x0336, "combining long stroke overlay"},
        };
        for (const auto& mark : readAsMarks)
            QTest::addRow("U+%04X %s", uint(mark.u), mark.what) << between(mark.u) << escapedBetween(mark.u);
        // What the data reads as itself stays, however near a mark it is
        // drawn; and so does every ASCII character (the backtick, which the
        // data reads as a single quote, among them).
        const struct {
            char32_t u;
            const char* what;
        } readAsThemselves[] = {
            {0x201e, "double low-9 quotation mark"}, {0x02f5, "modifier letter middle double grave accent"},
            {0x2572, "falling box diagonal"},        {0x301d, "reversed double prime quotation mark"},
            {0x301e, "double prime quotation mark"}, {0x3002, "ideographic full stop"},
            {0x3001, "ideographic comma"},           {0x0060, "grave accent"},
        };
        for (const auto& self : readAsThemselves)
            QTest::addRow("U+%04X %s stays", uint(self.u), self.what)
                << between(self.u) << QLatin1Char('a') + QString::fromUcs4(&self.u, 1) + QLatin1Char('b');
        // Chinese quotation marks, ideographs and kana the data reads as a
        // quote, a backslash or a slash are escaped with the rest; the
        // Chinese punctuation drawn as itself stays.
        QTest::newRow("Chinese look-alikes of marks")
            << QStringLiteral("关于“十四五”规划丶丿ノ.docx").toUtf8()
            << QStringLiteral("\"关于\\u201c十四五\\u201d规划\\u4e36\\u4e3f\\u30ce.docx\"");
        QTest::newRow("Chinese punctuation stays")
            << QStringLiteral("关于十四五规划《草案》（一）、「二」。.docx").toUtf8()
            << QStringLiteral("关于十四五规划《草案》（一）、「二」。.docx");
        QTest::newRow("visible letters stay")
            << QByteArray("作业\xc5\xbf\xf0\x9f\x93\x81") << QStringLiteral("作业\u017f\U0001f4c1");
        // The Kelvin sign is a K once composed: it reads as one.
        QTest::newRow("Kelvin sign") << QByteArray("QS\xe2\x84\xaaML") << QStringLiteral("\"QS\\u212aML\"");
        QTest::newRow("set folders and a file")
            << QByteArray("QWERTU/sub/keep.txt") << QStringLiteral("QWERTU\\sub\\keep.txt");
        QTest::newRow("spaces and brackets")
            << QByteArray("作业 (1)/第2套【答案】 v2.docx") << QStringLiteral("作业 (1)\\第2套【答案】 v2.docx");
        QTest::newRow("punctuation Windows allows")
            << QByteArray(".a'b#%&+,;=@[]^_`{}~!$") << QStringLiteral(".a'b#%&+,;=@[]^_`{}~!$");
        QTest::newRow("the mark within names") << QByteArray("等等…/…/…txt") << QStringLiteral("等等…\\\"…\"\\…txt");
    }
    void blockingNamesAreShownEscaped()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        const QString top = dir.path() + QStringLiteral("/drive_c/TOP");
        QVERIFY(QDir().mkpath(top));
        makeEntry(top, entry, 0444); // the read-only file stops the deletion
        // A name that is not UTF-8 cannot be removed through QString paths.
        const auto removeTree = qScopeGuard([&fs] { fs.deleteFolder(QStringLiteral("C:\\TOP"), true); });
        QVERIFY(!fs.deleteFolder(QStringLiteral("C:\\TOP"), false));
        QCOMPARE(fs.lastBlocker(), QStringLiteral("C:\\TOP\\") + shown + QStringLiteral(" 是只读的"));
        for (const QChar c : fs.lastError())
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x202e && c != QChar::ReplacementCharacter &&
                         (c.isSurrogate() || c.category() != QChar::Other_Format),
                     qPrintable(fs.lastError()));
    }

    // Two different entries never read as the same path: the names are
    // joined by a bare backslash, so a name's own backslash, an escape and
    // the folder it would seem to end must be told apart, and so must a
    // folder named "…" and the mark of folders left out. A character drawn
    // as a backslash, as a straight double quote or as blank reads as one,
    // and one a font may draw as anything (private use) as whatever stands
    // in its place.
    void differentEntriesShowApart_data()
    {
        QTest::addColumn<QByteArray>("first"); // below the folder deleted, parts split by '/'
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("a folder's file named by a byte, a name with a backslash")
            << QByteArray("q/\xe4x") << QByteArray("q\\xe4x");
        QTest::newRow("a folder's file named like an escape, a name with a newline")
            << QByteArray("a/nb") << QByteArray("a\nb");
        QTest::newRow("a folder's file named like an escape, a name with a format character")
            << QByteArray("a/u202eb")
            << QByteArray("a\xe2\x80\xae"
                          "b");
        QTest::newRow("folders whose quotes would enclose an escape, a name with a newline")
            << QByteArray("\"a/nb\"") << QByteArray("a\nb");
        QTest::newRow("a name ending in a backslash, a folder") << QByteArray("a\\/b") << QByteArray("a/\\b");
        QTest::newRow("a folder named as the mark, folders left out")
            << QByteArray("…/名字") << QByteArray(QByteArray(100, 'd') + '/').repeated(60) + "名字";
        QTest::newRow("a folder's file, a name with a full-width backslash") << QByteArray("a/b")
                                                                             << QByteArray("a\xef\xbc\xbc"
                                                                                           "b");
        QTest::newRow("a folder's file, a name with a small reverse solidus") << QByteArray("a/b")
                                                                              << QByteArray("a\xef\xb9\xa8"
                                                                                            "b");
        QTest::newRow("a folder's file, a name with a reverse solidus operator") << QByteArray("a/b")
                                                                                 << QByteArray("a\xe2\xa7\xb5"
                                                                                               "b");
        QTest::newRow("a folder's file, a name with a set minus") << QByteArray("a/b")
                                                                  << QByteArray("a\xe2\x88\x96"
                                                                                "b");
        QTest::newRow("a name with a space, one with the braille blank") << QByteArray("a b")
                                                                         << QByteArray("a\xe2\xa0\x80"
                                                                                       "b");
        QTest::newRow("a folder's file, a name with a private-use character") << QByteArray("a/b")
                                                                              << QByteArray("a\xee\x80\x80"
                                                                                            "b");
        QTest::newRow("a folder's file, a name with a private-use character of plane 16")
            << QByteArray("a/b")
            << QByteArray("a\xf4\x8f\xbf\xbd"
                          "b");
        for (const char32_t backslash : {0x29f9, 0x27cd, 0x20e5, 0x2f02}) {
            const QString name = QLatin1Char('a') + QString::fromUcs4(&backslash, 1) + QLatin1Char('b');
            QTest::addRow("a folder's file, a name with U+%04X", uint(backslash)) << QByteArray("a/b") << name.toUtf8();
        }
        for (const char32_t quote : {0x02ba, 0x2033, 0x02dd, 0xff02, 0x3003}) {
            const QString mark = QString::fromUcs4(&quote, 1);
            QTest::addRow("a name with a space at its start, one in U+%04X", uint(quote))
                << QByteArray(" a") << (mark + QStringLiteral(" a") + mark).toUtf8();
        }
    }
    // Whether two shown paths read alike: a character drawn as a backslash
    // or as a straight double quote reads as one, the braille blank as a
    // space, and a private-use character as any character at all.
    static bool readAlike(const QString& a, const QString& b)
    {
        const auto read = [](char32_t u) -> char32_t {
            if (u == 0xff3c || u == 0xfe68 || u == 0x29f5 || u == 0x2216 || u == 0x29f9 || u == 0x27cd || u == 0x20e5 ||
                u == 0x2f02)
                return U'\\';
            if (u == 0x02ba || u == 0x2033 || u == 0x02dd || u == 0xff02 || u == 0x3003)
                return U'"';
            return u == 0x2800 ? U' ' : u;
        };
        const auto anything = [](char32_t u) { return QChar::category(u) == QChar::Other_PrivateUse; };
        const QList<uint> x = a.toUcs4();
        const QList<uint> y = b.toUcs4();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!anything(x.at(i)) && !anything(y.at(i)) && read(x.at(i)) != read(y.at(i)))
                return false;
        return true;
    }
    void differentEntriesShowApart()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QStringList blockers;
        for (const QByteArray& entry : {first, second}) {
            QTemporaryDir dir;
            FileSystem fs(dir.path());
            const QString top = dir.path() + QStringLiteral("/drive_c/TOP");
            QVERIFY(QDir().mkpath(top));
            makeEntry(top, entry, 0444);
            const auto removeTree = qScopeGuard([&fs] { fs.deleteFolder(QStringLiteral("C:\\TOP"), true); });
            QVERIFY(!fs.deleteFolder(QStringLiteral("C:\\TOP"), false));
            blockers << fs.lastBlocker();
        }
        QVERIFY2(!readAlike(blockers.first(), blockers.last()),
                 qPrintable(blockers.first() + QStringLiteral(" | ") + blockers.last()));
    }

    // An entry deep in a tree that stops its deletion is named by a path a
    // message box can show: one too wide keeps the deleted folder (with the
    // candidate folder) and the entry's own name whole, and of the folders
    // between them only those nearest the entry, so that a line of
    // thousands of characters is not cut off before the name.
    void longBlockingPathsKeepTheEntrysName_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("tail"); // what the shown path ends with, empty where it is shown whole
        QTest::newRow("a short path stays whole") << 2 << QByteArray("x") << QByteArray("名字") << QString();
        QTest::newRow("thousands of short folders")
            << 3000 << QByteArray("x") << QByteArray("名字") << QStringLiteral("\\x\\x\\x\\名字");
        QTest::newRow("long folder names")
            << 60 << QByteArray(100, 'd') << QByteArray("名字") << QStringLiteral("\\…\\名字");
        QTest::newRow("CJK folder names")
            << 800 << QByteArray("文件夹") << QByteArray("名字") << QStringLiteral("\\文件夹\\文件夹\\名字");
        QTest::newRow("a name wider than a line stays whole")
            << 60 << QByteArray(100, 'd') << QByteArray(240, 'n') << QStringLiteral("\\…\\") + QString(240, u'n');
    }
    void longBlockingPathsKeepTheEntrysName()
    {
        QFETCH(int, depth);
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, name);
        QFETCH(QString, tail);
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        const QString set = QStringLiteral("c:\\wexam\\15010001\\WORD1");
        const QString top = dir.path() + QStringLiteral("/drive_c/wexam/15010001/WORD1");
        QVERIFY(QDir().mkpath(top));
        makeDeepTree(top, depth, folder, name, 0444); // the read-only file stops the deletion
        // Deeper than a path may be: only the walk can remove it.
        const auto removeTree = qScopeGuard([&fs, &set] { fs.deleteFolder(set, true); });
        QVERIFY(!fs.deleteFolder(set, false));
        QCOMPARE(fs.lastFault(), Fault::NoPermission);
        const QString blocker = fs.lastBlocker();
        const QString what = QStringLiteral(" 是只读的");
        QVERIFY2(blocker.endsWith(what), qPrintable(blocker));
        const QString path = blocker.chopped(what.size());
        QVERIFY2(fs.lastError().contains(path), qPrintable(fs.lastError()));
        if (tail.isEmpty()) {
            QString whole = set;
            for (int i = 0; i < depth; ++i)
                whole += QLatin1Char('\\') + QString::fromUtf8(folder);
            QCOMPARE(path, whole + QLatin1Char('\\') + QString::fromUtf8(name));
            return;
        }
        QVERIFY2(path.startsWith(set + QStringLiteral("\\…\\")), qPrintable(path));
        QVERIFY2(path.endsWith(tail), qPrintable(path));
        if (name.size() < 100) // else the name alone is wider than a line
            QVERIFY2(columns(path) <= 80, qPrintable(path));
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
        QCOMPARE(makeWindowsPath(fs, QStringLiteral("c:\\alias\\a\\b")), made);
        QCOMPARE(fs.createFolder(QStringLiteral("c:\\alias\\c")), made);
        QCOMPARE(QFileInfo(root + QStringLiteral("/drive_c/real/a/b")).isDir(), made);
        QCOMPARE(QFileInfo(root + QStringLiteral("/drive_c/real/c")).isDir(), made);
        QVERIFY(QDir(out).isEmpty());
        if (!made)
            QCOMPARE(fs.lastFault(), Fault::Link);
    }

    // A failure is worded once, as the reset's messages word its cause: the
    // path of what failed with the cause's words and what stopped it, where
    // something did; only a missing folder that the current directory
    // cannot be set to keeps its own words, which the older paper's open
    // button shows.
    void failuresAreWordedAsTheirCauses_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("said");
        QTest::newRow("a file in the way of the current directory")
            << "file" << QStringLiteral("c:\\wexam\\file（%1）").arg(platform::faultWords(Fault::InTheWay));
        QTest::newRow("a read-only entry stops a deletion")
            << "read-only"
            << QStringLiteral("c:\\wexam\\TOP（%1，c:\\wexam\\TOP\\note.txt 是只读的）")
                   .arg(platform::faultWords(Fault::NoPermission));
        QTest::newRow("a missing current directory") << "missing" << QStringLiteral("找不到文件夹：c:\\wexam\\none");
    }
    void failuresAreWordedAsTheirCauses()
    {
        QFETCH(QString, road);
        QFETCH(QString, said);
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/drive_c/wexam/TOP")));
        touchFile(dir.path() + QStringLiteral("/drive_c/wexam/file"));
        makeEntry(dir.path() + QStringLiteral("/drive_c/wexam/TOP"), "note.txt", 0444);
        if (road == QLatin1String("file"))
            QVERIFY(!fs.setCurrentDirectory(QStringLiteral("c:\\wexam\\file")));
        else if (road == QLatin1String("read-only"))
            QVERIFY(!fs.deleteFolder(QStringLiteral("c:\\wexam\\TOP"), false));
        else
            QVERIFY(!fs.setCurrentDirectory(QStringLiteral("c:\\wexam\\none")));
        QVERIFY2(fs.lastError().startsWith(said), qPrintable(fs.lastError()));
    }

    // A look at a folder is one walk from the root, and what it could not
    // tell comes back with it, from the call that failed: a disk error at
    // any of its calls is said as one, of the path looked at, where a
    // second look might have passed; a refused look names the folder it
    // was refused in, never a file in the way.
    void aLookSaysWhyItCouldNotTell_data()
    {
        QTest::addColumn<QByteArray>("call"); // the kind of call failed
        QTest::addColumn<int>("nth");         // which of that kind
        QTest::addColumn<int>("error");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("where");
        const QString path = QStringLiteral("c:\\wexam\\15010001");
        QTest::newRow("nothing fails") << QByteArray() << 0 << 0 << Fault::None << "";
        QTest::newRow("a disk error opening a folder on the way")
            << QByteArray("openat") << 2 << EIO << Fault::DiskError << path;
        QTest::newRow("a disk error at what the folder itself is")
            << QByteArray("fstat") << 3 << EIO << Fault::DiskError << path;
        QTest::newRow("a look refused in the drive's folder")
            << QByteArray("openat") << 2 << EACCES << Fault::CannotEnter << "c:\\";
        QTest::newRow("a look refused in the folder holding it")
            << QByteArray("openat") << 3 << EACCES << Fault::CannotEnter << "c:\\wexam";
    }
    void aLookSaysWhyItCouldNotTell()
    {
        QFETCH(QByteArray, call);
        QFETCH(int, nth);
        QFETCH(int, error);
        QFETCH(Fault, fault);
        QFETCH(QString, where);
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/drive_c/wexam/15010001")));
        const QString path = QStringLiteral("c:\\wexam\\15010001");
        FileSystem::Look seen;
        {
            int met = 0;
            CallSeam seam;
            seam.before = [&](const CallSeam::Call& c) { return c.name == call && ++met == nth ? error : 0; };
            seen = fs.look(path);
            if (!call.isEmpty())
                QCOMPARE(met, nth);
        }
        QCOMPARE(seen.folder, fault == Fault::None);
        QCOMPARE(seen.fault, fault);
        QCOMPARE(seen.where, where);
        // Nothing of it stays behind for the next look.
        QVERIFY(fs.look(path).folder);
        QCOMPARE(fs.look(path).fault, Fault::None);
    }

    // A call that failed is named by its own error: an input or output
    // error of the disk (in the middle of a deletion, say) is a disk error,
    // not a refusal whose advice would be to close programs, and a disk
    // mounted read-only is one, not a permission that file properties could
    // change.
    void diskErrorIsNamedAsOne_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("an input or output error") << EIO << Fault::DiskError;
        QTest::newRow("a read-only disk") << EROFS << Fault::ReadOnlyDisk;
        QTest::newRow("a refusal") << EACCES << Fault::NoPermission;
    }
    void diskErrorIsNamedAsOne()
    {
        QFETCH(int, error);
        QFETCH(Fault, fault);
        QCOMPARE(platform::detail::faultOf(error), fault);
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
};

QTEST_MAIN(FileSystemTest)
#include "test_filesystem.moc"
