#include "platform/desktop.h"
#include "platform/this_system.h"
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
int openBoxes = 0;
// Set once the run has ended: no box shows after that.
bool modalsEnded = false;
QList<std::function<void()>>& waitingForNoBox()
{
    static QList<std::function<void()>> waiting;
    return waiting;
}
QList<QPointer<QDialog>>& shownBoxes()
{
    static QList<QPointer<QDialog>> shown;
    return shown;
}
} // namespace

bool modalOpen()
{
    return openBoxes > 0;
}

void endModals()
{
    modalsEnded = true;
    for (const QPointer<QDialog>& box : std::as_const(shownBoxes()))
        if (box)
            box->done(QDialog::Rejected);
}

void afterModals(std::function<void()> f)
{
    if (openBoxes > 0)
        waitingForNoBox() << std::move(f);
    else
        f();
}

void runModal(QDialog& box)
{
    if (modalsEnded)
        return;
    box.setWindowModality(Qt::ApplicationModal);
    QWidget* owner = QApplication::activeWindow();
    if (owner && owner != &box && owner->windowHandle()) {
        // The native window is made now so that it can be tied to the
        // owner's: the box opens centred over it and stays above it. The tie
        // is a weak one and goes quietly with the owner.
        box.winId();
        if (QWindow* window = box.windowHandle())
            window->setTransientParent(owner->windowHandle());
    }
    ++openBoxes;
    shownBoxes() << &box;
    box.exec();
    shownBoxes().removeOne(&box);
    if (--openBoxes == 0) {
        // What waited for the boxes may open one itself: it waits again.
        const QList<std::function<void()>> waiting = std::exchange(waitingForNoBox(), {});
        for (const auto& f : waiting)
            f();
    }
}

namespace {

// Where a path that starts at text[at] ends, or -1 where none starts there:
// a Windows path (a drive letter, ":" and "\\") or a path on this computer
// ("/" or "~/" after a space or at the start of a line). It runs over the
// names a message writes (see shown()): a name in double quotes, escapes and
// all, to its closing quote, and a space only where the path goes on after
// it, to another separator before the end of the words. It ends at a line's
// end and at the full-width punctuation that messages put after a path.
qsizetype pathEnd(const QString& text, qsizetype at)
{
    const auto startOfWord = [&](qsizetype i) { return i == 0 || text.at(i - 1).isSpace(); };
    const auto ascii = [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); };
    QChar separator;
    if (at + 2 < text.size() && ascii(text.at(at)) && text.at(at).isLetter() && text.at(at + 1) == u':' &&
        text.at(at + 2) == u'\\' && (at == 0 || !ascii(text.at(at - 1))))
        separator = u'\\';
    else if (startOfWord(at) && ((text.mid(at, 2) == QStringLiteral("~/")) ||
                                 (text.at(at) == u'/' && at + 1 < text.size() && !text.at(at + 1).isSpace())))
        separator = u'/';
    else
        return -1;
    const auto ends = [](QChar c) {
        return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029) ||
               QStringView(u"（）：，。；、！？").contains(c);
    };
    qsizetype i = at;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (ends(c))
            break;
        if (c == u'"') {
            // A quote the line does not close is no name's.
            qsizetype k = i + 1;
            for (; k < text.size() && text.at(k) != u'"' && text.at(k) != u'\r' && text.at(k) != u'\n'; ++k)
                if (text.at(k) == u'\\')
                    ++k;
            if (k >= text.size() || text.at(k) != u'"')
                break;
            i = k + 1;
            continue;
        }
        if (c.isSpace()) {
            qsizetype k = i + 1;
            while (k < text.size() && !text.at(k).isSpace() && !ends(text.at(k)) && text.at(k) != separator)
                ++k;
            if (k >= text.size() || text.at(k) != separator)
                break;
        }
        ++i;
    }
    while (i > at && text.at(i - 1).isSpace())
        --i;
    return i;
}

constexpr QChar kWordJoiner(0x2060);

// The text of a message with a word joiner (U+2060, which is not seen)
// between each two characters of every path in it, and a no-break space for
// each of its spaces: a line of the message box breaks nowhere inside a
// path, neither after "c:" nor between two CJK characters of a name, nor at
// a space within a name.
QString withUnbreakablePaths(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype end = pathEnd(text, i);
        if (end < 0) {
            out += text.at(i++);
            continue;
        }
        for (qsizetype k = i; k < end; ++k) {
            if (k > i && !text.at(k).isLowSurrogate())
                out += kWordJoiner;
            // A line breaks at a space whatever joins it: a no-break space
            // reads the same, and a name never shows one as it is (see
            // shown()).
            out += text.at(k) == u' ' ? QChar(QChar::Nbsp) : text.at(k);
        }
        i = end;
    }
    return out;
}

// What is copied from a box, to the clipboard or to the desktop's selection
// (the text selected in it, or the whole box where the platform copies
// that), is its text as the message has it: without the word joiners and
// the no-break spaces of its paths, so that a path pasted into a file
// manager or a shell names its folder. Only what this program copied is
// changed: what the platform says it owns, or else exactly what the box has
// selected.
void copyWithoutJoiners(QMessageBox& box)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &box, [&box, clipboard](QClipboard::Mode mode) {
        const QString copied = clipboard->text(mode);
        if (!copied.contains(kWordJoiner) && !copied.contains(QChar(QChar::Nbsp)))
            return;
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const bool owned = mode == QClipboard::Clipboard   ? clipboard->ownsClipboard()
                           : mode == QClipboard::Selection ? clipboard->ownsSelection()
                                                           : clipboard->ownsFindBuffer();
        const auto spaced = [](QString text) { return text.replace(QChar(QChar::Nbsp), u' '); };
        const bool selected =
            label && label->hasSelectedText() &&
            spaced(label->selectedText()).replace(QChar(QChar::ParagraphSeparator), u'\n') == spaced(copied);
        if (owned || selected)
            clipboard->setText(spaced(copied).remove(kWordJoiner), mode);
    });
}

} // namespace

Answer DesktopMessageBox::show(const MessageRequest& request)
{
    QMessageBox box;
    box.setWindowTitle(request.title);
    box.setText(withUnbreakablePaths(request.text));
    copyWithoutJoiners(box);
    switch (request.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (request.buttons) {
    case Buttons::Ok: box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole); break;
    case Buttons::OkCancel: {
        auto* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        box.setDefaultButton(ok);
        break;
    }
    case Buttons::YesNo: {
        auto* yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        break;
    }
    }
    runModal(box);
    const auto role = box.buttonRole(box.clickedButton());
    switch (request.buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return role == QMessageBox::AcceptRole ? Answer::Ok : Answer::Cancel;
    case Buttons::YesNo: return role == QMessageBox::YesRole ? Answer::Yes : Answer::No;
    }
    return Answer::Ok;
}

// Arguments always go as a list, never through a shell: paths hold
// parentheses and Chinese text.
Started startCommand(const QStringList& command)
{
    if (command.isEmpty())
        return Started::NotFound;
    const QString executable = QStandardPaths::findExecutable(command.first());
    if (executable.isEmpty())
        return Started::NotFound; // nothing installed for it
    return startProgram(executable, command) ? Started::Yes : Started::Failed;
}

QString failedProgram(Started started, const QStringList& command)
{
    return started == Started::Failed && !command.isEmpty() ? command.first() : QString();
}

DesktopExplorer::DesktopExplorer(std::function<Started(const QStringList&)> start) : start_(std::move(start))
{
    if (!start_)
        start_ = startCommand;
}

bool DesktopExplorer::run(const QString& commandLine, FolderContents contents)
{
    const QString path = explorerPath(commandLine);
    if (path.isEmpty())
        return false;
    FileSystem* fs = services().fileSystem;
    if (fs && !fs->usable()) {
        // Nothing the candidate could create would be found: say why.
        services().messageBox->show(
            {noDataLocationText(path, fs->unusableReason()), QStringLiteral("提示"), Buttons::Ok, Icon::Information});
        return false;
    }
    const QString local = fs ? fs->map(path) : QString();
    const QString shown = fs ? fs->withPlaceHere(path) : path;
    if (local.isEmpty() || !QFileInfo(local).isDir()) {
        // A folder of answers is not the candidate's to make and fill.
        const QString text = contents == FolderContents::Answers
                                 ? QStringLiteral("找不到文件夹：%1\r\n答案文件夹不在这里，无法查看答案。")
                                 : QStringLiteral("找不到文件夹：%1\r\n这个文件夹还不存在，请先建立它并放入练习素材。");
        services().messageBox->show({text.arg(shown), QStringLiteral("提示"), Buttons::Ok, Icon::Information});
        return false;
    }
    QString failed;
    if (showFolder(path, local, &failed))
        return true;
    services().messageBox->show(
        {notStartedText(QStringLiteral("explorer.exe"), failed) + QStringLiteral("\r\n要打开的文件夹：%1").arg(shown),
         QStringLiteral("提示"), Buttons::Ok, Icon::Information});
    return false;
}

} // namespace platform
