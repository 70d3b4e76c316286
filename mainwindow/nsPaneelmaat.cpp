// Panel sizes through their splitters.
#include "mainwindow/nsPaneelmaat.h"

#include <QSplitter>
#include <QWidget>

namespace nsPaneelmaat {
namespace {
void zet(QWidget *paneel, Qt::Orientation richting, int maat) {
    if (!paneel || maat <= 0)
        return;
    auto *splitter = qobject_cast<QSplitter *>(paneel->parentWidget());
    if (splitter && splitter->orientation() == richting) {
        QList<int> maten = splitter->sizes();
        const int i = splitter->indexOf(paneel);
        for (int j = 0; j < maten.size(); ++j) {
            // A size of 0 would fold the other panels away; before the first layout they have none.
            if (maten[j] <= 0) {
                const QWidget *ander = splitter->widget(j);
                maten[j] = qMax(1, richting == Qt::Horizontal ? ander->width() : ander->height());
            }
        }
        if (i >= 0 && i < maten.size()) {
            maten[i] = maat;
            splitter->setSizes(maten);
        }
    }
    if (richting == Qt::Horizontal)
        paneel->resize(maat, paneel->height());
    else
        paneel->resize(paneel->width(), maat);
}
void lees(const QWidget *paneel, Qt::Orientation richting, qint32 &maat) {
    if (paneel && paneel->isVisible())
        maat = richting == Qt::Horizontal ? paneel->width() : paneel->height();
}
} // namespace

void zetBreedte(QWidget *paneel, int maat) { zet(paneel, Qt::Horizontal, maat); }
void zetHoogte(QWidget *paneel, int maat) { zet(paneel, Qt::Vertical, maat); }
void leesBreedte(const QWidget *paneel, qint32 &maat) { lees(paneel, Qt::Horizontal, maat); }
void leesHoogte(const QWidget *paneel, qint32 &maat) { lees(paneel, Qt::Vertical, maat); }
} // namespace nsPaneelmaat
