#include "front/titlescreen.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the program ends when its last window unloads
    splash.show();
    return QApplication::exec();
}
