// What the program's start-up is measured against.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(1120, 760);
    window.show();
    return QApplication::exec();
}
