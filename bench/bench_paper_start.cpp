// Measures, in one run, the exam loader's tick of the timed paperless paper
// against a plain Qt window that draws what the single-choice section draws
// on question 1, alternating round by round: from the tick (the draw, the
// fresh start that closes the previous paper, the four banks loaded with the
// candidate folder reset of the drawn set, the time bar, question 1 written
// and the sections' analysis buttons hidden, which loads the other section
// windows and enters the legacy candidate folder) to the single-choice
// section painted. The plain section does only the drawing: it is made from
// the notes of the section on question 1 of the same set, taken before the
// rounds (bench/plain_mirror.h), so that the ratio to it is what the start adds to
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
#include <map>
#include <memory>
#include <vector>

namespace {

using bench::settle;

// The set round `round` draws: sets in turn from both halves of the banks,
// 第1套, 第8套, 第15套, ..
double drawOf(int round)
{
    return double((round * 7) % sets::kCount) / sets::kCount;
}

// The notice's "开始考试" with the round's set to be drawn, up to the
// loader's tick; not measured.
Form27& toTheTick(platform::ScriptedRandom& random, int round)
{
    random.script({drawOf(round)});
    Form15& notice = forms::get<Form15>();
    notice.Show();
    notice.Command1->click();
    settle();
    return forms::get<Form27>();
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 3, 21);
    bench::Targets targets(argc, argv);
    platform::ScriptedRandom random;
    platform::random::install(&random);

    // The section on question 1 of every set the rounds draw, noted for its
    // floor before the rounds.
    std::map<QString, plain::WindowNotes> sections;
    for (int r = 0; r < (targets.judged() ? sets::kCount : std::min(run.rounds, sets::kCount)); ++r) {
        Form27& loader = toTheTick(random, r);
        emit loader.Timer1->Tick();
        bench::waitUntilPainted(forms::get<Form16>());
        sections[forms::get<Form10>().Combo1->text()] = plain::noteWindow(forms::get<Form16>());
    }
    QStringList drawn;
    // Judged against the plain section, which draws what question 1 of the
    // latest start's set shows.
    bench::judge(
        targets, "exam loader's tick to question 1 painted, against the plain section", 2.95,
        [&] {
            Form27& loader = toTheTick(random, int(drawn.size()));
            const bench::Times times =
                bench::untilPainted([&loader] { emit loader.Timer1->Tick(); }, [] { return &forms::get<Form16>(); });
            drawn << forms::get<Form10>().Combo1->text();
            return times;
        },
        [&] { return bench::plainWindowTimes(sections.at(drawn.last())); }, bench::Rounds{run.rounds});
    platform::random::install(nullptr);
    if (forms::isLoaded<Form27>() || !forms::get<Form16>().isVisible() ||
        drawn.last() != sets::key(int((drawn.size() - 1) * 7 % sets::kCount + 1))) {
        std::fprintf(stderr, "the exam start did not run as it should (%s)\n", qPrintable(drawn.join(' ')));
        return 1;
    }
    forms::resetForTests();
    return targets.verdict();
}
