// The in-memory person: copy, numbering status, event words, substitute dates, kinship texts.
#include "support/QStringAfdruk.h"

#include "database/ClsPersoonNieuw.h"
#include "database/ClsVerwantschapsLijn.h"
#include "database/nsDatabaseHaken.h"
#include "platform/EKwendelFout.h"

#include <gtest/gtest.h>

namespace {
ClsDatum d(int dag, int maand, int jaar) {
    return ClsDatum::vanDagMaandJaar(dag, maand, jaar);
}

// Fills the numbering, the texts and all 32 flag bits with values that differ from the defaults,
// so that a field which a copy or a reset passes over shows up in a comparison.
ClsPersoon volledigePersoon() {
    ClsPersoon p;
    p.record.id = 7;
    p.record.vlaggen = 0xFFFFFFFFu;
    p.record.ongebruikt = 0xBEEF;
    p.kincode = {3, 1, 11, 1, 40};
    p.kincode2 = {5, 2, 12, 0, 41};
    p.nummer = -4;
    p.nummerStatus = 2;
    p.details = {{1, 2, 3}, 4, 5, {6, 7, 8}};
    p.verwantschapTekst = "neef";
    p.publicatieReden = "Publiceren: overleden";
    return p;
}
} // namespace

// The empty codes, number 0 and empty texts are the starting point for the tests below, which set
// only the fields they need.
TEST(Persoon, EenNieuwePersoonIsLeeg) {
    const ClsPersoonNieuw nieuw;
    EXPECT_EQ(nieuw.rol, 0);
    EXPECT_EQ(nieuw.soort, 0);
    const ClsPersoon &p = nieuw.persoon;
    EXPECT_TRUE(persoonRecordsGelijk(p.record, ClsPersoonRecord()));
    EXPECT_TRUE(p.kincode.isLeeg() && p.kincode2.isLeeg());
    EXPECT_EQ(p.nummer, 0);
    EXPECT_EQ(p.details, ClsNummeringsdetails());
    EXPECT_TRUE(p.verwantschapTekst.isEmpty() && p.publicatieReden.isEmpty());
}

// Assignment clears one flag on the way: 0xFFFFFFFF without bit 3, which has the value 8, is
// 0xFFFFFFF7. Comparing the whole flag word also catches a bit that has no name of its own.
TEST(Persoon, KopieNeemtHeelHetRecordEnDeNummeringMee) {
    const ClsPersoon bron = volledigePersoon();
    ClsPersoon kopie;
    // Default construction followed by assignment puts the assignment operator to work;
    // initialising from the source would call the copy constructor.
    kopie = bron;
    // Bits 13, 19, 20, 22 and 25 to 31 and the spare word reach the copy; only bit 3 does not.
    EXPECT_EQ(kopie.record.vlaggen, 0xFFFFFFF7u);
    EXPECT_EQ(kopie.record.ongebruikt, 0xBEEFu);
    EXPECT_EQ(kopie.kincode, bron.kincode);
    EXPECT_EQ(kopie.kincode2, bron.kincode2);
    EXPECT_EQ(kopie.nummer, -4);
    EXPECT_EQ(kopie.nummerStatus, 2);
    EXPECT_EQ(kopie.details, bron.details);
    EXPECT_EQ(kopie.verwantschapTekst, "neef");
    EXPECT_EQ(kopie.publicatieReden, "Publiceren: overleden");

    ClsPersoon zelf = volledigePersoon();
    // Self-assignment must leave the person alone. Bit 3, which is lost in a copy to another
    // person, is still set afterwards.
    zelf = zelf;
    EXPECT_EQ(zelf.record.vlaggen, 0xFFFFFFFFu);
    EXPECT_EQ(zelf.details, bron.details);
    EXPECT_EQ(zelf.verwantschapTekst, "neef");
}

// A number other than 0 decides the status: positive gives 3, -1 gives 1 and -2 gives 2. With
// number 0 the kinship code decides: 1,1 gives 1, 2,1 gives 2 and 1,2 gives 3, while 0,0 and 2,2
// give 0.
TEST(Persoon, NummerEnStatus) {
    const struct {
        qint64 nummer;
        quint64 a, b;
        qint32 status;
    } gevallen[] = {
        {0, 0, 0, 0}, {5, 0, 0, 3}, {-2, 0, 0, 2}, {-1, 0, 0, 1},
        {0, 1, 1, 1}, {0, 2, 1, 2}, {0, 1, 2, 3}, {0, 2, 2, 0},
    };
    for (const auto &g : gevallen) {
        ClsPersoon p;
        // The code has to be filled in before zetNummer, because the status is worked out during
        // that call and stored in a field.
        p.kincode.A = g.a;
        p.kincode.B = g.b;
        p.zetNummer(g.nummer);
        EXPECT_EQ(p.nummer, g.nummer);
        EXPECT_EQ(p.nummerStatus, g.status) << g.nummer << " " << g.a << "," << g.b;
    }
    // The reset has to reach both codes, the number and the status; here each of them starts out
    // filled.
    ClsPersoon p = volledigePersoon();
    p.wisNummering();
    EXPECT_TRUE(p.kincode.isLeeg() && p.kincode2.isLeeg());
    EXPECT_EQ(p.nummer, 0);
    EXPECT_EQ(p.nummerStatus, 0);
}

// A filled first code supplies the figure, 11, and the characteristic is then 0. Once that code is
// empty the details supply both, 4 and 5, although the second code is still filled.
TEST(Persoon, KenmerkEnGetalUitDeKincodeOfDeDetails) {
    ClsPersoon p = volledigePersoon();
    EXPECT_EQ(p.nummeringsKenmerk(), 0);
    EXPECT_EQ(p.verwantschapsGetal(), 11u);
    p.kincode = {};
    EXPECT_EQ(p.nummeringsKenmerk(), 4);
    EXPECT_EQ(p.verwantschapsGetal(), 5u);
}

// A birth date gives "geboren" and a baptism date "gedoopt"; a death date gives "overleden", and a
// burial date the word for the kind of funeral. That kind counts only with a burial date, and an
// unknown kind such as 6 gives no word. A record whose kind is left alone gives "begraven", so the
// default is not 0, the value for cremation.
TEST(Persoon, WoordenVanGeboorteOverlijdenEnLijkbezorging) {
    const struct {
        const char *naam;
        std::function<void(ClsPersoonRecord &)> vul;
        QString geboorte, overlijden;
    } gevallen[] = {
        {"niets", [](ClsPersoonRecord &) {}, "", ""},
        {"geboren en overleden",
         [](ClsPersoonRecord &r) {
             r.geboorteDatum = d(1, 1, 1900);
             r.overlijdensDatum = d(1, 1, 1950);
         },
         "geboren", "overleden"},
        {"gedoopt en begraven",
         [](ClsPersoonRecord &r) {
             r.doopDatum = d(1, 1, 1900);
             r.begrafenisDatum = d(1, 1, 1950);
         },
         "gedoopt", "begraven"},
        {"gecremeerd",
         [](ClsPersoonRecord &r) {
             r.begrafenisDatum = d(1, 1, 1950);
             r.lijkbezorging = 0;
         },
         "", "gecremeerd"},
        {"wetenschap",
         [](ClsPersoonRecord &r) {
             r.begrafenisDatum = d(1, 1, 1950);
             r.lijkbezorging = 2;
         },
         "", "ter beschikking aan de wetenschap gesteld"},
        {"onbekende soort",
         [](ClsPersoonRecord &r) {
             r.begrafenisDatum = d(1, 1, 1950);
             r.lijkbezorging = 6;
         },
         "", ""},
        {"soort zonder datum", [](ClsPersoonRecord &r) { r.lijkbezorging = 5; }, "", ""},
        {"levenloos zonder datums",
         [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::LevenloosGeboren, true); }, "levenloos geboren",
         "levenloos geboren"},
        {"levenloos met geboortedatum",
         [](ClsPersoonRecord &r) {
             // The stillborn flag wins over the birth date in the birth word, but the death word
             // follows the death date as soon as there is one.
             r.zetVlag(ePersoonVlag::LevenloosGeboren, true);
             r.geboorteDatum = d(1, 1, 1900);
             r.overlijdensDatum = d(1, 1, 1900);
         },
         "levenloos geboren", "overleden"},
    };
    for (const auto &g : gevallen) {
        // A fresh person per case keeps dates and flags of one case out of the next.
        ClsPersoon p;
        g.vul(p.record);
        EXPECT_EQ(p.geboorteWoord(), g.geboorte) << g.naam;
        EXPECT_EQ(p.overlijdensWoord(), g.overlijden) << g.naam;
    }
}

// The dates pile up on one person, so each expectation rests on the lines before it and the order
// of the steps matters.
TEST(Persoon, VervangendeDatums) {
    ClsPersoon p;
    EXPECT_EQ(p.geboortedatumOfVervanger().waarde(), 0u);
    p.record.overlijdensDatum = d(2, 2, 1900);
    p.record.begrafenisDatum = d(5, 2, 1900);
    EXPECT_EQ(p.geboortedatumOfVervanger().waarde(), 0u); // death dates only for the stillborn
    EXPECT_EQ(p.overlijdensdatumOfVervanger(), d(2, 2, 1900));
    // The flag opens the death date, 2 February, as the substitute for both the birth and the
    // baptism.
    p.record.zetVlag(ePersoonVlag::LevenloosGeboren, true);
    EXPECT_EQ(p.geboortedatumOfVervanger(), d(2, 2, 1900));
    EXPECT_EQ(p.doopdatumOfVervanger(), d(2, 2, 1900));
    // The declaration of birth of 3 February is preferred to the death date of 2 February: the
    // kind of date decides, not the earliest day.
    p.record.aangifteGeboorteDatum = d(3, 2, 1900);
    EXPECT_EQ(p.geboortedatumOfVervanger(), d(3, 2, 1900));
    // Real birth and baptism dates push every substitute aside.
    p.record.geboorteDatum = d(1, 2, 1900);
    p.record.doopDatum = d(4, 2, 1900);
    EXPECT_EQ(p.geboortedatumOfVervanger(), d(1, 2, 1900));
    EXPECT_EQ(p.doopdatumOfVervanger(), d(4, 2, 1900));
    // Death and burial are both emptied, which leaves the declaration of the death as the one date
    // that can stand in.
    p.record.overlijdensDatum = {};
    p.record.begrafenisDatum = {};
    p.record.aangifteOverlijdenDatum = d(6, 2, 1900);
    EXPECT_EQ(p.overlijdensdatumOfVervanger(), d(6, 2, 1900));
}

// Date and time change source together: both come from the creation until a change date is filled
// in, and then both come from the change.
TEST(Persoon, LaatstGewijzigdOfAangemaakt) {
    ClsPersoon p;
    p.record.aanmaakDatum = d(1, 1, 2000);
    p.record.aanmaakTijd = ClsTijd::vanWaarde(77);
    EXPECT_EQ(p.laatstGewijzigd().datum, d(1, 1, 2000));
    EXPECT_EQ(p.laatstGewijzigd().tijd.waarde(), 77u);
    p.record.wijzigDatum = d(2, 2, 2002);
    p.record.wijzigTijd = ClsTijd::vanWaarde(88);
    EXPECT_EQ(p.laatstGewijzigd().datum, d(2, 2, 2002));
    EXPECT_EQ(p.laatstGewijzigd().tijd.waarde(), 88u);
}

// The name function is installed for the whole process. Without one, or with both codes empty, the
// person falls back on its stored text, "neef".
TEST(Persoon, VerwantschapDoorDeGeinstalleerdeNamen) {
    ClsPersoon p = volledigePersoon();
    p.record.geslacht = 1;
    EXPECT_EQ(p.verwantschapAlsTekst(false, false, 0), "neef"); // nothing installed
    nsDatabaseHaken::zetVerwantschapsnaam(
        [](quint64 a, quint64 b, quint8 geslacht, bool volledig, qint32 vorm, bool lang) {
            // Puts the arguments in the text in the order received, so a swapped argument is
            // visible: "3/1 1 1 2 1" is codes 3 and 1, sex 1, full, form 2, long.
            return QString("%1/%2 %3 %4 %5 %6").arg(a).arg(b).arg(geslacht).arg(volledig).arg(vorm).arg(lang);
        });
    EXPECT_EQ(p.verwantschapAlsTekst(false, true, 2), "3/1 1 1 2 1"); // full through the second code
    // With the second code gone, the full form is used only when the caller asks for it, as the
    // next two expectations show.
    p.kincode2 = {};
    EXPECT_EQ(p.verwantschapAlsTekst(false, false, 0), "3/1 1 0 0 0");
    EXPECT_EQ(p.verwantschapAlsTekst(true, false, 0), "3/1 1 1 0 0");
    // Now both codes are empty, so the stored text returns even though a name function is
    // installed.
    p.kincode = {};
    EXPECT_EQ(p.verwantschapAlsTekst(true, true, 0), "neef");
    // Takes the function out again, as it would otherwise answer for later tests in the same
    // process.
    nsDatabaseHaken::zetVerwantschapsnaam({});
}

// Each accessor has to check the list before it uses the index. Position 0 of an empty list gives
// the readable exception instead of a read outside the list.
TEST(VerwantschapsLijn, ZonderLijnenGeenVerwantschap) {
    ClsVerwantschapsLijn lijn;
    // The calls are stored as functions so that one loop can check the exception of each. They
    // hold the line by reference and run while it is still empty.
    const std::function<void()> toegang[] = {
        [&] { lijn.kwartiernummerEerste(0); },
        [&] { lijn.kwartiernummerTweede(0); },
        [&] { lijn.afbeeldingsnummer(0); },
        [&] { lijn.voorouder(0); },
        [&] { lijn.kincodeAlsTekst(0, true); },
    };
    for (const auto &f : toegang) {
        try {
            f();
            // Reached only when the call returns normally; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const EKwendelFout &fout) {
            EXPECT_EQ(fout.bericht(), "Geen verwantschap tussen de personen.");
        }
    }
    // The first three values come back as the two ancestor numbers and the picture number, and 9
    // as the ancestor. The text pads the second number to two digits: 12 and 3 become "12.03".
    lijn.lijnen.push_back({{12, 3, 2, 0, 0}, 9});
    EXPECT_EQ(lijn.kwartiernummerEerste(0), 12u);
    EXPECT_EQ(lijn.kwartiernummerTweede(0), 3u);
    EXPECT_EQ(lijn.afbeeldingsnummer(0), 2);
    EXPECT_EQ(lijn.voorouder(0), 9u);
    EXPECT_EQ(lijn.kincodeAlsTekst(0, false), "12.03");
}
