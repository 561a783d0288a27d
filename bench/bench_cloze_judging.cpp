// Measures, in one run, the judging of a cloze choice: the first judging of a
// paper, whose tile write creates the results window, against a later one,
// with the results window loaded. The results window is unloaded before every
// first judging. Set 3's written items are loaded; the services are fakes
// over a temporary root. Judged by bench::judge.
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

bench::Times judging(Form68& f, int option)
{
    return bench::timed([&f, option] { f.Option1(option)->click(); });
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

    int clicks = 0;
    bench::judge(
        targets, "first judging, results window created, against a later one, results window loaded", 40,
        [&] {
            forms::unload<Form71>();
            bench::settle();
            return judging(f, clicks++ % 5);
        },
        [&] {
            forms::get<Form71>(); // loaded, as a later judging finds it
            return judging(f, clicks++ % 5);
        },
        bench::Rounds{run.rounds});
    if (!run.desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the judging showed messages (%lld)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()));
        return 1;
    }
    forms::resetForTests();
    return targets.verdict();
}
