#include "banks/data/operation_bank.h"
#include "banks/data/written_bank.h"
#include "banks/form72_written_bank_1_12.h"
#include "banks/form73_written_bank_13_20.h"
#include "banks/form74_operation_bank_1_12.h"
#include "banks/form75_operation_bank_13_20.h"
#include "common/set_keys.h"
#include "legacy/candidate_login.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/exam_start.h"
#include "paper/form12_candidate_login.h"
#include "paper/form14_paper_draw.h"
#include "paper/form15_start_notice.h"
#include "paper/form1_operation_panel.h"
#include "paper/form20_time_bar.h"
#include "paper/form22_review_or_leave.h"
#include "paper/form27_exam_loader.h"
#include "paper/form68_cloze_section.h"
#include "paper_rows.h"
#include "timed_paper_road.h"
#include <QApplication>
#include <QScreen>
#include <QtTest>

using Module1::sheet;

namespace {

const QString kRefusal = QStringLiteral("您输入的准考证号或姓名不正确，请修改或重新输入？");

bool inLoginState(const Form12& login)
{
    return login.Command1->text() == QStringLiteral("登 录") && login.Command2->text() == QStringLiteral("取 消") &&
           login.Label6->isHidden() && login.Text3->isHidden() &&
           login.Label3->text() == QStringLiteral("请输入考生信息！");
}

bool inConfirmedState(const Form12& login)
{
    return login.Command1->text() == QStringLiteral("确 定") && login.Command2->text() == QStringLiteral("返 回") &&
           !login.Label6->isHidden() && !login.Text3->isHidden() &&
           login.Text3->text() == QStringLiteral("计算机应用基础") &&
           login.Label3->text() == QStringLiteral("考生验证通过，请确认考试信息！");
}

// Rows 1 to 35 and 37 to 44 are those of the set of key.
void verifyRowsOf(const QString& key)
{
    const bank::ItemSet* written = banks::writtenSet(key);
    const bank::ItemSet* operation = banks::operationSet(key);
    QVERIFY(written && operation);
    Module1::Store& s = sheet();
    for (int q = 1; q <= 35; ++q) {
        QCOMPARE(s.QuestionStem()[q].text(), written->item(q)->stemText());
        QCOMPARE(s.AnswerKey()[q].text(), written->item(q)->key);
    }
    for (int q = 37; q <= 44; ++q)
        QCOMPARE(s.QuestionStem()[q].text(), operation->item(q)->stemText());
}

QStringList loadsSince(int mark)
{
    QStringList out;
    for (const QString& entry : forms::lifeLog().mid(mark))
        if (entry.startsWith(QLatin1String("load ")))
            out << entry.mid(5);
    return out;
}

} // namespace

class ExamStartTest : public QObject {
    Q_OBJECT
private slots:
    // The admission number and the name, compared whole and exactly; a
    // refusal asks Yes (both boxes emptied) or No (both kept), and the focus
    // goes to the admission number either way.
    void login_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("accepted");
        // clang-format off
        QTest::newRow("exact") << "24680135792" << "考生甲" << true << true;
        for (bool yes : {true, false}) {
            const char* answer = yes ? "Yes" : "No";
            QTest::addRow("name with a trailing blank, %s", answer) << "24680135792" << "考生甲 " << yes << false;
            QTest::addRow("full-width digits, %s", answer) << "２４６８０１３５７９２" << "考生甲" << yes << false;
            QTest::addRow("number right, name wrong, %s", answer) << "24680135792" << "考生乙" << yes << false;
            QTest::addRow("name right, number wrong, %s", answer) << "24680135793" << "考生甲" << yes << false;
            QTest::addRow("both empty, %s", answer) << "" << "" << yes << false;
            // clang-format on
        }
    }
    void login()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(bool, yes);
        QFETCH(bool, accepted);
        TestEnv env;
        Form12& login = openLogin(number, name);
        QVERIFY(inLoginState(login));
        QCOMPARE(login.Text1->text(), number);
        QCOMPARE(login.Text2->text(), name);
        env.messageBox.answerNext(yes ? platform::Answer::Yes : platform::Answer::No);

        click(login.Command1);
        settle();

        if (accepted) {
            QVERIFY(env.messages().isEmpty());
            QVERIFY(inConfirmedState(login));
            QCOMPARE(login.Text1->text(), number);
            QCOMPARE(login.Text2->text(), name);
            // "返 回": back to the login state with empty boxes.
            click(login.Command2);
            QVERIFY(inLoginState(login));
            QVERIFY(login.Text1->text().isEmpty() && login.Text2->text().isEmpty());
            QCOMPARE(login.focusWidget(), login.Text1);
            QVERIFY(login.isVisible());
            QVERIFY(!forms::isLoaded<Form14>() && !forms::isLoaded<Form21>());
            return;
        }
        QCOMPARE(env.messages(), QStringList{kRefusal});
        const platform::MessageRequest& box = env.messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("dozurorevovare"));
        QCOMPARE(box.buttons, platform::Buttons::YesNo);
        QCOMPARE(box.icon, platform::Icon::Warning);
        QCOMPARE(login.Text1->text(), yes ? QString() : number);
        QCOMPARE(login.Text2->text(), yes ? QString() : name);
        QCOMPARE(login.focusWidget(), login.Text1);
        // Still the login state: the button beside "登 录" cancels, and
        // there is no "返 回" to press.
        QVERIFY(inLoginState(login));
        QVERIFY(login.isVisible());
        QVERIFY(!forms::isLoaded<Form14>());
    }

    // "确 定" hands over to the draw and keeps the login loaded and confirmed:
    // shown again, it goes straight on.
    void confirmLeadsToTheDraw()
    {
        TestEnv env;
        Form12& login = openLogin(QStringLiteral("24680135792"), QStringLiteral("考生甲"));
        click(login.Command1);
        click(login.Command1);
        QVERIFY(forms::get<Form14>().isVisible());
        QVERIFY(login.isHidden());
        QVERIFY(inConfirmedState(login));

        env.clock.advance(kStartDelay);
        settle();
        QVERIFY(!forms::isLoaded<Form14>());
        login.Show();
        QVERIFY(inConfirmedState(login));
        click(login.Command1);
        QVERIFY(forms::get<Form14>().isVisible());
        QCOMPARE(forms::loadCount(typeid(Form14)), 2);
        QCOMPARE(forms::loadCount(typeid(Form12)), 1);
    }

    // "取 消" leaves to the mode window and unloads the login.
    void cancelLeavesToTheModeWindow()
    {
        TestEnv env;
        Form12& login = openLogin(QStringLiteral("123"), QStringLiteral("某人"));
        click(login.Command2);
        settle();
        QVERIFY(!forms::isLoaded<Form12>());
        QVERIFY(forms::get<Form21>().isVisible());
        QVERIFY(forms::get<Form21>().Option2(0)->value());
        QVERIFY(env.messages().isEmpty());
        // Loaded afresh, the login is empty again.
        Form12& fresh = forms::get<Form12>();
        QVERIFY(fresh.Text1->text().isEmpty());
        QVERIFY(inLoginState(fresh));
    }

    // The older paper's exit in exam mode leads here: the login as it was
    // left, loaded afresh when it is not loaded.
    void legacyExitShowsTheLogin()
    {
        TestEnv env;
        legacy::showCandidateLogin();
        Form12& login = forms::get<Form12>();
        QVERIFY(login.isVisible());
        QVERIFY(inLoginState(login));
        login.Text1->setText(QStringLiteral("24680135792"));
        login.Hide();
        legacy::showCandidateLogin();
        QVERIFY(login.isVisible());
        QCOMPARE(login.Text1->text(), QStringLiteral("24680135792"));
        QCOMPARE(forms::loadCount(typeid(Form12)), 1);
    }

    // The login page: its captions, the boxes at their places and in tab
    // order, the name box open to the input method.
    void loginPage()
    {
        TestEnv env;
        Form12& login = forms::get<Form12>();
        login.Show();
        QVERIFY(QTest::qWaitForWindowActive(&login));
        QCOMPARE(login.Label5->text(), QStringLiteral("模拟准考证号和姓名如下："));
        QCOMPARE(login.Label1->text(), QStringLiteral("准考证号：24680135792"));
        QCOMPARE(login.Label2->text(), QStringLiteral("姓    名：考生甲"));
        QCOMPARE(login.Label4->text(), QStringLiteral("说明：真正考试时，请输入自己真实的准考证号和姓名。"));
        QCOMPARE(login.Label6->text(), QStringLiteral("考生科目:"));
        QCOMPARE(login.Text1->geometry(), twips::rect(7680, 8760, 2295, 270));
        QCOMPARE(login.Text2->geometry(), twips::rect(7680, 9120, 2295, 270));
        QCOMPARE(login.Text3->geometry(), twips::rect(7680, 9480, 2295, 270));
        QCOMPARE(login.Command1->geometry(), twips::rect(6720, 9840, 1215, 375));
        QCOMPARE(login.Label3->geometry(), twips::rect(6480, 10440, 3495, 255));
        QCOMPARE(QApplication::focusWidget(), login.Text1);
        QTest::keyClick(login.Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), login.Text2);
        QVERIFY(login.Text2->testAttribute(Qt::WA_InputMethodEnabled));
        commit(login.Text2, QStringLiteral("考生"));
        commit(login.Text2, QStringLiteral("甲"));
        QCOMPARE(login.Text2->text(), QStringLiteral("考生甲"));
    }

    // The four screens: no border, maximised over the whole screen, their
    // picture behind the controls at its own size.
    void screens_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("Form12") << "Form12" << QSize(1024, 738);
        QTest::newRow("Form14") << "Form14" << QSize(1024, 738);
        QTest::newRow("Form15") << "Form15" << QSize(1024, 743);
        QTest::newRow("Form27") << "Form27" << QSize(1024, 738);
    }
    void screens()
    {
        QFETCH(QString, window);
        QFETCH(QSize, picture);
        TestEnv env;
        Form* form = window == QLatin1String("Form12")   ? static_cast<Form*>(&forms::get<Form12>())
                     : window == QLatin1String("Form14") ? static_cast<Form*>(&forms::get<Form14>())
                     : window == QLatin1String("Form15") ? static_cast<Form*>(&forms::get<Form15>())
                                                         : static_cast<Form*>(&forms::get<Form27>());
        form->Show();
        QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(form->isMaximized());
        QCOMPARE(form->geometry(), form->screen()->geometry());
        QCOMPARE(form->picture().size(), picture);
        // Showing it again keeps it so.
        form->Hide();
        form->Show();
        QVERIFY(form->isMaximized());
        QCOMPARE(form->geometry(), form->screen()->geometry());
    }

    void startButton()
    {
        TestEnv env;
        Form15& notice = forms::get<Form15>();
        QCOMPARE(notice.Command1->text(), QStringLiteral("开始考试"));
        QCOMPARE(notice.Command1->geometry(), twips::rect(12480, 10200, 1575, 495));
    }

    // n = the integer part of u × 20, plus 1; the generator seeded afresh for
    // every draw, and the key written into the set chooser's box.
    void draw_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<QString>("key");
        QTest::newRow("0.0") << 0.0 << "第1套";
        QTest::newRow("0.0499") << 0.0499 << "第1套";
        QTest::newRow("0.05") << 0.05 << "第2套";
        QTest::newRow("0.3") << 0.3 << "第7套";
        QTest::newRow("0.999") << 0.999 << "第20套";
    }
    void draw()
    {
        QFETCH(double, u);
        QFETCH(QString, key);
        TestEnv env;
        env.random.script({u});
        QCOMPARE(paper::drawRandomSetKey(), key);
        Form10& chooser = forms::get<Form10>();
        QCOMPARE(chooser.Combo1->text(), key);
        QVERIFY(chooser.isHidden());
        QCOMPARE(env.random.seedings, 1);
        QCOMPARE(env.random.draws, 1);
    }

    // The real source: seeded by the second of the day, only keys 1 to 20,
    // each of them over a day's seconds, and one key for one second.
    void realDraws()
    {
        TestEnv env;
        int second = 0;
        platform::SystemRandom system([&second] { return second; });
        platform::random::install(&system);
        QSet<QString> seen;
        for (second = 0; second < 86400; second += 37) {
            const QString key = paper::drawRandomSetKey();
            QVERIFY2(sets::number(key) >= 1, qPrintable(key));
            seen << key;
            QCOMPARE(paper::drawRandomSetKey(), key);
        }
        QCOMPARE(seen.size(), 20);
        second = 86399;
        const QString last = paper::drawRandomSetKey();
        QVERIFY(sets::number(last) >= 1);
        for (int i = 0; i < 1000; ++i) {
            const double u = system.next();
            QVERIFY(u >= 0 && u < 1);
        }
        platform::random::install(&env.random);
    }

    // The whole road on the manual clock: login, the draw after 8 s, the
    // notice, and the exam start 8 s after "开始考试" with the set it draws.
    void road()
    {
        TestEnv env;
        env.random.script({0.12, 0.7}); // 第3套 at the draw, 第15套 at the start
        Form12& login = openLogin(QStringLiteral("24680135792"), QStringLiteral("考生甲"));
        click(login.Command1);
        click(login.Command1);
        QVERIFY(forms::get<Form14>().isVisible());

        env.clock.advance(kStartDelay - 1);
        QVERIFY(!forms::isLoaded<Form15>());
        env.clock.advance(1);
        settle();
        QVERIFY(!forms::isLoaded<Form14>());
        Form15& notice = forms::get<Form15>();
        QVERIFY(notice.isVisible());
        Form10& chooser = forms::get<Form10>();
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第3套"));
        QVERIFY(chooser.isHidden());
        QCOMPARE(env.random.seedings, 1);

        click(notice.Command1);
        QVERIFY(forms::get<Form27>().isVisible());
        QVERIFY(notice.isHidden());
        const int mark = int(forms::lifeLog().size());
        env.clock.advance(kStartDelay - 1);
        QVERIFY(!forms::isLoaded<Form16>());
        env.clock.advance(1);
        settle();

        QCOMPARE(env.random.seedings, 2);
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第15套"));
        QCOMPARE(sheet().QuestionStem()[1].text(), banks::writtenSet(QStringLiteral("第15套"))->item(1)->stemText());
        verifyRowsOf(QStringLiteral("第15套"));
        QCOMPARE(sheet().currentQuestion.number(), 1);
        Form16& single = forms::get<Form16>();
        QVERIFY(single.isVisible());
        QCOMPARE(single.Label2->text(), QStringLiteral("1"));
        QCOMPARE(single.Label66->text(), sheet().QuestionStem()[1].text());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(single.Option1(i)->text(), banks::writtenSet(QStringLiteral("第15套"))->item(1)->options.at(i));
        QCOMPARE(selectedOption(single), -1);
        QCOMPARE(appearance::backColor(single.Command9(0)), 0xFFFFu);
        QVERIFY(single.Command8->isHidden());
        QVERIFY(forms::get<Form35>().Command8->isHidden());
        QVERIFY(forms::get<Form68>().Command8->isHidden());
        QVERIFY(forms::get<Form28>().Command4->isHidden());
        // The operation section's load, last, entered the legacy candidate folder.
        QCOMPARE(env.fileSystem->currentDirectory().compare(QStringLiteral("c:\\exam\\1501001"), Qt::CaseInsensitive),
                 0);
        QVERIFY(env.fileSystem->folderExists(QStringLiteral("c:\\exam\\1501001")));
        Form20& bar = forms::get<Form20>();
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.Label3->text(), QStringLiteral("89"));
        QVERIFY(!forms::isLoaded<Form27>());
        QVERIFY(!forms::isLoaded<Form1>());
        QVERIFY(!forms::isLoaded<Form71>());
        // Each window loaded once, in the order of the start's steps.
        QCOMPARE(loadsSince(mark), (QStringList{"Form72", "Form73", "Form74", "Form75", "Form20", "Form16", "Form35",
                                                "Form68", "Form28"}));
        for (const std::type_index type : {std::type_index(typeid(Form35)), std::type_index(typeid(Form68)),
                                           std::type_index(typeid(Form28)), std::type_index(typeid(Form27))})
            QCOMPARE(forms::loadCount(type), 1);
        // The login stays loaded, hidden and confirmed; the notice hidden.
        QVERIFY(login.isHidden() && inConfirmedState(login));
        QVERIFY(notice.isHidden());
        // Both start timers ticked once.
        env.clock.advance(10 * kStartDelay);
        QCOMPARE(env.random.seedings, 2);
        QVERIFY(env.messages().isEmpty());
    }

    // A candidate folder that cannot be made is said once per start, though
    // the bank load and each section's load all try it, and the advice fits
    // a paper whose set is drawn: no choosing the set again.
    void folderTroubleIsToldOncePerStart()
    {
        TestEnv env;
        env.random.script({0.12});
        QFile inTheWay(env.fileSystem->map(QStringLiteral("c:\\wexam")));
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        startFromNotice(env);
        QVERIFY(forms::get<Form16>().isVisible());
        QCOMPARE(env.messages().size(), 1);
        QVERIFY2(env.messages().first().contains(QStringLiteral("c:\\wexam（")), qPrintable(env.messages().first()));
        QVERIFY2(!env.messages().first().contains(QStringLiteral("重新选择本套试题")),
                 qPrintable(env.messages().first()));
    }

    // A second paper of the run starts from nothing, however the first ended.
    void secondPaper_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("after a hand-in") << "hand-in";
        QTest::newRow("after a time-up") << "time-up";
        QTest::newRow("after 否") << "no";
    }
    void secondPaper()
    {
        QFETCH(QString, end);
        TestEnv env;
        env.random.script({0.1, 0.7}); // 第3套, then 第15套
        startFromNotice(env);
        QCOMPARE(forms::get<Form10>().Combo1->text(), QStringLiteral("第3套"));
        Module1::Store& s = sheet();
        // Right answers in both choice sections, the first tile written.
        Form16& single = forms::get<Form16>();
        single.Option1(s.AnswerKey()[1].text().at(0).unicode() - u'A')->select();
        Form35& multiple = forms::get<Form35>();
        multiple.ShowMultipleChoiceQuestion(21);
        for (QChar letter : s.AnswerKey()[21].text())
            multiple.Check1(letter.unicode() - u'A')->setValue(true);
        QCOMPARE(s.singleChoiceScore(), 1);
        QCOMPARE(s.multipleChoiceScore(), 2);
        QVERIFY(!stored(1).isEmpty() && !stored(21).isEmpty());
        QVERIFY(forms::isLoaded<Form71>());
        env.clock.advance(2 * 63000);
        QCOMPARE(forms::get<Form20>().Label3->text(), QStringLiteral("87"));

        if (end == QLatin1String("hand-in")) {
            single.Show();
            QTest::mouseClick(single.Image5, Qt::LeftButton);
            settle();
            QVERIFY(forms::get<Form71>().isVisible());
        } else if (end == QLatin1String("time-up")) {
            env.clock.advance(5607000 - 2 * 63000);
            settle();
            QCOMPARE(env.messages(), QStringList{"时间已到，考试结束！"});
            QVERIFY(forms::get<Form71>().isVisible());
            QVERIFY(!forms::isLoaded<Form72>() && !forms::isLoaded<Form20>());
        } else {
            forms::get<Form22>().Show();
            click(forms::get<Form22>().Command2);
            settle();
            QVERIFY(forms::get<Form21>().isVisible());
        }
        const int barLoads = forms::loadCount(typeid(Form20));
        const int resultLoads = forms::loadCount(typeid(Form71));

        startFromNotice(env);

        QCOMPARE(forms::get<Form10>().Combo1->text(), QStringLiteral("第15套"));
        verifyFreshPaper();
        QCOMPARE(forms::loadCount(typeid(Form71)), resultLoads);
        verifyRowsOf(QStringLiteral("第15套"));
        Form20& bar = forms::get<Form20>();
        QCOMPARE(forms::loadCount(typeid(Form20)), barLoads + 1);
        QCOMPARE(bar.Label3->text(), QStringLiteral("89"));
        QCOMPARE(bar.Label5->text(), QStringLiteral("60"));
        QVERIFY(bar.isVisible() && bar.Timer1->isEnabled());
        Form16& fresh = forms::get<Form16>();
        QVERIFY(fresh.isVisible());
        QCOMPARE(selectedOption(fresh), -1);
        for (const auto& [k, button] : fresh.Command9.items())
            QVERIFY(button->text().isEmpty());
        QCOMPARE(appearance::backColor(fresh.Command9(0)), 0xFFFFu);
        QCOMPARE(fresh.Label26->text(), QStringLiteral("交卷"));
        // So does the multiple-choice card.
        for (const auto& [k, button] : forms::get<Form35>().Command9.items())
            QVERIFY(button->text().isEmpty());
    }
};

QTEST_MAIN(ExamStartTest)
#include "test_exam_start.moc"
