#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// The exam syllabus, one read-only text.
class Form70 : public Form {
    Q_OBJECT
public:
    Form70();
    TextBox* Text1;

protected:
    void Form_Load() override;
};
