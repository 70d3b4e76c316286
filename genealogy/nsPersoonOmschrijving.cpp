// The one-line description of a person.
#include "genealogy/nsPersoonOmschrijving.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"

namespace {

QString T(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// A date can be filled in and still have no year to show: 0, 16381 and 16382 do not count as
// years. The callers therefore test emptiness and year separately.
bool heeftJaar(ClsDatum d) {
    const int j = d.jaar();
    return !d.isLeeg() && j != 0 && j != 16381 && j != 16382;
}

// Qualifier symbol, sign and year; empty when the date has no usable year.
QString jaarTekst(ClsDatum d) {
    if (!heeftJaar(d))
        return {};
    return d.kwalificatieSymbool() + (d.voorChristus() ? QStringLiteral("-") : QString()) + QString::number(d.jaar());
}

QString levenloosDeel(const ClsPersoonRecord &r) {
    // Takes the first date that is filled in, in the order birth, baptism, death, burial. Which
    // one it was is not shown: a burial in 1850 alone gives ", 1850 levenloos".
    ClsDatum s = !r.geboorteDatum.isLeeg() ? r.geboorteDatum : r.doopDatum;
    if (s.isLeeg())
        s = !r.overlijdensDatum.isLeeg() ? r.overlijdensDatum : r.begrafenisDatum;
    QString deel;
    if (!s.isLeeg()) {
        deel = s.kwalificatieSymbool() + (s.voorChristus() ? QStringLiteral("-") : QString());
        // Without a usable year the qualifier and sign remain and only the number is left out.
        // With no date at all the text is ", levenloos".
        if (heeftJaar(s))
            deel += QString::number(s.jaar()) + u' ';
    }
    return QStringLiteral(", ") + deel + T("levenloos");
}

QString levensDeel(const ClsPersoonRecord &r) {
    // Baptism and burial stand in only when the birth or death date is empty; a filled-in date
    // without a usable year does not bring in the substitute.
    const bool gedoopt = r.geboorteDatum.isLeeg() && !r.doopDatum.isLeeg();
    const bool begraven = r.overlijdensDatum.isLeeg() && !r.begrafenisDatum.isLeeg();
    QString geboren = jaarTekst(gedoopt ? r.doopDatum : r.geboorteDatum);
    QString overleden = jaarTekst(begraven ? r.begrafenisDatum : r.overlijdensDatum);
    // The marks for baptism and burial are added only to a year that exists. Baptism 1850 and
    // death 1920 give ", ~1850-1920"; burial 1920 alone gives ", ovl. []1920".
    if (!geboren.isEmpty() && gedoopt)
        geboren.prepend(u'~');
    if (!overleden.isEmpty() && begraven)
        overleden.prepend(QStringLiteral("[]"));
    if (!geboren.isEmpty() && !overleden.isEmpty())
        return QStringLiteral(", ") + geboren + u'-' + overleden;
    if (!geboren.isEmpty())
        return QStringLiteral(", ") + T("geb.") + u' ' + geboren;
    if (!overleden.isEmpty())
        return QStringLiteral(", ") + T("ovl.") + u' ' + overleden;
    return {};
}

// The letter goes directly before the starting year, as in "x1875". A form that is not listed adds
// no letter, and the years then stand alone.
QString relatieletter(qint32 vorm) {
    switch (vorm) {
    case 0: return T("x");
    case 1: return T("g");
    case 2: return T("s");
    case 3: return T("r");
    case 5: return T("o");
    default: return {};
    }
}

// The person's links read once: whether any partner link exists and how many children may be listed
// (each child read and tested as the children list would, without building and sorting that list).
struct Verwanten {
    bool heeftPartnerkoppeling = false;
    qint32 kinderen = 0;
};

Verwanten telVerwanten(ClsDatabase &db, quint32 id) {
    Verwanten v;
    // Only the person is filled in, so the key asks for the range of that person's links. One pass
    // over it serves both the partner test and the child count.
    ClsKoppelingRecord sleutel;
    sleutel.persoon = id;
    for (const ClsKoppelingRecord &k : db.koppelingen.geefReeks(sleutel)) {
        if (k.KoppelingRol == 1) {
            v.heeftPartnerkoppeling = true;
        } else if (k.KoppelingRol == 3) {
            ClsPersoon kind = db.geefPersoon(k.anderePersoon);
            // The publication test works on the local copy. A child whose id is 0 afterwards is
            // not counted, which also leaves out a child that could not be read.
            db.magPubliceren(kind, true);
            if (kind.recordId() != 0)
                ++v.kinderen;
        }
    }
    return v;
}

// Extends the digest in place, with a comma only after earlier text. An unknown start shows as
// "?". The end appears only when an end date is filled in: "x1875-?" is one without a usable year,
// "x1875" has no end date.
void voegPartnerToe(QString &r, const ClsPersoonKoppeling &p) {
    if (!r.isEmpty())
        r += QStringLiteral(", ");
    r += relatieletter(p.relatievorm);
    const QString begin = jaarTekst(p.begindatum);
    r += begin.isEmpty() ? QStringLiteral("?") : begin;
    if (!p.einddatum.isLeeg()) {
        const QString eind = jaarTekst(p.einddatum);
        r += u'-';
        r += eind.isEmpty() ? QStringLiteral("?") : eind;
    }
}

QString relatiesDeel(ClsDatabase &db, const ClsPersoon &persoon) {
    const quint32 id = persoon.recordId();
    const Verwanten verwanten = telVerwanten(db, id);
    QString r;
    // The partner list is fetched only if the first pass saw a partner link, which spares persons
    // without partners that look-up.
    if (verwanten.heeftPartnerkoppeling) {
        const bool handmatig = persoon.record.heeftVlag(ePersoonVlag::PartnersHandmatig);
        for (const ClsPersoonKoppeling &p : db.geefGekoppeldePersonen(id, 1, handmatig ? 1 : 0))
            voegPartnerToe(r, p);
    }
    if (verwanten.kinderen > 0) {
        if (!r.isEmpty())
            r += QStringLiteral(", ");
        r += QString::number(verwanten.kinderen);
        r += T("k");
    }
    // Tested on the text and not on the links, so that no empty brackets appear when the partner
    // list yields nothing and no child counts.
    if (r.isEmpty())
        return {};
    return QStringLiteral(" (") + r + QStringLiteral(") ");
}

} // namespace

// Joins name, age, life dates and relations in that order. Each later part brings its own leading
// separator or is empty, so the parts can simply be appended. The stillborn text replaces the
// years of birth and death.
QString maakPersoonOmschrijving(ClsDatabase &db, const ClsPersoon &persoon, bool achternaamEerst,
                                bool leeftijdInJaren) {
    if (persoon.recordId() == 0)
        return {};
    const ClsPersoonRecord &r = persoon.record;
    QString tekst = db.naamVanPersoon(persoon, 0, achternaamEerst);
    const QString leeftijd = ClsPersoonRecord::leeftijd(r, leeftijdInJaren);
    if (!leeftijd.isEmpty())
        tekst += QStringLiteral(", ") + leeftijd;
    tekst += r.isLevenloosGeboren() ? levenloosDeel(r) : levensDeel(r);
    return tekst + relatiesDeel(db, persoon);
}

// Copies the fields as they stand and applies no publication test itself. A caller that needs
// masking must pass a person that has already been through it, as the grid cells do.
nsLijstHelper::Persoon alsLijstPersoon(const ClsPersoon &persoon) {
    nsLijstHelper::Persoon uit;
    uit.id = persoon.recordId();
    uit.geslacht = persoon.record.geslacht;
    uit.vlaggen = persoon.record.vlaggen;
    uit.eigenKleur = persoon.record.kleur;
    uit.aantalMatches = persoon.record.aantalMatches;
    uit.stamboomstatus = persoon.nummerStatus;
    return uit;
}

nsLijstHelper::Koppeling alsLijstKoppeling(const ClsKoppelingRecord &koppeling) {
    nsLijstHelper::Koppeling uit;
    uit.relatieId = koppeling.relatieId;
    // The role is narrowed to 16 unsigned bits for the list's type; the other fields are passed on
    // without a cast.
    uit.rol = quint16(koppeling.KoppelingRol);
    uit.zekerheid = koppeling.zekerheid;
    uit.soort = koppeling.Koppelingsoort;
    return uit;
}
