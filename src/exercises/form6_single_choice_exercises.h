#pragma once
#include "exercises/choice_window.h"

// "选择题" of the chapters up to PowerPoint.
class Form6 : public ChoiceWindow {
    Q_OBJECT
public:
    Form6() : ChoiceWindow(exercises::Kind::SingleChoice) {}
};
