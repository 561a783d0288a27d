#include "paper/form27_exam_loader.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "common/store.h"
#include "paper/exam_start.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form20_time_bar.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form68_cloze_section.h"
#include "paper/paper_hand_in.h"
#include "paper/paper_mode.h"

using Module1::sheet;

Form27::Form27()
{
    design(paper::startScreen(QStringLiteral("进入答题"), QStringLiteral("start_entering.png")));
    TIMER(Timer1, exam::StartDelay, true);
    on(Timer1, &Form27::Timer1_Timer);
}

void Form27::Timer1_Timer()
{
    // The set drawn here is the set of the exam.
    paper::drawOnTick(Timer1);
    // Nothing of an earlier paper of the run comes along: its letters,
    // verdicts and tiles go, and so do its windows, the banks of its set and
    // its time bar.
    paper::beginPaper(folders::SetRoad::Drawn);
    paper::loadPaperBanks();
    // An exam from here to its hand-in, whatever is closed on the way.
    paper::beginTimedPaper();
    forms::get<Form20>().Show();

    Module1::Store& s = sheet();
    s.currentQuestion = 1;
    Form16& single = forms::get<Form16>();
    single.Label2->setText(QStringLiteral("1"));
    single.Command9(0)->setGraphicalBackColor(appearance::Yellow);
    single.Label66->setText(s.QuestionStem()[1].text());
    single.Option1(0)->setText(s.OptionA()[1].text());
    single.Option1(1)->setText(s.OptionB()[1].text());
    single.Option1(2)->setText(s.OptionC()[1].text());
    single.Option1(3)->setText(s.OptionD()[1].text());
    single.Show();

    // No analysis during the exam. Each touch loads its window, hidden; the
    // operation section's load enters the legacy candidate folder.
    single.Command8->setVisible(false);
    forms::get<Form35>().Command8->setVisible(false);
    forms::get<Form68>().Command8->setVisible(false);
    forms::get<Form28>().Command4->setVisible(false);

    Hide();
    Unload();
}
