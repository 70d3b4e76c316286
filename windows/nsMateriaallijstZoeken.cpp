// The linked-media list's quick search and its counts.
#include "windows/nsMateriaallijstZoeken.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsStringTool.h"
#include "windows/nsMateriaallijst.h"

namespace nsMateriaallijstZoeken {

namespace {
using namespace nsMateriaallijst;
using Sleutels = ClsMateriaalVergelijkRecords::Sleutels;

// Finds the row that the typed search texts lead to and counts the rows that share its value.
// maakProbe fills a blank media record from the edits and turns it into sort keys, zoekRij looks
// those up in the sorted list, and aantalTekst counts onward from the row found. Type, name,
// existence and size are no fields of the record, so for these the list is scanned for a file that
// fits and its path id is borrowed.
QString vertaal(const char *t) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(t), true);
}

// The whole number of the text, or nothing after the error box.
std::optional<qint64> getal(const QString &t) {
    bool goed = false;
    // The whole trimmed text has to be a number that fits 64 bits: " 12 " gives 12, while "12a" or
    // a longer number than fits ends in the error box.
    const qint64 waarde = t.trimmed().toLongLong(&goed);
    if (goed)
        return waarde;
    toonFout(vertaal("Alleen cijfers zijn toegestaan."));
    return std::nullopt;
}

// The path text id of the first record of the list that satisfies the test; 0 for none.
template <typename Test> quint32 eerstePad(const ClsDatabase &db, Test test) {
    const quint32 n = db.materiaallijst.aantal();
    // First means first in the current order of the list, so the same text can lead to another
    // file after a different sort.
    for (quint32 i = 0; i < n; ++i) {
        const ClsMateriaalRecord &m = *db.materiaallijst[i];
        if (test(m))
            return m.pad;
    }
    return 0;
}
} // namespace

Sleutels maakProbe(const ClsDatabase &db, const std::vector<Invoer> &invoer) {
    ClsMateriaalRecord probe;
    // The number of links is not part of the media record, so it waits here until the keys exist.
    std::optional<quint32> koppelingen;
    QString naamTekst, typeTekst;
    // A search without result leaves the path set by an earlier edit in place instead of clearing
    // it.
    const auto zetPad = [&](quint32 pad) {
        if (pad != 0)
            probe.pad = pad;
    };
    for (const Invoer &veld : invoer) {
        const QString &t = veld.tekst;
        switch (veld.kolom) {
        case Nummer:
            if (!t.isEmpty())
                if (const auto v = getal(t))
                    probe.id = quint32(*v);
            break;
        case Type:
            // Kept even when empty, so that a Naam edit later in the row can test both. With type
            // ".jpg" and then name "Jan", the first pass takes the first .jpg file and the second
            // the first .jpg file whose name starts with "Jan"; if there is none, the first choice
            // stands.
            typeTekst = t;
            if (!t.isEmpty())
                zetPad(eerstePad(db, [&](const ClsMateriaalRecord &m) {
                    const Padonderdelen d = onderdelen(tekst(db, m.pad));
                    return d.type.startsWith(t) && (naamTekst.isEmpty() || d.naam.startsWith(naamTekst));
                }));
            break;
        case Pad:
            probe.pad = db.materiaalteksten.zoekAanvulling(t);
            break;
        case Naam:
            naamTekst = t;
            if (!t.isEmpty())
                zetPad(eerstePad(db, [&](const ClsMateriaalRecord &m) {
                    const Padonderdelen d = onderdelen(tekst(db, m.pad));
                    return d.naam.startsWith(t) && (typeTekst.isEmpty() || d.type.startsWith(typeTekst));
                }));
            break;
        case Omschrijving:
            probe.omschrijving = db.materiaalteksten.zoekAanvulling(t);
            break;
        case Publiek:
            // "V" counts as "v"; any other text, an empty one included, asks for the cleared flag.
            probe.publiceren = nsMateriaalPad::kleineLetters(t) == u"v" ? 1 : 0;
            break;
        case Bestaand: {
            const QString k = nsMateriaalPad::kleineLetters(t);
            // Any other text is ignored and leaves the path as it was.
            if (k == u"-" || k == u"v") {
                const bool gewenst = k == u"v";
                zetPad(eerstePad(db, [&](const ClsMateriaalRecord &m) {
                    return nsMateriaalPad::bestaat(tekst(db, m.pad)) == gewenst;
                }));
            }
            break;
        }
        case Koppelingen:
            if (!t.isEmpty())
                if (const auto v = getal(t))
                    koppelingen = quint32(std::max<qint64>(*v, 0));
            break;
        case Grootte:
            if (!t.isEmpty())
                if (const auto v = getal(t))
                    zetPad(eerstePad(db, [&](const ClsMateriaalRecord &m) {
                        // Takes the first file in list order that is large enough, which is not
                        // necessarily the smallest such file.
                        return nsMateriaalPad::grootteInKB(tekst(db, m.pad)) >= *v;
                    }));
            break;
        default:
            break;
        }
    }
    Sleutels s = db.materiaalVolgorde().sleutels(probe);
    // Has to follow the call above, which builds the complete set of keys from the probe; the
    // typed count then replaces the one in that set.
    if (koppelingen)
        s.koppelingen = *koppelingen;
    return s;
}

qint32 zoekRij(const ClsDatabase &db, const std::vector<Invoer> &invoer) {
    return nsMateriaallijst::positieInLijst(db, nsMateriaallijstZoeken::maakProbe(db, invoer));
}

QString aantalTekst(const ClsDatabase &db, qint32 rij, const Invoer &eerste) {
    const qint32 n = qint32(db.materiaallijst.aantal());
    // Also covers the -1 that zoekRij gives for an empty list.
    if (rij < 0 || rij >= n)
        return {};
    const ClsMateriaalRecord &gevonden = *db.materiaallijst[quint32(rij)];
    const auto waarde = [&](const ClsMateriaalRecord &m) -> QString {
        switch (eerste.kolom) {
        case Type: return onderdelen(tekst(db, m.pad)).type;
        case Pad: return onderdelen(tekst(db, m.pad)).map;
        case Naam: return onderdelen(tekst(db, m.pad)).naam;
        case Omschrijving: return tekst(db, m.omschrijving);
        // Serves Publiek; the columns without a count return from the switch below before this
        // value is used.
        default: return QString::number(m.publiceren);
        }
    };
    QString label;
    switch (eerste.kolom) {
    case Type: label = vertaal("Aantal met type") + u' ' + eerste.tekst; break;
    // Folder and description show the value of the row found, while type and name repeat the typed
    // text. The count below compares with the row found in each case.
    case Pad: label = vertaal("Aantal met pad") + u' ' + waarde(gevonden); break;
    case Naam: label = vertaal("Aantal met naam") + u' ' + eerste.tekst; break;
    case Omschrijving: label = vertaal("Aantal met omschrijving") + u' ' + waarde(gevonden); break;
    case Publiek: {
        const QString k = nsMateriaalPad::kleineLetters(eerste.tekst);
        if (k == u"v")
            label = vertaal("Aantal met publiceren wel");
        else if (k == u"-")
            label = vertaal("Aantal met publiceren niet");
        else
            return {};
        break;
    }
    default:
        return {};
    }
    const QString referentie = waarde(gevonden);
    qint32 aantal = 0;
    for (qint32 i = rij; i < n; ++i) {
        // Counts one unbroken run, ignoring case, and stops at the first other value: .jpg, .JPG,
        // .png, .jpg gives 2. It equals the total from this row on only when equal values stand
        // together, as they do when the list is sorted on this column first.
        if (!nsStringTool::isGelijk(waarde(*db.materiaallijst[quint32(i)]), referentie, nsStringTool::kNegeerHoofdletters))
            break;
        ++aantal;
    }
    return label + QStringLiteral(": ") + QString::number(aantal);
}

} // namespace nsMateriaallijstZoeken
