// The fifteen sets of the older paper's operation questions as the paper has
// them: nineteen questions in rows 11 to 29 with their line counts, each
// kind numbered its own way, the documents named from the set's code, the
// e-mail labels of the set, the candidate folder written one way, texts
// that do not repeat, Windows tasks on folders the reset makes or an earlier
// task creates, invented names only and reserved example hosts.
#include "common/content.h"
#include "common/item_bank.h"
#include "common/set_keys.h"
#include "legacy/data/folder_resets.h"
#include "legacy/data/legacy_bank.h"
#include "support/invented_names.h"
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString kFolderInStems = QStringLiteral("考生文件夹（C:\\exam\\1501001）");

struct SetFacts {
    int stemLines;
    int stepLines;
    const char* code;
    QList<int> workbookRows;   // rows whose stem opens a workbook
    const char* mailScheme;    // "brackets", "notes", "notesNoCopy", "colons"
    const char* internetSteps; // "", "1、" or "（1）"
};

// The paper's tables, set by set.
const SetFacts kFacts[legacy::kSets] = {
    {45, 32, "10", {20, 24}, "brackets", ""},    {58, 32, "20", {20, 24}, "brackets", ""},
    {44, 32, "30", {20, 24}, "colons", "（1）"}, {66, 38, "40", {20, 22, 24}, "notes", "1、"},
    {65, 36, "50", {20, 24}, "notes", ""},       {54, 39, "60", {20, 23}, "notes", ""},
    {47, 39, "70", {20, 23}, "notes", ""},       {42, 36, "80", {20, 24}, "notes", ""},
    {40, 29, "90", {20, 24}, "colons", ""},      {41, 29, "00", {20, 24}, "colons", "1、"},
    {41, 29, "11", {20, 24}, "colons", "1、"},   {41, 29, "12", {20, 24}, "colons", "1、"},
    {43, 39, "13", {20, 24}, "notes", ""},       {63, 40, "14", {20, 23}, "notes", ""},
    {49, 40, "15", {20, 23}, "notesNoCopy", ""},
};

QStringList mailLabels(const QString& scheme)
{
    if (scheme == QLatin1String("brackets"))
        return {"【收件人】", "【抄送】", "【主题】", "【函件内容】"};
    if (scheme == QLatin1String("notes"))
        return {"【收件人】", "【抄送】", "【主题】", "【邮件内容】", "【注意】"};
    if (scheme == QLatin1String("notesNoCopy"))
        return {"【收件人】", "【主题】", "【邮件内容】", "【注意】"};
    return {"收件人：", "主题：", "函件内容："};
}

QString chapterOf(int q)
{
    if (q <= 15)
        return QStringLiteral("Windows");
    if (q <= 19)
        return QStringLiteral("Word");
    if (q <= 24)
        return QStringLiteral("Excel");
    if (q <= 27)
        return QStringLiteral("PowerPoint");
    return q == 28 ? QStringLiteral("Internet") : QStringLiteral("Outlook");
}

QString wordLine(int k, const QString& mark, const QString& document)
{
    return QStringLiteral(
               "%1%2打开WORD应用程序，并自动打开原文，操作完成后以“%3”为名将其保存在考生文件夹（C:\\exam\\1501001）下。")
        .arg(k)
        .arg(mark, document);
}

QString workbookLine(const QString& workbook, bool plain)
{
    return QStringLiteral("打开Excel%1，操作完成后以“%2”为名将其保存在考生文件夹（C:\\exam\\1501001）下。")
        .arg(plain ? QString() : QStringLiteral("原文"), workbook);
}

QString presentationLine(const QString& name)
{
    return QStringLiteral(
               "启动PowerPoint，并打开原文，操作完成后以“%1”为名将其保存在考生文件夹（C:\\exam\\1501001）下。")
        .arg(name);
}

// Whether a line begins with task number t as "t." or "t、".
bool numbered(const QString& line, int t)
{
    return line.startsWith(QStringLiteral("%1.").arg(t)) || line.startsWith(QStringLiteral("%1、").arg(t));
}

bool startsWithNumber(const QString& line)
{
    return !line.isEmpty() && (line.at(0).isDigit() || line.startsWith(QStringLiteral("（")));
}

// The sub-task lines "（1）", "（2）", … of a stem come in order from 1.
QString subTaskOrder(const QStringList& lines)
{
    int next = 1;
    static const QRegularExpression mark(QStringLiteral("^（(\\d+)）"));
    for (const QString& line : lines) {
        const auto m = mark.match(line);
        if (!m.hasMatch())
            continue;
        if (m.captured(1).toInt() != next)
            return QStringLiteral("sub-task %1 where %2 belongs: %3").arg(m.captured(1)).arg(next).arg(line);
        ++next;
    }
    return next == 1 ? QStringLiteral("no sub-task") : QString();
}

// Folder names in a Windows stem: runs of capitals and digits of three or
// more, not part of a file name and not a drive.
QStringList folderNames(const QString& stem)
{
    static const QRegularExpression token(
        QStringLiteral("(?<![A-Za-z0-9_.])[A-Z][A-Z0-9_]{2,}(\\.[A-Za-z0-9]+)?(?![A-Za-z0-9_])"));
    QStringList out;
    const QString text = QString(stem).remove(kFolderInStems);
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).isEmpty())
            out << m.captured(0).toUpper();
    }
    return out;
}

// Every folder name the reset of set n leaves, in capitals.
QSet<QString> namesAfterReset(int n)
{
    QSet<QString> out;
    for (const folders::FolderEntry& e : legacy::folderResets(n)) {
        if (!e.recreate)
            continue;
        for (const QString& path : e.paths)
            for (const QString& part : path.split(QLatin1Char('\\')))
                out.insert(part.toUpper());
    }
    return out;
}

// Web hosts and mail domains in a text: after "://", after "@", "www."
// names and bare names under a common top-level domain.
QStringList hostsIn(const QString& text)
{
    static const QRegularExpression host(
        QStringLiteral(
            "(?:https?://|@|\\b(?=www\\.))([A-Za-z0-9.-]+)|\\b((?:[A-Za-z0-9-]+\\.)+(?:com|cn|net|org|edu|gov|info|biz|io|example))\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (auto it = host.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QString h = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        while (h.endsWith(QLatin1Char('.')) || h.endsWith(QLatin1Char('-')))
            h.chop(1);
        out << h.toLower();
    }
    return out;
}

bool reserved(const QString& host)
{
    for (const char* domain : {"example.com", "example.net", "example.org"})
        if (host == QLatin1String(domain) || host.endsWith(QLatin1Char('.') + QLatin1String(domain)))
            return true;
    return host.endsWith(QLatin1String(".example")) || host == QLatin1String("example");
}

// Every file of the older paper compiled in, relative to content/.
QStringList legacyFiles()
{
    QStringList out;
    QDirIterator it(QStringLiteral(":/content/legacy"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class LegacyBankContentTest : public QObject {
    Q_OBJECT
private slots:
    void eachSet_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= legacy::kSets; ++n)
            QTest::newRow(qPrintable(sets::key(n))) << n;
    }
    void eachSet()
    {
        QFETCH(int, n);
        const SetFacts& facts = kFacts[n - 1];
        const bank::ItemSet* set = legacy::questionSet(n);
        QVERIFY2(set, qPrintable(QStringLiteral("content/%1 is missing").arg(sets::file(QStringLiteral("legacy"), n))));
        QCOMPARE(bank::file(sets::file(QStringLiteral("legacy"), n)).bank, QStringLiteral("legacy-operation"));
        QCOMPARE(set->items.size(), 19);

        int stemLines = 0, stepLines = 0;
        const QString code = QString::fromLatin1(facts.code);
        int workbook = 0;
        QStringList made; // folders earlier Windows tasks create or name
        const QSet<QString> reset = namesAfterReset(n);
        for (int q = 11; q <= 29; ++q) {
            const bank::Item* item = set->item(q);
            QVERIFY2(item, qPrintable(QStringLiteral("question %1").arg(q)));
            const QString where = QStringLiteral("%1 question %2: ").arg(sets::key(n)).arg(q);
            QCOMPARE(item->type, bank::ItemType::Operation);
            QCOMPARE(item->chapter, chapterOf(q));
            const QStringList& stem = item->stem;
            const QStringList& steps = item->explanation;
            stemLines += stem.size();
            stepLines += steps.size();
            for (const QString& line : stem + steps)
                QVERIFY2(!line.trimmed().isEmpty(), qPrintable(where + QStringLiteral("an empty line")));
            // The candidate folder is written one way in the stems.
            const QString joined = stem.join(QString());
            QCOMPARE(joined.count(QStringLiteral("1501001")), joined.count(kFolderInStems));
            // Addresses only in the Internet and e-mail questions.
            if (q < 28)
                QVERIFY2(hostsIn(item->stemText() + item->explanationText()).isEmpty(),
                         qPrintable(where +
                                    hostsIn(item->stemText() + item->explanationText()).join(QLatin1Char(' '))));

            if (q <= 15) {
                const int k = q - 10;
                QVERIFY2(stem.size() == 1 && steps.size() == 1, qPrintable(where + QStringLiteral("one line each")));
                QVERIFY2(stem.first().startsWith(QStringLiteral("%1.").arg(k)) && !stem.first().at(2).isSpace(),
                         qPrintable(where + stem.first()));
                QVERIFY2(numbered(steps.first(), k), qPrintable(where + steps.first()));
                // Every folder it works on is there after the reset, or an
                // earlier task (or this one, once) creates or names it.
                static const QRegularExpression creates(QStringLiteral("建立|新建|创建|命名|改名|更名"));
                QStringList fresh;
                for (const QString& name : folderNames(stem.first()))
                    if (!reset.contains(name) && !made.contains(name) && !fresh.contains(name))
                        fresh << name;
                QVERIFY2(fresh.isEmpty() || (fresh.size() == 1 && stem.first().contains(creates)),
                         qPrintable(where + QStringLiteral("folders neither reset nor made: ") +
                                    fresh.join(QLatin1Char(' '))));
                made += folderNames(stem.first());
            } else if (q <= 19) {
                const int k = q - 15;
                QString first = wordLine(k, n == 7 && k == 2 ? QStringLiteral(".") : QStringLiteral("、"),
                                         QStringLiteral("WORD%1%2.doc").arg(code).arg(k));
                if (n == 5 && k == 3)
                    first = QStringLiteral(
                        "3、打开WORD应用程序，并自动打开原文，操作完成后按题目要求将其保存在考生文件夹（C:\\exam\\1501001）下。");
                if (n == 6 && k == 3)
                    first = QStringLiteral(
                        "3、打开WORD应用程序，并自动打开原文，操作完成后将其保存在考生文件夹（C:\\exam\\1501001）下。");
                QCOMPARE(stem.first(), first);
                const QString order = subTaskOrder(stem.mid(1));
                QVERIFY2(order.isEmpty(), qPrintable(where + order));
                QVERIFY2(stem.size() > 1 && stem.at(1).startsWith(QStringLiteral("（1）")),
                         qPrintable(where + stem.value(1)));
            } else if (q <= 24) {
                const int t = q - 19;
                QStringList task = stem;
                if (facts.workbookRows.contains(q)) {
                    ++workbook;
                    const bool plain = n == 6 && workbook == 2;
                    QCOMPARE(stem.first(),
                             workbookLine(QStringLiteral("EXCEL%1%2.xls").arg(code).arg(workbook), plain));
                    task = stem.mid(1);
                }
                QVERIFY2(!task.isEmpty(), qPrintable(where + QStringLiteral("no task")));
                for (const QString& line : task)
                    QVERIFY2(!line.contains(QStringLiteral(".xls")),
                             qPrintable(where + QStringLiteral("a workbook line: ") + line));
                if (n == 7 && t == 1)
                    QVERIFY2(!startsWithNumber(task.first()), qPrintable(where + task.first()));
                else
                    QVERIFY2(numbered(task.first(), t), qPrintable(where + task.first()));
            } else if (q <= 27) {
                const int k = q - 24;
                QCOMPARE(stem.first(), presentationLine(QStringLiteral("Ppt%1%2.ppt").arg(code).arg(k)));
                const QString order = subTaskOrder(stem.mid(1));
                QVERIFY2(order.isEmpty(), qPrintable(where + order));
                QVERIFY2(stem.at(1).startsWith(QStringLiteral("（1）")), qPrintable(where + stem.at(1)));
            } else if (q == 28) {
                const QString two = QString::fromUtf8(facts.internetSteps);
                if (two.isEmpty()) {
                    QVERIFY2(!startsWithNumber(stem.first()), qPrintable(where + stem.first()));
                } else {
                    const QString second =
                        two == QStringLiteral("1、") ? QStringLiteral("2、") : QStringLiteral("（2）");
                    QCOMPARE(stem.size(), 2);
                    QVERIFY2(stem.at(0).startsWith(two) && stem.at(1).startsWith(second),
                             qPrintable(where + item->stemText()));
                }
            } else {
                QVERIFY2(!startsWithNumber(stem.first()), qPrintable(where + stem.first()));
                const QStringList scheme = mailLabels(QString::fromLatin1(facts.mailScheme));
                QStringList labels;
                for (const QString& line : stem.mid(1))
                    for (const QString& label : mailLabels(QStringLiteral("brackets")) +
                                                    mailLabels(QStringLiteral("notes")) +
                                                    mailLabels(QStringLiteral("colons")))
                        if (line.startsWith(label) && !labels.contains(label))
                            labels << label;
                QCOMPARE(labels, scheme);
            }
            for (const QString& line : stem)
                QVERIFY2(!QRegularExpression(QStringLiteral("^(1[1-9]|2[0-9])[.、]")).match(line).hasMatch(),
                         qPrintable(where + QStringLiteral("the paper's number: ") + line));
        }
        QCOMPARE(workbook, facts.workbookRows.size());
        QCOMPARE(stemLines, facts.stemLines);
        QCOMPARE(stepLines, facts.stepLines);

        // Sets 7 and 13 share their Internet and e-mail questions.
        if (n == 13) {
            const bank::ItemSet* seven = legacy::questionSet(7);
            QVERIFY2(seven, "set 7 is missing");
            for (int q : {28, 29}) {
                QCOMPARE(set->item(q)->stem, seven->item(q)->stem);
                QCOMPARE(set->item(q)->explanation, seven->item(q)->explanation);
            }
        }
    }

    // The questions the paper quotes, word for word.
    void quotedQuestions_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("q");
        QTest::addColumn<QStringList>("stem"); // empty: not quoted
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("第1套 11")
            << 1 << 11 << QStringList{"1.在考生文件夹下建立一个新文件夹GREWQ。"}
            << QStringList{
                   "1、用鼠标右键单击“开始”按钮，弹出快捷菜单，用鼠标左键单击“资源管理器”菜单命令，弹出相应窗口，在窗口左侧依次找到“C盘－EXAM-1501001”文件夹并选中，然后单击“文件”菜单下的“新建”后面的“文件夹”按钮，建立一个新文件夹，并将其命名为“GREWQ”。"};
        QTest::newRow("第2套 20")
            << 2 << 20
            << QStringList{"打开Excel原文，操作完成后以“EXCEL201.xls”为名将其保存在考生文件夹（C:\\exam\\1501001）下。",
                           "1.利用函数计算出每个人的工资合计。"}
            << QStringList{};
        QTest::newRow("第2套 21") << 2 << 21 << QStringList{"2.按合计工资升序排列工资表。"}
                                  << QStringList{"将光标定位在合计工资列，单击工具栏上的“升序排序”按钮即可。"};
        QTest::newRow("第3套 17")
            << 3 << 17
            << QStringList{"2、打开WORD应用程序，并自动打开原文，操作完成后以“WORD302.doc”为名将其保存在考生文件夹（C:\\exam\\1501001）下。",
                           "（1）将文中文字复制五次，每次复制的内容各自成一个段落，字体全部设置为仿宋_GB2312，字号设置为四号。",
                           "（2）将文件内容复制到一个新文件中，对每一个段落设置项目编号“●”。"}
            << QStringList{};
        QTest::newRow("第15套 11") << 15 << 11 << QStringList{"1.在考生文件夹下创建一个REAMK新文件夹。"}
                                   << QStringList{};
    }
    void quotedQuestions()
    {
        QFETCH(int, n);
        QFETCH(int, q);
        QFETCH(QStringList, stem);
        QFETCH(QStringList, steps);
        const bank::ItemSet* set = legacy::questionSet(n);
        QVERIFY2(set, qPrintable(sets::key(n) + QStringLiteral(" is missing")));
        QCOMPARE(set->item(q)->stem, stem);
        if (!steps.isEmpty())
            QCOMPARE(set->item(q)->explanation, steps);
    }

    // No stem or step text stands twice in the bank, but the shared
    // questions of sets 7 and 13; over the sets present.
    void noRepeatedTexts()
    {
        QHash<QString, QString> seen;
        for (int n = 1; n <= legacy::kSets; ++n) {
            const bank::ItemSet* set = legacy::questionSet(n);
            if (!set)
                continue;
            for (const bank::Item& item : set->items) {
                if (n == 13 && (item.no == 28 || item.no == 29))
                    continue;
                const QString where = QStringLiteral("%1 question %2").arg(sets::key(n)).arg(item.no);
                for (const QString& text : {item.stemText(), item.explanationText()}) {
                    QVERIFY2(!seen.contains(text), qPrintable(where + QStringLiteral(" repeats ") + seen.value(text)));
                    seen.insert(text, where);
                }
            }
        }
    }

    // The table of invented names refuses a field it does not know, like every
    // content loader: "invented" misspelt is an error naming file and object.
    void nameTableRefusesMisspeltField()
    {
        const QString name = testdata::nameTableFile();
        const QByteArray json = testdata::nameTableJson();
        auto faultOf = [&](const QByteArray& bytes) {
            try {
                testdata::parseNameTable(bytes, name);
            } catch (const content::Fault& f) {
                return f.message;
            }
            return QString();
        };
        QCOMPARE(faultOf(json), QString()); // the file as it stands is read
        QByteArray bad = json;
        const qsizetype at = bad.indexOf("\"invented\":");
        QVERIFY(at >= 0);
        bad.replace(at, 11, "\"ivnented\":");
        QCOMPARE(faultOf(bad), name + QStringLiteral(": names[0]: unknown field \"ivnented\""));
    }

    // The paper's files name only invented firms and products, and every
    // address lies on a reserved example domain.
    void inventedNamesAndExampleHosts()
    {
        const QStringList files = legacyFiles();
        QVERIFY(!files.isEmpty());
        QVERIFY(!testdata::inventedNames().isEmpty());
        for (const QString& path : files) {
            const QString text = fileText(path);
            for (const testdata::InventedName& name : testdata::inventedNames())
                QVERIFY2(!text.contains(name.original, Qt::CaseInsensitive),
                         qPrintable(path + QStringLiteral(" names ") + name.original));
            for (const QString& host : hostsIn(text))
                QVERIFY2(reserved(host), qPrintable(path + QStringLiteral(" names the host ") + host));
        }
    }

    // The checks themselves: what they take for a host and a folder.
    void checksSeeWhatTheyShould()
    {
        QCOMPARE(hostsIn(QStringLiteral(
                     "打开http://www.zhuolan.example，发到wuye@example.net，见news.example.org；存为gsjj.txt")),
                 (QStringList{"www.zhuolan.example", "example.net", "news.example.org"}));
        QVERIFY(reserved(QStringLiteral("mail.example.com")) && !reserved(QStringLiteral("example.com.cn")));
        QCOMPARE(folderNames(QStringLiteral(
                     "2.将考生文件夹（C:\\exam\\1501001）下FOREST\\GHSTRE文件夹中的XINK.TXT移动到FOREST。")),
                 (QStringList{"FOREST", "GHSTRE", "FOREST"}));
    }
};

QTEST_MAIN(LegacyBankContentTest)
#include "test_legacy_bank_content.moc"
