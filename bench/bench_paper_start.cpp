// Measures, in one run, the exam loader's tick of the timed paperless paper
// against a plain Qt window that draws what the single-choice section draws
// on question 1, alternating round by round: from the tick (the draw, the
// fresh start that closes the previous paper, the four banks loaded with the
// candidate folder reset of the drawn set, the time bar, question 1 written
// and the sections' analysis buttons hidden, which loads the other section
// windows and enters the legacy candidate folder) to the single-choice
// section painted. The plain section does only the drawing: it is made from
// the notes of the section as the latest start painted it
// (bench/plain_mirror.h), so that the ratio to it is what the start adds to
// drawing the window. Every round starts from the notice's "开始考试" with
// another set drawn, which is not measured. Judged by bench::judge.
//
//   bench_paper_start [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/set_keys.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form15_start_notice.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form27_exam_loader.h"
#include "plain_mirror.h"
#include "platform/fakes.h"
#include <QApplication>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::settle;

// Showing the plain section drawn from the notes of the single-choice
// section on question 1, until painted.
bench::Times plainSectionTimes(const plain::WindowNotes& section)
{
    std::unique_ptr<QWidget> w;
    const bench::Times times = bench::untilPainted(
        [&] {
            w = plain::makeWindow(section);
            w->show();
        },
        [&] { return w.get(); });
    w.reset();
    settle();
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 3, 21);
    bench::Targets targets(argc, argv);
    platform::ScriptedRandom random;
    platform::random::install(&random);

    QStringList drawn;
    plain::WindowNotes section;
    // Judged against the plain section, which draws what question 1 showed in
    // the latest start.
    bench::judge(
        targets, "exam loader's tick to question 1 painted, against the plain section", 3.5,
        [&] {
            // Sets in turn from both halves of the banks: 第1套, 第8套, 第15套, ..
            random.script({double((drawn.size() * 7) % sets::kCount) / sets::kCount});
            Form15& notice = forms::get<Form15>();
            notice.Show();
            notice.Command1->click();
            Form27& loader = forms::get<Form27>();
            settle();
            const bench::Times times =
                bench::untilPainted([&loader] { emit loader.Timer1->Tick(); }, [] { return &forms::get<Form16>(); });
            drawn << forms::get<Form10>().Combo1->text();
            section = plain::noteWindow(forms::get<Form16>());
            return times;
        },
        [&] { return plainSectionTimes(section); }, bench::Rounds{run.rounds});
    platform::random::install(nullptr);
    if (forms::isLoaded<Form27>() || !forms::get<Form16>().isVisible() ||
        drawn.last() != sets::key(int((drawn.size() - 1) * 7 % sets::kCount + 1))) {
        std::fprintf(stderr, "the exam start did not run as it should (%s)\n", qPrintable(drawn.join(' ')));
        return 1;
    }
    forms::resetForTests();
    return targets.verdict();
}
