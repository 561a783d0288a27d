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
//    is finished after the paint;
//  - the folder reset as the load does it, in memory too, against the same
//    deletion and creation of set 9's tree done plainly there, in the
//    processor time of the whole process (the reset runs on the folder
//    worker).
// Both measured by bench::Figures.
//
//   bench_legacy_window [--samples K | --short]     (QT_QPA_PLATFORM=offscreen works headless)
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
#include <cstdio>
#include <memory>

namespace {

constexpr int kSet = 9;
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

// Set 9's tree deleted and made again with plain Qt calls: what the disk
// itself costs, without the reset's checks, lock and letter-case matching.
bench::Times plainReset(const platform::FileSystem& fs)
{
    const QString base = fs.map(exam::legacyCandidateFolder()) + QLatin1Char('/');
    return bench::timed(
        [&base] {
            for (const folders::FolderEntry& entry : legacy::folderResets(kSet)) {
                QDir top(base + entry.paths.first());
                if (top.exists())
                    top.removeRecursively();
                if (!entry.recreate)
                    continue;
                for (const QString& relative : entry.paths)
                    QDir().mkdir(base + QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')));
            }
        },
        bench::processCpuMs);
}

// The reset runs on the folder worker: the whole process's processor time.
bench::Times reset()
{
    return bench::timed(
        [] {
            legacy::prepareFolders(kSet);
            folders::finishFolderWork();
        },
        bench::processCpuMs);
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv);
    const bench::Figures figures(argc, argv);
    bench::FakeDesktop& desktop = run.desktop;
    forms::get<Form10>().Combo1->setText(QStringLiteral("第%1套").arg(kSet));

    // The desktop's file system lies in memory (bench::FakeDesktop), so that
    // neither the window nor its reset touches the disk, as their floors do not.
    platform::FileSystem& memory = desktop.fileSystem;
    leaveWork(memory);
    forms::get<Form63>().Show();
    bench::settle();
    folders::finishFolderWork();
    const plain::WindowNotes notes = plain::noteWindow(forms::get<Form63>());
    std::printf("the window, its folders in memory (rows 11-29 %s); its floor a plain window drawing the same (%d "
                "controls)\n",
                Module1::sheet().QuestionStem()[29].isEmpty() ? "absent: no set file" : "written",
                plain::controlCount(notes.content));
    figures.measure(
        "set 9 loaded and painted, against the plain window", bench::Kind::Click,
        [&memory] {
            forms::unload<Form63>();
            leaveWork(memory);
            bench::settle();
            const bench::Times times =
                bench::untilPainted([] { forms::get<Form63>().Show(); }, [] { return &forms::get<Form63>(); });
            folders::finishFolderWork();
            return times;
        },
        [&notes] { return bench::plainWindowTimes(notes); });
    forms::unload<Form63>();
    bench::settle();

    leaveWork(desktop.fileSystem);
    std::printf("its folder reset, in %s\n", qPrintable(bench::memoryFolder()));
    // A reset is 3 ms of file calls and its floor half a millisecond, which
    // the file system's state moves by more than a tenth from one process to
    // the next: a round runs ten of each.
    constexpr int kResets = 10;
    figures.measure(
        "set 9's folder reset as the load does it, against the same tree deleted and made plainly", bench::Kind::Click,
        [&desktop] {
            return bench::repeated(kResets, [&desktop](int) {
                leaveWork(desktop.fileSystem);
                return reset();
            });
        },
        [&desktop] {
            return bench::repeated(kResets, [&desktop](int) {
                leaveWork(desktop.fileSystem);
                return plainReset(desktop.fileSystem);
            });
        },
        kResets);
    if (!desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the load showed messages: %s\n", qPrintable(desktop.messageBox.shown.first().text));
        return 1;
    }
    forms::resetForTests();
    return figures.done();
}
