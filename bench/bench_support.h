#pragma once
// What the benchmarks share: the desktop services faked, the times of a path
// until a window's first paint or of work that paints nothing, and the rounds
// every figure is measured in (bench::Figures, at the end), printed one JSON
// line a round for bench/compare.py, which judges one build against another.
#include "clocks.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "plain_floor.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "shell/startup.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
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
#include <vector>

namespace bench {

// A folder in memory (/dev/shm, or else the runtime folder) for the files a
// benchmark writes: what the disk's state does to a write's time moves from
// run to run more than the program's own work, and the floors write to the
// same place.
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

// The program's own set-up of a run (startup::prepareRun: its fonts, Qt's
// catalogue, its desktop services, the check after every hide that ends the
// run once none of its windows is up), with the folders its real services
// make in `home`, not the user's.
struct ProgramSetUp {
    explicit ProgramSetUp(const QString& home)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/cache")));
        startup::prepareRun();
    }
};

// What a window benchmark runs in: the application set up as the program sets
// up its run, then the desktop faked around the real file system. A plain
// window stays up for the whole run: while a candidate works one of the
// program's windows always is, and the rounds hide them all between paths.
struct WindowRun {
    WindowRun(int& argc, char** argv) : app(argc, argv)
    {
        desk.resize(120, 40);
        desk.show();
        waitUntilPainted(desk);
        settle();
    }
    QTemporaryDir home{memoryFolder() + QStringLiteral("/bench-home-XXXXXX")};
    QApplication app;
    ProgramSetUp setUp{home.path()};
    FakeDesktop desktop;
    QWidget desk;
};

// The times from start() until the widget that widget() names, once start()
// has run, is painted; what the paint left pending is done after.
inline Times untilPainted(const std::function<void()>& start, const std::function<QWidget*()>& widget)
{
    const Times times = paintedAfter(start, widget);
    settle();
    return times;
}

// A plain window drawn from `notes`, shown until painted, then deleted: the
// floor of a window shown. Made inside the times (a window shown for the
// first time), or with `madeAhead` before them and settled (a window the
// program makes while the candidate works, shown later); `first`, where
// given, is the plain work the path does before it shows the window, on the
// same thread, timed with it.
inline Times plainWindowTimes(const plain::WindowNotes& notes, bool madeAhead = false,
                              const std::function<void()>& first = {})
{
    std::unique_ptr<QWidget> w;
    if (madeAhead) {
        w = plain::makeWindow(notes);
        settle();
    }
    const Times times = untilPainted(
        [&] {
            if (first)
                first();
            if (!w)
                w = plain::makeWindow(notes);
            w->show();
        },
        [&] { return w.get(); });
    w.reset();
    settle();
    return times;
}

// The times of work that paints nothing, from its start to its end, in the
// processor time of the calling thread or, with `processor` processCpuMs, of
// the whole process.
inline Times timed(const std::function<void()>& work, double (*processor)() = threadCpuMs)
{
    const Stopwatch watch(processor);
    work();
    return watch.elapsed();
}

// Two paths' times, one after the other.
inline Times operator+(const Times& a, const Times& b)
{
    return {a.wallMs + b.wallMs, a.cpuMs + b.cpuMs, a.waitMs + b.waitMs};
}

// One round made of `times` paths, their times summed: for a path of a few
// milliseconds, a round of one would be mostly noise. A figure measured so
// says how many paths its round runs (Figures::measure).
inline Times repeated(int times, const std::function<Times(int)>& path)
{
    Times sum{0, 0, 0};
    for (int k = 0; k < times; ++k)
        sum = sum + path(k);
    return sum;
}

// The floor of reading content: the same files read and parsed plainly, as
// JSON documents.
inline Times plainJsonReading(const QStringList& files)
{
    return timed([&files] {
        for (const QString& path : files) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly) || QJsonDocument::fromJson(f.readAll()).isNull()) {
                std::fprintf(stderr, "%s is not a JSON document\n", qPrintable(path));
                std::exit(1);
            }
        }
    });
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs `program` with `arguments` as a fresh process and returns the numbers
// it printed; nothing when it did not end cleanly within `timeoutMs`.
inline std::optional<std::vector<double>> freshRun(const QString& program, const QStringList& arguments,
                                                   int timeoutMs = 120000)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForFinished(timeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    std::vector<double> out;
    for (const QByteArray& field : child.readAllStandardOutput().simplified().split(' '))
        if (!field.isEmpty())
            out.push_back(field.toDouble());
    return out;
}

// What a fresh process started by a benchmark prints of the path it ran:
// clock, processor and wait milliseconds, for freshTimes.
inline void printTimes(const Times& t)
{
    std::printf("%f %f %f\n", t.wallMs, t.cpuMs, t.waitMs);
}

// Runs `program` with `arguments` as a fresh process and returns the times
// it printed (printTimes); ends this run when it failed.
inline Times freshTimes(const QString& program, const QStringList& arguments)
{
    const std::vector<double> words = freshRun(program, arguments).value_or(std::vector<double>{});
    if (words.size() != 3 || words[0] <= 0 || words[1] <= 0) {
        std::fprintf(stderr, "a fresh run (%s) failed\n", qPrintable(arguments.join(QLatin1Char(' '))));
        std::exit(1);
    }
    return {words[0], words[1], words[2]};
}

} // namespace bench

// ---------------------------------------------------------------------------
// The rounds every figure is measured in.
//
// A figure is a path of the program (a window shown and painted, a click to
// its repaint, a start to its first window painted, a file written) and its
// floor, the same result made by plain Qt. measure() runs them in rounds, the
// side that goes first turning from round to round, and prints each round as
// one line of JSON: the program's and the floor's processor time (of the
// thread that paints, or of the fresh process), their clock's time from the
// press or the start to the painted window, and the time the thread waited
// without working (Times::waitMs). It judges nothing: bench/compare.py runs
// the same benchmark built from two versions of the program in alternation
// and judges one against the other, and shows each figure's distance from its
// floor and its clock's time beside what a candidate waits for (`kind`).
//
//     bench::Figures figures(argc, argv);
//     figures.measure("first show of the results window", bench::Kind::Click,
//                     [&] { return bench::untilPainted([&] { results.Show(); }, [&] { return &results; }); },
//                     [&] { return bench::plainWindowTimes(notes); });
//     return figures.done();
//
//   NAME [--samples K] [ARGUMENT ...]   K rounds of each figure (kDefaultSamples without it)
//   NAME --short [ARGUMENT ...]         the tests' run: two rounds, one in each order
// ---------------------------------------------------------------------------
namespace bench {

// What a candidate does to meet the figure's wait: a press (a click, a key)
// or the program's start. compare.py holds what each may take.
enum class Kind { Click, Start };

constexpr int kDefaultSamples = 11;

// A figure's name as a JSON string: quotes, backslashes and control
// characters escaped, the rest (UTF-8) as it is.
inline std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A time as JSON: null where it was not measured.
inline std::string jsonNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// One round's line: the figure, its kind, how many paths a round of it runs,
// and the times of the program's path and of its floor.
inline std::string roundLine(const std::string& figure, Kind kind, int paths, int round, const Times& program,
                             const Times& floor)
{
    return "{\"figure\": " + jsonString(figure) + ", \"kind\": \"" + (kind == Kind::Start ? "start" : "click") +
           "\", \"paths\": " + std::to_string(paths) + ", \"round\": " + std::to_string(round) +
           ", \"cpu\": " + jsonNumber(program.cpuMs) + ", \"wall\": " + jsonNumber(program.wallMs) +
           ", \"wait\": " + jsonNumber(program.waitMs) + ", \"floor_cpu\": " + jsonNumber(floor.cpuMs) +
           ", \"floor_wall\": " + jsonNumber(floor.wallMs) + ", \"floor_wait\": " + jsonNumber(floor.waitMs) + "}";
}

class Figures {
public:
    Figures(int argc, char** argv)
    {
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--short") == 0)
                samples_ = 2;
            else if (std::strcmp(argv[i], "--samples") == 0 && i + 1 < argc)
                samples_ = std::max(1, std::atoi(argv[++i]));
            else
                arguments_.emplace_back(argv[i]);
        }
    }

    // The rounds each figure runs.
    int samples() const { return samples_; }

    // The benchmark's own argument `index` (those that are not the rounds'),
    // or `fallback` where there is none.
    const char* argument(size_t index, const char* fallback) const
    {
        return index < arguments_.size() ? arguments_[index].c_str() : fallback;
    }

    // Runs the figure's rounds, the program first in even rounds and the floor
    // first in odd ones, so that neither always finds the processor as the
    // other left it, and prints each. `paths` is how many paths a round runs
    // on each side (repeated).
    void measure(const std::string& figure, Kind kind, const std::function<Times()>& program,
                 const std::function<Times()>& floor, int paths = 1) const
    {
        for (int round = 0; round < samples_; ++round) {
            Times p{0, 0}, f{0, 0};
            if (round % 2 == 0) {
                p = program();
                f = floor();
            } else {
                f = floor();
                p = program();
            }
            std::printf("%s\n", roundLine(figure, kind, paths, round, p, f).c_str());
            std::fflush(stdout);
        }
    }

    // The run's exit code: measured to the end, it succeeded.
    int done() const { return 0; }

private:
    int samples_ = kDefaultSamples;
    std::vector<std::string> arguments_;
};

} // namespace bench
