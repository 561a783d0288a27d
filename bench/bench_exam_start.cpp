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
#include "platform/fakes.h"
#include "platform/services.h"
#include "paint_timing.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::FirstPaint;
using bench::median;
using bench::settle;
using bench::waitForPaint;

double emptyWindowMs() { return bench::emptyWindowMs(10110, 6165); }

// Form10 is on screen with the key in its box; returns with Form10 shown again.
double examStartMs()
{
    Form10& chooser = forms::get<Form10>();
    FirstPaint watcher;
    QElapsedTimer t;
    t.start();
    chooser.Command2->click();
    Form65& exam = forms::get<Form65>();
    exam.installEventFilter(&watcher);
    waitForPaint(watcher);
    const double ms = t.nsecsElapsed() / 1e6;
    exam.removeEventFilter(&watcher);
    exam.Command6->click();   // 退出: unloads the exam and bank windows, shows the set chooser
    settle();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vb::installFontFallbacks();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const QString key = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("第1套");

    QTemporaryDir root;
    QDir().mkpath(root.path() + QStringLiteral("/drive_c"));
    platform::FileSystem fileSystem(root.path());
    platform::FakeMessageBox messageBox;
    platform::FakeShell shell;
    platform::FakeExplorer explorer;
    platform::install(platform::Services{&messageBox, &shell, &explorer, &fileSystem});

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
    std::printf("\"确定\" to exam window painted (median of %d): empty window %.2f ms, exam window %.2f ms, ratio %.2f\n",
                rounds, e, x, x / e);
    forms::resetForTests();
    platform::install(platform::Services{});
    return 0;
}
