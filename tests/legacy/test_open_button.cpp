// The open button of the older operation paper on the recording stand-ins:
// which programs start and which automation calls are made, with their
// argument kinds, by question and set key; key reads; failures.
#include "legacy/open_button.h"
#include "mockexam/form10_set_chooser.h"
#include "platform/slide_layouts.h"
#include "shared/selections.h"
#include "support/fixture.h"
#include "support/starting_fixture.h"
#include <QtTest>

namespace {

// Kept in lower case because the tests compare these paths with currentDirectory().toLower(); a
// capital letter here would make those comparisons fail.
const QString kLegacyFolder = QStringLiteral("c:\\exam\\1501001");
const QString kExamFolder = QStringLiteral("c:\\wexam\\15010001");
// The text of ten empty slots: ten slots joined by a line feed have nine separators. The Word rows
// for a question without text expect exactly this string.
const QString kNineLineFeeds = QString(9, QLatin1Char('\n'));

// Presses once with the key fixed; returns how often the key was read.
int press(TestEnv& env, int question, const QString& key)
{
    int reads = 0;
    legacy::pressOpenButton(
        platform::services(), question,
        [&] {
            ++reads;
            return key;
        },
        fixture::documents());
    Q_UNUSED(env);
    return reads;
}

QStringList starts(const TestEnv& env)
{
    // Each start becomes one string of path, arguments in brackets and the show mode as a number,
    // such as "c:\windows\explorer.exe [c:\exam\1501001] 2". A start without arguments keeps its
    // empty "[]", so the expected strings must carry it too.
    QStringList out;
    for (const auto& s : env.programs.starts)
        out << QStringLiteral("%1 [%2] %3").arg(s.path, s.arguments.join(QLatin1Char(' '))).arg(int(s.show));
    return out;
}

QString text(const QString& s)
{
    // Spells a string argument as the automation log does, with its kind in front. Expected lines
    // are compared whole, so a string passed as another kind fails the test.
    return QStringLiteral("text \"%1\"").arg(s);
}

QStringList wordCalls(const QString& inserted)
{
    // The member names keep the letter case of the logged calls: "appshow" and "filenew" are lower
    // case but "Insert" is not, and inserted() looks for that exact spelling.
    return {QStringLiteral("create word.basic"), QStringLiteral("call appshow"), QStringLiteral("call filenew"),
            QStringLiteral("call Insert(%1)").arg(text(inserted))};
}

// The opening of every presentation press: the program is shown first and the presentation added
// after it. Both calls pass -1 as a 32-bit integer, not as a bool, unlike the browser's and
// Excel's Visible.
const QStringList kNewPresentation = {QStringLiteral("create Powerpoint.Application"),
                                      QStringLiteral("put Visible(i4 -1)"), QStringLiteral("get Presentations"),
                                      QStringLiteral("call Add(i4 -1)")};

// The calls that write one text into shape `item` of a slide.
QStringList textCalls(int item, const QString& s)
{
    // Shape numbers start at 1; in the slides tested here 1 takes the title and 2 the body. The
    // number goes out as a 16-bit integer (i2), whereas addSlide expects 32-bit ones (i4), so the
    // two kinds must not be evened out.
    return {QStringLiteral("get Shapes"), QStringLiteral("call Item(i2 %1)").arg(item), QStringLiteral("get TextFrame"),
            QStringLiteral("get TextRange"), QStringLiteral("put Text(%1)").arg(text(s))};
}

QStringList addSlide(int index, int layout)
{
    // The index is the place the slide is inserted at, counted from 1. Adding at 1 again pushes
    // the earlier slide back, which is how some sets end up in the reverse of their building
    // order.
    return {QStringLiteral("get Slides"), QStringLiteral("call Add(i4 %1, i4 %2)").arg(index).arg(layout)};
}

// The Insert text of the one Word press logged.
QString inserted(const TestEnv& env)
{
    // Takes the first Insert in the log, so it suits an environment with a single Word press.
    // Without one it returns a marker text instead of an empty string, and a failed comparison
    // then shows that the call is missing.
    for (const auto& c : env.automation.calls)
        if (c.member == QLatin1String("Insert"))
            return c.args.value(0).value.toString();
    return QStringLiteral("<no Insert>");
}

// The Range/Value pairs logged, as "a1=text …".
QStringList cells(const TestEnv& env)
{
    // Relies on each Range being followed directly by the put of its Value. The address is taken
    // raw and the value with its kind, giving "b3=i2 32". The loop stops one short of the end so
    // that calls[i + 1] exists even when the log ends in a Range.
    QStringList out;
    const auto& calls = env.automation.calls;
    for (int i = 0; i + 1 < calls.size(); ++i)
        if (calls[i].member == QLatin1String("Range"))
            out << calls[i].args.value(0).value.toString() + QLatin1Char('=') + calls[i + 1].args.value(0).describe();
    return out;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table, one run per row. The tests that press the button create their own
// TestEnv, so the call log, starts and messages begin empty and then add up over the presses
// within one test.
class OpenButtonTest : public QObject {
    Q_OBJECT
private slots:
    // What one press does, by question, with a key that names no set.
    void callsByQuestion_data()
    {
        // Column names and types have to match the QFETCH lines of callsByQuestion exactly, or the
        // fetch fails at run time.
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QStringList>("automation");
        const QString explorer = QStringLiteral("c:\\windows\\explorer.exe [c:\\exam\\1501001] 2");
        const QString mail = QStringLiteral("c:\\program files\\outlook express\\msimn.exe [] 2");
        QTest::newRow("11 Windows") << 11 << QStringList{explorer} << QStringList{};
        // Word still opens a document for an unknown set and inserts the empty slots; PowerPoint
        // likewise adds an empty presentation. Excel differs: it is not even created, and the
        // press ends in a message.
        QTest::newRow("16 Word") << 16 << QStringList{} << wordCalls(kNineLineFeeds);
        QTest::newRow("19 Word") << 19 << QStringList{} << wordCalls(kNineLineFeeds);
        QTest::newRow("20 Excel, no set") << 20 << QStringList{} << QStringList{};
        QTest::newRow("25 PowerPoint") << 25 << QStringList{} << kNewPresentation;
        QTest::newRow("28 browser") << 28 << QStringList{}
                                    << QStringList{QStringLiteral("create internetexplorer.Application"),
                                                   QStringLiteral("put Visible(bool true)")};
        QTest::newRow("29 mail") << 29 << QStringList{mail} << QStringList{};
        // Questions 30 and 44 belong to no program, so neither a start nor an automation call is
        // expected. The set key is still read for question 30, as keyReads shows.
        QTest::newRow("30") << 30 << QStringList{} << QStringList{};
        QTest::newRow("44") << 44 << QStringList{} << QStringList{};
    }
    void callsByQuestion()
    {
        QFETCH(int, question);
        QFETCH(QStringList, programs);
        QFETCH(QStringList, automation);
        TestEnv env;
        // The key is well formed but names set 16, one past the fifteen that the Word and Excel
        // steps compare with.
        press(env, question, QStringLiteral("第16套"));
        QCOMPARE(starts(env), programs);
        QCOMPARE(env.automation.lines(), automation);
        // An Excel question of a set without documents says so; no other
        // question of it has anything to say.
        if (question >= 20 && question <= 24) {
            // The message is searched for the expected text rather than compared with it, so
            // wording around that text may change freely.
            QCOMPARE(env.messages().size(), 1);
            QVERIFY2(env.messages().first().contains(legacy::noWorkbookText(QStringLiteral("第16套"), question)),
                     qPrintable(env.messages().first()));
        } else {
            QVERIFY(env.messages().isEmpty());
        }
    }

    // The Windows questions open the file manager on the candidate folder the
    // button names, made when missing; the mock exam's folder becomes the
    // current directory only when it is there.
    void windowsQuestionsPrepareTheFolders()
    {
        TestEnv env;
        // The first press runs without the mock exam's folder, so the current directory stays at
        // the candidate folder that the button has just made.
        press(env, 12, QStringLiteral("第1套"));
        QVERIFY(env.fileSystem->folderExists(kLegacyFolder));
        QCOMPARE(env.fileSystem->currentDirectory().toLower(), kLegacyFolder);
        QVERIFY(!env.fileSystem->folderExists(kExamFolder)); // not made by the button

        // With the folder in place, the same press now goes one step further and ends in it. Both
        // presses share one environment, which is why two starts are expected below.
        makeFolder(env, kExamFolder);
        press(env, 12, QStringLiteral("第1套"));
        QCOMPARE(env.fileSystem->currentDirectory().toLower(), kExamFolder);
        QCOMPARE(env.programs.starts.size(), 2);
        QVERIFY(env.messages().isEmpty());
    }

    void wordText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("expected");
        // One filled slot followed by nine empty ones: the sentence is padded with all nine line
        // feeds.
        QTest::newRow("set 3, 17: the sentence")
            << QStringLiteral("第3套") << 17
            << QStringLiteral(
                   "随着计算机技术的发展与普及，计算机已经成为各行各业最基本的工具之一，而且正迅速进入千家万户，"
                   "有人还把它称为“第二文化”。") +
                   kNineLineFeeds;
        // Four slots hold text, so three line feeds lie between them and six more follow, again
        // nine in total.
        QTest::newRow("set 1, 17: four lines")
            << QStringLiteral("第1套") << 17
            << QStringLiteral("款待发展面临路径选择\n  款待行业在城市化进程中迎来新的发展机遇。\n"
                              "  各地款待企业正在探索连锁经营与特色经营两条道路。\n"
                              "  专家认为，款待发展应当立足本地市场，稳步扩大规模。") +
                   QString(6, QLatin1Char('\n'));
        QTest::newRow("set 1, 19: empty") << QStringLiteral("第1套") << 19 << kNineLineFeeds;
        QTest::newRow("no set, 16") << QStringLiteral("第16套") << 16 << kNineLineFeeds;
        // The fourth slot holds three blanks, not nothing. They must survive in the inserted text;
        // trimming the slots would break this row.
        QTest::newRow("set 4, 16: slot 4 of blanks")
            << QStringLiteral("第4套") << 16
            << QStringLiteral(
                   "Windows操作系统\n  Windows是一种图形界面的操作系统。\n  它以窗口和图标组织用户的工作。\n   ") +
                   QString(6, QLatin1Char('\n'));
        // Two filled slots give one line feed between them, and eight follow.
        QTest::newRow("set 6, 16: same as set 5")
            << QStringLiteral("第6套") << 16
            << QStringLiteral("信息技术的发展\n  信息技术正在改变人们的生活。") + QString(8, QLatin1Char('\n'));
    }
    void wordText()
    {
        QFETCH(QString, key);
        QFETCH(int, question);
        QFETCH(QString, expected);
        TestEnv env;
        press(env, question, key);
        QCOMPARE(inserted(env), expected);
        // Checked apart from the expected text, so that a row typed with the wrong padding is
        // caught as well.
        QCOMPARE(inserted(env).count(QLatin1Char('\n')), 9);
        // Word gets bare line feeds, while the PowerPoint bodies further down are joined with
        // carriage return and line feed.
        QVERIFY(!inserted(env).contains(QLatin1Char('\r')));
    }

    // The key is read afresh before every comparison: up to fifteen times in
    // the Word text step and in the Excel step, eleven in the PowerPoint step.
    void keyReads_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("reads");
        // The sums follow the steps in order: Word, then Excel, then PowerPoint. The comparison
        // goes through the sets in turn and stops at the match, so set 3 costs three reads in each
        // of the first two steps. Those two run for the other programs' questions here too, but
        // the PowerPoint step adds reads only in the PowerPoint rows.
        QTest::newRow("set 3, Word") << QStringLiteral("第3套") << 17 << 3 + 3;
        QTest::newRow("no set, Word") << QStringLiteral("第16套") << 16 << 15 + 15;
        QTest::newRow("no set, PowerPoint") << QStringLiteral("第16套") << 25 << 15 + 15 + 11;
        // Set 1 matches at once in the first two steps, but is not among the eleven the PowerPoint
        // step compares with, so that step runs to its end: 1 + 1 + 11 = 13 reads.
        QTest::newRow("set 1, PowerPoint") << QStringLiteral("第1套") << 26 << 1 + 1 + 11;
        // Set 5 is the second key the PowerPoint step tries, which gives 5 + 5 + 2 = 12 reads.
        QTest::newRow("set 5, PowerPoint") << QStringLiteral("第5套") << 26 << 5 + 5 + 2;
        QTest::newRow("question 30") << QStringLiteral("第2套") << 30 << 2 + 2;
    }
    void keyReads()
    {
        QFETCH(QString, key);
        QFETCH(int, question);
        QFETCH(int, reads);
        TestEnv env;
        QCOMPARE(press(env, question, key), reads);
    }

    // Reading the set chooser's box loads it when it is not loaded.
    void firstComparisonLoadsTheSetChooser()
    {
        TestEnv env;
        // The starting state must be checked, since a form already loaded would let the last check
        // pass without the press having done anything.
        QVERIFY(!forms::isLoaded<Form10>());
        // Passes the real key reader instead of the fixed key that press() supplies, because
        // loading the form is a side effect of that reader. Question 30 reads the key without
        // starting any automation.
        legacy::pressOpenButton(platform::services(), 30, shared::selectedSetKey, fixture::documents());
        QVERIFY(forms::isLoaded<Form10>());
        QVERIFY(env.automation.calls.isEmpty());
    }

    void twoPressesTwoDocuments()
    {
        TestEnv env;
        press(env, 17, QStringLiteral("第3套"));
        press(env, 17, QStringLiteral("第3套"));
        // The log covers all presses of this environment, so a count of two means that each press
        // created its own Word object instead of reusing the first.
        QCOMPARE(env.automation.created(platform::wordBasicId()), 2);
        QCOMPARE(env.automation.lines().filter(QStringLiteral("call filenew")).size(), 2);
        press(env, 22, QStringLiteral("第4套"));
        press(env, 22, QStringLiteral("第4套"));
        // The Word presses before it create no Excel object, so both of these come from question
        // 22.
        QCOMPARE(env.automation.created(platform::spreadsheetId()), 2);
    }

    // --- Workbooks ---------------------------------------------------------

    void set4Question22WritesTheSampleColumnByColumn()
    {
        TestEnv env;
        press(env, 22, QStringLiteral("第4套"));
        QStringList expected = {QStringLiteral("create excel.application"), QStringLiteral("get Workbooks"),
                                QStringLiteral("call Add"), QStringLiteral("get Worksheets(text \"sheet1\")")};
        // Eleven cells in the order of writing. Blank cells are skipped, not written as empty
        // text: after a1 to a6 come b2 to b5 and then c2. Labels go out as text and the figures as
        // 16-bit integers.
        const QList<std::pair<const char*, QString>> sample = {{"a1", text(QStringLiteral("某企业年生产量情况表"))},
                                                               {"a2", text(QStringLiteral("产品型号"))},
                                                               {"a3", text(QStringLiteral("Q-TS"))},
                                                               {"a4", text(QStringLiteral("H-75"))},
                                                               {"a5", text(QStringLiteral("W-Y8"))},
                                                               {"a6", text(QStringLiteral("总计"))},
                                                               {"b2", text(QStringLiteral("年产量"))},
                                                               {"b3", QStringLiteral("i2 1800")},
                                                               {"b4", QStringLiteral("i2 2200")},
                                                               {"b5", QStringLiteral("i2 2400")},
                                                               {"c2", text(QStringLiteral("所占比例"))}};
        for (const auto& [address, value] : sample)
            expected << QStringLiteral("get Range(text \"%1\")").arg(QLatin1String(address))
                     << QStringLiteral("put Value(%1)").arg(value);
        // Excel is shown last, once the cells are filled, through the Application reached from the
        // objects already held. PowerPoint and the browser are shown right after their creation.
        expected << QStringLiteral("get Application") << QStringLiteral("put Visible(bool true)");
        QCOMPARE(env.automation.lines(), expected);
    }

    void workbookKinds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("count");
        // The count fixes how many cells are written, and the few named cells fix the argument
        // kinds, so a row need not list a whole sheet.
        QTest::addColumn<QStringList>("some"); // cells that must be among them
        QTest::newRow("set 1, 24: 13 cells")
            << QStringLiteral("第1套") << 24 << 13
            << QStringList{QStringLiteral("a7=text \"合计\""), QStringLiteral("b3=i2 32"),
                           QStringLiteral("c2=text \"所占比例\"")};
        // Here the figures are stored as text, so the same digits sent as numbers would fail.
        QTest::newRow("set 1, 20: figures as text")
            << QStringLiteral("第1套") << 20 << 23
            << QStringList{QStringLiteral("b3=text \"555094\""), QStringLiteral("d6=text \"296804\"")};
        // 56000 is above 32767, the largest signed 16-bit value, so it needs the 32-bit kind; 45
        // in column C stays 16-bit.
        QTest::newRow("set 9, 24: B 32-bit, C 16-bit")
            << QStringLiteral("第9套") << 24 << 14
            << QStringList{QStringLiteral("b3=i4 56000"), QStringLiteral("c3=i2 45"), QStringLiteral("b5=i4 61200")};
        // A year may be a text label while the figure beside it is a double (r8), so the kind has
        // to be kept per cell.
        QTest::newRow("set 4, 24: decimals")
            << QStringLiteral("第4套") << 24 << 8
            << QStringList{QStringLiteral("a3=text \"2003\""), QStringLiteral("b3=r8 12.5")};
        QTest::newRow("set 6, 20: percentages as text")
            << QStringLiteral("第6套") << 20 << 8 << QStringList{QStringLiteral("c3=text \"1.0%\"")};
        QTest::newRow("set 9, 21: the cells of set 8")
            << QStringLiteral("第9套") << 21 << 10 << QStringList{QStringLiteral("c3=i2 86")};
    }
    void workbookKinds()
    {
        QFETCH(QString, key);
        QFETCH(int, question);
        QFETCH(int, count);
        QFETCH(QStringList, some);
        TestEnv env;
        press(env, question, key);
        const QStringList written = cells(env);
        QCOMPARE(written.size(), count);
        for (const QString& cell : some)
            QVERIFY2(written.contains(cell), qPrintable(cell));
        // Column by column, top to bottom.
        for (int i = 1; i < written.size(); ++i) {
            // Cuts the address out of "b3=i2 32" by taking the part before the first equals sign;
            // an equals sign in the value does no harm.
            const QString a = written[i - 1].section(QLatin1Char('='), 0, 0);
            const QString b = written[i].section(QLatin1Char('='), 0, 0);
            // Columns are compared by their single letter and rows as numbers, since as text "a10"
            // would sort before "a2". Both comparisons are strict, so a cell written twice also
            // fails.
            QVERIFY2(a[0] < b[0] || (a[0] == b[0] && a.mid(1).toInt() < b.mid(1).toInt()), qPrintable(a + " " + b));
        }
        QCOMPARE(env.automation.lines().last(), QStringLiteral("put Visible(bool true)"));
    }

    void emptyWorkbook()
    {
        TestEnv env;
        // Set 6 has a document for this question but no cells in it, so the workbook is still
        // created and shown. That is a different case from a set without documents, where Excel is
        // not started at all.
        press(env, 23, QStringLiteral("第6套"));
        QCOMPARE(env.automation.lines(),
                 (QStringList{QStringLiteral("create excel.application"), QStringLiteral("get Workbooks"),
                              QStringLiteral("call Add"), QStringLiteral("get Worksheets(text \"sheet1\")"),
                              QStringLiteral("get Application"), QStringLiteral("put Visible(bool true)")}));
    }

    // --- Presentations -----------------------------------------------------

    void set4Question27InsertsBothSlidesAtOne()
    {
        TestEnv env;
        press(env, 27, QStringLiteral("第4套"));
        const QString cr = QStringLiteral("\r\n");
        QStringList expected = kNewPresentation;
        // Both slides go in at place 1, so the second one built ends up in front of the first.
        // Changing either index to 2 would alter the order the candidate sees.
        expected << addSlide(1, 2) << textCalls(1, QStringLiteral("身体健康的“五快”标准"))
                 << textCalls(2, QStringList{"反应快", "说话快", "走路快", "吃饭快", "大便快"}.join(cr))
                 << addSlide(1, 2) << textCalls(1, QStringLiteral("心理健康的“五有”标准"))
                 << textCalls(2, QStringList{"有理想", "易适应", "关系好", "个性好", "爱自己"}.join(cr));
        QCOMPARE(env.automation.lines(), expected);
    }

    void set5Question26BuildsTheChartSlide()
    {
        TestEnv env;
        press(env, 26, QStringLiteral("第5套"));
        // The expected rectangle is read from the layout table, not typed in, so the test follows
        // a change there. Position 2 in this zero-based list is the shape that automation calls
        // Item 3.
        const QRectF chart = platform::slides::placeholders(5).at(2).rect;
        // The four measures are expected as single-precision values (r4), written with the default
        // number format of arg().
        const auto r4 = [](double v) { return QStringLiteral("r4 %1").arg(v); };
        QStringList expected = kNewPresentation;
        // Unlike set 4, the slides go in at 1 and then 2, so they stay in building order. The
        // placeholder's four measures are read before Delete, because the shape cannot be asked
        // afterwards. They are read as Top, Width, Height, Left but passed to AddOLEObject as
        // Left, Top, Width, Height.
        expected << addSlide(1, 2) << textCalls(1, QStringLiteral("公司销售统计"))
                 << textCalls(2, QStringLiteral("公司产品的销售状况一般按季度统计数据，汇总后上报总部。"))
                 << addSlide(2, 5) << textCalls(1, QStringLiteral("各季度统计情况"))
                 << textCalls(2, QStringLiteral("通过图表可以直观反映每季度的销售状况。"))
                 << QStringLiteral("get Shapes") << QStringLiteral("call Item(i2 3)") << QStringLiteral("get Top")
                 << QStringLiteral("get Width") << QStringLiteral("get Height") << QStringLiteral("get Left")
                 << QStringLiteral("call Delete") << QStringLiteral("get Shapes")
                 << QStringLiteral("call AddOLEObject(%1, %2, %3, %4, text \"MSGraph.Chart\", text \"\", i4 0, "
                                   "text \"\", i4 0, text \"\", i4 0)")
                        .arg(r4(chart.left()), r4(chart.top()), r4(chart.width()), r4(chart.height()));
        QCOMPARE(env.automation.lines(), expected);
    }

    void set5Question27RemovesTheOrgchartPlaceholder()
    {
        TestEnv env;
        press(env, 27, QStringLiteral("第5套"));
        const QStringList lines = env.automation.lines();
        // Drops the calls before the second slide. The rest is compared as a whole, so it also
        // shows that nothing is put in place of the deleted shape.
        const QStringList tail = lines.mid(lines.lastIndexOf(QStringLiteral("call Add(i4 2, i4 7)")));
        QCOMPARE(tail, (QStringList{QStringLiteral("call Add(i4 2, i4 7)")}
                        << textCalls(1, QStringLiteral("公司组织机构图")) << QStringLiteral("get Shapes")
                        << QStringLiteral("call Item(i2 2)") << QStringLiteral("call Delete")));
    }

    void presentationWithoutSlides_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("question");
        // Three keys that name a set without slides for the question, and one that is no set key
        // at all. Each must end the same way, with the empty presentation and no message box call
        // in the automation log.
        QTest::newRow("set 1, 25") << QStringLiteral("第1套") << 25;
        QTest::newRow("set 4, 25") << QStringLiteral("第4套") << 25;
        QTest::newRow("set 15, 26") << QStringLiteral("第15套") << 26;
        QTest::newRow("typed text, 27") << QStringLiteral("abc") << 27;
    }
    void presentationWithoutSlides()
    {
        QFETCH(QString, key);
        QFETCH(int, question);
        TestEnv env;
        press(env, question, key);
        QCOMPARE(env.automation.lines(), kNewPresentation);
    }

    void set13Question25BuildsTheMakerSlideLast()
    {
        TestEnv env;
        press(env, 25, QStringLiteral("第13套"));
        const QStringList lines = env.automation.lines();
        // Four slides, each inserted at place 1, so the last one built is shown first.
        QCOMPARE(lines.filter(QStringLiteral("call Add(i4 1, i4 2)")).size(), 4);
        // Keeps just the text writes, two per slide: title, then body. Titles therefore sit at the
        // even positions, and the fourth slide has positions 6 and 7. The value() calls return an
        // empty string when the list is too short, so a missing write does not stop the test run.
        const QStringList titles = lines.filter(QRegularExpression(QStringLiteral("^put Text")));
        // Built series, categories, input method, maker; shown the other way round.
        QCOMPARE(titles.value(0), QStringLiteral("put Text(text \"等级考试系列\")"));
        QCOMPARE(titles.value(6), QStringLiteral("put Text(text \"测试软件\")"));
        QCOMPARE(titles.value(7), QStringLiteral("put Text(text \"\")")); // the maker slide's empty body
    }

    // --- Failures ----------------------------------------------------------

    void failureEndsThePressWithOneMessage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("question");
        // The failing point is either a program id, which fails on creation, or a member name,
        // which fails when it is called. The last column is a prefix of the logged line, so the
        // arguments of AddOLEObject can be left out.
        QTest::addColumn<QString>("failAt");
        QTest::addColumn<QString>("lastCall");
        QTest::newRow("word.basic") << QStringLiteral("第3套") << 17 << QStringLiteral("word.basic")
                                    << QStringLiteral("create word.basic");
        QTest::newRow("Range") << QStringLiteral("第4套") << 22 << QStringLiteral("Range")
                               << QStringLiteral("get Range(text \"a1\")");
        QTest::newRow("AddOLEObject") << QStringLiteral("第5套") << 26 << QStringLiteral("AddOLEObject")
                                      << QStringLiteral("call AddOLEObject");
        QTest::newRow("browser") << QStringLiteral("第1套") << 28 << QStringLiteral("internetexplorer.Application")
                                 << QStringLiteral("create internetexplorer.Application");
    }
    void failureEndsThePressWithOneMessage()
    {
        QFETCH(QString, key);
        QFETCH(int, question);
        QFETCH(QString, failAt);
        QFETCH(QString, lastCall);
        TestEnv env;
        env.automation.failAt(failAt);
        press(env, question, key);
        // The failing call is itself logged, so it must be the last line: the press gives up there
        // and makes no further calls.
        QVERIFY2(env.automation.lines().last().startsWith(lastCall), qPrintable(env.automation.lines().last()));
        QCOMPARE(env.messages().size(), 1);
        QVERIFY2(env.messages().first().contains(failAt), qPrintable(env.messages().first()));
        // The program goes on: the next press works.
        env.automation.failWhen = {};
        // Repeats the same press with the failure lifted. The message count stays at 1 because
        // messages add up within the environment, so a second one would show here.
        press(env, question, key);
        QCOMPARE(env.messages().size(), 1);
    }

    void missingProgramsAreNamed()
    {
        TestEnv env;
        env.programs.missing = {QStringLiteral("C:\\Windows\\explorer.exe"),
                                QStringLiteral("c:\\program files\\outlook express\\msimn.exe")};
        // The folder must exist here. Without it the last directory change would be skipped
        // anyway, and the check below would prove nothing about the failed start.
        makeFolder(env, kExamFolder);
        press(env, 11, QStringLiteral("第1套"));
        QCOMPARE(env.messages().size(), 1);
        QVERIFY(env.messages().first().contains(QStringLiteral("explorer.exe")));
        // The start was the failing call: the directory change after it did not run.
        QCOMPARE(env.fileSystem->currentDirectory().toLower(), kLegacyFolder);
        press(env, 29, QStringLiteral("第1套"));
        QCOMPARE(env.messages().size(), 2);
        QVERIFY(env.messages().last().contains(QStringLiteral("msimn.exe")));
    }

    void unpreparableCandidateFolderIsReported()
    {
        TestEnv env;
        makeFile(env, QStringLiteral("c:\\exam")); // a file where the folder's parent should be
        press(env, 11, QStringLiteral("第1套"));
        QCOMPARE(env.messages().size(), 1);
        // The folder is prepared before the file manager starts, so a failure there leaves the
        // list of starts empty.
        QVERIFY(env.programs.starts.isEmpty());
    }

    void slotTextAlwaysHasNineLineFeeds_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{} << kNineLineFeeds;
        // An empty slot in front keeps its line: one line feed before "b" and eight after it make
        // nine.
        QTest::newRow("gap") << QStringList{"", "b"} << QStringLiteral("\nb") + QString(8, QLatin1Char('\n'));
        // Ten texts fill the slots completely; the nine line feeds are then just the separators,
        // and no padding follows.
        QTest::newRow("ten") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}
                             << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    }
    void slotTextAlwaysHasNineLineFeeds()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, expected);
        // Calls the joining function directly, without a TestEnv, since it takes the texts and
        // returns a string with no press involved.
        QCOMPARE(legacy::slotText(texts), expected);
    }
};

// Supplies main() with the application object. The .moc include below is needed because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(OpenButtonTest)
#include "test_open_button.moc"
