// Measures, in one run, the judging of a cloze choice: the first judging of a
// paper, whose tile write creates the results window, against a later one,
// with the results window loaded. The results window is unloaded before every
// first judging. Set 3's written items are loaded; the services are fakes
// over a temporary root. Reported as medians and as their ratio.
//
//   bench_cloze_judging [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "banks/form72_written_bank_1_12.h"
#include "bench_support.h"
#include "common/forms/controls.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form68_cloze_section.h"
#include "paper/form71_paper_results.h"
#include <QApplication>
#include <cstdio>

namespace {

double judgingMs(Form68& f, int option)
{
    QElapsedTimer t;
    t.start();
    f.Option1(option)->click();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 3, 21);
    bench::Targets targets(argc, argv);

    forms::get<Form10>().Combo1->setText(QStringLiteral("第3套"));
    forms::get<Form72>().Hide();
    Form68& f = forms::get<Form68>();
    f.ShowClozeQuestion(31);
    f.Show();
    bench::settle();

    std::vector<double> first, later;
    for (int r = 0; r < run.rounds; ++r) {
        forms::unload<Form71>();
        bench::settle();
        first.push_back(judgingMs(f, r % 5));
        later.push_back(judgingMs(f, (r + 1) % 5));
    }
    if (!run.desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the judging showed messages (%lld)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()));
        return 1;
    }
    const double firstMs = bench::median(first);
    const double laterMs = bench::median(later);
    std::printf("first judging, results window created %8.3f ms\n", firstMs);
    std::printf("later judging, results window loaded  %8.3f ms\n", laterMs);
    std::printf("ratio first / later                   %8.1f%s\n", firstMs / laterMs,
                targets.judge("first judging against a later one, ratio", firstMs / laterMs, 50, 1));
    forms::resetForTests();
    return targets.verdict();
}
