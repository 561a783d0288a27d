// The program's start as bench_startup times it: the program's own run
// (startup::run, the whole of its main()), in a binary that links what the
// program links and no more, so that its start loads what the program's
// loads. Before the run begins, a watcher is put on the application as soon
// as it is made (a Qt start-up routine), which sees the main menu's first
// paint; nothing of the run itself is changed. Its floor starts from
// bench_floor, which links Qt alone.
//
//   bench_start_menu               once the menu's first paint is on the screen, prints
//                                  the clock's time (CLOCK_MONOTONIC, ns), the processor
//                                  time used so far (us) and its main thread's times
//                                  (bench::printStartTimes), and quits
//   bench_start_menu --note FILE   writes the notes of the menu as it is painted
//                                  (bench/plain_mirror.h) to FILE, for its floor
#include "clocks.h"
#include "plain_mirror.h"
#include "shell/form59_main_menu.h"
#include "shell/startup.h"
#include <QCoreApplication>
#include <cstring>

namespace {

QString notesFile;

// Watches every object of the run for the main menu's first paint: once the
// paint is on the screen the times or the notes are written and the run ends.
class MenuWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            if (auto* menu = dynamic_cast<Form59*>(watched)) {
                seen_ = true;
                bench::thenQuit(
                    notesFile.isEmpty() ? std::function<bool()>(bench::printStartTimes) : std::function<bool()>([menu] {
                        return plain::writeNotes(notesFile, {plain::noteWindow(*menu)});
                    }))();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

void watchTheMenu()
{
    qApp->installEventFilter(new MenuWatcher(qApp));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--note") == 0)
        notesFile = QString::fromLocal8Bit(argv[2]);
    qAddPreRoutine(watchTheMenu);
    return startup::run(argc, argv);
}
