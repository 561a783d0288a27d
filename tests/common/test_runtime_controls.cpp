#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "support/fixture.h"
#include <QImage>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QtTest>

namespace {

// A window with the controls the paper's section windows are drawn with.
class Panel : public Form {
    Q_OBJECT
public:
    Panel()
    {
        resize(300, 300);
        Circle = new Shape(this, QStringLiteral("Shape1"));
        Circle->setGeometry(10, 10, 40, 20);
        Rule = new Line(this, QStringLiteral("Line1"), 0, 900, 3000, 900);
        Image = new Picture(this, QStringLiteral("Image3(0)"));
        Image->setGeometry(100, 10, 40, 40);
        Scroll = new ScrollBar(this, QStringLiteral("VScroll1"));
        Scroll->setGeometry(270, 0, 17, 200);
        Scroll->setRange(0, 32767);
        Scroll->setLargeChange(500);
        Scroll->setSmallChange(200);
        Box = new CheckBox(this, QStringLiteral("Check1"), QStringLiteral("A"));
        Box->move(10, 150);
        connect(Image, &Picture::Click, this, [this] { ++pictureClicks; });
        connect(Scroll, &ScrollBar::Change, this, [this] { changes << Scroll->value(); });
        connect(Box, &CheckBox::Click, this, [this] { ++boxClicks; });
    }
    Shape* Circle;
    Line* Rule;
    Picture* Image;
    ScrollBar* Scroll;
    CheckBox* Box;
    int pictureClicks = 0;
    int boxClicks = 0;
    QList<int> changes;
};

// Two text boxes and a button, the locked box first in the focus order.
class Boxes : public Form {
    Q_OBJECT
public:
    Boxes()
    {
        resize(400, 300);
        Locked = new TextBox(this, QStringLiteral("Text1"), QStringLiteral("第一行\r\n第二行"));
        Locked->setGeometry(10, 10, 200, 100);
        Locked->setLocked(true);
        Editable = new TextBox(this, QStringLiteral("Text2"), QStringLiteral("可以改"));
        Editable->setGeometry(10, 120, 200, 100);
        Elsewhere = new Button(this, QStringLiteral("Command1"), QStringLiteral("确定"));
        Elsewhere->setGeometry(250, 10, 80, 30);
        Probe = new Label(this, QStringLiteral("Label1"), QStringLiteral("探"));
        Probe->setGeometry(250, 200, 40, 20);
    }
    TextBox* Locked;
    TextBox* Editable;
    Button* Elsewhere;
    Label* Probe; // repainted on its own, clear of the boxes
};

// Counts the paint events of some widgets.
class PaintCount : public QObject {
public:
    explicit PaintCount(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets)
            w->installEventFilter(this);
    }
    // A text box and its text area.
    explicit PaintCount(TextBox* box) : PaintCount({box, box->viewport()}) {}
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Waits until the window has drawn every repaint asked of it so far: a
// repaint of the probe asked now is drawn in the same pass as those, or after.
bool drawnUpToNow(Boxes& w)
{
    PaintCount probe({w.Probe});
    w.Probe->update();
    return QTest::qWaitFor([&probe] { return probe.paints > 0; });
}

class Second : public Form {
    Q_OBJECT
};

class Loader : public Form {
    Q_OBJECT
protected:
    // A window whose load touches another: that one's load comes second.
    void Form_Load() override { forms::get<Second>(); }
};

QImage grab(QWidget* w)
{
    return w->grab().toImage();
}

} // namespace

class RuntimeControlsTest : public QObject {
    Q_OBJECT
private slots:
    // The circle is the largest one the rectangle holds, centred; its fill
    // shows only when solid.
    void shapeDrawsACircleFilledOnlyWhenSolid_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<uint>("fill");
        QTest::addColumn<bool>("centreFilled");
        QTest::newRow("transparent") << int(Shape::FillStyle::Transparent) << 0xFF0000u << false;
        QTest::newRow("solid blue") << int(Shape::FillStyle::Solid) << 0xFF0000u << true;
        QTest::newRow("solid white") << int(Shape::FillStyle::Solid) << 0xFFFFFFu << true;
    }
    void shapeDrawsACircleFilledOnlyWhenSolid()
    {
        QFETCH(int, style);
        QFETCH(uint, fill);
        QFETCH(bool, centreFilled);
        TestEnv env;
        Panel& p = forms::get<Panel>();
        p.setBackColor(0x00FF00);
        p.Circle->setFillStyle(Shape::FillStyle(style));
        p.Circle->setFillColor(fill);
        p.Circle->setBorderColor(0x0);
        QCOMPARE(p.Circle->fillStyle(), Shape::FillStyle(style));
        QCOMPARE(p.Circle->fillColor(), fill);
        const QImage img = grab(p.Circle);
        const QColor centre = img.pixelColor(20, 10);
        QCOMPARE(centre == appearance::color(fill), centreFilled);
        // Outside the circle (the corners of the wider rectangle) nothing is drawn.
        QCOMPARE(img.pixelColor(1, 1), appearance::color(0x00FF00));
        QVERIFY(p.Circle->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // A line of width n covers n pixel rows along its path, in its colour.
    void lineHasItsColourAndWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1 pixel") << 1;
        QTest::newRow("4 pixels") << 4;
    }
    void lineHasItsColourAndWidth()
    {
        QFETCH(int, width);
        TestEnv env;
        Panel& p = forms::get<Panel>();
        p.setBackColor(0xFFFFFF);
        p.Rule->setBorderColor(0x808000);
        p.Rule->setBorderWidth(width);
        QCOMPARE(p.Rule->borderWidth(), width);
        const QImage img = grab(&p);
        int rows = 0;
        for (int y = 50; y < 70; ++y)
            rows += img.pixelColor(100, y) == appearance::color(0x808000) ? 1 : 0;
        QCOMPARE(rows, width);
        QVERIFY(p.Rule->geometry().contains(100, 60));
    }

    // A picture answers a left click while enabled, and nothing while disabled.
    void pictureClicksOnlyWhileEnabled()
    {
        TestEnv env;
        Panel& p = forms::get<Panel>();
        p.Show();
        QTest::mouseClick(p.Image, Qt::LeftButton);
        QCOMPARE(p.pictureClicks, 1);
        QTest::mouseClick(p.Image, Qt::RightButton);
        QCOMPARE(p.pictureClicks, 1);
        p.Image->setEnabled(false);
        QTest::mouseClick(p.Image, Qt::LeftButton);
        QCOMPARE(p.pictureClicks, 1);
        p.Image->setEnabled(true);
        QTest::mouseClick(p.Image, Qt::LeftButton);
        QCOMPARE(p.pictureClicks, 2);
    }

    // Arrows move the value by the small change, the track by the large one;
    // a dragged thumb changes nothing until it is let go.
    void scrollBarIgnoresTheDraggedThumb()
    {
        TestEnv env;
        Panel& p = forms::get<Panel>();
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QStyleOptionSlider opt;
        opt.initFrom(p.Scroll);
        opt.orientation = Qt::Vertical;
        opt.minimum = p.Scroll->minimum();
        opt.maximum = p.Scroll->maximum();
        opt.sliderPosition = p.Scroll->sliderPosition();
        opt.sliderValue = p.Scroll->value();
        opt.pageStep = p.Scroll->pageStep();
        opt.singleStep = p.Scroll->singleStep();
        QStyle* style = p.Scroll->style();
        const QRect down = style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, p.Scroll);
        const QRect track = style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddPage, p.Scroll);

        QTest::mouseClick(p.Scroll, Qt::LeftButton, {}, down.center());
        QCOMPARE(p.changes, QList<int>{200});
        QTest::mouseClick(p.Scroll, Qt::LeftButton, {}, track.center());
        QCOMPARE(p.changes, (QList<int>{200, 700}));

        // Dragging the thumb down: nothing moves until the button is let go.
        opt.sliderPosition = opt.sliderValue = p.Scroll->value();
        const QRect thumb = style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, p.Scroll);
        QTest::mousePress(p.Scroll, Qt::LeftButton, {}, thumb.center());
        QTest::mouseMove(p.Scroll, thumb.center() + QPoint(0, 60));
        QVERIFY(p.Scroll->isSliderDown());
        QVERIFY(p.Scroll->sliderPosition() > 700);
        QCOMPARE(p.Scroll->value(), 700);
        QCOMPARE(p.changes.size(), 2);
        QTest::mouseRelease(p.Scroll, Qt::LeftButton, {}, thumb.center() + QPoint(0, 60));
        QCOMPARE(p.changes.size(), 3);
        QVERIFY(p.changes.last() > 700);
        QCOMPARE(p.Scroll->value(), p.changes.last());
    }

    // A box changed from code raises its click, a write that changes nothing
    // raises none, and the quiet write never does.
    void checkBoxWritesRaiseUnlessQuiet()
    {
        TestEnv env;
        Panel& p = forms::get<Panel>();
        p.Box->setValue(true);
        p.Box->setValue(true);
        QCOMPARE(p.boxClicks, 1);
        p.Box->setValueQuietly(false);
        p.Box->setValueQuietly(true);
        QVERIFY(p.Box->value());
        QCOMPARE(p.boxClicks, 1);
        p.Box->setValue(false);
        QCOMPARE(p.boxClicks, 2);
        p.Box->click();
        QCOMPARE(p.boxClicks, 3);
        QVERIFY(p.Box->value());
    }

    // A box as wide as its row takes the candidate's click anywhere in it,
    // beside a short caption too, as an option button does; each way of
    // ticking it ticks once and raises one click, and the next one clears it.
    void checkBoxTakesTheClickAnywhereInIt_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("beside the caption") << "beside";
        QTest::newRow("on the caption") << "caption";
        QTest::newRow("on the box") << "box";
        QTest::newRow("space key") << "key";
    }
    void checkBoxTakesTheClickAnywhereInIt()
    {
        QFETCH(QString, where);
        TestEnv env;
        Panel& p = forms::get<Panel>();
        p.Box->setGeometry(10, 150, 250, 33);
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QStyleOptionButton option;
        option.initFrom(p.Box);
        option.text = p.Box->text();
        QStyle* style = p.Box->style();
        const QRect drawn = style->subElementRect(QStyle::SE_CheckBoxClickRect, &option, p.Box);
        const QPoint beside(p.Box->width() - 5, p.Box->height() / 2);
        // Beside the caption lies outside what the style itself counts as the box.
        QVERIFY(!drawn.contains(beside));
        for (const bool ticked : {true, false}) {
            const int before = p.boxClicks;
            if (where == QLatin1String("key"))
                QTest::keyClick(p.Box, Qt::Key_Space);
            else if (where == QLatin1String("beside"))
                QTest::mouseClick(p.Box, Qt::LeftButton, {}, beside);
            else {
                // The focus frame is drawn around the caption.
                const auto part =
                    where == QLatin1String("box") ? QStyle::SE_CheckBoxIndicator : QStyle::SE_CheckBoxFocusRect;
                QTest::mouseClick(p.Box, Qt::LeftButton, {}, style->subElementRect(part, &option, p.Box).center());
            }
            QCOMPARE(p.Box->value(), ticked);
            QCOMPARE(p.boxClicks, before + 1);
        }
    }

    // Selecting as the candidate would raises the click also on the selected
    // option; clearing a group from code leaves it empty and raises nothing.
    void optionSelectedAgainRaisesItsClick()
    {
        TestEnv env;
        Panel& p = forms::get<Panel>();
        ControlArray<OptionButton> group;
        int clicks = 0;
        for (int i = 0; i < 3; ++i) {
            auto* o = new OptionButton(&p, arrayName(QStringLiteral("Option1"), i), QString());
            group.add(i, o);
            connect(o, &OptionButton::Click, &p, [&clicks] { ++clicks; });
        }
        group(1)->select();
        group(1)->select();
        QCOMPARE(clicks, 2);
        QVERIFY(group(1)->value());
        clearOptions(group);
        for (const auto& [i, o] : group.items())
            QVERIFY(!o->value());
        QCOMPARE(clicks, 2);
        group(2)->select();
        group(0)->select();
        QVERIFY(group(0)->value() && !group(2)->value());
        QCOMPARE(clicks, 4);
    }

    // A button's back colour reads back as set, system colours as themselves.
    void buttonColourReadsBack()
    {
        TestEnv env;
        Panel& p = forms::get<Panel>();
        auto* b = new Button(&p, QStringLiteral("Command9(0)"), QString());
        for (unsigned c : {0x8000u, 0xFFFF00u, 0x8000000Fu, 0x80C0FFu}) {
            b->setGraphicalBackColor(c);
            QCOMPARE(appearance::backColor(b), c);
        }
    }

    // Loads and unloads are logged in order, a load before the loads its
    // Form_Load causes; a reset starts the log afresh.
    void lifeLogKeepsTheOrder()
    {
        TestEnv env;
        forms::get<Loader>();
        forms::get<Panel>();
        forms::unload<Second>();
        forms::unload<Second>(); // not loaded: nothing happens, nothing logged
        forms::unload<Loader>();
        QCOMPARE(forms::lifeLog(),
                 (QStringList{"load Loader", "load Second", "load Panel", "unload Second", "unload Loader"}));
        forms::resetForTests();
        QVERIFY(forms::lifeLog().isEmpty());
    }

    // A box whose look does not change with the focus (locked, no caret, no
    // selection, a style that does not mark the focus on the frame) is not
    // redrawn when the focus comes or goes; a box with a caret or a selection
    // is, and a quiet focus change leaves the box redrawing as before.
    void textBoxRedrawsOnFocusOnlyWhenItsLookChanges_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("redrawn");
        QTest::newRow("locked") << false << false << false;
        QTest::newRow("locked with a selection") << false << true << true;
        QTest::newRow("editable") << true << false << true;
    }
    void textBoxRedrawsOnFocusOnlyWhenItsLookChanges()
    {
        QFETCH(bool, editable);
        QFETCH(bool, selection);
        QFETCH(bool, redrawn);
        TestEnv env;
        Boxes& w = forms::get<Boxes>();
        TextBox* box = editable ? w.Editable : w.Locked;
        if (selection) {
            QTextCursor cursor = box->textCursor();
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            box->setTextCursor(cursor);
        }
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Elsewhere->setFocus();
        QTRY_VERIFY(w.Elsewhere->hasFocus());
        QVERIFY(drawnUpToNow(w));

        PaintCount count(box);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QVERIFY(drawnUpToNow(w));
        const int afterIn = count.paints;
        w.Elsewhere->setFocus();
        QTRY_VERIFY(w.Elsewhere->hasFocus());
        QVERIFY(drawnUpToNow(w));
        QCOMPARE(afterIn > 0, redrawn);
        QCOMPARE(count.paints > afterIn, redrawn);

        // Nothing is left held: a new text is drawn.
        QVERIFY(box->updatesEnabled() && box->viewport()->updatesEnabled());
        const int before = count.paints;
        box->setText(QStringLiteral("新的内容"));
        QTRY_VERIFY(count.paints > before);
    }

    // A picture with a palette shows on screen exactly what the same picture
    // in screen colours shows: at its own size (drawn in strips, also where
    // only part of it is repainted) and stretched to a larger control.
    void palettePictureShowsAsItsColours_data()
    {
        QTest::addColumn<QSize>("control");
        QTest::newRow("own size") << QSize(70, 75);
        QTest::newRow("stretched") << QSize(140, 150);
    }
    void palettePictureShowsAsItsColours()
    {
        QFETCH(QSize, control);
        TestEnv env;
        // Bands of colour across more than two strips, and a diagonal.
        QImage rgb(70, 75, QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                rgb.setPixel(x, y, x == y ? qRgb(200, 0, 0) : qRgb(10 * (y / 10), 255 - 3 * x, 128));
        const QImage palette = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        QTemporaryDir dir;
        const QString paletteFile = dir.filePath(QStringLiteral("palette.png"));
        const QString plainFile = dir.filePath(QStringLiteral("plain.png"));
        QVERIFY(palette.save(paletteFile) && palette.convertToFormat(QImage::Format_RGB32).save(plainFile));

        Panel& p = forms::get<Panel>();
        auto* kept = new Picture(&p, QStringLiteral("Image4"), paletteFile);
        auto* plain = new Picture(&p, QStringLiteral("Image5"), plainFile);
        kept->setGeometry(QRect(QPoint(0, 0), control));
        plain->setGeometry(QRect(QPoint(0, 0), control));
        QCOMPARE(kept->image().format(), QImage::Format_Indexed8);
        QCOMPARE(kept->image().size(), palette.size());
        QVERIFY(kept->pixmap().isNull());
        const QImage expected = grab(plain).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grab(kept).convertToFormat(QImage::Format_RGB32), expected);

        // A repaint of a band across a strip boundary draws the same.
        QImage part(kept->size(), QImage::Format_RGB32);
        part.fill(Qt::black);
        const QRect band(0, 20, control.width(), 30);
        kept->render(&part, band.topLeft(), QRegion(band));
        QCOMPARE(part.copy(band), expected.copy(band));
    }

    // Pictures are read as PNG files first; one of another kind, whatever its
    // name, is still read, and a missing one is null.
    void pictureReadsWhatQImageReads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "picture.png" << QByteArray("PNG");
        QTest::newRow("bmp") << "picture.bmp" << QByteArray("BMP");
        QTest::newRow("bmp named png") << "bitmap.png" << QByteArray("BMP");
        QTest::newRow("missing") << "missing.png" << QByteArray();
    }
    void pictureReadsWhatQImageReads()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QImage drawn(12, 7, QImage::Format_RGB32);
        drawn.fill(qRgb(30, 160, 90));
        drawn.setPixel(3, 2, qRgb(250, 0, 0));
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        if (!format.isEmpty())
            QVERIFY(drawn.save(path, format.constData()));
        const QImage read = appearance::picture(path);
        if (format.isEmpty()) {
            QVERIFY(read.isNull());
            return;
        }
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), drawn);
    }
};

QTEST_MAIN(RuntimeControlsTest)
#include "test_runtime_controls.moc"
