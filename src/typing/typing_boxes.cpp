#include "typing/typing_boxes.h"
#include "shell/set_key.h"
#include <QFontInfo>
#include <algorithm>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QPainter>
#include <QTextFrame>
#include <QTextLayout>

namespace {

// In a Chinese face the ideographs fill an em box that reaches 0.88 em above
// the baseline and 0.12 em below it. Punctuation and Latin descenders reach a
// little lower, so the middle of a line's characters lies about a third of an
// em above the baseline.
constexpr qreal EmBoxTop = 0.88;
constexpr qreal CharacterMiddle = 0.32;

} // namespace

TypingBox::TypingBox(QWidget* parent, const QString& name) : QTextEdit(parent)
{
    setObjectName(name);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Chinese is typed through an input method; the box must ask for one.
    setAttribute(Qt::WA_InputMethodEnabled, true);
    centreLine();
    connect(this, &QTextEdit::textChanged, this, [this] {
        // Composing text lives outside the document, so only committed text
        // can change what text() returns; a formatting-only change is no change.
        const QString now = text();
        if (now == last_)
            return;
        last_ = now;
        emit Change();
    });
}

QString TypingBox::text() const
{
    // The raw text keeps every character as typed (no-break spaces too); the
    // breaks between paragraphs and lines read as CR LF.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    raw.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return raw;
}

void TypingBox::setText(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
    centreLine();
}

void TypingBox::inputMethodEvent(QInputMethodEvent* event)
{
    // A read-only text edit still takes committed text from an input method;
    // a locked box must not.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

void TypingBox::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        centreLine();
}

void TypingBox::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    centreLine();
}

void TypingBox::centreLine()
{
    // Chinese faces often set a line much taller than the em, taller than the
    // box itself; the document is moved so that the characters of the line on
    // view sit in the middle of the box, and no taller than the box so that a
    // single line never scrolls.
    const QFontMetricsF fm(font());
    const qreal em = QFontInfo(font()).pixelSize();
    const qreal view = viewport()->height();
    const qreal top = view / 2 - (fm.ascent() - CharacterMiddle * em);
    QTextFrameFormat format = document()->rootFrame()->frameFormat();
    format.setMargin(0);
    format.setTopMargin(top);
    format.setBottomMargin(std::min<qreal>(0, view - top - fm.height()));
    document()->rootFrame()->setFrameFormat(format);
}

TypingLine::TypingLine(QWidget* parent, const QString& name) : LineBox(parent, name, QString())
{
}

void TypingLine::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    LineBox::inputMethodEvent(event);
}

TypingLabel::TypingLabel(QWidget* parent, const QString& name, const QString& caption)
    : Label(parent, name, caption)
{
}

int TypingLabel::lineStep() const
{
    return QFontInfo(font()).pixelSize() + 1;
}

int TypingLabel::layoutLines(QTextLayout& layout, int width) const
{
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setFont(font());
    layout.setText(text());
    layout.setTextOption(option);
    const qreal em = QFontInfo(font()).pixelSize();
    int count = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (wordWrap()) {
            // Each line's em box starts one step below the previous one.
            const qreal lift = std::max<qreal>(0, line.ascent() - EmBoxTop * em);
            line.setPosition(QPointF(0, count * lineStep() - lift));
        } else {
            // The band from the top of the ideographs' em box, or of the
            // caption's highest character, to the lowest of its descenders,
            // is centred in the label.
            const QRectF ink = QFontMetricsF(font()).tightBoundingRect(text());
            const qreal top = std::min(-EmBoxTop * em, ink.top());
            const qreal bottom = std::max((1 - EmBoxTop) * em, ink.bottom());
            const qreal baseline = contentsRect().height() / 2.0 - (top + bottom) / 2;
            line.setPosition(QPointF(0, qRound(baseline - line.ascent())));
        }
        ++count;
    }
    layout.endLayout();
    return count;
}

int TypingLabel::heightForWidth(int width) const
{
    QTextLayout layout;
    const int frame = 2 * frameWidth();
    return layoutLines(layout, width - frame) * lineStep() + frame;
}

void TypingLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);   // the border, if any; the text is laid out here
    QTextLayout layout;
    const QRect area = contentsRect();
    layoutLines(layout, area.width());
    QPainter painter(this);
    painter.setClipRect(area);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

namespace typing {

QFont lineFont(double points, bool bold)
{
    QFont f = vb::font(QStringLiteral("宋体"), points, bold);
    f.setFamilies({QStringLiteral("宋体"), QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    return f;
}

QStringList selectedLines(const QList<TypingText>& texts)
{
    for (const TypingText& t : texts)
        if (shell::selectedSetKey() == t.key)
            return t.lines;
    return {};
}

QString instructions()
{
    return QStringLiteral("说明：注意不要打错字，且要上下对应。考试时字打错要扣分。       "
                          "在全角状态下输入汉字，每行字录入全部正确，可自动转入下一行，"
                          "如果不能自动转入下一行，请用鼠标在下一行录入处单击即可。");
}

void showLines(const QList<TypingText>& texts, const QList<Label*>& labels)
{
    const QStringList lines = selectedLines(texts);
    for (qsizetype k = 0; k < std::min(lines.size(), labels.size()); ++k)
        labels.at(k)->setText(lines.at(k));
}

void judgeLine(const QList<TypingText>& texts, int k, const QString& typed, QWidget* box, QWidget* next)
{
    const QStringList lines = selectedLines(texts);
    if (lines.isEmpty())
        return;
    if (lineMatches(typed, lines.value(k - 1)))
        next->setFocus();
    else
        box->setFocus();
}

} // namespace typing
