// The main window's list of the tool windows it opened, ordered by window kind.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <mutex>

// One entry: the window kind (the numbering of the window registry) and the window. The window
// belongs to its owner; the entry turns null when the window is destroyed.
struct ClsOpenVenster {
    qint32 soort = 0;
    QPointer<QObject> venster;
    // What refreshes the window's contents after a change of the data it shows; may be empty.
    std::function<void()> ververs;
};

class ClsOpenVensters {
public:
    // Inserts before the first entry whose kind is equal or greater: among equal kinds the newest
    // comes first.
    void registreer(qint32 soort, QObject *venster, std::function<void()> ververs = {});
    // The window of the first entry of that kind (lower bound by halving); null when there is none.
    QObject *zoek(qint32 soort) const;
    // A copy of all entries in order.
    QList<ClsOpenVenster> alle() const;
    // Runs the refresh of the first entry of that kind, outside the lock: false when there is no
    // such entry, its window is gone or it carries no refresh.
    bool ververs(qint32 soort) const;
    void leeg();

private:
    mutable std::mutex m_slot;
    QList<ClsOpenVenster> m_lijst;
};
