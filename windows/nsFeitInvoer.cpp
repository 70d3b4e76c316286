// The fact dialog's rules without its widgets.
#include "windows/nsFeitInvoer.h"

#include "windows/nsFeitsoorten.h"

#include "dates/ClsDatum.h"
#include "foundation/nsStringTool.h"
#include "storage/AlleenLezenModus.h"
#include "storage/ClsBestandMetTekstrecords.h"

namespace nsFeitInvoer {

// Holds the decisions of the fact dialog apart from its widgets and turns the typed texts into a
// record. heeftInhoud, ontbreektCategorie and sluitResultaat only judge the input or the closing,
// while leesIn does the writing. It stores most texts through bewaarTekst, so the record receives
// their ids instead of the strings. zonderRand is the shared trimming step, which keeps the
// category check and the storing in agreement on what counts as empty.
bool heeftInhoud(const ClsFeitInvoer &i) {
    for (const QString *t : {&i.van, &i.tot, &i.bron, &i.straat, &i.postcode, &i.plaats, &i.land, &i.opmAdres,
                             &i.religie, &i.opmReligie, &i.opmOverig})
        if (!t->isEmpty())
            return true;
    return false;
}

QString kaartZoektekst(const QString &straat, const QString &postcode, const QString &plaats, const QString &land) {
    // Without this test four empty parts would still give three spaces. With only the place
    // "Delft" filled in, the result has two spaces before it and one behind.
    if (straat.isEmpty() && postcode.isEmpty() && plaats.isEmpty() && land.isEmpty())
        return {};
    return straat + u' ' + postcode + u' ' + plaats + u' ' + land;
}

QString zonderRand(const QString &tekst) {
    qsizetype begin = 0;
    qsizetype eind = tekst.size();
    // Everything up to code 0x20 goes, tabs and line breaks included, but a non-breaking space
    // stays. In a text of blanks only, begin reaches eind, the second loop does not run and the
    // result is empty.
    while (begin < eind && tekst.at(begin).unicode() <= u' ')
        ++begin;
    while (eind > begin && tekst.at(eind - 1).unicode() <= u' ')
        --eind;
    return tekst.mid(begin, eind - begin);
}

quint32 bewaarTekst(ClsBestandMetTekstrecords *tabel, const QString &tekst) {
    const QString t = zonderRand(tekst);
    if (!tabel || t.isEmpty())
        return 0;
    return tabel->bewaarTekstrecord(0, t, true);
}

qint32 categoriePositie(QStringList &lijst, const QString &tekst) {
    // The whole list is searched for an equal entry before the sorted place is sought, so a match
    // is found even when the list is not in order.
    for (qsizetype i = 0; i < lijst.size(); ++i)
        if (nsStringTool::vergelijk(lijst.at(i), tekst, nsStringTool::kNegeerHoofdletters) == 0)
            return qint32(i);
    qsizetype plaats = 0;
    while (plaats < lijst.size() && nsStringTool::vergelijk(lijst.at(plaats), tekst, nsStringTool::kNegeerHoofdletters) < 0)
        ++plaats;
    // This changes the caller's list and moves later entries up one position. "School" put into
    // "Hobby", "Sport" lands at 1.
    lijst.insert(plaats, tekst);
    return qint32(plaats);
}

int sluitResultaat(bool volgende) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 2;
    return volgende ? 4 : 1;
}

bool ontbreektCategorie(const ClsFeitInvoer &invoer) {
    // Trimmed as in bewaarTekst, so a category that passes is not dropped there as empty.
    return invoer.positie == nsFeitsoorten::positieOverig && zonderRand(invoer.categorie).isEmpty();
}

void leesIn(const ClsFeitInvoer &i, ClsFeitDialoogRecord &r, ClsDatabase *db, QStringList &categorieen) {
    using namespace nsFeitsoort;
    const auto tabel = [db](const char16_t *alias) { return nsFeitsoorten::tabel(db, QString::fromUtf16(alias)); };
    // Cleared first, so that a position from an earlier category fact does not linger when another
    // kind is chosen.
    r.categorieIndex = 0;
    // With position -1 the kind already in the record stays and decides the branch taken below.
    if (i.positie >= 0 && i.positie < nsFeitsoorten::aantal)
        r.soort = nsFeitsoorten::codeVanPositie(i.positie);
    r.begindatum = ClsDatum::leesTekst(i.van, true).waarde();
    r.einddatum = ClsDatum::leesTekst(i.tot, true).waarde();
    r.bron = bewaarTekst(tabel(u"Bron"), i.bron);
    r.zetKeuzes(i.keuzes);
    switch (r.soort) {
    case Adres:
        r.waarde = bewaarTekst(tabel(u"Straat"), i.straat);
        // The postcode is kept in the record as trimmed text and not as an id from a table.
        r.zetPostcode(zonderRand(i.postcode));
        r.plaats = bewaarTekst(tabel(u"Plaats"), i.plaats);
        r.land = bewaarTekst(tabel(u"Land"), i.land);
        r.notitie = bewaarTekst(tabel(u"Notitie"), i.opmAdres);
        break;
    case Beroep:
        // The one-text page serves several kinds, so i.religie holds the occupation here. Religion
        // below and the kinds in the default branch read the same two inputs, each into its own
        // table.
        r.beroep = bewaarTekst(tabel(u"Beroep"), i.religie);
        r.notitie = bewaarTekst(tabel(u"Notitie"), i.opmReligie);
        break;
    case Religie:
        r.religie = bewaarTekst(tabel(u"Religie"), i.religie);
        r.notitie = bewaarTekst(tabel(u"Notitie"), i.opmReligie);
        break;
    case Categorie:
        r.waarde = bewaarTekst(tabel(u"Categorie"), i.categorie);
        r.notitie = bewaarTekst(tabel(u"Notitie"), i.opmOverig);
        // The position refers to the list after a possible insertion, so the caller must go on
        // using this same list.
        r.categorieIndex = categoriePositie(categorieen, i.categorie);
        break;
    default: // the kinds 4 to 10 keep their text in a table of their own; other codes write nothing
        if (const QString alias = nsFeitsoorten::hoofdtabelVanCode(r.soort); !alias.isEmpty()) {
            r.waarde = bewaarTekst(nsFeitsoorten::tabel(db, alias), i.religie);
            r.notitie = bewaarTekst(tabel(u"Notitie"), i.opmReligie);
        }
        break;
    }
}
} // namespace nsFeitInvoer
