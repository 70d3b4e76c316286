// The GEDCOM writer's header (HEAD) and submitter (SUBM) records.
#include "ClsGedcomExport.h"

#include "dates/ClsTijd.h"
#include "foundation/ClsVersie.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsWebadressen.h"
#include "nsGedcomTekst.h"
#include "settings/nsVoorkeurenScherm.h"

// With the test mode on, version, date and time are constants, so two exports with the same
// settings give the same header; otherwise they come from the program and the clock.
void ClsGedcomExport::schrijfHeader() {
    const bool test = nsKwendel::testmodusActief;
    schrijfRegel(0, u"0 HEAD");
    schrijfRegel(1, u"1 SOUR KWENDEL");
    schrijfWaarde(2, u"2 VERS "_qs + (test ? u"0.0"_qs : ClsVersie::vanProgramma().alsWeergave(u"-"_qs)),
                  true);
    schrijfRegel(2, u"2 NAME Kwendel");
    schrijfRegel(2, u"2 CORP Rudizaduv Kwendel");
    schrijfWaarde(3, u"3 ADDR "_qs + nsWebadressen::site, true);
    if (test) {
        schrijfRegel(1, u"1 DATE 11 DEC 1582");
        schrijfRegel(2, u"2 TIME 01:23:45");
    } else {
        schrijfDatum(1, ClsDatum::vandaag());
        const QString tijd = ClsTijd::nu().alsTekst(2);
        // An empty time text leaves the line out, so that no TIME stands without a value.
        if (!tijd.isEmpty())
            schrijfRegel(2, u"2 TIME "_qs + tijd);
    }
    // Points to the record that schrijfInzender opens; both must use the same id.
    schrijfRegel(1, u"1 SUBM @SUBM1@");
    schrijfRegel(1, u"1 GEDC");
    schrijfRegel(2, nsInstellingen::PreferencesGedcom::ExportAs551 ? u"2 VERS 5.5.1" : u"2 VERS 5.5");
    schrijfRegel(2, u"2 FORM LINEAGE-LINKED");
    static const char16_t *const karaktersets[] = {u"ASCII", u"ANSEL",   u"ANSI",   u"UTF-8",
                                                   u"UTF-8", u"UNICODE", u"UNICODE"};
    // The table has seven names, 0 to 6; a value outside it, such as -1 or 7, falls back to 3,
    // UTF-8. A longer table needs a wider check here.
    const qint32 set = m_karakterset >= 0 && m_karakterset <= 6 ? m_karakterset : 3;
    schrijfRegel(1, u"1 CHAR "_qs + QString::fromUtf16(karaktersets[set]));
}

void ClsGedcomExport::schrijfInzender() {
    namespace U = nsInstellingen::PreferencesUser;
    namespace G = nsInstellingen::PreferencesGedcom;
    schrijfRegel(0, u"0 @SUBM1@ SUBM");
    schrijfWaarde(1, u"1 NAME "_qs + (U::Name.isEmpty() ? nsGedcomTekst::vertaal("Onbekend") : U::Name), true);
    // Tells whether a level 1 ADDR exists for the level 2 parts to hang under. The street must
    // come first, because it opens its ADDR without asking.
    bool adresOpen = false;
    // A part below the address opens a bare ADDR line first when no street did.
    const auto onderAdres = [&](const QString &waarde, const char16_t *tag) {
        if (waarde.isEmpty())
            return;
        if (!adresOpen)
            schrijfRegel(1, u"1 ADDR");
        schrijfWaarde(2, u"2 "_qs + QString::fromUtf16(tag) + u' ' + waarde, true);
        adresOpen = true;
    };
    if (!U::Street.isEmpty()) {
        schrijfWaarde(1, u"1 ADDR "_qs + U::Street, true);
        adresOpen = true;
    }
    onderAdres(U::Zip, u"POST");
    onderAdres(U::Place, u"CITY");
    if (!U::County.isEmpty()) {
        // The county continues an open address or else opens it: after a zip alone the lines are
        // ADDR, POST, CONT; with nothing before it, one ADDR with the county as its value.
        schrijfWaarde(adresOpen ? 2 : 1, (adresOpen ? u"2 CONT "_qs : u"1 ADDR "_qs) + U::County, true);
        adresOpen = true;
    }
    onderAdres(U::Land, u"CTRY");
    if (!U::Telephone.isEmpty())
        schrijfWaarde(1, u"1 PHON "_qs + U::Telephone, true);
    const auto nieuwerTag = [&](const QString &waarde, const char16_t *tag, const char16_t *prive) {
        if (waarde.isEmpty())
            return;
        // These tags exist from 5.5.1 on. A 5.5 file gets the underscore form, and only with
        // private tags on; else the value is left out.
        if (G::ExportAs551)
            schrijfWaarde(1, u"1 "_qs + QString::fromUtf16(tag) + u' ' + waarde, true);
        else if (m_priveTags)
            schrijfWaarde(1, u"1 "_qs + QString::fromUtf16(prive) + u' ' + waarde, true);
    };
    nieuwerTag(U::Fax, u"FAX", u"_FAX");
    nieuwerTag(U::Email, u"EMAIL", u"_EMAI");
    nieuwerTag(U::WWW, u"WWW", u"_WWW");
}
