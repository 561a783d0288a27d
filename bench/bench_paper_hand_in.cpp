// Measures, in one run, the confirmed hand-in of the paperless paper against
// showing an empty window of the results window's size, alternating round by
// round: from "交卷" answered OK on the single-choice section (the paper's
// windows closed, the time bar among them) to the results window painted with
// its scores. Every round sits a fresh paper of set 3 first, a few questions
// answered and the time bar running, which is not measured. Reported as
// medians and their ratio.
//
//   bench_paper_hand_in [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/store.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form20_time_bar.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form71_paper_results.h"
#include "paper/paper_hand_in.h"
#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

using bench::median;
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
    bench::WindowRun run(argc, argv, 3, 21);
    bench::Targets targets(argc, argv);

    std::vector<double> empty, handIn;
    for (int r = 0; r < run.rounds; ++r) {
        Form16& single = sitPaper();
        empty.push_back(bench::emptyWindowMs(8985, 6960));
        handIn.push_back(
            bench::msUntilPainted([&single] { emit single.Image5->Click(); }, [] { return &forms::get<Form71>(); }));
    }
    if (run.desktop.messageBox.shown.size() != run.rounds || forms::isLoaded<Form16>() ||
        forms::get<Form71>().Label2->text().isEmpty()) {
        std::fprintf(stderr, "the hand-in did not run as confirmed (%lld messages)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()));
        return 1;
    }
    const double e = median(empty), h = median(handIn);
    std::printf("empty window of the results' size       %8.2f ms\n", e);
    std::printf("confirmed hand-in to the results painted %8.2f ms  ratio %.2f%s\n", h, h / e,
                targets.judge("confirmed hand-in to the results, ratio", h / e, 6));
    forms::resetForTests();
    return targets.verdict();
}
