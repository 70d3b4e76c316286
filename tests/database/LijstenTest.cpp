// The in-memory lists filled from their data files: live slots only, each with its slot number.
#include "StamboomFixture.h"

#include "settings/nsLijstkolommen.h"
#include "support/RecordMetId.h"

namespace {
class Positiemeter : public IVoortgang {
public:
    void toon(const QString &, const QString &, qint32) override {}
    void zetPositie(qint32 positie) override { posities.append(positie); }
    void zetMaximum(qint32 waarde) override { maximum = waarde; }
    void verberg() override {}
    QList<qint32> posities;
    qint32 maximum = -1;
};
// The open's fill of the fact file: the list stands exactly as one sort by the fact order puts it.
void verwachtDeFeitvolgorde(ClsDatabase &db, quint32 aantal) {
    ASSERT_TRUE(db.vulFeitenlijst());
    ASSERT_EQ(db.feitenlijst.aantal(), aantal);
    std::vector<ClsFeitRecord> verwacht;
    for (quint32 i = 0; i < aantal; ++i)
        verwacht.push_back(*db.feitenlijst[i]);
    std::sort(verwacht.begin(), verwacht.end(), db.feitVolgorde());
    for (quint32 i = 0; i < aantal; ++i)
        ASSERT_EQ(db.feitenlijst[i]->id, verwacht[i].id) << "op plaats " << i;
}
} // namespace

TEST_F(StamboomTest, PersonenlijstHoudtLevendeSlotsMetHunNummer) {
    auto db = maakOpen();
    // Surnames that run backwards against the ids: "Y" for 1 ... "Q" for 9.
    for (quint32 id : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 9u}) {
        ClsPersoonRecord r = metId<ClsPersoonRecord>(id);
        r.achternaam = db->achternamen.schrijfTekstrecord(QString(QChar(u'Z' - id)), false);
        ASSERT_TRUE(db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, false));
    }
    for (quint32 slot : {1u, 4u, 5u})
        ASSERT_TRUE(db->personen.verwijderRecord(slot, false));
    Positiemeter meter;
    nsProgrammaSettings::PersonsList::ColumnSort = {2}; // the surname column
    ASSERT_TRUE(db->vulPersonenlijst(&meter));
    nsProgrammaSettings::PersonsList::ColumnSort = {};
    EXPECT_EQ(meter.posities.size(), 11); // 0, then one per slot, deleted ones included
    EXPECT_EQ(meter.posities.last(), 10);
    EXPECT_EQ(meter.maximum, 10);
    ASSERT_EQ(db->personenlijst.aantal(), 7u);
    EXPECT_EQ((*db->personenlijst[0]).recordId(), 9u); // sorted by the configured column
    EXPECT_EQ(db->personenlijst.zoekOpId(7)->recordnummer(), 6);
    EXPECT_EQ(db->personenlijst.zoekOpId(2), nullptr); // slot 1 was deleted
    // Of two equal ids the one read later stands first in the id order.
    EXPECT_EQ(db->personenlijst.zoekOpId(9)->recordnummer(), 9);
    EXPECT_EQ(db->aantalPersonen(), 7u);

    // Filled again from scratch.
    ASSERT_TRUE(db->vulPersonenlijst());
    EXPECT_EQ(db->personenlijst.aantal(), 7u);
    sluitLeden(*db);
}

TEST_F(StamboomTest, FeitenEnMateriaalMetDeVergelijkerVanDeAanroeper) {
    auto db = maakOpen();
    for (quint32 id : {3u, 1u, 2u}) {
        ClsFeitRecord feit;
        feit.id = id;
        feit.recordnummer = 999; // a stale record number
        ASSERT_TRUE(db->feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(feit, false));
        ASSERT_TRUE(db->materialen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(ClsMateriaalRecord(id), false));
    }
    ASSERT_TRUE(
        db->vulFeitenlijst(db->feiten, db->feitenlijst, [](const ClsFeitRecord &a, const ClsFeitRecord &b) {
            return a.id < b.id;
        }));
    ASSERT_EQ(db->feitenlijst.aantal(), 3u);
    EXPECT_EQ(db->feitenlijst[0]->id, 1u);
    EXPECT_EQ(db->feitenlijst[0]->recordnummer, 1u); // its slot
    EXPECT_EQ(db->feitenlijst[2]->recordnummer, 0u);

    ASSERT_TRUE(db->vulMateriaallijst(db->materialen, db->materiaallijst));
    ASSERT_EQ(db->materiaallijst.aantal(), 3u);
    EXPECT_EQ(db->materiaallijst[1]->recordnummer, 1u); // slot order
    EXPECT_EQ(db->materiaallijst[1]->id, 1u);
    EXPECT_EQ(db->materiaallijst.zoekOpId(2)->soort, 4); // the fields read back from the slot
    // A fill appends to what the list holds.
    ASSERT_TRUE(db->vulMateriaallijst(db->materialen, db->materiaallijst));
    EXPECT_EQ(db->materiaallijst.aantal(), 6u);
    sluitLeden(*db);
}

TEST_F(StamboomTest, EenLeegDatabestandGeeftEenLegeLijst) {
    auto db = maakOpen();
    EXPECT_TRUE(db->vulPersonenlijst());
    EXPECT_EQ(db->personenlijst.aantal(), 0u);
    EXPECT_TRUE(db->vulFeitenlijst(db->feiten, db->feitenlijst));
    EXPECT_EQ(db->feitenlijst.aantal(), 0u);
    sluitLeden(*db);
}

// The open's fact list, sorted on a few threads from keys read once per fact, stands exactly as
// one sort by the fact order puts it: kinds, categories and kinds without a name, dates that tie,
// and facts of one kind and date that only their texts tell apart. The second set of dates holds
// pairs of one year that the order compares by their qualifiers first ("1900" after "voor 5 mrt
// 1900", "na 1850" before "na 12 mrt 1850").
TEST_F(StamboomTest, DeFeitenlijstStaatInDeFeitvolgorde) {
    const QList<QString> dateringen[] = {{"", "1900", "1 jan 1900", "ca 1850", "12 mrt 2001", "2001"},
                                         {"", "1900", "voor 5 mrt 1900", "na 1850", "na 12 mrt 1850", "2001"}};
    for (const QList<QString> &datums : dateringen) {
        SCOPED_TRACE(datums.join(", ").toStdString());
        auto db = maakOpen();
        const std::vector<quint32> beroepen = {db->beroepen.schrijfTekstrecord("smid", false),
                                               db->beroepen.schrijfTekstrecord("Bakker", false),
                                               db->beroepen.schrijfTekstrecord("bakker", false)};
        const std::vector<quint32> categorieen = {db->categorieen.schrijfTekstrecord("Zang", false),
                                                  db->categorieen.schrijfTekstrecord("adel", false)};
        const std::vector<quint32> notities = {0, db->notities.schrijfTekstrecord("b", false),
                                               db->notities.schrijfTekstrecord("A", false)};
        const qint32 soorten[] = {nsFeitsoort::Adres, nsFeitsoort::Beroep, nsFeitsoort::Religie, nsFeitsoort::Categorie,
                                  nsFeitsoort::Titel, nsFeitsoort::Vermelding, 42};
        const quint32 aantal = 50'000; // enough for the sort to share its work
        for (quint32 i = 0; i < aantal; ++i) {
            ClsFeitRecord feit;
            feit.id = i + 1;
            feit.soort = soorten[(i * 7) % std::size(soorten)];
            feit.beroep = beroepen[i % beroepen.size()];
            feit.waarde = feit.soort == nsFeitsoort::Categorie ? categorieen[i % categorieen.size()] : 0;
            feit.notitie = notities[(i / 3) % notities.size()];
            feit.begindatum = ClsDatum::leesTekst(datums[qsizetype(i % 6)], false).waarde();
            feit.einddatum = ClsDatum::leesTekst(datums[qsizetype((i / 6) % 6)], false).waarde();
            ASSERT_TRUE(db->feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(feit, false));
        }
        verwachtDeFeitvolgorde(*db, aantal);
        sluitLeden(*db);
    }
}

// Facts that tie in kind and dates, so that only their texts and slots tell them apart: streets,
// places and countries of addresses, trades, categories, notes and sources, with capitals, numbers
// in texts, a sort-as text, an id of no text and no id at all; in a table that ignores case and in
// one that tells capitals apart (the fact order ignores them all the same). The open's list stands
// as one sort by the fact order puts it.
TEST_F(StamboomTest, DeFeitenlijstStaatInDeFeitvolgordeBijGelijkeSoortEnDatums) {
    for (const bool hoofdlettergevoelig : {false, true}) {
        SCOPED_TRACE(hoofdlettergevoelig ? "straten hoofdlettergevoelig" : "alles zonder hoofdletters");
        auto db = maakOpen();
        const auto teksten = [](ClsBestandMetTekstrecords &tabel, std::initializer_list<const char *> lijst) {
            std::vector<quint32> ids = {0, 999'999}; // no text, and an id without one
            for (const char *t : lijst)
                ids.push_back(tabel.schrijfTekstrecord(QString::fromUtf8(t), false));
            return ids;
        };
        std::vector<quint32> straten = teksten(db->straten, {"Dorpsstraat 10", "dorpsstraat 9", "Kerkweg", "Zuidwal"});
        ASSERT_TRUE(db->straten.zetSorteerAls(straten[5], straten[4], false)); // Zuidwal sorts as Kerkweg
        const std::vector<quint32> plaatsen = teksten(db->plaatsen, {"Ede", "ede", "Zürich", "Aalst"});
        const std::vector<quint32> landen = teksten(db->landen, {"Nederland", "België"});
        const std::vector<quint32> beroepen = teksten(db->beroepen, {"smid", "Bakker", "bakker 2", "Bakker 10"});
        const std::vector<quint32> categorieen = teksten(db->categorieen, {"Zang", "adel", "Adel"});
        const std::vector<quint32> notities = teksten(db->notities, {"b", "A", "a"});
        const std::vector<quint32> bronnen = teksten(db->bronnen, {"Doopboek", "doopboek", "Akte 3", "Akte 20"});
        if (hoofdlettergevoelig) {
            db->straten.zetHoofdlettergevoelig(1);
            // Now a text of its own, under an id of its own.
            straten.push_back(db->straten.schrijfTekstrecord("dorpsstraat 10", false));
            ASSERT_NE(straten.back(), straten[2]);
        }
        const quint32 jaar = ClsDatum::leesTekst(u"1900", false).waarde();
        const qint32 soorten[] = {nsFeitsoort::Adres, nsFeitsoort::Beroep, nsFeitsoort::Categorie, nsFeitsoort::Titel};
        const quint32 aantal = 40'000; // enough for the sort to share its work
        for (quint32 i = 0; i < aantal; ++i) {
            ClsFeitRecord feit;
            feit.id = i + 1;
            feit.soort = soorten[i % std::size(soorten)];
            const auto kies = [i](const std::vector<quint32> &ids, quint32 stap) { return ids[(i / stap) % ids.size()]; };
            if (feit.soort == nsFeitsoort::Adres) {
                feit.waarde = kies(straten, 3);
                feit.plaats = kies(plaatsen, 5);
                feit.land = kies(landen, 7);
            } else if (feit.soort == nsFeitsoort::Beroep) {
                feit.beroep = kies(beroepen, 3);
            } else {
                feit.waarde = kies(categorieen, 3);
            }
            feit.notitie = kies(notities, 11);
            feit.bron = kies(bronnen, 13);
            feit.begindatum = i % 17 == 0 ? 0 : jaar;
            ASSERT_TRUE(db->feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(feit, false));
        }
        verwachtDeFeitvolgorde(*db, aantal);
        sluitLeden(*db);
    }
}

// The open fills the fact list on a thread of its own while it reads the persons: both lists stand
// exactly as the two fills one after the other put them, with enough of each for the sorts to share
// their work and a text table (the places) that both sorts read.
TEST_F(StamboomTest, FeitenEnPersonenNaastElkaarGevuldZoalsNaElkaar) {
    auto db = maakOpen();
    const std::vector<quint32> plaatsen = {db->plaatsen.schrijfTekstrecord("Zwolle", false),
                                           db->plaatsen.schrijfTekstrecord("aalten", false),
                                           db->plaatsen.schrijfTekstrecord("Breda", false)};
    const quint32 aantal = 20'000;
    for (quint32 i = 0; i < aantal; ++i) {
        ClsPersoonRecord r = metId<ClsPersoonRecord>(i + 1);
        r.achternaam = db->achternamen.schrijfTekstrecord(QString(QChar(u'A' + (i * 7) % 26)), false);
        ASSERT_TRUE(db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, false));
        ClsFeitRecord feit;
        feit.id = i + 1;
        feit.soort = nsFeitsoort::Adres;
        feit.plaats = plaatsen[(i * 5) % plaatsen.size()];
        ASSERT_TRUE(db->feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(feit, false));
    }
    nsProgrammaSettings::PersonsList::ColumnSort = {2}; // the surname column
    const auto ids = [&] {
        std::vector<quint32> uit;
        for (quint32 i = 0; i < db->personenlijst.aantal(); ++i)
            uit.push_back(db->personenlijst[i]->recordId());
        for (quint32 i = 0; i < db->feitenlijst.aantal(); ++i)
            uit.push_back(db->feitenlijst[i]->id);
        return uit;
    };
    db->feitenlijst.maakLeeg(true);
    ASSERT_TRUE(db->vulFeitenlijst());
    ASSERT_TRUE(db->vulPersonenlijst());
    const std::vector<quint32> naElkaar = ids();
    db->feitenlijst.maakLeeg(true);
    EXPECT_EQ(db->vulFeitenEnPersonen(), nullptr);
    nsProgrammaSettings::PersonsList::ColumnSort = {};
    ASSERT_EQ(naElkaar.size(), 2 * std::size_t(aantal));
    EXPECT_EQ(ids(), naElkaar);
    sluitLeden(*db);
}

// A large file is read in runs on threads; the list is the one a reading slot after slot gives (the
// progress window keeps the fill on one thread), also when the file ends early.
TEST_F(StamboomTest, DeVullingOpDradenGeeftDeLijstVanEenVullingSlotNaSlot) {
    auto db = maakOpen();
    const quint32 aantal = 12'000;
    for (quint32 i = 0; i < aantal; ++i) {
        // Every 1000th id twice: of equal ids the one read later stands first in the id order.
        ClsPersoonRecord r = metId<ClsPersoonRecord>(i % 1000 == 999 ? i : i + 1);
        r.achternaam = db->achternamen.schrijfTekstrecord(QString(QChar(u'A' + (i * 7) % 26)), false);
        ASSERT_TRUE(db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, false));
    }
    for (quint32 slot = 3; slot < aantal; slot += 97)
        ASSERT_TRUE(db->personen.verwijderRecord(slot, false));
    nsProgrammaSettings::PersonsList::ColumnSort = {2}; // the surname column
    const auto lijst = [&] {
        std::vector<std::pair<quint32, qint32>> uit;
        for (quint32 i = 0; i < db->personenlijst.aantal(); ++i)
            uit.emplace_back(db->personenlijst[i]->recordId(), db->personenlijst[i]->recordnummer());
        for (quint32 id = 999; id < aantal; id += 1000)
            uit.emplace_back(id, db->personenlijst.zoekOpId(id)->recordnummer());
        return uit;
    };
    Positiemeter meter;
    ASSERT_TRUE(db->vulPersonenlijst(&meter));
    const auto slotNaSlot = lijst();
    ASSERT_TRUE(db->vulPersonenlijst());
    EXPECT_EQ(lijst(), slotNaSlot);

    // The file cut off in the second half: both stop at the same slot, the elements before it listed.
    db->personen.sluit();
    ASSERT_TRUE(QFile::resize(db->personen.bestandsnaam, QFileInfo(db->personen.bestandsnaam).size() * 3 / 5));
    const auto afgebroken = [&](IVoortgang *venster) {
        EXPECT_FALSE(db->vulPersonenlijst(venster));
        std::vector<quint32> ids;
        db->personenlijst.voorElkOpId([&](const ClsPersoon &p) { ids.push_back(quint32(p.recordnummer())); });
        return ids;
    };
    const std::vector<quint32> eenVoorEen = afgebroken(&meter);
    EXPECT_GT(eenVoorEen.size(), aantal / 2);
    EXPECT_LT(eenVoorEen.size(), aantal * 2 / 3);
    EXPECT_EQ(afgebroken(nullptr), eenVoorEen);
    nsProgrammaSettings::PersonsList::ColumnSort = {};
    sluitLeden(*db);
}
