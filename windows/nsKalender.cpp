// The calendar's entries: which dates of a person are listed, under which reason, in which order.
#include "windows/nsKalender.h"

#include "dates/ClsDatum.h"
#include "foundation/ClsVertaaltabel.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace nsKalender {
namespace {

// The kind of a death entry without a death date, by the burial kind 0..5 ("Onbekende
// lijkbezorging" for a kind outside that range).
qint32 soortVanLijkbezorging(quint8 lijkbezorging) {
    // The burial kind is the index and the value is a kind for redenTekst: 0 gives 4 ("Crematie")
    // and 1 gives 3 ("Begraven").
    static constexpr std::array<qint32, 6> soorten{4, 3, 5, 6, 7, 8};
    return lijkbezorging < soorten.size() ? soorten[lijkbezorging] : 7;
}

bool isOpDag(quint32 datum, const ClsDatum &vandaag) {
    // The year is left out of the comparison, so the day counts in any year.
    const ClsDatum d = ClsDatum::vanWaarde(datum);
    return d.maand() == vandaag.maand() && d.dag() == vandaag.dag();
}

auto sleutel(const ClsKalenderRegel &r) {
    const ClsDatum d = ClsDatum::vanWaarde(r.datum);
    // The tuple compares from left to right, so month and day put the entries in calendar order
    // whatever their year. Kind and person id break ties; std::sort keeps no order among equal
    // entries, so without them the order within one date could vary.
    return std::make_tuple(d.maand(), d.dag(), d.jaar(), r.soort, r.persoon);
}

} // namespace

bool isBruikbaar(quint32 datum) {
    const ClsDatum d = ClsDatum::vanWaarde(datum);
    // A date that lacks its day or month has no place in a calendar by day, so each part is tested
    // as well as the whole word.
    return datum != 0 && d.dag() != 0 && d.maand() != 0 && d.jaar() != 0;
}

std::vector<ClsKalenderRegel> maakRegels(const std::vector<ClsKalenderPersoon> &personen, quint32 vandaag,
                                         quint32 geborenNa, quint32 overledenNa) {
    const ClsDatum dag = ClsDatum::vanWaarde(vandaag);
    const ClsDatum geborenGrens = ClsDatum::vanWaarde(geborenNa);
    const ClsDatum overledenGrens = ClsDatum::vanWaarde(overledenNa);
    std::vector<ClsKalenderRegel> regels;
    // A person gives at most two entries, one for birth and one for death.
    regels.reserve(personen.size() * 2);
    for (const ClsKalenderPersoon &p : personen) {
        const quint32 b = p.geboortedatumOfVervanger();
        const quint32 d = p.overlijdensdatumOfVervanger();
        // Either limit drops both entries. An empty date compares first, so with overledenNa set,
        // a person without a death or substitute date also loses the birth entry.
        if (ClsDatum::vanWaarde(b).vergelijk(geborenGrens) < 0 || ClsDatum::vanWaarde(d).vergelijk(overledenGrens) < 0)
            continue;
        // The date itself may come from the substitute; the kind records which one it was, 0 for
        // the birth date and 1 for its substitute.
        if (isBruikbaar(b))
            regels.push_back({b, p.id, p.geboorte != 0 ? 0 : 1, isOpDag(b, dag)});
        // With a death date the kind is 2; without one the burial kind chooses between 3 and 8.
        if (isBruikbaar(d))
            regels.push_back({d, p.id, p.overlijden != 0 ? 2 : soortVanLijkbezorging(p.lijkbezorging), isOpDag(d, dag)});
    }
    return regels;
}

void sorteer(std::vector<ClsKalenderRegel> &regels) {
    std::sort(regels.begin(), regels.end(),
              [](const ClsKalenderRegel &a, const ClsKalenderRegel &b) { return sleutel(a) < sleutel(b); });
}

std::vector<ClsKalenderRegel> vul(const std::vector<ClsKalenderPersoon> &personen, quint32 vandaag,
                                  quint32 geborenNa, quint32 overledenNa) {
    auto regels = maakRegels(personen, vandaag, geborenNa, overledenNa);
    sorteer(regels);
    return regels;
}

qint32 teSelecterenRij(const std::vector<ClsKalenderRegel> &regels, quint32 vandaag, qint32 onthoudenRij) {
    const qint32 aantal = static_cast<qint32>(regels.size());
    qint32 rij = onthoudenRij;
    if (rij == -1) {
        const ClsDatum dag = ClsDatum::vanWaarde(vandaag);
        // The binary search needs the order sorteer gives, in which month and day come first.
        const auto eerste = std::lower_bound(regels.begin(), regels.end(), std::make_pair(dag.maand(), dag.dag()),
                                             [](const ClsKalenderRegel &r, const std::pair<int, int> &md) {
                                                 const ClsDatum d = ClsDatum::vanWaarde(r.datum);
                                                 return std::make_pair(d.maand(), d.dag()) < md;
                                             });
        // Grid rows count from 1. If entry 3 is the first on or after today, row 4 is chosen; if
        // the year has no later entry, this is one past the last row and the minimum below brings
        // it back.
        rij = static_cast<qint32>(eerste - regels.begin()) + 1;
    }
    // This also pulls back a remembered row when the list has become shorter; an empty list gives
    // 0 here.
    return std::min(rij, aantal);
}

QString redenTekst(qint32 soort) {
    // The index is the kind, so the order must match the numbers given out by maakRegels and
    // soortVanLijkbezorging, which use 0 to 8.
    static const std::array<const char *, 15> teksten{
        "Geboorte", "Doop",     "Overlijden",    "Begraven",    "Crematie",
        "Lichaam ter beschikking gesteld",       "Vermist",     "Onbekende lijkbezorging",
        "Resomatie", "Huwelijk", "Geregistreerd partnerschap", "Samenwonen", "Overige relatie",
        "Geen relatie",          "Onbekende relatie"};
    if (soort < 0 || soort >= static_cast<qint32>(teksten.size()))
        return {};
    return ClsVertaaltabel::vertaal(QString::fromUtf8(teksten[soort]), true);
}

qint32 jaarVanRegel(const ClsKalenderPersoon &persoon, qint32 soort, qint32 jaarVandaag) {
    if (soort == 0 || soort == 1)
        return ClsDatum::vanWaarde(persoon.geboortedatumOfVervanger()).jaar();
    if (soort >= 2 && soort <= 8)
        return ClsDatum::vanWaarde(persoon.overlijdensdatumOfVervanger()).jaar();
    return jaarVandaag;
}

} // namespace nsKalender
