#pragma once
#include "platform/services.h"
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// Office and browser automation as the older operation paper drives it: a
// word processor reached through its basic statements, a spreadsheet
// application, a presentation program and a browser window, plus starting a
// program by its full path. Every call either does what it says or throws
// AutomationFailure, which ends the caller's sequence at that call: nothing
// later in it runs, and what earlier calls made stays.
namespace platform {

// A value as it travels through an automation call, with its variant type.
struct AutoValue {
    enum class Kind { Text, Int16, Int32, Single, Double, Bool };
    Kind kind = Kind::Text;
    QVariant value;

    static AutoValue text(const QString& s) { return {Kind::Text, s}; }
    static AutoValue int16(qint16 v) { return {Kind::Int16, QVariant::fromValue(v)}; }
    static AutoValue int32(qint32 v) { return {Kind::Int32, QVariant::fromValue(v)}; }
    static AutoValue single(float v) { return {Kind::Single, QVariant::fromValue(v)}; }
    static AutoValue real(double v) { return {Kind::Double, QVariant::fromValue(v)}; }
    static AutoValue boolean(bool v) { return {Kind::Bool, v}; }

    // "text \"a1\"", "i2 1800", "i4 555094", "r4 126", "r8 12.5", "bool true".
    QString describe() const;
    bool operator==(const AutoValue& other) const { return kind == other.kind && value == other.value; }
};

// One thing asked of an automation object, as a log line shows it.
struct AutomationCall {
    enum class Kind { Create, Method, Get, Put };
    Kind kind = Kind::Method;
    QString member; // the programmatic identifier for a creation
    QList<AutoValue> args;

    // "create word.basic", "call Insert(text \"…\")", "get Range(text \"a1\")", "put Value(i2 1800)".
    QString describe() const;
};

// Why a call failed; its text names the call.
struct AutomationFailure {
    QString what;
};

// The tri-state values of the presentation program's interfaces.
constexpr int msoTrue = -1;
constexpr int msoFalse = 0;

// The programmatic identifiers the objects are created by.
inline QString wordBasicId()
{
    return QStringLiteral("word.basic");
}
inline QString spreadsheetId()
{
    return QStringLiteral("excel.application");
}
inline QString presentationId()
{
    return QStringLiteral("Powerpoint.Application");
}
inline QString browserId()
{
    return QStringLiteral("internetexplorer.Application");
}

class AutomationObject {
public:
    virtual ~AutomationObject() = default;
    // Called once when the caller's sequence ends, after a failure too. What
    // the object built is handed to the candidate here; the text says what
    // went wrong doing so (naming any file left behind), empty when nothing did.
    virtual QString finish() { return QString(); }
};

// "word.basic": show the program, open a new document, insert text at the
// insertion point.
class WordBasic : public AutomationObject {
public:
    virtual void appShow() = 0;
    virtual void fileNew() = 0;
    virtual void insert(const QString& text) = 0;
};

// "excel.application". putValue is `Range(address)` on the application
// followed by `Value` put on its result: the address resolves on the sheet of
// the workbook just added.
class Spreadsheet : public AutomationObject {
public:
    virtual void addWorkbook() = 0;                  // Workbooks, Add
    virtual void worksheet(const QString& name) = 0; // Worksheets(name)
    virtual void putValue(const QString& address, const AutoValue& value) = 0;
    virtual void setVisible(bool visible) = 0; // worksheet's Application, Visible
};

// "Powerpoint.Application", through its typed interfaces. Slides are named by
// the handle addSlide returns; shapes by their 1-based place in the slide's
// collection, passed as 16-bit integers.
class PresentationProgram : public AutomationObject {
public:
    virtual void setVisible(int triState) = 0;
    virtual void addPresentation(int withWindow) = 0;                      // Presentations, Add
    virtual int addSlide(int index, int layout) = 0;                       // Slides, Add
    virtual void setText(int slide, qint16 item, const QString& text) = 0; // Shapes, Item, TextFrame, TextRange, Text
    // Holds Item(item), reads its Top, Width, Height and Left, deletes it.
    virtual QRectF measureAndDelete(int slide, qint16 item) = 0;
    // Holds Item(item) and deletes it.
    virtual void deleteShape(int slide, qint16 item) = 0;
    virtual void addOleObject(int slide, float left, float top, float width, float height, const QString& className,
                              const QString& fileName, int displayAsIcon, const QString& iconFileName, int iconIndex,
                              const QString& iconLabel, int link) = 0;
};

// "internetexplorer.Application".
class Browser : public AutomationObject {
public:
    virtual void setVisible(bool visible) = 0;
};

class AutomationService {
public:
    virtual ~AutomationService() = default;
    // Each creation makes a new object; none is ever reused.
    virtual std::unique_ptr<WordBasic> createWordBasic() = 0;
    virtual std::unique_ptr<Spreadsheet> createSpreadsheet() = 0;
    virtual std::unique_ptr<PresentationProgram> createPresentationProgram() = 0;
    virtual std::unique_ptr<Browser> createBrowser() = 0;
};

// Starting a program by its full Windows path, with arguments and a window style.
class ProgramService {
public:
    virtual ~ProgramService() = default;
    // Throws AutomationFailure when nothing could be started.
    virtual void start(const QString& path, const QStringList& arguments, Show show) = 0;
};

} // namespace platform
