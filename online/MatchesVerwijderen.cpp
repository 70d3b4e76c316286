// "Drop matches": every stored match of the open tree thrown away, matching switched off.
#include "online/OnlineResultaat.h"

#include "online/eMatchingStatus.h"

#include "database/ClsDatabase.h"
#include "foundation/nsBestand.h"
#include "genealogy/nsOnlineStatus.h"
#include "platform/Bestandsattributen.h"
#include "settings/nsSettingsStart.h"
#include "settings/nsVoorkeurenScherm.h"

namespace {
// The person without its match summary; bit 27 (waiting) is not part of it.
ClsPersoon zonderMatches(ClsPersoon persoon) {
    persoon.record.zetVlag(ePersoonVlag::MatchGezocht, false);
    persoon.record.zetVlag(ePersoonVlag::MatchZoekfout, false);
    persoon.record.aantalMatches = 0;
    persoon.record.aanvullingen = 0; // the match score
    return persoon;
}

void wisMatchvelden(ClsDatabase &db) {
    std::vector<quint32> ids;
    ids.reserve(db.personenlijst.aantal());
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
        ids.push_back(db.personenlijst[i]->recordId());
    for (const quint32 id : ids) {
        // An unchanged person is not written (schrijfPersoon compares).
        const ClsPersoon oud = db.geefPersoon(id);
        db.schrijfPersoon(oud, zonderMatches(oud), false);
    }
}

// The four record and index files closed, the indexes emptied in memory as well.
void sluitMatchbestanden(ClsDatabase &db) {
    db.myHeritageMatches.sluit();
    db.myHeritageValueAdds.sluit();
    db.myHeritageMatchIndex.sluit();
    db.myHeritageValueAddIndex.sluit();
    db.myHeritageMatchIndex.wijzigRecords([](auto &entries) { entries.clear(); });
    db.myHeritageValueAddIndex.wijzigRecords([](auto &entries) { entries.clear(); });
}
} // namespace

void verwijderAlleMatches(ClsDatabase &db) {
    db.matchenAan = false;
    nsOnlineStatus::matchtoestand = qint32(eMatchingStatus::Offline);
    nsInstellingen::PreferencesOnlineServices::UseMyHeritage = false;
    nsProgrammaSettings::bewaarAlles();

    wisMatchvelden(db);

    sluitMatchbestanden(db);
    // The text table too: its stream would otherwise still hold the file about to go.
    db.myHeritageUrlPrefixen.sluit();
    ClsBestandbasis *const bestanden[] = {&db.myHeritageMatches, &db.myHeritageMatchIndex, &db.myHeritageValueAdds,
                                          &db.myHeritageValueAddIndex, &db.myHeritageUrlPrefixen};
    for (ClsBestandbasis *b : bestanden)
        nsBestand::zetAttributen(b->bestandsnaam, FILE_ATTRIBUTE_NORMAL);
    for (ClsBestandbasis *b : {bestanden[0], bestanden[2], bestanden[1], bestanden[3], bestanden[4]})
        nsBestand::verwijderBestand(b->bestandsnaam);
    for (ClsBestandbasis *b : {bestanden[0], bestanden[2], bestanden[1], bestanden[3], bestanden[4]}) {
        const QString naam = b->bestandsnaam;
        b->initialiseer(naam);
        b->zetDirty(true);
    }
    sluitMatchbestanden(db);
    db.myHeritageUrlPrefixen.sluit();

    db.matchWachtrij.clear();
    db.matchenAan = true;
}
