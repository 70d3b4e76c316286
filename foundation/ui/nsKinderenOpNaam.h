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

// What ouder.findChild<T *>(naam) gives, for objects that live as long as the tree: its names are
// looked up together in one walk, and again only when one of them is gone or was not there yet.
// For handlers that run often on a large tree. A name it was not made with is looked up each time.
template <typename T> class ClsVasteKinderen {
public:
    ClsVasteKinderen(const QObject &ouder, const QStringList &namen) : m_ouder(ouder) {
        for (const QString &naam : namen)
            m_gevonden.insert(naam, nullptr);
    }
    T *operator()(const QString &naam) const {
        const auto it = m_gevonden.constFind(naam);
        if (it == m_gevonden.cend())
            return m_ouder.findChild<T *>(naam);
        if (it->isNull())
            zoekOntbrekende();
        return static_cast<T *>(m_gevonden.value(naam).data());
    }

private:
    void zoekOntbrekende() const {
        QStringList ontbrekend;
        for (auto it = m_gevonden.cbegin(); it != m_gevonden.cend(); ++it)
            if (it->isNull())
                ontbrekend << it.key();
        const auto gevonden = nsKinderenOpNaam::eerste(m_ouder, ontbrekend, T::staticMetaObject);
        for (auto it = gevonden.cbegin(); it != gevonden.cend(); ++it)
            m_gevonden[it.key()] = it.value();
    }

    const QObject &m_ouder;
    mutable QHash<QString, QPointer<QObject>> m_gevonden;
};
