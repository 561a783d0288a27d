#include "study/data/access_text.h"

namespace study {
int writeAccessExercises(int, Module1::Store&) { return 0; }
} // namespace study
