// Many named look-ups under one object in a single walk of its tree, each with the answer that
// Qt's own recursive findChild or findChildren gives for that name alone. A window with a very
// large tree pays one walk in place of one per name.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace nsKinderenOpNaam {

// For each name: what ouder.findChild(naam) gives with the type of soort (absent when none).
QHash<QString, QObject *> eerste(const QObject &ouder, const QStringList &namen, const QMetaObject &soort);
// For each name: what ouder.findChildren(naam) gives with the type of soort, in its order.
QHash<QString, QList<QObject *>> alle(const QObject &ouder, const QStringList &namen, const QMetaObject &soort);

template <typename T> QHash<QString, T *> eerste(const QObject &ouder, const QStringList &namen) {
    QHash<QString, T *> uit;
    const auto gevonden = eerste(ouder, namen, T::staticMetaObject);
    for (auto it = gevonden.begin(); it != gevonden.end(); ++it)
        uit.insert(it.key(), static_cast<T *>(it.value()));
    return uit;
}

template <typename T> QHash<QString, QList<T *>> alle(const QObject &ouder, const QStringList &namen) {
    QHash<QString, QList<T *>> uit;
    const auto gevonden = alle(ouder, namen, T::staticMetaObject);
    for (auto it = gevonden.begin(); it != gevonden.end(); ++it) {
        QList<T *> &lijst = uit[it.key()];
        for (QObject *o : it.value())
            lijst << static_cast<T *>(o);
    }
    return uit;
}

} // namespace nsKinderenOpNaam

// What ouder.findChild<T *>(naam) gives, for objects that live as long as the tree: each name is
// looked up once and again only when its object is gone or was not there yet. For handlers that
// run often on a large tree.
template <typename T> class ClsVasteKinderen {
public:
    explicit ClsVasteKinderen(const QObject &ouder) : m_ouder(ouder) {}
    T *operator()(const QString &naam) const {
        QPointer<QObject> &gevonden = m_gevonden[naam];
        if (!gevonden)
            gevonden = m_ouder.findChild<T *>(naam);
        return static_cast<T *>(gevonden.data());
    }

private:
    const QObject &m_ouder;
    mutable QHash<QString, QPointer<QObject>> m_gevonden;
};
