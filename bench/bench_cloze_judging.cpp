// Measures, in one run, the judging of a cloze choice where the candidate
// meets its cost: the first judging of a paper, whose tile write creates the
// results window (hidden), against the same result made plainly: a plain
// window made from the notes of the results window as that judging leaves it
// (bench/plain_mirror.h), not shown, and a plain option clicked. The results
// window is unloaded before every first judging. Set 3's written items are
// loaded; the services are fakes over a temporary root. Measured by
// bench::Figures.
//
//   bench_cloze_judging [--samples K | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "banks/form72_written_bank_1_12.h"
#include "bench_support.h"
#include "common/forms/controls.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form68_cloze_section.h"
#include "paper/form71_paper_results.h"
#include "plain_mirror.h"
#include <QApplication>
#include <QRadioButton>
#include <cstdio>
#include <memory>

namespace {

bench::Times judging(Form68& f, int option)
{
    return bench::timed([&f, option] { f.Option1(option)->click(); });
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv);
    const bench::Figures figures(argc, argv);

    forms::get<Form10>().Combo1->setText(QStringLiteral("第3套"));
    forms::get<Form72>().Hide();
    Form68& f = forms::get<Form68>();
    f.ShowClozeQuestion(31);
    f.Show();
    bench::settle();

    int clicks = 0;
    forms::unload<Form71>();
    bench::settle();
    judging(f, clicks++ % 5);
    if (!forms::isLoaded<Form71>()) {
        std::fprintf(stderr, "the first judging made no results window\n");
        return 1;
    }
    const plain::WindowNotes results = plain::noteWindow(forms::get<Form71>());
    QRadioButton option;
    figures.measure(
        "first judging, results window made, against the plain results window made", bench::Kind::Click,
        [&] {
            forms::unload<Form71>();
            bench::settle();
            return judging(f, clicks++ % 5);
        },
        [&] {
            std::unique_ptr<QWidget> plainResults;
            const bench::Times times = bench::timed([&] {
                plainResults = plain::makeWindow(results);
                option.click();
            });
            plainResults.reset();
            bench::settle();
            return times;
        });
    if (!run.desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the judging showed messages (%lld)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()));
        return 1;
    }
    forms::resetForTests();
    return figures.done();
}
