// Measures, in one run, the exercise-type switch "选择题" of the fill-in
// window: the single-choice window created, its set loaded into the store,
// its header and list written, the fill-in window unloaded and the
// single-choice window painted on screen -- against showing an empty window
// of the single-choice window's size. The two alternate round by round;
// reported as medians and their ratio, the first (cold) switch apart, as it
// also parses the chapter's single-choice file.
//
// Then, against the same empty window: loading every single-choice set of
// the Access and Internet chapters into the store, judged the first time,
// with the two chapter files read, and "选择题" of the short answers on Access exam
// point 0 up to the Access and Internet window painted with its 48 rows.
//
//   bench_exercise_switch [rounds | --short] [chapter] [exam point]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/store.h"
#include "exercises/exercise_group.h"
#include "exercises/form26_short_answer_exercises.h"
#include "exercises/form5_fill_in_exercises.h"
#include "exercises/form6_single_choice_exercises.h"
#include "exercises/form8_access_internet_choice.h"
#include "roads/openers.h"
#include <QApplication>
#include <cstdio>

namespace {

using bench::median;
using bench::settle;

double emptyWindowMs()
{
    return bench::emptyWindowMs(10200, 7335);
}

// Opens the fill-in window (not timed), then times "选择题" up to the
// single-choice window's first paint; unloads it afterwards.
double switchMs(int chapter, int point)
{
    Form5& fillIn = openers::openFillIn(chapter, point);
    settle();
    const double ms = bench::msUntilPainted([&fillIn] { fillIn.List1->setListIndex(exercises::SingleChoiceRow); },
                                            [] { return &forms::get<Form6>(); });
    forms::get<Form6>().Unload();
    settle();
    return ms;
}

// Writes all thirteen Access and Internet single-choice sets in turn.
double loadAllAccessInternetMs()
{
    QElapsedTimer t;
    t.start();
    for (const exercises::SetKey& key : exercises::keys(exercises::Kind::AccessInternetChoice))
        exercises::loadSet(exercises::Kind::AccessInternetChoice, key.chapter, key.row, Module1::sheet());
    return double(t.nsecsElapsed()) / 1e6;
}

// Opens the short answers of Access exam point 0 (not timed), then times
// "选择题" up to the Access and Internet window's first paint.
double handOverMs()
{
    Form26& shortAnswers = openers::openShortAnswer(6, 0);
    settle();
    const double ms =
        bench::msUntilPainted([&shortAnswers] { shortAnswers.List1->setListIndex(exercises::SingleChoiceRow); },
                              [] { return &forms::get<Form8>(); });
    forms::get<Form8>().Unload();
    settle();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::prepareWindows();
    const int rounds = bench::rounds(argc, argv, 1, 30);
    bench::Targets targets(argc, argv);
    const int chapter = argc > 2 ? std::atoi(argv[2]) : 2;
    const int point = argc > 3 ? std::atoi(argv[3]) : 3;
    if (chapter < 2 || chapter > 5 || point < 0) {
        std::fprintf(stderr, "the single-choice window serves chapters 2 to 5\n");
        return 2;
    }
    bench::FakeDesktop desktop;

    const double coldEmpty = emptyWindowMs();
    const double coldSwitch = switchMs(chapter, point);
    const int questions = Module1::sheet().questionCount.number();
    std::vector<double> emptyMs, switchTimes;
    for (int i = 0; i < rounds; ++i) {
        emptyMs.push_back(emptyWindowMs());
        switchTimes.push_back(switchMs(chapter, point));
    }
    if (!desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the switch showed %lld messages\n",
                     static_cast<long long>(desktop.messageBox.shown.size()));
        return 1;
    }
    const double e = median(emptyMs), s = median(switchTimes);
    std::printf("chapter %d, exam point %d: %d single-choice questions\n", chapter, point, questions);
    std::printf("first switch: empty window %.2f ms, single-choice window %.2f ms, ratio %.2f\n", coldEmpty, coldSwitch,
                coldSwitch / coldEmpty);
    std::printf("\"选择题\" to single-choice window painted (median of %d): empty window %.2f ms, "
                "single-choice window %.2f ms, ratio %.2f%s\n",
                rounds, e, s, s / e, targets.judge("\"选择题\" to the single-choice window, ratio", s / e, 3));

    const double coldLoad = loadAllAccessInternetMs();
    const double coldHandOver = handOverMs();
    const int accessRows = Module1::sheet().questionCount.number();
    std::vector<double> loadTimes, handOverTimes, emptyAgain;
    for (int i = 0; i < rounds; ++i) {
        emptyAgain.push_back(emptyWindowMs());
        loadTimes.push_back(loadAllAccessInternetMs());
        handOverTimes.push_back(handOverMs());
    }
    if (!desktop.messageBox.shown.isEmpty() || accessRows != 48) {
        std::fprintf(stderr, "the hand-over showed messages or loaded %d rows\n", accessRows);
        return 1;
    }
    const double e2 = median(emptyAgain), l = median(loadTimes), h = median(handOverTimes);
    // The first load, with the two chapter files read, is the one a candidate
    // meets: it is judged; later ones only copy from the parsed sets.
    std::printf("all 13 Access and Internet single-choice sets loaded: first (files read) %.2f ms, "
                "ratio to the empty window %.2f%s; median of later loads %.2f ms, ratio %.2f\n",
                coldLoad, coldLoad / e2,
                targets.judge("Access and Internet sets first loaded, ratio", coldLoad / e2, 3), l, l / e2);
    std::printf("\"选择题\" of the short answers to the Access window painted (%d rows): first %.2f ms, "
                "median %.2f ms against the empty window %.2f ms, ratio %.2f%s\n",
                accessRows, coldHandOver, h, e2, h / e2,
                targets.judge("\"选择题\" of the short answers to the Access window, ratio", h / e2, 3));
    forms::resetForTests();
    return targets.verdict();
}
