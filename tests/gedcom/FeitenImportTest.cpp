// Attributes, addresses and events of persons and families into facts.
#include "GedcomProef.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Expected dates go through the reader's own leesDatum, so a test compares stored values instead
// of spelling out their number form. The second date it fills is dropped, so pass text that stands
// for one date: a period would lose whatever landed in twee.
quint32 datum(const char16_t *tekst) {
    ClsDatum een, twee;
    ClsGedcom::leesDatum(QStringView(tekst), een, twee);
    return een.waarde();
}

// Persons are asked for by tree id. The first INDI record read into an empty tree gets id 1, the
// next id 2, whatever number its @I..@ reference carries.
std::vector<ClsFeitRecord> feiten(ClsGedcomProef &proef, quint32 persoon) {
    std::vector<ClsFeitRecord> l;
    proef.boom.leesFeiten(persoon, 1, l);
    return l;
}
} // namespace

TEST(GedcomFeiten, SoortenEnHoofdteksten) {
    // tabel is a pointer to member, so each row names the text table in which its fact's id must
    // be looked up; the same id in another table would stand for another text.
    struct Geval {
        const char16_t *regels;
        qint32 soort;
        ClsBestandMetTekstrecords ClsDatabase::*tabel;
        QString tekst;
    };
    // The TYPE line can decide the kind. PROP with TYPE Heerlijkheid is kind 5 and keeps "Ter
    // Horst", without it the fact falls to kind 3 with the fixed category "Bezit". EVEN with TYPE
    // functie is kind 4 and keeps the line's value, while another TYPE becomes the category
    // itself.
    const Geval gevallen[] = {
        {u"1 OCCU Smid\n2 DATE 1880\n", 1, &ClsDatabase::beroepen, u"Smid"_qs},
        {u"1 RELI Rooms-katholiek\n", 2, &ClsDatabase::religies, u"Rooms-katholiek"_qs},
        {u"1 EDUC Lagere school\n", 7, &ClsDatabase::opleidingen, u"Lagere school"_qs},
        {u"1 TITL Jonkheer\n2 TYPE adel\n", 9, &ClsDatabase::titels, u"Jonkheer"_qs},
        {u"1 PROP Ter Horst\n2 TYPE Heerlijkheid\n", 5, &ClsDatabase::heerlijkheden, u"Ter Horst"_qs},
        {u"1 PROP Ter Horst\n", 3, &ClsDatabase::categorieen, u"Bezit"_qs},
        {u"1 EVEN Burgemeester\n2 TYPE functie\n", 4, &ClsDatabase::functies, u"Burgemeester"_qs},
        {u"1 EVEN Soldaat\n2 TYPE Militaire dienst\n", 3, &ClsDatabase::categorieen, u"Militaire dienst"_qs},
        {u"1 IMMI\n2 PLAC New York\n", 3, &ClsDatabase::categorieen, u"Immigratie"_qs},
        {u"1 EMIG\n", 3, &ClsDatabase::categorieen, u"Emigratie"_qs},
        {u"1 NATU\n", 3, &ClsDatabase::categorieen, u"Naturalisatie"_qs},
        // The mention's own text is the line's value; its TYPE goes to the note.
        {u"1 _MENT Schepen\n2 TYPE Stadsbestuur\n", 10, &ClsDatabase::vermeldingen, u"Schepen"_qs},
    };
    for (const Geval &g : gevallen) {
        ClsGedcomProef proef;
        proef.importeer(u"0 @I1@ INDI\n"_qs + QString::fromUtf16(g.regels));
        const std::vector<ClsFeitRecord> l = feiten(proef, 1);
        // An ASSERT, because l[0] below may not be read from an empty list. It leaves the whole
        // test, so the cases after a failing one do not run.
        ASSERT_EQ(l.size(), 1u) << QString::fromUtf16(g.regels).toStdString();
        const ClsFeitRecord &f = l[0];
        EXPECT_EQ(f.soort, g.soort) << QString::fromUtf16(g.regels).toStdString();
        // Kinds 1 and 2 hold their text id in a field of their own; the other kinds in this table
        // share waarde.
        const quint32 id = f.soort == 1 ? f.beroep : f.soort == 2 ? f.religie : f.waarde;
        EXPECT_EQ((proef.boom.*g.tabel).geefTekst(id), g.tekst) << QString::fromUtf16(g.regels).toStdString();
        EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u"|"_qs).toStdString();
    }
}

TEST(GedcomFeiten, DatumsNotitiesEnMeldingen) {
    ClsGedcomProef proef;
    // Must be set before the import: it makes the reader copy lines it does not support into the
    // note, with their tag in front.
    proef.gedcom->onbekendNaarNotitie = true;
    proef.importeer(u"0 @I1@ INDI\n1 OCCU Smid\n2 DATE 1880\n2 TYPE smederij\n2 PLAC Delft\n2 CAUS Erfenis\n"
                    u"0 @I2@ INDI\n1 IMMI\n2 DATE FROM 1900 TO 1910\n2 PLAC New York\n2 CAUS Armoede\n"_qs);
    ClsDatabase &db = proef.boom;
    const ClsFeitRecord smid = feiten(proef, 1).at(0);
    // A single date fills both ends of the fact, so 1880 is begin and end alike; the FROM 1900 TO
    // 1910 of the second person fills them separately.
    EXPECT_EQ(smid.begindatum, datum(u"1880"));
    EXPECT_EQ(smid.einddatum, datum(u"1880"));
    // PLAC and CAUS are understood under OCCU and get a Dutch label. TYPE is not, so it appears as
    // the raw line "TYPE smederij".
    EXPECT_EQ(db.notities.geefTekst(smid.notitie), u"TYPE smederij\r\nPlaats: Delft\r\nAanleiding: Erfenis"_qs);
    const ClsFeitRecord immi = feiten(proef, 2).at(0);
    EXPECT_EQ(immi.begindatum, datum(u"1900"));
    EXPECT_EQ(immi.einddatum, datum(u"1910"));
    // The label depends on the event: PLAC under IMMI is the place of arrival, and CAUS,
    // understood under OCCU, is here an unsupported line.
    EXPECT_EQ(db.notities.geefTekst(immi.notitie), u"Aankomstplaats: New York\r\nCAUS Armoede"_qs);
    // Reported numbers run two ahead of the string above: TYPE is its fourth line and is reported
    // as 6, CAUS its eleventh and reported as 13.
    const QStringList fouten = proef.ontvangen.fouten();
    EXPECT_TRUE(fouten.contains(u"6 GEDCOM-tag OCCU::TYPE wordt niet ondersteund"_qs)) << fouten.join(u"|"_qs).toStdString();
    EXPECT_TRUE(fouten.contains(u"13 GEDCOM-tag CAUS wordt niet ondersteund"_qs)) << fouten.join(u"|"_qs).toStdString();
}

TEST(GedcomFeiten, Adressen) {
    struct Geval {
        const char16_t *regels;
        QString straat, plaats, postcode;
    };
    // CITY beats PLAC in either order, hence the first two rows. The 20 digits of the POST row
    // come back as the first 15, so a longer postcode is cut and not refused.
    const Geval gevallen[] = {
        {u"1 RESI Dorpsstraat 1\n2 PLAC A\n2 CITY B\n", u"Dorpsstraat 1"_qs, u"B"_qs, {}},
        {u"1 RESI Dorpsstraat 1\n2 CITY B\n2 PLAC A\n", u"Dorpsstraat 1"_qs, u"B"_qs, {}},
        {u"1 RESI\n2 POST 12345678901234567890\n", {}, {}, u"123456789012345"_qs},
        // A street of several lines keeps them all; a last line of postcode and city is dropped.
        {u"1 RESI\n2 ADDR Kerkstraat 2\n3 CONT Achterhuis\n3 CONT 1234 AB Delft\n3 POST 1234 AB\n3 CITY Delft\n",
         u"Kerkstraat 2\r\nAchterhuis"_qs, u"Delft"_qs, u"1234 AB"_qs},
        {u"1 ADDR Laan 3\n2 ADR1 Gebouw C\n2 ADR2 Tweede etage\n2 CITY Gouda\n",
         u"Laan 3\r\nGebouw C\r\nTweede etage"_qs, u"Gouda"_qs, {}},
    };
    for (const Geval &g : gevallen) {
        ClsGedcomProef proef;
        proef.importeer(u"0 @I1@ INDI\n"_qs + QString::fromUtf16(g.regels));
        const std::vector<ClsFeitRecord> l = feiten(proef, 1);
        ASSERT_EQ(l.size(), 1u) << QString::fromUtf16(g.regels).toStdString();
        // Kind 0 is an address: waarde then points into the streets, plaats into the places, and
        // the postcode is held in the fact itself.
        EXPECT_EQ(l[0].soort, 0);
        EXPECT_EQ(proef.boom.straten.geefTekst(l[0].waarde), g.straat) << QString::fromUtf16(g.regels).toStdString();
        EXPECT_EQ(proef.boom.plaatsen.geefTekst(l[0].plaats), g.plaats) << QString::fromUtf16(g.regels).toStdString();
        EXPECT_EQ(l[0].postcodeAlsTekst(), g.postcode) << QString::fromUtf16(g.regels).toStdString();
    }
}

TEST(GedcomFeiten, GebeurtenisVanEenGezinBijElkePartner) {
    // Without the HUSB line person 1 still exists but belongs to no family, so the family's event
    // may reach only person 2.
    for (const bool beide : {true, false}) {
        ClsGedcomProef proef;
        proef.importeer(u"0 @I1@ INDI\n0 @I2@ INDI\n0 @F1@ FAM\n"_qs + (beide ? u"1 HUSB @I1@\n"_qs : QString()) +
                        u"1 WIFE @I2@\n1 EVEN Verhuizing\n2 TYPE Emigratie\n2 DATE 1920\n"_qs);
        const std::vector<ClsFeitRecord> man = feiten(proef, 1), vrouw = feiten(proef, 2);
        ASSERT_EQ(vrouw.size(), 1u);
        // TYPE names the category here; the EVEN line's own value "Verhuizing" is not what the
        // category shows.
        EXPECT_EQ(proef.boom.categorieen.geefTekst(vrouw[0].waarde), u"Emigratie"_qs);
        EXPECT_EQ(vrouw[0].begindatum, datum(u"1920"));
        ASSERT_EQ(man.size(), beide ? 1u : 0u);
        if (beide) {
            // Each partner owns a separate fact record, so changing one leaves the other alone,
            // but both point to the same category text.
            EXPECT_NE(man[0].id, vrouw[0].id);
            EXPECT_EQ(man[0].waarde, vrouw[0].waarde);
        }
    }
}
