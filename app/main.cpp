// The program: the start routine, a window, the event loop.
#include "app/nsProgrammastart.h"
#include "foundation/nsKwendel.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (!nsProgrammastart::start())
        return -1;
    QWidget venster;
    venster.setWindowTitle(nsKwendel::programmatitel);
    venster.resize(800, 600);
    venster.show();
    const int resultaat = QApplication::exec();
    nsProgrammastart::stop();
    return resultaat;
}
