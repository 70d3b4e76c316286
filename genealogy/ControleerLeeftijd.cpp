// The deceased estimate: a person without complete life data who must have died long ago, found by
// age or by the years since the relations, facts, witnessed events, children, partners and parents.
#include "genealogy/ClsControlePersonen.h"
#include "genealogy/nsControleBronnen.h"
#include "genealogy/nsControleTeksten.h"

#include "dates/nsDatum.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "settings/nsProgrammastatus.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace Check = nsProgrammaSettings::Check;
namespace T = nsControleTeksten;

namespace {
// Reads with the calling thread in privacy mode 2, so that the filter hides none of the linked persons.
template <typename Lees> auto leesAlles(Lees &&lees) {
    const ClsTijdelijkePrivacyModus modus(2);
    return lees();
}

// The years from the date to today when they count against the limit: an interval that has a year,
// above a non-negative limit. A date after today never counts.
std::optional<qint32> telt(ClsDatum datum, qint32 limiet) {
    const ClsDatum vandaag = ClsDatum::vandaag();
    if (limiet < 0 || datum.vergelijk(vandaag) > 0)
        return std::nullopt;
    const qint32 jaren = nsDatum::verschil(datum, vandaag).jaar();
    if (jaren > 16379 || jaren <= limiet)
        return std::nullopt;
    return jaren;
}

// The same for a year alone (no month, day or qualifier, after Christ); only years after 0 count.
std::optional<qint32> jarenSinds(qint32 jaar, qint32 limiet) {
    if (jaar <= 0)
        return std::nullopt;
    ClsDatum d;
    d.zetJaar(jaar);
    return telt(d, limiet);
}

// The earliest or the latest of the non-zero years.
struct Jaarkeuze {
    bool laatste;
    qint32 jaar = 0;
    void neem(qint32 j) {
        if (j != 0 && (jaar == 0 || (laatste ? j > jaar : j < jaar)))
            jaar = j;
    }
};
} // namespace

QString ClsControlePersonen::controleerLeeftijd(const ClsPersoon &persoon) {
    ClsDatabase *db = controleStamboom();
    const ClsPersoonRecord &r = persoon.record;
    if (!db || r.heeftVlag(ePersoonVlag::Overleden))
        return {};
    const ClsDatum b = r.geboorteDatum.isLeeg() ? r.doopDatum : r.geboorteDatum;
    const ClsDatum d = r.overlijdensDatum.isLeeg() ? r.begrafenisDatum : r.overlijdensDatum;
    if (!b.isLeeg() && !d.isLeeg())
        return {};
    const qint32 limiet = Check::AgeLimit;
    if (!b.isLeeg()) {
        const std::optional<qint32> leeftijd = telt(b, limiet);
        return leeftijd ? meldOverleden(persoon, T::leeftijd, QString::number(*leeftijd)) : QString();
    }
    const auto melding = [&](const char *label, std::optional<qint32> jaren) {
        return jaren ? meldOverleden(persoon, label, QString::number(*jaren)) : QString();
    };
    const quint32 id = r.id;

    const ClsPersoonKoppelingen partners = leesAlles(
        [&] { return db->geefGekoppeldePersonen(id, 1, r.heeftVlag(ePersoonVlag::PartnersHandmatig)); });
    Jaarkeuze relatie{true};
    for (const ClsPersoonKoppeling &p : partners)
        relatie.neem(p.begindatum.jaarAlsGetal());
    if (QString t = melding(T::sindsRelatie, jarenSinds(relatie.jaar, limiet - 25)); !t.isEmpty())
        return t;

    const std::vector<ClsFeitRecord> feiten = leesAlles([&] {
        std::vector<ClsFeitRecord> lijst;
        db->leesFeiten(id, 1, lijst, -1, false);
        return lijst;
    });
    // The first fact with a year decides alone.
    for (const ClsFeitRecord &feit : feiten)
        if (const qint32 jaar = ClsDatum::vanWaarde(feit.begindatum).jaarAlsGetal(); jaar != 0) {
            if (QString t = melding(T::sindsFeit, jarenSinds(jaar, limiet)); !t.isEmpty())
                return t;
            break;
        }

    Jaarkeuze getuige{false};
    for (const ClsPersoonKoppeling &g : leesAlles([&] { return db->geefGekoppeldePersonenMetRol(id, 1000); }))
        getuige.neem(nsControleBronnen::datumVanGebeurtenis(*db, g).jaarAlsGetal());
    if (QString t = melding(T::sindsGetuige, jarenSinds(getuige.jaar, limiet - 18)); !t.isEmpty())
        return t;

    qint32 generaties = 0;
    db->telGeneratiesNageslacht(id, 4, generaties);
    if (generaties >= 4) {
        const bool markeren = Check::Mark;
        if (markeren) {
            markeerOverleden(*db, persoon);
            TFrmLog::Log(QString(T::logControlePersonen) + T::nageslacht + " " + T::gemarkeerd + "\r\n");
        }
        return vertaalAlsString(T::nageslacht) + "\r\n" +
               vertaalAlsString(markeren ? T::gemarkeerd : T::nietGemarkeerd) + "\r\n";
    }

    Jaarkeuze kind{true};
    for (const ClsPersoonKoppeling &k : leesAlles(
             [&] { return db->geefGekoppeldePersonen(id, 3, r.heeftVlag(ePersoonVlag::KinderenHandmatig)); }))
        kind.neem(nsControleBronnen::geboortejaar(*db, k.persoon));
    if (QString t = melding(T::sindsKind, jarenSinds(kind.jaar, limiet - 30)); !t.isEmpty())
        return t;

    Jaarkeuze partner{false};
    for (const ClsPersoonKoppeling &p : partners)
        partner.neem(nsControleBronnen::geboortejaar(*db, p.persoon));
    if (QString t = melding(T::sindsPartner, jarenSinds(partner.jaar, limiet)); !t.isEmpty())
        return t;

    Jaarkeuze ouder{false};
    for (const ClsPersoonKoppeling &o : leesAlles([&] { return db->geefGekoppeldePersonen(id, 2, 0); }))
        ouder.neem(nsControleBronnen::geboortejaar(*db, o.persoon));
    return melding(T::sindsOuder, jarenSinds(ouder.jaar, limiet + 30));
}

// The stored person itself is marked, never the copy the checks were given: a hidden form of a
// person must not overwrite its full record.
void ClsControlePersonen::markeerOverleden(ClsDatabase &db, const ClsPersoon &persoon) {
    const ClsPersoon opgeslagen = db.geefPersoon(persoon.recordId());
    if (opgeslagen.recordId() == 0)
        return;
    ClsPersoon nieuw = opgeslagen;
    nieuw.record.vlaggen |= 1u << quint8(ePersoonVlag::Overleden);
    db.schrijfPersoon(opgeslagen, nieuw, true);
}

QString ClsControlePersonen::meldOverleden(const ClsPersoon &persoon, const QString &label,
                                           const QString &waarde) {
    if (!Check::Mark)
        return vertaalAlsString(label) + " " + waarde + " " + vertaalAlsString(T::nietGemarkeerd) + "\r\n";
    ClsDatabase *db = controleStamboom();
    if (db)
        markeerOverleden(*db, persoon);
    TFrmLog::Log(T::logControlePersonen + label + " " + waarde + " " + T::gemarkeerd + "\r\n");
    return vertaalAlsString(label) + " " + waarde + " " + vertaalAlsString(T::gemarkeerd) + "\r\n";
}
