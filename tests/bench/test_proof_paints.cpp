// This test is a proof build of its own, as test_proof_point is: the slowings
// that wait for a paint of one of the program's windows to end, told of it
// by the filter the program's windows install (common/forms/proof_paints.h).
#define TRAINER_PROOF
#define TRAINER_PROOF_SLOWING \
    "proved::press=painted:25,proved::inner=painted:25,proved::work=slower:25,proved::firstPaint=start:15"
#include "common/forms/proof_paints.h"
#include <QApplication>
#include <QtTest>
#include <memory>

namespace proved {

// The first paint of the program's first window, as its menu's is.
void firstPaint()
{
    TRAINER_PROOF_POINT();
}

// A window whose paint costs processor time; which windows are the program's
// the filter is told by the class.
class Window : public QWidget {
public:
    explicit Window(double paintMs, bool first = false) : paintMs_(paintMs), first_(first) { resize(200, 100); }
    bool painted() const { return paints_ > 0; }
    int paints() const { return paints_; }
    // The thread's processor time when its paint ended, and what it had
    // spent on slowings by then.
    double paintEndMs() const { return paintEndMs_; }
    double slowedAtPaintEnd() const { return slowedAtPaintEnd_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        proof::spend(paintMs_);
        if (first_)
            firstPaint();
        ++paints_;
        paintEndMs_ = proof::threadCpuMs();
        slowedAtPaintEnd_ = proof::slowedMs;
    }

private:
    double paintMs_;
    bool first_;
    int paints_ = 0;
    double paintEndMs_ = 0;
    double slowedAtPaintEnd_ = 0;
};
class ProgramWindow : public Window {
public:
    using Window::Window;
};

void work(double ms)
{
    TRAINER_PROOF_POINT();
    proof::spend(ms);
}

void inner(double ms)
{
    TRAINER_PROOF_POINT();
    proof::spend(ms);
}

// A press: its own work, then, where asked, named functions of its own, then
// the window shown.
void press(QWidget& window, double ms, bool nested)
{
    TRAINER_PROOF_POINT();
    proof::spend(ms);
    if (nested) {
        inner(ms);
        work(ms);
    }
    window.show();
}

} // namespace proved

// The thread's processor time from `start` until the window's paint ended,
// what it spent on slowings until then, and what after the paint. Qt's own
// work after a paint, which a loaded machine may make long (the first
// window's most), is no slowing's.
struct Spent {
    double untilPaintEnd, slowedBefore, slowedAfter;
};

static Spent showAfter(proved::Window& window, const std::function<void()>& start)
{
    const double at = proof::threadCpuMs(), slowedAt = proof::slowedMs;
    const int paints = window.paints();
    start();
    QElapsedTimer waited;
    waited.start();
    while (window.paints() == paints && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return {window.paintEndMs() - at, window.slowedAtPaintEnd() - slowedAt,
            proof::slowedMs - window.slowedAtPaintEnd()};
}

// Two of the program's windows, one over the other, each painting for 15 ms;
// the one under is up and painted.
struct Overlapping {
    static constexpr double paintMs = 15;
    proved::ProgramWindow under{paintMs}, top{paintMs};
    Overlapping()
    {
        showAfter(under, [this] { under.show(); });
        top.move(under.pos() + QPoint(40, 40));
    }
};

// Runs the event loop for `ms` of the clock.
static void runFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class ProofPaintsTest : public QObject {
    Q_OBJECT
    forms::ProofPaints paints_{[](const QWidget* w) { return dynamic_cast<const proved::ProgramWindow*>(w); }};

private slots:
    void initTestCase() { paints_.watch(); }
    void init() { proof::awaited = {}; }

    // A press whose window is the program's costs its share more of all it
    // set off, the window's paint included, all spent by the paint's end;
    // named functions inside it, of either kind, add nothing beyond the
    // share. One whose window is not the program's costs its share of its
    // own work.
    void spendsAtThePaintsEnd_data()
    {
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("nested");
        QTest::newRow("the program's window") << true << false;
        QTest::newRow("named functions inside") << true << true;
        QTest::newRow("a window not the program's") << false << false;
    }
    void spendsAtThePaintsEnd()
    {
        QFETCH(bool, program);
        QFETCH(bool, nested);
        const double share = 0.25;
        const double workMs = 15, paintMs = 15;
        std::unique_ptr<proved::Window> window(program ? new proved::ProgramWindow(paintMs)
                                                       : new proved::Window(paintMs));
        const Spent spent = showAfter(*window, [&] { proved::press(*window, workMs, nested); });
        QVERIFY(window->painted());
        // The inner slower function's work is made slower by its own
        // slowing, not by the paint's share.
        const double ownSlowing = nested ? workMs * 0.25 : 0;
        const double shared = spent.untilPaintEnd - spent.slowedBefore - (nested ? workMs : 0);
        const double sharedSpent = spent.slowedBefore + spent.slowedAfter - ownSlowing;
        const QString said = QStringLiteral("%1 ms until the paint's end, %2 slowed before, %3 after")
                                 .arg(spent.untilPaintEnd)
                                 .arg(spent.slowedBefore)
                                 .arg(spent.slowedAfter);
        // The share of the work and the paint: part of it may be spent once
        // the press's queued work is done, before the new window's expose,
        // but its paint's share only after the paint.
        if (program) {
            QVERIFY2(sharedSpent >= share * 0.95 * shared, qPrintable(said));
            QVERIFY2(sharedSpent <= share * 1.1 * shared + 3, qPrintable(said));
            QVERIFY2(spent.slowedAfter >= share * 0.95 * paintMs, qPrintable(said));
        } else {
            // A window not the program's: the press's own work is slowed,
            // once it is done, and the other window's paint is not.
            QVERIFY2(sharedSpent >= share * 0.95 * workMs, qPrintable(said));
            QVERIFY2(sharedSpent <= share * 1.1 * (shared - paintMs) + 3, qPrintable(said));
            QVERIFY2(spent.slowedAfter < 1, qPrintable(said));
        }
    }

    // A press's share is spent once: a later paint of its window, with no
    // named function entered since, costs what it costs.
    void spendsOncePerPress()
    {
        proved::ProgramWindow window(15);
        showAfter(window, [&] { proved::press(window, 15, false); });
        const Spent again = showAfter(window, [&] { window.update(); });
        QCOMPARE(window.paints(), 2);
        QVERIFY2(again.slowedAfter < 1, qPrintable(QString::number(again.slowedAfter)));
    }

    // A press that leads to a window over another may see the window under
    // it, or the one it leaves, paint first: its share is owed until the
    // window in front (the program's shown last) has painted, its paint
    // included, and no more after.
    void spendsUntilTheWindowInFrontHasPainted()
    {
        const double workMs = 15, paintMs = Overlapping::paintMs;
        Overlapping windows;
        auto& [under, top] = windows;
        const int underPaints = under.paints();
        const double at = proof::threadCpuMs();
        // The window under repaints first, before the one the press shows
        // is exposed.
        const Spent spent = showAfter(top, [&] {
            proved::press(top, workMs, false);
            under.repaint();
        });
        QCOMPARE(under.paints(), underPaints + 1);
        const double untilUnder = under.paintEndMs() - at;
        const double fromUnderToTop = top.paintEndMs() - under.paintEndMs();
        const QString said =
            QStringLiteral("%1 ms until the window under painted, %2 more until the top's paint ended, "
                           "%3 after")
                .arg(untilUnder)
                .arg(fromUnderToTop)
                .arg(spent.slowedAfter);
        // Spent after the window under painted: its share of the work so far.
        QVERIFY2(fromUnderToTop >= paintMs + 0.25 * 0.95 * untilUnder, qPrintable(said));
        // Spent after the top's paint: the share of its paint, not again of
        // what came before the window under painted.
        QVERIFY2(spent.slowedAfter >= 0.25 * 0.95 * paintMs, qPrintable(said));
        QVERIFY2(spent.slowedAfter <= 0.25 * 1.1 * (fromUnderToTop - 0.25 * untilUnder) + 3, qPrintable(said));
        // The response has ended: the window under's next paint costs what
        // it costs.
        const Spent later = showAfter(under, [&] { under.update(); });
        QVERIFY2(later.slowedAfter < 1, qPrintable(QString::number(later.slowedAfter)));
    }

    // Work that shows nothing on the screen, a window made ahead in a turn
    // of the event loop of its own, is slowed once what it queued has been
    // handled, and is not charged to a later press's paint; the window it
    // shows off the screen to get it ready is never the window in front.
    void spendsWhatShowsNothingOnceItsQueuedWorkIsDone()
    {
        const double workMs = 30, paintMs = Overlapping::paintMs;
        Overlapping windows;
        auto& [under, front] = windows;
        showAfter(front, [&] { front.show(); });
        proved::ProgramWindow ahead(paintMs);
        const double slowedAt = proof::slowedMs;
        QTimer::singleShot(0, qApp, [&] {
            proved::inner(workMs);
            ahead.setAttribute(Qt::WA_DontShowOnScreen, true);
            ahead.show();
            ahead.hide();
        });
        runFor(60);
        const double madeAhead = proof::slowedMs - slowedAt;
        QVERIFY2(madeAhead >= 0.25 * 0.95 * workMs && madeAhead <= 0.25 * 1.1 * workMs + 3,
                 qPrintable(QString::number(madeAhead)));
        // A press in the window in front, after which the window under
        // repaints first: its share is still owed at the front's paint,
        // and nothing of the work made ahead with it.
        const Spent spent = showAfter(front, [&] {
            proved::press(front, 0, false);
            front.update();
            under.repaint();
        });
        QVERIFY2(spent.slowedAfter >= 0.25 * 0.95 * paintMs && spent.slowedAfter <= 0.25 * 1.1 * paintMs + 3,
                 qPrintable(QString::number(spent.slowedAfter)));
    }

    // A start slowing is spent at the end of the first paint of the
    // program's window it was asked in, its share of all the process spent,
    // and never again.
    void spendsTheStartAtItsPaintsEndOnce()
    {
        proved::ProgramWindow first(5, true);
        const double process = proof::processCpuMs();
        const Spent spent = showAfter(first, [&] { first.show(); });
        QVERIFY2(spent.slowedAfter >= 0.15 * 0.95 * (process + spent.untilPaintEnd),
                 qPrintable(QString::number(spent.slowedAfter)));
        proved::ProgramWindow again(5, true);
        const Spent later = showAfter(again, [&] { again.show(); });
        QVERIFY2(later.slowedAfter < 1, qPrintable(QString::number(later.slowedAfter)));
    }
};

QTEST_MAIN(ProofPaintsTest)
#include "test_proof_paints.moc"
