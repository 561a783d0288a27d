#include "common/forms/form.h"
#include "shell/end_on_signals.h"
#include "shell/form59_main_menu.h"
#include "shell/startup.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    startup::prepareRun();
    forms::get<Form59>().Show();
    return startup::runToTheEnd();
}
