#pragma once
// Reading back the Office Open XML files the desktop automation writes: the
// package's parts through libzip, each checked to be well-formed XML, and the
// package's own bookkeeping (content types, relationships) checked whole.
#include <QDir>
#include <QFile>
#include <QMap>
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
    if (!z)
        return out;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        QByteArray data(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (f) {
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
        out.insert(QString::fromUtf8(st.name), data);
    }
    zip_close(z);
    return out;
}

// Elements of a part with the given local name, each with its attributes by
// qualified name ("r:id") and its text when it holds text.
struct Element {
    QMap<QString, QString> attributes;
    QString text;
};
inline QList<Element> elements(const QByteArray& xml, const QString& localName)
{
    QList<Element> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == localName) {
            Element e;
            for (const QXmlStreamAttribute& a : r.attributes())
                e.attributes.insert(a.qualifiedName().toString(), a.value().toString());
            out << e;
            if (r.readNext() == QXmlStreamReader::Characters)
                out.last().text = r.text().toString();
        }
    }
    return out;
}

inline QString resolve(const QString& sourcePart, const QString& target)
{
    const QString folder = sourcePart.contains(QLatin1Char('/')) ? sourcePart.section(QLatin1Char('/'), 0, -2) : QString();
    return QDir::cleanPath(folder.isEmpty() ? target : folder + QLatin1Char('/') + target);
}

// The package's rules: parts well formed, every part typed, every override and
// relationship target present.
inline void verifyWellFormed(const QMap<QString, QByteArray>& parts)
{
    QVERIFY(parts.contains(QStringLiteral("[Content_Types].xml")));
    QVERIFY(parts.contains(QStringLiteral("_rels/.rels")));
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        QXmlStreamReader r(it.value());
        while (!r.atEnd())
            r.readNext();
        QVERIFY2(!r.hasError(), qPrintable(it.key() + QStringLiteral(": ") + r.errorString()));
    }
    const QByteArray types = parts.value(QStringLiteral("[Content_Types].xml"));
    QSet<QString> overrides, defaults;
    for (const Element& e : elements(types, QStringLiteral("Override"))) {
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
        QVERIFY2(overrides.contains(name) || defaults.contains(name.section(QLatin1Char('.'), -1)),
                 qPrintable(QStringLiteral("no content type: ") + name));
        if (!name.endsWith(QLatin1String(".rels")))
            continue;
        // "a/_rels/b.xml.rels" describes "a/b.xml".
        const QString source = name == QLatin1String("_rels/.rels")
                                   ? QString()
                                   : QString(name).remove(QStringLiteral("_rels/")).chopped(5);
        QVERIFY2(source.isEmpty() || parts.contains(source), qPrintable(QStringLiteral("relations of nothing: ") + name));
        for (const Element& rel : elements(it.value(), QStringLiteral("Relationship"))) {
            const QString target = resolve(source, rel.attributes.value(QStringLiteral("Target")));
            QVERIFY2(parts.contains(target), qPrintable(name + QStringLiteral(" points at a missing ") + target));
        }
    }
}

// The target of relationship id in the relationships of part.
inline QString target(const QMap<QString, QByteArray>& parts, const QString& part, const QString& id)
{
    const QString rels = part.section(QLatin1Char('/'), 0, -2) + QStringLiteral("/_rels/") +
                         part.section(QLatin1Char('/'), -1) + QStringLiteral(".rels");
    for (const Element& rel : elements(parts.value(rels), QStringLiteral("Relationship")))
        if (rel.attributes.value(QStringLiteral("Id")) == id)
            return resolve(part, rel.attributes.value(QStringLiteral("Target")));
    return QString();
}

} // namespace package
