/*
 * Checks the table of openers from two sides. Some tests run an entry by name and look at the
 * window it leaves on screen; the others compare the table itself with the class declarations in
 * the source tree and look for repeated names. The tests that open windows each build a fresh
 * TestEnv first and call settle() before looking at the result.
 */
#include "common/forms/form.h"
#include "roads/openers.h"
#include "study/form2_chapter_study.h"
#include "support/fixture.h"
#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

// Every entry of the preview tool opens its window, through the same opener
// the tests use, with the fakes in place of the desktop.
class TestPreviewEntries : public QObject {
    Q_OBJECT
private slots:
    void entryShowsItsWindow_data()
    {
        QTest::addColumn<QString>("name");
        for (const openers::Entry& e : openers::all())
            QTest::newRow(qPrintable(e.name)) << e.name;
    }

    void entryShowsItsWindow()
    {
        QFETCH(QString, name);
        TestEnv env;
        const openers::Entry* entry = openers::find(name);
        QVERIFY(entry);
        openers::Args args;
        args.set = 2;
        args.chapter = 3;
        entry->open(args);
        settle();
        QWidget* shown = nullptr;
        // The window is found by its object name, which therefore has to equal the entry's name; a
        // hidden window does not count.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                shown = w;
        QVERIFY2(shown, qPrintable(name + " is not on screen"));
        QVERIFY(env.messages().isEmpty());
    }

    // Computer basics has no option on the chapter study window: the entries
    // that choose a chapter there keep the one it has.
    void chapterWithoutOptionKeepsTheChosenOne_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Form7", "Form5", "Form6", "Form8", "Form26"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void chapterWithoutOptionKeepsTheChosenOne()
    {
        QFETCH(QString, name);
        TestEnv env;
        openers::Args args;
        args.chapter = 1;
        args.point = 2;
        openers::find(name)->open(args);
        settle();
        Form2& study = forms::get<Form2>();
        // Chapter 1 was asked for, yet 2 stays selected, while the exam point follows the request.
        QCOMPARE(study.selectedChapter(), 2);
        QCOMPARE(study.selectedExamPoint(), 2);
        // The entry's window must be the last one loaded, so the chapter study has to be loaded
        // before it.
        QVERIFY(forms::loaded().last()->isVisible());
        QCOMPARE(forms::loaded().last()->objectName(), name);
    }

    // The entries name exactly the window classes declared in the headers.
    void everyWindowHasAnEntry()
    {
        QStringList names;
        for (const openers::Entry& e : openers::all())
            names << e.name;
        // Matches at the start of any line and needs a space after the digits: "class Form28 :
        // public" gives Form28, while the forward declaration "class Form28;" is passed over.
        const QRegularExpression declaration(QStringLiteral("^class (Form\\d+) "), QRegularExpression::MultilineOption);
        int windows = 0;
        QDirIterator it(QStringLiteral(SOURCE_TREE), {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile header(it.next());
            QVERIFY(header.open(QIODevice::ReadOnly));
            QRegularExpressionMatchIterator found = declaration.globalMatch(QString::fromUtf8(header.readAll()));
            while (found.hasNext()) {
                const QString window = found.next().captured(1);
                QVERIFY2(names.contains(window), qPrintable(window + " has no entry"));
                ++windows;
            }
        }
        // The loop proves that each declared window has an entry; equal counts prove the reverse.
        // An entry without a window would make the names outnumber the windows, as would a name
        // listed twice.
        QCOMPARE(windows, names.size());
    }

    void namesAreUnique()
    {
        QStringList names;
        for (const openers::Entry& e : openers::all()) {
            QVERIFY2(!names.contains(e.name), qPrintable(e.name));
            QVERIFY(!e.about.isEmpty());
            names << e.name;
        }
    }
};

QTEST_MAIN(TestPreviewEntries)
#include "test_preview_entries.moc"
