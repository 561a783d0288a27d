// Measures, in one run, choosing a unit from the unit-test window's list up
// to question 1 of that unit painted, the result grid loaded afresh behind
// it -- against the same choice in a plain Qt window that draws what the
// unit-test window draws (bench/plain_mirror.h: its controls noted once
// the units were chosen, made again from plain Qt widgets), the units taken
// in turn, every unit once a round, measured by bench::Figures; the first choice
// of each unit (its file read and parsed) printed apart.
//
//   bench_unit_choice [--samples K | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/store.h"
#include "plain_mirror.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "unittest/data/unit_bank.h"
#include "unittest/form3_unit_results.h"
#include "unittest/form4_unit_test_window.h"
#include <QApplication>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using bench::Times;
using bench::untilPainted;

// Chooses list row `row` as the drop-down list does and waits for the
// question box to show the unit's first question.
Times choose(Form4& test, int row)
{
    return untilPainted(
        [&test, row] {
            test.Combo1->setCurrentIndex(row);
            emit test.Combo1->activated(row);
        },
        [&test] { return test.Text1->viewport(); });
}

// What a unit's first question shows: its stem and its four options.
struct FirstQuestion {
    QString stem;
    QStringList options;
};

// The unit-test window drawn by plain Qt widgets from its notes
// (bench/plain_mirror.h): the bold "请选择测验单元：" and the drop-down of the
// units, the read-only question box and the four options, the steps,
// "评析本单元" and "返回", as the window draws them.
class PlainUnitWindow {
public:
    explicit PlainUnitWindow(const plain::WindowNotes& notes)
        : window_(plain::makeWindow(notes)), units_(window_->findChild<QComboBox*>()),
          question_(window_->findChild<QPlainTextEdit*>()), options_(window_->findChildren<QRadioButton*>())
    {
        if (!units_ || !question_ || options_.size() < 4) {
            std::fprintf(stderr, "the unit-test window's notes hold no drop-down, question box or options\n");
            std::exit(1);
        }
    }

    // The unit of list row `row` chosen: its first question and its options
    // shown, none of them chosen.
    void choose(int row, const FirstQuestion& q)
    {
        units_->setCurrentIndex(row);
        question_->setPlainText(QString(q.stem).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        for (int i = 0; i < 4; ++i) {
            options_[i]->setText(q.options.value(i));
            options_[i]->setAutoExclusive(false);
            options_[i]->setChecked(false);
            options_[i]->setAutoExclusive(true);
        }
    }

    QWidget& window() { return *window_; }

    // The plain choice of list row `row` until the question box is painted.
    Times chooseTimed(int row, const FirstQuestion& q)
    {
        return untilPainted([this, row, &q] { choose(row, q); }, [this] { return question_->viewport(); });
    }

private:
    std::unique_ptr<QWidget> window_;
    QComboBox* units_;
    QPlainTextEdit* question_;
    QList<QRadioButton*> options_;
};

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv);
    const bench::Figures figures(argc, argv);
    const platform::FakeMessageBox& messageBox = run.desktop.messageBox;

    // The unit test as its opener leaves it: the window shown, the grid loaded hidden.
    Form4& test = forms::get<Form4>();
    test.Show();
    forms::get<Form3>().Show();
    forms::get<Form3>().Hide();
    bench::settle();

    const QStringList& names = unittest::unitNames();
    const int units = int(names.size());
    std::vector<double> coldMs;
    for (int row = 1; row <= units; ++row)
        coldMs.push_back(choose(test, row % units).wallMs);
    // The plain window shown beside it, each unit chosen once there too, so
    // that neither side meets a question's glyphs the first time in the rounds.
    std::vector<FirstQuestion> firsts;
    for (const QString& name : names) {
        const bank::Item* first = unittest::unit(name)->item(1);
        firsts.push_back({first->stemText(), first->options});
    }
    PlainUnitWindow plain(plain::noteWindow(test));
    bench::untilPainted([&plain] { plain.window().show(); }, [&plain] { return &plain.window(); });
    for (int row = 1; row <= units; ++row)
        plain.chooseTimed(row % units, firsts[row % units]);
    std::printf("first choice of each unit (file read and parsed): median %.2f ms, slowest %.2f ms\n",
                bench::median(coldMs), *std::max_element(coldMs.begin(), coldMs.end()));
    // Every unit a round (seven choices against seven plain ones: one
    // choice's floor is too short to judge alone), each round starting from
    // the next, on each side alike.
    int round = 0, plainRound = 0, last = 0;
    figures.measure(
        "each unit chosen to question 1 shown with a fresh grid, against the plain window's choices",
        bench::Kind::Click,
        [&] {
            const int first = round++ % units;
            return bench::repeated(units, [&](int k) {
                last = (first + k) % units;
                return choose(test, last);
            });
        },
        [&] {
            const int first = plainRound++ % units;
            return bench::repeated(units, [&](int k) {
                const int row = (first + k) % units;
                return plain.chooseTimed(row, firsts[row]);
            });
        },
        units);
    const QString expected = unittest::unit(unittest::unitNames().value(last))->item(1)->stemText();
    if (test.Text1->text() != expected || test.UnitTestQuestion != 1 || !messageBox.shown.isEmpty() ||
        forms::get<Form3>().isVisible()) {
        std::fprintf(stderr, "the unit was not chosen cleanly\n");
        return 1;
    }
    forms::resetForTests();
    return figures.done();
}
