// The save round: copies written beside their files go in together, or not at all; and finishing a
// round that a crash stopped during its swaps.
#include "RecordbestandFixture.h"
#include "storage/ClsBewaarronde.h"
#include "storage/nsZusterbestanden.h"

#include "platform/Bestandsattributen.h"

namespace {
const QByteArray oud = header() + groepslot(1);
const QByteArray nieuw = header() + groepslot(3) + groepslot(3);
} // namespace

TEST_F(RecordbestandTest, EenRondeZonderVastleggenLaatElkBestandZoalsHetWas) {
    const QString tweede = map.pad("boom_ci.kwl");
    schrijfBytes(naam, oud);
    schrijfBytes(tweede, oud);
    {
        ClsBewaarronde ronde;
        nsZusterbestanden::schrijfVeilig(naam, nieuw, "Groep");
        nsZusterbestanden::schrijfVeilig(tweede, nieuw, "Conditie");
        // Written beside the files, not yet in their place.
        EXPECT_EQ(leesBytes(naam), oud);
        EXPECT_EQ(leesBytes(nsZusterbestanden::tijdelijkeKopie(naam)), nieuw);
    }
    EXPECT_EQ(leesBytes(naam), oud);
    EXPECT_EQ(leesBytes(tweede), oud);
    EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::tijdelijkeKopie(naam)));
    EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::tijdelijkeKopie(tweede)));
}

TEST_F(RecordbestandTest, VastleggenZetAlleKopieenOpHunPlaats) {
    const QString tweede = map.pad("boom_ci.kwl");
    schrijfBytes(naam, oud);
    schrijfBytes(tweede, oud);
    ClsBewaarronde ronde;
    nsZusterbestanden::schrijfVeilig(naam, nieuw, "Groep");
    nsZusterbestanden::schrijfVeilig(tweede, nieuw, "Conditie");
    ronde.legVast();
    for (const QString &pad : {naam, tweede}) {
        EXPECT_EQ(leesBytes(pad), nieuw);
        EXPECT_EQ(attributen(pad), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
        EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::tijdelijkeKopie(pad)));
        EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::bakKopie(pad)));
    }
    // The round stays the active one on its thread until it ends.
    EXPECT_EQ(ClsBewaarronde::actief(), &ronde);
}

// Every state one swap passes through: finishing it leaves the new content, without copies.
TEST_F(RecordbestandTest, MaakAfVoltooitElkeStapVanHetInwisselen) {
    struct Stap {
        const QByteArray *bestand, *bak, *tijdelijk, *verwacht;
    } stappen[] = {
        {&oud, nullptr, &nieuw, &nieuw},     // nothing swapped yet
        {nullptr, &oud, &nieuw, &nieuw},     // the file became the bak copy
        {&nieuw, &oud, nullptr, &nieuw},     // the new file in place, the bak copy still there
        {&nieuw, nullptr, nullptr, &nieuw},  // done
        {nullptr, &oud, nullptr, &oud},      // only the bak copy left: it is kept
    };
    const QString bak = nsZusterbestanden::bakKopie(naam), tijdelijk = nsZusterbestanden::tijdelijkeKopie(naam);
    for (const Stap &s : stappen) {
        for (const auto &[pad, inhoud] : {std::pair{naam, s.bestand}, {bak, s.bak}, {tijdelijk, s.tijdelijk}}) {
            nsBestandssysteem::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
            nsBestandssysteem::verwijder(pad);
            if (inhoud)
                schrijfBytes(pad, *inhoud);
        }
        EXPECT_TRUE(nsZusterbestanden::maakAf(naam));
        EXPECT_EQ(leesBytes(naam), *s.verwacht);
        EXPECT_FALSE(nsBestandssysteem::bestaat(bak));
        EXPECT_FALSE(nsBestandssysteem::bestaat(tijdelijk));
    }
}
