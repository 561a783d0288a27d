// The floors that run as a fresh process: a program of Qt alone, none of the
// trainer's code linked, drawing windows from the notes a run of the program
// took of its own windows (bench/plain_mirror.h) and wrote to a file. It
// starts as the program starts and draws what the program drew, so that
// whatever the program's start costs beyond it is the program's own.
//
//   bench_floor show NOTES       the first window of NOTES made and shown; once its
//                                first paint is on the screen, prints the clock's
//                                time (CLOCK_MONOTONIC, ns) and the processor time
//                                used so far (us), and quits
//   bench_floor empty W H        the same for an empty window of W x H pixels
//   bench_floor bare             the same for a window of one line of Chinese
//   bench_floor chooser NOTES    a click's road through three windows of NOTES: the
//                                first shown; the second made and shown on a click,
//                                the first hidden; the third made ahead as the
//                                program makes its own, then on a click its text
//                                boxes filled and shown, the second hidden. Prints
//                                the milliseconds, processor milliseconds and
//                                milliseconds waited without working of each click
//                                until its window is painted.
//   bench_floor chooser-at-once NOTES
//                                the same road, the third window's click made on the
//                                turn after the second's first paint: the third is
//                                made then, filled and shown. Prints the times from
//                                that turn until the third is painted.
#include "clocks.h"
#include "plain_floor.h"
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::vector<plain::WindowNotes> notesOrExit(const char* path, size_t windows)
{
    std::vector<plain::WindowNotes> notes = plain::readNotes(QString::fromLocal8Bit(path));
    if (notes.size() < windows) {
        std::fprintf(stderr, "bench_floor: %s holds no notes of %zu windows\n", path, windows);
        std::exit(2);
    }
    return notes;
}

int chooserRoad(const char* path, bool atOnce)
{
    const std::vector<plain::WindowNotes> notes = notesOrExit(path, 3);
    std::unique_ptr<QWidget> first = plain::makeWindow(notes[0]);
    first->show();
    bench::waitUntilPainted(*first);
    bench::settle();
    std::unique_ptr<QWidget> second;
    if (atOnce) {
        second = plain::makeWindow(notes[1]);
        second->show();
        first->hide();
        bench::waitUntilPainted(*second);
        std::unique_ptr<QWidget> third;
        const bench::Times toThird = bench::paintedAfter(
            [&] {
                third = plain::makeWindow(notes[2], false);
                plain::fillTextBoxes(*third, notes[2]);
                third->show();
                second->hide();
            },
            [&] { return third.get(); });
        std::printf("%f %f %f\n", toThird.wallMs, toThird.cpuMs, toThird.waitMs);
        return 0;
    }
    const bench::Times toSecond = bench::paintedAfter(
        [&] {
            second = plain::makeWindow(notes[1]);
            second->show();
            first->hide();
        },
        [&] { return second.get(); });
    // While the second window is read, the third is made ahead.
    std::unique_ptr<QWidget> third = plain::makeWindow(notes[2], false);
    plain::makeAhead(*third);
    bench::settle();
    const bench::Times toThird = bench::paintedAfter(
        [&] {
            plain::fillTextBoxes(*third, notes[2]);
            third->show();
            second->hide();
        },
        [&] { return third.get(); });
    std::printf("%f %f %f %f %f %f\n", toSecond.wallMs, toSecond.cpuMs, toSecond.waitMs, toThird.wallMs, toThird.cpuMs,
                toThird.waitMs);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    bench::OnFirstPaint watcher(bench::thenQuit(bench::printStartTimes));
    if (argc > 2 && std::strcmp(argv[1], "show") == 0) {
        const std::vector<plain::WindowNotes> notes = notesOrExit(argv[2], 1);
        std::unique_ptr<QWidget> w = plain::makeWindow(notes[0]);
        w->installEventFilter(&watcher);
        w->show();
        return app.exec();
    }
    if (argc > 3 && std::strcmp(argv[1], "empty") == 0) {
        QWidget w;
        w.resize(std::atoi(argv[2]), std::atoi(argv[3]));
        w.installEventFilter(&watcher);
        w.show();
        return app.exec();
    }
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        // What any program showing one line of Chinese pays.
        QLabel w(QStringLiteral("计算机应用基础全真练习"));
        w.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));
        w.resize(491, 479);
        w.installEventFilter(&watcher);
        w.show();
        return app.exec();
    }
    if (argc > 2 && std::strcmp(argv[1], "chooser") == 0)
        return chooserRoad(argv[2], false);
    if (argc > 2 && std::strcmp(argv[1], "chooser-at-once") == 0)
        return chooserRoad(argv[2], true);
    std::fprintf(stderr, "usage: bench_floor show NOTES | empty W H | bare | chooser NOTES | chooser-at-once NOTES\n");
    return 2;
}
