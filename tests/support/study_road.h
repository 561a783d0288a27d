#pragma once

class Form7;

// Opens the exercises of (chapter, exam-point row) from the chapter study
// window, as a candidate does with "本章节同步习题训练".
Form7& openExercises(int chapter, int row);
// Steps from exercise 1 to exercise n with "下一题" of the label panel, or of
// the Access text panel.
void stepTo(Form7& f7, int n, bool accessPanel = false);
