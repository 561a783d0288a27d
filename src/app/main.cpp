#include "common/forms/form.h"
#include "shell/form59_main_menu.h"
#include "shell/startup.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    startup::prepareRun();
    forms::get<Form59>().Show();
    return app.exec();
}
