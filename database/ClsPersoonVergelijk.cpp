// The person order over the configured keys and the group-member order.
#include "database/ClsPersoonVergelijk.h"

#include "database/ClsDatabase.h"
#include "database/ClsTekstrangen.h"
#include "foundation/nsStringTool.h"
#include "platform/nsDraden.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <tuple>

namespace {
// Field codes of the person-list columns that have a comparison here.
enum eSleutel : qint32 {
    Achternaam = 3,
    Tussenvoegsel = 104,
    Voornamen = 105,
    Roepnaam = 96,
    Geboortedatum = 35,
    Geboorteplaats = 38,
    Overlijdensdatum = 75,
    Overlijdensplaats = 77,
    Geslacht = 46,
    Code = 106,
    // This key ends the key list wherever it stands: the record id already decides between any two
    // different persons, so the loops over the keys stop here and later keys are not read.
    InternNummer = 179,
    Matches = 502,
    Uitzoeken = -960,
    LaatsteWijziging = -959,
    Generaties = -958,
    Initialen = -956,
};

constexpr quint32 negeer = nsStringTool::kNegeerHoofdletters;

// Takes 64 bits so that a caller can pass the difference of two 32-bit numbers without overflow.
int teken(qint64 x) {
    return x < 0 ? -1 : (x > 0 ? 1 : 0);
}

// Two present texts, by their ranks where a sort gave them.
int vergelijkAanwezig(const ClsPersoonVergelijk::Waarde &x, const ClsPersoonVergelijk::Waarde &y) {
    // Rank 0 means not ranked, so the ranks decide only when both sides have one; otherwise the
    // texts themselves are compared. Texts that compare equal share a rank and so give 0 here too.
    if (x.rang != 0 && y.rang != 0)
        return x.rang == y.rang ? 0 : (x.rang < y.rang ? -1 : 1);
    return nsStringTool::vergelijk(x.tekst, y.tekst, negeer);
}

int vergelijkTekst(const ClsPersoonVergelijk::Waarde &x, const ClsPersoonVergelijk::Waarde &y) {
    // With one text missing this gives -1 or 1, the missing one first; with both missing it gives
    // 0, a tie.
    if (!x.heeftTekst || !y.heeftTekst)
        return int(x.heeftTekst) - int(y.heeftTekst);
    return vergelijkAanwezig(x, y);
}

// The keys whose column rangschik must rank. This list has to agree with the cases that
// vergelijkSleutel compares by text: a text key left out here would keep its values as bare ids,
// which compare as having no text.
bool isTekstsleutel(qint32 code) {
    switch (code) {
    case Achternaam:
    case Tussenvoegsel:
    case Voornamen:
    case Roepnaam:
    case Geboorteplaats:
    case Overlijdensplaats:
    case Code:
    case Initialen:
        return true;
    default:
        return false;
    }
}

// The stored number is turned back into a ClsDatum, so that the date's own comparison decides and
// not the order of the raw numbers.
int vergelijkDatum(quint32 a, quint32 b) {
    return ClsDatum::vanWaarde(a).vergelijk(ClsDatum::vanWaarde(b));
}

int vergelijkTijd(quint32 a, quint32 b) {
    return ClsTijd::vanWaarde(a).vergelijk(ClsTijd::vanWaarde(b));
}

// The sort text of an id: its sort-as text where one is set; id 0 and unknown ids have none.
void sorteertekst(const ClsBestandMetTekstrecords &tabel, quint32 id, ClsPersoonVergelijk::Waarde &w) {
    if (id == 0)
        return;
    w.tekst = tabel.geefTekst(id, nullptr, true);
    // Tests for null, not for empty: an empty text that is not null counts as present and sorts
    // after the persons without one.
    w.heeftTekst = !w.tekst.isNull();
}

// The table whose sort texts the key compares; null for a key of another kind.
const ClsBestandMetTekstrecords *tabelVan(const ClsDatabase &db, qint32 code) {
    // Each code must name the same table as its case in waarde, because the ids stored there are
    // looked up in the table returned here. Initials are a text key too, but are made per person
    // and have no table, so they get null.
    switch (code) {
    case Achternaam:
        return &db.achternamen;
    case Tussenvoegsel:
        return &db.tussenvoegsels;
    case Voornamen:
    case Roepnaam:
        return &db.voornamen;
    case Geboorteplaats:
    case Overlijdensplaats:
        return &db.plaatsen;
    case Code:
        return &db.codes;
    default:
        return nullptr;
    }
}

// The flag bits of the research items in the order in which they decide.
constexpr int uitzoekbits[] = {8, 9, 10, 4, 5, 6, 7};
} // namespace

ClsPersoonVergelijk::ClsPersoonVergelijk(qint32 richting, QList<qint32> sleutels, const ClsDatabase &db)
    : m_richting(richting), m_sleutels(std::move(sleutels)), m_db(db) {}

ClsPersoonVergelijk::Waarde ClsPersoonVergelijk::waarde(qint32 code, const ClsPersoon &p, bool metTekst) const {
    const ClsPersoonRecord &r = p.record;
    Waarde w;
    // Shares its name with the free function, hence the :: in the call. When just the id is
    // stored, heeftTekst stays false, so the value compares as having no text until rangschik has
    // filled in its presence and rank.
    const auto sorteertekst = [&](const ClsBestandMetTekstrecords &tabel, quint32 id) {
        if (metTekst)
            ::sorteertekst(tabel, id, w);
        else
            w.tekstId = id;
    };
    // Each case fills just the fields that vergelijkSleutel reads for the same code, so the two
    // switches must be changed together. A code without a case keeps the default value and ties
    // there.
    switch (code) {
    case Achternaam:
        sorteertekst(m_db.achternamen, r.achternaam);
        break;
    case Tussenvoegsel:
        sorteertekst(m_db.tussenvoegsels, r.tussenvoegsel);
        break;
    case Voornamen:
        sorteertekst(m_db.voornamen, r.voornamen);
        break;
    case Roepnaam:
        sorteertekst(m_db.voornamen, r.roepnaam);
        break;
    case Geboortedatum:
        w.a = p.geboortedatumOfVervanger().waarde();
        w.b = r.geboorteTijd.waarde();
        break;
    case Geboorteplaats:
        // The fallback depends on the id alone: a birth place id that yields no text does not
        // bring in the baptism place.
        sorteertekst(m_db.plaatsen, r.geboortePlaats != 0 ? r.geboortePlaats : r.doopPlaats);
        break;
    case Overlijdensdatum:
        w.a = p.overlijdensdatumOfVervanger().waarde();
        // Tells apart persons whose dates compare equal, such as two without any date of whom one
        // is known to have died.
        w.c = r.isOverleden();
        break;
    case Overlijdensplaats:
        sorteertekst(m_db.plaatsen, r.overlijdensPlaats != 0 ? r.overlijdensPlaats : r.begrafenisPlaats);
        w.c = r.isOverleden();
        break;
    case Geslacht:
        w.c = r.geslacht;
        break;
    case Code:
        sorteertekst(m_db.codes, r.code);
        // Records that a code id is set, apart from whether its text can be read; vergelijkSleutel
        // uses it to place persons with a code against those without.
        w.c = r.code != 0;
        break;
    case Matches:
        w.c = r.aantalMatches;
        break;
    case Uitzoeken:
        w.a = r.vlaggen;
        break;
    case LaatsteWijziging:
        // Date and time each fall back to the creation value by their own test.
        w.a = (r.wijzigDatum.isLeeg() ? r.aanmaakDatum : r.wijzigDatum).waarde();
        w.b = (r.wijzigTijd.waarde() == 0 ? r.aanmaakTijd : r.wijzigTijd).waarde();
        break;
    case Generaties: {
        // These calls go through the tree's links to other persons, which is why
        // leestAlleenPersonen keeps a list with this key on one thread.
        w.c = m_db.heeftKoppelingen(r);
        qint32 voor = 0, na = 0;
        m_db.telGeneratiesVoorgeslacht(r.id, 4, voor);
        m_db.telGeneratiesNageslacht(r.id, 4, na);
        w.a = quint32(voor);
        w.b = quint32(na);
        break;
    }
    case Initialen: {
        // First-name texts by id, without sort-as.
        QString html = nsStringTool::alsHtml(m_db.voornamen.geefTekst(r.voornamen), 0, false, false);
        // The call name stands in when the first names give no text. The initials are made here
        // even with metTekst off, since no single table id stands for them; rangschik later ranks
        // them by this text.
        if (html.isEmpty())
            html = nsStringTool::alsHtml(m_db.voornamen.geefTekst(r.roepnaam), 0, false, false);
        w.tekst = nsStringTool::maakInitialen(html);
        // Set even when the initials are empty, so every person counts as having a text and
        // vergelijkSleutel can skip the presence test for this key.
        w.heeftTekst = true;
        break;
    }
    default:
        break;
    }
    return w;
}

// Gives the ascending result; gericht applies the direction afterwards. The position is passed
// instead of the code because the code key behaves differently as the first key.
qint32 ClsPersoonVergelijk::vergelijkSleutel(qsizetype positie, const Waarde &x, const Waarde &y) const {
    switch (m_sleutels[positie]) {
    case Achternaam:
    case Tussenvoegsel:
    case Voornamen:
    case Roepnaam:
    case Geboorteplaats:
        return vergelijkTekst(x, y);
    case Geboortedatum:
        if (const int d = vergelijkDatum(x.a, y.a))
            return d;
        return vergelijkTijd(x.b, y.b);
    case Overlijdensdatum:
        if (const int d = vergelijkDatum(x.a, y.a))
            return d;
        return x.c - y.c; // not deceased first
    case Overlijdensplaats:
        if (const int d = vergelijkTekst(x, y))
            return d;
        return x.c - y.c;
    case Geslacht:
        return x.c - y.c;
    case Code:
        // With x having a code and y none, the first key gives 0 - 1 = -1 and x leads; a later key
        // gives 1 - 0 = 1 and y leads. With neither having one the result is 0.
        if (x.c && y.c)
            return vergelijkTekst(x, y);
        // As the first key the persons with a code lead, as a later key those without.
        return positie == 0 ? y.c - x.c : x.c - y.c;
    case Matches:
        // Widened before subtracting, because the difference of two 32-bit counts may not fit 32
        // bits.
        return teken(qint64(x.c) - y.c);
    case Uitzoeken:
        // The first differing bit in the order of uitzoekbits decides, not the size of the number.
        // With x = 512 (bit 9) and y = 256 (bit 8), bit 8 is tested first and y goes first. Bits
        // outside the list have no effect.
        for (const int bit : uitzoekbits) {
            const int bx = (x.a >> bit) & 1, by = (y.a >> bit) & 1;
            if (bx != by)
                return by - bx; // the bit set goes first
        }
        return 0;
    case LaatsteWijziging:
        if (const int d = vergelijkDatum(x.a, y.a))
            return d;
        return vergelijkTijd(x.b, y.b);
    case Generaties:
        if (x.c != y.c)
            return x.c - y.c; // without links first
        if (x.a != y.a)
            return x.a < y.a ? -1 : 1;
        return x.b == y.b ? 0 : (x.b < y.b ? -1 : 1);
    case Initialen:
        return vergelijkAanwezig(x, y);
    default:
        return 0;
    }
}

qint16 ClsPersoonVergelijk::gericht(qint32 uitkomst) const {
    // The sign is taken before narrowing to 16 bits: a result such as 65536 would otherwise become
    // 0 and read as a tie.
    const qint16 u = qint16(teken(uitkomst));
    return m_richting == 1 ? u : qint16(-u);
}

qint16 ClsPersoonVergelijk::vergelijk(const ClsPersoon &p, const ClsPersoon &q) const {
    for (qsizetype i = 0; i < m_sleutels.size(); ++i) {
        const qint32 code = m_sleutels[i];
        if (code == InternNummer)
            break;
        // The values are computed anew for each comparison, but those of a later key only after a
        // tie on the earlier ones. Sorting many persons goes through waardenVan, rangschik and
        // volgorde instead, which compute them once.
        if (const qint32 u = vergelijkSleutel(i, waarde(code, p), waarde(code, q)))
            return gericht(u);
    }
    return gericht(p.recordId() == q.recordId() ? 0 : (p.recordId() < q.recordId() ? -1 : 1));
}

namespace {
// A sort of this many persons shares its passes among a few threads.
constexpr std::size_t personenPerDeel = 4096;

// f(i) for i = 0 … aantal-1, spread over at most `delen` threads: each a share of the i.
void verdeeld(std::size_t aantal, std::size_t delen, const std::function<void(std::size_t)> &f) {
    // No more threads than items, so none starts without work. An empty range gives 0 here and
    // takes the plain loop, which then does nothing.
    delen = std::min(delen, aantal);
    if (delen < 2) {
        for (std::size_t i = 0; i < aantal; ++i)
            f(i);
        return;
    }
    nsDraden::opDraden(delen, [&](std::size_t deel) {
        // Steps through the items by the number of threads: 7 items over 3 threads give 0, 3, 6 to
        // the first, 1, 4 to the second and 2, 5 to the third. The calls run side by side, so f(i)
        // may write only what belongs to its own i.
        for (std::size_t i = deel; i < aantal; i += delen)
            f(i);
    });
}
} // namespace

bool ClsPersoonVergelijk::leestAlleenPersonen() const {
    // The generations key counts a person's ancestry through the tree's links.
    return !m_sleutels.contains(Generaties);
}

std::vector<std::vector<ClsPersoonVergelijk::Waarde>>
ClsPersoonVergelijk::waardenVan(const std::vector<ClsPersoon *> &lijst) const {
    std::vector<std::vector<Waarde>> uit(lijst.size());
    const std::size_t delen = leestAlleenPersonen() ? nsDraden::aantalDelen(lijst.size(), personenPerDeel) : 1;
    // Multiplying before dividing spreads the remainder and leaves no gap: 10 persons in 3 parts
    // give the bounds 0, 3, 6 and 10.
    const auto grens = [&](std::size_t deel) { return lijst.size() * deel / delen; };
    // As many items as threads, so that each thread gets one unbroken range of persons. The result
    // has its full size beforehand and each element is written by one thread, so no lock is
    // needed.
    verdeeld(delen, delen, [&](std::size_t deel) {
        for (std::size_t i = grens(deel); i < grens(deel + 1); ++i)
            uit[i] = waarden(*lijst[i]);
    });
    return uit;
}

std::vector<ClsPersoonVergelijk::Waarde> ClsPersoonVergelijk::waarden(const ClsPersoon &p) const {
    std::vector<Waarde> uit;
    uit.reserve(size_t(m_sleutels.size()));
    for (const qint32 code : m_sleutels) {
        // The values stand at the positions of their keys, up to this key. rangschik stops at the
        // same place, and volgorde takes its number of keys from the length of these rows.
        if (code == InternNummer)
            break;
        uit.push_back(waarde(code, p, false));
    }
    return uit;
}

namespace {
// Gives present texts that compare equal one rank, from 1 in their order; the texts are sorted once.
void geefRangen(const std::vector<ClsPersoonVergelijk::Waarde *> &kolom) {
    QHash<QString, quint32> plaats;
    std::vector<QString> teksten;
    // The hash tells capitals apart while the comparison below ignores them, so "Bos" and "bos"
    // are two entries here that later get the same rank.
    for (const ClsPersoonVergelijk::Waarde *w : kolom)
        if (w->heeftTekst && !plaats.contains(w->tekst)) {
            plaats.insert(w->tekst, quint32(teksten.size()));
            teksten.push_back(w->tekst);
        }
    std::vector<quint32> volgorde(teksten.size());
    std::iota(volgorde.begin(), volgorde.end(), 0u);
    std::sort(volgorde.begin(), volgorde.end(), [&](quint32 a, quint32 b) {
        return nsStringTool::vergelijk(teksten[a], teksten[b], negeer) < 0;
    });
    std::vector<quint32> rang(teksten.size());
    quint32 r = 0;
    for (size_t k = 0; k < volgorde.size(); ++k) {
        // The rank rises only where the text differs from its predecessor: "Bos", "bos", "Dam" get
        // 1, 1, 2. Starting at 1 keeps 0 free for a value without a rank.
        if (k == 0 || nsStringTool::vergelijk(teksten[volgorde[k - 1]], teksten[volgorde[k]], negeer) != 0)
            ++r;
        rang[volgorde[k]] = r;
    }
    for (ClsPersoonVergelijk::Waarde *w : kolom)
        if (w->heeftTekst)
            w->rang = rang[plaats.value(w->tekst)];
}
} // namespace

namespace {
// Ranks the table texts of a key by id: each distinct id's presence and rank read once, the ranks
// from 1 in the person order's text comparison (ClsTekstrangen).
void geefRangenVanTabel(const ClsBestandMetTekstrecords &tabel, const std::vector<ClsPersoonVergelijk::Waarde *> &kolom) {
    std::vector<quint32> ids;
    ids.reserve(kolom.size());
    for (const ClsPersoonVergelijk::Waarde *w : kolom)
        if (w->tekstId != 0)
            ids.push_back(w->tekstId);
    // Sorted and without duplicates, so that each id is read once and the binary search below can
    // find its place.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    ClsTekstrangen rangen;
    std::vector<bool> aanwezig(ids.size());
    for (size_t k = 0; k < ids.size(); ++k) {
        // Presence is asked separately because a rank from ClsTekstrangen does not show whether
        // the id has a text.
        aanwezig[k] = !tabel.geefTekst(ids[k], nullptr, true).isNull();
        rangen.voegToe(&tabel, true, ids[k]);
    }
    rangen.rangschik();
    const ClsTekstrangen::Rangen *opId = rangen.rangenVan(&tabel, true);
    std::vector<quint32> rang(ids.size());
    // ClsTekstrangen counts from 0, and gives 0 for everything when the table was given a single
    // id. Adding 1 keeps such a present text from looking unranked.
    for (size_t k = 0; k < ids.size(); ++k)
        rang[k] = ClsTekstrangen::rang(opId, ids[k]) + 1;
    for (ClsPersoonVergelijk::Waarde *w : kolom) {
        if (w->tekstId == 0)
            continue;
        // Each id other than 0 was collected above, so the search finds exactly this id and k is a
        // valid index.
        const size_t k = size_t(std::lower_bound(ids.begin(), ids.end(), w->tekstId) - ids.begin());
        w->heeftTekst = aanwezig[k];
        w->rang = aanwezig[k] ? rang[k] : 0;
    }
}
} // namespace

void ClsPersoonVergelijk::rangschik(std::vector<std::vector<Waarde>> &waarden) const {
    // Each text key ranks its own column: the keys of a large list side by side.
    std::vector<qsizetype> tekstsleutels;
    // Stops at the record id key as waarden does; going further would index past the end of each
    // person's values.
    for (qsizetype i = 0; i < m_sleutels.size() && m_sleutels[i] != InternNummer; ++i)
        if (isTekstsleutel(m_sleutels[i]))
            tekstsleutels.push_back(i);
    const std::size_t delen = nsDraden::aantalDelen(waarden.size(), personenPerDeel);
    // Each call changes the values of its own key position only, so the columns can be ranked at
    // the same time. The number of threads follows the number of persons, limited by the number of
    // text keys.
    verdeeld(tekstsleutels.size(), delen, [&](std::size_t sleutel) {
        const qsizetype i = tekstsleutels[sleutel];
        std::vector<Waarde *> kolom;
        kolom.reserve(waarden.size());
        for (auto &w : waarden)
            kolom.push_back(&w[size_t(i)]);
        if (const ClsBestandMetTekstrecords *tabel = tabelVan(m_db, m_sleutels[i]))
            geefRangenVanTabel(*tabel, kolom);
        else
            geefRangen(kolom);
    });
}

std::vector<quint32> ClsPersoonVergelijk::volgorde(const std::vector<std::vector<Waarde>> &waarden,
                                                  const std::vector<quint32> &ids) const {
    const size_t n = waarden.size();
    // Each person must have the same number of values, as waarden gives them for one comparator;
    // the first person's count is used for all.
    const size_t k = n == 0 ? 0 : waarden[0].size();
    std::vector<quint32> uit(n);
    std::iota(uit.begin(), uit.end(), 0u);
    // Finds a text that is present but unranked. Values left as table ids have heeftTekst false
    // and are not noticed here, so rangschik must have run first or they would sort as having no
    // text.
    const auto ongerangschikt = [](const Waarde &w) { return w.heeftTekst && w.rang == 0; };
    if (std::any_of(waarden.begin(), waarden.end(),
                    [&](const std::vector<Waarde> &w) { return std::any_of(w.begin(), w.end(), ongerangschikt); })) {
        // A text without a rank compares by its text: the comparator itself decides.
        std::sort(uit.begin(), uit.end(), [&](quint32 x, quint32 y) {
            for (size_t i = 0; i < k; ++i)
                if (const qint32 u = vergelijkSleutel(qsizetype(i), waarden[x][i], waarden[y][i]))
                    return gericht(u) < 0;
            return gericht(ids[x] == ids[y] ? 0 : (ids[x] < ids[y] ? -1 : 1)) < 0;
        });
        return uit;
    }
    const size_t breedte = k + 1; // the keys' numbers, then the record id
    // One row per person: with 2 keys a row is 3 wide, and key 1 of person 4 stands at 4 * 3 + 1 =
    // 13.
    std::vector<quint32> getallen(n * breedte);
    // A ranked key compares only these fields, so persons equal in them are equal in the key: each
    // distinct combination is compared once, and the combinations get numbers from 1 in the key's
    // order, equivalent ones the same number.
    struct Kern {
        quint32 rang, a, b;
        qint32 c;
        quint32 persoon;
        auto velden() const { return std::tie(rang, a, b, c); }
    };
    // Each key numbers its own column: the keys of a large list side by side.
    const std::size_t delen = nsDraden::aantalDelen(n, personenPerDeel);
    verdeeld(k, delen, [&](size_t i) {
        std::vector<Kern> kernen(n);
        std::vector<std::pair<size_t, size_t>> groepen; // ranges of kernen equal in every field
        for (quint32 p = 0; p < n; ++p) {
            const Waarde &w = waarden[p][i];
            kernen[p] = {w.heeftTekst ? w.rang : 0, w.a, w.b, w.c, p};
        }
        // This order of the raw fields is not the key's order; it merely brings equal combinations
        // together so that they form one range.
        std::sort(kernen.begin(), kernen.end(), [](const Kern &x, const Kern &y) { return x.velden() < y.velden(); });
        groepen.clear();
        for (size_t j = 0; j < n; ++j) {
            if (j == 0 || kernen[j].velden() != kernen[j - 1].velden())
                groepen.emplace_back(j, j);
            // The range runs up to but not including its second number, and grows with each person
            // whose fields equal the previous one's.
            groepen.back().second = j + 1;
        }
        const auto waardeVan = [&](const std::pair<size_t, size_t> &g) -> const Waarde & {
            return waarden[kernen[g.first].persoon][i];
        };
        // One person stands for the whole range, so the key's real comparison runs per distinct
        // combination and not per person.
        std::sort(groepen.begin(), groepen.end(), [&](const auto &x, const auto &y) {
            return vergelijkSleutel(qsizetype(i), waardeVan(x), waardeVan(y)) < 0;
        });
        quint32 nummer = 0;
        for (size_t g = 0; g < groepen.size(); ++g) {
            // Combinations with different fields can still tie: flag words 256 and 257 differ only
            // in bit 0, which the research key does not test. They must share a number, or this
            // key would decide where vergelijk goes on to the next one.
            if (g == 0 || vergelijkSleutel(qsizetype(i), waardeVan(groepen[g - 1]), waardeVan(groepen[g])) != 0)
                ++nummer;
            for (size_t j = groepen[g].first; j < groepen[g].second; ++j)
                getallen[kernen[j].persoon * breedte + i] = nummer;
        }
    });
    // The record id fills the last column, so persons equal in all keys are still ordered by it.
    for (size_t p = 0; p < n; ++p)
        getallen[p * breedte + k] = ids[p];
    // Every decisive result is reversed in the other direction, the record id's too.
    const bool oplopend = m_richting == 1;
    const auto eerder = [&](quint32 x, quint32 y) {
        const quint32 *rx = &getallen[size_t(x) * breedte], *ry = &getallen[size_t(y) * breedte];
        // The first differing number decides. Rows equal throughout give false in both directions,
        // as std::sort requires.
        for (size_t j = 0; j < breedte; ++j)
            if (rx[j] != ry[j])
                return (rx[j] < ry[j]) == oplopend;
        return false;
    };
    // A large list in parts sorted side by side, then merged.
    const auto grens = [&](std::size_t deel) { return n * deel / delen; };
    verdeeld(delen, delen, [&](std::size_t deel) { std::sort(uit.begin() + grens(deel), uit.begin() + grens(deel + 1), eerder); });
    // The merge must use the same bounds and the same order as the sorting of the parts, since it
    // relies on each part being sorted already.
    nsDraden::voegDelenSamen(uit.begin(), delen, grens, eerder);
    return uit;
}

ClsPersonenInGroepVergelijk::Sleutels ClsPersonenInGroepVergelijk::sleutels(const ClsPersoon &p) const {
    const ClsPersoonRecord &r = p.record;
    Sleutels s;
    // The texts are read at once here, not left as ids, so two sets of keys can be compared
    // directly without ranking.
    sorteertekst(m_db.achternamen, r.achternaam, s.teksten[0]);
    sorteertekst(m_db.tussenvoegsels, r.tussenvoegsel, s.teksten[1]);
    // The call name is used only when the first-names id is 0.
    sorteertekst(m_db.voornamen, r.voornamen ? r.voornamen : r.roepnaam, s.teksten[2]);
    auto of = [](ClsDatum eerste, ClsDatum tweede) { return (eerste.isLeeg() ? tweede : eerste).waarde(); };
    s.geboorte = of(r.geboorteDatum, r.doopDatum);
    s.tijd = r.geboorteTijd.waarde();
    s.overlijden = of(r.overlijdensDatum, r.begrafenisDatum);
    s.id = r.id;
    return s;
}

bool ClsPersonenInGroepVergelijk::voor(const Sleutels &x, const Sleutels &y) {
    // The first text that differs decides, then the dates and times below. There is no direction
    // here: this order is ascending throughout.
    for (size_t i = 0; i < x.teksten.size(); ++i)
        if (const int d = vergelijkTekst(x.teksten[i], y.teksten[i]))
            return d < 0;
    if (const int d = vergelijkDatum(x.geboorte, y.geboorte))
        return d < 0;
    if (const int d = vergelijkTijd(x.tijd, y.tijd))
        return d < 0;
    if (const int d = vergelijkDatum(x.overlijden, y.overlijden))
        return d < 0;
    return x.id < y.id;
}

bool ClsPersonenInGroepVergelijk::vergelijk(const ClsPersoon &a, const ClsPersoon &b) const {
    // Reads the keys of both persons on each call; sorteer reads them once per person and suits a
    // whole list better.
    return voor(sleutels(a), sleutels(b));
}

void ClsPersonenInGroepVergelijk::sorteer(std::vector<ClsPersoon> &personen) const {
    std::vector<Sleutels> s;
    s.reserve(personen.size());
    for (const ClsPersoon &p : personen)
        s.push_back(sleutels(p));
    // Ranks the three texts column by column, so that voor compares numbers instead of texts
    // during the sort. The pointers go into s, which must not grow after this.
    for (size_t i = 0; i < 3; ++i) {
        std::vector<ClsPersoonVergelijk::Waarde *> kolom;
        kolom.reserve(s.size());
        for (Sleutels &k : s)
            kolom.push_back(&k.teksten[i]);
        geefRangen(kolom);
    }
    std::vector<quint32> volgorde(personen.size());
    std::iota(volgorde.begin(), volgorde.end(), 0u);
    // Sorts indexes and leaves the persons in place, so that s[i] keeps belonging to personen[i].
    // Persons with the same record id and equal keys keep their given order.
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](quint32 a, quint32 b) { return voor(s[a], s[b]); });
    std::vector<ClsPersoon> uit;
    uit.reserve(personen.size());
    // Each index occurs once, so each person is moved out once; the emptied list is then replaced
    // by the sorted one.
    for (quint32 i : volgorde)
        uit.push_back(std::move(personen[i]));
    personen = std::move(uit);
}
