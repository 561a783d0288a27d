#include "shell/form59.h"
#include "shell/form9.h"
#include "study/data/exercise_bank.h"
#include "study/form2.h"
#include "study/form31.h"
#include "study/form7.h"
#include "study/samples.h"
#include "support/fixture.h"
#include "support/study_road.h"
#include <QtTest>

class StudyWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void chapterStudyOpensOnWindows7()
    {
        TestEnv env;
        forms::get<Form59>().Show();
        click(forms::get<Form59>().Command2);
        settle();
        QVERIFY(!forms::isLoaded<Form59>());
        Form2& f2 = forms::get<Form2>();
        QVERIFY(f2.isVisible());
        QCOMPARE(f2.windowTitle(), QStringLiteral("学习科目"));
        QVERIFY(f2.Optton(2)->value());
        QCOMPARE(f2.Optton(2)->text(), QStringLiteral("Windows 7操作系统"));
        QCOMPARE(f2.List1->currentItem()->text(), QStringLiteral("操作系统基本知识"));
        QVERIFY(!f2.Text1->text().isEmpty());
        QVERIFY(f2.Command1->isEnabled());
    }

    void changingChapterRefillsTheList()
    {
        TestEnv env;
        Form2& f2 = forms::get<Form2>();
        f2.Show();
        const QString windowsOutline = f2.Text1->text();
        f2.Optton(4)->click();
        QCOMPARE(f2.List1->count(), 8);
        QCOMPARE(f2.List1->currentRow(), 0);
        QCOMPARE(f2.List1->currentItem()->text(), QStringLiteral("认识Excel 2010"));
        QVERIFY(f2.Text1->text() != windowsOutline);
        // A user click on the chapter already chosen refills the list and resets the outline.
        f2.List1->setListIndex(3);
        f2.Text1->setText(QStringLiteral("my notes"));
        f2.Optton(4)->click();
        QCOMPARE(f2.List1->currentRow(), 0);
        QVERIFY(f2.Text1->text() != QStringLiteral("my notes"));
    }

    void startingTheExercises()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 2);
        QVERIFY(f7.isVisible());
        QCOMPARE(f7.Label4->text(), QStringLiteral("Word文字处理"));
        QCOMPARE(f7.Label5->text(), QStringLiteral("Word的文档排版"));
        QCOMPARE(Module1::sheet().currentQuestion.number(), 1);
        QVERIFY(forms::isLoaded<Form2>());
        QVERIFY(!forms::get<Form2>().isVisible());
        QCOMPARE(forms::loadCount(typeid(Form2)), 1);   // read, never created twice
        QCOMPARE(env.messageBox.shown.size(), 0);
        // Back to the chapter study window, unchanged.
        click(f7.Command8);
        settle();
        QVERIFY(!forms::isLoaded<Form7>());
        QVERIFY(forms::get<Form2>().isVisible());
        QVERIFY(forms::get<Form2>().Optton(3)->value());
        QCOMPARE(forms::get<Form2>().List1->currentRow(), 2);
    }

    void emptiedOutline_data()
    {
        QTest::addColumn<QString>("outline");
        QTest::addColumn<bool>("message");
        QTest::newRow("deleted") << "" << true;
        QTest::newRow("one blank left") << " " << false;
    }
    void emptiedOutline()
    {
        QFETCH(QString, outline);
        QFETCH(bool, message);
        TestEnv env;
        Form2& f2 = forms::get<Form2>();
        f2.Show();
        f2.Text1->setText(outline);
        click(f2.Command1);
        QCOMPARE(env.messageBox.shown.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(env.messageBox.shown[0].text, QStringLiteral("请先选择学习章节"));
            QCOMPARE(env.messageBox.shown[0].title, QStringLiteral("Norvane"));
        }
        Form7& f7 = forms::get<Form7>();
        QVERIFY(f7.isVisible());
        QCOMPARE(f7.Label4->text(), message ? QStringLiteral("Label4") : QStringLiteral("Windows 7操作系统"));
        QCOMPARE(f7.Label5->text(), message ? QStringLiteral("Label5") : QStringLiteral("操作系统基本知识"));
        QVERIFY(!f2.isVisible());
    }

    void navigationMessages()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 2);   // five exercises
        const QString first = f7.Label7->text();
        click(f7.cmd(0));
        QCOMPARE(env.messages(), QStringList{QStringLiteral("如果想重做，请单击“下一题”按钮。")});
        QCOMPARE(env.messageBox.shown.last().title, QStringLiteral("提示"));
        QCOMPARE(Module1::sheet().currentQuestion.number(), 1);
        QCOMPARE(f7.Label7->text(), first);
        stepTo(f7, 5);
        QCOMPARE(Module1::sheet().currentQuestion.number(), 5);
        click(f7.cmd(1));
        QCOMPARE(env.messages().last(), QStringLiteral("本章节操作题完毕！"));
        QCOMPARE(Module1::sheet().currentQuestion.number(), 5);
    }

    // Per exercise: folder buttons, sample frame and the open-application caption.
    void decisionsPerExercise_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("folders");
        QTest::addColumn<bool>("sample");
        QTest::addColumn<QString>("caption");
        QTest::newRow("win7 r3 e1") << 2 << 3 << 1 << false << false << "";
        QTest::newRow("win7 r3 e2") << 2 << 3 << 2 << true << false << "";
        QTest::newRow("win7 r3 e3") << 2 << 3 << 3 << true << false << "";
        QTest::newRow("word r1 e1") << 3 << 1 << 1 << false << false << "";
        QTest::newRow("word r1 e2") << 3 << 1 << 2 << true << false << "";
        QTest::newRow("word r1 e4") << 3 << 1 << 4 << false << true << "";
        QTest::newRow("word r1 e5") << 3 << 1 << 5 << false << true << "";
        QTest::newRow("word r2 e1") << 3 << 2 << 1 << true << false << "";
        QTest::newRow("word r2 e2") << 3 << 2 << 2 << false << true << "";
        QTest::newRow("word r2 e3") << 3 << 2 << 3 << false << true << "";
        QTest::newRow("word r2 e4") << 3 << 2 << 4 << true << true << "";
        QTest::newRow("word r2 e5") << 3 << 2 << 5 << true << false << "";
        QTest::newRow("internet r3 e1") << 7 << 3 << 1 << false << false << "打开[Ie]应用程序";
        QTest::newRow("internet r3 e2") << 7 << 3 << 2 << false << false << "打开[Outlook]应用程序";
        QTest::newRow("internet r4 e1") << 7 << 4 << 1 << true << false << "打开[记事本]应用程序";
        QTest::newRow("internet r4 e2") << 7 << 4 << 2 << true << false << "打开[Word]应用程序";
        QTest::newRow("internet r2 e2 keeps load caption") << 7 << 2 << 2 << false << false << "打开[Ie]应用程序";
    }
    void decisionsPerExercise()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, exercise);
        QFETCH(bool, folders);
        QFETCH(bool, sample);
        QFETCH(QString, caption);
        TestEnv env;
        Form7& f7 = openExercises(chapter, row);
        // Reach the exercise by navigation from both sides, so that every
        // decision ran in the navigation and none is left over from the load.
        stepTo(f7, exercise);
        click(f7.cmd(0));
        if (exercise > 1)
            click(f7.cmd(1));
        QCOMPARE(Module1::sheet().currentQuestion.number(), exercise);
        QCOMPARE(f7.Command10->isVisibleTo(&f7), folders);
        QCOMPARE(f7.Command12->isVisibleTo(&f7), folders);
        QCOMPARE(f7.Command9->isVisibleTo(f7.Frame7), folders);
        QCOMPARE(f7.Frame1->isVisibleTo(&f7), sample);
        if (!caption.isEmpty())
            QCOMPARE(f7.Command7->text(), caption);
    }

    void returnAndCloseBoxLeadBack()
    {
        TestEnv env;
        Form7& f7 = openExercises(2, 0);
        f7.close();
        settle();
        QVERIFY(!forms::isLoaded<Form7>());
        QVERIFY(forms::get<Form2>().isVisible());
        click(forms::get<Form2>().Command3);
        settle();
        QVERIFY(!forms::isLoaded<Form2>());
        QVERIFY(forms::get<Form59>().isVisible());
    }

    void hintButtonsAndAnswerFolder_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("answerButton");
        QTest::addColumn<QString>("answerLine");
        QTest::newRow("word r1 e1") << 3 << 1 << 1 << true << "explorer /n,C:\\Norvane\\答案\\考点练习\\WORD\\311";
        QTest::newRow("word r1 e4") << 3 << 1 << 4 << false << "";
        QTest::newRow("word r2 e3") << 3 << 2 << 3 << false << "";
        QTest::newRow("word r2 e5") << 3 << 2 << 5 << true << "explorer /n,C:\\Norvane\\答案\\考点练习\\WORD\\325";
        QTest::newRow("win7 r3 e1") << 2 << 3 << 1 << true
                                    << "explorer /n,C:\\Tovaren(试用版)\\答案\\考点练习\\WINDOWS\\1";
        QTest::newRow("internet r4 e2") << 7 << 4 << 2 << true
                                        << "explorer /n,C:\\Norvane\\答案\\考点练习\\互联网应用基础\\742";
        QTest::newRow("win7 r0 e1") << 2 << 0 << 1 << false << "";
    }
    void hintButtonsAndAnswerFolder()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, exercise);
        QFETCH(bool, answerButton);
        QFETCH(QString, answerLine);
        TestEnv env;
        Form7& f7 = openExercises(chapter, row);
        stepTo(f7, exercise);
        auto& s = Module1::sheet();
        const QString hints[] = {s.RequirementHint1()[exercise].text(), s.AnswerKey()[exercise].text(),
                                 s.RequirementHint3()[exercise].text(), s.RequirementHint4()[exercise].text(),
                                 s.RequirementHint5()[exercise].text()};
        for (int k = 0; k < 5; ++k) {
            click(f7.Command1(k));
            Form31& hint = forms::get<Form31>();
            QVERIFY(hint.isVisible());
            QCOMPARE(hint.Text1->text(), hints[k]);
            QCOMPARE(hint.Command1->isVisibleTo(&hint), answerButton);
        }
        QCOMPARE(forms::loadCount(typeid(Form31)), 1);
        // The answer folder is looked up even when the button is hidden.
        click(forms::get<Form31>().Command1);
        QCOMPARE(env.explorer.commandLines, answerLine.isEmpty() ? QStringList{} : QStringList{answerLine});
    }

    void folderButtonsCommandLines()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 1);
        stepTo(f7, 2);
        click(f7.Command10);
        click(f7.Command12);
        QCOMPARE(env.explorer.commandLines,
                 (QStringList{"explorer /n,C:\\Norvane\\考生文件夹\\考点练习\\WORD\\312",
                              "explorer /n,C:\\Norvane\\原始素材\\考点练习\\WORD\\312"}));
    }

    void openApplication_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("programs");
        QTest::newRow("notepad and wordpad") << 2 << 1 << QStringList{"notepad", "wordpad"};
        QTest::newRow("word") << 3 << 1 << QStringList{"WINWORD"};
        QTest::newRow("windows row 0 hidden button") << 2 << 0 << QStringList{};
    }
    void openApplication()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(QStringList, programs);
        TestEnv env;
        Form7& f7 = openExercises(chapter, row);
        click(f7.Command7);
        QStringList started;
        for (const auto& call : env.shell.calls) {
            started << call.target;
            QCOMPARE(call.show, platform::Show::Maximized);
        }
        QCOMPARE(started, programs);
    }

    void captionsOutsideTheTableStartNothing()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 1);
        for (const char* caption : {"打开[IE]应用程序", "Command3", "打开[Word]应用程序 "}) {
            f7.Command7->setText(QString::fromUtf8(caption));
            click(f7.Command7);
        }
        QVERIFY(env.shell.calls.isEmpty());
    }

    void samplePictureOnce()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 2);
        stepTo(f7, 4);
        click(f7.Command3);
        click(f7.Command3);
        QCOMPARE(forms::loadCount(typeid(Form39)), 1);
        QVERIFY(forms::get<Form39>().isVisible());
        QCOMPARE(forms::get<Form39>().windowTitle(), QStringLiteral("样张"));
        QVERIFY(!forms::get<Form39>().Image1->pixmap().isNull());
    }

    void accessPanel()
    {
        TestEnv env;
        Form7& f7 = openExercises(6, 2);
        QVERIFY(f7.Frame7->isVisibleTo(&f7));
        QVERIFY(f7.Frame8->isVisibleTo(f7.Frame7));
        QCOMPARE(f7.Command2->text(), QStringLiteral("打开[Access]应用程序"));
        QCOMPARE(f7.Text1->text(), Module1::sheet().QuestionStem()[1].text());
        click(f7.Command5);
        Form9& analysis = forms::get<Form9>();
        QVERIFY(analysis.isVisible());
        QCOMPARE(analysis.Text1->text(), Module1::sheet().AnswerKey()[1].text());
        QVERIFY(!analysis.Command1->isVisibleTo(&analysis));
        for (int i = 1; i <= 6; ++i)
            QVERIFY(analysis.Label3(i)->isVisibleTo(&analysis));
        QVERIFY(forms::isLoaded<Form31>());
        QVERIFY(!forms::get<Form31>().isVisible());
        // Exercise 5 reveals four links; the six from exercise 1 stay.
        stepTo(f7, 5, true);
        click(f7.Command5);
        QCOMPARE(analysis.Text1->text(), Module1::sheet().AnswerKey()[5].text());
        QVERIFY(analysis.Label3(6)->isVisibleTo(&analysis));
        click(f7.Command9);
        QCOMPARE(env.explorer.commandLines.last(), QStringLiteral("explorer /n,C:\\Norvane\\考生文件夹\\考点练习\\ACCESS\\625"));
        click(f7.Command4);
        settle();
        QVERIFY(forms::get<Form2>().isVisible());
        QVERIFY(forms::get<Form9>().isVisible());   // the analysis window stays open
    }

    void accessRowOneAndSix_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("links");
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<bool>("folders");
        QTest::newRow("row 1") << 1 << 1 << true << false;
        QTest::newRow("row 6") << 6 << 3 << false << true;
    }
    void accessRowOneAndSix()
    {
        QFETCH(int, row);
        QFETCH(int, links);
        QFETCH(bool, navigation);
        QFETCH(bool, folders);
        TestEnv env;
        Form7& f7 = openExercises(6, row);
        QCOMPARE(f7.Frame8->isVisibleTo(f7.Frame7), navigation);
        QCOMPARE(f7.Command9->isVisibleTo(f7.Frame7), folders);
        click(f7.Command5);
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(forms::get<Form9>().Label3(i)->isVisibleTo(&forms::get<Form9>()), i <= links);
    }
};

QTEST_MAIN(StudyWindowsTest)
#include "test_study_windows.moc"
