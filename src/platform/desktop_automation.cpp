/*
 * Turns Windows-style program starts and office automation calls into commands for this desktop.
 * The Word, spreadsheet and presentation objects gather content in memory; their finish() packs it
 * and passes it to DesktopAutomation::deliver, which empties the folder, writes one read-only file
 * and starts a program on it. Content needs an opened document first (fileNew, addWorkbook,
 * addPresentation). Calls that cannot be carried out throw AutomationFailure through fail(), while
 * finish() and deliver return their trouble as text. The automation objects keep references into
 * the DesktopAutomation that made them, so it must outlive them.
 */
#include "platform/desktop_automation.h"
#include "platform/desktop.h"
#include "platform/office_files.h"
#include "platform/slide_layouts.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace platform {

namespace {

// Being [[noreturn]], it ends the calling method, so the code after a check can rely on what was
// checked without an else.
[[noreturn]] void fail(const QString& what)
{
    throw AutomationFailure{what};
}

} // namespace

DesktopPrograms::DesktopPrograms(CommandStarter start) : start_(std::move(start))
{
    // Calling an empty std::function would throw std::bad_function_call, so the default starter
    // fills the gap once, here.
    if (!start_)
        start_ = startCommand;
}

// Explorer with an argument becomes xdg-open on the mapped folder. Anything else, explorer without
// an argument included, gets the command found for path alone; arguments play no part there.
void DesktopPrograms::start(const QString& path, const QStringList& arguments, Show show)
{
    Q_UNUSED(show); // the desktop places the windows itself
    QStringList command;
    if (programKey(path) == QLatin1String("explorer") && !arguments.isEmpty()) {
        FileSystem* fs = services().fileSystem;
        // Asked before mapping, so that the message gives the reason there is no data location.
        // Without a file system the folder stays empty and the next check throws.
        if (fs && !fs->usable())
            fail(noDataLocationText(arguments.first(), fs->unusableReason()));
        const QString folder = fs ? fs->map(arguments.first()) : QString();
        if (folder.isEmpty())
            fail(QStringLiteral("无法打开文件夹 %1").arg(arguments.first()));
        command = {QStringLiteral("xdg-open"), folder};
    } else {
        command = programCommand(path);
    }
    // An empty command counts as NotFound without reaching start_, and failedProgram then names no
    // program in the message.
    const Started started = command.isEmpty() ? Started::NotFound : start_(command);
    if (started != Started::Yes)
        fail(notStartedText(path, failedProgram(started, command)));
}

DesktopAutomation::DesktopAutomation(QString folder, CommandStarter start)
    : folder_(std::move(folder)), start_(std::move(start))
{
    if (!start_)
        start_ = startCommand;
}

// Stops at the first file that cannot be removed; those before it are already gone. Subfolders are
// neither entered nor removed.
QString DesktopAutomation::clearEarlierFiles() const
{
    // Only files (and links, which go without their targets): the folder is
    // the program's own, and nothing else is ever put into it.
    const QFileInfoList earlier =
        QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : earlier) {
        QFile f(file.filePath());
        // Setting permissions follows a link and would change its target, so a link is skipped
        // here and just removed.
        if (!file.isSymLink())
            f.setPermissions(f.permissions() | QFileDevice::WriteOwner); // written read-only below
        if (!f.remove())
            return QStringLiteral("无法删除上次准备的文档 %1：%2")
                .arg(QDir::toNativeSeparators(file.filePath()), f.errorString());
    }
    return QString();
}

// Works in a fixed order and returns at the first trouble: folder, clearing, writing, permissions,
// start. Stem "文档" with extension "docx" gives the file 文档.docx in folder_.
QString DesktopAutomation::deliver(const office::Package& package, const QString& stem, const QString& extension,
                                   const QString& program)
{
    if (folder_.isEmpty())
        return noHomeReason() + QStringLiteral("，本题的文档无处存放，没有准备。");
    if (!QDir().mkpath(folder_))
        return QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(folder_));
    // Comes before the write because the last delivery left its file read-only, possibly under
    // this same name.
    if (const QString trouble = clearEarlierFiles(); !trouble.isEmpty())
        return trouble;
    const QString path = QStringLiteral("%1/%2.%3").arg(folder_, stem, extension);
    QString error;
    if (!package.write(path, &error))
        return error;
    // Read-only, so that a program that opens the file itself rather than a
    // new document made from it asks where to save, too.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    const QStringList command = newDocumentCommand(program, path);
    const Started started = start_(command);
    if (started == Started::Yes)
        return QString();
    // The written file stays in the folder when the start fails, so the message can point to it.
    return documentNotOpenedText(program, path, failedProgram(started, command));
}

namespace {

// Joins inserted texts in call order into one string, adding no separators of its own.
class DesktopWordBasic final : public WordBasic {
public:
    explicit DesktopWordBasic(DesktopAutomation& owner) : owner_(owner) {}
    void appShow() override {}
    void fileNew() override { open_ = true; }
    void insert(const QString& text) override
    {
        if (!open_)
            fail(QStringLiteral("Insert：没有打开的文档"));
        document_ += text;
    }
    QString finish() override
    {
        // With no document opened there is nothing to deliver, and the empty text counts as
        // success.
        if (!open_)
            return QString();
        return owner_.deliver(office::wordDocument(document_), QStringLiteral("文档"), QStringLiteral("docx"),
                              QStringLiteral("winword"));
    }

private:
    DesktopAutomation& owner_;
    bool open_ = false;
    QString document_;
};

class DesktopSpreadsheet final : public Spreadsheet {
public:
    explicit DesktopSpreadsheet(DesktopAutomation& owner) : owner_(owner) {}
    void addWorkbook() override { workbook_ = true; }
    void worksheet(const QString& name) override
    {
        if (!workbook_)
            fail(QStringLiteral("Worksheets：没有打开的工作簿"));
        // A new workbook has the sheets Sheet1 to Sheet3; names compare without case.
        for (int i = 1; i <= 3; ++i)
            if (name.compare(QStringLiteral("Sheet%1").arg(i), Qt::CaseInsensitive) == 0)
                return;
        fail(QStringLiteral("Worksheets：工作簿中没有工作表“%1”").arg(name));
    }
    // The cell is appended after both checks, so a failing call leaves cells_ as it was. A second
    // value for the same address is a second entry, not a replacement.
    void putValue(const QString& address, const AutoValue& value) override
    {
        office::Cell cell;
        if (!workbook_)
            fail(QStringLiteral("Range：没有打开的工作簿"));
        if (!office::parseAddress(address, &cell.column, &cell.row))
            fail(QStringLiteral("Range：“%1”不是单元格地址").arg(address));
        cell.value = value;
        cells_ << cell;
    }
    void setVisible(bool) override {}
    QString finish() override
    {
        if (!workbook_)
            return QString();
        return owner_.deliver(office::workbook(cells_), QStringLiteral("工作簿"), QStringLiteral("xlsx"),
                              QStringLiteral("excel"));
    }

private:
    DesktopAutomation& owner_;
    bool workbook_ = false;
    QList<office::Cell> cells_;
};

// Keeps each slide in two lists that share it: made_ in order of creation, order_ in order of
// display. Adding two slides, both at index 1, gives handles 0 and 1, while order_ holds handle 1
// before handle 0. An edit through a handle therefore shows wherever the slide stands.
class DesktopPresentation final : public PresentationProgram {
public:
    explicit DesktopPresentation(DesktopAutomation& owner) : owner_(owner) {}
    void setVisible(int) override {}
    void addPresentation(int) override { open_ = true; }
    int addSlide(int index, int layout) override
    {
        if (!open_)
            fail(QStringLiteral("Slides.Add：没有打开的演示文稿"));
        if (!slides::known(layout))
            fail(QStringLiteral("Slides.Add：没有版式 %1").arg(layout));
        // Positions count from 1, and one past the end appends: with two slides, 1 to 3 are valid,
        // and 3 inserts at list index 2.
        if (index < 1 || index > order_.size() + 1)
            fail(QStringLiteral("Slides.Add：位置 %1 超出范围").arg(index));
        made_.push_back(std::make_shared<office::Slide>(office::Slide::fromLayout(layout)));
        order_.insert(index - 1, made_.back());
        // The handle is the index in made_, which only grows, so later insertions do not change
        // what it refers to.
        return int(made_.size()) - 1;
    }
    void setText(int slide, qint16 item, const QString& text) override
    {
        office::Shape& s = shape(slide, item);
        // Text goes into title and body placeholders alone; a chart or another placeholder kind
        // throws. New text replaces the old.
        if (s.kind != office::Shape::Kind::Placeholder ||
            (s.placeholder != slides::PlaceholderKind::Title && s.placeholder != slides::PlaceholderKind::Body))
            fail(QStringLiteral("Item(%1).TextFrame：这个形状不能放文字").arg(item));
        s.text = text;
    }
    QRectF measureAndDelete(int slide, qint16 item) override { return takeShape(slide, item).rect; }
    void deleteShape(int slide, qint16 item) override { takeShape(slide, item); }
    void addOleObject(int slide, float left, float top, float width, float height, const QString& className,
                      const QString&, int, const QString&, int, const QString&, int) override
    {
        if (className.compare(QLatin1String("MSGraph.Chart"), Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("AddOLEObject：没有“%1”这种对象").arg(className));
        office::Shape chart;
        chart.kind = office::Shape::Kind::Chart;
        chart.rect = QRectF(left, top, width, height);
        // Appended last, so the chart's item number is the slide's new shape count and earlier
        // items keep theirs.
        slideAt(slide).shapes << chart;
    }
    QString finish() override
    {
        if (!open_)
            return QString();
        // Copies the slides in display order; handles play no part in the written file.
        QList<office::Slide> slides;
        for (const auto& s : order_)
            slides << *s;
        return owner_.deliver(office::presentation(slides), QStringLiteral("演示文稿"), QStringLiteral("pptx"),
                              QStringLiteral("powerpnt"));
    }

private:
    office::Slide& slideAt(int slide)
    {
        if (slide < 0 || slide >= int(made_.size()))
            fail(QStringLiteral("Shapes：没有这张幻灯片"));
        return *made_[slide];
    }
    // Items count from 1, unlike slide handles, which count from 0. The reference points into the
    // slide's shape list, so use it before shapes are added or removed.
    office::Shape& shape(int slide, qint16 item)
    {
        office::Slide& s = slideAt(slide);
        if (item < 1 || item > s.shapes.size())
            fail(QStringLiteral("Shapes.Item(%1)：幻灯片上没有第 %1 个形状").arg(item));
        return s.shapes[item - 1];
    }
    // Removes shape `item` from the slide and returns it.
    office::Shape takeShape(int slide, qint16 item)
    {
        // Called for its range checks: it throws before takeAt can get a bad index.
        shape(slide, item);
        // Later shapes move down by one: after item 2 of 3 is taken, the former item 3 is item 2.
        return made_[slide]->shapes.takeAt(item - 1);
    }
    DesktopAutomation& owner_;
    bool open_ = false;
    std::vector<std::shared_ptr<office::Slide>> made_; // by handle
    QList<std::shared_ptr<office::Slide>> order_;      // as the presentation shows them
};

class DesktopBrowser final : public Browser {
public:
    explicit DesktopBrowser(const CommandStarter& start) : start_(start) {}
    void setVisible(bool visible) override
    {
        if (!visible)
            return;
        // An empty command must stay empty: adding the page to it would make about:blank the
        // program to start.
        QStringList command = programCommand(QStringLiteral("iexplore"));
        // A new window on an empty page, not the browser's home page.
        if (!command.isEmpty() && !command.contains(QLatin1String("about:blank")))
            command << QStringLiteral("about:blank");
        const Started started = command.isEmpty() ? Started::NotFound : start_(command);
        if (started != Started::Yes)
            fail(notStartedText(QStringLiteral("iexplore.exe"), failedProgram(started, command)));
    }

private:
    const CommandStarter& start_;
};

} // namespace

// Objects made here share one folder, so when two are finished in turn, the second delivery
// removes the first one's file.
std::unique_ptr<WordBasic> DesktopAutomation::createWordBasic()
{
    return std::make_unique<DesktopWordBasic>(*this);
}

std::unique_ptr<Spreadsheet> DesktopAutomation::createSpreadsheet()
{
    return std::make_unique<DesktopSpreadsheet>(*this);
}

std::unique_ptr<PresentationProgram> DesktopAutomation::createPresentationProgram()
{
    return std::make_unique<DesktopPresentation>(*this);
}

std::unique_ptr<Browser> DesktopAutomation::createBrowser()
{
    // The browser gets the starter alone, as it writes no document and has no use for deliver.
    return std::make_unique<DesktopBrowser>(start_);
}

} // namespace platform
