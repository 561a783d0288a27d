// Two presses made while a window's reset is held: each distinct press runs
// once, after the reset and its message, in the order last made; a press whose
// window an earlier press left does nothing; one section window is on the
// screen at the end, showing the current question.
#include "common/set_keys.h"
#include "legacy/form63_legacy_operation.h"
#include "legacy/legacy_sets.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "platform/automation.h"
#include "shared/candidate_folder.h"
#include "shared/demo_links.h"
#include "shared/form9_analysis.h"
#include "support/candidate_folder.h"
#include "support/held_reset.h"
#include "support/mock_exam_road.h"
#include "typing/form34_exam_typing.h"
#include <QFile>
#include <QGuiApplication>
#include <QtTest>
#include <optional>

namespace {

// What the presses asked of the desktop, in one list in the order asked:
// each service passes the call on to the test's fake and notes it.
struct DoneLog {
    QStringList lines;

    struct Explorer final : platform::ExplorerService {
        DoneLog& log;
        platform::ExplorerService& fake;
        Explorer(DoneLog& l, platform::ExplorerService& f) : log(l), fake(f) {}
        bool run(const QString& commandLine, platform::FolderContents contents) override
        {
            log.lines << QStringLiteral("打开 ") + commandLine;
            return fake.run(commandLine, contents);
        }
    };
    struct Shell final : platform::ShellService {
        DoneLog& log;
        platform::ShellService& fake;
        Shell(DoneLog& l, platform::ShellService& f) : log(l), fake(f) {}
        bool open(const QString& target, platform::Show show, QWidget* owner, QString* failed) override
        {
            log.lines << QStringLiteral("链接 ") + target;
            return fake.open(target, show, owner, failed);
        }
    };
    struct Programs final : platform::ProgramService {
        DoneLog& log;
        platform::ProgramService& fake;
        Programs(DoneLog& l, platform::ProgramService& f) : log(l), fake(f) {}
        void start(const QString& path, const QStringList& arguments, platform::Show show) override
        {
            log.lines << QStringLiteral("启动 ") + (QStringList{path} + arguments).join(QLatin1Char(' '));
            fake.start(path, arguments, show);
        }
    };
};

// The test's fakes behind the log, installed while it lives.
struct LoggedDesktop {
    DoneLog log;
    TestEnv& env;
    DoneLog::Explorer explorer{log, env.explorer};
    DoneLog::Shell shell{log, env.shell};
    DoneLog::Programs programs{log, env.programs};
    explicit LoggedDesktop(TestEnv& e) : env(e)
    {
        platform::install(
            platform::Services{&env.messageBox, &shell, &explorer, env.fileSystem.get(), &programs, &env.automation});
    }
    ~LoggedDesktop()
    {
        platform::install(platform::Services{&env.messageBox, &env.shell, &env.explorer, env.fileSystem.get(),
                                             &env.programs, &env.automation});
    }
    LoggedDesktop(const LoggedDesktop&) = delete;
    LoggedDesktop& operator=(const LoggedDesktop&) = delete;
};

// A first exam on the set ends with the steps window of its first task on
// the screen, with its answer folder and links.
void endFirstExamWithItsStepsUp(const QString& set)
{
    REQUIRE_SET(set);
    click(openExam(set).Command4);
    folders::finishFolderWork();
    settle();
    QVERIFY(forms::get<Form9>().isVisible() && forms::get<Form9>().Command1->isVisible());
    QVERIFY(forms::get<Form9>().Label3(1)->isVisible());
    click(forms::get<Form65>().Command6);
    settle();
}

const QString kLegacyFolder = QStringLiteral("c:\\exam\\1501001");

// The paper's section windows on the screen, each with the number it shows
// (none for the typing window).
template <class W>
void addIfShown(QList<QPair<Form*, Label*>>& shown)
{
    if (!forms::isLoaded<W>() || !forms::get<W>().isVisible())
        return;
    W& window = forms::get<W>();
    if constexpr (std::is_same_v<W, Form34>)
        shown.append({&window, nullptr});
    else
        shown.append({&window, window.Label2});
}

QList<QPair<Form*, Label*>> shownSections()
{
    QList<QPair<Form*, Label*>> shown;
    addIfShown<Form63>(shown);
    addIfShown<Form16>(shown);
    addIfShown<Form28>(shown);
    addIfShown<Form35>(shown);
    addIfShown<Form34>(shown);
    return shown;
}

// What a row of presses left: what reached the desktop, in order, and the
// windows on the screen with what each shows.
struct Outcome {
    QStringList done;
    QStringList shown;
};

QStringList shownNow()
{
    QStringList shown;
    for (const auto& [window, number] : shownSections())
        shown << window->objectName() + (number ? QLatin1Char(' ') + number->text() : QString());
    if (forms::isLoaded<Form65>() && forms::get<Form65>().isVisible())
        shown << QStringLiteral("Form65 ") + forms::get<Form65>().Text1->text();
    if (forms::isLoaded<Form9>() && forms::get<Form9>().isVisible())
        shown << QStringLiteral("Form9 ") + forms::get<Form9>().Text1->text();
    shown << QStringLiteral("question %1").arg(Module1::sheet().currentQuestion.number());
    return shown;
}

} // namespace

class PressesDuringResetTest : public QObject {
    Q_OBJECT
private slots:
    // presses: the two controls, pressed in turn twice (A, B, A, B). done:
    // what reached the desktop, in order: the reset's message first.
    // shown: the one window on the screen at the end, at that question, and
    // the number it shows: "最后一题" writes none into the operation section
    // (LegacyWindowTest::navigation), so its label stays as designed.
    void twoPressesKeepTheirOrder_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("done");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("label");
        const QString opened = QStringLiteral("启动 c:\\windows\\explorer.exe ") + kLegacyFolder;
        const auto folder = [](const char* name) {
            return QStringLiteral("打开 explorer /n,") + sets::folder(1, QString::fromUtf8(name));
        };
        // clang-format off
        // The second press does nothing: the first has left the window.
        QTest::newRow("最后一题+最前一题") << QStringList{"最后一题", "最前一题"} << QStringList{"消息"} << "Form28" << 44 << "Label2";
        QTest::newRow("最后一题+上一题") << QStringList{"最后一题", "上一题"} << QStringList{"消息"} << "Form28" << 44 << "Label2";
        QTest::newRow("返回+上一题") << QStringList{"返回", "上一题"} << QStringList{"消息"} << "Form28" << 11 << "11";
        // The hand-in is asked first (and declined); then the move.
        QTest::newRow("交卷+上一题") << QStringList{"交卷", "上一题"} << QStringList{"消息", "交卷？"} << "Form16" << 10 << "10";
        QTest::newRow("open button+返回") << QStringList{"open button", "返回"} << QStringList{"消息", opened}
                                          << "Form28" << 11 << "11";
        QTest::newRow("open button+交卷") << QStringList{"open button", "交卷"}
                                          << QStringList{"消息", opened, "交卷？"} << "Form63" << 11 << "11";
        QTest::newRow("考生文件夹+原始素材") << QStringList{"考生文件夹", "原始素材"}
                                             << QStringList{"消息", folder("考生文件夹"), folder("原始素材")}
                                             << "Form65" << 37 << "";
        QTest::newRow("查看答案+its link") << QStringList{"查看答案", "link"}
                                           << QStringList{"消息", folder("答案"), "link"} << "Form65" << 37 << "";
        // clang-format on
    }
    void twoPressesKeepTheirOrder()
    {
        QFETCH(QStringList, presses);
        QFETCH(QStringList, done);
        QFETCH(QString, shown);
        QFETCH(int, question);
        QFETCH(QString, label);
        TestEnv env;
        LegacyFixtureSets legacySets;
        const bool mockExam = shown == QLatin1String("Form65");
        const QString set = QStringLiteral("第1套");
        if (mockExam) {
            endFirstExamWithItsStepsUp(set);
            if (QTest::currentTestFailed())
                return;
            // A file where a set folder goes: the reset says so in a message.
            const QString apple = kCandidateFolder + QStringLiteral("\\APPLE");
            QVERIFY(QDir(localPath(env, apple)).removeRecursively());
            makeFile(env, apple);
        } else {
            // Set 9 deletes HNWQMW first, where the reset is held; it stops at
            // a read-only file in FOREST, and says so.
            makeFolder(env, kLegacyFolder + QStringLiteral("\\HNWQMW\\OLD"));
            makeFolder(env, kLegacyFolder + QStringLiteral("\\forest"));
            makeFile(env, kLegacyFolder + QStringLiteral("\\forest\\locked.txt"));
            QVERIFY(QFile::setPermissions(localPath(env, kLegacyFolder + QStringLiteral("\\forest\\locked.txt")),
                                          QFileDevice::ReadOwner));
        }
        LoggedDesktop desktop(env);
        DoneLog& log = desktop.log;
        env.messageBox.decide = [](const platform::MessageRequest& request) {
            return request.text == Form63::HandInConfirmText() ? platform::Answer::Cancel : platform::Answer::Ok;
        };
        env.messageBox.whileOpen = [&](const platform::MessageRequest& request) {
            log.lines << (request.text == Form63::HandInConfirmText() ? QStringLiteral("交卷？")
                                                                      : QStringLiteral("消息"));
        };

        HeldReset hold(*env.fileSystem);
        QStringList links;
        std::function<void(const QString&)> press;
        if (mockExam) {
            click(forms::get<Form10>().Command2);
            QVERIFY(hold.reached());
            Form65& exam = forms::get<Form65>();
            Form9& steps = forms::get<Form9>();
            QVERIFY(exam.isVisible() && steps.isVisible());
            links = shared::analysisDemoLinks(1);
            press = [&](const QString& name) {
                if (name == QStringLiteral("考生文件夹"))
                    click(exam.Command5);
                else if (name == QStringLiteral("原始素材"))
                    click(exam.Command7);
                else if (name == QStringLiteral("查看答案"))
                    click(steps.Command1);
                else
                    emit steps.Label3(1)->Click();
            };
        } else {
            Form63& w = openers::openLegacyOperation(9);
            QVERIFY(hold.reached());
            // Question 11 on the window, as a move to it writes it.
            w.Label2->setText(QStringLiteral("11"));
            w.Text1->setText(LegacyFixtureSets::stem(9, 11));
            press = [&](const QString& name) {
                if (name == QStringLiteral("最后一题"))
                    click(w.Command1(3));
                else if (name == QStringLiteral("最前一题"))
                    click(w.Command1(0));
                else if (name == QStringLiteral("上一题"))
                    click(w.Command1(1));
                else if (name == QStringLiteral("返回"))
                    emit w.Label47->Click();
                else if (name == QStringLiteral("交卷"))
                    emit w.Label46->Click();
                else
                    click(w.Command3);
            };
        }
        for (int round = 0; round < 2; ++round)
            for (const QString& name : presses)
                press(name);
        // Nothing has been done: the windows are as they were, under the busy cursor.
        QVERIFY(log.lines.isEmpty());
        QCOMPARE(Module1::sheet().currentQuestion.number(), mockExam ? 37 : 11);
        QVERIFY(QGuiApplication::overrideCursor());

        hold.letGo();
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
        settle();
        if (const qsizetype at = done.indexOf(QStringLiteral("link")); at >= 0) {
            done.removeAt(at);
            for (qsizetype i = 0; i < links.size(); ++i)
                done.insert(at + i, QStringLiteral("链接 ") + links[i]);
        }
        QCOMPARE(log.lines, done);

        const int current = Module1::sheet().currentQuestion.number();
        QCOMPARE(current, question);
        if (mockExam) {
            Form65& exam = forms::get<Form65>();
            QVERIFY(exam.isVisible());
            QCOMPARE(exam.Text1->text(), setStem(set, current));
        } else {
            QStringList visible;
            for (const auto& [window, number] : shownSections()) {
                visible << window->objectName();
                QVERIFY(number);
                QCOMPARE(number->text(), label);
            }
            QCOMPARE(visible, QStringList{shown});
        }
    }

    // A press that waits reads the window as it is at its turn: the question
    // in hand, the caption of the program button. A press made again after
    // another one runs after it, as the last made, and the steps window's
    // close box waits as its "关闭" does. Each row's presses are made once
    // with nothing running and once while the window's reset is held, and
    // leave the same.
    void pressesDoWhatTheyWouldWithoutAReset_data()
    {
        QTest::addColumn<QStringList>("presses");
        // clang-format off
        // The older paper's window, at question 15: question 16 is Word's.
        QTest::newRow("下一题+试题评析") << QStringList{"下一题", "试题评析"};
        QTest::newRow("下一题+open button") << QStringList{"下一题", "open button"};
        // The exam window, at task 1, Windows', which starts no program.
        QTest::newRow("task button+program button") << QStringList{"task 2", "program button"};
        QTest::newRow("task 3+操作步骤+task 4+操作步骤") << QStringList{"task 3", "操作步骤", "task 4", "操作步骤"};
        QTest::newRow("操作步骤+steps close box") << QStringList{"操作步骤", "steps close box"};
        // A header moves to its type's first task and leaves the steps window up.
        QTest::newRow("Word header+a link of the steps") << QStringList{"Word header", "link"};
        // clang-format on
    }
    void pressesDoWhatTheyWouldWithoutAReset()
    {
        QFETCH(QStringList, presses);
        Outcome unheld;
        makePresses(presses, false, unheld);
        if (QTest::currentTestFailed())
            return;
        Outcome held;
        makePresses(presses, true, held);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(held.done, unheld.done);
        QCOMPARE(held.shown, unheld.shown);
    }

private:
    // Makes the presses on a window freshly opened on its set, while its
    // reset is held or once it is done.
    static void makePresses(const QStringList& presses, bool duringReset, Outcome& outcome)
    {
        TestEnv env;
        LegacyFixtureSets legacySets;
        const bool mockExam = !presses.first().startsWith(QStringLiteral("下一题"));
        const QString set = QStringLiteral("第1套");
        if (mockExam) {
            // The steps window of an earlier exam is on the screen, and the
            // candidate may close it.
            endFirstExamWithItsStepsUp(set);
            if (QTest::currentTestFailed())
                return;
        }
        LoggedDesktop desktop(env);
        DoneLog& log = desktop.log;
        env.messageBox.whileOpen = [&](const platform::MessageRequest& request) { log.lines << request.text; };

        std::optional<HeldReset> hold;
        if (duringReset)
            hold.emplace(*env.fileSystem);
        std::function<void(const QString&)> press;
        if (mockExam) {
            click(forms::get<Form10>().Command2);
            Form65& exam = forms::get<Form65>();
            QVERIFY(forms::get<Form9>().isVisible());
            press = [&exam](const QString& name) {
                if (name == QStringLiteral("task 2"))
                    click(exam.Command17(0));
                else if (name == QStringLiteral("task 3"))
                    click(exam.Command17(1));
                else if (name == QStringLiteral("task 4"))
                    click(exam.Command18(0));
                else if (name == QStringLiteral("program button"))
                    click(exam.Command3);
                else if (name == QStringLiteral("操作步骤"))
                    click(exam.Command4);
                else if (name == QStringLiteral("Word header"))
                    emit exam.Frame5->HeaderClick(exam::TaskType::Word);
                else if (name == QStringLiteral("link"))
                    emit forms::get<Form9>().Label3(1)->Click();
                else
                    forms::get<Form9>().close();
            };
        } else {
            Form63& w = openers::openLegacyOperation(9);
            Module1::sheet().currentQuestion = 15;
            w.Label2->setText(QStringLiteral("15"));
            w.Text1->setText(LegacyFixtureSets::stem(9, 15));
            press = [&w](const QString& name) {
                if (name == QStringLiteral("下一题"))
                    click(w.Command1(2));
                else if (name == QStringLiteral("试题评析"))
                    click(w.Command2);
                else
                    click(w.Command3);
            };
        }
        if (hold)
            QVERIFY(hold->reached());
        else
            folders::finishFolderWork();
        settle();
        for (const QString& name : presses)
            press(name);
        if (hold) {
            // Nothing has been done yet.
            QVERIFY(log.lines.isEmpty() && env.automation.calls.isEmpty());
            QVERIFY(QGuiApplication::overrideCursor());
            hold->letGo();
            QTRY_VERIFY(!QGuiApplication::overrideCursor());
        }
        settle();
        outcome = {log.lines + env.automation.lines(), shownNow()};
    }
};

QTEST_MAIN(PressesDuringResetTest)
#include "test_presses_during_reset.moc"
