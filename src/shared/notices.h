#pragma once
#include "common/forms/controls.h"
#include "common/forms/declare.h"
#include "common/forms/form.h"

// A small window with one fixed line and a button that closes it.
class NoticeForm : public Form {
    Q_OBJECT
public:
    NoticeForm(const Design& window, const forms::Design& label, const forms::Design& button);

    Label* Label1;
    Button* Command1;

private:
    void Command1_Click();
};

// "  考试时间还有最后5分钟！": the exam clock's five-minute warning.
class Form17 : public NoticeForm {
    Q_OBJECT
public:
    Form17();
};

// "考试时间已到，请交卷！"
class Form18 : public NoticeForm {
    Q_OBJECT
public:
    Form18();
};

// A general prompt window.
class Form30 : public NoticeForm {
    Q_OBJECT
public:
    Form30();
};

// A general prompt line.
class Form58 : public NoticeForm {
    Q_OBJECT
public:
    Form58();
};
