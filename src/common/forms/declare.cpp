/*
 * Flattens a control's design and puts it on the control. resolved() follows the `like` chain to
 * its root and lays each nearer design over it; apply() then sets just what the result gives.
 * apply() never reads `like`, so a design with one must be resolved first.
 */
#include "common/forms/declare.h"
#include <QTextEdit>

namespace forms {

Design resolved(const Design& d)
{
    if (!d.like)
        return d;
    // Recursion ends at a design without `like`, so a chain must not loop back.
    Design out = resolved(*d.like);
    out.like = nullptr;
    if (!d.caption.isEmpty())
        out.caption = d.caption;
    if (d.at.given())
        out.at = d.at;
    if (d.back)
        out.back = d.back;
    if (d.fore)
        out.fore = d.fore;
    if (d.font)
        out.font = d.font;
    if (d.align)
        out.align = d.align;
    // Flags only add up: false can't be told from left out, so an inherited true stays.
    out.wrap = out.wrap || d.wrap;
    out.border = out.border || d.border;
    out.locked = out.locked || d.locked;
    out.hidden = out.hidden || d.hidden;
    out.link = out.link || d.link;
    if (d.cursor)
        out.cursor = d.cursor;
    if (!d.picture.isEmpty())
        out.picture = d.picture;
    return out;
}

void apply(QWidget* control, const Design& d)
{
    if (d.at.given())
        appearance::place(control, d.at.left, d.at.top, d.at.width, d.at.height);
    // A button given only a fore colour takes the setColors branch instead.
    if (auto* button = qobject_cast<Button*>(control); button && d.back) {
        button->setGraphicalBackColor(*d.back);
        if (d.fore)
            appearance::setForeColor(control, *d.fore);
    } else if (d.back || d.fore) {
        appearance::setColors(control, d.back, d.fore);
    }
    if (d.font)
        control->setFont(*d.font);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (d.align)
            label->setAlignment(d.align);
        if (d.wrap)
            label->setWordWrap(true);
    }
    if (auto* label = qobject_cast<Label*>(control)) {
        if (d.border)
            label->setBorder(true);
        if (d.link)
            label->setClickable(true);
    }
    if (d.locked) {
        if (auto* box = qobject_cast<QPlainTextEdit*>(control))
            box->setReadOnly(true);
        else if (auto* rich = qobject_cast<QTextEdit*>(control))
            rich->setReadOnly(true);
        else if (auto* line = qobject_cast<QLineEdit*>(control))
            line->setReadOnly(true);
    }
    if (d.cursor)
        control->setCursor(*d.cursor);
    // Hidden explicitly, so showing the parent later doesn't reveal the control.
    if (d.hidden)
        control->setVisible(false);
}

} // namespace forms
