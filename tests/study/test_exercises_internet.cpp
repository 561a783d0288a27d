// The operation exercises of the Internet chapter, read straight from their
// content file (what every chapter file keeps to is linted in
// test_chapter_files.cpp): the shape of every exercise
// (intro, requirement lines numbered "（1）".., one hint per requirement with
// its line count, empty closing line), the texts fixed word for word, and the
// folders and addresses the texts name.
#include "support/content_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {
// The only line break allowed inside a hint here; exerciseShape() splits on it and rejects a lone
// "\r" or "\n" left in the pieces.
const QString kBreak = QStringLiteral("\r\n");
const QString kFile = QStringLiteral("study/internet.json");
const QString kTarget = QStringLiteral("D:\\MERVO");
const QString kMaterial = QStringLiteral("C:\\Norvane\\素材\\考点练习\\互联网应用基础");

QJsonArray examPoints()
{
    return contentjson::object(kFile)[QStringLiteral("examPoints")].toArray();
}

// Looks up by the stored row and exercise values. A missing field reads as -1 and so cannot be
// taken for row 0, and an unknown key gives an empty object.
QJsonObject exercise(int row, int number)
{
    for (const QJsonValue& point : examPoints()) {
        if (point[QStringLiteral("row")].toInt(-1) != row)
            continue;
        for (const QJsonValue& item : point[QStringLiteral("exercises")].toArray())
            if (item[QStringLiteral("exercise")].toInt(-1) == number)
                return item.toObject();
    }
    return {};
}

// k counts from 1, like the numbers shown in the texts, so hint(item, 1) reads array index 0.
// requirement() counts the same way.
QString hint(const QJsonObject& item, int k)
{
    return contentjson::text(item[QStringLiteral("hints")].toArray().at(k - 1));
}

QString requirement(const QJsonObject& item, int k)
{
    return item[QStringLiteral("requirements")].toArray().at(k - 1).toString();
}

// Every displayed text of every exercise, labelled for failure messages.
QList<QPair<QString, QString>> allTexts()
{
    // Five slots are read for every exercise, empty ones included. A label such as "row 2 ex 1
    // hint 3" leads straight to the failing entry.
    QList<QPair<QString, QString>> out;
    for (const QJsonValue& point : examPoints()) {
        const int row = point[QStringLiteral("row")].toInt(-1);
        for (const QJsonValue& v : point[QStringLiteral("exercises")].toArray()) {
            const QJsonObject item = v.toObject();
            const QString where =
                QStringLiteral("row %1 ex %2 ").arg(row).arg(item[QStringLiteral("exercise")].toInt());
            out.append({where + QStringLiteral("intro"), item[QStringLiteral("intro")].toString()});
            for (int k = 1; k <= 5; ++k) {
                out.append({where + QStringLiteral("requirement %1").arg(k), requirement(item, k)});
                out.append({where + QStringLiteral("hint %1").arg(k), hint(item, k)});
            }
            out.append({where + QStringLiteral("closing"), item[QStringLiteral("closing")].toString()});
        }
    }
    return out;
}
} // namespace

class TestExercisesInternet : public QObject {
    Q_OBJECT
private slots:
    void exerciseShape_data();
    void exerciseShape();
    void basicsExerciseWordForWord();
    void accessExerciseRepeatsItsPhoneHint();
    void personalPageExercises();
    void foldersAndAddresses();
};

void TestExercisesInternet::exerciseShape_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("intro");
    QTest::addColumn<QList<int>>("hintLineCounts"); // one per requirement line

    // A single space is the stored intro of an exercise without an opening sentence; it is not the
    // same as an empty string.
    const QString blank = QStringLiteral(" ");
    // Intro comes last in the parameters but third in the stream, because values must follow the
    // column order declared above.
    const auto add = [&](int row, int number, QList<int> lines, const QString& intro) {
        QTest::addRow("row %d ex %d", row, number) << row << number << intro << lines;
    };
    // The length of the list is the number of requirement lines: three entries mean that slots 4
    // and 5 must be empty.
    add(0, 1, {1, 1, 1}, blank);
    add(1, 1, {1, 1, 1}, blank);
    add(2, 1, {1, 1, 1, 2, 1}, blank);
    // Five requirements whose hints have 2, 3, 4, 6 and 1 lines; the fourth hint must therefore
    // run from "（1）" to "（6）".
    add(2, 2, {2, 3, 4, 6, 1}, blank);
    add(3, 1, {3, 3, 1, 3}, blank);
    add(3, 2, {1, 3, 4, 2, 3}, blank);
    add(4, 1, {1, 1, 1, 2}, blank);
    add(4, 2, {2, 1, 1, 2, 2}, QStringLiteral(" 用Word打开考生文件夹中的“个人简历.docx”，然后按下列要求编辑文件："));
    add(5, 1, {1, 1, 1, 1, 1}, blank);
    add(5, 2, {1, 1, 1, 1, 1}, blank);
}

void TestExercisesInternet::exerciseShape()
{
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(QString, intro);
    QFETCH(QList<int>, hintLineCounts);

    const QJsonObject item = exercise(row, number);
    QVERIFY(!item.isEmpty());
    QCOMPARE(item[QStringLiteral("intro")].toString(), intro);
    // A missing closing would also read as an empty string in the next comparison, so its type is
    // checked separately.
    QVERIFY(item[QStringLiteral("closing")].isString());
    QCOMPARE(item[QStringLiteral("closing")].toString(), QString());
    QCOMPARE(item[QStringLiteral("requirements")].toArray().size(), 5);
    QCOMPARE(item[QStringLiteral("hints")].toArray().size(), 5);

    const int count = hintLineCounts.size();
    for (int k = 1; k <= 5; ++k) {
        const QString line = requirement(item, k);
        const QString text = hint(item, k);
        // Past the last requirement both texts must be empty, so no hint can be left behind
        // without its requirement line.
        if (k > count) {
            QCOMPARE(line, QString());
            QCOMPARE(text, QString());
            continue;
        }
        QVERIFY2(line.startsWith(QStringLiteral("（%1）").arg(k)), qPrintable(line));
        QVERIFY(!line.contains(QLatin1Char('\n')));
        QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("hint %1 missing").arg(k)));
        // A break at either end would add an empty line to the split below; tabs are ruled out
        // altogether.
        QVERIFY(!text.startsWith(kBreak) && !text.endsWith(QLatin1Char('\n')) && !text.contains(QLatin1Char('\t')));
        const QStringList lines = text.split(kBreak);
        // n breaks give n + 1 lines, so a hint with one "\r\n" counts as two.
        QCOMPARE(lines.size(), hintLineCounts.at(k - 1));
        for (const QString& l : lines)
            QVERIFY(!l.contains(QLatin1Char('\r')) && !l.contains(QLatin1Char('\n')) && !l.trimmed().isEmpty());
        // In a hint of several lines each line is a numbered step, starting at 1 without gaps. A
        // one-line hint needs no number.
        if (lines.size() > 1)
            for (int step = 1; step <= lines.size(); ++step)
                QVERIFY2(lines.at(step - 1).startsWith(QStringLiteral("（%1）").arg(step)),
                         qPrintable(lines.at(step - 1)));
    }
}

void TestExercisesInternet::basicsExerciseWordForWord()
{
    const QJsonObject item = exercise(0, 1);
    // The extra parentheses around the expected list are needed: the preprocessor would otherwise
    // split the macro arguments at the commas inside the braces.
    QCOMPARE(contentjson::strings(item[QStringLiteral("requirements")]),
             (QStringList{QStringLiteral("（1）将你的计算机接入互联网，并说明你的计算机IP地址。"),
                          QStringLiteral("（2）利用ping命令检测本机TCP/IP协议是否工作正常。"),
                          QStringLiteral("（3）利用ping命令检测本机的网络适配器是否工作正常。"), QString(),
                          QString()}));
    QCOMPARE(hint(item, 1),
             QStringLiteral("在Win7系统的“所有程序-附件-命令提示符”方式下输入命令：ipconfig，可以查看当前计算机的"
                            "IP地址、子网掩码和缺省网关值。"));
    QCOMPARE(hint(item, 2),
             QStringLiteral("在Win7系统的“所有程序-附件-命令提示符”方式下输入命令：ping 127.0.0.1，如果该地址"
                            "无法ping通，表明本机TCP/IP协议不能正常工作；如果ping通了，证明TCP/IP协议正常。"));
    QCOMPARE(hint(item, 3),
             QStringLiteral("在Win7系统的“所有程序-附件-命令提示符”方式下输入命令：ping<本机的IP地址>，如果ping通，"
                            "表明网络适配器工作正常，反之则是网络适配器出现故障。"));
    QCOMPARE(hint(item, 4), QString());
    QCOMPARE(hint(item, 5), QString());
}

void TestExercisesInternet::accessExerciseRepeatsItsPhoneHint()
{
    const QJsonObject item = exercise(1, 1);
    // The two hints are meant to be identical, so an edit to one has to be made in the other as
    // well.
    QCOMPARE(hint(item, 2), hint(item, 3));
    QVERIFY(hint(item, 2).contains(QStringLiteral("手机")));
    QVERIFY(hint(item, 1).contains(QStringLiteral("控制面板")));
    QVERIFY(hint(item, 1) != hint(item, 2));
    // No other hint repeats within its exam point (test_chapter_files.cpp).
}

void TestExercisesInternet::personalPageExercises()
{
    const QJsonObject page = exercise(4, 1);
    QVERIFY(requirement(page, 1).contains(QStringLiteral("jsjxx.html")));
    QVERIFY(requirement(page, 1).contains(QStringLiteral("记事本")));
    QVERIFY(requirement(page, 1).endsWith(QStringLiteral("：")));
    // These hints are bare answers with no sentence around them, so they are compared exactly.
    QCOMPARE(hint(page, 2), QStringLiteral("#A"));
    QCOMPARE(hint(page, 3), QStringLiteral("src"));
    // The bare fragments fill the blanks of requirement lines 2 and 3.
    QVERIFY(requirement(page, 2).contains(QStringLiteral("href=\"（1）\"")));
    QVERIFY(requirement(page, 3).contains(QStringLiteral("（2）=\"music.mp3\"")));

    const QJsonObject resume = exercise(4, 2);
    QVERIFY(resume[QStringLiteral("intro")].toString().startsWith(QStringLiteral(" 用Word")));
    QVERIFY(requirement(resume, 2).contains(kMaterial));
    QVERIFY(requirement(resume, 5).contains(kMaterial));
}

void TestExercisesInternet::foldersAndAddresses()
{
    // The web alternative stops at the first character outside the host, so a path after it is not
    // captured. A full stop typed directly after an address is captured, and then the ending check
    // below fails.
    static const QRegularExpression address(QStringLiteral("(https?://[A-Za-z0-9.-]+|[A-Za-z0-9._]+@[A-Za-z0-9.-]+)"));
    // Both flags gather over all texts. They are verified after the loop, so the folder check
    // cannot pass merely because no text names a folder.
    bool namesTarget = false;
    bool namesMaterial = false;
    for (const auto& [where, text] : allTexts()) {
        // Folders on disk: the candidate's target folder or the exercise material.
        for (qsizetype at = text.indexOf(QStringLiteral(":\\")); at >= 0;
             at = text.indexOf(QStringLiteral(":\\"), at + 1)) {
            // The search finds the colon, so stepping back one character includes the drive letter
            // that both folder prefixes begin with.
            const QString rest = text.mid(at - 1);
            const bool target = rest.startsWith(kTarget);
            const bool material = rest.startsWith(kMaterial);
            namesTarget |= target;
            namesMaterial |= material;
            QVERIFY2(target || material, qPrintable(where + QStringLiteral(": ") + rest));
        }
        // Equal counts mean that each mention of the folder name is part of the full path
        // "D:\MERVO", never the name alone.
        QCOMPARE(text.count(QStringLiteral("MERVO")), text.count(kTarget));
        // Web sites and mail addresses are invented ones under the reserved example domain.
        auto addresses = address.globalMatch(text);
        while (addresses.hasNext()) {
            const QString host = addresses.next().captured(0);
            QVERIFY2(host.endsWith(QStringLiteral(".example")), qPrintable(where + QStringLiteral(": ") + host));
        }
    }
    QVERIFY(namesTarget);
    QVERIFY(namesMaterial);
    // The loop accepts either folder anywhere; these lines tie the target folder to the particular
    // requirements that must name it.
    QVERIFY(requirement(exercise(2, 2), 2).contains(kTarget));
    QVERIFY(requirement(exercise(3, 1), 2).contains(kTarget));
    QVERIFY(hint(exercise(2, 2), 3).contains(QStringLiteral("10")));
    QVERIFY(requirement(exercise(2, 2), 4).contains(QStringLiteral("“我的网站”")));
}

QTEST_GUILESS_MAIN(TestExercisesInternet)
#include "test_exercises_internet.moc"
