// The program: the application object, then the start routine, the main window and the event loop.
#include "app/nsProgrammastart.h"
#include "foundation/nsOpdrachtregel.h"
#include "mainwindow/ClsKwendelApplicatie.h"
#include "mainwindow/TFrmPersoon.h"

#include <QStringList>

int main(int argc, char **argv) {
    ClsKwendelApplicatie app(argc, argv);
    // The command line without the program's own path, as one text.
    const QStringList argumenten = QApplication::arguments().mid(1);
    std::optional<QString> opdrachtregel;
    if (!argumenten.isEmpty())
        opdrachtregel = alsOpdrachtregel(argumenten);
    return nsProgrammastart::hoofdroutine(opdrachtregel, [] {
        FrmPersoon->show();
        QApplication::exec();
    });
}
