#pragma once
#include "common/forms/form.h"

// The operation tasks of the paperless paper's sets 1 to 12: a window without
// controls whose load prepares the candidate folder and, for one of its sets,
// resets the set's starting folders and writes rows 37 to 44. The paper's
// start shows it and hides it at once; its hand-in and exit unload it.
class Form74 : public Form {
    Q_OBJECT
public:
    Form74();

protected:
    void Form_Load() override;
};
