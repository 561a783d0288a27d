// Measures, in one run, the multiple-choice section of the paperless paper
// against showing an empty window of its size, each until painted:
//   - the first show of Form35 on question 21 (its load, the candidate folder
//     and the display of the question included), the window unloaded again
//     before every round;
//   - a card click in the shown window, to the next question and back.
// Set 3's written items are loaded; the services are fakes over a temporary
// root. Reported as medians and as ratios to the empty window.
//
//   bench_paper_sections [rounds]     (QT_QPA_PLATFORM=offscreen works headless)
#include "banks/form72_written_bank_1_12.h"
#include "banks/form73_written_bank_13_20.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form35_multiple_choice_section.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Notes the first paint of the watched window after it is armed.
class Painted : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

class EmptyForm : public Form {
public:
    EmptyForm() { setClientSizeTwips(14895, 10155); }
};

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs work and waits until the window it returns has painted.
double untilPainted(const std::function<QWidget*()>& work)
{
    Painted watcher;
    QElapsedTimer t;
    t.start();
    QWidget* w = work();
    w->installEventFilter(&watcher);
    w->update();
    while (!watcher.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    w->removeEventFilter(&watcher);
    return ms;
}

double emptyWindowMs()
{
    EmptyForm* form = nullptr;
    const double ms = untilPainted([&form] {
        form = new EmptyForm();
        form->Show();
        return form;
    });
    delete form;
    settle();
    return ms;
}

double firstShowMs()
{
    forms::unload<Form35>();
    settle();
    return untilPainted([] {
        Form35& f = forms::get<Form35>();
        f.ShowMultipleChoiceQuestion(21);
        f.Show();
        return &f;
    });
}

double cardClickMs(int k)
{
    return untilPainted([k] {
        Form35& f = forms::get<Form35>();
        f.Command9(k)->click();
        return &f;
    });
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vb::installFontFallbacks();
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;

    QTemporaryDir root;
    QDir().mkpath(root.path() + QStringLiteral("/drive_c"));
    platform::FileSystem fileSystem(root.path());
    platform::FakeMessageBox messageBox;
    platform::FakeShell shell;
    platform::FakeExplorer explorer;
    platform::install(platform::Services{&messageBox, &shell, &explorer, &fileSystem});

    forms::get<Form10>().Combo1->setText(QStringLiteral("第3套"));
    for (Form* bank : {static_cast<Form*>(&forms::get<Form72>()), static_cast<Form*>(&forms::get<Form73>())})
        bank->Hide();
    settle();

    std::vector<double> empty, first, click;
    for (int r = 0; r < rounds; ++r) {
        empty.push_back(emptyWindowMs());
        first.push_back(firstShowMs());
        click.push_back((cardClickMs(1) + cardClickMs(0)) / 2);
    }
    if (!messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the section did not load cleanly (%lld messages)\n",
                     static_cast<long long>(messageBox.shown.size()));
        return 1;
    }
    const double base = median(empty);
    std::printf("empty window shown and painted      %8.2f ms\n", base);
    std::printf("first show of Form35 on question 21 %8.2f ms  ratio %.2f\n", median(first), median(first) / base);
    std::printf("card click to the question painted  %8.2f ms  ratio %.2f\n", median(click), median(click) / base);
    forms::resetForTests();
    platform::install(platform::Services{});
    return 0;
}
