/*
 * Drops index entries that point at or past the end of a record file, and remembers per index the
 * end it last checked. The search and the rewrite run under one lock; the log line follows after
 * it is released.
 */
#include "database/ClsVerdwenenIngangen.h"

#include "foundation/TFrmLog.h"
#include "storage/AlleenLezenModus.h"
#include "storage/Indexbestanden.h"

#include <algorithm>
#include <vector>

template <typename Index>
quint32 ClsVerdwenenIngangen::laatVallen(Index &index, quint32 einde, const char *handeling, const char *wat) {
    // Tested before m_gelopen changes, so a refused call is not remembered as a walk.
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    quint32 weg = 0;
    {
        std::lock_guard slot(m_slot);
        const auto gelopen = m_gelopen.find(&index);
        // After a walk at 100, a call with 100 or 120 stops here; one with 90 walks again.
        if (gelopen != m_gelopen.end() && einde >= gelopen->second)
            return 0;
        using Ingang = typename Index::Record;
        weg = quint32(index.wijzigRecords([&](std::vector<Ingang> &ingangen) {
            return std::erase_if(ingangen, [&](const Ingang &ingang) { return ingang.recordnummer >= einde; });
        }));
        // Remembered even when nothing was removed, so the same end costs no second walk.
        m_gelopen[&index] = einde;
        if (weg == 0)
            return 0;
        index.schrijfIndex(false);
    }
    // Outside the lock: a worker thread's log line may wait for the main thread.
    TFrmLog::Log(QString::fromUtf8(handeling) + QStringLiteral(": ") + QString::number(weg) +
                 QStringLiteral(" indexingangen van verdwenen ") + QString::fromUtf8(wat) + QStringLiteral(" verwijderd"));
    return weg;
}

void ClsVerdwenenIngangen::wis() {
    std::lock_guard slot(m_slot);
    m_gelopen.clear();
}

// The template's body is in this .cpp, so each index type used elsewhere needs an instantiation
// here to link.
template quint32 ClsVerdwenenIngangen::laatVallen(ClsSleutelIndexbestand &, quint32, const char *, const char *);
template quint32 ClsVerdwenenIngangen::laatVallen(ClsRelatieIndexbestand &, quint32, const char *, const char *);
template quint32 ClsVerdwenenIngangen::laatVallen(ClsMyHeritageMatchIndexbestand &, quint32, const char *,
                                                  const char *);
template quint32 ClsVerdwenenIngangen::laatVallen(ClsMyHeritageValueAddIndexbestand &, quint32, const char *,
                                                  const char *);
