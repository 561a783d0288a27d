// One lint for every chapter file of the operation exercises
// (content/study/<chapter>.json, as the exercise bank names them): the chapter
// and its title; exam points and their exercises numbered without gaps, as
// many as the bank counts; five requirement and five hint entries per
// exercise, intro and closing lines; texts laid out as the windows join them;
// no hint repeated within an exam point, since a hint's demonstration is found
// by its text; no requirement line repeated within a chapter. What each
// chapter holds exercise by exercise is tested in its own file.
#include "study/data/exercise_bank.h"
#include "support/content_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {

const QString kBreak = QStringLiteral("\r\n");
constexpr int kEntries = 5;

QJsonArray examPoints(int chapter)
{
    return contentjson::object(study::chapterFile(chapter)).value(QStringLiteral("examPoints")).toArray();
}

// Every exercise of a chapter with a label for failure messages.
QList<QPair<QString, QJsonObject>> exercises(int chapter)
{
    QList<QPair<QString, QJsonObject>> out;
    for (const QJsonValue& point : examPoints(chapter))
        for (const QJsonValue& item : point[QStringLiteral("exercises")].toArray())
            out.append({QStringLiteral("row %1 ex %2")
                            .arg(point[QStringLiteral("row")].toInt(-1))
                            .arg(item[QStringLiteral("exercise")].toInt(-1)),
                        item.toObject()});
    return out;
}

// The lines of each text an exercise shows, labelled.
QList<QPair<QString, QStringList>> storedLines(const QJsonObject& item)
{
    QList<QPair<QString, QStringList>> out;
    out.append({QStringLiteral("intro"), {item[QStringLiteral("intro")].toString()}});
    const QJsonArray requirements = item[QStringLiteral("requirements")].toArray();
    for (int k = 0; k < requirements.size(); ++k)
        out.append({QStringLiteral("requirement %1").arg(k + 1), {requirements.at(k).toString()}});
    const QJsonArray hints = item[QStringLiteral("hints")].toArray();
    for (int k = 0; k < hints.size(); ++k) {
        const QJsonValue hint = hints.at(k);
        out.append({QStringLiteral("hint %1").arg(k + 1),
                    hint.isArray() ? contentjson::strings(hint) : QStringList{hint.toString()}});
    }
    out.append({QStringLiteral("closing"), {item[QStringLiteral("closing")].toString()}});
    return out;
}

void addChapterRows()
{
    QTest::addColumn<int>("chapter");
    for (int chapter = 2; chapter <= 7; ++chapter)
        QTest::addRow("%s", qPrintable(study::chapterFile(chapter))) << chapter;
}

} // namespace

class TestChapterFiles : public QObject {
    Q_OBJECT
private slots:
    void chapterAndTitle_data();
    void chapterAndTitle();
    void examPointsAndExercises_data() { addChapterRows(); }
    void examPointsAndExercises();
    void textLayout_data() { addChapterRows(); }
    void textLayout();
    void hintsDifferWithinExamPoint_data() { addChapterRows(); }
    void hintsDifferWithinExamPoint();
    void requirementLinesNotRepeated_data() { addChapterRows(); }
    void requirementLinesNotRepeated();
};

void TestChapterFiles::chapterAndTitle_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("title");
    QTest::newRow("Windows 7") << 2 << QStringLiteral("Windows 7操作系统");
    QTest::newRow("Word") << 3 << QStringLiteral("Word文字处理");
    QTest::newRow("Excel") << 4 << QStringLiteral("Excel报表软件");
    QTest::newRow("PowerPoint") << 5 << QStringLiteral("PowerPoint 2010演示文档的制作");
    QTest::newRow("Access") << 6 << QStringLiteral("Access数据库");
    QTest::newRow("Internet") << 7 << QStringLiteral("互联网应用基础");
}

void TestChapterFiles::chapterAndTitle()
{
    QFETCH(int, chapter);
    QFETCH(QString, title);
    const QJsonObject root = contentjson::object(study::chapterFile(chapter));
    QCOMPARE(root.value(QStringLiteral("chapter")).toInt(), chapter);
    QCOMPARE(root.value(QStringLiteral("title")).toString(), title);
}

// The file holds the chapter's exam points from row 0 on, each with as many
// exercises as the bank counts, numbered from 1, each with five requirement
// and five hint entries: the load leaves nothing unread.
void TestChapterFiles::examPointsAndExercises()
{
    QFETCH(int, chapter);
    const QJsonArray points = examPoints(chapter);
    QVERIFY(!points.isEmpty());
    for (int row = 0; row < points.size(); ++row) {
        const QJsonObject point = points.at(row).toObject();
        QCOMPARE(point.value(QStringLiteral("row")).toInt(-1), row);
        const study::ExamPoint* known = study::findExamPoint(chapter, row);
        QVERIFY2(known, qPrintable(QStringLiteral("row %1").arg(row)));
        const QJsonArray items = point.value(QStringLiteral("exercises")).toArray();
        QVERIFY2(items.size() == known->exercises, qPrintable(QStringLiteral("row %1").arg(row)));
        for (int i = 0; i < items.size(); ++i) {
            const QJsonObject item = items.at(i).toObject();
            const QString where = QStringLiteral("row %1 ex %2").arg(row).arg(i + 1);
            QVERIFY2(item.value(QStringLiteral("exercise")).toInt(-1) == i + 1, qPrintable(where));
            QVERIFY2(item.value(QStringLiteral("requirements")).toArray().size() == kEntries, qPrintable(where));
            QVERIFY2(item.value(QStringLiteral("hints")).toArray().size() == kEntries, qPrintable(where));
            QVERIFY2(item.value(QStringLiteral("intro")).isString(), qPrintable(where));
            QVERIFY2(item.value(QStringLiteral("closing")).isString(), qPrintable(where));
        }
    }
}

// Line breaks come only from joining the stored lines: no stored line holds
// one, and no text begins or ends with one.
void TestChapterFiles::textLayout()
{
    QFETCH(int, chapter);
    int checked = 0;
    for (const auto& [where, item] : exercises(chapter)) {
        for (const auto& [label, lines] : storedLines(item)) {
            for (const QString& line : lines)
                QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                         qPrintable(where + QLatin1Char(' ') + label));
            const QString text = lines.join(kBreak);
            QVERIFY2(!text.startsWith(kBreak) && !text.endsWith(kBreak), qPrintable(where + QLatin1Char(' ') + label));
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

// A hint's demonstration is found by its text among the hints of its exam
// point, so no two hints there read alike; the one exception, an exercise of
// the Internet chapter that gives one hint for two requirements on purpose,
// is tested with its exercise.
void TestChapterFiles::hintsDifferWithinExamPoint()
{
    QFETCH(int, chapter);
    for (const QJsonValue& point : examPoints(chapter)) {
        const int row = point[QStringLiteral("row")].toInt(-1);
        if (chapter == 7 && row == 1)
            continue;
        QSet<QString> seen;
        for (const QJsonValue& item : point[QStringLiteral("exercises")].toArray()) {
            for (const QJsonValue& hint : item[QStringLiteral("hints")].toArray()) {
                const QString text = contentjson::text(hint);
                if (text.isEmpty())
                    continue;
                QVERIFY2(!seen.contains(text), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(text)));
                seen.insert(text);
            }
        }
    }
}

void TestChapterFiles::requirementLinesNotRepeated()
{
    QFETCH(int, chapter);
    QSet<QString> seen;
    for (const auto& [where, item] : exercises(chapter)) {
        for (const QString& line : contentjson::strings(item[QStringLiteral("requirements")])) {
            if (line.isEmpty())
                continue;
            QVERIFY2(!seen.contains(line), qPrintable(where + QStringLiteral(": ") + line));
            seen.insert(line);
        }
    }
}

QTEST_GUILESS_MAIN(TestChapterFiles)
#include "test_chapter_files.moc"
