// The linked-media list's columns.
#include "windows/nsMateriaallijst.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/ClsVertaaltabel.h"

namespace nsMateriaallijst {

namespace {
// Turns media records into cell texts and captions, and finds where a set of sort keys belongs in
// the media list. Type, folder and name are all cut from the one stored path by onderdelen, and
// celTekst works each cell out anew without keeping anything between calls. positieInLijst takes
// its order from materiaalVolgorde, so its answer holds only while the list is sorted in that
// order.
QString vertaal(const char *t) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(t), true);
}
// Indexed by eKolom, like kMenu below, so a new column needs an entry at the same place in both.
constexpr const char *kKoppen[aantal] = {"Materiaal#", "Type",    "Pad",         "Naam",   "Omschrijving",
                                         "Publiek",    "Bestaand", "Koppelingen", "Grootte"};
constexpr const char *kMenu[aantal] = {"Materiaalnummer", "Type",    "Pad",         "Naam",   "Omschrijving",
                                       "Publiek",         "Bestaand", "Koppelingen", "Grootte"};
} // namespace

Padonderdelen onderdelen(const QString &opgeslagen) {
    const QString pad = nsMateriaalPad::schoon(opgeslagen);
    Padonderdelen d;
    // Without a slash this is -1, so the folder becomes empty and the name is the whole path. A
    // cleaned path "foto/Jan.JPG" gives folder "foto/", name "Jan.JPG" and type ".jpg".
    const qsizetype schuin = pad.lastIndexOf(u'/');
    d.map = pad.left(schuin + 1);
    d.naam = pad.mid(schuin + 1);
    const qsizetype punt = d.naam.lastIndexOf(u'.');
    d.type = punt < 0 ? QString() : nsMateriaalPad::kleineLetters(d.naam.mid(punt));
    return d;
}

QString tekst(const ClsDatabase &db, quint32 id) {
    return id == 0 ? QString() : db.materiaalteksten.geefTekst(id);
}

qint32 publicatiestatus(const ClsDatabase &db, const ClsMateriaalRecord &m) {
    std::vector<ClsMateriaalJoinRecord> links;
    db.materiaalkoppelingen.zoekJoinrecords(m.id, kSoortMateriaal, links);
    // One differing link is enough for 1. A file without links falls through to its own flag, so
    // it gives 0 or 2.
    for (const ClsMateriaalJoinRecord &j : links)
        if (j.publiceren != m.publiceren)
            return 1;
    return m.publiceren != 0 ? 2 : 0;
}

QString publicatietekst(qint32 status) {
    switch (status) {
    case 1:
        return QStringLiteral("- / ") + vinkje;
    case 2:
        return vinkje;
    default:
        return QStringLiteral("-");
    }
}

quint32 aantalKoppelingen(const ClsMateriaalJoinbestand &bestand, quint32 id, qint32 soort) {
    return bestand.aantalJoinrecords(id, soort);
}

QString celTekst(const ClsDatabase &db, const ClsMateriaalRecord &m, qint32 kolom) {
    switch (kolom) {
    case Nummer:
        return QString::number(m.id);
    case Type:
        return onderdelen(tekst(db, m.pad)).type;
    case Pad:
        return onderdelen(tekst(db, m.pad)).map;
    case Naam:
        return onderdelen(tekst(db, m.pad)).naam;
    case Omschrijving:
        return tekst(db, m.omschrijving);
    case Publiek:
        return publicatietekst(publicatiestatus(db, m));
    case Bestaand:
        return nsMateriaalPad::bestaat(tekst(db, m.pad)) ? vinkje : QStringLiteral("-");
    case Koppelingen:
        return QString::number(aantalKoppelingen(db.materiaalkoppelingen, m.id, kSoortMateriaal));
    case Grootte:
        return QString::number(nsMateriaalPad::grootteInKB(tekst(db, m.pad)));
    default:
        return {};
    }
}

QString kopTitel(qint32 kolom) {
    if (kolom < 0 || kolom >= aantal)
        return {};
    return vertaal(kKoppen[kolom]) + (kolom == Grootte ? QStringLiteral(" (kB)") : QString());
}

QString menuTitel(qint32 kolom) {
    return kolom < 0 || kolom >= aantal ? QString() : vertaal(kMenu[kolom]);
}

QString kolomtitel(bool vet, qint32 kolom, const qint32 *sorteerKolommen, int aantalKolommen) {
    int plek = 0;
    // Entries hold the column id + 1 because 0 ends the list. With entries 4, 1, 0 column 0 is
    // found at i = 1, so its caption ends in " (2)".
    for (int i = 0; i < aantalKolommen && sorteerKolommen[i] != 0; ++i)
        if (sorteerKolommen[i] == kolom + 1) {
            plek = i + 1;
            break;
        }
    if (plek == 0)
        return kopTitel(kolom);
    const QString titel = kopTitel(kolom) + QStringLiteral(" (") + QString::number(plek) + u')';
    return vet ? QStringLiteral("<b>") + titel + QStringLiteral("</b>") : titel;
}

qint32 positieInLijst(const ClsDatabase &db, const ClsMateriaalVergelijkRecords::Sleutels &sleutels) {
    const qint32 n = qint32(db.materiaallijst.aantal());
    if (n == 0)
        return -1;
    const ClsMateriaalVergelijkRecords volgorde = db.materiaalVolgorde();
    qint32 laag = 0, hoog = n;
    // Halves the range while keeping two rules: every record before laag comes before the keys,
    // and no record from hoog on does. When the two meet, laag is the first record not before the
    // keys.
    while (laag < hoog) {
        const qint32 midden = laag + (hoog - laag) / 2;
        if (volgorde.kleiner(volgorde.sleutels(*db.materiaallijst[quint32(midden)]), sleutels))
            laag = midden + 1;
        else
            hoog = midden;
    }
    // laag equals n when every record comes before the keys; with 5 records that 5 becomes 4. The
    // row returned is therefore a nearest place and no proof of a match.
    return std::min(laag, n - 1);
}

qint32 positieInLijst(const ClsDatabase &db, const ClsMateriaalRecord &m) {
    return positieInLijst(db, db.materiaalVolgorde().sleutels(m));
}

} // namespace nsMateriaallijst
