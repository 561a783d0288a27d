#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "support/fixture.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QToolTip>
#include <QtTest>

namespace {

// A small window with the controls whose behaviour the runtime promises.
class Probe : public Form {
    Q_OBJECT
public:
    Probe()
    {
        Option = new OptionButton(this, QStringLiteral("Option1"), QStringLiteral("A"));
        Other = new OptionButton(this, QStringLiteral("Option2"), QStringLiteral("B"));
        List = new ListBox(this, QStringLiteral("List1"));
        Check = new CheckBox(this, QStringLiteral("Check1"), QStringLiteral("C"));
        Timer1 = new Timer(this, QStringLiteral("Timer1"), 1000, false);
        Text1 = new TextBox(this, QStringLiteral("Text1"), QString());
        connect(Option, &OptionButton::Click, this, [this] { ++optionClicks; });
        connect(List, &ListBox::Click, this, [this] { listClicks << List->listIndex(); });
        connect(Check, &CheckBox::Click, this, [this] { ++checkClicks; });
        connect(Timer1, &Timer::Tick, this, [this] { ++ticks; });
        createPopMenu(QStringLiteral("禁止右键"));
        guardRightClick(Text1);
    }
    OptionButton* Option;
    OptionButton* Other;
    ListBox* List;
    CheckBox* Check;
    Timer* Timer1;
    TextBox* Text1;
    QString state;
    int loads = 0;
    int optionClicks = 0;
    int checkClicks = 0;
    int ticks = 0;
    QList<int> listClicks;
    QMenu* menu() const { return popmenu; }

protected:
    void Form_Load() override
    {
        ++loads;
        List->addItem(QStringLiteral("a"));
        List->addItem(QStringLiteral("b"));
    }
};

class Other : public Form {
    Q_OBJECT
};

} // namespace

class RuntimeTest : public QObject {
    Q_OBJECT
private slots:
    // Each row: a sequence of lifecycle steps, then how many loads and whether
    // the state survived.
    void lifecycle_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("loads");
        QTest::addColumn<bool>("stateKept");
        QTest::newRow("touch creates and loads once") << QStringList{"touch", "touch"} << 1 << true;
        QTest::newRow("hide keeps state") << QStringList{"show", "hide", "show"} << 1 << true;
        QTest::newRow("unload then touch loads afresh") << QStringList{"show", "unload", "touch"} << 2 << false;
        QTest::newRow("show of a loaded window does not reload") << QStringList{"touch", "show", "show"} << 1 << true;
        QTest::newRow("hide of an unloaded window creates it hidden") << QStringList{"hide"} << 1 << true;
    }
    void lifecycle()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, loads);
        QFETCH(bool, stateKept);
        TestEnv env;
        forms::get<Probe>().state = QStringLiteral("marked");
        const int before = forms::loadCount(typeid(Probe));
        for (const QString& step : steps) {
            if (step == QLatin1String("touch"))
                forms::get<Probe>();
            else if (step == QLatin1String("show"))
                forms::get<Probe>().Show();
            else if (step == QLatin1String("hide"))
                forms::get<Probe>().Hide();
            else if (step == QLatin1String("unload"))
                forms::unload<Probe>();
            settle();
        }
        QCOMPARE(forms::loadCount(typeid(Probe)) - before + 1, loads);
        QCOMPARE(forms::get<Probe>().state == QLatin1String("marked"), stateKept);
        QVERIFY(!forms::isLoaded<Other>());
    }

    // Automation, screenshots and debugging see a window by its class name.
    void objectNameIsClassName()
    {
        TestEnv env;
        QCOMPARE(forms::get<Probe>().objectName(), QStringLiteral("Probe"));
        QCOMPARE(forms::get<Other>().objectName(), QStringLiteral("Other"));
    }

    void closeBoxUnloads()
    {
        TestEnv env;
        forms::get<Probe>().Show();
        forms::get<Probe>().close();
        settle();
        QVERIFY(!forms::isLoaded<Probe>());
    }

    void codeSelectionRaisesClick()
    {
        TestEnv env;
        Probe& p = forms::get<Probe>();
        p.Option->setValue(true);
        QCOMPARE(p.optionClicks, 1);
        p.Option->setValue(true);       // already selected: no change, no click
        QCOMPARE(p.optionClicks, 1);
        p.Other->setValue(true);
        QVERIFY(!p.Option->value());
        p.Option->click();              // a user click
        QCOMPARE(p.optionClicks, 2);
        p.Option->click();              // a user click on the selected option still counts
        QCOMPARE(p.optionClicks, 3);

        p.List->setListIndex(1);
        p.List->setListIndex(0);
        p.List->setListIndex(5);        // no such row: ignored
        QCOMPARE(p.listClicks, (QList<int>{1, 0}));

        p.Check->setValue(true);
        p.Check->setValue(false);
        QCOMPARE(p.checkClicks, 2);
    }

    void timersFollowTheClockAndStopOnUnload()
    {
        TestEnv env;
        Probe& p = forms::get<Probe>();
        env.clock.advance(5000);
        QCOMPARE(p.ticks, 0);
        p.Timer1->setEnabled(true);
        env.clock.advance(3500);
        QCOMPARE(p.ticks, 3);
        p.Timer1->setInterval(2000);
        env.clock.advance(2000);
        QCOMPARE(p.ticks, 4);
        forms::unload<Probe>();
        QCOMPARE(env.clock.activeTimers(), 0);
        env.clock.advance(10000);   // no tick reaches a window that is gone
        settle();
    }

    void rightClickShowsTheWindowMenu()
    {
        TestEnv env;
        Probe& p = forms::get<Probe>();
        p.Show();
        QTest::mousePress(p.Text1->viewport(), Qt::RightButton);
        QVERIFY(p.menu()->isVisible());
        QCOMPARE(p.menu()->actions().first()->text(), QStringLiteral("禁止右键"));
        QVERIFY(p.Text1->isEnabled());
        p.menu()->hide();
    }

    void lastVisibleWindowEndsTheRun()
    {
        TestEnv env;
        forms::setQuitWhenNoneVisible(true);
        forms::get<Probe>().Show();
        forms::get<Other>().Show();
        forms::get<Other>().Hide();
        settle();
        QCOMPARE(env.quitRequests, 0);
        // Neither a pop-up menu nor a tooltip left on screen is a window
        // that keeps the run going.
        forms::get<Probe>().menu()->popup(QPoint(10, 10));
        QToolTip::showText(QPoint(10, 10), QStringLiteral("提示"));
        forms::get<Probe>().Hide();     // hidden windows keep nothing alive
        settle();
        QCOMPARE(env.quitRequests, 1);
        QVERIFY(!forms::isLoaded<Probe>());
    }

    // The Windows faces the windows ask for are not installed here: each
    // lands on an installed face that writes Simplified Chinese.
    void chineseFacesFallBack_data()
    {
        QTest::addColumn<QString>("face");
        for (const char* face : {"宋体", "华文中宋", "微软雅黑", "黑体", "楷体_GB2312", "华文行楷", "MS Sans Serif"})
            QTest::newRow(face) << QString::fromUtf8(face);
    }
    void chineseFacesFallBack()
    {
        QFETCH(QString, face);
        vb::installFontFallbacks();
        const QFont f = vb::font(face, 12);
        const QString family = QFontInfo(f).family();
        QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family));
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese), qPrintable(family));
        const QFontMetrics metrics(f);
        for (const QChar c : QStringLiteral("考试大纲操作步骤"))
            QVERIFY2(metrics.inFont(c), qPrintable(family));
        // The program's default face writes Chinese as well.
        QVERIFY(QFontMetrics(QApplication::font()).inFont(QChar(0x8003)));
    }

    void handOverDoesNotEndTheRun()
    {
        TestEnv env;
        forms::setQuitWhenNoneVisible(true);
        forms::get<Probe>().Show();
        // Hide first, show the next one later in the same handler.
        forms::get<Probe>().Unload();
        forms::get<Other>().Show();
        settle();
        QCOMPARE(env.quitRequests, 0);
    }
};

QTEST_MAIN(RuntimeTest)
#include "test_runtime.moc"
