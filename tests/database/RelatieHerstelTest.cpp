// The repair of two relation records under one id: which one stays, and the log entry of the one that goes.
#include "StamboomFixture.h"

#include "../support/LogOpvanger.h"

#include <QRegularExpression>
#include <functional>

namespace {
// Keeps whole log entries: the line breaks inside a removal report don't split it, so one removed
// record gives one string.
QStringList verwijderregels(const LogOpvanger &log) {
    return log.regels().filter(QRegularExpression("^Het volgende relatierecord"));
}

// Relation records for the table: form, persons and filled fields as the case needs.
ClsRelatieRecord maak(quint32 persoon1, quint16 vorm,
                      const std::function<void(ClsRelatieRecord &)> &vul = {}) {
    // Every record gets id 7, which makes any two of them duplicates; persoon1 is what the tests
    // use to tell them apart.
    ClsRelatieRecord r(7);
    r.persoon1 = persoon1;
    r.persoon2 = 99;
    r.zetRelatievorm(vorm);
    if (vul)
        vul(r);
    return r;
}
} // namespace

// Builds duplicate relations directly in the data file and the index, lets kiesUitDubbeleRelaties
// compare two index positions, and then checks both stores: the index for the record that stays,
// the data file for the slot that was deleted.
class RelatieHerstelTest : public StamboomTest {
protected:
    void SetUp() override { db = maakOpen(); }
    void TearDown() override { sluitLeden(*db); }

    // The records under one relation id, appended to the data file and, in their order, to the index.
    void onderEenId(std::initializer_list<ClsRelatieRecord> records) {
        // The record count before the first append is the slot that append will get. With two
        // records in the file, the next pair gets slots 2 and 3, and each index entry must name
        // its own slot.
        quint32 slot = db->relaties.aantalRecords();
        for (const ClsRelatieRecord &r : records) {
            ASSERT_TRUE(db->relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, false));
            ClsRelatieIndexRecord ingang(r.relatieId);
            ingang.recordnummer = slot++;
            db->relatieIndex.wijzigRecords(
                [&](std::vector<ClsRelatieIndexRecord> &v) { v.push_back(ingang); });
        }
    }
    // persoon1 of the records the index still names.
    std::vector<quint32> overgebleven() {
        // Goes through the index but takes persoon1 from the data file, because onderEenId doesn't
        // fill the persons in the index entries.
        std::vector<quint32> personen;
        for (quint32 i = 0; i < db->relatieIndex.aantal(); ++i) {
            ClsRelatieRecord r;
            db->relaties.leesRecord(r, db->relatieIndex.geefRecord(i)->recordnummer);
            personen.push_back(r.persoon1);
        }
        return personen;
    }
    std::unique_ptr<ClsDatabase> db;
};

TEST_F(RelatieHerstelTest, WelkeVanDeTweeBlijft) {
    const auto kinderloos = [](ClsRelatieRecord &r) { r.zetKinderloos(true); };
    const auto tweeVelden = [](ClsRelatieRecord &r) { r.relatiePlaats = 1, r.notitie = 2; };
    const auto eenVeld = [](ClsRelatieRecord &r) { r.zetScheidingstype(2); };
    struct Geval {
        const char *naam;
        ClsRelatieRecord a, b;
        bool eersteGaat;
    };
    // Form is compared first: form 0 beats form 5, even when the latter has two more fields
    // filled. With equal forms the fuller record stays, and on a tie the second does. Being
    // childless counts as one filled field: it beats an empty record, but against one divorce type
    // it only ties, so the second stays.
    const Geval gevallen[] = {
        {"identiek: de tweede blijft", maak(1, 0), maak(1, 0), true},
        {"vorm 5 tegen 0", maak(1, 5, tweeVelden), maak(2, 0), true},
        {"vorm 0 tegen 5", maak(1, 0), maak(2, 5, tweeVelden), false},
        {"meer gevuld blijft", maak(1, 0, tweeVelden), maak(2, 0, eenVeld), false},
        {"meer gevuld blijft, ook als tweede", maak(1, 5, eenVeld), maak(2, 5, tweeVelden), true},
        {"gelijk gevuld: de tweede blijft", maak(1, 5, eenVeld), maak(2, 5, kinderloos), true},
        {"kinderloos tegen niets", maak(1, 0, kinderloos), maak(2, 0), false},
        {"niets tegen kinderloos", maak(1, 0), maak(2, 0, kinderloos), true},
    };
    for (const Geval &g : gevallen) {
        // Only the index is emptied between cases, so slots keep rising: the first case uses 0 and
        // 1, the second 2 and 3.
        const quint32 eersteSlot = db->relaties.aantalRecords();
        onderEenId({g.a, g.b});
        EXPECT_TRUE(db->kiesUitDubbeleRelaties(0, 1)) << g.naam;
        EXPECT_EQ(overgebleven(), std::vector<quint32>{(g.eersteGaat ? g.b : g.a).persoon1}) << g.naam;
        ClsRelatieRecord weg;
        // Needed for the identical pair: both have persoon1 1, so the index check above passes
        // whichever one went. The deleted slot shows that it was the first.
        EXPECT_EQ(db->relaties.leesRecord(weg, eersteSlot + (g.eersteGaat ? 0 : 1)),
                  eLeesresultaat::Verwijderd)
            << g.naam;
        // Removes the survivor, so that the next pair again lands on positions 0 and 1.
        db->relatieIndex.verwijderPosities(0, 0, false);
    }
}

TEST_F(RelatieHerstelTest, OnleesbaarLaatBeideStaanEnDrieVragenTweeRondes) {
    onderEenId({maak(1, 0), maak(2, 0), maak(3, 0, [](ClsRelatieRecord &r) { r.notitie = 5; })});
    // Deletes the data slot but leaves its index entry, so position 0 now names a record that
    // can't be read. The choice is then refused and all three entries stay.
    ASSERT_TRUE(db->relaties.verwijderRecord(0, false));
    EXPECT_FALSE(db->kiesUitDubbeleRelaties(0, 1));
    EXPECT_EQ(db->relatieIndex.aantal(), 3u);

    // As the repair walks: position 1 against 2, and again after a removal.
    EXPECT_TRUE(db->kiesUitDubbeleRelaties(1, 2));
    EXPECT_EQ(overgebleven(), (std::vector<quint32>{1, 3}));
    ASSERT_TRUE(db->relaties.schrijfRecord(maak(1, 0), 0, false)); // live again
    // The removal left persons 1 and 3 next to each other, so a second round settles the triple;
    // the note decides again.
    EXPECT_TRUE(db->kiesUitDubbeleRelaties(0, 1));
    EXPECT_EQ(overgebleven(), std::vector<quint32>{3});
}

TEST_F(RelatieHerstelTest, LogregelVanHetVerwijderdeRecord) {
    ClsRelatieRecord r(7);
    r.persoon1 = 12;
    // The log prints person ids as signed 32-bit numbers, so this value appears as -1.
    r.persoon2 = 0xFFFFFFFFu;
    r.zetKinderloos(true);
    r.zetScheidingstype(1);
    r.relatieDatum = ClsDatum::vanDagMaandJaar(4, 5, 1901);
    // The record holds only the number of a text in its table; the log has to look the text up
    // again to print Amsterdam.
    r.relatiePlaats = db->plaatsen.schrijfTekstrecord("Amsterdam", false);
    r.relatieBron = db->bronnen.schrijfTekstrecord("Akte 12", false);
    r.kerkelijkPlaats = db->plaatsen.schrijfTekstrecord("Haarlem", false);
    r.scheidingDatum = ClsDatum::vanDagMaandJaar(1, 2, 1920);
    r.scheidingReden = db->redenenScheiding.schrijfTekstrecord("Onenigheid", false);
    r.notitie = db->notities.schrijfTekstrecord("Zie akte", false);
    r.ondertrouwPlaats = 999; // not in the table: empty
    LogOpvanger log;
    db->logVerwijderdeRelatie(r);
    // Fields without a value keep their label and get an empty text, so the layout is the same for
    // every record. Form 0, which this record never changes, prints as huwelijk.
    const QString verwacht =
        "Het volgende relatierecord is tijdens het bestandscontrole en -reparatie verwijderd:"
        "\r\nrelatie id: 7\r\npersoon 1: 12\r\npersoon 2: -1\r\ntype: huwelijk"
        "\r\nkinderloos: ja\r\ndatum: 04-05-1901\r\nplaats: Amsterdam\r\nbron: Akte 12"
        "\r\nondertrouw datum: \r\nondertrouw plaats: \r\nondertrouw bron: "
        "\r\nkerkelijk huwelijk datum: \r\nkerkelijk huwelijk plaats: Haarlem"
        "\r\nkerkelijk huwelijk bron: \r\nscheiding datum: 01-02-1920\r\nscheiding plaats: "
        "\r\nscheiding bron: \r\nscheiding reden: Onenigheid"
        "\r\nscheiding type: scheiding uitgesproken\r\nnotitie: Zie akte";
    EXPECT_EQ(verwijderregels(log), QStringList{verwacht});

    // Clears the first report, so that the count of one below covers the second record alone.
    log.wis();
    ClsRelatieRecord leeg(0);
    // A form without a name of its own gives an empty type, and the entry is still written in full
    // down to the note.
    leeg.zetRelatievorm(9);
    db->logVerwijderdeRelatie(leeg);
    const QStringList regels = verwijderregels(log);
    ASSERT_EQ(regels.size(), 1);
    EXPECT_TRUE(regels[0].contains("\r\ntype: \r\nkinderloos: nee\r\n"));
    EXPECT_TRUE(regels[0].endsWith("\r\nnotitie: "));
}
