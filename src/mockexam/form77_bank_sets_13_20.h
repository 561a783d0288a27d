#pragma once
#include "common/forms/form.h"

// The operation task bank of sets 13 to 20: a window without controls whose
// load prepares the candidate folder and, for one of its sets, resets the
// set's starting folders and fills rows 37 to 44. The set chooser loads it
// and hides it at once; both ends of an exam unload it.
class Form77 : public Form {
    Q_OBJECT
public:
    Form77();

protected:
    void Form_Load() override;
};
