#pragma once
// Small starting documents for the open button's tests: the entries the
// paper quotes word for word (set 3 question 17, set 4 questions 22 to 23
// and 27, set 5 question 26) and a few short ones of the same shapes, kept
// in starting_fixture.json as one file name -> file content table.
#include "legacy/data/starting_documents.h"
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace fixture {

// The fixture's files, with some replaced or added (bytes) or taken away (an
// empty value).
inline legacy::StartingDocuments::Reader reader(const QHash<QString, QByteArray>& changes = {})
{
    QFile f(QStringLiteral(TRAINER_TEST_SUPPORT_DIR "/starting_fixture.json"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("starting_fixture.json is missing");
    const QJsonObject files = QJsonDocument::fromJson(f.readAll()).object();
    return [files, changes](const QString& name) -> std::optional<QByteArray> {
        if (changes.contains(name)) {
            if (changes.value(name).isEmpty())
                return std::nullopt;
            return changes.value(name);
        }
        if (!files.contains(name))
            return std::nullopt;
        return QJsonDocument(files.value(name).toObject()).toJson();
    };
}

inline legacy::StartingDocuments& documents()
{
    static legacy::StartingDocuments docs(reader(), QStringLiteral("fixture"));
    return docs;
}

} // namespace fixture
