// Measures, in one run, the older paper's operation window opened on set 9,
// the set with the largest folder reset (three folders deleted with the
// candidate's work in them, seven made), in two parts, each against what it
// is set against:
//  - the window: its load (rows 11 to 29, the reset handed to its worker
//    thread) and first paint, with its folders in memory (/dev/shm, or else
//    the runtime folder), so that it touches no disk, like the plain Qt
//    window it is set against, which draws what it draws (bench/plain_mirror.h:
//    its controls noted once before the timing, then made again from plain
//    Qt widgets and shown, round by round in turn with the window); the reset
//    is finished after the paint. The ratio to an empty window of the same
//    size, the reference this figure had before, is printed beside it;
//  - the folder reset as the load does it, on the disk of the temporary root
//    (TMPDIR chooses it), against the same deletion and creation of set 9's
//    tree done plainly on that disk; the two alternate, so that the disk's
//    load weighs on both alike.
// Reported as medians and as their ratios.
//
//   bench_legacy_window [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/exam_constants.h"
#include "common/store.h"
#include "legacy/data/folder_resets.h"
#include "legacy/folder_reset.h"
#include "legacy/form63_legacy_operation.h"
#include "mockexam/form10_set_chooser.h"
#include "plain_mirror.h"
#include "shared/candidate_folder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

namespace {

constexpr int kSet = 9;
// The window's load and paint against the plain window's: above it the work
// the load adds besides drawing (the set's rows read, the reset handed over)
// has grown by half.
constexpr double kMostWindow = 2;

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

// A folder in memory for the window's folders: the window is judged without
// the disk, as the empty window is.
QString memoryFolder()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return shm.filePath();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// Set 9's tree deleted and made again with plain Qt calls: what the disk
// itself costs, without the reset's checks, lock and letter-case matching.
double plainResetMs(const platform::FileSystem& fs)
{
    const QString base = fs.map(exam::legacyCandidateFolder()) + QLatin1Char('/');
    QElapsedTimer t;
    t.start();
    for (const folders::FolderEntry& entry : legacy::folderResets(kSet)) {
        QDir top(base + entry.paths.first());
        if (top.exists())
            top.removeRecursively();
        if (!entry.recreate)
            continue;
        for (const QString& relative : entry.paths)
            QDir().mkdir(base + QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')));
    }
    return t.nsecsElapsed() / 1e6;
}

double resetMs()
{
    QElapsedTimer t;
    t.start();
    legacy::prepareFolders(kSet);
    folders::finishFolderWork();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 3, 41);
    bench::Targets targets(argc, argv);
    bench::FakeDesktop& desktop = run.desktop;
    forms::get<Form10>().Combo1->setText(QStringLiteral("第%1套").arg(kSet));

    QTemporaryDir memoryRoot(memoryFolder() + QStringLiteral("/bench-legacy-XXXXXX"));
    platform::FileSystem memory(memoryRoot.path());
    QDir().mkpath(memoryRoot.path() + QStringLiteral("/drive_c"));
    const auto use = [&desktop](platform::FileSystem* fs) {
        platform::install(platform::Services{&desktop.messageBox, &desktop.shell, &desktop.explorer, fs});
    };

    std::vector<double> window, plainWindow, empty;
    use(&memory);
    leaveWork(memory);
    forms::get<Form63>().Show();
    bench::settle();
    folders::finishFolderWork();
    const plain::WindowNotes notes = plain::noteWindow(forms::get<Form63>());
    for (int r = 0; r < run.rounds; ++r) {
        forms::unload<Form63>();
        leaveWork(memory);
        bench::settle();
        window.push_back(
            bench::msUntilPainted([] { forms::get<Form63>().Show(); }, [] { return &forms::get<Form63>(); }));
        folders::finishFolderWork();
        empty.push_back(bench::emptyWindowMs(9285, 3780));
        std::unique_ptr<QWidget> drawn;
        plainWindow.push_back(bench::msUntilPainted(
            [&] {
                drawn = plain::makeWindow(notes);
                drawn->show();
            },
            [&] { return drawn.get(); }));
        drawn.reset();
        bench::settle();
    }
    forms::unload<Form63>();
    bench::settle();
    const bool rows = !Module1::sheet().QuestionStem()[29].isEmpty();

    use(&desktop.fileSystem);
    leaveWork(desktop.fileSystem);
    resetMs(); // makes the candidate folder; its first creation is not what a reset costs
    std::vector<double> reset, plain;
    for (int r = 0; r < run.rounds; ++r) {
        leaveWork(desktop.fileSystem);
        reset.push_back(resetMs());
        leaveWork(desktop.fileSystem);
        plain.push_back(plainResetMs(desktop.fileSystem));
    }
    if (!desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the load showed messages: %s\n", qPrintable(desktop.messageBox.shown.first().text));
        return 1;
    }
    const double windowMs = bench::median(window), emptyMs = bench::median(empty);
    const double plainMs = bench::median(plainWindow);
    const double resetMedian = bench::median(reset), plainMedian = bench::median(plain);
    const auto line = [](const char* what, double ms) { std::printf("  %-46s %8.3f ms\n", what, ms); };
    const auto ratio = [](double value, const char* beside) {
        std::printf("  %-46s %8.2f%s\n", "ratio", value, beside);
    };
    std::printf("the window, its folders in memory (rows 11-29 %s):\n", rows ? "written" : "absent: no set file");
    line("set 9 loaded and painted", windowMs);
    char drawing[80];
    std::snprintf(drawing, sizeof drawing, "plain window drawing the same (%d controls)",
                  plain::controlCount(notes.content));
    line(drawing, plainMs);
    ratio(windowMs / plainMs,
          targets.judge("set 9 loaded and painted against the plain window, ratio", windowMs / plainMs, kMostWindow));
    line("empty window of the same size", emptyMs);
    std::printf("  %-46s %8.2f\n", "ratio to the empty window", windowMs / emptyMs);
    std::printf("its folder reset, on the disk of %s:\n", qPrintable(QDir::tempPath()));
    line("set 9's folder reset, as the load does it", resetMedian);
    line("the same tree deleted and made plainly", plainMedian);
    ratio(resetMedian / plainMedian,
          targets.judge("set 9's folder reset against the plain one, ratio", resetMedian / plainMedian, 4));
    forms::resetForTests();
    return targets.verdict();
}
