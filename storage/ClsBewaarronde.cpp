// The save round: collecting the written $$$ copies of many member files and swapping them in.
#include "storage/ClsBewaarronde.h"

#include "storage/nsZusterbestanden.h"

#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"

#include <QFileInfo>
#include <QStringList>

namespace {
ClsBewaarronde *huidigeRonde = nullptr;
std::thread::id rondeThread;
} // namespace

ClsBewaarronde::ClsBewaarronde() : m_vorige(huidigeRonde), m_thread(std::this_thread::get_id()) {
    huidigeRonde = this;
    rondeThread = m_thread;
}

ClsBewaarronde::~ClsBewaarronde() {
    huidigeRonde = m_vorige;
    if (m_vorige)
        rondeThread = m_vorige->m_thread;
    if (m_vastgelegd)
        return;
    // Never swapped in: the files themselves are the last whole save.
    for (const Lid &lid : m_leden) {
        const QString kopie = nsZusterbestanden::tijdelijkeKopie(lid.bestandsnaam);
        nsBestand::zetAttributen(kopie, FILE_ATTRIBUTE_NORMAL);
        nsBestand::verwijderBestand(kopie);
    }
}

ClsBewaarronde *ClsBewaarronde::actief() {
    return huidigeRonde && rondeThread == std::this_thread::get_id() ? huidigeRonde : nullptr;
}

void ClsBewaarronde::noteer(const QString &bestandsnaam, const QString &alias) {
    m_leden.append({bestandsnaam, alias});
}

void ClsBewaarronde::legVast() {
    // From here on the copies are the save: the destructor must not take them away.
    m_vastgelegd = true;
    // Every rename first, then each folder synchronised once: one sync per member made a save of
    // many members wait on the disk as often. No bak copy goes before its folder's sync.
    QStringList mappen, bakken, eenBestandPerMap;
    const auto legMappenVast = [&] {
        for (const QString &bestand : eenBestandPerMap)
            nsBestandssysteem::synchroniseerMap(bestand);
    };
    try {
        for (const Lid &lid : m_leden) {
            const QString map = QFileInfo(lid.bestandsnaam).absolutePath();
            if (!mappen.contains(map)) {
                mappen.append(map);
                eenBestandPerMap.append(lid.bestandsnaam);
            }
            if (nsZusterbestanden::wisselInZonderVastleggen(lid.bestandsnaam, lid.alias))
                bakken.append(nsZusterbestanden::bakKopie(lid.bestandsnaam));
            nsBestand::zetAttributen(lid.bestandsnaam, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
        }
    } catch (...) {
        // The swaps made so far stay; the round's mark has the next open finish the rest.
        legMappenVast();
        throw;
    }
    legMappenVast();
    // The new contents are in place; a bak copy left behind goes at the next initialisation.
    for (const QString &bak : bakken)
        nsBestand::verwijderBestand(bak);
}
