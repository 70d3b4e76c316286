#include "foundation/ui/nsKinderenOpNaam.h"

#include <QSet>

namespace {
struct Eerste {
    const QMetaObject &soort;
    QSet<QString> gezocht;
    QHash<QString, QObject *> uit;

    void kijk(QObject *o) {
        if (!soort.cast(o))
            return;
        const QString naam = o->objectName();
        if (gezocht.remove(naam))
            uit.insert(naam, o);
    }
    // findChild's own order: all direct children of a parent first, then each child's tree in turn.
    // The first match met in that order is the one findChild returns for the name.
    void loop(const QObject *ouder) {
        const QObjectList &kinderen = ouder->children();
        for (QObject *o : kinderen)
            kijk(o);
        for (QObject *o : kinderen) {
            if (gezocht.isEmpty())
                return;
            loop(o);
        }
    }
};

struct Alle {
    const QMetaObject &soort;
    QSet<QString> gezocht;
    QHash<QString, QList<QObject *>> uit;

    // findChildren's order: each child, then its own tree, before the next child.
    void loop(const QObject *ouder) {
        for (QObject *o : ouder->children()) {
            if (soort.cast(o)) {
                const QString naam = o->objectName();
                if (gezocht.contains(naam))
                    uit[naam] << o;
            }
            loop(o);
        }
    }
};
} // namespace

namespace nsKinderenOpNaam {

QHash<QString, QObject *> eerste(const QObject &ouder, const QStringList &namen, const QMetaObject &soort) {
    Eerste walk{soort, QSet<QString>(namen.begin(), namen.end()), {}};
    walk.loop(&ouder);
    return walk.uit;
}

QHash<QString, QList<QObject *>> alle(const QObject &ouder, const QStringList &namen, const QMetaObject &soort) {
    Alle walk{soort, QSet<QString>(namen.begin(), namen.end()), {}};
    walk.loop(&ouder);
    return walk.uit;
}

} // namespace nsKinderenOpNaam
