#include "mockexam/form76_bank_sets_1_12.h"
#include "mockexam/form77_bank_sets_13_20.h"
#include "shared/set_folders.h"
#include "support/candidate_folder.h"
#include "support/expected_set_folders.h"
#include "support/held_reset.h"
#include "support/mock_exam_road.h"
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QtTest>
#include <utility>

using Module1::sheet;

namespace {

const QString& kCandidate = kCandidateFolder;

// Folders and files under the candidate folder (files marked with a leading '*').
QStringList treeOf(TestEnv& env)
{
    return folderTree(env, kCandidate);
}

// The deletions and creations inside the candidate folder, in order.
QStringList resetLog(TestEnv& env)
{
    QStringList out;
    for (const QString& line : env.fileSystem->log())
        if ((line.startsWith(QStringLiteral("delete ")) || line.startsWith(QStringLiteral("create "))) &&
            line.contains(kCandidate + QLatin1Char('\\')))
            out << line;
    return out;
}

// Calls back when a folder is opened, to see what had been done by then.
class RecordingExplorer final : public platform::ExplorerService {
public:
    explicit RecordingExplorer(std::function<void()> onRun) : onRun_(std::move(onRun)) {}
    bool run(const QString&, platform::FolderContents) override
    {
        onRun_();
        return true;
    }

private:
    std::function<void()> onRun_;
};

void makeReadOnly(const QString& localPath)
{
    const QFileInfo info(localPath);
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (info.isDir())
        p |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(localPath, p));
}

} // namespace

class CandidateFolderTest : public QObject {
    Q_OBJECT
private slots:
    // The candidate folder is made to exist and made current in each case;
    // a key that names no set does nothing more.
    void setUp_data() { addCandidateFolderRows(); }
    void setUp()
    {
        QFETCH(QStringList, existing);
        QFETCH(QStringList, operations);
        TestEnv env;
        for (const QString& folder : existing)
            makeFolder(env, folder);
        Form65& exam = openExam(QStringLiteral("第21套"));
        QVERIFY(exam.isVisible());
        QCOMPARE(env.fileSystem->log(), operations);
        QCOMPARE(env.fileSystem->currentDirectory(), QStringLiteral("C:\\wexam\\15010001"));
        QVERIFY(env.fileSystem->folderExists(kCandidate));
        QVERIFY(env.messages().isEmpty());
    }

    // A set's folders in reset order, as its file gives them (set_folders.h;
    // the file's list is checked against the one table in test_task_sets).
    void resetBySet_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("prepared"); // the set's folders exist, with the candidate's work in them
        for (int n = 1; n <= 5; ++n)
            QTest::newRow(qPrintable(QStringLiteral("set %1 again").arg(n))) << sets::key(n) << true;
        for (int n = 1; n <= 2; ++n)
            QTest::newRow(qPrintable(QStringLiteral("set %1 first time").arg(n))) << sets::key(n) << false;
    }
    void resetBySet()
    {
        QFETCH(QString, key);
        QFETCH(bool, prepared);
        TestEnv env;
        REQUIRE_SET(key);
        const QStringList entries = flatFolders(*mockexam::findSet(key));
        const QString base = kCandidate + QLatin1Char('\\');
        // Another set's folder, a file of the candidate's own and a folder
        // beside the candidate folder: none of them is the set's.
        makeFolder(env, base + QStringLiteral("MING\\RQHKL"));
        makeFile(env, base + QStringLiteral("MING\\RQHKL\\旧作业.txt"));
        makeFile(env, base + QStringLiteral("笔记.txt"));
        makeFolder(env, QStringLiteral("c:\\wexam\\保留"));

        QStringList expectedTree = {"*MING\\RQHKL\\旧作业.txt", "*笔记.txt", "MING", "MING\\RQHKL"};
        QStringList expectedLog;
        for (const QString& entry : entries) {
            const bool onlyDeleted = entry.startsWith(QLatin1Char('-'));
            const QString path = onlyDeleted ? entry.mid(1) : entry;
            const bool top = !path.contains(QLatin1Char('\\'));
            if (top && prepared) {
                // The candidate's work from an earlier attempt.
                makeFolder(env, base + path + QStringLiteral("\\新建文件夹"));
                makeFile(env, base + path + QStringLiteral("\\新建文件夹\\WD1.DOCX"));
                makeFile(env, base + path + QStringLiteral("\\ARIP.TXT"));
                expectedLog << QStringLiteral("delete ") + base + path;
            }
            if (!onlyDeleted) {
                expectedLog << QStringLiteral("create ") + base + path;
                expectedTree << path;
            }
        }
        expectedTree.sort();

        Form65& exam = openExam(key);
        QCOMPARE(resetLog(env), expectedLog);
        QCOMPARE(treeOf(env), expectedTree);
        QVERIFY(env.fileSystem->folderExists(QStringLiteral("c:\\wexam\\保留")));
        QVERIFY(env.messages().isEmpty());
        QCOMPARE(exam.Text1->text(), setStem(key, 37));
        for (int row = 37; row <= 44; ++row) {
            QCOMPARE(sheet().QuestionStem()[row].text(), setStem(key, row));
            QCOMPARE(sheet().AnalysisText()[row].text(), setSteps(key, row));
        }
    }

    // Sets share top folder names. The set loaded last decides what a shared
    // folder holds; the top folders that only the earlier set has keep the
    // candidate's work.
    void setsOneAfterAnother_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shared");         // a top folder of both sets, or empty
        QTest::addColumn<QStringList>("sharedTree"); // what it holds after the second load
        // clang-format off
        QTest::newRow("set 2, then set 5") << "第2套" << "第5套" << "QWERTU"
                                          << QStringList{"QWERTU", "QWERTU\\VGHSA", "QWERTU\\VGHSA\\MWLQ"};
        QTest::newRow("set 5, then set 1") << "第5套" << "第1套" << "QWERTU"
                                          << QStringList{"QWERTU", "QWERTU\\QWBNMW", "QWERTU\\QWBNMW\\QERMMR"};
        QTest::newRow("set 3, then set 4") << "第3套" << "第4套" << "ASERTU"
                                          << QStringList{"ASERTU", "ASERTU\\SDHK", "ASERTU\\SDHK\\EGGHT"};
        QTest::newRow("set 2, then set 3") << "第2套" << "第3套" << "NWQMWN"
                                          << QStringList{"NWQMWN", "NWQMWN\\QWEGGH"};
        QTest::newRow("set 1, then set 3") << "第1套" << "第3套" << "SSSQQQ" << QStringList{"SSSQQQ"};
        QTest::newRow("set 2, then set 4") << "第2套" << "第4套" << "HNWQMW"
                                          << QStringList{"HNWQMW", "HNWQMW\\GHHHT"};
        QTest::newRow("set 1, then set 4: nothing shared") << "第1套" << "第4套" << "" << QStringList{};
        // clang-format on
    }
    void setsOneAfterAnother()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, shared);
        QFETCH(QStringList, sharedTree);
        TestEnv env;
        REQUIRE_SET(first);
        REQUIRE_SET(second);
        const QString base = kCandidate + QLatin1Char('\\');
        auto topsOf = [](const QString& key) {
            QStringList tops;
            for (const folders::FolderEntry& e : mockexam::findSet(key)->folders)
                if (e.recreate)
                    tops << e.paths.first();
            return tops;
        };

        click(openExam(first).Command6);
        settle();
        // The candidate worked in every top folder of the first set.
        for (const QString& top : topsOf(first))
            makeFile(env, base + top + QStringLiteral("\\作答.txt"));

        Form10& chooser = forms::get<Form10>();
        QVERIFY(chooser.isVisible());
        chooser.Combo1->setCurrentIndex(chooser.Combo1->findText(second));
        click(chooser.Command2);
        folders::finishFolderWork();
        QVERIFY(env.messages().isEmpty());

        const QStringList secondTops = topsOf(second);
        for (const QString& top : topsOf(first)) {
            const bool kept = QFileInfo::exists(localPath(env, base + top + QStringLiteral("\\作答.txt")));
            QVERIFY2(kept != secondTops.contains(top), qPrintable(top));
        }
        QCOMPARE(!shared.isEmpty(), secondTops.contains(shared) && topsOf(first).contains(shared));
        if (!shared.isEmpty()) {
            QStringList tree;
            for (const QString& path : treeOf(env))
                if (path == shared || path.startsWith(shared + QLatin1Char('\\')))
                    tree << path;
            QCOMPARE(tree, sharedTree);
        }
        QCOMPARE(forms::get<Form65>().Text1->text(), setStem(second, 37));
    }

    // The exam window does not wait for the set's folders: it is shown with
    // its task while the reset is still going on. The first thing the program
    // then asks of the desktop (a folder button here) comes only after the
    // reset is done and its trouble told; the window answers meanwhile.
    void examWindowGoesAheadOfTheFolders()
    {
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第1套"));
        const QString base = kCandidate + QLatin1Char('\\');
        click(openExam(QStringLiteral("第1套")).Command6);
        settle();
        makeFile(env, base + QStringLiteral("SSSQQQ\\作答.txt"));
        QVERIFY(QDir(localPath(env, base + QStringLiteral("APPLE"))).removeRecursively());
        makeFile(env, base + QStringLiteral("APPLE")); // stands where a set folder goes

        // The reset is held once it has locked the candidate folder, until let go.
        HeldReset hold(*env.fileSystem);
        // What had been done, and told, when the folder button reached the desktop.
        QStringList logAtUse, messagesAtUse;
        int uses = 0;
        RecordingExplorer explorer([&] {
            ++uses;
            logAtUse = env.fileSystem->log();
            messagesAtUse = env.messages();
        });
        platform::install(platform::Services{&env.messageBox, &env.shell, &explorer, env.fileSystem.get()});

        click(forms::get<Form10>().Command2);
        QVERIFY(hold.reached());
        Form65& exam = forms::get<Form65>();
        QVERIFY(exam.isVisible());
        QCOMPARE(exam.Text1->text(), setStem(QStringLiteral("第1套"), 37));
        QVERIFY(env.messages().isEmpty());
        QVERIFY(QFileInfo(localPath(env, base + QStringLiteral("SSSQQQ\\作答.txt"))).isFile());

        // Pressed twice while the reset is held, it waits without freezing
        // the window, under the busy cursor, and runs once when it ends.
        click(exam.Command5);
        click(exam.Command5);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        click(exam.Command16(0));
        QCOMPARE(exam.Text1->text(), setStem(QStringLiteral("第1套"), 37));
        QCOMPARE(uses, 0);
        hold.letGo();
        QTRY_COMPARE(uses, 1);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(messagesAtUse.size(), 1);
        QVERIFY2(messagesAtUse[0].contains(base + QStringLiteral("APPLE（")), qPrintable(messagesAtUse[0]));
        QVERIFY(logAtUse.contains(QStringLiteral("create ") + base + QStringLiteral("QSKML\\PPPMWQ\\TREEWQ")));
        QVERIFY(!QFileInfo::exists(localPath(env, base + QStringLiteral("SSSQQQ\\作答.txt"))));
        QCOMPARE(env.messages(), messagesAtUse); // told once
        platform::install(platform::Services{&env.messageBox, &env.shell, &env.explorer, env.fileSystem.get()});
    }

    // The exam window's task buttons wait for the reset as its tools do:
    // a task with a program, pressed twice while the reset is held, and
    // "考生文件夹" after it, change nothing until the reset ends; then the
    // task comes up, once, and the folder opens. The application button,
    // pressed after the reset, starts its program at once.
    void taskButtonsWaitForTheReset()
    {
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第1套"));
        click(openExam(QStringLiteral("第1套")).Command6);
        settle();
        HeldReset hold(*env.fileSystem);
        click(forms::get<Form10>().Command2);
        QVERIFY(hold.reached());
        Form65& exam = forms::get<Form65>();
        // Task 2, Word's.
        click(exam.Command17(0));
        click(exam.Command17(0));
        click(exam.Command5);
        QCOMPARE(exam.Text1->text(), setStem(QStringLiteral("第1套"), 37));
        QVERIFY(!exam.Command3->isVisible());
        QVERIFY(env.explorer.commandLines.isEmpty());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        hold.letGo();
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
        settle();
        QCOMPARE(exam.Text1->text(), setStem(QStringLiteral("第1套"), 38));
        QCOMPARE(env.explorer.commandLines.size(), 1);
        QVERIFY(exam.Command3->isVisible());
        click(exam.Command3);
        QCOMPARE(env.shell.calls.size(), 1);
    }

    // Some tasks ask the candidate to make a folder read-only; the next load
    // of the set (or of a set with the same top folder) must still reset it.
    void readOnlyEntries_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("readOnlyFolder"); // relative to the candidate folder
        QTest::addColumn<QString>("mustExist");      // re-created afterwards, or empty
        QTest::addColumn<QString>("mustBeGone");
        // clang-format off
        QTest::newRow("set 6, the folder its task made read-only")
            << "第6套" << "BTGKSP\\VGHSA\\MWLQ" << "BTGKSP\\VGHSA\\MWLQ" << "";
        QTest::newRow("set 1, a read-only top folder") << "第1套" << "QSKML" << "QSKML\\PPPMWQ\\TREEWQ" << "";
        QTest::newRow("set 2, a read-only folder that is only deleted") << "第2套" << "TONGK" << "" << "TONGK";
        QTest::newRow("set 1 after set 5's read-only folder in QWERTU")
            << "第1套" << "QWERTU\\VGHSA\\MWLQ" << "QWERTU\\QWBNMW\\QERMMR" << "QWERTU\\VGHSA";
        // clang-format on
    }
    void readOnlyEntries()
    {
        QFETCH(QString, key);
        QFETCH(QString, readOnlyFolder);
        QFETCH(QString, mustExist);
        QFETCH(QString, mustBeGone);
        TestEnv env;
        REQUIRE_SET(key);
        const QString base = kCandidate + QLatin1Char('\\');
        makeFolder(env, base + readOnlyFolder);
        makeFile(env, base + readOnlyFolder + QStringLiteral("\\FAN.TXT"));
        makeReadOnly(localPath(env, base + readOnlyFolder + QStringLiteral("\\FAN.TXT")));
        makeReadOnly(localPath(env, base + readOnlyFolder));
        QVERIFY(!(QFileInfo(localPath(env, base + readOnlyFolder)).permissions() & QFileDevice::WriteOwner));

        Form65& exam = openExam(key);
        QVERIFY(env.messages().isEmpty());
        if (!mustExist.isEmpty()) {
            QVERIFY(env.fileSystem->folderExists(base + mustExist));
            QVERIFY(QFileInfo(localPath(env, base + mustExist)).permissions() & QFileDevice::WriteOwner);
            QVERIFY(QDir(localPath(env, base + mustExist)).isEmpty());
        }
        if (!mustBeGone.isEmpty())
            QVERIFY(!QFileInfo::exists(localPath(env, base + mustBeGone)));
        QCOMPARE(exam.Text1->text(), setStem(key, 37));
    }

    // Any other refusal of the file system is reported once, naming the
    // folder; the remaining folders and the rows are still done and the exam
    // opens on the set.
    void folderTrouble_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("blockingFile");
        QTest::addColumn<QString>("namedFolder");
        QTest::addColumn<QStringList>("stillMade");
        QTest::addColumn<QStringList>("notMade");
        // Every row: a file stands in the way, and the message says so and
        // what to do about it.
        // clang-format off
        QTest::newRow("a file named like a set folder")
            << "第1套" << "c:\\wexam\\15010001\\APPLE" << "c:\\wexam\\15010001\\APPLE"
            << QStringList{"SSSQQQ\\FBNRTY", "QWERTU\\QWBNMW\\QERMMR", "QSKML\\PPPMWQ\\TREEWQ"}
            << QStringList{"APPLE\\PFDK"};
        QTest::newRow("a file named like the candidate folder")
            << "第3套" << "c:\\wexam\\15010001" << "c:\\wexam\\15010001" << QStringList{}
            << QStringList{"SSSQQQ", "HYKWQ"};
        QTest::newRow("a file named like its parent")
            << "第2套" << "c:\\wexam" << "c:\\wexam" << QStringList{} << QStringList{"HNWQMW"};
        QTest::newRow("a set of the second bank window")
            << "第13套" << "c:\\wexam\\15010001\\QVPA" << "c:\\wexam\\15010001\\QVPA"
            << QStringList{"SFTNGH", "WGHST\\FSAQ\\YYMA"} << QStringList{"QVPA\\BMZP"};
        // clang-format on
    }
    void folderTrouble()
    {
        QFETCH(QString, key);
        QFETCH(QString, blockingFile);
        QFETCH(QString, namedFolder);
        QFETCH(QStringList, stillMade);
        QFETCH(QStringList, notMade);
        TestEnv env;
        REQUIRE_SET(key);
        QVERIFY(QDir().mkpath(QFileInfo(localPath(env, blockingFile)).absolutePath()));
        makeFile(env, blockingFile);

        Form65& exam = openExam(key);
        QVERIFY(exam.isVisible());
        QCOMPARE(env.messageBox.shown.size(), 1);
        const platform::MessageRequest& m = env.messageBox.shown.first();
        QVERIFY2(m.text.contains(namedFolder + QStringLiteral("（")), qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("有同名的文件挡住了")), qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("请把挡住的文件移走或改名。")), qPrintable(m.text));
        QVERIFY2(!m.text.contains(QStringLiteral("请关闭")), qPrintable(m.text));
        QCOMPARE(m.title, QStringLiteral("Norvane"));
        QCOMPARE(m.buttons, platform::Buttons::Ok);
        QCOMPARE(m.icon, platform::Icon::Warning);
        for (const QString& folder : stillMade)
            QVERIFY2(env.fileSystem->folderExists(kCandidate + QLatin1Char('\\') + folder), qPrintable(folder));
        for (const QString& folder : notMade)
            QVERIFY2(!env.fileSystem->folderExists(kCandidate + QLatin1Char('\\') + folder), qPrintable(folder));
        QVERIFY(QFileInfo(localPath(env, blockingFile)).isFile()); // the candidate's file stays
        QCOMPARE(exam.Text1->text(), setStem(key, 37));
        QCOMPARE(sheet().AnalysisText()[44].text(), setSteps(key, 44));
    }

    // The reset deletes only inside the candidate folder and never through a
    // link: a linked set folder or a link in a set's tree goes as a link, its
    // target untouched; a linked candidate folder is not cleaned at all and is
    // named in the one message, and the exam still opens on the set.
    void linksAreNotFollowed_data()
    {
        QTest::addColumn<QString>("link"); // relative to the candidate folder; empty: the folder itself
        QTest::addColumn<bool>("reported");
        QTest::newRow("a set's top folder") << "QWERTU" << false;
        QTest::newRow("a folder inside a set's tree") << "QSKML\\PPPMWQ\\出口" << false;
        QTest::newRow("the candidate folder") << "" << true;
    }
    void linksAreNotFollowed()
    {
        QFETCH(QString, link);
        QFETCH(bool, reported);
        TestEnv env;
        REQUIRE_SET(QStringLiteral("第1套"));
        // The link's target, inside the mapped drive but not the candidate's:
        // it holds folders named like the set's, with someone's files.
        const QString target = QStringLiteral("c:\\资料");
        makeFolder(env, target + QStringLiteral("\\QWERTU\\QWBNMW"));
        makeFile(env, target + QStringLiteral("\\QWERTU\\QWBNMW\\报告.docx"));
        makeFile(env, target + QStringLiteral("\\重要.txt"));
        const QString linkPath = link.isEmpty() ? kCandidate : kCandidate + QLatin1Char('\\') + link;
        QVERIFY(QDir().mkpath(QFileInfo(localPath(env, linkPath)).absolutePath()));
        QVERIFY(QFile::link(localPath(env, target), localPath(env, linkPath)));

        Form65& exam = openExam(QStringLiteral("第1套"));
        QVERIFY(exam.isVisible());
        QCOMPARE(exam.Text1->text(), setStem(QStringLiteral("第1套"), 37));
        QVERIFY(QFileInfo(localPath(env, target + QStringLiteral("\\QWERTU\\QWBNMW\\报告.docx"))).isFile());
        QVERIFY(QFileInfo(localPath(env, target + QStringLiteral("\\重要.txt"))).isFile());
        QCOMPARE(env.messageBox.shown.size(), reported ? 1 : 0);
        if (reported) {
            QVERIFY(env.messages().first().contains(kCandidate + QStringLiteral("（")));
            QVERIFY(env.messages().first().contains(QStringLiteral("本应是文件夹，却是一个链接，未跟随它")));
            QVERIFY(env.messages().first().contains(QStringLiteral("请删除这个链接，换成真正的文件夹。")));
            // Nothing was created in the linked folder either.
            QVERIFY(!QFileInfo::exists(localPath(env, target + QStringLiteral("\\APPLE"))));
        } else {
            // The link went; the set's folders stand as real, empty folders.
            QVERIFY(!QFileInfo(localPath(env, linkPath)).isSymLink());
            QVERIFY(!QFileInfo::exists(localPath(env, target + QStringLiteral("\\QWERTU\\QWBNMW\\QERMMR"))));
            QVERIFY(env.fileSystem->folderExists(kCandidate + QStringLiteral("\\QWERTU\\QWBNMW\\QERMMR")));
            QVERIFY(env.fileSystem->folderExists(kCandidate + QStringLiteral("\\QSKML\\PPPMWQ\\TREEWQ")));
        }
    }

    // A set's folder list names folders relative to the candidate folder;
    // whatever a listed name says, the reset deletes and creates only
    // strictly below the candidate folder, and refuses the rest by name.
    void listedFoldersStayBelowTheCandidateFolder_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("recreate");
        QTest::addColumn<QString>("refused"); // the folder named in the trouble, or empty
        QTest::newRow("plain") << QStringList{"TOP", "TOP\\SUB"} << true << "";
        QTest::newRow("up to the material beside it") << QStringList{"..\\素材"} << false << "..\\素材";
        QTest::newRow("up to the candidate folder itself") << QStringList{"..\\15010001"} << false << "..\\15010001";
        QTest::newRow("a trailing separator") << QStringList{"..\\"} << false << "..\\";
        QTest::newRow("the folder itself by a dot") << QStringList{"."} << true << ".";
        QTest::newRow("down and up again, still inside") << QStringList{"TOP\\..\\OTHER", "OTHER\\SUB"} << true << "";
        QTest::newRow("a child that climbs out")
            << QStringList{"TOP", "TOP\\..\\..\\素材\\NEW"} << true << "TOP\\..\\..\\素材\\NEW";
        QTest::newRow("forward slashes climbing out") << QStringList{"../../wexam"} << false << "../../wexam";
    }
    void listedFoldersStayBelowTheCandidateFolder()
    {
        QFETCH(QStringList, paths);
        QFETCH(bool, recreate);
        QFETCH(QString, refused);
        TestEnv env;
        platform::FileSystem& fs = *env.fileSystem;
        makeFolder(env, QStringLiteral("c:\\wexam\\素材\\KEEP"));
        makeFile(env, QStringLiteral("c:\\wexam\\素材\\KEEP\\原件.docx"));
        makeFolder(env, kCandidate + QStringLiteral("\\作答"));
        makeFile(env, kCandidate + QStringLiteral("\\作答\\答卷.docx"));
        QVERIFY(fs.setCurrentDirectory(kCandidate));
        mockexam::TaskSet set;
        set.folders.append({recreate, paths});

        const QList<folders::FolderTrouble> trouble = folders::resetSetFolders(fs, set);
        QCOMPARE(trouble.size(), refused.isEmpty() ? 0 : 1);
        if (!refused.isEmpty()) {
            QCOMPARE(trouble[0].folder, kCandidate + QLatin1Char('\\') + refused);
            QCOMPARE(trouble[0].fault, platform::Fault::Outside);
        }
        QVERIFY(QFileInfo(localPath(env, QStringLiteral("c:\\wexam\\素材\\KEEP\\原件.docx"))).isFile());
        QVERIFY(QFileInfo(localPath(env, kCandidate + QStringLiteral("\\作答\\答卷.docx"))).isFile());
        QVERIFY(!QFileInfo::exists(localPath(env, QStringLiteral("c:\\wexam\\素材\\NEW"))));
        for (const QString& line : fs.log())
            if (line.startsWith(QStringLiteral("delete ")) || line.startsWith(QStringLiteral("create ")))
                QVERIFY2(localPath(env, line.section(QLatin1Char(' '), 1)).startsWith(localPath(env, kCandidate) + '/'),
                         qPrintable(line));
        if (refused.isEmpty())
            for (const QString& path : paths)
                QVERIFY2(fs.folderExists(kCandidate + QLatin1Char('\\') + path), qPrintable(path));
    }

    // The warning gives each folder's cause in words and then what to do,
    // each line of advice once.
    void troubleWords_data()
    {
        QTest::addColumn<platform::Fault>("fault");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("advice");
        using platform::Fault;
        // clang-format off
        QTest::newRow("a file in the way") << Fault::InTheWay << "有同名的文件挡住了" << "请把挡住的文件移走或改名。";
        QTest::newRow("no permission") << Fault::NoPermission << "没有权限，可能为只读"
                                       << "请在所列文件或文件夹的属性中取消只读，或让当前用户可以删除和写入它。";
        QTest::newRow("disk full") << Fault::DiskFull << "磁盘已满" << "请清理磁盘，腾出空间。";
        QTest::newRow("a disk error") << Fault::DiskError << "磁盘读写出错"
                                      << "请让管理员检查这个磁盘（例如用 fsck），或把 XDG_DATA_HOME "
                                         "设为另一个磁盘上的文件夹后重新启动本程序。";
        QTest::newRow("a link") << Fault::Link << "本应是文件夹，却是一个链接，未跟随它"
                                << "请删除这个链接，换成真正的文件夹。";
        QTest::newRow("a read-only disk")
            << Fault::ReadOnlyDisk << "所在的磁盘是只读的（以只读方式挂载），无法更改其中的内容"
            << "请让管理员把这个磁盘重新挂载为可写的（例如 sudo mount -o remount,rw 后接它的挂载点），或把 XDG_DATA_HOME "
               "设为可写磁盘上的文件夹后重新启动本程序。";
        QTest::newRow("a folder this user cannot read")
            << Fault::CannotList << "不允许当前用户读取，无法列出其中的内容"
            << "请在所列文件夹的属性中让当前用户可以读取它（查看其中的内容）。";
        QTest::newRow("a file system without locks")
            << Fault::NoLocks << "所在的文件系统无法给它加锁"
            << "请让管理员为这个文件系统开启文件锁（例如网络文件系统的锁服务），或把 XDG_DATA_HOME "
               "设为本机磁盘上的文件夹后重新启动本程序。";
        QTest::newRow("a name that cannot be read")
            << Fault::Unreadable << "其中有名称无法读取的文件" << "请在文件管理器中把名称无法读取的文件删除或改名。";
        QTest::newRow("another disk mounted") << Fault::OtherDevice << "其中挂载着另一个磁盘"
                                              << "请先卸载挂载在其中的磁盘（U盘、网络共享等）。";
        QTest::newRow("in use") << Fault::InUse << "正被其他程序使用" << "请关闭正在使用这些文件夹的程序。";
        QTest::newRow("moved or replaced")
            << Fault::Moved << "在准备时被移走或替换了"
            << "请检查考生文件夹是否被移走、改名或替换；准备考生文件夹时请不要移动其中的文件夹。";
        QTest::newRow("changed between two looks")
            << Fault::Changed << "在准备时被改动了"
            << "请检查考生文件夹是否被移走、改名或替换；准备考生文件夹时请不要移动其中的文件夹。";
        QTest::newRow("a folder this user may not enter")
            << Fault::CannotEnter << "不允许当前用户进入这个文件夹"
            << "请在所列文件夹的属性中让当前用户可以进入它（打开其中的文件夹）。";
        QTest::newRow("a place this build cannot check")
            << Fault::Unchecked << "在这个系统上无法确认它的位置上没有链接"
            << "本程序在这个系统上不清理考生文件夹，请手动删除所列文件夹中上次留下的文件和文件夹。";
        QTest::newRow("anything else") << Fault::Other << "系统拒绝了操作" << "请关闭正在使用这些文件夹的程序。";
        // clang-format on
    }
    void troubleWords()
    {
        QFETCH(platform::Fault, fault);
        QFETCH(QString, words);
        QFETCH(QString, advice);
        const QString text =
            folders::folderTroubleText({{QStringLiteral("c:\\wexam\\15010001\\A"), QStringLiteral("无法删除"), fault},
                                        {QStringLiteral("c:\\wexam\\15010001\\B"), QStringLiteral("无法创建"), fault}});
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[1], QStringLiteral("c:\\wexam\\15010001\\A（无法删除：%1）").arg(words));
        QCOMPARE(lines[2], QStringLiteral("c:\\wexam\\15010001\\B（无法创建：%1）").arg(words));
        QCOMPARE(lines[3], advice);
        QCOMPARE(lines[4], QStringLiteral("然后退出，重新选择本套试题。"));

        // The entry that stopped a deletion is named in its folder's line.
        const QString named =
            folders::folderTroubleText({{QStringLiteral("c:\\wexam\\15010001\\A"), QStringLiteral("无法删除"), fault,
                                         QStringLiteral("c:\\wexam\\15010001\\A\\B\\f.txt 是只读的")}});
        QCOMPARE(named.split(QStringLiteral("\r\n"))[1],
                 QStringLiteral("c:\\wexam\\15010001\\A（无法删除：%1，c:\\wexam\\15010001\\A\\B\\f.txt 是只读的）")
                     .arg(words));
        // The timed paper draws its set: choosing it again is no advice there.
        const QStringList drawn =
            folders::folderTroubleText({{QStringLiteral("c:\\wexam\\15010001\\A"), QStringLiteral("无法删除"), fault}},
                                       folders::SetRoad::Drawn)
                .split(QStringLiteral("\r\n"));
        QVERIFY(!drawn.last().contains(QStringLiteral("重新选择本套试题")));
        QVERIFY(drawn.last().contains(QStringLiteral("下次开始考试")));
    }

    // Without a home folder there is no place for the candidate folder: the
    // exam says so once in the run, writes nowhere, and still runs.
    void withoutAUsableFileSystem()
    {
        TestEnv env;
        platform::FileSystem none = platform::FileSystem::unusable(QStringLiteral("没有设置 HOME"));
        platform::install(platform::Services{&env.messageBox, &env.shell, &env.explorer, &none});
        for (const QString& key : {QStringLiteral("第2套"), QStringLiteral("第15套")}) {
            REQUIRE_SET(key);
            Form65& exam = openExam(key);
            QVERIFY(exam.isVisible());
            QCOMPARE(exam.Text1->text(), setStem(key, 37));
            click(exam.Command6);
            settle();
        }
        QCOMPARE(env.messages().size(), 1);
        QVERIFY(env.messages()[0].contains(QStringLiteral("没有设置 HOME")));
        QVERIFY(none.log().isEmpty());
    }

    // A key that names no set loads nothing and touches no set folder: the
    // exam shows what the rows held (the set of the exam before, or nothing).
    void unknownKeys_data()
    {
        QTest::addColumn<QString>("earlierKey"); // exam sat before in the same run, or empty
        QTest::addColumn<QString>("key");
        // clang-format off
        QTest::newRow("第21套, first exam") << "" << "第21套";
        QTest::newRow("trailing space, first exam") << "" << "第1套 ";
        QTest::newRow("empty, first exam") << "" << "";
        QTest::newRow("第21套 after set 3") << "第3套" << "第21套";
        QTest::newRow("trailing space after set 3") << "第3套" << "第1套 ";
        QTest::newRow("empty after set 3") << "第3套" << "";
        QTest::newRow("leading zero after set 3") << "第3套" << "第01套";
        // clang-format on
    }
    void unknownKeys()
    {
        QFETCH(QString, earlierKey);
        QFETCH(QString, key);
        TestEnv env;
        QString shown;
        if (!earlierKey.isEmpty()) {
            REQUIRE_SET(earlierKey);
            click(openExam(earlierKey).Command6);
            settle();
            shown = setStem(earlierKey, 37);
            // The candidate's work in the earlier set's folders.
            makeFile(env, kCandidate + QStringLiteral("\\SSSQQQ\\作答.txt"));
        }
        const QStringList treeBefore = env.fileSystem->folderExists(kCandidate) ? treeOf(env) : QStringList{};
        const int logBefore = env.fileSystem->log().size();

        forms::get<Form10>().Show();
        forms::get<Form10>().Combo1->setEditText(key);
        click(forms::get<Form10>().Command2);
        folders::finishFolderWork();

        Form65& exam = forms::get<Form65>();
        QVERIFY(exam.isVisible());
        QCOMPARE(exam.Text1->text(), shown);
        QCOMPARE(sheet().QuestionStem()[44].text(), earlierKey.isEmpty() ? QString() : setStem(earlierKey, 44));
        const QStringList newOps = env.fileSystem->log().mid(logBefore);
        for (const QString& op : newOps)
            QVERIFY2(!op.startsWith(QStringLiteral("delete")) && !op.contains(kCandidate + QLatin1Char('\\')),
                     qPrintable(op));
        if (!earlierKey.isEmpty())
            QCOMPARE(treeOf(env), treeBefore);
        QCOMPARE(env.fileSystem->currentDirectory(), QStringLiteral("C:\\wexam\\15010001"));
        QVERIFY(env.messages().isEmpty());
        // The folder buttons find no set either.
        click(exam.Command5);
        QVERIFY(env.explorer.commandLines.isEmpty());
    }

    // Form76 holds sets 1 to 12, Form77 sets 13 to 20; both set up the
    // candidate folder, and only the window that holds the set resets it.
    void bankWindowOrder_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("resetBySecondWindow");
        QTest::newRow("set 1") << "第1套" << false;
        QTest::newRow("set 12") << "第12套" << false;
        QTest::newRow("set 13") << "第13套" << true;
        QTest::newRow("set 20") << "第20套" << true;
    }
    void bankWindowOrder()
    {
        QFETCH(QString, key);
        QFETCH(bool, resetBySecondWindow);
        TestEnv env;
        REQUIRE_SET(key);
        makeFolder(env, kCandidate);
        openExam(key);
        const QStringList log = env.fileSystem->log();
        const QString setUp = QStringLiteral("chdir ") + kCandidate;
        QCOMPARE(log.count(setUp), 2);
        const int secondSetUp = log.lastIndexOf(setUp);
        int firstReset = -1;
        for (int i = 0; i < log.size() && firstReset < 0; ++i)
            if (log[i].startsWith(QStringLiteral("create ") + kCandidate + QLatin1Char('\\')))
                firstReset = i;
        QVERIFY(firstReset > 0);
        QCOMPARE(firstReset > secondSetUp, resetBySecondWindow);
        QCOMPARE(sheet().QuestionStem()[37].text(), setStem(key, 37));
    }
};

QTEST_MAIN(CandidateFolderTest)
#include "test_candidate_folder.moc"
