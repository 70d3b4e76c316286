// Queueing match requests: the need check against the stored match and the queue's order.
#include "online/MatchWachtrij.h"

#include "online/ClsMyHeritageMatchApi.h"
#include "online/eMatchingStatus.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "dates/ClsDatumEnTijd.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/Md5.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsOnlineStatus.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "platform/nsAnsi.h"
#include "settings/nsVoorkeurenScherm.h"

#include <algorithm>

namespace {
namespace OS = nsInstellingen::PreferencesOnlineServices;
namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;

// Packs the current preferences in the layout of the stored match, so that aanleidingBijMatch can
// compare the two words bit by bit.
quint32 huidigInstellingenWoord() {
    return ClsMyHeritageMatchRecord::maakInstellingenWoord(MH::Type, MH::MatchesRejected, MH::MatchesConfirmed,
                                                           MH::MatchesPending, MH::MinimalConfidence);
}

// The change counter doubles as the collection number. With the counter at 7, a single request
// gets 7 and raises it to 8. While a family is being collected it stands still, so its entries
// share 7 and plaatsMetFamilie raises it once at the end.
void voegAchteraanToe(ClsDatabase &db, ClsMatchAanvraag aanvraag) {
    aanvraag.verzamelingNummer = db.matchWachtrijWijzigingen;
    if (!db.matchWachtrijBezig)
        ++db.matchWachtrijWijzigingen;
    db.matchWachtrij.push_back(std::move(aanvraag));
}

// Whether the person may be published under the privacy mode the matching preferences choose.
bool magAanvragen(ClsDatabase &db, const ClsPersoon &persoon) {
    // The temporary mode has to exist while the person is judged, so it is a named local that
    // lasts until the return.
    ClsTijdelijkePrivacyModus modus(OS::PrivacyFilter ? 0 : 2);
    ClsPersoon kopie = persoon;
    return db.beoordeelPrivacy(kopie, false);
}

// The request's cause for a person with a stored match, or Geen when none is due.
eMatchAanleiding aanleidingBijMatch(const ClsMyHeritageMatchRecord &match, const ClsMatchAanvraag &aanvraag,
                                    eMatchAanleiding aanleiding, const ClsPersoon &persoon) {
    using A = eMatchAanleiding;
    // These causes go ahead of the checks on date, settings and key, so such a request is due even
    // when the stored match is still current.
    if (aanleiding == A::NieuweGegevens || aanleiding == A::GewijzigdeGegevens || aanleiding == A::Geforceerd)
        return aanleiding;
    // Only the date counts, and the day itself is not yet past: a match due on the 10th is renewed
    // from the 11th.
    if (ClsDatum::vandaag().vergelijk(match.volgendeDatum) > 0)
        return A::VerlopenGegevens;
    // The exclusive or leaves the bits that differ, and the mask drops those of the word that are
    // no settings.
    if ((match.instellingenWoord ^ huidigInstellingenWoord()) & nsMatchrecordIndeling::instellingenMasker)
        return A::GewijzigdeInstellingen;
    // An identical request text would ask the same question again. This comes before the
    // comparison of moments, so a change to the person that does not show in the request leads to
    // nothing.
    if (match.requestIdAlsTekst() == aanvraag.aanvraagSleutel)
        return A::Geen;
    const ClsDatumEnTijd laatste(match.laatsteDatum, match.laatsteTijd);
    // Equal moments count as changed, so an edit at the same moment as the last request is not
    // missed.
    return ClsDatumEnTijd::vergelijk(laatste, persoon.laatstGewijzigd()) <= 0 ? A::GewijzigdeGegevens : A::Geen;
}

void bewaarPlaatshouder(ClsDatabase &db, quint32 persoonId, const ClsDatumEnTijd &nu) {
    ClsMyHeritageMatchRecord m;
    m.persoonId = persoonId;
    m.provider = 1;
    m.laatsteDatum = nu.datum;
    m.laatsteTijd = nu.tijd;
    ClsDatumEnTijd volgende = nu;
    // Ten minutes from now, with the date moving along: 23:55 gives 00:05 on the next day.
    volgende.telTijdOp(0, 10, 0, 0);
    m.volgendeDatum = volgende.datum;
    m.volgendeTijd = volgende.tijd;
    db.voegMyHeritageMatchToe(m, false);
}
} // namespace

bool nsMatchWachtrij::magWachtrijVullen(const ClsDatabase &db) {
    // The state is read once, so both comparisons below judge the same value even if another
    // thread changes it in between.
    const qint32 toestand = nsOnlineStatus::matchtoestand.load();
    return OS::UseMyHeritage && OS::UseOnlineServices && db.matchenAan &&
           toestand != qint32(eMatchingStatus::Offline) && toestand != qint32(eMatchingStatus::Uitgeschakeld);
}

void nsMatchWachtrij::plaatsMetFamilie(ClsDatabase &db, quint32 persoon, eMatchAanleiding aanleiding, bool forceren) {
    if (!magWachtrijVullen(db))
        return;
    // Holds the collecting flag for one block. The destructor clears it on an exception too; a
    // flag left set would keep the counter still and give later requests one shared number.
    struct Verzameling {
        ClsDatabase &db;
        explicit Verzameling(ClsDatabase &d) : db(d) { db.matchWachtrijBezig = true; }
        ~Verzameling() { db.matchWachtrijBezig = false; }
    };
    bool geplaatst = false;
    {
        const Verzameling bezig(db);
        // The compound assignment calls plaats for each person, also after an earlier one was
        // placed; a short-circuiting "or" would stop at the first success.
        auto zet = [&](quint32 id, eMatchRelatie relatie) { geplaatst |= plaats(db, id, aanleiding, relatie, forceren); };
        // The person goes first, so new entries for relatives come behind it in the queue.
        zet(persoon, eMatchRelatie::Zelf);
        const ClsPersoonKoppelingen ouders = db.geefGekoppeldePersonen(persoon, qint32(eMatchRelatie::Ouder), 0);
        // Link kind 0 is the biological one. Parents and children are filtered on it, partners are
        // not.
        for (const ClsPersoonKoppeling &k : ouders)
            if (k.koppeling.Koppelingsoort == 0)
                zet(k.persoon.recordId(), eMatchRelatie::Ouder);
        for (const ClsPersoonKoppeling &k : db.geefGekoppeldePersonen(persoon, qint32(eMatchRelatie::Partner), 0))
            zet(k.persoon.recordId(), eMatchRelatie::Partner);
        for (const ClsPersoonKoppeling &k : db.geefGekoppeldePersonen(persoon, qint32(eMatchRelatie::Kind), 0))
            if (k.koppeling.Koppelingsoort == 0)
                zet(k.persoon.recordId(), eMatchRelatie::Kind);
        // Starts from all parents found, including those skipped above, and tests the child's own
        // link. The person is among these children and is left out; half-siblings come along.
        for (const ClsPersoonKoppeling &k : geefKinderenVanPersonen(db, ouders, 0))
            if (k.persoon.recordId() != persoon && k.koppeling.Koppelingsoort == 0)
                zet(k.persoon.recordId(), eMatchRelatie::BroerZus);
    }
    // Closes the collection: the next request gets a new number. When nothing was placed the
    // counter stays as it was.
    if (geplaatst)
        ++db.matchWachtrijWijzigingen;
}

bool nsMatchWachtrij::plaats(ClsDatabase &db, quint32 persoon, eMatchAanleiding aanleiding, eMatchRelatie relatie,
                             bool forceren) {
    if (!magWachtrijVullen(db))
        return false;
    ClsMatchAanvraag aanvraag;
    aanvraag.persoonId = qint32(persoon);
    aanvraag.relatie = relatie;
    // This check fills in the request and may store a placeholder, so a false result from plaats
    // does not mean that nothing was written.
    if (!isAanvraagNodig(db, aanvraag, aanleiding, forceren))
        return false;
    auto &rij = db.matchWachtrij;
    const auto gevonden =
        std::find_if(rij.begin(), rij.end(), [&](const ClsMatchAanvraag &a) { return a.persoonId == aanvraag.persoonId; });
    if (gevonden != rij.end()) {
        // A queued person is left alone unless its data changed and its request has not started.
        if (aanleiding != eMatchAanleiding::GewijzigdeGegevens || gevonden->gestart)
            return false;
        // An entry with the same relation is replaced, and the person moves to the back. With
        // another relation the old entry stays and a second one is added, which is why positie
        // speaks of the first.
        if (gevonden->relatie == relatie)
            rij.erase(gevonden);
    }
    voegAchteraanToe(db, std::move(aanvraag));
    return true;
}

bool nsMatchWachtrij::isAanvraagNodig(ClsDatabase &db, ClsMatchAanvraag &aanvraag, eMatchAanleiding aanleiding,
                                      bool forceren) {
    if (aanleiding == eMatchAanleiding::Geen)
        return false;
    const quint32 id = quint32(aanvraag.persoonId);
    const ClsPersoon persoon = db.geefPersoon(id);
    if (!magAanvragen(db, persoon))
        return false;
    // A person marked with a search error is passed over until a request is forced.
    if (!forceren && persoon.record.heeftVlag(ePersoonVlag::MatchZoekfout))
        return false;
    ClsMyHeritageMatchApi api(db);
    ClsMyHeritageMatchApiNamesRecord namen;
    api.vulNamenRecord(id, namen);
    // The person model reads the program's open tree; a request belongs to that tree only.
    if (!namen.heeftAchternaam() || actieveDatabase.load() != &db)
        return false;
    const QString json = api.maakMatchAanvraag(ClsPersoonHoofdvenster(id, false));
    aanvraag.aanvraagJson = json.toUtf8();
    // The key is made from the same text as the request, so aanleidingBijMatch can recognise an
    // unchanged request by comparing it with the stored request id.
    aanvraag.aanvraagSleutel = aanvraagSleutel(json);

    const ClsMyHeritageMatchRecord match = db.geefMyHeritageMatch(id, 1);
    const ClsDatumEnTijd nu;
    // Taken before the placeholder is stored: a person without a match expects the present moment,
    // not the one ten minutes later.
    aanvraag.verwachteDatum = match.persoonId != 0 ? match.volgendeDatum : nu.datum;
    aanvraag.verwachteTijd = match.persoonId != 0 ? match.volgendeTijd : nu.tijd;
    aanvraag.omschrijving = maakPersoonOmschrijving(db, persoon, false, true);
    // Person id 0 means that nothing is stored. The cause is then new data, whatever cause was
    // passed in.
    if (match.persoonId == 0) {
        bewaarPlaatshouder(db, id, nu);
        aanvraag.aanleiding = eMatchAanleiding::NieuweGegevens;
        return true;
    }
    aanvraag.aanleiding = aanleidingBijMatch(match, aanvraag, aanleiding, persoon);
    return aanvraag.aanleiding != eMatchAanleiding::Geen;
}

qint32 nsMatchWachtrij::positie(const ClsDatabase &db, quint32 persoon) {
    const auto &rij = db.matchWachtrij;
    const auto gevonden =
        std::find_if(rij.begin(), rij.end(), [&](const ClsMatchAanvraag &a) { return a.persoonId == qint32(persoon); });
    // A found entry at index 0 gives 1, which keeps 0 free for "not queued".
    return gevonden == rij.end() ? 0 : qint32(gevonden - rij.begin()) + 1;
}

QString nsMatchWachtrij::aanvraagSleutel(const QString &aanvraag) {
    return md5AlsHex(nsAnsi::naarAnsi(aanvraag).constData());
}
