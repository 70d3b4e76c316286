// Finding, ordering and naming the lines of relationship.
#include "genealogy/kinship/nsVerwantschapsLijnen.h"

#include "genealogy/kinship/ClsAfstammingsLijst.h"
#include "genealogy/kinship/ClsKincodeMateVergelijken.h"
#include "genealogy/kinship/ClsOudersGeheugen.h"
#include "genealogy/kinship/ClsVerwantschapsBeschrijvingsLijst.h"
#include "genealogy/kinship/GetoetstePersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {
using Lijnen = std::vector<ClsVerwantschapsLijnElement>;

// Finds the lines of blood relationship between two persons by looking up the numbered ancestors
// of person 2 among those of person 1. Numbers follow the pedigree scheme in which n >> 1 is the
// child of n. maakVerwantschapsLijn prepares the parent cache and person 1's ancestors, zoekLijnen
// pairs the numbers and voegLijnToe keeps or refuses a pair. During the gathering the list stays
// in kin-code order, which the binary searches need; at the end it is put in mate order, on which
// beschrijving relies.
Lijnen::iterator ondergrens(Lijnen &lijnen, const ClsKincodeVerwantschap &code) {
    return std::lower_bound(lijnen.begin(), lijnen.end(), code,
                            [](const ClsVerwantschapsLijnElement &e, const ClsKincodeVerwantschap &c) {
                                return e.kincode < c;
                            });
}

bool bevat(Lijnen &lijnen, quint64 a, quint64 b) {
    const ClsKincodeVerwantschap code{a, b, 0, 0, 0};
    const auto it = ondergrens(lijnen, code);
    return it != lijnen.end() && it->kincode == code;
}

// Both sides meet below the common ancestor: a line of a nearer pair is present.
bool heeftNaderPaar(Lijnen &lijnen, quint64 a, quint64 b) {
    // Halving both numbers steps both sides one generation down: for 5.4 the pairs 2.2 and 1.1 are
    // tried, so 2.2 in the list refuses 5.4. The loop ends when either side would drop below 1,
    // and k stays under 64 to keep the shift defined.
    for (int k = 1; k < 64 && (a >> k) >= 1 && (b >> k) >= 1; ++k)
        if (bevat(lijnen, a >> k, b >> k))
            return true;
    return false;
}

// The two lines of descent share a person below the common ancestor.
bool heeftGedeeldePersoon(const ClsVerwantschapsLijn &lijn, quint64 a, quint64 b, ClsOudersGeheugen *geheugen) {
    const ClsAfstammingsLijst eerste(lijn.persoon1, a, geheugen);
    // With fewer than two persons nobody stands below the ancestor; the check also keeps end() - 1
    // valid further on.
    if (eerste.personen.size() < 2)
        return false;
    const ClsAfstammingsLijst tweede(lijn.persoon2, b, geheugen);
    if (tweede.personen.size() < 2)
        return false;
    // The last entry is the common ancestor, which both lists share anyway, so it is left out on
    // both sides.
    const std::unordered_set<quint32> anderen(tweede.personen.begin(), tweede.personen.end() - 1);
    return std::any_of(eerste.personen.begin(), eerste.personen.end() - 1,
                       [&](quint32 p) { return anderen.contains(p); });
}

quint32 cijfers(quint64 n) {
    return quint32(QString::number(n).size());
}

void zetBreedtes(Lijnen &lijnen) {
    quint32 breedte = 0;
    for (size_t i = lijnen.size(); i-- > 0;) {
        if (i + 1 == lijnen.size() || lijnen[i + 1].kincode.A != lijnen[i].kincode.A)
            breedte = std::max(cijfers(lijnen[i].kincode.B), 2u);
        lijnen[i].kincode.breedte = breedte;
    }
}
} // namespace

ClsVerwantschapsLijn maakVerwantschapsLijn(quint32 persoon1, quint32 persoon2, quint32 maxGeneraties,
                                           bool alleenDichtstbijzijnde) {
    ClsVerwantschapsLijn lijn;
    lijn.persoon1 = persoon1;
    lijn.persoon2 = persoon2;
    lijn.maxGeneraties = maxGeneraties;
    lijn.alleenDichtstbijzijnde = alleenDichtstbijzijnde;
    if (persoon1 == persoon2) {
        voegLijnToe(lijn, {{1, 1, 0, 0, 0}, persoon1});
        lijn.consanguiniteit = 1.0;
        return lijn;
    }
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return lijn;
    ClsOudersGeheugen geheugen(*db);
    const ClsVoorouderslijst voorouders1(persoon1, maxGeneraties, !alleenDichtstbijzijnde, nullptr, &geheugen);
    zoekLijnen(lijn, voorouders1, &geheugen);
    return lijn;
}

void zoekLijnen(ClsVerwantschapsLijn &lijn, const ClsVoorouderslijst &voorouders1, ClsOudersGeheugen *geheugen) {
    if (voorouders1.afgekapt) {
        lijn.afgekapt = true;
        return;
    }
    const ClsVoorouderslijst voorouders2(lijn.persoon2, lijn.maxGeneraties, !lijn.alleenDichtstbijzijnde, &voorouders1,
                                         geheugen);
    if (voorouders2.afgekapt) {
        lijn.afgekapt = true;
        return;
    }
    // Person 1's numbers by person, each ascending: the candidates come in the same order as a
    // walk over person 1's whole list would give them.
    std::unordered_map<quint32, std::vector<quint64>> nummers1;
    for (const auto &[a, p] : voorouders1.persoonPerNummer)
        nummers1[p].push_back(a);
    bool klaar = false;
    for (const auto &[b, p] : voorouders2.persoonPerNummer) {
        const auto gevonden = nummers1.find(p);
        if (gevonden == nummers1.end())
            continue;
        for (const quint64 a : gevonden->second) {
            bool laatste = false;
            // After the first line only a candidate one higher on both sides is accepted, such as
            // 3.3 after 2.2. Another one ends the search, and so does the accepted one.
            if (lijn.alleenDichtstbijzijnde && lijn.lijnen.size() == 1) {
                const ClsKincodeVerwantschap &eerste = lijn.lijnen.front().kincode;
                if (a != eerste.A + 1 || b != eerste.B + 1) {
                    klaar = true;
                    break;
                }
                laatste = true;
            }
            ClsVerwantschapsLijnElement element;
            element.kincode.A = a;
            element.kincode.B = b;
            // The odd partner is marked when the even line is already in: 3.3 gets 1 once 2.2 is
            // present.
            element.kincode.volledig = (a % 2 == 1 && bevat(lijn.lijnen, a - 1, b - 1)) ? 1 : 0;
            element.kincode.waarde =
                std::max(voorouders1.zekerheidPerNummer.at(a), voorouders2.zekerheidPerNummer.at(b));
            element.voorouder = p;
            voegLijnToe(lijn, element, geheugen);
            if (laatste) {
                klaar = true;
                break;
            }
        }
        if (klaar)
            break;
    }
    lijn.consanguiniteit = 0;
    for (const ClsVerwantschapsLijnElement &e : lijn.lijnen)
        lijn.consanguiniteit += e.kincode.consanguiniteit();
    // Widths come first: the sort below gives up the kin-code order that they, ondergrens and
    // voegLijnToe depend on.
    zetBreedtes(lijn.lijnen);
    std::stable_sort(lijn.lijnen.begin(), lijn.lijnen.end(),
                     [](const auto &x, const auto &y) { return ClsKincodeMateVergelijken()(x.kincode, y.kincode); });
}

void voegLijnToe(ClsVerwantschapsLijn &lijn, const ClsVerwantschapsLijnElement &element, ClsOudersGeheugen *geheugen) {
    const auto plaats = ondergrens(lijn.lijnen, element.kincode);
    if (plaats != lijn.lijnen.end() && plaats->kincode == element.kincode)
        return;
    const quint64 a = element.kincode.A, b = element.kincode.B;
    // These tests see only lines already added, so nearer candidates must be offered first. The
    // pair test goes first because it needs no lists of descent.
    if (!lijn.alleenDichtstbijzijnde && (heeftNaderPaar(lijn.lijnen, a, b) || heeftGedeeldePersoon(lijn, a, b, geheugen)))
        return;
    lijn.lijnen.insert(ondergrens(lijn.lijnen, element.kincode), element);
}

QString beschrijving(const ClsVerwantschapsLijn &lijn, qsizetype index, qint32 vorm) {
    if (vorm < 0 || vorm > 2)
        return {};
    const auto &lijnen = lijn.lijnen;
    const ClsKincodeVerwantschap &code = lijnen.at(size_t(index)).kincode;
    // A couple's lines stand next to each other in mate order, so an even A looks one ahead and an
    // odd A one back: 4.6 and 5.7 make each other complete.
    bool volledig = false;
    if (code.A % 2 == 0) {
        if (size_t(index) + 1 < lijnen.size()) {
            const auto &volgende = lijnen[size_t(index) + 1].kincode;
            volledig = volgende.A == code.A + 1 && volgende.B == code.B + 1;
        }
    } else if (index > 0) {
        const auto &vorige = lijnen[size_t(index) - 1].kincode;
        volledig = vorige.A + 1 == code.A && vorige.B + 1 == code.B;
    }
    // 2 is the form for either sex and stays when no database is open; otherwise the sex of person
    // 2 counts, the one being named.
    qint32 geslacht = 2;
    if (ClsDatabase *db = actieveDatabase.load()) {
        geslacht = getoetstePersoon(*db, lijn.persoon2).record.geslacht;
    }
    return ClsVerwantschapsBeschrijvingsLijst::instantie().beschrijf(code.A, code.B, geslacht, volledig, vorm, true);
}
