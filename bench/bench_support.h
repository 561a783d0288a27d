#pragma once
// What the benchmarks share: the desktop services faked, the times of a path
// until a window's first paint or of work that paints nothing, the knob that
// slows the program's path (BENCH_SLOWER), and the judge every judged figure
// goes through (bench::judge, at the end).
#include "clocks.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "plain_floor.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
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

// A folder in memory (/dev/shm, or else the runtime folder) for the files a
// benchmark writes: what the disk's state does to a write's time moves from
// run to run more than a path 25 % slower moves it, and the floors write to
// the same place.
inline QString memoryFolder()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return shm.filePath();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// Message boxes, shell and explorer faked, the file system real under a
// temporary root in memory with drive C; installed while it lives.
struct FakeDesktop {
    QTemporaryDir root{memoryFolder() + QStringLiteral("/bench-XXXXXX")};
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

} // namespace bench

// ---------------------------------------------------------------------------
// Making the program slower on purpose, to see a judge catch it.
//
// BENCH_SLOWER=0.25 (one knob for every benchmark) adds processor work to the
// program's measured path, equal to that share of the path's own processor
// median, measured first in rounds of its own. The work is done inside the
// measured path, after its timer has started, in the program's window: when
// the watched window's first paint arrives (untilPainted), or at the start of
// the timed work where the path paints nothing (timed). The floor is never
// slowed. A program started as a fresh process gets the amount in its
// environment (BENCH_SLOWER_MS) and installs the same work on its window with
// slowFirstPaintFromEnvironment().
// ---------------------------------------------------------------------------
namespace bench {

constexpr const char* kSlowerShareVariable = "BENCH_SLOWER";
constexpr const char* kSlowerMsVariable = "BENCH_SLOWER_MS";

// The share asked for by BENCH_SLOWER; 0 when none is.
inline double slowerShare()
{
    const char* share = std::getenv(kSlowerShareVariable);
    return share ? std::max(0.0, std::atof(share)) : 0.0;
}

// Processor work of the calling thread, of the given milliseconds.
inline void spendProcessorMs(double ms)
{
    if (ms <= 0)
        return;
    const double until = threadCpuMs() + ms;
    volatile unsigned sink = 0;
    do {
        for (int i = 0; i < 2000; ++i)
            sink = sink * 31 + unsigned(i);
    } while (threadCpuMs() < until);
}

// The processor work to add to the program's path now running: set by judge()
// around the program's side of each round, 0 otherwise (and always for the
// floor). A benchmark starting the program as a fresh process passes it to the
// child as BENCH_SLOWER_MS.
inline double& armedSlowerMs()
{
    static double ms = 0;
    return ms;
}

// In a program started fresh by a benchmark: the processor work its parent
// asked for (BENCH_SLOWER_MS); 0 when none.
inline double slowerMsFromEnvironment()
{
    const char* ms = std::getenv(kSlowerMsVariable);
    return ms ? std::max(0.0, std::atof(ms)) : 0.0;
}

// In a program started fresh by a benchmark: the work its parent asked for
// done at the first paint of `window`. Lives with the app.
inline void slowFirstPaintFromEnvironment(QWidget* window)
{
    if (const double ms = slowerMsFromEnvironment(); ms > 0)
        window->installEventFilter(new OnFirstPaint([ms] { spendProcessorMs(ms); }));
}

// Runs `program` with `arguments` as a fresh process and returns the numbers
// it printed; nothing when it did not end cleanly within `timeoutMs`. The
// program gets the processor work armed now (BENCH_SLOWER_MS); a floor, run
// with nothing armed, never does.
inline std::optional<std::vector<double>> freshRun(const QString& program, const QStringList& arguments,
                                                   int timeoutMs = 120000)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QString::fromLatin1(kSlowerMsVariable));
    if (armedSlowerMs() > 0)
        environment.insert(QString::fromLatin1(kSlowerMsVariable), QString::number(armedSlowerMs()));
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
    if (!child.waitForFinished(timeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    std::vector<double> out;
    for (const QByteArray& field : child.readAllStandardOutput().simplified().split(' '))
        if (!field.isEmpty())
            out.push_back(field.toDouble());
    return out;
}

} // namespace bench

namespace bench {

// The times from start() until the widget that widget() names, once start()
// has run, is painted, slowed at its first paint when the knob is on; what
// the paint left pending is done after.
inline Times untilPainted(const std::function<void()>& start, const std::function<QWidget*()>& widget)
{
    std::function<void()> slower;
    if (const double ms = armedSlowerMs(); ms > 0)
        slower = [ms] { spendProcessorMs(ms); };
    const Times times = paintedAfter(start, widget, std::move(slower));
    settle();
    return times;
}

// A plain window drawn from `notes`, made and shown until painted, then
// deleted: the floor of a window shown for the first time.
inline Times plainWindowTimes(const plain::WindowNotes& notes)
{
    std::unique_ptr<QWidget> w;
    const Times times = untilPainted(
        [&] {
            w = plain::makeWindow(notes);
            w->show();
        },
        [&] { return w.get(); });
    w.reset();
    settle();
    return times;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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

} // namespace bench

namespace bench {

// The exit code of a full run that judged nothing because the machine was
// too busy to measure: neither within (0) nor over (1).
constexpr int kNotJudged = 3;

// The most load per processor at which a run still judges its figures:
// beyond it a path's time is mostly its wait for a processor, and the
// machine is too busy to measure.
constexpr double kMostLoadPerProcessor = 2;

inline long processors()
{
    return std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
}

inline bool tooBusy(double loadAtStart, double loadAtEnd, long processors)
{
    return std::max(loadAtStart, loadAtEnd) > kMostLoadPerProcessor * double(processors);
}

// The verdicts of a run. Every judged figure is judged by judge() below, which
// names here each figure over its target; the verdict at the end names them and
// fails the run. A run whose load, at its start or its end, was above twice the
// processors judges nothing: it says so and ends with kNotJudged, so that an
// unchanged program on a busy machine is never called over. The short run
// prints the figures alone and judges none: its times say nothing.
class Targets {
public:
    // `load` reads the machine's load: at the start and again at the verdict.
    Targets(int argc, char** argv, std::function<double()> load = loadAverage)
        : judged_(!shortRun(argc, argv)), load_(std::move(load)), loadAtStart_(load_())
    {
    }

    bool judged() const { return judged_; }

    // Notes a judged figure's verdict, named by `figure` when over.
    void note(const std::string& figure, bool over)
    {
        ++figures_;
        if (judged_ && over)
            over_.push_back(figure);
    }

    // The run's exit code, said at the end with the load over the run.
    int verdict() const
    {
        if (!judged_)
            return 0;
        const double loadAtEnd = load_();
        const long n = processors();
        std::printf("load %.1f at the start, %.1f at the end, on %ld processors (judged up to %g)\n", loadAtStart_,
                    loadAtEnd, n, kMostLoadPerProcessor * double(n));
        if (tooBusy(loadAtStart_, loadAtEnd, n)) {
            std::printf("NOT JUDGED: the machine was too busy to measure (load above twice the processors)\n");
            std::fflush(stdout);
            return kNotJudged;
        }
        if (over_.empty())
            std::printf("all %d judged figures within their targets\n", figures_);
        for (const std::string& figure : over_)
            std::printf("OVER TARGET: %s\n", figure.c_str());
        std::fflush(stdout);
        return over_.empty() ? 0 : 1;
    }

private:
    bool judged_;
    std::function<double()> load_;
    double loadAtStart_;
    int figures_ = 0;
    std::vector<std::string> over_;
};

} // namespace bench

namespace bench {

// The times of work that paints nothing, from its start to its end, in the
// processor time of the calling thread or, with `processor` processCpuMs, of
// the whole process; slowed, when the knob is on, at its start.
inline Times timed(const std::function<void()>& work, double (*processor)() = threadCpuMs)
{
    QElapsedTimer t;
    t.start();
    const double cpuAtStart = processor();
    spendProcessorMs(armedSlowerMs());
    work();
    return {t.nsecsElapsed() / 1e6, processor() - cpuAtStart};
}

} // namespace bench

// ---------------------------------------------------------------------------
// The judge: one rule for every judged figure of every benchmark.
//
// A figure is the program's path (a window shown and painted, a click to its
// repaint, a file written) against its floor, the same result made by plain
// Qt. judge() runs them in paired rounds, the side that goes first turning
// from round to round, and takes each round's ratio of the program's
// processor time to the floor's: processor time of the thread that paints
// (threadCpuMs, as untilPainted and timed measure it) or, for a fresh process,
// the child's own (its rusage), so that what other processes do on the machine
// weighs little. The wall times are printed beside. The median of the rounds'
// ratios and its bounds at 99 % confidence (medianInterval) decide: within
// when the upper bound is at most the target, over when the lower bound is
// above it; otherwise more rounds are run, up to the most, and then the median
// decides. Each side is a callable returning its Times:
//
//     bench::Targets targets(argc, argv);
//     bench::judge(targets, "first show of the results window", 2.4,
//                  [&] { return bench::untilPainted([&] { results.Show(); }, [&] { return &results; }); },
//                  [&] { return bench::untilPainted([&] { plain.show(); }, [&] { return &plain; }); });
//     ...
//     return targets.verdict();
//
// The program's side must take its times with untilPainted or timed (or, in
// a fresh process, slowFirstPaintFromEnvironment), so that BENCH_SLOWER
// reaches it.
// ---------------------------------------------------------------------------
namespace bench {

// How many rounds: the first batch, the rounds added while the bounds leave
// the verdict open, and the most. The short run takes two rounds, one in each
// order.
struct Rounds {
    int first = 21, more = 20, most = 201;
};

constexpr double kBoundsAlpha = 0.005; // on each side: the bounds hold with 99 % confidence

struct Judgement {
    int rounds = 0;
    MedianInterval ratio;                      // the rounds' processor ratios
    double wallRatio = 0;                      // median of the rounds' wall ratios
    double programCpuMs = 0, floorCpuMs = 0;   // medians
    double programWallMs = 0, floorWallMs = 0; // medians
    double slowerMs = 0;                       // processor work added to each program path
    bool over = false;
};

// Judges `figure` (named in the line and in the verdict) against `target`,
// prints its line and notes its verdict in `targets`. With `notJudgedBecause`
// the same rounds are run and printed, the first batch only, and nothing is
// judged: for a figure whose judge cannot be shown to tell the unchanged
// program from one 25 % slower, the line says why.
inline Judgement judge(Targets& targets, const std::string& figure, double target,
                       const std::function<Times()>& program, const std::function<Times()>& floor, Rounds rounds = {},
                       const char* notJudgedBecause = nullptr)
{
    Judgement j;
    const bool full = targets.judged();
    const double share = slowerShare();
    if (share > 0) {
        // The path's own processor median first, unslowed.
        std::vector<double> cpu;
        for (int i = 0; i < (full ? 7 : 1); ++i)
            cpu.push_back(program().cpuMs);
        j.slowerMs = share * median(cpu);
    }
    std::vector<double> ratios, wallRatios, programCpu, floorCpu, programWall, floorWall;
    const auto runProgram = [&] {
        armedSlowerMs() = j.slowerMs;
        const Times t = program();
        armedSlowerMs() = 0;
        return t;
    };
    const int most = full ? std::max(rounds.first, rounds.most) : 2;
    Place place = Place::Undecided;
    for (int batch = full ? rounds.first : 2; batch > 0; batch = std::min(rounds.more, most - int(ratios.size()))) {
        for (int end = int(ratios.size()) + batch; int(ratios.size()) < end;) {
            Times p{}, f{};
            if (ratios.size() % 2 == 0) {
                p = runProgram();
                f = floor();
            } else {
                f = floor();
                p = runProgram();
            }
            ratios.push_back(p.cpuMs / f.cpuMs);
            wallRatios.push_back(p.wallMs / f.wallMs);
            programCpu.push_back(p.cpuMs);
            floorCpu.push_back(f.cpuMs);
            programWall.push_back(p.wallMs);
            floorWall.push_back(f.wallMs);
        }
        j.ratio = medianInterval(ratios, kBoundsAlpha);
        place = bench::place(j.ratio, target);
        if (!full || place != Place::Undecided || rounds.more <= 0 || notJudgedBecause)
            break;
    }
    j.rounds = int(ratios.size());
    j.wallRatio = median(wallRatios);
    j.programCpuMs = median(programCpu);
    j.floorCpuMs = median(floorCpu);
    j.programWallMs = median(programWall);
    j.floorWallMs = median(floorWall);
    j.over = place == Place::Over || (place == Place::Undecided && shown(j.ratio.median, 2) > target);
    const char* rests = place == Place::Within ? "by its upper bound"
                        : place == Place::Over ? "by its lower bound"
                                               : "by the median, the bounds leaving it open";
    std::printf("%s: processor ratio %.2f (99 %%: %.2f to %.2f; %d rounds), program %.2f ms, floor %.2f ms; "
                "wall ratio %.2f (%.2f ms, %.2f ms)",
                figure.c_str(), j.ratio.median, j.ratio.lower, j.ratio.upper, j.rounds, j.programCpuMs, j.floorCpuMs,
                j.wallRatio, j.programWallMs, j.floorWallMs);
    if (j.slowerMs > 0)
        std::printf("; slowed by %.2f ms of processor work (BENCH_SLOWER=%g)", j.slowerMs, share);
    if (notJudgedBecause) {
        std::printf("; printed, not judged: %s\n", notJudgedBecause);
        std::fflush(stdout);
        j.over = false;
        return j;
    }
    if (full)
        std::printf("; target %g: %s, %s\n", target, j.over ? "over" : "within", rests);
    else
        std::printf("\n");
    std::fflush(stdout);
    targets.note(figure, j.over);
    return j;
}

} // namespace bench
