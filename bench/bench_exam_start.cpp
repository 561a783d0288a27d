// Measures, in one run, the hand-over from the set chooser's "确定" to the
// operation exam window painted on screen -- bank load included, the
// candidate-folder set-up and folder reset of the set going on beside it on
// the real file system under a temporary root, message boxes faked -- against
// showing an empty window of the exam window's size. The two alternate round
// by round; reported as medians and their ratio. The first (cold) hand-over,
// the one a candidate meets, is measured in fresh runs of this program, each
// against the median of empty windows shown after it; judged is the median
// of their ratios. The same fresh runs measure "进入模拟考试系统" of the mode
// window to the set chooser painted, before their first "确定", against empty
// windows of the chooser's size. How long "确定" takes until the set's
// folders are ready, which the paint does not wait for, is measured in rounds of its own.
//
//   bench_exam_start [rounds | --short] [set key]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "shared/candidate_folder.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using bench::median;
using bench::settle;

double emptyWindowMs()
{
    return bench::emptyWindowMs(10110, 6165);
}

// Form10 is on screen with the key in its box; returns with Form10 shown again.
double examStartMs()
{
    Form10& chooser = forms::get<Form10>();
    const double ms =
        bench::msUntilPainted([&chooser] { chooser.Command2->click(); }, [] { return &forms::get<Form65>(); });
    // The folder work the paint did not wait for, not charged to the next round.
    folders::finishFolderWork();
    forms::get<Form65>().Command6->click(); // 退出: unloads the exam and bank windows, shows the set chooser
    settle();
    return ms;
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

// Notes the first paint of the set chooser, which the click that shows it
// creates and loads.
class ChooserPainted : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<Form10*>(watched))
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

struct ChooserTimes {
    double paintedMs; // "进入模拟考试系统" to the set chooser painted
    double aheadMs;   // from that paint until the exam window is made ahead
};

// The road up to the set chooser, training mode, with the key in its box;
// returns once the chooser is painted and what it makes ahead while the
// candidate reads it is made, as the candidate meets it before "确定".
ChooserTimes toSetChooser(const QString& key)
{
    forms::get<Form21>().Show();
    settle();
    ChooserPainted chooserPainted;
    qApp->installEventFilter(&chooserPainted);
    QElapsedTimer t;
    t.start();
    forms::get<Form21>().Command4->click();
    forms::get<Form10>().Combo1->setText(key);
    while (!chooserPainted.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double painted = t.nsecsElapsed() / 1e6;
    qApp->removeEventFilter(&chooserPainted);
    t.restart();
    while (examWindows() == 0 && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ahead = t.nsecsElapsed() / 1e6;
    settle();
    return {painted, ahead};
}

constexpr int kFreshEmptyWindows = 5;

double emptyChooserMs()
{
    return bench::emptyWindowMs(10200, 6600);
}

// A fresh run's set chooser shown and first start, as a candidate meets
// them, and the medians of the empty windows of their sizes shown after;
// printed for the run that started this one.
int firstStartChild(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 1, 1);
    const ChooserTimes chooser = toSetChooser(QString::fromLocal8Bit(argv[2]));
    const double first = examStartMs();
    std::vector<double> empty, emptyChooser;
    for (int i = 0; i < kFreshEmptyWindows; ++i) {
        empty.push_back(emptyWindowMs());
        emptyChooser.push_back(emptyChooserMs());
    }
    if (!run.desktop.messageBox.shown.isEmpty())
        return 1;
    std::printf("%f %f %f %f %f\n", first, median(empty), chooser.paintedMs, median(emptyChooser), chooser.aheadMs);
    forms::resetForTests();
    return 0;
}

struct FreshStarts {
    double firstMs, emptyMs, ratio;
    double chooserMs, emptyChooserMs, chooserRatio, aheadMs;
};

// The set chooser and the first start of `runs` fresh runs of this program:
// medians of the times, of the empty windows and of the runs' ratios.
FreshStarts freshFirstStarts(const char* self, const QString& key, int runs)
{
    std::vector<double> first, empty, ratio, chooser, emptyChooser, chooserRatio, ahead;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QString::fromLocal8Bit(self), {QStringLiteral("--first-start"), key});
        double f = 0, e = 0, c = 0, ec = 0, a = 0;
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
            std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lf %lf %lf", &f, &e, &c, &ec, &a) != 5 ||
            e <= 0 || ec <= 0) {
            std::fprintf(stderr, "a fresh run's first start failed\n");
            std::exit(1);
        }
        first.push_back(f);
        empty.push_back(e);
        ratio.push_back(f / e);
        chooser.push_back(c);
        emptyChooser.push_back(ec);
        chooserRatio.push_back(c / ec);
        ahead.push_back(a);
    }
    return {median(first),        median(empty),        median(ratio), median(chooser),
            median(emptyChooser), median(chooserRatio), median(ahead)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--first-start") == 0)
        return firstStartChild(argc, argv);
    bench::WindowRun run(argc, argv, 1, 30);
    bench::Targets targets(argc, argv);
    const QString key = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("第1套");
    const platform::FileSystem& fileSystem = run.desktop.fileSystem;
    const platform::FakeMessageBox& messageBox = run.desktop.messageBox;
    // Fresh runs first, while no window of this one is up.
    const int freshRuns = bench::shortRun(argc, argv) ? 1 : 9;
    const FreshStarts fresh = freshFirstStarts(argv[0], key, freshRuns);

    toSetChooser(key);

    const double coldEmpty = emptyWindowMs();
    const double coldExam = examStartMs();
    std::vector<double> emptyMs, examMs;
    for (int i = 0; i < run.rounds; ++i) {
        emptyMs.push_back(emptyWindowMs());
        examMs.push_back(examStartMs());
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
    const double e = median(emptyMs), x = median(examMs);
    std::printf("set %s, %d folders re-created per start\n", key.toUtf8().constData(), created / starts);
    // The first start is the one a candidate meets: judged as the median of
    // fresh runs, as one first start varies too much to measure by. This
    // run's own is printed too; its later starts find the bank read and the
    // first paint's caches done.
    // The set chooser as a fresh run shows it, before its first "确定";
    // what it makes ahead once it is painted is printed beside, as the time a
    // click in it may wait then.
    std::printf("\"进入模拟考试系统\" to the set chooser painted (median of %d fresh runs): chooser %.2f ms, empty "
                "window %.2f ms, ratio %.2f%s; then the exam window made ahead in %.2f ms\n",
                freshRuns, fresh.chooserMs, fresh.emptyChooserMs, fresh.chooserRatio,
                targets.judge("\"进入模拟考试系统\" to the set chooser, ratio", fresh.chooserRatio, 2), fresh.aheadMs);
    std::printf("first start (median of %d fresh runs): exam window %.2f ms, empty window %.2f ms, ratio %.2f%s\n",
                freshRuns, fresh.firstMs, fresh.emptyMs, fresh.ratio,
                targets.judge("first \"确定\" to the exam window, ratio", fresh.ratio, 2));
    std::printf("this run's first start: exam window %.2f ms, ratio to the empty window's median %.2f (first empty "
                "window %.2f ms)\n",
                coldExam, coldExam / e, coldEmpty);
    std::printf("\"确定\" to exam window painted (median of %d): empty window %.2f ms, exam window %.2f ms, "
                "ratio %.2f%s\n",
                run.rounds, e, x, x / e, targets.judge("\"确定\" to the exam window, ratio", x / e, 2));
    std::printf("\"确定\" to the set's folders ready (median of %d): %.2f ms\n", run.rounds, median(readyMs));
    forms::resetForTests();
    return targets.verdict();
}
