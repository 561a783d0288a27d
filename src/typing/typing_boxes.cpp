#include "typing/typing_boxes.h"
#include "shared/selections.h"
#include <QFontInfo>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>

namespace {

// In a Chinese face the ideographs fill an em box that reaches 0.88 em above
// the baseline and 0.12 em below it. Punctuation and Latin descenders reach a
// little lower, so the middle of a line's characters lies about a third of an
// em above the baseline.
constexpr qreal EmBoxTop = 0.88;
constexpr qreal CharacterMiddle = 0.32;

// text cut to at most n characters, never between the halves of a pair.
QString cutTo(QString text, int n)
{
    if (text.size() > n) {
        text.truncate(n);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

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
    const int room = this->room();
    if (event->commitString().size() > room) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(cutTo(event->commitString(), room), event->replacementStart(), event->replacementLength());
        QTextEdit::inputMethodEvent(&cut);
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

void TypingBox::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        centreLine();
        maxLength_ = typing::boxCapacity(this);
    }
}

void TypingBox::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    centreLine();
    maxLength_ = typing::boxCapacity(this);
}

int TypingBox::room() const
{
    // Paragraph breaks count as one character each, as typed.
    const int length = document()->characterCount() - 1;
    const QTextCursor cursor = textCursor();
    return std::max(0, maxLength_ - length + (cursor.selectionEnd() - cursor.selectionStart()));
}

void TypingBox::keyPressEvent(QKeyEvent* event)
{
    const bool inserts = !event->text().isEmpty() && event->text().at(0).isPrint();
    const bool breaks = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isReadOnly() && (inserts || breaks) && room() < (breaks ? 1 : event->text().size())) {
        event->accept(); // full: the key is taken and adds nothing
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TypingBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    textCursor().insertText(cutTo(source->text(), room()));
    ensureCursorVisible();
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

TypingLine::TypingLine(QWidget* parent, const QString& name) : LineBox(parent, name, QString()) {}

void TypingLine::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    LineBox::inputMethodEvent(event);
}

void TypingLine::changeEvent(QEvent* event)
{
    LineBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setMaxLength(typing::boxCapacity(this));
}

void TypingLine::resizeEvent(QResizeEvent* event)
{
    LineBox::resizeEvent(event);
    setMaxLength(typing::boxCapacity(this));
}

TypingLabel::TypingLabel(QWidget* parent, const QString& name, const QString& caption) : Label(parent, name, caption) {}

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
    QFrame::paintEvent(event); // the border, if any; the text is laid out here
    QTextLayout layout;
    const QRect area = contentsRect();
    layoutLines(layout, area.width());
    QPainter painter(this);
    painter.setClipRect(area);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

namespace typing {

int boxCapacity(const QWidget* box)
{
    const int halfEm = std::max(1, QFontInfo(box->font()).pixelSize() / 2);
    return 2 * std::max(1, box->width() / halfEm);
}

QFont lineFont(double points, bool bold)
{
    QFont f = appearance::font(QStringLiteral("宋体"), points, bold);
    f.setFamilies(
        {QStringLiteral("宋体"), QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    return f;
}

QString instructions()
{
    return QStringLiteral("说明：注意不要打错字，且要上下对应。考试时字打错要扣分。       "
                          "在全角状态下输入汉字，每行字录入全部正确，可自动转入下一行，"
                          "如果不能自动转入下一行，请用鼠标在下一行录入处单击即可。");
}

void showLines(const QList<TypingText>& texts, const QList<Label*>& labels)
{
    const QStringList lines = linesOf(texts, shared::selectedSetKey());
    for (qsizetype k = 0; k < std::min(lines.size(), labels.size()); ++k)
        labels.at(k)->setText(lines.at(k));
}

void judgeLine(const QList<TypingText>& texts, int k, const QString& typed, QWidget* box, QWidget* next)
{
    const QStringList lines = linesOf(texts, shared::selectedSetKey());
    if (lines.isEmpty())
        return;
    if (lineMatches(typed, lines.value(k - 1)))
        next->setFocus();
    else
        box->setFocus();
}

} // namespace typing
