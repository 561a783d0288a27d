// Measures, in one run, the sections of the paperless paper, each until
// painted, against a plain Qt floor that draws what the measured window draws
// at that moment (bench/plain_mirror.h: the window's controls noted once,
// before any timing, and made again from plain Qt widgets), the two
// alternating round by round:
//   - the first show of Form35 on question 21 (its load, the candidate folder
//     and the display of the question included), the window unloaded again
//     before every round; the floor makes and shows the plain window;
//   - a card click in the shown window, to the next question and back; the
//     floor sets the plain window's stem and options to those questions;
//   - the hand-over by "下一题" on question 20 of the single-choice window
//     to question 21 of the multiple-choice window painted; the floor shows
//     the plain multiple-choice window, made before, and hides the plain
//     single-choice window;
//   - the first jump from the single-choice window into the operation
//     window ("文字处理(共2题)"), its load and candidate folder included, the
//     operation window unloaded again before every round; the floor makes
//     and shows the plain operation window on question 38 and hides the plain
//     single-choice window;
//   - "最后一题" of the cloze window on question 31 to the operation window
//     painted on its first show on question 44, its load and the creation of
//     its candidate folder included: the window unloaded and the folder
//     removed before every round; the floor makes and shows the plain
//     operation window on question 44 and hides the plain cloze window.
// Set 3's written and operation items are loaded. Each measured by bench::Figures.
//
//   bench_paper_sections [--samples K | --short]     (QT_QPA_PLATFORM=offscreen works headless)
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
#include "plain_mirror.h"
#include <QApplication>
#include <QCheckBox>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

bench::Times firstShowTimes()
{
    forms::unload<Form35>();
    bench::settle();
    return bench::untilPainted(
        [] {
            Form35& f = forms::get<Form35>();
            f.ShowMultipleChoiceQuestion(21);
            f.Show();
        },
        [] { return &forms::get<Form35>(); });
}

// Until the stem label shows the new question: the repaint of the card
// alone reaches no paint event of the window itself.
bench::Times cardClickTimes(int k)
{
    Form35& f = forms::get<Form35>();
    return bench::untilPainted([&f, k] { f.Command9(k)->click(); }, [&f] { return f.Label75; });
}

// From question 20 on screen; back there afterwards by "上一题".
bench::Times handOverTimes()
{
    Form16& single = forms::get<Form16>();
    Form35& multiple = forms::get<Form35>();
    const bench::Times times =
        bench::untilPainted([&single] { emit single.Image3(2)->Click(); }, [&multiple] { return &multiple; });
    emit multiple.Image3(1)->Click();
    bench::settle();
    return times;
}

// From question 20 on screen; back there afterwards.
bench::Times firstJumpTimes()
{
    forms::unload<Form28>();
    bench::settle();
    Form16& single = forms::get<Form16>();
    const bench::Times times =
        bench::untilPainted([&single] { emit single.Label41->Click(); }, [] { return &forms::get<Form28>(); });
    forms::unload<Form28>();
    single.Show();
    single.ShowSingleChoiceQuestion(20);
    bench::settle();
    return times;
}

// From question 31 on screen in the cloze window; the operation window
// unloaded and its folder gone before, the cloze window back on 31 after.
bench::Times clozeLastTimes(bench::FakeDesktop& desktop)
{
    forms::unload<Form28>();
    QDir(desktop.fileSystem.map(exam::legacyCandidateFolder())).removeRecursively();
    Form68& cloze = forms::get<Form68>();
    cloze.ShowClozeQuestion(31);
    cloze.Show();
    bench::settle();
    const bench::Times times =
        bench::untilPainted([&cloze] { emit cloze.Image3(3)->Click(); }, [] { return &forms::get<Form28>(); });
    forms::unload<Form28>();
    bench::settle();
    return times;
}

// What the floors draw: each window noted as the measured moment shows it,
// and the texts a card click puts into the multiple-choice window.
struct Notes {
    plain::WindowNotes multiple21, single20, cloze31, operation38, operation44;
    QString stem[2];
    QStringList options[2];
};

QStringList optionTexts(const Form35& f)
{
    QStringList texts;
    for (const auto& [i, box] : f.Check1.items())
        texts << box->text();
    return texts;
}

// Walks the program once through every measured moment, noting what each
// window draws there; leaves every window of the paper unloaded.
Notes noteWindows(bench::FakeDesktop& desktop)
{
    Notes notes;
    firstShowTimes();
    Form35& multiple = forms::get<Form35>();
    notes.multiple21 = plain::noteWindow(multiple);
    notes.stem[0] = multiple.Label75->text();
    notes.options[0] = optionTexts(multiple);
    cardClickTimes(1);
    notes.stem[1] = multiple.Label75->text();
    notes.options[1] = optionTexts(multiple);
    cardClickTimes(0);
    multiple.Hide();
    Form16& single = forms::get<Form16>();
    single.Show();
    single.ShowSingleChoiceQuestion(20);
    bench::settle();
    notes.single20 = plain::noteWindow(single);
    emit single.Label41->Click();
    bench::settle();
    notes.operation38 = plain::noteWindow(forms::get<Form28>());
    forms::unload<Form28>();
    single.Hide();
    Form68& cloze = forms::get<Form68>();
    cloze.ShowClozeQuestion(31);
    cloze.Show();
    bench::settle();
    notes.cloze31 = plain::noteWindow(cloze);
    emit cloze.Image3(3)->Click();
    bench::settle();
    notes.operation44 = plain::noteWindow(forms::get<Form28>());
    forms::unload<Form28>();
    QDir(desktop.fileSystem.map(exam::legacyCandidateFolder())).removeRecursively();
    forms::unload<Form68>();
    forms::unload<Form35>();
    forms::unload<Form16>();
    bench::settle();
    return notes;
}

// The plain window of `notes` made and shown until painted, `leaving` (the
// plain window the click comes from) hidden as the program hides its own;
// the new window is deleted after.
bench::Times plainFirstShowTimes(const plain::WindowNotes& notes, QWidget* leaving = nullptr)
{
    std::unique_ptr<QWidget> w;
    const bench::Times times = bench::untilPainted(
        [&] {
            w = plain::makeWindow(notes);
            w->show();
            if (leaving)
                leaving->hide();
        },
        [&] { return w.get(); });
    w.reset();
    if (leaving)
        leaving->show();
    bench::settle();
    return times;
}

// A card click in the plain multiple-choice window: its stem, options and
// number set to question `k` of the two noted, until the stem is painted.
bench::Times plainCardClickTimes(QWidget& window, const Notes& notes, int k)
{
    auto* stem = window.findChild<QLabel*>(QStringLiteral("Label75"));
    const QList<QCheckBox*> boxes = window.findChildren<QCheckBox*>();
    auto* number = window.findChild<QLabel*>(QStringLiteral("Label2"));
    return bench::untilPainted(
        [&] {
            stem->setText(notes.stem[k]);
            for (int i = 0; i < boxes.size() && i < notes.options[k].size(); ++i)
                boxes[i]->setText(notes.options[k][i]);
            number->setText(QString::number(21 + k));
        },
        [&] { return stem; });
}

// "下一题" in the plain single-choice window: the plain multiple-choice
// window, made before, shown and the single-choice one hidden; back after.
bench::Times plainHandOverTimes(QWidget& single, QWidget& multiple)
{
    const bench::Times times = bench::untilPainted(
        [&] {
            multiple.show();
            single.hide();
        },
        [&] { return &multiple; });
    single.show();
    multiple.hide();
    bench::settle();
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv);
    const bench::Figures figures(argc, argv);

    forms::get<Form10>().Combo1->setText(sets::key(3));
    forms::get<Form72>().Hide();
    forms::get<Form74>().Hide();
    bench::settle();
    const Notes notes = noteWindows(run.desktop);

    std::printf("floors: plain windows of %d (multiple choice), %d (operation, question 38) and %d (question 44) "
                "controls\n",
                plain::controlCount(notes.multiple21.content), plain::controlCount(notes.operation38.content),
                plain::controlCount(notes.operation44.content));
    figures.measure(
        "first show of Form35 on question 21, against its plain window", bench::Kind::Click,
        [] {
            const bench::Times times = firstShowTimes();
            forms::get<Form35>().Hide();
            bench::settle();
            return times;
        },
        [&notes] { return plainFirstShowTimes(notes.multiple21); });
    {
        // Card clicks between questions 22 and 21, in the window and in its
        // plain window, both shown.
        firstShowTimes();
        // Clicked once painted, as the program's window is.
        std::unique_ptr<QWidget> plainMultiple = plain::makeWindow(notes.multiple21);
        plainMultiple->show();
        bench::waitUntilPainted(*plainMultiple);
        bench::settle();
        int clicks = 0, plainClicks = 0;
        figures.measure(
            "card click to the question painted, against the plain window", bench::Kind::Click,
            [&clicks] { return cardClickTimes(clicks++ % 2 == 0 ? 1 : 0); },
            [&] { return plainCardClickTimes(*plainMultiple, notes, plainClicks++ % 2 == 0 ? 1 : 0); });
        forms::get<Form35>().Hide();
        bench::settle();
    }
    {
        std::unique_ptr<QWidget> plainSingle = plain::makeWindow(notes.single20);
        std::unique_ptr<QWidget> plainMultiple = plain::makeWindow(notes.multiple21);
        // Both shown and painted once before, as the program's two windows were.
        for (QWidget* w : {plainSingle.get(), plainMultiple.get()}) {
            w->show();
            bench::waitUntilPainted(*w);
            w->hide();
        }
        // Each side from question 20 on screen, hidden again after.
        const auto fromQuestion20 = [](const std::function<bench::Times()>& path) {
            forms::get<Form16>().Show();
            forms::get<Form16>().ShowSingleChoiceQuestion(20);
            bench::settle();
            const bench::Times times = path();
            forms::get<Form16>().Hide();
            bench::settle();
            return times;
        };
        const auto fromPlainQuestion20 = [&plainSingle](const std::function<bench::Times()>& path) {
            plainSingle->show();
            bench::waitUntilPainted(*plainSingle);
            bench::settle();
            const bench::Times times = path();
            plainSingle->hide();
            bench::settle();
            return times;
        };
        figures.measure(
            "下一题 from question 20 to 21, against the plain windows", bench::Kind::Click,
            [&] { return fromQuestion20(handOverTimes); },
            [&] { return fromPlainQuestion20([&] { return plainHandOverTimes(*plainSingle, *plainMultiple); }); });
        figures.measure(
            "first jump into Form28 (question 38), against its plain window", bench::Kind::Click,
            [&] { return fromQuestion20(firstJumpTimes); },
            [&] {
                return fromPlainQuestion20([&] { return plainFirstShowTimes(notes.operation38, plainSingle.get()); });
            });
    }
    {
        std::unique_ptr<QWidget> plainCloze = plain::makeWindow(notes.cloze31);
        figures.measure(
            "最后一题 from the cloze, Form28 first shown, against its plain window", bench::Kind::Click,
            [&run] {
                const bench::Times times = clozeLastTimes(run.desktop);
                forms::get<Form68>().Hide();
                bench::settle();
                return times;
            },
            [&] {
                plainCloze->show();
                bench::waitUntilPainted(*plainCloze);
                bench::settle();
                const bench::Times times = plainFirstShowTimes(notes.operation44, plainCloze.get());
                plainCloze->hide();
                bench::settle();
                return times;
            });
    }
    if (!run.desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the section did not load cleanly (%lld messages)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()));
        return 1;
    }
    forms::resetForTests();
    return figures.done();
}
