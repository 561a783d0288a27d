// Measures, in one run, the exam loader's tick of the timed paperless paper
// against showing an empty window of the single-choice section's size,
// alternating round by round: from the tick (the draw, the fresh start that
// closes the previous paper, the four banks loaded with the candidate
// folder reset of the drawn set, the time bar, question 1 written and the
// sections' analysis buttons hidden, which loads the other section windows
// and enters the legacy candidate folder) to the single-choice section
// painted. Every round starts from the notice's "开始考试" with another set
// drawn, which is not measured. Reported as medians and their ratio.
//
//   bench_paper_start [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/set_keys.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form15_start_notice.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form27_exam_loader.h"
#include "platform/fakes.h"
#include <QApplication>
#include <cstdio>
#include <vector>

using bench::median;
using bench::settle;

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 3, 21);
    bench::Targets targets(argc, argv);
    platform::ScriptedRandom random;
    platform::random::install(&random);

    std::vector<double> empty, start;
    QStringList drawn;
    for (int r = 0; r < run.rounds; ++r) {
        // Sets in turn from both halves of the banks: 第1套, 第8套, 第15套, ..
        random.script({double((r * 7) % sets::kCount) / sets::kCount});
        Form15& notice = forms::get<Form15>();
        notice.Show();
        notice.Command1->click();
        Form27& loader = forms::get<Form27>();
        settle();
        empty.push_back(bench::emptyWindowMs(14715, 10125));
        start.push_back(
            bench::msUntilPainted([&loader] { emit loader.Timer1->Tick(); }, [] { return &forms::get<Form16>(); }));
        drawn << forms::get<Form10>().Combo1->text();
    }
    platform::random::install(nullptr);
    if (forms::isLoaded<Form27>() || !forms::get<Form16>().isVisible() ||
        drawn.last() != sets::key((run.rounds - 1) * 7 % sets::kCount + 1)) {
        std::fprintf(stderr, "the exam start did not run as it should (%s)\n", qPrintable(drawn.join(' ')));
        return 1;
    }
    const double e = median(empty), s = median(start);
    std::printf("empty window of the section's size          %8.2f ms\n", e);
    std::printf("exam loader's tick to question 1 painted    %8.2f ms  ratio %.2f%s\n", s, s / e,
                targets.judge("exam loader's tick to question 1, ratio", s / e, 6));
    forms::resetForTests();
    return targets.verdict();
}
