/*
 * Reads the operation bank item by item and compares its text with fixed expectations, without
 * opening a window. The tests go through one lookup, item(), and the helpers that pick out
 * requirement lines and the closing line. Some rules hold for all the sets, with exceptions
 * written in as set numbers; others are tables of values per set. The file management test also
 * holds the bank against the mock exam's folder table, so the two must be changed together.
 */
#include "banks/data/operation_bank.h"
#include "common/set_keys.h"
#include "mockexam/data/task_bank.h"
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// The operation items 37 to 44 of the twenty mock sets, checked against the
// paper's catalogue: intro lines, requirements, closing lines, step layout,
// and the values each set's tasks name.
namespace {

QString key(int n)
{
    return ::sets::key(n);
}

// Ends the whole run through qFatal when the set or the item is absent, so callers may use the
// reference without a check of their own.
const bank::Item& item(int set, int row)
{
    const bank::ItemSet* s = banks::operationSet(key(set));
    if (!s || !s->item(row))
        qFatal("%s item %d is not in the bank", qPrintable(key(set)), row);
    return *s->item(row);
}

const QString kClosing = QStringLiteral("操作完成后以原文件名保存在考生文件夹下。");
const QString kCandidatePath = QStringLiteral("c:\\wexam\\15010001");
// Accepts leading blanks, then exactly one digit in full-width parentheses: "  （3）" counts, while
// "(3)" and "（10）" do not.
const QRegularExpression kRequirement(QStringLiteral("^\\s*（(\\d)）"));

// The numbered requirement lines of a stem, "（1）".."（k）".
QStringList requirements(const bank::Item& i)
{
    QStringList out;
    for (const QString& line : i.stem)
        if (kRequirement.match(line).hasMatch())
            out << line;
    return out;
}

// Trimming removes the indent, ideographic space included, so this tells only whether the line is
// there; its indent is checked in requirementsAndClosingLines. The stem must have at least one
// line.
bool closes(const bank::Item& i)
{
    return i.stem.last().trimmed() == kClosing;
}

QSet<int> setNumbers(std::initializer_list<int> n)
{
    return QSet<int>(n);
}

} // namespace

// Each private slot is a test of its own and reads only constant data, so their order does not
// matter; valuesOfEachSet_data feeds the rows to the test of the same name.
class TestOperationBankContent : public QObject {
    Q_OBJECT
private slots:
    void introLinesAndNumbering()
    {
        // A failed check leaves the test function at once, so the set key in the message names the
        // first set at fault and later sets stay unchecked in that run.
        for (int n = 1; n <= 20; ++n) {
            for (int row = 37; row <= 44; ++row) {
                const bank::Item& i = item(n, row);
                QVERIFY2(i.type == bank::ItemType::Operation, qPrintable(key(n)));
                QVERIFY2(i.stem.first().startsWith(QStringLiteral("%1.").arg(row)), qPrintable(key(n)));
                // Items 43 and 44 are let off here, since they start a browser or mail task and
                // need not mention the folder.
                QVERIFY2(i.stemText().contains(QStringLiteral("考生文件夹")) || row >= 43, qPrintable(key(n)));
            }
            QCOMPARE(item(n, 37).stem.first(), QStringLiteral("37.请在考生文件夹下完成如下操作："));
            QCOMPARE(item(n, 43).stem.first(),
                     QStringLiteral("43.（考生单击窗口下方的“打开[Internet应用]应用程序”启动IE）"));
            // Sets 5 and 8 open item 44 with full-width parentheses, the others with half-width
            // ones; the comparison is exact, so evening out the punctuation in the bank fails
            // here.
            const bool fullWidth = n == 5 || n == 8;
            QCOMPARE(item(n, 44).stem.first(),
                     fullWidth ? QStringLiteral("44.（考生单击窗口下方的“打开[Outlook]应用程序”启动Outlook）")
                               : QStringLiteral("44.(考生单击窗口下方的“打开[Outlook]应用程序”启动Outlook)"));
        }
    }

    // Item 37: five operations on the set's folders, indented two spaces but in
    // set 1; steps exactly five lines; every folder of the set named.
    void fileManagementTask()
    {
        for (int n = 1; n <= 20; ++n) {
            const bank::Item& i = item(n, 37);
            const QStringList lines = requirements(i);
            // Must come before the loop: on another count the test returns here, and lines[k] is
            // never read past the end.
            QCOMPARE(lines.size(), 5);
            // Numbers run from 1 without a gap: in set 2, k = 0 expects a line starting "  （1）",
            // and in set 1 the same line without the two blanks.
            for (int k = 0; k < 5; ++k)
                QVERIFY2(lines[k].startsWith(QString(n == 1 ? "" : "  ") + QStringLiteral("（%1）").arg(k + 1)),
                         qPrintable(key(n) + ": " + lines[k]));
            QCOMPARE(i.explanation.size(), 5);
            for (int k = 0; k < 5; ++k)
                QVERIFY(i.explanation[k].startsWith(QStringLiteral("（%1）").arg(k + 1)));
            // The folder table is what the reset builds on disk; a folder there that the stem does
            // not mention would point to a mismatch between task and disk.
            for (const folders::FolderEntry& e : mockexam::findSet(key(n))->folders)
                for (const QString& path : e.paths) {
                    // Only the last part of the path is looked for, as in XSGF for
                    // WGHST\FSAQ\XSGF, because a stem need not spell out the whole path.
                    const QString name = path.section(QLatin1Char('\\'), -1);
                    if (n == 19 && name == QLatin1String("TWQZ"))
                        continue; // the task never names it
                    QVERIFY2(i.stemText().contains(name), qPrintable(key(n) + ": " + name));
                }
        }
    }

    // Items 38 to 42: two to six requirements, then the closing line, but where
    // the catalogue has none.
    void requirementsAndClosingLines()
    {
        // Pairs of set and item. The comparison below works both ways: a listed item that gains a
        // closing line fails just as an unlisted one that loses it.
        const QSet<QPair<int, int>> without = {{2, 38}, {2, 39}, {4, 42}, {17, 42}, {20, 42}};
        for (int n = 1; n <= 20; ++n)
            for (int row = 38; row <= 42; ++row) {
                const bank::Item& i = item(n, row);
                const QString where = QStringLiteral("%1 item %2").arg(key(n)).arg(row);
                const int count = requirements(i).size();
                QVERIFY2(count >= 2 && count <= 6, qPrintable(where));
                QVERIFY2(closes(i) == !without.contains({n, row}), qPrintable(where + ": closing line"));
                // Two indents are accepted, two ordinary blanks or an ideographic space followed
                // by one blank; any other fails even though closes() lets it through.
                if (closes(i))
                    QVERIFY2(i.stem.last() == QStringLiteral("  ") + kClosing ||
                                 i.stem.last() == QStringLiteral("\u3000 ") + kClosing,
                             qPrintable(where + ": closing line's indent"));
            }
        // The range of two to six above would still pass if a requirement went missing here, so
        // the count of this item is pinned.
        QCOMPARE(requirements(item(3, 42)).size(), 5);
    }

    void stepLayout()
    {
        for (int n = 1; n <= 20; ++n) {
            // Item 41: one step line per requirement.
            QCOMPARE(item(n, 41).explanation.size(), requirements(item(n, 41)).size());
            // Item 42: one header per requirement.
            const bank::Item& access = item(n, 42);
            // Set 17 writes its headers with full-width parentheses, the other sets with
            // half-width ones.
            const QString header = n == 17 ? QStringLiteral("（%1）【操作步骤】") : QStringLiteral("(%1)【操作步骤】");
            int headers = 0;
            // Looks only for the next number due, so order counts as well as number: with headers
            // (1), (3) the count stops at 1, because (2) never comes, and the comparison with the
            // requirements fails.
            for (const QString& line : access.explanation)
                headers += line.startsWith(header.arg(headers + 1)) ? 1 : 0;
            QVERIFY2(headers == requirements(access).size(), qPrintable(key(n)));
            // Items 38 to 40: a requirement's further lines indented three spaces.
            for (int row = 38; row <= 40; ++row)
                for (const QString& line : item(n, row).explanation)
                    QVERIFY2(line.startsWith(QStringLiteral("（")) || line.startsWith(QStringLiteral("   ")) ||
                                 line.startsWith(QStringLiteral("(")),
                             qPrintable(QStringLiteral("%1 item %2: %3").arg(key(n)).arg(row).arg(line)));
        }
    }

    // Values the catalogue gives a set's tasks, by set and item.
    void valuesOfEachSet_data()
    {
        // A row's tag is set/item, so "3/42" is item 42 of set 3; every string in its values must
        // be found in that item.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("1/38") << 1 << 38 << QStringList{"楷体_GB2312"};
        QTest::newRow("2/38") << 2 << 38 << QStringList{"WD101.DOC", "WD102.DOC", "WD103.DOC", kCandidatePath};
        QTest::newRow("3/42") << 3 << 42 << QStringList{"1975", "1980"};
        // Font names are matched letter for letter, and the bank has both a hyphen and an
        // underscore before GB2312. The spelling belongs to the set, so the two must not be made
        // uniform.
        QTest::newRow("4/38") << 4 << 38 << QStringList{"Arial Black", "楷体-GB2312"};
        QTest::newRow("5/38") << 5 << 38 << QStringList{"仿宋_GB2312"};
        QTest::newRow("6/38") << 6 << 38 << QStringList{"仿宋-GB2312", "楷体-GB2312"};
        for (int n : {7, 8, 11, 12})
            QTest::newRow(qPrintable(QStringLiteral("%1/38").arg(n))) << n << 38 << QStringList{"楷体_GB2312"};
        QTest::newRow("9/38") << 9 << 38 << QStringList{"仿宋_GB2312"};
        QTest::newRow("10/38") << 10 << 38 << QStringList{"仿宋_GB2312"};
        QTest::newRow("12/39") << 12 << 39 << QStringList{"仿宋_GB2312"};
        for (int n : {13, 15, 19})
            QTest::newRow(qPrintable(QStringLiteral("%1/38").arg(n))) << n << 38 << QStringList{"仿宋-GB2312"};
        QTest::newRow("17/38") << 17 << 38 << QStringList{"楷体-GB2312"};
        QTest::newRow("18/38") << 18 << 38 << QStringList{"Arial Black", "仿宋-GB2312", "Arial Narrow"};
        QTest::newRow("9/41") << 9 << 41 << QStringList{"Arial Black", "麦浪滚滚"};
        QTest::newRow("14/38") << 14 << 38 << QStringList{"Bookman OldStyle"};
        QTest::newRow("19/41") << 19 << 41 << QStringList{"楷体-GB2312"};
        QTest::newRow("7/41") << 7 << 41 << QStringList{"向下覆盖"};
        QTest::newRow("8/41") << 8 << 41 << QStringList{"横向棋盘式"};
        QTest::newRow("13/41") << 13 << 41 << QStringList{"向下推进"};
        QTest::newRow("10/41") << 10 << 41 << QStringList{"雨后初晴"};
        QTest::newRow("13/42") << 13 << 42 << QStringList{"团队"};
        QTest::newRow("15/42") << 15 << 42 << QStringList{"职工表", "samp.accdb"};
        QTest::newRow("7/42") << 7 << 42 << QStringList{"samp1.mdb"};
        for (int n = 8; n <= 12; ++n)
            QTest::newRow(qPrintable(QStringLiteral("%1/42").arg(n))) << n << 42 << QStringList{"samp2.accdb"};
        // The word "database" in the tag keeps these rows apart from "13/42", "15/42" and "18/42",
        // which check other values of the same items.
        for (int n = 13; n <= 20; ++n)
            QTest::newRow(qPrintable(QStringLiteral("%1/42 database").arg(n))) << n << 42 << QStringList{"samp1.accdb"};
        QTest::newRow("18/42") << 18 << 42 << QStringList{"samp0.accdb"};
    }
    void valuesOfEachSet()
    {
        QFETCH(int, n);
        QFETCH(int, row);
        QFETCH(QStringList, values);
        const bank::Item& i = item(n, row);
        // Stem and explanation are searched separately, so a value has to stand whole in one of
        // them; which one does not matter.
        for (const QString& v : values)
            QVERIFY2(i.stemText().contains(v) || i.explanationText().contains(v), qPrintable(v));
        // Guards against a near-synonym: set 13 has 团队, required by its own row, and 团体 must not
        // appear in the stem. The explanation is not covered. It runs for both rows of this item.
        if (n == 13 && row == 42)
            QVERIFY(!i.stemText().contains(QStringLiteral("团体")));
        // The same for set 15, whose table is 职工表 and not 员工表.
        if (n == 15 && row == 42)
            QVERIFY(!i.stemText().contains(QStringLiteral("员工表")));
    }

    // The steps of item 42 take their files from the set's material folder on
    // drive C in the sets the catalogue names; the candidate folder's literal
    // path stands where a task saves into it or attaches what it saved.
    void foldersNamedByPath()
    {
        for (int n = 1; n <= 20; ++n) {
            const QString material = QStringLiteral("C:\\Norvane\\素材\\模拟考试\\") + key(n);
            const bool usesMaterial = setNumbers({1, 3, 5, 6, 7, 13, 15, 16, 17, 18}).contains(n);
            // Tested as an equality, so a set outside the list fails if its steps do name the
            // material folder. Moving a set to or from that folder means changing the list too.
            QVERIFY2(item(n, 42).explanationText().contains(material) == usesMaterial, qPrintable(key(n)));
            // Covers all eight items, stem and steps joined, since no text may send the candidate
            // to drive D.
            for (int row = 37; row <= 44; ++row)
                QVERIFY2(!(item(n, row).stemText() + item(n, row).explanationText()).contains(QStringLiteral("D:\\")),
                         qPrintable(key(n)));
        }
        for (int n : {2, 3, 5, 7, 9, 10, 11, 14, 15, 16, 19, 20})
            QVERIFY2(item(n, 43).stemText().contains(kCandidatePath), qPrintable(key(n)));
        // These sets must not have the path in item 43. Sets in neither list, such as 1 and 4, are
        // not checked either way.
        for (int n : {17, 18})
            QVERIFY2(!item(n, 43).stemText().contains(kCandidatePath), qPrintable(key(n)));
        for (int n : {2, 7, 9, 11, 15})
            QVERIFY2(item(n, 44).stemText().contains(kCandidatePath), qPrintable(key(n)));
        // Item 44 has lists of its own: set 16 must name the path in item 43 but not here.
        for (int n : {16, 18})
            QVERIFY2(!item(n, 44).stemText().contains(kCandidatePath), qPrintable(key(n)));
    }

    void quotedStringsStandAsQuoted()
    {
        // The stems of sets 13 to 20 are joined into one text, so a string below is only required
        // to occur somewhere in them; a failure does not tell which set lost it.
        QString all;
        for (int n = 13; n <= 20; ++n)
            for (int row = 37; row <= 44; ++row)
                all += item(n, row).stemText();
        for (const char* quoted : {"营销", "职称情况统计图", "电脑科技助你走向成功！", "请输入有效年龄",
                                   "成绩应为非负数，请重新输入！", "年龄应在22岁到40岁之间", "简体中文（GB2312）",
                                   "吐鲁番的葡萄", "线路ID", "证件编号", "tNurse", "putao.html"})
            QVERIFY2(all.contains(QString::fromUtf8(quoted)), quoted);
    }

    void stemsAreDistinct()
    {
        QHash<QString, QString> seen;
        for (int n = 1; n <= 20; ++n)
            for (int row = 37; row <= 44; ++row) {
                // Drops the three characters of the number, such as "37.", so that the same task
                // under two different item numbers is still found.
                const QString body = item(n, row).stemText().mid(3);
                const QString here = QStringLiteral("%1/%2").arg(n).arg(row);
                // Set 19's browsing task is set 11's, as the catalogue has it.
                if (here != QLatin1String("19/43"))
                    QVERIFY2(!seen.contains(body), qPrintable(here + " repeats " + seen.value(body)));
                // Runs for 19/43 too, where it replaces the entry of 11/43 under the same text; a
                // further repeat in set 20 would be reported as repeating 19/43.
                seen.insert(body, here);
            }
    }
};

// Runs with a core application and no GUI, which is enough as long as the tests here create no
// widgets.
QTEST_GUILESS_MAIN(TestOperationBankContent)
#include "test_operation_bank_content.moc"
