// The parents of a person by link kind, and the search for one parent by kind and sex.
#include "database/ClsDatabase.h"

#include <algorithm>

// Answers questions about a person's parents from one source, the links that
// geefGekoppeldePersonen returns for role 2. Each call reads the links again, so a change made in
// between is seen by the next call. The list methods filter on Koppelingsoort, with 0 for
// biological and 1 to 4 for the other kinds. The searches for one parent all end in zoekOuder,
// which also looks at the sex and returns a person id, or 0 if nobody fits.
ClsPersoonKoppelingen ClsDatabase::geefOuders(quint32 persoon) {
    return geefGekoppeldePersonen(persoon, 2, 0);
}

ClsPersoonKoppelingen ClsDatabase::geefOudersVanSoort(quint32 persoon, qint32 soort) {
    ClsPersoonKoppelingen ouders = geefOuders(persoon);
    // Filtering in place keeps the order of the remaining links; without a match the list is
    // simply empty.
    std::erase_if(ouders,
                  [soort](const ClsPersoonKoppeling &k) { return k.koppeling.Koppelingsoort != soort; });
    return ouders;
}

ClsPersoonKoppelingen ClsDatabase::geefBiologischeOuders(quint32 persoon) {
    return geefOudersVanSoort(persoon, 0);
}
ClsPersoonKoppelingen ClsDatabase::geefAdoptieOuders(quint32 persoon) {
    return geefOudersVanSoort(persoon, 1);
}
ClsPersoonKoppelingen ClsDatabase::geefPleegOuders(quint32 persoon) {
    return geefOudersVanSoort(persoon, 2);
}
ClsPersoonKoppelingen ClsDatabase::geefStiefOuders(quint32 persoon) {
    return geefOudersVanSoort(persoon, 3);
}
ClsPersoonKoppelingen ClsDatabase::geefWettigeOuders(quint32 persoon) {
    return geefOudersVanSoort(persoon, 4);
}

ClsPersoonKoppelingen ClsDatabase::geefNietBiologischeOuders(quint32 persoon) {
    // One read, then kinds 1 to 4 in that order, each in the standard order it was read in.
    const ClsPersoonKoppelingen ouders = geefOuders(persoon);
    ClsPersoonKoppelingen lijst;
    // Links read with kinds 3, 1, 0, 3 come out as 1, 3, 3: kind 0 is left out, and so is any
    // value above 4.
    for (qint32 soort = 1; soort <= 4; ++soort)
        std::copy_if(ouders.begin(), ouders.end(), std::back_inserter(lijst),
                     [soort](const ClsPersoonKoppeling &k) { return k.koppeling.Koppelingsoort == soort; });
    return lijst;
}

// Counts links, so a parent linked twice with the same kind counts twice.
qint32 ClsDatabase::telOudersVanSoort(quint32 persoon, qint32 soort) {
    return qint32(geefOudersVanSoort(persoon, soort).size());
}

bool ClsDatabase::isBiologischeOuder(quint32 ouder, quint32 kind) {
    const ClsPersoonKoppelingen ouders = geefBiologischeOuders(kind);
    return std::any_of(ouders.begin(), ouders.end(),
                       [ouder](const ClsPersoonKoppeling &k) { return k.koppeling.anderePersoon == ouder; });
}

// Returns the first match in the order of geefOuders, so a second parent of the same kind and sex
// is not reported. An alleenDezeOuder of 0 means no restriction to one person.
quint32 ClsDatabase::zoekOuder(quint32 persoon, qint32 soort, quint8 geslacht, quint32 alleenDezeOuder) {
    for (const ClsPersoonKoppeling &k : geefOuders(persoon)) {
        if (k.koppeling.Koppelingsoort != soort ||
            (alleenDezeOuder != 0 && k.koppeling.anderePersoon != alleenDezeOuder))
            continue;
        ClsPersoon ouder = geefPersoon(k.koppeling.anderePersoon);
        // The result is not used; the id and sex are tested afterwards, on the record as this call
        // leaves it.
        magPubliceren(ouder, true);
        if (ouder.recordId() != 0 && ouder.record.geslacht == geslacht)
            return ouder.recordId();
    }
    return 0;
}

// Sex 1 selects the father and 0 the mother, here and in the methods below; a parent with another
// sex value is found by none of them.
quint32 ClsDatabase::geefBiologischeVader(quint32 persoon) {
    return zoekOuder(persoon, 0, 1, 0);
}
quint32 ClsDatabase::geefBiologischeMoeder(quint32 persoon) {
    return zoekOuder(persoon, 0, 0, 0);
}
quint32 ClsDatabase::zoekVader(quint32 persoon, qint32 soort, quint32 alleenDezeOuder) {
    return zoekOuder(persoon, soort, 1, alleenDezeOuder);
}
quint32 ClsDatabase::zoekMoeder(quint32 persoon, qint32 soort, quint32 alleenDezeOuder) {
    return zoekOuder(persoon, soort, 0, alleenDezeOuder);
}
