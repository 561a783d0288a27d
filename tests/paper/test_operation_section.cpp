#include "common/exam_constants.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form1_operation_panel.h"
#include "paper/form28_operation_section.h"
#include "paper/paper_record.h"
#include "paper_rows.h"
#include "platform/desktop.h"
#include "shared/form9_analysis.h"
#include "typing/form34_exam_typing.h"
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QtTest>

using Module1::sheet;

namespace {

const QString kWord = QStringLiteral("打开[Word]应用程序");

// Rows 37 to 44 as the operation bank writes them: task texts and steps.
void fillTaskRows()
{
    Module1::Store& s = sheet();
    for (int q = 37; q <= 44; ++q) {
        s.QuestionStem()[q] = QStringLiteral("%1.任务%1").arg(q);
        s.AnalysisText()[q] = QStringLiteral("步骤%1").arg(q);
    }
}

Form28& operationSection()
{
    fillTaskRows();
    return forms::get<Form28>();
}

QList<unsigned> tiles37to44()
{
    QList<unsigned> out;
    for (int q = 37; q <= 44; ++q)
        out << tileOf(q);
    return out;
}

} // namespace

class OperationSectionTest : public QObject {
    Q_OBJECT
private slots:
    // Each question button: the task, its number, the program button and
    // which buttons take the current colour.
    void questionButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("q");
        QTest::addColumn<QString>("program"); // empty: the program button hidden
        QTest::addColumn<bool>("current");    // the button itself shows the current colour
        QTest::newRow("37") << "Command16(0)" << 37 << QString() << true;
        QTest::newRow("38") << "Command17(0)" << 38 << kWord << true;
        QTest::newRow("39") << "Command17(1)" << 39 << kWord << true;
        QTest::newRow("40") << "Command18(0)" << 40 << "打开[Excel]应用程序" << false;
        QTest::newRow("41") << "Command19(0)" << 41 << "打开[PowerPoint]应用程序" << false;
        QTest::newRow("42") << "Command15" << 42 << "打开[Access]应用程序" << false;
        QTest::newRow("43") << "Command20(0)" << 43 << "打开[Ie]应用程序" << true;
        QTest::newRow("44") << "Command21" << 44 << "打开[Outlook]应用程序" << false;
    }
    void questionButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, q);
        QFETCH(QString, program);
        QFETCH(bool, current);
        TestEnv env;
        Form28& f = operationSection();
        f.Command3->setText(QStringLiteral("打开[Excel]应用程序"));
        // A mark on the other Word button goes with a Word press; others keep theirs.
        f.Command17(1)->setGraphicalBackColor(paper::MarkedQuestionColor);
        forms::get<Form9>().Show();
        Button* pressed = child<Button>(&f, button);
        QVERIFY(pressed);
        pressed->click();
        QCOMPARE(sheet().currentQuestion.number(), q);
        QCOMPARE(f.Label1->text(), QStringLiteral("%1.任务%1").arg(q));
        QCOMPARE(f.Label2->text(), QString::number(q));
        QVERIFY(forms::get<Form9>().isHidden());
        QCOMPARE(f.Command3->isHidden(), program.isEmpty());
        // 37 hides the button but keeps the caption of the last program.
        QCOMPARE(f.Command3->text(), program.isEmpty() ? QStringLiteral("打开[Excel]应用程序") : program);
        QCOMPARE(colourOf(pressed) == paper::CurrentQuestionColor, current);
        if (q == 38)
            QCOMPARE(colourOf(f.Command17(1)), paper::UnansweredQuestionColor);
        else if (q != 39)
            QCOMPARE(colourOf(f.Command17(1)), paper::MarkedQuestionColor);
        if (q == 37) {
            QVERIFY(f.Frame5->isVisibleTo(&f));
            for (TaskPanel* p : {f.Frame7, f.Frame16, f.Frame17, f.Frame18, f.Frame19, f.Frame20})
                QVERIFY(!p->isVisibleTo(&f));
        }
    }

    // The frames of the tree: seven rows, the Internet row counting two tasks.
    void treeRows()
    {
        TestEnv env;
        Form28& f = operationSection();
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(f.Label21(k)->text(), QStringLiteral("操作系统应用(共1题)"));
            QCOMPARE(f.Label15(k)->text(), QStringLiteral("Internet应用(共2题)"));
            QCOMPARE(f.Label12(k)->text(), QStringLiteral("Outlook(共1题)"));
        }
        QCOMPARE(f.Label33->text(), QStringLiteral("单选题(共40题)"));
        QVERIFY(!f.findChild<QWidget*>(QStringLiteral("汉字录入")));
        for (TaskPanel* p : {f.Frame5, f.Frame7, f.Frame16, f.Frame17, f.Frame18, f.Frame19, f.Frame20})
            QVERIFY(!p->header(exam::TaskType::Typing));
    }

    // The program button: the caption compared exactly; a real start marks
    // the tile of its question (Word's by the question on screen).
    void launcher_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("tile");
        QTest::newRow("Word at 38") << kWord << 38 << "WINWORD" << 38;
        QTest::newRow("Word at 39") << kWord << 39 << "WINWORD" << 39;
        QTest::newRow("Word at 40") << kWord << 40 << "WINWORD" << 0;
        QTest::newRow("Excel at 38") << "打开[Excel]应用程序" << 38 << "EXCEL" << 40;
        QTest::newRow("PowerPoint") << "打开[PowerPoint]应用程序" << 41 << "POWERPNT" << 41;
        QTest::newRow("Access") << "打开[Access]应用程序" << 42 << "MSACCESS" << 42;
        QTest::newRow("Ie") << "打开[Ie]应用程序" << 43 << "iexplore" << 43;
        QTest::newRow("Outlook") << "打开[Outlook]应用程序" << 44 << "OUTLOOK" << 44;
        QTest::newRow("letter case") << "打开[word]应用程序" << 38 << QString() << 0;
        QTest::newRow("IE in capitals") << "打开[IE]应用程序" << 43 << QString() << 0;
        QTest::newRow("the 37 caption") << "打开考生文件夹[C:\\exam\\1501001]" << 37 << QString() << 0;
        QTest::newRow("design caption") << "Command3" << 40 << QString() << 0;
    }
    void launcher()
    {
        QFETCH(QString, caption);
        QFETCH(int, question);
        QFETCH(QString, program);
        QFETCH(int, tile);
        for (bool fails : {false, true}) {
            TestEnv env;
            env.shell.fails = fails;
            Form28& f = operationSection();
            sheet().currentQuestion = question;
            f.Command3->setText(caption);
            f.Command3->click();
            QCOMPARE(env.shell.calls.size(), program.isEmpty() ? 0 : 1);
            if (!program.isEmpty()) {
                QCOMPARE(env.shell.calls.first().target, program);
                QCOMPARE(env.shell.calls.first().show, platform::Show::Maximized);
            }
            for (int q = 37; q <= 44; ++q)
                QCOMPARE(tileOf(q), q == tile && !fails ? exam::AttemptedColor : exam::UntouchedTileColor);
            QCOMPARE(sheet().currentQuestion.number(), question);
            // A program that cannot be started is named, once.
            QCOMPARE(env.messages().size(), fails && !program.isEmpty() ? 1 : 0);
            if (fails && !program.isEmpty())
                QVERIFY2(env.messages().first().contains(program), qPrintable(env.messages().first()));
        }
    }

    // "打开考生文件夹": the material folder of a set key, and nothing opened
    // for any other text; the tile of a task coloured only once its folder
    // opened, not where nothing opened or the file manager failed.
    void materialFolder_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("opens");
        QTest::newRow("set 1") << "第1套" << 37 << "explorer /n,C:\\Norvane\\素材\\模拟考试\\第1套" << true;
        QTest::newRow("set 20 at 44") << "第20套" << 44 << "explorer /n,C:\\Norvane\\素材\\模拟考试\\第20套" << true;
        QTest::newRow("set 3 outside the section")
            << "第3套" << 12 << "explorer /n,C:\\Norvane\\素材\\模拟考试\\第3套" << true;
        QTest::newRow("set 5, folder not opened")
            << "第5套" << 41 << "explorer /n,C:\\Norvane\\素材\\模拟考试\\第5套" << false;
        QTest::newRow("set 21") << "第21套" << 40 << QString() << true;
        QTest::newRow("padded key") << " 第2套" << 40 << QString() << true;
        QTest::newRow("typed text") << "abc" << 12 << QString() << true;
    }
    void materialFolder()
    {
        QFETCH(QString, key);
        QFETCH(int, question);
        QFETCH(QString, command);
        QFETCH(bool, opens);
        QCOMPARE(Form28::MaterialFolderCommand(key), command);
        TestEnv env;
        env.explorer.opens = opens;
        Form28& f = operationSection();
        forms::get<Form10>().Combo1->setText(key);
        sheet().currentQuestion = question;
        f.Command5->click();
        QCOMPARE(env.explorer.commandLines, command.isEmpty() ? QStringList{} : QStringList{command});
        const bool attempted = opens && !command.isEmpty();
        for (int q = 37; q <= 44; ++q)
            QCOMPARE(tileOf(q), q == question && attempted ? exam::AttemptedColor : exam::UntouchedTileColor);
        // The compact panel's button does the same.
        env.explorer.commandLines.clear();
        forms::get<Form1>().Command5->click();
        QCOMPARE(env.explorer.commandLines, command.isEmpty() ? QStringList{} : QStringList{command});
    }

    // Back on question 37 by the navigation, the program button stays
    // visible and names the candidate folder: it opens that folder, or says
    // which folder it looked for, as the other folder buttons do; in the
    // compact panel that takes the caption over too. No program starts and
    // no tile changes.
    void candidateFolderButton_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<bool>("fileManager"); // something here can show a folder
        for (bool panel : {false, true}) {
            const char* window = panel ? "Form1" : "Form28";
            QTest::addRow("%s, folder there", window) << panel << true << true;
            QTest::addRow("%s, folder missing", window) << panel << false << true;
            QTest::addRow("%s, no file manager", window) << panel << true << false;
        }
    }
    void candidateFolderButton()
    {
        QFETCH(bool, panel);
        QFETCH(bool, folderThere);
        QFETCH(bool, fileManager);
        QList<QStringList> started;
        platform::DesktopExplorer files([&](const QStringList& command) {
            started << command;
            return fileManager ? platform::Started::Yes : platform::Started::NotFound;
        });
        TestEnv env;
        platform::install(platform::Services{&env.messageBox, &env.shell, &files, env.fileSystem.get(), &env.programs,
                                             &env.automation});
        Form28& f = operationSection();
        f.Show();
        emit f.Label20(0)->Click(); // 文字处理: question 38, the program button shown
        if (panel) {
            // The panel opened once at 38, so that its button is not hidden by its load.
            emit f.Label47->Click();
            emit forms::get<Form1>().Label47->Click();
        }
        QTest::mouseClick(f.Image3(1), Qt::LeftButton); // 上一题
        QCOMPARE(sheet().currentQuestion.number(), 37);
        Button* button = f.Command3;
        if (panel) {
            emit f.Label47->Click();
            button = forms::get<Form1>().Command3;
        }
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("打开考生文件夹[C:\\exam\\1501001]"));
        const QString folder = localPath(env, QStringLiteral("c:\\exam\\1501001"));
        if (!folderThere)
            QVERIFY(QDir(folder).removeRecursively());

        button->click();

        if (folderThere && !fileManager) {
            // Nothing could show it: one message names the file manager
            // asked for, what was tried and the folder.
            QCOMPARE(started, (QList<QStringList>{{"xdg-open", folder}}));
            QCOMPARE(env.messages().size(), 1);
            for (const char* part : {"explorer.exe", "xdg-open", "c:\\exam\\1501001"})
                QVERIFY2(env.messages().first().contains(QString::fromUtf8(part)), qPrintable(env.messages().first()));
        } else if (folderThere) {
            QCOMPARE(started, (QList<QStringList>{{"xdg-open", folder}}));
            QVERIFY(env.messages().isEmpty());
        } else {
            QVERIFY(started.isEmpty());
            QCOMPARE(env.messages().size(), 1);
            QVERIFY2(env.messages().first().contains(QStringLiteral("c:\\exam\\1501001")),
                     qPrintable(env.messages().first()));
        }
        QVERIFY(env.shell.calls.isEmpty());
        for (int q = 37; q <= 44; ++q)
            QCOMPARE(tileOf(q), exam::UntouchedTileColor);
    }

    // The program button shows each of its captions whole, the candidate
    // folder's the longest, in the operation window and in the panel.
    void programButtonCaptionsFit()
    {
        TestEnv env;
        Form28& f = operationSection();
        Form1& panel = forms::get<Form1>();
        QStringList captions{exam::legacyCandidateFolderCaption()};
        for (int q = 38; q <= 44; ++q)
            captions << Form28::OpenApplicationCaption(q);
        for (Button* button : {f.Command3, panel.Command3}) {
            for (const QString& caption : captions) {
                button->setText(caption);
                const int room = button->width() - 6; // the button's own frame and margin
                QVERIFY2(button->fontMetrics().horizontalAdvance(caption) <= room,
                         qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                        .arg(button->window()->objectName(), caption)
                                        .arg(button->fontMetrics().horizontalAdvance(caption))
                                        .arg(room)));
            }
        }
    }

    // Loading enters the legacy candidate folder, making what is missing;
    // a folder that cannot be made is said once, naming it, and the window
    // opens all the same.
    void folderLoad_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("blocker"); // a file where a folder should be
        QTest::addColumn<QStringList>("operations");
        QTest::newRow("nothing there") << QStringList{} << QString()
                                       << QStringList{"chdir c:\\", "create c:\\exam", "chdir c:\\exam",
                                                      "create c:\\exam\\1501001", "chdir c:\\exam\\1501001"};
        QTest::newRow("c:\\exam only") << QStringList{"c:\\exam"} << QString()
                                       << QStringList{"chdir c:\\exam", "create c:\\exam\\1501001",
                                                      "chdir c:\\exam\\1501001"};
        QTest::newRow("both there") << QStringList{"c:\\exam\\1501001"} << QString()
                                    << QStringList{"chdir c:\\exam\\1501001"};
        QTest::newRow("a file in the way") << QStringList{} << "c:\\exam" << QStringList{};
    }
    void folderLoad()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, blocker);
        QFETCH(QStringList, operations);
        TestEnv env;
        for (const QString& folder : existing)
            QVERIFY(QDir().mkpath(env.fileSystem->map(folder)));
        if (!blocker.isEmpty()) {
            QFile file(env.fileSystem->map(blocker));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Form28& f = forms::get<Form28>();
        f.Show();
        QVERIFY(f.isVisible());
        if (blocker.isEmpty()) {
            QCOMPARE(env.fileSystem->log(), operations);
            QCOMPARE(env.fileSystem->currentDirectory(), QStringLiteral("C:\\exam\\1501001"));
            QVERIFY(env.messages().isEmpty());
        } else {
            QCOMPARE(env.messages().size(), 1);
            QVERIFY(env.messages().first().contains(QStringLiteral("c:\\exam")));
        }
    }

    // "小题板" hands the task over to the compact panel and hides the paper;
    // "返回" brings the task the panel ended on back.
    void compactPanelAndBack_data()
    {
        QTest::addColumn<int>("q");
        QTest::addColumn<bool>("programButton");
        QTest::newRow("at 37") << 37 << false;
        QTest::newRow("at 40") << 40 << true;
    }
    void compactPanelAndBack()
    {
        QFETCH(int, q);
        QFETCH(bool, programButton);
        TestEnv env;
        Form28& f = operationSection();
        f.Command18(0)->click();
        if (q == 37)
            f.Command16(0)->click();
        f.Label46->setText(QStringLiteral("退出"));
        f.Show();
        QVERIFY(!forms::isLoaded<Form1>() && !forms::isLoaded<Form34>());
        emit f.Label47->Click();

        Form1& panel = forms::get<Form1>();
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.Text1->text(), QStringLiteral("%1.任务%1").arg(q));
        QCOMPARE(panel.Label2->text(), QString::number(q));
        QCOMPARE(panel.Label46->text(), QStringLiteral("退出"));
        QCOMPARE(panel.Command3->text(), QStringLiteral("打开[Excel]应用程序"));
        QCOMPARE(panel.Command3->isHidden(), !programButton);
        QCOMPARE(sheet().currentQuestion.number(), q);
        QVERIFY(f.isHidden());
        QVERIFY(forms::isLoaded<Form16>() && forms::get<Form16>().isHidden());
        // The typing window is loaded hidden, its clock standing until the
        // typing question is shown.
        QVERIFY(forms::isLoaded<Form34>() && forms::get<Form34>().isHidden());
        QVERIFY(!forms::get<Form34>().Timer1->isEnabled() && !forms::get<Form34>().Timer2->isEnabled());

        // The panel moves on to 44 (its navigation writes these), then returns.
        panel.Text1->setText(QStringLiteral("44.任务44"));
        panel.Label2->setText(QStringLiteral("44"));
        panel.Command3->setText(QStringLiteral("打开[Outlook]应用程序"));
        panel.Label46->setText(QStringLiteral("交卷"));
        emit panel.Label47->Click();
        QVERIFY(panel.isHidden());
        QVERIFY(f.isVisible());
        QCOMPARE(f.Label1->text(), QStringLiteral("44.任务44"));
        QCOMPARE(f.Label2->text(), QStringLiteral("44"));
        QCOMPARE(f.Command3->text(), QStringLiteral("打开[Outlook]应用程序"));
        QCOMPARE(f.Label46->text(), QStringLiteral("退出"));
        // The frame and current button of the question it shows, 44.
        QCOMPARE((QList<bool>{f.Frame5->isVisibleTo(&f), f.Frame16->isVisibleTo(&f), f.Frame19->isVisibleTo(&f)}),
                 (QList<bool>{false, false, true}));
        QCOMPARE(colourOf(f.Command21), paper::CurrentQuestionColor);
        QCOMPARE(sheet().currentQuestion.number(), q);

        // Opened again, the loaded panel keeps its program button as it was.
        f.Command16(0)->click();
        emit f.Label47->Click();
        QCOMPARE(panel.Command3->isHidden(), !programButton);
    }

    // The panel's steps: the key row as it stands, a line break, the steps;
    // the section's steps carry their heading.
    void steps()
    {
        TestEnv env;
        Form28& f = operationSection();
        sheet().AnswerKey()[41] = QStringLiteral("旧答案");
        f.Command19(0)->click();
        f.Command4->click();
        QCOMPARE(forms::get<Form9>().Text1->text(), QStringLiteral("操作步骤：\r\n步骤41"));
        QVERIFY(forms::get<Form9>().isVisible());
        forms::get<Form9>().Hide();
        f.Command2->click();
        QCOMPARE(forms::get<Form9>().Text1->text(), QStringLiteral("操作步骤：\r\n步骤41"));
        emit f.Label47->Click();
        forms::get<Form1>().Command2->click();
        QCOMPARE(forms::get<Form9>().Text1->text(), QStringLiteral("旧答案\r\n步骤41"));
        sheet().currentQuestion = 42;
        forms::get<Form1>().Command2->click();
        QCOMPARE(forms::get<Form9>().Text1->text(), QStringLiteral("\r\n步骤42"));
    }

    // The mark colours the button of the task in hand only.
    void mark()
    {
        TestEnv env;
        Form28& f = operationSection();
        f.Command20(0)->click();
        emit f.Image4->Click();
        QCOMPARE(colourOf(f.Command20(0)), paper::MarkedQuestionColor);
        sheet().currentQuestion = 12;
        emit f.Image4->Click();
        QCOMPARE(tiles37to44(), QList<unsigned>(8, exam::UntouchedTileColor));
        f.Command20(0)->click();
        QCOMPARE(colourOf(f.Command20(0)), paper::CurrentQuestionColor);
    }

    // The text box of the panel offers only "内容不可更改" on the right button.
    void panelMenu()
    {
        TestEnv env;
        Form1& panel = forms::get<Form1>();
        QVERIFY(panel.Text1->isReadOnly());
        auto* menu = panel.findChild<QMenu*>(QStringLiteral("popmenu"));
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("内容不可更改"));
    }
};

QTEST_MAIN(OperationSectionTest)
#include "test_operation_section.moc"
