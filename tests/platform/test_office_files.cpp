// The desktop side of office automation: each press writes a real document
// file under the per-user root, outside drive C:, and opens it. The files are
// read back with libzip and QXmlStreamReader.
#include "../legacy/starting_fixture.h"
#include "legacy/open_button.h"
#include "office_package.h"
#include "platform/desktop_automation.h"
#include "platform/office_files.h"
#include "platform/slide_layouts.h"
#include "support/fixture.h"
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The desktop automation installed over a test's fakes; what it would start
// is recorded, never run.
struct Desktop {
    explicit Desktop(TestEnv& env, bool canOpen = true)
        : automation(env.tempRoot.path() + QStringLiteral("/starting-documents"),
                     [this, canOpen](const QStringList& command) {
                         commands << command;
                         return canOpen;
                     })
    {
        platform::Services s = platform::services();
        s.automation = &automation;
        platform::install(s);
    }
    QList<QStringList> commands;
    platform::DesktopAutomation automation;

    QStringList files() const
    {
        QStringList out;
        QDirIterator it(automation.folder(), QDir::Files);
        while (it.hasNext())
            out << it.next();
        out.sort();
        return out;
    }
};

void press(int question, const QString& key)
{
    legacy::pressOpenButton(platform::services(), question, [key] { return key; }, fixture::documents());
}

// The paragraphs of a body part: the text of each paragraph element
// (local name p) from its text runs (local name t).
QStringList paragraphs(const QByteArray& xml)
{
    QStringList out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("p"))
            out << QString();
        else if (r.name() == QLatin1String("t") && !out.isEmpty())
            out.last() += r.readElementText();
    }
    return out;
}

// One shape of a slide as the file shows it.
struct SlideShape {
    QString kind;         // the placeholder type, or "chart"
    QStringList lines;    // its paragraphs
    QRect emu;            // position and size
};

QList<SlideShape> slideShapes(const QByteArray& xml)
{
    QList<SlideShape> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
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
    QStringList out;
    const QString pres = QStringLiteral("ppt/presentation.xml");
    for (const package::Element& e : package::elements(parts.value(pres), QStringLiteral("sldId")))
        out << package::target(parts, pres, e.attributes.value(QStringLiteral("r:id")));
    return out;
}

QRect emuOf(const QRectF& points)
{
    return QRect(qRound(points.left() * 12700), qRound(points.top() * 12700), qRound(points.width() * 12700),
                 qRound(points.height() * 12700));
}

// Cells of the first sheet: address -> "type|style|value".
QMap<QString, QString> sheetCells(const QMap<QString, QByteArray>& parts)
{
    QMap<QString, QString> out;
    QXmlStreamReader r(parts.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString address, type, style;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("c")) {
            address = r.attributes().value(QStringLiteral("r")).toString();
            type = r.attributes().value(QStringLiteral("t")).toString();
            style = r.attributes().value(QStringLiteral("s")).toString();
        } else if (r.name() == QLatin1String("v") || r.name() == QLatin1String("t")) {
            out.insert(address, QStringLiteral("%1|%2|%3").arg(type, style, r.readElementText()));
        }
    }
    return out;
}

// The number format code of cell style s.
QString formatOf(const QMap<QString, QByteArray>& parts, int s)
{
    const QByteArray styles = parts.value(QStringLiteral("xl/styles.xml"));
    const QList<package::Element> xfs = package::elements(styles, QStringLiteral("xf"));
    // cellStyleXfs holds one xf before the cell formats.
    const QString id = xfs.value(1 + s).attributes.value(QStringLiteral("numFmtId"));
    for (const package::Element& f : package::elements(styles, QStringLiteral("numFmt")))
        if (f.attributes.value(QStringLiteral("numFmtId")) == id)
            return f.attributes.value(QStringLiteral("formatCode"));
    return QStringLiteral("builtin ") + id;
}

} // namespace

class OfficeFilesTest : public QObject {
    Q_OBJECT
private slots:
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
        QCOMPARE(desktop.commands.first().last(), file);

        const QMap<QString, QByteArray> parts = package::parts(file);
        package::verifyWellFormed(parts);
        const QStringList expected = {QStringLiteral("Windows操作系统"), QStringLiteral("  Windows是一种图形界面的操作系统。"),
                                      QStringLiteral("  它以窗口和图标组织用户的工作。"), QStringLiteral("   "),
                                      QString(), QString(), QString(), QString(), QString(), QString()};
        QCOMPARE(paragraphs(parts.value(QStringLiteral("word/document.xml"))), expected);
    }

    void everyPressWritesANewFile()
    {
        TestEnv env;
        Desktop desktop(env);
        press(17, QStringLiteral("第3套"));
        press(17, QStringLiteral("第3套"));
        press(19, QStringLiteral("第16套"));
        const QStringList files = desktop.files();
        QCOMPARE(files.size(), 3);
        QCOMPARE(paragraphs(package::parts(files.first()).value(QStringLiteral("word/document.xml"))).size(), 10);
        QCOMPARE(paragraphs(package::parts(files.last()).value(QStringLiteral("word/document.xml"))),
                 QStringList(10, QString()));
    }

    // A document nothing can open stays on disk, and the message names it.
    void unopenableDocumentIsNamed()
    {
        TestEnv env;
        Desktop desktop(env, false);
        press(22, QStringLiteral("第4套"));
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
        QTest::newRow("percent, one decimal") << "1.0%" << int(K::Percent) << 0.01 << "0.0%";
        QTest::newRow("percent, whole") << "15%" << int(K::Percent) << 0.15 << "0%";
        QTest::newRow("date") << "2005-5-12" << int(K::Date) << 38484.0 << "yyyy-m-d";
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
        for (const package::Element& e : package::elements(parts.value(QStringLiteral("xl/workbook.xml")), QStringLiteral("sheet")))
            sheets << e.attributes.value(QStringLiteral("name"));
        QCOMPARE(sheets, (QStringList{"Sheet1", "Sheet2", "Sheet3"}));
        const QMap<QString, QString> cells = sheetCells(parts);
        QCOMPARE(cells.size(), 8);
        QCOMPARE(cells.value(QStringLiteral("A1")), QStringLiteral("inlineStr||各单位资助报表"));
        QCOMPARE(cells.value(QStringLiteral("B3")), QStringLiteral("||850"));
        const QStringList percent = cells.value(QStringLiteral("C3")).split(QLatin1Char('|'));
        QCOMPARE(percent.value(2), QStringLiteral("0.01"));
        QCOMPARE(formatOf(parts, percent.value(1).toInt()), QStringLiteral("0.0%"));
    }

    void workbookCellsOfEveryKind()
    {
        using platform::AutoValue;
        using platform::office::Cell;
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
        QVERIFY(!platform::office::workbook(cells).write(file, &error));   // never replaces a file
        const QMap<QString, QByteArray> parts = package::parts(file);
        package::verifyWellFormed(parts);
        const QMap<QString, QString> read = sheetCells(parts);
        QCOMPARE(read.value(QStringLiteral("A1")), QStringLiteral("inlineStr||  两个前导空格"));
        QCOMPARE(read.value(QStringLiteral("B2")), QStringLiteral("||1800"));
        QCOMPARE(read.value(QStringLiteral("C2")), QStringLiteral("||555094"));
        QCOMPARE(read.value(QStringLiteral("D2")), QStringLiteral("||12.25"));
        const QStringList date = read.value(QStringLiteral("E2")).split(QLatin1Char('|'));
        QCOMPARE(date.value(2), QStringLiteral("38484"));
        QCOMPARE(formatOf(parts, date.value(1).toInt()), QStringLiteral("yyyy-m-d"));
        QCOMPARE(read.value(QStringLiteral("I11")), QStringLiteral("inlineStr||i11"));
    }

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
        press(27, QStringLiteral("第5套"));
        const QStringList files = desktop.files();
        QCOMPARE(files.size(), 2);

        QMap<QString, QByteArray> parts = package::parts(files[0]);
        package::verifyWellFormed(parts);
        QStringList slides = slideParts(parts);
        QCOMPARE(slides.size(), 2);
        const QList<SlideShape> chartSlide = slideShapes(parts.value(slides[1]));
        QCOMPARE(chartSlide.size(), 3);
        QCOMPARE(chartSlide[0].lines, QStringList{QStringLiteral("各季度统计情况")});
        QCOMPARE(chartSlide[1].kind, QStringLiteral("body"));
        QCOMPARE(chartSlide[2].kind, QStringLiteral("chart"));
        QCOMPARE(chartSlide[2].emu, emuOf(platform::slides::placeholders(5).at(2).rect));
        QCOMPARE(parts.keys().filter(QStringLiteral("ppt/charts/")).size(), 1);

        parts = package::parts(files[1]);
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
        auto show = desktop.automation.createPresentationProgram();
        show->addPresentation(platform::msoTrue);
        const int slide = show->addSlide(1, 2);
        show->setText(slide, 1, QStringLiteral("第一张"));
        QVERIFY_THROWS_EXCEPTION(platform::AutomationFailure, show->addSlide(3, 2));
        QVERIFY_THROWS_EXCEPTION(platform::AutomationFailure, show->measureAndDelete(slide, 3));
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
        QCOMPARE(parts.keys().filter(QStringLiteral("ppt/slideLayouts/slideLayout")).size(), 3);
    }

    // The file manager opens on the mapped candidate folder; a start nothing
    // can make ends in a failure naming the program.
    void desktopProgramStarts()
    {
        TestEnv env;
        QList<QStringList> commands;
        bool works = true;
        platform::DesktopPrograms programs([&](const QStringList& command) {
            commands << command;
            return works;
        });
        programs.start(QStringLiteral("c:\\windows\\explorer.exe"), {QStringLiteral("c:\\exam\\1501001")},
                       platform::Show::Minimized);
        QCOMPARE(commands.value(0),
                 (QStringList{QStringLiteral("xdg-open"), localPath(env, QStringLiteral("c:\\exam\\1501001"))}));
        works = false;
        try {
            programs.start(QStringLiteral("c:\\windows\\explorer.exe"), {QStringLiteral("c:\\exam\\1501001")},
                           platform::Show::Minimized);
            QFAIL("a start that did not happen went unnoticed");
        } catch (const platform::AutomationFailure& f) {
            QVERIFY2(f.what.contains(QStringLiteral("explorer.exe")), qPrintable(f.what));
        }
        platform::DesktopAutomation noBrowser(env.tempRoot.path(), [](const QStringList&) { return false; });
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
            QVERIFY(p.waitForFinished(120000));
            QCOMPARE(p.exitCode(), 0);
            QVERIFY2(QFileInfo::exists(out.path() + QLatin1Char('/') + QFileInfo(file).completeBaseName() +
                                       QStringLiteral(".pdf")),
                     qPrintable(file));
        }
    }
};

QTEST_MAIN(OfficeFilesTest)
#include "test_office_files.moc"
