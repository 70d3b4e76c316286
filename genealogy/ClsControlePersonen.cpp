// The check object: similarity tuning, the similarity of texts and persons, the pair check and the
// date order of the per-person rules.
#include "genealogy/ClsControlePersonen.h"

#include "genealogy/nsControleBronnen.h"
#include "genealogy/nsControleTeksten.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "settings/nsProgrammastatus.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Check = nsProgrammaSettings::Check;
namespace T = nsControleTeksten;

ClsDatabase *controleStamboom() {
    ClsDatabase *db = actieveDatabase.load();
    return db && db->isOpen ? db : nullptr;
}

ClsControlePersonen::ClsControlePersonen()
    : jarenmarge(10 - Check::MinimalSimilarity / 10),
      gewichtEenzijdig(1.0 - 0.01 * Check::MinimalSimilarity) {
}

ClsGelijkenis ClsControlePersonen::vergelijkKlassen(quint32 a, quint32 b) const {
    if (a == 0 && b == 0)
        return {};
    if (a == 0 || b == 0)
        return {1, gewichtEenzijdig};
    return {1, a == b ? 1.0 : 0.0};
}

ClsGelijkenis ClsControlePersonen::vergelijkTekst(const QString &a, const QString &b) const {
    return vergelijkKlassen(a.isEmpty() ? 0 : 1, b.isEmpty() ? 0 : a == b ? 1 : 2);
}

ClsGelijkenis ClsControlePersonen::gelijkenis(const ClsPersoon &pa, const ClsPersoon &pb) const {
    ClsDatabase *db = controleStamboom();
    if (!db)
        return {};
    ClsTekstklassen klassen(*db);
    return gelijkenis(klassen.sleutel(pa.record), klassen.sleutel(pb.record));
}

ClsGelijkenis ClsControlePersonen::gelijkenis(const ClsGelijkenisSleutel &a, const ClsGelijkenisSleutel &b) const {
    ClsGelijkenis g;
    g += vergelijkKlassen(a.achternaam, b.achternaam);
    g += vergelijkKlassen(a.voornamen, b.voornamen);
    g += vergelijkKlassen(a.geboorteplaats, b.geboorteplaats);
    g += vergelijkKlassen(a.overlijdensplaats, b.overlijdensplaats);
    g += {1, a.geslacht == b.geslacht ? 1.0 : 0.0};
    const auto jaren = [this, &g](int ja, int jb) {
        if (ja == 0 && jb == 0)
            return;
        if (ja == 0 || jb == 0) {
            g += {1, gewichtEenzijdig};
            return;
        }
        const int d = std::abs(ja - jb);
        double score = 0.0;
        if (d <= jarenmarge)
            score = jarenmarge == 0 ? 1.0 : 1.0 - double(d) / jarenmarge;
        g += {1, score};
    };
    jaren(a.geboortejaar, b.geboortejaar);
    jaren(a.overlijdensjaar, b.overlijdensjaar);
    return g;
}

namespace {
// The relative groups in their order, with the groups left from each on: each adds at most 1 to
// both totals, so it is read only while the threshold is reachable.
constexpr std::pair<qint32, int> kGroepen[] = {{1, 3}, {2, 2}, {3, 1}};
bool bereikbaar(const ClsGelijkenis &g, int rest, double drempel) {
    return (g.score + rest) / (g.aantal + rest) >= drempel;
}
} // namespace

bool ClsControlePersonen::kanDrempelHalen(const ClsGelijkenisSleutel &a, const ClsGelijkenisSleutel &b,
                                          double drempel) const {
    // Each miss is a characteristic counted with score 0, so the ratio of a pair with m misses stays
    // at most 1 - m / (the seven own characteristics and the relative groups), however it ends.
    constexpr int kHoogsteAantal = 7 + int(std::size(kGroepen));
    const auto anders = [](quint32 x, quint32 y) { return x != 0 && y != 0 && x != y; };
    const auto verAf = [this](int x, int y) { return x != 0 && y != 0 && std::abs(x - y) > jarenmarge; };
    const int missers = anders(a.achternaam, b.achternaam) + anders(a.voornamen, b.voornamen) +
                        anders(a.geboorteplaats, b.geboorteplaats) + anders(a.overlijdensplaats, b.overlijdensplaats) +
                        (a.geslacht != b.geslacht) + verAf(a.geboortejaar, b.geboortejaar) +
                        verAf(a.overlijdensjaar, b.overlijdensjaar);
    // A bound that meets the threshold is left to the weighing, whose sums may round either way.
    return kHoogsteAantal - missers >= drempel * kHoogsteAantal - 1e-9;
}

bool ClsControlePersonen::isGelijkGenoeg(const ClsGelijkenis &g, double drempel) {
    return g.aantal > 0 && g.score / g.aantal >= drempel;
}

bool ClsControlePersonen::leestVerwanten(const ClsGelijkenis &g, double drempel) {
    // A group not read leaves the totals as they are, so each test sees these.
    return std::any_of(std::begin(kGroepen), std::end(kGroepen),
                       [&](const auto &groep) { return bereikbaar(g, groep.second, drempel); });
}

bool ClsControlePersonen::haaltDrempel(quint32 a, const ClsGelijkenisSleutel &sa, quint32 b,
                                       const ClsGelijkenisSleutel &sb, double drempel,
                                       const VerwantenLezer &verwanten) const {
    ClsGelijkenis g = gelijkenis(sa, sb);
    const auto haalt = [drempel](const ClsGelijkenis &t) { return isGelijkGenoeg(t, drempel); };
    for (const auto &[rol, rest] : kGroepen) {
        if (!bereikbaar(g, rest, drempel))
            continue;
        const std::span<const ClsGelijkenisSleutel> va = verwanten(a, rol), vb = verwanten(b, rol);
        // A side without relatives scores as a characteristic known for one person only; else the
        // best ratio over every pair of relatives counts.
        if (va.empty() || vb.empty()) {
            if (!va.empty() || !vb.empty())
                g += {1, gewichtEenzijdig};
            continue;
        }
        // After the last group only the outcome counts, and a higher best ratio cannot undo a
        // threshold reached: the pairs stop at the first that reaches it.
        const bool laatste = rest == 1;
        double hoogste = 0.0;
        for (const ClsGelijkenisSleutel &x : va)
            for (const ClsGelijkenisSleutel &y : vb) {
                hoogste = std::max(hoogste, gelijkenis(x, y).verhouding());
                if (laatste && haalt({g.aantal + 1, g.score + hoogste}))
                    return true;
            }
        g += {1, hoogste};
    }
    return haalt(g);
}

QString ClsControlePersonen::dubbelMelding(ClsDatabase &db, const ClsPersoon &a, const ClsPersoon &b) {
    // Two persons the description does not tell apart (no years, no first names) are named by their
    // internal number as well, the number the main window's status bar shows.
    QString eerste = nsControleBronnen::omschrijving(db, a), tweede = nsControleBronnen::omschrijving(db, b);
    if (eerste == tweede) {
        const auto metNummer = [](const QString &tekst, quint32 id) {
            return tekst + (tekst.endsWith(u' ') ? "(" : " (") + vertaalAlsString("Intern#") + ": " +
                   QString::number(id) + ")";
        };
        eerste = metNummer(eerste, a.recordId());
        tweede = metNummer(tweede, b.recordId());
    }
    return eerste + "\r\n" + tweede + "\r\n" + vertaalAlsString(T::personenGelijk);
}

QString ClsControlePersonen::controleerDubbel(quint32 eersteId, quint32 tweedeId, double drempel) {
    ClsDatabase *db = controleStamboom();
    if (!db)
        return {};
    const ClsPersoon a = db->geefPersoon(eersteId);
    const ClsPersoon b = a.recordId() != 0 ? db->geefPersoon(tweedeId) : ClsPersoon();
    for (const auto &[persoon, id] : {std::pair{&a, eersteId}, std::pair{&b, tweedeId}})
        if (persoon->recordId() == 0) {
            TFrmLog::Log(T::logPersoonNietGevonden + QString::number(id) + T::logNietGevondenEinde + "\r\n");
            return {};
        }
    if (!Check::Excluded && (a.record.heeftVlag(ePersoonVlag::UitsluitenControle) ||
                             b.record.heeftVlag(ePersoonVlag::UitsluitenControle)))
        return {};
    if (eersteId == tweedeId) {
        TFrmLog::Log(T::logZelfdePersoon);
        return {};
    }
    ClsTekstklassen klassen(*db);
    std::map<std::pair<quint32, qint32>, std::vector<ClsGelijkenisSleutel>> gelezen;
    const auto verwanten = [&](quint32 persoon, qint32 rol) -> std::span<const ClsGelijkenisSleutel> {
        const auto [plaats, nieuw] = gelezen.try_emplace({persoon, rol});
        if (nieuw)
            for (const ClsPersoonKoppeling &k : db->geefGekoppeldePersonen(persoon, rol, 0))
                plaats->second.push_back(klassen.sleutel(k.persoon.record));
        return plaats->second;
    };
    if (!haaltDrempel(eersteId, klassen.sleutel(a.record), tweedeId, klassen.sleutel(b.record), drempel, verwanten))
        return {};
    return dubbelMelding(*db, a, b);
}

bool ClsControlePersonen::ligtNa(ClsDatum a, ClsDatum b) {
    const auto jaarOpen = [](int j) { return j == ClsDatum::OnbekendJaar || j == ClsDatum::GeenJaar; };
    if (a.isLeeg() || b.isLeeg() || jaarOpen(a.jaar()) || jaarOpen(b.jaar()))
        return false;
    if (a.voorChristus() != b.voorChristus())
        return !a.voorChristus();
    const bool later = rangVanKwalificatie(a.kwalificatie()) > rangVanKwalificatie(b.kwalificatie());
    const bool vc = a.voorChristus();
    const auto groter = [vc](int x, int y) { return vc ? x < y : x > y; };
    if (a.jaar() != b.jaar())
        return groter(a.jaar(), b.jaar());
    // A month or day marked unknown or not given leaves the order to the qualifiers.
    const auto deel = [&](int x, int y, int onbekend, int geen, bool &beslist) {
        const auto open = [&](int v) { return v == onbekend || v == geen; };
        beslist = true;
        if (open(x))
            return open(y) && later;
        if (open(y))
            return later;
        if (x != y)
            return groter(x, y);
        beslist = false;
        return false;
    };
    bool beslist = false;
    const bool maand = deel(a.maand(), b.maand(), ClsDatum::OnbekendeMaand, ClsDatum::GeenMaand, beslist);
    if (beslist)
        return maand;
    const bool dag = deel(a.dag(), b.dag(), ClsDatum::OnbekendeDag, ClsDatum::GeenDag, beslist);
    if (beslist)
        return dag;
    return later;
}
