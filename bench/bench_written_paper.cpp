// Measures, in one run, the written mock paper against showing an empty window
// of the same size, alternating round by round:
//   - opening the paper (exam mode) to its single-choice window painted, the
//     set's bank load included; the first opening of each set also parses
//     its file, later ones find it parsed;
//   - the hand-in from the short-answer window's "交卷" to the result sheet
//     painted, scoring included, with a paper of answered items.
// Reported as medians and their ratios to the empty window.
//
//   bench_written_paper [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "written/data/written_paper.h"
#include "written/form11_written_single_choice.h"
#include "written/form13_written_fill_in.h"
#include "written/form23_written_short_answer.h"
#include "written/form60_written_results.h"
#include "written/paper.h"
#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

using bench::median;
using bench::settle;

double openingMs(int set)
{
    return bench::msUntilPainted([set] { written::openPaper(sets::key(set), written::Mode::Exam); },
                                 [] { return &forms::get<Form11>(); });
}

// An open paper answered as a candidate would: every single choice, the
// fill-in items typed and left with "下一题", the short answers written.
void answerThePaper()
{
    Form11& single = forms::get<Form11>();
    for (int i = 1; i <= 34; ++i) {
        single.cmd(1)->click();
        single.Optbutton(i % 4)->click();
    }
    single.cmd(1)->click(); // item 35, the fill-in window
    Form13& fill = forms::get<Form13>();
    for (int i = 35; i <= 49; ++i) {
        fill.Text1->setText(Module1::sheet().AnswerKey()[i].text());
        fill.cmd(1)->click();
    }
    Form23& brief = forms::get<Form23>();
    for (int i = 50; i <= 54; ++i) {
        brief.Text1->setText(QStringLiteral("答"));
        brief.cmd(1)->click();
    }
}

double handInMs()
{
    return bench::msUntilPainted([] { forms::get<Form23>().Command1->click(); }, [] { return &forms::get<Form60>(); });
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 2 * written::kSets, 30);
    bench::Targets targets(argc, argv);
    const platform::FakeMessageBox& messageBox = run.desktop.messageBox;

    std::vector<double> emptyOpen, firstOpen, open, emptySheet, handIn;
    for (int r = 0; r < run.rounds; ++r) {
        const int set = 1 + r % written::kSets;
        emptyOpen.push_back(bench::emptyWindowMs(10380, 5595));
        (r < written::kSets ? firstOpen : open).push_back(openingMs(set));
        answerThePaper();
        settle(); // the answering's own repaints are not the baseline's
        emptySheet.push_back(bench::emptyWindowMs(9030, 6330));
        handIn.push_back(handInMs());
        forms::get<Form60>().Command5->click(); // 返回: the paper ends at the set chooser
        settle();
    }
    if (!messageBox.shown.isEmpty() || open.empty()) {
        std::fprintf(stderr, "the paper did not run cleanly (%lld messages)\n",
                     static_cast<long long>(messageBox.shown.size()));
        return 1;
    }
    const double e = median(emptyOpen), s = median(emptySheet);
    std::printf("empty window of the paper's size        %8.2f ms\n", e);
    std::printf("first opening of each set (file parsed) %8.2f ms  ratio %.2f\n", median(firstOpen),
                median(firstOpen) / e);
    std::printf("opening the paper (median of %d)        %8.2f ms  ratio %.2f%s\n", int(open.size()), median(open),
                median(open) / e, targets.judge("opening the paper, ratio", median(open) / e, 3));
    std::printf("empty window of the sheet's size        %8.2f ms\n", s);
    std::printf("hand-in to the sheet painted            %8.2f ms  ratio %.2f%s\n", median(handIn), median(handIn) / s,
                targets.judge("hand-in to the sheet, ratio", median(handIn) / s, 3));
    forms::resetForTests();
    return targets.verdict();
}
