#pragma once
#include "exercises/choice_window.h"

// "选择题" of the Access and Internet chapters.
class Form8 : public ChoiceWindow {
    Q_OBJECT
public:
    Form8() : ChoiceWindow(exercises::Kind::AccessInternetChoice) {}
};
