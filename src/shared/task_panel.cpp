/*
 * Builds a column of task type headers and reports clicks on their captions. The constructor makes
 * a frame, a mark and a caption label for each row, keeps frame and label under the type's index,
 * and passes the label's click on as HeaderClick with that type. typeHeaderNames is static because
 * its result goes into the constructor, while addHeadersTo hands out the stored pointers and so
 * comes after it. The type's integer value indexes tops, names, headers and captions alike, so all
 * of them must keep the same order.
 */
#include "shared/task_panel.h"
#include "common/exam_constants.h"
#include <QPainter>
#include <QPainterPath>

using exam::TaskType;

namespace {

// The mark of the panel's own type: a cyan double chevron pointing right.
QPixmap chevron()
{
    QPixmap p(23, 18);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 200, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Each stroke is 7 pixels wide: the second runs from x = 12 to 19, and half the 3-pixel pen
    // brings it to 20.5, still inside the 23-pixel pixmap.
    for (int x : {3, 12}) {
        QPainterPath path;
        path.moveTo(x, 3);
        path.lineTo(x + 7, 9);
        path.lineTo(x, 15);
        g.drawPath(path);
    }
    return p;
}

// The mark of every other header: a small blue ring.
QPixmap ring()
{
    QPixmap p(15, 15);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 255), 2));
    // The 2-pixel pen straddles the outline, so the ring covers 1 to 14 and keeps a clear pixel at
    // each side of the 15.
    g.drawEllipse(QRectF(2, 2, 11, 11));
    return p;
}

} // namespace

QString TaskPanel::headerCaption(TaskType type)
{
    switch (type) {
    case TaskType::Os: return QStringLiteral("操作系统应用(共1题)");
    case TaskType::Word: return QStringLiteral("文字处理(共2题)");
    case TaskType::Excel: return QStringLiteral("电子表格(共1题)");
    case TaskType::PowerPoint: return QStringLiteral("演示文稿(共1题)");
    case TaskType::Access: return QStringLiteral("数据库(共1题)");
    case TaskType::Internet: return QStringLiteral("Internet应用(共1题)");
    case TaskType::Outlook: return QStringLiteral("Outlook(共1题)");
    // Typing leaves the switch for the return below, which also gives every path a value.
    case TaskType::Typing: break;
    }
    return QStringLiteral("汉字录入");
}

const forms::Design& TaskPanel::taskButton()
{
    // Static because declareTaskButtons stores this object's address in other designs, so it must
    // outlive the call.
    static const forms::Design design = {.back = exam::UnansweredQuestionColor};
    return design;
}

const forms::Design& TaskPanel::taskNumber()
{
    static const forms::Design design = {.fore = appearance::Navy, .font = appearance::font("宋体", 10.5)};
    return design;
}

std::array<TaskPanel::HeaderNames, exam::kTaskTypes> TaskPanel::typeHeaderNames(int element, const HeaderNames& typing)
{
    // Both tables are in type order, one entry for each type before typing; the numbers follow no
    // sequence, so a reordered TaskType needs both rearranged.
    static const char* const frames[] = {"Frame15", "Frame14", "Frame13", "Frame12", "Frame9", "Frame11", "Frame6"};
    static const char* const captions[] = {"Label21", "Label20", "Label19", "Label17", "Label3", "Label15", "Label12"};
    std::array<HeaderNames, exam::kTaskTypes> names;
    for (int t = 0; t < exam::kTaskTypes - 1; ++t) {
        const QString frame = QString::fromLatin1(frames[t]);
        names[t] = {arrayName(frame, element), arrayName(QStringLiteral("Image") + frame, element),
                    arrayName(QString::fromLatin1(captions[t]), element)};
    }
    names[int(TaskType::Typing)] = typing;
    return names;
}

void TaskPanel::addHeadersTo(const HeaderArrays& arrays, int element) const
{
    for (int t = 0; t < exam::kTaskTypes - 1; ++t) {
        // A null entry means the window keeps no such array, and that header is skipped.
        if (arrays.captions[t])
            arrays.captions[t]->add(element, captions_[t]);
        if (arrays.frames[t])
            arrays.frames[t]->add(element, headers_[t]);
    }
}

TaskPanel::TaskPanel(QWidget* parent, const QString& name, TaskType own, const std::array<int, exam::kTaskTypes>& tops,
                     const std::array<HeaderNames, exam::kTaskTypes>& names, const forms::Twips& at, bool typingRow)
    : Frame(parent, name, QString()), own_(own)
{
    // Drawn once; the headers of every panel share them.
    static const QPixmap ownMark = chevron();
    static const QPixmap otherMark = ring();

    appearance::place(this, at.left, at.top, at.width, at.height);
    appearance::setBackColor(this, appearance::LightGrey);
    // With the default panel width of 2655 the caption is 1935 wide and ends at 2535, 120 twips
    // short of the right edge.
    const forms::Design caption = {.at = {600, 240, at.width - 720, 255},
                                   .fore = appearance::Navy,
                                   .link = true,
                                   .cursor = Qt::PointingHandCursor};
    // Without the typing row the last entries of headers_ and captions_ stay null, which is why
    // the raising loop tests each pointer.
    const int rows = typingRow ? exam::kTaskTypes : exam::kTaskTypes - 1;
    for (int t = 0; t < rows; ++t) {
        const auto type = TaskType(t);
        const HeaderNames& n = names[t];
        auto* header =
            forms::make<Frame>(this, n.frame, {.at = {0, tops[t], at.width, 615}, .back = appearance::Orange});
        const QPixmap& pixmap = type == own ? ownMark : otherMark;
        auto* mark = forms::make<Picture>(header, n.mark,
                                          {.at = {240, 240, pixmap.width() * twips::kPerPixel,
                                                  pixmap.height() * twips::kPerPixel}});
        mark->setPixmap(pixmap);
        Label* label = forms::make<Label>(header, n.caption, {.like = &caption, .caption = headerCaption(type)});
        // The type is captured by value, since the loop variable is gone by the time of a click.
        connect(label, &Label::Click, this, [this, type] { emit HeaderClick(type); });
        headers_[t] = header;
        captions_[t] = label;
    }
    // Headers overlap a little; the upper one lies on top.
    for (auto it = headers_.rbegin(); it != headers_.rend(); ++it)
        if (*it)
            (*it)->raise();
}
