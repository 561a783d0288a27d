// Measures, in one run, the cold start of the program to its main menu painted
// against the start of a plain Qt program that draws what the menu draws --
// its picture, its buttons, lines and link labels, with their texts, faces,
// colours and sizes, built from plain Qt widgets with the Chinese face named
// directly -- and the peak memory of the menu against an empty Qt Widgets
// window. The plain menu is the floor: it pays what drawing the menu costs
// any program (the picture read and decoded, the controls made and polished,
// each face loaded and its first lines shaped), so what the menu costs beyond
// it is what this program adds. Beside it stand the ratios to a bare
// one-label window (a Chinese face named directly, one line of text) and to
// the empty window.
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
#include "plain_widgets.h"
#include "shell/form59_main_menu.h"
#include "shell/startup.h"
#include <QApplication>
#include <QLabel>
#include <QTimer>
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

// What the main menu draws, made from plain Qt widgets: the window of its
// size and ground, its picture, its three big buttons and "退出" in their
// faces and colours, the five lines and the two underlined link labels.
void showPlainMenu(QWidget& w)
{
    plain::window(w, QStringLiteral("Norvane考试题库全真练习软件_全面练习版"), 491, 479);
    plain::colour(&w, QPalette::Window, 0xFBF1E4);
    auto* picture = new QLabel(&w);
    picture->setPixmap(QPixmap(QStringLiteral(":/assets/menu_picture.png")));
    picture->setGeometry(8, 0, 482, 482);
    int left = 80;
    for (const char* caption : {"考试大纲", "考点练习", "模拟考试"}) {
        plain::colour(plain::button(&w, QString::fromUtf8(caption), {left, 400, 93, 33}, plain::face(12)),
                      QPalette::Button, 0xC0FFFF);
        left += 104;
    }
    QPushButton* quit = plain::button(&w, QStringLiteral("退出"), {424, 448, 41, 25}, plain::face(9));
    plain::colour(quit, QPalette::Button, 0x0080FF);
    quit->setFocus();
    plain::rectangle(&w, 64, 384, 392, 448);
    plain::line(&w, 0, 0, 528, 1);
    const auto link = [&w](const QString& text, int x, int width, unsigned fore) {
        QLabel* label = plain::label(&w, text, {x, 456, width, 17}, plain::face(9, false, true));
        plain::colour(label, QPalette::Window, 0xFFC0C0);
        plain::colour(label, QPalette::WindowText, fore);
        label->setCursor(Qt::PointingHandCursor);
    };
    link(QStringLiteral("诺万 网址：www.example.com"), 56, 169, 0xFF0000);
    link(QStringLiteral("联系邮箱：kf@example.com"), 232, 161, 0xC00000);
    w.show();
}

// Processor work of the given milliseconds, as a slower start would do.
void spendProcessorMs(double ms)
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    const double until = now.tv_sec * 1e3 + now.tv_nsec / 1e6 + ms;
    volatile unsigned sink = 0;
    do {
        for (int i = 0; i < 10000; ++i)
            sink = sink * 31 + unsigned(i);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    } while (now.tv_sec * 1e3 + now.tv_nsec / 1e6 < until);
}

int child(const char* kind, double extraMs, int argc, char** argv)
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
        // What any program showing one line of Chinese pays.
        QLabel w(kCaption);
        w.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));
        w.resize(491, 479);
        w.installEventFilter(&watcher);
        w.show();
        return app.exec();
    }
    if (std::strcmp(kind, "plain") == 0) {
        QWidget w;
        w.installEventFilter(&watcher);
        showPlainMenu(w);
        return app.exec();
    }
    // What main() does, up to the menu on screen, and the work asked for.
    spendProcessorMs(extraMs);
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

Sample runChild(const char* self, const char* kind, double extraMs = 0)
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
        const std::string extra = std::to_string(extraMs);
        execl(self, self, "--child", kind, extra.c_str(), static_cast<char*>(nullptr));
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
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2], std::atof(argv[3]), 1, argv);
    const bool shortRun = bench::shortRun(argc, argv);
    const int most = bench::rounds(argc, argv, kFirstRounds, kMostRounds);
    bench::Targets targets(argc, argv);
    for (const char* kind : kKindNames)
        runChild(argv[0], kind); // warm the file cache for all alike
    double extraMs = 0;
    if (const char* slower = std::getenv("BENCH_STARTUP_SLOWER"); slower && !shortRun) {
        std::vector<double> menuMs;
        for (int i = 0; i < 5; ++i)
            menuMs.push_back(runChild(argv[0], "menu").ms);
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
                round[kind] = runChild(argv[0], kKindNames[kind], kind == MenuKind ? extraMs : 0);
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
