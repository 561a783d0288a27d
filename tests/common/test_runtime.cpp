#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "support/fixture.h"
#include <QAbstractItemView>
#include <QBackingStore>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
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

// A window with a timer that runs from the start, as the exam clock does.
class Ahead : public Form {
    Q_OBJECT
public:
    Ahead()
    {
        Timer1 = new Timer(this, QStringLiteral("Timer1"), 1000, true);
        connect(Timer1, &Timer::Tick, this, [this] { ++ticks; });
        ++made;
    }
    Timer* Timer1;
    int ticks = 0;
    static inline int made = 0;
};

// A window with a coloured caption on a ground of another colour.
class Painted : public Form {
    Q_OBJECT
public:
    Painted()
    {
        resize(200, 120);
        setBackColor(0xFFC0C0);
        Caption = new Label(this, QStringLiteral("Label1"), QStringLiteral("操作系统应用"));
        Caption->setGeometry(20, 30, 150, 40);
        Caption->setAutoFillBackground(true);
        QPalette p = Caption->palette();
        p.setColor(QPalette::Window, appearance::color(0x80FFFF));
        p.setColor(QPalette::WindowText, appearance::color(0xC00000));
        Caption->setPalette(p);
    }
    Label* Caption;
};

// A window whose caption counts the times it is drawn.
class Counted : public Form {
    Q_OBJECT
public:
    class CountedLabel : public Label {
    public:
        using Label::Label;
        int paints = 0;

    protected:
        void paintEvent(QPaintEvent* event) override
        {
            ++paints;
            Label::paintEvent(event);
        }
    };
    Counted()
    {
        resize(200, 120);
        Caption = new CountedLabel(this, QStringLiteral("Label1"), QStringLiteral("操作系统应用"));
        Caption->setGeometry(20, 30, 150, 40);
    }
    CountedLabel* Caption;
};

// Gathers what of a window has been painted since it was watched: the
// window's own ground and its controls alike, for a control that fills its
// own ground is left out of the window's paint.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& window) : window_(window)
    {
        window_.installEventFilter(this);
        for (QWidget* control : window_.findChildren<QWidget*>())
            control->installEventFilter(this);
    }
    bool whole() const { return (QRegion(window_.rect()) - painted_).isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QWidget* widget = static_cast<QWidget*>(watched);
            painted_ += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&window_, QPoint()));
        }
        return false;
    }

private:
    QWidget& window_;
    QRegion painted_;
};

// What a window shows on the screen once it is up. A window counts as
// exposed as soon as it is shown, before anything is drawn into it; what the
// screen holds is right once every part of the window has been painted: a
// paint pass ends by putting what it drew on the screen, before the next
// event is taken.
QImage onScreen(Form& form)
{
    PaintWatch painted(form);
    form.Show();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitFor([&] { return painted.whole(); }, 10000))
        return {};
    return form.screen()->grabWindow(form.winId()).toImage();
}

// Returns once the events queued so far, the window system's among them,
// have been handled, with whatever a window did in answer to them.
bool eventsHandled()
{
    QObject pass;
    bool handled = false;
    QTimer::singleShot(0, &pass, [&handled] { handled = true; });
    return QTest::qWaitFor([&handled] { return handled; }, 10000);
}

// How many pieces of its making-ahead a window made ahead has had, as seen
// on it: made (1); laid out and drawn off the screen, which polishes it
// (2); its surface made to its size (3).
int piecesDone(const QWidget& w)
{
    if (w.backingStore() && w.backingStore()->size() == w.size())
        return 3;
    return w.testAttribute(Qt::WA_WState_Polished) ? 2 : 1;
}

// The instance of T made ahead, not yet taken by a touch; none when there is none.
template <class T>
T* madeAheadInstance()
{
    T* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w))
            found = t;
    return found;
}

// Lets the event loop come round as often as making a window ahead takes:
// one turn for each of its pieces.
void madeAhead()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

class RuntimeTest : public QObject {
    Q_OBJECT
private slots:
    // Every system colour a window may name comes from this desktop's
    // palette, from the role that paints the same part; other values are
    // &HBBGGRR.
    void systemColours_data()
    {
        QTest::addColumn<uint>("bbggrr");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        const struct {
            uint index;
            QPalette::ColorGroup group;
            QPalette::ColorRole role;
            const char* name;
        } rows[] = {
            {0x00, QPalette::Active, QPalette::Button, "scroll bars"},
            {0x01, QPalette::Active, QPalette::Dark, "desktop"},
            {0x02, QPalette::Active, QPalette::Highlight, "active title bar"},
            {0x03, QPalette::Inactive, QPalette::Mid, "inactive title bar"},
            {0x04, QPalette::Active, QPalette::Window, "menu bar"},
            {0x05, QPalette::Active, QPalette::Base, "window background"},
            {0x06, QPalette::Active, QPalette::Shadow, "window frame"},
            {0x07, QPalette::Active, QPalette::WindowText, "menu text"},
            {0x08, QPalette::Active, QPalette::Text, "window text"},
            {0x09, QPalette::Active, QPalette::HighlightedText, "title bar text"},
            {0x0A, QPalette::Active, QPalette::Window, "active border"},
            {0x0B, QPalette::Inactive, QPalette::Window, "inactive border"},
            {0x0C, QPalette::Active, QPalette::Dark, "application workspace"},
            {0x0D, QPalette::Active, QPalette::Highlight, "highlight"},
            {0x0E, QPalette::Active, QPalette::HighlightedText, "highlighted text"},
            {0x0F, QPalette::Active, QPalette::Button, "button face"},
            {0x10, QPalette::Active, QPalette::Dark, "button shadow"},
            {0x11, QPalette::Disabled, QPalette::Text, "grey text"},
            {0x12, QPalette::Active, QPalette::ButtonText, "button text"},
            {0x13, QPalette::Disabled, QPalette::WindowText, "inactive title bar text"},
            {0x14, QPalette::Active, QPalette::Light, "3D highlight"},
            {0x15, QPalette::Active, QPalette::Shadow, "3D dark shadow"},
            {0x16, QPalette::Active, QPalette::Midlight, "3D light"},
            {0x17, QPalette::Active, QPalette::ToolTipText, "tooltip text"},
            {0x18, QPalette::Active, QPalette::ToolTipBase, "tooltip background"},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << (0x80000000u | r.index) << int(r.group) << int(r.role);
    }
    void systemColours()
    {
        QFETCH(uint, bbggrr);
        QFETCH(int, group);
        QFETCH(int, role);
        QCOMPARE(appearance::color(bbggrr),
                 QApplication::palette().color(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    }

    void plainColours()
    {
        QCOMPARE(appearance::color(0x80FF), QColor(255, 128, 0));
        QCOMPARE(appearance::color(0xC0FFFF), QColor(255, 255, 192));
        QCOMPARE(appearance::color(0xFF0000), QColor(0, 0, 255));
        QCOMPARE(appearance::color(0), QColor(0, 0, 0));
        // The tooltip background is not the plain grey of a button face.
        QVERIFY(appearance::color(0x80000018) != appearance::color(0x8000000F));
    }

    // A button's back colour shows on screen under the style in use, the
    // system colours as well as plain ones.
    void buttonBackColoursShow_data()
    {
        QTest::addColumn<uint>("bbggrr");
        QTest::newRow("orange") << 0x80FFu;
        QTest::newRow("pale yellow") << 0xC0FFFFu;
        QTest::newRow("dark green") << 0x8000u;
        QTest::newRow("tooltip background") << 0x80000018u;
    }
    void buttonBackColoursShow()
    {
        QFETCH(uint, bbggrr);
        QWidget window;
        auto* b = new Button(&window, QStringLiteral("Command1"), QString());
        b->resize(90, 30);
        b->setGraphicalBackColor(bbggrr);
        const QImage image = b->grab().toImage();
        const QColor want = appearance::color(bbggrr);
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        QVERIFY2(std::abs(centre.red() - want.red()) + std::abs(centre.green() - want.green()) +
                         std::abs(centre.blue() - want.blue()) <
                     40,
                 qPrintable(QStringLiteral("%1 for %2").arg(centre.name(), want.name())));
    }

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

    // A window the window manager places partly off the screen is centred on
    // it, and one larger than the screen keeps its corner on it; a window
    // placed wholly on the screen, one with a place of its design, and one
    // the candidate moves once it is up stay where they are put. Places and
    // sizes are fractions of the screen's free area.
    void windowsAppearOnTheScreen_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<QString>("how"); // "manager", "design" or "candidate"
        QTest::addColumn<QString>("expected");
        const QSizeF small(0.5, 0.5);
        QTest::newRow("wholly on") << small << QPointF(0.05, 0.4) << "manager"
                                   << "stays";
        QTest::newRow("partly below") << small << QPointF(0.2, 0.8) << "manager"
                                      << "centred";
        QTest::newRow("partly right") << small << QPointF(0.9, 0.1) << "manager"
                                      << "centred";
        QTest::newRow("partly above and left") << small << QPointF(-0.1, -0.05) << "manager"
                                               << "centred";
        QTest::newRow("larger than the screen") << QSizeF(1.2, 1.1) << QPointF(0.1, 0.1) << "manager"
                                                << "corner";
        QTest::newRow("shown twice before its first paint") << small << QPointF(0.2, 0.8) << "manager, shown twice"
                                                            << "centred";
        QTest::newRow("a place of its design") << small << QPointF(0.2, 0.8) << "design"
                                               << "stays";
        QTest::newRow("moved once up") << small << QPointF(0.2, 0.8) << "candidate"
                                       << "stays";
        QTest::newRow("moved, hidden and shown again") << small << QPointF(0.2, 0.8) << "candidate, hidden and shown"
                                                       << "stays";
    }
    void windowsAppearOnTheScreen()
    {
        QFETCH(QSizeF, size);
        QFETCH(QPointF, place);
        QFETCH(QString, how);
        QFETCH(QString, expected);
        TestEnv env;
        Form window;
        const QRect room = window.screen()->availableGeometry();
        const QPoint at(room.left() + qRound(place.x() * room.width()), room.top() + qRound(place.y() * room.height()));
        window.resize(qRound(size.width() * room.width()), qRound(size.height() * room.height()));
        if (how == QLatin1String("design"))
            window.placeAtTwips(at.x() * 15, at.y() * 15);
        {
            PaintWatch painted(window);
            window.Show();
            if (how.endsWith(QLatin1String("shown twice")))
                window.Show();
            if (how.startsWith(QLatin1String("manager")))
                window.move(at); // as the window manager places it, before the first paint
            QVERIFY(QTest::qWaitFor([&] { return painted.whole(); }, 10000));
        }
        if (how.startsWith(QLatin1String("candidate")))
            window.move(at);
        if (how.endsWith(QLatin1String("hidden and shown"))) {
            // As a section move hides the window and brings it back.
            QVERIFY(eventsHandled());
            window.Hide();
            PaintWatch painted(window);
            window.Show();
            QVERIFY(QTest::qWaitFor([&] { return painted.whole(); }, 10000));
        }
        QVERIFY(eventsHandled());
        const QRect outer = window.frameGeometry();
        if (expected == QLatin1String("stays")) {
            QCOMPARE(outer.topLeft(), at);
        } else if (expected == QLatin1String("centred")) {
            QVERIFY(room.contains(outer));
            QVERIFY((outer.center() - room.center()).manhattanLength() <= 2);
        } else {
            QCOMPARE(outer.topLeft(), room.topLeft());
        }
    }

    // Automation, screenshots and debugging see a window by its class name.
    void objectNameIsClassName()
    {
        TestEnv env;
        QCOMPARE(forms::get<Probe>().objectName(), QStringLiteral("Probe"));
        QCOMPARE(forms::get<Other>().objectName(), QStringLiteral("Other"));
    }

    // A window made ahead is no window of the program until it is touched:
    // then it is the one loaded, and its timers run from that load.
    void madeAheadLoadsWhenTouched()
    {
        TestEnv env;
        Ahead::made = 0;
        forms::prepareAhead<Ahead>();
        QCOMPARE(Ahead::made, 0); // made when the program is idle
        QCoreApplication::processEvents();
        QCOMPARE(Ahead::made, 1);
        QVERIFY(!forms::isLoaded<Ahead>());
        QCOMPARE(forms::loadCount(typeid(Ahead)), 0);
        forms::prepareAhead<Ahead>(); // one is made ahead already
        QCoreApplication::processEvents();
        QCOMPARE(Ahead::made, 1);
        env.clock.advance(5000);
        Ahead& ahead = forms::get<Ahead>();
        QCOMPARE(Ahead::made, 1);
        QCOMPARE(forms::loadCount(typeid(Ahead)), 1);
        QCOMPARE(ahead.objectName(), QStringLiteral("Ahead"));
        QCOMPARE(ahead.ticks, 0);
        env.clock.advance(999);
        QCOMPARE(ahead.ticks, 0);
        env.clock.advance(1);
        QCOMPARE(ahead.ticks, 1);
        forms::prepareAhead<Ahead>(); // loaded: nothing is made
        QCoreApplication::processEvents();
        QCOMPARE(Ahead::made, 1);
    }

    // A window made ahead, its drawing surface written through beforehand,
    // shows on the screen just what a window made at the touch shows.
    void madeAheadShowsWhatAFreshOneShows()
    {
        TestEnv env;
        const QImage fresh = onScreen(forms::get<Painted>());
        QVERIFY(!fresh.isNull());
        forms::unload<Painted>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        forms::prepareAhead<Painted>();
        madeAhead();
        QVERIFY(!forms::isLoaded<Painted>());
        const QImage ahead = onScreen(forms::get<Painted>());
        QCOMPARE(ahead, fresh);
        // The caption is there, not only the window's ground.
        QCOMPARE(ahead.pixelColor(25, 35), appearance::color(0x80FFFF));
    }

    // The work of making a window ahead goes in pieces, one a turn of the
    // event loop (each turn seen to do its own piece and no more, so that a
    // click meanwhile waits for one piece): a touch after any of them takes
    // the window as it is, shows what a fresh one shows, and the pieces left
    // are dropped, neither hiding it nor drawing it again.
    void madeAheadTakenBetweenItsPieces_data()
    {
        QTest::addColumn<int>("turns");
        QTest::newRow("made") << 1;
        QTest::newRow("laid out and drawn") << 2;
        QTest::newRow("all done") << 3;
    }
    void madeAheadTakenBetweenItsPieces()
    {
        QFETCH(int, turns);
        TestEnv env;
        const QImage fresh = onScreen(forms::get<Painted>());
        forms::unload<Painted>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        forms::prepareAhead<Painted>();
        QVERIFY(!madeAheadInstance<Painted>());
        // One piece a turn, so that a click meanwhile waits for one piece only.
        for (int i = 1; i <= turns; ++i) {
            QCoreApplication::processEvents();
            QVERIFY(madeAheadInstance<Painted>());
            QCOMPARE(piecesDone(*madeAheadInstance<Painted>()), i);
        }
        QVERIFY(!forms::isLoaded<Painted>());
        Painted& painted = forms::get<Painted>();
        QCOMPARE(forms::loadCount(typeid(Painted)), 2);
        QCOMPARE(onScreen(painted), fresh);
        madeAhead();
        QVERIFY(painted.isVisible());
        QVERIFY(!painted.testAttribute(Qt::WA_DontShowOnScreen));
        QCOMPARE(&forms::get<Painted>(), &painted);
        QCOMPARE(forms::loadCount(typeid(Painted)), 2);
    }

    // A window made ahead is drawn once before it is touched, so that its
    // first paint on the screen finds the fonts, glyphs and copies of frames
    // it draws with ready.
    void madeAheadIsDrawnOnce()
    {
        TestEnv env;
        forms::prepareAhead<Counted>();
        madeAhead();
        QVERIFY(!forms::isLoaded<Counted>());
        QCOMPARE(forms::get<Counted>().Caption->paints, 1);
    }

    // What was asked for before a reset is not made after it.
    void madeAheadVoidAfterReset()
    {
        Ahead::made = 0;
        {
            TestEnv env;
            forms::prepareAhead<Ahead>();
        }
        TestEnv env;
        QCoreApplication::processEvents();
        QCOMPARE(Ahead::made, 0);
        forms::get<Ahead>();
        QCOMPARE(Ahead::made, 1);
    }

    // Frames and scroll bars are drawn through a copy kept per look: what
    // shows is what the style draws (to rounding), for a second one of the
    // same look too.
    void cachedLooksAsTheStyleDraws()
    {
        TestEnv env;
        QWidget window;
        window.resize(400, 300);
        const auto same = [](QWidget* cached, QWidget* plain) {
            const QImage a = cached->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage b = plain->grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (a.size() != b.size())
                return false;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                        std::abs(qBlue(p) - qBlue(q)) > 1)
                        return false;
                }
            }
            return true;
        };
        for (int round = 0; round < 2; ++round) {
            for (const QString& caption : {QString(), QStringLiteral("考试类型")}) {
                for (const bool ground : {false, true}) {
                    Frame frame(&window, QStringLiteral("Frame1"), caption);
                    QGroupBox plain(caption, &window);
                    for (QWidget* w : {static_cast<QWidget*>(&frame), static_cast<QWidget*>(&plain)}) {
                        w->setGeometry(10, 10, 209, 89);
                        if (ground)
                            appearance::setBackColor(w, 0x80C0FF);
                    }
                    QVERIFY2(same(&frame, &plain), qPrintable(caption + QString::number(ground)));
                }
            }
            TextBoxScrollBar cached(Qt::Vertical, &window);
            QScrollBar plain(Qt::Vertical, &window);
            for (QScrollBar* s : {static_cast<QScrollBar*>(&cached), &plain}) {
                s->setGeometry(250, 10, 14, 120);
                s->setRange(0, 40);
                s->setPageStep(10);
                s->setValue(round * 20);
            }
            QVERIFY(same(&cached, &plain));
        }
    }

    void closeBoxUnloads()
    {
        TestEnv env;
        forms::get<Probe>().Show();
        forms::get<Probe>().close();
        settle();
        QVERIFY(!forms::isLoaded<Probe>());
    }

    // A window unloaded behind an open message box (a clock running on) is
    // destroyed once the last box has closed, not inside the box: the
    // handler of that window which opened the box goes on when it is answered.
    void unloadedBehindABoxGoesAfterIt()
    {
        TestEnv env;
        Probe& probe = forms::get<Probe>();
        probe.Show();
        QPointer<Probe> window(&probe);
        int depth = 0;
        bool aliveInBox = false;
        env.messageBox.whileOpen = [&](const platform::MessageRequest&) {
            if (++depth == 1) {
                // A second box over the first: the window still waits for both.
                platform::services().messageBox->show({QStringLiteral("inner"), QString()});
            } else {
                forms::unload<Probe>();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            aliveInBox = !window.isNull();
        };
        connect(probe.Check, &CheckBox::Click, &probe, [&probe] {
            platform::services().messageBox->show({QStringLiteral("outer"), QString()});
            probe.state = QStringLiteral("went on");
        });
        QTest::mouseClick(probe.Check, Qt::LeftButton);
        QVERIFY(aliveInBox);
        QVERIFY(!forms::isLoaded<Probe>());
        QCOMPARE(env.messages(), (QStringList{"outer", "inner"}));
        QVERIFY(window);
        QCOMPARE(window->state, QStringLiteral("went on"));
        settle();
        QVERIFY(window.isNull());
        // With no box open, an unload is only deferred to the event loop.
        forms::get<Probe>().Unload();
        QVERIFY(!platform::modalOpen());
        settle();
        QVERIFY(!forms::isLoaded<Probe>());
        QCOMPARE(forms::loadCount(typeid(Probe)), 2);
    }

    void codeSelectionRaisesClick()
    {
        TestEnv env;
        Probe& p = forms::get<Probe>();
        p.Option->setValue(true);
        QCOMPARE(p.optionClicks, 1);
        p.Option->setValue(true); // already selected: no change, no click
        QCOMPARE(p.optionClicks, 1);
        p.Other->setValue(true);
        QVERIFY(!p.Option->value());
        p.Option->click(); // a user click
        QCOMPARE(p.optionClicks, 2);
        p.Option->click(); // a user click on the selected option still counts
        QCOMPARE(p.optionClicks, 3);

        p.List->setListIndex(1);
        p.List->setListIndex(0);
        p.List->setListIndex(5); // no such row: ignored
        QCOMPARE(p.listClicks, (QList<int>{1, 0}));

        p.Check->setValue(true);
        p.Check->setValue(false);
        QCOMPARE(p.checkClicks, 2);
    }

    // Code can leave an exclusive group with no option selected, and neither
    // the clearing nor a later selection of the same option goes unnoticed.
    void codeClearsAnOptionGroupWithoutClick()
    {
        TestEnv env;
        Probe& p = forms::get<Probe>();
        ControlArray<OptionButton> group;
        group.add(0, p.Option);
        group.add(1, p.Other);
        p.Option->setValue(true);
        QCOMPARE(p.optionClicks, 1);
        p.Option->setValue(false); // the selected one of its group
        QVERIFY(!p.Option->value());
        QVERIFY(!p.Other->value());
        QCOMPARE(p.optionClicks, 1);
        QVERIFY(p.Option->autoExclusive());
        p.Option->setValue(true); // selected again from code: a click
        QCOMPARE(p.optionClicks, 2);
        clearOptions(group);
        QVERIFY(!p.Option->value() && !p.Other->value());
        QCOMPARE(p.optionClicks, 2);
        p.Other->setValue(true); // the group is still exclusive
        p.Option->setValue(true);
        QVERIFY(!p.Other->value());
    }

    // A back colour reads back as it was set, a system colour as itself.
    void backColourReadsBack()
    {
        TestEnv env;
        Probe& p = forms::get<Probe>();
        for (unsigned c : {0xFFu, 0xFFFFu, 0xFF8080u, 0xE0E0E0u, 0x123456u, 0x8000000Fu}) {
            appearance::setBackColor(p.Text1, c);
            QCOMPARE(appearance::backColor(p.Text1), c);
        }
        QCOMPARE(p.Text1->palette().color(QPalette::Window), appearance::color(0x8000000F));
    }

    // Only a choice in the drop-down list is a click; text set from code or
    // typed chooses nothing, not even when it is an entry's text.
    void comboClickComesFromTheListOnly()
    {
        TestEnv env;
        Probe& p = forms::get<Probe>();
        p.Show();
        auto* combo = new ComboBox(&p, QStringLiteral("Combo1"));
        combo->addItems({QStringLiteral("第1套"), QStringLiteral("第2套")});
        int clicks = 0;
        connect(combo, &ComboBox::Click, combo, [&] { ++clicks; });
        combo->show();
        combo->lineEdit()->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("Abc"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        combo->setText(QStringLiteral("第2套")); // an entry's text, not the current entry
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        p.Text1->setFocus(); // leaving the field
        settle();
        QCOMPARE(clicks, 0);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->text(), QStringLiteral("第2套"));
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
        QCOMPARE(clicks, 1);
        QCOMPARE(combo->text(), QStringLiteral("第2套"));
        QTest::keyClick(combo, Qt::Key_Up); // the arrow keys choose too
        QCOMPARE(clicks, 2);
        QCOMPARE(combo->text(), QStringLiteral("第1套"));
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
        env.clock.advance(10000); // no tick reaches a window that is gone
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
        forms::get<Probe>().Hide(); // hidden windows keep nothing alive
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
        appearance::installFontFallbacks();
        const QFont f = appearance::font(face, 12);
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
