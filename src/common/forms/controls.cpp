#include "common/forms/controls.h"
#include "common/forms/system_faces.h"
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <cmath>
#include <iterator>
#include <qdrawutil.h>

namespace appearance {

namespace {
// Where setBackColor keeps the colour as it was given.
constexpr const char* kBackColorProperty = "designBackColor";
} // namespace

QColor color(unsigned bbggrr)
{
    if ((bbggrr & 0xFF000000u) == 0x80000000u) {
        // The system colours, by their index, taken from this desktop's
        // palette: each from the role that paints the same part here.
        struct System {
            QPalette::ColorGroup group;
            QPalette::ColorRole role;
        };
        static const System table[] = {
            {QPalette::Active, QPalette::Button},          // 0x00 scroll bars
            {QPalette::Active, QPalette::Dark},            // 0x01 desktop
            {QPalette::Active, QPalette::Highlight},       // 0x02 active title bar
            {QPalette::Inactive, QPalette::Mid},           // 0x03 inactive title bar
            {QPalette::Active, QPalette::Window},          // 0x04 menu bar
            {QPalette::Active, QPalette::Base},            // 0x05 window background
            {QPalette::Active, QPalette::Shadow},          // 0x06 window frame
            {QPalette::Active, QPalette::WindowText},      // 0x07 menu text
            {QPalette::Active, QPalette::Text},            // 0x08 window text
            {QPalette::Active, QPalette::HighlightedText}, // 0x09 title bar text
            {QPalette::Active, QPalette::Window},          // 0x0A active border
            {QPalette::Inactive, QPalette::Window},        // 0x0B inactive border
            {QPalette::Active, QPalette::Dark},            // 0x0C application workspace
            {QPalette::Active, QPalette::Highlight},       // 0x0D highlight
            {QPalette::Active, QPalette::HighlightedText}, // 0x0E highlighted text
            {QPalette::Active, QPalette::Button},          // 0x0F button face
            {QPalette::Active, QPalette::Dark},            // 0x10 button shadow
            {QPalette::Disabled, QPalette::Text},          // 0x11 grey (disabled) text
            {QPalette::Active, QPalette::ButtonText},      // 0x12 button text
            {QPalette::Disabled, QPalette::WindowText},    // 0x13 inactive title bar text
            {QPalette::Active, QPalette::Light},           // 0x14 3D highlight
            {QPalette::Active, QPalette::Shadow},          // 0x15 3D dark shadow
            {QPalette::Active, QPalette::Midlight},        // 0x16 3D light
            {QPalette::Active, QPalette::ToolTipText},     // 0x17 tooltip text
            {QPalette::Active, QPalette::ToolTipBase},     // 0x18 tooltip background
        };
        const unsigned index = bbggrr & 0xFFFFFFu;
        const System& s = index < std::size(table) ? table[index] : table[0x0F];
        return QApplication::palette().color(s.group, s.role);
    }
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

void installFontFallbacks()
{
    // The Windows faces the windows ask for; each falls back to a CJK font
    // installed here so Chinese renders with Chinese glyph forms.
    // Only faces that are really installed go into the lists: the first entry
    // is the face a window gets, and a face that is missing there would leave
    // the choice to the font system, which may pick Japanese glyph forms.
    // Looked up in the list of installed families, read once: asking for
    // each face on its own also runs the font system's alias rules for it,
    // which costs the start-up a few milliseconds, and an alias is no face
    // that is installed.
    const QStringList families = QFontDatabase::families();
    const auto installed = [&families](const QStringList& faces) {
        QStringList out;
        for (const QString& face : faces)
            if (families.contains(face, Qt::CaseInsensitive))
                out << face;
        return out;
    };
    QStringList cjk = installed({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC"),
                                 QStringLiteral("Source Han Sans SC"), QStringLiteral("Source Han Sans CN"),
                                 QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei"),
                                 QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UKai CN"),
                                 QStringLiteral("Droid Sans Fallback")});
    if (cjk.isEmpty()) {
        // None of the usual ones: any installed face that writes Simplified Chinese.
        const QStringList any = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        if (!any.isEmpty())
            cjk << any.first();
    }
    // The Chinese faces set Latin letters and digits half an em wide, so lines
    // and space-aligned tables written for them keep their widths only in a
    // face with the same fixed widths. Its Chinese glyphs are those of the
    // proportional face, and one face for all of them keeps a window from
    // loading a second copy of the large CJK font.
    const QStringList chinese = installed({QStringLiteral("Noto Sans Mono CJK SC")}) + cjk;
    for (const char* face : {"宋体", "新宋体", "华文中宋", "华文行楷", "华文新魏", "微软雅黑", "黑体", "楷体",
                             "楷体_GB2312", "仿宋", "隶书", "幼圆", "方正姚体"})
        QFont::insertSubstitutions(QString::fromUtf8(face), chinese);
    // The Latin faces keep proportional letters.
    for (const char* face : {"MS Sans Serif", "System"})
        QFont::insertSubstitutions(QString::fromUtf8(face), cjk);
    // The windows' default face is a 9 pt Song face.
    QFont base = QApplication::font();
    base.setFamilies(chinese.mid(0, 2) + QStringList{base.family()});
    base.setPointSize(9);
    QApplication::setFont(base);
    // Item views and line edits keep class fonts of their own; they follow too.
    for (const char* cls : {"QAbstractItemView", "QListWidget", "QComboBox", "QLineEdit", "QPlainTextEdit",
                            "QAbstractButton", "QGroupBox", "QLabel"})
        QApplication::setFont(base, cls);
}

QFont font(const QString& face, double points, bool bold, bool underline)
{
    static QHash<QString, QString> resolved;
    auto it = resolved.find(face);
    if (it == resolved.end())
        it = resolved.insert(face, familyOf(face));
    QFont f(*it);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips::rect(left, top, width, height));
}

void setColors(QWidget* w, std::optional<unsigned> back, std::optional<unsigned> fore)
{
    if (back)
        w->setProperty(kBackColorProperty, *back);
    QPalette p = w->palette();
    const auto paint = [&p](std::initializer_list<QPalette::ColorRole> roles, unsigned bbggrr) {
        const QColor c = color(bbggrr);
        for (QPalette::ColorRole role : roles)
            p.setColor(role, c);
    };
    if (back)
        paint({QPalette::Window, QPalette::Base, QPalette::Button}, *back);
    if (fore)
        paint({QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, *fore);
    w->setPalette(p);
    if (back)
        w->setAutoFillBackground(true);
}

void setBackColor(QWidget* w, unsigned bbggrr)
{
    setColors(w, bbggrr, std::nullopt);
}

void setForeColor(QWidget* w, unsigned bbggrr)
{
    setColors(w, std::nullopt, bbggrr);
}

unsigned backColor(const QWidget* w)
{
    const QVariant given = w->property(kBackColorProperty);
    if (given.isValid())
        return given.toUInt();
    const QColor c = w->palette().color(QPalette::Window);
    return unsigned(c.red()) | unsigned(c.green()) << 8 | unsigned(c.blue()) << 16;
}

QFrame* line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2)
{
    auto* l = new QFrame(parent);
    l->setObjectName(name);
    l->setFrameShape(x1 == x2 ? QFrame::VLine : QFrame::HLine);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(1);
    place(l, std::min(x1, x2), std::min(y1, y2), std::max(15, std::abs(x2 - x1)), std::max(15, std::abs(y2 - y1)));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QCursor handCursor()
{
    // Read once and kept in the pixmap cache, as a pixmap loaded by its file
    // name is, rather than once for each link label.
    static const QString resource = QStringLiteral(":/assets/hand_cursor.png");
    QPixmap hand;
    if (!QPixmapCache::find(resource, &hand)) {
        hand = QPixmap::fromImage(picture(resource));
        if (!hand.isNull())
            QPixmapCache::insert(resource, hand);
    }
    return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 6, 1);
}

QImage picture(const QString& resource)
{
    // Left to find the format itself, the image reader first loads every
    // image-format plugin installed, with the libraries they need, to ask
    // each whether it reads the file: milliseconds that the start of the run
    // would pay for its first picture. The program's pictures are PNG files,
    // which Qt reads without a plugin. (Told the format, the reader would
    // warn about a missing file rather than find nothing.)
    if (!QFile::exists(resource))
        return QImage();
    QImageReader reader(resource, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? QImage(resource) : image;
}

} // namespace appearance

QString arrayName(const QString& name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

Button::Button(QWidget* parent, const QString& name, const QString& caption) : QPushButton(caption, parent)
{
    setObjectName(name);
    setAutoDefault(false);
}

void Button::setGraphicalBackColor(unsigned bbggrr)
{
    // Through the palette rather than a style sheet: style sheets are costly
    // to set up, and the main menu's start must stay quick.
    QPalette p = palette();
    p.setColor(QPalette::Button, appearance::color(bbggrr));
    setPalette(p);
    // Read back by appearance::backColor, as a card button's state is its colour.
    setProperty("designBackColor", bbggrr);
    graphical_ = true;
    update();
}

void Button::paintEvent(QPaintEvent* event)
{
    if (!graphical_) {
        QPushButton::paintEvent(event);
        return;
    }
    // A raised (or, pressed, sunken) edge around a flat face of the colour,
    // and the style's own caption and focus frame on it.
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool down = isDown() || isChecked();
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&p, rect(), palette(), down, &face);
    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (down)
        option.rect.translate(1, 1);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &p, this);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
}

void Label::setBorder(bool single)
{
    setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void Label::setClickable(bool on)
{
    clickable_ = on;
}

void Label::paintEvent(QPaintEvent* event)
{
    if (text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const qreal em = QFontInfo(font()).pixelSize();
    QString plain = text();
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextOption option;
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    QList<QTextLayout*> layouts;
    QList<QTextLine> lines;
    for (const QString& paragraph : plain.split(QLatin1Char('\n'))) {
        auto* layout = new QTextLayout(paragraph, font());
        layout->setTextOption(option);
        // Keeps the shaped glyphs for the drawing below; otherwise each line
        // is shaped again as it is drawn.
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(area.width());
            lines << line;
        }
        layout->endLayout();
        layouts << layout;
    }
    // A little air between lines where the label has room for it. Labels
    // sized for the face the design names hold their lines one em apart (two lines of
    // 10.5 pt in 33 pixels): there the lines close up as far as the height
    // asks, never closer than the em box that the glyphs of a CJK face keep to.
    qreal lineHeight = std::ceil(em * 1.3);
    if (lines.size() * lineHeight > area.height())
        lineHeight = std::max(em, std::floor(qreal(area.height()) / lines.size()));
    const qreal total = lines.size() * lineHeight;
    qreal y = area.top();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (align & Qt::AlignVCenter)
        y += (area.height() - total) / 2;
    else if (align & Qt::AlignBottom)
        y += area.height() - total;
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    for (QTextLine& line : lines) {
        qreal x = area.left();
        if (align & Qt::AlignHCenter)
            x += (area.width() - line.naturalTextWidth()) / 2;
        else if (align & Qt::AlignRight)
            x += area.width() - line.naturalTextWidth();
        // The glyphs of a CJK face keep to an em box whose baseline lies 0.88 em
        // down; that box, not the face's taller line box, is centred in the slot,
        // so closed-up lines keep clear of the label's top and bottom edges.
        const qreal baseline = y + (lineHeight - em) / 2 + em * 0.88;
        line.draw(&p, QPointF(x, baseline - line.ascent()) - line.position());
        y += lineHeight;
    }
    qDeleteAll(layouts);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

namespace {

// Everything a style's drawing of a widget depends on besides what the
// caller names: size, pixel ratio, style, font and every colour of the
// palette group in use. A palette's own cache key changes with every copy set
// on a widget; its colours do not.
size_t lookHash(const QWidget* w, size_t seed)
{
    const QPalette& p = w->palette();
    const QPalette::ColorGroup group = !w->isEnabled()       ? QPalette::Disabled
                                       : w->isActiveWindow() ? QPalette::Active
                                                             : QPalette::Inactive;
    size_t h = qHashMulti(seed, w->width(), w->height(), w->devicePixelRatioF(), w->style(), w->font());
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        h = qHashMulti(h, p.color(group, QPalette::ColorRole(role)).rgba());
    return h;
}

} // namespace

bool paintsOwnGround(const QWidget* widget)
{
    const QBrush ground = widget->palette().brush(widget->backgroundRole());
    return widget->autoFillBackground() && ground.style() == Qt::SolidPattern && ground.isOpaque();
}

void paintCached(QWidget* widget, size_t look, const std::function<void(QPainter*)>& draw)
{
    // A widget that fills its own ground is drawn on that ground: the copy is
    // then opaque, a plain copy rather than a blend.
    const QBrush ground = widget->palette().brush(widget->backgroundRole());
    const bool opaque = paintsOwnGround(widget);
    const QString key = QStringLiteral("look:") + QString::number(lookHash(widget, qHashMulti(look, opaque)), 36);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const qreal ratio = widget->devicePixelRatioF();
        pixmap = QPixmap((QSizeF(widget->size()) * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(opaque ? ground.color() : QColor(Qt::transparent));
        QPainter p(&pixmap);
        draw(&p);
        p.end();
        QPixmapCache::insert(key, pixmap);
    }
    // In strips of a few rows: the raster engine hands a copy of more than
    // about a hundred rows to its thread pool, and waking the pool costs
    // more than the copy of a frame.
    QPainter p(widget);
    constexpr int kStrip = 32;
    const qreal ratio = pixmap.devicePixelRatio();
    for (int y = 0; y < pixmap.height(); y += kStrip) {
        const QRect source(0, y, pixmap.width(), std::min(kStrip, pixmap.height() - y));
        p.drawPixmap(QPointF(0, y / ratio), pixmap, source);
    }
}

TextBoxScrollBar::TextBoxScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

void TextBoxScrollBar::paintEvent(QPaintEvent* event)
{
    // Under the mouse or held, a part of the bar is lit or pressed: drawn
    // directly, as the bar itself knows which.
    if (underMouse() || isSliderDown() || QApplication::mouseButtons() != Qt::NoButton) {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const size_t look = qHashMulti(QStyle::CC_ScrollBar, int(option.state), int(option.activeSubControls),
                                   int(option.orientation), option.minimum, option.maximum, option.sliderPosition,
                                   option.pageStep, option.singleStep, option.upsideDown);
    paintCached(this, look,
                [this, &option](QPainter* p) { style()->drawComplexControl(QStyle::CC_ScrollBar, &option, p, this); });
}

TextBox::TextBox(QWidget* parent, const QString& name, const QString& text) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setVerticalScrollBar(new TextBoxScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new TextBoxScrollBar(Qt::Horizontal, this));
    setText(text);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool TextBox::focusChangesLook() const
{
    // A caret comes with the focus; a selection is drawn in the colours of
    // the focus.
    if (textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByKeyboard) || textCursor().hasSelection())
        return true;
    // Style sheets may give a focused box a look of its own.
    if (style()->inherits("QStyleSheetStyle"))
        return true;
    // Whether the style marks the focus on the frame, found once per style by
    // drawing a frame both ways.
    static QHash<QString, bool> marksFocus;
    const QString styleKey = QString::fromLatin1(style()->metaObject()->className()) + style()->name();
    const auto known = marksFocus.constFind(styleKey);
    if (known != marksFocus.cend())
        return *known;
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 40, 30);
    const auto draw = [this, &option](bool focus) {
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        option.state.setFlag(QStyle::State_HasFocus, focus);
        QPainter p(&image);
        style()->drawControl(QStyle::CE_ShapedFrame, &option, &p, this);
        return image;
    };
    const bool marks = draw(true) != draw(false);
    marksFocus.insert(styleKey, marks);
    return marks;
}

void TextBox::withoutRedraw(const std::function<void()>& change)
{
    // The box and its text area ask for a full redraw on every focus change
    // (the text area whenever no selection is drawn). Updates are held off
    // for the change alone, by the flag that update() itself tests, and not
    // through setUpdatesEnabled(), whose re-enabling redraws all.
    QWidget* area = viewport();
    const bool boxHeld = testAttribute(Qt::WA_UpdatesDisabled);
    const bool areaHeld = area->testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    area->setAttribute(Qt::WA_UpdatesDisabled, true);
    change();
    area->setAttribute(Qt::WA_UpdatesDisabled, areaHeld);
    setAttribute(Qt::WA_UpdatesDisabled, boxHeld);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    if (focusChangesLook())
        QPlainTextEdit::focusInEvent(event);
    else
        withoutRedraw([this, event] { QPlainTextEdit::focusInEvent(event); });
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    if (focusChangesLook())
        QPlainTextEdit::focusOutEvent(event);
    else
        withoutRedraw([this, event] { QPlainTextEdit::focusOutEvent(event); });
}

QString TextBox::text() const
{
    if (!document()->isModified())
        return raw_;
    return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void TextBox::setText(const QString& text)
{
    raw_ = text;
    setPlainText(text);
    document()->setModified(false);
}

LineBox::LineBox(QWidget* parent, const QString& name, const QString& text) : QLineEdit(text, parent)
{
    setObjectName(name);
}

void LineBox::setPasswordChar(QChar c)
{
    setEchoMode(QLineEdit::Password);
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(c.unicode()));
}

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption) : QRadioButton(caption, parent)
{
    setObjectName(name);
    connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    // The caption wraps within the button, as long chapter names need.
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    QStyleOptionButton ind = opt;
    ind.rect = indicator.translated(0, (height() - indicator.height()) / 2 - indicator.top());
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &ind, &p, this);
    const QRect textRect = rect().adjusted(ind.rect.right() + 5, 0, 0, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = p.boundingRect(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void OptionButton::setValue(bool on)
{
    const bool changed = isChecked() != on;
    if (!on) {
        // An exclusive group refuses to clear its selected button; outside
        // the group for a moment, it can be cleared.
        const bool exclusive = autoExclusive();
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(exclusive);
        return;
    }
    setChecked(true);
    if (changed)
        emit Click();
}

void OptionButton::select()
{
    setChecked(true);
    emit Click();
}

void clearOptions(const ControlArray<OptionButton>& group)
{
    for (const auto& [index, option] : group.items())
        option->setValue(false);
}

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption) : QCheckBox(caption, parent)
{
    setObjectName(name);
    connect(this, &QAbstractButton::clicked, this, &CheckBox::Click);
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void CheckBox::setValue(bool on)
{
    const bool changed = isChecked() != on;
    setChecked(on);
    if (changed)
        emit Click();
}

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit Click();
    });
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    // A click on the selected row changes nothing, yet it is a click.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && at.isValid() && at.row() == before && currentRow() == before)
        emit Click();
}

void ListBox::setListIndex(int row)
{
    if (row < -1 || row >= count())
        return;
    setCurrentRow(row);
}

QString ListBox::itemText(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->text() : QString();
}

ComboBox::ComboBox(QWidget* parent, const QString& name, bool editable) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    // Typed text is taken as typed: completing "第2" inline into "第2套"
    // would turn a prefix that names nothing into a key.
    if (editable)
        setCompleter(nullptr);
    // Only a choice in the list is a click. Left to itself, the box would
    // also take Enter in its edit field, or leaving the field, as choosing
    // the entry whose text was typed.
    if (QLineEdit* edit = lineEdit()) {
        disconnect(edit, &QLineEdit::returnPressed, this, nullptr);
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    }
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

void ComboBox::setText(const QString& text)
{
    if (isEditable())
        setEditText(text);
    else
        setCurrentIndex(findText(text));
}

Frame::Frame(QWidget* parent, const QString& name, const QString& caption) : QGroupBox(caption, parent)
{
    setObjectName(name);
}

void Frame::setBorder(Border border)
{
    border_ = border;
    decideOpaquePaint();
    update();
}

void Frame::decideOpaquePaint()
{
    setAttribute(Qt::WA_OpaquePaintEvent, border_ == Border::Style && paintsOwnGround(this));
}

void Frame::showEvent(QShowEvent* event)
{
    decideOpaquePaint();
    QGroupBox::showEvent(event);
}

void Frame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        decideOpaquePaint();
    QGroupBox::changeEvent(event);
}

void Frame::paintEvent(QPaintEvent* event)
{
    if (border_ == Border::None)
        return;
    if (border_ == Border::Single) {
        // The background is filled by the palette (setBackColor); only the line.
        QPainter p(this);
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // A caption drawn into a copy without the ground beneath it would lose
    // the smoothing it gets on the ground: such frames are drawn directly.
    if (!title().isEmpty() && !paintsOwnGround(this)) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const size_t look = qHashMulti(QStyle::CC_GroupBox, option.text, int(option.state), int(option.features),
                                   int(option.subControls), int(option.textAlignment));
    paintCached(this, look,
                [this, &option](QPainter* p) { style()->drawComplexControl(QStyle::CC_GroupBox, &option, p, this); });
}

Picture::Picture(QWidget* parent, const QString& name, const QString& resource) : QLabel(parent)
{
    setObjectName(name);
    if (!resource.isEmpty())
        setResource(resource);
}

void Picture::setResource(const QString& resource)
{
    // A picture with a palette is kept in it and put into screen colours a
    // strip at a time as it is drawn: as a pixmap it would take four times
    // the memory for as long as the window lives.
    const QImage image = appearance::picture(resource);
    palettePicture_ = image.format() == QImage::Format_Indexed8 ? image : QImage();
    setPixmap(palettePicture_.isNull() ? QPixmap::fromImage(image) : QPixmap());
    setScaledContents(true);
}

QImage Picture::image() const
{
    return palettePicture_.isNull() ? pixmap().toImage() : palettePicture_;
}

void Picture::paintEvent(QPaintEvent* event)
{
    if (palettePicture_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // The screen colours a pixmap of the picture would hold.
    const QImage::Format screen =
        palettePicture_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QPainter p(this);
    drawFrame(&p);
    const QRect area = contentsRect();
    if (area.size() != palettePicture_.size() || devicePixelRatio() != 1) {
        // Stretched to the control as a pixmap picture is.
        QImage stretched =
            palettePicture_.convertToFormat(screen).scaled(area.size() * devicePixelRatio(), Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);
        stretched.setDevicePixelRatio(devicePixelRatio());
        p.drawImage(area.topLeft(), stretched);
        return;
    }
    constexpr int kStrip = 32;
    const QRect dirty = event->rect() & area;
    for (int y = dirty.top() - (dirty.top() - area.top()) % kStrip; y <= dirty.bottom(); y += kStrip) {
        const QRect strip(0, y - area.top(), palettePicture_.width(), std::min(kStrip, area.bottom() + 1 - y));
        p.drawImage(QPoint(area.left(), y), palettePicture_.copy(strip).convertToFormat(screen));
    }
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Disabled while the button was down: the release is no click either.
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

Shape::Shape(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillStyle(FillStyle style)
{
    fillStyle_ = style;
    update();
}

void Shape::setFillColor(unsigned bbggrr)
{
    fillColor_ = bbggrr;
    update();
}

void Shape::setBorderColor(unsigned bbggrr)
{
    borderColor_ = bbggrr;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int d = std::min(width(), height()) - 1;
    const QRectF circle((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.setPen(QPen(appearance::color(borderColor_), 1));
    p.setBrush(fillStyle_ == FillStyle::Solid ? QBrush(appearance::color(fillColor_)) : QBrush(Qt::NoBrush));
    p.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
}

Line::Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2)
    : QWidget(parent), x1_(x1), y1_(y1), x2_(x2), y2_(y2)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void Line::setBorderColor(unsigned bbggrr)
{
    color_ = bbggrr;
    update();
}

void Line::setBorderWidth(int pixels)
{
    width_ = std::max(1, pixels);
    place();
    update();
}

void Line::place()
{
    // The widget is the line's bounding box, widened by the line's width so
    // that a thick line is drawn centred on its path.
    const int half = width_ / 2;
    const QPoint a(twips::px(x1_), twips::px(y1_));
    const QPoint b(twips::px(x2_), twips::px(y2_));
    const QRect box = QRect(a, b).normalized().adjusted(-half, -half, width_ - half, width_ - half);
    setGeometry(box);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPoint origin = geometry().topLeft();
    const QPoint a = QPoint(twips::px(x1_), twips::px(y1_)) - origin;
    const QPoint b = QPoint(twips::px(x2_), twips::px(y2_)) - origin;
    const int half = width_ / 2;
    if (a.y() == b.y()) {
        p.fillRect(QRect(QPoint(std::min(a.x(), b.x()), a.y() - half), QSize(std::abs(b.x() - a.x()) + 1, width_)),
                   appearance::color(color_));
    } else if (a.x() == b.x()) {
        p.fillRect(QRect(QPoint(a.x() - half, std::min(a.y(), b.y())), QSize(width_, std::abs(b.y() - a.y()) + 1)),
                   appearance::color(color_));
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(appearance::color(color_), width_, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    }
}

ScrollBar::ScrollBar(QWidget* parent, const QString& name) : QScrollBar(Qt::Vertical, parent)
{
    setObjectName(name);
    // The value follows a dragged thumb only when it is let go.
    setTracking(false);
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::Change);
}

Timer::Timer(QObject* parent, const QString& name, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs), enabled_(enabled)
{
    setObjectName(name);
    restart();
}

Timer::~Timer()
{
    if (id_ && clock_)
        clock_->stop(id_);
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    restart();
}

void Timer::restart()
{
    if (id_ && clock_)
        clock_->stop(id_);
    id_ = 0;
    clock_ = nullptr;
    if (enabled_ && interval_ > 0) {
        clock_ = &clocks::current();
        id_ = clock_->start(interval_, [this] { emit Tick(); });
    }
}
