#include "support/design_geometry.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include <QRect>
#include <QtTest>

namespace geometry {

void addColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twipsRect");
    QTest::addColumn<bool>("mayWiden");
}

void addRow(const char* window, const QString& control, int left, int top, int width, int height, bool mayWiden)
{
    QTest::addRow("%s %s", window, qPrintable(control.isEmpty() ? QStringLiteral("client") : control))
        << QString::fromLatin1(window) << control << QRect(left, top, width, height) << mayWiden;
}

void checkRow(Form& form)
{
    QFETCH(QString, control);
    QFETCH(QRect, twipsRect);
    QFETCH(bool, mayWiden);
    const QRect expected = twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height());
    if (control.isEmpty()) {
        QCOMPARE(form.size(), expected.size());
        return;
    }
    QWidget* w = form.findChild<QWidget*>(control);
    QVERIFY2(w, qPrintable(control));
    QCOMPARE(w->pos(), expected.topLeft());
    QCOMPARE(w->height(), expected.height());
    if (mayWiden)
        QVERIFY(w->width() >= expected.width() && w->geometry().right() < form.width());
    else
        QCOMPARE(w->width(), expected.width());
}

} // namespace geometry
