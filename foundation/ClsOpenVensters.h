// The main window's list of the tool windows it opened, ordered by window kind.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <mutex>

// One entry: the window kind (the numbering of the window registry), the window and how it
// refreshes itself after a change of the data it shows (may be empty). The window belongs to its
// owner; the entry turns null when the window is destroyed.
struct ClsOpenVenster {
    qint32 soort = 0;
    QPointer<QObject> venster;
    std::function<void()> verversen;
};

class ClsOpenVensters {
public:
    // Inserts before the first entry whose kind is equal or greater: among equal kinds the newest
    // comes first.
    void registreer(qint32 soort, QObject *venster, std::function<void()> verversen = {});
    // The window of the first entry of that kind (lower bound by halving); null when there is none.
    QObject *zoek(qint32 soort) const;
    // Refreshes the window of the first entry of that kind (outside the lock, so that the refresh may
    // use the list): false when there is none, it is gone or it registered no refresh.
    bool ververs(qint32 soort) const;
    // A copy of all entries in order.
    QList<ClsOpenVenster> alle() const;
    void leeg();

private:
    mutable std::mutex m_slot;
    QList<ClsOpenVenster> m_lijst;
};
