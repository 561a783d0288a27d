// Measures, in one run, choosing a unit from the unit-test window's list up
// to question 1 of that unit painted, the result grid loaded afresh behind
// it -- against the same choice in a plain Qt window that draws what the
// unit-test window draws, the units taken in turn, judged by bench::judge; the
// first choice of each unit (its file read and parsed) printed apart.
//
//   bench_unit_choice [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/store.h"
#include "plain_widgets.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "unittest/data/unit_bank.h"
#include "unittest/form3_unit_results.h"
#include "unittest/form4_unit_test_window.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::Times;
using bench::untilPainted;

// A choice as a share of the same choice in the plain window, in processor
// time: the program's choice also loads the unit and makes the result grid
// afresh, which the plain window, drawing alone, does not; half as much work
// again is over.
constexpr double kMostRatio = 5.5;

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

// What the unit-test window draws, made from plain Qt widgets: the bold
// "请选择测验单元：" and the editable drop-down of the units in their frame;
// the read-only question box in the 14-point face beside its scroll bar and
// the four options in the 12-point face in theirs; "上一题" and "下一题" in a
// frame of their own, "评析本单元" and "返回".
class PlainUnitWindow {
public:
    explicit PlainUnitWindow(const QStringList& units)
    {
        plain::window(window_, QStringLiteral("单元测验"), 680, 432);
        QGroupBox* choice = plain::group(&window_, QString(), {8, 0, 664, 57}, plain::face(9));
        plain::label(choice, QStringLiteral("请选择测验单元："), {16, 20, 185, 25}, plain::face(15, true));
        units_ = new QComboBox(choice);
        units_->setFont(plain::face(12));
        units_->setEditable(true);
        units_->addItems(units);
        units_->setGeometry(208, 18, 305, std::max(25, units_->sizeHint().height()));
        QGroupBox* question = plain::group(&window_, QString(), {8, 60, 664, 289}, plain::face(9));
        question_ = plain::textBox(question, QString(), {8, 16, 648, 153}, plain::face(14));
        for (int i = 0; i < 4; ++i) {
            options_[i] = new QRadioButton(question);
            options_[i]->setFont(plain::face(12));
            options_[i]->setGeometry(16, 176 + 28 * i, 640, 25);
        }
        QGroupBox* steps = plain::group(&window_, QString(), {8, 352, 241, 73}, plain::face(9));
        plain::button(steps, QStringLiteral("上一题"), {16, 24, 97, 33}, plain::face(12));
        plain::button(steps, QStringLiteral("下一题"), {128, 24, 97, 33}, plain::face(12));
        plain::button(&window_, QStringLiteral("评析本单元"), {408, 376, 129, 33}, plain::face(12));
        plain::button(&window_, QStringLiteral("返回"), {552, 376, 89, 33}, plain::face(12));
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

    QWidget& window() { return window_; }

    // The plain choice of list row `row` until the question box is painted.
    Times chooseTimed(int row, const FirstQuestion& q)
    {
        return untilPainted([this, row, &q] { choose(row, q); }, [this] { return question_->viewport(); });
    }

private:
    QWidget window_;
    QComboBox* units_;
    QPlainTextEdit* question_;
    QRadioButton* options_[4];
};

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
    PlainUnitWindow plain(names);
    bench::untilPainted([&plain] { plain.window().show(); }, [&plain] { return &plain.window(); });
    for (int row = 1; row <= units; ++row)
        plain.chooseTimed(row % units, firsts[row % units]);
    std::printf("first choice of each unit (file read and parsed): median %.2f ms, slowest %.2f ms\n",
                bench::median(coldMs), *std::max_element(coldMs.begin(), coldMs.end()));
    // The units in turn, on each side alike.
    int chosen = 0, plainChosen = 0;
    bench::judge(
        targets, "unit chosen to question 1 shown with a fresh grid, against the plain window's choice", kMostRatio,
        [&] { return choose(test, chosen++ % units); },
        [&] {
            const int row = plainChosen++ % units;
            return plain.chooseTimed(row, firsts[row]);
        },
        bench::Rounds{rounds});
    const QString expected = unittest::unit(unittest::unitNames().value((chosen - 1) % units))->item(1)->stemText();
    if (test.Text1->text() != expected || test.UnitTestQuestion != 1 || !messageBox.shown.isEmpty() ||
        forms::get<Form3>().isVisible()) {
        std::fprintf(stderr, "the unit was not chosen cleanly\n");
        return 1;
    }
    forms::resetForTests();
    platform::install(platform::Services{});
    return targets.verdict();
}
