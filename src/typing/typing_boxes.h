#pragma once
#include "common/forms/controls.h"
#include "typing/data/typing_texts.h"
#include <QTextEdit>
#include <cstdint>

class QTextLayout;

// What the two typing windows share: the input box under a reference line,
// the labels and the face the lines and boxes are set in, and the choice of
// text by the set key.

// A multi-line input box one text line high. Enter adds a line break to the
// text; text committed by an input method, pasted or typed all count alike,
// while text still being composed (preedit) is shown but not yet part of it.
// Change comes after every change of the text. A box takes at most
// maxLength() characters, twice what its width can show: room to spare for
// any line, while a paste of a whole book is cut short instead of being
// judged again at every key.
class TypingBox : public QTextEdit {
    Q_OBJECT
public:
    TypingBox(QWidget* parent, const QString& name);

    // The text with CR LF line breaks.
    QString text() const;
    void setText(const QString& text);
    // A locked box keeps its text selectable but takes no edits.
    void setLocked(bool locked) { setReadOnly(locked); }
    bool locked() const { return isReadOnly(); }
    int maxLength() const { return maxLength_; }

signals:
    void Change();

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void centreLine();
    // How many more characters the box takes, the selection replaced.
    int room() const;
    QString last_;
    int maxLength_ = 32767;
};

// A single-line input box. Like TypingBox, a locked one takes no text from an
// input method: a read-only line edit would still accept a committed string,
// for instance the rest of a composition under way when the time runs out.
// It takes as many characters as a TypingBox of its width and face.
class TypingLine : public LineBox {
    Q_OBJECT
public:
    TypingLine(QWidget* parent, const QString& name);
    void setLocked(bool locked) { setReadOnly(locked); }
    bool locked() const { return isReadOnly(); }

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// A label set by its characters rather than by its face's line height, which
// in Chinese faces is far taller than the em the labels were sized for. A
// one-line label centres its characters in its height; a word-wrapped one
// (setWordWrap) starts at the top and steps its lines at the height of the
// classic Song face, one em and a pixel, so that the instructions fill three
// lines of a box that a taller spacing would cut off.
class TypingLabel : public Label {
    Q_OBJECT
public:
    TypingLabel(QWidget* parent, const QString& name, const QString& caption);
    bool hasHeightForWidth() const override { return wordWrap(); }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineStep() const;
    int layoutLines(QTextLayout& layout, int width) const;
};

namespace typing {

// Twice the characters a box of this width shows in its face, at half an em
// each (Latin letters and digits; a Chinese character takes two of them).
int boxCapacity(const QWidget* box);

// "宋体" at the given size, falling back to a face whose Latin letters and
// digits are exactly half as wide as a Chinese character, so that a typed
// character stands under the character it copies and the clock's digits take
// the width they were given.
QFont lineFont(double points, bool bold = false);

// The instructions beneath the lines of both windows.
QString instructions();

// Writes line k of the text the set chooser's key names into label k; a key
// that names no text leaves the labels' design captions.
void showLines(const QList<TypingText>& texts, const QList<Label*>& labels);

// Judges what the box of line k holds against line k of the text the key names
// at this moment, never against the caption on the screen, which was written
// at load: a match sends the focus to next, anything else keeps it in box. A
// key that names no text judges nothing.
void judgeLine(const QList<TypingText>& texts, int k, const QString& typed, QWidget* box, QWidget* next);

} // namespace typing
