// A save of many member files as one step: first every new content beside its file, then all swaps.
#pragma once

#include <QList>
#include <QString>
#include <thread>

// While a round lives, a member file written through its $$$ copy (a saved image, a rewritten index)
// on the thread that made the round only gets that copy, whole and durable; `legVast` then swaps
// every noted copy in. The caller marks the folder before `legVast`, so that a crash during the
// swaps is finished at the next open (`nsZusterbestanden::maakAf`) and never leaves members of two
// saves side by side. A round that ends without `legVast` removes its copies: every file stays as it
// was.
class ClsBewaarronde {
public:
    ClsBewaarronde();
    ~ClsBewaarronde();
    ClsBewaarronde(const ClsBewaarronde &) = delete;
    ClsBewaarronde &operator=(const ClsBewaarronde &) = delete;

    // The round of the calling thread, or null.
    static ClsBewaarronde *actief();
    // The $$$ copy of the file is written and synchronised; it goes in with `legVast`.
    void noteer(const QString &bestandsnaam, const QString &alias);
    // Swaps every noted copy in, in the order noted; each file is left archived and read-only (its
    // content has not been packed yet). Raises EKwendelFout when a swap fails: what is swapped stays,
    // and the rest is left to the next open's `maakAf`.
    void legVast();
    bool isLeeg() const { return m_leden.isEmpty(); }

private:
    struct Lid {
        QString bestandsnaam;
        QString alias;
    };
    QList<Lid> m_leden;
    bool m_vastgelegd = false;
    ClsBewaarronde *m_vorige;
    std::thread::id m_thread;
};
