#pragma once
#include "mockexam/data/task_bank.h"
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// How the tests of the mock sets' operation tasks read a set: its key, a task
// by its row, the lines of a stem or of the steps, the first stem line that
// the sets share, the layout of the stem lines and the folders a set resets.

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

inline QString keyOf(int set)
{
    return QStringLiteral("第%1套").arg(set);
}

// The task of `row` (37 to 44) in the set of `key`, or none.
inline const mockexam::Task* taskAt(const QString& key, int row)
{
    const mockexam::TaskSet* set = mockexam::findSet(key);
    if (!set)
        return nullptr;
    for (const mockexam::Task& t : set->tasks)
        if (t.row == row)
            return &t;
    return nullptr;
}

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

// The folders a set resets: "-NAME" for a folder that is only deleted, a
// re-created tree as its paths joined by blanks, entries joined by " | ".
inline QString folderList(const mockexam::TaskSet& set)
{
    QStringList entries;
    for (const mockexam::FolderEntry& e : set.folders)
        entries << (e.recreate ? e.paths.join(QLatin1Char(' '))
                               : QStringLiteral("-") + e.paths.join(QLatin1Char(' ')));
    return entries.join(QStringLiteral(" | "));
}
