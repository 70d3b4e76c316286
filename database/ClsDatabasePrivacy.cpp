// The privacy decision: whether a person's data are old enough to be published, and why.
#include "database/ClsDatabase.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendel.h"
#include "settings/nsInstellingen.h"
#include "storage/PersonenVerwijderenBezig.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {
namespace P = nsInstellingen::PreferencesPrivacy;

QString vast(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// The reason every person read gets while the filter is off: translated once per loaded language
// and shared, as a report reads it for each relative of each person.
QString filterUitReden() {
    thread_local int versie = -1;
    thread_local QString reden;
    if (const int nu = ClsVertaaltabel::taalversie(); nu != versie) {
        reden = vast("Publiceren: privacyfilter staat uit");
        versie = nu;
    }
    return reden;
}

// The outcome of one decision: its verdict and reason; an excluded person is emptied when masked,
// whatever the masked form.
struct Besluit {
    bool publiceren;
    QString reden;
    bool uitgesloten = false;
};

// A reason with a number: the translated opening, the setting's value, the translated closing.
Besluit termijn(qint32 verstreken, qint32 grens, const char *ja, const char *nee) {
    const bool publiceren = verstreken >= grens;
    return {publiceren, vast(publiceren ? ja : nee) + QString::number(grens) +
                            vast(publiceren ? " jaar of langer geleden" : " jaar geleden")};
}

// A list of relatives read with the thread's mode 2, so that they come back unfiltered and unmasked.
template <typename F> auto leesOnverhuld(F lees) {
    ClsTijdelijkePrivacyModus modus(2);
    return lees();
}

// The persons whose witness estimate is being made on this thread. Two persons without dates who
// witnessed each other's events would otherwise start each other's decisions without end; a nested
// decision for one of them finds that estimate inconclusive.
thread_local std::set<quint32> getuigenBezig;

class ClsGetuigenBezig {
public:
    explicit ClsGetuigenBezig(quint32 id) : m_id(id), m_nieuw(getuigenBezig.insert(id).second) {}
    ~ClsGetuigenBezig() {
        if (m_nieuw)
            getuigenBezig.erase(m_id);
    }
    ClsGetuigenBezig(const ClsGetuigenBezig &) = delete;
    ClsGetuigenBezig &operator=(const ClsGetuigenBezig &) = delete;

private:
    quint32 m_id;
    bool m_nieuw;
};

// The earliest year of the events the person witnessed, looked up under the thread's own mode; 0 for none.
qint32 vroegsteGetuigenis(ClsDatabase &db, quint32 id) {
    const ClsPersoonKoppelingen links = leesOnverhuld([&] { return db.geefGekoppeldePersonenMetRol(id, 1000); });
    qint32 vroegste = 0;
    for (const ClsPersoonKoppeling &k : links) {
        const qint32 jaar =
            db.datumVanGebeurtenis(k.persoon, k.rol(), k.koppeling.Koppelingsoort, k.koppeling.relatieId)
                .jaarAlsGetal();
        if (jaar != 0 && (vroegste == 0 || jaar < vroegste))
            vroegste = jaar;
    }
    return vroegste;
}

// Whether one relative's dates make the person old enough: the birth year moved by `geboorteVerschil`,
// else the death year moved by `overlijdensVerschil`, measured against this year.
bool familieIsOudGenoeg(ClsDatabase &db, const ClsPersoonKoppelingen &familie, qint32 nu,
                        qint32 geboorteVerschil, qint32 overlijdensVerschil) {
    return std::any_of(familie.begin(), familie.end(), [&](const ClsPersoonKoppeling &k) {
        const qint32 c = db.geboortejaar(k.persoon);
        if (c != 0 && (nu + geboorteVerschil) - c >= P::YearsAfterBirth)
            return true;
        const qint32 e = db.overlijdensjaar(k.persoon);
        return e != 0 && (nu + overlijdensVerschil) - e >= P::YearsAfterDeath;
    });
}

// The birth-based tests that follow the relation test (steps over the person's own dates, facts and
// witnessed events), in their order; nothing when none settles the case.
std::optional<Besluit> geschatteGeboorte(ClsDatabase &db, const ClsPersoon &p, qint32 nu) {
    const qint32 grens = P::YearsAfterBirth;
    if (const qint32 b = db.geboortejaar(p); b != 0)
        return termijn(nu - b, grens, "Publiceren: (aangifte) geboorte is ",
                       "Niet publiceren: (aangifte) geboorte is nog geen ");
    std::vector<ClsFeitRecord> feiten;
    leesOnverhuld([&] { db.leesFeiten(p.recordId(), 1, feiten, -1, false); });
    for (const ClsFeitRecord &feit : feiten) {
        const quint32 datum = feit.begindatum != 0 ? feit.begindatum : feit.einddatum;
        if (const qint32 f = ClsDatum::vanWaarde(datum).jaarAlsGetal(); f != 0)
            return termijn(nu - f, grens, "Publiceren: geschatte (aangifte) geboorte op basis van een feit is ",
                           "Niet publiceren: geschatte (aangifte) geboorte op basis van een feit is nog geen ");
    }
    if (getuigenBezig.count(p.recordId()) == 0) {
        const ClsGetuigenBezig bezig(p.recordId());
        if (const qint32 w = vroegsteGetuigenis(db, p.recordId()); w != 0)
            return termijn(nu + 18 - w, grens, "Publiceren: geschatte geboorte (op basis van een getuigenis) is ",
                           "Niet publiceren: geschatte geboorte (op basis van een getuigenis) is nog geen ");
    }
    return std::nullopt;
}

Besluit besluit(ClsDatabase &db, const ClsPersoon &p) {
    if (nsKwendel::privacyModusPerThread.modus() != 0)
        return {true, vast("Publiceren: geen controle op privacyfilter")};
    const ClsPersoonRecord &r = p.record;
    const bool uitgesloten = r.heeftVlag(ePersoonVlag::Prive);
    if (r.heeftVlag(ePersoonVlag::Toestemming) && !uitgesloten)
        return {true, vast("Publiceren: toestemming tot publicatie verleend")};
    if (uitgesloten)
        return {false, vast("Uitsluiten van publicatie: optie 'uitsluiten van publicatie' is aangevinkt"), true};
    if (P::YearsAfterBirth == 0)
        return {true, vast("Publiceren: geboorte is 0 jaar of langer geleden")};
    const qint32 nu = ClsDatum::vandaag().jaarAlsGetal();
    const quint32 id = p.recordId();
    if (r.isOverleden()) {
        if (P::YearsAfterDeath == 0)
            return {true, vast("Publiceren: persoon is overleden")};
        if (const qint32 d = db.overlijdensjaar(p); d != 0)
            return termijn(nu - d, P::YearsAfterDeath, "Publiceren: (aangifte) overlijden is ",
                           "Niet publiceren: (aangifte) overlijden is nog geen ");
    }
    const ClsPersoonKoppelingen partners = leesOnverhuld(
        [&] { return db.geefGekoppeldePersonen(id, 1, r.heeftVlag(ePersoonVlag::PartnersHandmatig)); });
    if (P::YearsAfterRelation == 0) {
        if (!partners.empty())
            return {true, vast("Publiceren: laatste relatie is 0 jaar of langer geleden")};
    } else {
        qint32 laatste = 0;
        for (const ClsPersoonKoppeling &k : partners)
            if (const qint32 j = k.begindatum.jaarAlsGetal(); j != 0 && (laatste == 0 || j > laatste))
                laatste = j;
        if (laatste != 0)
            return termijn(nu - laatste, P::YearsAfterRelation, "Publiceren: laatste relatie is ",
                           "Niet publiceren: laatste relatie is nog geen ");
    }
    if (std::optional<Besluit> geschat = geschatteGeboorte(db, p, nu))
        return *geschat;
    qint32 generaties = 0;
    db.telGeneratiesNageslacht(id, 4, generaties);
    if (generaties >= 4)
        return {true, vast("Publiceren: nageslacht bestaat uit minstens 4 generaties")};
    const ClsPersoonKoppelingen kinderen = leesOnverhuld([&] { return db.geefGekoppeldePersonen(id, 3, 0); });
    if (familieIsOudGenoeg(db, kinderen, nu, 25, -75))
        return {true, vast("Publiceren: op basis van de gegevens van de kinderen.")};
    if (familieIsOudGenoeg(db, partners, nu, -30, -75))
        return {true, vast("Publiceren: op basis van de gegevens van de partner.")};
    const ClsPersoonKoppelingen ouders = leesOnverhuld([&] { return db.geefGekoppeldePersonen(id, 2, 0); });
    if (familieIsOudGenoeg(db, ouders, nu, -30, -100))
        return {true, vast("Publiceren: op basis van de gegevens van de ouders.")};
    return {false, vast("Niet publiceren: geboorte-, relatie- en overlijdensdatum niet bekend")};
}

// Step 1 of a year function: the person's own record read under mode 2, so without a check.
template <typename R, typename F> R leesRecordOnverhuld(F lees) {
    R record;
    leesOnverhuld([&] { lees(record); });
    return record;
}
} // namespace

bool ClsDatabase::magPubliceren(ClsPersoon &persoon, bool maskeren) {
    // Only the deleting thread's own work skips the test; a report beside it stays filtered.
    if (personenVerwijderenBezig.isAanOpDezeThread())
        return true;
    if (P::Active)
        return beoordeelPrivacy(persoon, maskeren);
    persoon.publicatieReden = filterUitReden();
    return true;
}

bool ClsDatabase::beoordeelPrivacy(ClsPersoon &persoon, bool maskeren) {
    Besluit b = besluit(*this, persoon);
    persoon.publicatieReden = std::move(b.reden);
    if (b.publiceren)
        return true;
    if (!maskeren)
        return false;
    if (b.uitgesloten) {
        persoon = ClsPersoon();
        persoon.record.zetVlag(ePersoonVlag::Ongebruikt3, false);
        return false;
    }
    return maskeerPersoon(persoon);
}

qint32 ClsDatabase::geboortejaar(const ClsPersoon &persoon) {
    const auto geboorte =
        leesRecordOnverhuld<ClsGeboorteRecord>([&](ClsGeboorteRecord &g) { leesGeboorte(persoon, g); });
    const ClsPersoonRecord &r = persoon.record;
    for (const ClsDatum &d : {persoon.geboortedatumOfVervanger(), r.doopDatum, ClsDatum::vanWaarde(geboorte.aangifteDatum)})
        if (const qint32 jaar = d.jaarAlsGetal(); jaar != 0)
            return jaar;
    return 0;
}

qint32 ClsDatabase::overlijdensjaar(const ClsPersoon &persoon) {
    const auto overlijden =
        leesRecordOnverhuld<ClsOverlijdenRecord>([&](ClsOverlijdenRecord &o) { leesOverlijden(persoon, o); });
    const ClsPersoonRecord &r = persoon.record;
    for (const ClsDatum &d : {r.overlijdensDatum, r.begrafenisDatum, ClsDatum::vanWaarde(overlijden.aangifteDatum)})
        if (const qint32 jaar = d.jaarAlsGetal(); jaar != 0)
            return jaar;
    return 0;
}

ClsPersoon ClsDatabase::geefPersoonVoorBijwerken(quint32 id) {
    ClsPersoon kopie = geefPersoon(id);
    magPubliceren(kopie, false);
    return kopie;
}
