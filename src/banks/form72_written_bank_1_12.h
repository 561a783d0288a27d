#pragma once
#include "common/forms/form.h"

// The written items of the paperless paper's sets 1 to 12: a window without
// controls whose load writes the chosen set's items 1 to 35 into the store.
// The paper's start shows it and hides it at once; its hand-in unloads it.
class Form72 : public Form {
    Q_OBJECT
public:
    Form72();

protected:
    void Form_Load() override;
};
