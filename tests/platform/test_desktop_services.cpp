// The desktop services the windows use: where the per-user folders lie when
// the real services start, the file manager on a folder, the programs that
// play the Windows programs' parts, and the messages said when nothing
// could be opened or started.
#include "common/forms/form.h"
#include "path_messages.h"
#include "platform/desktop.h"
#include "platform/desktop_automation.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "shell/end_on_signals.h"
#include "support/fixture.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using platform::FileSystem;

namespace {

// Writes an executable shell script named program into folder, with body
// after a first line that leaves a mark: once the mark is there, the shell
// has its script open and the folder may go. Returns the mark's path.
QString writeMarkedScript(const QString& folder, const QString& program, const QString& body)
{
    const QString mark = folder + QStringLiteral("/read");
    QFile script(folder + QLatin1Char('/') + program);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write("#!/bin/sh\n: > '" + QFile::encodeName(mark) + "'\n" + body.toUtf8() + "\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return mark;
}

} // namespace

class DesktopServicesTest : public QObject {
    Q_OBJECT
private slots:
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

    // The real services, which the start installs before its first window,
    // make drive_c/ in the data location (below XDG_DATA_HOME here).
    void realServicesMakeDriveC()
    {
        if (qEnvironmentVariableIsSet("TRAINER_TEST_CHILD")) {
            platform::installRealServices();
            const platform::FileSystem& fs = *platform::services().fileSystem;
            QVERIFY(fs.usable());
            QVERIFY(fs.root().startsWith(qEnvironmentVariable("XDG_DATA_HOME") + QLatin1Char('/')));
            QVERIFY(QFileInfo(fs.root() + QStringLiteral("/drive_c")).isDir());
            return;
        }
        QTemporaryDir data;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        environment.insert(QStringLiteral("TRAINER_TEST_CHILD"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("realServicesMakeDriveC")});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
    }

    // A folder button opens its folder in the file manager; a folder that is
    // not there (a fresh installation has none) is named in a message, with
    // where it would be on this computer, and the file manager is not
    // started for nothing.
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
            QVERIFY(makeWindowsPath(fs, made));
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
            if (const QString local = fs.map(named); !local.isEmpty())
                QVERIFY2(box.shown[0].text.contains(QDir::toNativeSeparators(local)), qPrintable(box.shown[0].text));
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
            QVERIFY(makeWindowsPath(fs, QStringLiteral("C:\\Norvane")));
            if (folder.startsWith(QLatin1String("C:\\exam")))
                QVERIFY(makeWindowsPath(fs, folder));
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
        // The process that watches the start ended before its verdict: the
        // program began all the same.
        QTest::newRow("opener runs, its watch killed") << "xdg-open"
                                                       << "kill -KILL $PPID\nsleep 1" << int(platform::Started::Yes);
        QTest::newRow("opener runs, its watch terminated")
            << "xdg-open"
            << "kill -TERM $PPID\nsleep 1" << int(platform::Started::Yes);
    }
    void startTellsFailedFromMissing()
    {
        QFETCH(QString, program);
        QFETCH(QString, body);
        QFETCH(int, started);
        QTemporaryDir bin;
        const QString mark =
            body.isEmpty() ? bin.path() + QStringLiteral("/read") : writeMarkedScript(bin.path(), program, body);
        QVERIFY(!mark.isEmpty());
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
        const QString mark = writeMarkedScript(bin.path(), program, body);
        QVERIFY(!mark.isEmpty());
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
        // A parent that ignores SIGCHLD passes that on through exec; children
        // of such a process are reaped unseen, and a watch that waits for them
        // learns nothing unless it sets the signal back for itself.
        QTest::addColumn<bool>("childSignalIgnored");
        const QString failed = QStringLiteral("，但它没有启动或启动后出错退出。");
        // clang-format off
        QTest::newRow("Word, soffice exits with an error")
            << "WINWORD" << "soffice" << "exit 1" << "无法启动 Word（WINWORD.EXE）：找到了 soffice" + failed << false;
        QTest::newRow("Excel, libreoffice exits with an error")
            << "EXCEL.EXE" << "libreoffice" << "exit 1" << "无法启动 Excel（EXCEL.EXE）：找到了 libreoffice" + failed << false;
        QTest::newRow("Word, handed to a suite already running") << "WINWORD" << "soffice" << "exit 0" << "" << false;
        QTest::newRow("Excel, the suite runs") << "EXCEL" << "libreoffice" << "exec /bin/sleep 5" << "" << false;
        QTest::newRow("Word, soffice exits with an error, SIGCHLD ignored")
            << "WINWORD" << "soffice" << "exit 1" << "无法启动 Word（WINWORD.EXE）：找到了 soffice" + failed << true;
        QTest::newRow("Word, handed to a suite already running, SIGCHLD ignored")
            << "WINWORD" << "soffice" << "exit 0" << "" << true;
        QTest::newRow("Excel, the suite runs, SIGCHLD ignored")
            << "EXCEL" << "libreoffice" << "exec /bin/sleep 5" << "" << true;
        // clang-format on
    }
    void officeSuiteThatFailsAtOnce()
    {
        QFETCH(QString, windowsName);
        QFETCH(QString, program);
        QFETCH(QString, body);
        QFETCH(QString, message);
        QFETCH(bool, childSignalIgnored);
        QTemporaryDir bin;
        const QString mark = writeMarkedScript(bin.path(), program, body);
        QVERIFY(!mark.isEmpty());
        platform::FakeMessageBox box;
        platform::DesktopShell shell;
        platform::install(platform::Services{&box, &shell});
        // Only the script: no office program installed here takes its place.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        struct sigaction ignore = {}, before = {};
        ignore.sa_handler = SIG_IGN;
        if (childSignalIgnored)
            QCOMPARE(sigaction(SIGCHLD, &ignore, &before), 0);
        const bool opened = platform::openApplications({windowsName});
        if (childSignalIgnored)
            sigaction(SIGCHLD, &before, nullptr);
        qputenv("PATH", path);
        platform::install(platform::Services{});
        QCOMPARE(opened, message.isEmpty());
        QCOMPARE(box.shown.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(box.shown.first().text, message);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mark), 10000);
    }

    // A started program holds the standard streams, on /dev/null, and none of
    // this program's descriptors, not even one left open across a start: it
    // lists its own (but the one it lists them through).
    void startedProgramHoldsOnlyTheStandardStreams()
    {
        QTemporaryDir bin;
        const QString held = bin.path() + QStringLiteral("/held");
        const QString mark = writeMarkedScript(bin.path(), QStringLiteral("xdg-open"),
                                               QStringLiteral("exec ls -l /proc/self/fd > '%1'").arg(held));
        QVERIFY(!mark.isEmpty());
        const int leftOpen = ::open("/dev/null", O_RDONLY);
        QVERIFY(leftOpen >= 0);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        const platform::Started started =
            platform::startCommand({QStringLiteral("xdg-open"), QStringLiteral("about:blank")});
        qputenv("PATH", path);
        ::close(leftOpen);
        QCOMPARE(started, platform::Started::Yes);
        // Written at once as the listing ends.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(held).size() > 0, 10000);
        QFile listing(held);
        QVERIFY(listing.open(QIODevice::ReadOnly));
        QStringList open;
        for (const QByteArray& line : listing.readAll().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            const qsizetype arrow = words.indexOf("->");
            const QString target = QString::fromLocal8Bit(words.mid(arrow + 1).join(' '));
            if (arrow >= 1 && !target.startsWith(QStringLiteral("/proc/")))
                open << QString::fromLocal8Bit(words.at(arrow - 1)) + QLatin1Char(' ') + target;
        }
        QCOMPARE(open, (QStringList{"0 /dev/null", "1 " + held, "2 /dev/null"}));
    }

    // A signal that ends programs, sent to the process that starts and
    // watches a dispatcher, ends that process and not this program, whose
    // handlers would otherwise hear it; and that process holds nothing of
    // this program's open (the pipe those handlers write to), only the
    // standard streams and its report. Run in a child process, whose
    // handlers are the program's own: it ends its run when told to.
    void signalToTheStarterEndsOnlyIt()
    {
        if (qEnvironmentVariableIsSet("TRAINER_TEST_CHILD")) {
            bool ended = false;
            forms::setQuitHandler([&] { ended = true; });
            startup::endRunOnSignals();
            QTemporaryDir bin;
            const QString sent = bin.path() + QStringLiteral("/sent");
            const QString held = bin.path() + QStringLiteral("/held");
            const QString state = bin.path() + QStringLiteral("/state");
            const QString tried = bin.path() + QStringLiteral("/tried");
            // The dispatcher's parent is the watching process, which watches
            // for half a second: a moment after the signal it has ended.
            const QString mark =
                writeMarkedScript(bin.path(), QStringLiteral("xdg-open"),
                                  QStringLiteral("ls /proc/$PPID/fd > '%1'\nkill -TERM $PPID && : > '%2'\n: > '%4'\n"
                                                 "sleep 0.2\ngrep '^State:' /proc/$PPID/status > '%3'\nsleep 1")
                                      .arg(held, sent, state, tried));
            QVERIFY(!mark.isEmpty());
            const QByteArray path = qgetenv("PATH");
            qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
            // On a machine so busy that the watch was over before the
            // dispatcher ran, the signal found no one: start again.
            for (int tries = 0; tries < 5 && !QFileInfo::exists(sent); ++tries) {
                QFile::remove(tried);
                // Its watch ended before its verdict: the start is no failure.
                QCOMPARE(platform::startCommand({QStringLiteral("xdg-open"), QStringLiteral("about:blank")}),
                         platform::Started::Yes);
                QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(tried); }, 10000));
            }
            qputenv("PATH", path);
            QVERIFY2(QFileInfo::exists(sent), "the signal never reached the watching process");
            QVERIFY2(!ended, "the signal to the watching process ended the program");
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(state), 10000);
            QFile after(state);
            QVERIFY(after.open(QIODevice::ReadOnly));
            const QByteArray left = after.readAll();
            QVERIFY2(left.isEmpty() || left.contains("zombie"), "the watching process went on: " + left);
            QFile descriptors(held);
            QVERIFY(descriptors.open(QIODevice::ReadOnly));
            const QList<QByteArray> open = descriptors.readAll().trimmed().split('\n');
            QVERIFY2(open.size() == 4, descriptors.fileName().toUtf8() + ": " + open.join(' '));
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TRAINER_TEST_CHILD"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("signalToTheStarterEndsOnlyIt")});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardOutput() + child.readAllStandardError());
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

    // The real message box keeps every path a message names on one line,
    // wherever the words around it would break: each message is shown with
    // the words before each path longer by one character at a time. The box
    // shows the message as it is, but for characters that are not seen and
    // spaces that read the same.
    void messageBoxKeepsPathsOnOneLine_data() { addMessagesWithPaths(); }
    void messageBoxKeepsPathsOnOneLine()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, paths);
        constexpr QChar kJoiner(0x2060);
        int wrapped = 0;
        for (int longer = 0; longer < 16; ++longer) {
            QStringList lines = text.split(QStringLiteral("\r\n"));
            for (QString& line : lines)
                line.prepend(QString(longer, u'说'));
            const QString message = lines.join(QStringLiteral("\r\n"));
            QStringList faults;
            const bool looked = lookAtMessageBox(message, faults, [&](QLabel& label, const QTextDocument& document) {
                if (QString(label.text()).remove(kJoiner).replace(QChar(QChar::Nbsp), u' ') != message)
                    faults << QStringLiteral("shown as: ") + label.text();
                for (qsizetype b = 0; b < document.blockCount(); ++b)
                    wrapped += document.findBlockByNumber(int(b)).layout()->lineCount() > 1 ? 1 : 0;
                for (const QString& path : paths) {
                    const QTextCursor found = findShownPath(document, path);
                    if (found.isNull()) {
                        faults << QStringLiteral("not found: ") + path;
                        continue;
                    }
                    const QTextBlock first = document.findBlock(found.selectionStart());
                    const QTextBlock last = document.findBlock(found.selectionEnd() - 1);
                    const int firstLine =
                        first.layout()->lineForTextPosition(found.selectionStart() - first.position()).lineNumber();
                    const int lastLine =
                        last.layout()->lineForTextPosition(found.selectionEnd() - 1 - last.position()).lineNumber();
                    if (first != last || firstLine != lastLine)
                        faults << QStringLiteral("broken: ") + path;
                }
            });
            QVERIFY(looked);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QStringLiteral("%1 more: ").arg(longer) + faults.join(QStringLiteral("; "))));
        }
        QVERIFY2(wrapped > 0, "no line of the messages was wrapped");
    }
};

QTEST_MAIN(DesktopServicesTest)
#include "test_desktop_services.moc"
