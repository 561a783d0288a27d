#pragma once
#include "common/clock.h"
#include "common/colours.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <map>
#include <optional>

// Twips: 1440 to an inch, 15 to a pixel at 96 dots per inch.
namespace twips {
constexpr int kPerPixel = 15;
inline int px(int t)
{
    return (t + kPerPixel / 2) / kPerPixel;
}
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
} // namespace twips

// How the windows look: the named colours of the designs (common/colours.h);
// fonts, placing and lines in twips.
namespace appearance {

// A colour written &HBBGGRR; the system colours &H800000xx map to the palette.
QColor color(unsigned bbggrr);
// A font by its face name; Chinese faces fall back to the installed CJK font.
QFont font(const QString& face, double points, bool bold = false, bool underline = false);
// Registers the fallbacks of the Chinese face names (once, at start).
void installFontFallbacks();
// Places a control: left, top, width, height in twips within its container.
void place(QWidget* w, int left, int top, int width, int height);
// Back and fore colours in one change of the palette; either may be left out.
void setColors(QWidget* w, std::optional<unsigned> back, std::optional<unsigned> fore);
void setBackColor(QWidget* w, unsigned bbggrr);
void setForeColor(QWidget* w, unsigned bbggrr);
// The back colour set with setBackColor, as &HBBGGRR (colours whose state is
// their record, such as result tiles, are read back this way). A system
// colour reads back as itself (&H8000000F), not as what it paints here.
unsigned backColor(const QWidget* w);
// A line of the design: a one-pixel rule from (x1, y1) to (x2, y2), in twips.
QFrame* line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2);
// The pointing hand that link labels show; the system's own when the picture is missing.
QCursor handCursor();
// A picture of the program's resources (null when there is none). They are PNG
// files, read by Qt's own reader; a picture of another kind is read as QImage
// reads any file.
QImage picture(const QString& resource);
} // namespace appearance

// A command button. A button given a back colour shows it flat, as it is,
// whatever the style: styles that shade their buttons would wash it out.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, const QString& caption);
    void setGraphicalBackColor(unsigned bbggrr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool graphical_ = false;
};

// A label; it raises Click on a left-button click (link labels).
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption);
    void setBorder(bool single);
    // Whether a click does anything; the random-click run only clicks those.
    bool hasClick() const { return clickable_; }
    void setClickable(bool on);
signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Lines are set closer than the fallback CJK face would set them, so
    // that a caption sized for the face the design names fits its label.
    void paintEvent(QPaintEvent* event) override;

private:
    bool clickable_ = false;
};

// Paints what `draw` paints on the widget through a pixmap kept for the run
// under `look`, a hash of everything the drawing depends on besides the
// widget's size, style, font and palette: a control drawn in many windows
// alike (frames, scroll bars) is drawn by the style once and then copied.
void paintCached(QWidget* widget, size_t look, const std::function<void(QPainter*)>& draw);
// Whether the widget fills its own ground with one opaque colour.
bool paintsOwnGround(const QWidget* widget);

// A scroll bar of the text boxes, painted through paintCached.
class TextBoxScrollBar : public QScrollBar {
    Q_OBJECT
public:
    TextBoxScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A multi-line text box. Locked boxes can be scrolled and selected, never edited.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, const QString& text);
    // The text as set, line breaks included; once edited, what the box holds
    // with CR LF line breaks.
    QString text() const;
    void setText(const QString& text);
    void setLocked(bool locked) { setReadOnly(locked); }
    bool locked() const { return isReadOnly(); }

protected:
    // A box that looks the same with the focus as without it is not redrawn
    // when the focus comes or goes: a window that opens with the focus in a
    // locked box is then painted once, not again when it is activated.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool focusChangesLook() const;
    void withoutRedraw(const std::function<void()>& change);
    QString raw_;
};

// A single-line text box.
class LineBox : public QLineEdit {
    Q_OBJECT
public:
    LineBox(QWidget* parent, const QString& name, const QString& text);
    // Every character shows as c (a password entry); the style's own mask,
    // often a bullet, is not used.
    void setPasswordChar(QChar c);
};

// An option button. Click comes on a user click, also on the one already
// selected, and whenever code selects it.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption);
    bool value() const { return isChecked(); }
    // Selecting from code raises Click, as a user's click would. Deselecting
    // from code raises nothing and works on the selected button of a group
    // too, so that code can leave a whole group empty.
    void setValue(bool on);
    // Selects it exactly as the candidate's click would: Click comes also
    // when it was selected already, so a stored answer put back on screen is
    // judged again whatever the option showed before.
    void select();
signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    // A click never clears an option button, not even the only one of its container.
    void nextCheckState() override { setChecked(true); }
};

// A check box. Like an option button, it takes a click anywhere in its
// control, also beside a short caption: the answer rows are as wide as their
// row, and a click there that did nothing would look like a tick.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption);
    bool value() const { return isChecked(); }
    // A change from code raises Click, as a user's click would; a write that
    // leaves the value as it was raises nothing.
    void setValue(bool on);
    // Sets the value without raising Click: for putting back a stored answer
    // whose boxes must not be judged one by one on the way.
    void setValueQuietly(bool on) { setChecked(on); }
signals:
    void Click();

protected:
    bool hitButton(const QPoint& pos) const override;
};

// A list box. Click comes when the selected row changes, by the user or by
// code, and on a mouse click on the row already selected.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name);
    int listIndex() const { return currentRow(); }
    void setListIndex(int row);
    void addItem(const QString& text) { QListWidget::addItem(text); }
    QString itemText(int row) const;
signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A drop-down combo box, editable unless set otherwise. Click comes when the
// user chooses an entry of the list (from the drop-down, or with the arrow
// keys); setting the text from code or typing it raises nothing, whatever
// the text, and typed text stays as typed.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name, bool editable = true);
    QString text() const { return currentText(); }
    void setText(const QString& text);
signals:
    void Click();
};

// A frame: a container with an optional caption.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const QString& caption);
    // A frame without caption drawn plainly: no border, or a single line
    // around it, instead of the style's group box.
    enum class Border { Style, None, Single };
    void setBorder(Border border);

protected:
    // The style's group box is drawn once per look (paintCached); a frame
    // with a ground of its own is copied whole, ground included, so the
    // ground is not filled before.
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void decideOpaquePaint();
    Border border_ = Border::Style;
};

// A picture control. It raises Click on a left-button click; a disabled
// picture ignores clicks.
class Picture : public QLabel {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name, const QString& resource = QString());
    void setResource(const QString& resource);
    // The picture as loaded; null when there is none.
    QImage image() const;
signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A picture with a palette, kept in it rather than as a pixmap.
    QImage palettePicture_;
};

// A shape control: the largest circle its rectangle holds, centred, outlined
// in its border colour and, with a solid fill, filled with its fill colour.
// It takes no clicks; what lies under it gets them.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class FillStyle { Solid = 0, Transparent = 1 };
    Shape(QWidget* parent, const QString& name);
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style);
    unsigned fillColor() const { return fillColor_; }
    void setFillColor(unsigned bbggrr);
    void setBorderColor(unsigned bbggrr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FillStyle fillStyle_ = FillStyle::Transparent;
    unsigned fillColor_ = 0x0;
    unsigned borderColor_ = 0x80000008;
};

// A line control: a straight line from (x1, y1) to (x2, y2), in twips within
// its container, of a colour and a width in pixels. It takes no clicks.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2);
    void setBorderColor(unsigned bbggrr);
    int borderWidth() const { return width_; }
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    int x1_, y1_, x2_, y2_;
    unsigned color_ = 0x80000008;
    int width_ = 1;
};

// A vertical scroll bar. Change comes whenever its value changes: by an
// arrow (SmallChange), by a click in the track (LargeChange), from code, or
// when a dragged thumb is released. While the thumb is being dragged the
// value stays as it was and nothing is raised.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(QWidget* parent, const QString& name);
    int largeChange() const { return pageStep(); }
    void setLargeChange(int step) { setPageStep(step); }
    int smallChange() const { return singleStep(); }
    void setSmallChange(int step) { setSingleStep(step); }
signals:
    void Change();
};

// A timer control: ticks every Interval milliseconds while Enabled, driven
// by the program's clock so that tests can run time forward.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, const QString& name, int intervalMs, bool enabled);
    ~Timer() override;
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
signals:
    void Tick();

private:
    void restart();
    int interval_;
    bool enabled_;
    Clock* clock_ = nullptr;
    Clock::TimerId id_ = 0;
};

// An indexed array of controls that share one handler: Command1(0..4).
template <class T>
class ControlArray {
public:
    T* operator()(int index) const
    {
        auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second;
    }
    void add(int index, T* control) { items_[index] = control; }
    const std::map<int, T*>& items() const { return items_; }
    int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

private:
    std::map<int, T*> items_;
};

// Deselects every option of the group, raising no click.
void clearOptions(const ControlArray<OptionButton>& group);

// The object name of element index of a control array: "Command1(3)".
QString arrayName(const QString& name, int index);
