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
// links and does what its main() does. Beside it stand the ratios to a bare
// one-label window (a Chinese face named directly, one line of text) and to
// the empty window, both started from bench_floor.
//
// Each start is a fresh process, timed from the fork to the end of its first
// paint (the paint put on the screen), with the processor time it used by
// then. A round starts one process of each kind, in an order that turns from
// round to round, so that the machine's state weighs on them alike; a ratio is
// the median of the rounds' own ratios, each taken between starts of the same
// round, so that a busy moment shifts both sides of a ratio. The ratio to the
// plain menu is judged by its median's bounds at 99 % confidence: within when
// the upper bound is at most the target, over when the lower bound is above
// it; otherwise more rounds are started, and once the most rounds are run the
// median decides. When the machine's load is above twice its processors, the
// run says it judged nothing and ends with bench::kNotJudged.
//
//   bench_startup [most rounds | --short]        (QT_QPA_PLATFORM=offscreen works headless)
//
// BENCH_STARTUP_SLOWER=0.15 adds processor work to each start of the menu, as
// much as that share of the menu's start takes (measured before the rounds),
// to see that a slower start is judged over.
#include "bench_support.h"
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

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
    double maxMiB; // peak memory of the whole run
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

Sample runChild(const char* kind, double extraMs = 0)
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
    const long long start = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (extraMs > 0)
            setenv("BENCH_SLOWER_MS", std::to_string(extraMs).c_str(), 1);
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
    long long painted = 0, cpu = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || std::sscanf(text, "%lld %lld", &painted, &cpu) != 2) {
        std::fprintf(stderr, "child %s failed\n", kind);
        std::exit(1);
    }
    return {(painted - start) / 1e6, cpu / 1e3, usage.ru_maxrss / 1024.0};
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

enum Kind { EmptyKind, BareKind, PlainKind, MenuKind, Kinds };
constexpr std::array<const char*, Kinds> kKindNames = {"empty", "bare", "plain", "menu"};

struct Ratios {
    std::vector<double> wall, cpu;
    double wallMedian() const { return bench::median(wall); }
    double cpuMedian() const { return bench::median(cpu); }
};

constexpr double kTarget = 1.10;
constexpr double kAlpha = 0.005; // on each side: the bounds hold with 99 % confidence
constexpr int kFirstRounds = 41, kMoreRounds = 20, kMostRounds = 201;

} // namespace

int main(int argc, char** argv)
{
    const bool shortRun = bench::shortRun(argc, argv);
    const int most = bench::rounds(argc, argv, kFirstRounds, kMostRounds);
    bench::Targets targets(argc, argv);
    QTemporaryDir notesDir;
    notesFile = notesDir.filePath(QStringLiteral("menu.notes")).toStdString();
    if (!notesDir.isValid() || !noteMenu(notesFile)) {
        std::fprintf(stderr, "the menu could not be noted for its floor\n");
        return 1;
    }
    for (const char* kind : kKindNames)
        runChild(kind); // warm the file cache for all alike
    double extraMs = 0;
    if (const char* slower = std::getenv("BENCH_STARTUP_SLOWER"); slower && !shortRun) {
        std::vector<double> menuMs;
        for (int i = 0; i < 5; ++i)
            menuMs.push_back(runChild("menu").ms);
        extraMs = std::atof(slower) * bench::median(menuMs);
        std::printf("BENCH_STARTUP_SLOWER=%s: %.1f ms of processor work added to each start of the menu (of its "
                    "%.1f ms)\n",
                    slower, extraMs, bench::median(menuMs));
    }
    std::array<std::vector<double>, Kinds> ms, cpuMs, maxMiB;
    Ratios toPlain, toBare, toEmpty;
    bench::MedianInterval wall;
    int rounds = 0;
    for (int batch = shortRun ? 1 : kFirstRounds; batch > 0; batch = std::min(kMoreRounds, most - rounds)) {
        for (int end = rounds + batch; rounds < end; ++rounds) {
            std::array<Sample, Kinds> round{};
            for (int k = 0; k < Kinds; ++k) {
                const int kind = (rounds + k) % Kinds; // each kind starts a round in turn
                round[kind] = runChild(kKindNames[kind], kind == MenuKind ? extraMs : 0);
                ms[kind].push_back(round[kind].ms);
                cpuMs[kind].push_back(round[kind].cpuMs);
                maxMiB[kind].push_back(round[kind].maxMiB);
            }
            const auto pair = [&round](Ratios& ratios, Kind base) {
                ratios.wall.push_back(round[MenuKind].ms / round[base].ms);
                ratios.cpu.push_back(round[MenuKind].cpuMs / round[base].cpuMs);
            };
            pair(toPlain, PlainKind);
            pair(toBare, BareKind);
            pair(toEmpty, EmptyKind);
        }
        wall = bench::medianInterval(toPlain.wall, kAlpha);
        if (shortRun || bench::place(wall, kTarget) != bench::Place::Undecided)
            break;
    }
    std::printf("start to first paint, medians of %d rounds (wall ms, processor ms; the empty window's starts "
                "spread %.2f, interquartile range over median):\n",
                rounds, bench::spread(ms[EmptyKind]));
    const std::array<const char*, Kinds> titles = {"empty window", "bare one-label window", "plain menu", "main menu"};
    for (int k = 0; k < Kinds; ++k)
        std::printf("  %-22s %7.1f  %7.1f\n", titles[k], bench::median(ms[k]), bench::median(cpuMs[k]));
    const bench::Place place = bench::place(wall, kTarget);
    const char* rests = place == bench::Place::Within ? "its upper bound"
                        : place == bench::Place::Over ? "its lower bound"
                                                      : "the median, the bounds leaving it open";
    const double deciding = bench::decidingFigure(wall, kTarget);
    std::printf("main menu against the plain menu (median of the rounds' ratios): wall %.2f, between %.2f and %.2f "
                "at 99%% confidence; judged by %s, %.2f%s; processor %.2f\n",
                wall.median, wall.lower, wall.upper, rests, deciding,
                targets.judge("start to the main menu against the plain menu, ratio", deciding, kTarget),
                toPlain.cpuMedian());
    std::printf("main menu against the bare one-label window: wall %.2f, processor %.2f\n", toBare.wallMedian(),
                toBare.cpuMedian());
    std::printf("main menu against the empty window: wall %.2f, processor %.2f\n", toEmpty.wallMedian(),
                toEmpty.cpuMedian());
    const double eMiB = bench::median(maxMiB[EmptyKind]), mMiB = bench::median(maxMiB[MenuKind]);
    std::printf("peak memory (median): empty window %.1f MiB, main menu %.1f MiB, difference %.1f MiB%s\n", eMiB, mMiB,
                mMiB - eMiB, targets.judge("peak memory of the main menu, MiB more", mMiB - eMiB, 10, 1));
    return targets.verdict();
}
