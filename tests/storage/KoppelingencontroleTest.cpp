// The link-file check of a full restore: entries without their reverse or without an end go, each
// with its reverse, the file is written once, and the walk ends whatever the array holds.
#include "HerstelHost.h"
#include "IndexbestandFixture.h"
#include "support/LogOpvanger.h"

#include <set>

namespace {
using J = ClsFeitJoinRecord;
// The media test also uses kind 5, which has no set in Einden and therefore counts as present.
constexpr qint32 persoonsoort = 1, feitsoort = 4, groepsoort = 6;

// The objects that exist, by kind; kinds without a set count as present. A missing group has its
// joins taken out of the group link file, as the database does.
class Einden : public IHerstelEinden {
public:
    // A kind that is absent from this map differs from a kind with an empty set: the first makes
    // every id present, the second makes every id missing.
    std::map<qint32, std::set<quint32>> bestaand;
    // Borrowed from the test, which must keep the file alive during the check. While it is null, a
    // missing group has no effect at all.
    ClsGroepJoinbestand *groepkoppelingen = nullptr;
    std::set<quint32> groepen;

    // For a group the answer is true even when it is missing, because its joins have then already
    // been taken out here. The caller therefore gets no sign that the array it is walking has
    // become shorter during the call.
    bool bestaatGekoppeldRecord(qint32 soort, quint32 id) override {
        if (soort == groepsoort) {
            if (groepkoppelingen && !groepen.contains(id)) {
                groepkoppelingen->wijzigRecords([&](std::vector<ClsGroepJoinRecord> &r) {
                    // Both ends are tested, so the group's own entries and their reverse entries
                    // in other objects' runs go in one pass.
                    std::erase_if(r, [&](const ClsGroepJoinRecord &j) {
                        return (j.id1 == id && j.soort1 == groepsoort) ||
                               (j.id2 == id && j.soort2 == groepsoort);
                    });
                });
                // Written at once, so that the file matches the array before the check continues.
                groepkoppelingen->schrijfIndex(false);
            }
            return true;
        }
        const auto s = bestaand.find(soort);
        return s == bestaand.end() || s->second.contains(id);
    }
};

using Sleutel = std::tuple<quint32, qint32, quint32, qint32>;
// Reduces entries to the four key fields. Comparisons made this way cover content and order, but
// not attributes such as volgorde.
template <typename T> std::vector<Sleutel> sleutels(const std::vector<T> &records) {
    std::vector<Sleutel> r;
    for (const T &j : records)
        r.emplace_back(j.id1, j.soort1, j.id2, j.soort2);
    return r;
}
template <typename T> std::vector<Sleutel> inhoud(const ClsBestandMetJoinrecords<T> &b) {
    return b.leesRecords([](std::span<const T> r) { return sleutels(std::vector<T>(r.begin(), r.end())); });
}

// Builds the expected file: a header of 20 zero bytes and then the entries in the order given.
// Nothing is sorted, so a test can also use it to make a file that is out of order.
template <typename T> QByteArray bestandsbytes(std::initializer_list<T> records) {
    QByteArray b(20, '\0');
    for (const T &r : records) {
        QByteArray e(T::grootte, '\0');
        r.schrijfNaar(std::span<quint8, T::grootte>(reinterpret_cast<quint8 *>(e.data()), T::grootte));
        b += e;
    }
    return b;
}

class Koppelingencontrole : public ::testing::Test {
protected:
    TijdelijkeMap map;
    // Initialised from map, which must stay declared above it because members are constructed in
    // declaration order.
    QString naam = map.pad("boom_sfkp.kwl");
    ClsFeitJoinbestand feiten{"Feitenkoppelingen", 12, directeModus};
    Einden einden;
    HerstelOpstelling o{false};

    void SetUp() override {
        feiten.initialiseer(naam);
        // The ids outside these sets, such as person 5 or fact 99, are the missing ends in the
        // tests below.
        einden.bestaand[persoonsoort] = {7, 8, 9};
        einden.bestaand[feitsoort] = {12, 13, 14};
    }
    // Both entries of each join, in the file and the array.
    void vulParen(std::initializer_list<J> joins) {
        std::vector<J> alle;
        // Taken by value because draaiOm swaps the ends in place; the entry is stored once before
        // and once after the swap.
        for (J j : joins) {
            alle.push_back(j);
            j.draaiOm();
            alle.push_back(j);
        }
        feiten.voegRecordsToe(alle);
    }
};
} // namespace

TEST_F(Koppelingencontrole, LeegOfGezondBestandBlijftOngemoeid) {
    o.herstel.controleerKoppelingen(feiten, einden);
    EXPECT_EQ(o.host.voortgangen, 1);
    EXPECT_EQ(o.host.laatsteMaximum, 0);
    EXPECT_EQ(o.host.laatstePositie, 0);
    // With no entries there is one progress report of 0 out of 0, and the file does not even get
    // its 20-byte header.
    EXPECT_EQ(leesBytes(naam), QByteArray()); // never written

    vulParen({J(7, persoonsoort, 12, feitsoort), J(8, persoonsoort, 13, feitsoort)});
    const QByteArray voor = leesBytes(naam);
    LogOpvanger log(false);
    LogBestand logbestand(map.pad("boom.log"));
    // Read-only is set before the check and compared afterwards, so that a healthy file proves
    // untouched in its attributes as well as its bytes.
    nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_READONLY);
    o.herstel.controleerKoppelingen(feiten, einden);
    EXPECT_TRUE(o.host.regels.isEmpty());
    EXPECT_TRUE(logbestand.teksten().isEmpty());
    EXPECT_EQ(leesBytes(naam), voor);
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(o.host.voortgangen, 1 + 1 + 4); // the empty check, then one before and one per entry
}

TEST_F(Koppelingencontrole, ZonderOmgekeerdeGaatHijMetTweeRegels) {
    vulParen({J(8, persoonsoort, 13, feitsoort)});
    feiten.voegRecordsToe(std::vector<J>{J(7, persoonsoort, 12, feitsoort)}); // no reverse entry
    LogBestand logbestand(map.pad("boom.log"));
    o.herstel.controleerKoppelingen(feiten, einden);
    // The removal is reported to the host, while the failed search for the reverse entry goes to
    // the log file. The healthy pair adds no line to either.
    EXPECT_EQ(o.host.regels, QStringList{"Bestandsherstel Feitenkoppelingen: record verwijderd"});
    EXPECT_TRUE(logbestand.teksten().contains("Feitenkoppelingen record niet gevonden"));
    EXPECT_EQ(leesBytes(naam),
              bestandsbytes({J(8, persoonsoort, 13, feitsoort), J(13, feitsoort, 8, persoonsoort)}));
}

TEST_F(Koppelingencontrole, OntbrekendEindNeemtHetPaarMetEenRegelMee) {
    vulParen({J(7, persoonsoort, 12, feitsoort), J(7, persoonsoort, 99, feitsoort),
              J(0, persoonsoort, 14, feitsoort), J(9, persoonsoort, 14, feitsoort)});
    LogBestand logbestand(map.pad("boom.log"));
    o.herstel.controleerKoppelingen(feiten, einden);
    // Fact 99 is gone, and a person id 0 never exists: two pairs, one line each.
    EXPECT_EQ(o.host.regels.size(), 2);
    // Both entries of each bad pair exist, so the paired removal finds its reverse and has nothing
    // to complain about.
    EXPECT_FALSE(logbestand.teksten().contains("Feitenkoppelingen record niet gevonden"));
    // Four pairs make eight entries; two pairs go, and the other four entries stand in join order
    // by id 7, 9, 12 and 14.
    EXPECT_EQ(inhoud(feiten),
              sleutels(std::vector<J>{J(7, persoonsoort, 12, feitsoort), J(9, persoonsoort, 14, feitsoort),
                                      J(12, feitsoort, 7, persoonsoort), J(14, feitsoort, 9, persoonsoort)}));
}

TEST_F(Koppelingencontrole, TweeSlechteIngangenVooraanGaanAllebei) {
    // The entries at positions 0 and 1 both lack their reverse entry.
    feiten.voegRecordsToe(
        std::vector<J>{J(1, persoonsoort, 12, feitsoort), J(2, persoonsoort, 12, feitsoort)});
    vulParen({J(8, persoonsoort, 13, feitsoort)});
    // Persons 1 and 2 are made to exist, which leaves the absent reverse entry as the only reason
    // for removal.
    einden.bestaand[persoonsoort].insert({1, 2});
    o.herstel.controleerKoppelingen(feiten, einden);
    // After the entry at position 0 goes, the second bad one moves into its place. A walk that
    // stepped on regardless would pass over it and report one line instead of two.
    EXPECT_EQ(o.host.regels.size(), 2);
    EXPECT_EQ(inhoud(feiten),
              sleutels(std::vector<J>{J(8, persoonsoort, 13, feitsoort), J(13, feitsoort, 8, persoonsoort)}));
}

TEST_F(Koppelingencontrole, BestandBuitenJoinvolgordeWordtEerstGesorteerd) {
    // Loading keeps the file's order; a broken entry among unsorted ones is still found and removed.
    schrijfBytes(naam, bestandsbytes({J(13, feitsoort, 8, persoonsoort), J(9, persoonsoort, 99, feitsoort),
                                      J(8, persoonsoort, 13, feitsoort)}));
    feiten.leesIndex();
    o.herstel.controleerKoppelingen(feiten, einden);
    EXPECT_EQ(inhoud(feiten),
              sleutels(std::vector<J>{J(8, persoonsoort, 13, feitsoort), J(13, feitsoort, 8, persoonsoort)}));
}

TEST_F(Koppelingencontrole, GeweigerdeVerwijderingStoptDeWandelingNiet) {
    // Both ends exist, so only the missing reverse entry makes this one a candidate for removal.
    feiten.voegRecordsToe(std::vector<J>{J(7, persoonsoort, 12, feitsoort)});
    alleenLezenModus = true;
    toegestaneThreadId = 0; // no thread may change the files
    // The removal is refused and the entry keeps its position. The walk has to move past it all
    // the same; trying the same position until it is gone would never end.
    o.herstel.controleerKoppelingen(feiten, einden);
    alleenLezenModus = false;
    // One line shows that the entry was handled once, and the count of 1 below shows that it is
    // still in the array.
    EXPECT_EQ(o.host.regels.size(), 1);
    EXPECT_EQ(inhoud(feiten).size(), 1u);
}

TEST_F(Koppelingencontrole, OntbrekendeGroepSlaatGeenIngangOver) {
    ClsGroepJoinbestand groepen{"Groepkoppelingen", 19, directeModus};
    groepen.initialiseer(map.pad("boom_grkp.kwl"));
    using G = ClsGroepJoinRecord;
    // Group 3 is gone; person 5 is gone too, and its join with group 4 has lost its reverse entry.
    std::vector<G> alle{G(3, groepsoort, 7, persoonsoort), G(4, groepsoort, 5, persoonsoort),
                        G(7, persoonsoort, 3, groepsoort), G(7, persoonsoort, 4, groepsoort),
                        G(4, groepsoort, 7, persoonsoort)};
    groepen.voegRecordsToe(alle);
    einden.groepkoppelingen = &groepen;
    einden.groepen = {4};
    o.herstel.controleerKoppelingen(groepen, einden);
    // Only 4-5 is reported. The joins of group 3 disappear inside bestaatGekoppeldRecord, which
    // sends no line to the host.
    EXPECT_EQ(o.host.regels, QStringList{"Bestandsherstel Groepkoppelingen: record verwijderd"});
    EXPECT_EQ(inhoud(groepen),
              sleutels(std::vector<G>{G(4, groepsoort, 7, persoonsoort), G(7, persoonsoort, 4, groepsoort)}));
    // A second object loads the file from disk, to show that the removals were written and not
    // just made in memory.
    ClsGroepJoinbestand opnieuw{"Groepkoppelingen", 19, directeModus};
    opnieuw.initialiseer(map.pad("boom_grkp.kwl"));
    opnieuw.leesIndex();
    EXPECT_EQ(inhoud(opnieuw), inhoud(groepen));
}

TEST_F(Koppelingencontrole, MateriaalkoppelingMetAndereKenmerkenHeeftZijnOmgekeerde) {
    ClsMateriaalJoinbestand materiaal{"Materiaalkoppelingen", 29, directeModus};
    materiaal.initialiseer(map.pad("boom_makp.kwl"));
    // The two entries mirror each other in their key fields but differ in volgorde, description
    // and publiceren. The reverse must be matched on the key alone; comparing whole records would
    // remove a healthy media join.
    ClsMateriaalJoinRecord heen(7, persoonsoort, 40, 5), terug(40, 5, 7, persoonsoort);
    heen.volgorde = 3;
    heen.beschrijvingTekstId = 17;
    terug.publiceren = 1;
    materiaal.voegRecordsToe(std::vector<ClsMateriaalJoinRecord>{heen, terug});
    o.herstel.controleerKoppelingen(materiaal, einden);
    EXPECT_TRUE(o.host.regels.isEmpty());
    EXPECT_EQ(materiaal.aantal(), 2u);
}
