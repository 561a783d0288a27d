// Draws the pictures of the main menu, the hand cursor of the link labels, the sample pictures
// ("样张") of the Word exercises, the small pictures of the paperless paper's section windows and
// the full-screen pages that lead into the timed paper.
// Run once (QT_QPA_PLATFORM=offscreen ./draw_assets <assets dir>); the PNGs are committed.
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

QFont cjk(int px, bool bold = false)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

void drawMonitor(QPainter& p, QRectF r)
{
    // Bezel and screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0x4a, 0x5c));
    p.drawRoundedRect(r, 10, 10);
    const QRectF screen = r.adjusted(12, 12, -12, -24);
    QLinearGradient sky(screen.topLeft(), screen.bottomLeft());
    sky.setColorAt(0, QColor(0x2f, 0x80, 0xd0));
    sky.setColorAt(1, QColor(0x7f, 0xc4, 0xf5));
    p.setBrush(sky);
    p.drawRect(screen);
    // Stand.
    p.setBrush(QColor(0x3c, 0x4a, 0x5c));
    QPainterPath stand;
    stand.moveTo(r.center().x() - 22, r.bottom());
    stand.lineTo(r.center().x() + 22, r.bottom());
    stand.lineTo(r.center().x() + 34, r.bottom() + 26);
    stand.lineTo(r.center().x() - 34, r.bottom() + 26);
    stand.closeSubpath();
    p.drawPath(stand);
    p.drawRoundedRect(QRectF(r.center().x() - 70, r.bottom() + 24, 140, 8), 3, 3);

    // Three application windows on the screen: a document, a worksheet, a slide.
    auto window = [&](QRectF w, QColor bar) {
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0x20, 0x40, 0x60), 1));
        p.drawRect(w);
        p.setPen(Qt::NoPen);
        p.setBrush(bar);
        p.drawRect(QRectF(w.left(), w.top(), w.width(), 10));
    };
    const QRectF doc(screen.left() + 14, screen.top() + 14, 96, 110);
    window(doc, QColor(0x2b, 0x57, 0x9a));
    p.setPen(QPen(QColor(0x90, 0x9a, 0xa8), 2));
    for (int i = 0; i < 8; ++i) {
        const double y = doc.top() + 22 + i * 11;
        p.drawLine(QPointF(doc.left() + 8, y), QPointF(doc.right() - (i % 3 == 2 ? 34 : 8), y));
    }
    const QRectF sheet(screen.left() + 122, screen.top() + 30, 100, 84);
    window(sheet, QColor(0x21, 0x73, 0x46));
    p.setPen(QPen(QColor(0xb0, 0xc4, 0xb8), 1));
    for (int i = 0; i <= 6; ++i)
        p.drawLine(QPointF(sheet.left(), sheet.top() + 10 + i * 12), QPointF(sheet.right(), sheet.top() + 10 + i * 12));
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(sheet.left() + i * 20, sheet.top() + 10), QPointF(sheet.left() + i * 20, sheet.bottom()));
    p.setPen(Qt::NoPen);
    const int bars[] = {30, 46, 22, 58};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(0x21, 0x73, 0x46, 150));
        p.drawRect(QRectF(sheet.left() + 8 + i * 22, sheet.bottom() - 4 - bars[i] * 0.9, 14, bars[i] * 0.9));
    }
    const QRectF slide(screen.left() + 234, screen.top() + 18, 92, 70);
    window(slide, QColor(0xc4, 0x3e, 0x1c));
    p.setBrush(QColor(0xf3, 0xa0, 0x6a));
    p.drawEllipse(QRectF(slide.left() + 10, slide.top() + 20, 34, 34));
    p.setPen(QPen(QColor(0x90, 0x9a, 0xa8), 3));
    p.drawLine(QPointF(slide.left() + 52, slide.top() + 28), QPointF(slide.right() - 8, slide.top() + 28));
    p.drawLine(QPointF(slide.left() + 52, slide.top() + 40), QPointF(slide.right() - 14, slide.top() + 40));
    p.drawLine(QPointF(slide.left() + 52, slide.top() + 52), QPointF(slide.right() - 20, slide.top() + 52));
    // Task bar.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x3a, 0x5e, 220));
    p.drawRect(QRectF(screen.left(), screen.bottom() - 14, screen.width(), 14));
    p.setBrush(QColor(0x6f, 0xd0, 0x6a));
    p.drawEllipse(QRectF(screen.left() + 4, screen.bottom() - 12, 10, 10));
}

QImage menuPicture()
{
    QImage img(482, 482, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 482);
    bg.setColorAt(0, QColor(0xd6, 0xec, 0xfb));
    bg.setColorAt(0.75, QColor(0xf4, 0xfa, 0xff));
    bg.setColorAt(1, QColor(0xff, 0xff, 0xff));
    p.fillRect(img.rect(), bg);
    // Soft circles in the corners.
    for (auto [x, y, rad, a] : {std::tuple{40, 60, 90, 60}, {450, 30, 70, 50}, {430, 330, 110, 35}}) {
        QRadialGradient g(x, y, rad);
        g.setColorAt(0, QColor(0x9c, 0xcf, 0xf2, a));
        g.setColorAt(1, QColor(0x9c, 0xcf, 0xf2, 0));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, y), rad, rad);
    }
    p.setPen(QColor(0x12, 0x3d, 0x73));
    p.setFont(cjk(34, true));
    p.drawText(QRect(0, 18, 482, 48), Qt::AlignCenter, QStringLiteral("计算机应用基础"));
    p.setPen(QColor(0x3a, 0x5f, 0x8a));
    p.setFont(cjk(15));
    p.drawText(QRect(0, 66, 482, 24), Qt::AlignCenter, QStringLiteral("自学考试上机实践考试 · 全真练习"));
    drawMonitor(p, QRectF(71, 104, 340, 212));
    p.setPen(QColor(0x3a, 0x5f, 0x8a));
    p.setFont(cjk(13));
    p.drawText(QRect(0, 348, 482, 22), Qt::AlignCenter,
               QStringLiteral("Windows 7 · Word · Excel · PowerPoint · Access · 互联网"));
    return img;
}

QImage handCursor()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A hand pointing up with its index finger; the hot spot is the fingertip (6, 1).
    QPainterPath hand;
    hand.moveTo(4, 3);
    hand.cubicTo(4, 0.5, 8.5, 0.5, 8.5, 3);
    hand.lineTo(8.5, 12);
    hand.cubicTo(9, 10, 13, 10, 13, 12.5);
    hand.cubicTo(13.5, 10.5, 17.5, 10.5, 17.5, 13);
    hand.cubicTo(18, 11.5, 22, 11.5, 22, 14);
    hand.lineTo(22, 22);
    hand.cubicTo(22, 27, 19, 30, 14, 30);
    hand.lineTo(11, 30);
    hand.cubicTo(8, 30, 6.5, 28.5, 5, 26);
    hand.lineTo(1, 19);
    hand.cubicTo(0, 17, 2.5, 15, 4, 17);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(13, 13), QPointF(13, 18));
    p.drawLine(QPointF(17.5, 14), QPointF(17.5, 18));
    return img;
}

// ----------------------------------------------------------------------------------------------
// "样张": pictures of the finished documents that five Word exercises ask the candidate to make.
// Each shows the part of the page that matters at 100 % zoom, where 1 pt = 4/3 px:
// 五号 = 10.5 pt = 14 px, 小三 = 15 pt = 20 px, a 0.5 pt table line is 1 px.

// Standard colours of the font-colour palette of the word processor.
const QColor kRed(0xff, 0x00, 0x00);
const QColor kYellow(0xff, 0xff, 0x00);
const QColor kGreen(0x00, 0xb0, 0x50);
const QColor kBlue(0x00, 0x70, 0xc0);

// 宋体 and 黑体 are drawn with the serif and the sans-serif CJK faces.
QFont song(int px)
{
    QFont f(QStringLiteral("Noto Serif CJK SC"));
    f.setPixelSize(px);
    return f;
}

QFont hei(int px, bool bold = false)
{
    return cjk(px, bold);
}

QImage whitePage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// A five-pointed star around c with outer radius r; its first point lies in the direction angle.
QPainterPath star(QPointF c, double r, double angle)
{
    const double inner = r * std::sin(std::numbers::pi / 10) / std::sin(3 * std::numbers::pi / 10);
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = angle + i * std::numbers::pi / 5;
        const double rr = i % 2 ? inner : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Row 1, exercise 4: the national flag grouped from a red rectangle and five yellow stars.
QImage sampleFlag()
{
    QImage img = whitePage(800, 533);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), kRed); // 3:2; the rectangle has no outline
    // The upper quarter at the hoist is ruled 15 x 10; one unit is a twentieth of the height.
    const double u = img.height() / 20.0;
    const double up = -std::numbers::pi / 2;
    const QPointF big(5 * u, 5 * u);
    p.setPen(QPen(kYellow, 1));
    p.setBrush(kYellow);
    p.drawPath(star(big, 3 * u, up));
    // Each small star turns one point towards the centre of the big star.
    for (const QPointF cell : {QPointF(10, 2), QPointF(12, 4), QPointF(12, 7), QPointF(10, 9)}) {
        const QPointF c = cell * u;
        p.drawPath(star(c, u, std::atan2(big.y() - c.y(), big.x() - c.x())));
    }
    return img;
}

// Row 1, exercise 5: the organisation chart (top level, three offices, two sections under each).
QImage sampleOrgChart()
{
    QImage img = whitePage(542, 371);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line(0x3a, 0x62, 0x92);
    const QColor fills[] = {QColor(0x2c, 0x4d, 0x75), QColor(0x4f, 0x81, 0xbd), QColor(0x7b, 0xa0, 0xcd)};
    auto box = [&](const QRectF& r, int level, const QString& text) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawRect(r.translated(2, 3));
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, fills[level].lighter(118));
        g.setColorAt(1, fills[level]);
        p.setBrush(g);
        p.setPen(QPen(Qt::white, 1.5));
        p.drawRect(r);
        p.setPen(Qt::white);
        p.setFont(song(17));
        p.drawText(r, Qt::AlignCenter, text);
    };
    const double boxW = 140, boxH = 56;
    const QRectF top(271 - boxW / 2, 24, boxW, boxH);
    const double secondY = 120;
    const double centres[] = {96, 271, 446};
    const QStringList offices = {QStringLiteral("教务处"), QStringLiteral("学生处"), QStringLiteral("总务处")};
    const QStringList sections[] = {{QStringLiteral("教学科"), QStringLiteral("考务科")},
                                    {QStringLiteral("招生办"), QStringLiteral("就业办")},
                                    {QStringLiteral("后勤科"), QStringLiteral("财务科")}};
    // Connectors first, so the boxes cover their ends.
    p.setPen(QPen(line, 2));
    const double busY = (top.bottom() + secondY) / 2;
    p.drawLine(QPointF(top.center().x(), top.bottom()), QPointF(top.center().x(), busY));
    p.drawLine(QPointF(centres[0], busY), QPointF(centres[2], busY));
    const double childH = 56, childW = 112, childGap = 26;
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(centres[i], busY), QPointF(centres[i], secondY));
        // The lowest level hangs below its office, to the right of one vertical line.
        const double left = centres[i] - boxW / 2;
        const double stem = left + 18;
        const double firstY = secondY + boxH + childGap;
        const double lastMid = firstY + (sections[i].size() - 1) * (childH + childGap) + childH / 2;
        p.drawLine(QPointF(stem, secondY + boxH), QPointF(stem, lastMid));
        for (int k = 0; k < sections[i].size(); ++k) {
            const double mid = firstY + k * (childH + childGap) + childH / 2;
            p.drawLine(QPointF(stem, mid), QPointF(left + 34, mid));
        }
    }
    box(top, 0, QStringLiteral("校长"));
    for (int i = 0; i < 3; ++i) {
        const double left = centres[i] - boxW / 2;
        box(QRectF(left, secondY, boxW, boxH), 1, offices[i]);
        for (int k = 0; k < sections[i].size(); ++k)
            box(QRectF(left + 34, secondY + boxH + childGap + k * (childH + childGap), childW, childH), 2,
                sections[i][k]);
    }
    return img;
}

// A table as the word processor draws it: text left in its cells with 0.19 cm (7 px) padding.
struct Grid {
    double left, top;
    QList<double> widths;
    double rowHeight;
    double width() const { return std::accumulate(widths.begin(), widths.end(), 0.0); }
};

void drawCells(QPainter& p, const Grid& g, const QList<QStringList>& rows, const QFont& font, const QColor& colour)
{
    p.setFont(font);
    p.setPen(colour);
    for (int r = 0; r < rows.size(); ++r) {
        double x = g.left;
        for (int c = 0; c < rows[r].size(); ++c) {
            const QRectF cell(x + 7, g.top + r * g.rowHeight, g.widths[c] - 14, g.rowHeight);
            p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, rows[r][c]);
            x += g.widths[c];
        }
    }
}

// Inner lines of the grid, one pixel wide; the outline is left to the caller.
void drawInnerLines(QPainter& p, const Grid& g, int rowCount)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    const double bottom = g.top + rowCount * g.rowHeight;
    double x = g.left;
    for (int c = 0; c + 1 < g.widths.size(); ++c) {
        x += g.widths[c];
        p.drawLine(QPointF(x, g.top), QPointF(x, bottom));
    }
    for (int r = 1; r < rowCount; ++r)
        p.drawLine(QPointF(g.left, g.top + r * g.rowHeight), QPointF(g.left + g.width(), g.top + r * g.rowHeight));
}

// Row 2, exercise 2: the marks table in 宋体 五号 blue, fitted to its content and centred, with the
// totals and averages of each student, sorted by 语文 ascending and then 政经 descending.
QImage sampleMarks()
{
    QImage img = whitePage(583, 125);
    QPainter p(&img);
    struct Student {
        QString name;
        int chinese, maths, english, politics;
    };
    QList<Student> students = {{QStringLiteral("赵文静"), 85, 92, 78, 88},
                               {QStringLiteral("孙浩然"), 78, 86, 91, 77},
                               {QStringLiteral("周雨桐"), 85, 79, 88, 93},
                               {QStringLiteral("吴俊杰"), 72, 95, 83, 81}};
    std::stable_sort(students.begin(), students.end(), [](const Student& a, const Student& b) {
        return a.chinese != b.chinese ? a.chinese < b.chinese : a.politics > b.politics;
    });
    QList<QStringList> rows = {{QStringLiteral("姓名"), QStringLiteral("语文"), QStringLiteral("数学"),
                                QStringLiteral("英语"), QStringLiteral("政经"), QStringLiteral("总分"),
                                QStringLiteral("平均分")}};
    for (const Student& s : students) {
        const int total = s.chinese + s.maths + s.english + s.politics;
        rows.append({s.name, QString::number(s.chinese), QString::number(s.maths), QString::number(s.english),
                     QString::number(s.politics), QString::number(total), QString::number(total / 4.0, 'f', 2)});
    }
    const QFont font = song(14);
    const QFontMetricsF fm(font);
    Grid g{0, 0, {}, 21};
    for (int c = 0; c < rows[0].size(); ++c) {
        double w = 0;
        for (const QStringList& row : rows)
            w = std::max(w, fm.horizontalAdvance(row[c]));
        g.widths.append(std::ceil(w) + 15);
    }
    g.left = std::floor((img.width() - g.width()) / 2);
    g.top = std::floor((img.height() - rows.size() * g.rowHeight) / 2);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawCells(p, g, rows, font, kBlue);
    drawInnerLines(p, g, rows.size());
    p.drawRect(QRectF(g.left, g.top, g.width(), rows.size() * g.rowHeight));
    return img;
}

// Row 2, exercise 3: "第一学期课程表" in 黑体 小三 green over the timetable in 宋体 五号 red; the
// outline is a 1.5 pt double line, the inner lines single 0.5 pt lines.
QImage sampleTable()
{
    QImage img = whitePage(580, 202);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double margin = 20; // the left edge of the text; cells pad their text by 7 px
    p.setFont(hei(20));
    p.setPen(kGreen);
    p.drawText(QRectF(margin, 6, 400, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("第一学期课程表"));
    const QList<QStringList> rows = {
        {QStringLiteral("节次"), QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"),
         QStringLiteral("星期四"), QStringLiteral("星期五")},
        {QStringLiteral("第一节"), QStringLiteral("高等数学"), QStringLiteral("大学英语"), QStringLiteral("高等数学"),
         QStringLiteral("大学英语"), QStringLiteral("计算机基础")},
        {QStringLiteral("第二节"), QStringLiteral("大学英语"), QStringLiteral("计算机基础"), QStringLiteral("大学语文"),
         QStringLiteral("高等数学"), QStringLiteral("计算机基础")},
        {QStringLiteral("第三节"), QStringLiteral("大学语文"), QStringLiteral("体育"), QStringLiteral("法律基础"),
         QStringLiteral("形势与政策"), QStringLiteral("大学语文")},
        {QStringLiteral("第四节"), QStringLiteral("法律基础"), QStringLiteral("心理健康"), QStringLiteral("体育"),
         QStringLiteral("班会"), QStringLiteral("自习")},
    };
    // Six equal columns across the 14.64 cm text width, moved out by the cell padding.
    Grid g{margin - 7, 44, QList<double>(6, 92), 28};
    drawCells(p, g, rows, song(14), kRed);
    drawInnerLines(p, g, rows.size());
    const QRectF outer(g.left - 1, g.top - 1, g.width() + 2, rows.size() * g.rowHeight + 2);
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer);
    p.drawRect(outer.adjusted(-2, -2, 2, 2));
    return img;
}

// One unit of line breaking: a CJK character, or a run of digits and Latin letters.
struct TextUnit {
    QString text;
    double width;
};

QList<TextUnit> textUnits(const QString& text, const QFontMetricsF& fm)
{
    QList<TextUnit> units;
    for (int i = 0; i < text.size();) {
        int j = i + 1;
        if (text[i].isLetterOrNumber() && text[i].unicode() < 0x80)
            while (j < text.size() && text[j].isLetterOrNumber() && text[j].unicode() < 0x80)
                ++j;
        const QString s = text.mid(i, j - i);
        units.append({s, fm.horizontalAdvance(s)});
        i = j;
    }
    return units;
}

// Flows paragraphs of justified body text, first lines indented by two characters, round the
// rectangles of floating objects (square wrapping: text only beside them, on the free side).
void flowText(QPainter& p, const QStringList& paragraphs, const QRectF& area, double lineHeight,
              const QList<QRectF>& floats)
{
    const QFontMetricsF fm(p.font());
    const QString noLineStart = QStringLiteral("，。、；：！？”’）》");
    const QString noLineEnd = QStringLiteral("“‘（《");
    const double baseline = (lineHeight - fm.height()) / 2 + fm.ascent();
    double y = area.top();
    for (const QString& paragraph : paragraphs) {
        const QList<TextUnit> units = textUnits(paragraph, fm);
        bool firstLine = true;
        for (int i = 0; i < units.size() && y + lineHeight <= area.bottom() + 0.5; y += lineHeight) {
            double left = area.left(), right = area.right();
            for (const QRectF& f : floats) {
                if (f.top() >= y + lineHeight || f.bottom() <= y)
                    continue;
                if (f.left() - area.left() < area.right() - f.right())
                    left = std::max(left, f.right());
                else
                    right = std::min(right, f.left());
            }
            const double start = left + (firstLine ? 2 * fm.horizontalAdvance(QChar(0x4e2d)) : 0);
            firstLine = false;
            int j = i;
            double used = 0;
            while (j < units.size() && start + used + units[j].width <= right + 0.01)
                used += units[j++].width;
            // Closing punctuation stays on the line before (squeezed in); opening marks go down.
            while (j < units.size() && noLineStart.contains(units[j].text))
                used += units[j++].width;
            if (j < units.size() && j - 1 > i && noLineEnd.contains(units[j - 1].text))
                used -= units[--j].width;
            const bool last = j >= units.size();
            const double gap = !last && j - i > 1 ? (right - start - used) / (j - i - 1) : 0;
            double x = start;
            for (int k = i; k < j; ++k) {
                p.drawText(QPointF(x, y + baseline), units[k].text);
                x += units[k].width + gap;
            }
            i = j;
        }
    }
}

// The picture of the exercise folder: peaks over a sea of clouds, a pine on the rock in front.
void drawMountainPicture(QPainter& p, const QRectF& r)
{
    p.save();
    p.setClipRect(r);
    p.translate(r.topLeft());
    const double w = r.width(), h = r.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x6f, 0xa8, 0xdc));
    sky.setColorAt(0.6, QColor(0xd8, 0xea, 0xf7));
    sky.setColorAt(1, QColor(0xf4, 0xf8, 0xfb));
    p.fillRect(QRectF(0, 0, w, h), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf4, 0xd6));
    p.drawEllipse(QPointF(w * 0.78, h * 0.2), 9, 9);
    auto ridge = [&](QColor colour, std::initializer_list<QPointF> pts) {
        QPainterPath path;
        path.moveTo(0, h);
        for (const QPointF& pt : pts)
            path.lineTo(pt.x() * w, pt.y() * h);
        path.lineTo(w, h);
        path.closeSubpath();
        p.setBrush(colour);
        p.drawPath(path);
    };
    ridge(QColor(0x9d, 0xb4, 0xca), {{0, 0.55},
                                     {0.12, 0.38},
                                     {0.2, 0.46},
                                     {0.34, 0.22},
                                     {0.42, 0.34},
                                     {0.5, 0.28},
                                     {0.62, 0.45},
                                     {0.75, 0.3},
                                     {0.86, 0.42},
                                     {1, 0.36}});
    ridge(QColor(0x5f, 0x7d, 0x98), {{0, 0.7},
                                     {0.1, 0.52},
                                     {0.18, 0.6},
                                     {0.3, 0.4},
                                     {0.38, 0.58},
                                     {0.55, 0.5},
                                     {0.66, 0.62},
                                     {0.8, 0.46},
                                     {0.9, 0.58},
                                     {1, 0.5}});
    // The sea of clouds between the ridges.
    p.setBrush(QColor(255, 255, 255, 215));
    for (const auto& [cx, cy, rx, ry] : {std::tuple{0.15, 0.74, 0.3, 0.09},
                                         {0.5, 0.72, 0.32, 0.08},
                                         {0.85, 0.75, 0.3, 0.1},
                                         {0.35, 0.8, 0.4, 0.08},
                                         {0.75, 0.82, 0.4, 0.08}})
        p.drawEllipse(QPointF(cx * w, cy * h), rx * w, ry * h);
    ridge(QColor(0x3e, 0x44, 0x3f),
          {{0, 0.78}, {0.08, 0.66}, {0.2, 0.62}, {0.3, 0.74}, {0.36, 0.86}, {0.5, 0.95}, {1, 0.97}});
    // A pine leaning out of the rock, its flat crowns spread sideways.
    p.setPen(QPen(QColor(0x3b, 0x2a, 0x1e), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    trunk.moveTo(0.14 * w, 0.66 * h);
    trunk.cubicTo(0.17 * w, 0.5 * h, 0.22 * w, 0.4 * h, 0.3 * w, 0.34 * h);
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    p.setPen(QPen(QColor(0x3b, 0x2a, 0x1e), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.2 * w, 0.46 * h), QPointF(0.36 * w, 0.47 * h));
    p.drawLine(QPointF(0.17 * w, 0.53 * h), QPointF(0.06 * w, 0.5 * h));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x24, 0x4d, 0x2a));
    for (const auto& [cx, cy, rx] :
         {std::tuple{0.3, 0.32, 0.11}, {0.4, 0.45, 0.09}, {0.08, 0.48, 0.08}, {0.22, 0.4, 0.07}})
        p.drawEllipse(QPointF(cx * w, cy * h), rx * w, 0.055 * h);
    p.restore();
}

// Row 2, exercise 4: the text of the exercise document with a text box at the top left, the
// picture at the bottom right (both wrapped square) and word art behind the text.
QImage samplePage()
{
    QImage img = whitePage(561, 223);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(16, 6, 529, 214);
    const double wrapGap = 12; // 0.32 cm between a floating object and the text beside it

    // Word art, behind the text.
    {
        QFont f = hei(44, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
        QPainterPath art;
        art.addText(QPointF(0, 0), f, QStringLiteral("黄山归来不看岳"));
        const QRectF b = art.boundingRect();
        art.translate(QPointF(26 - b.left(), 156 - b.top()));
        const QRectF ab = art.boundingRect();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7f, 0x7f, 0x7f, 70));
        p.drawPath(art.translated(2, 2));
        QLinearGradient g(ab.topLeft(), ab.bottomLeft());
        g.setColorAt(0, QColor(0xfd, 0xe9, 0xd9));
        g.setColorAt(1, QColor(0xfa, 0xbf, 0x8f));
        p.setBrush(g);
        p.setPen(QPen(QColor(0xf7, 0x96, 0x46), 1));
        p.drawPath(art);
    }

    const QRectF textBox(area.left(), area.top() + 2, 148, 60);
    const QRectF picture(area.right() - 168, area.bottom() - 106, 168, 106);

    p.setFont(song(14));
    p.setPen(Qt::black);
    const QStringList paragraphs = {
        QStringLiteral("黄山位于安徽省南部，原名黟山，唐天宝六年改为今名。黄山集名山之长：泰山之雄伟、"
                       "华山之险峻、衡山之烟云、庐山之飞瀑、雁荡之巧石、峨眉之清秀，黄山兼而有之，"
                       "因此民间有“五岳归来不看山，黄山归来不看岳”的说法。"),
        QStringLiteral("黄山以奇松、怪石、云海、温泉“四绝”著称于世。黄山的松树大多生长在花岗岩的石缝之中，"
                       "针叶短粗，树冠扁平，姿态万千，迎客松更是成为黄山的象征。每当雨雪过后，山间云雾缭绕，"
                       "群峰在云海中时隐时现，宛如仙境。1990年，黄山被列入世界文化与自然遗产名录。"),
    };
    flowText(p, paragraphs, area, 20.8,
             {textBox.adjusted(-wrapGap, 0, wrapGap, 0), picture.adjusted(-wrapGap, 0, wrapGap, 0)});

    // The text box: white, with the default 0.75 pt black outline.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(textBox);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(hei(18, true));
    p.drawText(textBox.adjusted(9, 5, -9, -30), Qt::AlignCenter, QStringLiteral("天下第一奇山"));
    p.setFont(song(14));
    p.drawText(textBox.adjusted(9, 32, -9, -5), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("——安徽黄山"));

    drawMountainPicture(p, picture);
    return img;
}

// The paperless paper's pictures: plain shapes on a transparent ground, at
// the pixel size of their picture controls.
QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

const QColor kInk(0x1f, 0x3a, 0x6e);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kGold(0xf2, 0xb1, 0x34);

// A round button with a triangle (or two) pointing left or right, and a bar
// at the end for the first and the last question.
QImage navigation(int w, int h, bool forward, bool toEnd)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = std::min(w, h) - 4;
    const QRectF disc((w - d) / 2, (h - d) / 2, d, d);
    QRadialGradient shade(disc.center() - QPointF(d / 5, d / 5), d * 0.75);
    shade.setColorAt(0, QColor(0x6f, 0xb4, 0xf0));
    shade.setColorAt(1, QColor(0x1d, 0x5f, 0xb0));
    p.setPen(QPen(kPaper, 2));
    p.setBrush(shade);
    p.drawEllipse(disc);
    const QPointF c = disc.center();
    const double s = d * 0.22;
    const double dir = forward ? 1 : -1;
    QPolygonF tri;
    tri << QPointF(c.x() + dir * s, c.y()) << QPointF(c.x() - dir * s * 0.8, c.y() - s)
        << QPointF(c.x() - dir * s * 0.8, c.y() + s);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    if (toEnd) {
        p.drawPolygon(tri.translated(-dir * s * 0.45, 0));
        p.drawRect(QRectF(c.x() + dir * s * 0.75 - (forward ? 0 : s * 0.32), c.y() - s, s * 0.32, 2 * s));
    } else {
        p.drawPolygon(tri);
    }
    return img;
}

// A sheet with ruled lines; with a number badge for the question on screen,
// stacked three deep for the paper's total.
QImage sheet(int w, int h, bool stack)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(w * 0.22, h * 0.1, w * 0.56, h * 0.78);
    if (stack) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0xe8, 0xee, 0xf8));
        p.drawRect(page.translated(6, 6));
        p.drawRect(page.translated(3, 3));
    }
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(page);
    p.setPen(QPen(QColor(0x8a, 0x9c, 0xb8), 1.5));
    for (int i = 0; i < 5; ++i) {
        const double y = page.top() + 8 + i * (page.height() - 14) / 5;
        p.drawLine(QPointF(page.left() + 5, y), QPointF(page.right() - (i == 4 ? 12 : 5), y));
    }
    if (!stack) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawEllipse(QPointF(page.right(), page.bottom()), 8, 8);
    }
    return img;
}

// A flag on a pole: the question is marked for checking.
QImage markFlag(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.3, h * 0.12), QPointF(w * 0.3, h * 0.9));
    QPainterPath flag;
    flag.moveTo(w * 0.32, h * 0.14);
    flag.cubicTo(w * 0.5, h * 0.05, w * 0.6, h * 0.3, w * 0.78, h * 0.2);
    flag.lineTo(w * 0.78, h * 0.52);
    flag.cubicTo(w * 0.6, h * 0.62, w * 0.5, h * 0.37, w * 0.32, h * 0.46);
    flag.closeSubpath();
    p.setPen(QPen(QColor(0xc0, 0x60, 0x10), 1));
    p.setBrush(QColor(0xff, 0xa0, 0x40));
    p.drawPath(flag);
    return img;
}

// A sheet going into a tray: the paper is handed in.
QImage handIn(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(w * 0.3, h * 0.08, w * 0.4, h * 0.5);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(page);
    p.setPen(QPen(QColor(0x8a, 0x9c, 0xb8), 1.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(page.left() + 4, page.top() + 7 + i * 6), QPointF(page.right() - 4, page.top() + 7 + i * 6));
    p.setPen(QPen(QColor(0x20, 0x90, 0x40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double x = w / 2.0;
    p.drawLine(QPointF(x, page.bottom() - 8), QPointF(x, h * 0.78));
    p.drawLine(QPointF(x - 5, h * 0.7), QPointF(x, h * 0.78));
    p.drawLine(QPointF(x + 5, h * 0.7), QPointF(x, h * 0.78));
    QPainterPath tray;
    tray.moveTo(w * 0.12, h * 0.68);
    tray.lineTo(w * 0.2, h * 0.92);
    tray.lineTo(w * 0.8, h * 0.92);
    tray.lineTo(w * 0.88, h * 0.68);
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tray);
    return img;
}

// The small square before a section's name, and the arrow that points at
// the window's own section.
QImage sectionIcon(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0x9c, 0xc4, 0xf0));
    p.drawRoundedRect(QRectF(2.5, 2.5, w - 5, h - 5), 2, 2);
    return img;
}

QImage currentSection(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF arrow;
    arrow << QPointF(1, h * 0.3) << QPointF(w * 0.55, h * 0.3) << QPointF(w * 0.55, 1) << QPointF(w - 1, h / 2.0)
          << QPointF(w * 0.55, h - 1) << QPointF(w * 0.55, h * 0.7) << QPointF(1, h * 0.7);
    p.setPen(QPen(QColor(0xa0, 0x40, 0x00), 1));
    p.setBrush(kGold);
    p.drawPolygon(arrow);
    return img;
}

QImage paperWindowIcon()
{
    QImage img = sheet(32, 32, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x90, 0x40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(9, 17), QPointF(14, 23));
    p.drawLine(QPointF(14, 23), QPointF(25, 9));
    return img;
}

} // namespace

// ----------------------------------------------------------------------------------------------
// The four full-screen pages that lead into the timed paperless paper: the candidate login, the
// paper being put together, the candidates' notice and the wait before the first question. The
// windows lay their controls over them in twips (15 to a pixel) from the top-left corner, so what
// the pages draw beside a control is placed here in those twips too.

constexpr int tw(int twips)
{
    return twips / 15;
}

const QColor kPageNavy(0x17, 0x3f, 0x78);
const QColor kPageBlue(0x2a, 0x63, 0xa8);
const QColor kPageInk(0x1c, 0x2e, 0x4a);
const QColor kPageAccent(0xf0, 0xa0, 0x30);
// The login window's panel colours (&HFFFFC0 for the subject label and the entry panel,
// &HC0C000 for the sample candidate's panel), so that the labels sit on the panels seamlessly.
const QColor kEntryPanel(0xc0, 0xff, 0xff);
const QColor kSamplePanel(0x00, 0xc0, 0xc0);

QImage pageCanvas(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(0xe4, 0xef, 0xfa));
    bg.setColorAt(1, QColor(0xfa, 0xfc, 0xff));
    p.fillRect(img.rect(), bg);
    return img;
}

// The band at the top: the course's title on the left and, on the right, what the page is.
void pageHeader(QPainter& p, int w, int height, const QString& title, const QString& right)
{
    QLinearGradient band(0, 0, w, 0);
    band.setColorAt(0, kPageNavy);
    band.setColorAt(1, kPageBlue);
    p.fillRect(QRect(0, 0, w, height), band);
    p.fillRect(QRect(0, height, w, 4), kPageAccent);
    p.setPen(Qt::white);
    p.setFont(cjk(38, true));
    p.drawText(QRect(40, 0, 600, height - 22), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(cjk(15));
    p.setPen(QColor(0xd8, 0xe6, 0xf6));
    p.drawText(QRect(42, height - 34, 600, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("自学考试上机实践考试 · 模拟考场"));
    p.setPen(Qt::white);
    p.setFont(cjk(24, true));
    p.drawText(QRect(w - 360, 0, 320, height), Qt::AlignRight | Qt::AlignVCenter, right);
}

void pageFooter(QPainter& p, int w, int h)
{
    p.fillRect(QRect(0, h - 8, w, 8), kPageNavy);
}

// Lines of text from top-left, one every lineHeight pixels.
void drawLines(QPainter& p, int left, int top, int lineHeight, const QStringList& lines)
{
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRect(left, top + i * lineHeight, 1000, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
}

// What the login page and the page of the draw share: the header, the computer with its
// keyboard, and the welcome beside it.
void examRoomPage(QPainter& p, const QString& step, const QStringList& welcome)
{
    p.setRenderHint(QPainter::Antialiasing);
    pageHeader(p, 1024, 96, QStringLiteral("计算机应用基础"), QStringLiteral("上机考试 · ") + step);
    drawMonitor(p, QRectF(90, 150, 340, 232));
    // The keyboard in front of the stand.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0x4a, 0x5c));
    p.drawRoundedRect(QRectF(120, 456, 280, 66), 6, 6);
    p.setBrush(QColor(0xe6, 0xec, 0xf2));
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 14; ++k)
            p.drawRoundedRect(QRectF(130 + k * 19, 465 + row * 14, 15, 10), 2, 2);
    p.drawRoundedRect(QRectF(206, 465 + 3 * 14, 108, 10), 2, 2);

    p.setPen(kPageNavy);
    p.setFont(cjk(30, true));
    p.drawText(QRect(500, 160, 500, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("欢迎参加上机考试"));
    p.fillRect(QRect(502, 212, 120, 4), kPageAccent);
    p.setPen(kPageInk);
    p.setFont(cjk(18));
    drawLines(p, 502, 236, 38, welcome);
}

QImage loginPage()
{
    QImage img = pageCanvas(1024, 738);
    QPainter p(&img);
    examRoomPage(p, QStringLiteral("考生登录"),
                 {QStringLiteral("1. 核对左下方的模拟准考证号和姓名；"),
                  QStringLiteral("2. 在右侧输入准考证号和姓名，单击“登 录”；"),
                  QStringLiteral("3. 核对考试科目后，单击“确 定”进入组卷。")});

    // The sample candidate's panel behind Label5, Label1, Label2 and Label4 (720, 8880 ..).
    const QRect sample(tw(720) - 12, tw(8880) - 12, tw(3015) + 24, tw(10335) - tw(8880) + 24);
    p.setPen(QPen(QColor(0x00, 0x80, 0x80), 2));
    p.setBrush(kSamplePanel);
    p.drawRoundedRect(sample, 6, 6);

    // The entry panel: Text1, Text2 and the subject row (Label6, Text3) at 8760, 9120 and 9480,
    // the buttons at 9840 and the status line at 10440.
    const int left = tw(6480) - 12, right = tw(7680 + 2295) + 14;
    const QRect panel(left, tw(8760) - 40, right - left, tw(10440 + 255) - tw(8760) + 40 + 10);
    p.setPen(QPen(kPageBlue, 2));
    p.setBrush(kEntryPanel);
    p.drawRoundedRect(panel, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(kPageBlue);
    p.drawRoundedRect(QRect(panel.left(), panel.top(), panel.width(), 28), 6, 6);
    p.drawRect(QRect(panel.left(), panel.top() + 14, panel.width(), 14));
    p.setPen(Qt::white);
    p.setFont(cjk(16, true));
    p.drawText(QRect(panel.left(), panel.top(), panel.width(), 28), Qt::AlignCenter, QStringLiteral("考 生 登 录"));
    // A field name right-aligned before each box, and a rule under each row.
    p.setFont(cjk(15, true));
    const struct {
        int top;
        const char16_t* name;
    } rows[] = {{8760, u"准考证号："}, {9120, u"姓　　名："}, {9480, nullptr}};
    for (const auto& row : rows) {
        const QRect line(tw(6480), tw(row.top), tw(7680) - tw(6480) - 4, tw(270));
        if (row.name) {
            p.setPen(kPageNavy);
            p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf16(row.name));
        }
        p.setPen(QPen(QColor(0x7f, 0xb8, 0xd8), 1, Qt::DotLine));
        const int y = tw(row.top + 270) + 3;
        p.drawLine(tw(6480), y, tw(7680 + 2295), y);
    }

    // Hints to the right of the panel.
    const QRect hints(panel.right() + 30, panel.top(), 1024 - panel.right() - 60, panel.height());
    p.setPen(QPen(QColor(0xb8, 0xcc, 0xe0), 1));
    p.setBrush(QColor(0xff, 0xff, 0xff, 200));
    p.drawRoundedRect(hints, 6, 6);
    p.setPen(kPageNavy);
    p.setFont(cjk(16, true));
    p.drawText(QRect(hints.left() + 16, hints.top() + 10, hints.width() - 32, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("温馨提示"));
    p.setPen(kPageInk);
    p.setFont(cjk(14));
    drawLines(p, hints.left() + 16, hints.top() + 44, 30,
              {QStringLiteral("· 准考证号为11位数字"), QStringLiteral("· 姓名请用中文输入"),
               QStringLiteral("· 输入有误时可修改后重新登录"), QStringLiteral("· 登录后请核对考试科目")});
    pageFooter(p, 1024, 738);
    return img;
}

QImage drawingPage()
{
    QImage img = pageCanvas(1024, 738);
    QPainter p(&img);
    examRoomPage(p, QStringLiteral("组卷"),
                 {QStringLiteral("考生身份已确认。"), QStringLiteral("系统正在为您抽取试卷，"),
                  QStringLiteral("请勿操作键盘和鼠标。")});
    const QRect box(212, 560, 600, 130);
    p.setPen(QPen(kPageBlue, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, 8, 8);
    p.setPen(kPageNavy);
    p.setFont(cjk(34, true));
    p.drawText(QRect(box.left(), box.top() + 14, box.width(), 56), Qt::AlignCenter,
               QStringLiteral("正在组卷，请稍候……"));
    // A progress bar, part filled.
    const QRect bar(box.left() + 60, box.top() + 86, box.width() - 120, 18);
    p.setPen(QPen(QColor(0x9a, 0xb4, 0xd0), 1));
    p.setBrush(QColor(0xee, 0xf3, 0xf8));
    p.drawRoundedRect(bar, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(kPageBlue);
    for (int k = 0; k < 11; ++k)
        p.drawRoundedRect(QRect(bar.left() + 4 + k * 26, bar.top() + 3, 22, bar.height() - 6), 2, 2);
    pageFooter(p, 1024, 738);
    return img;
}

QImage noticePage()
{
    const int w = 1024, h = 743;
    QImage img = pageCanvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    pageHeader(p, w, 84, QStringLiteral("考生须知"), QStringLiteral("计算机应用基础"));

    // Subject, time and marks.
    p.setFont(cjk(18, true));
    const QStringList facts = {QStringLiteral("考试科目：计算机应用基础"), QStringLiteral("考试时间：90分钟"),
                               QStringLiteral("试卷满分：100分")};
    const int factWidths[] = {330, 250, 250};
    int x = 72;
    for (int i = 0; i < facts.size(); ++i) {
        const QRect r(x, 104, factWidths[i], 40);
        p.setPen(QPen(QColor(0xb8, 0xcc, 0xe0), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 6, 6);
        p.setPen(kPageNavy);
        p.drawText(r, Qt::AlignCenter, facts[i]);
        x += factWidths[i] + 20;
    }

    // The sections of the paper: kind, questions, marks a question; 30 questions, 100 marks.
    const struct {
        const char16_t* kind;
        int count;
        int each;
    } sections[] = {{u"单项选择题", 10, 2},   {u"Windows操作题", 5, 3},    {u"Word操作题", 4, 4},
                    {u"Excel操作题", 5, 3},   {u"PowerPoint操作题", 3, 4}, {u"IE操作题", 1, 5},
                    {u"Outlook操作题", 1, 5}, {u"中文录入题", 1, 12}};
    const int columns[] = {72, 392, 552, 742, 952};
    const QStringList head = {QStringLiteral("题型"), QStringLiteral("题量"), QStringLiteral("每题分值"),
                              QStringLiteral("分值")};
    const int top = 162, rowH = 30;
    const int rowCount = int(std::size(sections)) + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(kPageBlue);
    p.drawRect(QRect(columns[0], top, columns[4] - columns[0], rowH));
    for (int r = 1; r < rowCount; ++r) {
        p.setBrush(r % 2 ? QColor(0xff, 0xff, 0xff) : QColor(0xee, 0xf4, 0xfb));
        p.drawRect(QRect(columns[0], top + r * rowH, columns[4] - columns[0], rowH));
    }
    auto cell = [&](int col, int row, const QString& text) {
        const QRect r(columns[col] + 14, top + row * rowH, columns[col + 1] - columns[col] - 28, rowH);
        p.drawText(r, (col == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, text);
    };
    p.setFont(cjk(16, true));
    p.setPen(Qt::white);
    for (int c = 0; c < 4; ++c)
        cell(c, 0, head[c]);
    p.setFont(cjk(16));
    p.setPen(kPageInk);
    int questions = 0, marks = 0;
    for (int i = 0; i < int(std::size(sections)); ++i) {
        const auto& s = sections[i];
        cell(0, i + 1, QString::fromUtf16(s.kind));
        cell(1, i + 1, QString::number(s.count));
        cell(2, i + 1, QStringLiteral("%1分").arg(s.each));
        cell(3, i + 1, QStringLiteral("%1分").arg(s.count * s.each));
        questions += s.count;
        marks += s.count * s.each;
    }
    Q_ASSERT(questions == 30 && marks == 100);
    p.setFont(cjk(16, true));
    cell(0, rowCount - 1, QStringLiteral("合计"));
    cell(1, rowCount - 1, QString::number(questions));
    cell(2, rowCount - 1, QStringLiteral("—"));
    cell(3, rowCount - 1, QStringLiteral("%1分").arg(marks));
    p.setPen(QPen(QColor(0x9a, 0xb4, 0xd0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(columns[0], top, columns[4] - columns[0], rowCount * rowH));
    for (int c = 1; c < 4; ++c)
        p.drawLine(columns[c], top, columns[c], top + rowCount * rowH);

    // Three rules.
    const int rulesTop = top + rowCount * rowH + 22;
    p.setPen(kPageNavy);
    p.setFont(cjk(18, true));
    p.drawText(QRect(72, rulesTop, 400, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("注意事项："));
    p.setPen(kPageInk);
    p.setFont(cjk(16));
    drawLines(p, 72, rulesTop + 34, 30,
              {QStringLiteral("1. 考生的全部操作结果必须保存在考生文件夹中，保存在其他位置的文件不得分。"),
               QStringLiteral("2. 操作题答错后可使用“重做”功能，该题的素材恢复为初始状态后重新作答。"),
               QStringLiteral("3. 遵守考场纪律，保持安静，不得交头接耳，不得擅自关机、重启或离开座位。")});

    // The start button stands at 12480, 10200; the invitation points to it.
    p.setPen(kPageNavy);
    p.setFont(cjk(17, true));
    p.drawText(QRect(300, tw(10200), tw(12480) - 300 - 16, tw(495)), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("阅读完毕后，请单击“开始考试” →"));
    pageFooter(p, w, h);
    return img;
}

QImage enteringPage()
{
    QImage img(1024, 738, QImage::Format_RGB32);
    img.fill(QColor(0xfa, 0xfc, 0xff));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // An hourglass over the words.
    const QPointF c(512, 300);
    p.setPen(QPen(kPageNavy, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - 34, c.y() - 52), QPointF(c.x() + 34, c.y() - 52));
    p.drawLine(QPointF(c.x() - 34, c.y() + 52), QPointF(c.x() + 34, c.y() + 52));
    QPainterPath glass;
    glass.moveTo(c.x() - 26, c.y() - 48);
    glass.lineTo(c.x() + 26, c.y() - 48);
    glass.cubicTo(c.x() + 26, c.y() - 16, c.x() + 5, c.y() - 8, c.x() + 5, c.y());
    glass.cubicTo(c.x() + 5, c.y() + 8, c.x() + 26, c.y() + 16, c.x() + 26, c.y() + 48);
    glass.lineTo(c.x() - 26, c.y() + 48);
    glass.cubicTo(c.x() - 26, c.y() + 16, c.x() - 5, c.y() + 8, c.x() - 5, c.y());
    glass.cubicTo(c.x() - 5, c.y() - 8, c.x() - 26, c.y() - 16, c.x() - 26, c.y() - 48);
    p.setPen(QPen(kPageBlue, 3));
    p.setBrush(QColor(0xe4, 0xef, 0xfa));
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(kPageAccent);
    p.drawPolygon(
        QPolygonF({QPointF(c.x() - 16, c.y() - 30), QPointF(c.x() + 16, c.y() - 30), QPointF(c.x(), c.y() - 6)}));
    p.drawPolygon(
        QPolygonF({QPointF(c.x() - 20, c.y() + 44), QPointF(c.x() + 20, c.y() + 44), QPointF(c.x(), c.y() + 26)}));
    p.setPen(kPageNavy);
    p.setFont(cjk(40, true));
    p.drawText(QRect(0, 380, 1024, 64), Qt::AlignCenter, QStringLiteral("进入答题，请等待。"));
    return img;
}

// The picture with a palette of its 256 commonest colours, every other colour
// set to the nearest of them. Its colours are flat fills, antialiased edges
// and a gentle gradient whose neighbouring rows differ by a unit or less, so
// no dithering is needed and none of its noise shows.
QImage withPalette(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[rgb.pixel(x, y)];
    QList<QRgb> colours = counts.keys();
    std::sort(colours.begin(), colours.end(),
              [&counts](QRgb a, QRgb b) { return counts[a] != counts[b] ? counts[a] > counts[b] : a < b; });
    colours.resize(std::min<qsizetype>(colours.size(), 256));
    const auto distance = [](QRgb a, QRgb b) {
        const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
        return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    };
    QHash<QRgb, int> index;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        int best = 0;
        for (int i = 1; i < colours.size(); ++i)
            if (distance(it.key(), colours[i]) < distance(it.key(), colours[best]))
                best = i;
        index.insert(it.key(), best);
    }
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(colours.cbegin(), colours.cend()));
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            out.setPixel(x, y, uint(index.value(rgb.pixel(x, y))));
    return out;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // With a palette of 256 colours: it decodes about as fast as a JPEG would,
    // and needs no JPEG library in memory at start-up.
    bool ok = withPalette(menuPicture()).save(dir + QStringLiteral("/menu_picture.png"), "PNG", 0);
    ok = handCursor().save(dir + QStringLiteral("/hand_cursor.png")) && ok;
    ok = sampleFlag().save(dir + QStringLiteral("/sample_flag.png")) && ok;
    ok = sampleOrgChart().save(dir + QStringLiteral("/sample_orgchart.png")) && ok;
    ok = sampleMarks().save(dir + QStringLiteral("/sample_marks.png")) && ok;
    ok = sampleTable().save(dir + QStringLiteral("/sample_table.png")) && ok;
    ok = samplePage().save(dir + QStringLiteral("/sample_page.png")) && ok;
    // The paper's section windows, at their controls' sizes in pixels.
    const struct {
        const char* file;
        QImage image;
    } paper[] = {
        {"paper_first.png", navigation(43, 43, false, true)},
        {"paper_previous.png", navigation(44, 42, false, false)},
        {"paper_next.png", navigation(44, 42, true, false)},
        {"paper_last.png", navigation(44, 42, true, true)},
        {"paper_number.png", sheet(55, 54, false)},
        {"paper_total.png", sheet(54, 53, true)},
        {"paper_mark.png", markFlag(55, 54)},
        {"paper_hand_in.png", handIn(55, 55)},
        {"paper_section.png", sectionIcon(15, 15)},
        {"paper_current_section.png", currentSection(23, 18)},
        {"paper_icon.png", paperWindowIcon()},
    };
    for (const auto& picture : paper)
        ok = picture.image.save(dir + QStringLiteral("/") + QString::fromLatin1(picture.file)) && ok;
    // The pages that lead into the timed paper, full screen behind their windows' controls.
    ok = loginPage().save(dir + QStringLiteral("/start_login.png")) && ok;
    ok = drawingPage().save(dir + QStringLiteral("/start_drawing.png")) && ok;
    ok = noticePage().save(dir + QStringLiteral("/start_notice.png")) && ok;
    ok = enteringPage().save(dir + QStringLiteral("/start_entering.png")) && ok;
    return ok ? 0 : 1;
}
