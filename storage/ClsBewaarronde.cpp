// The save round: collecting the written $$$ copies of many member files and swapping them in.
#include "storage/ClsBewaarronde.h"

#include "storage/nsZusterbestanden.h"

#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"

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
    for (const Lid &lid : m_leden) {
        nsZusterbestanden::wisselIn(lid.bestandsnaam, lid.alias);
        nsBestand::zetAttributen(lid.bestandsnaam, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    }
}
