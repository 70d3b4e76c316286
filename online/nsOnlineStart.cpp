// The online matching's hooks for the layers below it.
#include "online/nsOnlineStart.h"

#include "online/MatchWachtrij.h"
#include "online/OnlineResultaat.h"
#include "online/eMatchingStatus.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/nsDatabaseHaken.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsOnlineStatus.h"
#include "settings/nsProgrammaSettings.h"
#include "templates/ClsSjabloonParser.h"

// Connects the lower layers to the online matching through function hooks, so that those layers
// need not include its headers. installeer fills the hooks and verwijder empties the same set, so
// a hook added to one belongs in the other too. The lambdas capture nothing: they look up the tree
// or the state when called, or are handed the tree by the caller.
void nsOnlineStart::installeer() {
    nsGenealogieHaken::onlineZoekresultaatTekst = [](quint32 id) {
        // Loaded once per call into a local, so the test and the use see the same pointer even if
        // another tree becomes the active one in between.
        ClsDatabase *db = actieveDatabase.load();
        return db ? maakOnlineZoekresultaatTekst(*db, id, false) : QString();
    };
    nsGenealogieHaken::toonMatchesInBrowser = [](quint32 id) {
        if (ClsDatabase *db = actieveDatabase.load())
            toonMatchesInBrowser(*db, db->geefMyHeritageMatch(id, 1));
    };
    nsOnlineStatus::wachtrijGevuld = [](ClsDatabase &db) { return !db.matchWachtrij.empty(); };
    nsDatabaseHaken::zetMatchWachtrij(nsMatchWachtrij::plaatsMetFamilie, nsMatchWachtrij::plaats,
                                      [](ClsDatabase &db, quint32 id) { return nsMatchWachtrij::positie(db, id); });
    nsProgrammaSettings::isMatchingUitgeschakeld = [] {
        // Only state 3 counts as switched off; Offline (2) answers false.
        return nsOnlineStatus::matchtoestand.load() == qint32(eMatchingStatus::Uitgeschakeld);
    };
    ClsSjabloonParser::matchesAdres = [](ClsDatabase &db, const ClsMyHeritageMatchRecord &match) {
        return maakMatchesUrl(db, match);
    };
}

void nsOnlineStart::verwijder() {
    nsGenealogieHaken::onlineZoekresultaatTekst = nullptr;
    nsGenealogieHaken::toonMatchesInBrowser = nullptr;
    nsOnlineStatus::wachtrijGevuld = nullptr;
    nsDatabaseHaken::zetMatchWachtrij({}, {}, {});
    nsProgrammaSettings::isMatchingUitgeschakeld = nullptr;
    ClsSjabloonParser::matchesAdres = nullptr;
}
