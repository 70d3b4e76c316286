// Reading the calendar's dates from the stored person record.
#include "windows/ClsKalenderPersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include <mutex>

// Copies the calendar's dates out of stored persons and picks a substitute when the main date is
// missing. In both date choices the first non-zero date wins, so the order of the arrays is the
// order of preference. leesPersonen converts the whole list under its lock, after which the
// results need neither lock nor database. Single persons are given as copies, taken from the
// active database or from an installed hook.
quint32 ClsKalenderPersoon::geboortedatumOfVervanger() const {
    for (const quint32 datum : {geboorte, doop, aangifteGeboorte})
        if (datum != 0)
            return datum;
    if (levenloos)
        for (const quint32 datum : {overlijden, begrafenis})
            if (datum != 0)
                return datum;
    return 0;
}

quint32 ClsKalenderPersoon::overlijdensdatumOfVervanger() const {
    for (const quint32 datum : {overlijden, begrafenis, aangifteOverlijden})
        if (datum != 0)
            return datum;
    return 0;
}

namespace nsKalenderPersoon {

// Takes no lock itself; leesPersonen calls it while holding the one of the list.
ClsKalenderPersoon lees(const ClsPersoon &persoon) {
    ClsKalenderPersoon uit;
    uit.id = persoon.recordId();
    const ClsPersoonRecord &r = persoon.record;
    uit.geboorte = r.geboorteDatum.waarde();
    uit.doop = r.doopDatum.waarde();
    uit.aangifteGeboorte = r.aangifteGeboorteDatum.waarde();
    uit.overlijden = r.overlijdensDatum.waarde();
    uit.begrafenis = r.begrafenisDatum.waarde();
    uit.aangifteOverlijden = r.aangifteOverlijdenDatum.waarde();
    uit.lijkbezorging = r.lijkbezorging;
    uit.levenloos = (r.vlaggen & vlagLevenloos) != 0;
    return uit;
}

std::vector<ClsKalenderPersoon> leesPersonen(const ClsDatabase *database) {
    std::vector<ClsKalenderPersoon> uit;
    if (!database)
        return uit;
    const auto &lijst = database->personenlijst;
    // Taken before the count is read, so that count and elements belong to the same state of the
    // list.
    std::lock_guard slot(lijst.vergrendeling());
    const quint32 aantal = lijst.aantal();
    uit.reserve(aantal);
    for (quint32 i = 0; i < aantal; ++i)
        uit.push_back(lees(*lijst[i]));
    return uit;
}

std::optional<ClsPersoon> geefPubliceerbarePersoon(quint32 id) {
    if (nsGenealogieHaken::geefPubliceerbarePersoon)
        return nsGenealogieHaken::geefPubliceerbarePersoon(id);
    return geefPersoon(id);
}

std::optional<ClsPersoon> geefPersoon(quint32 id) {
    // Loaded once, so the test, the lock and the search all use the same database.
    const ClsDatabase *database = actieveDatabase.load();
    if (!database)
        return std::nullopt;
    std::lock_guard slot(database->personenlijst.vergrendeling());
    const ClsPersoon *persoon = database->personenlijst.zoekOpId(id);
    if (!persoon)
        return std::nullopt;
    // The copy is made while the lock is still held; the found pointer must not leave this
    // function.
    return *persoon;
}

QString omschrijving(const ClsPersoon &persoon) {
    return nsGenealogieHaken::persoonOmschrijving ? nsGenealogieHaken::persoonOmschrijving(persoon) : QString();
}

nsLijstHelper::Persoon alsLijstPersoon(const ClsPersoon &persoon) {
    // The leading colons select the global function; the bare name would also find this one.
    return ::alsLijstPersoon(persoon);
}

} // namespace nsKalenderPersoon
