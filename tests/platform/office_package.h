/*
 * Unpacks a zip package into a map from part name to bytes, and then answers every question from
 * that map without going back to the file. Relationship targets are resolved to names in the same
 * form as the map's keys, so checking that a target exists is a plain lookup. Two checkers work on
 * the map: one fails the running Qt test at the first broken rule, the other gathers all faults as
 * text and goes on to what a document, workbook or presentation needs. Nothing is kept between
 * calls, so a caller reads the parts once and passes them to whichever helpers it wants.
 */
#pragma once
// Reading back the Office Open XML files the desktop automation writes: the
// package's parts through libzip, each checked to be well-formed XML, and the
// package's own bookkeeping (content types, relationships) checked whole.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>
#include <zip.h>

namespace package {

// Every part of the zip file at path, by name; empty when it cannot be read.
inline QMap<QString, QByteArray> parts(const QString& path)
{
    QMap<QString, QByteArray> out;
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    // A file that cannot be opened gives an empty map, which both checkers then report as lacking
    // [Content_Types].xml.
    if (!z)
        return out;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // The buffer takes the entry's unpacked size up front. An entry that cannot be opened
        // keeps these zero bytes and is still inserted below, so its name stays known.
        QByteArray data(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (f) {
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
        // The name is copied into a QString here, before zip_close ends the life of the archive's
        // own strings. Should two entries share a name, the later one replaces the earlier.
        out.insert(QString::fromUtf8(st.name), data);
    }
    zip_close(z);
    return out;
}

// Elements of a part with the given local name, each with its attributes by
// qualified name ("r:id") and its text when it holds text.
struct Element {
    QMap<QString, QString> attributes;
    // Stays empty unless characters come directly after the start tag.
    QString text;
};
inline QList<Element> elements(const QByteArray& xml, const QString& localName)
{
    QList<Element> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        // name() is the local name, so the prefix a part happens to use plays no role: "w:t" and
        // "t" both match "t".
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == localName) {
            Element e;
            for (const QXmlStreamAttribute& a : r.attributes())
                e.attributes.insert(a.qualifiedName().toString(), a.value().toString());
            // Stored before the reader moves on, because the text, if there is one, is the token
            // after the start tag and is added to the stored copy.
            out << e;
            if (r.readNext() == QXmlStreamReader::Characters)
                out.last().text = r.text().toString();
        }
    }
    return out;
}

// Takes target as relative to the folder of sourcePart and folds the "..": from
// "ppt/slides/slide1.xml", "../slideLayouts/slideLayout1.xml" becomes
// "ppt/slideLayouts/slideLayout1.xml".
inline QString resolve(const QString& sourcePart, const QString& target)
{
    const QString folder =
        sourcePart.contains(QLatin1Char('/')) ? sourcePart.section(QLatin1Char('/'), 0, -2) : QString();
    // With no folder the target stands alone. Joining it with a slash would give
    // "/word/document.xml", which is not how the map names its parts.
    return QDir::cleanPath(folder.isEmpty() ? target : folder + QLatin1Char('/') + target);
}

// The package's rules: parts well formed, every part typed, every override and
// relationship target present.
inline void verifyWellFormed(const QMap<QString, QByteArray>& parts)
{
    // QVERIFY returns from this function only, so the calling test runs on after a failure unless
    // it asks QTest::currentTestFailed().
    QVERIFY(parts.contains(QStringLiteral("[Content_Types].xml")));
    QVERIFY(parts.contains(QStringLiteral("_rels/.rels")));
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        QXmlStreamReader r(it.value());
        while (!r.atEnd())
            r.readNext();
        // atEnd() also turns true on a parse error, so only this check after the loop tells a
        // finished part from a broken one. No part is exempt: an image in the package would fail
        // here.
        QVERIFY2(!r.hasError(), qPrintable(it.key() + QStringLiteral(": ") + r.errorString()));
    }
    const QByteArray types = parts.value(QStringLiteral("[Content_Types].xml"));
    QSet<QString> overrides, defaults;
    for (const Element& e : elements(types, QStringLiteral("Override"))) {
        // PartName starts with a slash and the map's keys do not: "/word/document.xml" is looked
        // up as "word/document.xml".
        const QString part = e.attributes.value(QStringLiteral("PartName")).mid(1);
        QVERIFY2(parts.contains(part), qPrintable(QStringLiteral("typed but missing: ") + part));
        overrides.insert(part);
    }
    for (const Element& e : elements(types, QStringLiteral("Default")))
        defaults.insert(e.attributes.value(QStringLiteral("Extension")));
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        const QString& name = it.key();
        if (name == QLatin1String("[Content_Types].xml"))
            continue;
        // A Default goes by what follows the last dot, so "word/_rels/document.xml.rels" needs one
        // for "rels" unless it has its own Override.
        QVERIFY2(overrides.contains(name) || defaults.contains(name.section(QLatin1Char('.'), -1)),
                 qPrintable(QStringLiteral("no content type: ") + name));
        if (!name.endsWith(QLatin1String(".rels")))
            continue;
        // "a/_rels/b.xml.rels" describes "a/b.xml".
        const QString source = name == QLatin1String("_rels/.rels")
                                   ? QString()
                                   : QString(name).remove(QStringLiteral("_rels/")).chopped(5);
        // An empty source stands for the package itself, which is not a part and so cannot be
        // looked up.
        QVERIFY2(source.isEmpty() || parts.contains(source),
                 qPrintable(QStringLiteral("relations of nothing: ") + name));
        for (const Element& rel : elements(it.value(), QStringLiteral("Relationship"))) {
            const QString target = resolve(source, rel.attributes.value(QStringLiteral("Target")));
            QVERIFY2(parts.contains(target), qPrintable(name + QStringLiteral(" points at a missing ") + target));
        }
    }
}

// What a package must hold to be a document of its kind, beyond the rules
// every package follows: each fault found, as a line naming the part.
enum class Format { Document, Workbook, Presentation };

namespace detail {

// Attributes are matched by this namespace and not by the prefix "r", which a part is free to name
// otherwise.
const QString kOfficeRelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kContentTypeStem = QStringLiteral("application/vnd.openxmlformats-officedocument.");

// Goes from a part to the part holding its relationships: "ppt/slides/slide1.xml" gives
// "ppt/slides/_rels/slide1.xml.rels", and an empty name, meaning the package, gives "_rels/.rels".
inline QString relsOf(const QString& part)
{
    if (part.isEmpty())
        return QStringLiteral("_rels/.rels");
    const QString folder =
        part.contains(QLatin1Char('/')) ? part.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') : QString();
    return folder + QStringLiteral("_rels/") + part.section(QLatin1Char('/'), -1) + QStringLiteral(".rels");
}

struct Rel {
    QString id;
    QString type;   // the last word of the type ("slide", "presProps")
    QString target; // resolved part name
};

// A source without a relationship part gives an empty list, since the lookup then yields empty
// bytes with no elements in them.
inline QList<Rel> relsFrom(const QMap<QString, QByteArray>& parts, const QString& source)
{
    QList<Rel> out;
    for (const Element& e : elements(parts.value(relsOf(source)), QStringLiteral("Relationship"))) {
        // An external target, such as a web page, is not a part, so resolving it to a part name
        // would make no sense.
        if (e.attributes.value(QStringLiteral("TargetMode")) == QLatin1String("External"))
            continue;
        out << Rel{e.attributes.value(QStringLiteral("Id")),
                   e.attributes.value(QStringLiteral("Type")).section(QLatin1Char('/'), -1),
                   resolve(source, e.attributes.value(QStringLiteral("Target")))};
    }
    return out;
}

} // namespace detail

// Every rule of the package, gathered rather than stopping at the first:
// every part parses; every part has a content type (a Default by extension
// or an Override), and every Override names a part; every relationship
// part describes a part that exists, its ids are unique and its targets
// exist; every attribute in the relationships namespace (r:id, r:embed, ...)
// names a relationship of its part; and the parts the format requires are
// there, with their content types.
inline QStringList structuralFaults(const QMap<QString, QByteArray>& parts, Format format)
{
    using namespace detail;
    QStringList faults;
    // Reported alone, because without the content types each remaining part would be listed as
    // untyped too.
    if (!parts.contains(QStringLiteral("[Content_Types].xml")))
        return {QStringLiteral("no [Content_Types].xml")};
    // Content types.
    QMap<QString, QString> overrides, defaults;
    const QByteArray types = parts.value(QStringLiteral("[Content_Types].xml"));
    for (const Element& e : elements(types, QStringLiteral("Override"))) {
        const QString part = e.attributes.value(QStringLiteral("PartName")).mid(1);
        if (!parts.contains(part))
            faults << QStringLiteral("content type for a missing part: ") + part;
        overrides.insert(part, e.attributes.value(QStringLiteral("ContentType")));
    }
    // Extensions are lowered here and again in typeOf, so a Default for "XML" covers "sheet1.xml".
    for (const Element& e : elements(types, QStringLiteral("Default")))
        defaults.insert(e.attributes.value(QStringLiteral("Extension")).toLower(),
                        e.attributes.value(QStringLiteral("ContentType")));
    // An Override wins over the Default for the extension, which is how one .xml part can be a
    // worksheet and another a theme. An empty result means the part has no type.
    const auto typeOf = [&](const QString& part) {
        return overrides.contains(part) ? overrides.value(part)
                                        : defaults.value(part.section(QLatin1Char('.'), -1).toLower());
    };
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        const QString& name = it.key();
        QXmlStreamReader r(it.value());
        while (!r.atEnd())
            r.readNext();
        if (r.hasError())
            faults << name + QStringLiteral(" does not parse: ") + r.errorString();
        if (name != QLatin1String("[Content_Types].xml") && typeOf(name).isEmpty())
            faults << QStringLiteral("no content type: ") + name;
    }
    // Relationships, and the ids the parts use.
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        const QString& name = it.key();
        if (name.endsWith(QLatin1String(".rels"))) {
            const QString source = name == QLatin1String("_rels/.rels")
                                       ? QString()
                                       : QString(name).remove(QStringLiteral("_rels/")).chopped(5);
            if (!source.isEmpty() && !parts.contains(source))
                faults << QStringLiteral("relationships of a missing part: ") + name;
            QSet<QString> ids;
            // For "a/_rels/b.xml.rels" the source is "a/b.xml", from which relsFrom builds this
            // same name again, so the relationships read are those of the part at hand.
            for (const Rel& rel : relsFrom(parts, source)) {
                if (ids.contains(rel.id))
                    faults << name + QStringLiteral(" repeats the id ") + rel.id;
                ids.insert(rel.id);
                if (!parts.contains(rel.target))
                    faults << name + QStringLiteral(" points at a missing ") + rel.target;
            }
            continue;
        }
        if (name == QLatin1String("[Content_Types].xml"))
            continue;
        QSet<QString> ids;
        for (const Rel& rel : relsFrom(parts, name))
            ids.insert(rel.id);
        QXmlStreamReader r(it.value());
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The three-argument arg() below fills all places at once, so a "%1" inside an
            // attribute's value is left as it is.
            for (const QXmlStreamAttribute& a : r.attributes())
                if (a.namespaceUri() == kOfficeRelNs && !ids.contains(a.value().toString()))
                    faults << QStringLiteral("%1: %2=\"%3\" names no relationship")
                                  .arg(name, a.qualifiedName().toString(), a.value().toString());
        }
    }
    // The parts the format requires, found by relationship from the package.
    const auto related = [&](const QString& source, const QString& type) {
        QList<Rel> out;
        for (const Rel& rel : relsFrom(parts, source))
            if (rel.type == type)
                out << rel;
        return out;
    };
    // Notes a fault when source has no relationship of the type, or not exactly as many as asked;
    // -1 accepts one or more. The targets are returned even after a fault, so the caller can go on
    // checking below them.
    const auto require = [&](const QString& source, const QString& type, const QString& contentType, int exactly = -1) {
        const QList<Rel> found = related(source, type);
        if (found.isEmpty() || (exactly >= 0 && found.size() != exactly))
            faults << QStringLiteral("%1 has %2 %3 relationship(s)")
                          .arg(source.isEmpty() ? QStringLiteral("the package") : source)
                          .arg(found.size())
                          .arg(type);
        QStringList targets;
        for (const Rel& rel : found) {
            targets << rel.target;
            // A missing target is skipped because the relationship loop above has already reported
            // it.
            if (parts.contains(rel.target) && typeOf(rel.target) != kContentTypeStem + contentType)
                faults << rel.target + QStringLiteral(" has the content type ") + typeOf(rel.target);
        }
        return targets;
    };
    const QStringList main =
        require(QString(), QStringLiteral("officeDocument"),
                format == Format::Document   ? QStringLiteral("wordprocessingml.document.main+xml")
                : format == Format::Workbook ? QStringLiteral("spreadsheetml.sheet.main+xml")
                                             : QStringLiteral("presentationml.presentation.main+xml"),
                1);
    // The checks that follow all start from the main part, so with none or several there is
    // nothing definite to start from.
    if (main.size() != 1)
        return faults;
    const QString root = main.first();
    if (format == Format::Workbook) {
        const QStringList sheets =
            require(root, QStringLiteral("worksheet"), QStringLiteral("spreadsheetml.worksheet+xml"));
        const QList<Element> listed = elements(parts.value(root), QStringLiteral("sheet"));
        // Compares counts only: a workbook listing 3 sheets with 2 worksheet relationships is a
        // fault. Whether each r:id is known was settled in the loop above.
        if (listed.size() != sheets.size())
            faults << QStringLiteral("%1 lists %2 sheets for %3 sheet parts")
                          .arg(root)
                          .arg(listed.size())
                          .arg(sheets.size());
    } else if (format == Format::Presentation) {
        require(root, QStringLiteral("presProps"), QStringLiteral("presentationml.presProps+xml"), 1);
        const QStringList masters =
            require(root, QStringLiteral("slideMaster"), QStringLiteral("presentationml.slideMaster+xml"));
        // Follows the chain down: each master needs one theme and at least one layout, and each
        // layout must itself relate to exactly one master.
        for (const QString& master : masters) {
            require(master, QStringLiteral("theme"), QStringLiteral("theme+xml"), 1);
            for (const QString& layout :
                 require(master, QStringLiteral("slideLayout"), QStringLiteral("presentationml.slideLayout+xml")))
                require(layout, QStringLiteral("slideMaster"), QStringLiteral("presentationml.slideMaster+xml"), 1);
        }
        // Uses related and not require, because a presentation without slides is accepted, and
        // require reports an empty result as a fault. The "sldId" count must still agree, so 0
        // listed and 0 related passes while 2 and 1 does not.
        const QList<Rel> slides = related(root, QStringLiteral("slide"));
        if (elements(parts.value(root), QStringLiteral("sldId")).size() != slides.size())
            faults << root + QStringLiteral(" lists its slides and relates others");
        if (!slides.isEmpty())
            for (const QString& slide :
                 require(root, QStringLiteral("slide"), QStringLiteral("presentationml.slide+xml")))
                require(slide, QStringLiteral("slideLayout"), QStringLiteral("presentationml.slideLayout+xml"), 1);
    }
    return faults;
}

// The match is case-sensitive, and any other ending counts as a presentation, so a caller should
// pass only names of the three kinds.
inline Format formatOf(const QString& file)
{
    return file.endsWith(QLatin1String(".docx"))   ? Format::Document
           : file.endsWith(QLatin1String(".xlsx")) ? Format::Workbook
                                                   : Format::Presentation;
}

// The target of relationship id in the relationships of part.
inline QString target(const QMap<QString, QByteArray>& parts, const QString& part, const QString& id)
{
    // Expects part to lie in a folder: "ppt/slides/slide1.xml" leads to
    // "ppt/slides/_rels/slide1.xml.rels".
    const QString rels = part.section(QLatin1Char('/'), 0, -2) + QStringLiteral("/_rels/") +
                         part.section(QLatin1Char('/'), -1) + QStringLiteral(".rels");
    for (const Element& rel : elements(parts.value(rels), QStringLiteral("Relationship")))
        if (rel.attributes.value(QStringLiteral("Id")) == id)
            return resolve(part, rel.attributes.value(QStringLiteral("Target")));
    // Reached when the id is unknown and also when part has no relationships at all; the null
    // string does not tell the two apart.
    return QString();
}

} // namespace package
