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
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool note = argc > 2 && std::strcmp(argv[1], "--note") == 0;
    const QString notesFile = note ? QString::fromLocal8Bit(argv[2]) : QString();
    QApplication app(argc, argv);
    startup::prepareRun();
    Form59& menu = forms::get<Form59>();
    bench::OnFirstPaint watcher(bench::thenQuit(note ? std::function<bool()>([&menu, &notesFile] {
        return plain::writeNotes(notesFile, {plain::noteWindow(menu)});
    })
                                                     : std::function<bool()>(bench::printStartTimes)));
    menu.installEventFilter(&watcher);
    // The work a slower start would do, when the benchmark asks for it.
    bench::slowFirstPaintFromEnvironment(&menu);
    menu.Show();
    return app.exec();
}
