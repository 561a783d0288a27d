// What is copied from the real message box, on Qt's X11 platform under a
// window manager (tests/scripts/under_window_manager.sh starts both): there
// the desktop has a selection of its own besides the clipboard, which the
// offscreen platform of the other tests lacks.
#include "path_messages.h"
#include <QClipboard>
#include <QLabel>
#include <QtTest>

class CopiedMessagesTest : public QObject {
    Q_OBJECT
private slots:
    // A path selected in a message and copied is the path, whether it goes
    // to the clipboard (the copy key) or to the desktop's selection (the
    // selecting itself): no word joiner, no no-break space. The message
    // selected whole copies as it was written.
    void copiedPathsAreThePaths_data() { addMessagesWithPaths(); }
    void copiedPathsAreThePaths()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, paths);
        QClipboard* clipboard = QGuiApplication::clipboard();
        QStringList faults;
        const auto copied = [&](const QString& what, const QString& expected) {
            if (clipboard->text() != expected)
                faults << what + QStringLiteral(" copied as: ") + clipboard->text();
            if (clipboard->supportsSelection() && clipboard->text(QClipboard::Selection) != expected)
                faults << what + QStringLiteral(" selected as: ") + clipboard->text(QClipboard::Selection);
        };
        const bool looked = lookAtMessageBox(text, faults, [&](QLabel& label, const QTextDocument& document) {
            // Whether the text can be selected by mouse is the desktop
            // style's to say; by keyboard it can here, which copies the same.
            label.setTextInteractionFlags(label.textInteractionFlags() | Qt::TextSelectableByMouse |
                                          Qt::TextSelectableByKeyboard);
            label.setFocus();
            for (const QString& path : paths) {
                const QTextCursor found = findShownPath(document, path);
                if (found.isNull()) {
                    faults << QStringLiteral("not found: ") + path;
                    continue;
                }
                label.setSelection(found.selectionStart(), 1);
                for (int i = 0; i < 1000 && label.selectionStart() + label.selectedText().size() < found.selectionEnd();
                     ++i)
                    QTest::keyClick(&label, Qt::Key_Right, Qt::ShiftModifier);
                QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
                copied(path, path);
            }
            clipboard->clear();
            QTest::keyClick(&label, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
            copied(QStringLiteral("the whole message"),
                   QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        });
        QVERIFY(looked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(CopiedMessagesTest)
#include "test_copied_messages.moc"
