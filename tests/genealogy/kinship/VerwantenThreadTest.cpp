// The relatives thread and its holder on small trees: the kin codes it gives, its progress, its
// stop and its log lines; the main window's steps through a recording window.
#include "VerwantschapFixture.h"

#include "genealogy/kinship/ClsThreadOndersteuningVerwanten.h"
#include "genealogy/kinship/ClsVerwantenBerekening.h"
#include "genealogy/kinship/ClsVerwantschapVergelijken.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "settings/nsEigenschappen.h"
#include "support/Wachten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

namespace {
using Codes = std::pair<std::pair<quint64, quint64>, std::pair<quint64, quint64>>;
Codes codes(const ClsPersoon &p) {
    return {{p.kincode.A, p.kincode.B}, {p.kincode2.A, p.kincode2.B}};
}
Codes eenCode(quint64 a, quint64 b) {
    return {{a, b}, {0, 0}};
}
Codes tweeCodes(quint64 a, quint64 b, quint64 a2, quint64 b2) {
    return {{a, b}, {a2, b2}};
}

// Serves the event loop until the condition holds (only a hang fails).
template <class F>
bool wachtTot(F klaar) {
    return nsWachten::tot(klaar);
}
// The holder's lines (the window gets no empty lines; the record layer writes its own).
QStringList threadRegels(const LogOpvanger &log) {
    return log.regels().filter("verwanten-thread");
}
// Lets a thread that frees itself finish its last pause and be deleted.
void laatOpruimen() {
    QElapsedTimer klok;
    klok.start();
    while (klok.elapsed() < 250) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}
} // namespace

class VerwantenThreadTest : public VerwantschapFixture {
protected:
    // The relatives of the proband within degree n, gathered and waited for.
    void verzamel(quint32 proband, qint32 n) {
        ClsThreadOndersteuningVerwanten houder;
        houder.start(db.geefPersoon(proband), verwanten, n,
                     [this](qint32 max, qint32 pos) { voortgang.emplace_back(max, pos); }, {});
        houder.wachtOpEinde();
        EXPECT_TRUE(houder.isGestopt());
    }
    Codes van(quint32 id) { return codes(verwanten.geef(id)); }

    ClsVerwantenverzameling verwanten;
    std::vector<std::pair<qint32, qint32>> voortgang;
};

TEST_F(VerwantenThreadTest, ProbandAlleen) {
    const quint32 p = man("P");
    verzamel(p, 3);
    EXPECT_EQ(verwanten.ids, (std::vector<quint32>{p}));
    EXPECT_EQ(van(p), eenCode(1, 1));
    EXPECT_EQ(voortgang, (std::vector<std::pair<qint32, qint32>>{{1, 0}, {1, 1}, {1, 1}}));
    // The copy went through the publication test, which left its reason.
    EXPECT_FALSE(verwanten.geef(p).publicatieReden.isEmpty());
}

TEST_F(VerwantenThreadTest, GraadNulEnEen) {
    const quint32 f = man("F"), m = vrouw("M"), p = man("P"), b = man("B"), k = vrouw("K");
    kind(p, f, m);
    kind(b, f, m);
    ouder(p, k);
    verzamel(p, 0);
    EXPECT_EQ(verwanten.ids, (std::vector<quint32>{p}));
    verzamel(p, 1); // siblings have degree 2
    EXPECT_EQ(verwanten.ids, (std::vector<quint32>{p, k, f, m}));
    EXPECT_EQ(van(k), eenCode(1, 2));
    EXPECT_EQ(van(f), eenCode(2, 1));
    EXPECT_EQ(van(m), eenCode(3, 1));
}

TEST_F(VerwantenThreadTest, BroersZussenEnNeven) {
    const quint32 f = man("F"), m = vrouw("M"), m2 = vrouw("M2"), f2 = man("F2"), p = man("P"), b = man("B"),
                  z = vrouw("Z"), hv = man("HV"), hm = vrouw("HM"), nb = man("NB"), nz = vrouw("NZ"),
                  adoptief = man("AD");
    kind(p, f, m);
    kind(b, f, m);
    kind(z, f, m);
    kind(hv, f, m2); // half through the father
    kind(hm, f2, m); // half through the mother
    ouder(b, nb);
    ouder(z, nz);
    ouder(f, adoptief, 1);
    verzamel(p, 3);
    EXPECT_EQ(van(b), tweeCodes(2, 2, 3, 3));
    EXPECT_EQ(van(z), tweeCodes(2, 2, 3, 3));
    EXPECT_EQ(van(hv), eenCode(2, 2));
    EXPECT_EQ(van(hm), eenCode(3, 3));
    EXPECT_EQ(van(nb), tweeCodes(2, 4, 3, 5));
    EXPECT_EQ(van(nz), tweeCodes(2, 6, 3, 7));
    EXPECT_FALSE(verwanten.personen.contains(adoptief));
    EXPECT_EQ(van(p), eenCode(1, 1)); // the proband keeps its own code
}

TEST_F(VerwantenThreadTest, KinderenNaarGeslacht) {
    for (const auto &[geslacht, b] : {std::pair<quint8, quint64>{1, 2}, {0, 3}, {2, 2}}) {
        const quint32 p = persoon("P", geslacht), k = man("K"), kk = vrouw("KK");
        ouder(p, k);
        ouder(k, kk);
        verzamel(p, 3);
        EXPECT_EQ(van(k), eenCode(1, b)) << int(geslacht);
        EXPECT_EQ(van(kk), eenCode(1, b == 3 ? 5 : 4)) << int(geslacht); // the son's daughter
    }
}

TEST_F(VerwantenThreadTest, KwartierverliesHoudtHetLagerePaar) {
    // P's parents are cousins: their common grandparents GV and GM are P's 8/9 and 14/15; their
    // other child S, reached through both couples, keeps the codes of the lower one.
    const quint32 gv = man("GV"), gm = vrouw("GM"), x = man("X"), y = vrouw("Y"), s = man("S"), f = man("F"),
                  m = vrouw("M"), p = man("P"), xv = vrouw("XV"), ym = man("YM");
    kind(x, gv, gm);
    kind(y, gv, gm);
    kind(s, gv, gm);
    kind(f, x, xv);
    kind(m, ym, y);
    kind(p, f, m);
    verzamel(p, 4);
    EXPECT_EQ(van(gv), eenCode(8, 1));
    EXPECT_EQ(van(y), eenCode(7, 1));
    EXPECT_EQ(van(s), tweeCodes(8, 2, 9, 3)); // not (14, 2)
}

TEST_F(VerwantenThreadTest, StartTerwijlHijLoopt) {
    LogOpvanger log;
    const quint32 p = man("P");
    ClsThreadOndersteuningVerwanten houder;
    houder.start(db.geefPersoon(p), verwanten, 3, {}, {});
    houder.start(db.geefPersoon(p), verwanten, 3, {}, {});
    houder.wachtOpEinde();
    const QStringList regels = threadRegels(log);
    const QRegularExpression start("^00:00:00:00 start verwanten-thread \\[[0-9A-F]{8}\\]$");
    const QRegularExpression fout("^00:00:00:00 start verwanten-thread \\[[0-9A-F]{8}\\]: \\[FOUT\\] thread loopt nog$");
    ASSERT_EQ(regels.size(), 2) << regels.join("|").toStdString();
    EXPECT_TRUE(start.match(regels[0]).hasMatch()) << regels[0].toStdString();
    EXPECT_TRUE(fout.match(regels[1]).hasMatch()) << regels[1].toStdString();
    EXPECT_EQ(regels[0].mid(36, 8), regels[1].mid(36, 8)); // the running thread's id
}

TEST_F(VerwantenThreadTest, StopZonderEindhandler) {
    // A long line of ancestors, so that the stop comes before the end.
    quint32 kind = man("P");
    const quint32 p = kind;
    for (int g = 0; g < 6; ++g) {
        const quint32 v = man("V"), m = vrouw("M");
        this->kind(kind, v, m);
        kind = v;
    }
    LogOpvanger log;
    bool eindeGemeld = false;
    ClsThreadOndersteuningVerwanten houder;
    houder.stop(false); // nothing running
    houder.start(db.geefPersoon(p), verwanten, 6, {}, [&] { eindeGemeld = true; });
    houder.stop(false);
    EXPECT_TRUE(houder.isGestopt());
    laatOpruimen();
    EXPECT_FALSE(eindeGemeld);
    const QStringList regels = threadRegels(log);
    ASSERT_EQ(regels.size(), 3) << regels.join("|").toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d:\\d\\d stop verwanten-thread \\[00000000\\]: thread was niet gestart$")
                    .match(regels[0])
                    .hasMatch())
        << regels[0].toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d:\\d\\d stop verwanten-thread \\[[0-9A-F]{8}\\]: afgebroken$")
                    .match(regels[2])
                    .hasMatch())
        << regels[2].toStdString();
}

// The stop returns before the thread has done anything (its steps wait for this thread), and none
// of the steps still to come touches the collection or reports, so the next start owns it alone.
TEST_F(VerwantenThreadTest, StopWachtNietEnLaatDeVerzamelingMetRust) {
    const quint32 p = man("P"), v = man("V");
    ouder(v, p);
    voegVerwantToe(verwanten, db.geefPersoon(v));
    int meldingen = 0;
    bool eindeGemeld = false;
    {
        ClsThreadOndersteuningVerwanten houder;
        houder.start(db.geefPersoon(p), verwanten, 3, [&](qint32, qint32) { ++meldingen; },
                     [&] { eindeGemeld = true; });
        houder.stop(false);
        EXPECT_TRUE(houder.isGestopt());
        laatOpruimen();
    } // the destructor waits for the thread it let go
    EXPECT_EQ(verwanten.ids, std::vector<quint32>{v});
    EXPECT_EQ(meldingen, 0);
    EXPECT_FALSE(eindeGemeld);
}

TEST_F(VerwantenThreadTest, NormaalEindeMetEindhandler) {
    LogOpvanger log;
    const quint32 p = man("P"), f = man("F");
    ouder(f, p);
    ClsThreadOndersteuningVerwanten houder;
    bool klaar = false;
    houder.start(db.geefPersoon(p), verwanten, 3, {}, [&] {
        houder.stop(true);
        klaar = true;
    });
    ASSERT_TRUE(wachtTot([&] { return klaar; }));
    EXPECT_TRUE(houder.isGestopt());
    laatOpruimen();
    EXPECT_EQ(verwanten.ids, (std::vector<quint32>{p, f}));
    const QStringList regels = threadRegels(log);
    ASSERT_EQ(regels.size(), 2);
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d:\\d\\d stop verwanten-thread \\[[0-9A-F]{8}\\]: normaal gestopt$")
                    .match(regels[1])
                    .hasMatch())
        << regels[1].toStdString();
}

TEST_F(VerwantenThreadTest, GeenLogregelsZonderUitgebreidLoggen) {
    LogOpvanger log(false);
    const quint32 p = man("P");
    ClsThreadOndersteuningVerwanten houder;
    houder.start(db.geefPersoon(p), verwanten, 3, {}, {});
    houder.start(db.geefPersoon(p), verwanten, 3, {}, {});
    houder.stop(false);
    houder.stop(false);
    EXPECT_TRUE(threadRegels(log).isEmpty());
}

TEST_F(VerwantenThreadTest, VolgordeVanDeVerwanten) {
    ClsVerwantenverzameling v;
    auto voeg = [&](quint32 id, ClsKincodeVerwantschap code, ClsKincodeVerwantschap code2, ClsDatum datum,
                    ClsTijd tijd = {}) {
        ClsPersoon p;
        p.record.id = id;
        p.record.geboorteDatum = datum;
        p.record.geboorteTijd = tijd;
        p.kincode = code;
        p.kincode2 = code2;
        voegVerwantToe(v, p);
    };
    const ClsDatum vroeg = ClsDatum::vanDagMaandJaar(1, 1, 1900), laat = ClsDatum::vanDagMaandJaar(1, 1, 1950);
    voeg(1, {2, 2, 0, 0, 0}, {3, 3, 0, 0, 0}, laat);
    voeg(2, {2, 2, 0, 0, 0}, {3, 3, 0, 0, 0}, vroeg);
    voeg(3, {2, 2, 0, 0, 0}, {}, laat);
    voeg(4, {2, 1, 0, 0, 0}, {}, laat);
    voeg(5, {2, 2, 0, 0, 0}, {3, 3, 0, 0, 0}, vroeg, ClsTijd::vanWaarde(1 << 22));
    voeg(6, {2, 2, 0, 0, 0}, {3, 3, 0, 0, 0}, vroeg, ClsTijd::vanWaarde(2 << 22));
    std::vector<quint32> ids = {1, 2, 3, 4, 5, 6, 99};
    std::stable_sort(ids.begin(), ids.end(), ClsVerwantschapVergelijken(v));
    // 99 is not collected: the empty person goes first.
    EXPECT_EQ(ids, (std::vector<quint32>{99, 4, 3, 2, 5, 6, 1}));
    const ClsVerwantschapVergelijken voor(v);
    EXPECT_FALSE(voor(2, 2));
}

namespace {
// The main window's side of the relatives computation, recorded.
class ClsOpnameVenster : public IVerwantenVenster {
public:
    void wisLevensloopRooster() override { stappen << "levensloop"; }
    void zetVerwantschapTitel(const QString &titel) override { stappen << "titel " + titel; }
    void wisVerwantenRooster() override { stappen << "verwanten"; }
    void wisLijnRoosters() override { stappen << "lijnen"; }
    void startVoortgangInStatusbalk() override { stappen << "voortgangsbalk"; }
    void zetVoortgang(qint32 maximum, qint32 positie) override {
        stappen << QString("voortgang %1 %2").arg(maximum).arg(positie);
    }
    void toonVerwanten() override { stappen << "toon"; }
    QStringList stappen;
};
} // namespace

TEST_F(VerwantenThreadTest, HoofdvensterStappen) {
    const quint32 p = man("P"), f = man("F");
    ouder(f, p);
    nsEigenschappen::maxVerwantschapsgraad = 3;
    ClsPersoonHoofdvenster model(p, true);
    huidigPersoonModel = &model;
    ClsOpnameVenster venster;
    {
        ClsVerwantenBerekening berekening(venster);
        berekening.lijn1 = ClsAfstammingsLijst(p, 2);
        // Whatever person is passed, the proband is the model's working person.
        berekening.startVerwantenBerekening(db.geefPersoon(f));
        EXPECT_TRUE(berekening.lijn1.personen.empty());
        ASSERT_TRUE(wachtTot([&] { return venster.stappen.contains("toon"); }));
        EXPECT_TRUE(berekening.houder.isGestopt());
        EXPECT_EQ(berekening.verwanten.geef(p).kincode.A, 1u);
        EXPECT_EQ(berekening.verwanten.geef(f).kincode.A, 2u);
        laatOpruimen();

        // Without a record id only the reset.
        venster.stappen.clear();
        berekening.startVerwantenBerekening(ClsPersoon());
        EXPECT_EQ(venster.stappen, (QStringList{"levensloop", "titel Verwanten", "verwanten", "lijnen"}));
    }
    huidigPersoonModel = nullptr;
    nsEigenschappen::maxVerwantschapsgraad = 0;
    EXPECT_EQ(venster.stappen.size(), 4);
}
