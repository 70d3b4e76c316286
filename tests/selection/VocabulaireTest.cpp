// The selection vocabulary: its lists, their order and sizes, look-ups by code and name, and the
// conversions between chosen values and stored numbers.
#include "selection/ClsSelectieRegel.h"

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"
#include "platform/EKwendelFout.h"

#include <gtest/gtest.h>
#include <set>

namespace {
const ClsSelectieRegel &vocabulaire() {
    return ClsSelectieRegel::instantie();
}

TEST(Vocabulaire, DeLijstenStaanInHunVasteVolgordeMetHunGroottes) {
    const auto &tabel = selectieRegelTabel();
    ASSERT_EQ(tabel.size(), 303u);
    // A new pair opens whenever the list id changes from one row to the next, so a list whose rows
    // were split over two places would show up twice and fail the comparison too.
    std::vector<std::pair<qint32, int>> lijsten; // each list's id and size, in table order
    for (const ClsSelectieRegelItem &item : tabel) {
        if (lijsten.empty() || lijsten.back().first != item.lijst)
            lijsten.push_back({item.lijst, 0});
        ++lijsten.back().second;
    }
    // The 42 sizes add up to the 303 rows checked above. Ids do not simply run upwards: list 3
    // comes first and list 24 follows list 28. Adding an entry means changing its size here and
    // the total.
    const std::vector<std::pair<qint32, int>> verwacht = {
        {3, 28},  {0, 1},   {1, 1},   {2, 1},   {4, 2},   {15, 16}, {16, 16}, {17, 6},  {5, 3},   {10, 6},  {12, 6},
        {37, 4},  {38, 5},  {31, 10}, {6, 13},  {7, 16},  {8, 13},  {40, 3},  {39, 4},  {9, 9},   {29, 7},  {32, 3},
        {33, 3},  {34, 3},  {35, 3},  {11, 13}, {36, 4},  {14, 13}, {13, 1},  {18, 9},  {19, 6},  {20, 6},  {21, 6},
        {22, 6},  {23, 6},  {25, 6},  {26, 6},  {27, 6},  {28, 6},  {24, 6},  {41, 12}, {42, 9}};
    EXPECT_EQ(lijsten, verwacht);
    // Absence is asked with count, because at would throw for an id that has no list. The name
    // look-up reports the same absence with -1.
    EXPECT_EQ(vocabulaire().itemsPerLijst.count(30), 0u) << "there is no list 30";
    EXPECT_EQ(vocabulaire().indexVanNaam(30, "Persoon"), -1);
}

TEST(Vocabulaire, DeWaardesoortenHoudenElkEenLegeIngang) {
    // Each of these lists has one blank entry with code 0 and no follow-up list, so an entry whose
    // type is 0, 1 or 2 still leads to a list that exists.
    for (qint32 lijst : {0, 1, 2}) {
        const auto &items = vocabulaire().itemsPerLijst.at(lijst);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->code, 0);
        EXPECT_TRUE(items[0]->naam.isEmpty());
        EXPECT_EQ(items[0]->type, -1);
    }
}

// Uniqueness holds within one list only. Across lists a code may return under another name: 144 is
// "Notitie" in list 18 and "Omschrijving" in list 24.
TEST(Vocabulaire, GeenLijstHoudtEenCodeOfNaamTweeKeer) {
    for (const auto &[lijst, items] : vocabulaire().itemsPerLijst) {
        std::set<qint32> codes;
        std::set<QString> namen;
        for (const ClsSelectieRegelItem *item : items) {
            // The second member of insert's result is false when the value was already in the set,
            // which is how a duplicate shows.
            EXPECT_TRUE(codes.insert(item->code).second) << "list " << lijst << " code " << item->code;
            EXPECT_TRUE(namen.insert(item->naam).second) << "list " << lijst << " " << item->naam.toStdString();
        }
    }
}

// An entry's type is the id of the list that follows it, or -1 when nothing follows.
TEST(Vocabulaire, ElkeIngangWijstNaarEenBestaandeVolgendeLijst) {
    for (const ClsSelectieRegelItem &item : selectieRegelTabel())
        if (item.type != -1)
            EXPECT_EQ(vocabulaire().itemsPerLijst.count(item.type), 1u) << item.naam.toStdString();
    // zoekItem searches all lists, so a subject is found by its bare code only as long as list 3
    // stays ahead of other lists holding the same code.
    for (const ClsSelectieRegelItem *onderwerp : vocabulaire().itemsPerLijst.at(3))
        EXPECT_EQ(vocabulaire().zoekItem(onderwerp->code).lijst, 3) << "a subject's code finds the subject";
}

TEST(Vocabulaire, ZoekenOpCodeGeeftDeEersteIngangInTabelvolgorde) {
    // Table order decides, not list id: code 69 occurs in lists 31 and 6, and list 31 stands
    // earlier in the table, so its name is the answer. zoekItemInLijst below reaches the later
    // entries.
    const struct {
        qint32 code;
        const char *naam;
        qint32 lijst;
    } gevallen[] = {{127, "Koppelingen", 3}, {69, "Minimaal één van de notities", 31}, {62, "Ongehuwd", 6},
                    {73, "Overlijden", 3},   {-1997, "is gelijk aan", 15},           {50, "Aantal kinderen", 39},
                    {144, "Notitie", 18},    {278, "Einde relatie", 3}};
    for (const auto &g : gevallen) {
        EXPECT_EQ(vocabulaire().naam(g.code), QString::fromUtf8(g.naam)) << g.code;
        EXPECT_EQ(vocabulaire().zoekItem(g.code).lijst, g.lijst) << g.code;
    }
    // An unknown code gives an empty name here, while zoekItem throws for one.
    EXPECT_EQ(vocabulaire().naam(12345), QString());
    EXPECT_EQ(vocabulaire().zoekItemInLijst(6, 69).naam, "Notitie");
    EXPECT_EQ(vocabulaire().zoekItemInLijst(24, 144).naam, "Omschrijving");
}

TEST(Vocabulaire, DeEersteIngangVanEenLijstIsDeStandaard) {
    const auto eerste = [](qint32 lijst) { return vocabulaire().itemsPerLijst.at(lijst).front(); };
    EXPECT_EQ(eerste(6)->code, 106) << "Persoon: Code";
    EXPECT_EQ(eerste(31)->code, -983) << "Alle gegevens: Minimaal één van de tekstvelden";
    ASSERT_EQ(vocabulaire().itemsPerLijst.at(13).size(), 1u);
    EXPECT_EQ(eerste(13)->code, 149);
    EXPECT_EQ(eerste(13)->type, 17);
    EXPECT_EQ(eerste(3)->code, -980);
    // namenPerLijst and itemsPerLijst run parallel: the index found among the names picks the same
    // entry among the items.
    EXPECT_EQ(vocabulaire().namenPerLijst.at(15).indexOf("is leeg"), 14);
    EXPECT_EQ(vocabulaire().itemsPerLijst.at(15)[14]->type, 1) << "is leeg takes no value";
}

TEST(Vocabulaire, OpzoekingenEnOmzettingen) {
    // The look-up by name ignores case. An unknown name and an unknown list both give -1.
    EXPECT_EQ(vocabulaire().indexVanNaam(3, "persoon"), 1);
    EXPECT_EQ(vocabulaire().indexVanNaam(3, "Onbekend"), -1);
    EXPECT_EQ(vocabulaire().indexVanNaam(99, "Persoon"), -1);
    // The field decides what a stored number means: 2 becomes -979 for field 46 but 127 for field
    // 593, where 589 stands for itself. 127 also comes back for numbers such as 3 in field 46.
    const struct {
        qint32 veld, getal, keuze;
    } keuzes[] = {{95, 5, 127}, {95, 6, 127}, {95, 4, 128}, {46, 2, -979}, {46, 3, 127}, {6, 5, 601},
                  {54, 4, 418}, {-968, 3, -970}, {73, 1, -1998}, {-999, 0, -1999}, {593, 589, 589}, {593, 2, 127},
                  {3, 0, 127}};
    for (const auto &k : keuzes)
        EXPECT_EQ(ClsSelectieRegel::keuzeVanWaarde(k.veld, k.getal), k.keuze) << k.veld << "/" << k.getal;
    // The way back needs no field, and several choices share a number: 14, 63, -1999 and -973 all
    // give 0. A code that is no such choice gives -1.
    const struct {
        qint32 code, waarde;
    } waarden[] = {{14, 0},   {63, 0},  {-1999, 0}, {-973, 0}, {7, 1},     {79, 1},  {-1998, 1}, {125, 2},
                   {-979, 2}, {126, 3}, {417, 3},   {128, 4},  {418, 4},   {468, 4}, {127, 5},   {601, 5},
                   {81, -1},  {0, -1}};
    for (const auto &w : waarden)
        EXPECT_EQ(ClsSelectieRegel::waardeVanKeuze(w.code), w.waarde) << w.code;
    EXPECT_EQ(ClsSelectieRegel::gebeurtenisVanKeuze(592), 592);
    EXPECT_EQ(ClsSelectieRegel::gebeurtenisVanKeuze(1), -1);
    // A number without a text of its own is printed as digits, as 9 for field 6, while 0 for date
    // field 35 gives an empty text.
    const struct {
        qint32 veld, getal;
        const char *tekst;
    } teksten[] = {{46, 2, "m/v"},  {95, 3, "overig"}, {6, 9, "9"},      {3, 17, "17"},  {35, 0, ""},
                   {6, 0, "gecremeerd"}, {73, 1, "ja"}, {84, 0, "nee"}, {593, 589, "geboorteaangifte"},
                   {-967, 1, "waarschijnlijk"}, {53, 4, "gewettigd"}};
    for (const auto &w : teksten)
        EXPECT_EQ(ClsSelectieRegel::waardeTekst(w.veld, w.getal), QString::fromUtf8(w.tekst)) << w.veld << "/" << w.getal;
    // The packed time goes through the same qint32 as other stored numbers; field 39 makes
    // waardeTekst read it as a time again.
    ClsTijd tijd;
    tijd.leesTekst(u"09:05");
    EXPECT_EQ(ClsSelectieRegel::waardeTekst(39, qint32(tijd.waarde())), "09:05");
    EXPECT_EQ(ClsSelectieRegel::waardeTekst(35, qint32(ClsDatum::vanDagMaandJaar(3, 5, 1900).waarde())),
              ClsDatum::vanDagMaandJaar(3, 5, 1900).alsTekst(eDatumStijl::Numeriek, false, true));
    // The message itself is compared, so the exception is caught by hand, and ADD_FAILURE covers
    // the case that nothing is thrown. Code 127 does exist in list 3, so this also shows that the
    // search stays within the list asked for.
    try {
        vocabulaire().zoekItemInLijst(5, 127);
        ADD_FAILURE() << "no sex entry has code 127";
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), "Unknow token");
    }
    EXPECT_THROW(vocabulaire().zoekItem(4242), EKwendelFout);
}
} // namespace
