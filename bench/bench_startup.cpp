// Measures, in one run, the cold start of the program to its main menu painted
// against the start of a window of the menu's size holding one Chinese label,
// painted, and the peak memory of the menu against an empty Qt Widgets window.
// The label window pays what every window with text pays and the empty one
// does not (the font list read, the Chinese face loaded, its first line
// shaped), so the menu is judged against it. Beside it stand the ratios to a
// bare one-label window (a Chinese face named directly, none of the program's
// set-up) and to the empty window.
//
// Each start is a fresh process, timed from the fork to the end of its first
// paint (the paint put on the screen), with the processor time it used by
// then. A round starts one process of each kind, in an order that turns from
// round to round, so that the machine's state weighs on them alike; a ratio is
// the median of the rounds' own ratios, each taken between starts of the same
// round, so that a busy moment shifts both sides of a ratio. The ratio to the
// one-label window is judged by the lower bound of its median at 99 %
// confidence: "over" means this run shows the start slower than the target.
//
//   bench_startup [rounds | --short]        (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "shell/form59_main_menu.h"
#include "shell/startup.h"
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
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

long long cpuUs(const rusage& usage)
{
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}

// After the watched window's first paint, once it is on the screen, writes
// the time and the processor time used so far to standard output and quits.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: it runs once the paint has been put on the screen.
            QTimer::singleShot(0, qApp, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%lld %lld\n", monotonicNs(), cpuUs(usage));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

const QString kCaption = QStringLiteral("计算机应用基础全真练习");

int child(const char* kind, int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint watcher;
    if (std::strcmp(kind, "empty") == 0) {
        QWidget w;
        w.resize(491, 479);
        w.installEventFilter(&watcher);
        w.show();
        return app.exec();
    }
    if (std::strcmp(kind, "bare") == 0) {
        // What any program showing one line of Chinese pays: a Chinese face
        // named directly, none of this program's set-up.
        QLabel w(kCaption);
        w.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));
        w.resize(491, 479);
        w.installEventFilter(&watcher);
        w.show();
        return app.exec();
    }
    if (std::strcmp(kind, "label") == 0) {
        // Text in the menu's own face, with the fonts as the program has them.
        bench::prepareWindows();
        QLabel w(kCaption);
        w.setFont(appearance::font("宋体", 9));
        w.resize(491, 479);
        w.installEventFilter(&watcher);
        w.show();
        return app.exec();
    }
    // What main() does, up to the menu on screen.
    startup::prepareRun();
    Form59& menu = forms::get<Form59>();
    menu.installEventFilter(&watcher);
    menu.Show();
    return app.exec();
}

struct Sample {
    double ms;     // fork to the first paint on the screen
    double cpuMs;  // processor time of the process by then
    double maxMiB; // peak memory of the whole run
};

Sample runChild(const char* self, const char* kind)
{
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
        execl(self, self, "--child", kind, static_cast<char*>(nullptr));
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

enum Kind { EmptyKind, BareKind, LabelKind, MenuKind, Kinds };
constexpr std::array<const char*, Kinds> kKindNames = {"empty", "bare", "label", "menu"};

struct Ratios {
    std::vector<double> wall, cpu;
    double wallMedian() const { return bench::median(wall); }
    double cpuMedian() const { return bench::median(cpu); }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2], 1, argv);
    const int rounds = bench::rounds(argc, argv, 1, 61);
    bench::Targets targets(argc, argv);
    for (const char* kind : kKindNames)
        runChild(argv[0], kind); // warm the file cache for all alike
    std::array<std::vector<double>, Kinds> ms, cpuMs, maxMiB;
    Ratios toLabel, toBare, toEmpty;
    for (int i = 0; i < rounds; ++i) {
        std::array<Sample, Kinds> round{};
        for (int k = 0; k < Kinds; ++k) {
            const int kind = (i + k) % Kinds; // each kind starts a round in turn
            round[kind] = runChild(argv[0], kKindNames[kind]);
            ms[kind].push_back(round[kind].ms);
            cpuMs[kind].push_back(round[kind].cpuMs);
            maxMiB[kind].push_back(round[kind].maxMiB);
        }
        const auto pair = [&round](Ratios& ratios, Kind base) {
            ratios.wall.push_back(round[MenuKind].ms / round[base].ms);
            ratios.cpu.push_back(round[MenuKind].cpuMs / round[base].cpuMs);
        };
        pair(toLabel, LabelKind);
        pair(toBare, BareKind);
        pair(toEmpty, EmptyKind);
    }
    std::printf("start to first paint, medians of %d rounds (wall ms, processor ms):\n", rounds);
    const std::array<const char*, Kinds> titles = {"empty window", "bare one-label window", "one-label window",
                                                   "main menu"};
    for (int k = 0; k < Kinds; ++k)
        std::printf("  %-22s %7.1f  %7.1f\n", titles[k], bench::median(ms[k]), bench::median(cpuMs[k]));
    // The median sits close to its target, so a run's median alone falls on
    // either side of it by chance: the bound below which the median lies with
    // only 1 % chance is judged, the median printed beside it.
    const double wallAtLeast = bench::medianLowerBound(toLabel.wall, 0.01);
    std::printf("main menu against the one-label window (median of the rounds' ratios): wall %.2f, at least %.2f "
                "with 99%% confidence%s; processor %.2f\n",
                toLabel.wallMedian(), wallAtLeast,
                targets.judge("start to the main menu against one label, ratio at least", wallAtLeast, 1.10),
                toLabel.cpuMedian());
    std::printf("main menu against the bare one-label window: wall %.2f, processor %.2f\n", toBare.wallMedian(),
                toBare.cpuMedian());
    std::printf("main menu against the empty window: wall %.2f, processor %.2f\n", toEmpty.wallMedian(),
                toEmpty.cpuMedian());
    const double eMiB = bench::median(maxMiB[EmptyKind]), mMiB = bench::median(maxMiB[MenuKind]);
    std::printf("peak memory (median): empty window %.1f MiB, main menu %.1f MiB, difference %.1f MiB%s\n", eMiB, mMiB,
                mMiB - eMiB, targets.judge("peak memory of the main menu, MiB more", mMiB - eMiB, 10, 1));
    return targets.verdict();
}
