// The in-memory record lists: range-tested positions, the id order, removal and ownership.
#include "storage/ClsGenericList.h"
#include "storage/Recordtypen.h"

#include "platform/EKwendelFout.h"

#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {
// An element that counts its living instances, so that a leak or a double delete shows.
struct Element {
    static inline int levend = 0;
    quint32 id;
    int sleutel;
    Element(quint32 id, int sleutel = 0) : id(id), sleutel(sleutel) { ++levend; }
    ~Element() { --levend; }
    quint32 recordId() const { return id; }
};
bool opSleutel(const Element &a, const Element &b) {
    return a.sleutel < b.sleutel;
}

class GenericList : public ::testing::Test {
protected:
    void SetUp() override { Element::levend = 0; }
    void TearDown() override { EXPECT_EQ(Element::levend, 0); }
};

void verwachtPositiefout(const ClsGenericList<Element> &lijst, quint32 positie) {
    try {
        lijst[positie];
        ADD_FAILURE() << "positie " << positie << " gaf een element";
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), "Onjuiste positie in ClsGenericList[]");
    }
}
} // namespace

TEST_F(GenericList, PositieBuitenDeLijstGeeftDeVasteMelding) {
    ClsGenericList<Element> lijst;
    verwachtPositiefout(lijst, 0);
    for (quint32 id : {5u, 3u, 9u})
        lijst.voegToe(new Element(id));
    EXPECT_EQ(lijst[0]->id, 5u);
    EXPECT_EQ(lijst[2]->id, 9u);
    for (quint32 positie : {3u, 4u, 0xFFFFFFFFu}) // 0xFFFFFFFF: a position computed as -1
        verwachtPositiefout(lijst, positie);
}

TEST_F(GenericList, IdVolgordeZetNieuwVoorGelijkeIds) {
    ClsGenericList<Element> lijst;
    auto *eerste = new Element(7, 1);
    auto *tweede = new Element(7, 2);
    lijst.voegToe(new Element(9));
    lijst.voegToe(eerste);
    lijst.voegToe(new Element(2));
    lijst.voegToe(tweede);
    EXPECT_EQ(lijst.zoekOpId(7), tweede); // read later, stands first
    EXPECT_EQ(lijst.zoekOpId(2)->id, 2u);
    EXPECT_EQ(lijst.zoekOpId(8), nullptr); // between two listed ids
    EXPECT_EQ(lijst.zoekOpId(10), nullptr);
    EXPECT_EQ(lijst.hoogsteId(), 9u);
    EXPECT_EQ(lijst[1], eerste); // the list order is the order of addition
}

// Ids given one after the other are found at their own place; a repeated id still gives its first
// element, and a gap sends the look-up to the search.
TEST_F(GenericList, OpeenvolgendeIdsMetHerhalingEnGat) {
    ClsGenericList<Element> lijst;
    std::vector<Element *> elementen;
    for (quint32 id : {4u, 5u, 6u, 6u, 7u, 9u, 10u}) {
        elementen.push_back(new Element(id));
        lijst.voegToe(elementen.back());
    }
    EXPECT_EQ(lijst.zoekOpId(4), elementen[0]);
    EXPECT_EQ(lijst.zoekOpId(6), elementen[3]); // the later of equal ids stands first
    EXPECT_EQ(lijst.zoekOpId(7), elementen[4]);
    EXPECT_EQ(lijst.zoekOpId(9), elementen[5]);
    EXPECT_EQ(lijst.zoekOpId(10), elementen[6]);
    for (quint32 afwezig : {0u, 3u, 8u, 11u, 0xFFFFFFFFu})
        EXPECT_EQ(lijst.zoekOpId(afwezig), nullptr) << afwezig;
    lijst.maakLeeg(true);
}

TEST_F(GenericList, SorterenVeranderPositiesNietDeIdZoektocht) {
    ClsGenericList<Element> lijst;
    for (auto [id, sleutel] : {std::pair{1u, 30}, {2u, 10}, {3u, 20}})
        lijst.voegToe(new Element(id, sleutel));
    auto *derde = lijst.zoekOpId(3);
    lijst.sorteer(opSleutel);
    EXPECT_EQ(lijst[0]->id, 2u);
    EXPECT_EQ(lijst[1], derde);
    EXPECT_EQ(lijst.zoekOpId(3), derde);
    lijst.voegToeGesorteerd(new Element(4, 15), opSleutel);
    EXPECT_EQ(lijst[1]->id, 4u);
    EXPECT_EQ(lijst.zoekOpId(4), lijst[1]);
}

// An order left for the list's first use: look-ups by id and walks by id do not wait for it; the
// first call of any kind that reads or changes positions finds it done, an append lands after it,
// and an emptied list forgets it.
TEST_F(GenericList, EenUitgesteldeVolgordeStaatErBijHetEersteGebruik) {
    const auto vul = [](ClsGenericList<Element> &lijst) {
        for (auto [id, sleutel] : {std::pair{1u, 30}, {2u, 10}, {3u, 20}})
            lijst.voegToe(new Element(id, sleutel));
    };
    int gesorteerd = 0;
    const auto later = [&](std::vector<Element *> &v) {
        ++gesorteerd;
        std::stable_sort(v.begin(), v.end(), [](const Element *a, const Element *b) { return opSleutel(*a, *b); });
    };
    const std::vector<std::pair<const char *, std::function<quint32(ClsGenericList<Element> &)>>> gebruik = {
        {"positie", [](ClsGenericList<Element> &l) { return l[0]->id; }},
        {"toevoegen", [](ClsGenericList<Element> &l) { l.voegToe(new Element(4, 0)); return l[3]->id; }},
        {"gesorteerd toevoegen",
         [](ClsGenericList<Element> &l) { l.voegToeGesorteerd(new Element(4, 15), opSleutel); return l[1]->id; }},
        {"ondergrens", [](ClsGenericList<Element> &l) { return l.ondergrens(Element(9, 25), opSleutel); }},
        {"verwijderen", [](ClsGenericList<Element> &l) { l.verwijder(Element(2, 10), opSleutel, true); return l[0]->id; }},
    };
    const quint32 verwacht[] = {2, 4, 4, 2, 3};
    for (std::size_t i = 0; i < gebruik.size(); ++i) {
        SCOPED_TRACE(gebruik[i].first);
        ClsGenericList<Element> lijst;
        vul(lijst);
        gesorteerd = 0;
        lijst.herordenBijGebruik(later);
        EXPECT_EQ(lijst.zoekOpId(3)->sleutel, 20);
        quint32 som = 0;
        lijst.voorElkOpId([&](const Element &e) { som += e.id; });
        EXPECT_EQ(som, 6u);
        EXPECT_EQ(lijst.aantal(), 3u);
        EXPECT_EQ(gesorteerd, 0);
        EXPECT_EQ(gebruik[i].second(lijst), verwacht[i]);
        EXPECT_EQ(gesorteerd, 1);
        lijst.maakLeeg(true);
    }
    ClsGenericList<Element> lijst;
    vul(lijst);
    gesorteerd = 0;
    lijst.herordenBijGebruik(later);
    lijst.maakLeeg(true);
    vul(lijst);
    EXPECT_EQ(lijst[0]->id, 1u);
    EXPECT_EQ(gesorteerd, 0);
    lijst.maakLeeg(true);
}

TEST_F(GenericList, VerwijderNeemtHetElementUitBeideVolgordes) {
    ClsGenericList<Element> lijst;
    for (auto [id, sleutel] : {std::pair{1u, 10}, {2u, 20}, {3u, 30}})
        lijst.voegToeGesorteerd(new Element(id, sleutel), opSleutel);
    // A copy with the id is enough; the listed element goes, even after its key changed.
    lijst.zoekOpId(2)->sleutel = 99;
    EXPECT_TRUE(lijst.verwijder(Element(2, 20), opSleutel, true));
    EXPECT_FALSE(lijst.verwijder(Element(2, 20), opSleutel, true));
    ASSERT_EQ(lijst.aantal(), 2u);
    EXPECT_EQ(lijst[1]->id, 3u);
    EXPECT_EQ(lijst.zoekOpId(2), nullptr);
    EXPECT_EQ(Element::levend, 2);
}

TEST_F(GenericList, LeegmakenVerwijdertAlleenWanneerGevraagd) {
    ClsGenericList<Element> lijst;
    Element behouden(1);
    lijst.voegToe(&behouden);
    lijst.maakLeeg(false);
    EXPECT_EQ(lijst.aantal(), 0u);
    EXPECT_EQ(lijst.zoekOpId(1), nullptr);
    lijst.voegToe(new Element(2));
    lijst.maakLeeg(true);
    EXPECT_EQ(Element::levend, 1);
    lijst.voegToe(new Element(3)); // the destructor deletes what the list still owns
}

TEST_F(GenericList, RecordIdIsHetEersteWoordVanHetRecord) {
    ClsGenericList<ClsMyHeritageValueAddRecord> lijst;
    auto *groep = new ClsMyHeritageValueAddRecord;
    groep->persoonId = 0x01020304;
    lijst.voegToe(groep);
    EXPECT_EQ(lijst.zoekOpId(0x01020304), groep);
    lijst.maakLeeg(true);
}

TEST_F(GenericList, LezersOpEenAndereThreadZienNooitEenHalveWijziging) {
    ClsGenericList<Element> lijst;
    lijst.voegToe(new Element(0));
    std::atomic<bool> klaar{false};
    std::thread lezer([&] {
        while (!klaar.load()) {
            const quint32 n = lijst.aantal();
            EXPECT_NE(lijst[n - 1], nullptr);
            lijst.zoekOpId(n / 2);
        }
    });
    for (quint32 id = 1; id < 20000; ++id)
        lijst.voegToe(new Element(id));
    klaar = true;
    lezer.join();
}

TEST(Indexpositie, BuitenDeIndexGeeftDeMeldingMetDeAlias) {
    std::vector<quint64> index{11, 22};
    EXPECT_EQ(*nsPositietoets::indexrecord(index, 1, "Geboorte index"), 22u);
    for (quint32 positie : {2u, 0xFFFFFFFFu}) {
        try {
            nsPositietoets::indexrecord(index, positie, "Geboorte index");
            ADD_FAILURE();
        } catch (const EKwendelFout &fout) {
            EXPECT_EQ(fout.bericht(), "Onjuiste indexpositie in: Geboorte index");
        }
    }
    std::vector<quint64> leeg;
    EXPECT_THROW(nsPositietoets::indexrecord(leeg, 0, "Groep index"), EKwendelFout);
}
