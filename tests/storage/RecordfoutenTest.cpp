// Failures of the record operations in direct mode: short writes, failed opens, and what stays behind.
#include "RecordbestandFixture.h"
#include "support/LogOpvanger.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"

#include <QRegularExpression>
#include <functional>

namespace {
class Recordfouten : public RecordbestandTest {
protected:
    void SetUp() override {
        bestand.initialiseer(naam);
        bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(1), false);
        log.wis();
    }

    // The message of the EKwendelFout that the call raises; empty when it raises none.
    static QString fout(const std::function<void()> &f) {
        try {
            f();
        } catch (const EKwendelFout &e) {
            return e.bericht();
        }
        return {};
    }

    // The file is open for reading again: another opener may read but not write.
    void verwachtOpenVoorLezen() {
        EXPECT_NE(nsBestandssysteem::probeerOpen(naam, eToegang::Lezen, eDelen::Iedereen), nullptr);
        EXPECT_EQ(nsBestandssysteem::probeerOpen(naam, eToegang::Schrijven, eDelen::Iedereen), nullptr);
        EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    }

    LogOpvanger log;
    ClsGroepbestand bestand{"Groep", 16, directeModus};
    ClsFoutBestandssysteem fs;
};
} // namespace

TEST_F(Recordfouten, KorteSchrijfactiesMeldenWatTekortschoot) {
    struct Geval {
        qint64 budget;
        std::function<void(ClsGroepbestand &)> bewerking;
        const char *bericht;
    };
    const std::vector<Geval> gevallen{
        {2, [](ClsGroepbestand &b) { b.schrijfRecord(groep(2), 0, true); },
         "Kan recordinformatie niet schrijven naar Groep"},
        {10, [](ClsGroepbestand &b) { b.schrijfRecord(groep(2), 0, true); },
         "Kan record niet schrijven naar  Groep"},
        {0, [](ClsGroepbestand &b) { b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(2), true); },
         "Kan recordinformatie niet toevoegen aan Groep"},
        {9, [](ClsGroepbestand &b) { b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(2), true); },
         "Kan record niet toevoegen aan Groep"},
        {0, [](ClsGroepbestand &b) { b.verwijderRecord(0, true); },
         "Kan record niet verwijderen in Groep in Groep"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.bericht);
        fs.faalSchrijvenNa("_gr.kwl", g.budget);
        log.wis();
        EXPECT_EQ(fout([&] { g.bewerking(bestand); }), g.bericht);
        fs.herstel();
        // Logged once with its own text (the delete adds the alias once more when it raises).
        EXPECT_TRUE(log.regels().contains(QString(g.bericht).remove(QRegularExpression(" in Groep$"))));
        EXPECT_EQ(bestand.dirty, 1);
        EXPECT_EQ(bestand.aantalRecords(), 1u);
        verwachtOpenVoorLezen();
    }
}

TEST_F(Recordfouten, EenMislukteToevoegingLaatGeenVerschovenRecordsAchter) {
    fs.faalSchrijvenNa("_gr.kwl", 11); // the status word and 7 record bytes reach the file
    EXPECT_FALSE(
        fout([&] { bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(2), false); }).isEmpty());
    fs.herstel();
    EXPECT_EQ(leesBytes(naam).size(), 20 + 24 + 11);
    ASSERT_TRUE(bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(3), false));
    ClsGroepRecord r;
    EXPECT_EQ(bestand.leesRecord(r, 1), eLeesresultaat::Gelezen);
    EXPECT_EQ(r, groep(3));
    EXPECT_EQ(leesBytes(naam), header() + groepslot(1) + groepslot(3));
}

TEST_F(Recordfouten, HeaderSchrijvenBijVerwijderenMislukt) {
    // The status word goes through; the header write of the second write stream does not.
    fs.faalSchrijvenNa("_gr.kwl", 4);
    EXPECT_EQ(fout([&] { bestand.verwijderRecord(0, false); }),
              "Kan fileheader niet schrijven in Groep in Groep");
    fs.herstel();
    EXPECT_EQ(leesBytes(naam), header(0) + groepslot(1, 1));
    EXPECT_TRUE(log.regels().contains("Kan fileheader niet schrijven in Groep"));
}

TEST_F(Recordfouten, OpenenMisluktMetDeRedenEnDeVolgendeBewerkingProbeertOpnieuw) {
    bestand.sluit();
    fs.faalOpenen("_gr.kwl");
    ClsGroepRecord r;
    // The reason comes from nsBestand::redenNietTeOpenen; which one depends on what the open met.
    EXPECT_TRUE(fout([&] { bestand.leesRecord(r, 0); }).startsWith("Het bestand Groep (" + naam + ") "));
    EXPECT_EQ(bestand.stroom(), nullptr);
    fs.herstel();
    EXPECT_EQ(bestand.leesRecord(r, 0), eLeesresultaat::Gelezen);
}

TEST_F(Recordfouten, KorteLeesactieGeeftLeesfout) {
    bestand.sluit();
    fs.faalLezenNa("_gr.kwl", 10);
    ClsGroepRecord r;
    EXPECT_EQ(bestand.leesRecord(r, 0), eLeesresultaat::Leesfout);
}
