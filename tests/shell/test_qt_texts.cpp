#include "shell/startup.h"
#include "support/required_by_run.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// A menu entry as the user reads it: "撤销(&U)\tCtrl+Z" is "撤销".
QString shownText(const QAction* action)
{
    static const QRegularExpression accelerator(QStringLiteral("\\(&.\\)|&"));
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    return text.remove(accelerator).trimmed();
}

QStringList entries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << shownText(action);
    }
    return texts;
}

// A scroll bar builds its menu inside its context-menu event and runs it
// there; the entries are read while it stands, then it is closed.
QStringList scrollBarEntries(Qt::Orientation orientation)
{
    QScrollBar bar(orientation);
    bar.resize(orientation == Qt::Vertical ? QSize(17, 300) : QSize(300, 17));
    bar.show();
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            texts = entries(menu);
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&bar, &event);
    return texts;
}

} // namespace

// The program is Chinese whatever the machine's language, so the words Qt
// draws itself must be Chinese too, once the program's start set-up has run.
class TestQtTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menus_data();
    void menus();
};

void TestQtTexts::initTestCase()
{
    const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm");
    // CI installs the catalogue with the other packages; there a missing one is a fault.
    if (!QFile::exists(catalogue))
        SKIP_OR_FAIL_WHERE_REQUIRED("TRAINER_REQUIRE_QT_CATALOGUE",
                                    (catalogue + QStringLiteral(" (from qt6-translations-l10n) is missing")).toUtf8());
    startup::prepareRun();
}

void TestQtTexts::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("text box") << QStringLiteral("text box")
                              << QStringList{"撤消", "重做", "剪切", "复制", "粘贴", "删除", "全选"};
    QTest::newRow("read-only text") << QStringLiteral("read-only text") << QStringList{"复制", "全选"};
    QTest::newRow("vertical scroll bar") << QStringLiteral("vertical scroll bar")
                                         << QStringList{"滚动至此", "顶端",     "底部",    "向上翻页",
                                                        "向下翻页", "向上滚动", "向下滚动"};
    QTest::newRow("horizontal scroll bar")
        << QStringLiteral("horizontal scroll bar")
        << QStringList{"滚动至此", "左边缘", "右边缘", "向左翻页", "向右翻页", "向左滚动", "向右滚动"};
}

void TestQtTexts::menus()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, expected);
    QStringList shown;
    if (menu == QLatin1String("text box")) {
        QLineEdit box(QStringLiteral("第1套"));
        QScopedPointer<QMenu> standard(box.createStandardContextMenu());
        shown = entries(standard.get());
    } else if (menu == QLatin1String("read-only text")) {
        QTextEdit text;
        text.setReadOnly(true);
        text.setPlainText(QStringLiteral("计算机应用基础考试大纲"));
        text.selectAll();
        QScopedPointer<QMenu> standard(text.createStandardContextMenu());
        shown = entries(standard.get());
    } else {
        shown = scrollBarEntries(menu.startsWith(QLatin1String("vertical")) ? Qt::Vertical : Qt::Horizontal);
    }
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestQtTexts)
#include "test_qt_texts.moc"
