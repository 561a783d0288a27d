#include "exercises/exercise_group.h"
#include "exercises/form26_short_answer_exercises.h"
#include "exercises/form5_fill_in_exercises.h"
#include "exercises/form6_single_choice_exercises.h"
#include "exercises/form8_access_internet_choice.h"
#include "study/data/outlines.h"
#include "study/form2_chapter_study.h"
#include "study/form7_exercises.h"
#include "support/fixture.h"
#include <QTextLayout>
#include <QtTest>

// How the exercise windows open one another through their lists of
// exercise types, and how a window opened from outside the group starts.
namespace {

const QStringList kRows{"选择题", "填空题", "简答题"};
const QStringList kRowsWithOperation = kRows + QStringList{"操作题"};

QStringList rowsOf(const ListBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// Chooses a chapter on the chapter study window, or, with 0, none at all.
void chooseChapter(int chapter, int row)
{
    Form2& f2 = forms::get<Form2>();
    if (chapter == 0) {
        clearOptions(f2.Optton);
    } else {
        f2.Optton(chapter)->setValue(true);
        f2.List1->setListIndex(row);
    }
}

// A click on a row of a type list, as the candidate makes it (a click on the
// row already selected counts too).
void clickRow(ListBox* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Which of the group's windows are loaded, by name.
QStringList loadedExerciseWindows()
{
    QStringList out;
    if (forms::isLoaded<Form5>())
        out << QStringLiteral("Form5");
    if (forms::isLoaded<Form6>())
        out << QStringLiteral("Form6");
    if (forms::isLoaded<Form7>())
        out << QStringLiteral("Form7");
    if (forms::isLoaded<Form8>())
        out << QStringLiteral("Form8");
    if (forms::isLoaded<Form26>())
        out << QStringLiteral("Form26");
    return out;
}

// A window of the group opened from outside, as the openers do.
void openWindow(const QString& name, const exercises::Captions& captions)
{
    if (name == QLatin1String("Form5"))
        exercises::open<Form5>(captions, nullptr);
    else if (name == QLatin1String("Form6"))
        exercises::open<Form6>(captions, nullptr);
    else if (name == QLatin1String("Form8"))
        exercises::open<Form8>(captions, nullptr);
    else
        exercises::open<Form26>(captions, nullptr);
}

// The header, list and own row of a loaded window, by name.
exercises::Header headerOf(const QString& name)
{
    if (name == QLatin1String("Form5"))
        return exercises::header(forms::get<Form5>());
    if (name == QLatin1String("Form6"))
        return exercises::header(forms::get<Form6>());
    if (name == QLatin1String("Form8"))
        return exercises::header(forms::get<Form8>());
    if (name == QLatin1String("Form26"))
        return exercises::header(forms::get<Form26>());
    return exercises::header(forms::get<Form7>());
}

QWidget* windowNamed(const QString& name)
{
    for (Form* f : forms::loaded())
        if (f->objectName() == name)
            return f;
    return nullptr;
}

} // namespace

class TestExerciseTypeSwitch : public QObject {
    Q_OBJECT
private slots:
    // Source window × row × chosen chapter → the window open afterwards.
    // "选择题" of the fill-in and single-choice windows leads nowhere while
    // no chapter is chosen; that of the short answers leads to the Access
    // and Internet window then.
    void switchTable_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("chapter"); // 0: no chapter chosen
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("target");
        QTest::newRow("Form5 选择题, Windows 7") << "Form5" << 2 << 0 << "Form6";
        QTest::newRow("Form5 选择题, PowerPoint") << "Form5" << 5 << 0 << "Form6";
        QTest::newRow("Form5 选择题, Access") << "Form5" << 6 << 0 << "Form8";
        QTest::newRow("Form5 选择题, Internet") << "Form5" << 7 << 0 << "Form8";
        QTest::newRow("Form5 选择题, no chapter") << "Form5" << 0 << 0 << "Form5";
        QTest::newRow("Form5 填空题") << "Form5" << 3 << 1 << "Form5";
        QTest::newRow("Form5 简答题") << "Form5" << 3 << 2 << "Form26";
        QTest::newRow("Form5 操作题") << "Form5" << 4 << 3 << "Form7";
        QTest::newRow("Form6 选择题") << "Form6" << 2 << 0 << "Form6";
        QTest::newRow("Form6 填空题, Word") << "Form6" << 3 << 1 << "Form5";
        QTest::newRow("Form6 填空题, no chapter") << "Form6" << 0 << 1 << "Form5";
        QTest::newRow("Form6 简答题") << "Form6" << 2 << 2 << "Form26";
        QTest::newRow("Form6 操作题") << "Form6" << 5 << 3 << "Form7";
        QTest::newRow("Form8 选择题") << "Form8" << 6 << 0 << "Form8";
        QTest::newRow("Form8 填空题, Internet") << "Form8" << 7 << 1 << "Form5";
        QTest::newRow("Form8 简答题, Access") << "Form8" << 6 << 2 << "Form26";
        QTest::newRow("Form8 简答题, no chapter") << "Form8" << 0 << 2 << "Form26";
        QTest::newRow("Form8 操作题") << "Form8" << 7 << 3 << "Form7";
        QTest::newRow("Form26 选择题, Windows 7") << "Form26" << 2 << 0 << "Form6";
        QTest::newRow("Form26 选择题, PowerPoint") << "Form26" << 5 << 0 << "Form6";
        QTest::newRow("Form26 选择题, Access") << "Form26" << 6 << 0 << "Form8";
        QTest::newRow("Form26 选择题, Internet") << "Form26" << 7 << 0 << "Form8";
        QTest::newRow("Form26 选择题, no chapter") << "Form26" << 0 << 0 << "Form8";
        QTest::newRow("Form26 填空题") << "Form26" << 4 << 1 << "Form5";
        QTest::newRow("Form26 简答题") << "Form26" << 3 << 2 << "Form26";
        QTest::newRow("Form26 操作题") << "Form26" << 6 << 3 << "Form7";
    }

    void switchTable()
    {
        QFETCH(QString, source);
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(QString, target);
        TestEnv env;
        const exercises::Captions captions{QStringLiteral("某章"), QStringLiteral("某考点")};
        chooseChapter(chapter == 0 ? 2 : chapter, 1);
        openWindow(source, captions);
        ListBox* list = headerOf(source).types;
        settle();
        if (chapter == 0)
            chooseChapter(0, 0);
        sheet().currentQuestion = 5;
        clickRow(list, row);
        settle();
        QCOMPARE(loadedExerciseWindows(), QStringList{target});
        if (target == source) {
            QCOMPARE(sheet().currentQuestion.number(), 5);
            QVERIFY(list->isVisible());
            QCOMPARE(list->listIndex(), row);
            return;
        }
        const QStringList rows = chapter == 0 ? kRows : kRowsWithOperation;
        QCOMPARE(sheet().currentQuestion.number(), 1);
        QVERIFY(windowNamed(target)->isVisible());
        const exercises::Header h = headerOf(target);
        QCOMPARE(std::pair(h.chapter->text(), h.examPoint->text()), std::pair(captions.chapter, captions.examPoint));
        if (h.types) {
            QCOMPARE(rowsOf(h.types), rows);
            QCOMPARE(h.types->listIndex(), h.ownRow);
        }
        QVERIFY(!forms::get<Form2>().isVisible());
        QVERIFY(env.messages().isEmpty());
    }

    // Each opening loads the set of the chapter and exam point chosen at that
    // moment: the fill-in set, then the single-choice set of the same point.
    void eachOpeningLoadsItsSet()
    {
        TestEnv env;
        chooseChapter(2, 3);
        exercises::open<Form5>({}, nullptr);
        QCOMPARE(sheet().questionCount.number(), 13);
        clickRow(forms::get<Form5>().List1, exercises::SingleChoiceRow);
        settle();
        QCOMPARE(sheet().questionCount.number(), 32);
        QCOMPARE(forms::get<Form6>().Text1->text(), sheet().QuestionStem()[1].text());
        clickRow(forms::get<Form6>().List1, exercises::FillInRow);
        settle();
        QCOMPARE(sheet().questionCount.number(), 13);
        QCOMPARE(sheet().fillInTries.number(), 0);
        QCOMPARE(forms::get<Form5>().Text2->text(), sheet().QuestionStem()[1].text());
    }

    // The short answers and the Access single choices of one exam point,
    // each loading its own set as it opens.
    void shortAnswersAndAccessChoicesHandOver()
    {
        TestEnv env;
        chooseChapter(6, 0);
        exercises::open<Form26>({}, nullptr);
        QCOMPARE(sheet().questionCount.number(), 8);
        clickRow(forms::get<Form26>().List1, exercises::SingleChoiceRow);
        settle();
        QCOMPARE(sheet().questionCount.number(), 48);
        QCOMPARE(forms::get<Form8>().Text1->text(), sheet().QuestionStem()[1].text());
        QCOMPARE(forms::get<Form8>().Optbutton(3)->text(), sheet().OptionD()[1].text());
        clickRow(forms::get<Form8>().List1, exercises::ShortAnswerRow);
        settle();
        QCOMPARE(sheet().questionCount.number(), 8);
        QCOMPARE(forms::get<Form26>().Label5->text(), sheet().QuestionStem()[1].text());
        QVERIFY(!forms::isLoaded<Form8>());
    }

    // With the chapter study window not loaded, the first read of its choice
    // loads it, hidden, with Windows 7 and its first exam point.
    void unloadedChapterStudyGivesTheFirstWindowsSet_data()
    {
        QTest::addColumn<bool>("fillIn");
        QTest::addColumn<int>("count");
        QTest::newRow("fill-in") << true << 12;
        QTest::newRow("single choice") << false << 14;
    }

    void unloadedChapterStudyGivesTheFirstWindowsSet()
    {
        QFETCH(bool, fillIn);
        QFETCH(int, count);
        TestEnv env;
        QVERIFY(!forms::isLoaded<Form2>());
        if (fillIn)
            exercises::open<Form5>({}, nullptr);
        else
            exercises::open<Form6>({}, nullptr);
        QVERIFY(forms::isLoaded<Form2>());
        QVERIFY(!forms::get<Form2>().isVisible());
        QCOMPARE(sheet().questionCount.number(), count);
        QCOMPARE(sheet().QuestionStem()[1].text(),
                 exercises::findSet(fillIn ? exercises::Kind::FillIn : exercises::Kind::SingleChoice, 2, 0)
                     ->item(1)
                     ->stemText());
    }

    // A choice without a set (Access for single choice, no chapter at all
    // for fill-in) loads nothing: the store and QuestionCount stay, and the
    // window shows row 1 as it was.
    void noSetLoadsNothing_data()
    {
        QTest::addColumn<bool>("fillIn");
        QTest::addColumn<int>("chapter");
        QTest::newRow("fill-in, no chapter") << true << 0;
        QTest::newRow("single choice, Access") << false << 6;
    }

    void noSetLoadsNothing()
    {
        QFETCH(bool, fillIn);
        QFETCH(int, chapter);
        TestEnv env;
        auto& s = sheet();
        for (int row = 1; row <= 3; ++row) {
            s.QuestionStem()[row] = QStringLiteral("旧题%1").arg(row);
            s.OptionA()[row] = QStringLiteral("旧A%1").arg(row);
        }
        s.questionCount = 3;
        chooseChapter(chapter == 0 ? 2 : chapter, 0);
        if (chapter == 0)
            chooseChapter(0, 0);
        if (fillIn) {
            exercises::open<Form5>({}, nullptr);
            QCOMPARE(forms::get<Form5>().Text2->text(), QStringLiteral("旧题1"));
        } else {
            exercises::open<Form6>({}, nullptr);
            QCOMPARE(forms::get<Form6>().Text1->text(), QStringLiteral("旧题1"));
            QCOMPARE(forms::get<Form6>().Optbutton(0)->text(), QStringLiteral("旧A1"));
        }
        QCOMPARE(s.questionCount.number(), 3);
        QCOMPARE(s.QuestionStem()[2].text(), QStringLiteral("旧题2"));
        QCOMPARE(s.currentQuestion.number(), 1);
    }

    // Every chapter and exam-point caption fits the header labels.
    void headerCaptionsFit()
    {
        TestEnv env;
        Form6& f6 = forms::get<Form6>();
        Form5& f5 = forms::get<Form5>();
        Form8& f8 = forms::get<Form8>();
        Form26& f26 = forms::get<Form26>();
        QStringList captions;
        for (int k = 2; k <= 7; ++k)
            captions << study::chapterCaption(k) << study::examPointTitles(k);
        for (Label* label :
             {f5.Label6, f5.Label3, f6.Label3, f6.Label4, f8.Label3, f8.Label4, f26.Label3, f26.Label4}) {
            for (const QString& caption : captions) {
                QTextLayout layout(caption, label->font());
                QTextOption option;
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                layout.setTextOption(option);
                layout.beginLayout();
                int lines = 0;
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(label->contentsRect().width());
                    ++lines;
                }
                layout.endLayout();
                const int em = QFontInfo(label->font()).pixelSize();
                QVERIFY2(lines * em <= label->contentsRect().height(),
                         qPrintable(label->objectName() + ": " + caption));
            }
        }
    }

private:
    static Module1::Store& sheet() { return Module1::sheet(); }
};

QTEST_MAIN(TestExerciseTypeSwitch)
#include "test_exercise_type_switch.moc"
