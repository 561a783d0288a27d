// Measures, in one run, the confirmed hand-in of the paperless paper against
// a plain Qt window that draws what the results window shows after it,
// alternating round by round: from "交卷" answered OK on the single-choice
// section (the paper's windows closed, the time bar among them) to the
// results window painted with its scores. The results window is made while
// the paper is sat, so the plain results are made beforehand too and only
// their show to their first paint is timed, with the tiles, scores and review
// the results window shows: the ratio to it is what the hand-in adds to
// drawing the window. Each hand-in, three a round, follows a paper of set 3
// sat afresh, a few questions answered and the time bar running, which is
// not measured. The plain results are made from the notes of the results
// window as a hand-in before the rounds left it (bench/plain_mirror.h).
// Measured by bench::Figures.
//
//   bench_paper_hand_in [--samples K | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/store.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form20_time_bar.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form71_paper_results.h"
#include "paper/paper_hand_in.h"
#include "plain_mirror.h"
#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

using bench::settle;

// A paper of set 3 sat in exam mode: the single-choice section on screen with
// its first questions answered, the multiple-choice section visited, the time
// bar on screen and counting.
Form16& sitPaper()
{
    Form10& chooser = forms::get<Form10>();
    chooser.Combo1->setText(QStringLiteral("第3套"));
    chooser.StartPaperlessPaper();
    chooser.Hide();
    Form16& single = forms::get<Form16>();
    single.Label26->setText(QStringLiteral("交卷"));
    forms::get<Form20>().Show();
    for (int q = 1; q <= 5; ++q) {
        single.ShowSingleChoiceQuestion(q);
        single.Option1(q % 4)->click();
    }
    forms::get<Form35>().ShowMultipleChoiceQuestion(21);
    single.Show();
    settle();
    return single;
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv);
    const bench::Figures figures(argc, argv);

    // The results window as a hand-in leaves it, noted once for its floor.
    plain::WindowNotes results;
    {
        Form16& single = sitPaper();
        emit single.Image5->Click();
        bench::waitUntilPainted(forms::get<Form71>());
        results = plain::noteWindow(forms::get<Form71>());
        run.desktop.messageBox.shown.clear();
    }
    long long handIns = 0;
    // Judged against the plain results, which draw what the results window
    // shows after the hand-in. Three hand-ins a round: the program's hand-in
    // costs little more than the plain window, and one a round left a hand-in
    // 25 % slower undecided.
    constexpr int kHandIns = 3;
    figures.measure(
        "confirmed hand-in to the results painted, against the plain results", bench::Kind::Click,
        [&] {
            return bench::repeated(kHandIns, [&](int) {
                Form16& single = sitPaper();
                ++handIns;
                // Timed from the box answered: before it the desktop's box is
                // shown and painted while the candidate reads it, which is not
                // the program's work.
                std::optional<bench::Stopwatch> answered;
                run.desktop.messageBox.whileOpen = [&answered](const platform::MessageRequest&) {
                    settle();
                    answered.emplace();
                };
                emit single.Image5->Click();
                if (!answered) {
                    std::fprintf(stderr, "the hand-in asked nothing before handing in\n");
                    std::exit(1);
                }
                bench::waitUntilPainted(forms::get<Form71>());
                const bench::Times times = answered->elapsed();
                run.desktop.messageBox.whileOpen = nullptr;
                settle();
                return times;
            });
        },
        [&results] {
            // Made beforehand, as the results window is made while the paper is sat.
            return bench::repeated(kHandIns, [&results](int) { return bench::plainWindowTimes(results, true); });
        },
        kHandIns);
    if (static_cast<long long>(run.desktop.messageBox.shown.size()) != handIns || forms::isLoaded<Form16>() ||
        forms::get<Form71>().Label2->text().isEmpty()) {
        std::fprintf(stderr, "the hand-in did not run as confirmed (%lld messages)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()));
        return 1;
    }
    forms::resetForTests();
    return figures.done();
}
