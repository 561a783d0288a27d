/*
 * Puts windows of the program on screen by name, each in a state that suits it. A static table
 * pairs a window's name and description with a function; find() looks the name up, and running the
 * function with Args (set, mode, chapter, point, unit) opens the window. Many of these functions
 * click the program's own buttons, and the longer roads build on the shorter ones: main menu, mode
 * window, set chooser, paper, section. The steps share state through the windows that forms::get
 * returns and through the store, so a choice has to be made before the step that uses it.
 */
#include "roads/openers.h"
#include "banks/form72_written_bank_1_12.h"
#include "banks/form73_written_bank_13_20.h"
#include "banks/form74_operation_bank_1_12.h"
#include "banks/form75_operation_bank_13_20.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "exercises/exercise_group.h"
#include "exercises/form26_short_answer_exercises.h"
#include "exercises/form5_fill_in_exercises.h"
#include "exercises/form6_single_choice_exercises.h"
#include "exercises/form8_access_internet_choice.h"
#include "legacy/form63_legacy_operation.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "mockexam/form76_bank_sets_1_12.h"
#include "mockexam/form77_bank_sets_13_20.h"
#include "paper/exam_start.h"
#include "paper/form12_candidate_login.h"
#include "paper/form14_paper_draw.h"
#include "paper/form15_start_notice.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form1_operation_panel.h"
#include "paper/form20_time_bar.h"
#include "paper/form22_review_or_leave.h"
#include "paper/form24_hand_in_processing.h"
#include "paper/form27_exam_loader.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form68_cloze_section.h"
#include "paper/form71_paper_results.h"
#include "paper/paper_hand_in.h"
#include "shared/candidate_folder.h"
#include "shared/form9_analysis.h"
#include "shared/notices.h"
#include "shell/form59_main_menu.h"
#include "shell/form64_old_syllabus.h"
#include "shell/store_view.h"
#include "study/form2_chapter_study.h"
#include "study/form31_hint.h"
#include "study/form7_exercises.h"
#include "study/samples.h"
#include "typing/form19_typing_test_window.h"
#include "typing/form34_exam_typing.h"
#include "unittest/form3_unit_results.h"
#include "unittest/form4_unit_test_window.h"
#include "written/form11_written_single_choice.h"
#include "written/paper.h"
#include <QPoint>

namespace openers {

namespace {

// Shows the menu before returning it, as most callers go straight on to click one of its buttons.
Form59& mainMenu()
{
    Form59& menu = forms::get<Form59>();
    menu.Show();
    return menu;
}

// Only exam mode is set here. With examMode false no option is touched, and the mode window keeps
// the one it already has.
void openMode(bool examMode)
{
    mainMenu().Command4->click(); // 模拟考试
    if (examMode)
        forms::get<Form21>().Option2(1)->setValue(true);
}

// For windows that need nothing beyond being shown; Args is ignored. The entry's name is read from
// F's meta object, so F needs its own Q_OBJECT: without it, the inherited meta object would give
// the name of the base class.
template <class F>
Entry direct(const QString& about)
{
    return {QString::fromLatin1(F::staticMetaObject.className()), about, [](const Args&) { forms::get<F>().Show(); }};
}

// Picks the set in the set chooser, as the paper's start does before it
// loads the banks.
void chooseSet(int n)
{
    Form10& chooser = forms::get<Form10>();
    const QString key = sets::key(n);
    const int row = chooser.Combo1->findText(key);
    // findText gives -1 for a key the list lacks. The key is then typed into the box, so the
    // chooser holds it either way.
    if (row >= 0)
        chooser.Combo1->setCurrentIndex(row);
    else
        chooser.Combo1->setEditText(key);
}

// A bank window has no controls: it is shown (its load writes the store) and
// left on screen beside a view of the store.
template <class F>
Entry bankWindow(const QString& about)
{
    // The set is chosen before the bank window is fetched and shown, so that the choice is already
    // in place when the window's load writes the store.
    return {QString::fromLatin1(F::staticMetaObject.className()), about, [](const Args& a) {
                chooseSet(a.set);
                F& bank = forms::get<F>();
                bank.Show();
                // Each run makes a new view without a parent. Nothing here keeps the pointer, so
                // WA_DeleteOnClose leaves it to Qt to delete the view when it is closed.
                auto* view = new StoreView();
                view->setAttribute(Qt::WA_DeleteOnClose);
                // Read after Show, because the frame around a window is only known once it is on
                // screen. The view starts 8 pixels to the right of the frame's top right corner,
                // level with its top.
                view->move(bank.frameGeometry().topRight() + QPoint(8, 0));
                view->show();
            }};
}

} // namespace

// Walks the road by its buttons: main menu, mode window, set chooser, confirm. It takes the key as
// text rather than a set number, so a key that is not in the chooser's list can be tried as well.
Form65& openExam(const QString& key, bool examMode)
{
    openMode(examMode);
    forms::get<Form21>().Command4->click(); // 进入模拟考试系统
    Form10& chooser = forms::get<Form10>();
    const int row = chooser.Combo1->findText(key);
    if (row >= 0)
        chooser.Combo1->setCurrentIndex(row); // picked from the list
    else
        chooser.Combo1->setEditText(key); // typed
    chooser.Command2->click();            // 确定
    // Comes after the confirming click and before the return, because callers such as the Form9
    // and Form34 entries go on in the exam window at once and should not run ahead of folder work.
    folders::finishFolderWork();
    return forms::get<Form65>();
}

// Both modes share the road up to the chosen set and then part: training leaves the start to the
// chooser's own method, while exam mode takes the steps of the start here. Either way the chooser
// ends up hidden and the single-choice window is returned, which the section openers then replace
// with their own.
Form16& openPaper(int n, bool examMode)
{
    openMode(examMode);
    forms::get<Form21>().Command4->click(); // 进入模拟考试系统
    chooseSet(n);
    // The set was chosen above, before this call, since StartPaperlessPaper is given no set number
    // and has to find it in the chooser.
    if (!examMode) {
        Form10& chooser = forms::get<Form10>();
        chooser.StartPaperlessPaper();
        chooser.Hide();
        return forms::get<Form16>();
    }
    // The paper is begun as a drawn one, although set n was picked by number just above. The order
    // matters: begin the paper, load its banks, and only then ask for a question from them.
    paper::beginPaper(folders::SetRoad::Drawn);
    paper::loadPaperBanks();
    Form16& paper = forms::get<Form16>();
    // Question 1 is put up before Show, so the window does not appear without a question.
    paper.ShowSingleChoiceQuestion(1);
    paper.Show();
    forms::get<Form10>().Hide();
    return paper;
}

// The paper on its operation section, question 37 shown by its own button.
Form28& openOperationSection(int n, bool examMode)
{
    Form16& single = openPaper(n, examMode);
    Form28& operation = forms::get<Form28>();
    // Clicked while the window is still hidden, so that it appears with the question in place.
    // Index 0 stands for question 37, the first of this section.
    operation.Command16(0)->click();
    // The section is shown first and the single-choice window hidden after it, so one takes the
    // other's place with no moment when neither is on screen.
    operation.Show();
    single.Hide();
    return operation;
}

// Goes around the main menu and the mode window: choosing the set and naming the question is all
// that is done before the window is shown.
Form63& openLegacyOperation(int n)
{
    chooseSet(n);
    // Set before the window is fetched, so that its load already finds the question. 11 is the
    // first of the questions 11-29 that the window covers.
    Module1::sheet().currentQuestion = 11;
    Form63& window = forms::get<Form63>();
    window.Show();
    return window;
}

namespace {
// Chooses on the chapter study window; a chapter it has no option for
// (computer basics) leaves the chapter chosen there.
Form2& chooseExamPoint(int chapter, int row)
{
    // The study window is fetched but not shown here; callers that want it on screen open it from
    // the main menu first.
    Form2& study = forms::get<Form2>();
    if (OptionButton* option = study.Optton(chapter))
        option->setValue(true);
    // The row is set after the chapter because it counts within the chosen chapter's list; set
    // earlier, it would be applied to the list of the chapter chosen before.
    study.List1->setListIndex(row);
    return study;
}

// Opens an exercise window from the names of a chapter and a point, without clicking a button on
// the study window. That window serves only to turn the two numbers into the texts shown there.
template <class F>
F& openTheoryExercises(int chapter, int row)
{
    Form2& study = chooseExamPoint(chapter, row);
    // Asks the window which chapter is selected instead of using the argument. If chapter 3 was
    // selected and the argument has no option, chapter 3 stays, and the name passed on must be
    // that of chapter 3 to match the list the point comes from.
    const OptionButton* option = study.Optton(study.selectedChapter());
    const QListWidgetItem* point = study.List1->currentItem();
    // A missing option or an empty current row gives an empty name, so neither pointer is followed
    // when it is null.
    exercises::open<F>({option ? option->text() : QString(), point ? point->text() : QString()}, nullptr);
    return forms::get<F>();
}
} // namespace

// Unlike the theory openers below, this one goes through the buttons. The point has to be chosen
// between the two clicks: the first opens the study window, and the second starts the exercises
// for whatever is chosen there.
Form7& openExercises(int chapter, int row)
{
    mainMenu().Command2->click(); // 考点练习
    Form2& study = chooseExamPoint(chapter, row);
    study.Command1->click(); // 本章节同步习题训练
    return forms::get<Form7>();
}

// Units count from 1. For unit 1 or less the list is left as the main menu's opener set it up.
Form4& openUnitTest(int unit)
{
    mainMenu().OpenUnitTest();
    Form4& test = forms::get<Form4>();
    if (unit > 1) {
        // As the drop-down list does when an entry is clicked.
        const int row = unit - 1;
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is emitted by hand; without it a slot connected to activated would not run. Unit
        // 3, for example, selects row 2 and sends 2.
        test.Combo1->setCurrentIndex(row);
        emit test.Combo1->activated(row);
    }
    return test;
}

// This opener and the three below differ only in the window type they pass on. The chapters each
// is meant for stand in the table's descriptions, 2-7 for this one; keeping to them is up to the
// caller.
Form5& openFillIn(int chapter, int row)
{
    return openTheoryExercises<Form5>(chapter, row);
}

// Single-choice exercises are divided between two windows by chapter: the table gives 2-5 to this
// one and 6-7 to Form8.
Form6& openSingleChoice(int chapter, int row)
{
    return openTheoryExercises<Form6>(chapter, row);
}

Form8& openAccessInternetChoice(int chapter, int row)
{
    return openTheoryExercises<Form8>(chapter, row);
}

Form26& openShortAnswer(int chapter, int row)
{
    return openTheoryExercises<Form26>(chapter, row);
}

namespace {
// The paper's section window F on question q, in place of the first section.
template <class F>
void openPaperSection(const Args& a, void (F::*showQuestion)(int), int q)
{
    // Opens the whole paper first, so that the set and the mode are settled before the section is
    // asked for a question. The question number must belong to the section: the table passes 21
    // for Form35 and 31 for Form68.
    Form16& single = openPaper(a.set, a.examMode);
    F& section = forms::get<F>();
    (section.*showQuestion)(q);
    section.Show();
    single.Hide();
}
// The written paper of the set, its single-choice section on screen.
Form11& openWrittenPaper(const Args& a)
{
    // Passes the set's key and the mode straight to the written paper, so this road does not go
    // through the main menu, the mode window or the set chooser.
    return written::openPaper(sets::key(a.set), a.examMode ? written::Mode::Exam : written::Mode::Training);
}

// The candidate login with the candidate's details, "登 录", then "确 定".
void confirmLogin()
{
    Form12& login = forms::get<Form12>();
    login.Show();
    login.Text1->setText(Form12::AdmissionNumber);
    login.Text2->setText(Form12::CandidateName);
    // One button serves both steps, so it is clicked twice, and only after both texts are filled
    // in: the first click logs in, the second confirms.
    login.Command1->click(); // 登 录
    login.Command1->click(); // 确 定
}
} // namespace

// Built at the first call and kept until the program ends, which is what lets find() hand out
// pointers into it. Building the table opens no window: the functions are only stored, and each
// runs when its entry is used.
const QList<Entry>& all()
{
    static const QList<Entry> entries = {
        {QStringLiteral("Form59"), QStringLiteral("main menu"), [](const Args&) { mainMenu(); }},
        {QStringLiteral("Form70"), QStringLiteral("exam syllabus, from the main menu's 考试大纲"),
         [](const Args&) { mainMenu().Command5->click(); }},
        direct<Form64>(QStringLiteral("older exam syllabus (opened by no menu)")),
        {QStringLiteral("Form2"), QStringLiteral("chapter study, from the main menu's 考点练习"),
         [](const Args&) { mainMenu().Command2->click(); }},
        {QStringLiteral("Form7"), QStringLiteral("operation exercises of --chapter C --point P"),
         [](const Args& a) { openExercises(a.chapter, a.point); }},
        {QStringLiteral("Form31"),
         QStringLiteral("hint of requirement 1 of the first exercise of --chapter C --point P"),
         [](const Args& a) { openExercises(a.chapter, a.point).Command1(0)->click(); }},
        {QStringLiteral("Form5"), QStringLiteral("fill-in exercises of --chapter C --point P (chapters 2-7)"),
         [](const Args& a) { openFillIn(a.chapter, a.point); }},
        {QStringLiteral("Form6"), QStringLiteral("single-choice exercises of --chapter C --point P (chapters 2-5)"),
         [](const Args& a) { openSingleChoice(a.chapter, a.point); }},
        {QStringLiteral("Form8"), QStringLiteral("single-choice exercises of --chapter C --point P (chapters 6-7)"),
         [](const Args& a) { openAccessInternetChoice(a.chapter, a.point); }},
        {QStringLiteral("Form26"), QStringLiteral("short-answer exercises of --chapter C --point P (chapters 2-7)"),
         [](const Args& a) { openShortAnswer(a.chapter, a.point); }},
        {QStringLiteral("Form21"), QStringLiteral("mock-exam mode window, from the main menu's 模拟考试 (--mode)"),
         [](const Args& a) { openMode(a.examMode); }},
        {QStringLiteral("Form10"), QStringLiteral("set chooser, from the mode window's 进入模拟考试系统"),
         [](const Args& a) {
             // The same first steps as openExam, stopping before a set is picked, so the set in
             // Args has no effect here.
             openMode(a.examMode);
             forms::get<Form21>().Command4->click();
         }},
        {QStringLiteral("Form65"), QStringLiteral("operation exam of --set N in --mode training|exam"),
         [](const Args& a) { openExam(sets::key(a.set), a.examMode); }},
        {QStringLiteral("Form9"), QStringLiteral("model steps of the exam's first task of --set N, from 操作步骤"),
         [](const Args& a) { openExam(sets::key(a.set), a.examMode).Command4->click(); }},
        {QStringLiteral("Form34"), QStringLiteral("typing task of --set N, from the exam window's 汉字录入"),
         [](const Args& a) { emit openExam(sets::key(a.set), a.examMode).Label5->Click(); }},
        {QStringLiteral("Form4"),
         QStringLiteral("unit test, from the main menu's opener; --unit U chosen from its list"),
         [](const Args& a) { openUnitTest(a.unit); }},
        {QStringLiteral("Form3"), QStringLiteral("unit test's results of --unit U, from the unit test's 评析本单元"),
         [](const Args& a) { openUnitTest(a.unit).Command1->click(); }},
        {QStringLiteral("Form16"), QStringLiteral("paperless paper of --set N in --mode training|exam, question 1"),
         [](const Args& a) { openPaper(a.set, a.examMode); }},
        {QStringLiteral("Form35"), QStringLiteral("paperless paper of --set N in --mode training|exam, question 21"),
         [](const Args& a) { openPaperSection(a, &Form35::ShowMultipleChoiceQuestion, 21); }},
        {QStringLiteral("Form68"), QStringLiteral("paperless paper of --set N in --mode training|exam, question 31"),
         [](const Args& a) { openPaperSection(a, &Form68::ShowClozeQuestion, 31); }},
        {QStringLiteral("Form28"), QStringLiteral("paperless paper of --set N in --mode training|exam, question 37"),
         [](const Args& a) { openOperationSection(a.set, a.examMode); }},
        {QStringLiteral("Form1"), QStringLiteral("compact panel of question 37, from the operation section's 小题板"),
         [](const Args& a) { emit openOperationSection(a.set, a.examMode).Label47->Click(); }},
        {QStringLiteral("Form71"), QStringLiteral("results of the paperless paper of --set N, reviewing question 1"),
         [](const Args& a) {
             // The paper is opened only so that there is one to show results for, and is hidden at
             // once. No question is answered on the way.
             openPaper(a.set, a.examMode).Hide();
             forms::get<Form71>().Show();
         }},
        direct<Form12>(QStringLiteral(
            "candidate login of the timed paperless paper, where the older paper's exit leads in exam mode")),
        {QStringLiteral("Form14"), QStringLiteral("paper draw wait, from the candidate login's 登 录 and 确 定"),
         [](const Args&) { confirmLogin(); }},
        direct<Form15>(QStringLiteral("start notice of the timed paperless paper: 开始考试 loads a drawn set")),
        direct<Form27>(QStringLiteral("exam loader: after 8 s a drawn set, the time bar and question 1")),
        direct<Form20>(QStringLiteral("time bar of the paperless paper, its clock running")),
        direct<Form24>(QStringLiteral("hand-in processing: the end password after five seconds")),
        direct<Form22>(QStringLiteral("after the hand-in: review the answers or leave")),
        {QStringLiteral("Form63"),
         QStringLiteral("older paper's operation questions 11-29 of --set N (opened by no menu)"),
         [](const Args& a) { openLegacyOperation(a.set); }},
        direct<Form19>(QStringLiteral("stand-alone typing window (opened by no menu)")),
        {QStringLiteral("Form11"),
         QStringLiteral("written mock paper of --set N in --mode training|exam (opened by no menu)"),
         [](const Args& a) { openWrittenPaper(a); }},
        {QStringLiteral("Form13"),
         QStringLiteral("written mock paper's fill-in section of --set N, from the single-choice section's 填空题"),
         [](const Args& a) { openWrittenPaper(a).Command3->click(); }},
        {QStringLiteral("Form23"),
         QStringLiteral(
             "written mock paper's short-answer section of --set N, from the single-choice section's 简答题"),
         [](const Args& a) { openWrittenPaper(a).Command4->click(); }},
        {QStringLiteral("Form60"),
         QStringLiteral("written mock paper's results of --set N, handed in unanswered as 交卷 does"),
         [](const Args& a) {
             // The paper has to be opened first: handIn takes no argument and works on the written
             // paper that is open.
             openWrittenPaper(a);
             written::handIn();
         }},
        direct<Form17>(QStringLiteral("last-five-minutes notice of the exam clock")),
        direct<Form18>(QStringLiteral("notice window (opened by no menu)")),
        direct<Form30>(QStringLiteral("notice window (opened by no menu)")),
        direct<Form58>(QStringLiteral("notice window (opened by no menu)")),
        bankWindow<Form72>(
            QStringLiteral("written items 1-35 of the paperless paper, sets 1-12 (--set N), beside the store")),
        bankWindow<Form73>(
            QStringLiteral("written items 1-35 of the paperless paper, sets 13-20 (--set N), beside the store")),
        bankWindow<Form74>(
            QStringLiteral("operation items 37-44 of the paperless paper, sets 1-12 (--set N), beside the store")),
        bankWindow<Form75>(
            QStringLiteral("operation items 37-44 of the paperless paper, sets 13-20 (--set N), beside the store")),
        bankWindow<Form76>(QStringLiteral("operation tasks of the mock exam, sets 1-12 (--set N), beside the store")),
        bankWindow<Form77>(QStringLiteral("operation tasks of the mock exam, sets 13-20 (--set N), beside the store")),
        direct<Form32>(QStringLiteral("sample picture: the table of students' marks")),
        direct<Form36>(QStringLiteral("sample picture: the table with title and borders")),
        direct<Form37>(QStringLiteral("sample picture: the flag drawn from shapes")),
        direct<Form38>(QStringLiteral("sample picture: the organisation chart")),
        direct<Form39>(QStringLiteral("sample picture: the page with text box, picture and word art")),
    };
    return entries;
}

// Compares whole names with regard to letter case, so "Form16" finds its entry and "form16" does
// not. The caller must test for null, the answer for an unknown name.
const Entry* find(const QString& name)
{
    // The loop takes each entry by reference because its address is returned; the address of a
    // copy would be dangling after the return.
    for (const Entry& e : all())
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace openers
