// Folder names as Windows sees them, under the mapped root where the disk
// itself tells letter cases apart: one folder whatever the case, a file is
// no folder, a name is taken in any case, and a tree holding a read-only
// entry is left whole by a deletion that does not clear it.
#include "platform/services.h"
#include "support/fixture.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using platform::Fault;
using platform::FileSystem;

namespace {

// The names in a local folder, sorted.
QStringList names(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class FolderNamesTest : public QObject {
    Q_OBJECT
private slots:
    // Which folder on disk a path in any case stands for.
    void namesMatchWithoutCase_data()
    {
        QTest::addColumn<QString>("onDisk"); // made on disk below drive_c
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("mapped"); // below drive_c
        // clang-format off
        QTest::newRow("same case") << "exam/1501001/FOREST" << "c:\\exam\\1501001\\FOREST" << true
                                   << "exam/1501001/FOREST";
        QTest::newRow("lower on disk") << "exam/1501001/forest" << "c:\\exam\\1501001\\FOREST" << true
                                       << "exam/1501001/forest";
        QTest::newRow("every part") << "Exam/1501001/Forest/KKUPQ" << "C:\\EXAM\\1501001\\forest\\kkupq" << true
                                    << "Exam/1501001/Forest/KKUPQ";
        QTest::newRow("missing part keeps the case asked")
            << "exam/1501001" << "c:\\EXAM\\1501001\\New\\Sub" << false << "exam/1501001/New/Sub";
        QTest::newRow("chinese names") << "exam/我的文件夹" << "c:\\exam\\我的文件夹" << true << "exam/我的文件夹";
        // clang-format on
    }
    void namesMatchWithoutCase()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        QFETCH(bool, exists);
        QFETCH(QString, mapped);
        QTemporaryDir dir;
        const QString drive = dir.path() + QStringLiteral("/drive_c/");
        QVERIFY(QDir().mkpath(drive + onDisk));
        FileSystem fs(dir.path());
        QCOMPARE(fs.folderExists(asked), exists);
        QCOMPARE(fs.map(asked), drive + mapped);
    }

    void fileIsNoFolder()
    {
        QTemporaryDir dir;
        FileSystem fs(dir.path());
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/drive_c/exam")));
        touchFile(dir.path() + QStringLiteral("/drive_c/exam/forest"));
        QVERIFY(!fs.folderExists(QStringLiteral("c:\\exam\\forest")));
        QVERIFY(!fs.folderExists(QStringLiteral("c:\\exam\\FOREST")));
        QVERIFY(!fs.deleteFolder(QStringLiteral("c:\\exam\\FOREST"), false));
        QCOMPARE(fs.lastFault(), Fault::InTheWay);
        QVERIFY(QFileInfo(dir.path() + QStringLiteral("/drive_c/exam/forest")).isFile());
    }

    // A creation needs its parent and a name no entry holds in any case; the
    // folder made takes the case asked for.
    void createRefusals_data()
    {
        QTest::addColumn<QString>("onDisk"); // "" none, "dir:NAME" or "file:NAME" below drive_c/exam
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("created");
        QTest::addColumn<Fault>("fault");
        // clang-format off
        QTest::newRow("free name") << "" << "c:\\exam\\FOREST" << true << Fault::None;
        QTest::newRow("taken by a folder in another case") << "dir:forest" << "c:\\exam\\FOREST" << false
                                                            << Fault::Other;
        QTest::newRow("taken by a file in another case") << "file:Forest" << "c:\\exam\\FOREST" << false
                                                          << Fault::InTheWay;
        QTest::newRow("parent missing") << "" << "c:\\exam\\ghstre\\FRVBW" << false << Fault::Missing;
        QTest::newRow("parent in another case") << "dir:ghstre" << "c:\\exam\\GHSTRE\\FRVBW" << true
                                                << Fault::None;
        // clang-format on
    }
    void createRefusals()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        QFETCH(bool, created);
        QFETCH(Fault, fault);
        QTemporaryDir dir;
        const QString exam = dir.path() + QStringLiteral("/drive_c/exam");
        QVERIFY(QDir().mkpath(exam));
        if (onDisk.startsWith(QLatin1String("dir:")))
            QVERIFY(QDir().mkpath(exam + QLatin1Char('/') + onDisk.mid(4)));
        else if (onDisk.startsWith(QLatin1String("file:")))
            touchFile(exam + QLatin1Char('/') + onDisk.mid(5));
        const QStringList before = names(exam);
        FileSystem fs(dir.path());
        QCOMPARE(fs.createFolder(asked), created);
        if (!created) {
            QCOMPARE(fs.lastFault(), fault);
            QCOMPARE(names(exam), before);
            return;
        }
        QVERIFY(fs.folderExists(asked));
        // The last part is named as asked.
        const QString last = asked.section(QLatin1Char('\\'), -1);
        QVERIFY(QFileInfo(fs.map(asked)).isDir());
        QCOMPARE(QFileInfo(fs.map(asked)).fileName(), last);
    }

    // Under the mapped root both "forest" and "FOREST" can exist; deleting
    // the folder by either name takes both, as Windows has only one.
    void deletionTakesEveryCase()
    {
        QTemporaryDir dir;
        const QString exam = dir.path() + QStringLiteral("/drive_c/exam");
        for (const char* name : {"forest", "FOREST", "Forest"}) {
            QVERIFY(QDir().mkpath(exam + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("/sub")));
            touchFile(exam + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("/sub/work.txt"));
        }
        touchFile(exam + QStringLiteral("/forest.txt"));
        QVERIFY(QDir().mkpath(exam + QStringLiteral("/forests")));
        FileSystem fs(dir.path());
        QVERIFY(fs.deleteFolder(QStringLiteral("c:\\exam\\FOREST"), false));
        QCOMPARE(names(exam), (QStringList{"forest.txt", "forests"}));
        QVERIFY(!fs.folderExists(QStringLiteral("c:\\exam\\forest")));
    }

    // A read-only entry anywhere in any of the namesakes is found before
    // anything is deleted: every tree stays whole, and the entry is named as
    // it is on disk, in the namesake that holds it.
    void readOnlyLeavesEveryTreeWhole_data()
    {
        QTest::addColumn<QString>("readOnly"); // below drive_c/exam
        QTest::newRow("a file deep down") << "forest/a/b/note.txt";
        QTest::newRow("a folder") << "forest/a";
        QTest::newRow("in the second namesake") << "FOREST/z.txt";
    }
    void readOnlyLeavesEveryTreeWhole()
    {
        QFETCH(QString, readOnly);
        QTemporaryDir dir;
        const QString exam = dir.path() + QStringLiteral("/drive_c/exam");
        QVERIFY(QDir().mkpath(exam + QStringLiteral("/forest/a/b")));
        QVERIFY(QDir().mkpath(exam + QStringLiteral("/FOREST")));
        // Sorted before the read-only one, so a walk that deletes as it goes
        // would have taken them.
        touchFile(exam + QStringLiteral("/forest/0first.txt"));
        touchFile(exam + QStringLiteral("/forest/a/b/note.txt"));
        touchFile(exam + QStringLiteral("/FOREST/z.txt"));
        const QString entry = exam + QLatin1Char('/') + readOnly;
        QVERIFY(QFile::setPermissions(entry, QFileInfo(entry).isDir() ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                                      : QFileDevice::ReadOwner));
        FileSystem fs(dir.path());
        QVERIFY(!fs.deleteFolder(QStringLiteral("c:\\exam\\forest"), false));
        QCOMPARE(fs.lastFault(), Fault::NoPermission);
        QCOMPARE(fs.lastBlocker(),
                 QStringLiteral("c:\\exam\\") + QString(readOnly).replace(u'/', u'\\') + QStringLiteral(" 是只读的"));
        for (const char* kept : {"forest/0first.txt", "forest/a/b/note.txt", "FOREST/z.txt"})
            QVERIFY2(QFileInfo::exists(exam + QLatin1Char('/') + QLatin1String(kept)), kept);
        // Clearing read-only entries takes them all.
        QVERIFY(fs.deleteFolder(QStringLiteral("c:\\exam\\forest"), true));
        QVERIFY(names(exam).isEmpty());
    }
};

QTEST_MAIN(FolderNamesTest)
#include "test_folder_names.moc"
