// Measures, in one run, the exam's start against plain Qt floors drawing what
// the program's windows draw, every plain window made from the notes a run of
// this program took of its own windows before the rounds (bench/plain_mirror.h),
// written to a temporary file; each figure measured by bench::Figures:
//   - "进入模拟考试系统" of the mode window to the set chooser painted, in
//     fresh runs of this program, each against a fresh run of bench_floor, a
//     program of Qt alone, that shows what the mode window draws, then makes
//     and shows what the chooser draws;
//   - the first (cold) "确定", the one a candidate meets, to the operation
//     exam window painted -- bank load included, the candidate-folder set-up
//     and folder reset of the set going on beside it on the real file system
//     under a temporary root, message boxes faked -- in fresh runs, against
//     the plain program's "确定", which fills and shows a plain exam window
//     made ahead as the program makes its own (shown off the screen, drawn
//     once, its native window and surface made);
//   - "确定" pressed as soon as the chooser is painted, as a candidate who
//     does not stop to read it meets it: the exam window made ahead meanwhile
//     is on the click's path, in fresh runs, against the plain program making
//     and showing its plain exam window on that click;
//   - later "确定" in this run, against the same plain exam window made ahead
//     in this run;
//   - "确定" pressed as soon as the chooser is back from the exam window and
//     painted, to its press painted: the exam window made ahead again in
//     pieces, the first queued before the press, which waits for it; against
//     the plain chooser's press with nothing queued.
// Printed beside, not compared: while the chooser makes the exam window ahead,
// the longest piece of that work a click would wait for, against all the
// pieces together (the wait were the work done in one turn), in processor
// time; and how long "确定" takes until the set's folders are ready, which
// the paint does not wait for.
//
//   bench_exam_start [--samples K | --short] [set key]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/set_keys.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "plain_mirror.h"
#include "shared/candidate_folder.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using bench::settle;
using bench::threadCpuMs;
using bench::Times;
using bench::untilPainted;

// How many times "确定" started the exam in this run.
int starts = 0;

// Form10 is on screen with the key in its box; returns with Form10 shown again.
Times examStart()
{
    Form10& chooser = forms::get<Form10>();
    ++starts;
    const Times times = untilPainted([&chooser] { chooser.Command2->click(); }, [] { return &forms::get<Form65>(); });
    // The folder work the paint did not wait for, not charged to the next round.
    folders::finishFolderWork();
    forms::get<Form65>().Command6->click(); // 退出: unloads the exam and bank windows, shows the set chooser
    settle();
    return times;
}

// The same hand-over until the set's folders are ready and their trouble
// would be told; returns with Form10 shown again.
double foldersReadyMs()
{
    QElapsedTimer t;
    t.start();
    ++starts;
    forms::get<Form10>().Command2->click();
    folders::finishFolderWork();
    const double ms = t.nsecsElapsed() / 1e6;
    settle();
    forms::get<Form65>().Command6->click();
    settle();
    return ms;
}

// How many exam windows exist, loaded or made ahead.
int examWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<Form65*>(w) != nullptr;
    return n;
}

// Ticks each time the event loop comes round while it watches: the most
// processor time spent between two ticks is the longest piece of work a
// click would have waited for, whatever else the machine runs; the loop is
// quiet once it has come round without such a piece for a while.
class LoopWatch : public QObject {
public:
    LoopWatch()
    {
        clock_.start();
        last_ = threadCpuMs();
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const double now = threadCpuMs();
            if (now - last_ > kWorkMs) {
                longest_ = std::max(longest_, now - last_);
                all_ += now - last_;
                lastWork_ = clock_.elapsed();
            }
            last_ = now;
        });
        timer_.start(0);
    }
    // Runs the event loop until it has come round without a piece of work
    // for `quietMs` (or ten seconds have passed).
    void untilQuiet(int quietMs)
    {
        while (clock_.elapsed() - lastWork_ < quietMs && clock_.elapsed() < 10000)
            bench::turn();
    }
    double longestMs() const { return longest_; }
    // All the pieces together: what a click would wait for were the work
    // done in one turn.
    double allMs() const { return all_; }

private:
    // Less than this between two ticks is the loop coming round, not work done in it.
    static constexpr double kWorkMs = 1;
    QElapsedTimer clock_;
    QTimer timer_;
    double last_ = 0, longest_ = 0, all_ = 0;
    qint64 lastWork_ = 0;
};

// Notes the first paint of the given top-level window, which the click that
// shows it creates; the widget may not exist yet when the click starts.
// Its first paint runs `atPaint` if given.
template <class Window>
class PaintOf : public QObject {
public:
    explicit PaintOf(std::function<void()> atPaint = {}) : atPaint_(std::move(atPaint)) {}
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<Window*>(watched) && !seen) {
            seen = true;
            if (atPaint_)
                atPaint_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> atPaint_;
};

// The times from click() until a window of type Window is painted.
template <class Window>
Times untilPaintOf(const std::function<void()>& click)
{
    PaintOf<Window> painted;
    qApp->installEventFilter(&painted);
    const bench::Stopwatch since;
    click();
    while (!painted.seen)
        bench::turn();
    const Times times = since.elapsed();
    qApp->removeEventFilter(&painted);
    return times;
}

// "确定" pressed as soon as the set chooser is on the screen, as a candidate
// who does not stop to read it presses it: the clock starts on the turn after
// the chooser's first paint, and the click comes on the turn after that,
// behind what the chooser set going at its paint (the exam window made
// ahead, whose piece under way the click waits for). The times from then
// until the exam window is painted.
Times atOnceStart(const QString& key)
{
    forms::get<Form21>().Show();
    settle();
    bench::Stopwatch since;
    PaintOf<Form10> chooserPainted([&since] {
        // Queued before the chooser's own paint queues its work ahead.
        QMetaObject::invokeMethod(
            qApp,
            [&since] {
                since.restart();
                QMetaObject::invokeMethod(
                    qApp, [] { forms::get<Form10>().Command2->click(); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    });
    PaintOf<Form65> examPainted;
    qApp->installEventFilter(&chooserPainted);
    qApp->installEventFilter(&examPainted);
    forms::get<Form21>().Command4->click();
    forms::get<Form10>().Combo1->setText(key);
    while (!examPainted.seen)
        bench::turn();
    const Times times = since.elapsed();
    qApp->removeEventFilter(&examPainted);
    qApp->removeEventFilter(&chooserPainted);
    folders::finishFolderWork();
    return times;
}

// A press of `button`'s mouse button at its middle, or its release off it
// (which takes the press back without a click).
void mouse(QAbstractButton& button, bool press)
{
    const QPointF at = press ? QPointF(button.rect().center()) : QPointF(-1, -1);
    QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, button.mapToGlobal(at),
                      Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
}

// show() brings up `window`, and a candidate presses `button` in it as soon
// as it is painted: the press lands on the turn after the one after its first
// paint, behind what that paint set going on the next turn, and is handled
// once the work queued before it is done. The times from the press landing
// to the button repainted pressed; `landed` runs as it lands, `handled` as it
// is handled. The press is taken back after.
Times pressAsSoonAsPainted(QWidget& window, QAbstractButton& button, const std::function<void()>& show,
                           const std::function<void()>& landed, const std::function<void()>& handled)
{
    bench::Stopwatch since;
    Times times{};
    bool done = false;
    bench::OnFirstPaint buttonPainted;
    bench::OnFirstPaint windowPainted([&] {
        // Queued before the window's own paint queues its work.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                QMetaObject::invokeMethod(
                    qApp,
                    [&] {
                        since.restart();
                        landed();
                        QMetaObject::invokeMethod(
                            qApp,
                            [&] {
                                handled();
                                button.installEventFilter(&buttonPainted);
                                mouse(button, true);
                                times = since.elapsed();
                                button.removeEventFilter(&buttonPainted);
                                done = true;
                            },
                            Qt::QueuedConnection);
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    });
    window.installEventFilter(&windowPainted);
    show();
    while (!done)
        bench::turn();
    window.removeEventFilter(&windowPainted);
    mouse(button, false);
    if (!buttonPainted.seen()) {
        std::fprintf(stderr, "the press did not repaint the button at once\n");
        std::exit(1);
    }
    return times;
}

// From the set chooser with the exam window made ahead: "确定" takes it, and
// "退出" comes back to the chooser, which makes the exam window ahead again
// in pieces once painted; "确定" pressed as soon as it is painted meets the
// first piece queued before it. The times from the press landing to
// "确定" repainted pressed; returns with the chooser shown and its exam window
// made ahead.
Times pressWhileMadeAhead()
{
    Form10& chooser = forms::get<Form10>();
    chooser.Command2->click();
    folders::finishFolderWork();
    settle();
    int examWindowsAtLanding = 0;
    const Times times = pressAsSoonAsPainted(
        chooser, *chooser.Command2, [] { forms::get<Form65>().Command6->click(); },
        [&examWindowsAtLanding] { examWindowsAtLanding = examWindows(); },
        [&examWindowsAtLanding] {
            if (examWindows() <= examWindowsAtLanding) {
                std::fprintf(stderr, "the press met no piece of the exam window made ahead\n");
                std::exit(1);
            }
        });
    LoopWatch watch;
    watch.untilQuiet(100);
    settle();
    return times;
}

// The plain chooser shown and its "确定" pressed as soon as it is painted,
// with nothing made ahead; deleted after.
Times plainPressAsSoonAsPainted(const plain::WindowNotes& chooser)
{
    Times times{};
    {
        std::unique_ptr<QWidget> window = plain::makeWindow(chooser);
        auto* button = window->findChild<QAbstractButton*>(QStringLiteral("Command2"));
        if (!button) {
            std::fprintf(stderr, "the plain chooser has no \"确定\"\n");
            std::exit(1);
        }
        times = pressAsSoonAsPainted(
            *window, *button, [&window] { window->show(); }, [] {}, [] {});
    }
    settle();
    return times;
}

struct ChooserTimes {
    Times painted; // "进入模拟考试系统" to the set chooser painted
    // Processor time of the longest piece of work a click waits for while the
    // exam window is made ahead, and of all its pieces together.
    double waitMs, allPiecesMs;
};

// The road up to the set chooser, training mode, with the key in its box;
// returns once the chooser is painted and what it makes ahead while the
// candidate reads it is made, as the candidate meets it before "确定".
ChooserTimes toSetChooser(const QString& key)
{
    forms::get<Form21>().Show();
    settle();
    const Times painted = untilPaintOf<Form10>([&key] {
        forms::get<Form21>().Command4->click();
        forms::get<Form10>().Combo1->setText(key);
    });
    LoopWatch watch;
    watch.untilQuiet(100);
    if (examWindows() == 0) {
        std::fprintf(stderr, "the set chooser made no exam window ahead\n");
        std::exit(1);
    }
    settle();
    return {painted, watch.longestMs(), watch.allMs()};
}

// The windows the fresh runs' floor draws, noted by a run of the program as
// a candidate meets them (bench/plain_mirror.h): the mode window as shown,
// the set chooser painted with the key in its box, and the exam window
// painted after "确定". A run of its own, so that the fresh runs measured
// after it meet the set's files and faces alike.
enum NotedWindow { ModeWindow, ChooserWindow, ExamWindow, NotedWindows };

int noteChild(int argc, char** argv)
{
    bench::WindowRun run(argc, argv);
    std::vector<plain::WindowNotes> notes(NotedWindows);
    forms::get<Form21>().Show();
    settle();
    notes[ModeWindow] = plain::noteWindow(forms::get<Form21>());
    toSetChooser(QString::fromLocal8Bit(argv[3]));
    notes[ChooserWindow] = plain::noteWindow(forms::get<Form10>());
    untilPainted([] { forms::get<Form10>().Command2->click(); }, [] { return &forms::get<Form65>(); });
    notes[ExamWindow] = plain::noteWindow(forms::get<Form65>());
    folders::finishFolderWork();
    const bool written = plain::writeNotes(QString::fromLocal8Bit(argv[2]), notes);
    forms::resetForTests();
    if (!written || !run.desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the windows were not noted cleanly (%s)\n",
                     written ? qPrintable(run.desktop.messageBox.shown.first().text) : "notes not written");
        return 1;
    }
    return 0;
}

// The plain exam window made ahead as the program makes its own while the
// set chooser is up (shown off the screen, drawn once, its native window and
// surface made), then "确定": its text box filled with the task's text and
// the window shown, until painted; what its going leaves pending is done
// before the next measurement.
Times plainExamWindow(const plain::WindowNotes& exam)
{
    Times times{};
    {
        std::unique_ptr<QWidget> window = plain::makeWindow(exam, false);
        plain::makeAhead(*window);
        settle();
        times = untilPainted(
            [&] {
                plain::fillTextBoxes(*window, exam);
                window->show();
            },
            [&] { return window.get(); });
    }
    settle();
    return times;
}

// The first start takes three a round on each side, the later five: a fresh
// process's first paint costs from 5 to 11 ms of processor time from one
// process to the next, the plain program's as the program's, and a later
// start a few milliseconds, too little for one a round to tell apart.
constexpr int kFirstStarts = 3, kLaterStarts = 5;

// A fresh run's set chooser shown and first start, as a candidate meets
// them, printed for the run that started this one: the chooser's times, the
// longest piece of the making-ahead a click would wait for and all its pieces
// together, the first start's times (each Times as clock, processor and wait
// milliseconds). With "at-once" as the third argument, "确定" is pressed as
// soon as the chooser is painted (atOnceStart), and its times alone are
// printed.
int firstStartChild(int argc, char** argv)
{
    bench::WindowRun run(argc, argv);
    const QString key = QString::fromLocal8Bit(argv[2]);
    if (argc > 3 && std::strcmp(argv[3], "at-once") == 0) {
        const Times atOnce = atOnceStart(key);
        if (!run.desktop.messageBox.shown.isEmpty())
            return 1;
        std::printf("%f %f %f\n", atOnce.wallMs, atOnce.cpuMs, atOnce.waitMs);
        forms::resetForTests();
        return 0;
    }
    const ChooserTimes chooser = toSetChooser(key);
    const Times first = examStart();
    if (!run.desktop.messageBox.shown.isEmpty())
        return 1;
    std::printf("%f %f %f %f %f %f %f %f\n", chooser.painted.wallMs, chooser.painted.cpuMs, chooser.painted.waitMs,
                chooser.waitMs, chooser.allPiecesMs, first.wallMs, first.cpuMs, first.waitMs);
    forms::resetForTests();
    return 0;
}

// Runs a program (this one, or its floor beside it) with the arguments and
// reads the `count` numbers it prints.
std::vector<double> freshRun(const QString& program, const QStringList& arguments, int count)
{
    const std::optional<std::vector<double>> ran = bench::freshRun(program, arguments);
    const std::vector<double> out = ran.value_or(std::vector<double>{});
    // Every time is positive but the wait of a click, which is none when no
    // work held the loop, a processor time, which may round to none, and a
    // wait without working, which is none where the schedule is not kept.
    if (!ran || int(out.size()) != count ||
        (count > 0 && (out.front() <= 0 || std::any_of(out.begin(), out.end(), [](double v) { return v < 0; })))) {
        std::fprintf(stderr, "a fresh run (%s) failed\n", arguments.join(QLatin1Char(' ')).toUtf8().constData());
        std::exit(1);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--first-start") == 0)
        return firstStartChild(argc, argv);
    if (argc > 3 && std::strcmp(argv[1], "--note") == 0)
        return noteChild(argc, argv);
    bench::WindowRun run(argc, argv);
    const bench::Figures figures(argc, argv);
    const QString key = QString::fromLocal8Bit(figures.argument(0, "第1套"));
    const platform::FileSystem& fileSystem = run.desktop.fileSystem;
    const platform::FakeMessageBox& messageBox = run.desktop.messageBox;
    // Fresh runs first, while no window of this one is up.
    QTemporaryDir notesDir;
    const QString notesFile = notesDir.filePath(QStringLiteral("exam.notes"));
    freshRun(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--note"), notesFile, key}, 0);
    const std::vector<plain::WindowNotes> notes = plain::readNotes(notesFile);
    if (notes.size() != NotedWindows) {
        std::fprintf(stderr, "the windows could not be noted for their floors\n");
        return 1;
    }
    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString floor = QFileInfo(self).dir().filePath(QStringLiteral("bench_floor"));
    // What a fresh plain program prints: the chooser's times, the exam window's times.
    enum {
        PlainChooserMs,
        PlainChooserCpuMs,
        PlainChooserWaitMs,
        PlainExamMs,
        PlainExamCpuMs,
        PlainExamWaitMs,
        PlainFields
    };
    // What a fresh run of the program prints.
    enum {
        ChooserMs,
        ChooserCpuMs,
        ChooserWaitMs,
        WaitMs,
        AllPiecesMs,
        FirstMs,
        FirstCpuMs,
        FirstWaitMs,
        ProgramFields
    };
    const auto freshProgram = [&] { return freshRun(self, {QStringLiteral("--first-start"), key}, ProgramFields); };
    const auto freshFloor = [&] { return freshRun(floor, {QStringLiteral("chooser"), notesFile}, PlainFields); };
    // "确定" pressed at once: the program's and the plain program's times.
    const auto freshAtOnce = [&](bool plainOne) {
        const std::vector<double> out =
            plainOne ? freshRun(floor, {QStringLiteral("chooser-at-once"), notesFile}, 3)
                     : freshRun(self, {QStringLiteral("--first-start"), key, QStringLiteral("at-once")}, 3);
        return Times{out[0], out[1], out[2]};
    };

    // The set chooser as a fresh run shows it, before its first "确定",
    // against a fresh plain program drawing the same.
    std::vector<double> waits, allPieces, plainChooserCpu;
    figures.measure(
        "\"进入模拟考试系统\" to the set chooser painted, fresh runs against fresh plain programs", bench::Kind::Click,
        [&] {
            const std::vector<double> out = freshProgram();
            waits.push_back(out[WaitMs]);
            allPieces.push_back(out[AllPiecesMs]);
            return Times{out[ChooserMs], out[ChooserCpuMs], out[ChooserWaitMs]};
        },
        [&] {
            const std::vector<double> out = freshFloor();
            plainChooserCpu.push_back(out[PlainChooserCpuMs]);
            return Times{out[PlainChooserMs], out[PlainChooserCpuMs], out[PlainChooserWaitMs]};
        });
    // Once painted, the chooser makes the exam window ahead in three pieces,
    // one a turn of the event loop; a click meanwhile waits for the piece
    // under way. Printed beside, not compared: the longest piece against the
    // same work done in one turn (all the pieces together), both in processor
    // time, and against the plain chooser's paint.
    std::printf("while the exam window is made ahead, a click waits for a piece of at most %.2f ms of processor "
                "time (median of %zu fresh runs); in one turn it would wait for all of it, %.2f ms; the plain "
                "chooser's paint takes %.2f ms: ratio %.2f in three pieces, %.2f in one\n",
                bench::median(waits), waits.size(), bench::median(allPieces), bench::median(plainChooserCpu),
                bench::median(waits) / bench::median(plainChooserCpu),
                bench::median(allPieces) / bench::median(plainChooserCpu));
    // The first start is the one a candidate meets: fresh runs, each against
    // a fresh plain program's "确定" to the plain exam window made ahead,
    // three of each a round.
    figures.measure(
        "first \"确定\" to the exam window painted, fresh runs against fresh plain programs", bench::Kind::Click,
        [&] {
            return bench::repeated(kFirstStarts, [&](int) {
                const std::vector<double> out = freshProgram();
                return Times{out[FirstMs], out[FirstCpuMs], out[FirstWaitMs]};
            });
        },
        [&] {
            return bench::repeated(kFirstStarts, [&](int) {
                const std::vector<double> out = freshFloor();
                return Times{out[PlainExamMs], out[PlainExamCpuMs], out[PlainExamWaitMs]};
            });
        },
        kFirstStarts);

    // A candidate who presses "确定" as soon as the chooser is painted waits
    // for what the chooser makes ahead meanwhile: fresh runs, against a fresh
    // plain program that makes and shows the plain exam window on that click.
    figures.measure(
        "\"确定\" pressed as soon as the chooser is painted to the exam window painted, fresh runs against "
        "fresh plain programs",
        bench::Kind::Click, [&] { return freshAtOnce(false); }, [&] { return freshAtOnce(true); });

    toSetChooser(key);
    const Times coldExam = examStart();
    std::printf("this run's first start: exam window %.2f ms, %.2f ms of processor time\n", coldExam.wallMs,
                coldExam.cpuMs);
    // Later starts find the bank read and the window made ahead, five a round
    // (one start's few milliseconds left the bounds open at the round cap); the program
    // resets the set's folders on a thread of its own meanwhile, which the
    // processor time of the thread that paints leaves out.
    figures.measure(
        "later \"确定\" to the exam window painted, against the plain exam window made ahead", bench::Kind::Click,
        [] { return bench::repeated(kLaterStarts, [](int) { return examStart(); }); },
        [&notes] {
            return bench::repeated(kLaterStarts, [&notes](int) { return plainExamWindow(notes[ExamWindow]); });
        },
        kLaterStarts);
    // The exam window is made ahead again each time the chooser comes back:
    // "确定" pressed as soon as it is painted waits for the piece queued
    // before it, against the plain chooser's "确定" with nothing queued.
    figures.measure(
        "\"确定\" pressed while the exam window is made ahead to its press painted, against the plain "
        "chooser's",
        bench::Kind::Click, [] { return pressWhileMadeAhead(); },
        [&notes] { return plainPressAsSoonAsPainted(notes[ChooserWindow]); });
    std::vector<double> readyMs;
    for (int i = 0; i < std::min(figures.samples(), 30); ++i)
        readyMs.push_back(foldersReadyMs());
    const int created = fileSystem.log().filter(QStringLiteral("create c:\\wexam\\15010001\\")).size();
    if (!messageBox.shown.isEmpty() || created == 0) {
        std::fprintf(stderr, "the exam did not start cleanly (%lld messages, %d folders created)\n",
                     static_cast<long long>(messageBox.shown.size()), created);
        return 1;
    }
    std::printf("set %s, %d folders re-created per start; \"确定\" to the set's folders ready (median of %zu): "
                "%.2f ms\n",
                key.toUtf8().constData(), created / starts, readyMs.size(), bench::median(readyMs));
    forms::resetForTests();
    return figures.done();
}
