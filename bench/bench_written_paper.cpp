// Measures, in one run, the written mock paper against a plain Qt window that
// draws what the measured window draws, alternating round by round:
//   - opening the paper (exam mode) to its single-choice window painted, the
//     set's bank load included, against a plain window made and shown from
//     the notes of that window as the set's paper opened (bench/plain_mirror.h:
//     its frames, section buttons, text box, options and captions);
//   - the hand-in from the short-answer window's "交卷" to the result sheet
//     painted, scoring included, with a paper of answered items, against a
//     plain sheet made from the notes of the set's sheet beforehand (as the
//     paper makes its sheet while it is answered) and shown: the same tiles,
//     legend, scores and review;
//   - the paper's first answer (a single-choice option clicked) to the option
//     painted, which makes the result sheet, hidden, to colour its tile,
//     against the same click on the plain paper window with a plain sheet
//     made from the notes of the sheet as that click left it.
//   - the first opening of a set, the one a candidate meets (its file read
//     and parsed), in a fresh run of this program, the sets in turn, against
//     a fresh plain program reading the same file plainly (QJsonDocument)
//     and showing the plain paper window.
// Before the rounds each set is opened, answered and handed in once, its
// windows noted. Each measured by bench::Figures.
//
//   bench_written_paper [--samples K | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "plain_mirror.h"
#include "written/data/written_paper.h"
#include "written/form11_written_single_choice.h"
#include "written/form13_written_fill_in.h"
#include "written/form23_written_short_answer.h"
#include "written/form60_written_results.h"
#include "written/paper.h"
#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using bench::settle;

bench::Times openingTimes(int set)
{
    return bench::untilPainted([set] { written::openPaper(sets::key(set), written::Mode::Exam); },
                               [] { return &forms::get<Form11>(); });
}

// An open paper answered as a candidate would: every single choice, the
// fill-in items typed and left with "下一题", the short answers written.
void answerThePaper()
{
    Form11& single = forms::get<Form11>();
    // From the item it is on: before the first "下一题", none.
    for (int i = std::max(1, Module1::sheet().currentQuestion.number() + 1); i <= 34; ++i) {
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

// The first answer of an open paper: "下一题" to its first item (not timed:
// before it the options stand for no item), then the first option clicked
// until painted; `onItemOne`, when given, notes the window on that item.
bench::Times firstAnswerTimes(plain::WindowNotes* onItemOne = nullptr)
{
    Form11& single = forms::get<Form11>();
    single.cmd(1)->click();
    settle();
    if (onItemOne)
        *onItemOne = plain::noteWindow(single);
    OptionButton* first = single.Optbutton(0);
    return bench::untilPainted([first] { first->click(); }, [first] { return first; });
}

// The same click on a plain paper window on item 1 already shown, the plain sheet made
// (not shown) from the notes of the sheet that click makes.
bench::Times plainFirstAnswerTimes(const plain::WindowNotes& paper, const plain::WindowNotes& sheetAfter)
{
    std::unique_ptr<QWidget> window = plain::makeWindow(paper);
    window->show();
    bench::waitUntilPainted(*window);
    settle();
    auto* first = window->findChild<QRadioButton*>();
    if (!first) {
        std::fprintf(stderr, "the plain paper window has no option\n");
        std::exit(1);
    }
    std::unique_ptr<QWidget> sheet;
    const bench::Times times = bench::untilPainted(
        [&] {
            sheet = plain::makeWindow(sheetAfter);
            first->click();
        },
        [first] { return first; });
    sheet.reset();
    window.reset();
    settle();
    return times;
}

bench::Times handInTimes()
{
    return bench::untilPainted([] { forms::get<Form23>().Command1->click(); }, [] { return &forms::get<Form60>(); });
}

// A fresh run's first opening of set argv[2], printed for the run that
// started it.
int coldOpeningChild(int argc, char** argv)
{
    bench::WindowRun run(argc, argv);
    bench::printTimes(openingTimes(std::atoi(argv[2])));
    forms::resetForTests();
    return run.desktop.messageBox.shown.isEmpty() ? 0 : 1;
}

// A fresh plain program's first opening of set argv[2]: its file read and
// parsed plainly, then the plain paper window of that set, from the notes in
// file argv[3], made and shown; printed for the run that started it.
int coldPlainChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int set = std::atoi(argv[2]);
    const std::vector<plain::WindowNotes> notes = plain::readNotes(QString::fromLocal8Bit(argv[3]));
    if (set < 1 || int(notes.size()) < set)
        return 1;
    const QString file = QStringLiteral(":/content/written/set%1.json").arg(set);
    bench::printTimes(bench::plainJsonReading({file}) + bench::plainWindowTimes(notes[set - 1]));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--cold") == 0)
        return coldOpeningChild(argc, argv);
    if (argc > 3 && std::strcmp(argv[1], "--cold-plain") == 0)
        return coldPlainChild(argc, argv);
    bench::WindowRun run(argc, argv);
    const bench::Figures figures(argc, argv);
    const platform::FakeMessageBox& messageBox = run.desktop.messageBox;

    // Each set's paper as it opens and its sheet as the hand-in of an
    // answered paper leaves it, noted for their floors.
    std::vector<plain::WindowNotes> opened, onItemOne(written::kSets), sheets, sheetsAfterFirstAnswer;
    for (int set = 1; set <= written::kSets; ++set) {
        openingTimes(set);
        opened.push_back(plain::noteWindow(forms::get<Form11>()));
        firstAnswerTimes(&onItemOne[set - 1]);
        if (!forms::isLoaded<Form60>()) {
            std::fprintf(stderr, "the first answer made no result sheet\n");
            return 1;
        }
        sheetsAfterFirstAnswer.push_back(plain::noteWindow(forms::get<Form60>()));
        answerThePaper();
        settle();
        handInTimes();
        sheets.push_back(plain::noteWindow(forms::get<Form60>()));
        forms::get<Form60>().Command5->click();
        settle();
    }
    // The first opening of each set, in fresh runs, the sets in turn.
    QTemporaryDir notesDir;
    const QString notesFile = notesDir.filePath(QStringLiteral("papers.notes"));
    if (!notesDir.isValid() || !plain::writeNotes(notesFile, opened)) {
        std::fprintf(stderr, "the papers could not be noted for their floors\n");
        return 1;
    }
    const QString self = QString::fromLocal8Bit(argv[0]);
    int coldRound = 0, coldPlainRound = 0;
    figures.measure(
        "first opening of a set, its file read and parsed, to its single-choice window painted, fresh runs against "
        "fresh plain programs reading the same file",
        bench::Kind::Click,
        [&] {
            return bench::freshTimes(self,
                                     {QStringLiteral("--cold"), QString::number(1 + coldRound++ % written::kSets)});
        },
        [&] {
            return bench::freshTimes(self, {QStringLiteral("--cold-plain"),
                                            QString::number(1 + coldPlainRound++ % written::kSets), notesFile});
        });
    // The sets in turn; each floor draws the set the program's side last opened.
    int opening = 0, set = 1;
    const auto openNext = [&] {
        set = 1 + opening++ % written::kSets;
        return openingTimes(set);
    };
    const auto handInAndReturn = [] {
        answerThePaper();
        settle(); // the answering's own repaints are not the floor's
        const bench::Times times = handInTimes();
        forms::get<Form60>().Command5->click(); // 返回: the paper ends at the set chooser
        settle();
        return times;
    };
    figures.measure(
        "opening the paper to its single-choice window painted, against the plain paper window", bench::Kind::Click,
        [&] {
            const bench::Times times = openNext();
            handInAndReturn();
            return times;
        },
        [&] { return bench::plainWindowTimes(opened[set - 1]); });
    figures.measure(
        "hand-in to the result sheet painted, against the plain sheet", bench::Kind::Click,
        [&] {
            openNext();
            return handInAndReturn();
        },
        [&] {
            // Made beforehand, as the paper makes its sheet while it is answered.
            return bench::plainWindowTimes(sheets[set - 1], true);
        });
    figures.measure(
        "first answer, the result sheet made, to the option painted, against the plain window's", bench::Kind::Click,
        [&] {
            openNext();
            settle();
            if (forms::isLoaded<Form60>()) {
                std::fprintf(stderr, "the result sheet is loaded before the first answer\n");
                std::exit(1);
            }
            const bench::Times times = firstAnswerTimes();
            handInAndReturn();
            return times;
        },
        [&] { return plainFirstAnswerTimes(onItemOne[set - 1], sheetsAfterFirstAnswer[set - 1]); });
    if (!messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the paper did not run cleanly (%lld messages)\n",
                     static_cast<long long>(messageBox.shown.size()));
        return 1;
    }
    forms::resetForTests();
    return figures.done();
}
