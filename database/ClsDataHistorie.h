// The data history: dated in-memory entries about records of the open tree, filed by record id and kind.
#pragma once

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"

#include <QString>
#include <vector>

// One entry; the date and time are those of its making.
struct ClsDataHistorie {
    ClsDataHistorie(quint32 recordId, qint32 recordsoort, const QString &tekst1, qint32 getal,
                    const QString &tekst2);

    // The numeric date, a separator and the time as hh:mm:ss:hh.
    QString tijdstipAlsTekst() const;

    quint32 recordId;
    qint32 recordsoort; // the kind codes of the join records: 1 person, 4 fact, 5 media, 6 group
    ClsDatum datum;
    ClsTijd tijd;
    QString tekst1;
    qint32 getal;
    QString tekst2;
};

// Entries ascending by record id (unsigned), then kind (signed), then first text ignoring case. Lives
// from the opening of a tree to its closing; nothing of it is stored.
class ClsDataHistorieLijst {
public:
    // Files the entry at its place, after entries that sort equal to it.
    void voegToe(ClsDataHistorie entry);
    // Appends to `uit` a copy of every entry filed under the id and kind, in list order.
    void leesHistorie(quint32 recordId, qint32 recordsoort, std::vector<ClsDataHistorie> &uit) const;
    size_t aantal() const { return m_entries.size(); }

private:
    std::vector<ClsDataHistorie> m_entries;
};
