// No orphan data: every file compiled in from content/ is read by some loader
// of the program. Each loader is asked for everything it holds; a file that
// none of them opens is data that nothing shows.
#include "banks/data/operation_bank.h"
#include "banks/data/written_bank.h"
#include "common/content.h"
#include "common/item_bank.h"
#include "common/set_keys.h"
#include "common/site.h"
#include "common/store.h"
#include "legacy/data/folder_resets.h"
#include "legacy/data/starting_documents.h"
#include "mockexam/data/task_bank.h"
#include "shared/data/analysis_links.h"
#include "shell/data/syllabus.h"
#include "study/data/access_text.h"
#include "study/data/demo_links.h"
#include "study/data/exercise_bank.h"
#include "study/data/exercise_tools.h"
#include "study/data/outlines.h"
#include "typing/data/typing_texts.h"
#include <QDirIterator>
#include <QTest>
#include <functional>
#include <optional>
#include <variant>

namespace {

// Every compiled-in content file, relative to content/, sorted.
QStringList compiledIn()
{
    QStringList out;
    QDirIterator it(QStringLiteral(":/content"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(QStringLiteral(":/content/").size());
    out.sort();
    return out;
}

// Asks every loader of the program for all it holds.
void readEverything()
{
    Module1::Store store;
    for (const QString& key : sets::keys()) {
        mockexam::findSet(key);
        banks::writtenSet(key);
        banks::operationSet(key);
    }
    typing::examTexts();
    typing::examDesignLines();
    typing::standaloneTexts();
    typing::standaloneDesignLines();
    site::address();
    for (const QString& key : sets::keys(legacy::kStartingSets))
        legacy::startingSet(key);
    legacy::folderResets(1);
    syllabus::currentText();
    syllabus::olderText();
    shared::accessDemoLinkTable();
    shared::setDemoLinkTable();
    study::hintDemoLinkTable();
    for (const study::ExamPoint& point : study::examPointTable()) {
        study::outline(point.chapter, point.row);
        study::loadExercises(point.chapter, point.row, store);
        study::folderCommandLine(study::FolderKind::Answers, point.chapter, point.row, 1);
    }
    // The item banks: one strict loader reads every bank file.
    for (const QString& file : bank::allFiles())
        bank::file(file);
}

// Reads a document as one loader does; a fault is thrown as content::Fault.
using Parse = std::function<void(const QByteArray& json, const QString& fileName)>;

// The bank loader and the starting documents say their fault in place of a result.
void bankFile(const QByteArray& json, const QString& fileName)
{
    const auto parsed = bank::parse(json, fileName);
    if (const QString* message = std::get_if<QString>(&parsed))
        throw content::Fault{*message};
}

void startingSet(const QByteArray& json, const QString&)
{
    // Set 1 from the bytes given; what it refers to from the files compiled in.
    legacy::StartingDocuments documents(
        [&json](const QString& name) -> std::optional<QByteArray> {
            return name == QLatin1String("set01.json") ? json
                                                       : content::bytes(QStringLiteral("legacy/starting/") + name);
        },
        QStringLiteral("content/legacy/starting"));
    QString error;
    documents.set(sets::key(1), &error);
    if (!error.isEmpty())
        throw content::Fault{error};
}

// The message a loader gives for a document, or the empty text.
QString faultOf(const Parse& parse, const QByteArray& json, const QString& fileName)
{
    try {
        parse(json, fileName);
    } catch (const content::Fault& f) {
        return f.message;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Parse)

class TestContentFiles : public QObject {
    Q_OBJECT
private slots:
    void everyFileIsRead()
    {
        const QStringList files = compiledIn();
        QVERIFY(files.size() > 50); // the check is never vacuous
        readEverything();
        const QStringList read = content::filesRead();
        QStringList unread;
        for (const QString& file : files)
            if (!read.contains(file))
                unread << file;
        QVERIFY2(unread.isEmpty(), qPrintable(QStringLiteral("no loader reads: ") + unread.join(QStringLiteral(", "))));
        // And nothing is read that is not compiled in.
        for (const QString& file : read)
            QVERIFY2(files.contains(file), qPrintable(file));
    }

    // Each loader refuses a field it does not know, so a misspelt field is an
    // error naming file and field rather than a value read as 0 or empty. The
    // row misspells the first occurrence of a field in a real file; `where`
    // names the object that holds it, as the message follows the file name.
    void misspeltFieldIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("where");
        QTest::addColumn<Parse>("parse");
        const auto row = [](const char* loader, const char* file, const char* field, const char* where, Parse parse) {
            QTest::newRow(loader) << QString::fromUtf8(file) << QString::fromUtf8(field) << QString::fromUtf8(where)
                                  << std::move(parse);
        };
        row("mock-exam tasks", "mockexam/set01.json", "row", ": tasks[0]",
            [](const QByteArray& j, const QString& f) { mockexam::parseSet(j, f); });
        row("chapter exercises", "study/word.json", "hints", ": examPoints[0].exercises[0]",
            [](const QByteArray& j, const QString& f) { study::parseChapterFile(j, f); });
        row("exercise folders", "study/folders.json", "any", ": exerciseFolderTable[3]",
            [](const QByteArray& j, const QString& f) { study::parseFolderTables(j, f); });
        row("hint demonstration links", "study/hint_links.json", "hint", ": groups[0].exercises[0].hints[0]",
            [](const QByteArray& j, const QString& f) { study::parseHintLinks(j, f); });
        row("outlines", "study/outlines.json", "outline", ": chapters[0].examPoints[0]",
            [](const QByteArray& j, const QString& f) { study::parseOutlines(j, f); });
        row("Access texts", "study/access.json", "composition", ": textExamPoints[0]",
            [](const QByteArray& j, const QString& f) { study::parseAccessTexts(j, f); });
        row("Access analysis links", "shell/access_links.json", "label", ": examPoints[0].exercises[0].links[0]",
            [](const QByteArray& j, const QString& f) { shared::parseAccessLinks(j, f); });
        row("set analysis links", "shell/set_links.json", "question", ": sets[0].questions[0]",
            [](const QByteArray& j, const QString& f) { shared::parseSetLinks(j, f); });
        row("syllabus", "shell/syllabus.json", "subItems", ": chapters[0].items[0]",
            [](const QByteArray& j, const QString& f) { syllabus::currentText(j, f); });
        row("older syllabus", "shell/older_syllabus.json", "heading", ": requirements",
            [](const QByteArray& j, const QString& f) { syllabus::olderText(j, f); });
        row("exam typing texts", "typing/exam_texts.json", "lines", ": texts[0]",
            [](const QByteArray& j, const QString& f) { typing::parseTypingFile(j, f); });
        row("stand-alone typing texts", "typing/standalone_texts.json", "topic", ": texts[0]",
            [](const QByteArray& j, const QString& f) { typing::parseTypingFile(j, f); });
        row("folder resets", "legacy/folder_resets.json", "recreate", ": sets[0].entries[1]",
            [](const QByteArray& j, const QString& f) { legacy::parseFolderResets(j, f); });
        row("starting documents", "legacy/starting/set01.json", "questions", ": workbook block 1", startingSet);
        row("site", "shell/site.json", "mailbox", "", [](const QByteArray& j, const QString& f) { site::parse(j, f); });
        row("item bank", "banks/written/set01.json", "explanation", ", set 第1套, item 1", bankFile);
    }

    void misspeltFieldIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, field);
        QFETCH(QString, where);
        QFETCH(Parse, parse);
        const QString name = QStringLiteral("content/") + file;
        const QByteArray json = content::bytes(file);
        QCOMPARE(faultOf(parse, json, name), QString()); // the file as it stands is read

        // The second and third letters swapped: "row" becomes "rwo".
        QString misspelt = field;
        std::swap(misspelt[1], misspelt[2]);
        QByteArray bad = json;
        const QByteArray quoted = "\"" + field.toUtf8() + "\":";
        const qsizetype at = bad.indexOf(quoted);
        QVERIFY(at >= 0);
        bad.replace(at, quoted.size(), "\"" + misspelt.toUtf8() + "\":");

        QCOMPARE(faultOf(parse, bad, name), name + where + QStringLiteral(": unknown field \"%1\"").arg(misspelt));
    }
};

QTEST_GUILESS_MAIN(TestContentFiles)
#include "test_content_files.moc"
