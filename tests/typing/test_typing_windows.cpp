/*
 * Checks the two typing windows, Form34 and Form19, from layout to time-up. A test builds a
 * TestEnv, usually picks a set with chooseSet(), opens a window and then feeds its boxes through
 * typeKeys(), commit() or paste(). What it reads back is the text, the focus and the clock labels.
 * The Window struct hides which form is under test, so that one test body can serve both through a
 * "which" column. Order matters: the labels are filled from the key in force when the form loads,
 * while typed text is judged by the key in force at that moment.
 */
#include "common/exam_constants.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "support/fixture.h"
#include "support/mock_exam_road.h"
#include "support/typing_lines.h"
#include "typing/data/typing_texts.h"
#include "typing/form19_typing_test_window.h"
#include "typing/form34_exam_typing.h"
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <functional>

namespace {

// One of the two typing windows, seen through its reference lines and boxes:
// "task" is the typing task of the mock exam, "standalone" the older window.
struct Window {
    // All members stay null or empty until open() fills them. They point into the form, so they
    // may be used only while that form is loaded.
    Form* form = nullptr;
    int lines = 0;
    // Both functions count lines from 1, while the lists of reference lines count from 0. Line k
    // of the window is therefore entry k - 1 of the list.
    std::function<Label*(int)> label;
    std::function<QWidget*(int)> box;
    Label* minutes = nullptr;
    Label* seconds = nullptr;

    // The box that takes the focus when line k matches, or none.
    QWidget* next(int k) const { return k < lines ? box(k + 1) : nullptr; }
};

// Loads and shows the form in one step, so the set has to be chosen before this call if the labels
// are to follow it. The lambdas stay valid after the return, because f is itself a reference to
// the form and not a local object. A value of which other than "task" means the standalone window.
Window open(const QString& which)
{
    Window w;
    if (which == QLatin1String("task")) {
        Form34& f = forms::get<Form34>();
        w = {&f,
             typing::ExamLineCount,
             [&f](int k) { return f.lineLabel(k); },
             [&f](int k) { return f.box(k); },
             f.Label13,
             f.Label4};
    } else {
        Form19& f = forms::get<Form19>();
        w = {&f,
             typing::StandaloneLineCount,
             [&f](int k) { return f.lineLabel(k); },
             [&f](int k) { return static_cast<QWidget*>(f.lineBox(k)); },
             f.Label2,
             f.Label4};
    }
    w.form->Show();
    return w;
}

QStringList textLines(const QString& which, const QString& key)
{
    return which == QLatin1String("task") ? testdata::examLines(key) : testdata::standaloneLines(key);
}

// Gives the captions the labels keep when the key names no text. The standalone list is padded
// with an empty sixth entry so that its length equals the number of lines, which selectionByKey()
// checks before it indexes the list.
QStringList designCaptions(const QString& which)
{
    if (which == QLatin1String("task"))
        return typing::examDesignLines();
    return typing::standaloneDesignLines() << QString(); // the sixth label has none
}

// Writes the key where the typing windows read it. Form10 is loaded by this call if it was not
// yet. Before open() the key decides the labels; after open() the labels stay and only the judging
// follows the new key.
void chooseSet(const QString& key)
{
    forms::get<Form10>().Combo1->setText(key);
}

// The boxes come in two kinds, TypingBox and QLineEdit, with no common way to read their text. The
// second cast is not checked, so box must be one of these two.
QString textOf(QWidget* box)
{
    if (auto* t = qobject_cast<TypingBox*>(box))
        return t->text();
    return qobject_cast<QLineEdit*>(box)->text();
}

// A TypingBox reports its state through locked(), a QLineEdit through isReadOnly(). As in
// textOf(), box must be one of the two kinds.
bool readOnly(QWidget* box)
{
    if (auto* t = qobject_cast<TypingBox*>(box))
        return t->locked();
    return qobject_cast<QLineEdit*>(box)->isReadOnly();
}

// One key press per character, carrying the character as its text, as a
// keyboard layout delivers it (a character outside the BMP in one event);
// a line feed is the Enter key.
void typeKeys(QWidget* box, const QString& text)
{
    // The events go straight to the box, whether or not it has the focus. A box therefore still
    // gets the rest of the text after a match has moved the focus on.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n')) {
            QTest::keyClick(box, Qt::Key_Return);
            continue;
        }
        // A high surrogate with something after it is sent together with the next unit, and the
        // step at the end of the loop then skips that unit. U+20000, for example, is two units in
        // the string but one key event.
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
        i += units - 1;
    }
}

// Sends one input method event that ends the running composition, inserts text and starts a new
// composition with preedit. With an empty text it only changes the composition. sendEvent()
// returns after the box has handled the event, so callers can check the result at once.
void commit(QWidget* box, const QString& text, const QString& preedit = QString())
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

// Replaces what the system clipboard holds and calls the box's own paste(), so no key press takes
// part.
void paste(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    if (auto* t = qobject_cast<TypingBox*>(box))
        t->paste();
    else
        qobject_cast<QLineEdit*>(box)->paste();
}

// Needed between two deliveries to the same box, since deliver() adds to what is there and does
// not replace it.
void clear(QWidget* box)
{
    if (auto* t = qobject_cast<TypingBox*>(box))
        t->setText(QString());
    else
        qobject_cast<QLineEdit*>(box)->clear();
}

// A route other than "keys" or "commit" is taken as paste, so a misspelt route in a data row would
// paste without complaint.
void deliver(QWidget* box, const QString& route, const QString& text)
{
    if (route == QLatin1String("keys"))
        typeKeys(box, text);
    else if (route == QLatin1String("commit"))
        commit(box, text);
    else
        paste(box, text);
}

// What the candidate types, made from the reference line.
QString variant(const QString& line, const QString& how)
{
    if (how == QLatin1String("exact"))
        return line;
    if (how == QLatin1String("last missing"))
        return line.chopped(1);
    // Doubles the last character, so the text begins with the complete reference line and differs
    // only by what follows it.
    if (how == QLatin1String("one extra"))
        return line + line.right(1);
    // The last character becomes 的, unless it already is 的, in which case it becomes 地. The result
    // thus has the same length as the line but never equals it.
    if (how == QLatin1String("one changed"))
        return line.chopped(1) + (line.endsWith(QStringLiteral("的")) ? QStringLiteral("地") : QStringLiteral("的"));
    if (how == QLatin1String("trailing space"))
        return line + QLatin1Char(' ');
    if (how == QLatin1String("leading space"))
        return QLatin1Char(' ') + line;
    if (how == QLatin1String("enter after"))
        return line + QLatin1Char('\n');
    if (how == QLatin1String("CR LF after"))
        return line + QStringLiteral("\r\n");
    if (how == QLatin1String("half-width comma")) {
        // The line must contain a full-width comma, as the position found is used without a check.
        // Only the first comma is changed.
        QString s = line;
        return s.replace(s.indexOf(QStringLiteral("，")), 1, QLatin1Char(','));
    }
    if (how == QLatin1String("full-width latin")) {
        QString s;
        // The visible ASCII characters 0x21 to 0x7E have full-width forms exactly 0xFEE0 higher:
        // "A" is 0x41 and becomes 0xFF21. The space is left alone, because its full-width form,
        // U+3000, does not lie at that distance.
        for (QChar c : line)
            s += (c.unicode() > 0x20 && c.unicode() < 0x7F) ? QChar(c.unicode() + 0xFEE0) : c;
        return s;
    }
    // The replacement is one character but two UTF-16 units, so the text has as many characters as
    // the line and yet is one unit longer.
    if (how == QLatin1String("outside BMP last"))
        return line.chopped(1) + QString::fromUcs4(U"\U00020000");
    if (how == QLatin1String("outside BMP appended"))
        return line + QString::fromUcs4(U"\U0002A6A5");
    // Ends the program, so a misspelt variant in a data row cannot pass as an empty text. The
    // return after it only completes the function for the compiler.
    qFatal("unknown variant");
    return {};
}

// A message box that looks at the window at the moment it is shown.
class WatchingMessageBox final : public platform::MessageBoxService {
public:
    platform::Answer show(const platform::MessageRequest& request) override
    {
        // The request is recorded before the callback runs, so a message is counted even if the
        // callback closes the window. The callback may also advance the clock, and show() can then
        // be entered again before the first call has returned.
        shown << request;
        if (onShow)
            onShow();
        return platform::Answer::Ok;
    }
    QList<platform::MessageRequest> shown;
    // Runs while the caller still waits for its answer, which is the one moment at which a test
    // can see the window behind an open message. It may be left empty.
    std::function<void()> onShow;
};

// Puts box in place of the message service and keeps the other three services of env. It is handed
// over as a pointer, so box must live as long as a message may be shown. Call it before the clock
// is advanced.
void watch(TestEnv& env, WatchingMessageBox& box)
{
    platform::install(platform::Services{&box, &env.shell, &env.explorer, env.fileSystem.get()});
}

// Follows the focus chain past labels and other widgets that the Tab key does not stop at. The
// chain is a ring, so the search ends at w itself if there is no other stop.
QWidget* nextTabStop(QWidget* w)
{
    QWidget* n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus))
        n = n->nextInFocusChain();
    return n;
}

// Where the ink (blue text) lies in a rendering.
struct Ink {
    // -1 means that no ink was found. The edges are pixel positions counted from 0, and bottom and
    // right belong to the ink.
    int top = -1, bottom = -1, left = -1, right = -1;
};
Ink inkOf(const QImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only strongly blue pixels count. A pixel half covered by blue on white is about
            // (128, 128, 255) and fails the limit for red, so faint glyph edges are left out. Two
            // renderings can be compared because both are measured by this same rule.
            if (c.blue() > 150 && c.red() < 110 && c.green() < 110) {
                if (ink.top < 0)
                    ink.top = y;
                // Rows are visited from top to bottom, so the last row with ink simply overwrites
                // the earlier ones. Left and right need a comparison, since each row starts again
                // at column 0.
                ink.bottom = y;
                if (ink.left < 0 || x < ink.left)
                    ink.left = x;
                ink.right = std::max(ink.right, x);
            }
        }
    return ink;
}

} // namespace

// Qt Test runs the private slots one by one and calls a slot once per row if a slot of the same
// name with _data exists. The tests after initTestCase() build their own TestEnv and rely on forms
// not being left over from the test before. Time moves through env.clock.advance(), so eleven and
// a half minutes of typing time need no real waiting.
class TypingWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The faces the program sets up at start.
        appearance::installFontFallbacks();
    }

    void taskDesign()
    {
        TestEnv env;
        Form34& f = forms::get<Form34>();
        f.Show();
        QCOMPARE(f.windowTitle(),
                 QStringLiteral("计算机应用基础无纸笔模拟考试系统[计算机应用基础]- Microsoft Internet Explorer"));
        QCOMPARE(f.size(), QSize(743, 581));
        for (int k = 1; k <= 8; ++k) {
            // Each box lies directly under its line, with the same left edge,
            // width and face.
            QCOMPARE(f.lineLabel(k)->geometry(), twips::rect(480, 600 + 840 * (k - 1), 9855, 375));
            QCOMPARE(f.box(k)->geometry(), twips::rect(480, 960 + 840 * (k - 1), 9855, 375));
            QCOMPARE(f.box(k)->font(), f.lineLabel(k)->font());
            QCOMPARE(f.box(k)->font().pointSizeF(), 12.0);
            QVERIFY(f.box(k)->testAttribute(Qt::WA_InputMethodEnabled));
            QVERIFY(textOf(f.box(k)).isEmpty());
        }
        QCOMPARE(f.Text1, f.box(1));
        QCOMPARE(f.Text8, f.box(8));
        // The tab order runs Text1 to Text8, and Text1 has the focus at first.
        for (int k = 1; k < 8; ++k)
            QCOMPARE(nextTabStop(f.box(k)), f.box(k + 1));
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // wait has to come before the focus check.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.Text1);

        QCOMPARE(f.Label65->text(), QStringLiteral("说明：注意不要打错字，且要上下对应。考试时字打错要扣分。       在全"
                                                   "角状态下输入汉字，每行字录入全部正确，可自动转入下一行，如果不能自"
                                                   "动转入下一行，请用鼠标在下一行录入处单击即可。"));
        QCOMPARE(f.Label5->text(), QStringLiteral("剩余时间："));
        QCOMPARE(f.Label13->text(), QStringLiteral("10"));
        QCOMPARE(f.Label11->text(), QStringLiteral(":"));
        QCOMPARE(f.Label4->text(), QStringLiteral("60"));
        // A "minute" of this clock is 63 seconds. The expected times in clock() and in the time-up
        // tests are multiples of this interval.
        QCOMPARE(f.Timer1->interval(), 63000);
        QCOMPARE(f.Timer2->interval(), 1000);
        QVERIFY(f.Timer1->isEnabled() && f.Timer2->isEnabled());

        // Boxes 1 to 6 take a line break with Enter; 7 and 8 hold one line.
        for (int k = 1; k <= 8; ++k) {
            QTest::keyClick(f.box(k), Qt::Key_Return);
            QCOMPARE(textOf(f.box(k)), k <= 6 ? QStringLiteral("\r\n") : QString());
        }
    }

    void standaloneDesign()
    {
        TestEnv env;
        Form19& f = forms::get<Form19>();
        f.Show();
        QCOMPARE(f.windowTitle(), QStringLiteral("汉字录入系统"));
        QCOMPARE(f.size(), QSize(596, 422));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        // Line k's box lies under line k and above line k + 1, whatever its name.
        const QList<TypingBox*> byLine = {f.Text2, f.Text5, f.Text3, f.Text4, f.Text1, f.Text6};
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(f.lineBox(k), byLine[k - 1]);
            QVERIFY(f.lineBox(k)->y() > f.lineLabel(k)->y());
            if (k < 6)
                QVERIFY(f.lineBox(k)->y() < f.lineLabel(k + 1)->y());
            QCOMPARE(f.lineBox(k)->x(), f.lineLabel(k)->x());
            QCOMPARE(f.lineBox(k)->font().pointSizeF(), 14.25);
            QVERIFY(f.lineBox(k)->testAttribute(Qt::WA_InputMethodEnabled));
        }
        QCOMPARE(f.Label12->text(), QStringLiteral("说明：注意不要打错字，且要上下对应。考试时字打错要扣分。       在全"
                                                   "角状态下输入汉字，每行字录入全部正确，可自动转入下一行，如果不能自"
                                                   "动转入下一行，请用鼠标在下一行录入处单击即可。"));
        QCOMPARE(f.Label1->text(), QStringLiteral("打字剩余时间："));
        QCOMPARE(f.Label2->text(), QStringLiteral("9"));
        QCOMPARE(f.Label3->text(), QStringLiteral("："));
        QCOMPARE(f.Label4->text(), QStringLiteral("60"));
        QCOMPARE(f.Command1->text(), QStringLiteral("退出"));
        // The tab order follows the names: 退出, then Text1 to Text6; the focus
        // starts on 退出.
        QWidget* stop = f.Command1;
        // Each expected stop becomes the start of the next search, so the loop proves the whole
        // order and not just that every box can be reached.
        for (QWidget* expected :
             {static_cast<QWidget*>(f.Text1), static_cast<QWidget*>(f.Text2), static_cast<QWidget*>(f.Text3),
              static_cast<QWidget*>(f.Text4), static_cast<QWidget*>(f.Text5), static_cast<QWidget*>(f.Text6)}) {
            QCOMPARE(nextTabStop(stop), expected);
            stop = expected;
        }
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.Command1);
    }

    // Every reference line of every text, the instructions and the clock fit
    // their controls, and a typed line sits inside its box.
    void textsFitTheirControls()
    {
        TestEnv env;
        Form34& task = forms::get<Form34>();
        Form19& standalone = forms::get<Form19>();
        task.Show();
        standalone.Show();
        // Fits: the text is no wider than the label, and the label shows as
        // many rows of ink as the same text drawn with room to spare.
        auto fits = [](QLabel* label, const QString& text) {
            const QColor ground = label->palette().color(QPalette::Window);
            auto inkRowCount = [&](const QImage& image) {
                int rows = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        // A pixel is ink if its three channels together differ from the ground by
                        // more than 120. Being 30 darker in each channel gives 90 and does not
                        // count; 41 darker gives 123 and does. One such pixel is enough for the
                        // row, hence the break.
                        const QColor c = image.pixelColor(x, y);
                        if (qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) +
                                qAbs(c.blue() - ground.blue()) >
                            120) {
                            ++rows;
                            break;
                        }
                    }
                return rows;
            };
            // The label's own text is put back after the picture is taken, so the later checks
            // still find the captions the window was opened with.
            const QString before = label->text();
            label->setText(text);
            const QImage shown = label->grab().toImage();
            label->setText(before);
            // The comparison picture is 40 pixels wider and three times as high as the label, with
            // the baseline at two thirds of its height. Nothing is cut off there, so its number of
            // ink rows is the full height of the text.
            QImage free(label->width() + 40, label->height() * 3, QImage::Format_ARGB32);
            free.fill(ground);
            {
                QPainter painter(&free);
                painter.setFont(label->font());
                painter.setPen(label->palette().color(QPalette::WindowText));
                painter.drawText(QPoint(20, label->height() * 2), text);
            }
            // The width is checked by font metrics and the height by ink. A label that cuts the
            // glyphs at the top or bottom shows fewer rows than the free drawing and fails, even
            // if the text is narrow enough.
            return QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width() &&
                   inkRowCount(shown) == inkRowCount(free);
        };
        for (const typing::TypingText& t : typing::examTexts())
            for (int k = 1; k <= 8; ++k)
                QVERIFY2(fits(task.lineLabel(k), t.lines.at(k - 1)), qPrintable(t.key + t.lines.at(k - 1)));
        for (const typing::TypingText& t : typing::standaloneTexts())
            for (int k = 1; k <= 6; ++k)
                QVERIFY2(fits(standalone.lineLabel(k), t.lines.at(k - 1)), qPrintable(t.key + t.lines.at(k - 1)));
        for (int k = 1; k <= 8; ++k)
            QVERIFY(fits(task.lineLabel(k), task.lineLabel(k)->text()));
        // These two notes wrap over several lines, so fits(), which draws the text as a single
        // line, cannot judge them. Their height at the given width is compared instead.
        for (TypingLabel* note : {task.Label65, standalone.Label12})
            QVERIFY(note->heightForWidth(note->width()) <= note->height());
        for (Label* l : {task.Label5, task.Label13, task.Label11, task.Label4, standalone.Label1, standalone.Label2,
                         standalone.Label3, standalone.Label4})
            QVERIFY2(fits(l, l->text()), qPrintable(l->objectName()));
        // The minutes of the standalone window can drop to -1 behind the open time-up message, as
        // minuteTickBehindTheMessage() shows, so this text needs room too.
        QVERIFY(fits(standalone.Label2, QStringLiteral("-1")));
        QVERIFY(standalone.Command1->fontMetrics().horizontalAdvance(standalone.Command1->text()) <
                standalone.Command1->width());

        // A whole typed line stands inside its box, not cut at the top or
        // bottom edge, nor more than a side bearing at either end.
        struct Typed {
            QWidget* box;
            QString line;
        };
        const QStringList task1 = testdata::examLines(QStringLiteral("第1套"));
        const QStringList task5 = testdata::examLines(QStringLiteral("第5套"));
        const QStringList standalone9 = testdata::standaloneLines(QStringLiteral("第9套"));
        for (const Typed& t : {Typed{task.Text1, task1.at(0)}, Typed{task.Text3, task5.at(2)},
                               Typed{task.Text7, task1.at(6)}, Typed{standalone.Text5, standalone9.at(1)}}) {
            commit(t.box, t.line);
            const Ink ink = inkOf(t.box->grab().toImage());
            QImage free(t.box->width() + 40, t.box->height() * 3, QImage::Format_ARGB32);
            free.fill(Qt::white);
            {
                QPainter painter(&free);
                painter.setFont(t.box->font());
                painter.setPen(Qt::blue);
                painter.drawText(QPoint(20, t.box->height() * 2), t.line);
            }
            const Ink whole = inkOf(free);
            // A box without any ink fails here as well, since its top is -1. The width of the ink
            // may be one pixel less than in the free drawing, which leaves room for rounding but
            // not for a lost stroke.
            QVERIFY2(ink.top > 0 && ink.bottom < t.box->height() - 1 &&
                         ink.right - ink.left >= whole.right - whole.left - 1,
                     qPrintable(QStringLiteral("%1: rows %2..%3, columns %4..%5 of %6")
                                    .arg(t.box->objectName())
                                    .arg(ink.top)
                                    .arg(ink.bottom)
                                    .arg(ink.left)
                                    .arg(ink.right)
                                    .arg(whole.right - whole.left)));
        }
    }

    // A key has to equal the name of a text to the character: a space at either end or a
    // full-width digit makes it unknown. The two windows have separate lists, so 第21套 is unknown
    // to the task and known to the standalone window.
    void selectionByKey_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("known");
        // clang-format off
        QTest::newRow("task, first set") << "task" << "第1套" << true;
        QTest::newRow("task, a middle set") << "task" << "第9套" << true;
        QTest::newRow("task, last set") << "task" << "第20套" << true;
        QTest::newRow("task, a standalone-only key") << "task" << "第21套" << false;
        QTest::newRow("task, trailing space") << "task" << "第1套 " << false;
        QTest::newRow("task, full-width digit") << "task" << "第１套" << false;
        QTest::newRow("task, empty") << "task" << "" << false;
        QTest::newRow("standalone, first text") << "standalone" << "第1套" << true;
        QTest::newRow("standalone, a typed key") << "standalone" << "第21套" << true;
        QTest::newRow("standalone, last text") << "standalone" << "第40套" << true;
        QTest::newRow("standalone, beyond the forty") << "standalone" << "第41套" << false;
        QTest::newRow("standalone, leading space") << "standalone" << " 第1套" << false;
        QTest::newRow("standalone, no number") << "standalone" << "第套" << false;
        // clang-format on
    }
    void selectionByKey()
    {
        QFETCH(QString, which);
        QFETCH(QString, key);
        QFETCH(bool, known);
        TestEnv env;
        chooseSet(key);
        const Window w = open(which);
        const QStringList expected = known ? textLines(which, key) : designCaptions(which);
        // Must hold before the loop, which indexes the list up to the number of lines.
        QCOMPARE(expected.size(), w.lines);
        for (int k = 1; k <= w.lines; ++k)
            QCOMPARE(w.label(k)->text(), expected.at(k - 1));
        // Typing what line 1 shows moves on only when the key names a text
        // (the design's first line is also line 1 of set 1).
        w.box(w.lines)->setFocus();
        // The focus waits in the last box, which has no check of its own, so only the check of box
        // 1 can move it from there.
        commit(w.box(1), expected.at(0));
        QCOMPARE(textOf(w.box(1)), expected.at(0));
        // With an unknown key the focus stays where it was: box 1 does not even draw it to itself,
        // as it does on a mismatch with a known key. The form is asked for its focus widget rather
        // than the application, because a window remembers this even while it is not active.
        QCOMPARE(w.form->focusWidget(), known ? w.box(2) : w.box(w.lines));
    }

    void keyReadLoadsTheSetChooser_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("task") << "task";
        QTest::newRow("standalone") << "standalone";
    }
    void keyReadLoadsTheSetChooser()
    {
        QFETCH(QString, which);
        TestEnv env;
        // chooseSet() must not be used in this test, because it would load Form10 by itself. Here
        // the load has to come from opening the typing window, which then gets the chooser's
        // initial key, 第1套.
        QVERIFY(!forms::isLoaded<Form10>());
        const Window w = open(which);
        QVERIFY(forms::isLoaded<Form10>());
        QVERIFY(!forms::get<Form10>().isVisible());
        QCOMPARE(w.label(1)->text(), textLines(which, QStringLiteral("第1套")).at(0));
    }

    void matching_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("matches");
        // clang-format off
        QTest::newRow("task, exact, typed") << "task" << "第1套" << 1 << "exact" << "keys" << true;
        QTest::newRow("task, exact, committed") << "task" << "第3套" << 3 << "exact" << "commit" << true;
        QTest::newRow("task, exact, pasted") << "task" << "第20套" << 6 << "exact" << "paste" << true;
        QTest::newRow("task, exact, single-line box") << "task" << "第5套" << 7 << "exact" << "keys" << true;
        QTest::newRow("task, latin and digits exact") << "task" << "第11套" << 1 << "exact" << "keys" << true;
        QTest::newRow("task, last character missing") << "task" << "第1套" << 2 << "last missing" << "keys" << false;
        QTest::newRow("task, one character extra") << "task" << "第2套" << 1 << "one extra" << "commit" << false;
        QTest::newRow("task, one character changed") << "task" << "第4套" << 5 << "one changed" << "paste" << false;
        // Typed key by key, the text matches for a moment and the focus moves on. The space still
        // goes to the same box, breaks the match and brings the focus back. The rows with Enter
        // after the line take the same course.
        QTest::newRow("task, trailing space") << "task" << "第6套" << 1 << "trailing space" << "keys" << false;
        QTest::newRow("task, leading space") << "task" << "第6套" << 7 << "leading space" << "keys" << false;
        QTest::newRow("task, Enter after the line") << "task" << "第8套" << 3 << "enter after" << "keys" << false;
        QTest::newRow("task, line and CR LF pasted") << "task" << "第8套" << 5 << "CR LF after" << "paste" << false;
        QTest::newRow("task, half-width comma") << "task" << "第1套" << 1 << "half-width comma" << "commit" << false;
        QTest::newRow("task, full-width letters") << "task" << "第11套" << 1 << "full-width latin" << "commit" << false;
        QTest::newRow("task, outside the BMP for the last") << "task" << "第1套" << 4 << "outside BMP last" << "keys"
                                                             << false;
        QTest::newRow("task, outside the BMP appended") << "task" << "第1套" << 7 << "outside BMP appended"
                                                         << "commit" << false;
        // The last column has no effect in the rows for the last line, as matching() then expects
        // the focus to stay where it was put.
        QTest::newRow("task, line 8 leads nowhere") << "task" << "第1套" << 8 << "exact" << "keys" << true;
        QTest::newRow("standalone, line 1 exact") << "standalone" << "第1套" << 1 << "exact" << "keys" << true;
        QTest::newRow("standalone, line 2 exact") << "standalone" << "第2套" << 2 << "exact" << "commit" << true;
        QTest::newRow("standalone, line 3 pasted") << "standalone" << "第40套" << 3 << "exact" << "paste" << true;
        QTest::newRow("standalone, line 4 with digits") << "standalone" << "第1套" << 4 << "exact" << "keys" << true;
        QTest::newRow("standalone, line 5 exact") << "standalone" << "第33套" << 5 << "exact" << "keys" << true;
        QTest::newRow("standalone, line 6 leads nowhere") << "standalone" << "第1套" << 6 << "exact" << "keys"
                                                           << true;
        QTest::newRow("standalone, full-width digits") << "standalone" << "第1套" << 4 << "full-width latin"
                                                        << "keys" << false;
        QTest::newRow("standalone, half-width comma") << "standalone" << "第1套" << 1 << "half-width comma"
                                                       << "paste" << false;
        QTest::newRow("standalone, trailing space") << "standalone" << "第1套" << 1 << "trailing space" << "keys"
                                                     << false;
        QTest::newRow("standalone, Enter after the line") << "standalone" << "第1套" << 1 << "enter after" << "keys"
                                                           << false;
        QTest::newRow("standalone, outside the BMP") << "standalone" << "第7套" << 2 << "outside BMP last"
                                                      << "commit" << false;
        // clang-format on
    }
    // Delivers one variant of a line by one route, then checks both what the box holds and where
    // the focus went. The text has to arrive unchanged even when it does not match.
    void matching()
    {
        QFETCH(QString, which);
        QFETCH(QString, key);
        QFETCH(int, line);
        QFETCH(QString, typed);
        QFETCH(QString, route);
        QFETCH(bool, matches);
        TestEnv env;
        chooseSet(key);
        const Window w = open(which);
        const QString text = variant(textLines(which, key).at(line - 1), typed);
        // The focus starts elsewhere: a box that does not match takes it.
        QWidget* elsewhere = w.box(line == 1 ? w.lines - 1 : 1);
        elsewhere->setFocus();
        deliver(w.box(line), route, text);
        // A line break reads as CR LF however it came.
        QString held = text;
        // CR LF is first reduced to LF, because replacing LF directly would turn CR LF into CR CR
        // LF. The rows with line breaks use only boxes that keep them; the single-line boxes of
        // the task drop an Enter.
        held.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QCOMPARE(textOf(w.box(line)), held);
        QWidget* expected = matches ? w.next(line) : w.box(line);
        if (line == w.lines)
            expected = elsewhere; // the last box has no check at all
        QCOMPARE(w.form->focusWidget(), expected);
    }

    // The focus moves the moment the last character of the line arrives, in
    // whatever order the lines are typed, and again after an edit.
    void focusFollowsTheLines_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("task") << "task";
        QTest::newRow("standalone") << "standalone";
    }
    void focusFollowsTheLines()
    {
        QFETCH(QString, which);
        TestEnv env;
        chooseSet(QStringLiteral("第17套"));
        const Window w = open(which);
        const QStringList lines = textLines(which, QStringLiteral("第17套"));
        // Lines from the last but one backwards, the others left empty.
        for (int k = w.lines - 1; k >= 1; --k) {
            w.box(k)->setFocus();
            typeKeys(w.box(k), lines.at(k - 1).chopped(1));
            QCOMPARE(w.form->focusWidget(), w.box(k));
            typeKeys(w.box(k), lines.at(k - 1).right(1));
            QCOMPARE(w.form->focusWidget(), w.next(k));
        }
        // Deleting the last character of a matching box keeps the focus there;
        // typing it again moves it on again.
        QTest::keyClick(w.box(2), Qt::Key_End);
        // Box 2 no longer matches, but it already has the focus, so nothing visible happens until
        // the character is typed again.
        QTest::keyClick(w.box(2), Qt::Key_Backspace);
        QCOMPARE(w.form->focusWidget(), w.box(2));
        typeKeys(w.box(2), lines.at(1).right(1));
        QCOMPARE(w.form->focusWidget(), w.box(3));
        // A complete last line changes nothing.
        typeKeys(w.box(w.lines), lines.at(w.lines - 1));
        QCOMPARE(w.form->focusWidget(), w.box(3));
    }

    // Text from an input method counts once committed; what is still being
    // composed is shown but not judged.
    void inputMethod_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("line");
        QTest::newRow("task, multi-line box") << "task" << 2;
        QTest::newRow("task, single-line box") << "task" << 7;
        QTest::newRow("standalone") << "standalone" << 1;
    }
    void inputMethod()
    {
        QFETCH(QString, which);
        QFETCH(int, line);
        TestEnv env;
        chooseSet(QStringLiteral("第12套"));
        const Window w = open(which);
        // Needed because this test asks QApplication::focusWidget(), which gives nothing while the
        // window is inactive.
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        const QString reference = textLines(which, QStringLiteral("第12套")).at(line - 1);
        QWidget* box = w.box(line);
        box->setFocus();
        QVERIFY(box->testAttribute(Qt::WA_InputMethodEnabled));
        // Taken while the box is empty, as the starting point from which the cursor's way is
        // measured below.
        const QRect emptyCursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();

        // The whole line as composition only: nothing is in the box yet.
        commit(box, QString(), reference);
        // The composition equals the whole reference line. If the check counted it, the focus
        // would already have moved to the next box.
        QCOMPARE(textOf(box), QString());
        QCOMPARE(QApplication::focusWidget(), box);
        // A TypingBox lets the test read the composition from its text layout. QLineEdit offers no
        // such access, so the single-line box is checked only by its committed text and the focus.
        if (auto* t = qobject_cast<TypingBox*>(box))
            QCOMPARE(t->textCursor().block().layout()->preeditAreaText(), reference);

        // Ten characters committed while the rest is still composed.
        commit(box, reference.left(10), reference.mid(10));
        QCOMPARE(textOf(box), reference.left(10));
        QCOMPARE(QApplication::focusWidget(), box);
        commit(box, QString(), QString()); // composition given up
        QCOMPARE(textOf(box), reference.left(10));

        // The candidate window goes where the cursor is: inside the box, ten
        // characters' width to the right of where it stood in the empty box.
        const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int advance = box->fontMetrics().horizontalAdvance(reference.left(10));
        // The cursor may be up to 3 pixels away from the advance measured by the font metrics. The
        // distance is taken from the empty box's cursor, so margins and frame cancel out.
        QVERIFY2(qAbs(cursor.left() - emptyCursor.left() - advance) <= 3,
                 qPrintable(QStringLiteral("%1 -> %2, %3").arg(emptyCursor.left()).arg(cursor.left()).arg(advance)));
        QVERIFY(box->rect().contains(cursor.center()));

        // The rest committed: judged like typed text.
        commit(box, reference.mid(10));
        // The first ten characters and the rest arrived in separate events, so a match here shows
        // that the check looks at the whole content of the box and not at the last commit alone.
        QCOMPARE(textOf(box), reference);
        QCOMPARE(QApplication::focusWidget(), w.next(line));
    }

    void changedKeyIsJudgedWhileTheLabelsStay_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("task") << "task";
        QTest::newRow("standalone") << "standalone";
    }
    void changedKeyIsJudgedWhileTheLabelsStay()
    {
        QFETCH(QString, which);
        TestEnv env;
        const Window w = open(which);
        const QString first = textLines(which, QStringLiteral("第1套")).at(0);
        const QString second = textLines(which, QStringLiteral("第2套")).at(0);
        // Changed after the window has filled its labels from 第1套, so from here on the labels and
        // the text used for judging belong to different sets.
        chooseSet(QStringLiteral("第2套"));
        QCOMPARE(w.label(1)->text(), first);
        w.box(w.lines)->setFocus();
        commit(w.box(1), first);
        QCOMPARE(w.form->focusWidget(), w.box(1));
        qobject_cast<TypingBox*>(w.box(1))->setText(QString());
        // The focus is set again only after the box has been emptied, so whatever that change does
        // to the focus cannot influence the second half of the test.
        w.box(w.lines)->setFocus();
        commit(w.box(1), second);
        QCOMPARE(w.form->focusWidget(), w.box(2));
    }

    // The clocks count by their own minute timer (63 s) and, apart from it,
    // seconds; the typing task starts at 10 and ends one tick after 0, the
    // standalone window starts at 9 and ends as it reaches 0.
    void clock_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<bool>("timeUp");
        // clang-format off
        QTest::newRow("task at load") << "task" << qint64(0) << "10" << "60" << false;
        QTest::newRow("task after 1 s") << "task" << qint64(1000) << "10" << "59" << false;
        QTest::newRow("task after 60 s") << "task" << qint64(60000) << "10" << "0" << false;
        // The seconds go from 60 down to 0 in the first 60 ticks and then continue with 59, so 60
        // appears only at the start. After 63 s they read 57, three ticks into the second round.
        QTest::newRow("task after 61 s") << "task" << qint64(61000) << "10" << "59" << false;
        QTest::newRow("task after 63 s") << "task" << qint64(63000) << "9" << "57" << false;
        // Ten ticks of 63 s take the minutes from 10 to 0 without a message. The seconds have
        // ticked 630 times, which is ten full rounds and 30 more, hence 30.
        QTest::newRow("task after ten ticks") << "task" << qint64(630000) << "0" << "30" << false;
        QTest::newRow("task just before the end") << "task" << qint64(692999) << "0" << "28" << false;
        // The eleventh tick, at 11 * 63 s = 693 s, brings the message. A second tick falls on the
        // same moment, and the empty column leaves the seconds unchecked.
        QTest::newRow("task at 693 s") << "task" << qint64(693000) << "0" << "" << true;
        QTest::newRow("standalone at load") << "standalone" << qint64(0) << "9" << "60" << false;
        QTest::newRow("standalone after 1 s") << "standalone" << qint64(1000) << "9" << "59" << false;
        QTest::newRow("standalone after 60 s") << "standalone" << qint64(60000) << "9" << "0" << false;
        QTest::newRow("standalone after 61 s") << "standalone" << qint64(61000) << "9" << "59" << false;
        QTest::newRow("standalone after 63 s") << "standalone" << qint64(63000) << "8" << "57" << false;
        // At this point 8 ticks of 63 s have passed, so the minutes read 9 - 8 = 1. The ninth
        // tick, at 567 s, brings them to 0 and the message with it.
        QTest::newRow("standalone just before the end") << "standalone" << qint64(566999) << "1" << "34" << false;
        QTest::newRow("standalone at 567 s") << "standalone" << qint64(567000) << "0" << "" << true;
        // clang-format on
    }
    void clock()
    {
        QFETCH(QString, which);
        QFETCH(qint64, ms);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(bool, timeUp);
        TestEnv env;
        WatchingMessageBox box;
        watch(env, box);
        const Window w = open(which);
        QString minutesAtMessage;
        // The minutes are read inside the callback because the standalone window is gone by the
        // time advance() returns.
        box.onShow = [&] { minutesAtMessage = w.minutes->text(); };
        env.clock.advance(ms);
        QCOMPARE(box.shown.size(), timeUp ? 1 : 0);
        if (timeUp) {
            QCOMPARE(minutesAtMessage, minutes);
            QCOMPARE(box.shown[0].title, exam::programTitle());
            QCOMPARE(box.shown[0].buttons, platform::Buttons::Ok);
            QCOMPARE(box.shown[0].text, which == QLatin1String("task")
                                            ? QStringLiteral("汉字录入时间已到，不能再继续录入了！")
                                            : QStringLiteral("打字测试时间已到！"));
        }
        // From here on the standalone form is no longer loaded and the pointers in w must not be
        // used, so the test ends before the checks on the window.
        if (which == QLatin1String("standalone") && timeUp) {
            QVERIFY(!forms::isLoaded<Form19>()); // closed, off to the paper's first window
            return;
        }
        QVERIFY(w.form->isVisible());
        QCOMPARE(w.minutes->text(), minutes);
        if (!seconds.isEmpty())
            QCOMPARE(w.seconds->text(), seconds);
    }

    // At the end of the typing task's time the message comes first; then the
    // clock stops and the boxes keep their text but take no more, in either
    // exam mode. A fresh window starts afresh.
    void taskTimeUp_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("training mode") << 0;
        QTest::newRow("exam mode") << 1;
    }
    void taskTimeUp()
    {
        QFETCH(int, mode);
        TestEnv env;
        WatchingMessageBox box;
        watch(env, box);
        // Chosen before the typing task is loaded. Both modes must give the same result, as the
        // task keeps its own time.
        forms::get<Form21>().Option2(mode)->setValue(true);
        Form34& f = forms::get<Form34>();
        f.Show();
        commit(f.Text1, QStringLiteral("在计算机"));
        typeKeys(f.Text7, QStringLiteral("网上银行"));
        bool editableAtMessage = false;
        // Looks at one box of each kind and at the minute timer. All three must still be in their
        // running state here, since the locking and the stopping follow only after the message has
        // been answered.
        box.onShow = [&] { editableAtMessage = !f.Text1->locked() && !f.Text8->isReadOnly() && f.Timer1->isEnabled(); };
        env.clock.advance(693000);
        QCOMPARE(box.shown.size(), 1);
        QVERIFY(editableAtMessage);
        QVERIFY(!f.Timer1->isEnabled() && !f.Timer2->isEnabled());
        for (int k = 1; k <= 8; ++k) {
            QVERIFY(readOnly(f.box(k)));
            QVERIFY(!f.box(k)->testAttribute(Qt::WA_InputMethodEnabled));
        }
        QCOMPARE(f.Text1->text(), QStringLiteral("在计算机"));
        QCOMPARE(f.Text7->text(), QStringLiteral("网上银行"));
        // Tries keys, commits and a paste, on boxes with text and on empty ones, and on both kinds
        // of box. A locked box has to refuse each of them, not just the keyboard.
        commit(f.Text1, QStringLiteral("中"));
        typeKeys(f.Text2, QStringLiteral("中"));
        typeKeys(f.Text7, QStringLiteral("中"));
        commit(f.Text8, QStringLiteral("中"));
        paste(f.Text3, QStringLiteral("中"));
        QCOMPARE(f.Text1->text(), QStringLiteral("在计算机"));
        QCOMPARE(f.Text2->text(), QString());
        QCOMPARE(f.Text3->text(), QString());
        QCOMPARE(f.Text7->text(), QStringLiteral("网上银行"));
        QCOMPARE(f.Text8->text(), QString());
        const QString secondsLeft = f.Label4->text();
        env.clock.advance(600000);
        QCOMPARE(box.shown.size(), 1);
        QCOMPARE(f.Label13->text(), QStringLiteral("0"));
        QCOMPARE(f.Label4->text(), secondsLeft);
        QVERIFY(f.isVisible());

        // Closed and opened again: fresh clock, empty boxes, the key of now.
        f.close();
        // The form is unloaded before the next get(), which would otherwise return the old window
        // with its locked boxes and its clock at 0. The reference f must not be used after this.
        settle();
        QVERIFY(!forms::isLoaded<Form34>());
        chooseSet(QStringLiteral("第2套"));
        Form34& again = forms::get<Form34>();
        again.Show();
        QCOMPARE(again.Label13->text(), QStringLiteral("10"));
        QCOMPARE(again.Label4->text(), QStringLiteral("60"));
        QCOMPARE(again.Label1->text(), testdata::examLines(QStringLiteral("第2套")).at(0));
        for (int k = 1; k <= 8; ++k) {
            QVERIFY(!readOnly(again.box(k)));
            QCOMPARE(textOf(again.box(k)), QString());
        }
        // One minute interval, which shows that the new window's clock really runs and does not
        // just display its starting values.
        env.clock.advance(63000);
        QCOMPARE(again.Label13->text(), QStringLiteral("9"));
    }

    // Both clocks run on behind the open time-up message. A minute tick there
    // brings no second message: the typing task's minutes stay at 0, the
    // stand-alone window's read -1; the seconds go on. Once the message is
    // dismissed each window ends as it does without the extra tick.
    void minuteTickBehindTheMessage_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<qint64>("timeUpMs");
        QTest::addColumn<QString>("minutesBehind");
        QTest::newRow("task") << "task" << qint64(693000) << "0";
        QTest::newRow("standalone") << "standalone" << qint64(567000) << "-1";
    }
    // Advances the clock from inside the message callback, so that the timers fire while the
    // window is still waiting for the answer.
    void minuteTickBehindTheMessage()
    {
        QFETCH(QString, which);
        QFETCH(qint64, timeUpMs);
        QFETCH(QString, minutesBehind);
        TestEnv env;
        WatchingMessageBox box;
        watch(env, box);
        const Window w = open(which);
        QString minutes, secondsBefore, secondsAfter;
        bool first = true;
        box.onShow = [&] {
            // Only the first message moves the clock. A second one would still be recorded in
            // shown and fail the count, but it cannot advance the clock again and nest without
            // end.
            if (!std::exchange(first, false))
                return;
            secondsBefore = w.seconds->text();
            // 64 s hold exactly one minute tick of 63 s. The seconds repeat every 60 ticks, so
            // they end four steps away from where they were; an advance of 60 s would bring the
            // same number back and hide that they run.
            env.clock.advance(64000);
            minutes = w.minutes->text();
            secondsAfter = w.seconds->text();
        };
        env.clock.advance(timeUpMs);
        QCOMPARE(box.shown.size(), 1);
        QCOMPARE(minutes, minutesBehind);
        QVERIFY(secondsAfter != secondsBefore);
        if (which == QLatin1String("standalone")) {
            QVERIFY(!forms::isLoaded<Form19>());
            return;
        }
        // The cast holds because the standalone case has returned above and open() gives a Form34
        // for "task".
        auto& task = static_cast<Form34&>(*w.form);
        QVERIFY(!task.Timer1->isEnabled() && !task.Timer2->isEnabled());
        for (int k = 1; k <= 8; ++k)
            QVERIFY(readOnly(w.box(k)));
        // Ten more minute intervals. A timer still running would have ticked again and could have
        // brought another message.
        env.clock.advance(630000);
        QCOMPARE(box.shown.size(), 1);
    }

    // The exam can end while the typing task's time-up message is open (its
    // own clock runs on behind the message); the message then returns to a
    // window that is gone, and nothing of it may be touched.
    void examEndsWhileTheTaskMessageIsOpen()
    {
        TestEnv env;
        WatchingMessageBox box;
        watch(env, box);
        Form65& exam = openExam(QStringLiteral("第5套"));
        QTest::mouseClick(exam.Label5, Qt::LeftButton);
        // Ends the exam from within the message, while the typing task's own time-up handling has
        // not yet returned. The exam takes the typing task along, so that handling comes back to a
        // form that has been unloaded.
        box.onShow = [&] {
            click(exam.Command6);
            settle();
        };
        // The typing task's eleven intervals, counted from the click that opened it.
        env.clock.advance(693000);
        QCOMPARE(box.shown.size(), 1);
        QCOMPARE(box.shown[0].text, QStringLiteral("汉字录入时间已到，不能再继续录入了！"));
        QVERIFY(!forms::isLoaded<Form34>());
        QVERIFY(forms::get<Form10>().isVisible());
        // Neither the exam nor the typing task may leave a timer behind that would later fire for
        // a closed window.
        QCOMPARE(env.clock.activeTimers(), 0);
    }

    // Every box of both windows takes twice what its width can show and no
    // more: a line, even twice over, fits whole; a paste or commit of a few
    // hundred thousand characters is cut short, so each key after it judges
    // a line, not a book; a full box takes no more keys, and gives room again
    // as the candidate deletes.
    void hugeInputIsCutShort_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("route");
        for (const char* which : {"task", "standalone"})
            for (const char* route : {"paste", "commit"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(which, route))) << which << route;
    }
    void hugeInputIsCutShort()
    {
        QFETCH(QString, which);
        QFETCH(QString, route);
        TestEnv env;
        const Window w = open(which);
        const QStringList lines = textLines(which, QStringLiteral("第1套"));
        // The three letters at the end differ from the rest, so the check that the kept text is
        // the beginning of the input has something to tell apart.
        const QString huge = QString(300000, QChar(0x5B57)) + QStringLiteral("end");
        for (int k = 1; k <= w.lines; ++k) {
            QWidget* box = w.box(k);
            const int capacity = typing::boxCapacity(box);
            // value() gives an empty string beyond the end of the list, where at() must not be
            // called. An empty line would simply make the doubled-line check trivial.
            const QString line = lines.value(k - 1);
            deliver(box, route, line + line);
            QCOMPARE(textOf(box), line + line);
            // The doubled line must go first, or the long text would find only the room left
            // beside it.
            clear(box);

            deliver(box, route, huge);
            const QString kept = textOf(box);
            // The box has to be filled to its capacity or to one character less. The upper limit
            // alone would also be met by a box that rejects the long text entirely.
            QVERIFY2(kept.size() <= capacity, qPrintable(QString::number(kept.size())));
            QVERIFY(kept.size() >= capacity - 1);
            QVERIFY(huge.startsWith(kept));
            // One narrow and one wide character, since a full box has to refuse both.
            typeKeys(box, QStringLiteral("a中"));
            QCOMPARE(textOf(box), kept);
            // Makes room for exactly one character, which is then taken at the same place. This
            // shows that the limit depends on what the box holds now and does not lock it for
            // good.
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Backspace);
            typeKeys(box, QStringLiteral("a"));
            QCOMPARE(textOf(box), kept.chopped(1) + QStringLiteral("a"));
        }
    }

    void taskShownAgainKeepsItsState()
    {
        TestEnv env;
        Form34& f = forms::get<Form34>();
        f.Show();
        commit(f.Text3, QStringLiteral("数据"));
        // 64 s contain one minute tick, so the minutes go from 10 to 9. The second Show() below
        // must leave them there.
        env.clock.advance(64000);
        chooseSet(QStringLiteral("第5套"));
        f.Show();
        // The second Show() reuses the loaded form. The labels therefore keep the lines of 第1套,
        // although the key has been changed in between.
        QCOMPARE(forms::loadCount(typeid(Form34)), 1);
        QCOMPARE(f.Text3->text(), QStringLiteral("数据"));
        QCOMPARE(f.Label13->text(), QStringLiteral("9"));
        QCOMPARE(f.Label1->text(), testdata::examLines(QStringLiteral("第1套")).at(0));
    }

    // Reached from the exam window, the typing task shows the exam's set and
    // counts its own time also in training mode, where the exam clock stands;
    // leaving the exam takes it along, and the next exam's typing task is a
    // fresh one with the lines of the newly chosen set.
    void taskFollowsTheExam()
    {
        TestEnv env;
        Form65& exam = openExam(QStringLiteral("第3套"));
        // Opens the typing task from the exam window itself, so the set comes from the exam and
        // chooseSet() is not called.
        QTest::mouseClick(exam.Label8, Qt::LeftButton);
        Form34& first = forms::get<Form34>();
        QVERIFY(first.isVisible());
        const QStringList set3 = testdata::examLines(QStringLiteral("第3套"));
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(first.lineLabel(k)->text(), set3.at(k - 1));
        commit(first.Text1, set3.at(0));
        QCOMPARE(first.focusWidget(), first.Text2);
        // One interval of the typing task's clock. The exam's label must still read 60 afterwards,
        // as its clock does not run in this mode.
        env.clock.advance(63000);
        QCOMPARE(first.Label13->text(), QStringLiteral("9"));
        QCOMPARE(exam.Label13->text(), QStringLiteral("60"));

        click(exam.Command6);
        settle();
        // Must be checked before the next exam opens. After this point first refers to an unloaded
        // form and is no longer used.
        QVERIFY(!forms::isLoaded<Form34>());
        Form65& next = openExam(QStringLiteral("第7套"));
        QTest::mouseClick(next.Label14, Qt::LeftButton);
        Form34& second = forms::get<Form34>();
        QCOMPARE(forms::loadCount(typeid(Form34)), 2);
        QCOMPARE(second.Label13->text(), QStringLiteral("10"));
        QCOMPARE(second.Label4->text(), QStringLiteral("60"));
        const QStringList set7 = testdata::examLines(QStringLiteral("第7套"));
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(second.lineLabel(k)->text(), set7.at(k - 1));
            QCOMPARE(textOf(second.box(k)), QString());
        }
    }

    // Leaves the window early by its button, with text typed and the clock running, and checks
    // that nothing of this carries over to the next window.
    void standaloneExit()
    {
        TestEnv env;
        Form19& f = forms::get<Form19>();
        f.Show();
        commit(f.Text2, QStringLiteral("数据"));
        env.clock.advance(64000);
        click(f.Command1);
        // Checked before settle(), so the form has to count as unloaded as soon as the click has
        // been handled.
        QVERIFY(!forms::isLoaded<Form19>());
        settle();
        Form19& again = forms::get<Form19>();
        again.Show();
        QCOMPARE(forms::loadCount(typeid(Form19)), 2);
        QCOMPARE(again.Label2->text(), QStringLiteral("9"));
        QCOMPARE(again.Label4->text(), QStringLiteral("60"));
        QCOMPARE(again.Text2->text(), QString());
        // Leaving this way asks no question and shows no notice. The messages can be read from env
        // here because watch() has not replaced its message service.
        QVERIFY(env.messages().isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TypingWindowsTest)
#include "test_typing_windows.moc"
