// Measures, in one run, the hand-over from the set chooser's "确定" to the
// operation exam window painted on screen -- bank load, candidate-folder
// set-up and folder reset of the set included, on the real file system under
// a temporary root, message boxes faked -- against showing an empty window of
// the exam window's size. The two alternate round by round; reported as
// medians and their ratio, the first (cold) hand-over apart.
//
//   bench_exam_start [rounds] [set key]     (QT_QPA_PLATFORM=offscreen works headless)
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "bench_support.h"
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
    const double ms = bench::msUntilPainted([&chooser] { chooser.Command2->click(); },
                                            [] { return &forms::get<Form65>(); });
    forms::get<Form65>().Command6->click();   // 退出: unloads the exam and bank windows, shows the set chooser
    settle();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::prepareWindows();
    const int rounds = bench::rounds(argc, argv, 1, 30);
    const QString key = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("第1套");

    bench::FakeDesktop desktop;
    const platform::FileSystem& fileSystem = desktop.fileSystem;
    const platform::FakeMessageBox& messageBox = desktop.messageBox;

    // The road up to the set chooser, training mode.
    forms::get<Form21>().Show();
    forms::get<Form21>().Command4->click();
    forms::get<Form10>().Combo1->setText(key);
    settle();

    const double coldEmpty = emptyWindowMs();
    const double coldExam = examStartMs();
    std::vector<double> emptyMs, examMs;
    for (int i = 0; i < rounds; ++i) {
        emptyMs.push_back(emptyWindowMs());
        examMs.push_back(examStartMs());
    }
    const int created = fileSystem.log().filter(QStringLiteral("create c:\\wexam\\15010001\\")).size();
    if (!messageBox.shown.isEmpty() || created == 0) {
        std::fprintf(stderr, "the exam did not start cleanly (%lld messages, %d folders created)\n",
                     static_cast<long long>(messageBox.shown.size()), created);
        return 1;
    }
    const double e = median(emptyMs), x = median(examMs);
    std::printf("set %s, %d folders re-created per start\n", key.toUtf8().constData(), created / (rounds + 1));
    std::printf("first start: empty window %.2f ms, exam window %.2f ms, ratio %.2f\n", coldEmpty, coldExam,
                coldExam / coldEmpty);
    std::printf("\"确定\" to exam window painted (median of %d): empty window %.2f ms, exam window %.2f ms, "
                "ratio %.2f (target <= 2)\n",
                rounds, e, x, x / e);
    forms::resetForTests();
    return 0;
}
