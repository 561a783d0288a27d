#pragma once
// Notes of what a window of the program draws at one moment, taken from the
// live window, for its floor (bench/plain_floor.h): every control on screen
// is noted as plain data (its Qt kind, place, text, picture, face, colours,
// alignment, range), the faces as the font system resolved them here, so
// that a program of Qt alone draws the same glyphs. Controls the program
// paints itself (its circles and rules) are noted as the picture they paint.
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "plain_floor.h"
#include <QApplication>
#include <QFontInfo>

namespace plain {

namespace detail {

// The face as this process resolved it, named directly: a plain program has
// none of the program's substitutions of the faces its designs name.
inline QFont resolved(const QFont& font)
{
    QFont f(font);
    f.setFamilies({QFontInfo(font).family()});
    return f;
}

inline QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The colours of the widget's palette that differ from Qt's own for its class.
inline QList<quint32> colours(const QWidget* w)
{
    const QPalette own = w->palette(), qt = QApplication::palette(w);
    QList<quint32> out;
    for (int group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            if (own.color(g, r) != qt.color(g, r))
                out << quint32(group * 32 + role) << own.color(g, r).rgba();
        }
    return out;
}

inline Control note(const QWidget* w)
{
    Control c;
    c.name = w->objectName();
    c.at = w->geometry();
    c.font = resolved(w->font());
    c.ownPalette = w->testAttribute(Qt::WA_SetPalette);
    if (c.ownPalette)
        c.colours = colours(w);
    c.fill = w->autoFillBackground();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        c.kind = Control::Kind::Label;
        c.text = l->text();
        const auto* picture = qobject_cast<const Picture*>(w);
        const QImage image = picture ? picture->image() : l->pixmap().toImage();
        if (!image.isNull()) {
            c.picture = png(image);
            c.scaled = picture != nullptr || l->hasScaledContents();
        }
        c.wrap = l->wordWrap();
        c.align = int(l->alignment());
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
        c.readOnly = t->isReadOnly();
        c.lineWrap = t->lineWrapMode();
        c.wordWrap = t->wordWrapMode();
        c.vertical = t->verticalScrollBarPolicy();
        c.horizontal = t->horizontalScrollBarPolicy();
        return c; // its viewport and scroll bars are its own
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        c.kind = Control::Kind::LineBox;
        c.text = e->text();
        c.readOnly = e->isReadOnly();
        return c;
    } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
        c.kind = Control::Kind::List;
        for (int i = 0; i < list->count(); ++i)
            c.items << list->item(i)->text();
        c.current = list->currentRow();
        return c;
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        c.kind = Control::Kind::Combo;
        for (int i = 0; i < combo->count(); ++i)
            c.items << combo->itemText(i);
        c.current = combo->currentIndex();
        c.text = combo->currentText();
        c.checked = combo->isEditable();
        return c;
    } else if (const auto* f = qobject_cast<const QFrame*>(w)) {
        c.frameStyle = f->frameStyle();
    } else if (w->metaObject() != &QWidget::staticMetaObject) {
        // A control the program paints itself (a circle, a rule): the picture
        // it paints, its ground and children apart.
        QImage own(w->size(), QImage::Format_ARGB32_Premultiplied);
        own.fill(Qt::transparent);
        const_cast<QWidget*>(w)->render(&own, QPoint(), QRegion(), QWidget::RenderFlags());
        c.kind = Control::Kind::Label;
        c.picture = png(own);
        c.scaled = false;
    }
    for (const QObject* child : w->children()) {
        const auto* cw = qobject_cast<const QWidget*>(child);
        if (cw && !cw->isWindow() && !cw->isHidden())
            c.children.push_back(note(cw));
    }
    return c;
}

} // namespace detail

// Notes what `window` draws now: its caption, client size, title-bar boxes,
// colours, the picture behind its controls and every control not hidden,
// with their children.
inline WindowNotes noteWindow(const QWidget& window)
{
    WindowNotes notes;
    notes.caption = window.windowTitle();
    notes.size = window.size();
    notes.flags = int(window.windowFlags());
    notes.colours = detail::colours(&window);
    if (const auto* form = qobject_cast<const Form*>(&window); form && !form->picture().isNull())
        notes.picture = detail::png(form->picture().toImage());
    notes.content = detail::note(&window);
    notes.content.kind = Control::Kind::Box;
    notes.content.frameStyle = 0;
    notes.content.picture.clear(); // the window's own paint is its ground and its picture
    return notes;
}

} // namespace plain
