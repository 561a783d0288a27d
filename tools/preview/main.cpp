// Opens one window of the program as its opener would, loads included, with
// the real desktop services: for looking at and clicking windows that no menu
// of this edition reaches. Not installed with the program.
//
//   preview --list
//   preview NAME [--set N] [--chapter C --point P] [--unit U] [--mode training|exam]
#include "common/forms/form.h"
#include "roads/openers.h"
#include "shell/end_on_signals.h"
#include "shell/startup.h"
#include <QApplication>
#include <QTextStream>
#include <cstdio>

namespace {

void printList(QTextStream& out)
{
    for (const openers::Entry& e : openers::all())
        out << e.name.leftJustified(10) << ' ' << e.about << '\n';
}

// Parses the arguments after the entry's name; an empty result means they were fine.
QString parseArgs(const QStringList& args, openers::Args& a)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& option = args[i];
        if (i + 1 >= args.size())
            return QStringLiteral("%1 needs a value").arg(option);
        const QString value = args[++i];
        if (option == QLatin1String("--mode")) {
            if (value != QLatin1String("training") && value != QLatin1String("exam"))
                return QStringLiteral("--mode is training or exam, not %1").arg(value);
            a.examMode = value == QLatin1String("exam");
            continue;
        }
        bool ok = false;
        const int n = value.toInt(&ok);
        struct Range {
            const char* name;
            int* target;
            int low;
            int high;
        };
        const Range ranges[] = {{"--set", &a.set, 1, 20},
                                {"--chapter", &a.chapter, 1, 7},
                                {"--point", &a.point, 0, 22},
                                {"--unit", &a.unit, 1, 7}};
        const Range* range = nullptr;
        for (const Range& r : ranges)
            if (option == QLatin1String(r.name))
                range = &r;
        if (!range)
            return QStringLiteral("unknown option %1").arg(option);
        if (!ok || n < range->low || n > range->high)
            return QStringLiteral("%1 takes a number from %2 to %3, not %4")
                .arg(option)
                .arg(range->low)
                .arg(range->high)
                .arg(value);
        *range->target = n;
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    // The list and a bad argument need no display, so they come before the application.
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.value(0) == QLatin1String("--list") && args.size() == 1) {
        printList(out);
        return 0;
    }
    const openers::Entry* entry = args.isEmpty() ? nullptr : openers::find(args.first());
    openers::Args parsed;
    QString error = args.isEmpty() ? QStringLiteral("name a window to open")
                    : !entry       ? QStringLiteral("no entry named %1").arg(args.first())
                                   : parseArgs(args.mid(1), parsed);
    if (!error.isEmpty()) {
        err << "preview: " << error << '\n';
        err.flush();
        printList(out);
        return 2;
    }
    QApplication app(argc, argv);
    startup::prepareRun();
    entry->open(parsed);
    return startup::runToTheEnd();
}
