#include "../../bench/clocks.h"
#include "../../bench/plain_mirror.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "shell/form59_main_menu.h"
#include "support/fixture.h"
#include <QTemporaryDir>
#include <QtTest>

// A benchmark's floor draws what the program's window draws: made from notes
// of the live window that a program of Qt alone reads back from a file, every
// control comes back in its place with its text, face, colours and picture,
// and a floor made ahead is ready as the runtime's windows made ahead are.
class PlainFloorTest : public QObject {
    Q_OBJECT

    // One line per control drawn, in the order of the tree: place, text or
    // picture, face and colours, as they resolve on the screen.
    static void describe(const QWidget* w, QStringList& out)
    {
        for (const QObject* child : w->children()) {
            const auto* c = qobject_cast<const QWidget*>(child);
            if (!c || c->isWindow() || c->isHidden() || c->objectName() == QLatin1String("plain picture behind"))
                continue;
            QString text;
            if (const auto* p = qobject_cast<const Picture*>(c); p && !p->image().isNull())
                text = QStringLiteral("picture %1x%2").arg(p->image().width()).arg(p->image().height());
            else if (const auto* l = qobject_cast<const QLabel*>(c); l && !l->pixmap().isNull())
                text = QStringLiteral("picture %1x%2").arg(l->pixmap().width()).arg(l->pixmap().height());
            else if (const auto* l = qobject_cast<const QLabel*>(c))
                text = l->text();
            else if (const auto* b = qobject_cast<const QAbstractButton*>(c))
                text = b->text() + (b->isChecked() ? QStringLiteral(" (checked)") : QString());
            else if (const auto* g = qobject_cast<const QGroupBox*>(c))
                text = g->title();
            else if (const auto* t = qobject_cast<const QPlainTextEdit*>(c))
                text = t->toPlainText() + (t->isReadOnly() ? QStringLiteral(" (read-only)") : QString());
            else if (const auto* box = qobject_cast<const QComboBox*>(c))
                text = box->currentText() + QStringLiteral(" of %1").arg(box->count());
            else if (qstrcmp(c->metaObject()->className(), "QWidget") != 0 && !qobject_cast<const QFrame*>(c) &&
                     !qobject_cast<const QScrollBar*>(c))
                text = QStringLiteral("picture %1x%2").arg(c->width()).arg(c->height()); // painted by the program
            const QPalette& p = c->palette();
            out << QStringLiteral("%1 %2,%3 %4x%5 \"%6\" %7 %8pt%9 %10 on %11 button %12")
                       .arg(c->objectName())
                       .arg(c->x())
                       .arg(c->y())
                       .arg(c->width())
                       .arg(c->height())
                       .arg(text, QFontInfo(c->font()).family())
                       .arg(c->font().pointSizeF())
                       .arg(c->font().bold() ? QStringLiteral(" bold") : QString())
                       .arg(p.color(QPalette::WindowText).name(), p.color(QPalette::Window).name(),
                            p.color(QPalette::Button).name());
            const bool ownParts = qobject_cast<const QAbstractScrollArea*>(c) || qobject_cast<const QComboBox*>(c) ||
                                  qobject_cast<const QLineEdit*>(c);
            if (!ownParts)
                describe(c, out);
        }
    }

    // The window's notes written to a file and read back, as bench_floor reads them.
    static plain::WindowNotes throughAFile(const QWidget& window)
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("window.notes"));
        if (!plain::writeNotes(file, {plain::noteWindow(window)}))
            return {};
        const std::vector<plain::WindowNotes> read = plain::readNotes(file);
        return read.size() == 1 ? read.front() : plain::WindowNotes{};
    }

private slots:
    void drawsWhatTheWindowDraws_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main menu: picture, buttons, link labels") << QStringLiteral("Form59");
        QTest::newRow("mode window: frames, options, bordered note") << QStringLiteral("Form21");
        QTest::newRow("set chooser: drop-down, lines, coloured labels") << QStringLiteral("Form10");
    }
    void drawsWhatTheWindowDraws()
    {
        QFETCH(QString, window);
        TestEnv env;
        appearance::installFontFallbacks();
        Form* form = nullptr;
        if (window == QLatin1String("Form59"))
            form = &forms::get<Form59>();
        else if (window == QLatin1String("Form21"))
            form = &forms::get<Form21>();
        else
            form = &forms::get<Form10>();
        form->Show();
        settle();
        QStringList program;
        describe(form, program);
        QVERIFY(program.size() > 5);

        const plain::WindowNotes notes = throughAFile(*form);
        std::unique_ptr<QWidget> floor = plain::makeWindow(notes);
        floor->show();
        settle();
        QStringList drawn;
        describe(floor.get(), drawn);
        for (qsizetype i = 0; i < std::min(program.size(), drawn.size()); ++i)
            QCOMPARE(drawn[i], program[i]);
        QCOMPARE(drawn.size(), program.size());
        QCOMPARE(floor->windowTitle(), form->windowTitle());
        QCOMPARE(floor->size(), form->size());
        QCOMPARE(floor->palette().color(QPalette::Window), form->palette().color(QPalette::Window));
        // The picture behind the controls, when the window has one.
        const auto* behind = floor->findChild<QLabel*>(QStringLiteral("plain picture behind"));
        QCOMPARE(behind != nullptr, !form->picture().isNull());
        if (behind)
            QCOMPARE(behind->pixmap().size(), form->picture().size());
        floor.reset();
        forms::resetForTests();
    }

    // Made ahead, the floor is hidden with its native window made, as the
    // runtime leaves a window it makes ahead; made without its texts, the
    // click's filling writes its text boxes in their order.
    void madeAheadThenFilled()
    {
        plain::WindowNotes notes;
        notes.caption = QStringLiteral("窗口");
        notes.size = QSize(200, 120);
        for (const char* text : {"第一题", "第二题"}) {
            plain::Control box;
            box.kind = plain::Control::Kind::TextBox;
            box.text = QString::fromUtf8(text);
            box.readOnly = true;
            box.at = QRect(0, int(notes.content.children.size()) * 60, 200, 60);
            notes.content.children.push_back(box);
        }
        std::unique_ptr<QWidget> w = plain::makeWindow(notes, false);
        const QList<QPlainTextEdit*> boxes = w->findChildren<QPlainTextEdit*>();
        QCOMPARE(boxes.size(), 2);
        QVERIFY(boxes[0]->toPlainText().isEmpty() && boxes[1]->toPlainText().isEmpty());
        plain::makeAhead(*w);
        QVERIFY(!w->isVisible());
        QVERIFY(w->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!w->testAttribute(Qt::WA_DontShowOnScreen));
        plain::fillTextBoxes(*w, notes);
        QCOMPARE(boxes[0]->toPlainText(), QStringLiteral("第一题"));
        QCOMPARE(boxes[1]->toPlainText(), QStringLiteral("第二题"));
        QVERIFY(boxes[0]->isReadOnly());
        w->show();
        bench::waitUntilPainted(*w);
    }
};

QTEST_MAIN(PlainFloorTest)
#include "test_plain_floor.moc"
