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
// and what it spent on slowings after the paint. Qt's own work after a
// paint, which a loaded machine may make long (the first window's most),
// is no slowing's.
struct Spent {
    double untilPaintEnd, slowedAfter;
};

static Spent showAfter(proved::Window& window, const std::function<void()>& start)
{
    const double at = proof::threadCpuMs();
    const int paints = window.paints();
    start();
    QElapsedTimer waited;
    waited.start();
    while (window.paints() == paints && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return {window.paintEndMs() - at, proof::slowedMs - window.slowedAtPaintEnd()};
}

class ProofPaintsTest : public QObject {
    Q_OBJECT
    forms::ProofPaints paints_{[](const QWidget* w) { return dynamic_cast<const proved::ProgramWindow*>(w); }};

private slots:
    void initTestCase() { paints_.watch(); }
    void init() { proof::awaited = {}; }

    // A press whose window is the program's costs its share more of all it
    // set off, the window's paint included, spent once the paint has ended;
    // named functions inside it, of either kind, add nothing beyond the share.
    void spendsAtThePaintsEnd_data()
    {
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("nested");
        QTest::addColumn<double>("share");
        QTest::newRow("the program's window") << true << false << 0.25;
        QTest::newRow("named functions inside") << true << true << 0.25;
        QTest::newRow("a window not the program's") << false << false << 0.0;
    }
    void spendsAtThePaintsEnd()
    {
        QFETCH(bool, program);
        QFETCH(bool, nested);
        QFETCH(double, share);
        const double workMs = 15, paintMs = 15;
        std::unique_ptr<proved::Window> window(program ? new proved::ProgramWindow(paintMs)
                                                       : new proved::Window(paintMs));
        const Spent spent = showAfter(*window, [&] { proved::press(*window, workMs, nested); });
        QVERIFY(window->painted());
        // What the inner slower function spent, its work made slower, is
        // not in the paint's share.
        const double covered = nested ? workMs * 1.25 : 0;
        const double shared = spent.untilPaintEnd - covered;
        const QString said =
            QStringLiteral("%1 ms until the paint's end, %2 after").arg(spent.untilPaintEnd).arg(spent.slowedAfter);
        // The share of the work and the paint, spent after the paint: at the
        // press's end it would miss the paint, before the paint it would
        // come before it.
        QVERIFY2(spent.slowedAfter >= share * 0.95 * shared, qPrintable(said));
        QVERIFY2(spent.slowedAfter <= share * 1.1 * shared + 3, qPrintable(said));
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
        const double workMs = 15, paintMs = 15;
        proved::ProgramWindow under(paintMs);
        showAfter(under, [&] { under.show(); });
        proved::ProgramWindow top(paintMs);
        top.move(under.pos() + QPoint(40, 40));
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
