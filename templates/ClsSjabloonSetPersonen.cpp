// Person elements compare by the person fields that a template names as sort keys.
#include "templates/ClsSjabloonSetPersonen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/nsStringTool.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {
// Text of an id in a table of the open tree; none for id 0, an unknown id or without a tree.
QString tekstUit(ClsBestandMetTekstrecords ClsDatabase::*tabel, quint32 id, bool sorteerAls = false) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || id == 0)
        return {};
    return (db->*tabel).geefTekst(id, nullptr, sorteerAls);
}

enum Soort { kTekst, kDatum, kOrdinaal, kGeen };

// The number as printf's "%0*d" writes it (zeros after a minus sign), without its format parser:
// every element of a numbered set gets its key this way.
void voegNulgevuldToe(QString &t, int getal, int breedte) {
    char cijfers[16];
    int n = 0;
    unsigned int rest = getal < 0 ? 0u - unsigned(getal) : unsigned(getal);
    do {
        cijfers[n++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (getal < 0)
        t.append(u'-');
    for (int i = n + (getal < 0 ? 1 : 0); i < breedte; ++i)
        t.append(u'0');
    while (n > 0)
        t.append(QChar(cijfers[--n]));
}

Soort soortVan(qint32 sleutel) {
    switch (sleutel) {
    case 3: case 10: case 18: case 38: case 77: case 96: case 104: case 105: case 106: case 471:
        return kTekst;
    case 17: case 35: case 75: case 89:
        return kDatum;
    case 243: case 244:
        return kOrdinaal;
    default:
        return kGeen;
    }
}

int teken(int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; }

// Where two texts first differ (the shorter one's length when it is where the other begins): four
// units at a time, as these keys mostly share a long start.
qsizetype eersteVerschil(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *x = a.utf16(), *y = b.utf16();
    qsizetype i = 0;
    for (quint64 p, q; i + 4 <= n; i += 4) {
        std::memcpy(&p, x + i, sizeof p);
        std::memcpy(&q, y + i, sizeof q);
        if (p != q)
            break;
    }
    while (i < n && x[i] == y[i])
        ++i;
    return i;
}

// Two descendant numbers ("003.01.100") part by part: a longer part is a larger number (a child's
// place of 100 or more has three digits), and a number that ends where the other goes on comes
// first. While every part has its usual width this is the plain text order. A sort compares these
// keys millions of times: up to their first difference they agree, parts and all, so only the part
// where they part is looked at, and only from there on.
int vergelijkDelen(QStringView a, QStringView b) {
    const qsizetype i = eersteVerschil(a, b);
    const auto rest = [i](QStringView t) { // what is left of the part at i
        qsizetype j = i;
        while (j < t.size() && t[j] != u'.')
            ++j;
        return j - i;
    };
    if (const qsizetype x = rest(a), y = rest(b); x != y)
        return x < y ? -1 : 1;
    else if (x > 0)
        return a[i] < b[i] ? -1 : 1;
    // Both parts end at i, where no point can differ from a point: one number or both end there.
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}
} // namespace

std::unique_ptr<ClsSjabloonSetBasis> ClsSjabloonSetPersonen::kopie() const {
    auto k = std::make_unique<ClsSjabloonSetPersonen>(m_uniek);
    *k = *this;
    return k;
}

std::unique_ptr<ClsSjabloonSetBasis> ClsSjabloonSetRelaties::kopie() const {
    auto k = std::make_unique<ClsSjabloonSetRelaties>();
    *k = *this;
    return k;
}

QString ClsSjabloonSetPersonen::sorteerbaarAfstammingsnummer(const ClsSjabloonPersoonData &p) {
    if (!p.nummerTekst.isEmpty())
        return QStringLiteral("%1").arg(p.nummerTekst, 40);
    const qint32 n = qMin<qint32>(p.takkenCapaciteit, qint32(p.takken.size()));
    QString t;
    t.reserve(4 + 3 * qMax(n, 0));
    voegNulgevuldToe(t, p.generatie, 3);
    for (qint32 i = 0; i < n; ++i)
        if (p.takken[size_t(i)] != 0) {
            t.append(u'.');
            voegNulgevuldToe(t, int(p.takken[size_t(i)]), 2);
        }
    return t;
}

ClsSjabloonSetBasis::Waarde ClsSjabloonSetPersonen::waarde(const ClsSjabloonPersoonData &p, qint32 sleutel) const {
    const ClsPersoonRecord &r = p.persoon.record;
    Waarde w;
    switch (sleutel) {
    case 3: w.tekst = tekstUit(&ClsDatabase::achternamen, r.achternaam); break;
    case 10: w.tekst = tekstUit(&ClsDatabase::plaatsen, r.begrafenisPlaats); break;
    case 18: w.tekst = tekstUit(&ClsDatabase::plaatsen, r.doopPlaats); break;
    case 38: w.tekst = tekstUit(&ClsDatabase::plaatsen, r.geboortePlaats); break;
    case 77: w.tekst = tekstUit(&ClsDatabase::plaatsen, r.overlijdensPlaats); break;
    case 96: w.tekst = tekstUit(&ClsDatabase::voornamen, r.roepnaam); break;
    case 104: w.tekst = tekstUit(&ClsDatabase::tussenvoegsels, r.tussenvoegsel); break;
    case 105: w.tekst = tekstUit(&ClsDatabase::voornamen, r.voornamen ? r.voornamen : r.roepnaam); break;
    case 106:
        w.leeg = r.code == 0;
        w.tekst = tekstUit(&ClsDatabase::codes, r.code, true);
        break;
    case 471: w.tekst = tekstUit(&ClsDatabase::achternamen, r.achternaam, true); break;
    case 17: w.datum = p.persoon.doopdatumOfVervanger(); break;
    case 35:
        w.datum = p.persoon.geboortedatumOfVervanger();
        w.tijd = r.geboorteTijd;
        break;
    case 75: w.datum = p.persoon.overlijdensdatumOfVervanger(); break;
    case 89: w.datum = ClsDatum::vanWaarde(p.relatieBegin); break;
    case 179: w.getal = r.id; break;
    case 243:
    case 244:
        // An ancestor number has no generation part for 244 to drop: it keeps its digits, and
        // their count decides first.
        w.tekst = sorteerbaarAfstammingsnummer(p);
        if (!p.nummerTekst.isEmpty())
            w.getal = p.nummerTekst.size();
        else if (sleutel == 244)
            w.tekst.remove(0, 4);
        break;
    default: break;
    }
    return w;
}

int ClsSjabloonSetPersonen::vergelijkWaarden(const Waarde &a, const Waarde &b, qint32 sleutel, qint32 nummer) const {
    int r = 0;
    if (sleutel == 106 && (a.leeg || b.leeg))
        return a.leeg == b.leeg ? 0 : a.leeg ? 1 : -1; // without a code last, whichever way
    if (sleutel == 179) {
        r = a.getal < b.getal ? -1 : a.getal > b.getal ? 1 : 0;
    } else {
        switch (soortVan(sleutel)) {
        case kTekst:
            r = a.gerangschikt && b.gerangschikt
                    ? (a.getal < b.getal ? -1 : a.getal > b.getal ? 1 : 0)
                    : teken(nsStringTool::vergelijk(a.tekst, b.tekst, nsStringTool::kNegeerHoofdletters));
            break;
        case kDatum:
            r = a.datum.vergelijk(b.datum);
            if (r == 0 && sleutel == 35)
                r = a.tijd.vergelijk(b.tijd);
            break;
        case kOrdinaal:
            // The padded form orders ancestor numbers of up to 40 digits; longer ones are longer
            // texts, so two numbers compare by their count of digits first.
            if (a.getal != 0 && b.getal != 0)
                r = a.getal != b.getal ? (a.getal < b.getal ? -1 : 1) : teken(a.tekst.compare(b.tekst));
            else if (a.getal == 0 && b.getal == 0)
                r = vergelijkDelen(a.tekst, b.tekst);
            else
                r = teken(a.tekst.compare(b.tekst));
            break;
        case kGeen: return 0;
        }
    }
    return omlaag(nummer) ? -r : r;
}

// Persons share few distinct texts (surnames, places): each distinct text is compared once per sort,
// and the sort itself compares ranks.
void ClsSjabloonSetPersonen::rangschik(std::vector<Waarde> &waarden, qint32 sleutel) const {
    if (soortVan(sleutel) != kTekst)
        return;
    QHash<QString, qint64> rang;
    for (const Waarde &w : waarden)
        rang.insert(w.tekst, 0);
    QStringList teksten = rang.keys();
    const std::atomic<bool> *vlag = afbreekvlag();
    quint32 teller = 0;
    std::sort(teksten.begin(), teksten.end(), [&](const QString &a, const QString &b) {
        peilAfbreken(vlag, teller);
        return nsStringTool::vergelijk(a, b, nsStringTool::kNegeerHoofdletters) < 0;
    });
    qint64 r = 0;
    for (qsizetype i = 0; i < teksten.size(); ++i) {
        if (i > 0 && nsStringTool::vergelijk(teksten[i - 1], teksten[i], nsStringTool::kNegeerHoofdletters) != 0)
            ++r;
        rang[teksten[i]] = r;
    }
    for (Waarde &w : waarden) {
        w.getal = rang.value(w.tekst);
        w.gerangschikt = true;
    }
}

int ClsSjabloonSetPersonen::eindbeslissing(const ClsSjabloonPersoonData &a, const ClsSjabloonPersoonData &b) const {
    const quint32 x = identiteit(a), y = identiteit(b);
    return x < y ? -1 : x > y ? 1 : 0;
}
