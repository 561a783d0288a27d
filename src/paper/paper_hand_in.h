#pragma once
#include "shared/candidate_folder.h"
#include <QString>

class Form;

// The end and the start of a paperless paper: the windows a paper closes, the
// hand-in that every section window's hand-in control runs, and the fresh
// start that every start of a paper makes.
namespace paper {

// Unloads the windows a candidate answers in, in this order: the compact
// panel, the single-choice section, the operation section, the typing task,
// the multiple-choice section, the legacy window, and the time bar
// (closeTimeBar). Windows that are not loaded are left alone.
void closeAnswerWindows();

// Unloads the time bar, and with it the timed paper ends: from here on the
// paper (a review, or none) follows the mode window.
void closeTimeBar();

// Unloads the paper's windows: those above, then the four item banks and last
// the cloze section. The results window is not one of them.
void closePaperWindows();

// The hand-in of the section window `clicked`, whose hand-in label reads
// caption. Under exactly "退出" the paper's windows close and the set chooser
// shows. Under any other caption the candidate confirms first; on OK the
// paper is handed in (handInPaper), unless the time-up handed it in while the
// confirmation was open. The clicked window is among those closed: the caller
// must not touch it after this returns.
void handIn(Form& clicked, const QString& caption);

// The paper handed in, as a confirmed "交卷" and the time-up do it: the time
// bar, the analysis window and the clock's notice hidden, the paper's windows
// closed, and the results window showing the three section scores, each
// after one blank.
void handInPaper();

// What every start of a paper runs first: no letters chosen, no verdict
// recorded (so the three section scores read 0), the results window with its tiles
// unloaded, and the paper's windows closed, so that cards, captions, banks
// and the time bar all start afresh. From here on each folder message is
// shown once, worded for how the paper's set came: chosen or drawn.
void beginPaper(folders::SetRoad road);

// " 24": a score as the results window shows it, a blank where a sign would stand.
QString scoreText(int score);

} // namespace paper
