// Measures, in one run, the exercise-type switch "选择题" of the fill-in
// window: the single-choice window created, its set loaded into the store,
// its header and list written, the fill-in window unloaded and the
// single-choice window painted on screen -- against a plain Qt window made
// and shown that draws what the single-choice window draws (bench/plain_mirror.h:
// its controls as the first switch painted them -- its header, question 1
// with its four options, the list of exercise types and its buttons, in
// their faces, sizes and colours -- noted and made again from plain Qt
// widgets); the first (cold) switch apart, as it also parses the chapter's
// single-choice file.
//
// Then: loading every single-choice set of the Access and Internet chapters
// into the store, measured the first time, with the two chapter files read,
// against reading and parsing the same two files plainly (QJsonDocument);
// and "选择题" of the short answers on Access exam point 0 up to the Access
// and Internet window painted with its 48 rows, against the plain window
// drawing what that window draws. Each measured by bench::Figures.
//
//   bench_exercise_switch [--samples K | --short] [chapter] [exam point]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/store.h"
#include "exercises/exercise_group.h"
#include "exercises/form26_short_answer_exercises.h"
#include "exercises/form5_fill_in_exercises.h"
#include "exercises/form6_single_choice_exercises.h"
#include "exercises/form8_access_internet_choice.h"
#include "plain_mirror.h"
#include "roads/openers.h"
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using bench::settle;

// Opens the fill-in window (not timed), then times "选择题" up to the
// single-choice window's first paint; notes what it draws in `shown` when
// given, and unloads it afterwards.
bench::Times switchTimes(int chapter, int point, plain::WindowNotes* shown = nullptr)
{
    Form5& fillIn = openers::openFillIn(chapter, point);
    settle();
    const bench::Times times =
        bench::untilPainted([&fillIn] { fillIn.List1->setListIndex(exercises::SingleChoiceRow); },
                            [] { return &forms::get<Form6>(); });
    if (shown)
        *shown = plain::noteWindow(forms::get<Form6>());
    forms::get<Form6>().Unload();
    settle();
    return times;
}

// Writes all thirteen Access and Internet single-choice sets in turn.
bench::Times loadAllAccessInternet()
{
    return bench::timed([] {
        for (const exercises::SetKey& key : exercises::keys(exercises::Kind::AccessInternetChoice))
            exercises::loadSet(exercises::Kind::AccessInternetChoice, key.chapter, key.row, Module1::sheet());
    });
}

// The same two chapter files read and parsed plainly, as JSON documents.
bench::Times plainReading()
{
    QStringList files;
    for (int chapter : {6, 7})
        files << QStringLiteral(":/content/") + exercises::chapterFile(exercises::Kind::AccessInternetChoice, chapter);
    return bench::plainJsonReading(files);
}

// A fresh run's first load of the thirteen sets, or its first plain reading
// of the two files: its times printed for the run that started it.
int firstLoadChild(int argc, char** argv, bool plainOne)
{
    QApplication app(argc, argv);
    const bench::Times times = plainOne ? plainReading() : loadAllAccessInternet();
    bench::printTimes(times);
    return 0;
}

// Opens the short answers of Access exam point 0 (not timed), then times
// "选择题" up to the Access and Internet window's first paint; notes what it
// draws in `shown` when given.
bench::Times handOverTimes(plain::WindowNotes* shown = nullptr)
{
    // Opening sets the list's row, which raises its click: not the one timed.
    Form26& shortAnswers = openers::openShortAnswer(6, 0);
    settle();
    const bench::Times times =
        bench::untilPainted([&shortAnswers] { shortAnswers.List1->setListIndex(exercises::SingleChoiceRow); },
                            [] { return &forms::get<Form8>(); });
    if (shown)
        *shown = plain::noteWindow(forms::get<Form8>());
    forms::get<Form8>().Unload();
    settle();
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--first-load") == 0)
        return firstLoadChild(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--first-plain-reading") == 0)
        return firstLoadChild(argc, argv, true);
    const bench::Figures figures(argc, argv);
    const QString self = QString::fromLocal8Bit(argv[0]);
    // Fresh runs first, while no window of this one is up. The first load,
    // with the two chapter files read, is the one a candidate meets: each in a
    // fresh run, against a fresh run's first plain reading of the same files.
    figures.measure(
        "all 13 Access and Internet single-choice sets first loaded in a fresh run, against a fresh run reading "
        "the two files plainly",
        bench::Kind::Click, [&] { return bench::freshTimes(self, {QStringLiteral("--first-load")}); },
        [&] { return bench::freshTimes(self, {QStringLiteral("--first-plain-reading")}); });
    bench::WindowRun run(argc, argv);
    const bench::FakeDesktop& desktop = run.desktop;
    const int chapter = std::atoi(figures.argument(0, "2"));
    const int point = std::atoi(figures.argument(1, "3"));
    if (chapter < 2 || chapter > 5 || point < 0) {
        std::fprintf(stderr, "the single-choice window serves chapters 2 to 5\n");
        return 2;
    }

    // The first switch also parses the chapter's file; printed, not compared.
    plain::WindowNotes choice;
    const bench::Times coldSwitch = switchTimes(chapter, point, &choice);
    std::printf("chapter %d, exam point %d: %d single-choice questions; first switch %.2f ms of processor time\n",
                chapter, point, Module1::sheet().questionCount.number(), coldSwitch.cpuMs);
    figures.measure(
        "\"选择题\" to the single-choice window painted, against the plain window", bench::Kind::Click,
        [&] { return switchTimes(chapter, point); }, [&choice] { return bench::plainWindowTimes(choice); });
    if (!desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the switch showed %lld messages\n",
                     static_cast<long long>(desktop.messageBox.shown.size()));
        return 1;
    }

    // This run's first load reads the two chapter files; printed, not compared.
    std::printf("this run's first load of the 13 Access and Internet sets: %.2f ms of processor time\n",
                loadAllAccessInternet().cpuMs);
    plain::WindowNotes access;
    const bench::Times coldHandOver = handOverTimes(&access);
    const int accessRows = Module1::sheet().questionCount.number();
    std::printf("first \"选择题\" of the short answers to the Access window (%d rows): %.2f ms of processor time\n",
                accessRows, coldHandOver.cpuMs);
    figures.measure(
        "\"选择题\" of the short answers to the Access window painted, against the plain window", bench::Kind::Click,
        [] { return handOverTimes(); }, [&access] { return bench::plainWindowTimes(access); });
    if (!desktop.messageBox.shown.isEmpty() || accessRows != 48) {
        std::fprintf(stderr, "the hand-over showed messages or loaded %d rows\n", accessRows);
        return 1;
    }
    forms::resetForTests();
    return figures.done();
}
