// Every button that opens something follows one rule: when nothing here can
// start what it asks for, one message names what was asked for and what was
// looked for in its place, for each of the buttons below.
#include "common/exam_constants.h"
#include "legacy/form63_legacy_operation.h"
#include "mockexam/form21_exam_mode.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form1_operation_panel.h"
#include "paper/form28_operation_section.h"
#include "platform/desktop.h"
#include "roads/openers.h"
#include "shell/form59_main_menu.h"
#include "support/fixture.h"
#include <QtTest>

using Module1::sheet;

// Each row presses one button while neither the shell nor the file explorer can start anything,
// then reads the message left in the fixture's message box. The buttons are reached in different
// ways, so the test body branches on the row's name before the shared check at its end.
class NothingStartedTest : public QObject {
    Q_OBJECT
private slots:
    void oneMessageNamesWhatWasAskedFor_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("named"); // parts of the one message
        // Must stay the same path as the one the test body passes to makeFolder, since the 打开考生文件夹
        // rows look for it in the message.
        const QString folder = QStringLiteral("C:\\Norvane\\素材\\模拟考试\\第1套");
        QTest::newRow("operation window, folder button on 37")
            << "Form28.Command3" << QStringList{"explorer.exe", "xdg-open", "c:\\exam\\1501001"};
        QTest::newRow("operation window, 打开考生文件夹")
            << "Form28.Command5" << QStringList{"explorer.exe", "xdg-open", folder};
        QTest::newRow("panel, folder button on 37")
            << "Form1.Command3" << QStringList{"explorer.exe", "xdg-open", "c:\\exam\\1501001"};
        QTest::newRow("panel, 打开考生文件夹") << "Form1.Command5" << QStringList{"explorer.exe", "xdg-open", folder};
        QTest::newRow("main menu, web page") << "Form59.Label2" << QStringList{Form59::MakerWebPage(), "xdg-open"};
        // mid(7) drops the seven characters of "mailto:", so the row looks for the bare mail
        // address.
        QTest::newRow("main menu, contact")
            << "Form59.Label5" << QStringList{Form59::MakerMailLink().mid(7), "xdg-open"};
        QTest::newRow("mode window, web page") << "Form21.Label2" << QStringList{Form59::MakerWebPage(), "xdg-open"};
        QTest::newRow("older paper, Excel of set 16")
            << "Form63.Command3" << QStringList{"第16套", "第20题", "起始工作簿"};
    }
    void oneMessageNamesWhatWasAskedFor()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, named);
        TestEnv env;
        // Neither a file manager, nor a browser, nor a mail program.
        env.shell.fails = true;
        QList<QStringList> tried;
        // Notes each command it is handed and answers NotFound, so nothing is started and the
        // attempts can be counted.
        platform::DesktopExplorer files([&](const QStringList& command) {
            tried << command;
            return platform::Started::NotFound;
        });
        platform::install(platform::Services{&env.messageBox, &env.shell, &files, env.fileSystem.get(), &env.programs,
                                             &env.automation});
        makeFolder(env, QStringLiteral("C:\\Norvane\\素材\\模拟考试\\第1套"));

        // The dot in "Form1." matters: a bare "Form1" would also match names such as Form16.
        if (button.startsWith(QLatin1String("Form28")) || button.startsWith(QLatin1String("Form1."))) {
            Form16& single = openers::openPaper(1, false);
            emit single.Label30->Click(); // the operation section on 37
            Form28& op = forms::get<Form28>();
            emit op.Label20(0)->Click(); // 38, the program button shown
            if (button.startsWith(QLatin1String("Form1."))) {
                // The panel opened once at 38, so that its button is not hidden by its load.
                emit op.Label47->Click();
                emit forms::get<Form1>().Label47->Click();
            }
            QTest::mouseClick(op.Image3(1), Qt::LeftButton); // back on 37: the folder button
            QCOMPARE(op.Command3->text(), exam::legacyCandidateFolderCaption());
            QWidget* window = &op;
            if (button.startsWith(QLatin1String("Form1."))) {
                emit op.Label47->Click();
                window = &forms::get<Form1>();
            }
            // Keeps what follows the first dot, so "Form28.Command3" gives "Command3", looked up
            // by object name in the chosen window.
            auto* target = window->findChild<QAbstractButton*>(button.section(QLatin1Char('.'), 1));
            QVERIFY(target && target->isVisible());
            // Messages from the steps above are dropped, so that the count of one at the end
            // belongs to this click alone.
            env.messageBox.shown.clear();
            click(target);
            // Zero would mean the click never reached the file explorer. The single attempt must
            // still yield a message naming both explorer.exe and xdg-open.
            QCOMPARE(tried.size(), 1);
        } else if (button == QLatin1String("Form59.Label2")) {
            emit forms::get<Form59>().Label2->Click();
        } else if (button == QLatin1String("Form59.Label5")) {
            emit forms::get<Form59>().Label5->Click();
        } else if (button == QLatin1String("Form21.Label2")) {
            emit forms::get<Form21>().Label2->Click();
        } else {
            Form63& older = openers::openLegacyOperation(16);
            // Set before the click because the message has to name the question: here 第16套 and
            // 第20题.
            sheet().currentQuestion = 20;
            env.messageBox.shown.clear();
            click(older.Command3);
        }

        // Having no message at all fails here, before first() is read from an empty list.
        QCOMPARE(env.messages().size(), 1);
        for (const QString& part : named)
            QVERIFY2(env.messages().first().contains(part), qPrintable(env.messages().first()));
    }
};

QTEST_MAIN(NothingStartedTest)
#include "test_nothing_started.moc"
