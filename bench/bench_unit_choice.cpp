// Measures, in one run, choosing a unit from the unit-test window's list up
// to question 1 of that unit painted, the result grid loaded afresh behind
// it -- against showing an empty window of the unit-test window's size. The
// two alternate round by round, the units taken in turn; reported as medians
// and their ratio, the first choice of each unit (its file read and parsed)
// apart.
//
//   bench_unit_choice [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/store.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "unittest/data/unit_bank.h"
#include "unittest/form3_unit_results.h"
#include "unittest/form4_unit_test_window.h"
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::FirstPaint;
using bench::median;
using bench::settle;
using bench::waitForPaint;

double emptyWindowMs()
{
    return bench::emptyWindowMs(10200, 6480);
}

// Chooses list row `row` as the drop-down list does and waits for the
// question box to show the unit's first question.
double chooseMs(Form4& test, int row)
{
    FirstPaint watcher;
    QWidget* questionBox = test.Text1->viewport();
    questionBox->installEventFilter(&watcher);
    QElapsedTimer t;
    t.start();
    test.Combo1->setCurrentIndex(row);
    emit test.Combo1->activated(row);
    waitForPaint(watcher);
    const double ms = t.nsecsElapsed() / 1e6;
    questionBox->removeEventFilter(&watcher);
    settle();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::prepareWindows();
    const int rounds = bench::rounds(argc, argv, 1, 35);
    bench::Targets targets(argc, argv);
    platform::FakeMessageBox messageBox;
    platform::FakeShell shell;
    platform::FakeExplorer explorer;
    platform::install(platform::Services{&messageBox, &shell, &explorer, nullptr});

    // The unit test as its opener leaves it: the window shown, the grid loaded hidden.
    Form4& test = forms::get<Form4>();
    test.Show();
    forms::get<Form3>().Show();
    forms::get<Form3>().Hide();
    settle();

    const int units = int(unittest::unitNames().size());
    std::vector<double> coldMs;
    for (int row = 1; row <= units; ++row)
        coldMs.push_back(chooseMs(test, row % units));
    std::vector<double> emptyMs, choiceMs;
    for (int i = 0; i < rounds; ++i) {
        emptyMs.push_back(emptyWindowMs());
        choiceMs.push_back(chooseMs(test, i % units));
    }
    const QString expected = unittest::unit(unittest::unitNames().value((rounds - 1) % units))->item(1)->stemText();
    if (test.Text1->text() != expected || test.UnitTestQuestion != 1 || !messageBox.shown.isEmpty() ||
        forms::get<Form3>().isVisible()) {
        std::fprintf(stderr, "the unit was not chosen cleanly\n");
        return 1;
    }
    const double e = median(emptyMs), c = median(choiceMs);
    std::printf("first choice of each unit (file read and parsed): median %.2f ms, slowest %.2f ms\n", median(coldMs),
                *std::max_element(coldMs.begin(), coldMs.end()));
    std::printf("unit chosen to question 1 shown with a fresh grid (median of %d): empty window %.2f ms, "
                "choice %.2f ms, ratio %.2f%s\n",
                rounds, e, c, c / e, targets.judge("unit chosen to question 1, ratio", c / e, 2));
    forms::resetForTests();
    platform::install(platform::Services{});
    return targets.verdict();
}
