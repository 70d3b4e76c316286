// The media-list order by the chosen columns.
#include "database/ClsMateriaalVergelijkRecords.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"

#include "foundation/nsBestand.h"
#include "foundation/nsStringTool.h"
#include "platform/nsCollatie.h"
#include "settings/nsLijstkolommen.h"

#include <algorithm>
#include <numeric>

namespace {
// Takes the first nine numbers, so the setting must hold at least that many. The copy keeps one
// sort's order fixed when the settings change meanwhile.
ClsMateriaalVergelijkRecords::Kolommen kolommenUitInstellingen() {
    ClsMateriaalVergelijkRecords::Kolommen k{};
    std::copy_n(nsProgrammaSettings::MaterialList::ColumnSort.begin(), k.size(), k.begin());
    return k;
}

// -1, 0 or 1 for a before, equal to, after b.
template <typename T> int drieweg(const T &a, const T &b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
int tekst(const QString &a, const QString &b) {
    return nsStringTool::vergelijk(a, b, nsStringTool::kNegeerHoofdletters);
}
} // namespace

ClsMateriaalVergelijkRecords::ClsMateriaalVergelijkRecords(const ClsDatabase &db)
    : ClsMateriaalVergelijkRecords(db, kolommenUitInstellingen()) {}

ClsMateriaalVergelijkRecords::ClsMateriaalVergelijkRecords(const ClsDatabase &db, const Kolommen &kolommen)
    : m_db(db), m_kolommen(kolommen) {}

// Fills just what the chosen columns compare and leaves the rest at its defaults, so both
// arguments of kleiner must come from an object with the same columns.
ClsMateriaalVergelijkRecords::Sleutels ClsMateriaalVergelijkRecords::sleutels(const ClsMateriaalRecord &r) const {
    Sleutels s;
    s.id = r.id;
    s.publiceren = r.publiceren;
    bool teksten = false, schijf = false;
    for (qint32 k : m_kolommen) {
        // Column 1, the id, ends the list as 0 does: ids settle the order in the end anyway, so
        // columns after it could not matter.
        if (k == 0 || k == 1)
            break;
        teksten = teksten || (k >= 2 && k <= 5);
        schijf = schijf || k == 7 || k == 9;
        if (k == 8)
            s.koppelingen = m_db.materiaalkoppelingen.aantalJoinrecords(r.id, 5);
    }
    // The disk columns need the path too, so this returns early only if neither group is chosen.
    if (!teksten && !schijf)
        return s;
    const QString pad = nsBestand::naarBackslashes(m_db.materiaalteksten.geefTekst(r.pad));
    s.naam = nsBestand::bestandsnaamUitPad(pad);
    // The folder is what precedes the file name: for "foto\a\Jan.JPG" the name is "Jan.JPG", the
    // folder "foto\a\" and the extension ".jpg", dot included. A name without a dot has an empty
    // extension.
    s.map = pad.left(pad.size() - s.naam.size());
    const qsizetype punt = s.naam.lastIndexOf(u'.');
    s.extensie = punt >= 0 ? s.naam.mid(punt).toLower() : QString();
    s.omschrijving = m_db.materiaalteksten.geefTekst(r.omschrijving);
    if (schijf) {
        const QString volledig = nsMateriaalPad::opSchijf(pad);
        s.bestaat = nsMateriaalPad::isGewoonBestand(volledig);
        // A missing file counts as 0, so it sorts with the empty files on size.
        s.grootte = s.bestaat ? nsBestand::bestandsgrootteInKB(volledig) : 0;
    }
    return s;
}

namespace {
// The order of the columns, with the text columns (2 to 5) compared by `tekst(kolom)`.
template <typename Tekst>
bool kleinerVolgens(const ClsMateriaalVergelijkRecords::Kolommen &kolommen,
                    const ClsMateriaalVergelijkRecords::Sleutels &a, const ClsMateriaalVergelijkRecords::Sleutels &b,
                    Tekst tekst) {
    for (qint32 k : kolommen) {
        if (k == 0 || k == 1)
            break;
        // r stays 0 on a tie or an unknown column number, and the next column decides.
        int r = 0;
        switch (k) {
        case 2: case 3: case 4: case 5: r = tekst(k); break;
        case 6: r = a.publiceren == b.publiceren ? 0 : (a.publiceren == 0 ? -1 : 1); break;
        case 7: r = drieweg(a.bestaat, b.bestaat); break;
        case 8: r = drieweg(a.koppelingen, b.koppelingen); break;
        case 9: r = drieweg(a.grootte, b.grootte); break;
        default: break;
        }
        if (r != 0)
            return r < 0;
    }
    // std::sort does not keep the order of equal elements; distinct ids make the outcome definite.
    return a.id < b.id;
}

const QString &tekstVan(const ClsMateriaalVergelijkRecords::Sleutels &s, qint32 kolom) {
    switch (kolom) {
    case 2: return s.extensie;
    case 3: return s.map;
    case 4: return s.naam;
    default: return s.omschrijving;
    }
}
} // namespace

bool ClsMateriaalVergelijkRecords::kleiner(const Sleutels &a, const Sleutels &b) const {
    return kleinerVolgens(m_kolommen, a, b, [&](qint32 k) { return tekst(tekstVan(a, k), tekstVan(b, k)); });
}

bool ClsMateriaalVergelijkRecords::operator()(const ClsMateriaalRecord &a, const ClsMateriaalRecord &b) const {
    return kleiner(sleutels(a), sleutels(b));
}

// Sorts positions instead of pointers: volgorde indexes records, s and t alike, so these three
// must stay in the same order until the result is built.
void ClsMateriaalVergelijkRecords::sorteer(std::vector<ClsMateriaalRecord *> &records) const {
    std::vector<Sleutels> s;
    s.reserve(records.size());
    for (const ClsMateriaalRecord *r : records)
        s.push_back(sleutels(*r));
    // A text column compares the texts' sort keys, made once per record: the same order as comparing
    // the texts, without a linguistic comparison at every step of the sort.
    std::array<bool, 4> nodig{};
    for (qint32 k : m_kolommen) {
        if (k == 0 || k == 1)
            break;
        // Columns 2 to 5 map to slots 0 to 3; the file name, column 4, is slot 2.
        if (k >= 2 && k <= 5)
            nodig[size_t(k - 2)] = true;
    }
    std::vector<std::array<QByteArray, 4>> t(records.size());
    // The slots that no chosen column needs stay empty byte arrays. Key building uses the same
    // ignore-case flag as tekst(), which keeps this order equal to that of kleiner.
    for (size_t i = 0; i < s.size(); ++i)
        for (size_t k = 0; k < nodig.size(); ++k)
            if (nodig[k])
                t[i][k] = nsStringTool::sorteersleutel(tekstVan(s[i], qint32(k + 2)), nsStringTool::kNegeerHoofdletters);
    const auto kleinerMetSleutels = [&](size_t x, size_t y) {
        return kleinerVolgens(m_kolommen, s[x], s[y], [&](qint32 k) {
            const QByteArray &a = t[x][size_t(k - 2)], &b = t[y][size_t(k - 2)];
            return nsCollatie::vergelijkSleutels(a.constData(), a.size(), b.constData(), b.size());
        });
    };
    std::vector<size_t> volgorde(records.size());
    std::iota(volgorde.begin(), volgorde.end(), size_t(0));
    std::sort(volgorde.begin(), volgorde.end(), kleinerMetSleutels);
    std::vector<ClsMateriaalRecord *> gesorteerd;
    gesorteerd.reserve(records.size());
    for (size_t i : volgorde)
        gesorteerd.push_back(records[i]);
    // Replaced at the very end, so an exception before this leaves the caller's list as it was.
    records.swap(gesorteerd);
}
