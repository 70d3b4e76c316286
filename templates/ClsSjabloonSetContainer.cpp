// Creating, finding and destroying named sets.
#include "templates/ClsSjabloonSetContainer.h"

#include "templates/ClsSjabloonSetEvents.h"
#include "templates/ClsSjabloonSetPersonen.h"
#include "templates/nsSetOpruimen.h"

// Keeps a map from name to set, with the file and line of each definition. The four public makers
// construct a set and pass it to maak, which registers it through voegToe and frees it when that
// fails. Once registered, the set belongs to the container: verwijderSet and verwijderAlleSets
// delete it, while geefAlleSetsAf hands it on.
qint32 ClsSjabloonSetContainer::maak(const QString &naam, ClsSjabloonSetPositie &positie, ClsSjabloonSetBasis *set,
                                     qint32 soort) {
    if (!set)
        return 9;
    ClsSjabloonSetIdentifier entry;
    entry.naam = naam;
    entry.set = set;
    entry.soort = soort;
    entry.bestand = positie.bestand;
    entry.regel = positie.regel;
    const qint32 r = voegToe(entry, positie);
    // The map did not take the pointer, so nothing else would free the new set.
    if (r != kGemaakt)
        delete set;
    return r;
}

qint32 ClsSjabloonSetContainer::maakPersonenset(const QString &naam, ClsSjabloonSetPositie &positie, bool uniek,
                                                qint32 soort) {
    // A failed allocation gives null here, and maak then answers 9 with the map and positie
    // unchanged.
    return maak(naam, positie, new (std::nothrow) ClsSjabloonSetPersonen(uniek), soort);
}

qint32 ClsSjabloonSetContainer::maakDialoogset(const QString &naam, ClsSjabloonSetPositie &positie,
                                               qint32 dialoogsoort, const QString &tekst1, const QString &tekst2,
                                               qint32 waarde) {
    return maak(naam, positie, new (std::nothrow) ClsSjabloonSetDialoogitems(tekst1, dialoogsoort, tekst2, waarde),
                ClsSjabloonSetBasis::kDialoogitems);
}

qint32 ClsSjabloonSetContainer::maakTabbladset(const QString &naam, ClsSjabloonSetPositie &positie,
                                               const QString &tekst, qint32 waarde) {
    return maak(naam, positie, new (std::nothrow) ClsSjabloonSetDialoogTabbladen(waarde, tekst),
                ClsSjabloonSetBasis::kTabbladen);
}

qint32 ClsSjabloonSetContainer::maakEventset(const QString &naam, ClsSjabloonSetPositie &positie, bool uniek) {
    return maak(naam, positie, new (std::nothrow) ClsSjabloonSetEvents(uniek), ClsSjabloonSetBasis::kEvents);
}

qint32 ClsSjabloonSetContainer::verwijderSet(const QString &naam) {
    const auto it = m_sets.find(naam);
    if (it == m_sets.end())
        return kOnbekend;
    delete it->second.set;
    m_sets.erase(it);
    return kVerwijderd;
}

qint32 ClsSjabloonSetContainer::verwijderAlleSets() {
    for (auto &[naam, entry] : m_sets)
        delete entry.set;
    m_sets.clear();
    return 0;
}

void ClsSjabloonSetContainer::geefAlleSetsAf() {
    for (auto &[naam, entry] : m_sets)
        nsSetOpruimen::geefAf(std::unique_ptr<ClsSjabloonSetBasis>(entry.set));
    // Ownership has moved, so a pointer left here would be deleted a second time by the
    // destructor.
    m_sets.clear();
}

qint32 ClsSjabloonSetContainer::zoek(const QString &naam, ClsSjabloonSetIdentifier &entry) const {
    const auto it = m_sets.find(naam);
    if (it == m_sets.end())
        return kOnbekend;
    // The copy shares the raw pointer, which holds only until the container drops the set; for an
    // unknown name entry stays as it was.
    entry = it->second;
    return kGevonden;
}

qint32 ClsSjabloonSetContainer::voegToe(const ClsSjabloonSetIdentifier &entry, ClsSjabloonSetPositie &positie) {
    const auto [it, nieuw] = m_sets.try_emplace(entry.naam, entry);
    if (!nieuw) {
        positie.bestand = it->second.bestand;
        positie.regel = it->second.regel;
        return kBestaatAl;
    }
    return kGemaakt;
}
