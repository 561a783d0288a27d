#include "platform/office_files.h"
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamWriter>
#include <cmath>
#include <functional>
#include <zip.h>

namespace platform::office {

namespace {

// Namespaces and relationship types of the standard.
const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kTypesNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
const QString kOfficeRel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kWordNs = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kSheetNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kDrawingNs = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kPresNs = QStringLiteral("http://schemas.openxmlformats.org/presentationml/2006/main");
const QString kChartNs = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/chart");

QString relType(const char* name)
{
    return kOfficeRel + QLatin1Char('/') + QLatin1String(name);
}

// One XML part: declaration, then whatever body() writes.
QByteArray xmlPart(const std::function<void(QXmlStreamWriter&)>& body)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    body(w);
    w.writeEndDocument();
    return out;
}

struct Relationship {
    QString id;
    QString type;
    QString target;
};

QByteArray relationships(const QList<Relationship>& rels)
{
    return xmlPart([&](QXmlStreamWriter& w) {
        w.writeDefaultNamespace(kRelNs);
        w.writeStartElement(kRelNs, QStringLiteral("Relationships"));
        for (const Relationship& r : rels) {
            w.writeStartElement(kRelNs, QStringLiteral("Relationship"));
            w.writeAttribute(QStringLiteral("Id"), r.id);
            w.writeAttribute(QStringLiteral("Type"), r.type);
            w.writeAttribute(QStringLiteral("Target"), r.target);
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

// overrides: part name (with its leading slash) -> content type.
QByteArray contentTypes(const QList<std::pair<QString, QString>>& overrides)
{
    return xmlPart([&](QXmlStreamWriter& w) {
        w.writeDefaultNamespace(kTypesNs);
        w.writeStartElement(kTypesNs, QStringLiteral("Types"));
        const auto def = [&](const char* ext, const char* type) {
            w.writeStartElement(kTypesNs, QStringLiteral("Default"));
            w.writeAttribute(QStringLiteral("Extension"), QLatin1String(ext));
            w.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
            w.writeEndElement();
        };
        def("rels", "application/vnd.openxmlformats-package.relationships+xml");
        def("xml", "application/xml");
        for (const auto& [part, type] : overrides) {
            w.writeStartElement(kTypesNs, QStringLiteral("Override"));
            w.writeAttribute(QStringLiteral("PartName"), part);
            w.writeAttribute(QStringLiteral("ContentType"), type);
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

// Writes <name attr="value" ...> with attributes given as pairs, left open.
void open(QXmlStreamWriter& w, const QString& ns, const char* name,
          std::initializer_list<std::pair<const char*, QString>> attributes = {})
{
    w.writeStartElement(ns, QLatin1String(name));
    for (const auto& [a, v] : attributes)
        w.writeAttribute(QLatin1String(a), v);
}

// An element with attributes and no content.
void empty(QXmlStreamWriter& w, const QString& ns, const char* name,
           std::initializer_list<std::pair<const char*, QString>> attributes = {})
{
    open(w, ns, name, attributes);
    w.writeEndElement();
}

// A text element whose blanks, leading ones included, are part of the text.
void preservedText(QXmlStreamWriter& w, const QString& ns, const QString& text)
{
    open(w, ns, "t");
    w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    w.writeCharacters(text);
    w.writeEndElement();
}

QString num(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QStringList splitLines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

} // namespace

bool Package::write(const QString& path, QString* error) const
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        *error = QStringLiteral("无法写入 %1：%2").arg(path, QString::fromLocal8Bit(zip_error_strerror(&e)));
        zip_error_fini(&e);
        return false;
    }
    // libzip reads the buffers at zip_close; parts_ outlives it.
    for (const auto& [name, data] : parts_) {
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            *error = QStringLiteral("无法写入 %1：%2").arg(path, QString::fromLocal8Bit(zip_strerror(archive)));
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) < 0) {
        *error = QStringLiteral("无法写入 %1：%2").arg(path, QString::fromLocal8Bit(zip_strerror(archive)));
        zip_discard(archive);
        QFile::remove(path);
        return false;
    }
    return true;
}

// --- Word processing ----------------------------------------------------------

Package wordDocument(const QString& text)
{
    Package p;
    p.add(QStringLiteral("[Content_Types].xml"),
          contentTypes(
              {{QStringLiteral("/word/document.xml"),
                QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml")},
               {QStringLiteral("/word/styles.xml"),
                QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml")}}));
    p.add(QStringLiteral("_rels/.rels"),
          relationships({{QStringLiteral("rId1"), relType("officeDocument"), QStringLiteral("word/document.xml")}}));
    p.add(QStringLiteral("word/_rels/document.xml.rels"),
          relationships({{QStringLiteral("rId1"), relType("styles"), QStringLiteral("styles.xml")}}));
    p.add(QStringLiteral("word/document.xml"), xmlPart([&](QXmlStreamWriter& w) {
              w.writeNamespace(kWordNs, QStringLiteral("w"));
              open(w, kWordNs, "document");
              open(w, kWordNs, "body");
              for (const QString& line : splitLines(text)) {
                  open(w, kWordNs, "p");
                  if (!line.isEmpty()) {
                      // Leading blanks of the indented paragraphs are part of the text.
                      open(w, kWordNs, "r");
                      preservedText(w, kWordNs, line);
                      w.writeEndElement();
                  }
                  w.writeEndElement();
              }
              // An A4 page with the word processor's usual margins.
              open(w, kWordNs, "sectPr");
              empty(w, kWordNs, "pgSz", {{"w:w", QStringLiteral("11906")}, {"w:h", QStringLiteral("16838")}});
              empty(w, kWordNs, "pgMar",
                    {{"w:top", QStringLiteral("1440")},
                     {"w:right", QStringLiteral("1800")},
                     {"w:bottom", QStringLiteral("1440")},
                     {"w:left", QStringLiteral("1800")},
                     {"w:header", QStringLiteral("851")},
                     {"w:footer", QStringLiteral("992")},
                     {"w:gutter", QStringLiteral("0")}});
              w.writeEndElement();
              w.writeEndElement();
              w.writeEndElement();
          }));
    p.add(QStringLiteral("word/styles.xml"), xmlPart([&](QXmlStreamWriter& w) {
              // Chinese text in a Song face at the size "五号" (10.5 pt).
              w.writeNamespace(kWordNs, QStringLiteral("w"));
              open(w, kWordNs, "styles");
              open(w, kWordNs, "docDefaults");
              open(w, kWordNs, "rPrDefault");
              open(w, kWordNs, "rPr");
              empty(w, kWordNs, "rFonts",
                    {{"w:ascii", QStringLiteral("Times New Roman")},
                     {"w:hAnsi", QStringLiteral("Times New Roman")},
                     {"w:eastAsia", QStringLiteral("宋体")}});
              empty(w, kWordNs, "sz", {{"w:val", QStringLiteral("21")}});
              empty(w, kWordNs, "lang", {{"w:val", QStringLiteral("en-US")}, {"w:eastAsia", QStringLiteral("zh-CN")}});
              w.writeEndElement();
              w.writeEndElement();
              w.writeEndElement();
              open(w, kWordNs, "style",
                   {{"w:type", QStringLiteral("paragraph")},
                    {"w:default", QStringLiteral("1")},
                    {"w:styleId", QStringLiteral("Normal")}});
              empty(w, kWordNs, "name", {{"w:val", QStringLiteral("Normal")}});
              w.writeEndElement();
              w.writeEndElement();
          }));
    return p;
}

// --- Spreadsheet ----------------------------------------------------------------

bool parseAddress(const QString& address, int* column, int* row)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]{1,3})([1-9][0-9]{0,6})$"));
    const QRegularExpressionMatch m = pattern.match(address);
    if (!m.hasMatch())
        return false;
    int c = 0;
    for (QChar ch : m.captured(1).toUpper())
        c = c * 26 + (ch.unicode() - 'A' + 1);
    *column = c - 1;
    *row = m.captured(2).toInt();
    return *row <= 1048576 && *column < 16384;
}

TypedInput typedInput(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    static const QRegularExpression percent(QStringLiteral("^[+-]?\\d+(\\.(\\d+))?%$"));
    static const QRegularExpression date(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QString t = text.trimmed();
    if (number.match(t).hasMatch())
        return {TypedInput::Kind::Number, t.toDouble(), QString()};
    if (const QRegularExpressionMatch m = percent.match(t); m.hasMatch()) {
        const int decimals = int(m.captured(2).size());
        const QString format =
            decimals == 0 ? QStringLiteral("0%") : QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) + '%';
        return {TypedInput::Kind::Percent, t.chopped(1).toDouble() / 100.0, format};
    }
    if (const QRegularExpressionMatch m = date.match(t); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // Day numbers count from 1899-12-30 (the sheet's 1900 system, past its leap-year slip).
        if (d.isValid() && d >= QDate(1900, 3, 1))
            return {TypedInput::Kind::Date, double(QDate(1899, 12, 30).daysTo(d)), QStringLiteral("yyyy-m-d")};
    }
    return {};
}

namespace {

QString columnName(int column)
{
    QString name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar('A' + (c - 1) % 26));
    return name;
}

// The number formats the cells need: format code -> style index (0 is the
// general style). Built-in formats keep their numbers; others get their own.
struct Styles {
    QStringList formats; // in order of first use, style i + 1

    int styleFor(const QString& format)
    {
        if (format.isEmpty())
            return 0;
        if (!formats.contains(format))
            formats << format;
        return int(formats.indexOf(format)) + 1;
    }
    static int builtIn(const QString& format)
    {
        if (format == QLatin1String("0%"))
            return 9;
        if (format == QLatin1String("0.00%"))
            return 10;
        return -1;
    }
    int formatId(int i) const
    {
        const int b = builtIn(formats[i]);
        return b >= 0 ? b : 176 + i;
    }
};

void writeCell(QXmlStreamWriter& w, const Cell& cell, Styles& styles)
{
    open(w, kSheetNs, "c", {{"r", columnName(cell.column) + QString::number(cell.row)}});
    const AutoValue& v = cell.value;
    QString value;
    switch (v.kind) {
    case AutoValue::Kind::Int16: value = QString::number(v.value.value<qint16>()); break;
    case AutoValue::Kind::Int32: value = QString::number(v.value.value<qint32>()); break;
    case AutoValue::Kind::Single: value = num(double(v.value.value<float>())); break;
    case AutoValue::Kind::Double: value = num(v.value.toDouble()); break;
    case AutoValue::Kind::Bool:
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
        value = v.value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case AutoValue::Kind::Text: {
        const QString text = v.value.toString();
        const TypedInput typed = typedInput(text);
        if (typed.kind == TypedInput::Kind::Text) {
            w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
            open(w, kSheetNs, "is");
            preservedText(w, kSheetNs, text);
            w.writeEndElement();
            w.writeEndElement();
            return;
        }
        if (const int style = styles.styleFor(typed.format))
            w.writeAttribute(QStringLiteral("s"), QString::number(style));
        value = num(typed.number);
        break;
    }
    }
    open(w, kSheetNs, "v");
    w.writeCharacters(value);
    w.writeEndElement();
    w.writeEndElement();
}

QByteArray sheet(const QList<Cell>& cells, Styles& styles)
{
    // Row by row, left to right, as the format asks; the last value of a cell wins.
    QMap<std::pair<int, int>, Cell> ordered;
    for (const Cell& c : cells)
        ordered.insert({c.row, c.column}, c);
    return xmlPart([&](QXmlStreamWriter& w) {
        w.writeDefaultNamespace(kSheetNs);
        open(w, kSheetNs, "worksheet");
        open(w, kSheetNs, "sheetData");
        int row = 0;
        for (const Cell& c : ordered) {
            if (c.row != row) {
                if (row)
                    w.writeEndElement();
                row = c.row;
                open(w, kSheetNs, "row", {{"r", QString::number(row)}});
            }
            writeCell(w, c, styles);
        }
        if (row)
            w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
}

QByteArray workbookStyles(const Styles& styles)
{
    return xmlPart([&](QXmlStreamWriter& w) {
        w.writeDefaultNamespace(kSheetNs);
        open(w, kSheetNs, "styleSheet");
        QList<int> custom;
        for (int i = 0; i < styles.formats.size(); ++i)
            if (Styles::builtIn(styles.formats[i]) < 0)
                custom << i;
        if (!custom.isEmpty()) {
            open(w, kSheetNs, "numFmts", {{"count", QString::number(custom.size())}});
            for (int i : custom)
                empty(w, kSheetNs, "numFmt",
                      {{"numFmtId", QString::number(styles.formatId(i))}, {"formatCode", styles.formats[i]}});
            w.writeEndElement();
        }
        open(w, kSheetNs, "fonts", {{"count", QStringLiteral("1")}});
        open(w, kSheetNs, "font");
        empty(w, kSheetNs, "sz", {{"val", QStringLiteral("11")}});
        empty(w, kSheetNs, "name", {{"val", QStringLiteral("宋体")}});
        empty(w, kSheetNs, "charset", {{"val", QStringLiteral("134")}});
        w.writeEndElement();
        w.writeEndElement();
        open(w, kSheetNs, "fills", {{"count", QStringLiteral("2")}});
        for (const char* pattern : {"none", "gray125"}) {
            open(w, kSheetNs, "fill");
            empty(w, kSheetNs, "patternFill", {{"patternType", QLatin1String(pattern)}});
            w.writeEndElement();
        }
        w.writeEndElement();
        open(w, kSheetNs, "borders", {{"count", QStringLiteral("1")}});
        open(w, kSheetNs, "border");
        for (const char* side : {"left", "right", "top", "bottom", "diagonal"})
            empty(w, kSheetNs, side);
        w.writeEndElement();
        w.writeEndElement();
        open(w, kSheetNs, "cellStyleXfs", {{"count", QStringLiteral("1")}});
        empty(w, kSheetNs, "xf",
              {{"numFmtId", QStringLiteral("0")},
               {"fontId", QStringLiteral("0")},
               {"fillId", QStringLiteral("0")},
               {"borderId", QStringLiteral("0")}});
        w.writeEndElement();
        open(w, kSheetNs, "cellXfs", {{"count", QString::number(styles.formats.size() + 1)}});
        empty(w, kSheetNs, "xf",
              {{"numFmtId", QStringLiteral("0")},
               {"fontId", QStringLiteral("0")},
               {"fillId", QStringLiteral("0")},
               {"borderId", QStringLiteral("0")},
               {"xfId", QStringLiteral("0")}});
        for (int i = 0; i < styles.formats.size(); ++i)
            empty(w, kSheetNs, "xf",
                  {{"numFmtId", QString::number(styles.formatId(i))},
                   {"fontId", QStringLiteral("0")},
                   {"fillId", QStringLiteral("0")},
                   {"borderId", QStringLiteral("0")},
                   {"xfId", QStringLiteral("0")},
                   {"applyNumberFormat", QStringLiteral("1")}});
        w.writeEndElement();
        open(w, kSheetNs, "cellStyles", {{"count", QStringLiteral("1")}});
        empty(w, kSheetNs, "cellStyle",
              {{"name", QStringLiteral("Normal")}, {"xfId", QStringLiteral("0")}, {"builtinId", QStringLiteral("0")}});
        w.writeEndElement();
        w.writeEndElement();
    });
}

} // namespace

Package workbook(const QList<Cell>& cells)
{
    Package p;
    const QString sheetType =
        QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
    p.add(QStringLiteral("[Content_Types].xml"),
          contentTypes({{QStringLiteral("/xl/workbook.xml"),
                         QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml")},
                        {QStringLiteral("/xl/worksheets/sheet1.xml"), sheetType},
                        {QStringLiteral("/xl/worksheets/sheet2.xml"), sheetType},
                        {QStringLiteral("/xl/worksheets/sheet3.xml"), sheetType},
                        {QStringLiteral("/xl/styles.xml"),
                         QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml")}}));
    p.add(QStringLiteral("_rels/.rels"),
          relationships({{QStringLiteral("rId1"), relType("officeDocument"), QStringLiteral("xl/workbook.xml")}}));
    p.add(QStringLiteral("xl/_rels/workbook.xml.rels"),
          relationships({{QStringLiteral("rId1"), relType("worksheet"), QStringLiteral("worksheets/sheet1.xml")},
                         {QStringLiteral("rId2"), relType("worksheet"), QStringLiteral("worksheets/sheet2.xml")},
                         {QStringLiteral("rId3"), relType("worksheet"), QStringLiteral("worksheets/sheet3.xml")},
                         {QStringLiteral("rId4"), relType("styles"), QStringLiteral("styles.xml")}}));
    p.add(QStringLiteral("xl/workbook.xml"), xmlPart([&](QXmlStreamWriter& w) {
              w.writeDefaultNamespace(kSheetNs);
              w.writeNamespace(kOfficeRel, QStringLiteral("r"));
              open(w, kSheetNs, "workbook");
              open(w, kSheetNs, "sheets");
              for (int i = 1; i <= 3; ++i) {
                  open(w, kSheetNs, "sheet",
                       {{"name", QStringLiteral("Sheet%1").arg(i)}, {"sheetId", QString::number(i)}});
                  w.writeAttribute(kOfficeRel, QStringLiteral("id"), QStringLiteral("rId%1").arg(i));
                  w.writeEndElement();
              }
              w.writeEndElement();
              w.writeEndElement();
          }));
    Styles styles;
    p.add(QStringLiteral("xl/worksheets/sheet1.xml"), sheet(cells, styles));
    p.add(QStringLiteral("xl/worksheets/sheet2.xml"), sheet({}, styles));
    p.add(QStringLiteral("xl/worksheets/sheet3.xml"), sheet({}, styles));
    p.add(QStringLiteral("xl/styles.xml"), workbookStyles(styles));
    return p;
}

// --- Presentation ------------------------------------------------------------

Slide Slide::fromLayout(int layout)
{
    Slide s;
    s.layout = layout;
    for (const slides::Placeholder& ph : slides::placeholders(layout))
        s.shapes << Shape{Shape::Kind::Placeholder, ph.kind, ph.rect, QString()};
    return s;
}

namespace {

constexpr double kEmuPerPoint = 12700;

QString emu(double points)
{
    return QString::number(qRound64(points * kEmuPerPoint));
}

void writeXfrm(QXmlStreamWriter& w, const QString& ns, const QRectF& r)
{
    open(w, ns, "xfrm");
    empty(w, kDrawingNs, "off", {{"x", emu(r.left())}, {"y", emu(r.top())}});
    empty(w, kDrawingNs, "ext", {{"cx", emu(r.width())}, {"cy", emu(r.height())}});
    w.writeEndElement();
}

const char* placeholderType(slides::PlaceholderKind kind)
{
    switch (kind) {
    case slides::PlaceholderKind::Title: return "title";
    case slides::PlaceholderKind::Body: return "body";
    case slides::PlaceholderKind::Chart: return "chart";
    case slides::PlaceholderKind::Orgchart: return "dgm";
    }
    return "body";
}

const char* placeholderName(slides::PlaceholderKind kind)
{
    switch (kind) {
    case slides::PlaceholderKind::Title: return "标题";
    case slides::PlaceholderKind::Body: return "文本占位符";
    case slides::PlaceholderKind::Chart: return "图表占位符";
    case slides::PlaceholderKind::Orgchart: return "组织结构图占位符";
    }
    return "占位符";
}

void writeGroupStart(QXmlStreamWriter& w)
{
    open(w, kPresNs, "nvGrpSpPr");
    empty(w, kPresNs, "cNvPr", {{"id", QStringLiteral("1")}, {"name", QString()}});
    empty(w, kPresNs, "cNvGrpSpPr");
    empty(w, kPresNs, "nvPr");
    w.writeEndElement();
    open(w, kPresNs, "grpSpPr");
    open(w, kDrawingNs, "xfrm");
    for (const char* e : {"off", "chOff"})
        empty(w, kDrawingNs, e, {{"x", QStringLiteral("0")}, {"y", QStringLiteral("0")}});
    for (const char* e : {"ext", "chExt"})
        empty(w, kDrawingNs, e, {{"cx", QStringLiteral("0")}, {"cy", QStringLiteral("0")}});
    w.writeEndElement();
    w.writeEndElement();
}

// A placeholder shape; its index is its place among the layout's placeholders.
void writePlaceholder(QXmlStreamWriter& w, int id, int index, const Shape& shape, bool withText)
{
    open(w, kPresNs, "sp");
    open(w, kPresNs, "nvSpPr");
    empty(w, kPresNs, "cNvPr",
          {{"id", QString::number(id)},
           {"name", QStringLiteral("%1 %2").arg(QString::fromUtf8(placeholderName(shape.placeholder))).arg(id - 1)}});
    open(w, kPresNs, "cNvSpPr");
    empty(w, kDrawingNs, "spLocks", {{"noGrp", QStringLiteral("1")}});
    w.writeEndElement();
    open(w, kPresNs, "nvPr");
    if (shape.placeholder == slides::PlaceholderKind::Title)
        empty(w, kPresNs, "ph", {{"type", QStringLiteral("title")}});
    else
        empty(w, kPresNs, "ph",
              {{"type", QLatin1String(placeholderType(shape.placeholder))}, {"idx", QString::number(index)}});
    w.writeEndElement();
    w.writeEndElement();
    open(w, kPresNs, "spPr");
    writeXfrm(w, kDrawingNs, shape.rect);
    w.writeEndElement();
    if (withText) {
        open(w, kPresNs, "txBody");
        empty(w, kDrawingNs, "bodyPr");
        empty(w, kDrawingNs, "lstStyle");
        for (const QString& line : splitLines(shape.text)) {
            open(w, kDrawingNs, "p");
            if (!line.isEmpty()) {
                open(w, kDrawingNs, "r");
                empty(w, kDrawingNs, "rPr", {{"lang", QStringLiteral("zh-CN")}, {"altLang", QStringLiteral("en-US")}});
                open(w, kDrawingNs, "t");
                w.writeCharacters(line);
                w.writeEndElement();
                w.writeEndElement();
            } else {
                empty(w, kDrawingNs, "endParaRPr", {{"lang", QStringLiteral("zh-CN")}});
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
}

void writeChartFrame(QXmlStreamWriter& w, int id, const QRectF& rect, const QString& relId)
{
    open(w, kPresNs, "graphicFrame");
    open(w, kPresNs, "nvGraphicFramePr");
    empty(w, kPresNs, "cNvPr", {{"id", QString::number(id)}, {"name", QStringLiteral("图表 %1").arg(id - 1)}});
    empty(w, kPresNs, "cNvGraphicFramePr");
    empty(w, kPresNs, "nvPr");
    w.writeEndElement();
    writeXfrm(w, kPresNs, rect);
    open(w, kDrawingNs, "graphic");
    open(w, kDrawingNs, "graphicData", {{"uri", kChartNs}});
    w.writeStartElement(kChartNs, QStringLiteral("chart"));
    w.writeAttribute(kOfficeRel, QStringLiteral("id"), relId);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
}

void declarePresentationNamespaces(QXmlStreamWriter& w)
{
    w.writeNamespace(kDrawingNs, QStringLiteral("a"));
    w.writeNamespace(kOfficeRel, QStringLiteral("r"));
    w.writeNamespace(kPresNs, QStringLiteral("p"));
}

// Closes the shape tree and the slide data, then takes the master's colours
// and closes the part.
void endSlideBody(QXmlStreamWriter& w)
{
    w.writeEndElement();
    w.writeEndElement();
    open(w, kPresNs, "clrMapOvr");
    empty(w, kDrawingNs, "masterClrMapping");
    w.writeEndElement();
    w.writeEndElement();
}

// A slide: its shapes in collection order; charts take the relationships
// rId2 on (rId1 is the layout).
QByteArray slidePart(const Slide& slide)
{
    return xmlPart([&](QXmlStreamWriter& w) {
        declarePresentationNamespaces(w);
        w.writeNamespace(kChartNs, QStringLiteral("c"));
        open(w, kPresNs, "sld");
        open(w, kPresNs, "cSld");
        open(w, kPresNs, "spTree");
        writeGroupStart(w);
        const QList<slides::Placeholder>& layout = slides::placeholders(slide.layout);
        int id = 2, chart = 0;
        for (const Shape& shape : slide.shapes) {
            if (shape.kind == Shape::Kind::Chart) {
                writeChartFrame(w, id++, shape.rect, QStringLiteral("rId%1").arg(2 + chart++));
                continue;
            }
            int index = 0;
            for (int i = 0; i < layout.size(); ++i)
                if (layout[i].kind == shape.placeholder)
                    index = i;
            const bool text = shape.placeholder == slides::PlaceholderKind::Title ||
                              shape.placeholder == slides::PlaceholderKind::Body;
            writePlaceholder(w, id++, index, shape, text);
        }
        endSlideBody(w);
    });
}

struct LayoutInfo {
    int layout;
    const char* type;
    const char* name;
};
const LayoutInfo kLayouts[] = {{slides::kLayoutText, "tx", "标题和文本"},
                               {slides::kLayoutTextAndChart, "txAndChart", "标题，文本与图表"},
                               {slides::kLayoutOrgchart, "dgm", "标题和组织结构图"}};

QByteArray layoutPart(const LayoutInfo& info)
{
    return xmlPart([&](QXmlStreamWriter& w) {
        declarePresentationNamespaces(w);
        open(w, kPresNs, "sldLayout", {{"type", QLatin1String(info.type)}, {"preserve", QStringLiteral("1")}});
        open(w, kPresNs, "cSld", {{"name", QString::fromUtf8(info.name)}});
        open(w, kPresNs, "spTree");
        writeGroupStart(w);
        const Slide s = Slide::fromLayout(info.layout);
        for (int i = 0; i < s.shapes.size(); ++i)
            writePlaceholder(w, i + 2, i, s.shapes[i], true);
        endSlideBody(w);
    });
}

void writeLevel(QXmlStreamWriter& w, const char* level, int size, bool bullet, int margin)
{
    open(w, kDrawingNs, level);
    if (bullet) {
        w.writeAttribute(QStringLiteral("marL"), QString::number(margin));
        w.writeAttribute(QStringLiteral("indent"), QString::number(-342900));
    }
    w.writeAttribute(QStringLiteral("algn"), bullet ? QStringLiteral("l") : QStringLiteral("ctr"));
    if (bullet) {
        empty(w, kDrawingNs, "buFont", {{"typeface", QStringLiteral("Arial")}});
        empty(w, kDrawingNs, "buChar", {{"char", QStringLiteral("•")}});
    } else {
        empty(w, kDrawingNs, "buNone");
    }
    open(w, kDrawingNs, "defRPr", {{"sz", QString::number(size)}, {"kern", QStringLiteral("1200")}});
    open(w, kDrawingNs, "solidFill");
    empty(w, kDrawingNs, "schemeClr", {{"val", QStringLiteral("tx1")}});
    w.writeEndElement();
    empty(w, kDrawingNs, "latin", {{"typeface", QStringLiteral("+mn-lt")}});
    empty(w, kDrawingNs, "ea", {{"typeface", QStringLiteral("+mn-ea")}});
    w.writeEndElement();
    w.writeEndElement();
}

QByteArray masterPart()
{
    return xmlPart([&](QXmlStreamWriter& w) {
        declarePresentationNamespaces(w);
        open(w, kPresNs, "sldMaster");
        open(w, kPresNs, "cSld");
        open(w, kPresNs, "bg");
        open(w, kPresNs, "bgRef", {{"idx", QStringLiteral("1001")}});
        empty(w, kDrawingNs, "schemeClr", {{"val", QStringLiteral("bg1")}});
        w.writeEndElement();
        w.writeEndElement();
        open(w, kPresNs, "spTree");
        writeGroupStart(w);
        const Slide s = Slide::fromLayout(slides::kLayoutText);
        for (int i = 0; i < s.shapes.size(); ++i)
            writePlaceholder(w, i + 2, i, s.shapes[i], true);
        w.writeEndElement();
        w.writeEndElement();
        empty(w, kPresNs, "clrMap",
              {{"bg1", QStringLiteral("lt1")},
               {"tx1", QStringLiteral("dk1")},
               {"bg2", QStringLiteral("lt2")},
               {"tx2", QStringLiteral("dk2")},
               {"accent1", QStringLiteral("accent1")},
               {"accent2", QStringLiteral("accent2")},
               {"accent3", QStringLiteral("accent3")},
               {"accent4", QStringLiteral("accent4")},
               {"accent5", QStringLiteral("accent5")},
               {"accent6", QStringLiteral("accent6")},
               {"hlink", QStringLiteral("hlink")},
               {"folHlink", QStringLiteral("folHlink")}});
        open(w, kPresNs, "sldLayoutIdLst");
        for (int i = 0; i < 3; ++i) {
            open(w, kPresNs, "sldLayoutId", {{"id", QString::number(2147483649u + unsigned(i))}});
            w.writeAttribute(kOfficeRel, QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
            w.writeEndElement();
        }
        w.writeEndElement();
        open(w, kPresNs, "txStyles");
        open(w, kPresNs, "titleStyle");
        writeLevel(w, "lvl1pPr", 4400, false, 0);
        w.writeEndElement();
        open(w, kPresNs, "bodyStyle");
        writeLevel(w, "lvl1pPr", 3200, true, 342900);
        writeLevel(w, "lvl2pPr", 2800, true, 742950);
        w.writeEndElement();
        open(w, kPresNs, "otherStyle");
        open(w, kDrawingNs, "lvl1pPr");
        empty(w, kDrawingNs, "defRPr", {{"sz", QStringLiteral("1800")}});
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
}

QByteArray themePart()
{
    return xmlPart([&](QXmlStreamWriter& w) {
        w.writeNamespace(kDrawingNs, QStringLiteral("a"));
        open(w, kDrawingNs, "theme", {{"name", QStringLiteral("Office")}});
        open(w, kDrawingNs, "themeElements");
        open(w, kDrawingNs, "clrScheme", {{"name", QStringLiteral("Office")}});
        open(w, kDrawingNs, "dk1");
        empty(w, kDrawingNs, "sysClr", {{"val", QStringLiteral("windowText")}, {"lastClr", QStringLiteral("000000")}});
        w.writeEndElement();
        open(w, kDrawingNs, "lt1");
        empty(w, kDrawingNs, "sysClr", {{"val", QStringLiteral("window")}, {"lastClr", QStringLiteral("FFFFFF")}});
        w.writeEndElement();
        const std::pair<const char*, const char*> colours[] = {{"dk2", "1F497D"},     {"lt2", "EEECE1"},
                                                               {"accent1", "4F81BD"}, {"accent2", "C0504D"},
                                                               {"accent3", "9BBB59"}, {"accent4", "8064A2"},
                                                               {"accent5", "4BACC6"}, {"accent6", "F79646"},
                                                               {"hlink", "0000FF"},   {"folHlink", "800080"}};
        for (const auto& [name, rgb] : colours) {
            open(w, kDrawingNs, name);
            empty(w, kDrawingNs, "srgbClr", {{"val", QLatin1String(rgb)}});
            w.writeEndElement();
        }
        w.writeEndElement();
        open(w, kDrawingNs, "fontScheme", {{"name", QStringLiteral("Office")}});
        for (const char* font : {"majorFont", "minorFont"}) {
            open(w, kDrawingNs, font);
            empty(w, kDrawingNs, "latin", {{"typeface", QStringLiteral("Calibri")}});
            empty(w, kDrawingNs, "ea", {{"typeface", QStringLiteral("宋体")}});
            empty(w, kDrawingNs, "cs", {{"typeface", QString()}});
            w.writeEndElement();
        }
        w.writeEndElement();
        // Three plain styles of each kind, the fewest the format allows.
        open(w, kDrawingNs, "fmtScheme", {{"name", QStringLiteral("Office")}});
        const auto solid = [&] {
            open(w, kDrawingNs, "solidFill");
            empty(w, kDrawingNs, "schemeClr", {{"val", QStringLiteral("phClr")}});
            w.writeEndElement();
        };
        open(w, kDrawingNs, "fillStyleLst");
        for (int i = 0; i < 3; ++i)
            solid();
        w.writeEndElement();
        open(w, kDrawingNs, "lnStyleLst");
        for (const char* width : {"9525", "25400", "38100"}) {
            open(w, kDrawingNs, "ln", {{"w", QLatin1String(width)}});
            solid();
            w.writeEndElement();
        }
        w.writeEndElement();
        open(w, kDrawingNs, "effectStyleLst");
        for (int i = 0; i < 3; ++i) {
            open(w, kDrawingNs, "effectStyle");
            empty(w, kDrawingNs, "effectLst");
            w.writeEndElement();
        }
        w.writeEndElement();
        open(w, kDrawingNs, "bgFillStyleLst");
        for (int i = 0; i < 3; ++i)
            solid();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
}

// A clustered column chart of four quarters in three series, the sample a new
// chart shows until the candidate enters data of their own. The values live
// in the chart itself; there is no workbook behind it.
QByteArray chartPart()
{
    static const QStringList categories = {QStringLiteral("第一季度"), QStringLiteral("第二季度"),
                                           QStringLiteral("第三季度"), QStringLiteral("第四季度")};
    static const QList<std::pair<QString, QList<double>>> series = {
        {QStringLiteral("系列 1"), {24.5, 31.2, 86.0, 22.8}},
        {QStringLiteral("系列 2"), {35.4, 39.6, 33.1, 41.5}},
        {QStringLiteral("系列 3"), {46.0, 44.2, 47.5, 45.3}}};
    return xmlPart([&](QXmlStreamWriter& w) {
        w.writeNamespace(kChartNs, QStringLiteral("c"));
        w.writeNamespace(kDrawingNs, QStringLiteral("a"));
        w.writeNamespace(kOfficeRel, QStringLiteral("r"));
        open(w, kChartNs, "chartSpace");
        open(w, kChartNs, "chart");
        empty(w, kChartNs, "autoTitleDeleted", {{"val", QStringLiteral("1")}});
        open(w, kChartNs, "plotArea");
        empty(w, kChartNs, "layout");
        open(w, kChartNs, "barChart");
        empty(w, kChartNs, "barDir", {{"val", QStringLiteral("col")}});
        empty(w, kChartNs, "grouping", {{"val", QStringLiteral("clustered")}});
        empty(w, kChartNs, "varyColors", {{"val", QStringLiteral("0")}});
        for (int s = 0; s < series.size(); ++s) {
            open(w, kChartNs, "ser");
            empty(w, kChartNs, "idx", {{"val", QString::number(s)}});
            empty(w, kChartNs, "order", {{"val", QString::number(s)}});
            open(w, kChartNs, "tx");
            w.writeTextElement(kChartNs, QStringLiteral("v"), series[s].first);
            w.writeEndElement();
            open(w, kChartNs, "cat");
            open(w, kChartNs, "strLit");
            empty(w, kChartNs, "ptCount", {{"val", QString::number(categories.size())}});
            for (int i = 0; i < categories.size(); ++i) {
                open(w, kChartNs, "pt", {{"idx", QString::number(i)}});
                w.writeTextElement(kChartNs, QStringLiteral("v"), categories[i]);
                w.writeEndElement();
            }
            w.writeEndElement();
            w.writeEndElement();
            open(w, kChartNs, "val");
            open(w, kChartNs, "numLit");
            w.writeTextElement(kChartNs, QStringLiteral("formatCode"), QStringLiteral("General"));
            empty(w, kChartNs, "ptCount", {{"val", QString::number(series[s].second.size())}});
            for (int i = 0; i < series[s].second.size(); ++i) {
                open(w, kChartNs, "pt", {{"idx", QString::number(i)}});
                w.writeTextElement(kChartNs, QStringLiteral("v"), num(series[s].second[i]));
                w.writeEndElement();
            }
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
        }
        empty(w, kChartNs, "gapWidth", {{"val", QStringLiteral("150")}});
        empty(w, kChartNs, "axId", {{"val", QStringLiteral("1001")}});
        empty(w, kChartNs, "axId", {{"val", QStringLiteral("1002")}});
        w.writeEndElement();
        const auto axis = [&](const char* kind, const char* id, const char* pos, const char* cross, bool grid) {
            open(w, kChartNs, kind);
            empty(w, kChartNs, "axId", {{"val", QLatin1String(id)}});
            open(w, kChartNs, "scaling");
            empty(w, kChartNs, "orientation", {{"val", QStringLiteral("minMax")}});
            w.writeEndElement();
            empty(w, kChartNs, "delete", {{"val", QStringLiteral("0")}});
            empty(w, kChartNs, "axPos", {{"val", QLatin1String(pos)}});
            if (grid)
                empty(w, kChartNs, "majorGridlines");
            empty(w, kChartNs, "crossAx", {{"val", QLatin1String(cross)}});
            w.writeEndElement();
        };
        axis("catAx", "1001", "b", "1002", false);
        axis("valAx", "1002", "l", "1001", true);
        w.writeEndElement();
        open(w, kChartNs, "legend");
        empty(w, kChartNs, "legendPos", {{"val", QStringLiteral("r")}});
        w.writeEndElement();
        empty(w, kChartNs, "plotVisOnly", {{"val", QStringLiteral("1")}});
        w.writeEndElement();
        w.writeEndElement();
    });
}

} // namespace

Package presentation(const QList<Slide>& slideList)
{
    const QString pml = QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.");
    QList<std::pair<QString, QString>> types = {
        {QStringLiteral("/ppt/presentation.xml"), pml + QStringLiteral("presentation.main+xml")},
        {QStringLiteral("/ppt/slideMasters/slideMaster1.xml"), pml + QStringLiteral("slideMaster+xml")},
        {QStringLiteral("/ppt/presProps.xml"), pml + QStringLiteral("presProps+xml")},
        {QStringLiteral("/ppt/theme/theme1.xml"),
         QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml")}};
    for (int i = 1; i <= 3; ++i)
        types.append(
            {QStringLiteral("/ppt/slideLayouts/slideLayout%1.xml").arg(i), pml + QStringLiteral("slideLayout+xml")});

    Package p;
    QList<std::pair<QString, QByteArray>> parts;
    QList<Relationship> presRels = {{QStringLiteral("rId1"), relType("slideMaster"),
                                     QStringLiteral("slideMasters/slideMaster1.xml")},
                                    {QStringLiteral("rId2"), relType("theme"), QStringLiteral("theme/theme1.xml")}};
    int charts = 0;
    for (int i = 0; i < slideList.size(); ++i) {
        const Slide& slide = slideList[i];
        const QString name = QStringLiteral("slide%1.xml").arg(i + 1);
        types.append({QStringLiteral("/ppt/slides/") + name, pml + QStringLiteral("slide+xml")});
        presRels.append({QStringLiteral("rId%1").arg(i + 3), relType("slide"), QStringLiteral("slides/") + name});
        int layoutIndex = 1;
        for (int l = 0; l < 3; ++l)
            if (kLayouts[l].layout == slide.layout)
                layoutIndex = l + 1;
        QList<Relationship> rels = {{QStringLiteral("rId1"), relType("slideLayout"),
                                     QStringLiteral("../slideLayouts/slideLayout%1.xml").arg(layoutIndex)}};
        for (const Shape& shape : slide.shapes) {
            if (shape.kind != Shape::Kind::Chart)
                continue;
            const QString chart = QStringLiteral("chart%1.xml").arg(++charts);
            types.append({QStringLiteral("/ppt/charts/") + chart,
                          QStringLiteral("application/vnd.openxmlformats-officedocument.drawingml.chart+xml")});
            rels.append(
                {QStringLiteral("rId%1").arg(rels.size() + 1), relType("chart"), QStringLiteral("../charts/") + chart});
            parts.append({QStringLiteral("ppt/charts/") + chart, chartPart()});
        }
        parts.append({QStringLiteral("ppt/slides/") + name, slidePart(slide)});
        parts.append({QStringLiteral("ppt/slides/_rels/") + name + QStringLiteral(".rels"), relationships(rels)});
    }

    // Every presentation carries exactly one presentation-properties part,
    // reached from the presentation part. All its settings are optional: an
    // empty one leaves the slide show, printing and view as the program's own.
    presRels.append(
        {QStringLiteral("rId%1").arg(presRels.size() + 1), relType("presProps"), QStringLiteral("presProps.xml")});

    p.add(QStringLiteral("[Content_Types].xml"), contentTypes(types));
    p.add(QStringLiteral("_rels/.rels"),
          relationships({{QStringLiteral("rId1"), relType("officeDocument"), QStringLiteral("ppt/presentation.xml")}}));
    p.add(QStringLiteral("ppt/_rels/presentation.xml.rels"), relationships(presRels));
    p.add(QStringLiteral("ppt/presentation.xml"), xmlPart([&](QXmlStreamWriter& w) {
              declarePresentationNamespaces(w);
              open(w, kPresNs, "presentation", {{"saveSubsetFonts", QStringLiteral("1")}});
              open(w, kPresNs, "sldMasterIdLst");
              open(w, kPresNs, "sldMasterId", {{"id", QStringLiteral("2147483648")}});
              w.writeAttribute(kOfficeRel, QStringLiteral("id"), QStringLiteral("rId1"));
              w.writeEndElement();
              w.writeEndElement();
              if (!slideList.isEmpty()) {
                  open(w, kPresNs, "sldIdLst");
                  for (int i = 0; i < slideList.size(); ++i) {
                      open(w, kPresNs, "sldId", {{"id", QString::number(256 + i)}});
                      w.writeAttribute(kOfficeRel, QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 3));
                      w.writeEndElement();
                  }
                  w.writeEndElement();
              }
              empty(w, kPresNs, "sldSz",
                    {{"cx", emu(slides::kSlideWidth)},
                     {"cy", emu(slides::kSlideHeight)},
                     {"type", QStringLiteral("screen4x3")}});
              empty(w, kPresNs, "notesSz", {{"cx", QStringLiteral("6858000")}, {"cy", QStringLiteral("9144000")}});
              w.writeEndElement();
          }));
    p.add(QStringLiteral("ppt/slideMasters/slideMaster1.xml"), masterPart());
    QList<Relationship> masterRels;
    for (int i = 1; i <= 3; ++i)
        masterRels.append({QStringLiteral("rId%1").arg(i), relType("slideLayout"),
                           QStringLiteral("../slideLayouts/slideLayout%1.xml").arg(i)});
    masterRels.append({QStringLiteral("rId4"), relType("theme"), QStringLiteral("../theme/theme1.xml")});
    p.add(QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"), relationships(masterRels));
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("slideLayout%1.xml").arg(i + 1);
        p.add(QStringLiteral("ppt/slideLayouts/") + name, layoutPart(kLayouts[i]));
        p.add(QStringLiteral("ppt/slideLayouts/_rels/") + name + QStringLiteral(".rels"),
              relationships({{QStringLiteral("rId1"), relType("slideMaster"),
                              QStringLiteral("../slideMasters/slideMaster1.xml")}}));
    }
    p.add(QStringLiteral("ppt/presProps.xml"), xmlPart([](QXmlStreamWriter& w) {
              declarePresentationNamespaces(w);
              empty(w, kPresNs, "presentationPr");
          }));
    p.add(QStringLiteral("ppt/theme/theme1.xml"), themePart());
    for (auto& [name, data] : parts)
        p.add(name, std::move(data));
    return p;
}

} // namespace platform::office
