#pragma once
#include <QByteArray>
#include <QString>

// The program's own web site, from the one base address in
// content/shell/site.json: the demonstrations lie below it, the main menu
// shows and opens it, and the contact mail goes to a mailbox of its domain.
namespace site {

// What site.json holds: the base address and the mailbox name.
struct Settings {
    QString site;
    QString mailbox;
};
// Reads site.json; a fault is a content::Fault naming the file and field.
Settings parse(const QByteArray& json, const QString& fileName);

// The base address, ending in '/'.
QString address();
// Its host, as the main menu shows it: "www.example.com".
QString host();
// The page of a demonstration below the base address.
QString page(const QString& path);
// The contact mail address at the site's domain (its host without "www.").
QString mailAddress();

} // namespace site
