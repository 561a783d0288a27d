#pragma once
// Plain Qt widgets placed and coloured as the program's windows are, for the
// windows a benchmark builds to draw what a window of the program draws: no
// code of the program, the Chinese face named directly, sizes in pixels (15
// twips to a pixel), colours given as the program's designs give them
// (0xBBGGRR).
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace plain {

// The Chinese face the program's windows get on this machine, named directly.
inline QFont face(double points, bool bold = false, bool underline = false)
{
    QFont f(QStringLiteral("Noto Sans Mono CJK SC"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

inline void colour(QWidget* w, QPalette::ColorRole role, unsigned bbggrr)
{
    QPalette p = w->palette();
    p.setColor(role, QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF)));
    w->setPalette(p);
    if (role == QPalette::Window || role == QPalette::Button)
        w->setAutoFillBackground(true);
}

// A top-level window of the given client size that cannot be resized, its
// title bar with a minimise and a close box.
inline void window(QWidget& w, const QString& caption, int width, int height)
{
    w.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    w.setWindowTitle(caption);
    w.setFixedSize(width, height);
}

// A one-pixel rule: across when wider than high, else down.
inline QFrame* line(QWidget* parent, int x, int y, int width, int height)
{
    auto* l = new QFrame(parent);
    l->setFrameShape(width > height ? QFrame::HLine : QFrame::VLine);
    l->setFrameShadow(QFrame::Plain);
    l->setGeometry(x, y, width, height);
    return l;
}

// The four rules of a rectangle.
inline void rectangle(QWidget* parent, int left, int top, int right, int bottom)
{
    line(parent, left, top, right - left, 1);
    line(parent, left, bottom, right - left, 1);
    line(parent, left, top, 1, bottom - top);
    line(parent, right, top, 1, bottom - top);
}

// A rectangle given in twips, in pixels.
inline QRect twips(int left, int top, int width, int height)
{
    const auto px = [](int t) { return (t + 7) / 15; };
    return {px(left), px(top), px(width), px(height)};
}

// A control of a plain Qt class with its text, place and face.
template <class Control>
Control* placed(QWidget* parent, const QString& text, const QRect& at, const QFont& font)
{
    auto* c = new Control(text, parent);
    c->setFont(font);
    c->setGeometry(at);
    return c;
}

inline QLabel* label(QWidget* parent, const QString& text, const QRect& at, const QFont& font)
{
    return placed<QLabel>(parent, text, at, font);
}

inline QPushButton* button(QWidget* parent, const QString& text, const QRect& at, const QFont& font)
{
    return placed<QPushButton>(parent, text, at, font);
}

inline QGroupBox* group(QWidget* parent, const QString& title, const QRect& at, const QFont& font)
{
    auto* g = new QGroupBox(title, parent);
    g->setFont(font);
    g->setGeometry(at);
    return g;
}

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

} // namespace plain
