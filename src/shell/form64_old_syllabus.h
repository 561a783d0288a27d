#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// The older syllabus, one read-only text; no window of this edition opens it.
class Form64 : public Form {
    Q_OBJECT
public:
    Form64();
    TextBox* Text1;

protected:
    void Form_Load() override;
};
