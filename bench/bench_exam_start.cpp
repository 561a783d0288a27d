// Measures, in one run, the hand-over from the set chooser's "确定" to the
// operation exam window painted on screen -- bank load included, the
// candidate-folder set-up and folder reset of the set going on beside it on
// the real file system under a temporary root, message boxes faked -- against
// showing an empty window of the exam window's size. The two alternate round
// by round; reported as medians and their ratio, and the first (cold)
// hand-over, the one a candidate meets, against the empty window's median. How long "确定" takes until the set's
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
#include <cstdio>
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

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 1, 30);
    bench::Targets targets(argc, argv);
    const QString key = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("第1套");
    const platform::FileSystem& fileSystem = run.desktop.fileSystem;
    const platform::FakeMessageBox& messageBox = run.desktop.messageBox;

    // The road up to the set chooser, training mode.
    forms::get<Form21>().Show();
    forms::get<Form21>().Command4->click();
    forms::get<Form10>().Combo1->setText(key);
    settle();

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
    // The first start is the one a candidate meets: judged against the empty
    // window's median, as a single first empty window varies too much to
    // measure by. The later starts find the bank read and the first paint's
    // caches done.
    std::printf("first start: exam window %.2f ms, ratio to the empty window's median %.2f%s (first empty window "
                "%.2f ms, ratio %.2f)\n",
                coldExam, coldExam / e, targets.judge("first \"确定\" to the exam window, ratio", coldExam / e, 2),
                coldEmpty, coldExam / coldEmpty);
    std::printf("\"确定\" to exam window painted (median of %d): empty window %.2f ms, exam window %.2f ms, "
                "ratio %.2f%s\n",
                run.rounds, e, x, x / e, targets.judge("\"确定\" to the exam window, ratio", x / e, 2));
    std::printf("\"确定\" to the set's folders ready (median of %d): %.2f ms\n", run.rounds, median(readyMs));
    forms::resetForTests();
    return targets.verdict();
}
