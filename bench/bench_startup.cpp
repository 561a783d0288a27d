// Measures, in one run, the cold start of the program to its main menu painted
// against the start of a window of the menu's size holding one Chinese label,
// painted, and the peak memory of the menu against an empty Qt Widgets window.
// The label window pays what every window with text pays and the empty one
// does not (the font list read, the Chinese face loaded, its first line
// shaped), so the menu is judged against it; the ratio to the empty window is
// printed beside it. Each start is a fresh process; the three kinds alternate
// so that the machine's state affects them alike.
//
//   bench_startup [rounds | --short]        (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "platform/services.h"
#include "shell/form59_main_menu.h"
#include "shell/startup.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Quits the application after the watched window's first paint.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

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
    if (std::strcmp(kind, "label") == 0) {
        // Text in the menu's own face, with the fonts as the program has them.
        bench::prepareWindows();
        QLabel w(QStringLiteral("计算机应用基础全真练习"));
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
    double ms;
    long maxRssKiB;
};

Sample runChild(const char* self, const char* kind)
{
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(self, self, "--child", kind, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s failed\n", kind);
        std::exit(1);
    }
    return {t.nsecsElapsed() / 1e6, usage.ru_maxrss};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2], 1, argv);
    const int rounds = bench::rounds(argc, argv, 1, 15);
    bench::Targets targets(argc, argv);
    for (const char* kind : {"empty", "label", "menu"})
        runChild(argv[0], kind); // warm the file cache for all alike
    std::vector<double> emptyMs, labelMs, menuMs, emptyKiB, menuKiB;
    for (int i = 0; i < rounds; ++i) {
        const Sample e = runChild(argv[0], "empty");
        const Sample l = runChild(argv[0], "label");
        const Sample m = runChild(argv[0], "menu");
        emptyMs.push_back(e.ms);
        labelMs.push_back(l.ms);
        menuMs.push_back(m.ms);
        emptyKiB.push_back(double(e.maxRssKiB));
        menuKiB.push_back(double(m.maxRssKiB));
    }
    const double eMs = bench::median(emptyMs), lMs = bench::median(labelMs), mMs = bench::median(menuMs);
    const double eKiB = bench::median(emptyKiB), mKiB = bench::median(menuKiB);
    std::printf("start to first paint (median of %d): one-label window %.1f ms, main menu %.1f ms, ratio %.2f%s; "
                "empty window %.1f ms, ratio %.2f\n",
                rounds, lMs, mMs, mMs / lMs,
                targets.judge("start to the main menu against one label, ratio", mMs / lMs, 1.10), eMs, mMs / eMs);
    const double moreMiB = (mKiB - eKiB) / 1024;
    std::printf("peak memory (median): empty window %.1f MiB, main menu %.1f MiB, difference %.1f MiB%s\n", eKiB / 1024,
                mKiB / 1024, moreMiB, targets.judge("peak memory of the main menu, MiB more", moreMiB, 10));
    return targets.verdict();
}
