// The sorted identifier list: exact lookup, insertion order, duplicates and the fallback entry.
#include "templates/tokens/ClsSjabloonIdentifierLijst.h"

#include "support/QStringAfdruk.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
ClsSjabloonIdentifier maak(const QString &naam, qint32 id) {
    ClsSjabloonIdentifier i;
    i.naam = naam;
    i.id = id;
    return i;
}

QStringList namen(const ClsSjabloonIdentifierLijst &lijst) {
    QStringList uit;
    for (qint32 k = 0; k < lijst.aantal(); ++k)
        uit << lijst.geef(k).naam;
    return uit;
}

// Ordinal order: brackets before "_", capitals before small letters, a prefix first.
const QStringList kGesorteerd = {"", "&]", ":]", "?]", "[&", "[:", "[?", "_A", "_AB", "_B", "_a", "_\u00e9"};
} // namespace

TEST(SjabloonIdentifierLijst, ElkeInvoegvolgordeGeeftDezelfdeOrdinaleLijst) {
    // The order is carried over from round to round, so the three rounds insert the same names in
    // different orders. The list itself is new each time.
    QStringList volgorde = kGesorteerd;
    for (int ronde = 0; ronde < 3; ++ronde) {
        std::rotate(volgorde.begin(), volgorde.begin() + 5, volgorde.end());
        std::reverse(volgorde.begin() + ronde, volgorde.end());
        ClsSjabloonIdentifierLijst lijst;
        for (const QString &naam : volgorde)
            EXPECT_TRUE(lijst.voegToe(maak(naam, 1)));
        // Comparison is by character code and not by language rules, which is why "_a" comes after
        // "_B" and "_é" after both.
        EXPECT_EQ(namen(lijst), kGesorteerd);
    }
}

TEST(SjabloonIdentifierLijst, ZoekIsExact) {
    ClsSjabloonIdentifierLijst lijst;
    EXPECT_EQ(lijst.zoek(u"_SURN"), -1);
    // In an empty list the null name is not found. At the end of this test the same call gives 0,
    // because "" is then the first entry.
    EXPECT_EQ(lijst.zoek(QString()), -1);
    for (const QString &naam : kGesorteerd)
        lijst.voegToe(maak(naam, 1));
    // The indexes are the positions in kGesorteerd, counted from 0: seven names come before "_A",
    // so it is 7 and "_AB" is 8. A name added to that list shifts them.
    const struct {
        const char16_t *naam;
        qint32 index;
    } gevallen[] = {
        {u"_AB", 8},  {u"_A", 7},    {u"&]", 1}, {u"", 0}, {nullptr, 0}, // null is the empty name
        {u"_ab", -1}, {u"_b", -1},                                       // case matters
        {u"_", -1},   {u"_ABC", -1}, {u"[", -1},                         // no prefixes, no extensions
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(lijst.zoek(g.naam), g.index)
            << (g.naam ? QString::fromUtf16(g.naam).toStdString() : "null");
    EXPECT_EQ(lijst.zoek(QString()), 0);
}

TEST(SjabloonIdentifierLijst, BuitenDeLijstGeeftHetFoutitem) {
    ClsSjabloonIdentifierLijst lijst;
    lijst.voegToe(maak("_A", 1));
    lijst.voegToe(maak("_B", 2));
    // With two entries, 2 is the first index past the end. -1 is what zoek gives for an unknown
    // name, so its result can go straight into geef.
    for (const qint32 index : {-1, 2, 1000, -1000}) {
        const ClsSjabloonIdentifier &fout = lijst.geef(index);
        EXPECT_EQ(fout.naam, "error");
        EXPECT_EQ(fout.id, -1);
        EXPECT_EQ(fout.resultaattype, 0);
        EXPECT_EQ(fout.vlaggen, 0);
        EXPECT_EQ(fout.uitvoerformaat, 0);
        EXPECT_EQ(fout.soort, 0);
        EXPECT_EQ(fout.positie, 0);
        // The line of the error entry is 1, where the other numbers are 0 or -1.
        EXPECT_EQ(fout.regel, 1);
        EXPECT_TRUE(fout.parameters.isEmpty());
    }
    EXPECT_EQ(lijst.geef(1).id, 2);
}

TEST(SjabloonIdentifierLijst, EenDubbeleNaamKomtVoorDeOudeEnWordtGevonden) {
    ClsSjabloonIdentifierLijst lijst;
    lijst.voegToe(maak("_A", 1));
    lijst.voegToe(maak("_B", 2));
    lijst.voegToe(maak("_C", 3));
    // The new entry goes in front of the equal one, giving _A, _B (22), _B (2), _C. A search finds
    // the first of the two, so the later definition hides the earlier one without removing it.
    lijst.voegToe(maak("_B", 22));
    ASSERT_EQ(lijst.aantal(), 4);
    EXPECT_EQ(lijst.zoek(u"_B"), 1);
    EXPECT_EQ(lijst.geef(1).id, 22);
    EXPECT_EQ(lijst.geef(2).id, 2);
    // An index kept from before the insertion now names the entry that moved into its place.
    EXPECT_EQ(lijst.geef(2).naam, "_B");
    // _C has moved from 2 to 3, so indexes must be looked up again after an insertion.
    EXPECT_EQ(lijst.geef(3).naam, "_C");
}

TEST(SjabloonIdentifierLijst, EenKopieBezitEigenParameters) {
    ClsSjabloonIdentifier functie = maak("_F", 636);
    functie.parameters.append(ClsSjabloonParameter().alsTekst("a"));
    ClsSjabloonIdentifierLijst lijst;
    lijst.voegToe(functie);
    // The original is changed after it was added. The entry in the list must keep its single
    // parameter "a".
    functie.parameters[0].tekstWaarde = "b";
    functie.parameters.append(ClsSjabloonParameter());
    ASSERT_EQ(lijst.geef(0).parameters.size(), 1);
    EXPECT_EQ(lijst.geef(0).parameters[0].tekstWaarde, "a");
    // Entries may be changed in place, as the pre-pass fills a function's parameters.
    lijst.geef(0).parameters.append(ClsSjabloonParameter().alsGetal(4));
    // One parameter came with the copy and one was appended through geef, which therefore gives
    // access to the stored entry itself and not to a copy.
    EXPECT_EQ(lijst.geef(0).parameters.size(), 2);
}
