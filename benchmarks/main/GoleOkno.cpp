// The yardstick of the program's start-up: a bare Qt window shown, its events settled, closed.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication aplikacja(argc, argv);
    QWidget okno;
    okno.resize(640, 480);
    okno.show();
    QApplication::processEvents();
    okno.close();
    return 0;
}
