/*
 * Sets up Qt, shows the application's window and runs the event loop.
 */
#include "application.h"

#include <QApplication>

int main(int argc, char **argv)
{
    const QApplication qt(argc, argv);
    velmora::setUpQt();
    velmora::Application application(QApplication::applicationFilePath());
    application.window().show();
    return QApplication::exec();
}
