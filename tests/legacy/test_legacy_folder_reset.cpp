// The reset of the older paper's working folders under c:\exam\1501001: for
// each of the fifteen sets, which folders it makes again (empty, with their
// subfolders, in the table's letter case) and which it only deletes, and
// that it leaves everything else as it was; then what stops it, and that the
// window's load leaves it to a worker thread.
#include "legacy/data/folder_resets.h"
#include "legacy/folder_reset.h"
#include "legacy/form63_legacy_operation.h"
#include "legacy_sets.h"
#include "paper/form28_operation_section.h"
#include "roads/openers.h"
#include "support/fixture.h"
#include "support/held_reset.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtTest>

using platform::Fault;

namespace {

const QString kFolder = QStringLiteral("c:\\exam\\1501001");

QString at(const QString& relative)
{
    return kFolder + QLatin1Char('\\') + relative;
}

// Every top folder any set names, each holding the candidate's work, as
// the candidate may have left them: in the case a set first writes them.
const QStringList kAllTops = {"grewq",  "forest", "ghstre", "rrrwww", "ghsquw", "qwertu", "NWQMWN", "LOPERT",
                              "HNWQMW", "ASERTU", "XDSGU",  "LEDER",  "PIEA",   "REAMK",  "WOMEN"};

void fillCandidateFolder(TestEnv& env)
{
    makeFolder(env, kFolder);
    for (const QString& top : kAllTops) {
        makeFolder(env, at(top + QStringLiteral("\\OLD")));
        makeFile(env, at(top + QStringLiteral("\\work.txt")));
    }
    makeFile(env, at(QStringLiteral("note.txt")));
    makeFolder(env, at(QStringLiteral("KEEP")));
    makeFile(env, at(QStringLiteral("KEEP\\mine.txt")));
}

// The on-disk names directly in the candidate folder, sorted.
QStringList topNames(TestEnv& env)
{
    return QDir(localPath(env, kFolder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class LegacyFolderResetTest : public QObject {
    Q_OBJECT
private slots:
    void tableSize()
    {
        int entries = 0, rebuilt = 0, cleared = 0, subfolders = 0;
        QCOMPARE(legacy::folderResetSets(), 15);
        for (int n = 1; n <= 15; ++n) {
            for (const folders::FolderEntry& e : legacy::folderResets(n)) {
                ++entries;
                (e.recreate ? rebuilt : cleared) += 1;
                subfolders += e.paths.size() - 1;
                QVERIFY(e.recreate || e.paths.size() == 1);
            }
        }
        QCOMPARE(entries, 36);
        QCOMPARE(rebuilt, 27);
        QCOMPARE(cleared, 9);
        QCOMPARE(subfolders, 22);
        QVERIFY(legacy::folderResets(0).isEmpty());
        QVERIFY(legacy::folderResets(16).isEmpty());
    }

    // Each set over a candidate folder full of earlier work. rebuilt lists
    // "TOP=SUB,SUB" in the set's case: afterwards TOP holds exactly those
    // folders, empty; cleared folders are gone; every other folder, and the
    // files in the candidate folder, are as they were.
    void resetOfEachSet_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QStringList>("rebuilt");
        QTest::addColumn<QStringList>("cleared");
        QTest::newRow("第1套") << 1 << QStringList{"forest="} << QStringList{"grewq"};
        QTest::newRow("第2套") << 2 << QStringList{"forest="} << QStringList{};
        QTest::newRow("第3套") << 3 << QStringList{"forest=", "ghstre=FRVBW"} << QStringList{};
        QTest::newRow("第4套") << 4 << QStringList{"ghsquw="} << QStringList{"rrrwww"};
        QTest::newRow("第5套") << 5 << QStringList{"rrrwww=", "ghsquw="} << QStringList{"qwertu", "NWQMWN"};
        QTest::newRow("第6套") << 6 << QStringList{"forest=ghsquw", "qwertu=qwbnmw,trewq"} << QStringList{};
        QTest::newRow("第7套") << 7 << QStringList{"HNWQMW=QWEGGH,trewq"} << QStringList{"LOPERT"};
        QTest::newRow("第8套") << 8 << QStringList{"NWQMWN=QWEGGH"} << QStringList{"ASERTU"};
        QTest::newRow("第9套") << 9 << QStringList{"HNWQMW=QWEGGH", "ASERTU=YHGWQ,YHGWQ\\WWERX", "FOREST=KKUPQ"}
                               << QStringList{};
        QTest::newRow("第10套") << 10 << QStringList{"LOPERT=", "XDSGU=PPPMWQ", "FOREST=KKUPQ"} << QStringList{};
        QTest::newRow("第11套") << 11 << QStringList{"FOREST=TRUQWE"} << QStringList{"LEDER"};
        QTest::newRow("第12套") << 12 << QStringList{"LEDER=GHEFT", "FOREST=FAN"} << QStringList{};
        QTest::newRow("第13套") << 13 << QStringList{"LEDER=WINBJ,SQWRK", "FOREST="} << QStringList{};
        QTest::newRow("第14套") << 14 << QStringList{"PIEA=FANTX", "LEDER=MSAFQ", "FOREST="} << QStringList{};
        QTest::newRow("第15套") << 15 << QStringList{"PIEA=FANTX", "FOREST=HILL"} << QStringList{"REAMK", "WOMEN"};
    }
    void resetOfEachSet()
    {
        QFETCH(int, set);
        QFETCH(QStringList, rebuilt);
        QFETCH(QStringList, cleared);
        TestEnv env;
        fillCandidateFolder(env);
        QVERIFY(legacy::resetFolders(*env.fileSystem, set).isEmpty());

        QStringList touched;
        for (const QString& r : rebuilt) {
            const QString top = r.section(QLatin1Char('='), 0, 0);
            QStringList subs = r.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
            subs.sort();
            QCOMPARE(folderTree(env, at(top)), subs);
            touched << top;
        }
        for (const QString& top : cleared) {
            QVERIFY2(!env.fileSystem->folderExists(at(top)), qPrintable(top));
            touched << top;
        }
        // On disk, the rebuilt folders carry the table's case; the others keep theirs.
        QStringList expected{"KEEP", "note.txt"};
        for (const QString& top : kAllTops) {
            const auto same = [&](const QString& t) { return t.compare(top, Qt::CaseInsensitive) == 0; };
            const auto hit = std::find_if(touched.cbegin(), touched.cend(), same);
            if (hit == touched.cend()) {
                expected << top;
                QCOMPARE(folderTree(env, at(top)), (QStringList{"*work.txt", "OLD"}));
            } else if (!cleared.contains(*hit)) {
                expected << *hit;
            }
        }
        expected.sort();
        QCOMPARE(topNames(env), expected);
        QCOMPARE(folderTree(env, at(QStringLiteral("KEEP"))), QStringList{"*mine.txt"});
    }

    // The order of the operations of set 9, the largest reset: each entry's
    // delete, then its creations, top folder first, always by one path text.
    void operationsOfSet9()
    {
        TestEnv env;
        fillCandidateFolder(env);
        makeFolder(env, at(QStringLiteral("FOREST")));
        const int before = env.fileSystem->log().size();
        QVERIFY(legacy::resetFolders(*env.fileSystem, 9).isEmpty());
        const QStringList ops = env.fileSystem->log().mid(before);
        QStringList expected;
        for (const char* op : {"delete HNWQMW", "create HNWQMW", "create HNWQMW\\QWEGGH", "delete ASERTU",
                               "create ASERTU", "create ASERTU\\YHGWQ", "create ASERTU\\YHGWQ\\WWERX", "delete FOREST",
                               "create FOREST", "create FOREST\\KKUPQ"}) {
            const QString line = QString::fromUtf8(op);
            expected << line.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + at(line.section(QLatin1Char(' '), 1));
        }
        QCOMPARE(ops, expected);
    }

    // "forest" from set 1 and "FOREST" made by hand both stand for the one
    // folder set 9 rebuilds: both go, and it is made as the table writes it.
    void everyCaseOfAFolderGoes()
    {
        TestEnv env;
        makeFolder(env, kFolder);
        QVERIFY(legacy::resetFolders(*env.fileSystem, 1).isEmpty());
        // Made beside it by hand: the file system's own paths would find "forest".
        QVERIFY(QDir().mkpath(localPath(env, kFolder) + QStringLiteral("/FOREST/mine")));
        QCOMPARE(topNames(env), (QStringList{"FOREST", "forest"}));
        QVERIFY(legacy::resetFolders(*env.fileSystem, 9).isEmpty());
        QVERIFY(topNames(env).contains(QStringLiteral("FOREST")));
        QVERIFY(!topNames(env).contains(QStringLiteral("forest")));
        QCOMPARE(folderTree(env, at(QStringLiteral("FOREST"))), QStringList{"KKUPQ"});
    }

    // What stops a reset: it ends at that operation, says which, and what
    // it has not reached stays as it was.
    void troubleStopsTheReset_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("folder"); // named in the trouble
        QTest::addColumn<QString>("action");
        QTest::addColumn<Fault>("fault");
        // clang-format off
        // Nothing is tried without the candidate folder's lock: one line names it.
        QTest::newRow("no candidate folder") << "missing" << "" << "未清理本套文件夹" << Fault::Moved;
        QTest::newRow("read-only file in FOREST") << "readonly" << "FOREST" << "无法删除" << Fault::NoPermission;
        QTest::newRow("a file named FOREST") << "file" << "FOREST" << "无法创建" << Fault::InTheWay;
        QTest::newRow("candidate folder is a link") << "linkedFolder" << "" << "未清理本套文件夹" << Fault::Link;
        // The part that is the link is named, not the folder below it.
        QTest::newRow("the folder above it is a link") << "linkedParent" << ".." << "未清理本套文件夹" << Fault::Link;
        // clang-format on
    }
    void troubleStopsTheReset()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, folder);
        QFETCH(QString, action);
        QFETCH(Fault, fault);
        TestEnv env;
        QTemporaryDir outside;
        makeFolder(env, QStringLiteral("c:\\exam"));
        if (fixture != QLatin1String("missing") && fixture != QLatin1String("linkedFolder") &&
            fixture != QLatin1String("linkedParent"))
            fillCandidateFolder(env);
        if (fixture == QLatin1String("readonly")) {
            // Set 9: HNWQMW and ASERTU come first and are done.
            makeFile(env, at(QStringLiteral("forest\\OLD\\locked.txt")));
            QVERIFY(QFile::setPermissions(localPath(env, at(QStringLiteral("forest\\OLD\\locked.txt"))),
                                          QFileDevice::ReadOwner));
        } else if (fixture == QLatin1String("file")) {
            QVERIFY(QDir(localPath(env, at(QStringLiteral("forest")))).removeRecursively());
            makeFile(env, at(QStringLiteral("FOREST")));
        } else if (fixture == QLatin1String("linkedParent")) {
            QVERIFY(QDir().mkpath(outside.path() + QStringLiteral("/1501001/FOREST")));
            touchFile(outside.path() + QStringLiteral("/1501001/FOREST/precious.txt"));
            QVERIFY(QDir().rmdir(localPath(env, QStringLiteral("c:\\exam"))));
            QVERIFY(QFile::link(outside.path(), localPath(env, QStringLiteral("c:\\exam"))));
        } else if (fixture == QLatin1String("linkedFolder")) {
            QVERIFY(QDir().mkpath(outside.path() + QStringLiteral("/FOREST")));
            QFile precious(outside.path() + QStringLiteral("/FOREST/precious.txt"));
            QVERIFY(precious.open(QIODevice::WriteOnly));
            precious.close();
            QVERIFY(QFile::link(outside.path(), localPath(env, kFolder)));
        }
        const QList<folders::FolderTrouble> trouble = legacy::resetFolders(*env.fileSystem, 9);
        QCOMPARE(trouble.size(), 1);
        QCOMPARE(trouble.first().folder, folder.isEmpty()                ? kFolder
                                         : folder == QLatin1String("..") ? QStringLiteral("c:\\exam")
                                                                         : at(folder));
        QCOMPARE(trouble.first().action, action);
        QCOMPARE(trouble.first().fault, fault);

        if (fixture == QLatin1String("readonly")) {
            QCOMPARE(folderTree(env, at(QStringLiteral("HNWQMW"))), QStringList{"QWEGGH"});
            QCOMPARE(folderTree(env, at(QStringLiteral("ASERTU"))), (QStringList{"YHGWQ", "YHGWQ\\WWERX"}));
            // The message names the file the deletion stopped at, not only
            // the folder, as it is on disk ("forest", where the set writes FOREST).
            QCOMPARE(trouble.first().blocker, at(QStringLiteral("forest\\OLD\\locked.txt 是只读的")));
            // Found before anything in it went: left whole.
            QCOMPARE(folderTree(env, at(QStringLiteral("forest"))),
                     (QStringList{"*OLD\\locked.txt", "*work.txt", "OLD"}));
        } else if (fixture == QLatin1String("file")) {
            QVERIFY(QFileInfo(localPath(env, at(QStringLiteral("FOREST")))).isFile());
        } else if (fixture == QLatin1String("linkedFolder")) {
            QVERIFY(QFileInfo::exists(outside.path() + QStringLiteral("/FOREST/precious.txt")));
        } else if (fixture == QLatin1String("linkedParent")) {
            QVERIFY(QFileInfo::exists(outside.path() + QStringLiteral("/1501001/FOREST/precious.txt")));
        } else if (fixture == QLatin1String("missing")) {
            QVERIFY(!env.fileSystem->folderExists(kFolder));
        }
    }

    // A link where a top folder stands goes as a link; what it points to
    // stays, and a real folder is made in its place.
    void linkedTopFolderGoesAsALink()
    {
        TestEnv env;
        QTemporaryDir outside;
        QFile precious(outside.path() + QStringLiteral("/precious.txt"));
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.close();
        makeFolder(env, kFolder);
        QVERIFY(QFile::link(outside.path(), localPath(env, at(QStringLiteral("forest")))));
        QVERIFY(legacy::resetFolders(*env.fileSystem, 2).isEmpty());
        QVERIFY(QFileInfo::exists(outside.path() + QStringLiteral("/precious.txt")));
        const QFileInfo made(localPath(env, at(QStringLiteral("forest"))));
        QVERIFY(made.isDir() && !made.isSymLink());
    }

    // The window's load leaves the reset to a worker thread: the window is
    // shown while the reset is held halfway. A press that shows another
    // window, starts a program or asks in a message, pressed twice then,
    // waits for the reset without freezing the window: it paints, has the
    // set's rows, and shows the busy cursor; "下一题" pressed after it waits
    // behind it. Let go, the reset ends as before, its trouble is said in one
    // message, and only then does the press do its work, once, and "下一题"
    // after it where the window is still up. A window gone meanwhile runs
    // nothing.
    void windowStaysLiveDuringReset_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("windowGoes");
        for (const char* press : {"open button", "返回", "close box", "最后一题", "交卷"})
            QTest::newRow(press) << QString::fromUtf8(press) << false;
        QTest::newRow("open button, the window unloaded meanwhile") << QStringLiteral("open button") << true;
    }
    void windowStaysLiveDuringReset()
    {
        QFETCH(QString, press);
        QFETCH(bool, windowGoes);
        TestEnv env;
        LegacyFixtureSets sets;
        fillCandidateFolder(env);
        // Set 9 makes HNWQMW and ASERTU again, then stops at a read-only file in FOREST.
        makeFile(env, at(QStringLiteral("forest\\OLD\\locked.txt")));
        QVERIFY(QFile::setPermissions(localPath(env, at(QStringLiteral("forest\\OLD\\locked.txt"))),
                                      QFileDevice::ReadOwner));
        // Held as it looks through HNWQMW, before anything is deleted.
        HeldReset hold(*env.fileSystem);
        Form63& w = openers::openLegacyOperation(9);
        QVERIFY(hold.reached());
        QVERIFY(w.isVisible());
        QVERIFY(env.messages().isEmpty());
        QVERIFY(QFileInfo::exists(localPath(env, at(QStringLiteral("HNWQMW\\work.txt")))));

        // What the press does, counted: a folder opened, a hand-in asked, the
        // operation section loaded (and this window put away).
        env.messageBox.decide = [](const platform::MessageRequest& request) {
            return request.text == Form63::HandInConfirmText() ? platform::Answer::Cancel : platform::Answer::Ok;
        };
        const bool opens = press == QStringLiteral("open button");
        const bool handsIn = press == QStringLiteral("交卷");
        const auto runs = [&] {
            if (opens)
                return int(env.programs.starts.size());
            if (handsIn)
                return int(env.messages().count(Form63::HandInConfirmText()));
            return forms::loadCount(typeid(Form28));
        };
        const auto pressOnce = [&] {
            if (opens)
                click(w.Command3);
            else if (handsIn)
                emit w.Label46->Click();
            else if (press == QStringLiteral("返回"))
                emit w.Label47->Click();
            else if (press == QStringLiteral("close box"))
                QVERIFY(!w.close());
            else
                click(w.Command1(3)); // 最后一题
        };
        pressOnce();
        pressOnce();
        QCOMPARE(runs(), 0);
        QVERIFY(w.isVisible());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

        // Its event loop runs: the window is painted, and the set's rows are
        // written while the reset waits.
        struct PaintSeen : QObject {
            bool seen = false;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                seen = seen || event->type() == QEvent::Paint;
                return QObject::eventFilter(watched, event);
            }
        } paint;
        w.installEventFilter(&paint);
        w.update();
        QTRY_VERIFY(paint.seen);
        w.removeEventFilter(&paint);
        QCOMPARE(Module1::sheet().QuestionStem()[12].text(), LegacyFixtureSets::stem(9, 12));
        click(w.Command1(2)); // 下一题
        QCOMPARE(w.Label2->text(), QStringLiteral("Label2"));
        QCOMPARE(Module1::sheet().currentQuestion.number(), 11);
        QVERIFY(env.messages().isEmpty());
        QCOMPARE(runs(), 0);
        QVERIFY(QFileInfo::exists(localPath(env, at(QStringLiteral("HNWQMW\\work.txt")))));

        if (windowGoes)
            forms::unload<Form63>();
        int runsWhenTold = -1;
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) {
            if (runsWhenTold < 0)
                runsWhenTold = runs();
        };
        hold.letGo();
        QTRY_COMPARE(env.messages().size() - (handsIn ? runs() : 0), 1);
        QVERIFY2(env.messages().first().contains(at(QStringLiteral("FOREST（无法删除"))),
                 qPrintable(env.messages().first()));
        QCOMPARE(runsWhenTold, 0);
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
        settle();
        QCOMPARE(runs(), windowGoes ? 0 : 1);
        if (!opens && !handsIn) {
            // Left for the operation section: "下一题" does nothing.
            QVERIFY(!w.isVisible());
            QVERIFY(forms::get<Form28>().isVisible());
            QCOMPARE(Module1::sheet().currentQuestion.number(),
                     press == QStringLiteral("最后一题") ? Module1::LastQuestion : 11);
        } else if (!windowGoes) {
            QCOMPARE(w.Label2->text(), QStringLiteral("12"));
            QCOMPARE(w.Text1->text(), LegacyFixtureSets::stem(9, 12));
        }
        QCOMPARE(folderTree(env, at(QStringLiteral("HNWQMW"))), QStringList{"QWEGGH"});
        QCOMPARE(folderTree(env, at(QStringLiteral("ASERTU"))), (QStringList{"YHGWQ", "YHGWQ\\WWERX"}));
        QCOMPARE(folderTree(env, at(QStringLiteral("forest"))), (QStringList{"*OLD\\locked.txt", "*work.txt", "OLD"}));
    }
};

QTEST_MAIN(LegacyFolderResetTest)
#include "test_legacy_folder_reset.moc"
