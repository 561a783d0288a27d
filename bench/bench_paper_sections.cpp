// Measures, in one run, the multiple-choice section of the paperless paper
// against showing an empty window of its size, each until painted:
//   - the first show of Form35 on question 21 (its load, the candidate folder
//     and the display of the question included), the window unloaded again
//     before every round;
//   - a card click in the shown window, to the next question and back;
//   - the hand-over by "下一题" on question 20 of the single-choice window
//     to question 21 of the multiple-choice window painted;
//   - the first jump from the single-choice window into the operation
//     window ("文字处理(共2题)"), its load and candidate folder included, the
//     operation window unloaded again before every round;
//   - "最后一题" of the cloze window on question 31 to the operation window
//     painted on its first show on question 44, its load and the creation of
//     its candidate folder included: the window unloaded and the folder
//     removed before every round.
// Set 3's written and operation items are loaded. Reported as medians and as ratios to the
// empty window.
//
//   bench_paper_sections [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "banks/form72_written_bank_1_12.h"
#include "banks/form74_operation_bank_1_12.h"
#include "bench_support.h"
#include "common/exam_constants.h"
#include "common/forms/controls.h"
#include "common/set_keys.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form68_cloze_section.h"
#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

double firstShowMs()
{
    forms::unload<Form35>();
    bench::settle();
    return bench::msUntilPainted(
        [] {
            Form35& f = forms::get<Form35>();
            f.ShowMultipleChoiceQuestion(21);
            f.Show();
        },
        [] { return &forms::get<Form35>(); });
}

// Until the stem label shows the new question: the repaint of the card
// alone reaches no paint event of the window itself.
double cardClickMs(int k)
{
    Form35& f = forms::get<Form35>();
    return bench::msUntilPainted([&f, k] { f.Command9(k)->click(); }, [&f] { return f.Label75; });
}

// From question 20 on screen; back there afterwards by "上一题".
double handOverMs()
{
    Form16& single = forms::get<Form16>();
    Form35& multiple = forms::get<Form35>();
    const double ms =
        bench::msUntilPainted([&single] { emit single.Image3(2)->Click(); }, [&multiple] { return &multiple; });
    emit multiple.Image3(1)->Click();
    bench::settle();
    return ms;
}

// From question 20 on screen; back there afterwards.
double firstJumpMs()
{
    forms::unload<Form28>();
    bench::settle();
    Form16& single = forms::get<Form16>();
    const double ms =
        bench::msUntilPainted([&single] { emit single.Label41->Click(); }, [] { return &forms::get<Form28>(); });
    forms::unload<Form28>();
    single.Show();
    single.ShowSingleChoiceQuestion(20);
    bench::settle();
    return ms;
}

// From question 31 on screen in the cloze window; the operation window
// unloaded and its folder gone before, the cloze window back on 31 after.
double clozeLastMs(bench::FakeDesktop& desktop)
{
    forms::unload<Form28>();
    QDir(desktop.fileSystem.map(exam::legacyCandidateFolder())).removeRecursively();
    Form68& cloze = forms::get<Form68>();
    cloze.ShowClozeQuestion(31);
    cloze.Show();
    bench::settle();
    const double ms =
        bench::msUntilPainted([&cloze] { emit cloze.Image3(3)->Click(); }, [] { return &forms::get<Form28>(); });
    forms::unload<Form28>();
    bench::settle();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 3, 21);
    bench::Targets targets(argc, argv);

    forms::get<Form10>().Combo1->setText(sets::key(3));
    forms::get<Form72>().Hide();
    forms::get<Form74>().Hide();
    bench::settle();

    std::vector<double> empty, first, click, handOver, jump;
    for (int r = 0; r < run.rounds; ++r) {
        empty.push_back(bench::emptyWindowMs(14895, 10155));
        first.push_back(firstShowMs());
        click.push_back((cardClickMs(1) + cardClickMs(0)) / 2);
    }
    forms::get<Form35>().Hide();
    forms::get<Form16>().Show();
    forms::get<Form16>().ShowSingleChoiceQuestion(20);
    bench::settle();
    for (int r = 0; r < run.rounds; ++r)
        handOver.push_back(handOverMs());
    for (int r = 0; r < run.rounds; ++r)
        jump.push_back(firstJumpMs());
    forms::get<Form16>().Hide();
    std::vector<double> clozeLast;
    for (int r = 0; r < run.rounds; ++r)
        clozeLast.push_back(clozeLastMs(run.desktop));
    if (!run.desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the section did not load cleanly (%lld messages)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()));
        return 1;
    }
    const double base = bench::median(empty);
    std::printf("empty window shown and painted      %8.2f ms\n", base);
    const double f = bench::median(first), c = bench::median(click), h = bench::median(handOver);
    const double j = bench::median(jump), l = bench::median(clozeLast);
    std::printf("first show of Form35 on question 21 %8.2f ms  ratio %.2f%s\n", f, f / base,
                targets.judge("first show of Form35, ratio", f / base, 3));
    std::printf("card click to the question painted  %8.2f ms  ratio %.2f%s\n", c, c / base,
                targets.judge("card click, ratio", c / base, 1));
    std::printf("下一题 from question 20 to 21       %8.2f ms  ratio %.2f%s\n", h, h / base,
                targets.judge("下一题 from question 20, ratio", h / base, 1));
    std::printf("first jump into Form28 (question 38) %7.2f ms  ratio %.2f%s\n", j, j / base,
                targets.judge("first jump into Form28, ratio", j / base, 3));
    std::printf("最后一题 from the cloze, Form28 first shown %5.2f ms  ratio %.2f%s\n", l, l / base,
                targets.judge("最后一题 to Form28 first shown, ratio", l / base, 3));
    forms::resetForTests();
    return targets.verdict();
}
