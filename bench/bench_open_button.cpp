// Measures, in one run, the older paper's open button with the desktop
// automation writing real document files under a temporary root (opening
// them is recorded, not run):
//  - a Word press (set 3, question 17), which makes its document and writes
//    it into the documents' folder, clearing the press before's, against the
//    same writing done plainly: the earlier document removed and the same
//    document's bytes (read from a press made before the timing) written to
//    the same file with plain Qt file calls and made read-only. The press is
//    file writing, not drawing, so its floor is no window;
//  - a PowerPoint press on set 13 question 25 (four slides) against a press
//    that builds no slides (set 1 question 25: a new, empty presentation).
// The slides are judged by bench::judge; the Word press runs through it too
// and is printed, not judged (bench/README.md says why).
//
//   bench_open_button [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "legacy/open_button.h"
#include "platform/automation_fake.h"
#include "platform/desktop_automation.h"
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace {

int presses = 0;

bench::Times press(int question, const QString& key)
{
    ++presses;
    return bench::timed([&] { legacy::pressOpenButton(platform::services(), question, [&key] { return key; }); });
}

// Targets: ratios of processor times to the floor, each about halfway
// between the unchanged program's median ratio and that of a path 25 %
// slower (bench/README.md, Targets).
// The Word press is printed, not judged: its is the target it would have.
constexpr double kMostWordPress = 41, kMostSlides = 1.8;

// The slides a press adds, counted on the recording stand-in.
int slidesBuilt(int question, const QString& key)
{
    platform::Services real = platform::services();
    platform::RecordingAutomation recording;
    platform::Services s = real;
    s.automation = &recording;
    platform::install(s);
    legacy::pressOpenButton(platform::services(), question, [&key] { return key; });
    platform::install(real);
    return int(recording.lines().filter(QStringLiteral("get Slides")).size());
}

// What a Word press leaves in the documents' folder: its one document.
QString wordDocumentPath(const QString& folder)
{
    const QStringList docs = QDir(folder).entryList({QStringLiteral("*.docx")}, QDir::Files);
    return docs.size() == 1 ? folder + QLatin1Char('/') + docs.first() : QString();
}

// The Word press's writing done plainly: the folder's earlier files removed,
// the same document's bytes written to the same file and made read-only.
bench::Times plainWordWrite(const QString& path, const QByteArray& document)
{
    return bench::timed([&] {
        const QFileInfo info(path);
        QDir folder = info.dir();
        for (const QString& earlier : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile f(folder.filePath(earlier));
            f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
            f.remove();
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(document) != document.size()) {
            std::fprintf(stderr, "the plain write of %s failed\n", qPrintable(path));
            std::exit(1);
        }
        file.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup |
                                        QFileDevice::ReadOther);
    });
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 3, 101);
    bench::Targets targets(argc, argv);
    int opened = 0;
    platform::DesktopAutomation automation(run.desktop.root.path() + QStringLiteral("/starting-documents"),
                                           [&opened](const QStringList&) {
                                               ++opened;
                                               return platform::Started::Yes;
                                           });
    platform::FakePrograms programs;
    platform::Services s = platform::services();
    s.automation = &automation;
    s.programs = &programs;
    platform::install(s);

    const QString wordKey = QStringLiteral("第3套"), makerKey = QStringLiteral("第13套"),
                  plainKey = QStringLiteral("第1套");
    if (slidesBuilt(25, makerKey) != 4 || slidesBuilt(25, plainKey) != 0) {
        std::fprintf(stderr, "set 13 question 25 does not build its four slides (starting documents missing?)\n");
        return 1;
    }

    // Cold presses apart: the first reads the content files.
    press(17, wordKey);
    const QString wordPath = wordDocumentPath(automation.folder());
    QFile written(wordPath);
    if (wordPath.isEmpty() || !written.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the Word press wrote no document\n");
        return 1;
    }
    const QByteArray wordDocument = written.readAll();
    written.close();
    press(25, makerKey);
    press(25, plainKey);
    std::printf("Word press: its document's %lld bytes\n", static_cast<long long>(wordDocument.size()));
    bench::judge(
        targets, "Word press, document written, against the same bytes written plainly", kMostWordPress,
        [&] { return press(17, wordKey); }, [&] { return plainWordWrite(wordPath, wordDocument); },
        bench::Rounds{run.rounds},
        "the press's processor time moved from 2.5 to 21 ms between runs, in memory as on the disk, against a floor "
        "of 0.1 ms: the unchanged program's ratio read 25 to 83 from run to run, more than a press 25 % slower "
        "moves it");
    bench::judge(
        targets, "set 13 question 25, a press writing four slides, against a press writing none", kMostSlides,
        [&] { return press(25, makerKey); }, [&] { return press(25, plainKey); }, bench::Rounds{run.rounds});

    // Each press clears the documents of the press before it: what is left is
    // the last press's presentation, and every press opened its own document.
    QStringList files;
    for (QDirIterator it(automation.folder(), QDir::Files); it.hasNext();)
        files << QFileInfo(it.next()).fileName();
    const bool lastLeft = files.size() == 1 && files.first().endsWith(QLatin1String(".pptx"));
    if (!run.desktop.messageBox.shown.isEmpty() || !lastLeft || opened != presses) {
        std::fprintf(stderr, "the presses did not run cleanly (%lld messages, files left: %s, %d opened, %d presses)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()),
                     qPrintable(files.join(QStringLiteral(", "))), opened, presses);
        return 1;
    }
    platform::install(platform::Services{});
    return targets.verdict();
}
