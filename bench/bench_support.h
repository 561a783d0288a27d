#pragma once
// What the window benchmarks share: the desktop services faked, waiting for
// a window's first paint, the empty window of a given size that a measured
// window is set against, and medians.
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

// What every window benchmark sets up before its first window: the runtime,
// not Qt's last-close rule, ends the run, and the fonts every window with text
// uses, as the program has them.
inline void prepareWindows()
{
    QApplication::setQuitOnLastWindowClosed(false);
    appearance::installFontFallbacks();
}

// Whether this is the short run the tests make ("--short" as the first
// argument): the fewest rounds, to see that the benchmark still runs cleanly.
// Its times say nothing and nothing is judged by them.
inline bool shortRun(int argc, char** argv)
{
    return argc > 1 && std::strcmp(argv[1], "--short") == 0;
}

// The rounds asked for as the first argument, at least `least`; `fallback`
// when none is given; `least` in the short run.
inline int rounds(int argc, char** argv, int least, int fallback)
{
    if (shortRun(argc, argv))
        return least;
    return argc > 1 ? std::max(least, std::atoi(argv[1])) : fallback;
}

// Message boxes, shell and explorer faked, the file system real under a
// temporary root with drive C; installed while it lives.
struct FakeDesktop {
    QTemporaryDir root;
    platform::FileSystem fileSystem{root.path()};
    platform::FakeMessageBox messageBox;
    platform::FakeShell shell;
    platform::FakeExplorer explorer;

    FakeDesktop()
    {
        QDir().mkpath(root.path() + QStringLiteral("/drive_c"));
        platform::install(platform::Services{&messageBox, &shell, &explorer, &fileSystem});
    }
    ~FakeDesktop() { platform::install(platform::Services{}); }
};

// What a window benchmark runs in: the application with the program's fonts,
// the rounds asked for (at least `least`, `fallback` when none are given) and
// the desktop faked around the real file system.
struct WindowRun {
    WindowRun(int& argc, char** argv, int least, int fallback)
        : app(argc, argv), rounds(bench::rounds(argc, argv, least, fallback))
    {
        prepareWindows();
    }
    QApplication app;
    const int rounds;
    FakeDesktop desktop;
};

// Notes the first paint of the watched window.
class FirstPaint : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

inline void waitForPaint(FirstPaint& watcher)
{
    while (!watcher.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Lets the program go idle for a moment, as it does while the candidate reads
// a window: deferred deletions and posted events run, those they post too
// (a window made ahead among them), so that no work left over is charged to
// the next measurement.
inline void settle()
{
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 20) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Processor time of the calling thread, in milliseconds: what it worked,
// not what it waited while other processes had the processor.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// From a start until a widget is painted: milliseconds of the clock and of
// the processor time of the thread that paints.
struct Times {
    double wallMs, cpuMs;
};

// The times from start() until the widget that widget() names, once start()
// has run, is painted; what the paint left pending is done after.
inline Times untilPainted(const std::function<void()>& start, const std::function<QWidget*()>& widget)
{
    FirstPaint watcher;
    QElapsedTimer t;
    t.start();
    const double cpuAtStart = threadCpuMs();
    start();
    QWidget* w = widget();
    w->installEventFilter(&watcher);
    waitForPaint(watcher);
    const Times times = {t.nsecsElapsed() / 1e6, threadCpuMs() - cpuAtStart};
    w->removeEventFilter(&watcher);
    settle();
    return times;
}

// Rounds of a window of the program against a plain window drawing the
// same: the times of each side, by the clock and in processor time, and the
// rounds' own ratios.
struct PairedRounds {
    std::vector<double> plainMs, programMs, plainCpuMs, programCpuMs, wallRatios, cpuRatios;

    void add(const Times& plain, const Times& program)
    {
        plainMs.push_back(plain.wallMs);
        programMs.push_back(program.wallMs);
        plainCpuMs.push_back(plain.cpuMs);
        programCpuMs.push_back(program.cpuMs);
        wallRatios.push_back(program.wallMs / plain.wallMs);
        cpuRatios.push_back(program.cpuMs / plain.cpuMs);
    }
};

// Milliseconds from start() until the window that window() names, once
// start() has run, is painted; what the paint left pending is done after.
inline double msUntilPainted(const std::function<void()>& start, const std::function<QWidget*()>& window)
{
    return untilPainted(start, window).wallMs;
}

// Milliseconds from making a plain top-level window with `build` (which
// shows it) until it is painted; the window is deleted after.
inline double windowMs(const std::function<void(QWidget&)>& build)
{
    QWidget* w = nullptr;
    const double ms = msUntilPainted(
        [&] {
            w = new QWidget;
            build(*w);
        },
        [&] { return w; });
    delete w;
    settle();
    return ms;
}

// Showing an empty window of the given client size, in twips, until painted.
inline double emptyWindowMs(int widthTwips, int heightTwips)
{
    Form* form = nullptr;
    const double ms = msUntilPainted(
        [&] {
            form = new Form();
            form->setClientSizeTwips(widthTwips, heightTwips);
            form->Show();
        },
        [&] { return form; });
    delete form;
    settle();
    return ms;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// How far apart the middle half of the values lie, as a share of their
// median: the interquartile range over the median.
inline double spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return (v[(3 * n) / 4] - v[n / 4]) / v[n / 2];
}

// The machine's one-minute load average, as the system reports it; -1 where
// it does not.
inline double loadAverage()
{
    double load[1] = {-1};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

} // namespace bench

namespace bench {

// Where the median of a run's values lies, from the order of the values alone
// (no assumption about their spread): the median, and the k-th smallest and
// k-th largest values, for the largest k such that k or more of n values fall
// below (or above) the median by chance with probability at most alpha each.
// With fewer values than that needs, there is no bound: minus and plus
// infinity.
struct MedianInterval {
    double lower = 0, median = 0, upper = 0;
};

inline MedianInterval medianInterval(std::vector<double> v, double alpha)
{
    std::sort(v.begin(), v.end());
    const int n = int(v.size());
    // P(B <= j) for B ~ Binomial(n, 1/2), summed up j by j.
    double term = std::pow(0.5, n), below = 0;
    int k = 0; // the bounds are v[k - 1] and v[n - k]
    for (int j = 0; j < n; ++j) {
        below += term; // P(B <= j)
        if (below > alpha)
            break;
        k = j + 1;
        term = term * double(n - j) / double(j + 1);
    }
    if (k == 0)
        return {-INFINITY, median(v), INFINITY};
    return {v[k - 1], median(v), v[n - k]};
}

// What a median says of its target, judged as its line prints it, to
// `digits` decimals: within when its upper bound is at most the target, over
// when its lower bound is above it, undecided otherwise -- more rounds may
// decide it. Once no more rounds are taken, the median itself decides.
enum class Place { Within, Over, Undecided };

inline double shown(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

inline Place place(const MedianInterval& m, double most, int digits = 2)
{
    if (shown(m.upper, digits) <= most)
        return Place::Within;
    if (shown(m.lower, digits) > most)
        return Place::Over;
    return Place::Undecided;
}

// The figure a median's verdict rests on: its upper bound when within, its
// lower bound when over, the median itself when the bounds leave it open.
inline double decidingFigure(const MedianInterval& m, double most, int digits = 2)
{
    switch (place(m, most, digits)) {
    case Place::Within: return m.upper;
    case Place::Over: return m.lower;
    case Place::Undecided: break;
    }
    return m.median;
}

} // namespace bench

namespace bench {

// The exit code of a full run that judged nothing because the machine was
// too busy to measure: neither within (0) nor over (1).
constexpr int kNotJudged = 3;

// The targets a run's figures are judged by. In a full run each judged figure
// is printed with its target beside it, and the verdict at the end names every
// figure over its target and fails the run. The short run prints the figures
// alone and judges none: its times say nothing.
class Targets {
public:
    Targets(int argc, char** argv) : judged_(!shortRun(argc, argv)) {}

    // What follows the figure on its line: " (target <= most)" in a full run,
    // nothing in the short run. `figure` names it in the verdict. The value is
    // judged as its line prints it, to `digits` decimals, so that a line never
    // shows a figure at its target that the verdict names as over it.
    const char* judge(const char* figure, double value, double most, int digits = 2)
    {
        if (!judged_)
            return "";
        const double printed = shown(value, digits);
        char text[160];
        if (printed > most) {
            std::snprintf(text, sizeof text, "%s %.*f, target <= %g", figure, digits, printed, most);
            over_.emplace_back(text);
        }
        std::snprintf(text, sizeof text, " (target <= %g)", most);
        return beside_.emplace_back(text).c_str();
    }

    // Says that the machine is too busy to measure, and why: the run judges
    // none of its figures and ends with its own exit code, kNotJudged.
    void cannotJudge(const char* why) { tooBusy_ = why; }

    // The run's exit code, said at the end: in a full run every figure over
    // its target is named and the run fails if there is one; a run too busy
    // to measure says so and that it judged nothing.
    int verdict() const
    {
        if (!judged_)
            return 0;
        if (!tooBusy_.empty()) {
            std::printf("NOT JUDGED: the machine was too busy to measure (%s)\n", tooBusy_.c_str());
            std::fflush(stdout);
            return kNotJudged;
        }
        if (over_.empty())
            std::printf("all %zu judged figures within their targets\n", beside_.size());
        for (const std::string& figure : over_)
            std::printf("OVER TARGET: %s\n", figure.c_str());
        std::fflush(stdout);
        return over_.empty() ? 0 : 1;
    }

private:
    bool judged_;
    std::deque<std::string> beside_; // kept while the lines that print them are written
    std::vector<std::string> over_;
    std::string tooBusy_;
};

// The most load per processor at which a run still judges its figures:
// beyond it a start's time is mostly its wait for a processor, and the
// machine is too busy to measure.
constexpr double kMostLoadPerProcessor = 2;

inline bool tooBusy(double loadAtStart, double loadAtEnd, long processors)
{
    return std::max(loadAtStart, loadAtEnd) > kMostLoadPerProcessor * double(processors);
}

// Prints the machine's load over the run, from `atStart` (loadAverage() when
// the run began) to now, and has the run judge nothing when it was too busy.
inline void judgeOnlyWhenQuiet(Targets& targets, double atStart)
{
    const double atEnd = loadAverage();
    const long processors = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("load %.1f at the start, %.1f at the end, on %ld processors (judged up to %g)\n", atStart, atEnd,
                processors, kMostLoadPerProcessor * double(processors));
    if (tooBusy(atStart, atEnd, processors))
        targets.cannotJudge("load above twice the processors");
}

} // namespace bench
