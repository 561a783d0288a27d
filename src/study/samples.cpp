/*
 * Each sample window passes its picture and sizes to one shared constructor, which builds the
 * window around a single picture control; showSample turns a number into the matching window and
 * shows it.
 */
#include "study/samples.h"
#include "common/forms/declare.h"

SampleForm::SampleForm(const QString& picture, int pictureWidth, int pictureHeight, int clientWidth, int clientHeight,
                       int imageWidth, int imageHeight)
{
    design({.caption = "样张", .width = clientWidth, .height = clientHeight});
    // Pictures show at their own size unless the control stretches them.
    CONTROL(Image1, this, .at = {0, 0, imageWidth, imageHeight}, .picture = picture);
    // Without an image size the control was just placed with zero width and height, so it gets the
    // picture's pixel size here; the design sizes are in twips, 15 to a pixel: Form32's 583 x 125
    // picture exactly fills 8745 x 1875.
    if (imageWidth <= 0)
        Image1->setGeometry(0, 0, pictureWidth, pictureHeight);
}

Form37::Form37() : SampleForm(QStringLiteral(":/assets/sample_flag.png"), 800, 533, 12000, 7980) {}
Form38::Form38() : SampleForm(QStringLiteral(":/assets/sample_orgchart.png"), 542, 371, 8115, 5565) {}
Form32::Form32() : SampleForm(QStringLiteral(":/assets/sample_marks.png"), 583, 125, 8745, 1875) {}
// The one sample with its own image size: 8760 x 3090 twips make 584 x 206 pixels, slightly over
// the picture's 580 x 202.
Form36::Form36() : SampleForm(QStringLiteral(":/assets/sample_table.png"), 580, 202, 8940, 3360, 8760, 3090) {}
Form39::Form39() : SampleForm(QStringLiteral(":/assets/sample_page.png"), 561, 223, 8460, 3360) {}

namespace study {
void showSample(int number)
{
    // The window type is a template argument, fixed at compile time, so a new sample needs its own
    // case here.
    switch (number) {
    case 37: forms::get<Form37>().Show(); break;
    case 38: forms::get<Form38>().Show(); break;
    case 32: forms::get<Form32>().Show(); break;
    case 36: forms::get<Form36>().Show(); break;
    case 39: forms::get<Form39>().Show(); break;
    default: break;
    }
}
} // namespace study
