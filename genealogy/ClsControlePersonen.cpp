// The check object: similarity tuning, the similarity of texts and persons, the pair check and the
// date order of the per-person rules.
#include "genealogy/ClsControlePersonen.h"

#include "genealogy/nsControleBronnen.h"
#include "genealogy/nsControleTeksten.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "settings/nsProgrammastatus.h"

#include <cmath>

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

QString ClsControlePersonen::tekstVan(const ClsBestandMetTekstrecords &tabel, quint32 id) const {
    return id == 0 ? QString() : tabel.geefTekst(id);
}

ClsGelijkenis ClsControlePersonen::vergelijkTekst(const QString &a, const QString &b) const {
    if (a.isEmpty() && b.isEmpty())
        return {};
    if (a.isEmpty() || b.isEmpty())
        return {1, gewichtEenzijdig};
    return {1, a == b ? 1.0 : 0.0};
}

namespace {
// The 15-bit year field of the date, or of its substitute when that field is 0; the era and the
// codes of open years take part as they stand.
int jaarOfVervanger(ClsDatum datum, ClsDatum vervanger) {
    return datum.jaar() != 0 ? datum.jaar() : vervanger.jaar();
}
quint32 ofVervanger(quint32 id, quint32 vervanger) {
    return id != 0 ? id : vervanger;
}
} // namespace

// The texts of two ids of one table compared; one id names one text, so equal ids need no look-up.
ClsGelijkenis ClsControlePersonen::vergelijkTekstIds(const ClsBestandMetTekstrecords &tabel, quint32 a,
                                                     quint32 b) const {
    if (a == b && a != 0)
        return {1, 1.0};
    return vergelijkTekst(tekstVan(tabel, a), tekstVan(tabel, b));
}

ClsGelijkenis ClsControlePersonen::gelijkenis(const ClsPersoon &pa, const ClsPersoon &pb) const {
    ClsGelijkenis g;
    ClsDatabase *db = controleStamboom();
    if (!db)
        return g;
    const ClsPersoonRecord &a = pa.record, &b = pb.record;
    g += vergelijkTekstIds(db->achternamen, a.achternaam, b.achternaam);
    g += vergelijkTekstIds(db->voornamen, ofVervanger(a.voornamen, a.roepnaam),
                           ofVervanger(b.voornamen, b.roepnaam));
    g += vergelijkTekstIds(db->plaatsen, ofVervanger(a.geboortePlaats, a.doopPlaats),
                           ofVervanger(b.geboortePlaats, b.doopPlaats));
    g += vergelijkTekstIds(db->plaatsen, ofVervanger(a.overlijdensPlaats, a.begrafenisPlaats),
                           ofVervanger(b.overlijdensPlaats, b.begrafenisPlaats));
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
    jaren(jaarOfVervanger(a.geboorteDatum, a.doopDatum), jaarOfVervanger(b.geboorteDatum, b.doopDatum));
    jaren(jaarOfVervanger(a.overlijdensDatum, a.begrafenisDatum),
          jaarOfVervanger(b.overlijdensDatum, b.begrafenisDatum));
    return g;
}

// The best ratio of similarity over every pair of relatives of the role; a side without relatives
// scores as a characteristic known for one person only.
ClsGelijkenis ClsControlePersonen::vergelijkVerwanten(ClsDatabase &db, quint32 a, quint32 b,
                                                      qint32 rol) const {
    const ClsPersoonKoppelingen va = db.geefGekoppeldePersonen(a, rol, 0);
    const ClsPersoonKoppelingen vb = db.geefGekoppeldePersonen(b, rol, 0);
    if (va.empty() && vb.empty())
        return {};
    if (va.empty() || vb.empty())
        return {1, gewichtEenzijdig};
    double hoogste = 0.0;
    for (const ClsPersoonKoppeling &x : va)
        for (const ClsPersoonKoppeling &y : vb)
            hoogste = std::max(hoogste, gelijkenis(x.persoon, y.persoon).verhouding());
    return {1, hoogste};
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
    ClsGelijkenis g = gelijkenis(a, b);
    // Each relative group adds at most 1 to both totals: read it only while the threshold is reachable.
    const std::pair<qint32, int> groepen[] = {{1, 3}, {2, 2}, {3, 1}};
    for (const auto &[rol, rest] : groepen)
        if ((g.score + rest) / (g.aantal + rest) >= drempel)
            g += vergelijkVerwanten(*db, eersteId, tweedeId, rol);
    if (g.aantal <= 0 || g.score / g.aantal < drempel)
        return {};
    // Two persons the description does not tell apart (no years, no first names) are named by their
    // internal number as well, the number the main window's status bar shows.
    QString eerste = nsControleBronnen::omschrijving(*db, a), tweede = nsControleBronnen::omschrijving(*db, b);
    if (eerste == tweede) {
        const auto metNummer = [](const QString &tekst, quint32 id) {
            return tekst + (tekst.endsWith(u' ') ? "(" : " (") + vertaalAlsString("Intern#") + ": " +
                   QString::number(id) + ")";
        };
        eerste = metNummer(eerste, eersteId);
        tweede = metNummer(tweede, tweedeId);
    }
    return eerste + "\r\n" + tweede + "\r\n" + vertaalAlsString(T::personenGelijk);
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
