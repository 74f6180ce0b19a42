// The floor under the program's start.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(700, 600);
    window.show();
    return QApplication::exec();
}
