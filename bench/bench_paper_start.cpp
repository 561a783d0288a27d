// Measures, in one run, the exam loader's tick of the timed paperless paper
// against a plain Qt program that makes the same result, alternating round by
// round: from the tick (the draw, the fresh start that closes the previous
// paper, the four banks loaded with the candidate folder reset of the drawn
// set, the time bar, question 1 written and the sections' analysis buttons
// hidden, which loads the other section windows and enters the legacy
// candidate folder) to the single-choice section painted. The program resets
// the set's folders on the windows' own thread, and the candidate waits for
// it before the section shows. So does the floor, on its thread, before it
// shows a plain window that draws what the section draws on question 1:
// with plain Qt file calls, in a folder of its own in memory like the
// program's (bench::memoryFolder), it makes sure of both candidate folders,
// then, entry by entry of the set's folder table, removes the top folder
// whole and makes the folders and files the program's reset left under it,
// with the same bytes. Both the section and the reset's result are noted
// from the program, set by set, before the rounds (bench/plain_mirror.h for
// the window), and the floor's folder starts as a copy of the program's, so
// that each round removes the same trees on both sides. The ratio is then
// what the start adds to drawing the window and making the folders. Every
// round starts from the notice's "开始考试" with another set drawn, which is
// not measured. Measured by bench::Figures.
//
//   bench_paper_start [--samples K | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/exam_constants.h"
#include "common/set_keys.h"
#include "mockexam/data/task_bank.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form15_start_notice.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form27_exam_loader.h"
#include "plain_mirror.h"
#include "platform/fakes.h"
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using bench::settle;

// The set round `round` draws: sets in turn from both halves of the banks,
// 第1套, 第8套, 第15套, ..
double drawOf(int round)
{
    return double((round * 7) % sets::kCount) / sets::kCount;
}

// The notice's "开始考试" with the round's set to be drawn, up to the
// loader's tick; not measured.
Form27& toTheTick(platform::ScriptedRandom& random, int round)
{
    random.script({drawOf(round)});
    Form15& notice = forms::get<Form15>();
    notice.Show();
    notice.Command1->click();
    settle();
    return forms::get<Form27>();
}

// What one set's folder reset leaves, noted from the program's candidate
// folder after its tick: per entry of the set's table, in order, the top
// folder removed (below the candidate folder, '/' between names), then the
// folders found under it, each after the folder that holds it, and the files
// with their bytes.
struct EntryNotes {
    QString top;
    QStringList folders;
    QList<std::pair<QString, QByteArray>> files;
};
using ResetNotes = QList<EntryNotes>;

ResetNotes noteReset(const QString& candidate, const mockexam::TaskSet& set)
{
    ResetNotes notes;
    for (const folders::FolderEntry& entry : set.folders) {
        if (entry.paths.isEmpty())
            continue;
        EntryNotes e{QString(entry.paths.first()).replace(QLatin1Char('\\'), QLatin1Char('/')), {}, {}};
        const QDir base(candidate);
        const QString top = base.filePath(e.top);
        if (QFileInfo(top).isDir()) {
            e.folders << e.top;
            QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo info = it.nextFileInfo();
                if (info.isDir()) {
                    e.folders << base.relativeFilePath(info.filePath());
                } else {
                    QFile f(info.filePath());
                    e.files.append({base.relativeFilePath(info.filePath()),
                                    f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()});
                }
            }
            // A folder's path is a prefix of those below it: sorted, each
            // comes after the folder that holds it.
            e.folders.sort();
        }
        notes << e;
    }
    return notes;
}

// The floor's reset: the same result made with plain Qt file calls.
void resetPlainly(const QString& candidate, const QString& legacyCandidate, const ResetNotes& notes)
{
    QDir().mkpath(candidate);
    const QDir base(candidate);
    for (const EntryNotes& e : notes) {
        QDir(base.filePath(e.top)).removeRecursively();
        for (const QString& folder : e.folders)
            base.mkdir(folder);
        for (const auto& [file, bytes] : e.files) {
            QFile f(base.filePath(file));
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
        }
    }
    QDir().mkpath(legacyCandidate);
}

// A copy of a folder tree, folders and files, into `to`.
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(info.filePath());
        if (info.isDir())
            QDir().mkpath(target);
        else
            QFile::copy(info.filePath(), target);
    }
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv);
    const bench::Figures figures(argc, argv);
    platform::ScriptedRandom random;
    platform::random::install(&random);

    // Where the program's candidate folders lie, and the floor's own in the
    // same places below a root of its own, in memory as the program's are.
    const QString programRoot = run.desktop.root.path();
    const QString candidate = run.desktop.fileSystem.map(exam::candidateFolder());
    const QString legacyCandidate = run.desktop.fileSystem.map(exam::legacyCandidateFolder());
    QTemporaryDir floorRoot{bench::memoryFolder() + QStringLiteral("/bench-floor-XXXXXX")};
    const auto floorPlace = [&](const QString& programPlace) {
        return floorRoot.path() + QLatin1Char('/') + QDir(programRoot).relativeFilePath(programPlace);
    };
    const QString floorCandidate = floorPlace(candidate), floorLegacyCandidate = floorPlace(legacyCandidate);

    // The section on question 1 of every set the rounds draw, and what the
    // set's folder reset leaves, noted for the floor before the rounds.
    std::map<QString, plain::WindowNotes> sections;
    std::map<QString, ResetNotes> resets;
    for (int r = 0; r < std::min(figures.samples(), sets::kCount); ++r) {
        Form27& loader = toTheTick(random, r);
        emit loader.Timer1->Tick();
        bench::waitUntilPainted(forms::get<Form16>());
        const QString key = forms::get<Form10>().Combo1->text();
        sections[key] = plain::noteWindow(forms::get<Form16>());
        resets[key] = noteReset(candidate, *mockexam::findSet(key));
    }
    // The floor's folders start as the program's stand now.
    copyTree(candidate, floorCandidate);
    copyTree(legacyCandidate, floorLegacyCandidate);
    QStringList drawn;
    // Against the plain reset and section, which make what the latest
    // start's set leaves and what its question 1 shows.
    figures.measure(
        "exam loader's tick to question 1 painted, against the plain reset and section", bench::Kind::Click,
        [&] {
            Form27& loader = toTheTick(random, int(drawn.size()));
            const bench::Times times =
                bench::untilPainted([&loader] { emit loader.Timer1->Tick(); }, [] { return &forms::get<Form16>(); });
            drawn << forms::get<Form10>().Combo1->text();
            return times;
        },
        [&] {
            const ResetNotes& reset = resets.at(drawn.last());
            return bench::plainWindowTimes(sections.at(drawn.last()), false,
                                           [&] { resetPlainly(floorCandidate, floorLegacyCandidate, reset); });
        });
    platform::random::install(nullptr);
    if (forms::isLoaded<Form27>() || !forms::get<Form16>().isVisible() ||
        drawn.last() != sets::key(int((drawn.size() - 1) * 7 % sets::kCount + 1))) {
        std::fprintf(stderr, "the exam start did not run as it should (%s)\n", qPrintable(drawn.join(' ')));
        return 1;
    }
    forms::resetForTests();
    return figures.done();
}
