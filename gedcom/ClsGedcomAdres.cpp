// Addresses into address facts: RESI with its place and postcode, and ADDR (inside RESI, or
// directly under INDI as an address fact of its own).
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomTagcodes.h"
#include "gedcom/nsGedcomTekst.h"

#include "database/ClsDatabase.h"

using nsGedcomTekst::vertaal;
namespace T = nsGedcomTag;

namespace {
constexpr qint32 codeResi = 114;
constexpr qint32 Adr1 = 3;
constexpr qint32 Adr2 = 4;
constexpr qint32 Addras = 194;
constexpr qint32 Ctryas = 195;
} // namespace

// The fact starts with the RESI line's own value as its street; the lines below it then fill or
// replace fields of the same record, which is stored once they have all been read.
bool ClsGedcom::verwerkResi(ClsPersoon &persoon, qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    ClsFeitRecord feit;
    feit.soort = nsFeitsoort::Adres;
    feit.waarde = bewaar(db->straten, huidigeRegel.waarde);
    leesFeit(feit, {codeResi, nullptr, true, false, nullptr}, [&](qint32 code) {
        const QString &w = huidigeRegel.waarde;
        switch (code) {
        case T::City:
            feit.plaats = bewaar(db->plaatsen, w);
            return true;
        case T::Plac:
            // PLAC only fills a gap, while CITY overwrites, so the city wins whichever of the two
            // comes first.
            if (feit.plaats == 0)
                feit.plaats = bewaar(db->plaatsen, w);
            return true;
        case T::Ctry:
            feit.land = bewaar(db->landen, w);
            return true;
        case T::Post:
            feit.zetPostcode(w);
            return true;
        case T::Phon:
            // The phone number becomes a line of the fact's note, behind its translated label.
            feit.notitie = voegRegelAanNotitieToe(feit.notitie, vertaal("telefoon") + u": "_qs + w, QString());
            return true;
        case T::Addr:
            leesAdres(feit);
            return true;
        default:
            return false;
        }
    });
    voegFeitMetMateriaalToe(persoon.record.id, 0, feit);
    return true;
}

// Expects the ADDR line as the current line and an open database, which both callers check first.
// The street text is copied before leesFeit moves on to the lines below.
void ClsGedcom::leesAdres(ClsFeitRecord &feit) {
    ClsDatabase *db = database();
    QStringList straat = huidigeRegel.waarde.split(u"\r\n"_qs);
    QString postcode, stad;
    leesFeit(feit, {T::Addr, nullptr, false, false, nullptr}, [&](qint32 code) {
        const QString &w = huidigeRegel.waarde;
        switch (code) {
        case Adr1:
        case Adr2:
            straat.append(w);
            return true;
        case T::City:
            stad = w;
            feit.plaats = bewaar(db->plaatsen, w);
            return true;
        case T::Ctry:
            feit.land = bewaar(db->landen, w);
            return true;
        case T::Post:
            postcode = w;
            feit.zetPostcode(w);
            return true;
        case Addras:
            // A sort key is set on a stored street, so the lines gathered so far are stored here,
            // ahead of the final store below.
            feit.waarde = bewaar(db->straten, straat.join(u"\r\n"_qs));
            zetSorteerAls(db->straten, feit.waarde, w);
            return true;
        case T::Placas:
            // The key goes to the place held at this moment, so it depends on the place having
            // been read earlier.
            zetSorteerAls(db->plaatsen, feit.plaats, w);
            return true;
        case Ctryas:
            zetSorteerAls(db->landen, feit.land, w);
            return true;
        default:
            return false;
        }
    });
    // A last line that only repeats the postcode and city (as written by this program's own export)
    // is dropped; every other line of a street of several lines is kept.
    if (straat.size() > 1) {
        // With postcode "1234 AB" and city "Utrecht", the street "Dorpsstraat 1", "1234 AB
        // Utrecht" keeps only its first line: simplified() evens out the double space. A street of
        // one line that equals the city stays.
        const QString laatste = straat.back().simplified();
        const QString beide = (postcode + u' ' + stad).simplified();
        if (!laatste.isEmpty() && (laatste == beide || laatste == postcode.simplified() || laatste == stad.simplified()))
            straat.removeLast();
    }
    const QString tekst = straat.join(u"\r\n"_qs);
    // An ADDR without any text leaves the street that the RESI line gave.
    if (!tekst.isEmpty())
        feit.waarde = bewaar(db->straten, tekst);
}

bool ClsGedcom::verwerkAddr(ClsPersoon &persoon) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    ClsFeitRecord feit;
    feit.soort = nsFeitsoort::Adres;
    leesAdres(feit);
    // The address lines are read for a person without an id too; only the storing is left out.
    if (persoon.record.id != 0)
        db->voegFeitToe(persoon.record.id, eigenaarPersoon, feit, false);
    return true;
}
