// Measures, in one run, the older paper's open button with the desktop
// automation writing real document files under a temporary root (opening
// them is recorded, not run):
//  - a Word press (set 3, question 17), which makes its document and writes
//    it into the documents' folder, clearing the press before's, against the
//    same writing done plainly: the earlier document removed and the same
//    document's bytes (read from a press made before the timing) written to
//    the same file with plain Qt file calls and made read-only. The press is
//    file writing, not drawing, so its floor is no window; the ratio to an
//    empty window of the legacy window's size, the reference this figure had
//    before, is printed beside it;
//  - a PowerPoint press on set 13 question 25 (four slides) against a press
//    that builds no slides (set 1 question 25: a new, empty presentation).
// The pairs alternate round by round; reported as medians and their ratios.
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

double pressMs(int question, const QString& key)
{
    QElapsedTimer t;
    t.start();
    legacy::pressOpenButton(platform::services(), question, [&key] { return key; });
    return t.nsecsElapsed() / 1e6;
}

// The Word press against its document written plainly: the press also
// finds the question's texts and makes the document (its parts written and
// compressed into the package), some fifteen times what the plain write of
// its bytes takes; half as much work again in the press takes it over this.
constexpr double kMostWordPress = 19;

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
double plainWordWriteMs(const QString& path, const QByteArray& document)
{
    QElapsedTimer t;
    t.start();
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
    return t.nsecsElapsed() / 1e6;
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
    pressMs(17, wordKey);
    const QString wordPath = wordDocumentPath(automation.folder());
    QFile written(wordPath);
    if (wordPath.isEmpty() || !written.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the Word press wrote no document\n");
        return 1;
    }
    const QByteArray wordDocument = written.readAll();
    written.close();
    pressMs(25, makerKey);
    pressMs(25, plainKey);
    std::vector<double> emptyMs, wordMs, plainWordMs, slidesMs, noSlidesMs;
    for (int i = 0; i < run.rounds; ++i) {
        emptyMs.push_back(bench::emptyWindowMs(9285, 3780));
        wordMs.push_back(pressMs(17, wordKey));
        plainWordMs.push_back(plainWordWriteMs(wordPath, wordDocument));
        noSlidesMs.push_back(pressMs(25, plainKey));
        slidesMs.push_back(pressMs(25, makerKey));
    }

    // Each press clears the documents of the press before it: what is left is
    // the last press's presentation, and every press opened its own document.
    QStringList files;
    for (QDirIterator it(automation.folder(), QDir::Files); it.hasNext();)
        files << QFileInfo(it.next()).fileName();
    const int presses = 3 + 3 * run.rounds;
    const bool lastLeft = files.size() == 1 && files.first().endsWith(QLatin1String(".pptx"));
    if (!run.desktop.messageBox.shown.isEmpty() || !lastLeft || opened != presses) {
        std::fprintf(stderr, "the presses did not run cleanly (%lld messages, files left: %s, %d opened, %d presses)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()),
                     qPrintable(files.join(QStringLiteral(", "))), opened, presses);
        return 1;
    }
    const double e = bench::median(emptyMs), w = bench::median(wordMs), pw = bench::median(plainWordMs);
    const double p = bench::median(slidesMs), n = bench::median(noSlidesMs);
    std::printf("Word press, document written (median of %d): the same %lld bytes written plainly %.3f ms, press "
                "%.3f ms, ratio %.2f%s; against the empty window (%.2f ms) %.2f\n",
                run.rounds, static_cast<long long>(wordDocument.size()), pw, w, w / pw,
                targets.judge("Word press against the plain write, ratio", w / pw, kMostWordPress), e, w / e);
    std::printf("set 13 question 25, four slides written (median of %d): no slides %.2f ms, four slides %.2f ms, "
                "ratio %.2f%s\n",
                run.rounds, n, p, p / n, targets.judge("four slides against none, ratio", p / n, 3));
    platform::install(platform::Services{});
    return targets.verdict();
}
