// Measures, in one run, the confirmed hand-in of the paperless paper against
// a plain Qt window that draws what the results window shows after it,
// alternating round by round: from "交卷" answered OK on the single-choice
// section (the paper's windows closed, the time bar among them) to the
// results window painted with its scores. The results window is made while
// the paper is sat, so the plain results are made beforehand too and only
// their show to their first paint is timed, with the tiles, scores and review
// the results window shows: the ratio to it is what the hand-in adds to
// drawing the window. An empty window of the results' size is shown in each
// round too, as the older reference. Every round sits a fresh paper of set 3
// first, a few questions answered and the time bar running, which is not
// measured. The plain results are made from the notes of the results window
// as a hand-in before the rounds left it (bench/plain_mirror.h). Reported as
// medians and the median of the rounds' ratios.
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
#include "plain_mirror.h"
#include <QApplication>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::median;
using bench::settle;

// The plain results drawn from the notes of the results window as a
// hand-in leaves it, made beforehand as the results window is made while the
// paper is sat: its show until painted.
double plainResultsMs(const plain::WindowNotes& results)
{
    std::unique_ptr<QWidget> w = plain::makeWindow(results);
    settle();
    const double ms = bench::msUntilPainted([&w] { w->show(); }, [&w] { return w.get(); });
    w.reset();
    settle();
    return ms;
}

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

    // The results window as a hand-in leaves it, noted once for its floor.
    plain::WindowNotes results;
    {
        Form16& single = sitPaper();
        emit single.Image5->Click();
        plain::waitUntilPainted(forms::get<Form71>());
        results = plain::noteWindow(forms::get<Form71>());
        run.desktop.messageBox.shown.clear();
    }
    std::vector<double> empty, handIn, plainResults, toPlain, toEmpty;
    for (int r = 0; r < run.rounds; ++r) {
        Form16& single = sitPaper();
        empty.push_back(bench::emptyWindowMs(8985, 6960));
        handIn.push_back(
            bench::msUntilPainted([&single] { emit single.Image5->Click(); }, [] { return &forms::get<Form71>(); }));
        plainResults.push_back(plainResultsMs(results));
        toPlain.push_back(handIn.back() / plainResults.back());
        toEmpty.push_back(handIn.back() / empty.back());
    }
    if (run.desktop.messageBox.shown.size() != run.rounds || forms::isLoaded<Form16>() ||
        forms::get<Form71>().Label2->text().isEmpty()) {
        std::fprintf(stderr, "the hand-in did not run as confirmed (%lld messages)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()));
        return 1;
    }
    // Judged against the plain results, which draw what the results window
    // shows; the ratio to the empty window is the older reference.
    const double ratio = median(toPlain);
    std::printf("confirmed hand-in to the results painted, medians of %d rounds: empty window of the results' size "
                "%.2f ms, plain results %.2f ms, hand-in %.2f ms; against the plain results (median of the rounds' "
                "ratios) %.2f%s; against the empty window %.2f\n",
                run.rounds, median(empty), median(plainResults), median(handIn), ratio,
                targets.judge("confirmed hand-in to the results against the plain results, ratio", ratio, 2.4),
                median(toEmpty));
    forms::resetForTests();
    return targets.verdict();
}
