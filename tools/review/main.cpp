// Prints a bank for a second reader to sign off, set by set: each stem beside
// its key and the keyed option (or its model steps), so that a reader need not
// open the data files or the program.
//
//   review written [N]      items 1-35 of the paperless paper, all sets or set N
//   review operation [N]    items 37-44 with their model steps
#include "banks/data/operation_bank.h"
#include "banks/data/written_bank.h"
#include "common/set_keys.h"
#include <QCoreApplication>
#include <QTextStream>

namespace {

QString keyedOptions(const bank::Item& item)
{
    QStringList out;
    for (QChar letter : item.key) {
        const int i = letter.unicode() - u'A';
        out << QStringLiteral("%1 %2").arg(letter).arg(item.options.value(i));
    }
    return out.join(QStringLiteral(" | "));
}

void printWritten(QTextStream& out, int set)
{
    const QString key = sets::key(set);
    const bank::ItemSet* s = banks::writtenSet(key);
    out << "=== " << key << (s ? "" : " (not in the bank)") << '\n';
    if (!s)
        return;
    for (const bank::Item& item : s->items) {
        out << item.stemText().replace(QStringLiteral("\r\n"), QStringLiteral("\n    ")) << '\n';
        out << "    [" << item.chapter << "] key " << item.key << ": " << keyedOptions(item) << '\n';
    }
}

void printOperation(QTextStream& out, int set)
{
    const QString key = sets::key(set);
    const bank::ItemSet* s = banks::operationSet(key);
    out << "=== " << key << (s ? "" : " (not in the bank)") << '\n';
    if (!s)
        return;
    for (const bank::Item& item : s->items) {
        out << item.stemText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << '\n';
        out << "  --- steps\n    " << item.explanationText().replace(QStringLiteral("\r\n"), QStringLiteral("\n    "))
            << "\n\n";
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    const int only = args.value(1).toInt();
    const QString bankName = args.value(0);
    const bool known = bankName == QLatin1String("written") || bankName == QLatin1String("operation");
    if (!known || args.size() > 2 || (args.size() == 2 && (only < 1 || only > 20))) {
        err << "usage: review written|operation [1-20]\n";
        return 2;
    }
    for (int n = 1; n <= 20; ++n)
        if (!only || n == only)
            bankName == QLatin1String("written") ? printWritten(out, n) : printOperation(out, n);
    return 0;
}
