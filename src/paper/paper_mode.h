#pragma once

// The paper's mode: training, where the section windows tell right from
// wrong and offer their analysis, or exam, where they do neither. The timed
// paper is an exam from its timed start to its hand-in, whatever the mode
// window holds and whether or not it, the time bar or any other window is
// loaded on the way. A paper without a running clock (a training paper, the
// review after the hand-in) follows the mode window.
namespace paper {

// The timed start: the paper is an exam until endTimedPaper.
void beginTimedPaper();
// The timed paper is over: handed in, or left.
void endTimedPaper();

// Whether a timed paper is being answered: begun and neither handed in nor left.
bool timedPaperRunning();

// Whether the paper is in training mode: never while the timed paper runs;
// else when the mode window has training mode selected, reading it loading
// it (with training mode) when it is not loaded.
bool trainingMode();

} // namespace paper
