// The person cells' source of the open tree: description and kinship word from here, the rest from
// the record layer's queries.
#include "genealogy/nsGenealogieStart.h"

#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsOnlineStatus.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"

#include <mutex>

namespace {

using nsLijstHelper::Persoon;

// Answers the list cells' questions about a person from the tree that is open at that moment. Each
// method that needs the tree loads actieveDatabase anew, so one installed object keeps serving
// when another tree opens, and it returns a neutral value while none is open. Persons arrive as
// the list's light form and are looked up again by id. installeer hands this source and two hooks
// to the lower layers, and verwijder sets all three back to null.
class ClsStamboomBron : public nsLijstHelper::IBron {
public:
    bool heeftBronvermelding(const Persoon &) const override { return false; }
    bool heeftFeiten(const Persoon &p) const override {
        ClsDatabase *db = actieveDatabase.load();
        return db && db->heeftFeiten(db->geefPersoon(p.id));
    }
    bool heeftMateriaal(const Persoon &p) const override {
        ClsDatabase *db = actieveDatabase.load();
        return db && db->heeftMateriaal(db->geefPersoon(p.id));
    }
    qint32 positieInMatchWachtrij(quint32 persoonId) const override {
        ClsDatabase *db = actieveDatabase.load();
        return db ? db->positieInMatchWachtrij(persoonId) : 0;
    }
    QString kleurLijstregel(const Persoon &p) const override {
        ClsDatabase *db = actieveDatabase.load();
        // Without a tree the row gets plain white, so the caller still receives a usable colour.
        return db ? db->kleurLijstregel(db->geefPersoon(p.id)) : QStringLiteral("FFFFFF");
    }
    QString maakVerwantschapsterm(const Persoon &gekoppeld, const Persoon &referentie, quint16 rol,
                                  const QString &tekst) const override {
        ClsDatabase *db = actieveDatabase.load();
        if (!db)
            return nsLijstHelper::fontKleurPersoon(gekoppeld);
        // The leading :: is needed: the member of the same name hides the free function that does
        // the work.
        return ::maakVerwantschapsterm(*db, db->geefPersoon(gekoppeld.id), db->geefPersoon(referentie.id),
                                       rol, tekst, true, false);
    }
    QString maakPersoonOmschrijving(const Persoon &p) const override {
        ClsDatabase *db = actieveDatabase.load();
        return db ? ::maakPersoonOmschrijving(*db, db->geefPersoon(p.id), false, false) : QString();
    }
    qint32 matchingstatus() const override { return nsOnlineStatus::matchtoestand.load(); }
};

const ClsStamboomBron g_bron;

// A copy of the open tree's person, passed through the publication test of the calling thread's
// mode in its masked form; empty when unknown or when the mask left no record id.
std::optional<ClsPersoon> publiceerbarePersoon(quint32 id) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return std::nullopt;
    std::optional<ClsPersoon> persoon;
    {
        // The lock covers the lookup and the copy, because the found pointer refers into the
        // shared list. It is released before the publication test.
        std::lock_guard slot(db->personenlijst.vergrendeling());
        const ClsPersoon *gevonden = db->personenlijst.zoekOpId(id);
        if (!gevonden)
            return std::nullopt;
        persoon = *gevonden;
    }
    // With true the test may blank the person it is given, so it gets the copy and the list's own
    // record stays intact.
    db->magPubliceren(*persoon, true);
    if (persoon->recordId() == 0)
        return std::nullopt;
    return persoon;
}

} // namespace

void nsGenealogieStart::installeer() {
    // Only an address is passed; g_bron has static storage, so it stays valid for the whole run.
    nsLijstHelper::zetBron(&g_bron);
    nsGenealogieHaken::geefPubliceerbarePersoon = &publiceerbarePersoon;
    nsGenealogieHaken::persoonOmschrijving = [](const ClsPersoon &persoon) {
        ClsDatabase *db = actieveDatabase.load();
        return db ? maakPersoonOmschrijving(*db, persoon, false, false) : QString();
    };
}

void nsGenealogieStart::verwijder() {
    nsLijstHelper::zetBron(nullptr);
    nsGenealogieHaken::geefPubliceerbarePersoon = nullptr;
    nsGenealogieHaken::persoonOmschrijving = nullptr;
}
