#pragma once
#include "common/forms/form.h"
#include <QString>

class Timer;

// What the screens leading into the timed paper share: the random draw of
// the set and the look of a full-screen page of the examination room.
namespace paper {

// The random draw of a set: the generator seeded afresh from the clock, a
// number u in [0, 1) drawn, and "第n套" with n = ⌊u × 20⌋ + 1 written into the
// set chooser's box, from where every bank and window reads the set. Returns
// the key written.
QString drawRandomSetKey();

// The first steps of the draw's and the exam start's ticks: the set drawn,
// the screen's timer switched off before anything loads (so that it ticks
// once however long the rest takes), and the set chooser shown and hidden.
void drawOnTick(Timer* timer);

// A window without border that opens maximised over the whole screen with
// the picture behind its controls, at its top-left corner: 1024 pixels wide
// and heightPixels high.
Form::Design startScreen(const QString& caption, const QString& picture, int heightPixels = 738);

// Runs the loaders of the four bank windows that are not loaded, for the set
// in the set chooser's box: each is shown and at once hidden, written items
// 1 to 12 and 13 to 20, then operation items 1 to 12 and 13 to 20.
void loadPaperBanks();

} // namespace paper
