#pragma once
#include "common/store.h"

namespace study {
// Writes the exercises of Access exam point `examPoint` (1..6) in the text
// layout: per exercise the whole question text in QuestionStem and the model
// solution in AnswerKey of rows 1..n, composing each text through the OptionA
// rows used as scratch lines. Returns n, or 0 when examPoint has no such layout.
int writeAccessExercises(int examPoint, Module1::Store& store);
} // namespace study
