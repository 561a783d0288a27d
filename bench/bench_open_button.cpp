// Measures, in one run, the older paper's open button with the desktop
// automation writing real document files under a temporary root (opening
// them is recorded, not run):
//  - a Word press (set 3, question 17) against showing an empty window of the
//    legacy window's size;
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
#include <QFileInfo>
#include <cstdio>

namespace {

double pressMs(int question, const QString& key)
{
    QElapsedTimer t;
    t.start();
    legacy::pressOpenButton(platform::services(), question, [&key] { return key; });
    return t.nsecsElapsed() / 1e6;
}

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

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 3, 31);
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
    pressMs(25, makerKey);
    pressMs(25, plainKey);
    std::vector<double> emptyMs, wordMs, slidesMs, noSlidesMs;
    for (int i = 0; i < run.rounds; ++i) {
        emptyMs.push_back(bench::emptyWindowMs(9285, 3780));
        wordMs.push_back(pressMs(17, wordKey));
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
    const double e = bench::median(emptyMs), w = bench::median(wordMs);
    const double p = bench::median(slidesMs), n = bench::median(noSlidesMs);
    std::printf("Word press, document written (median of %d): empty window %.2f ms, press %.2f ms, ratio %.2f%s\n",
                run.rounds, e, w, w / e, targets.judge("Word press, ratio", w / e, 1));
    std::printf("set 13 question 25, four slides written (median of %d): no slides %.2f ms, four slides %.2f ms, "
                "ratio %.2f%s\n",
                run.rounds, n, p, p / n, targets.judge("four slides against none, ratio", p / n, 3));
    platform::install(platform::Services{});
    return targets.verdict();
}
