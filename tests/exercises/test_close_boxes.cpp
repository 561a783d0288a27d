#include "exercises/form26_short_answer_exercises.h"
#include "exercises/form5_fill_in_exercises.h"
#include "exercises/form6_single_choice_exercises.h"
#include "exercises/form8_access_internet_choice.h"
#include "roads/openers.h"
#include "support/fixture.h"
#include <QApplication>
#include <QtTest>

// Closing a window by its title bar never leaves only hidden windows behind:
// a window that would do so routes its close box to its way back. Every
// window whose close box is routed so has a row here.
class TestCloseBoxes : public QObject {
    Q_OBJECT
private slots:
    void closeLeavesAWindowOnScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("after"); // the window on screen afterwards
        for (const char* name : {"Form5", "Form6", "Form8", "Form26"})
            QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("Form2");
        // The chapter window leads back to the main menu, as its "返回" does.
        QTest::newRow("Form2") << QStringLiteral("Form2") << QStringLiteral("Form59");
    }

    void closeLeavesAWindowOnScreen()
    {
        QFETCH(QString, name);
        QFETCH(QString, after);
        TestEnv env;
        forms::setQuitWhenNoneVisible(true);
        openers::Args args;
        args.chapter = name == QLatin1String("Form8") ? 6 : 3;
        openers::find(name)->open(args);
        settle();
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                window = w;
        QVERIFY(window);
        window->close();
        settle();
        QStringList visible;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                visible << w->objectName();
        QCOMPARE(visible, QStringList{after});
        QCOMPARE(env.quitRequests, 0);
    }
};

QTEST_MAIN(TestCloseBoxes)
#include "test_close_boxes.moc"
