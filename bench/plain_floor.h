#pragma once
// A floor: a plain Qt window drawing what a window of the program draws at
// one moment, made from notes of that window (bench/plain_mirror.h takes
// them from the live window). Nothing here uses the program's code, so that
// the notes can be written to a file and drawn by a program of Qt alone
// (bench_floor), and a floor in a process of the benchmark is the same
// window. Every control is a plain Qt widget of its kind, with the place,
// text, face, colours and pictures the program's control had; a control the
// program paints itself is drawn as the picture it painted.
#include <QApplication>
#include <QBackingStore>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <memory>
#include <vector>

namespace plain {

struct Control {
    enum class Kind { Box, Label, Button, Radio, Check, Group, ScrollBar, TextBox, LineBox, List, Combo };
    Kind kind = Kind::Box;
    QString name;
    QRect at;
    QString text;
    QByteArray picture; // PNG, decoded by the floor as it makes the control
    bool scaled = true; // the picture stretched to the control
    QFont font;
    // The colours of its own palette that differ from Qt's for its class,
    // each a pair: colour group * 32 + colour role, then the ARGB colour.
    // None when it has no palette of its own (it takes its parent's).
    bool ownPalette = false;
    QList<quint32> colours;
    bool fill = false;
    bool wrap = false;
    bool checked = false;
    bool readOnly = false;
    int align = 0;
    int frameStyle = 0;
    int orientation = Qt::Vertical;
    int minimum = 0, maximum = 0, value = 0;
    int lineWrap = 0, wordWrap = 0, vertical = 0, horizontal = 0; // a text box's wrapping and scroll bars
    QStringList items;
    int current = -1; // the list's or the drop-down's chosen row
    std::vector<Control> children;
};

struct WindowNotes {
    QString caption;
    QSize size;
    int flags = 0;
    QList<quint32> colours; // as a control's
    QByteArray picture;     // PNG drawn behind every control, at the top-left corner; none when empty
    Control content;        // the window's own controls, as children of a Box
};

// The notes as a stream holds them, so that a program of its own can draw them.
inline QDataStream& operator<<(QDataStream& out, const Control& c)
{
    out << int(c.kind) << c.name << c.at << c.text << c.picture << c.scaled << c.font << c.ownPalette << c.colours
        << c.fill << c.wrap << c.checked << c.readOnly << c.align << c.frameStyle << c.orientation << c.minimum
        << c.maximum << c.value << c.lineWrap << c.wordWrap << c.vertical << c.horizontal << c.items << c.current
        << quint32(c.children.size());
    for (const Control& child : c.children)
        out << child;
    return out;
}

inline QDataStream& operator>>(QDataStream& in, Control& c)
{
    int kind = 0;
    quint32 children = 0;
    in >> kind >> c.name >> c.at >> c.text >> c.picture >> c.scaled >> c.font >> c.ownPalette >> c.colours >> c.fill >>
        c.wrap >> c.checked >> c.readOnly >> c.align >> c.frameStyle >> c.orientation >> c.minimum >> c.maximum >>
        c.value >> c.lineWrap >> c.wordWrap >> c.vertical >> c.horizontal >> c.items >> c.current >> children;
    c.kind = Control::Kind(kind);
    c.children.clear();
    for (quint32 i = 0; i < children && in.status() == QDataStream::Ok; ++i) {
        c.children.emplace_back();
        in >> c.children.back();
    }
    return in;
}

inline QDataStream& operator<<(QDataStream& out, const WindowNotes& n)
{
    return out << n.caption << n.size << n.flags << n.colours << n.picture << n.content;
}

inline QDataStream& operator>>(QDataStream& in, WindowNotes& n)
{
    return in >> n.caption >> n.size >> n.flags >> n.colours >> n.picture >> n.content;
}

constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

// Writes the notes of some windows to `path`; false when it cannot.
inline bool writeNotes(const QString& path, const std::vector<WindowNotes>& windows)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&f);
    out.setVersion(kStreamVersion);
    out << quint32(windows.size());
    for (const WindowNotes& n : windows)
        out << n;
    return out.status() == QDataStream::Ok && f.flush();
}

// The notes written by writeNotes; none when the file cannot be read whole.
inline std::vector<WindowNotes> readNotes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&f);
    in.setVersion(kStreamVersion);
    quint32 count = 0;
    in >> count;
    std::vector<WindowNotes> windows(count);
    for (WindowNotes& n : windows)
        in >> n;
    if (in.status() != QDataStream::Ok)
        return {};
    return windows;
}

inline QPixmap decoded(const QByteArray& png)
{
    QPixmap pixmap;
    pixmap.loadFromData(png, "PNG");
    return pixmap;
}

namespace detail {

// The colours noted put into the widget's palette.
inline void colour(QWidget* w, const QList<quint32>& colours)
{
    QPalette p = QApplication::palette(w);
    for (qsizetype i = 0; i + 1 < colours.size(); i += 2)
        p.setColor(QPalette::ColorGroup(colours[i] / 32), QPalette::ColorRole(colours[i] % 32),
                   QColor::fromRgba(colours[i + 1]));
    w->setPalette(p);
}

template <class Checkable>
QWidget* checkable(const Control& c, QWidget* parent)
{
    auto* b = new Checkable(c.text, parent);
    b->setChecked(c.checked);
    return b;
}

inline QWidget* make(const Control& c, QWidget* parent, bool withTexts)
{
    QWidget* w = nullptr;
    switch (c.kind) {
    case Control::Kind::Box: {
        auto* f = new QFrame(parent);
        f->setFrameStyle(c.frameStyle);
        w = f;
        break;
    }
    case Control::Kind::Label: {
        auto* l = new QLabel(parent);
        if (!c.picture.isEmpty()) {
            l->setPixmap(decoded(c.picture));
            l->setScaledContents(c.scaled);
        } else {
            l->setText(c.text);
        }
        l->setWordWrap(c.wrap);
        l->setAlignment(Qt::Alignment(c.align));
        l->setFrameStyle(c.frameStyle);
        w = l;
        break;
    }
    case Control::Kind::Button: w = new QPushButton(c.text, parent); break;
    case Control::Kind::Radio: w = checkable<QRadioButton>(c, parent); break;
    case Control::Kind::Check: w = checkable<QCheckBox>(c, parent); break;
    case Control::Kind::Group: w = new QGroupBox(c.text, parent); break;
    case Control::Kind::ScrollBar: {
        auto* s = new QScrollBar(Qt::Orientation(c.orientation), parent);
        s->setRange(c.minimum, c.maximum);
        s->setValue(c.value);
        w = s;
        break;
    }
    case Control::Kind::TextBox: {
        auto* t = new QPlainTextEdit(parent);
        t->setReadOnly(c.readOnly);
        t->setLineWrapMode(QPlainTextEdit::LineWrapMode(c.lineWrap));
        t->setWordWrapMode(QTextOption::WrapMode(c.wordWrap));
        t->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(c.vertical));
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(c.horizontal));
        if (withTexts)
            t->setPlainText(c.text);
        w = t;
        break;
    }
    case Control::Kind::LineBox: {
        auto* e = new QLineEdit(c.text, parent);
        e->setReadOnly(c.readOnly);
        w = e;
        break;
    }
    case Control::Kind::List: {
        auto* list = new QListWidget(parent);
        list->addItems(c.items);
        list->setCurrentRow(c.current);
        w = list;
        break;
    }
    case Control::Kind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(c.checked);
        combo->addItems(c.items);
        combo->setCurrentIndex(c.current);
        if (c.checked)
            combo->setEditText(c.text);
        w = combo;
        break;
    }
    }
    w->setObjectName(c.name);
    w->setFont(c.font);
    if (c.ownPalette)
        colour(w, c.colours);
    w->setAutoFillBackground(c.fill);
    w->setGeometry(c.at);
    for (const Control& child : c.children)
        make(child, w, withTexts);
    return w;
}

inline void textBoxTexts(const Control& c, QStringList& texts)
{
    if (c.kind == Control::Kind::TextBox)
        texts << c.text;
    for (const Control& child : c.children)
        textBoxTexts(child, texts);
}

} // namespace detail

// A plain Qt window drawing what the notes say, not shown yet: a top-level
// window of their client size, title-bar boxes and caption that cannot be
// resized. Without `withTexts` its text boxes are left empty, for the window
// made ahead that the click fills (fillTextBoxes).
inline std::unique_ptr<QWidget> makeWindow(const WindowNotes& notes, bool withTexts = true)
{
    auto w = std::make_unique<QWidget>();
    w->setWindowFlags(Qt::WindowFlags(notes.flags) | Qt::Window);
    w->setWindowTitle(notes.caption);
    w->setFixedSize(notes.size);
    detail::colour(w.get(), notes.colours);
    w->setAutoFillBackground(true);
    w->setFont(notes.content.font);
    if (!notes.picture.isEmpty()) {
        auto* behind = new QLabel(w.get());
        behind->setObjectName(QStringLiteral("plain picture behind"));
        const QPixmap picture = decoded(notes.picture);
        behind->setPixmap(picture);
        behind->setGeometry(QRect(QPoint(0, 0), picture.size()));
    }
    for (const Control& child : notes.content.children)
        detail::make(child, w.get(), withTexts);
    return w;
}

// The texts of the notes' text boxes put into the window made from them
// without: what the program's click writes into its window made ahead.
inline void fillTextBoxes(QWidget& window, const WindowNotes& notes)
{
    QStringList texts;
    detail::textBoxTexts(notes.content, texts);
    const QList<QPlainTextEdit*> boxes = window.findChildren<QPlainTextEdit*>();
    for (int i = 0; i < boxes.size() && i < texts.size(); ++i)
        boxes[i]->setPlainText(texts[i]);
}

// What the program's runtime does to a window it makes ahead, done to a
// floor: shown once off the screen (styled, laid out, its pending moves and
// resizes done), drawn into a scratch image (the copies its frames and
// scroll bars are drawn from, its fonts and glyphs ready), hidden; then its
// native window made and the surface it is drawn into written through once.
inline void makeAhead(QWidget& w)
{
    w.setAttribute(Qt::WA_DontShowOnScreen, true);
    w.show();
    {
        QImage scratch(w.size(), QImage::Format_ARGB32_Premultiplied);
        w.render(&scratch);
    }
    w.hide();
    w.setAttribute(Qt::WA_DontShowOnScreen, false);
    w.winId();
    if (QBackingStore* store = w.backingStore()) {
        const QRect all(QPoint(0, 0), w.size());
        store->resize(all.size());
        store->beginPaint(all);
        if (QPaintDevice* surface = store->paintDevice()) {
            QPainter p(surface);
            p.fillRect(all, w.palette().window());
        }
        store->endPaint();
    }
}

// How many controls the notes hold, the window's own content not counted:
// printed so that a reader sees the floor draws more than an empty window.
inline int controlCount(const Control& c)
{
    int n = 0;
    for (const Control& child : c.children)
        n += 1 + controlCount(child);
    return n;
}

} // namespace plain
