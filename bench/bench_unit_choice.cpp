// Measures, in one run, choosing a unit from the unit-test window's list up
// to question 1 of that unit painted, the result grid loaded afresh behind
// it -- against the same choice in a plain Qt window that draws what the
// unit-test window draws (bench/plain_mirror.h: its controls noted once
// the units were chosen, made again from plain Qt widgets), the units taken
// in turn, every unit once a round, measured by bench::Figures. And the first
// choice of a unit, the one a candidate meets (its file read and parsed), in
// a fresh run of this program, the units in turn, against a fresh plain
// program that reads the same file plainly (QJsonDocument) and shows the
// same question in the plain window.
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
#include <QFile>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The unit test as its opener leaves it: the window shown, the grid loaded hidden.
Form4& openUnitTest()
{
    Form4& test = forms::get<Form4>();
    test.Show();
    forms::get<Form3>().Show();
    forms::get<Form3>().Hide();
    bench::settle();
    return test;
}

// A fresh run's first choice of list row argv[2], printed for the run that
// started it.
int coldChoiceChild(int argc, char** argv)
{
    bench::WindowRun run(argc, argv);
    Form4& test = openUnitTest();
    bench::printTimes(choose(test, std::atoi(argv[2])));
    forms::resetForTests();
    return run.desktop.messageBox.shown.isEmpty() ? 0 : 1;
}

// A fresh plain program's first choice of list row argv[2]: the plain window
// of the notes in file argv[3] shown, then the unit's file read and parsed
// plainly and its first question (argv[4], the options argv[5] to argv[8])
// shown; printed for the run that started it.
int coldPlainChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::vector<plain::WindowNotes> notes = plain::readNotes(QString::fromLocal8Bit(argv[3]));
    if (notes.empty())
        return 1;
    PlainUnitWindow plain(notes.front());
    untilPainted([&plain] { plain.window().show(); }, [&plain] { return &plain.window(); });
    const int row = std::atoi(argv[2]);
    FirstQuestion q{QString::fromLocal8Bit(argv[4]), {}};
    for (int i = 5; i < 9; ++i)
        q.options << QString::fromLocal8Bit(argv[i]);
    const Times read = bench::plainJsonReading({QStringLiteral(":/content/unittest/unit%1.json").arg(row + 1)});
    bench::printTimes(read + plain.chooseTimed(row, q));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--cold") == 0)
        return coldChoiceChild(argc, argv);
    if (argc > 8 && std::strcmp(argv[1], "--cold-plain") == 0)
        return coldPlainChild(argc, argv);
    bench::WindowRun run(argc, argv);
    const bench::Figures figures(argc, argv);
    const platform::FakeMessageBox& messageBox = run.desktop.messageBox;

    Form4& test = openUnitTest();
    const QStringList& names = unittest::unitNames();
    const int units = int(names.size());
    std::vector<FirstQuestion> firsts;
    for (const QString& name : names) {
        const bank::Item* first = unittest::unit(name)->item(1);
        firsts.push_back({first->stemText(), first->options});
    }
    // The first choice of each unit, in fresh runs, the units in turn; the
    // plain program draws the window as this run's is noted now.
    QTemporaryDir notesDir;
    const QString notesFile = notesDir.filePath(QStringLiteral("unit-test.notes"));
    if (!notesDir.isValid() || !plain::writeNotes(notesFile, {plain::noteWindow(test)})) {
        std::fprintf(stderr, "the unit-test window could not be noted for its floor\n");
        return 1;
    }
    const QString self = QString::fromLocal8Bit(argv[0]);
    int coldRound = 0, coldPlainRound = 0;
    figures.measure(
        "first choice of a unit, its file read and parsed, to question 1 shown, fresh runs against fresh plain "
        "programs reading the same file",
        bench::Kind::Click,
        [&] {
            return bench::freshTimes(self, {QStringLiteral("--cold"), QString::number(coldRound++ % units)});
        },
        [&] {
            const int row = coldPlainRound++ % units;
            return bench::freshTimes(self, QStringList{QStringLiteral("--cold-plain"), QString::number(row), notesFile,
                                                       firsts[row].stem} +
                                               firsts[row].options.mid(0, 4));
        });

    for (int row = 1; row <= units; ++row)
        choose(test, row % units);
    // The plain window shown beside it, each unit chosen once there too, so
    // that neither side meets a question's glyphs the first time in the rounds.
    PlainUnitWindow plain(plain::noteWindow(test));
    bench::untilPainted([&plain] { plain.window().show(); }, [&plain] { return &plain.window(); });
    for (int row = 1; row <= units; ++row)
        plain.chooseTimed(row % units, firsts[row % units]);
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
