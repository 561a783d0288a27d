// Measures, in one run, the item banks of the paperless paper:
//   - loading one set by showing and hiding Form72 and Form73, as the paper's
//     start does (the set's file parsed the first time, then cached), and
//     loading one set through Form74 and Form75, the candidate folder's
//     set-up and the set's folder reset included (on a file system in
//     memory), each against what the two bank windows draw: two plain Qt
//     windows made from their notes (bench/plain_mirror.h), shown and hidden
//     the same way -- the load's own work is not drawing and has no part in
//     the floor;
//   - the strict parse of all twenty written sets from their bytes, against
//     the same bytes parsed plainly as JSON documents (QJsonDocument): the
//     parse draws nothing, so its floor is the same reading done plainly.
// Each measured by bench::Figures.
//
//   bench_banks [--samples K | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "banks/form72_written_bank_1_12.h"
#include "banks/form73_written_bank_13_20.h"
#include "banks/form74_operation_bank_1_12.h"
#include "banks/form75_operation_bank_13_20.h"
#include "bench_support.h"
#include "common/forms/form.h"
#include "common/item_bank.h"
#include "common/set_keys.h"
#include "mockexam/form10_set_chooser.h"
#include "plain_mirror.h"
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The times of `work` and of the events it left pending.
bench::Times timeOf(const std::function<void()>& work)
{
    return bench::timed([&work] {
        work();
        QCoreApplication::processEvents();
    });
}

// Two plain windows drawing what the two bank windows draw, from their
// notes, each made, shown and hidden as the paper's start shows and hides
// its two bank windows; deleted after the time is taken.
bench::Times plainBankWindows(const plain::WindowNotes& first, const plain::WindowNotes& second)
{
    std::unique_ptr<QWidget> a, b;
    const bench::Times times = timeOf([&] {
        for (auto [w, notes] : {std::pair{&a, &first}, std::pair{&b, &second}}) {
            *w = plain::makeWindow(*notes);
            (*w)->show();
            (*w)->hide();
        }
    });
    return times;
}

// A bank window as the paper's start shows it, noted; unloaded after.
template <class Bank>
plain::WindowNotes bankNotes()
{
    forms::get<Bank>().Show();
    plain::WindowNotes notes = plain::noteWindow(forms::get<Bank>());
    forms::get<Bank>().Hide();
    forms::unload<Bank>();
    return notes;
}

// Loads the set of the `load`th load (the twenty in turn) by showing and
// hiding its two bank windows, as the paper's start does; unloaded after.
template <class First, class Second>
bench::Times loadThrough(int load)
{
    forms::get<Form10>().Combo1->setText(sets::key(1 + load % 20));
    const bench::Times times = timeOf([] {
        forms::get<First>().Show();
        forms::get<First>().Hide();
        forms::get<Second>().Show();
        forms::get<Second>().Hide();
    });
    forms::unload<First>();
    forms::unload<Second>();
    return times;
}

// The twenty files parsed plainly, as JSON documents.
void parsePlainly(const QList<QByteArray>& files)
{
    for (const QByteArray& bytes : files)
        if (QJsonDocument::fromJson(bytes).isNull()) {
            std::fprintf(stderr, "a written set is not a JSON document\n");
            std::exit(1);
        }
}

} // namespace

int main(int argc, char** argv)
{
    // The real file system under a temporary root in memory, so that the
    // operation set's folder reset touches no disk, as its floor does not;
    // the other services are fakes.
    bench::WindowRun run(argc, argv);
    const bench::Figures figures(argc, argv);

    QList<QByteArray> files;
    for (int n = 1; n <= 20; ++n) {
        QFile f(QStringLiteral(":/content/banks/written/set%1.json").arg(n, 2, 10, QLatin1Char('0')));
        f.open(QIODevice::ReadOnly);
        files << f.readAll();
    }

    // The four bank windows as set 1 shows them, noted for their floors.
    forms::get<Form10>().Combo1->setText(sets::key(1));
    const plain::WindowNotes written1 = bankNotes<Form72>(), written2 = bankNotes<Form73>(),
                             operation1 = bankNotes<Form74>(), operation2 = bankNotes<Form75>();
    int loads = 0;
    figures.measure(
        "one written set loaded via Form72/Form73, against the plain bank windows", bench::Kind::Click,
        [&loads] { return loadThrough<Form72, Form73>(loads++); },
        [&] { return plainBankWindows(written1, written2); });
    figures.measure(
        "parse of all twenty written sets, against the plain parse", bench::Kind::Click,
        [&files] {
            return timeOf([&files] {
                for (int n = 0; n < files.size(); ++n)
                    (void)bank::parse(files[n], QStringLiteral("set%1.json").arg(n + 1));
            });
        },
        [&files] { return timeOf([&files] { parsePlainly(files); }); });
    figures.measure(
        "one operation set loaded via Form74/Form75, its folder reset included, against the plain bank windows",
        bench::Kind::Click, [&loads] { return loadThrough<Form74, Form75>(loads++); },
        [&] { return plainBankWindows(operation1, operation2); });
    forms::endProgram();
    return figures.done();
}
