// The program's start as bench_startup times it: what the program's main()
// does, up to the main menu on the screen, in a binary that links what the
// program links and no more, so that its start loads what the program's
// loads. Its floor starts from bench_floor, which links Qt alone.
//
//   bench_start_menu               once the menu's first paint is on the screen, prints
//                                  the clock's time (CLOCK_MONOTONIC, ns) and the
//                                  processor time used so far (us), and quits
//   bench_start_menu --note FILE   writes the notes of the menu as it is painted
//                                  (bench/plain_mirror.h) to FILE, for its floor
#include "bench_support.h"
#include "plain_mirror.h"
#include "shell/form59_main_menu.h"
#include "shell/startup.h"
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

namespace {

// After the watched window's first paint, once it is on the screen, does
// `then` and quits.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<bool()> then) : then_(std::move(then)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: it runs once the paint has been put on the screen.
            QTimer::singleShot(0, qApp, [this] { QCoreApplication::exit(then_() ? 0 : 1); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> then_;
    bool seen_ = false;
};

bool printTimes()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long cpuUs =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("%lld %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec, cpuUs);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const bool note = argc > 2 && std::strcmp(argv[1], "--note") == 0;
    const QString notesFile = note ? QString::fromLocal8Bit(argv[2]) : QString();
    QApplication app(argc, argv);
    startup::prepareRun();
    Form59& menu = forms::get<Form59>();
    FirstPaint watcher(note ? std::function<bool()>([&menu, &notesFile] {
        return plain::writeNotes(notesFile, {plain::noteWindow(menu)});
    })
                            : std::function<bool()>(printTimes));
    menu.installEventFilter(&watcher);
    // The work a slower start would do, when the benchmark asks for it.
    bench::slowFirstPaintFromEnvironment(&menu);
    menu.Show();
    return app.exec();
}
