// Measures, in one run, the cold start of the program to its main menu painted
// against the start of a plain Qt program that draws what the menu draws, and
// the peak memory of the menu against an empty Qt Widgets window. The plain
// menu is the floor: bench_floor, a program of Qt alone, draws it from the
// notes a run of the program took of its menu as painted (bench/plain_mirror.h:
// its picture, its buttons, lines and link labels, with their texts, faces,
// colours and sizes), written once to a temporary file before the rounds. It
// pays what drawing the menu costs any program (the notes and the picture
// read and decoded, the controls made and polished, each face loaded and its
// first lines shaped), so what the menu costs beyond it is what this program
// adds. The menu starts from bench_start_menu, which links what the program
// links and runs the program's own run (startup::run, the whole of its
// main()), so that a slower start anywhere in the program is inside the figure. The peak memory of the menu and of an
// empty window (started from bench_floor) is printed beside.
//
// Each start is a fresh process, made 100 ms after the previous one ended,
// timed from the fork to the end of its first paint (the paint put on the
// screen), with the processor time it used by then (its rusage), and the time
// its main thread waited without working. Measured by bench::Figures.
//
//   bench_startup [--samples K | --short]        (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The programs a start is made of, beside this one: the program's start and
// the floor, which links Qt alone.
std::string sibling(const char* name)
{
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, size_t(n)) : std::string();
    dir = dir.substr(0, dir.rfind('/') + 1);
    return dir + name;
}

// The menu's notes, written once by a run of the program: what the plain menu draws.
std::string notesFile;

struct Sample {
    double ms;     // fork to the first paint on the screen
    double cpuMs;  // processor time of the process by then
    double waitMs; // time its main thread waited without working by then
    double maxMiB; // peak memory of the whole run

    bench::Times times() const { return {ms, cpuMs, waitMs}; }
};

// The command line of a start of the given kind.
std::vector<std::string> command(const char* kind)
{
    if (std::strcmp(kind, "menu") == 0)
        return {sibling("bench_start_menu")};
    if (std::strcmp(kind, "plain") == 0)
        return {sibling("bench_floor"), "show", notesFile};
    if (std::strcmp(kind, "empty") == 0)
        return {sibling("bench_floor"), "empty", "491", "479"};
    return {sibling("bench_floor"), kind};
}

constexpr long kSettleNs = 100'000'000;

Sample runChild(const char* kind)
{
    const std::vector<std::string> args = command(kind);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    // The previous start's end still keeps the display server busy for some
    // milliseconds, which a start made at once meets as a wait of its own (and
    // a start that sleeps first does not): every start is made on a settled
    // machine, as a candidate's is.
    const timespec settle{0, kSettleNs};
    nanosleep(&settle, nullptr);
    const long long start = bench::monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    char text[128] = {};
    size_t got = 0;
    for (ssize_t n; got < sizeof text - 1 && (n = read(out[0], text + got, sizeof text - 1 - got)) > 0;)
        got += size_t(n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    long long painted = 0, cpu = 0, threadCpu = 0, threadDelay = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text, "%lld %lld %lld %lld", &painted, &cpu, &threadCpu, &threadDelay) != 4) {
        std::fprintf(stderr, "child %s failed\n", kind);
        std::exit(1);
    }
    // The child's main thread is the one forked here: its schedule counts from the fork.
    const double ms = (painted - start) / 1e6;
    const double waitMs = threadCpu < 0 ? std::numeric_limits<double>::quiet_NaN()
                                        : std::max(0.0, ms - threadCpu / 1e3 - threadDelay / 1e3);
    return {ms, cpu / 1e3, waitMs, usage.ru_maxrss / 1024.0};
}

// The menu as a run of the program paints it, noted into a temporary file.
bool noteMenu(const std::string& file)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string program = sibling("bench_start_menu");
        execl(program.c_str(), program.c_str(), "--note", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Figures figures(argc, argv);
    QTemporaryDir notesDir;
    notesFile = notesDir.filePath(QStringLiteral("menu.notes")).toStdString();
    if (!notesDir.isValid() || !noteMenu(notesFile)) {
        std::fprintf(stderr, "the menu could not be noted for its floor\n");
        return 1;
    }
    for (const char* kind : {"empty", "plain", "menu"})
        runChild(kind); // warm the file cache for all alike
    std::vector<double> menuMiB, emptyMiB;
    for (int i = 0; i < std::min(5, figures.samples()); ++i)
        emptyMiB.push_back(runChild("empty").maxMiB);
    // A fresh start moves by several per cent from one to the next (where the
    // loader and the file cache find things): a round makes three of each.
    constexpr int kStarts = 3;
    figures.measure(
        "start to the main menu painted, against the plain menu", bench::Kind::Start,
        [&menuMiB] {
            return bench::repeated(kStarts, [&menuMiB](int) {
                const Sample menu = runChild("menu");
                menuMiB.push_back(menu.maxMiB);
                return menu.times();
            });
        },
        [] { return bench::repeated(kStarts, [](int) { return runChild("plain").times(); }); }, kStarts);
    const double eMiB = bench::median(emptyMiB), mMiB = bench::median(menuMiB);
    std::printf("peak memory (median), printed, not compared: empty window %.1f MiB, main menu %.1f MiB, difference "
                "%.1f MiB\n",
                eMiB, mMiB, mMiB - eMiB);
    return figures.done();
}
