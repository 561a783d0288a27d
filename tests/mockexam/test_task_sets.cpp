// Mock sets 1 to 20: what every set shares (keys, rows 37..44 and their
// kinds, link counts, stored text layout, first stem lines, requirement and
// step numbering, the closing line, Access headings, that no set repeats
// another and that the steps carry what a stem asks for, as the chapter
// exercises' hints carry what their requirements ask for, the folders each set
// resets against the one table of expected_set_folders.h), then what sets 1 to 5 hold
// task by task, and how a set is written into the store.
#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "set_checks.h"
#include "study/data/exercise_bank.h"
#include "support/expected_set_folders.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <tuple>
#include <utility>

using namespace mockexam;

namespace {

// Upper bound of the loops that build one data row per set. The table in layoutOfEverySet_data has
// its own length and takes set numbers from positions, so a new set needs an entry there as well
// as a higher count here.
constexpr int kSets = 20;
const QString kTwo = QStringLiteral("  ");
const QString kThree = QStringLiteral("   ");
// An empty indent marks a stem that must have no closing line at all, as opposed to a closing line
// without an indent. layoutOfEverySet branches on this.
const QString kNone;

// Indexed by task position, so entry i is the kind expected for row 37 + i: index 0 is row 37 and
// index 5, Access, is row 42.
const QStringList kKinds = {
    QStringLiteral("Windows"),    QStringLiteral("Word"),   QStringLiteral("Word"),     QStringLiteral("Excel"),
    QStringLiteral("PowerPoint"), QStringLiteral("Access"), QStringLiteral("Internet"), QStringLiteral("Outlook"),
};

// Pads the number to two digits with zeros, so set 7 gives set07.json and set 12 gives set12.json.
QString resourceOf(int set)
{
    return QStringLiteral(":/content/mockexam/set%1.json").arg(set, 2, 10, QLatin1Char('0'));
}

// Requirement lines of a stem: "（k）" behind an optional indent.
const QRegularExpression& requirementPattern()
{
    // Built once and then reused. The anchor keeps a bracketed number in the middle of a sentence
    // from counting as a requirement, and the digits are the only capture group. The indent may be
    // any run of ASCII or ideographic spaces, so a caller that cares about its width has to test
    // it separately.
    static const QRegularExpression re(QStringLiteral("^[ \u3000]*（(\\d+)）"));
    return re;
}

// Returns the first fault found in the folder entries, or an empty string when there is none. Each
// entry must open with a top folder no other entry opens with, and its further paths must follow
// their parents, so that creating them in list order works.
QString folderFault(const TaskSet& set)
{
    QStringList tops;
    for (const folders::FolderEntry& e : set.folders) {
        if (e.paths.isEmpty())
            return QStringLiteral("entry without folders");
        // A top folder is a bare name. A backslash would mean the entry starts inside another
        // folder whose creation nothing before it guarantees.
        const QString top = e.paths.first();
        if (top.isEmpty() || top.contains(QLatin1Char('\\')))
            return QStringLiteral("entry does not start with a top folder: ") + top;
        if (tops.contains(top))
            return QStringLiteral("top folder listed twice: ") + top;
        tops << top;
        // An entry that is not recreated has no use for subfolder paths, so it must consist of its
        // top folder alone.
        if (!e.recreate && e.paths.size() != 1)
            return QStringLiteral("only-deleted entry names more than one folder: ") + top;
        for (int i = 1; i < e.paths.size(); ++i) {
            const QString& p = e.paths.at(i);
            // For "A\B\C" the parent is "A\B", which must be among the earlier paths. A name
            // without a backslash gives index -1, for which left() returns the whole string, so a
            // new top folder in the middle of an entry is not found and is reported too.
            const QString parent = p.left(p.lastIndexOf(QLatin1Char('\\')));
            // The trailing backslash needs its own test: "A\" has the parent "A", which may well
            // be listed, and would pass the first condition.
            if (!e.paths.mid(0, i).contains(parent) || p.endsWith(QLatin1Char('\\')))
                return QStringLiteral("folder listed before its parent: ") + p;
        }
    }
    return {};
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per data row, so
// renaming one means renaming both. The slots keep no state in the object; each loads what it
// needs, and they can run singly or in any order.
class TestTaskSets : public QObject {
    Q_OBJECT
private slots:
    void layoutOfEverySet_data();
    void layoutOfEverySet();
    void folderLists_data();
    void folderLists();
    void noSetRepeatsAnother_data();
    void noSetRepeatsAnother();
    void stemValuesInSteps_data();
    void stemValuesInSteps();
    void exerciseValuesInHints_data();
    void exerciseValuesInHints();
    void rowShapes_data();
    void rowShapes();
    void firstSetWindowsStem();
    void valuesOfFirstSets_data();
    void valuesOfFirstSets();
    void accessStepsUseMaterialFolder_data();
    void accessStepsUseMaterialFolder();
    void writeRowsFillsSixteenCells_data();
    void writeRowsFillsSixteenCells();
    void unknownKeyWritesNothing_data();
    void unknownKeyWritesNothing();
};

// Expected link counts and closing lines for every set. A row carries no set number of its own:
// its position decides it.
void TestTaskSets::layoutOfEverySet_data()
{
    QTest::addColumn<int>("set");
    // Entry i belongs to row 37 + i and is compared both with the loaded task and with
    // demoLinkCount.
    QTest::addColumn<QList<int>>("links");           // rows 37..44
    // Entry i belongs to row 38 + i. Row 37 has no entry because its stem is held to exactly six
    // lines, which leaves no room for a closing line.
    QTest::addColumn<QStringList>("closingIndents"); // rows 38..42; empty: no closing line

    const QStringList allIdeographic(5, kIdeographic);
    // For sets in which only the last of the five, the Access task, goes without a closing line.
    const QStringList noAccessClosing = {kIdeographic, kIdeographic, kIdeographic, kIdeographic, kNone};
    struct Row {
        QList<int> links;
        QStringList closing;
    };
    // Order matters: the first entry is set 1. The third, for instance, says that set 3 has five
    // links in rows 37, 38, 39 and 42, and that its Access stem closes behind an ideographic
    // indent while rows 38 to 41 use two spaces.
    const QList<Row> rows = {
        {{5, 3, 2, 3, 2, 6, 2, 1}, {kTwo, kThree, kTwo, kTwo, kTwo}},
        {{5, 3, 2, 3, 2, 4, 1, 1}, {kNone, kNone, kTwo, kTwo, kTwo}},
        {{5, 5, 5, 3, 2, 5, 1, 1}, {kTwo, kTwo, kTwo, kTwo, kIdeographic}},
        {{5, 3, 2, 3, 2, 5, 1, 1}, {kTwo, kIdeographic, kIdeographic, kIdeographic, kNone}},
        {{5, 3, 2, 2, 2, 6, 1, 1}, {kTwo, kTwo, kTwo, kIdeographic, kIdeographic}},
        {{5, 3, 2, 2, 2, 5, 2, 1}, allIdeographic},
        {{5, 3, 2, 3, 2, 6, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 4, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 4, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 4, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 4, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 4, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 6, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 6, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 6, 2, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 5, 2, 1}, allIdeographic},
        {{5, 3, 3, 3, 2, 6, 1, 1}, noAccessClosing},
        {{5, 3, 2, 3, 2, 6, 2, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 6, 1, 1}, allIdeographic},
        {{5, 3, 2, 3, 2, 5, 1, 1}, noAccessClosing},
    };
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(sets::key(i + 1))) << i + 1 << rows[i].links << rows[i].closing;
}

// Checks one set from the outside in: resource, key, folders, then each task's row, kind, links
// and texts. The later checks index into lists whose sizes the earlier ones have established, so
// the order should be kept.
void TestTaskSets::layoutOfEverySet()
{
    QFETCH(int, set);
    QFETCH(QList<int>, links);
    QFETCH(QStringList, closingIndents);
    // Comes before the lookup so that a resource left out of the build is reported as such and not
    // as a failed findSet.
    QVERIFY2(QFile::exists(resourceOf(set)), "every set is compiled in");

    const QString key = sets::key(set);
    const auto loaded = findSet(key);
    QVERIFY(loaded);
    QCOMPARE(loaded->key, key);
    QVERIFY2(folderFault(*loaded).isEmpty(), qPrintable(folderFault(*loaded)));
    QVERIFY(!loaded->folders.isEmpty());
    // Must precede the loop, which reads positions 0 to 7 without further bounds checks.
    QCOMPARE(loaded->tasks.size(), 8);

    for (int i = 0; i < 8; ++i) {
        const Task& t = loaded->tasks.at(i);
        const int row = 37 + i;
        const QString where = QStringLiteral("%1 row %2: ").arg(key).arg(row);
        QCOMPARE(t.row, row);
        QCOMPARE(t.kind, kKinds.at(i));
        QCOMPARE(t.links, links.at(i));
        // The count can be had in two ways, from the loaded task and by key and row. Both are
        // compared with the table so that they cannot drift apart.
        QCOMPARE(demoLinkCount(key, row), links.at(i));
        QVERIFY2(textFault(t.stem).isEmpty(), qPrintable(where + textFault(t.stem)));
        QVERIFY2(textFault(t.steps).isEmpty(), qPrintable(where + textFault(t.steps)));

        const QStringList stem = linesOf(t.stem);
        const QStringList steps = linesOf(t.steps);
        // The first stem line is left out because it is the task's title line, checked on its own
        // below. What remains is the list of requirement numbers in the order they appear.
        const QList<int> requirements = numbersOf(stem.mid(1), requirementPattern());

        // First line of the stem.
        if (row == 42) {
            // The Access title line names a database that differs between sets, so only its number
            // and a file name such as samp1.accdb are checked. The other rows have a fixed first
            // line to compare with.
            static const QRegularExpression database(QStringLiteral("samp\\d\\.(accdb|mdb)"));
            QVERIFY2(stem.first().startsWith(QStringLiteral("6.")), qPrintable(where + stem.first()));
            QVERIFY2(database.match(stem.first()).hasMatch(), qPrintable(where + stem.first()));
        } else {
            QCOMPARE(stem.first(), firstLine(key, row));
        }
        // The numbers must run 1, 2, 3 without gaps, repeats or swaps. A stem without numbered
        // lines passes here, which rows 43 and 44 rely on; rows 38 to 42 are required further down
        // to have at least one.
        QVERIFY2(requirements == oneTo(requirements.size()), qPrintable(where + QStringLiteral("requirement numbers")));
        // Requirement lines stand behind two spaces; only set 1's file task
        // writes them without an indent.
        if (!(set == 1 && row == 37)) {
            // The pattern accepts any indent, so the width is tested here: the bracket must follow
            // directly after two spaces, and a third space or an ideographic one fails.
            for (qsizetype k = 1; k < stem.size(); ++k)
                if (requirementPattern().match(stem.at(k)).hasMatch())
                    QVERIFY2(stem.at(k).startsWith(kTwo + QStringLiteral("（")), qPrintable(where + stem.at(k)));
        }

        // The file task has a fixed form: a title line, five requirements and five steps of one
        // paragraph each.
        if (row == 37) {
            // Five requirement lines, no indent in set 1 and two spaces elsewhere.
            QCOMPARE(stem.size(), 6);
            QCOMPARE(requirements, oneTo(5));
            // With an empty indent the test below still has force, because the line must then
            // begin with the bracket itself.
            const QString indent = set == 1 ? QString() : kTwo;
            for (int k = 1; k <= 5; ++k)
                QVERIFY2(stem.at(k).startsWith(indent + QStringLiteral("（%1）").arg(k)),
                         qPrintable(where + stem.at(k)));
            QCOMPARE(steps.size(), 5);
            for (int k = 1; k <= 5; ++k)
                QVERIFY2(steps.at(k - 1).startsWith(QStringLiteral("（%1）").arg(k)),
                         qPrintable(where + steps.at(k - 1)));
            // Skips the closing-line and step checks. The exact sizes above already cover them,
            // and closingIndents.at(row - 38) would be out of range for row 37.
            continue;
        }

        if (row <= 42) {
            QVERIFY2(!requirements.isEmpty(), qPrintable(where + QStringLiteral("no numbered requirement")));
            // Row 38 is entry 0 and row 42 is entry 4.
            const QString indent = closingIndents.at(row - 38);
            if (indent.isEmpty()) {
                // Searches the whole stem and not just its last line, so a closing text that ended
                // up elsewhere is found as well.
                QVERIFY2(!t.stem.contains(kClosing), qPrintable(where + QStringLiteral("unexpected closing line")));
            } else {
                // The comparison covers indent and text together, so a wrong indent fails too. The
                // count then rules out a second copy higher up in the stem.
                QCOMPARE(stem.last(), indent + kClosing);
                QCOMPARE(t.stem.count(kClosing), 1);
            }
        }

        // Collects the message of whichever branch applies and stays empty when the steps are in
        // order, so one check at the end serves all kinds of task.
        QString fault;
        // In set 15's first Word task the steps of requirement 3 carry on under
        // those of requirement 2 without a number of their own.
        const bool mergedSteps = set == 15 && row == 38;
        if (row <= 41) {
            // Normally there is one numbered step for each requirement. For the merged case one
            // fewer is expected: three requirements would need two step numbers.
            fault = numberedStepsFault(steps, requirements.size() - (mergedSteps ? 1 : 0));
        } else if (row == 42) {
            // Access steps are grouped under headings, so these are matched with the requirements.
            // The counts are compared only when reading found no fault, which keeps the first and
            // more telling message.
            const AccessSteps access = readAccessSteps(steps, key);
            fault = access.fault;
            if (fault.isEmpty() && access.headings != requirements.size())
                fault = QStringLiteral("%1 headings for %2 requirements").arg(access.headings).arg(requirements.size());
        } else if (steps.size() > 1) {
            // Internet and Outlook steps cannot be counted against requirements: set 1's mail task
            // has no numbered requirement but three numbered steps. Hence -1 is passed in place of
            // a count.
            fault = numberedStepsFault(steps, -1);
        } else if (steps.first().startsWith(QStringLiteral("（"))) {
            // Numbering is for two or more paragraphs. Set 4's Internet task has a single one and
            // so must start without a bracket.
            fault = QStringLiteral("a single paragraph carries a number: ") + steps.first();
        }
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
    }
}

// A set is no copy of another: no task's stem equals the same task of any
// other set, and none of its numbered requirement lines reappears there.
void TestTaskSets::noSetRepeatsAnother_data()
{
    QTest::addColumn<int>("set");
    for (int n = 1; n <= kSets; ++n)
        QTest::newRow(qPrintable(sets::key(n))) << n;
}

void TestTaskSets::noSetRepeatsAnother()
{
    QFETCH(int, set);
    const auto mine = findSet(sets::key(set));
    QVERIFY(mine);
    // Each pair of sets is compared twice, once from either side, so a repeat shows up under both
    // sets' names in the results.
    for (int other = 1; other <= kSets; ++other) {
        if (other == set)
            continue;
        for (const Task& t : mine->tasks) {
            // Looked up by row and not by position, so only tasks of the same row are compared. A
            // line shared between, say, rows 38 and 39 is not looked for.
            const Task* o = findTask(sets::key(other), t.row);
            QVERIFY(o);
            QVERIFY2(t.stem != o->stem,
                     qPrintable(QStringLiteral("row %1 equals %2").arg(t.row).arg(sets::key(other))));
            // Lines are compared whole but regardless of position: a requirement that moved from
            // second to third place in the other stem would still count as repeated if its text
            // were identical.
            const QStringList theirs = requirementLines(o->stem);
            for (const QString& line : requirementLines(t.stem))
                QVERIFY2(!theirs.contains(line),
                         qPrintable(QStringLiteral("row %1, %2: %3").arg(t.row).arg(sets::key(other)).arg(line)));
        }
    }
}

// Every value a stem asks for reappears in the model steps (valuesAskedBy),
// in every set.
void TestTaskSets::stemValuesInSteps_data()
{
    QTest::addColumn<QString>("key");
    for (int n = 1; n <= kSets; ++n)
        QTest::newRow(qPrintable(sets::key(n))) << sets::key(n);
}

// Takes the stem line by line, leaving out the title, and looks for each value anywhere in the
// task's steps. A value therefore need not stand in the step with the same number.
void TestTaskSets::stemValuesInSteps()
{
    QFETCH(QString, key);
    const auto set = findSet(key);
    QVERIFY(set);
    int checked = 0;
    for (const Task& t : set->tasks) {
        const QStringList stem = linesOf(t.stem);
        for (qsizetype i = 1; i < stem.size(); ++i) {
            // The row goes along with the line so that the extraction can depend on the kind of
            // task.
            for (const QString& w : valuesAskedBy(stem.at(i), t.row)) {
                ++checked;
                QVERIFY2(t.steps.contains(w), qPrintable(QStringLiteral("row %1: %2").arg(t.row).arg(w)));
            }
        }
    }
    QVERIFY(checked >= 20); // the check is never vacuous
}

// The chapter exercises are held to the same rule, read from the rows the
// exercise window loads: each requirement line's values reappear in its own
// hint, and each line of an Access exercise text in the solution. The line
// that only introduces the exercise (its intro, or the unnumbered first line
// of an Access text naming the database) and the notes on what to leave alone
// ask for nothing. A hint that is nothing but the code for a blank ("#A",
// "src") carries only that code.
void TestTaskSets::exerciseValuesInHints_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("row");
    // One data row per exam point, named "chapter/row". The exercises of a point are looped over
    // inside the test, so a failure message has to name the exercise itself.
    for (const study::ExamPoint& p : study::examPointTable())
        QTest::addRow("%d/%d", p.chapter, p.row) << p.chapter << p.row;
}

// Loads one exam point into a fresh store, gathers pairs of asking line and answering text
// according to the row layout, then looks for each value in its answer.
void TestTaskSets::exerciseValuesInHints()
{
    QFETCH(int, chapter);
    QFETCH(int, row);
    // Two exercises keep the course's published wording, slips and all: the
    // printing exercise's first hint starts in the print pane without opening
    // 中国梦, and the programming exercise's solution types 只能输入男或女 and
    // picks the page-footer box as 未绑定 instead of by its name tPage.
    const QList<std::tuple<int, int, int, QString>> kept = {
        {5, 3, 1, QStringLiteral("中国梦")},
        {6, 6, 1, QStringLiteral("只能输入男和女")},
        {6, 6, 1, QStringLiteral("tPage")},
    };
    // Tells a worded hint from one that is only code: "src" has no character in these ranges,
    // while a single Chinese character or full-width sign is enough to make a hint count.
    static const QRegularExpression cjk(QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    auto store = std::make_unique<Module1::Store>();
    const study::LoadResult loaded = study::loadExercises(chapter, row, *store);
    // Has to come first, since the lines below read the layout and the number of exercises through
    // examPoint.
    QVERIFY(loaded.examPoint);
    QCOMPARE(loaded.rowsWritten, loaded.examPoint->exercises);
    const bool accessText = loaded.examPoint->layout == study::RowLayout::AccessText;
    // Entry k answers the requirement in column OptionA + k, so the order is part of the pairing.
    // The second hint is kept in AnswerKey, not in a hint column of its own.
    const QList<Module1::Column> hints = {Module1::Column::RequirementHint1, Module1::Column::AnswerKey,
                                          Module1::Column::RequirementHint3, Module1::Column::RequirementHint4,
                                          Module1::Column::RequirementHint5};
    // Exercises start at store row 1, so i is both the row and the exercise number used in the
    // kept list.
    for (int i = 1; i <= loaded.examPoint->exercises; ++i) {
        QList<std::pair<QString, QString>> lines; // a line that asks, and the text that answers it
        if (accessText) {
            const QString solution = store->AnswerKey()[i].text();
            // Only the first line with text can be the introduction, and only if it has no opening
            // bracket. Empty lines are skipped before the flag is cleared, so leading blanks do
            // not use it up.
            bool lead = true;
            for (const QString& line : linesOf(store->QuestionStem()[i].text())) {
                if (line.isEmpty())
                    continue;
                const bool intro = lead && !line.startsWith(QStringLiteral("（"));
                lead = false;
                if (!intro && !line.startsWith(QStringLiteral("注意：")) && !line.startsWith(QStringLiteral("提示：")))
                    lines.append({line, solution});
            }
        } else {
            for (int k = 0; k < hints.size(); ++k) {
                // Relies on the five option columns having consecutive enum values from OptionA
                // on. Reordering the enum would pair requirements with the wrong hints without a
                // compile error.
                const auto option = static_cast<Module1::Column>(static_cast<int>(Module1::Column::OptionA) + k);
                const QString requirement = store->column(option)[i].text();
                const QString hint = store->column(hints.at(k))[i].text();
                // Unused option columns are empty and drop out here, so exercises with fewer than
                // five requirements need no special case.
                if (!requirement.isEmpty() && hint.contains(cjk))
                    lines.append({requirement, hint});
            }
        }
        // Without this an exercise whose texts were all empty or filtered out would pass with
        // nothing compared.
        QVERIFY(!lines.isEmpty());
        QStringList missing;
        for (const auto& [line, answer] : lines) {
            // These lines belong to no row of a mock set, so 0 is passed where stemValuesInSteps
            // gives the task's row.
            for (const QString& w : valuesAskedBy(line, 0)) {
                // An exception holds only for the exact combination of chapter, row, exercise and
                // value. Missing values are collected before the check so that one run lists all
                // of them for the exercise.
                if (!answer.contains(w) && !kept.contains({chapter, row, i, w}))
                    missing << w;
            }
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("exercise %1 lacks ").arg(i) + missing.join(QStringLiteral("; "))));
    }
}

void TestTaskSets::folderLists_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("folders");
    for (int n = 1; n <= kSets; ++n)
        QTest::newRow(qPrintable(sets::key(n))) << sets::key(n) << expectedFolders(n);
}

void TestTaskSets::folderLists()
{
    QFETCH(QString, key);
    QFETCH(QStringList, folders);
    const auto set = findSet(key);
    QVERIFY(set);
    // Compares the flattened list entry by entry, so a folder in a different place fails just as a
    // missing or extra one does.
    QCOMPARE(flatFolders(*set), folders);
}

// Fixes the line counts of sets 1 to 5 in figures. layoutOfEverySet only relates steps to
// requirements, so a requirement lost together with its step would get past it but not past this
// table.
void TestTaskSets::rowShapes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("requirements"); // numbered stem lines
    QTest::addColumn<int>("otherLines");   // stem lines besides the first, the numbered and the closing
    QTest::addColumn<bool>("closing");
    QTest::addColumn<int>("stepLines");
    QTest::addColumn<int>("stepNumbers"); // numbered step paragraphs; row 42: header lines
    QTest::addColumn<bool>("indented");   // task lines behind two spaces (else no indent)

    // Read as one stem and its steps. Set 3's row 40 is {3, 5, true, 3, 3, true}: a title, three
    // numbered lines, five others and a closing line make ten stem lines, and the steps are three
    // paragraphs, all numbered.
    struct Shape {
        int requirements, otherLines;
        bool closing;
        int stepLines, stepNumbers;
        bool indented;
    };
    // clang-format off
    const QList<QList<Shape>> sets = {
        {{5, 0, false, 5, 5, false}, {3, 0, true, 8, 3, true}, {2, 0, true, 6, 2, true}, {3, 0, true, 3, 3, true},
         {2, 0, true, 2, 2, true}, {6, 0, true, 15, 6, true}, {2, 0, false, 2, 2, true}, {0, 5, false, 3, 3, true}},
        {{5, 0, false, 5, 5, true}, {3, 0, false, 9, 3, true}, {2, 0, false, 8, 2, true}, {3, 0, true, 3, 3, true},
         {2, 0, true, 2, 2, true}, {4, 0, true, 14, 4, true}, {0, 1, false, 4, 4, true}, {0, 4, false, 3, 3, true}},
        {{5, 0, false, 5, 5, true}, {5, 0, true, 14, 5, true}, {5, 0, true, 14, 5, true}, {3, 5, true, 3, 3, true},
         {2, 0, true, 2, 2, true}, {4, 1, true, 15, 4, true}, {0, 1, false, 2, 2, false}, {0, 1, false, 3, 3, false}},
        {{5, 0, false, 5, 5, true}, {3, 0, true, 6, 3, true}, {2, 0, true, 8, 2, true}, {3, 0, true, 3, 3, true},
         {2, 0, true, 2, 2, true}, {5, 0, false, 21, 5, true}, {0, 1, false, 1, 0, true}, {0, 4, false, 3, 3, true}},
        {{5, 0, false, 5, 5, true}, {3, 0, true, 7, 3, true}, {2, 0, true, 5, 2, true}, {2, 0, true, 9, 2, true},
         {2, 0, true, 2, 2, true}, {6, 0, true, 22, 6, true}, {0, 1, false, 4, 4, true}, {0, 4, false, 5, 5, true}},
    };
    // clang-format on
    for (int s = 0; s < sets.size(); ++s) {
        for (int i = 0; i < 8; ++i) {
            const Shape& sh = sets[s][i];
            // The local list does not hide the scope of the same name: before "::" only
            // namespaces, types and templates are considered in the lookup.
            const QString key = sets::key(s + 1);
            QTest::addRow("%s row %d", qPrintable(key), 37 + i)
                << key << 37 + i << sh.requirements << sh.otherLines << sh.closing << sh.stepLines << sh.stepNumbers
                << sh.indented;
        }
    }
}

void TestTaskSets::rowShapes()
{
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(int, requirements);
    QFETCH(int, otherLines);
    QFETCH(bool, closing);
    QFETCH(int, stepLines);
    QFETCH(int, stepNumbers);
    QFETCH(bool, indented);

    const auto set = findSet(key);
    QVERIFY(set);
    QCOMPARE(set->tasks.size(), 8);
    const Task& t = set->tasks.at(row - 37);
    const QStringList stem = linesOf(t.stem);
    const QStringList steps = linesOf(t.steps);

    // Peels the stem from both ends: first the title, then the closing line if there is one. What
    // is left is either numbered or counts as another line.
    QStringList taskLines = stem.mid(1);
    // Looks at the end of the line only, so the indent in front of the closing text does not
    // matter here; layoutOfEverySet checks that.
    const bool hasClosing = !taskLines.isEmpty() && taskLines.last().endsWith(kClosing);
    QCOMPARE(hasClosing, closing);
    if (hasClosing)
        taskLines.removeLast();
    const int numbered = numbersOf(taskLines, requirementPattern()).size();
    QCOMPARE(numbered, requirements);
    // Got by subtraction, so each line that is neither title, numbered nor closing is accounted
    // for, a stray blank one included.
    QCOMPARE(taskLines.size() - numbered, otherLines);
    for (const QString& line : taskLines) {
        // Two spaces and then a visible character, so a wider indent fails. isSpace() is also true
        // for the ideographic space, which rules out a mixed indent.
        if (indented)
            QVERIFY2(line.startsWith(kTwo) && !line.at(2).isSpace(), qPrintable(line));
        else
            QVERIFY2(!line.at(0).isSpace(), qPrintable(line));
    }

    QCOMPARE(steps.size(), stepLines);
    if (row == 42) {
        // Access headings come in two forms with a pattern each, and the counts are added. In set
        // 1 this gives 6 headings among 15 step lines.
        QCOMPARE(numbersOf(steps, kAccessHeading).size() + numbersOf(steps, kAccessHeadingWide).size(), stepNumbers);
    } else {
        QCOMPARE(numbersOf(steps, kStepNumber).size(), stepNumbers);
    }
}

// Holds one stem to its full wording, including punctuation at line ends, which the value lists
// for the other tasks do not cover.
void TestTaskSets::firstSetWindowsStem()
{
    const auto set = findSet(QStringLiteral("第1套"));
    QVERIFY(set);
    const QStringList expected = {
        QStringLiteral("1.请在考生文件夹下完成如下操作："),
        QStringLiteral("（1）在考生文件夹下SSSQQQ\\FBNRTY文件夹中建立一个新文件夹HNWQMW。"),
        QStringLiteral(
            "（2）将考生文件夹下QWERTU\\QWBNMW文件夹中的QERMMR文件夹移动到考生文件夹下的APPLE\\PFDK文件夹中。"),
        QStringLiteral("（3）将考生文件夹下DFGUPR\\TWVGU文件夹中的ALEM文件夹删除。"),
        QStringLiteral("（4）将考生文件夹下TWEQP\\QZASG文件夹中WKQA文件夹重命名为QHHT"),
        QStringLiteral("（5）将QSKML\\PPPMWQ下的TREEWQ文件夹的属性设置为“隐藏”。"),
    };
    // Joined with the same separator the stored texts use between lines, so a different line break
    // fails the comparison as well.
    QCOMPARE(set->tasks.first().stem, expected.join(kBreak));
}

// What each task of sets 1 to 5 asks for, value by value: folder names and
// operations of the file task, formats, sizes, ranges, functions, chart
// types, layouts, themes and effects, databases and their objects, and the
// files and mail fields of the Internet and Outlook tasks.
void TestTaskSets::valuesOfFirstSets_data()
{
    // Sets up the columns and must run before the first add. In each call the first list holds
    // phrases of the task and the second holds wording of the solution, such as functions and menu
    // entries.
    addValueColumns();
    const auto add = addValues;
    // Passed for tasks that have no wording of their own to list for the solution.
    const QStringList none;

    // Set 1's file task is quoted whole (firstSetWindowsStem).
    add("第1套", 38,
        {"“电脑”替换为“计算机”", "三号、华文楷体、居中", "加宽3磅", "红色阴影边框", "五号宋体", "左、右各缩进3字符",
         "首行缩进2字符", "段前间距1.5行", "“迄今”和“如今”", "五号黑体", "第五段", "两栏", "15.5字符", "分隔线"},
        {"全部替换"});
    add("第1套", 39,
        {"三号、黑体、加粗、居中", "后9行", "9行3列", "表格居中", "3厘米", "2.5厘米", "第2至4行、第5至7行、第8至9行",
         "一个厂家名称", "第1行和第1列", "中部右对齐", "1.5磅蓝色单实线"},
        {"文本转换成表格", "合并单元格"});
    add("第1套", 40,
        {"14磅、黑体、蓝色", "A1:D1", "合并后居中", "12磅、华文中宋", "Times New Roman", "粗实线外边框", "双线内边框",
         "A8:D12", "自动筛选", "“陈”开头", "小于或等于65", "B5", "水平、垂直方向均居中", "1厘米", "页脚右侧",
         "当前日期", "宋体、10磅"},
        {"开头是", "插入日期"});
    add("第1套", 41,
        {"第一张幻灯片", "“垂直排列标题与文本”", "“缩放”", "“仅标题”", "“各分公司销售汇总”", "加粗、66磅",
         "第二张幻灯片", "“红日西斜”", "水平", "“溶解”"},
        {"全部应用"});
    add("第1套", 42,
        {"samp1.accdb", "tStud", "photo.bmp", "字号大小为14", "行高为18", "“简历”", "“年龄”", "“数字”", "“整型”",
         "“20011001”", "“党员否”", "“备注”"},
        {"取消隐藏字段", "删除字段"});
    add("第1套", 43,
        {"http://", "主页", "“楷体”", "已访问过的链接颜色设置为红色", "未访问的链接颜色设置为蓝色", "临时文件", "88天"},
        {"使用当前页"});
    add("第1套", 44, {"收件人：", "抄送：", "邮件主题：", "邮件内容："}, {"发送"});

    add("第2套", 37,
        {"名为TONGK的新文件夹", "HNWQMW\\ANHGK文件夹中的QWEGGH文件夹复制到考生文件夹下的PVAS\\FHDW",
         "DFRTHG文件夹中的VMQC文件夹移动到考生文件夹下的NWQMWN", "ZSAP文件夹中的TREEWQ文件夹重命名为QQQHHT",
         "QWERTU\\PPPMWQ文件夹中的AAHW文件夹的属性设置为“隐藏”"},
        none);
    add("第2套", 38,
        {"另存为WD101.DOCX", "插入文件WD101.DOCX", "合并为一段", "复制3次", "四号、黑体", "加宽3磅", "WD102.DOCX",
         "插入文件WD102.DOCX", "1.5倍行距", "0.5磅蓝色单实线方框", "WD103.DOCX"},
        {"文件中的文字"});
    add("第2套", 39,
        {"5行4列", "表格居中", "3厘米", "2厘米", "0.75磅蓝色单实线左上右下斜线", "第1列第2至5行",
         "第3、4行第2至4列的6个单元格", "2行2列", "黄色底纹", "1.5磅蓝色单实线", "0.75磅蓝色单实线",
         "第1、2行之间的框线为1磅蓝色单实线", "WD2.DOCX保存"},
        {"拆分单元格"});
    // The formula =D3*E3 is the cell form of the asked relation 金额=数量×单价: quantity times unit
    // price for the first data row.
    add("第2套", 40,
        {"金额=数量×单价", "14磅、加粗、蓝色、隶书", "A1:F1", "外边框为粗实线", "内边框为双线", "数据透视表",
         "新工作表", "“日期”为页字段", "“部门”为行字段", "“设备名称”为列字段", "对“金额”求和"},
        {"=D3*E3", "报表筛选"});
    add("第2套", 41,
        {"红色255、绿色0、蓝色0", "44磅", "第二张幻灯片", "“垂直排列标题与文本”", "第一张幻灯片的背景", "“碧海青天”",
         "“线性”", "“线性向上”", "“棋盘”"},
        none);
    // In the query condition the asterisks stand for any text, so 摄影 is found at the start, in the
    // middle or at the end of the field.
    add("第2套", 42,
        {"samp2.accdb", "tStud、tCourse、tScore", "tTemp", "qT1", "“姓名”、“课程名”和“成绩”", "摄影", "qT2",
         "“入校时间”", "“平均成绩”", "qT3", "女学生", "追加", "qT4"},
        {"Like \"*摄影*\"", "平均值", "追加"});
    // A phrase may stand in both lists, as 仅HTML does here: the task asks for that file type and
    // the solution has to choose it.
    add("第2套", 43, {"搜索引擎http://", "basketball", "第一个网页", "仅HTML", "SS.html"}, {"仅HTML"});
    add("第2套", 44, {"SS.html", "附件", "“草稿”", "收件人：", "邮件主题：问题解答", "邮件内容：参考教科书第56页"},
        {"附加文件", "保存"});

    add("第3套", 37,
        {"“详细信息”", "“大图标”", "SSSQQQ文件夹中建立一个名为ASERTU",
         "NWQMWN文件夹中的QWEGGH文件夹复制到考生文件夹下的ASERTU\\KBMQ", "QOOPL文件夹建立快捷方式", "桌面"},
        {"桌面快捷方式"});
    // =3*D2+E2 puts 积分=3×胜+平 into cells: 4 wins and 2 draws give 3 × 4 + 2 = 14 points.
    add("第3套", 38,
        {"三号、红色、黑体、居中", "蓝色方框边框", "段后间距为0.5行", "小五号宋体", "左、右各缩进1字符",
         "首行缩进2字符", "1.2倍", "A4", "上、下页边距均为2.8厘米", "最后4行", "4行9列", "积分=3×胜+平",
         "第2、7、8列列宽为1.7厘米", "其余各列列宽为1厘米", "行高为0.6厘米", "表格居中", "水平和垂直方向都居中",
         "0.75磅蓝色双窄线"},
        {"=3*D2+E2"});
    add("第3套", 39,
        {"三号、红色、黑体、加粗", "加宽3磅", "“内部右上角”", "五号宋体", "左、右各缩进4字符", "首行缩进2字符",
         "页面底端居中", "“Ⅲ”", "最后4行", "4行9列", "表格居中", "1.5厘米", "0.6厘米", "表格标题居中",
         "0.5磅蓝色双窄线", "0.5磅蓝色单实线", "“积分”", "“数字”", "降序"},
        {"设置页码格式", "排序"});
    // The second list also holds the table's figures. With =C2*D2 the first region's 2400 cases at
    // 1.0% come to 24.00 in the two decimals asked for.
    add("第3套", 40,
        {"A1:E5", "上升案例数=去年案例数×上升比率", "两位小数", "地区", "去年案例数", "上升比率", "“分离型三维饼图”",
         "“地区案例上升情况调查图”", "A7:E17", "“案例调查表”"},
        {"东城区、2400、1.0%", "西城区、5300、0.5%", "南城区、8007、2.0%", "北城区、3400、2.1%", "=C2*D2",
         "分离型三维饼图"});
    add("第3套", 41,
        {"“游长城有感”", "加粗、40磅", "第二张幻灯片", "“标题和竖排文字”", "除标题以外", "“飞入”", "“自底部”", "“涡流”",
         "“暗香扑面”"},
        none);
    add("第3套", 42,
        {"samp1.accdb", "student和grade", "Stab.xlsx", "追加", "“性别”", "默认值", "“男”", "tStud", "tOffice",
         "学号、姓名、性别、出生日期、院系、籍贯", "院系、院长、院办电话", "保留student表", "关系"},
        {"向表中追加一份记录的副本", "生成表", "编辑关系"});
    add("第3套", 43, {"http://", "仅HTML", "考生文件夹"}, {"仅HTML"});
    add("第3套", 44, {"“朋友”", "联系人组", "电子邮件地址"}, {"新建联系人组", "添加成员"});

    add("第4套", 37,
        {"“小图标”", "HNWQMW文件夹中的GHHHT文件夹删除",
         "ASERTU\\SDHK文件夹中的EGGHT文件夹复制到考生文件夹下的CRQP\\LNMW",
         "BNKMW\\MWSA文件夹中的YBEW文件夹移动到考生文件夹下的ASERTU", "CRQP文件夹中新建一个名为QWEP.TXT"},
        none);
    add("第4套", 38,
        {"三号、红色、加粗、居中", "黄色底纹", "英文字体为Arial", "中文字体为黑体", "五号、华文楷体", "首行缩进2字符",
         "段前间距2行", "第三段", "两栏", "16.5字符"},
        none);
    // SUM(LEFT) adds the cells to the left in the same row and SUM(ABOVE) those above in the same
    // column, so the two formulas serve row and column totals.
    add("第4套", 39,
        {"转换为一个表格", "“中部两端对齐”", "“总计”", "黄色底纹", "“总学分”", "理论教学学分+实践教学学分",
         "第6行第4列", "水平居中"},
        {"=SUM(LEFT)", "=SUM(ABOVE)"});
    // LEFT(C5,2) returns the two leftmost characters, matching the phrase 左边的两个字符 in the first
    // list.
    add("第4套", 40,
        {"“合计”", "14磅、加粗、黑体", "A1:F1", "12磅、楷体_GB2312、左对齐", "Times New Roman", "一位小数", "C6",
         "LEFT函数", "左边的两个字符", "D6", "INT函数", "服装部第三季度", "不含“合计”列", "“簇状柱形图”", "“列”",
         "“商场销售情况柱形图”", "显示图例", "A7:F17"},
        {"=LEFT(C5,2)", "=INT("});
    add("第4套", 41,
        {"“标题幻灯片”", "“营养与健康”", "第三张幻灯片", "“垂直排列标题与文本”", "“擦除”", "“暗香扑面”", "“溶解”"},
        none);
    add("第4套", 42,
        {"samp1.accdb", "tGrade和tStudent", "mTest", "qT", "显示宽度为20", "“学号”字段为主键", "“男”", "“家庭住址”",
         "“文本”", "字段大小为40", "“像片”", "“毕业学校”", "“姓名”、“课程名”和“成绩”", "AutoExec"},
        {"字段宽度", "AutoExec"});
    add("第4套", 43, {"“历史记录”", "访问过的网页"}, {"历史记录"});
    add("第4套", 44, {"通讯簿", "姓氏：", "名字：", "电子邮件："}, {"新建联系人"});

    add("第5套", 37,
        {"GHRTYU\\BNHJQ文件夹中的DFRTHG文件夹删除", "PPPMWQ文件夹中的QTGHR文件夹重命名为RTUWER",
         "QWERTU\\VGHSA文件夹中的MWLQ文件夹移动到考生文件夹下的EWQPV\\YMKU", "SLQPW\\BGWTU文件夹中建立一个名为TRUQWE",
         "WSPVK\\FRPWC文件夹中的TRUQW文件夹设置为“隐藏”"},
        none);
    add("第5套", 38,
        {"三号、黑体、红色、加粗、居中", "黄色底纹和着重号", "小四号、华文仿宋", "正文第一段左、右各缩进3字符",
         "悬挂缩进1字符", "第二段添加项目符号“◆”", "第三段", "两栏", "15.5字符"},
        {"着重号", "悬挂缩进"});
    add("第5套", 39,
        {"转换为一个表格", "2.4厘米", "行高为自动设置", "外框线为1.5磅单实线", "内框线为0.75磅单实线",
         "第1行设置红色底纹"},
        none);
    // Growth is the difference divided by the earlier value: 120 against 100 gives (120 - 100) /
    // 100 = 20%. The formula starts in row 3, in line with the ranges A2:A14 and D2:D14, whose
    // first row is the header.
    add("第5套", 40,
        {"A1:E1", "“同比增长”", "百分比", "小数点后两位", "20%", "“备注”", "“较快”", "IF函数", "A2:A14", "D2:D14",
         "“带数据标记的折线图”", "“列”", "“销售同比增长统计图”", "清除图例", "“雨后初晴”", "“线性”", "A15:F25",
         "“销售情况统计表”"},
        {"=(B3-C3)/C3", "=IF("});
    add("第5套", 41,
        {"“游长城有感”", "倾斜、40磅", "第二张幻灯片移动为演示文稿的第一张", "“暗香扑面”", "“百叶窗”", "“飞入”",
         "“自右侧”"},
        none);
    add("第5套", 42,
        {"samp1.accdb", "“职工表”、“物品表”和“销售业绩表”", "fTest", "Test.xlsx", "主键", "“生产厂家”", "“生产企业”",
         "参照完整性", "链接", "第一行作为字段名", "tTest", "bTitle", "“阴影”", "bt1", "bt2和bt3", "左对齐"},
        {"实施参照完整性", "通过创建链接表来链接到数据源"});
    add("第5套", 43, {"搜索引擎http://", "“网络教育研究”", "第一个网页", "文本文件", "network.txt"},
        {"文本文件(*.txt)"});
    add("第5套", 44, {"“考试”", "联系人组", "组成员：", "邮件主题：通知", "邮件内容："},
        {"新建联系人组", "sunli@yuntu-mail.example.com", "hejing@yuntu-mail.example.com",
         "zhengkai@yuntu-mail.example.com", "“通知”", "发送"});
}

void TestTaskSets::valuesOfFirstSets()
{
    // Nothing is passed in: the helper works on the current data row, so its expectations have to
    // stay in step with addValueColumns.
    verifyValues();
}

// Lists Access tasks that bring in an outside file, with the name of that file. The steps have to
// tell the reader where to find it.
void TestTaskSets::accessStepsUseMaterialFolder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::newRow("第1套") << QStringLiteral("第1套") << QStringLiteral("photo.bmp");
    QTest::newRow("第3套") << QStringLiteral("第3套") << QStringLiteral("Stab.xlsx");
    QTest::newRow("第5套") << QStringLiteral("第5套") << QStringLiteral("Test.xlsx");
}

void TestTaskSets::accessStepsUseMaterialFolder()
{
    QFETCH(QString, key);
    QFETCH(QString, file);
    const auto set = findSet(key);
    QVERIFY(set);
    // Position 5 is row 42, the Access task.
    const Task& access = set->tasks.at(5);
    // Ties the table to the task: if the stem stopped naming this file, the checks on the steps
    // would no longer mean anything.
    QVERIFY(access.stem.contains(file));
    // The set's key is the last folder of the path, so steps copied from another set with that
    // set's folder would fail here.
    QVERIFY(access.steps.contains(QStringLiteral("C:\\Norvane\\素材\\模拟考试\\") + key));
    QVERIFY(access.steps.contains(file));
}

void TestTaskSets::writeRowsFillsSixteenCells_data()
{
    QTest::addColumn<QString>("key");
    for (int s = 1; s <= 5; ++s)
        QTest::newRow(qPrintable(sets::key(s))) << sets::key(s);
}

// The sixteen cells are two columns, stem and steps, in eight rows. The rest of the store must
// come through unchanged.
void TestTaskSets::writeRowsFillsSixteenCells()
{
    QFETCH(QString, key);
    Module1::Store store;
    // Gives every cell a text of its own, built from its row number, so that a cell overwritten,
    // cleared or shifted by one row can be told from an untouched one.
    for (int r = 0; r < Module1::kRows; ++r) {
        store.QuestionStem()[r] = QStringLiteral("stem %1").arg(r);
        store.AnalysisText()[r] = QStringLiteral("steps %1").arg(r);
        // Stands for the columns writeRows has no business with; it is compared in all rows, 37 to
        // 44 included.
        store.OptionE()[r] = QStringLiteral("option %1").arg(r);
    }

    QVERIFY(writeRows(key, store));

    const auto set = findSet(key);
    QVERIFY(set);
    for (int r = 0; r < Module1::kRows; ++r) {
        if (r >= 37 && r <= 44) {
            const Task& t = set->tasks.at(r - 37);
            QCOMPARE(store.QuestionStem()[r].text(), t.stem);
            QCOMPARE(store.AnalysisText()[r].text(), t.steps);
            // Equality alone would also hold for two empty texts, so both are required to have
            // content.
            QVERIFY(!t.stem.isEmpty() && !t.steps.isEmpty());
        } else {
            QCOMPARE(store.QuestionStem()[r].text(), QStringLiteral("stem %1").arg(r));
            QCOMPARE(store.AnalysisText()[r].text(), QStringLiteral("steps %1").arg(r));
        }
        QCOMPARE(store.OptionE()[r].text(), QStringLiteral("option %1").arg(r));
    }
}

// Near misses of a valid key. They pin down that a key is matched exactly, without trimming
// spaces, dropping a leading zero or completing a bare number.
void TestTaskSets::unknownKeyWritesNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("beyond the last set") << QStringLiteral("第21套");
    QTest::newRow("trailing space") << QStringLiteral("第1套 ");
    QTest::newRow("leading space") << QStringLiteral(" 第1套");
    QTest::newRow("leading zero") << QStringLiteral("第01套");
    QTest::newRow("bare number") << QStringLiteral("1");
    QTest::newRow("empty") << QString();
}

void TestTaskSets::unknownKeyWritesNothing()
{
    QFETCH(QString, key);
    Module1::Store store;
    // The store first receives a valid set, so that a refused call which had already cleared or
    // partly written the rows would leave a visible trace.
    QVERIFY(writeRows(QStringLiteral("第2套"), store));
    const auto previous = findSet(QStringLiteral("第2套"));
    QVERIFY(previous);

    QVERIFY(!findSet(key));
    QVERIFY(!writeRows(key, store));
    // For an unknown key the count is 0 and not an error value, so a caller can use it as "no
    // links" directly.
    QCOMPARE(demoLinkCount(key, 37), 0);
    // All sixteen cells must still hold set 2's texts, which shows that the refusal comes before
    // anything is written.
    for (int r = 37; r <= 44; ++r) {
        QCOMPARE(store.QuestionStem()[r].text(), previous->tasks.at(r - 37).stem);
        QCOMPARE(store.AnalysisText()[r].text(), previous->tasks.at(r - 37).steps);
    }
}

// Runs the tests under QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTaskSets)
#include "test_task_sets.moc"
