// The fact texts and orders that read the text tables of a tree.
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ClsFeitVergelijkRecord.h"

#include "dates/ClsDatum.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsStringTool.h"
#include "foundation/nsStringToolLinks.h"

namespace {
using namespace nsFeitsoort;

// The kinds' names before translation, by code; kind 3 has none of its own.
const char *const soortnamen[] = {"Adres",          "Beroep",    "Religie",   nullptr, "Functie", "Heerlijkheid",
                                  "Onderscheiding", "Opleiding", "Predikaat", "Titel", "Vermelding"};

QString html(const QString &tekst) {
    return nsStringTool::alsHtml(tekst, 0, true, true);
}

// The text of an id, following sort-as when asked; empty for id 0, an unknown id or no table.
QString tekst(const ClsBestandMetTekstrecords *tabel, quint32 id, bool sorteerAls = false) {
    if (!tabel || id == 0)
        return {};
    return tabel->geefTekst(id, nullptr, sorteerAls);
}

// maakLinksKlikbaar changes the raw text in place and html() then converts the result, links
// included, so the order of the two steps matters.
QString linkTekst(const ClsBestandMetTekstrecords *tabel, quint32 id) {
    if (id == 0)
        return {};
    QString t = tekst(tabel, id);
    nsStringTool::maakLinksKlikbaar(t);
    return html(t);
}

// Three-way: the sort texts of the two ids in one table, natural order, case ignored.
int vergelijkTeksten(const ClsBestandMetTekstrecords *tabel, quint32 a, quint32 b) {
    // The same id is the same text, so the table is not read. Different ids can still give 0, for
    // instance when their texts differ only in case; the caller then goes on to its next field.
    if (a == b)
        return 0;
    return nsStringTool::vergelijk(tekst(tabel, a, true), tekst(tabel, b, true), nsStringTool::kNegeerHoofdletters);
}

// The kind of a alone picks the tables and fields, also for b. The caller gets here only once the
// kinds are equal or their names compare equal.
int vergelijkInhoud(const ClsFeitRecord &a, const ClsFeitRecord &b, const ClsDatabase &db) {
    switch (a.soort) {
    case Adres:
        // Street, place, country, each only when the one before ties. The postcode takes no part:
        // addresses that differ only there go on to the note and the source.
        if (int c = vergelijkTeksten(&db.straten, a.waarde, b.waarde))
            return c;
        if (int c = vergelijkTeksten(&db.plaatsen, a.plaats, b.plaats))
            return c;
        return vergelijkTeksten(&db.landen, a.land, b.land);
    case Beroep:
        return vergelijkTeksten(&db.beroepen, a.beroep, b.beroep);
    case Religie:
        return vergelijkTeksten(&db.religies, a.religie, b.religie);
    default:
        if (a.soort >= Functie && a.soort <= Vermelding)
            return vergelijkTeksten(nsFeitTeksten::waardetabel(db, a.soort), a.waarde, b.waarde);
        // A category ends here too: its one text is its name, which has been compared as the
        // kind's name by then.
        return 0;
    }
}
} // namespace

const ClsBestandMetTekstrecords *nsFeitTeksten::waardetabel(const ClsDatabase &db, qint32 soort) {
    switch (soort) {
    case Adres: return &db.straten;
    case Categorie: return &db.categorieen;
    case Functie: return &db.functies;
    case Heerlijkheid: return &db.heerlijkheden;
    case Onderscheiding: return &db.onderscheidingen;
    case Opleiding: return &db.opleidingen;
    case Predikaat: return &db.predikaten;
    case Titel: return &db.titels;
    case Vermelding: return &db.vermeldingen;
    // Beroep and Religie get null because their ids are in `beroep` and `religie`, not in
    // `waarde`.
    default: return nullptr;
    }
}

QString nsFeitTeksten::soortAlsTekst(const ClsFeitRecord &f, const ClsDatabase *db) {
    if (f.soort == Categorie)
        return db ? tekst(&db->categorieen, f.waarde) : QString();
    // Keeps the kind a valid index into soortnamen, whose 11 entries run from 0 to 10.
    if (f.soort < Adres || f.soort > Vermelding)
        return {};
    return ClsVertaaltabel::vertaal(QString::fromUtf8(soortnamen[f.soort]), true);
}

QString nsFeitTeksten::omschrijving(const ClsFeitRecord &f, const ClsDatabase *db) {
    if (!db)
        return {};
    QString t;
    switch (f.soort) {
    case Adres: {
        // Each part brings its own separator, and the final chop takes the last one off:
        // "Kerkstraat, Utrecht, " becomes "Kerkstraat, Utrecht". With no parts at all the text
        // stays empty, as chop does nothing to an empty string.
        const auto deel = [&t](const QString &s) { t += s + QStringLiteral(", "); };
        if (f.waarde != 0)
            deel(tekst(&db->straten, f.waarde));
        if (f.postcode[0] != 0)
            deel(f.postcodeAlsTekst());
        if (f.plaats != 0)
            deel(tekst(&db->plaatsen, f.plaats));
        if (f.land != 0)
            deel(tekst(&db->landen, f.land));
        t.chop(2);
        break;
    }
    case Beroep: t = tekst(&db->beroepen, f.beroep); break;
    case Religie: t = tekst(&db->religies, f.religie); break;
    // Nothing to describe: soortAlsTekst already gives the category's text.
    case Categorie: break;
    default:
        if (f.soort >= Functie && f.soort <= Vermelding)
            t = tekst(waardetabel(*db, f.soort), f.waarde);
    }
    return html(t);
}

QString nsFeitTeksten::bronAlsTekst(const ClsFeitRecord &f, const ClsDatabase *db) {
    return db ? linkTekst(&db->bronnen, f.bron) : QString();
}

QString nsFeitTeksten::notitieAlsTekst(const ClsFeitRecord &f, const ClsDatabase *db) {
    return db ? linkTekst(&db->notities, f.notitie) : QString();
}

// The four members below look their ids up in the active tree, whichever tree the record came
// from; with no active tree the texts are empty. For another tree, call the nsFeitTeksten
// functions with that tree.
QString ClsFeitRecord::soortAlsTekst() const {
    return nsFeitTeksten::soortAlsTekst(*this, actieveDatabase.load());
}
QString ClsFeitRecord::omschrijving() const {
    return nsFeitTeksten::omschrijving(*this, actieveDatabase.load());
}
QString ClsFeitRecord::bronAlsTekst() const {
    return nsFeitTeksten::bronAlsTekst(*this, actieveDatabase.load());
}
QString ClsFeitRecord::notitieAlsTekst() const {
    return nsFeitTeksten::notitieAlsTekst(*this, actieveDatabase.load());
}

bool ClsFeitVergelijkRecord::operator()(const ClsFeitRecord &a, const ClsFeitRecord &b) const {
    const bool aCategorie = a.soort == Categorie;
    if (aCategorie != (b.soort == Categorie))
        return !aCategorie;
    // Two facts of one ordinary kind skip the name look-up. Categories share a kind but each has
    // its own name, so they are compared every time.
    if (a.soort != b.soort || aCategorie) {
        const int c = nsStringTool::vergelijk(nsFeitTeksten::soortAlsTekst(a, m_db),
                                              nsFeitTeksten::soortAlsTekst(b, m_db), nsStringTool::kNegeerHoofdletters);
        if (c != 0)
            return c < 0;
    }
    const auto eerste = [](const ClsFeitRecord &f) { return ClsDatum::vanWaarde(f.begindatum ? f.begindatum : f.einddatum); };
    if (const qint16 c = eerste(a).vergelijk(eerste(b)))
        return c < 0;
    // Taken once per comparison, so that both facts are measured against the same day. With equal
    // starts in 1900, a fact that ended in 1950 comes before one without an end, which counts as
    // lasting until today.
    const ClsDatum vandaag = ClsDatum::vandaag();
    const auto tweede = [&](const ClsFeitRecord &f) { return f.einddatum ? ClsDatum::vanWaarde(f.einddatum) : vandaag; };
    if (const qint16 c = tweede(a).vergelijk(tweede(b)))
        return c < 0;
    if (m_db) {
        if (int c = vergelijkInhoud(a, b, *m_db))
            return c < 0;
        if (int c = vergelijkTeksten(&m_db->notities, a.notitie, b.notitie))
            return c < 0;
        if (int c = vergelijkTeksten(&m_db->bronnen, a.bron, b.bron))
            return c < 0;
    }
    // Without the slot number, facts that tie on everything give false both ways and so count as
    // equivalent.
    return m_metRecordnummer && a.recordnummer < b.recordnummer;
}

// No date stands in for a missing one here, so of two facts starting in 1900 the one without an
// end comes before the one that ended in 1950, the reverse of ClsFeitVergelijkRecord.
bool ClsFeitVergelijkDatum::operator()(const ClsFeitRecord &a, const ClsFeitRecord &b) const {
    if (const qint16 c = ClsDatum::vanWaarde(a.begindatum).vergelijk(ClsDatum::vanWaarde(b.begindatum)))
        return c < 0;
    if (const qint16 c = ClsDatum::vanWaarde(a.einddatum).vergelijk(ClsDatum::vanWaarde(b.einddatum)))
        return c < 0;
    return a.recordnummer < b.recordnummer;
}

// The comparer keeps a pointer to this database and must not be used after it is gone.
ClsDatabase::Vergelijker<ClsFeitRecord> ClsDatabase::feitVolgorde() const {
    return ClsFeitVergelijkRecord(this, true);
}
