#include "common/forms/controls.h"
#include "common/set_keys.h"
#include "paper/form15_start_notice.h"
#include "paper/form20_time_bar.h"
#include "paper/form71_paper_results.h"
#include "paper/paper_handover.h"
#include "roads/openers.h"
#include "shared/candidate_folder.h"
#include "shell/form59_main_menu.h"
#include "support/fixture.h"
#include "typing/form34_exam_typing.h"
#include "unittest/form4_unit_test_window.h"
#include <QClipboard>
#include <QDirIterator>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>

// A seeded random walk through the program: again and again it clicks a
// random visible, enabled control of a visible window, types, pastes or
// right-clicks in a text box of any kind (or closes a window, or runs the
// clock on), with every desktop service faked and the file system under a
// temporary root. Message boxes get a random one of their buttons, and the
// clock sometimes runs on while one is open, so a window may be unloaded
// under its own box. Every window the program can reach takes part without
// being named here.
class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    // The offscreen platform says it cannot raise a window each time a
    // window is brought to the front: thousands of times in a walk, until the
    // test log stops printing warnings at all and hides every later one. That
    // one line is dropped; every other message goes on to the log.
    void initTestCase() { passOn = qInstallMessageHandler(dropRaiseNotice); }
    void cleanupTestCase() { qInstallMessageHandler(passOn); }

    void randomClicks_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("unitTest"); // starts in the unit test, which no control opens
        QTest::addColumn<bool>("paper");    // starts on a loaded paperless paper, which no control opens
        QTest::newRow("seed 1") << 1u << 3000 << false << false;
        QTest::newRow("seed 20261212") << 20261212u << 3000 << false << false;
        QTest::newRow("seed 7") << 7u << 3000 << false << false;
        QTest::newRow("unit test, seed 29") << 29u << 3000 << true << false;
        QTest::newRow("paper, seed 44") << 44u << 3000 << false << true;
        QTest::newRow("paper, seed 2026") << 2026u << 3000 << false << true;
    }

    void randomClicks()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        QFETCH(bool, unitTest);
        QFETCH(bool, paper);
        TestEnv env;
        QRandomGenerator rng(seed);
        int actions = 0;
        env.messageBox.decide = [&rng](const platform::MessageRequest& box) {
            const bool first = rng.bounded(2) == 0;
            switch (box.buttons) {
            case platform::Buttons::Ok: return platform::Answer::Ok;
            case platform::Buttons::OkCancel: return first ? platform::Answer::Ok : platform::Answer::Cancel;
            case platform::Buttons::YesNo: return first ? platform::Answer::Yes : platform::Answer::No;
            }
            return platform::Answer::Ok;
        };
        int openBoxes = 0;
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) {
            // Up to an exam's length: time-ups come behind the open box.
            if (openBoxes < 2 && rng.bounded(3) != 0) {
                ++openBoxes;
                env.clock.advance(rng.bounded(4000) * 1000);
                --openBoxes;
            }
        };

        // The paper's roads through question 36 and its time-up: the typing
        // window closed while a paper window handed it over leads back into
        // the paper, and a time-up leaves none of the paper's windows.
        int typingReturns = 0;
        int timeUps = 0;
        const auto paperWindowLoaded = [] {
            for (Form* f : forms::loaded())
                if (QStringList{"Form1", "Form16", "Form28", "Form34", "Form35", "Form68", "Form20"}.contains(
                        f->objectName()))
                    return true;
            return false;
        };

        for (int step = 0; step < steps; ++step) {
            // A reset on the worker thread is let finish before each step, so
            // that a seed walks the same road on a busy machine as on a quiet
            // one: its end is then taken up at the same later step, and a
            // press made before that still waits for it.
            folders::waitForFolderWork();
            // The unit test's "返回" leads to the main menu, and no control
            // leads back: it is opened again as often as it is left.
            if (unitTest && !forms::isLoaded<Form4>())
                forms::get<Form59>().OpenUnitTest();
            QList<Form*> visible;
            for (Form* f : forms::loaded())
                if (f->isVisible())
                    visible << f;
            if (visible.isEmpty()) {
                // The run ended (or every window was closed): start again,
                // on a paper of a random set and mode when the run is the
                // paper's; in exam mode from the start notice, with the clock.
                if (paper && rng.bounded(2) == 0) {
                    env.random.script({rng.generateDouble()});
                    forms::get<Form15>().Show();
                } else if (paper) {
                    openers::openPaper(1 + int(rng.bounded(20)), false);
                } else {
                    forms::get<Form59>().Show();
                }
                continue;
            }
            Form* form = visible.at(rng.bounded(visible.size()));

            const int dice = rng.bounded(100);
            // The time bar counting before the step: its time-up, should it
            // come, is the paper's (the exam window's says the same words).
            QPointer<Form20> bar = forms::isLoaded<Form20>() ? &forms::get<Form20>() : nullptr;
            const bool barCounting = bar && bar->Timer1->isEnabled();
            const int timeUpsBefore = int(env.messages().count(QStringLiteral("时间已到，考试结束！")));
            if (dice < 3) {
                auto* typing = qobject_cast<Form34*>(form);
                const bool handedOver = typing && paper::typingSource(*typing) != paper::TypingSource::None;
                form->close();
                if (handedOver) {
                    settle();
                    QVERIFY(forms::isLoaded<Form34>());
                    bool onScreen = false;
                    for (Form* f : forms::loaded())
                        onScreen = onScreen || f->isVisible();
                    QVERIFY(onScreen);
                    ++typingReturns;
                }
            } else if (dice < 8) {
                env.clock.advance(rng.bounded(600000));
            } else {
                QList<QWidget*> targets;
                for (QWidget* w : form->findChildren<QWidget*>()) {
                    if (!w->isVisibleTo(form) || !w->isEnabled())
                        continue;
                    // A picture given a cursor of its own takes clicks (the
                    // paper's navigation, mark and hand-in pictures).
                    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w) ||
                        qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                        qobject_cast<QAbstractScrollArea*>(w) ||
                        (qobject_cast<Label*>(w) && static_cast<Label*>(w)->hasClick()) ||
                        (qobject_cast<Picture*>(w) && w->testAttribute(Qt::WA_SetCursor)))
                        targets << w;
                }
                if (targets.isEmpty())
                    continue;
                act(targets.at(rng.bounded(targets.size())), rng);
                ++actions;
            }
            if (barCounting && bar && bar->MinutesLeft() == 0 &&
                env.messages().count(QStringLiteral("时间已到，考试结束！")) > timeUpsBefore) {
                ++timeUps;
                QVERIFY(!paperWindowLoaded());
                QVERIFY(forms::isLoaded<Form71>() && forms::get<Form71>().isVisible());
            }
            if (step % 25 == 0)
                settle();
        }
        settle();
        QVERIFY(actions > steps / 2);
        if (paper) {
            QVERIFY(typingReturns > 0);
            QVERIFY(timeUps > 0);
        }
        // The walk on the paper reached every one of its section windows.
        if (paper)
            for (const char* section : {"Form16", "Form35", "Form68", "Form34", "Form28", "Form1"})
                QVERIFY2(forms::lifeLog().contains(QStringLiteral("load ") + QLatin1String(section)), section);

        // Nothing was written outside the root, and every path the program
        // handed the file system or the file manager maps inside it.
        for (const QString& line : env.fileSystem->log()) {
            const QString path = line.section(QLatin1Char(' '), 1);
            QVERIFY2(!env.fileSystem->map(path).isEmpty(), qPrintable(line));
        }
        for (const QString& line : env.explorer.commandLines)
            QVERIFY2(!platform::explorerPath(line).isEmpty(), qPrintable(line));
        QDirIterator it(env.tempRoot.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        while (it.hasNext())
            QVERIFY2(it.next().startsWith(env.tempRoot.path() + QStringLiteral("/drive_")), qPrintable(it.filePath()));
    }

private:
    static inline QtMessageHandler passOn = nullptr;
    static void dropRaiseNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()"))
            return;
        passOn(type, context, message);
    }

    // Keys, a committed input-method string, Enter, Backspace, or a paste
    // (now and then a huge one), into any kind of text box.
    static void type(QWidget* box, QRandomGenerator& rng)
    {
        box->setFocus();
        switch (rng.bounded(5)) {
        case 0: QTest::keyClicks(box, QStringLiteral("ab 1")); break;
        case 1: {
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("计算机应用基础"));
            QCoreApplication::sendEvent(box, &commit);
            break;
        }
        case 2: QTest::keyClick(box, rng.bounded(2) ? Qt::Key_Return : Qt::Key_Backspace); break;
        default: {
            const QString text = rng.bounded(8) == 0 ? QString(200000, QChar(0x5B57)) : QStringLiteral("网上银行");
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        }
    }

    static void act(QWidget* w, QRandomGenerator& rng)
    {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->click();
        } else if (auto* picture = qobject_cast<Picture*>(w)) {
            QTest::mouseClick(picture, Qt::LeftButton);
        } else if (auto* l = qobject_cast<Label*>(w)) {
            emit l->Click();
        } else if (auto* list = qobject_cast<ListBox*>(w)) {
            if (list->count() > 0)
                list->setListIndex(rng.bounded(list->count()));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->count() > 0 && rng.bounded(4) != 0) {
                // Chosen from the list, as the drop-down does it.
                const int row = rng.bounded(combo->count());
                combo->setCurrentIndex(row);
                emit combo->activated(row);
            } else if (combo->isEditable() && rng.bounded(2) == 0)
                combo->setEditText(sets::key(rng.bounded(25)));
            else if (combo->isEditable())
                type(combo->lineEdit(), rng);
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            type(line, rng);
        } else if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            if (!qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QTextEdit*>(w))
                return;
            if (rng.bounded(3) == 0) {
                // The right button: a locked box answers with its window's menu.
                QTest::mousePress(area->viewport(), Qt::RightButton);
                QTest::mouseRelease(area->viewport(), Qt::RightButton);
            } else {
                type(area, rng);
            }
        }
        // A pop-up menu left open would take the next clicks.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible())
                menu->hide();
    }
};

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
