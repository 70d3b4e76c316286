// The fact list's order over keys read once per fact.
#include "database/ClsFeitSleutelvolgorde.h"

#include "database/ClsDatabase.h"
#include "foundation/nsStringTool.h"
#include "platform/nsDraden.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <tuple>

using namespace nsFeitsoort;

namespace {
// A number per date in the order of ClsDatum::vergelijk: year, month, day, then the qualifier. A
// missing or unknown month (day) comes before the months (days) of its year (month), behind them
// when the date says "after". Where vergelijk lets the qualifier decide first, between such a date
// and one with a month (day), the numbers can differ from it (zelfdeUitkomst tells where).
constexpr quint32 kwalificatieVan(quint32 getal) { return getal & 3u; }
constexpr quint32 dagVan(quint32 getal) { return getal >> 2 & 0x7Fu; }
constexpr quint32 maandVan(quint32 getal) { return getal >> 9 & 0x1Fu; }
constexpr quint32 jaarVan(quint32 getal) { return getal >> 14; }
constexpr quint32 kNa = 2, kExact = 1, kVoor = 0; // the qualifiers' ranks

quint32 datumgetal(ClsDatum d) {
    if (d.isLeeg())
        return 0;
    if (d.jaar() == ClsDatum::OnbekendJaar || d.jaar() == ClsDatum::GeenJaar)
        return 1;
    const bool vc = d.voorChristus();
    const quint32 q = quint32(rangVanKwalificatie(d.kwalificatie()));
    // 0 and 1 before the numbered ones (unknown after missing), 2 + the highest behind them for "after".
    const auto ontbrekend = [q](bool onbekend, quint32 hoogste) { return (q == kNa ? hoogste + 3 : 0) + onbekend; };
    const quint32 jaar = vc ? 0x7FFFu - quint32(d.jaar()) : 0x8000u + quint32(d.jaar());
    const int maand = d.maand(), dag = d.dag();
    quint32 m, dg = 0;
    if (maand == ClsDatum::OnbekendeMaand || maand == ClsDatum::GeenMaand) {
        m = ontbrekend(maand == ClsDatum::OnbekendeMaand, 15);
    } else {
        m = 2 + quint32(vc ? 15 - maand : maand);
        dg = dag == ClsDatum::OnbekendeDag || dag == ClsDatum::GeenDag ? ontbrekend(dag == ClsDatum::OnbekendeDag, 63)
                                                                       : 2 + quint32(vc ? 63 - dag : dag);
    }
    return (2 + jaar) << 14 | m << 9 | dg << 2 | q;
}

// Whether vergelijk orders the two dates of these numbers as the numbers do. At the first of month
// and day where one of them is missing or unknown, vergelijk compares the qualifiers first.
bool zelfdeUitkomst(quint32 x, quint32 y) {
    if (x < 2 || y < 2 || jaarVan(x) != jaarVan(y))
        return true;
    const auto ontbreekt = [](quint32 deel, quint32 hoogste) { return deel < 2 || deel > hoogste + 2; };
    quint32 dx = maandVan(x), dy = maandVan(y);
    bool ox = ontbreekt(dx, 15), oy = ontbreekt(dy, 15);
    if (!ox && !oy) {
        if (dx != dy)
            return true;
        dx = dagVan(x), dy = dagVan(y);
        ox = ontbreekt(dx, 63), oy = ontbreekt(dy, 63);
        if (!ox && !oy)
            return true;
    }
    const quint32 qx = kwalificatieVan(x), qy = kwalificatieVan(y);
    // Both missing: unknown after missing whatever the qualifiers, the numbers put "after" behind.
    if (ox && oy)
        return (dx & 1u) == (dy & 1u) || (qx == kNa) == (qy == kNa);
    // One missing: the qualifiers decide, on a tie the missing one first.
    const quint32 q = ox ? qx : qy, ander = ox ? qy : qx;
    return !(q == kExact && ander == kVoor) && !(q == kNa && ander == kNa);
}
} // namespace

ClsFeitSleutelvolgorde::ClsFeitSleutelvolgorde(const ClsDatabase *db, const std::vector<ClsFeitRecord *> &alle)
    : m_db(db), m_volledig(db, true), m_vandaag(ClsDatum::vandaag().waarde()) {
    // Kinds whose names compare equal share a rank, as the full order finds no difference there.
    std::vector<std::pair<QString, qint32>> namen;
    for (const ClsFeitRecord *f : alle)
        if (f->soort != Categorie && !m_soortrang.count(f->soort)) {
            m_soortrang[f->soort] = 0;
            namen.emplace_back(nsFeitTeksten::soortAlsTekst(*f, db), f->soort);
        }
    const auto vergelijk = [](const QString &a, const QString &b) {
        return nsStringTool::vergelijk(a, b, nsStringTool::kNegeerHoofdletters);
    };
    std::sort(namen.begin(), namen.end(), [&](const auto &a, const auto &b) { return vergelijk(a.first, b.first) < 0; });
    quint32 rang = 0;
    for (size_t i = 0; i < namen.size(); ++i) {
        if (i > 0 && vergelijk(namen[i - 1].first, namen[i].first) != 0)
            ++rang;
        m_soortrang[namen[i].second] = rang;
    }
    for (const auto &[soort, r] : m_soortrang)
        if (soort >= 0 && soort < aantalSoorten)
            m_vasteSoortrang[size_t(soort)] = r;
    if (!db)
        return; // without a tree every text is empty
    for (const ClsFeitRecord *f : alle) {
        // A category's name is its stored text, without sort-as.
        if (f->soort == Categorie)
            m_teksten.voegToe(&db->categorieen, false, f->waarde);
        const Inhoud i = inhoud(*f);
        for (size_t k = 0; k < i.tabellen.size(); ++k)
            m_teksten.voegToe(i.tabellen[k], true, i.ids[k]);
        m_teksten.voegToe(&db->notities, true, f->notitie);
        m_teksten.voegToe(&db->bronnen, true, f->bron);
    }
    m_teksten.rangschik();
    for (qint32 soort = 0; soort < aantalSoorten; ++soort) {
        ClsFeitRecord f;
        f.soort = soort;
        const Inhoud i = inhoud(f);
        for (size_t k = 0; k < i.tabellen.size(); ++k)
            m_inhoudrangen[size_t(soort)][k] = m_teksten.rangenVan(i.tabellen[k], true);
    }
    m_categorierangen = m_teksten.rangenVan(&db->categorieen, false);
    m_notitierangen = m_teksten.rangenVan(&db->notities, true);
    m_bronrangen = m_teksten.rangenVan(&db->bronnen, true);
}

quint32 ClsFeitSleutelvolgorde::soortrang(qint32 soort) const {
    return soort >= 0 && soort < aantalSoorten ? m_vasteSoortrang[size_t(soort)] : m_soortrang.at(soort);
}

ClsFeitSleutelvolgorde::Inhoud ClsFeitSleutelvolgorde::inhoud(const ClsFeitRecord &f) const {
    Inhoud i;
    switch (f.soort) {
    case Adres:
        i.tabellen = {&m_db->straten, &m_db->plaatsen, &m_db->landen};
        i.ids = {f.waarde, f.plaats, f.land};
        break;
    case Beroep:
        i.tabellen[0] = &m_db->beroepen;
        i.ids[0] = f.beroep;
        break;
    case Religie:
        i.tabellen[0] = &m_db->religies;
        i.ids[0] = f.religie;
        break;
    default:
        if (f.soort >= Functie && f.soort <= Vermelding) {
            i.tabellen[0] = nsFeitTeksten::waardetabel(*m_db, f.soort);
            i.ids[0] = f.waarde;
        }
    }
    return i;
}

std::pair<ClsDatum, ClsDatum> ClsFeitSleutelvolgorde::datums(const ClsFeitRecord &f) const {
    return {ClsDatum::vanWaarde(f.begindatum ? f.begindatum : f.einddatum),
            ClsDatum::vanWaarde(f.einddatum ? f.einddatum : m_vandaag)};
}

ClsFeitSleutelvolgorde::Feit ClsFeitSleutelvolgorde::sleutel(ClsFeitRecord *f) const {
    const bool categorie = f->soort == Categorie;
    const auto [eerste, tweede] = datums(*f);
    Feit s{f,
           quint64(categorie) << 32,
           quint64(datumgetal(eerste)) << 32 | datumgetal(tweede),
           {},
           f->recordnummer,
           f->soort};
    if (!categorie)
        s.voor |= soortrang(f->soort);
    if (!m_db)
        return s;
    if (categorie)
        s.voor |= ClsTekstrangen::rang(m_categorierangen, f->waarde);
    if (f->soort >= 0 && f->soort < aantalSoorten) {
        const Inhoud i = inhoud(*f);
        for (size_t k = 0; k < i.ids.size(); ++k)
            s.teksten[k] = ClsTekstrangen::rang(m_inhoudrangen[size_t(f->soort)][k], i.ids[k]);
    }
    s.teksten[3] = ClsTekstrangen::rang(m_notitierangen, f->notitie);
    s.teksten[4] = ClsTekstrangen::rang(m_bronrangen, f->bron);
    return s;
}

bool ClsFeitSleutelvolgorde::operator()(const Feit &a, const Feit &b) const {
    if (a.voor != b.voor)
        return a.voor < b.voor;
    const auto [a1, a2] = datums(*a.feit);
    const auto [b1, b2] = datums(*b.feit);
    if (const qint16 c = a1.vergelijk(b1))
        return c < 0;
    if (const qint16 c = a2.vergelijk(b2))
        return c < 0;
    if (a.soort != b.soort)
        return m_volledig(*a.feit, *b.feit);
    if (a.teksten != b.teksten)
        return a.teksten < b.teksten;
    return a.recordnummer < b.recordnummer;
}

bool ClsFeitSleutelvolgorde::zelfdeUitkomst(const Feit &a, const Feit &b) {
    if (a.voor != b.voor)
        return true;
    if (a.datums != b.datums) {
        const bool eerste = a.datums >> 32 != b.datums >> 32;
        return ::zelfdeUitkomst(quint32(eerste ? a.datums >> 32 : a.datums), quint32(eerste ? b.datums >> 32 : b.datums));
    }
    return a.soort == b.soort;
}

bool ClsFeitSleutelvolgorde::opGetallen(const Feit &a, const Feit &b) {
    return std::tie(a.voor, a.datums, a.soort, a.teksten, a.recordnummer) <
           std::tie(b.voor, b.datums, b.soort, b.teksten, b.recordnummer);
}

// Sorted by the numbers, then checked by the fact order itself wherever the numbers may order a
// pair otherwise (dates of one year with and without a month under different qualifiers, two kinds
// of one name). Where the fact order is a true order (the slot number makes it total) a list it
// finds in order is the one sorted list; any other list is sorted again by the fact order, with a
// merge sort: dates of one year can compare in a circle under it ("1900", "1 jan 1900", "voor 5 mrt
// 1900"), and a merge sort stays within the list whatever the comparisons say.
bool ClsFeitSleutelvolgorde::opVolgorde(const Feit *van, const Feit *tot, const Feit *einde) const {
    for (const Feit *f = van; f != tot && f + 1 != einde; ++f)
        if (!zelfdeUitkomst(f[0], f[1]) && !(*this)(f[0], f[1]))
            return false;
    return true;
}

void ClsFeitSleutelvolgorde::sorteer(std::vector<ClsFeitRecord *> &lijst) const {
    const size_t n = lijst.size();
    const size_t delen = nsDraden::aantalDelen(n, 20'000);
    const auto grens = [&](size_t deel) { return n * deel / delen; };
    // Uninitialised: each thread writes its own part, where the pages are first touched.
    const auto sleutels = std::make_unique_for_overwrite<Feit[]>(n);
    const auto deel = [&](size_t d) { return std::pair(sleutels.get() + grens(d), sleutels.get() + grens(d + 1)); };
    nsDraden::opDraden(delen, [&](size_t d) {
        for (size_t i = grens(d); i < grens(d + 1); ++i)
            sleutels[i] = sleutel(lijst[i]);
        const auto [van, tot] = deel(d);
        std::sort(van, tot, opGetallen);
    });
    nsDraden::voegDelenSamen(sleutels.get(), delen, grens, opGetallen);
    std::atomic<bool> geordend = true;
    nsDraden::opDraden(delen, [&](size_t d) {
        const auto [van, tot] = deel(d);
        if (!opVolgorde(van, tot, sleutels.get() + n))
            geordend = false;
    });
    if (!geordend) {
        nsDraden::opDraden(delen, [&](size_t d) {
            const auto [van, tot] = deel(d);
            std::stable_sort(van, tot, *this);
        });
        nsDraden::voegDelenSamen(sleutels.get(), delen, grens, *this);
    }
    for (size_t i = 0; i < n; ++i)
        lijst[i] = sleutels[i].feit;
}

void ClsFeitSleutelvolgorde::voegIn(std::vector<ClsFeitRecord *> &lijst, size_t grens) const {
    std::vector<Feit> samen;
    samen.reserve(lijst.size());
    const auto voegSamen = [&](const auto &eerder) {
        std::vector<Feit> nieuw, oud;
        nieuw.reserve(lijst.size() - grens);
        for (size_t i = lijst.size(); i > grens; --i)
            nieuw.push_back(sleutel(lijst[i - 1]));
        std::stable_sort(nieuw.begin(), nieuw.end(), eerder);
        oud.reserve(grens);
        for (size_t i = 0; i < grens; ++i)
            oud.push_back(sleutel(lijst[i]));
        samen.clear();
        // On a tie the new fact first.
        std::merge(nieuw.begin(), nieuw.end(), oud.begin(), oud.end(), std::back_inserter(samen), eerder);
    };
    voegSamen(opGetallen);
    if (!opVolgorde(samen.data(), samen.data() + samen.size(), samen.data() + samen.size()))
        voegSamen(*this);
    for (size_t i = 0; i < samen.size(); ++i)
        lijst[i] = samen[i].feit;
}
