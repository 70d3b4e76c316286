// The condition step of a full restore: after the pack every condition carries its new slot number,
// the index leads to it, the counter is 0, and nothing happens in check-only mode.
#include "HerstelHost.h"
#include "IndexbestandFixture.h"
#include "support/LogOpvanger.h"

#include "settings/nsProgrammastatus.h"

namespace {
using ClsConditiebestand = ClsBestandMetDatarecords<ClsConditieRecord>;

// A condition of the group with its own record number; the other bytes carry a mark, except the
// padding of a rewritten record, which is written as 0.
QByteArray conditieslot(quint32 groep, quint32 nummer, quint8 merk, quint32 status = 0,
                        bool herschreven = false) {
    QByteArray slot = woord(status) + woord(groep) + QByteArray(4, char(merk)) + woord(nummer) +
                      QByteArray(160, char(merk));
    if (herschreven) {
        slot.replace(4 + 13, 3, QByteArray(3, '\0'));
        slot.replace(4 + 154, 2, QByteArray(2, '\0'));
    }
    return slot;
}

class Conditieherstel : public ::testing::Test {
protected:
    TijdelijkeMap map;
    QString naam = map.pad("boom_ci.kwl");
    ClsConditiebestand condities{"Conditie", 9, directeModus};
    ClsSleutelIndexbestand index{"Conditie index", 10, directeModus};

    void SetUp() override {
        nsProgrammaSettings::Main::PackMinimum = 10;
        nsProgrammaSettings::Main::PackFactor = 10;
        // Five conditions of groups 2, 1, 2, 1, 3; the one in slot 2 deleted.
        schrijfBytes(naam, header(1) + conditieslot(2, 0, 0xA0) + conditieslot(1, 1, 0xA1) +
                               conditieslot(2, 2, 0xA2, 1) + conditieslot(1, 3, 0xA3) +
                               conditieslot(3, 4, 0xA4));
        condities.initialiseer(naam);
        index.initialiseer(map.pad("boom_cii.kwl"));
        index.voegRecordsToe(std::vector<ClsIndexRecord>{{2, 0}, {1, 1}, {2, 2}, {1, 3}, {3, 4}});
    }
};
} // namespace

TEST_F(Conditieherstel, VerschovenConditiesKrijgenHunNieuweNummer) {
    LogOpvanger log;
    HerstelOpstelling o(false);
    o.herstel.herstelCondities(condities, index);
    EXPECT_EQ(leesBytes(naam), header(0) + conditieslot(2, 0, 0xA0) + conditieslot(1, 1, 0xA1) +
                                   conditieslot(1, 2, 0xA3, 0, true) + conditieslot(3, 3, 0xA4, 0, true));
    // Only the moved conditions were written.
    EXPECT_EQ(log.regels().filter(": write #"), (QStringList{"Conditie: write #2", "Conditie: write #3"}));
    EXPECT_EQ(alleRecords(index), (std::vector<ClsIndexRecord>{{1, 1}, {1, 2}, {2, 0}, {3, 3}}));
    EXPECT_EQ(leesBytes(map.pad("boom_cii.kwl")), sleutelbestand({{1, 1}, {1, 2}, {2, 0}, {3, 3}}));
    EXPECT_EQ(condities.dirty.load(), 1);
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

TEST_F(Conditieherstel, AlleenControlerenOfNietsVerwijderdLaatAllesStaan) {
    const QByteArray voor = leesBytes(naam), indexVoor = leesBytes(map.pad("boom_cii.kwl"));
    HerstelOpstelling controle(true);
    controle.herstel.herstelCondities(condities, index);
    EXPECT_EQ(leesBytes(naam), voor);

    condities.zetAantalVerwijderdeRecords(0);
    const QByteArray zonderTeller = leesBytes(naam);
    HerstelOpstelling vol(false);
    vol.herstel.herstelCondities(condities, index);
    EXPECT_EQ(leesBytes(naam), zonderTeller);
    EXPECT_EQ(leesBytes(map.pad("boom_cii.kwl")), indexVoor);
    EXPECT_EQ(vol.host.regels,
              QStringList{"Bestandsherstel Conditie: geen pack, want 0 verwijderde records van de 5"});
}
