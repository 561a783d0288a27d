// Draws the pictures of the main menu and the hand cursor of the link labels.
// Run once (QT_QPA_PLATFORM=offscreen ./draw_assets <assets dir>); the PNGs are committed.
#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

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

QImage menuBackground()
{
    QImage img(482, 482, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient bg(0, 0, 482, 482);
    bg.setColorAt(0, QColor(0xe4, 0xf1, 0xfb));
    bg.setColorAt(1, QColor(0xfa, 0xfd, 0xff));
    p.fillRect(img.rect(), bg);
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = menuPicture().save(dir + QStringLiteral("/menu_picture.png"));
    ok = menuBackground().save(dir + QStringLiteral("/menu_background.png")) && ok;
    ok = handCursor().save(dir + QStringLiteral("/hand_cursor.png")) && ok;
    return ok ? 0 : 1;
}
