#include "paper/paper_hand_in.h"
#include "banks/form72_written_bank_1_12.h"
#include "banks/form73_written_bank_13_20.h"
#include "banks/form74_operation_bank_1_12.h"
#include "banks/form75_operation_bank_13_20.h"
#include "common/proof.h"
#include "common/store.h"
#include "legacy/form63_legacy_operation.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form1_operation_panel.h"
#include "paper/form20_time_bar.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form68_cloze_section.h"
#include "paper/form71_paper_results.h"
#include "paper/paper_mode.h"
#include "paper/paper_record.h"
#include "platform/services.h"
#include "shared/form9_analysis.h"
#include "shared/notices.h"
#include "typing/form34_exam_typing.h"
#include <QPointer>

using Module1::sheet;

namespace paper {

void closeAnswerWindows()
{
    forms::unload<Form1>();
    forms::unload<Form16>();
    forms::unload<Form28>();
    forms::unload<Form34>();
    forms::unload<Form35>();
    forms::unload<Form63>();
    closeTimeBar();
}

void closeTimeBar()
{
    forms::unload<Form20>();
    endTimedPaper();
}

void closePaperWindows()
{
    closeAnswerWindows();
    forms::unload<Form72>();
    forms::unload<Form73>();
    forms::unload<Form74>();
    forms::unload<Form75>();
    // Last, so that the cloze card and its answers never reach the next paper.
    forms::unload<Form68>();
}

QString scoreText(int score)
{
    return QStringLiteral(" ") + QString::number(score);
}

void handIn(Form& clicked, const QString& caption)
{
    if (caption == QStringLiteral("退出")) {
        closePaperWindows();
        forms::get<Form10>().Show();
        return;
    }
    // The time bar runs on while the box is open, and its time-up hands the
    // paper in under it, closing the clicked window with the others.
    const QPointer<Form> window(&clicked);
    const platform::Answer answer = platform::services().messageBox->show(
        {QStringLiteral("确认要交卷吗？若要交卷，则考生不能再次进入！"), QStringLiteral("Norvane无纸化考试_信息提示"),
         platform::Buttons::OkCancel, platform::Icon::Question});
    if (answer != platform::Answer::Ok || !window || window->isUnloading())
        return;
    handInPaper();
}

void handInPaper()
{
    TRAINER_PROOF_POINT();
    forms::get<Form20>().Hide();
    // Neither an analysis opened beside the paper nor the clock's notice
    // outlives it.
    if (forms::isLoaded<Form9>())
        forms::get<Form9>().Hide();
    if (forms::isLoaded<Form17>())
        forms::get<Form17>().Hide();
    closePaperWindows();
    Form71& results = forms::get<Form71>();
    results.Show();
    const Module1::Store& s = sheet();
    results.Label2->setText(scoreText(s.singleChoiceScore()));
    results.Label4->setText(scoreText(s.multipleChoiceScore()));
    results.Label12->setText(scoreText(s.clozeScore()));
}

void beginPaper(folders::SetRoad road)
{
    folders::beginPaperFolderNotices(road);
    clearRecord();
    closePaperWindows();
}

} // namespace paper
