#pragma once
// A plain Qt copy of what a window of the program draws at one moment, for
// the floor a benchmark sets a window against when that window is too large
// to write out by hand: every control on screen is noted once -- before any
// timing -- as plain data (its Qt kind, place, text, picture, face, colours,
// alignment, range), and the floor makes a window of plain Qt widgets from
// those notes, the same client size, caption and controls, drawn by Qt alone
// with none of this program's code; its pictures are kept as PNG data that
// the floor decodes as it makes its window, as the program loads its own. The program's own paint code (its
// pictures' scaling, its card buttons' colours, its circles and rules) is
// stood in for by the Qt widget nearest to it: a label, a button, a frame.
#include "common/forms/controls.h"
#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
    QByteArray picture; // PNG, decoded by the floor as a plain program loads its pictures
    QFont font;
    QPalette palette;
    bool fill = false;
    bool wrap = false;
    bool checked = false;
    Qt::Alignment align;
    int frameStyle = 0;
    Qt::Orientation orientation = Qt::Vertical;
    int minimum = 0, maximum = 0, value = 0;
    QStringList items;
    std::vector<Control> children;
};

struct WindowNotes {
    QString caption;
    QSize size;
    QPalette palette;
    Control content; // the window's own controls, as children of a Box
};

namespace detail {

inline Control note(const QWidget* w)
{
    Control c;
    c.name = w->objectName();
    c.at = w->geometry();
    c.font = w->font();
    c.palette = w->palette();
    c.fill = w->autoFillBackground();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        c.kind = Control::Kind::Label;
        c.text = l->text();
        const auto* picture = qobject_cast<const Picture*>(w);
        const QImage image = picture ? picture->image() : l->pixmap().toImage();
        if (!image.isNull()) {
            QBuffer png(&c.picture);
            png.open(QIODevice::WriteOnly);
            image.save(&png, "PNG");
        }
        c.wrap = l->wordWrap();
        c.align = l->alignment();
        c.frameStyle = l->frameStyle();
    } else if (auto* r = qobject_cast<const QRadioButton*>(w)) {
        c.kind = Control::Kind::Radio;
        c.text = r->text();
        c.checked = r->isChecked();
    } else if (auto* k = qobject_cast<const QCheckBox*>(w)) {
        c.kind = Control::Kind::Check;
        c.text = k->text();
        c.checked = k->isChecked();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        c.kind = Control::Kind::Button;
        c.text = b->text();
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        c.kind = g->title().isEmpty() ? Control::Kind::Box : Control::Kind::Group;
        c.text = g->title();
        c.frameStyle = g->title().isEmpty() ? int(QFrame::Box | QFrame::Plain) : 0;
    } else if (auto* s = qobject_cast<const QScrollBar*>(w)) {
        c.kind = Control::Kind::ScrollBar;
        c.orientation = s->orientation();
        c.minimum = s->minimum();
        c.maximum = s->maximum();
        c.value = s->value();
    } else if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
        c.kind = Control::Kind::TextBox;
        c.text = t->toPlainText();
        return c; // its viewport and scroll bars are its own
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        c.kind = Control::Kind::LineBox;
        c.text = e->text();
        return c;
    } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
        c.kind = Control::Kind::List;
        for (int i = 0; i < list->count(); ++i)
            c.items << list->item(i)->text();
        return c;
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        c.kind = Control::Kind::Combo;
        for (int i = 0; i < combo->count(); ++i)
            c.items << combo->itemText(i);
        c.text = combo->currentText();
        c.checked = combo->isEditable();
        return c;
    } else if (const auto* f = qobject_cast<const QFrame*>(w)) {
        c.frameStyle = f->frameStyle();
    } else {
        // A control the program paints itself (a circle, a rule): a plain
        // frame of its place and colours.
        c.frameStyle = int(QFrame::Box | QFrame::Plain);
    }
    for (const QObject* child : w->children()) {
        const auto* cw = qobject_cast<const QWidget*>(child);
        if (cw && !cw->isWindow() && !cw->isHidden())
            c.children.push_back(note(cw));
    }
    return c;
}

template <class Checkable>
QWidget* checkable(const Control& c, QWidget* parent)
{
    auto* b = new Checkable(c.text, parent);
    b->setChecked(c.checked);
    return b;
}

inline QWidget* make(const Control& c, QWidget* parent)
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
            QPixmap pixmap;
            pixmap.loadFromData(c.picture, "PNG");
            l->setPixmap(pixmap);
            l->setScaledContents(true);
        } else {
            l->setText(c.text);
        }
        l->setWordWrap(c.wrap);
        l->setAlignment(c.align);
        l->setFrameStyle(c.frameStyle);
        w = l;
        break;
    }
    case Control::Kind::Button: w = new QPushButton(c.text, parent); break;
    case Control::Kind::Radio: w = checkable<QRadioButton>(c, parent); break;
    case Control::Kind::Check: w = checkable<QCheckBox>(c, parent); break;
    case Control::Kind::Group: w = new QGroupBox(c.text, parent); break;
    case Control::Kind::ScrollBar: {
        auto* s = new QScrollBar(c.orientation, parent);
        s->setRange(c.minimum, c.maximum);
        s->setValue(c.value);
        w = s;
        break;
    }
    case Control::Kind::TextBox: w = new QPlainTextEdit(c.text, parent); break;
    case Control::Kind::LineBox: w = new QLineEdit(c.text, parent); break;
    case Control::Kind::List: {
        auto* list = new QListWidget(parent);
        list->addItems(c.items);
        w = list;
        break;
    }
    case Control::Kind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(c.checked);
        combo->addItems(c.items);
        if (c.checked)
            combo->setEditText(c.text);
        w = combo;
        break;
    }
    }
    w->setObjectName(c.name);
    w->setFont(c.font);
    w->setPalette(c.palette);
    w->setAutoFillBackground(c.fill);
    w->setGeometry(c.at);
    for (const Control& child : c.children)
        make(child, w);
    return w;
}

} // namespace detail

// Notes what `window` draws now: its caption, client size, colours and every
// control not hidden, with their children.
inline WindowNotes noteWindow(const QWidget& window)
{
    WindowNotes notes;
    notes.caption = window.windowTitle();
    notes.size = window.size();
    notes.palette = window.palette();
    notes.content = detail::note(&window);
    notes.content.kind = Control::Kind::Box;
    notes.content.frameStyle = 0;
    return notes;
}

// A plain Qt window drawing what the notes say, not shown yet: a top-level
// window of their client size that cannot be resized.
inline std::unique_ptr<QWidget> makeWindow(const WindowNotes& notes)
{
    auto w = std::make_unique<QWidget>();
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    w->setWindowTitle(notes.caption);
    w->setFixedSize(notes.size);
    w->setPalette(notes.palette);
    w->setAutoFillBackground(true);
    w->setFont(notes.content.font);
    for (const Control& child : notes.content.children)
        detail::make(child, w.get());
    return w;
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
