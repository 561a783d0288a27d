#include "platform/slide_layouts.h"

namespace platform::slides {

namespace {
// A title band across the top, the content area below it; the text-and-chart
// layout splits the content area into two columns with a gap between them.
const QRectF kTitle(36, 21.625, 648, 90);
const QRectF kContent(36, 126.375, 648, 356.375);
const QRectF kLeftHalf(36, 126.375, 318, 356.375);
const QRectF kRightHalf(366, 126.375, 318, 356.375);
} // namespace

const QList<Placeholder>& placeholders(int layout)
{
    static const QList<Placeholder> text = {{PlaceholderKind::Title, kTitle}, {PlaceholderKind::Body, kContent}};
    static const QList<Placeholder> textAndChart = {{PlaceholderKind::Title, kTitle},
                                                    {PlaceholderKind::Body, kLeftHalf},
                                                    {PlaceholderKind::Chart, kRightHalf}};
    static const QList<Placeholder> orgchart = {{PlaceholderKind::Title, kTitle},
                                                {PlaceholderKind::Orgchart, kContent}};
    static const QList<Placeholder> none;
    switch (layout) {
    case kLayoutText: return text;
    case kLayoutTextAndChart: return textAndChart;
    case kLayoutOrgchart: return orgchart;
    default: return none;
    }
}

bool known(int layout)
{
    return !placeholders(layout).isEmpty();
}

} // namespace platform::slides
