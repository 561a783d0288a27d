// Measures, in one run, the item banks of the paperless paper against the
// show and hide of an empty window of a bank window's size:
//   - loading one set by showing and hiding Form72 and Form73, as the paper's
//     start does (the set's file parsed the first time, then cached);
//   - the strict parse of all twenty written sets from their bytes;
//   - loading one set through Form74 and Form75, the candidate folder's
//     set-up and the set's folder reset on the real file system included.
// Reported as medians over the rounds and as ratios to the empty window.
//
//   bench_banks [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "banks/form72_written_bank_1_12.h"
#include "banks/form73_written_bank_13_20.h"
#include "banks/form74_operation_bank_1_12.h"
#include "banks/form75_operation_bank_13_20.h"
#include "bench_support.h"
#include "common/forms/form.h"
#include "common/item_bank.h"
#include "common/set_keys.h"
#include "mockexam/form10_set_chooser.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::median;

class EmptyForm : public Form {
public:
    EmptyForm() { setClientSizeTwips(4680, 3195); }
};

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = bench::rounds(argc, argv, 3, 21);
    bench::Targets targets(argc, argv);
    // The real file system under a temporary root; the other services are fakes.
    bench::FakeDesktop desktop;

    QList<QByteArray> files;
    for (int n = 1; n <= 20; ++n) {
        QFile f(QStringLiteral(":/content/banks/written/set%1.json").arg(n, 2, 10, QLatin1Char('0')));
        f.open(QIODevice::ReadOnly);
        files << f.readAll();
    }

    std::vector<double> empty, load, parse, operation;
    for (int r = 0; r < rounds; ++r) {
        empty.push_back(timeMs([] {
            EmptyForm form;
            form.show();
            form.hide();
        }));
        const int set = 1 + r % 20;
        forms::get<Form10>().Combo1->setText(sets::key(set));
        load.push_back(timeMs([] {
            forms::get<Form72>().Show();
            forms::get<Form72>().Hide();
            forms::get<Form73>().Show();
            forms::get<Form73>().Hide();
        }));
        forms::unload<Form72>();
        forms::unload<Form73>();
        operation.push_back(timeMs([] {
            forms::get<Form74>().Show();
            forms::get<Form74>().Hide();
            forms::get<Form75>().Show();
            forms::get<Form75>().Hide();
        }));
        forms::unload<Form74>();
        forms::unload<Form75>();
        parse.push_back(timeMs([&files] {
            for (int n = 0; n < files.size(); ++n)
                (void)bank::parse(files[n], QStringLiteral("set%1.json").arg(n + 1));
        }));
    }
    const double base = median(empty);
    std::printf("empty window show+hide      %8.3f ms\n", base);
    std::printf("one set via Form72/Form73   %8.3f ms  ratio %.2f%s\n", median(load), median(load) / base,
                targets.judge("one written set, ratio", median(load) / base, 4));
    std::printf("parse of all twenty sets    %8.3f ms  ratio %.2f%s\n", median(parse), median(parse) / base,
                targets.judge("parse of all twenty written sets, ratio", median(parse) / base, 10));
    std::printf("one set via Form74/Form75   %8.3f ms  ratio %.2f%s  (folder reset included)\n", median(operation),
                median(operation) / base,
                targets.judge("one operation set with its folder reset, ratio", median(operation) / base, 12));
    forms::endProgram();
    return targets.verdict();
}
