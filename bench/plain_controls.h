#pragma once
// More plain Qt controls for the floors of the question windows, in the same
// manner as plain_widgets.h: a locked multi-line text box, an option button,
// a back colour given to a whole control, and the time a plain window takes
// from being made until painted.
#include "bench_support.h"
#include "plain_widgets.h"
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>

namespace plain {

// A read-only box wrapping its text at the box's width, its vertical scroll
// bar always shown, as the windows' text boxes are.
inline QPlainTextEdit* textBox(QWidget* parent, const QString& text, const QRect& at, const QFont& font)
{
    auto* t = new QPlainTextEdit(text, parent);
    t->setFont(font);
    t->setGeometry(at);
    t->setReadOnly(true);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    t->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

inline QRadioButton* option(QWidget* parent, const QString& text, const QRect& at, const QFont& font)
{
    return placed<QRadioButton>(parent, text, at, font);
}

// The control's ground, its box and its button face in one colour (0xBBGGRR).
inline void back(QWidget* w, unsigned bbggrr)
{
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        colour(w, role, bbggrr);
}

// Milliseconds from making a plain top-level window with `build` (which
// shows it) until it is painted; the window is deleted after.
inline double windowMs(const std::function<void(QWidget&)>& build)
{
    QWidget* w = nullptr;
    const double ms = bench::msUntilPainted(
        [&] {
            w = new QWidget;
            build(*w);
        },
        [&] { return w; });
    delete w;
    bench::settle();
    return ms;
}

} // namespace plain
