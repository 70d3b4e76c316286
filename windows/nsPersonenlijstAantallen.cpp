// The run of persons that share the found person's value of the first sort column.
#include "windows/nsPersonenlijstAantallen.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsStringTool.h"
#include "windows/nsPersonenlijstKolommen.h"

namespace {

using namespace nsPersonenlijstKolommen;

// Counts the neighbouring persons in the list that share the found person's value and puts that
// count behind a label. statistiek turns the sort column into a label and a kind of comparison,
// ClsGelijk keeps the found person's value and tests one list position against it, and aantalTekst
// walks up and then down from the found position until that test fails. Only the unbroken run
// counts, so the figure is a total for the value only while the list is sorted on that same
// column.
enum class eSoort { Tekst, Plaats, Alles, Niets };

struct Statistiek {
    const char *label = nullptr;
    eSoort soort = eSoort::Niets;
};

Statistiek statistiek(qint32 k) {
    switch (k) {
    case Tussenvoegsel:
        return {"Aantal met tussenvoegsel", eSoort::Tekst};
    case Achternaam:
        return {"Aantal met naam", eSoort::Tekst};
    case Voornaam:
        return {"Aantal met voornaam", eSoort::Tekst};
    case Roepnaam:
        return {"Aantal met roepnaam", eSoort::Tekst};
    case PlaatsGeboren:
        return {"Aantal geboren in", eSoort::Plaats};
    case PlaatsOverleden:
        return {"Aantal overleden in", eSoort::Plaats};
    case Code:
        return {"Aantal met code", eSoort::Tekst};
    case Geboren:
    case Leeg6:
    case Overleden:
    case Leeg9:
    case Gewijzigd:
    case Intern:
        return {nullptr, eSoort::Niets};
    default:
        return {nullptr, eSoort::Alles}; // 10, 11, 13 and every id above 15
    }
}

// The text table and the field of a text column.
const ClsBestandMetTekstrecords &tabel(const ClsDatabase &db, qint32 k) {
    switch (k) {
    case Tussenvoegsel:
        return db.tussenvoegsels;
    case Achternaam:
        return db.achternamen;
    case Code:
        return db.codes;
    case PlaatsGeboren:
    case PlaatsOverleden:
        return db.plaatsen;
    // Voornaam and Roepnaam both end up here: first names and call names share one text table.
    default:
        return db.voornamen;
    }
}

quint32 tekstveld(const ClsPersoonRecord &r, qint32 k) {
    switch (k) {
    case Tussenvoegsel:
        return r.tussenvoegsel;
    case Achternaam:
        return r.achternaam;
    case Voornaam:
        return r.voornamen;
    case Roepnaam:
        return r.roepnaam;
    default:
        return r.code;
    }
}

// The first place of the column, else its second (birth else baptism, death else burial).
quint32 plaats(const ClsPersoonRecord &r, qint32 k, bool eerste) {
    if (k == PlaatsGeboren)
        return eerste ? r.geboortePlaats : r.doopPlaats;
    return eerste ? r.overlijdensPlaats : r.begrafenisPlaats;
}

quint32 referentieplaats(const ClsPersoonRecord &r, qint32 k) {
    return plaats(r, k, true) != 0 ? plaats(r, k, true) : plaats(r, k, false);
}

// Compares rows with the reference value; the reference's sort-as text is looked up once.
class ClsGelijk {
public:
    ClsGelijk(const ClsDatabase &db, qint32 k, const ClsPersoonRecord &referentie)
        : m_db(db), m_k(k), m_soort(statistiek(k).soort), m_tabel(tabel(db, k)) {
        // For a place column this is the baptism or burial place when the birth or death place is
        // empty, the same fallback the rows get.
        const quint32 id = m_soort == eSoort::Plaats ? referentieplaats(referentie, k) : tekstveld(referentie, k);
        m_referentie = m_tabel.geefTekst(id, nullptr, true);
    }
    bool operator()(qint32 positie) const {
        const ClsPersoonRecord &r = m_db.personenlijst[quint32(positie)]->record;
        switch (m_soort) {
        case eSoort::Alles:
            return true;
        case eSoort::Niets:
            return false;
        case eSoort::Tekst:
            return zelfde(tekstveld(r, m_k));
        case eSoort::Plaats:
            // A filled first place decides alone: someone born in Delft and baptised in Leiden
            // does not count for Leiden.
            if (plaats(r, m_k, true) != 0)
                return zelfde(plaats(r, m_k, true));
            if (plaats(r, m_k, false) != 0)
                return zelfde(plaats(r, m_k, false));
            return true; // neither place: counts with the run it stands in
        }
        return false;
    }

private:
    bool zelfde(quint32 id) const {
        // A person without a value never joins a run, not even the found person itself.
        if (id == 0)
            return false;
        const QString tekst = m_tabel.geefTekst(id, nullptr, true);
        return nsStringTool::vergelijk(tekst, m_referentie, nsStringTool::kNegeerHoofdletters) == 0;
    }

    const ClsDatabase &m_db;
    qint32 m_k;
    eSoort m_soort;
    const ClsBestandMetTekstrecords &m_tabel;
    QString m_referentie;
};

} // namespace

QString nsPersonenlijstAantallen::aantalTekst(const ClsDatabase &db, qint32 r, qint32 k) {
    const qint32 n = qint32(db.personenlijst.aantal());
    if (r < 0 || r >= n)
        return {}; // an empty list: nothing to show
    const Statistiek s = statistiek(k);
    const ClsPersoonRecord &referentie = db.personenlijst[quint32(r)]->record;
    QString tekst;
    if (s.label) {
        // The label shows the person's own text, while the count compares sort-as texts, so the
        // run can include other spellings.
        const quint32 id = s.soort == eSoort::Plaats ? referentieplaats(referentie, k) : tekstveld(referentie, k);
        tekst = ClsVertaaltabel::vertaal(QString::fromLatin1(s.label), true) + QStringLiteral(" ") +
                (id == 0 ? QString() : tabel(db, k).geefTekst(id));
    }
    const ClsGelijk gelijk(db, k, referentie);
    // With matches at positions 2 to 4 and r = 3, start goes 3, 2, 1 and is put back to 2; the
    // count then covers 2, 3 and 4 and gives ": 3".
    qint32 start = r;
    while (start >= 0 && gelijk(start))
        --start;
    ++start;
    // When the found person fails its own test, start has become r + 1, which lies past the end if
    // that person is the last one.
    if (start >= n)
        return tekst;
    qint32 aantal = 0;
    while (start + aantal < n && gelijk(start + aantal))
        ++aantal;
    if (aantal > 0)
        tekst += QStringLiteral(": ") + QString::number(aantal);
    return tekst;
}
