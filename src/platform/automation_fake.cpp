#include "platform/automation_fake.h"
#include "platform/slide_layouts.h"
#include <QHash>

namespace platform {

void FakePrograms::start(const QString& path, const QStringList& arguments, Show show)
{
    starts << Start{path, arguments, show};
    for (const QString& m : missing)
        if (m.compare(path, Qt::CaseInsensitive) == 0)
            throw AutomationFailure{QStringLiteral("找不到程序 %1").arg(path)};
}

void RecordingAutomation::record(AutomationCall call)
{
    calls << call;
    if (failWhen && failWhen(call))
        throw AutomationFailure{QStringLiteral("%1 失败").arg(call.describe())};
}

void RecordingAutomation::failAt(const QString& member)
{
    auto done = std::make_shared<bool>(false);
    failWhen = [member, done](const AutomationCall& call) {
        if (*done || call.member != member)
            return false;
        return *done = true;
    };
}

QStringList RecordingAutomation::lines() const
{
    QStringList out;
    for (const AutomationCall& c : calls)
        out << c.describe();
    return out;
}

int RecordingAutomation::created(const QString& id) const
{
    int n = 0;
    for (const AutomationCall& c : calls)
        n += c.kind == AutomationCall::Kind::Create && c.member == id;
    return n;
}

namespace {

using K = AutomationCall::Kind;

class RecordingWordBasic final : public WordBasic {
public:
    explicit RecordingWordBasic(RecordingAutomation& log) : log_(log) {}
    void appShow() override { log_.record({K::Method, QStringLiteral("appshow"), {}}); }
    void fileNew() override { log_.record({K::Method, QStringLiteral("filenew"), {}}); }
    void insert(const QString& text) override
    {
        log_.record({K::Method, QStringLiteral("Insert"), {AutoValue::text(text)}});
    }

private:
    RecordingAutomation& log_;
};

class RecordingSpreadsheet final : public Spreadsheet {
public:
    explicit RecordingSpreadsheet(RecordingAutomation& log) : log_(log) {}
    void addWorkbook() override
    {
        log_.record({K::Get, QStringLiteral("Workbooks"), {}});
        log_.record({K::Method, QStringLiteral("Add"), {}});
    }
    void worksheet(const QString& name) override
    {
        log_.record({K::Get, QStringLiteral("Worksheets"), {AutoValue::text(name)}});
    }
    void putValue(const QString& address, const AutoValue& value) override
    {
        log_.record({K::Get, QStringLiteral("Range"), {AutoValue::text(address)}});
        log_.record({K::Put, QStringLiteral("Value"), {value}});
    }
    void setVisible(bool visible) override
    {
        log_.record({K::Get, QStringLiteral("Application"), {}});
        log_.record({K::Put, QStringLiteral("Visible"), {AutoValue::boolean(visible)}});
    }

private:
    RecordingAutomation& log_;
};

// Answers measurements from the layouts' fixed geometry, as a new slide of
// the real program would from its own.
class RecordingPresentation final : public PresentationProgram {
public:
    explicit RecordingPresentation(RecordingAutomation& log) : log_(log) {}
    void setVisible(int triState) override
    {
        log_.record({K::Put, QStringLiteral("Visible"), {AutoValue::int32(triState)}});
    }
    void addPresentation(int withWindow) override
    {
        log_.record({K::Get, QStringLiteral("Presentations"), {}});
        log_.record({K::Method, QStringLiteral("Add"), {AutoValue::int32(withWindow)}});
    }
    int addSlide(int index, int layout) override
    {
        log_.record({K::Get, QStringLiteral("Slides"), {}});
        log_.record({K::Method, QStringLiteral("Add"), {AutoValue::int32(index), AutoValue::int32(layout)}});
        layouts_ << layout;
        return layouts_.size() - 1;
    }
    void setText(int slide, qint16 item, const QString& text) override
    {
        Q_UNUSED(slide);
        item_(item);
        log_.record({K::Get, QStringLiteral("TextFrame"), {}});
        log_.record({K::Get, QStringLiteral("TextRange"), {}});
        log_.record({K::Put, QStringLiteral("Text"), {AutoValue::text(text)}});
    }
    QRectF measureAndDelete(int slide, qint16 item) override
    {
        item_(item);
        QRectF rect;
        const QList<slides::Placeholder>& shapes = slides::placeholders(layouts_.value(slide));
        if (item >= 1 && item <= shapes.size())
            rect = shapes[item - 1].rect;
        log_.record({K::Get, QStringLiteral("Top"), {}});
        log_.record({K::Get, QStringLiteral("Width"), {}});
        log_.record({K::Get, QStringLiteral("Height"), {}});
        log_.record({K::Get, QStringLiteral("Left"), {}});
        log_.record({K::Method, QStringLiteral("Delete"), {}});
        return rect;
    }
    void deleteShape(int slide, qint16 item) override
    {
        Q_UNUSED(slide);
        item_(item);
        log_.record({K::Method, QStringLiteral("Delete"), {}});
    }
    void addOleObject(int slide, float left, float top, float width, float height, const QString& className,
                      const QString& fileName, int displayAsIcon, const QString& iconFileName, int iconIndex,
                      const QString& iconLabel, int link) override
    {
        Q_UNUSED(slide);
        log_.record({K::Get, QStringLiteral("Shapes"), {}});
        log_.record({K::Method,
                     QStringLiteral("AddOLEObject"),
                     {AutoValue::single(left), AutoValue::single(top), AutoValue::single(width),
                      AutoValue::single(height), AutoValue::text(className), AutoValue::text(fileName),
                      AutoValue::int32(displayAsIcon), AutoValue::text(iconFileName), AutoValue::int32(iconIndex),
                      AutoValue::text(iconLabel), AutoValue::int32(link)}});
    }

private:
    void item_(qint16 item)
    {
        log_.record({K::Get, QStringLiteral("Shapes"), {}});
        log_.record({K::Method, QStringLiteral("Item"), {AutoValue::int16(item)}});
    }
    RecordingAutomation& log_;
    QList<int> layouts_;
};

class RecordingBrowser final : public Browser {
public:
    explicit RecordingBrowser(RecordingAutomation& log) : log_(log) {}
    void setVisible(bool visible) override
    {
        log_.record({K::Put, QStringLiteral("Visible"), {AutoValue::boolean(visible)}});
    }

private:
    RecordingAutomation& log_;
};

} // namespace

std::unique_ptr<WordBasic> RecordingAutomation::createWordBasic()
{
    record({K::Create, wordBasicId(), {}});
    return std::make_unique<RecordingWordBasic>(*this);
}

std::unique_ptr<Spreadsheet> RecordingAutomation::createSpreadsheet()
{
    record({K::Create, spreadsheetId(), {}});
    return std::make_unique<RecordingSpreadsheet>(*this);
}

std::unique_ptr<PresentationProgram> RecordingAutomation::createPresentationProgram()
{
    record({K::Create, presentationId(), {}});
    return std::make_unique<RecordingPresentation>(*this);
}

std::unique_ptr<Browser> RecordingAutomation::createBrowser()
{
    record({K::Create, browserId(), {}});
    return std::make_unique<RecordingBrowser>(*this);
}

} // namespace platform
