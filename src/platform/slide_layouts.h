#pragma once
#include <QList>
#include <QRectF>
#include <QString>

// The slide layouts a new presentation offers the older operation paper, with
// their placeholders in the order a new slide's shape collection holds them
// and a fixed geometry in points on a 4:3 slide. The recording stand-in
// answers measurements from here and the file writer places the shapes from
// here, so a chart put where a placeholder was measured lands exactly where
// the file shows that placeholder.
namespace platform::slides {

constexpr double kSlideWidth = 720.0;  // points: 10 inches
constexpr double kSlideHeight = 540.0; // points: 7.5 inches

// Values of the presentation program's slide-layout enumeration.
constexpr int kLayoutText = 2;         // title and bulleted text
constexpr int kLayoutTextAndChart = 5; // title, text and chart
constexpr int kLayoutOrgchart = 7;     // title and organisation chart

enum class PlaceholderKind { Title, Body, Chart, Orgchart };

struct Placeholder {
    PlaceholderKind kind;
    QRectF rect; // points: left, top, width, height
};

// The placeholders of a layout, in shape order (shape 1 first); empty for a
// layout the paper never uses.
const QList<Placeholder>& placeholders(int layout);

// Whether the layout is one of the three above.
bool known(int layout);

} // namespace platform::slides
