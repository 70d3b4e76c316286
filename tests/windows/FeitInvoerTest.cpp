// The fact dialog's rules without widgets: the kind table, the OK rule, the map text, the closing
// results and reading texts back into a fact.
#include "FeitBoom.h"

#include "windows/nsFeitInvoer.h"
#include "windows/nsFeitsoorten.h"

#include "storage/AlleenLezenModus.h"

#include <QStringList>

TEST(FeitSoorten, PositieEnCodeInBeideRichtingen) {
    // The index is the position in the dialog's list, the value is the code stored in the fact.
    // They differ from position 2 on: code 2 stands at position 7 and code 3, "Overig", at
    // position 10. Mixing them up would store the wrong kind.
    const qint32 codes[] = {0, 1, 4, 5, 6, 7, 8, 2, 9, 10, 3};
    for (qint32 p = 0; p < nsFeitsoorten::aantal; ++p) {
        EXPECT_EQ(nsFeitsoorten::codeVanPositie(p), codes[p]) << p;
        EXPECT_EQ(nsFeitsoorten::positieVanCode(codes[p]), p) << p;
    }
    // Code -1 falls back to the first position, but an unknown code such as 11 gives -1, so a
    // caller has to reckon with a result that is no position.
    EXPECT_EQ(nsFeitsoorten::positieVanCode(-1), 0);
    EXPECT_EQ(nsFeitsoorten::positieVanCode(11), -1);
    EXPECT_EQ(nsFeitsoorten::codeVanPositie(11), -1);
    EXPECT_EQ(nsFeitsoorten::naamVanPositie(10), QStringLiteral("Overig"));
    EXPECT_EQ(nsFeitsoorten::naamVanPositie(9), QStringLiteral("Vermelding"));
    // The table name can differ from the name on screen, and position 0 has none at all.
    EXPECT_EQ(nsFeitsoorten::tabelVanPositie(9), QStringLiteral("Vermeld"));
    EXPECT_TRUE(nsFeitsoorten::tabelVanPositie(0).isEmpty());
}

TEST(FeitInvoer, ElkeTekstBehalveDeCategorieTeltAlsInhoud) {
    ClsFeitInvoer leeg;
    leeg.categorie = QStringLiteral("Hobby");
    EXPECT_FALSE(nsFeitInvoer::heeftInhoud(leeg));
    for (QString ClsFeitInvoer::*veld : {&ClsFeitInvoer::van, &ClsFeitInvoer::straat, &ClsFeitInvoer::opmOverig,
                                         &ClsFeitInvoer::religie, &ClsFeitInvoer::opmAdres}) {
        ClsFeitInvoer i = leeg;
        // A single space already counts as content, because the texts are not trimmed here. The
        // category test further on does ignore blanks.
        i.*veld = QStringLiteral(" ");
        EXPECT_TRUE(nsFeitInvoer::heeftInhoud(i));
    }
}

TEST(FeitInvoer, KaartZoektekstHoudtDeScheidingstekens) {
    // The four parts are joined with one space between each, also around empty parts: "A", "",
    // "B", "" gives two spaces after A and one after B. Only when all four are empty does the
    // result have no separators.
    EXPECT_EQ(nsFeitInvoer::kaartZoektekst("A", "", "B", ""), QStringLiteral("A  B "));
    EXPECT_EQ(nsFeitInvoer::kaartZoektekst(" ", "", "", ""), QStringLiteral("    "));
    EXPECT_TRUE(nsFeitInvoer::kaartZoektekst("", "", "", "").isEmpty());
}

TEST(FeitInvoer, OntbrekendeCategorieAlleenBijOverig) {
    ClsFeitInvoer i;
    i.positie = 10;
    i.categorie = QStringLiteral(" \t ");
    EXPECT_TRUE(nsFeitInvoer::ontbreektCategorie(i));
    i.categorie = QStringLiteral(" x");
    EXPECT_FALSE(nsFeitInvoer::ontbreektCategorie(i));
    i.positie = 0;
    i.categorie.clear();
    EXPECT_FALSE(nsFeitInvoer::ontbreektCategorie(i));
}

// While a restore or repair holds the files, both OK buttons act as cancel: reading back could
// store no text then.
TEST(FeitInvoer, AlleenLezenModusSluitBeideKnoppenAlsAnnuleer) {
    EXPECT_EQ(nsFeitInvoer::sluitResultaat(false), 1);
    EXPECT_EQ(nsFeitInvoer::sluitResultaat(true), 4);
    // The flag is shared by the whole program. The checks use EXPECT, which carries on after a
    // failure, so the line that resets the flag is still reached and later tests are not affected.
    alleenLezenModus.store(true);
    EXPECT_EQ(nsFeitInvoer::sluitResultaat(false), 2);
    EXPECT_EQ(nsFeitInvoer::sluitResultaat(true), 2);
    alleenLezenModus.store(false);
}

TEST(FeitInvoer, CategoriePositieNegeertHoofdlettersEnVoegtNieuweGesorteerdIn) {
    QStringList lijst{"Hobby", "Sport"};
    EXPECT_EQ(nsFeitInvoer::categoriePositie(lijst, "hObBy"), 0);
    EXPECT_EQ(lijst.size(), 2);
    // The list is passed by reference and grows when the category is new. "Muziek" sorts between
    // the two others and gets position 1, which moves "Sport" from 1 to 2.
    EXPECT_EQ(nsFeitInvoer::categoriePositie(lijst, "Muziek"), 1);
    EXPECT_EQ(lijst, (QStringList{"Hobby", "Muziek", "Sport"}));
}

class FeitTerugLezen : public FeitBoom {
protected:
    // The record is taken by value, so the caller's copy stays as it was and the result can be
    // compared with it.
    ClsFeitDialoogRecord lees(const ClsFeitInvoer &invoer, ClsFeitDialoogRecord r = {}) {
        nsFeitInvoer::leesIn(invoer, r, &db, categorieen);
        return r;
    }
    QStringList categorieen;
};

TEST_F(FeitTerugLezen, AdresMetTekstenDatumEnPostcode) {
    ClsFeitInvoer i;
    i.positie = 0;
    i.van = QStringLiteral("3-5-1900");
    i.tot = QStringLiteral("mei");
    i.straat = QStringLiteral("  Kerkstraat 1\t");
    i.postcode = QStringLiteral(" 1234 AB ");
    i.plaats = QStringLiteral("Leiden");
    i.opmAdres = QStringLiteral("\n");
    // The choices are in the order parents, household, selected partner, that partner's children,
    // all partners, all children. The first and last are set here.
    i.keuzes = {true, false, false, false, false, true};
    const ClsFeitDialoogRecord r = lees(i);
    EXPECT_EQ(r.soort, 0);
    EXPECT_EQ(r.begindatum, ClsDatum::vanDagMaandJaar(3, 5, 1900).waarde());
    EXPECT_EQ(r.einddatum, 0u) << "a date without a year reads back empty";
    EXPECT_EQ(db.straten.geefTekst(r.waarde), QStringLiteral("Kerkstraat 1"));
    EXPECT_EQ(r.postcodeAlsTekst(), QStringLiteral("1234 AB"));
    EXPECT_EQ(db.plaatsen.geefTekst(r.plaats), QStringLiteral("Leiden"));
    EXPECT_EQ(r.land, 0u);
    EXPECT_EQ(r.notitie, 0u) << "a note of blanks stores nothing";
    EXPECT_TRUE(r.ookOuders && r.ookAlleKinderen && !r.ookGezin);
    EXPECT_EQ(lees(i).waarde, r.waarde) << "the same text twice gives the same id";
}

TEST_F(FeitTerugLezen, BeroepOverEenAdresLaatDeAdresvelden) {
    ClsFeitDialoogRecord adres;
    adres.soort = 0;
    adres.waarde = 11;
    adres.plaats = 12;
    adres.land = 13;
    adres.zetPostcode("9999 ZZ");
    ClsFeitInvoer i;
    i.positie = 1;
    // For an occupation the text is read from the religie field and stored in the occupations
    // table.
    i.religie = QStringLiteral("Smid");
    const ClsFeitDialoogRecord r = lees(i, adres);
    EXPECT_EQ(r.soort, 1);
    EXPECT_EQ(db.beroepen.geefTekst(r.beroep), QStringLiteral("Smid"));
    // Only the fields of the chosen kind are written, so the numbers 11, 12 and 13 and the
    // postcode of the earlier address are still there.
    EXPECT_EQ(std::tuple(r.waarde, r.plaats, r.land, r.postcodeAlsTekst()),
              std::tuple(11u, 12u, 13u, QStringLiteral("9999 ZZ")));
}

TEST_F(FeitTerugLezen, PostcodeInHoogstVijftienBytesMetNul) {
    ClsFeitInvoer i;
    i.positie = 0;
    // The record has 16 bytes for the postcode, the last of which must stay zero. Of these 17
    // characters "P" and "Q" are therefore cut off.
    i.postcode = QStringLiteral("ÀBCDEFGHIJKLMNOPQ");
    ClsFeitDialoogRecord r = lees(i);
    // The letter À takes one byte, as in Windows-1252. The literal is split because B is a hex
    // digit and would otherwise be read as part of the \x escape.
    EXPECT_EQ(QByteArray(r.postcode.data(), 15), QByteArray("\xC0" "BCDEFGHIJKLMNO"));
    EXPECT_EQ(r.postcode[15], '\0');
    i.postcode = QStringLiteral("12€4 Ω");
    r = lees(i);
    // The euro sign has a place in this encoding, 0x80, but Ω has none and becomes a question mark
    // for good.
    EXPECT_EQ(QByteArray(r.postcode.data()), QByteArray("12\x80" "4 ?"));
    EXPECT_EQ(r.postcodeAlsTekst(), QStringLiteral("12€4 ?"));
}

TEST_F(FeitTerugLezen, OverigGeeftDeCategoriepositie) {
    categorieen = QStringList{"Hobby", "Sport"};
    ClsFeitInvoer i;
    i.positie = 10;
    i.categorie = QStringLiteral("SPORT");
    const ClsFeitDialoogRecord r = lees(i);
    EXPECT_EQ(r.soort, 3);
    // "SPORT" matches "Sport" at index 1 regardless of case, so the list does not grow. The
    // database still stores the spelling that was typed.
    EXPECT_EQ(r.categorieIndex, 1);
    EXPECT_EQ(categorieen.size(), 2);
    EXPECT_EQ(db.categorieen.geefTekst(r.waarde), QStringLiteral("SPORT"));
}

TEST_F(FeitTerugLezen, AlleenLezenModusBewaartGeenTekst) {
    alleenLezenModus.store(true);
    ClsFeitInvoer i;
    i.positie = 1;
    i.religie = QStringLiteral("Smid");
    const ClsFeitDialoogRecord r = lees(i);
    // Reset before the check, so that the shared flag does not stay on for other tests. The id 0
    // below means that no text was stored.
    alleenLezenModus.store(false);
    EXPECT_EQ(r.beroep, 0u);
}
