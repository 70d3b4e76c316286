// The database consistency passes of the check run: relation codes, internal numbers and the manual
// order of children.
#include "ControleFixture.h"

#include "genealogy/ClsControleRun.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/TFrmLog.h"
#include "support/Koppelingrecord.h"

namespace {
// Takes the relation code before the kind, while the helper it calls wants the kind first; the
// swap lets most callers leave out the kind and the position. The position is filled in afterwards
// because the helper has no parameter for it.
ClsKoppelingRecord link(quint32 persoon, quint32 ander, qint16 rol, quint32 relatie, qint32 soort = 0,
                        qint32 positie = 0) {
    ClsKoppelingRecord k = nsKoppelingrecord::link(persoon, ander, rol, soort, relatie);
    k.sorteerpositie = positie;
    return k;
}
} // namespace

class ControleRunDatabaseTest : public ControleFixture {
protected:
    // The base constructor has switched all checks off by now, so the database check is the only
    // one on.
    ControleRunDatabaseTest() { Check::Database = true; }
    // Each call makes a new run without a window and returns a copy of its findings, since the run
    // itself ends with the call.
    std::vector<ClsControleMelding> draai() {
        ClsControleRun run(db);
        run.voerUit();
        return run.meldingen;
    }
    // Role 3 links a parent to a child, role 1 in the next helper links partners; kind 0 is a
    // biological child, and the tests use 1 for a non-biological one.
    void ouder(quint32 o, quint32 kind, quint32 relatie, qint32 soort = 0, qint32 positie = 0) {
        boom.koppeling(link(o, kind, 3, relatie, soort, positie));
    }
    void paar(quint32 a, quint32 b, quint32 relatie) { boom.koppeling(link(a, b, 1, relatie)); }
    // Matches the lines about one person and not the run's closing lines, which begin with
    // "Controle personen".
    QStringList databaseLog() const { return log.regels().filter(QRegularExpression("^Controle persoon")); }

    ClsGescripteVraagDialoog dialoog;
};

TEST_F(ControleRunDatabaseTest, RelatiecodesMetDeBiologischeOuders) {
    struct Geval {
        const char *naam;
        std::vector<quint32> relatieIds; // of the child's biological parent links
        bool ouderpaar;                  // the first parent has partner link 7 to the second
        eRelatiecodeFout fout;
    };
    // Each row isolates one cause. The three parents share code 7, so only their number can be
    // wrong; 7 and 9 differ although the partner link exists; the fourth row has equal codes but
    // no partner link that carries them. A single parent has nothing to be compared with.
    const std::vector<Geval> gevallen = {
        {"een ouder", {7}, false, eRelatiecodeFout::Geen},
        {"drie ouders", {7, 7, 7}, true, eRelatiecodeFout::TeVeelBiologischeOuders},
        {"7 en 9", {7, 9}, true, eRelatiecodeFout::OudersInconsistent},
        {"geen partnerkoppeling", {7, 7}, false, eRelatiecodeFout::TussenOudersInconsistent},
        {"consistent", {7, 7}, true, eRelatiecodeFout::Geen},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A tree of its own per case keeps the persons and links of earlier cases out of the
        // check.
        ClsTestStamboom boom2;
        actieveDatabase.store(&boom2.db);
        const quint32 kind = boom2.persoon("Kind", "Jansen");
        std::vector<quint32> ouders;
        for (quint32 r : g.relatieIds) {
            ouders.push_back(boom2.persoon("Ouder", "Jansen"));
            boom2.koppeling(link(ouders.back(), kind, 3, r));
        }
        // Needs at least two parents in the row, because it links the first to the second.
        if (g.ouderpaar)
            boom2.koppeling(link(ouders[0], ouders[1], 1, 7));
        EXPECT_EQ(ClsControleRun::controleerRelatiecodesOuders(boom2.db, kind), g.fout);
        // Point back to the fixture's tree before boom2 is destroyed at the end of this round.
        actieveDatabase.store(&db);
    }
}

TEST_F(ControleRunDatabaseTest, DePassenMeldenHunBevindingenMetLogregelEnTekst) {
    // Relation codes with the parents: a child whose parents' links carry 7 and 9.
    const quint32 vader = persoon("Vader"), moeder = persoon("Moeder", "Jansen", 0), kind = persoon("Kind");
    ouder(vader, kind, 7);
    ouder(moeder, kind, 9);
    // A non-biological child linked under the parent's own marriage.
    const quint32 a = persoon("Adoptant"), b = persoon("Partner", "Jansen", 0), aangenomen = persoon("Aangenomen");
    paar(a, b, 20);
    ouder(a, aangenomen, 20, 1);
    // Manually ordered children at positions 1, 2, 2, 3; the same without the flag gives nothing.
    const quint32 gezin = persoon("Gezin", "Jansen", 1, [](ClsPersoonRecord &r) {
        r.zetVlag(ePersoonVlag::KinderenHandmatig, true);
    });
    const quint32 zonderVlag = persoon("Zonder");
    // The codes run from 31 to 33 for one parent and from 41 to 43 for the other, so the two
    // families share none and the equal position 2 is what remains to be found.
    for (qint32 positie : {1, 2, 2, 3}) {
        ouder(gezin, persoon("Kind" + QString::number(positie)), 30 + positie, 0, positie);
        ouder(zonderVlag, persoon("Ander" + QString::number(positie)), 40 + positie, 0, positie);
    }
    const std::vector<ClsControleMelding> m = draai();
    const QString idK = QString::number(kind), idA = QString::number(a), idG = QString::number(gezin);
    const QString tekst1 = kop(kind) + "Relatiecodes met ouders inconsistent";
    const QString tekst2 = kop(a) + kop(aangenomen) + "Relatiecode ouder met niet-biologisch kind onjuist";
    const QString tekst5 = kop(gezin) + "Volgnummers kinderen gelijk";
    // The findings come in the order of the passes. The second person stays 0 even in the second
    // finding, whose text has a header line for both persons.
    EXPECT_EQ(m, (std::vector<ClsControleMelding>{{kind, 0, 0, tekst1}, {a, 0, 0, tekst2}, {gezin, 0, 0, tekst5}}));
    // The three log lines differ in form: the first has no colon after the number, the second
    // names both persons, and the third leaves out the header line of the text.
    EXPECT_EQ(databaseLog(), QStringList({"Controle persoon [" + idK + "] " + tekst1,
                                          "Controle persoon [" + idA + "] en [" + QString::number(aangenomen) +
                                              "]: " + tekst2,
                                          "Controle persoon [" + idG + "]: Volgnummers kinderen gelijk"}));
}

TEST_F(ControleRunDatabaseTest, EenGedeeldeRelatiecodeGeeftTweeMeldingenPerExtraPaar) {
    const quint32 a = persoon("A"), b = persoon("B"), c = persoon("C"), d = persoon("D"), e = persoon("E"),
                  f = persoon("F");
    paar(a, b, 12);
    paar(c, d, 12);
    paar(e, f, 12);
    for (bool uitgebreid : {false, true}) {
        SCOPED_TRACE(uitgebreid);
        uitgebreidLoggen = uitgebreid;
        const QString staart = QString("Relatiecode niet uniek") + (uitgebreid ? " (12)" : "");
        const auto tekst = [&](quint32 x, quint32 y) { return kop(x) + kop(y) + staart; };
        const std::vector<ClsControleMelding> m = draai();
        // The index lies by person: a's entry stores the pair, c and e each pair with it, and then
        // their reverse entries again.
        ASSERT_EQ(m.size(), 8u);
        // The entries of c, d, e and f give two findings each, one for the stored pair and one for
        // their own, which makes 8. Here c gives m[0] and m[1]; m[3] comes from d and therefore
        // names the pair the other way round.
        EXPECT_EQ(m[0], (ClsControleMelding{a, b, 0, tekst(a, b)}));
        EXPECT_EQ(m[1], (ClsControleMelding{c, d, 0, tekst(c, d)}));
        EXPECT_EQ(m[3], (ClsControleMelding{d, c, 0, tekst(d, c)}));
    }
}

TEST_F(ControleRunDatabaseTest, EenOnbekendePersoonInEenPaarKrijgtZijnNummer) {
    const quint32 a = persoon("A"), b = persoon("B"), c = persoon("C");
    paar(a, b, 12);
    // The link is stored although person 999 does not exist in the tree.
    boom.koppeling(link(c, 999, 1, 12));
    const std::vector<ClsControleMelding> m = draai();
    ASSERT_FALSE(m.empty());
    // Searched for by its persons, so the test does not depend on where the finding stands in the
    // list.
    const auto gevonden = std::find_if(m.begin(), m.end(), [&](const ClsControleMelding &x) {
        return x.persoon1 == c && x.persoon2 == 999;
    });
    ASSERT_NE(gevonden, m.end());
    // The unknown person gets a line with the number in the place of the header line, so the text
    // keeps one line per person.
    EXPECT_EQ(gevonden->tekst, kop(c) + "Persoon onbekend 999\r\nRelatiecode niet uniek (12)");
}

TEST_F(ControleRunDatabaseTest, EenDubbelInternNummer) {
    persoon("Eerst");
    const quint32 dubbel = persoon("Dubbel");
    ClsPersoon *kopie = new ClsPersoon(db.geefPersoon(dubbel));
    // A different record number tells the copy from the original, as the two share their person
    // number.
    kopie->record.recordnummer = 77;
    // Read before the copy joins the list, while the person number still leads to one person only.
    const quint32 origineel = db.geefPersoon(dubbel).record.recordnummer;
    db.personenlijst.voegToe(kopie);
    for (bool uitgebreid : {false, true}) {
        SCOPED_TRACE(uitgebreid);
        uitgebreidLoggen = uitgebreid;
        // The log is emptied each round, so that the comparison at the end sees the lines of this
        // round alone.
        log.wis();
        const std::vector<ClsControleMelding> m = draai();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].persoon1, dubbel);
        EXPECT_EQ(m[0].persoon2, dubbel);
        const QString laatste = m[0].tekst.split("\r\n").last();
        const QString nummers = QString(". Records# %1 en %2");
        // Either order of the two record numbers is accepted, since entries with the same person
        // number have no fixed order between them.
        EXPECT_TRUE(laatste == "Intern nummer niet uniek: " + QString::number(dubbel) +
                                   (uitgebreid ? nummers.arg(77).arg(origineel) : "") ||
                    laatste == "Intern nummer niet uniek: " + QString::number(dubbel) +
                                   (uitgebreid ? nummers.arg(origineel).arg(77) : ""))
            << laatste.toStdString();
        // The window shows log lines only while detailed logging is on.
        if (uitgebreid)
            EXPECT_EQ(databaseLog(), QStringList("Controle persoon [" + QString::number(dubbel) + "] en [" +
                                             QString::number(dubbel) + "]: intern nummer niet uniek"));
    }
}

TEST_F(ControleRunDatabaseTest, EenStopInDeTweedePassSlaatDeLatereOok) {
    // A stop is never undone: passes 3-5 skip their steps and the run ends interrupted.
    class Stopper : public IControleRunVenster {
    public:
        // Filled in after the run is built, because the run takes the window in its constructor;
        // it must be set before the run starts.
        ClsControleRun *run = nullptr;
        int passen = 0;
        int stopBij = 0;
        void zetMaximum(qint64) override {}
        void zetPositie(qint64) override {}
        void verwerkBerichten() override {
            if (++passen == stopBij)
                run->stop();
        }
    } stopper;
    const quint32 a = persoon("A"), b = persoon("B"), c = persoon("C");
    paar(a, b, 12);
    paar(a, c, 12);
    // With three persons, message passes 1 to 3 belong to the person pass and 4 to 6 to the first
    // database pass, so the seventh is the first step of the second.
    stopper.stopBij = 7;
    ClsControleRun run(db, &stopper);
    stopper.run = &run;
    EXPECT_EQ(run.voerUit(), ClsControleRun::eEinde::Onderbroken);
    EXPECT_TRUE(run.meldingen.empty());
    // Still 7: after the stop no later pass takes a step that would let messages through.
    EXPECT_EQ(stopper.passen, 7);
}
