// Measures, in one run, the exercise-type switch "选择题" of the fill-in
// window: the single-choice window created, its set loaded into the store,
// its header and list written, the fill-in window unloaded and the
// single-choice window painted on screen -- against a plain Qt window made
// and shown that draws what the single-choice window draws (bench/plain_mirror.h:
// its controls as the first switch painted them -- its header, question 1
// with its four options, the list of exercise types and its buttons, in
// their faces, sizes and colours -- noted and made again from plain Qt
// widgets). The two alternate round by
// round, taking turns going first; reported as medians and their ratio, the
// first (cold) switch apart, as it also parses the chapter's single-choice
// file.
//
// Then: loading every single-choice set of the Access and Internet chapters
// into the store, judged the first time, with the two chapter files read,
// against reading and parsing the same two files plainly (QJsonDocument);
// and "选择题" of the short answers on Access exam point 0 up to the Access
// and Internet window painted with its 48 rows, against the plain window
// drawing what that window draws. The ratios to an empty window of the
// same size are printed beside.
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
#include "plain_mirror.h"
#include "roads/openers.h"
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using bench::median;
using bench::settle;

// At most this many times its floor: the plain window for a window painted,
// the plain reading for the sets loaded. The unchanged program paints its
// windows in about 0.9 times the plain window and loads the sets the first
// time in about 2.3 times the plain reading; half as much work again goes
// over them (about 1.35 and 3.4).
constexpr double kMostSwitch = 1.15, kMostHandOver = 1.15, kMostLoad = 2.8;

double emptyWindowMs()
{
    return bench::emptyWindowMs(10200, 7335);
}

// The plain window drawing what `notes` say, made and shown until painted.
double plainChoiceMs(const plain::WindowNotes& notes)
{
    std::unique_ptr<QWidget> w;
    const double ms = bench::msUntilPainted(
        [&] {
            w = plain::makeWindow(notes);
            w->show();
        },
        [&] { return w.get(); });
    w.reset();
    settle();
    return ms;
}

// Opens the fill-in window (not timed), then times "选择题" up to the
// single-choice window's first paint; notes what it draws in `shown` when
// given, and unloads it afterwards.
double switchMs(int chapter, int point, plain::WindowNotes* shown = nullptr)
{
    Form5& fillIn = openers::openFillIn(chapter, point);
    settle();
    const double ms = bench::msUntilPainted([&fillIn] { fillIn.List1->setListIndex(exercises::SingleChoiceRow); },
                                            [] { return &forms::get<Form6>(); });
    if (shown)
        *shown = plain::noteWindow(forms::get<Form6>());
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

// The same two chapter files read and parsed plainly, as JSON documents.
double plainReadingMs()
{
    QElapsedTimer t;
    t.start();
    for (int chapter : {6, 7}) {
        QFile f(QStringLiteral(":/content/") + exercises::chapterFile(exercises::Kind::AccessInternetChoice, chapter));
        if (!f.open(QIODevice::ReadOnly) || QJsonDocument::fromJson(f.readAll()).isNull()) {
            std::fprintf(stderr, "%s is not a JSON document\n", qPrintable(f.fileName()));
            std::exit(1);
        }
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// Runs the measured moment and its plain window in turns, the plain one
// first in every other round.
void inTurns(int round, const std::function<void()>& measured, const std::function<void()>& plainOne)
{
    if (round % 2 == 0)
        plainOne();
    measured();
    if (round % 2 != 0)
        plainOne();
}

// A fresh run's first load of the thirteen sets, or its first plain reading
// of the two files, printed for the run that started it.
int firstLoadChild(int argc, char** argv, bool plainOne)
{
    QApplication app(argc, argv);
    std::printf("%f\n", plainOne ? plainReadingMs() : loadAllAccessInternetMs());
    return 0;
}

// Runs this program again with `what` as its argument and reads the
// milliseconds it prints.
double freshMs(const char* self, const char* what)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self), {QString::fromLatin1(what)});
    bool ok = false;
    double ms = 0;
    if (child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    if (!ok || ms <= 0) {
        std::fprintf(stderr, "a fresh run (%s) failed\n", what);
        std::exit(1);
    }
    return ms;
}

struct FirstLoads {
    double loadMs, readingMs, ratio;
};

// The first load as a candidate meets it, each in a fresh run, paired with
// a fresh run's first plain reading, the two in turns: medians of the times
// and of the pairs' ratios.
FirstLoads freshFirstLoads(const char* self, int pairs)
{
    std::vector<double> load, reading, ratio;
    for (int i = 0; i < pairs; ++i) {
        inTurns(
            i, [&] { load.push_back(freshMs(self, "--first-load")); },
            [&] { reading.push_back(freshMs(self, "--first-plain-reading")); });
        ratio.push_back(load.back() / reading.back());
    }
    return {median(load), median(reading), median(ratio)};
}

// Opens the short answers of Access exam point 0 (not timed), then times
// "选择题" up to the Access and Internet window's first paint; notes what it
// draws in `shown` when given.
double handOverMs(plain::WindowNotes* shown = nullptr)
{
    Form26& shortAnswers = openers::openShortAnswer(6, 0);
    settle();
    const double ms =
        bench::msUntilPainted([&shortAnswers] { shortAnswers.List1->setListIndex(exercises::SingleChoiceRow); },
                              [] { return &forms::get<Form8>(); });
    if (shown)
        *shown = plain::noteWindow(forms::get<Form8>());
    forms::get<Form8>().Unload();
    settle();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--first-load") == 0)
        return firstLoadChild(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--first-plain-reading") == 0)
        return firstLoadChild(argc, argv, true);
    // Fresh runs first, while no window of this one is up.
    const int freshPairs = bench::shortRun(argc, argv) ? 1 : 11;
    const FirstLoads fresh = freshFirstLoads(argv[0], freshPairs);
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
    plain::WindowNotes choice;
    const double coldSwitch = switchMs(chapter, point, &choice);
    const int questions = Module1::sheet().questionCount.number();
    std::vector<double> emptyMs, plainMs, switchTimes;
    for (int i = 0; i < rounds; ++i) {
        emptyMs.push_back(emptyWindowMs());
        inTurns(
            i, [&] { switchTimes.push_back(switchMs(chapter, point)); },
            [&] { plainMs.push_back(plainChoiceMs(choice)); });
    }
    if (!desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the switch showed %lld messages\n",
                     static_cast<long long>(desktop.messageBox.shown.size()));
        return 1;
    }
    const double e = median(emptyMs), p = median(plainMs), s = median(switchTimes);
    std::printf("chapter %d, exam point %d: %d single-choice questions\n", chapter, point, questions);
    std::printf("first switch: empty window %.2f ms, single-choice window %.2f ms, ratio %.2f\n", coldEmpty, coldSwitch,
                coldSwitch / coldEmpty);
    std::printf("\"选择题\" to single-choice window painted (median of %d): plain window %.2f ms, "
                "single-choice window %.2f ms, ratio %.2f%s; empty window %.2f ms, ratio %.2f\n",
                rounds, p, s, s / p,
                targets.judge("\"选择题\" to the single-choice window against the plain window, ratio", s / p,
                              kMostSwitch),
                e, s / e);

    // The first load reads the two chapter files, as a candidate meets it;
    // the plain reading after it finds their bytes where the load left them.
    const double coldLoad = loadAllAccessInternetMs();
    plain::WindowNotes access;
    const double coldHandOver = handOverMs(&access);
    const int accessRows = Module1::sheet().questionCount.number();
    std::vector<double> loadTimes, readingTimes, handOverTimes, plainAgain, emptyAgain;
    for (int i = 0; i < rounds; ++i) {
        emptyAgain.push_back(emptyWindowMs());
        loadTimes.push_back(loadAllAccessInternetMs());
        readingTimes.push_back(plainReadingMs());
        inTurns(
            i, [&] { handOverTimes.push_back(handOverMs()); }, [&] { plainAgain.push_back(plainChoiceMs(access)); });
    }
    if (!desktop.messageBox.shown.isEmpty() || accessRows != 48) {
        std::fprintf(stderr, "the hand-over showed messages or loaded %d rows\n", accessRows);
        return 1;
    }
    const double e2 = median(emptyAgain), r = median(readingTimes), l = median(loadTimes), h = median(handOverTimes),
                 p2 = median(plainAgain);
    // The first load, with the two chapter files read, is the one a candidate
    // meets: it is judged, as the median of fresh runs against fresh runs'
    // first plain reading of the same files, as one first load varies too
    // much to measure by. This run's own is printed too; later loads only
    // copy from the parsed sets.
    std::printf("all 13 Access and Internet single-choice sets loaded, first (median of %d fresh runs, each against a "
                "fresh run reading the two files plainly): load %.2f ms, plain reading %.2f ms, ratio %.2f%s; "
                "this run's first %.2f ms, ratio to the empty window %.2f; median of later loads %.2f ms, ratio to "
                "the plain reading %.2f, to the empty window %.2f\n",
                freshPairs, fresh.loadMs, fresh.readingMs, fresh.ratio,
                targets.judge("Access and Internet sets first loaded against the plain reading, ratio", fresh.ratio,
                              kMostLoad),
                coldLoad, coldLoad / e2, l, l / r, l / e2);
    std::printf("\"选择题\" of the short answers to the Access window painted (%d rows): first %.2f ms, "
                "median %.2f ms against the plain window %.2f ms, ratio %.2f%s; empty window %.2f ms, ratio %.2f\n",
                accessRows, coldHandOver, h, p2, h / p2,
                targets.judge("\"选择题\" of the short answers to the Access window against the plain window, ratio",
                              h / p2, kMostHandOver),
                e2, h / e2);
    forms::resetForTests();
    return targets.verdict();
}
