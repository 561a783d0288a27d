// Measures, in one run, the hand-over from the set chooser's "确定" to the
// operation exam window painted on screen -- bank load included, the
// candidate-folder set-up and folder reset of the set going on beside it on
// the real file system under a temporary root, message boxes faked -- against
// a plain Qt window that draws what the exam window draws, made ahead as the
// program makes its own (shown off the screen, drawn once, its native window
// and surface made) and filled and shown on the click, and, as the older
// reference, against showing an empty window of the exam window's size. The
// three alternate round by round; reported as medians, the judged ratio the
// median of the rounds' own in the processor time of the thread that paints.
// The first (cold) hand-over, the one a candidate meets, is measured in fresh
// runs of this program, each against a fresh run of bench_floor, a program
// of Qt alone, that shows what the mode window draws, then makes and shows
// what the chooser draws, then makes the plain exam window ahead and on its
// "确定" fills and shows it; judged is the median of their ratios, the empty windows shown after the
// program's first start printed beside. The same fresh runs measure
// "进入模拟考试系统" of the mode window to the set chooser painted, before
// their first "确定", against the plain program's: the chooser costs at least
// what it draws. Then, while the chooser makes the exam window ahead, the
// longest piece of work a click would wait for is measured in processor
// time, against the processor time of the plain chooser's paint, so that
// other processes taking the processor meanwhile count on neither side. How
// long "确定" takes until the set's folders are ready, which the paint does
// not wait for, is measured in rounds of its own. Every plain window is made
// from the notes a run of this program took of its own windows before the
// rounds (bench/plain_mirror.h), written to a temporary file. A run at a load above twice
// the processors judges nothing (bench::kNotJudged).
//
//   bench_exam_start [rounds | --short] [set key]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/set_keys.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "plain_mirror.h"
#include "shared/candidate_folder.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using bench::median;
using bench::settle;
using bench::threadCpuMs;
using bench::Times;
using bench::untilPainted;

double emptyWindowMs()
{
    return bench::emptyWindowMs(10110, 6165);
}

// Form10 is on screen with the key in its box; returns with Form10 shown again.
Times examStart()
{
    Form10& chooser = forms::get<Form10>();
    const Times times = untilPainted([&chooser] { chooser.Command2->click(); }, [] { return &forms::get<Form65>(); });
    // The folder work the paint did not wait for, not charged to the next round.
    folders::finishFolderWork();
    forms::get<Form65>().Command6->click(); // 退出: unloads the exam and bank windows, shows the set chooser
    settle();
    return times;
}

// The same hand-over until the set's folders are ready and their trouble
// would be told; returns with Form10 shown again.
double foldersReadyMs()
{
    QElapsedTimer t;
    t.start();
    forms::get<Form10>().Command2->click();
    folders::finishFolderWork();
    const double ms = t.nsecsElapsed() / 1e6;
    settle();
    forms::get<Form65>().Command6->click();
    settle();
    return ms;
}

// How many exam windows exist, loaded or made ahead.
int examWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<Form65*>(w) != nullptr;
    return n;
}

// Ticks each time the event loop comes round while it watches: the most
// processor time spent between two ticks is the longest piece of work a
// click would have waited for, whatever else the machine runs; the loop is
// quiet once it has come round without such a piece for a while.
class LoopWatch : public QObject {
public:
    LoopWatch()
    {
        clock_.start();
        last_ = threadCpuMs();
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const double now = threadCpuMs();
            if (now - last_ > kWorkMs) {
                longest_ = std::max(longest_, now - last_);
                lastWork_ = clock_.elapsed();
            }
            last_ = now;
        });
        timer_.start(0);
    }
    // Runs the event loop until it has come round without a piece of work
    // for `quietMs` (or ten seconds have passed).
    void untilQuiet(int quietMs)
    {
        while (clock_.elapsed() - lastWork_ < quietMs && clock_.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    double longestMs() const { return longest_; }

private:
    // Less than this between two ticks is the loop coming round, not work done in it.
    static constexpr double kWorkMs = 1;
    QElapsedTimer clock_;
    QTimer timer_;
    double last_ = 0, longest_ = 0;
    qint64 lastWork_ = 0;
};

// Notes the first paint of the given top-level window, which the click that
// shows it creates; the widget may not exist yet when the click starts.
template <class Window>
class PaintOf : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<Window*>(watched))
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

// Milliseconds from click() until a window of type Window is painted.
template <class Window>
double msUntilPaintOf(const std::function<void()>& click)
{
    PaintOf<Window> painted;
    qApp->installEventFilter(&painted);
    QElapsedTimer t;
    t.start();
    click();
    while (!painted.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    qApp->removeEventFilter(&painted);
    return ms;
}

struct ChooserTimes {
    double paintedMs; // "进入模拟考试系统" to the set chooser painted
    double waitMs; // processor time of the longest piece of work a click waits for while the exam window is made ahead
};

// The road up to the set chooser, training mode, with the key in its box;
// returns once the chooser is painted and what it makes ahead while the
// candidate reads it is made, as the candidate meets it before "确定".
ChooserTimes toSetChooser(const QString& key)
{
    forms::get<Form21>().Show();
    settle();
    const double painted = msUntilPaintOf<Form10>([&key] {
        forms::get<Form21>().Command4->click();
        forms::get<Form10>().Combo1->setText(key);
    });
    LoopWatch watch;
    watch.untilQuiet(100);
    if (examWindows() == 0) {
        std::fprintf(stderr, "the set chooser made no exam window ahead\n");
        std::exit(1);
    }
    settle();
    return {painted, watch.longestMs()};
}

// The windows the fresh runs' floor draws, noted by a run of the program as
// a candidate meets them (bench/plain_mirror.h): the mode window as shown,
// the set chooser painted with the key in its box, and the exam window
// painted after "确定". A run of its own, so that the fresh runs measured
// after it meet the set's files and faces alike.
enum NotedWindow { ModeWindow, ChooserWindow, ExamWindow, NotedWindows };

int noteChild(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 1, 1);
    std::vector<plain::WindowNotes> notes(NotedWindows);
    forms::get<Form21>().Show();
    settle();
    notes[ModeWindow] = plain::noteWindow(forms::get<Form21>());
    toSetChooser(QString::fromLocal8Bit(argv[3]));
    notes[ChooserWindow] = plain::noteWindow(forms::get<Form10>());
    untilPainted([] { forms::get<Form10>().Command2->click(); }, [] { return &forms::get<Form65>(); });
    notes[ExamWindow] = plain::noteWindow(forms::get<Form65>());
    folders::finishFolderWork();
    const bool written = plain::writeNotes(QString::fromLocal8Bit(argv[2]), notes);
    forms::resetForTests();
    if (!written || !run.desktop.messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the windows were not noted cleanly (%s)\n",
                     written ? qPrintable(run.desktop.messageBox.shown.first().text) : "notes not written");
        return 1;
    }
    return 0;
}

// The plain exam window made ahead as the program makes its own while the
// set chooser is up (shown off the screen, drawn once, its native window and
// surface made), then "确定": its text box filled with the task's text and
// the window shown, until painted; what its going leaves pending is done
// before the next measurement.
Times plainExamWindow(const plain::WindowNotes& exam)
{
    Times times{};
    {
        std::unique_ptr<QWidget> window = plain::makeWindow(exam, false);
        plain::makeAhead(*window);
        settle();
        times = untilPainted(
            [&] {
                plain::fillTextBoxes(*window, exam);
                window->show();
            },
            [&] { return window.get(); });
    }
    settle();
    return times;
}

constexpr int kFreshEmptyWindows = 5;
// The exam window's "确定" as a share of the plain exam window's, in
// processor time: the first no slower than a fresh plain program's; later
// ones, which find the bank read and a window made ahead further than a
// plain one is made (styled, laid out and drawn once off the screen, its
// native window ready), below it. Half as much work again on either path is
// over.
constexpr double kMostFirstStart = 1;
constexpr double kMostLaterStart = 0.9;
// The longest piece of work a click in the set chooser may wait for while it
// makes the exam window ahead, as a share of what a plain chooser takes to
// appear, both in processor time: no longer than the chooser itself took to
// be drawn.
constexpr double kMostWait = 1.0;

// A fresh run's set chooser shown and first start, as a candidate meets
// them, and the median of the empty windows of the exam window's size shown
// after; printed for the run that started this one.
int firstStartChild(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 1, 1);
    const ChooserTimes chooser = toSetChooser(QString::fromLocal8Bit(argv[2]));
    const Times first = examStart();
    std::vector<double> empty;
    for (int i = 0; i < kFreshEmptyWindows; ++i)
        empty.push_back(emptyWindowMs());
    if (!run.desktop.messageBox.shown.isEmpty())
        return 1;
    std::printf("%f %f %f %f %f\n", first.wallMs, median(empty), chooser.paintedMs, chooser.waitMs, first.cpuMs);
    forms::resetForTests();
    return 0;
}

// Runs a program (this one, or its floor beside it) with the arguments and
// reads the numbers it prints.
std::vector<double> freshRun(const QString& program, const QStringList& arguments, int count)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    std::vector<double> out;
    const bool ran =
        child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (ran) {
        const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
        for (const QByteArray& field : fields)
            if (!field.isEmpty())
                out.push_back(field.toDouble());
    }
    // Every time is positive but the wait of a click, which is none when no
    // work held the loop, and a processor time, which may round to none.
    if (!ran || int(out.size()) != count ||
        (count > 0 && (out.front() <= 0 || *std::min_element(out.begin(), out.end()) < 0))) {
        std::fprintf(stderr, "a fresh run (%s) failed\n", arguments.join(QLatin1Char(' ')).toUtf8().constData());
        std::exit(1);
    }
    return out;
}

struct FreshStarts {
    double firstMs, plainExamMs, wallRatio;
    double firstCpuMs, plainExamCpuMs, ratio;
    double emptyMs, emptyRatio;
    double chooserMs, plainChooserMs, chooserRatio;
    double waitMs, waitRatio;
};

// The first start of `runs` fresh runs of the program, each paired with a
// fresh run of the plain program, the two in turns, and the set chooser of
// the first `chooserRuns` of them: medians of the times and of the pairs'
// ratios.
FreshStarts freshFirstStarts(const char* self, const QString& key, const QString& notesFile, int runs, int chooserRuns)
{
    std::vector<double> first, plainExam, wallRatio, firstCpu, plainExamCpu, ratio, empty, emptyRatio, chooser,
        plainChooser, chooserRatio, wait, waitRatio;
    for (int i = 0; i < runs; ++i) {
        std::vector<double> program, plainMs;
        const QString self_ = QString::fromLocal8Bit(self);
        const QString floor = QFileInfo(self_).dir().filePath(QStringLiteral("bench_floor"));
        const auto runProgram = [&] { program = freshRun(self_, {QStringLiteral("--first-start"), key}, 5); };
        const auto runPlain = [&] { plainMs = freshRun(floor, {QStringLiteral("chooser"), notesFile}, 4); };
        if (i % 2 == 0) {
            runProgram();
            runPlain();
        } else {
            runPlain();
            runProgram();
        }
        first.push_back(program[0]);
        plainExam.push_back(plainMs[2]);
        wallRatio.push_back(program[0] / plainMs[2]);
        firstCpu.push_back(program[4]);
        plainExamCpu.push_back(plainMs[3]);
        ratio.push_back(program[4] / plainMs[3]);
        empty.push_back(program[1]);
        emptyRatio.push_back(program[0] / program[1]);
        if (i >= chooserRuns)
            continue;
        chooser.push_back(program[2]);
        plainChooser.push_back(plainMs[0]);
        chooserRatio.push_back(program[2] / plainMs[0]);
        wait.push_back(program[3]);
        waitRatio.push_back(program[3] / plainMs[1]);
    }
    return {median(first),        median(plainExam), median(wallRatio),  median(firstCpu), median(plainExamCpu),
            median(ratio),        median(empty),     median(emptyRatio), median(chooser),  median(plainChooser),
            median(chooserRatio), median(wait),      median(waitRatio)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--first-start") == 0)
        return firstStartChild(argc, argv);
    if (argc > 3 && std::strcmp(argv[1], "--note") == 0)
        return noteChild(argc, argv);
    bench::WindowRun run(argc, argv, 1, 30);
    bench::Targets targets(argc, argv);
    const QString key = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("第1套");
    const platform::FileSystem& fileSystem = run.desktop.fileSystem;
    const platform::FakeMessageBox& messageBox = run.desktop.messageBox;
    // Fresh runs first, while no window of this one is up.
    const int freshRuns = bench::shortRun(argc, argv) ? 1 : 11;
    const int firstStarts = bench::shortRun(argc, argv) ? 1 : 21;
    QTemporaryDir notesDir;
    const QString notesFile = notesDir.filePath(QStringLiteral("exam.notes"));
    freshRun(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--note"), notesFile, key}, 0);
    const std::vector<plain::WindowNotes> notes = plain::readNotes(notesFile);
    if (notes.size() != NotedWindows) {
        std::fprintf(stderr, "the windows could not be noted for their floors\n");
        return 1;
    }
    const FreshStarts fresh = freshFirstStarts(argv[0], key, notesFile, firstStarts, freshRuns);

    toSetChooser(key);

    const double coldEmpty = emptyWindowMs();
    const double coldExam = examStart().wallMs;
    std::vector<double> emptyMs;
    bench::PairedRounds laterStarts;
    for (int i = 0; i < run.rounds; ++i) {
        emptyMs.push_back(emptyWindowMs());
        const Times plain = plainExamWindow(notes[ExamWindow]);
        laterStarts.add(plain, examStart());
    }
    std::vector<double> readyMs;
    for (int i = 0; i < run.rounds; ++i)
        readyMs.push_back(foldersReadyMs());
    const int starts = 2 * run.rounds + 1;
    const int created = fileSystem.log().filter(QStringLiteral("create c:\\wexam\\15010001\\")).size();
    if (!messageBox.shown.isEmpty() || created == 0) {
        std::fprintf(stderr, "the exam did not start cleanly (%lld messages, %d folders created)\n",
                     static_cast<long long>(messageBox.shown.size()), created);
        return 1;
    }
    const double e = median(emptyMs), x = median(laterStarts.programMs);
    std::printf("set %s, %d folders re-created per start\n", key.toUtf8().constData(), created / starts);
    // The set chooser as a fresh run shows it, before its first "确定",
    // against a fresh plain program drawing the same. Once it is painted it
    // makes the exam window ahead; a click in it waits for the piece of that
    // work under way, so the longest piece is judged against the chooser's
    // own first paint.
    std::printf("\"进入模拟考试系统\" to the set chooser painted (median of %d fresh runs, each against a fresh plain "
                "program drawing the same): chooser %.2f ms, plain chooser %.2f ms, ratio %.2f%s\n",
                freshRuns, fresh.chooserMs, fresh.plainChooserMs, fresh.chooserRatio,
                targets.judge("\"进入模拟考试系统\" to the set chooser against the plain chooser, ratio",
                              fresh.chooserRatio, 1.25));
    std::printf("then, while the exam window is made ahead, a click waits for a piece of work of at most %.2f ms "
                "of processor time, against the plain chooser's paint's processor time %.2f%s\n",
                fresh.waitMs, fresh.waitRatio,
                targets.judge("a click's wait while the exam window is made ahead, against the plain chooser's "
                              "paint",
                              fresh.waitRatio, kMostWait));
    // The first start is the one a candidate meets: judged as the median of
    // fresh runs, each against a fresh plain program's "确定" to the plain
    // exam window, as one first start varies too much to measure by. The
    // empty windows of its size, shown after it, are the older reference.
    // This run's own is printed too; its later starts find the bank read and
    // the first paint's caches done, and are judged against the plain exam
    // window made ahead and shown in the same rounds. Both are judged in the
    // processor time of the thread that paints, the medians of the pairs'
    // ratios: the program resets the set's folders on a thread of its own
    // meanwhile, which a busy machine makes wait for a processor as much as
    // the paint, and the plain window has no such thread. The clock's times
    // are printed beside.
    std::printf("first start (median of %d fresh runs, each against a fresh plain program drawing the same): exam "
                "window %.2f ms, plain exam window %.2f ms, ratio %.2f; in processor time exam window %.2f ms, plain "
                "%.2f ms, ratio %.2f%s; against the empty window (%.2f ms) %.2f\n",
                firstStarts, fresh.firstMs, fresh.plainExamMs, fresh.wallRatio, fresh.firstCpuMs, fresh.plainExamCpuMs,
                fresh.ratio,
                targets.judge("first \"确定\" to the exam window against the plain exam window, processor time "
                              "ratio",
                              fresh.ratio, kMostFirstStart),
                fresh.emptyMs, fresh.emptyRatio);
    std::printf("this run's first start: exam window %.2f ms, ratio to the empty window's median %.2f (first empty "
                "window %.2f ms)\n",
                coldExam, coldExam / e, coldEmpty);
    const double later = median(laterStarts.cpuRatios);
    std::printf("\"确定\" to exam window painted (median of %d; ratios the medians of the rounds' own): plain exam "
                "window %.2f ms, exam window %.2f ms, ratio %.2f; in processor time plain %.2f ms, exam window "
                "%.2f ms, ratio %.2f%s; empty window %.2f ms, ratio %.2f\n",
                run.rounds, median(laterStarts.plainMs), x, median(laterStarts.wallRatios),
                median(laterStarts.plainCpuMs), median(laterStarts.programCpuMs), later,
                targets.judge("\"确定\" to the exam window against the plain exam window, processor time ratio", later,
                              kMostLaterStart),
                e, x / e);
    std::printf("\"确定\" to the set's folders ready (median of %d): %.2f ms\n", run.rounds, median(readyMs));
    forms::resetForTests();
    return targets.verdict();
}
