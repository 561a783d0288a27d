#include "mockexam/form10_set_chooser.h"
#include "shared/data/analysis_links.h"
#include "shared/form9_analysis.h"
#include "shared/selections.h"
#include "study/data/demo_links.h"
#include "study/form2_chapter_study.h"
#include "study/form31_hint.h"
#include "study/form7_exercises.h"
#include "support/fixture.h"
#include "support/mock_exam_road.h"
#include "support/study_road.h"
#include <QtTest>

namespace {

QString hintAddress(int number)
{
    for (const study::HintDemoLink& link : study::hintDemoLinkTable())
        if (link.number == number)
            return link.address;
    return QString();
}

QString accessAddress(int number)
{
    for (const shared::AccessDemoLink& link : shared::accessDemoLinkTable())
        if (link.number == number)
            return link.address;
    return QString();
}

QString setAddress(int number)
{
    for (const shared::SetDemoLink& link : shared::setDemoLinkTable())
        if (link.number == number)
            return link.address;
    return QString();
}

// The web pages opened so far, each checked to open maximised with no owner.
QStringList openedPages(const TestEnv& env)
{
    QStringList out;
    for (const auto& call : env.shell.calls) {
        if (call.show != platform::Show::Maximized || call.hadOwner)
            return {QStringLiteral("opened not maximised or with an owner: ") + call.target};
        out << call.target;
    }
    return out;
}

void clickLabel(Form9& analysis, int index)
{
    QVERIFY(analysis.Label3(index)->isVisible());
    QTest::mouseClick(analysis.Label3(index), Qt::LeftButton);
}

} // namespace

class DemoLinkClicksTest : public QObject {
    Q_OBJECT
private slots:
    // "?" number k+1 of an exercise, then "操作演示" in the hint window.
    void hintWindowDemo_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("button"); // index of the "?" button, 0..4
        QTest::addColumn<int>("link");   // 0: nothing opens
        QTest::newRow("互联网的接入 hint 2") << 7 << 1 << 1 << 1 << 208;
        QTest::newRow("互联网的接入 hint 3, same text") << 7 << 1 << 1 << 2 << 208;
        QTest::newRow("互联网的接入 hint 4, empty") << 7 << 1 << 1 << 3 << 0;
        QTest::newRow("文件管理 exercise 2 hint 3") << 2 << 3 << 2 << 2 << 23;
        QTest::newRow("制作工作表 exercise 2 hint 4") << 4 << 1 << 2 << 3 << 109;
        QTest::newRow("Word 2010的高级应用 exercise 3 hint 5") << 3 << 4 << 3 << 4 << 95;
        QTest::newRow("数据库的基本概念 hint 2") << 6 << 0 << 1 << 1 << 203;
        // Hints of several lines reach the window joined by CR LF and must
        // come back from it unchanged to be found.
        QTest::newRow("制作工作表 exercise 3 hint 4, seven lines") << 4 << 1 << 3 << 3 << 113;
        QTest::newRow("制作PPT的几个原则 hint 3, seven lines") << 5 << 5 << 1 << 2 << 199;
        QTest::newRow("个人网页的创建 hint 2, a code fragment") << 7 << 4 << 1 << 1 << 230;
        QTest::newRow("计算机网络安全 exercise 2 hint 5") << 7 << 5 << 2 << 4 << 247;
    }
    void hintWindowDemo()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, exercise);
        QFETCH(int, button);
        QFETCH(int, link);
        TestEnv env;
        Form7& f7 = openExercises(chapter, row);
        stepTo(f7, exercise);
        click(f7.Command1(button));
        Form31& hint = forms::get<Form31>();
        QVERIFY(hint.isVisible());
        click(hint.Command3);
        QCOMPARE(openedPages(env), link ? QStringList{hintAddress(link)} : QStringList{});
        QVERIFY(hint.isVisible());
        QCOMPARE(env.messageBox.shown.size(), 0);
    }

    // The hint window outlives the exercise and the choice it was opened for;
    // each click searches the store under the choice of that moment.
    void hintWindowDemoAtTheClick()
    {
        TestEnv env;
        Form7& f7 = openExercises(3, 1); // Word的文档编辑, links 40-57
        click(f7.Command1(0));
        Form31& hint = forms::get<Form31>();
        stepTo(f7, 2);
        click(hint.Command3);
        QCOMPARE(openedPages(env), QStringList{hintAddress(40)});

        click(f7.Command8); // 返回: the store keeps this exam point's rows
        settle();
        forms::get<Form2>().List1->setListIndex(2); // Word的文档排版
        click(hint.Command3);
        QCOMPARE(openedPages(env).mid(1), QStringList{hintAddress(58)});

        click(forms::get<Form2>().Command3); // the chapter study window closes
        settle();
        QVERIFY(!forms::isLoaded<Form2>());
        click(hint.Command3); // read afresh: Windows 7, 操作系统基本知识
        QCOMPARE(openedPages(env).mid(2), QStringList{hintAddress(1)});
        QVERIFY(forms::isLoaded<Form2>());
        QVERIFY(!forms::get<Form2>().isVisible());
    }

    // "试题分析" on an Access exercise, then a link label of the analysis window.
    void accessExerciseLinks_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("link");
        QTest::newRow("Access数据库基本知识 exercise 2") << 1 << 2 << 1 << 2;
        QTest::newRow("Access数据库管理系统 exercise 3 label 3") << 2 << 3 << 3 << 17;
        QTest::newRow("Access数据库管理系统 exercise 3 label 4") << 2 << 3 << 4 << 18;
        QTest::newRow("结构化查询语言SQL exercise 2 label 6") << 3 << 2 << 6 << 42;
        QTest::newRow("报表处理 exercise 1 label 4") << 5 << 1 << 4 << 54;
        QTest::newRow("Access编程 label 2") << 6 << 1 << 2 << 60;
    }
    void accessExerciseLinks()
    {
        QFETCH(int, row);
        QFETCH(int, exercise);
        QFETCH(int, label);
        QFETCH(int, link);
        TestEnv env;
        Form7& f7 = openExercises(6, row);
        stepTo(f7, exercise, true);
        click(f7.Command5);
        Form9& analysis = forms::get<Form9>();
        clickLabel(analysis, label);
        QCOMPARE(openedPages(env), QStringList{accessAddress(link)});
        // The set look-up read the set chooser, created hidden on "第1套";
        // an exercise number is no task of it.
        QVERIFY(forms::isLoaded<Form10>());
        QVERIFY(!forms::get<Form10>().isVisible());
        QCOMPARE(forms::get<Form10>().Combo1->text(), QStringLiteral("第1套"));
    }

    // Labels left visible by an earlier item open the links of the item on
    // screen at the click.
    void labelsLeftVisible()
    {
        TestEnv env;
        Form7& f7 = openExercises(6, 2);
        click(f7.Command5); // exercise 1: six labels
        stepTo(f7, 5, true);
        click(f7.Command5); // exercise 5 has four links
        Form9& analysis = forms::get<Form9>();
        clickLabel(analysis, 4);
        clickLabel(analysis, 5);
        clickLabel(analysis, 6);
        QCOMPARE(openedPages(env), QStringList{accessAddress(30)});
    }

    // The steps of a mock-exam task: the set key and the question on screen.
    void setTaskLinks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("link"); // 0: nothing opens
        QTest::newRow("set 3, question 42, label 4") << QStringLiteral("第3套") << 42 << 4 << 69;
        QTest::newRow("set 3, question 42, label 5") << QStringLiteral("第3套") << 42 << 5 << 0;
        QTest::newRow("set 1, question 44, label 1") << QStringLiteral("第1套") << 44 << 1 << 24;
        QTest::newRow("第21套 typed, question 41, label 4") << QStringLiteral("第21套") << 41 << 4 << 445;
        QTest::newRow("第22套 typed, question 49") << QStringLiteral("第22套") << 49 << 1 << 471;
        QTest::newRow("第23套 typed") << QStringLiteral("第23套") << 42 << 1 << 0;
    }
    void setTaskLinks()
    {
        QFETCH(QString, key);
        QFETCH(int, question);
        QFETCH(int, label);
        QFETCH(int, link);
        TestEnv env;
        forms::get<Form10>().Combo1->setText(key);
        Module1::sheet().currentQuestion = question;
        Form9& analysis = forms::get<Form9>();
        analysis.Text1->setText(QStringLiteral("操作步骤：\r\n…"));
        analysis.Show();
        analysis.showLinks(6);
        clickLabel(analysis, label);
        QCOMPARE(openedPages(env), link ? QStringList{setAddress(link)} : QStringList{});
        // The Access look-up read the chapter study window, created hidden on Windows 7.
        QVERIFY(forms::isLoaded<Form2>());
        QVERIFY(!forms::get<Form2>().isVisible());
        QCOMPARE(shared::selectedChapter(), 2);
    }

    // The candidate's own road: the exam window's "操作步骤" for a task, then
    // every label on screen. Labels left visible by an earlier task open the
    // links of the task shown now, or nothing.
    void examStepsLinks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("headers"); // each followed by "操作步骤"
        QTest::addColumn<QList<int>>("links");    // per visible label; 0: nothing opens
        QTest::newRow("set 1, Access task")
            << QStringLiteral("第1套") << QStringList{"Label3(0)"} << QList<int>{16, 17, 18, 19, 20, 21};
        QTest::newRow("set 1, Access task, then Outlook task")
            << QStringLiteral("第1套") << QStringList{"Label3(0)", "Label12(6)"} << QList<int>{24, 0, 0, 0, 0, 0};
        QTest::newRow("set 7, Internet task: one label")
            << QStringLiteral("第7套") << QStringList{"Label15(0)"} << QList<int>{159};
        QTest::newRow("set 3, Access task: five labels, four links")
            << QStringLiteral("第3套") << QStringList{"Label3(0)"} << QList<int>{66, 67, 68, 69, 0};
    }
    void examStepsLinks()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, links);
        TestEnv env;
        REQUIRE_SET(key);
        Form65& exam = openExam(key);
        for (const QString& name : headers) {
            auto* header = exam.findChild<QWidget*>(name);
            QVERIFY2(header && header->isVisible(), qPrintable(name));
            QTest::mouseClick(header, Qt::LeftButton);
            click(exam.Command4);
        }
        Form9& steps = forms::get<Form9>();
        QVERIFY(steps.isVisible());
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(steps.Label3(i)->isVisible(), i <= links.size());
        QStringList expected;
        for (int i = 1; i <= links.size(); ++i) {
            clickLabel(steps, i);
            if (links.at(i - 1))
                expected << setAddress(links.at(i - 1));
        }
        QCOMPARE(openedPages(env), expected);
        QCOMPARE(env.messageBox.shown.size(), 0);
    }

    // Access编程 chosen while a set task's steps are on screen: both pages,
    // the exercise's first.
    void accessProgrammingBesideASetTask()
    {
        TestEnv env;
        Form2& f2 = forms::get<Form2>();
        f2.Optton(6)->setValue(true);
        f2.List1->setListIndex(6);
        forms::get<Form10>().Combo1->setText(QStringLiteral("第1套"));
        Module1::sheet().currentQuestion = 42;
        Form9& analysis = forms::get<Form9>();
        analysis.Show();
        analysis.showLinks(6);
        clickLabel(analysis, 2);
        QCOMPARE(openedPages(env), (QStringList{accessAddress(60), setAddress(17)}));
    }
};

QTEST_MAIN(DemoLinkClicksTest)
#include "test_demo_link_clicks.moc"
