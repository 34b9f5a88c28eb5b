#include <QApplication>

#include "shell/run_program.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    return vormeli::RunProgram();
}
