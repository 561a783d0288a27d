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
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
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
// median, measured first in rounds of its own. BENCH_WAIT=10 adds a wait of
// that many milliseconds (a sleep: no work) instead or beside. Where:
//   - by default at the watched window's first paint (untilPainted), or at the
//     start of the timed work where the path paints nothing (timed): inside
//     the measured path, after its timer has started, in the program's window;
//   - with BENCH_SLOWER_IN=NAME, in the probe build (TRAINER_BENCH_PROBE=ON)
//     only, at the first entry into the program's function NAME
//     ("Form65::Form65", "startup::run") while the path runs: the program
//     slower where its work is done, its sources unchanged (bench/probe).
// The floor is never slowed. A program started as a fresh process gets the
// amounts in its environment (BENCH_SLOWER_MS, BENCH_WAIT_MS) and arms them
// itself (armFromEnvironment) around its measured path.
// ---------------------------------------------------------------------------

namespace bench {

constexpr const char* kSlowerShareVariable = "BENCH_SLOWER";
constexpr const char* kSlowerMsVariable = "BENCH_SLOWER_MS";
constexpr const char* kWaitVariable = "BENCH_WAIT";
constexpr const char* kWaitMsVariable = "BENCH_WAIT_MS";
constexpr const char* kSlowerInVariable = "BENCH_SLOWER_IN";

inline double nonNegativeFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? std::max(0.0, std::atof(value)) : 0.0;
}

// The share asked for by BENCH_SLOWER; 0 when none is.
inline double slowerShare()
{
    return nonNegativeFromEnvironment(kSlowerShareVariable);
}

// The wait asked for by BENCH_WAIT, in milliseconds; 0 when none is.
inline double waitAsked()
{
    return nonNegativeFromEnvironment(kWaitVariable);
}

// What the probe build's probe keeps (bench/probe/probe.cpp), where this
// process has it (it comes with the program's libraries): the work and the
// wait armed for the program's path. Null in any other build, and in a
// benchmark that only starts the program as a fresh process.
struct Probe {
    double* workMs = nullptr;
    double* waitMs = nullptr;
};

inline const Probe& probe()
{
    static const Probe p{static_cast<double*>(dlsym(RTLD_DEFAULT, "benchProbeWorkMs")),
                         static_cast<double*>(dlsym(RTLD_DEFAULT, "benchProbeWaitMs"))};
    return p;
}

// Whether the slowing goes into a named function of the program
// (BENCH_SLOWER_IN): then it is never spent at a paint or a timed start, only
// by the probe of the probe build, in the function named.
inline bool slowedInFunction()
{
    const char* in = std::getenv(kSlowerInVariable);
    return in && *in;
}

// How many times the armed slowing was spent in the named function so far,
// in this process or in the fresh ones it started: the probe adds a byte to
// the file BENCH_PROBE_SPENT_FILE names at each (a file of this run's own,
// named for the processes it starts on the first call).
inline long spentInFunction()
{
    struct SpentFile {
        QString path = QDir(memoryFolder()).filePath(QStringLiteral("bench-spent-%1").arg(getpid()));
        SpentFile()
        {
            QFile::remove(path);
            qputenv("BENCH_PROBE_SPENT_FILE", QFile::encodeName(path));
        }
        ~SpentFile() { QFile::remove(path); }
    };
    static const SpentFile file;
    return long(QFileInfo(file.path).size());
}

// The processor work and the wait to add to the program's path now running:
// set by judge() around the program's side of each round, 0 otherwise (and
// always for the floor). In the probe build they are the probe's own, which
// it spends at the named function's entry. A benchmark starting the program as
// a fresh process passes them to the child (BENCH_SLOWER_MS, BENCH_WAIT_MS).
inline double& armedSlowerMs()
{
    static double ms = 0;
    return probe().workMs ? *probe().workMs : ms;
}

inline double& armedWaitMs()
{
    static double ms = 0;
    return probe().waitMs ? *probe().waitMs : ms;
}

// Spends what is armed, here, unless the named function takes it: the work,
// then the wait. It stays armed: a program's side that shows a window before
// the one it measures (a paper opened before its hand-in) spends it there
// too, and still in the path it measures.
inline void spendArmed()
{
    if (slowedInFunction())
        return;
    spendProcessorMs(armedSlowerMs());
    if (const double ms = armedWaitMs(); ms > 0)
        QThread::usleep((unsigned long)(ms * 1e3));
}

// Work of a program's side outside its timed span (a window opened before
// the click that is timed): nothing armed is spent in it, so that a named
// function entered there first does not take the slowing meant for the span.
class Untimed {
public:
    Untimed() : workMs_(armedSlowerMs()), waitMs_(armedWaitMs())
    {
        armedSlowerMs() = 0;
        armedWaitMs() = 0;
    }
    ~Untimed()
    {
        armedSlowerMs() = workMs_;
        armedWaitMs() = waitMs_;
    }
    Untimed(const Untimed&) = delete;
    Untimed& operator=(const Untimed&) = delete;

private:
    double workMs_, waitMs_;
};

// One round made of `times` paths, their times summed: for a path of a few
// milliseconds whose floor takes one or two, a round of one path is judged
// mostly on the floor's noise. What a proof arms for the round is spent as a
// slower program would spend it, on every path: each its share of the
// processor work, and the whole wait (a wait in a handler is met each time).
// A figure judged so says how many paths its round runs (Rounds::paths), and
// may wait that many paths' most beyond its floor.
inline Times repeated(int times, const std::function<Times(int)>& path)
{
    const double workMs = armedSlowerMs(), waitMs = armedWaitMs();
    Times sum{0, 0, 0};
    for (int k = 0; k < times; ++k) {
        armedSlowerMs() = workMs / times;
        armedWaitMs() = waitMs;
        const Times t = path(k);
        sum.wallMs += t.wallMs;
        sum.cpuMs += t.cpuMs;
        sum.waitMs += t.waitMs;
    }
    return sum;
}

// In a program started fresh by a benchmark: arms the work and the wait its
// parent asked for (BENCH_SLOWER_MS, BENCH_WAIT_MS) for the path that starts
// now; `on` false disarms both.
inline void armFromEnvironment(bool on = true)
{
    armedSlowerMs() = on ? nonNegativeFromEnvironment(kSlowerMsVariable) : 0;
    armedWaitMs() = on ? nonNegativeFromEnvironment(kWaitMsVariable) : 0;
}

// In a program started fresh by a benchmark whose whole run is the measured
// path: the slowing its parent asked for, armed at its start when it goes into
// a named function, else spent by spendSlowerAtPaint at its window's first
// paint.
inline void armAtStartFromEnvironment()
{
    if (slowedInFunction())
        armFromEnvironment();
}

inline void spendSlowerAtPaint()
{
    if (slowedInFunction())
        return;
    armFromEnvironment();
    spendArmed();
}

} // namespace bench

namespace bench {

// The environment of a fresh process started now: the slowing armed now for
// the program's side (BENCH_SLOWER_MS, BENCH_WAIT_MS), none for a floor.
inline QProcessEnvironment slowedEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {kSlowerMsVariable, kWaitMsVariable})
        environment.remove(QString::fromLatin1(variable));
    if (armedSlowerMs() > 0)
        environment.insert(QString::fromLatin1(kSlowerMsVariable), QString::number(armedSlowerMs()));
    if (armedWaitMs() > 0)
        environment.insert(QString::fromLatin1(kWaitMsVariable), QString::number(armedWaitMs()));
    return environment;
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
    child.setProcessEnvironment(slowedEnvironment());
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
    const Times times = paintedAfter(start, widget, spendArmed);
    settle();
    return times;
}

// A plain window drawn from `notes`, made and shown until painted, then
// deleted: the floor of a window shown for the first time. `first`, where
// given, is the plain work the path does before it makes the window, on the
// same thread, timed with it.
inline Times plainWindowTimes(const plain::WindowNotes& notes, const std::function<void()>& first = {})
{
    std::unique_ptr<QWidget> w;
    const Times times = untilPainted(
        [&] {
            if (first)
                first();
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

// The load below which a machine counts as quiet, for a figure with a target
// per load band: report.py's quiet band ends there too.
constexpr double kQuietLoad = 2;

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

    // The target of a figure whose ratio moves with the machine's load: `quiet`
    // when this run started at a load below kQuietLoad, else `busier`.
    double byLoad(double quiet, double busier) const
    {
        return loadAtStart_ >= 0 && loadAtStart_ < kQuietLoad ? quiet : busier;
    }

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
    const Schedule atStart = threadSchedule();
    QElapsedTimer t;
    t.start();
    const double cpuAtStart = processor();
    spendArmed();
    work();
    const double wallMs = t.nsecsElapsed() / 1e6;
    return {wallMs, processor() - cpuAtStart, idleMs(wallMs, atStart, threadSchedule())};
}

} // namespace bench

// ---------------------------------------------------------------------------
// The judge: one rule for every judged figure of every benchmark.
//
// A figure is the program's path (a window shown and painted, a click to its
// repaint, a file written) against its floor, the same result made by plain
// Qt. judge() runs them in paired rounds, the side that goes first turning
// from round to round, and judges two things of each round:
//   - the ratio of the program's processor time to the floor's: processor
//     time of the thread that paints (threadCpuMs, as untilPainted and timed
//     measure it) or, for a fresh process, the child's own (its rusage), so
//     that what other processes do on the machine weighs little;
//   - the time the program's thread waited without working (Times::waitMs:
//     the clock's time less its processor time and less its wait for a
//     processor) beyond the floor's, in milliseconds: a path that sleeps,
//     waits on a lock or another thread, spends no processor time on it.
// The wall times are printed beside. For each, the median of the rounds and
// its bounds at 99 % confidence (medianInterval) decide: within when the
// upper bound is at most the target, over when the lower bound is above it;
// otherwise more rounds are run, up to the most, and then the median decides.
// The figure is over when either is. Each side is a callable returning its
// Times:
//
//     bench::Targets targets(argc, argv);
//     bench::judge(targets, "first show of the results window", 2.4,
//                  [&] { return bench::untilPainted([&] { results.Show(); }, [&] { return &results; }); },
//                  [&] { return bench::untilPainted([&] { plain.show(); }, [&] { return &plain; }); });
//     ...
//     return targets.verdict();
//
// The program's side must take its times with untilPainted or timed (or, in
// a fresh process, arm the slowing from its environment), so that BENCH_SLOWER
// and BENCH_WAIT reach it.
// ---------------------------------------------------------------------------
namespace bench {

// The most a program's path may wait without working beyond its floor, in
// milliseconds (a round of several paths, that many times this): what the
// window system's answers vary by, well below a wait a candidate would notice.
constexpr double kMostExtraWaitMs = 5;

// How many rounds: the first batch, the rounds added while the bounds leave
// the verdict open, and the most. The short run takes two rounds, one in each
// order. With them, how many paths a round runs on each side (repeated), each
// of which may wait kMostExtraWaitMs beyond its floor's.
struct Rounds {
    int first = 21, more = 20, most = 201;
    int paths = 1;

    double mostExtraWaitMs() const { return paths * kMostExtraWaitMs; }
};

constexpr double kBoundsAlpha = 0.005; // on each side: the bounds hold with 99 % confidence

struct Judgement {
    int rounds = 0;
    MedianInterval ratio;     // the rounds' processor ratios
    MedianInterval extraWait; // the rounds' waits beyond the floor's (ms); none when not measured
    bool waitsMeasured = false;
    double wallRatio = 0;                      // median of the rounds' wall ratios
    double programCpuMs = 0, floorCpuMs = 0;   // medians
    double programWallMs = 0, floorWallMs = 0; // medians
    double programWaitMs = 0, floorWaitMs = 0; // medians
    double slowerMs = 0;                       // processor work added to each program path
    double waitMs = 0;                         // wait added to each program path
    int slowedInFunction = 0;                  // program rounds whose slowing the named function spent
    bool over = false, waitOver = false;
};

inline const char* restsOn(Place place)
{
    return place == Place::Within ? "by its upper bound"
           : place == Place::Over ? "by its lower bound"
                                  : "by the median, the bounds leaving it open";
}

// One round's program path and floor, in the order the rounds take them:
// the program first in even rounds, the floor first in odd ones, so that
// neither always finds the processor as the other left it.
inline std::pair<Times, Times> inTurn(int round, const std::function<Times()>& program,
                                      const std::function<Times()>& floor)
{
    if (round % 2 == 0) {
        const Times p = program();
        return {p, floor()};
    }
    const Times f = floor();
    return {program(), f};
}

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
    const bool inFunction = slowedInFunction();
    if (share > 0) {
        // The path's own processor median first, unslowed, as the rounds run
        // it: beside its floor, in turn. Run back to back, a path finds the
        // processor warm from itself and can cost a fifth less than between
        // its floors, and a quarter of that would slow the rounds by a fifth.
        std::vector<double> cpu;
        for (int i = 0; i < (full ? 7 : 1); ++i)
            cpu.push_back(inTurn(i, program, floor).first.cpuMs);
        j.slowerMs = share * median(cpu);
    }
    j.waitMs = waitAsked();
    std::vector<double> ratios, wallRatios, extraWaits, programCpu, floorCpu, programWall, floorWall, programWait,
        floorWait;
    bool waitsKnown = true;
    if (inFunction)
        spentInFunction(); // its file named before the first program path
    const auto runProgram = [&] {
        armedSlowerMs() = j.slowerMs;
        armedWaitMs() = j.waitMs;
        const long spent = spentInFunction();
        const Times t = program();
        j.slowedInFunction += spentInFunction() > spent;
        armedSlowerMs() = 0;
        armedWaitMs() = 0;
        return t;
    };
    const int most = full ? std::max(rounds.first, rounds.most) : 2;
    Place place = Place::Undecided, waitPlace = Place::Undecided;
    for (int batch = full ? rounds.first : 2; batch > 0; batch = std::min(rounds.more, most - int(ratios.size()))) {
        for (int end = int(ratios.size()) + batch; int(ratios.size()) < end;) {
            const auto [p, f] = inTurn(int(ratios.size()), runProgram, floor);
            ratios.push_back(p.cpuMs / f.cpuMs);
            wallRatios.push_back(p.wallMs / f.wallMs);
            programCpu.push_back(p.cpuMs);
            floorCpu.push_back(f.cpuMs);
            programWall.push_back(p.wallMs);
            floorWall.push_back(f.wallMs);
            waitsKnown = waitsKnown && !std::isnan(p.waitMs) && !std::isnan(f.waitMs);
            if (waitsKnown) {
                extraWaits.push_back(p.waitMs - f.waitMs);
                programWait.push_back(p.waitMs);
                floorWait.push_back(f.waitMs);
            }
        }
        j.ratio = medianInterval(ratios, kBoundsAlpha);
        place = bench::place(j.ratio, target);
        if (waitsKnown) {
            j.extraWait = medianInterval(extraWaits, kBoundsAlpha);
            waitPlace = bench::place(j.extraWait, rounds.mostExtraWaitMs(), 1);
        }
        const bool decided = place != Place::Undecided && (!waitsKnown || waitPlace != Place::Undecided);
        if (!full || decided || rounds.more <= 0 || notJudgedBecause)
            break;
    }
    j.rounds = int(ratios.size());
    j.wallRatio = median(wallRatios);
    j.programCpuMs = median(programCpu);
    j.floorCpuMs = median(floorCpu);
    j.programWallMs = median(programWall);
    j.floorWallMs = median(floorWall);
    j.waitsMeasured = waitsKnown;
    j.over = place == Place::Over || (place == Place::Undecided && shown(j.ratio.median, 2) > target);
    if (waitsKnown) {
        j.programWaitMs = median(programWait);
        j.floorWaitMs = median(floorWait);
        j.waitOver = waitPlace == Place::Over ||
                     (waitPlace == Place::Undecided && shown(j.extraWait.median, 1) > rounds.mostExtraWaitMs());
    }
    std::printf("%s: processor ratio %.2f (99 %%: %.2f to %.2f; %d rounds), program %.2f ms, floor %.2f ms; "
                "wall ratio %.2f (%.2f ms, %.2f ms)",
                figure.c_str(), j.ratio.median, j.ratio.lower, j.ratio.upper, j.rounds, j.programCpuMs, j.floorCpuMs,
                j.wallRatio, j.programWallMs, j.floorWallMs);
    if (waitsKnown)
        std::printf("; waited without working %.1f ms beyond the floor (99 %%: %.1f to %.1f), program %.1f ms, "
                    "floor %.1f ms",
                    j.extraWait.median, j.extraWait.lower, j.extraWait.upper, j.programWaitMs, j.floorWaitMs);
    else
        std::printf("; waits not measured");
    if (j.slowerMs > 0)
        std::printf("; slowed by %.2f ms of processor work (BENCH_SLOWER=%g)", j.slowerMs, share);
    if (j.waitMs > 0)
        std::printf("; slowed by a wait of %.1f ms (BENCH_WAIT)", j.waitMs);
    if (inFunction && (j.slowerMs > 0 || j.waitMs > 0)) {
        std::printf("; in %s, entered in %d of %d program rounds", std::getenv(kSlowerInVariable), j.slowedInFunction,
                    j.rounds);
    }
    if (notJudgedBecause) {
        std::printf("; printed, not judged: %s\n", notJudgedBecause);
        std::fflush(stdout);
        j.over = j.waitOver = false;
        return j;
    }
    if (full) {
        std::printf("; target %g: %s, %s", target, j.over ? "over" : "within", restsOn(place));
        if (waitsKnown)
            std::printf("; waits (most %g ms beyond the floor): %s, %s", rounds.mostExtraWaitMs(),
                        j.waitOver ? "over" : "within", restsOn(waitPlace));
        std::printf("\n");
    } else {
        std::printf("\n");
    }
    std::fflush(stdout);
    targets.note(figure, j.over || j.waitOver);
    return j;
}

} // namespace bench
