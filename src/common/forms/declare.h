#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include <QCursor>
#include <optional>
#include <type_traits>

// Declaring a window as its design lists it: each control in one statement
// with its name (written once: it is both the member and the object name),
// caption, place in twips, colours and font,
//
//   CONTROL(Label2, Frame1, .caption = "剩余时间：", .at = {120, 120, 975, 255}, .fore = kRed);
//   CONTROL_AT(Command1, 3, Frame10, .caption = "最后一题", .at = {4080, 240, 1215, 375});
//
// and each event procedure in one statement, the control's own event chosen
// by its kind (a button's click, a label's Click, a timer's Tick, a typing
// box's Change):
//
//   on(Command1, &Form10::Command1_Click);
//   on(Command17, &Form65::Command17_Click);   // every element, with its index
//
// The fields of a Design are given in the order they are declared here; a
// field left out keeps the control's default, or takes what the design it is
// `like` gives (controls that share a look).
namespace forms {

// A place in twips within the container: left, top, width, height. Not
// given (no size) keeps the control where it is made.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool given() const { return width > 0 || height > 0; }
};

struct Design {
    const Design* like = nullptr; // a shared look that the fields given here add to
    QString caption;              // caption, title or text
    Twips at;
    std::optional<unsigned> back; // &HBBGGRR or a system colour; a button's graphical back colour
    std::optional<unsigned> fore;
    std::optional<QFont> font;
    Qt::Alignment align = {}; // labels; none keeps the default
    bool wrap = false;        // labels: the caption wraps
    bool border = false;      // labels: a single border
    bool locked = false;      // text boxes: read-only
    bool hidden = false;      // not visible at the start
    bool link = false;        // labels: a click counts (Click)
    std::optional<QCursor> cursor;
    QString picture; // pictures: the resource shown
};

// The design with the look it is like filled in: what it gives itself wins.
Design resolved(const Design& design);
// Applies everything of a resolved design but the caption and the picture,
// which the control is made with.
void apply(QWidget* control, const Design& design);

template <class T>
T* make(QWidget* parent, const QString& name, const Design& given)
{
    const Design design = given.like ? resolved(given) : given;
    T* control;
    if constexpr (std::is_base_of_v<Picture, T>)
        control = new T(parent, name, design.picture);
    else if constexpr (std::is_constructible_v<T, QWidget*, QString, QString>)
        control = new T(parent, name, design.caption);
    else
        control = new T(parent, name);
    apply(control, design);
    return control;
}

template <class T>
T* declare(T*& member, QWidget* parent, const QString& name, const Design& design)
{
    return member = make<T>(parent, name, design);
}

template <class T>
T* declare(ControlArray<T>& array, int index, QWidget* parent, const QString& name, const Design& design)
{
    T* control = make<T>(parent, arrayName(name, index), design);
    array.add(index, control);
    return control;
}

// The event a control of kind T raises when it is used.
template <class T>
constexpr auto event()
{
    if constexpr (requires { &T::Click; })
        return &T::Click;
    else if constexpr (requires { &T::Change; })
        return &T::Change;
    else if constexpr (requires { &T::Tick; })
        return &T::Tick;
    else if constexpr (std::is_base_of_v<QAbstractButton, T>)
        return &QAbstractButton::clicked;
    else if constexpr (std::is_base_of_v<QLineEdit, T>)
        return &QLineEdit::textChanged;
    else
        static_assert(std::is_base_of_v<QAbstractButton, T>, "a control without an event of its own");
}

} // namespace forms

template <class Control, class Window>
void Form::on(Control* control, void (Window::*procedure)())
{
    connect(control, forms::event<Control>(), static_cast<Window*>(this), procedure);
}

template <class Control, class Window>
void Form::on(const ControlArray<Control>& array, void (Window::*procedure)(int))
{
    auto* window = static_cast<Window*>(this);
    for (const auto& [index, control] : array.items()) {
        const int i = index;
        connect(control, forms::event<Control>(), window, [window, procedure, i] { (window->*procedure)(i); });
    }
}

template <class Control, class Window>
void Form::on(const ControlArray<Control>& array, void (Window::*procedure)())
{
    for (const auto& [index, control] : array.items())
        on(control, procedure);
}

#define CONTROL(member, parent, ...) \
    ::forms::declare(member, parent, QStringLiteral(#member), ::forms::Design{__VA_ARGS__})
#define CONTROL_AT(array, index, parent, ...) \
    ::forms::declare(array, index, parent, QStringLiteral(#array), ::forms::Design{__VA_ARGS__})
#define TIMER(member, intervalMs, enabled) (member = new Timer(this, QStringLiteral(#member), intervalMs, enabled))
