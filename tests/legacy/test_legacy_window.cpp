// The older paper's operation window: its load (set matched, folders reset,
// rows 11 to 29 written and nothing else), its navigation with the
// hand-overs to the paper's other windows, the analysis, the hand-in and the
// exit, "返回" and the close box, and the writes other windows make into it.
#include "legacy/candidate_login.h"
#include "legacy/form63_legacy_operation.h"
#include "legacy_sets.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form20_time_bar.h"
#include "paper/form22_review_or_leave.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "roads/openers.h"
#include "shared/candidate_folder.h"
#include "shared/form9_analysis.h"
#include "shared/notices.h"
#include "support/fixture.h"
#include "typing/form34_exam_typing.h"
#include <QFile>
#include <QMenu>
#include <QtTest>

using Module1::sheet;

namespace {

const QString kFolderCaption = QStringLiteral("打开考生文件夹[C:\\exam\\1501001]");
const QString kFolder = QStringLiteral("c:\\exam\\1501001");

// Marks every cell of rows 1 to 40 with its column and row, so that a write
// anywhere shows.
void markStore()
{
    Module1::Store& s = sheet();
    for (int c = 0; c < Module1::kColumns; ++c)
        for (int row = 1; row <= 40; ++row)
            s.columns[c][row] = QStringLiteral("c%1r%2").arg(c).arg(row);
}

QString marked(Module1::Column c, int row)
{
    return QStringLiteral("c%1r%2").arg(static_cast<int>(c)).arg(row);
}

void chooseKey(const QString& key)
{
    Form10& chooser = forms::get<Form10>();
    const int row = chooser.Combo1->findText(key);
    if (row >= 0)
        chooser.Combo1->setCurrentIndex(row);
    else
        chooser.Combo1->setEditText(key);
}

// The window of set n, loaded, shown and standing on question q as a
// navigation press would have left it, its reset done: the presses tried
// here answer at once (pressed during the reset, they wait for it; see
// test_legacy_folder_reset).
Form63& windowOn(int n, int q)
{
    chooseKey(QStringLiteral("第%1套").arg(n));
    Form63& w = forms::get<Form63>();
    w.Show();
    folders::finishFolderWork();
    sheet().currentQuestion = q;
    w.Label2->setText(QString::number(q));
    w.Text1->setText(sheet().QuestionStem()[q].text());
    w.Command3->setText(q < 16 ? kFolderCaption : QStringLiteral("打开[Word]应用程序"));
    return w;
}

// Records the showing of the candidate login window, with the windows
// unloaded by then.
struct LoginCalls {
    QStringList calls;
    LoginCalls()
    {
        legacy::setCandidateLogin([this] {
            calls << QStringLiteral("login after ") +
                         forms::lifeLog().filter(QStringLiteral("unload ")).join(QLatin1Char(','));
        });
    }
    ~LoginCalls() { legacy::setCandidateLogin({}); }
};

const QString kWord = QStringLiteral("打开[Word]应用程序");

bool shown(const char* name)
{
    for (Form* f : forms::loaded())
        if (f->objectName() == QLatin1String(name))
            return f->isVisible();
    return false;
}

} // namespace

class LegacyWindowTest : public QObject {
    Q_OBJECT
private slots:
    // --- Load ----------------------------------------------------------------

    // The load writes QuestionStem and AnalysisText of rows 11 to 29 of the
    // set chosen and no other cell, and puts nothing on screen.
    void loadWritesTheSetsRowsOnly()
    {
        TestEnv env;
        LegacyFixtureSets sets;
        markStore();
        sheet().currentQuestion = 7;
        chooseKey(QStringLiteral("第2套"));
        Form63& w = forms::get<Form63>();
        folders::finishFolderWork(); // the folders are reset on a worker thread
        using Module1::Column;
        for (int c = 0; c < Module1::kColumns; ++c) {
            for (int row = 1; row <= 40; ++row) {
                const auto column = static_cast<Column>(c);
                QString want = marked(column, row);
                if (row >= 11 && row <= 29 && column == Column::QuestionStem)
                    want = LegacyFixtureSets::stem(2, row);
                else if (row >= 11 && row <= 29 && column == Column::AnalysisText)
                    want = LegacyFixtureSets::steps(2, row);
                QCOMPARE(sheet().columns[c][row].text(), want);
            }
        }
        QCOMPARE(sheet().currentQuestion.number(), 7);
        QCOMPARE(w.Label2->text(), QStringLiteral("Label2"));
        QCOMPARE(w.Text1->text(), QStringLiteral("Text1"));
        QCOMPARE(w.Command3->text(), QStringLiteral("Command3"));
        QCOMPARE(w.Label46->text(), QStringLiteral("交卷"));
        QVERIFY(w.Command2->isVisibleTo(&w));
        QCOMPARE(w.Label24->text(), QStringLiteral("30"));
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("计算机应用基础无纸笔模拟考试系统[计算机应用基础]- Microsoft Internet Explorer"));
        // Its folders are reset under a candidate folder the load made.
        QVERIFY(env.fileSystem->folderExists(kFolder + QStringLiteral("\\forest")));
        QCOMPARE(env.fileSystem->currentDirectory(), QStringLiteral("C:\\exam\\1501001"));
        QVERIFY(env.messages().isEmpty());
    }

    // Keys of no set here: no folder is touched, not even the candidate
    // folder made, and no cell written.
    void keyOfNoSetTouchesNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("第16套") << QStringLiteral("第16套");
        QTest::newRow("第20套") << QStringLiteral("第20套");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank before") << QStringLiteral(" 第1套");
        QTest::newRow("blank after") << QStringLiteral("第1套 ");
        QTest::newRow("full-width digit") << QStringLiteral("第１套");
    }
    void keyOfNoSetTouchesNothing()
    {
        QFETCH(QString, key);
        TestEnv env;
        LegacyFixtureSets sets;
        markStore();
        chooseKey(key);
        QCOMPARE(forms::get<Form10>().Combo1->text(), key);
        forms::get<Form63>().Show();
        for (int row = 11; row <= 29; ++row) {
            QCOMPARE(sheet().QuestionStem()[row].text(), marked(Module1::Column::QuestionStem, row));
            QCOMPARE(sheet().AnalysisText()[row].text(), marked(Module1::Column::AnalysisText, row));
        }
        QVERIFY(!env.fileSystem->folderExists(QStringLiteral("c:\\exam")));
        QVERIFY(env.fileSystem->log().isEmpty());
    }

    // The key is read afresh before each of up to fifteen comparisons, and
    // the first exact match ends them.
    void keyReadBeforeEachComparison_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("reads");
        QTest::newRow("第1套") << QStringLiteral("第1套") << 1 << 1;
        QTest::newRow("第9套") << QStringLiteral("第9套") << 9 << 9;
        QTest::newRow("第15套") << QStringLiteral("第15套") << 15 << 15;
        QTest::newRow("第16套") << QStringLiteral("第16套") << 0 << 15;
        QTest::newRow("typed text") << QStringLiteral("第一套") << 0 << 15;
    }
    void keyReadBeforeEachComparison()
    {
        QFETCH(QString, key);
        QFETCH(int, set);
        QFETCH(int, reads);
        int count = 0;
        QCOMPARE(legacy::matchSet([&] {
                     ++count;
                     return key;
                 }),
                 set);
        QCOMPARE(count, reads);
    }

    // With the set chooser not loaded, reading the key loads it with "第1套".
    void withoutSetChooserSet1Loads()
    {
        TestEnv env;
        LegacyFixtureSets sets;
        QVERIFY(!forms::isLoaded<Form10>());
        forms::get<Form63>();
        QVERIFY(forms::isLoaded<Form10>());
        QVERIFY(!forms::get<Form10>().isVisible());
        QCOMPARE(sheet().QuestionStem()[11].text(), LegacyFixtureSets::stem(1, 11));
    }

    // The load runs once per instance: hiding, showing and a new key change
    // nothing; after an unload the next use loads the key of that moment.
    void loadRunsOncePerInstance()
    {
        TestEnv env;
        LegacyFixtureSets sets;
        chooseKey(QStringLiteral("第1套"));
        Form63& w = forms::get<Form63>();
        w.Show();
        w.Hide();
        folders::finishFolderWork();
        chooseKey(QStringLiteral("第3套"));
        w.Show();
        QCOMPARE(forms::loadCount(typeid(Form63)), 1);
        QCOMPARE(sheet().QuestionStem()[20].text(), LegacyFixtureSets::stem(1, 20));
        QVERIFY(!env.fileSystem->folderExists(kFolder + QStringLiteral("\\ghstre")));
        w.Unload();
        settle();
        forms::get<Form63>();
        folders::finishFolderWork();
        QCOMPARE(sheet().QuestionStem()[20].text(), LegacyFixtureSets::stem(3, 20));
        QVERIFY(env.fileSystem->folderExists(kFolder + QStringLiteral("\\ghstre\\FRVBW")));
    }

    // A folder that cannot be reset is said in one message naming the
    // operation and the folder; the set's rows are written all the same.
    void folderTroubleIsSaidAndRowsStillCome()
    {
        TestEnv env;
        LegacyFixtureSets sets;
        makeFolder(env, kFolder + QStringLiteral("\\forest"));
        makeFile(env, kFolder + QStringLiteral("\\forest\\locked.txt"));
        QVERIFY(QFile::setPermissions(localPath(env, kFolder + QStringLiteral("\\forest\\locked.txt")),
                                      QFileDevice::ReadOwner));
        chooseKey(QStringLiteral("第2套"));
        forms::get<Form63>();
        folders::finishFolderWork();
        QCOMPARE(env.messages().size(), 1);
        QVERIFY(env.messages().first().contains(kFolder + QStringLiteral("\\forest（无法删除")));
        QVERIFY(QFileInfo::exists(localPath(env, kFolder + QStringLiteral("\\forest\\locked.txt"))));
        QCOMPARE(sheet().QuestionStem()[29].text(), LegacyFixtureSets::stem(2, 29));
    }

    // Without a usable file system the folders are left out, said once in
    // the run, and the rows still come.
    void withoutFileSystemRowsStillCome()
    {
        TestEnv env;
        LegacyFixtureSets sets;
        platform::FileSystem unusable = platform::FileSystem::unusable(QStringLiteral("没有主目录"));
        platform::install({&env.messageBox, &env.shell, &env.explorer, &unusable});
        forms::get<Form63>();
        QCOMPARE(sheet().QuestionStem()[11].text(), LegacyFixtureSets::stem(1, 11));
        forms::unload<Form63>();
        settle();
        forms::get<Form63>();
        folders::finishFolderWork();
        QCOMPARE(env.messages().size(), 1);
        QVERIFY(env.messages().first().contains(QStringLiteral("没有主目录")));
    }

    // --- Navigation ------------------------------------------------------------

    // Each button on questions 11, 12, 15, 19, 24 and 29, and "上一题" and
    // "下一题" onto each side of every bound of the open button's caption: the
    // question it leads to, what the window then shows (text of which row, 0
    // for the one it held; the open button's caption) and the window on
    // screen after it.
    void navigation_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("textRow");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("onScreen");
        const QString excel = QStringLiteral("打开[Excel]应用程序");
        const QString powerPoint = QStringLiteral("打开[PowerPoint]应用程序");
        const QString ie = QStringLiteral("打开[Ie]应用程序");
        const QString outlook = QStringLiteral("打开[Outlook]应用程序");
        for (int from : {11, 12, 15, 19, 24, 29}) {
            // Before a press the window shows `from`; its caption is the
            // folder's below 16 and Word's above (windowOn).
            const QString held = from < 16 ? kFolderCaption : kWord;
            const QByteArray f = QByteArray::number(from);
            QTest::newRow("最前一题 on " + f) << from << 0 << 1 << 0 << kFolderCaption << "Form16";
            QTest::newRow("最后一题 on " + f) << from << 3 << 44 << 0 << held << "Form28";
        }
        QTest::newRow("上一题 on 11") << 11 << 1 << 10 << 0 << kFolderCaption << "Form16";
        QTest::newRow("下一题 on 29") << 29 << 2 << 30 << 0 << kWord << "Form34";
        const struct {
            int from;
            int button;
            int to;
            const QString& caption;
        } steps[] = {{12, 1, 11, kFolderCaption},
                     {11, 2, 12, kFolderCaption},
                     {12, 2, 13, kFolderCaption},
                     {14, 2, 15, kFolderCaption},
                     {15, 2, 16, kWord},
                     {16, 1, 15, kFolderCaption},
                     {15, 1, 14, kFolderCaption},
                     {19, 1, 18, kWord},
                     {18, 2, 19, kWord},
                     {19, 2, 20, excel},
                     {20, 1, 19, kWord},
                     {24, 1, 23, excel},
                     {23, 2, 24, excel},
                     {24, 2, 25, powerPoint},
                     {25, 1, 24, excel},
                     {26, 2, 27, powerPoint},
                     {27, 2, 28, ie},
                     {28, 1, 27, powerPoint},
                     {28, 2, 29, outlook},
                     {29, 1, 28, ie}};
        for (const auto& step : steps) {
            const QByteArray name = (step.button == 1 ? "上一题 on " : "下一题 on ") + QByteArray::number(step.from);
            QTest::newRow(name.constData())
                << step.from << step.button << step.to << step.to << step.caption << "Form63";
        }
    }
    void navigation()
    {
        QFETCH(int, from);
        QFETCH(int, button);
        QFETCH(int, to);
        QFETCH(int, textRow);
        QFETCH(QString, caption);
        QFETCH(QString, onScreen);
        TestEnv env;
        LegacyFixtureSets sets;
        markStore();
        Form63& w = windowOn(5, from);
        // Under review, so that the hand-overs' copies of the caption show.
        w.Label46->setText(QStringLiteral("退出"));
        w.Command1(button)->click();
        settle();

        QCOMPARE(sheet().currentQuestion.number(), to);
        QCOMPARE(w.Label2->text(), QString::number(to));
        QCOMPARE(w.Text1->text(), LegacyFixtureSets::stem(5, textRow ? textRow : from));
        QCOMPARE(w.Command3->text(), caption);
        QCOMPARE(w.isVisible(), onScreen == QLatin1String("Form63"));
        for (const char* name : {"Form16", "Form28", "Form34"})
            QCOMPARE(shown(name), onScreen == QLatin1String(name));

        if (onScreen == QLatin1String("Form16")) {
            Form16& single = forms::get<Form16>();
            const int row = to;
            QCOMPARE(single.Label2->text(), QString::number(row));
            QCOMPARE(appearance::backColor(single.Command9(row - 1)), 0xFFFFu);
            for (int i = 0; i < 20; ++i)
                if (i != row - 1)
                    QVERIFY(appearance::backColor(single.Command9(i)) != 0xFFFFu);
            QCOMPARE(single.Label66->text(), marked(Module1::Column::QuestionStem, row));
            QCOMPARE(single.Option1(0)->text(), marked(Module1::Column::OptionA, row));
            QCOMPARE(single.Option1(3)->text(), marked(Module1::Column::OptionD, row));
            // Only "上一题" hands the caption over; only "最前一题" disables.
            QCOMPARE(single.Label26->text(), button == 1 ? QStringLiteral("退出") : QStringLiteral("交卷"));
            QCOMPARE(single.Image3(0)->isEnabled(), button != 0);
            QCOMPARE(single.Image3(1)->isEnabled(), button != 0);
        } else if (onScreen == QLatin1String("Form28")) {
            Form28& operation = forms::get<Form28>();
            QCOMPARE(operation.Label46->text(), QStringLiteral("退出"));
            QCOMPARE(appearance::backColor(operation.Command15), 0xFFFFu);
            QVERIFY(operation.Image3(0)->isEnabled() && operation.Image3(1)->isEnabled());
            QVERIFY(!operation.Image3(2)->isEnabled() && !operation.Image3(3)->isEnabled());
            // Its task text and number are not written.
            QCOMPARE(operation.Label2->text(), QStringLiteral("Label2"));
        }
    }

    // No bound is tested: a question outside the window's own is counted
    // on from, shown in the number label, and keeps text and caption.
    void countsOnOutsideItsQuestions()
    {
        TestEnv env;
        LegacyFixtureSets sets;
        Form63& w = windowOn(1, 44);
        w.Text1->setText(QStringLiteral("held"));
        w.Command1(2)->click();
        QCOMPARE(w.Label2->text(), QStringLiteral("45"));
        QCOMPARE(w.Text1->text(), QStringLiteral("held"));
        QCOMPARE(w.Command3->text(), QStringLiteral("打开[Word]应用程序"));
        QVERIFY(w.isVisible());
        sheet().currentQuestion = 0;
        w.Command1(1)->click();
        QCOMPARE(w.Label2->text(), QStringLiteral("-1"));
        QCOMPARE(w.Command3->text(), kFolderCaption);
    }

    // --- Analysis --------------------------------------------------------------

    // The steps after a line break: no key part, whatever AnswerKey holds.
    // Outside 11..29 the analysis window shows what it held.
    void analysis_data()
    {
        QTest::addColumn<int>("q");
        QTest::addColumn<QString>("text");
        QTest::newRow("11") << 11 << QStringLiteral("\r\n") + LegacyFixtureSets::steps(4, 11);
        QTest::newRow("29") << 29 << QStringLiteral("\r\n") + LegacyFixtureSets::steps(4, 29);
        QTest::newRow("30") << 30 << QStringLiteral("上一次的文字");
        QTest::newRow("44") << 44 << QStringLiteral("上一次的文字");
    }
    void analysis()
    {
        QFETCH(int, q);
        QFETCH(QString, text);
        TestEnv env;
        LegacyFixtureSets sets;
        sheet().AnswerKey()[q] = QStringLiteral("another bank's key");
        Form63& w = windowOn(4, q);
        forms::get<Form9>().Text1->setText(QStringLiteral("上一次的文字"));
        forms::get<Form9>().Hide();
        w.Command2->click();
        QCOMPARE(forms::get<Form9>().Text1->text(), text);
        QVERIFY(forms::get<Form9>().isVisible());
        QVERIFY(w.isVisible());
    }

    // The open button acts on the question in hand, whatever its caption says.
    void openButtonActsOnTheQuestion()
    {
        TestEnv env;
        LegacyFixtureSets sets;
        Form63& w = windowOn(2, 12);
        w.Command3->setText(QStringLiteral("打开[Word]应用程序"));
        w.Command3->click();
        QCOMPARE(env.programs.starts.size(), 1);
        QCOMPARE(env.programs.starts.first().path, QStringLiteral("c:\\windows\\explorer.exe"));
        QCOMPARE(env.programs.starts.first().arguments, QStringList{kFolder});
    }

    // --- Hand-in and exit --------------------------------------------------------

    // Any caption but "退出" asks; OK stops the time bar (unloads it, never
    // loads it) and shows the after-hand-in dialog, and ninety minutes later
    // no notice has come; Cancel changes nothing.
    void handIn_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("barLoaded");
        QTest::addColumn<bool>("ok");
        QTest::newRow("交卷, bar running, OK") << QStringLiteral("交卷") << true << true;
        QTest::newRow("交卷, no bar, OK") << QStringLiteral("交卷") << false << true;
        QTest::newRow("交卷, bar running, Cancel") << QStringLiteral("交卷") << true << false;
        QTest::newRow("empty, OK") << QString() << false << true;
        QTest::newRow("退出 with a blank, Cancel") << QStringLiteral("退出 ") << false << false;
    }
    void handIn()
    {
        QFETCH(QString, caption);
        QFETCH(bool, barLoaded);
        QFETCH(bool, ok);
        TestEnv env;
        LegacyFixtureSets sets;
        if (barLoaded)
            forms::get<Form20>().Hide();
        Form63& w = windowOn(3, 17);
        w.Label46->setText(caption);
        env.messageBox.answerNext(ok ? platform::Answer::Ok : platform::Answer::Cancel);
        emit w.Label46->Click();
        settle();
        QCOMPARE(env.messageBox.shown.size(), 1);
        const platform::MessageRequest& box = env.messageBox.shown.first();
        QCOMPARE(box.text, QStringLiteral("确认要交卷吗？若要交卷，则考生不能再次进入！"));
        QCOMPARE(box.title, QStringLiteral("zavazuruv_信息提示"));
        QCOMPARE(box.buttons, platform::Buttons::OkCancel);
        QCOMPARE(box.icon, platform::Icon::Question);
        QCOMPARE(forms::isLoaded<Form20>(), barLoaded && !ok);
        QCOMPARE(forms::loadCount(typeid(Form20)), barLoaded ? 1 : 0);
        QCOMPARE(shown("Form22"), ok);
        QVERIFY(w.isVisible());
        QCOMPARE(w.Label46->text(), caption);
        QVERIFY(forms::isLoaded<Form16>() == false && forms::isLoaded<Form28>() == false);
        if (!ok)
            return;
        env.clock.advance(90 * 60 * 1000);
        settle();
        QCOMPARE(env.messageBox.shown.size(), 1);
        QVERIFY(!forms::isLoaded<Form17>());
    }

    // "退出": the five windows go in order, the time bar last, then the mock
    // mode caption decides what comes.
    void exit_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("chooser");
        QTest::addColumn<bool>("login");
        QTest::newRow("考试") << QStringLiteral("考试") << false << true;
        QTest::newRow("训练") << QStringLiteral("训练") << true << false;
        QTest::newRow("any other") << QStringLiteral("考试 ") << false << false;
    }
    void exit()
    {
        QFETCH(QString, mode);
        QFETCH(bool, chooser);
        QFETCH(bool, login);
        TestEnv env;
        LegacyFixtureSets sets;
        LoginCalls logins;
        forms::get<Form16>();
        forms::get<Form35>();
        forms::get<Form34>();
        forms::get<Form20>().Hide();
        Form63& w = windowOn(2, 20);
        forms::get<Form10>().Hide();
        forms::get<Form10>().Label4->setText(mode);
        w.Label46->setText(QStringLiteral("退出"));
        emit w.Label46->Click();
        settle();
        QVERIFY2(env.messageBox.shown.isEmpty(), qPrintable(env.messages().join(QLatin1Char('|'))));
        const QString unloads = QStringLiteral("unload Form16,unload Form34,unload Form35,unload Form63,unload Form20");
        QCOMPARE(forms::lifeLog().filter(QStringLiteral("unload ")).join(QLatin1Char(',')), unloads);
        QCOMPARE(logins.calls, login ? QStringList{QStringLiteral("login after ") + unloads} : QStringList{});
        QCOMPARE(forms::get<Form10>().isVisible(), chooser);
        QCOMPARE(forms::loadCount(typeid(Form20)), 1);
    }

    // --- Return and the close box --------------------------------------------------

    void returnHandsTheQuestionToTheOperationSection_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("返回") << false;
        QTest::newRow("close box") << true;
    }
    void returnHandsTheQuestionToTheOperationSection()
    {
        QFETCH(bool, closeBox);
        TestEnv env;
        LegacyFixtureSets sets;
        Form63& w = windowOn(6, 14);
        w.Command1(2)->click(); // 15
        // What the candidate typed goes along.
        w.Text1->moveCursor(QTextCursor::End);
        QTest::keyClicks(w.Text1, QStringLiteral(" done"));
        if (closeBox)
            w.close();
        else
            emit w.Label47->Click();
        settle();
        Form28& operation = forms::get<Form28>();
        QCOMPARE(operation.Label1->text(), LegacyFixtureSets::stem(6, 15) + QStringLiteral(" done"));
        QCOMPARE(operation.Label2->text(), QStringLiteral("15"));
        QCOMPARE(operation.Command3->text(), kFolderCaption);
        QVERIFY(operation.isVisible());
        QVERIFY(forms::isLoaded<Form63>());
        QVERIFY(!w.isVisible());
        QCOMPARE(sheet().currentQuestion.number(), 15);
    }

    // The question box is editable; a right click brings the window's own
    // menu with its one item instead of the edit menu.
    void rightClickGuard()
    {
        TestEnv env;
        LegacyFixtureSets sets;
        Form63& w = windowOn(1, 11);
        verifyGuardedBox(w, w.Text1, QStringLiteral("内容不可更改"), true);
        QCOMPARE(w.Text1->text(), LegacyFixtureSets::stem(1, 11));
    }

    // --- Writes of other windows -------------------------------------------------------

    // The after-hand-in dialog's "是" writes into the window only while it
    // is loaded: a window not loaded stays so, with no folder of the older
    // paper reset and no row of the paper under review replaced.
    void reviewWritesOnlyALoadedWindow()
    {
        TestEnv env;
        LegacyFixtureSets sets;
        markStore();
        forms::get<Form22>().Command1->click();
        settle();
        QVERIFY(!forms::isLoaded<Form63>());
        QVERIFY(env.fileSystem->log().filter(QStringLiteral("exam\\1501001")).isEmpty());
        QVERIFY(!env.fileSystem->folderExists(QStringLiteral("c:\\exam\\1501001\\grewq")));
        for (int row = 11; row <= 29; ++row)
            QCOMPARE(sheet().QuestionStem()[row].text(), marked(Module1::Column::QuestionStem, row));

        Form63& w = forms::get<Form63>();
        w.Command2->setVisible(false);
        forms::get<Form22>().Command1->click();
        settle();
        QCOMPARE(w.Label46->text(), QStringLiteral("退出"));
        QVERIFY(w.Command2->isVisibleTo(&w));
        QVERIFY(!w.isVisible());
        QCOMPARE(forms::loadCount(typeid(Form63)), 1);
    }

    // The preview's road: the set picked, question 11 current, the window
    // shown with its folders being reset; the first press puts a question up.
    void openerOfThePreview()
    {
        TestEnv env;
        LegacyFixtureSets sets;
        Form63& w = openers::openLegacyOperation(5);
        QVERIFY(w.isVisible());
        QCOMPARE(sheet().currentQuestion.number(), 11);
        QCOMPARE(w.Text1->text(), QStringLiteral("Text1"));
        folders::finishFolderWork();
        QVERIFY(env.fileSystem->folderExists(kFolder + QStringLiteral("\\rrrwww")));
        w.Command1(2)->click();
        QCOMPARE(w.Text1->text(), LegacyFixtureSets::stem(5, 12));
    }
};

QTEST_MAIN(LegacyWindowTest)
#include "test_legacy_window.moc"
