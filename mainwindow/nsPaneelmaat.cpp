// Panel sizes through their splitters.
#include "mainwindow/nsPaneelmaat.h"

#include <QEvent>
#include <QSplitter>
#include <QWidget>

namespace nsPaneelmaat {
namespace {
// The size the program or the user gave a panel, kept beside it: a window that was small for a
// moment (on its way to or from maximised) squeezes the panel, and gives it back once it has room.
constexpr const char *kGewenst = "kwGewensteMaat";
constexpr const char *kBewaakt = "kwMatenBewaakt"; // the splitter has its watch

int maatVan(const QSize &maat, Qt::Orientation richting) {
    return richting == Qt::Horizontal ? maat.width() : maat.height();
}

// Room for the panels below their wished size, taken from the panels without a wish (down to
// their least size).
void geefTerug(QSplitter *splitter) {
    const Qt::Orientation richting = splitter->orientation();
    QList<int> maten = splitter->sizes();
    bool anders = false;
    for (int i = 0; i < maten.size(); ++i) {
        const QWidget *w = splitter->widget(i);
        const int gewenst = w->property(kGewenst).toInt();
        if (gewenst <= 0 || w->isHidden())
            continue;
        for (int j = 0; j < maten.size() && maten[i] < gewenst; ++j) {
            const QWidget *ander = splitter->widget(j);
            if (j == i || ander->isHidden() || ander->property(kGewenst).isValid())
                continue;
            const int minst = maatVan(ander->minimumSizeHint().expandedTo(ander->minimumSize()), richting);
            const int stap = qMin(gewenst - maten[i], qMax(0, maten[j] - minst));
            maten[j] -= stap;
            maten[i] += stap;
            anders = anders || stap > 0;
        }
    }
    if (anders)
        splitter->setSizes(maten);
}

// Watches one splitter: after each of its resizes (once it has laid its panels out) the wished
// sizes come back; a move of its handle is the user's new wish.
class ClsMaatbewaker : public QObject {
public:
    explicit ClsMaatbewaker(QSplitter *splitter) : QObject(splitter), m_splitter(splitter) {
        splitter->installEventFilter(this);
        connect(splitter, &QSplitter::splitterMoved, this, [splitter] {
            for (int i = 0; i < splitter->count(); ++i)
                if (QWidget *w = splitter->widget(i); w->property(kGewenst).isValid() && w->isVisible())
                    w->setProperty(kGewenst, maatVan(w->size(), splitter->orientation()));
        });
    }
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override {
        if (object == m_splitter && gebeurtenis->type() == QEvent::Resize)
            QMetaObject::invokeMethod(this, [this] { geefTerug(m_splitter); }, Qt::QueuedConnection);
        return false;
    }

private:
    QSplitter *m_splitter;
};

void zet(QWidget *paneel, Qt::Orientation richting, int maat) {
    if (!paneel || maat <= 0)
        return;
    auto *splitter = qobject_cast<QSplitter *>(paneel->parentWidget());
    if (splitter && splitter->orientation() == richting) {
        QList<int> maten = splitter->sizes();
        const int i = splitter->indexOf(paneel);
        for (int j = 0; j < maten.size(); ++j) {
            // A size of 0 would fold the other panels away; before the first layout they have none.
            if (maten[j] <= 0)
                maten[j] = qMax(1, maatVan(splitter->widget(j)->size(), richting));
        }
        if (i >= 0 && i < maten.size()) {
            maten[i] = maat;
            splitter->setSizes(maten);
        }
        paneel->setProperty(kGewenst, maat);
        if (!splitter->property(kBewaakt).toBool()) {
            splitter->setProperty(kBewaakt, true);
            new ClsMaatbewaker(splitter);
        }
    }
    if (richting == Qt::Horizontal)
        paneel->resize(maat, paneel->height());
    else
        paneel->resize(paneel->width(), maat);
}
void lees(const QWidget *paneel, Qt::Orientation richting, qint32 &maat) {
    if (!paneel || !paneel->isVisible())
        return;
    // A panel squeezed for want of room keeps the size it was given.
    const int gewenst = paneel->property(kGewenst).toInt();
    maat = qMax(maatVan(paneel->size(), richting), gewenst);
}
} // namespace

void zetBreedte(QWidget *paneel, int maat) { zet(paneel, Qt::Horizontal, maat); }
void zetHoogte(QWidget *paneel, int maat) { zet(paneel, Qt::Vertical, maat); }
void leesBreedte(const QWidget *paneel, qint32 &maat) { lees(paneel, Qt::Horizontal, maat); }
void leesHoogte(const QWidget *paneel, qint32 &maat) { lees(paneel, Qt::Vertical, maat); }
} // namespace nsPaneelmaat
