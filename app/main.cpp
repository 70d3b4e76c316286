// The program: the start routine, the main window, the event loop.
#include "app/nsProgrammastart.h"
#include "mainwindow/ClsKwendelApplicatie.h"
#include "mainwindow/TFrmPersoon.h"

int main(int argc, char **argv) {
    ClsKwendelApplicatie app(argc, argv);
    if (!nsProgrammastart::start())
        return -1;
    FrmPersoon->show();
    const int resultaat = QApplication::exec();
    nsProgrammastart::stop();
    return resultaat;
}
