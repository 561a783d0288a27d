#pragma once
#include "common/set_keys.h"
#include "mockexam/data/task_bank.h"
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

// How the tests of the mock sets' operation tasks read a set: the lines of a
// stem or of the steps, the first stem line that the sets share, the layout
// of the stem lines, the faults of a stored text or of the model steps, and
// the values a stem asks the steps to carry. The folders a set resets are in
// set_folders.h.

// Lines of a stem or of the model steps are joined by CR LF.
inline const QString kBreak = QStringLiteral("\r\n");
// The closing sentence of the Word, Excel, PowerPoint and Access stems, and
// the indent most sets put before it: an ideographic space and a space.
inline const QString kClosing = QStringLiteral("操作完成后以原文件名保存在考生文件夹下。");
inline const QString kIdeographic = QStringLiteral("\u3000 ");

// A numbered requirement line of a stem, "（k）" behind blanks.
inline const QRegularExpression kRequirement(QStringLiteral("^ *（(\\d+)）"));
// A numbered paragraph of the model steps, "（k）" at the start of the line.
inline const QRegularExpression kStepNumber(QStringLiteral("^（(\\d+)）"));
// A heading of the Access steps, "(k)【操作步骤】", and a step under it.
inline const QRegularExpression kAccessHeading(QStringLiteral("^\\((\\d+)\\)【操作步骤】$"));
inline const QRegularExpression kAccessStep(QStringLiteral("^步骤(\\d+)："));
// Set 17 writes its Access headings with full-width parentheses.
inline const QRegularExpression kAccessHeadingWide(QStringLiteral("^（(\\d+)）【操作步骤】$"));
// A continuation paragraph of numbered steps stands behind four blanks.
inline const QString kStepIndent = QStringLiteral("    ");

inline QStringList linesOf(const QString& text)
{
    return text.split(kBreak);
}

// The first stem line of a row, which every set shares; sets 5 and 8 write
// the parentheses of the mail task's line full-width. Row 42 has none in
// common: its first line names the set's database.
inline QString firstLine(const QString& key, int row)
{
    const bool wideOutlook = key == QStringLiteral("第5套") || key == QStringLiteral("第8套");
    switch (row) {
    case 37: return QStringLiteral("1.请在考生文件夹下完成如下操作：");
    case 38: return QStringLiteral("2.打开考生文件夹中的文档WD1.DOCX，按照要求完成下列操作：");
    case 39: return QStringLiteral("3.打开考生文件夹中的文档WD2.DOCX，按照要求完成下列操作：");
    case 40: return QStringLiteral("4.打开考生文件夹中的EX1.XLSX文件，按照要求完成下列操作：");
    case 41: return QStringLiteral("5.打开考生文件夹中的演示文稿yswg1.pptx，按照要求完成下列操作：");
    case 43: return QStringLiteral("7.（考生单击窗口下方的“打开[Internet应用]应用程序”启动IE）");
    case 44:
        return wideOutlook ? QStringLiteral("8.（考生单击窗口下方的“打开[Outlook]应用程序”启动Outlook）")
                           : QStringLiteral("8.(考生单击窗口下方的“打开[Outlook]应用程序”启动Outlook)");
    default: return QString();
    }
}

// One letter per stem line after the first: R a numbered requirement, C the
// closing line behind an ideographic space and a space, ? a closing sentence
// behind any other indent, `other` any other line (table, note, lead-in,
// mail field).
inline QString stemLayout(const QStringList& lines, QChar other)
{
    QString out;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line == kIdeographic + kClosing)
            out += QLatin1Char('C');
        else if (line.contains(QStringLiteral("操作完成后以原文件名保存")))
            out += QLatin1Char('?');
        else if (kRequirement.match(line).hasMatch())
            out += QLatin1Char('R');
        else
            out += other;
    }
    return out;
}

// The numbers k of the lines that the pattern's first capture finds, in order.
inline QList<int> numbersOf(const QStringList& lines, const QRegularExpression& pattern)
{
    QList<int> out;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = pattern.match(line);
        if (m.hasMatch())
            out << m.captured(1).toInt();
    }
    return out;
}

inline QList<int> oneTo(int n)
{
    QList<int> out;
    for (int k = 1; k <= n; ++k)
        out << k;
    return out;
}

// The numbered requirement lines of a stem, without their indent.
inline QStringList requirementLines(const QString& stem)
{
    QStringList out;
    for (const QString& line : linesOf(stem))
        if (kRequirement.match(line).hasMatch())
            out << line.trimmed();
    return out;
}

// The first layout fault of a stored text, or an empty string: texts are
// not empty, do not begin or end with CR LF, and no line holds a break of
// its own.
inline QString textFault(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("empty text");
    if (text.startsWith(kBreak) || text.endsWith(kBreak))
        return QStringLiteral("text begins or ends with CR LF");
    for (const QString& line : linesOf(text)) {
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            return QStringLiteral("line holds a break: ") + line;
    }
    return {};
}

// The first fault of numbered model steps (every row but 42): numbered
// paragraphs 1..n from the first line on, 1..expectedNumbers where that is
// not negative, the paragraphs between them behind four blanks.
inline QString numberedStepsFault(const QStringList& steps, int expectedNumbers)
{
    if (!steps.first().startsWith(QStringLiteral("（1）")))
        return QStringLiteral("steps do not open with （1）: ") + steps.first();
    const QList<int> numbers = numbersOf(steps, kStepNumber);
    if (expectedNumbers >= 0 && numbers != oneTo(expectedNumbers))
        return QStringLiteral("step numbers do not run 1..%1").arg(expectedNumbers);
    if (numbers != oneTo(numbers.size()))
        return QStringLiteral("step numbers are not consecutive");
    for (const QString& line : steps) {
        if (!kStepNumber.match(line).hasMatch() && !line.startsWith(kStepIndent))
            return QStringLiteral("continuation paragraph without indent: ") + line;
    }
    return {};
}

// The Access steps of a set read line by line: a heading per requirement,
// "(k)【操作步骤】" (set 17: full-width parentheses), each followed by
// "步骤1：", "步骤2：" ... or by exactly one unnumbered line.
struct AccessSteps {
    int headings = 0;
    int unnumbered = 0; // headings followed by one unnumbered line
    QString fault;      // the first fault, or empty
};

inline AccessSteps readAccessSteps(const QStringList& steps, const QString& key)
{
    const bool wide = key == QStringLiteral("第17套");
    const QRegularExpression& heading = wide ? kAccessHeadingWide : kAccessHeading;
    AccessSteps out;
    int step = 0;
    bool loose = false;
    auto fail = [&out](const QString& why) {
        out.fault = why;
        return out;
    };
    if (!heading.match(steps.first()).hasMatch())
        return fail(QStringLiteral("steps do not open with a heading: ") + steps.first());
    for (const QString& line : steps) {
        const QRegularExpressionMatch h = heading.match(line);
        if (h.hasMatch()) {
            if (out.headings > 0 && step == 0 && !loose)
                return fail(QStringLiteral("heading %1 has no step").arg(out.headings));
            if (h.captured(1).toInt() != out.headings + 1)
                return fail(QStringLiteral("heading %1 follows heading %2").arg(h.captured(1)).arg(out.headings));
            ++out.headings;
            step = 0;
            loose = false;
            continue;
        }
        if (line.contains(QStringLiteral("【操作步骤】")))
            return fail(QStringLiteral("heading written otherwise: ") + line);
        if (line.startsWith(QStringLiteral("步骤"))) {
            const QRegularExpressionMatch s = kAccessStep.match(line);
            if (loose || !s.hasMatch() || s.captured(1).toInt() != step + 1)
                return fail(QStringLiteral("step out of order under heading %1: ").arg(out.headings) + line);
            ++step;
        } else {
            if (loose || step > 0)
                return fail(QStringLiteral("stray line under heading %1: ").arg(out.headings) + line);
            loose = true;
            ++out.unnumbered;
        }
    }
    if (step == 0 && !loose)
        return fail(QStringLiteral("heading %1 has no step").arg(out.headings));
    return out;
}

// What the per-set tables give for one task: its demonstration links, the
// layout of its stem lines (`other` marks an unnumbered line, see
// stemLayout), how many paragraphs its steps have and how many of them are
// numbered (row 42: headings), and how many Access headings are followed by
// one unnumbered line.
inline void verifyTaskCounts(const QString& key, int row, int links, const QString& layout, QChar other, int paragraphs,
                             int numbered, int unnumbered)
{
    const mockexam::Task* t = mockexam::findTask(key, row);
    QVERIFY(t);
    QCOMPARE(t->links, links);
    QCOMPARE(mockexam::demoLinkCount(key, row), links);
    QCOMPARE(stemLayout(linesOf(t->stem), other), layout);
    const QStringList steps = linesOf(t->steps);
    QCOMPARE(steps.size(), paragraphs);
    if (row == 42) {
        const AccessSteps access = readAccessSteps(steps, key);
        QVERIFY2(access.fault.isEmpty(), qPrintable(access.fault));
        QCOMPARE(access.headings, numbered);
        QCOMPARE(access.unnumbered, unnumbered);
    } else {
        QCOMPARE(numbersOf(steps, kStepNumber).size(), numbered);
    }
}

// The values a stem line asks the model steps to carry, so that the steps
// can be followed without the stem beside them: whatever it quotes, every
// web or mail address it names and, in the mail task, the value of each
// field ("名称：…" or "【名称】…"); where a field line goes on with a further
// field behind "，", each field's value; of a list of people, each name. A
// worked example ("（比如：…）") only illustrates and is not typed.
inline QStringList valuesAskedBy(const QString& stemLine, int row)
{
    static const QRegularExpression quoted(QStringLiteral("“([^”]+)”"));
    static const QRegularExpression address(
        QStringLiteral("https?://[A-Za-z0-9./-]+|[A-Za-z0-9.]+@[A-Za-z0-9.]*[A-Za-z0-9]"));
    static const QRegularExpression field(QStringLiteral("^  (?:【[^】]+】|[^：]{1,14}：)(.+)$"));
    static const QRegularExpression furtherField(QStringLiteral("，(?=[^，：]{1,14}：)"));
    static const QRegularExpression example(QStringLiteral("（比如：[^）]*）"));
    const QString line = QString(stemLine).remove(example);
    QStringList wanted;
    for (const QRegularExpressionMatch& m : quoted.globalMatch(line))
        wanted << m.captured(1);
    for (const QRegularExpressionMatch& m : address.globalMatch(line))
        wanted << m.captured(0);
    if (row == 44) {
        const QRegularExpressionMatch f = field.match(line);
        if (f.hasMatch()) {
            const QStringList fields = f.captured(1).split(furtherField);
            QStringList values{fields.first()};
            for (qsizetype i = 1; i < fields.size(); ++i)
                values << fields.at(i).mid(fields.at(i).indexOf(QStringLiteral("：")) + 1);
            // A list of people ("孙立（地址）、何静（地址）") is typed one by one:
            // each name, and each address (already wanted above).
            for (const QString& value : values) {
                if (!value.contains(QStringLiteral("）、"))) {
                    wanted << value;
                    continue;
                }
                for (const QString& item : value.split(QStringLiteral("、")))
                    wanted << item.left(item.indexOf(QStringLiteral("（")));
            }
        }
    }
    return wanted;
}

// A table of the values a set is known by: per task, texts its stem holds
// and texts its model steps hold.
inline void addValueColumns()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("inStem");
    QTest::addColumn<QStringList>("inSteps");
}

inline void addValues(const char* key, int row, const QStringList& inStem, const QStringList& inSteps)
{
    QTest::addRow("%s/%d", key, row) << QString::fromUtf8(key) << row << inStem << inSteps;
}

inline void verifyValues()
{
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(QStringList, inStem);
    QFETCH(QStringList, inSteps);
    const mockexam::Task* t = mockexam::findTask(key, row);
    QVERIFY(t);
    for (const QString& v : inStem)
        QVERIFY2(t->stem.contains(v), qPrintable(QStringLiteral("stem lacks ") + v));
    for (const QString& v : inSteps)
        QVERIFY2(t->steps.contains(v), qPrintable(QStringLiteral("steps lack ") + v));
}
