#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "样张": a window holding one picture of the result a Word exercise asks for.
class SampleForm : public Form {
    Q_OBJECT
public:
    SampleForm(const QString& picture, int pictureWidth, int pictureHeight, int clientWidth, int clientHeight,
               int imageWidth = 0, int imageHeight = 0);
    Picture* Image1;
};

class Form37 : public SampleForm { // the national flag drawn from shapes
    Q_OBJECT
public:
    Form37();
};
class Form38 : public SampleForm { // the organisation chart
    Q_OBJECT
public:
    Form38();
};
class Form32 : public SampleForm { // the table of students' marks
    Q_OBJECT
public:
    Form32();
};
class Form36 : public SampleForm { // the table with title and borders
    Q_OBJECT
public:
    Form36();
};
class Form39 : public SampleForm { // the page with text box, picture and word art
    Q_OBJECT
public:
    Form39();
};

namespace study {
// Shows sample window Form<number> (37, 38, 32, 36 or 39); any other number does nothing.
void showSample(int number);
} // namespace study
