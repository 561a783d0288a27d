// The desktop side of office automation: each press writes a real document
// file under the per-user root, outside drive C:, and opens it. The files are
// read back with libzip and QXmlStreamReader.
#include "legacy/open_button.h"
#include "office_package.h"
#include "platform/desktop_automation.h"
#include "platform/office_files.h"
#include "platform/slide_layouts.h"
#include "support/fixture.h"
#include "support/starting_fixture.h"
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The desktop automation installed over a test's fakes; what it would start
// is recorded, never run.
struct Desktop {
    // The document folder lies beside the mapped drive in the temporary root, not under drive_c.
    // The launcher captures this, so a Desktop must stay where it was built: a copy would still
    // record into the first one. With canOpen false each start is reported as NotFound.
    explicit Desktop(TestEnv& env, bool canOpen = true)
        : automation(env.tempRoot.path() + QStringLiteral("/starting-documents"),
                     [this, canOpen](const QStringList& command) {
                         // Recorded before the answer is given, so a start that fails is in the
                         // list too.
                         commands << command;
                         return canOpen ? platform::Started::Yes : platform::Started::NotFound;
                     })
    {
        // Takes the services now installed and swaps the automation alone, so a TestEnv has to
        // exist first and its other fakes stay in use. The installed pointer leads into this
        // object, which must therefore outlive the presses.
        platform::Services s = platform::services();
        s.automation = &automation;
        platform::install(s);
    }
    // One entry for each start asked for: the program first, then its arguments, with a document's
    // path last. Declared before automation, so it is built before and destroyed after the object
    // whose launcher writes to it.
    QList<QStringList> commands;
    platform::DesktopAutomation automation;

    // Full paths of the files directly in the document folder. A folder that does not exist yet
    // gives an empty list.
    QStringList files() const
    {
        // A directory walk promises no order, so the list is sorted to make comparisons
        // repeatable.
        QStringList out;
        QDirIterator it(automation.folder(), QDir::Files);
        while (it.hasNext())
            out << it.next();
        out.sort();
        return out;
    }
};

// Presses the open button for one question of the set the key names. The services are looked up at
// the press itself, so whatever a test installed last is what gets used.
void press(int question, const QString& key)
{
    legacy::pressOpenButton(
        platform::services(), question, [key] { return key; }, fixture::documents());
}

// The paragraphs of a body part: the text of each paragraph element
// (local name p) from its text runs (local name t).
QStringList paragraphs(const QByteArray& xml)
{
    // A paragraph without text stays in the list as an empty string, so blank lines can be
    // counted. The loop also ends at a parse error and would then return the paragraphs read so
    // far, which is why some tests check that the parts are well formed first.
    QStringList out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        // name() leaves out the namespace prefix, so w:p and a:p both match. Text runs met before
        // any paragraph are dropped.
        if (r.name() == QLatin1String("p"))
            out << QString();
        else if (r.name() == QLatin1String("t") && !out.isEmpty())
            out.last() += r.readElementText();
    }
    return out;
}

// One shape of a slide as the file shows it.
struct SlideShape {
    // Stays empty for a shape whose placeholder states no type, or that has no placeholder
    // element.
    QString kind;      // the placeholder type, or "chart"
    QStringList lines; // its paragraphs
    // In EMU, the unit of the file: 12700 to a point.
    QRect emu;         // position and size
};

// Lists the shapes in file order. An sp or graphicFrame element starts a new entry, and the
// elements after it fill in that last entry. Text runs are expected inside a paragraph, since a
// run is added to the last line of the shape.
QList<SlideShape> slideShapes(const QByteArray& xml)
{
    QList<SlideShape> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        // A view into the reader, valid until the reader moves on, so the branch that reads
        // element text does so after its last use of the name. Positions and sizes met before the
        // first shape, such as those of the group a shape tree starts with, are skipped because
        // the list is still empty.
        const auto name = r.name();
        if (name == QLatin1String("sp"))
            out << SlideShape{};
        else if (name == QLatin1String("graphicFrame"))
            out << SlideShape{QStringLiteral("chart"), {}, {}};
        else if (out.isEmpty())
            continue;
        else if (name == QLatin1String("ph"))
            out.last().kind = r.attributes().value(QStringLiteral("type")).toString();
        else if (name == QLatin1String("p"))
            out.last().lines << QString();
        else if (name == QLatin1String("t"))
            out.last().lines.last() += r.readElementText();
        else if (name == QLatin1String("off"))
            out.last().emu.moveTo(r.attributes().value(QStringLiteral("x")).toInt(),
                                  r.attributes().value(QStringLiteral("y")).toInt());
        else if (name == QLatin1String("ext"))
            out.last().emu.setSize({r.attributes().value(QStringLiteral("cx")).toInt(),
                                    r.attributes().value(QStringLiteral("cy")).toInt()});
    }
    return out;
}

// The slide parts in the order the presentation shows them.
QStringList slideParts(const QMap<QString, QByteArray>& parts)
{
    // The order comes from the sldId list, not from the numbers in the part names. Each r:id is
    // resolved through the relationships of the presentation part.
    QStringList out;
    const QString pres = QStringLiteral("ppt/presentation.xml");
    for (const package::Element& e : package::elements(parts.value(pres), QStringLiteral("sldId")))
        out << package::target(parts, pres, e.attributes.value(QStringLiteral("r:id")));
    return out;
}

// Turns a rectangle in points into EMU, rounding each of the four values on its own: a left edge
// of 36.5 points becomes 463550.
QRect emuOf(const QRectF& points)
{
    return QRect(qRound(points.left() * 12700), qRound(points.top() * 12700), qRound(points.width() * 12700),
                 qRound(points.height() * 12700));
}

// Cells of the first sheet: address -> "type|style|value".
QMap<QString, QString> sheetCells(const QMap<QString, QByteArray>& parts)
{
    // A plain number has neither type nor style and reads "||850"; text reads "inlineStr||" and
    // then the text. A cell with no value or text element does not appear in the map.
    QMap<QString, QString> out;
    QXmlStreamReader r(parts.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString address, type, style;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        // The attributes belong to the cell element and are gone once the reader reaches the value
        // inside it, so they are kept until the value turns up.
        if (r.name() == QLatin1String("c")) {
            address = r.attributes().value(QStringLiteral("r")).toString();
            type = r.attributes().value(QStringLiteral("t")).toString();
            style = r.attributes().value(QStringLiteral("s")).toString();
        } else if (r.name() == QLatin1String("v") || r.name() == QLatin1String("t")) {
            // The three-argument form of arg() fills all places in one pass, so a "%1" inside a
            // cell's own text is left as it is.
            out.insert(address, QStringLiteral("%1|%2|%3").arg(type, style, r.readElementText()));
        }
    }
    return out;
}

// The number format code of cell style s.
QString formatOf(const QMap<QString, QByteArray>& parts, int s)
{
    // A style number counts from 0 within the cell formats, while the list here holds the xf
    // elements of the whole part. Style 1 is therefore entry 2. A style out of range gives an
    // empty id and no crash.
    const QByteArray styles = parts.value(QStringLiteral("xl/styles.xml"));
    const QList<package::Element> xfs = package::elements(styles, QStringLiteral("xf"));
    // cellStyleXfs holds one xf before the cell formats.
    const QString id = xfs.value(1 + s).attributes.value(QStringLiteral("numFmtId"));
    // Formats with a code of their own are declared as numFmt elements. An id not declared there
    // is returned as "builtin" and its number, so a comparison with a format code fails readably.
    for (const package::Element& f : package::elements(styles, QStringLiteral("numFmt")))
        if (f.attributes.value(QStringLiteral("numFmtId")) == id)
            return f.attributes.value(QStringLiteral("formatCode"));
    return QStringLiteral("builtin ") + id;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. A typical test makes a TestEnv, then a Desktop on top of it, presses, and
// reads back the files and the commands recorded. A failing check returns from the slot at once,
// so a size check protects the indexing after it.
class OfficeFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Follows one press all the way: one file, one start, and the exact text inside.
    void wordPressWritesAndOpensADocument()
    {
        TestEnv env;
        Desktop desktop(env);
        press(16, QStringLiteral("第4套"));
        QVERIFY(env.messages().isEmpty());
        const QStringList files = desktop.files();
        QCOMPARE(files.size(), 1);
        const QString file = files.first();
        QVERIFY(file.endsWith(QLatin1String(".docx")));
        QVERIFY(!file.contains(QLatin1String("/drive_c/")));
        QCOMPARE(desktop.commands.size(), 1);
        // Compares the last argument alone, because the program in front of it depends on what is
        // installed on the machine.
        QCOMPARE(desktop.commands.first().last(), file);

        const QMap<QString, QByteArray> parts = package::parts(file);
        package::verifyWellFormed(parts);
        // Ten paragraphs. The leading spaces count, and the paragraph of three spaces is not the
        // same as the six empty ones after it.
        const QStringList expected = {QStringLiteral("Windows操作系统"),
                                      QStringLiteral("  Windows是一种图形界面的操作系统。"),
                                      QStringLiteral("  它以窗口和图标组织用户的工作。"),
                                      QStringLiteral("   "),
                                      QString(),
                                      QString(),
                                      QString(),
                                      QString(),
                                      QString(),
                                      QString()};
        QCOMPARE(paragraphs(parts.value(QStringLiteral("word/document.xml"))), expected);
    }

    // The folder only ever holds what the last press made: files of earlier
    // presses, of this run or an earlier one, go when the next press writes.
    void eachPressReplacesTheLastFiles()
    {
        TestEnv env;
        Desktop desktop(env);
        // The folder has to be made here because no press has created it yet.
        QVERIFY(QDir().mkpath(desktop.automation.folder()));
        // Stands for a file left by an earlier run. This automation never wrote it, so its removal
        // shows that clearing goes by what is in the folder and not by a list kept in memory.
        touchFile(desktop.automation.folder() + QStringLiteral("/文档3.docx"));
        press(17, QStringLiteral("第3套"));
        QCOMPARE(desktop.files(), QStringList{desktop.automation.folder() + QStringLiteral("/文档.docx")});
        // The same press again has to get past its own earlier file of the same name. The
        // paragraph count stays at ten, so the document was made anew and not added to.
        press(17, QStringLiteral("第3套"));
        QCOMPARE(desktop.files().size(), 1);
        QCOMPARE(paragraphs(package::parts(desktop.files().first()).value(QStringLiteral("word/document.xml"))).size(),
                 10);
        // A workbook also displaces a document of another kind.
        press(22, QStringLiteral("第4套"));
        QCOMPARE(desktop.files(), QStringList{desktop.automation.folder() + QStringLiteral("/工作簿.xlsx")});
        press(11, QStringLiteral("第4套")); // writes nothing, removes nothing
        QCOMPARE(desktop.files().size(), 1);
        // This set has no text for the question, so the document consists of ten empty paragraphs.
        press(19, QStringLiteral("第16套"));
        QCOMPARE(paragraphs(package::parts(desktop.files().first()).value(QStringLiteral("word/document.xml"))),
                 QStringList(10, QString()));
        QVERIFY(env.messages().isEmpty());
        // Written read-only: a program that opens the file itself rather than
        // a new document made from it asks where to save as well.
        QVERIFY(!(QFileInfo(desktop.files().first()).permissions() & QFileDevice::WriteOwner));
    }

    // Where the office suite is installed, each document opens as a new,
    // untitled one made from the file ("-n"), so that saving asks where to
    // save. A stand-in suite on PATH shows the command it is given.
    void documentsOpenAsNewUntitledDocuments_data()
    {
        // One question for each kind of document, with the module option the suite should be given
        // for it.
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("module");
        QTest::newRow("word processor") << 16 << "--writer";
        QTest::newRow("spreadsheet") << 20 << "--calc";
        QTest::newRow("presentation") << 25 << "--impress";
    }
    void documentsOpenAsNewUntitledDocuments()
    {
        QFETCH(int, question);
        QFETCH(QString, module);
        TestEnv env;
        Desktop desktop(env);
        QTemporaryDir bin;
        QFile suite(bin.path() + QStringLiteral("/soffice"));
        QVERIFY(suite.open(QIODevice::WriteOnly));
        suite.write("#!/bin/sh\nexit 0\n");
        suite.close();
        QVERIFY(suite.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        press(question, QStringLiteral("第1套"));
        // Restored before the checks: a failing check leaves the function and would pass the
        // changed PATH on to later tests.
        qputenv("PATH", path);
        QCOMPARE(desktop.commands.size(), 1);
        // The whole command is compared, in order. value(0) gives an empty string when no file was
        // written, so the comparison fails without reading past the list.
        QCOMPARE(desktop.commands.first(),
                 (QStringList{QStringLiteral("soffice"), module, QStringLiteral("-n"), desktop.files().value(0)}));
    }

    // Without a home folder nothing is written anywhere, and the press says
    // so in its one message.
    void withoutAHomeNothingIsWritten()
    {
        TestEnv env;
        QList<QStringList> commands;
        // Built by hand because Desktop always passes a folder; the empty string stands for having
        // no home.
        platform::DesktopAutomation automation(QString(), [&](const QStringList& c) {
            commands << c;
            return platform::Started::Yes;
        });
        platform::Services s = platform::services();
        s.automation = &automation;
        platform::install(s);
        const QString start = QDir::currentPath();
        QTemporaryDir here;
        // An empty folder name could turn into a path relative to the current directory. Working
        // in a fresh directory makes such a stray file visible.
        QDir::setCurrent(here.path());
        press(16, QStringLiteral("第1套"));
        press(20, QStringLiteral("第1套"));
        // Set back before the checks, which may return early, and before the temporary directory
        // is removed.
        QDir::setCurrent(start);
        QVERIFY(commands.isEmpty());
        QVERIFY(QDir(here.path()).isEmpty());
        QCOMPARE(env.messages().size(), 2); // one a press
        for (const QString& m : env.messages())
            QVERIFY2(m.contains(platform::noHomeReason()), qPrintable(m));
    }

    // Every application the open button stands for: when nothing can be
    // started, the press says once which program was looked for.
    void nothingStartedIsNamedOnce_data()
    {
        // The names the message must hold: the Windows program the question stands for, and the
        // local programs tried in its place.
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("file manager") << 11 << QStringList{"explorer.exe", "xdg-open"};
        QTest::newRow("word processor") << 16 << QStringList{"winword", "soffice", "xdg-open"};
        QTest::newRow("spreadsheet") << 20 << QStringList{"excel", "soffice", "xdg-open"};
        QTest::newRow("presentation") << 25 << QStringList{"powerpnt", "soffice", "xdg-open"};
        QTest::newRow("browser") << 28 << QStringList{"iexplore", "x-www-browser", "sensible-browser"};
        QTest::newRow("mail program") << 29 << QStringList{"msimn.exe", "xdg-email", "thunderbird"};
    }
    void nothingStartedIsNamedOnce()
    {
        QFETCH(int, question);
        QFETCH(QStringList, named);
        TestEnv env;
        Desktop desktop(env, false);
        // Programs and automation are separate services with launchers of their own, so both have
        // to fail for the test to cover every row.
        platform::DesktopPrograms programs([](const QStringList&) { return platform::Started::NotFound; });
        // Read after Desktop has installed itself, so its failing automation is kept in the copy.
        platform::Services s = platform::services();
        s.programs = &programs;
        platform::install(s);
        press(question, QStringLiteral("第1套"));
        QCOMPARE(env.messages().size(), 1);
        // Letter case is ignored, since the message may write a program's name differently from
        // the table.
        for (const QString& name : named)
            QVERIFY2(env.messages().first().contains(name, Qt::CaseInsensitive), qPrintable(env.messages().first()));
    }

    // Every package any press writes, over all sets and questions: the
    // structure the standard asks of it, so that a fault shows where no
    // office suite is installed to open the files.
    void everyGeneratedPackageIsStructurallyValid()
    {
        TestEnv env;
        Desktop desktop(env);
        // Faults are gathered over the whole run instead of stopping at the first, so one run
        // shows how far a fault reaches.
        QStringList faults;
        QMap<QString, int> written;
        // 20 sets with 20 questions each make 400 presses.
        for (int set = 1; set <= 20; ++set) {
            for (int question = 11; question <= 30; ++question) {
                // Commands from this index on belong to this press. Its file must be checked
                // inside the loop, because the next press that writes removes it.
                const qsizetype before = desktop.commands.size();
                press(question, QStringLiteral("第%1套").arg(set));
                for (qsizetype i = before; i < desktop.commands.size(); ++i) {
                    const QString file = desktop.commands[i].last();
                    // Presses that open something other than an office document, such as the file
                    // manager, also record a command; the extension sorts them out.
                    const QString extension = file.section(QLatin1Char('.'), -1);
                    if (extension != QLatin1String("docx") && extension != QLatin1String("xlsx") &&
                        extension != QLatin1String("pptx"))
                        continue;
                    ++written[extension];
                    for (const QString& fault :
                         package::structuralFaults(package::parts(file), package::formatOf(file)))
                        faults << QStringLiteral("set %1 question %2: %3").arg(set).arg(question).arg(fault);
                }
            }
        }
        // At most the first 20 faults are shown, to keep the output readable.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
        // Word for questions 16 to 19 of every key; the 40 workbooks of the
        // fifteen sets; a presentation for 25 to 27 of every key.
        QCOMPARE(written.value(QStringLiteral("docx")), 20 * 4);
        QCOMPARE(written.value(QStringLiteral("xlsx")), 40);
        QCOMPARE(written.value(QStringLiteral("pptx")), 20 * 3);
        // The only messages: the Excel questions without a starting table
        // say that they have none, every one of the sets without documents
        // among them.
        for (const QString& message : env.messages())
            QVERIFY2(message.contains(QStringLiteral("没有起始工作簿")), qPrintable(message));
        // Sets 16 to 20 have no workbook at all, so the exact message is required for each of
        // their Excel questions. The loop before this one only limits what kinds of message may
        // occur.
        for (int set = 16; set <= 20; ++set)
            for (int question = legacy::kFirstExcelQuestion; question <= legacy::kLastExcelQuestion; ++question)
                QVERIFY(env.messages().contains(QStringLiteral("准备本题的素材时出错：") +
                                                legacy::noWorkbookText(QStringLiteral("第%1套").arg(set), question)));
    }

    // The check itself catches each kind of fault it is there for.
    void structuralCheckCatchesFaults_data()
    {
        // Each row is one replacement in one part of a valid package, together with a piece of the
        // fault text it must lead to.
        QTest::addColumn<QString>("part");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("fault");
        // Turning "/>" into ">" leaves an element open, so the part ends too early for the parser.
        QTest::newRow("a part that does not parse")
            << "ppt/presProps.xml" << QByteArray("/>") << QByteArray(">") << "does not parse";
        // The entry for the rels extension no longer matches, which leaves the .rels parts without
        // a type.
        QTest::newRow("a part without a content type")
            << "[Content_Types].xml" << QByteArray("Extension=\"rels\"") << QByteArray("Extension=\"relz\"")
            << "no content type: _rels/.rels";
        QTest::newRow("an r:id that names nothing")
            << "ppt/presentation.xml" << QByteArray("r:id=\"rId1\"") << QByteArray("r:id=\"rId99\"") << "rId99";
        QTest::newRow("a target that is missing")
            << "ppt/_rels/presentation.xml.rels" << QByteArray("Target=\"theme/theme1.xml\"")
            << QByteArray("Target=\"theme/theme9.xml\"") << "points at a missing ppt/theme/theme9.xml";
        // The part itself is still there and still pointed at, but no relationship has the
        // presProps type any more, so the count is 0.
        QTest::newRow("no presentation properties")
            << "ppt/_rels/presentation.xml.rels" << QByteArray("relationships/presProps")
            << QByteArray("relationships/other") << "0 presProps";
    }
    void structuralCheckCatchesFaults()
    {
        QFETCH(QString, part);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, fault);
        TestEnv env;
        Desktop desktop(env);
        press(26, QStringLiteral("第5套"));
        // The parts are a copy in memory; the edit below does not touch the file on disk.
        QMap<QString, QByteArray> parts = package::parts(desktop.files().value(0));
        // Must be without faults before the edit, or a fault found later could not be put down to
        // it.
        QCOMPARE(package::structuralFaults(parts, package::Format::Presentation), QStringList());
        // Makes sure there is something to replace. If the writer's output changes and the text is
        // gone, this line says so and prints the part.
        QVERIFY2(parts.value(part).contains(from), parts.value(part).constData());
        parts[part].replace(from, to);
        const QStringList faults = package::structuralFaults(parts, package::Format::Presentation);
        // One edit may cause several faults, so it is enough that the expected one is among them.
        QVERIFY2(faults.join(QLatin1Char('|')).contains(fault), qPrintable(faults.join(QLatin1Char('|'))));
    }

    // A document nothing can open stays on disk, and the message names it.
    void unopenableDocumentIsNamed()
    {
        TestEnv env;
        Desktop desktop(env, false);
        press(22, QStringLiteral("第4套"));
        // The start failed, yet the file must still be there for the user to open by hand.
        QCOMPARE(desktop.files().size(), 1);
        QCOMPARE(env.messages().size(), 1);
        QVERIFY2(env.messages().first().contains(QDir::toNativeSeparators(desktop.files().first())),
                 qPrintable(env.messages().first()));
    }

    void typedInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("format");
        using K = platform::office::TypedInput::Kind;
        QTest::newRow("figure") << "555094" << int(K::Number) << 555094.0 << "";
        QTest::newRow("decimal") << "12.5" << int(K::Number) << 12.5 << "";
        // The number is stored as a fraction and the format keeps the decimals typed: "1.0%" gives
        // 0.01 shown with "0.0%", while "15%" gives 0.15 with "0%".
        QTest::newRow("percent, one decimal") << "1.0%" << int(K::Percent) << 0.01 << "0.0%";
        QTest::newRow("percent, whole") << "15%" << int(K::Percent) << 0.15 << "0%";
        // Dates are stored as spreadsheet day numbers: 1 January 2005 is 38353, and 12 May is 131
        // days later, 38484.
        QTest::newRow("date") << "2005-5-12" << int(K::Date) << 38484.0 << "yyyy-m-d";
        // It has the form of a date but there is no month 13, so it stays text.
        QTest::newRow("not a date") << "2005-13-40" << int(K::Text) << 0.0 << "";
        QTest::newRow("code with letters") << "Q-TS" << int(K::Text) << 0.0 << "";
        QTest::newRow("chinese") << "总计" << int(K::Text) << 0.0 << "";
    }
    void typedInput()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(double, number);
        QFETCH(QString, format);
        const platform::office::TypedInput t = platform::office::typedInput(text);
        QCOMPARE(int(t.kind), kind);
        // Doubles are compared with a small tolerance, so a fraction such as 0.15 need not match
        // to the last bit. For text the number is expected to be 0.
        QCOMPARE(t.number, number);
        QCOMPARE(t.format, format);
    }

    // Figures passed as text are stored as a spreadsheet stores such typed
    // input; numbers as numbers, texts as texts, on Sheet1 of three sheets.
    void workbookStoresTypedInput()
    {
        TestEnv env;
        Desktop desktop(env);
        press(20, QStringLiteral("第6套"));
        QCOMPARE(desktop.files().size(), 1);
        const QMap<QString, QByteArray> parts = package::parts(desktop.files().first());
        package::verifyWellFormed(parts);
        QStringList sheets;
        for (const package::Element& e :
             package::elements(parts.value(QStringLiteral("xl/workbook.xml")), QStringLiteral("sheet")))
            sheets << e.attributes.value(QStringLiteral("name"));
        QCOMPARE(sheets, (QStringList{"Sheet1", "Sheet2", "Sheet3"}));
        const QMap<QString, QString> cells = sheetCells(parts);
        // Counts the cells that hold a value, over the whole sheet, so a stray extra cell is
        // noticed.
        QCOMPARE(cells.size(), 8);
        QCOMPARE(cells.value(QStringLiteral("A1")), QStringLiteral("inlineStr||各单位资助报表"));
        QCOMPARE(cells.value(QStringLiteral("B3")), QStringLiteral("||850"));
        // Splits "type|style|value": index 1 is the style that leads to the format, index 2 the
        // stored number.
        const QStringList percent = cells.value(QStringLiteral("C3")).split(QLatin1Char('|'));
        QCOMPARE(percent.value(2), QStringLiteral("0.01"));
        QCOMPARE(formatOf(parts, percent.value(1).toInt()), QStringLiteral("0.0%"));
    }

    void workbookCellsOfEveryKind()
    {
        using platform::AutoValue;
        using platform::office::Cell;
        // The column comes first and counts from 0, the row second and counts from 1: {0, 1} is
        // A1, {4, 2} is E2 and {8, 11} is I11.
        const QList<Cell> cells = {{0, 1, AutoValue::text(QStringLiteral("  两个前导空格"))},
                                   {1, 2, AutoValue::int16(1800)},
                                   {2, 2, AutoValue::int32(555094)},
                                   {3, 2, AutoValue::real(12.25)},
                                   {4, 2, AutoValue::text(QStringLiteral("2005-5-12"))},
                                   {8, 11, AutoValue::text(QStringLiteral("i11"))}};
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/book.xlsx");
        QString error;
        QVERIFY2(platform::office::workbook(cells).write(file, &error), qPrintable(error));
        QVERIFY(!platform::office::workbook(cells).write(file, &error)); // never replaces a file
        const QMap<QString, QByteArray> parts = package::parts(file);
        package::verifyWellFormed(parts);
        const QMap<QString, QString> read = sheetCells(parts);
        QCOMPARE(read.value(QStringLiteral("A1")), QStringLiteral("inlineStr||  两个前导空格"));
        QCOMPARE(read.value(QStringLiteral("B2")), QStringLiteral("||1800"));
        QCOMPARE(read.value(QStringLiteral("C2")), QStringLiteral("||555094"));
        QCOMPARE(read.value(QStringLiteral("D2")), QStringLiteral("||12.25"));
        // The date went in as text and comes out as a day number with a date format, the same rule
        // typedInput() follows.
        const QStringList date = read.value(QStringLiteral("E2")).split(QLatin1Char('|'));
        QCOMPARE(date.value(2), QStringLiteral("38484"));
        QCOMPARE(formatOf(parts, date.value(1).toInt()), QStringLiteral("yyyy-m-d"));
        QCOMPARE(read.value(QStringLiteral("I11")), QStringLiteral("inlineStr||i11"));
    }

    // Reads the slides in the order the presentation lists them, so the check holds however the
    // slide parts are numbered.
    void presentationSlidesInFinishedOrder()
    {
        TestEnv env;
        Desktop desktop(env);
        press(27, QStringLiteral("第4套"));
        const QMap<QString, QByteArray> parts = package::parts(desktop.files().value(0));
        package::verifyWellFormed(parts);
        const QStringList slides = slideParts(parts);
        QCOMPARE(slides.size(), 2);
        const QList<SlideShape> first = slideShapes(parts.value(slides[0]));
        QCOMPARE(first.size(), 2);
        QCOMPARE(first[0].kind, QStringLiteral("title"));
        QCOMPARE(first[0].lines, QStringList{QStringLiteral("心理健康的“五有”标准")});
        // The five points are separate paragraphs of one shape, not one paragraph with line
        // breaks.
        QCOMPARE(first[1].lines, (QStringList{"有理想", "易适应", "关系好", "个性好", "爱自己"}));
        QCOMPARE(slideShapes(parts.value(slides[1]))[0].lines, QStringList{QStringLiteral("身体健康的“五快”标准")});
    }

    // The chart takes the rectangle of the placeholder it replaces; the
    // organisation-chart slide keeps its title only.
    void chartAndOrgchartSlides()
    {
        TestEnv env;
        Desktop desktop(env);
        press(26, QStringLiteral("第5套"));
        QMap<QString, QByteArray> parts = package::parts(desktop.files().value(0));
        package::verifyWellFormed(parts);
        QStringList slides = slideParts(parts);
        QCOMPARE(slides.size(), 2);
        const QList<SlideShape> chartSlide = slideShapes(parts.value(slides[1]));
        QCOMPARE(chartSlide.size(), 3);
        QCOMPARE(chartSlide[0].lines, QStringList{QStringLiteral("各季度统计情况")});
        QCOMPARE(chartSlide[1].kind, QStringLiteral("body"));
        QCOMPARE(chartSlide[2].kind, QStringLiteral("chart"));
        // Index 2 is the third placeholder of layout 5. Its rectangle is in points and is
        // converted before the comparison.
        QCOMPARE(chartSlide[2].emu, emuOf(platform::slides::placeholders(5).at(2).rect));
        // The filter matches any part below ppt/charts/, so the single match also means that
        // nothing else lies there.
        QCOMPARE(parts.keys().filter(QStringLiteral("ppt/charts/")).size(), 1);

        // This press replaces the file of the one before, so the first file in the folder is now
        // the new presentation.
        press(27, QStringLiteral("第5套"));
        parts = package::parts(desktop.files().value(0));
        package::verifyWellFormed(parts);
        slides = slideParts(parts);
        const QList<SlideShape> org = slideShapes(parts.value(slides[1]));
        QCOMPARE(org.size(), 1);
        QCOMPARE(org[0].lines, QStringList{QStringLiteral("公司组织机构图")});
    }

    // A failing call ends the press, but what was built is still written.
    void presentationWrittenAfterAFailure()
    {
        TestEnv env;
        Desktop desktop(env);
        // Drives the presentation program directly, without a press, so that the test can choose
        // which calls fail.
        auto show = desktop.automation.createPresentationProgram();
        show->addPresentation(platform::msoTrue);
        const int slide = show->addSlide(1, 2);
        show->setText(slide, 1, QStringLiteral("第一张"));
        // One slide exists, so position 3 would leave a gap. The failed call must add nothing,
        // which the slide count below confirms.
        QVERIFY_THROWS_EXCEPTION(platform::AutomationFailure, show->addSlide(3, 2));
        QVERIFY_THROWS_EXCEPTION(platform::AutomationFailure, show->measureAndDelete(slide, 3));
        // An empty string means the file was written and opened; finish() has to manage that even
        // after the two failures.
        QCOMPARE(show->finish(), QString());
        const QMap<QString, QByteArray> parts = package::parts(desktop.files().value(0));
        const QStringList slides = slideParts(parts);
        QCOMPARE(slides.size(), 1);
        QCOMPARE(slideShapes(parts.value(slides[0]))[0].lines, QStringList{QStringLiteral("第一张")});
    }

    void emptyPresentationIsAValidPackage()
    {
        TestEnv env;
        Desktop desktop(env);
        press(25, QStringLiteral("第1套"));
        const QMap<QString, QByteArray> parts = package::parts(desktop.files().value(0));
        package::verifyWellFormed(parts);
        QVERIFY(slideParts(parts).isEmpty());
        // The layouts are written even without slides. The filter text passes over their
        // relationship parts, which lie in a _rels folder in between.
        QCOMPARE(parts.keys().filter(QStringLiteral("ppt/slideLayouts/slideLayout")).size(), 3);
    }

    // The file manager opens on the mapped candidate folder; a start nothing
    // can make ends in a failure naming the program.
    void desktopProgramStarts()
    {
        TestEnv env;
        QList<QStringList> commands;
        // Captured by reference, so changing it later makes the same launcher fail.
        bool works = true;
        platform::DesktopPrograms programs([&](const QStringList& command) {
            commands << command;
            return works ? platform::Started::Yes : platform::Started::NotFound;
        });
        programs.start(QStringLiteral("c:\\windows\\explorer.exe"), {QStringLiteral("c:\\exam\\1501001")},
                       platform::Show::Minimized);
        // The Windows program is replaced by the local opener, and the folder argument by its
        // place on the local disk.
        QCOMPARE(commands.value(0),
                 (QStringList{QStringLiteral("xdg-open"), localPath(env, QStringLiteral("c:\\exam\\1501001"))}));
        works = false;
        // Written out as try and catch because the text of the failure is checked as well, not
        // just its type.
        try {
            programs.start(QStringLiteral("c:\\windows\\explorer.exe"), {QStringLiteral("c:\\exam\\1501001")},
                           platform::Show::Minimized);
            QFAIL("a start that did not happen went unnoticed");
        } catch (const platform::AutomationFailure& f) {
            QVERIFY2(f.what.contains(QStringLiteral("explorer.exe")), qPrintable(f.what));
        }
        // Used directly without being installed, since no press is involved.
        platform::DesktopAutomation noBrowser(env.tempRoot.path(),
                                              [](const QStringList&) { return platform::Started::NotFound; });
        QVERIFY_THROWS_EXCEPTION(platform::AutomationFailure, noBrowser.createBrowser()->setVisible(true));
    }

    // The office suite reads what is written (where it is installed).
    void officeSuiteConvertsTheFiles()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed here; the conversion check runs where it is");
        TestEnv env;
        Desktop desktop(env);
        press(16, QStringLiteral("第4套"));
        press(22, QStringLiteral("第4套"));
        press(26, QStringLiteral("第5套"));
        QTemporaryDir out;
        for (const QString& file : desktop.files()) {
            QProcess p;
            p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                              QStringLiteral("--outdir"), out.path(), file});
            // Waits up to two minutes, as a first start of the suite can be slow.
            QVERIFY(p.waitForFinished(120000));
            QCOMPARE(p.exitCode(), 0);
            // The exit code alone does not prove a conversion, so the PDF is looked for too. It
            // takes the name of the source with the last extension replaced: 文档.docx gives 文档.pdf.
            QVERIFY2(QFileInfo::exists(out.path() + QLatin1Char('/') + QFileInfo(file).completeBaseName() +
                                       QStringLiteral(".pdf")),
                     qPrintable(file));
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// included after it; without that the program does not link.
QTEST_MAIN(OfficeFilesTest)
#include "test_office_files.moc"
