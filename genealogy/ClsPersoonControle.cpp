// The per-person check's rules on the person's own data: sex, stillbirth, own and registration dates.
#include "genealogy/ClsPersoonControle.h"

#include "genealogy/ClsControlePersonen.h"
#include "genealogy/nsControleTeksten.h"

#include "foundation/ClsVertaaltabel.h"

namespace T = nsControleTeksten;

// Checks what a person's own record says about sex, stillbirth and dates, adding a translated line
// per finding to the text the other rule groups also append to. The constructor fixes the two life
// dates with the fallbacks below, and all groups work from those. The date rules are tables: each
// rule names two slots of one array of dates and fires when the first lies after the second. The
// registration dates come from separate records and must be in the array before their table runs.
ClsDatum geboorteOfDoop(const ClsPersoonRecord &r) {
    return r.geboorteDatum.isLeeg() ? r.doopDatum : r.geboorteDatum;
}
ClsDatum overlijdenOfBegrafenis(const ClsPersoonRecord &r) {
    return r.overlijdensDatum.isLeeg() ? r.begrafenisDatum : r.overlijdensDatum;
}

// Database and person are held by reference and must outlive this object; the two dates are
// copies.
ClsPersoonControle::ClsPersoonControle(ClsDatabase &db, const ClsPersoon &persoon)
    : db(db), persoon(persoon), geboren(geboorteOfDoop(persoon.record)),
      overleden(overlijdenOfBegrafenis(persoon.record)) {
}

// Only the message goes through the translation; a number in achter would otherwise become part of
// the text looked up.
void ClsPersoonControle::meld(const char *bericht, const QString &achter) {
    voegToe(vertaalAlsString(QString::fromUtf8(bericht)) + achter);
}

void ClsPersoonControle::geslacht() {
    if (persoon.record.geslacht == 2)
        meld(T::geslachtOnbekend);
}

void ClsPersoonControle::levenloos() {
    const ClsPersoonRecord &r = persoon.record;
    if (!r.heeftVlag(ePersoonVlag::LevenloosGeboren))
        return;
    // The stored words are compared, so a difference in qualifier or precision counts too.
    if (!r.geboorteDatum.isLeeg() && !r.overlijdensDatum.isLeeg() &&
        r.geboorteDatum.waarde() != r.overlijdensDatum.waarde())
        meld(T::levenloos.geboorteOverlijden);
    // Here only the order counts, unlike the comparison of the words above: a baptism before the
    // death is no finding.
    if (!r.doopDatum.isLeeg() && !r.overlijdensDatum.isLeeg() &&
        r.doopDatum.vergelijk(r.overlijdensDatum) > 0)
        meld(T::levenloos.doopOverlijden);
    // The size of the list is taken as it is, so an entry whose person was not found counts as
    // well.
    const auto aantal = [&](qint32 rol, ePersoonVlag handmatig) {
        return db.geefGekoppeldePersonen(r.id, rol, r.heeftVlag(handmatig)).size();
    };
    const std::size_t partners = aantal(1, ePersoonVlag::PartnersHandmatig);
    if (partners == 1)
        meld(T::levenloos.eenPartner);
    else if (partners >= 2)
        meld(T::levenloos.partners);
    const std::size_t kinderen = aantal(3, ePersoonVlag::KinderenHandmatig);
    if (kinderen == 1)
        meld(T::levenloos.eenKind);
    else if (kinderen >= 2)
        meld(T::levenloos.kinderen);
}

namespace {
// The own dates indexed by eEigenDatum.
using EigenDatums = std::array<ClsDatum, 7>;

// Runs the rules in order; the second of an either-or pair only when the first did not fire.
template <std::size_t N>
void pasToe(ClsPersoonControle &c, const EigenDatums &d, const std::array<T::EigenDatumRegel, N> &regels) {
    // If a rule fires, an "anders" rule right after it is skipped and the flag is cleared, so that
    // the skip never reaches past that one rule.
    bool vorigeGevuurd = false;
    for (const T::EigenDatumRegel &regel : regels) {
        if (regel.anders && vorigeGevuurd) {
            vorigeGevuurd = false;
            continue;
        }
        vorigeGevuurd =
            ClsControlePersonen::ligtNa(d[std::size_t(regel.eerste)], d[std::size_t(regel.tweede)]);
        if (vorigeGevuurd)
            c.meld(regel.tekst);
    }
}
} // namespace

void ClsPersoonControle::eigenDatums() {
    const ClsPersoonRecord &r = persoon.record;
    // The order must follow eEigenDatum, since the rules index by it; the last slot holds today.
    EigenDatums d{r.geboorteDatum,    r.doopDatum, r.overlijdensDatum, r.begrafenisDatum, {}, {},
                  ClsDatum::vandaag()};
    const auto zet = [&d](T::eEigenDatum w, ClsDatum waarde) { d[std::size_t(w)] = waarde; };
    pasToe(*this, d, T::naVandaag);
    pasToe(*this, d, T::eigenVolgorde);
    // A baptism date alone does not lead to this read, though it does lead to the one of the death
    // record below, where geboren includes the baptism.
    if (!r.geboorteDatum.isLeeg() || !overleden.isLeeg()) {
        ClsGeboorteRecord geboorte{};
        db.leesGeboorte(persoon, geboorte);
        // The slot must be filled before the table runs, or its rules would compare an empty date.
        zet(T::eEigenDatum::AangifteGeboorte, ClsDatum::vanWaarde(geboorte.aangifteDatum));
        pasToe(*this, d, T::aangifteGeboorte);
    }
    if (!geboren.isLeeg() || !r.overlijdensDatum.isLeeg()) {
        ClsOverlijdenRecord overlijden{};
        db.leesOverlijden(persoon, overlijden);
        zet(T::eEigenDatum::AangifteOverlijden, ClsDatum::vanWaarde(overlijden.aangifteDatum));
        pasToe(*this, d, T::aangifteOverlijden);
    }
}
