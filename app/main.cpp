// The program's start.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kwendel");
    QWidget venster;
    venster.setWindowTitle("Kwendel - Gratis stamboomprogramma");
    venster.resize(800, 600);
    venster.show();
    return QApplication::exec();
}
