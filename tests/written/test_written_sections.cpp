/*
 * Drives the three question windows of a written paper: Form11 for items 1 to 34, Form13 for 35 to
 * 49 and Form23 for 50 to 55. They share one sheet(), which holds the current item number, the
 * texts and keys and, in OptionE, the candidate's kept answers, while the tile colours live on
 * Form60. Single choices are recorded in both modes as they are clicked; typed answers are
 * recorded in exam mode when the candidate leaves the item. A test first opens a paper with
 * road::open(), moves to an item, acts, and then compares the window with the sheet and the tiles.
 */
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "shared/form9_analysis.h"
#include "written_road.h"
#include <QMenu>
#include <QtTest>

using Module1::sheet;
using written::Mode;

// Lets Mode be used as a QTest column and in QFETCH. The macro has to stand outside any namespace,
// which is why it comes before the anonymous one.
Q_DECLARE_METATYPE(written::Mode)

namespace {
using road::kBlue;
using road::kGrey;
using road::kRed;
using road::kYellow;

const QString kRedo = QStringLiteral("如果想重做本套题，请单击“下一题”按钮。");
} // namespace

// Many expectations rest on the content of paper set 1, which road::open() loads when no set is
// given: key D for item 1, B for items 2 and 5, A for 3, C for 34, "ASCII" for 35 and "=B3-$B4+D2"
// for 44. Editing that set means editing these rows too.
class TestWrittenSections : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { appearance::installFontFallbacks(); }

    // The paper opens on the single-choice window with no item yet; the
    // first "下一题" shows item 1, and nothing lies before item 1.
    void openingAndLowerBound_data()
    {
        QTest::addColumn<QList<int>>("steps"); // cmd indexes
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("messages");
        QTest::newRow("下一题") << QList<int>{1} << 1 << 0;
        // With no item on screen, "上一题" gives the message and still moves from 0 to item 1. On
        // item 1 it gives the same message and stays.
        QTest::newRow("上一题 first") << QList<int>{0} << 1 << 1;
        QTest::newRow("上一题 on item 1") << QList<int>{1, 0} << 1 << 1;
        QTest::newRow("to item 3 and back") << QList<int>{1, 1, 1, 0} << 2 << 0;
    }
    void openingAndLowerBound()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, item);
        QFETCH(int, messages);
        TestEnv env;
        Form11& f = road::open(Mode::Training);
        QCOMPARE(road::onScreen(), QStringList{"Form11"});
        QCOMPARE(f.windowTitle(), QStringLiteral("计算机应用基础笔试模拟考试（课程代码：00018）"));
        // Before the first step the number is 0 and the window shows its design texts, not a
        // question.
        QCOMPARE(f.Text1->text(), QStringLiteral("Text1"));
        QCOMPARE(f.Optbutton(0)->text(), QStringLiteral("第一个答案"));
        QVERIFY(f.Command1->isHidden());
        QCOMPARE(sheet().currentQuestion.number(), 0);
        for (int index : steps)
            road::step(f, index);
        QCOMPARE(sheet().currentQuestion.number(), item);
        QCOMPARE(f.Text1->text(), sheet().QuestionStem()[item].text());
        QCOMPARE(f.Optbutton(3)->text(), sheet().OptionD()[item].text());
        // QStringList(n, kRedo) holds n copies of the message, so 0 expects an empty list.
        QCOMPARE(env.messages(), QStringList(messages, kRedo));
        if (messages)
            QCOMPARE(env.messageBox.shown.first().title, QStringLiteral("提示"));
    }

    // Judging is the same in both modes: the verdict, the tile, the letter
    // kept; the last choice counts, and "试题评析" stays once shown.
    void choicesAreJudgedAtOnce_data()
    {
        QTest::addColumn<Mode>("mode");
        // The last index decides the verdict, the tile and the letter. The analysis column instead
        // asks whether a right choice was made at any point: {3, 2} ends yellow with the button
        // still visible.
        QTest::addColumn<QList<int>>("choices"); // option indexes, in order
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<unsigned>("tile");
        QTest::addColumn<bool>("analysis");
        for (Mode m : {Mode::Training, Mode::Exam}) {
            const char* name = m == Mode::Exam ? "exam" : "training";
            // Item 1 of set 1: key D.
            QTest::addRow("%s right", name) << m << QList<int>{3} << Form11::RightChoiceText << kRed << true;
            QTest::addRow("%s wrong", name) << m << QList<int>{0} << Form11::WrongChoiceText << kYellow << false;
            QTest::addRow("%s wrong, then right", name)
                << m << QList<int>{1, 3} << Form11::RightChoiceText << kRed << true;
            QTest::addRow("%s right, then wrong", name)
                << m << QList<int>{3, 2} << Form11::WrongChoiceText << kYellow << true;
        }
    }
    void choicesAreJudgedAtOnce()
    {
        QFETCH(Mode, mode);
        QFETCH(QList<int>, choices);
        QFETCH(QString, verdict);
        QFETCH(unsigned, tile);
        QFETCH(bool, analysis);
        TestEnv env;
        road::open(mode);
        Form11& f = road::singleChoice(1);
        for (int k : choices)
            click(f.Optbutton(k));
        QCOMPARE(f.Label3->text(), verdict);
        QCOMPARE(road::tile(1), tile);
        // OptionE holds the candidate's own answer. Option indexes map to letters from A, so a
        // last choice of 3 is kept as "D" and 0 as "A".
        QCOMPARE(sheet().OptionE()[1].text(), QString(QChar(u'A' + choices.last())));
        QCOMPARE(f.Command1->isVisible(), analysis);
        // The first record created the sheet, hidden, and the item stays on screen.
        QVERIFY(!forms::get<Form60>().isVisible());
        QCOMPARE(sheet().currentQuestion.number(), 1);
    }

    // Stepping: training hides "试题评析", exam mode keeps it; coming back
    // selects the kept letter, which judges it again.
    void stepsRestoreAndJudgeAgain_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("analysisAfterStep");
        QTest::newRow("training") << Mode::Training << false;
        QTest::newRow("exam") << Mode::Exam << true;
    }
    void stepsRestoreAndJudgeAgain()
    {
        QFETCH(Mode, mode);
        QFETCH(bool, analysisAfterStep);
        TestEnv env;
        road::open(mode);
        Form11& f = road::singleChoice(5); // key B
        click(f.Optbutton(1));
        road::step(f, 1);
        QCOMPARE(f.Command1->isVisible(), analysisAfterStep);
        // The verdict belongs to the item just left. Item 6 has no kept letter, so neither a
        // verdict nor a selected option may carry over from item 5.
        QVERIFY(f.Label3->text().isEmpty());
        for (int k = 0; k < 4; ++k)
            QVERIFY(!f.Optbutton(k)->value()); // item 6 not answered yet
        road::step(f, 0);
        // The option is selected from the kept letter B, and the verdict, the tile and the "试题评析"
        // button follow from judging it again; this brings the button back in training mode, where
        // the step had hidden it.
        QVERIFY(f.Optbutton(1)->value());
        QCOMPARE(f.Label3->text(), Form11::RightChoiceText);
        QVERIFY(f.Command1->isVisible());
        QCOMPARE(road::tile(5), kRed);
    }

    void analysisShowsKeyAndExplanation()
    {
        TestEnv env;
        road::open(Mode::Training);
        Form11& f = road::singleChoice(3);
        click(f.Optbutton(0));
        click(f.Command1);
        Form9& analysis = forms::get<Form9>();
        QVERIFY(analysis.isVisible());
        // The analysis window gets the key line followed directly by the explanation. The "试题分析："
        // heading used in the review box of the result sheet does not appear here.
        QCOMPARE(analysis.Text1->text(),
                 QStringLiteral("正确答案：A\r\n") + written::paperSet(1)->item(3)->explanationText());
        QVERIFY(!analysis.Text1->text().contains(QStringLiteral("试题分析：")));
    }

    // The crossings between the windows, with what each answer box shows.
    void crossings_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("item");
        QTest::newRow("34 下一题") << 34 << 1 << "Form13" << 35;
        QTest::newRow("35 上一题") << 35 << 0 << "Form11" << 34;
        QTest::newRow("49 下一题") << 49 << 1 << "Form23" << 50;
        QTest::newRow("50 上一题") << 50 << 0 << "Form13" << 49;
    }
    void crossings()
    {
        QFETCH(int, from);
        QFETCH(int, index);
        QFETCH(QString, window);
        QFETCH(int, item);
        TestEnv env;
        road::open(Mode::Training);
        // Training mode does not keep typed answers, so the test writes them into the sheet by
        // hand. Numbered texts such as "答35" reveal a window that shows the answer of a
        // neighbouring item.
        for (int i = 35; i <= 55; ++i)
            sheet().OptionE()[i] = QStringLiteral("答%1").arg(i);
        sheet().OptionE()[34] = QStringLiteral("B"); // item 34 of set 1: key C
        // The casts give the conditional one common pointer type; pointers to two different window
        // classes do not convert to each other.
        WrittenSectionWindow* start = from <= 34   ? static_cast<WrittenSectionWindow*>(&road::singleChoice(from))
                                      : from <= 49 ? static_cast<WrittenSectionWindow*>(&road::fillIn(from))
                                                   : static_cast<WrittenSectionWindow*>(&road::shortAnswer(from));
        road::step(*start, index);
        QCOMPARE(road::onScreen(), QStringList{window});
        // Form11 stays loaded while another section is on screen; the window that was left is
        // hidden, not unloaded.
        QVERIFY(forms::isLoaded<Form11>() && !start->isVisible());
        QCOMPARE(sheet().currentQuestion.number(), item);
        const QString stem = sheet().QuestionStem()[item].text();
        if (window == QLatin1String("Form11")) {
            Form11& f = forms::get<Form11>();
            QCOMPARE(f.Text1->text(), stem);
            // The prepared letter B is wrong for item 34, whose key is C. Selecting it on entry
            // must therefore give the wrong verdict and the yellow tile without any click.
            QVERIFY(f.Optbutton(1)->value());
            QCOMPARE(f.Label3->text(), Form11::WrongChoiceText);
            QCOMPARE(road::tile(34), kYellow);
        } else if (window == QLatin1String("Form13")) {
            QCOMPARE(forms::get<Form13>().Text2->text(), stem);
            QCOMPARE(forms::get<Form13>().Text1->text(), QStringLiteral("答%1").arg(item));
        } else {
            QCOMPARE(forms::get<Form23>().Label5->text(), stem);
            QCOMPARE(forms::get<Form23>().Text1->text(), QStringLiteral("答%1").arg(item));
        }
    }

    // Coming back to an item judges its kept letter again, also when the
    // same option is still selected from the item the candidate left.
    void restoreJudgesTheKeptLetterAgain()
    {
        TestEnv env;
        road::open(Mode::Training);
        Form11& f = road::singleChoice(2); // key B
        click(f.Optbutton(1));
        QCOMPARE(f.Label3->text(), Form11::RightChoiceText);
        // The same option B is right for item 2 and wrong for item 34. As the button is already
        // selected, restoring it changes nothing on screen, so judging that relied on a change of
        // selection would leave the right verdict of item 2 standing.
        sheet().OptionE()[34] = QStringLiteral("B"); // item 34: key C
        road::step(road::fillIn(35), 0);
        QCOMPARE(sheet().currentQuestion.number(), 34);
        QVERIFY(f.Optbutton(1)->value());
        QCOMPARE(f.Label3->text(), Form11::WrongChoiceText);
        QCOMPARE(road::tile(34), kYellow);
        // Judging item 34 must colour its own tile only and leave that of item 2 red.
        QCOMPARE(road::tile(2), kRed);
    }

    // The section buttons: every window's own is yellow and does nothing.
    void sectionSwitches_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("item");
        for (const char* from : {"Form11", "Form13", "Form23"}) {
            // clang-format off
            QTest::addRow("%s 单选题", from) << from << "Command2" << "Form11" << 1;
            QTest::addRow("%s 填空题", from) << from << "Command3" << "Form13" << 35;
            QTest::addRow("%s 简答题", from) << from << "Command4" << "Form23" << 50;
            // clang-format on
        }
    }
    void sectionSwitches()
    {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, to);
        QFETCH(int, item);
        TestEnv env;
        road::open(Mode::Training);
        WrittenSectionWindow* start =
            from == QLatin1String("Form11")   ? static_cast<WrittenSectionWindow*>(&road::singleChoice(20))
            : from == QLatin1String("Form13") ? static_cast<WrittenSectionWindow*>(&road::fillIn(40))
                                              : static_cast<WrittenSectionWindow*>(&road::shortAnswer(53));
        // The start items 20, 40 and 53 are not the first of their sections, so a button that
        // wrongly jumped to 1, 35 or 50 within its own section would be noticed.
        const int before = sheet().currentQuestion.number();
        auto* b = start->findChild<Button*>(button);
        click(b);
        QCOMPARE(road::onScreen(), QStringList{to});
        QCOMPARE(sheet().currentQuestion.number(), from == to ? before : item);
        // Compares two truth values: the clicked button of the start window is yellow exactly when
        // it leads to that same window.
        QCOMPARE(b->palette().color(QPalette::Button) == appearance::color(0xFFFF), from == to);
    }

    // "评判试题" in training mode: three tries, a message for each, in every order.
    void fillInTries_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("verdicts");
        QTest::addColumn<QString>("caption");
        // Counts the wrong answers, not the judgings: right at once gives 0, wrong then right
        // gives 1, three wrong give 3. The wording for a right answer also depends on this count.
        QTest::addColumn<int>("tries");
        const QString right = QStringLiteral("ASCII"); // item 35 of set 1
        const QString wrong = QStringLiteral("ascii");
        QTest::newRow("right") << QStringList{right} << QStringList{"恭喜您，填写的答案正确！"} << "查看分析" << 0;
        QTest::newRow("blanks around the key")
            << QStringList{"  ASCII "} << QStringList{"恭喜您，填写的答案正确！"} << "查看分析" << 0;
        QTest::newRow("wrong") << QStringList{wrong} << QStringList{"填写的答案不正确，仔细想想重新填写一次！"}
                               << "重新填写" << 1;
        QTest::newRow("wrong, right") << QStringList{wrong, right}
                                      << QStringList{"填写的答案不正确，仔细想想重新填写一次！",
                                                     "恭喜您，填写的答案正确了！"}
                                      << "查看分析" << 1;
        QTest::newRow("wrong, wrong") << QStringList{wrong, wrong}
                                      << QStringList{"填写的答案不正确，仔细想想重新填写一次！",
                                                     "填写的答案还是不正确，再努力好好想想！"}
                                      << "重新填写" << 2;
        // The empty second answer is judged like any other wrong one and uses up a try.
        QTest::newRow("wrong, wrong, right")
            << QStringList{wrong, QString(), right}
            << QStringList{"填写的答案不正确，仔细想想重新填写一次！", "填写的答案还是不正确，再努力好好想想！",
                           "恭喜您，填写的答案终于正确了！"}
            << "查看分析" << 2;
        QTest::newRow("three wrong") << QStringList{wrong, wrong, wrong}
                                     << QStringList{"填写的答案不正确，仔细想想重新填写一次！",
                                                    "填写的答案还是不正确，再努力好好想想！",
                                                    "填写的答案还是不正确，查看试题答案吧！"}
                                     << "查看答案" << 3;
    }
    void fillInTries()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, verdicts);
        QFETCH(QString, caption);
        QFETCH(int, tries);
        TestEnv env;
        road::open(Mode::Training);
        Form13& f = road::fillIn(35);
        for (int i = 0; i < answers.size(); ++i) {
            // After a wrong answer the one button has two jobs in turn: this click on "重新填写"
            // clears the box and the verdict, and the next one judges. A third wrong answer offers
            // no retry, only "查看答案".
            if (i > 0) {
                QCOMPARE(f.Command1->text(), Form13::RetryCaption);
                click(f.Command1); // 重新填写
                QVERIFY(f.Text1->text().isEmpty() && f.Label3->text().isEmpty());
                // Keyboard focus needs an active window, which some test platforms do not provide;
                // the check is passed over there.
                QVERIFY(f.Text1->hasFocus() || !QApplication::activeWindow());
            }
            f.Text1->setText(answers[i]);
            click(f.Command1); // 评判试题
            QCOMPARE(f.Label3->text(), verdicts[i]);
        }
        QCOMPARE(f.Command1->text(), caption);
        QCOMPARE(sheet().fillInTries.number(), tries);
        QCOMPARE(road::tile(35), kGrey); // training judging records nothing
        QVERIFY(sheet().OptionE()[35].isEmpty());
        if (caption == Form13::AnalysisCaption || caption == Form13::AnswerCaption) {
            // Opening the analysis must not use up the button: the second click shows the same
            // text again, and the caption stays.
            for (int twice = 0; twice < 2; ++twice) {
                click(f.Command1);
                QCOMPARE(forms::get<Form9>().Text1->text(),
                         QStringLiteral("正确答案：ASCII\r\n") + written::paperSet(1)->item(35)->explanationText());
            }
            QCOMPARE(f.Command1->text(), caption);
        }
    }

    // Only ordinary blanks are trimmed; case, width, full-width blanks and
    // tabs all count.
    void fillInComparison_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("key") << "=B3-$B4+D2" << true;
        QTest::newRow("ASCII blanks around") << "   =B3-$B4+D2  " << true;
        QTest::newRow("full-width blank before") << "\u3000=B3-$B4+D2" << false;
        QTest::newRow("tab after") << "=B3-$B4+D2\t" << false;
        QTest::newRow("lower case") << "=b3-$b4+d2" << false;
        QTest::newRow("inner blank") << "=B3 -$B4+D2" << false;
        QTest::newRow("full-width equals") << "＝B3-$B4+D2" << false;
    }
    void fillInComparison()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        TestEnv env;
        road::open(Mode::Training);
        // Item 44 has a formula with letters, signs and a digit as its key, so case, width and
        // inner blanks can each be varied in turn.
        Form13& f = road::fillIn(44);
        f.Text1->setText(typed);
        click(f.Command1);
        // The result is read from the button: "查看分析" after a right answer, "重新填写" after a first
        // wrong one.
        QCOMPARE(f.Command1->text(), right ? Form13::AnalysisCaption : Form13::RetryCaption);
    }

    // In exam mode each step keeps the answer of the item it leaves and
    // records it on the tile, without a message; an empty answer takes the
    // tile back to untouched. Training keeps nothing.
    void examCaptures_data()
    {
        QTest::addColumn<Mode>("mode");
        // Items 44 and 53 have a next item in the same window, so the step forward and back stays
        // clear of the crossings between sections.
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("typed"); // left with "下一题" and come back, in turn
        QTest::addColumn<QString>("kept");
        QTest::addColumn<unsigned>("tile");
        // Item 44 of set 1: key "=B3-$B4+D2".
        QTest::newRow("fill-in right") << Mode::Exam << 44 << QStringList{"=B3-$B4+D2"} << "=B3-$B4+D2" << kRed;
        QTest::newRow("fill-in trimmed") << Mode::Exam << 44 << QStringList{" =B3-$B4+D2  "} << "=B3-$B4+D2" << kRed;
        QTest::newRow("fill-in full-width blank kept")
            << Mode::Exam << 44 << QStringList{"\u3000=B3-$B4+D2 "} << "\u3000=B3-$B4+D2" << kYellow;
        QTest::newRow("fill-in lower case") << Mode::Exam << 44 << QStringList{"=b3-$b4+d2"} << "=b3-$b4+d2" << kYellow;
        QTest::newRow("fill-in empty") << Mode::Exam << 44 << QStringList{"  "} << "" << kGrey;
        QTest::newRow("fill-in corrected")
            << Mode::Exam << 44 << QStringList{"=B3", "=B3-$B4+D2"} << "=B3-$B4+D2" << kRed;
        // The first round leaves the tile red; leaving the emptied box in the second must take
        // both the kept answer and the colour away again.
        QTest::newRow("fill-in erased") << Mode::Exam << 44 << QStringList{"=B3-$B4+D2", ""} << "" << kGrey;
        // Short answers are not compared with a key: any text that is not blank turns the tile
        // blue.
        QTest::newRow("short given") << Mode::Exam << 53 << QStringList{" 相对引用会变 "} << "相对引用会变" << kBlue;
        QTest::newRow("short blanks") << Mode::Exam << 53 << QStringList{"   "} << "" << kGrey;
        QTest::newRow("short erased") << Mode::Exam << 53 << QStringList{"答", ""} << "" << kGrey;
        QTest::newRow("training fill-in") << Mode::Training << 44 << QStringList{"=B3-$B4+D2"} << "" << kGrey;
        QTest::newRow("training short") << Mode::Training << 53 << QStringList{"答"} << "" << kGrey;
    }
    void examCaptures()
    {
        QFETCH(Mode, mode);
        QFETCH(int, item);
        QFETCH(QStringList, typed);
        QFETCH(QString, kept);
        QFETCH(unsigned, tile);
        TestEnv env;
        road::open(mode);
        WrittenSectionWindow* w = item < 50 ? static_cast<WrittenSectionWindow*>(&road::fillIn(item))
                                            : static_cast<WrittenSectionWindow*>(&road::shortAnswer(item));
        QLineEdit* box = item < 50 ? static_cast<QLineEdit*>(forms::get<Form13>().Text1) : forms::get<Form23>().Text1;
        // The step forward records the typed text, and the step back fills the box from the sheet.
        // With {"=B3", "=B3-$B4+D2"} the tile is yellow after the first round and red after the
        // second.
        for (const QString& t : typed) {
            box->setText(t);
            road::step(*w, 1);
            QCOMPARE(sheet().currentQuestion.number(), item + 1);
            road::step(*w, 0);
        }
        QCOMPARE(sheet().OptionE()[item].text(), kept);
        QCOMPARE(road::tile(item), tile);
        // The box shows the kept text, not the typed one: " =B3-$B4+D2  " comes back without its
        // blanks, and in training mode the box comes back empty.
        QCOMPARE(box->text(), kept);
        QVERIFY(env.messages().isEmpty());
        QCOMPARE(w->Command1->text() == WrittenSectionWindow::HandInCaption, mode == Mode::Exam);
    }

    // The action button of the fill-in window: "评判试题" until the first step,
    // then "交卷" in exam mode; the judging before it works as in training.
    void fillInActionCaption()
    {
        TestEnv env;
        road::open(Mode::Exam);
        Form13& f = road::fillIn(35);
        // Item 35 is entered without a step inside this window, so even in exam mode the button
        // still judges.
        QCOMPARE(f.Command1->text(), Form13::JudgeCaption);
        // Three wrong answers with two retries between them; the retry is left out after the last,
        // where the button would open the answer instead.
        for (int i = 0; i < 3; ++i) {
            f.Text1->setText(QStringLiteral("x"));
            click(f.Command1);
            if (i < 2)
                click(f.Command1);
        }
        QCOMPARE(f.Command1->text(), Form13::AnswerCaption);
        QCOMPARE(sheet().fillInTries.number(), 3);
        // Entering by the section button keeps the state; the button offers the analysis.
        click(f.Command2);
        click(forms::get<Form11>().Command3);
        QCOMPARE(f.Command1->text(), Form13::AnswerCaption);
        QCOMPARE(sheet().fillInTries.number(), 3);
        // The first step inside the window ends the judging: the try count returns to 0 and the
        // button now hands in, so from here on a click no longer judges.
        road::step(f, 1);
        QCOMPARE(f.Command1->text(), WrittenSectionWindow::HandInCaption);
        QCOMPARE(sheet().fillInTries.number(), 0);
        QCOMPARE(road::onScreen(), QStringList{"Form13"});
    }

    // The short-answer window: the reference answer alone, the upper end of
    // the paper, and "交卷" for good once set.
    void shortAnswerWindow()
    {
        TestEnv env;
        road::open(Mode::Exam);
        Form23& f = road::shortAnswer(52);
        QCOMPARE(f.Command1->text(), QStringLiteral("交卷")); // steps made in exam mode
        // A freshly loaded window has lost the caption set by the earlier steps. Being entered by
        // the section button does not set it; only a step in exam mode does.
        forms::unload<Form23>();
        click(forms::get<Form11>().Command4);
        Form23& fresh = forms::get<Form23>();
        QCOMPARE(fresh.Command1->text(), QStringLiteral("参考答案"));
        QCOMPARE(fresh.Label1->text(), QStringLiteral("  请在下面文本框中回答简答题："));
        road::step(fresh, 1);
        road::step(fresh, 1);
        // Leaving for another section and coming back keeps the caption, as the window is merely
        // hidden in between.
        click(fresh.Command2);
        click(forms::get<Form11>().Command4);
        QCOMPARE(fresh.Command1->text(), QStringLiteral("交卷"));

        TestEnv training;
        road::open(Mode::Training);
        Form23& t = road::shortAnswer(52);
        click(t.Command1);
        // For a short answer the analysis window shows the reference text by itself, without the
        // "正确答案：" line of the other two sections.
        QCOMPARE(forms::get<Form9>().Text1->text(),
                 QStringLiteral("Word中创建空白表格的三种方法：\r\n（1）插入表格\r\n（2）绘制表格\r\n（3）快速表格"));
        road::shortAnswer(55);
        Form23& last = forms::get<Form23>();
        last.Text1->setText(QStringLiteral("答"));
        // The step past item 55 is refused with a message, but the item is drawn again from the
        // sheet. In training mode nothing was kept there, so the typed text disappears.
        road::step(last, 1);
        QCOMPARE(training.messages(), QStringList{"已是最后一题！"});
        QCOMPARE(sheet().currentQuestion.number(), 55);
        QCOMPARE(last.Label5->text(), sheet().QuestionStem()[55].text());
        QVERIFY(last.Text1->text().isEmpty()); // training keeps nothing
        QCOMPARE(last.Command1->text(), QStringLiteral("参考答案"));
    }

    void designHintOfTheShortAnswerWindow()
    {
        TestEnv env;
        // These windows are loaded without opening a paper, so the labels still show their design
        // texts; the first step replaces the hint in Label5 with a question.
        QCOMPARE(forms::get<Form23>().Label5->text(), QStringLiteral("提示:请单击“下一题”按钮开始做第一套题"));
        QCOMPARE(forms::get<Form13>().Label4->text(),
                 QStringLiteral("  请仔细阅读填空题题目，然后将答案写在下边的填写答案处："));
        QCOMPARE(forms::get<Form13>().Label5->text(), QStringLiteral("填写答案："));
    }

    void stemBoxesRefuseTheEditMenu_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form11") << "Form11";
        QTest::newRow("Form13") << "Form13";
    }
    void stemBoxesRefuseTheEditMenu()
    {
        QFETCH(QString, window);
        TestEnv env;
        road::open(Mode::Training);
        // The stem box is Text1 on Form11 but Text2 on Form13, where Text1 is the answer box.
        TextBox* box = window == QLatin1String("Form11") ? road::singleChoice(1).Text1 : road::fillIn(35).Text2;
        QVERIFY(box->isReadOnly());
        QTest::mousePress(box->viewport(), Qt::RightButton);
        auto* menu = box->window()->findChild<QMenu*>(QStringLiteral("popmenu"));
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("禁止右键"));
        menu->hide();
    }

    // "返回" of any section window (and its close box) ends the paper at the
    // set chooser; the sheet stays loaded and hidden.
    void returnToTheSetChooser_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closeBox");
        for (const char* w : {"Form11", "Form13", "Form23"}) {
            QTest::addRow("%s 返回", w) << w << false;
            QTest::addRow("%s close box", w) << w << true;
        }
    }
    void returnToTheSetChooser()
    {
        QFETCH(QString, window);
        QFETCH(bool, closeBox);
        TestEnv env;
        road::open(Mode::Exam);
        // A recorded answer is needed first: it creates the sheet and gives tile 2 and the letter
        // B, which must outlive the return.
        click(road::singleChoice(2).Optbutton(1));
        WrittenSectionWindow* w =
            window == QLatin1String("Form11")   ? static_cast<WrittenSectionWindow*>(&forms::get<Form11>())
            : window == QLatin1String("Form13") ? static_cast<WrittenSectionWindow*>(&road::fillIn(36))
                                                : static_cast<WrittenSectionWindow*>(&road::shortAnswer(50));
        if (closeBox)
            w->close();
        else
            click(w->Command5);
        settle();
        QCOMPARE(road::onScreen(), QStringList{"Form10"});
        QCOMPARE(sheet().currentQuestion.number(), 0);
        // The windows hidden behind the one being closed are unloaded as well. The sheet and the
        // kept answers stay until the next paper is opened.
        QVERIFY(!forms::isLoaded<Form11>() && !forms::isLoaded<Form13>() && !forms::isLoaded<Form23>());
        QVERIFY(forms::isLoaded<Form60>());
        QCOMPARE(road::tile(2), kRed);
        QCOMPARE(sheet().OptionE()[2].text(), QStringLiteral("B"));
    }

    // The written type lives on the mode window outside its exam-type group:
    // the set chooser still starts the operation exam as before.
    void writtenTypeLeavesTheSetChooserAlone()
    {
        TestEnv env;
        road::open(Mode::Training);
        Form21& modes = forms::get<Form21>();
        // Both buttons read as selected at once, which one exclusive group would not allow: the
        // written type adds its choice without changing the one the set chooser works with.
        QVERIFY(modes.Option1(0)->value());
        QVERIFY(modes.Option1(1)->value());
        QVERIFY(modes.Option1(0)->isHidden());
        QVERIFY(!modes.isVisible());
        click(forms::get<Form11>().Command5);
        click(forms::get<Form10>().Command2);
        QVERIFY(forms::get<Form65>().isVisible());
        QVERIFY(!forms::get<Form65>().Timer1->isEnabled());
    }

    // The modes are read at every step: without the written type selected
    // the paper is in neither mode.
    void modesAreReadAtEveryStep()
    {
        TestEnv env;
        road::open(Mode::Exam);
        Form13& f = road::fillIn(36);
        QCOMPARE(f.Command1->text(), WrittenSectionWindow::HandInCaption);
        // Clearing the written type while the paper is open must take effect at the very next
        // step: item 37 opens with "评判试题" although the button said "交卷" on item 36.
        forms::get<Form21>().Option1(0)->setValue(false);
        f.Text1->setText(QStringLiteral("目标"));
        road::step(f, 1);
        QCOMPARE(f.Command1->text(), Form13::JudgeCaption);
        QVERIFY(sheet().OptionE()[37].isEmpty());
    }

    // A new paper starts clean: no tile, answer, try count or window of the
    // paper left before carries over, and the new set is loaded.
    void aNewPaperInheritsNothing()
    {
        TestEnv env;
        road::open(Mode::Exam);
        click(road::singleChoice(1).Optbutton(3));
        Form13& f = road::fillIn(35);
        for (int i = 0; i < 3; ++i) {
            f.Text1->setText(QStringLiteral("x"));
            click(f.Command1); // 评判试题
            // The third wrong answer offers "查看答案" instead of a retry, so the second click is made
            // after the first two only.
            if (f.Command1->text() == Form13::RetryCaption)
                click(f.Command1);
        }
        QCOMPARE(sheet().fillInTries.number(), 3);
        click(f.Command5); // 返回: the sheet stays with its tiles
        QVERIFY(forms::isLoaded<Form60>());

        road::open(Mode::Exam, 2);
        // Opening the next paper unloads the old sheet, and its tiles go with it; the return
        // before had left it loaded.
        QVERIFY(!forms::isLoaded<Form60>());
        for (int i = 1; i <= 55; ++i)
            QVERIFY(sheet().OptionE()[i].isEmpty());
        // The key "215" shows that set 2 has been loaded; in set 1 the key of item 35 is "ASCII".
        QCOMPARE(sheet().AnswerKey()[35].text(), QStringLiteral("215"));
        Form11& single = road::singleChoice(1);
        for (int k = 0; k < 4; ++k)
            QVERIFY(!single.Optbutton(k)->value());
        Form13& again = road::fillIn(35);
        QVERIFY(again.Text1->text().isEmpty());
        again.Text1->setText(QStringLiteral("215"));
        click(again.Command1);
        // This wording belongs to a right answer at the first try. Had the three misses of the
        // earlier paper been carried over, the verdict would read differently.
        QCOMPARE(again.Label3->text(), QStringLiteral("恭喜您，填写的答案正确！"));
    }

    // Opening a paper while another is still open loads the new set.
    void openingAgainLoadsTheNewSet()
    {
        TestEnv env;
        road::open(Mode::Training, 1);
        road::singleChoice(3);
        // No return is made before this call, so the open window with item 3 has to go back to its
        // design text and the mode has to change from training to exam.
        Form11& f = road::open(Mode::Exam, 6);
        QCOMPARE(road::onScreen(), QStringList{"Form11"});
        QCOMPARE(sheet().AnswerKey()[49].text(), QStringLiteral("超媒体"));
        QCOMPARE(f.Text1->text(), QStringLiteral("Text1"));
        QVERIFY(written::examMode());
    }

    // In exam mode the answer on screen counts when the candidate switches
    // section or hands in, as if left with a step.
    void answerOnScreenIsKept_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("button");
        // Items 40 and 51 are reached by steps within their windows, so Command1 already reads
        // "交卷" in the rows that click it.
        QTest::newRow("fill-in, 单选题") << 40 << "Command2";
        QTest::newRow("fill-in, 简答题") << 40 << "Command4";
        QTest::newRow("fill-in, 交卷") << 40 << "Command1";
        QTest::newRow("short, 单选题") << 51 << "Command2";
        QTest::newRow("short, 填空题") << 51 << "Command3";
        QTest::newRow("short, 交卷") << 51 << "Command1";
    }
    void answerOnScreenIsKept()
    {
        QFETCH(int, item);
        QFETCH(QString, button);
        TestEnv env;
        road::open(Mode::Exam);
        WrittenSectionWindow* w = item < 50 ? static_cast<WrittenSectionWindow*>(&road::fillIn(item))
                                            : static_cast<WrittenSectionWindow*>(&road::shortAnswer(item));
        // A reference answer may run over several lines while the answer box is a single-line
        // edit, so the first line alone is typed. The blank added to it must be trimmed before the
        // answer is kept.
        const QString answer = sheet().AnswerKey()[item].text().split(QStringLiteral("\r\n")).first();
        w->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(answer + QLatin1Char(' '));
        click(w->findChild<Button*>(button));
        QCOMPARE(sheet().OptionE()[item].text(), answer);
        // Key text gives a fill-in item a red tile; a short answer turns blue whatever it says.
        QCOMPARE(road::tile(item), item < 50 ? kRed : kBlue);
        // One right fill-in item makes two points, which shows that the answer was recorded before
        // the scores were counted.
        if (button == QLatin1String("Command1") && item < 50)
            QCOMPARE(forms::get<Form60>().Label4->text(), QStringLiteral(" 2"));
    }

    // An option clicked while the window shows no item yet stands for nothing.
    void optionsBeforeTheFirstItemJudgeNothing()
    {
        TestEnv env;
        Form11& f = road::open(Mode::Exam);
        click(f.Optbutton(0));
        QVERIFY(f.Label3->text().isEmpty());
        QVERIFY(!forms::isLoaded<Form60>());
        // Index 0 is the state before the first item. A letter kept there would belong to no
        // question, and the step to item 1 must also clear the selected option.
        QVERIFY(sheet().OptionE()[0].isEmpty());
        road::step(f, 1);
        QVERIFY(!f.Optbutton(0)->value());
    }
};

QTEST_MAIN(TestWrittenSections)
#include "test_written_sections.moc"
