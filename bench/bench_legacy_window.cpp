// Measures, in one run, the older paper's operation window opened on set 9,
// the set with the largest folder reset (three folders deleted with the
// candidate's work in them, seven made): its load (reset and rows 11 to 29)
// and its first paint, against an empty window of the same size. The
// services are fakes over a temporary root (TMPDIR chooses its disk).
// Reported as medians and as their ratio.
//
//   bench_legacy_window [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/store.h"
#include "legacy/form63_legacy_operation.h"
#include "mockexam/form10_set_chooser.h"
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Set 9's folders as a candidate leaves them: work in each, some of it hidden.
void leaveWork(platform::FileSystem& fs)
{
    for (const char* folder :
         {"HNWQMW\\QWEGGH\\done", "ASERTU\\YHGWQ\\WWERX\\x", "ASERTU\\BBNWER", "FOREST\\KKUPQ\\y"}) {
        const QString path = QStringLiteral("c:\\exam\\1501001\\") + QLatin1String(folder);
        QDir().mkpath(fs.map(path));
        for (const char* file : {"/a.txt", "/.hidden.txt"}) {
            QFile f(fs.map(path) + QLatin1String(file));
            if (f.open(QIODevice::WriteOnly))
                f.write("work\n");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 3, 21);
    bench::Targets targets(argc, argv);
    forms::get<Form10>().Combo1->setText(QStringLiteral("第9套"));

    std::vector<double> window, empty;
    for (int r = 0; r < run.rounds; ++r) {
        forms::unload<Form63>();
        leaveWork(run.desktop.fileSystem);
        bench::settle();
        window.push_back(
            bench::msUntilPainted([] { forms::get<Form63>().Show(); }, [] { return &forms::get<Form63>(); }));
        empty.push_back(bench::emptyWindowMs(9285, 3780));
    }
    if (!run.desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the load showed messages: %s\n", qPrintable(run.desktop.messageBox.shown.first().text));
        return 1;
    }
    const bool rows = !Module1::sheet().QuestionStem()[29].isEmpty();
    const double windowMs = bench::median(window);
    const double emptyMs = bench::median(empty);
    std::printf("set 9 loaded and painted (rows 11-29 %s) %8.3f ms\n", rows ? "written" : "absent: no set file",
                windowMs);
    std::printf("empty window of the same size          %8.3f ms\n", emptyMs);
    std::printf("ratio                                  %8.1f%s\n", windowMs / emptyMs,
                targets.judge("set 9 loaded and painted, ratio", windowMs / emptyMs, 4));
    forms::resetForTests();
    return targets.verdict();
}
