#pragma once

// The paper's mode: training, where the section windows tell right from
// wrong and offer their analysis, or exam, where they do neither. The
// training road stops the time bar, so a running clock only ever belongs to
// an exam: while it runs the paper is an exam whatever the mode window holds
// and whether or not it is loaded. A paper whose clock stands still (a
// training paper, the review after the hand-in) follows the mode window.
namespace paper {

// Whether a timed paper is being answered: its time bar's clock runs. A
// training paper's bar stands still, and so does the bar of a paper under
// review after its hand-in.
bool timedPaperRunning();

// Whether the paper is in training mode: never while the timed paper runs;
// else when the mode window has training mode selected, reading it loading
// it (with training mode) when it is not loaded.
bool trainingMode();

} // namespace paper
