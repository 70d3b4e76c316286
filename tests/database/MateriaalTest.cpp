// The media store: linking, rows of an owner, changing, unlinking and the sweep of unused media.
#include "RecordopslagFixture.h"

#include "foundation/nsKwendel.h"
#include "settings/nsLijstkolommen.h"

#include <optional>
#include <span>
#include <vector>

namespace {
// A link with its own fields; the key is set by the store.
ClsMateriaalJoinRecord link(qint32 volgorde, quint8 publiceren = 1, qint32 beschrijving = 0) {
    // The caller picks position, publish flag and description. The event fields are the same for
    // each link made here, so a row that shows event code 81 took it from its link.
    ClsMateriaalJoinRecord j;
    j.volgorde = volgorde;
    j.publiceren = publiceren;
    j.beschrijvingTekstId = beschrijving;
    j.gebeurteniscode = 81;
    j.gebeurtenisId = 1;
    return j;
}

// The path text id equals the media id, so tests can tell records apart without storing texts. Id
// 0 makes the record that the store refuses.
ClsMateriaalRecord media(quint32 id, quint8 publiceren = 1, qint32 soort = 0) {
    ClsMateriaalRecord m(id);
    m.pad = id;
    m.publiceren = publiceren;
    m.soort = soort;
    return m;
}
} // namespace

class MateriaalTest : public RecordopslagTest {
protected:
    // Reads the rows of an owner of kind 1, the kind these tests use for persons. The store fills
    // the vector in the order it wants shown, so tests compare by index.
    std::vector<ClsMateriaalHoofdvenster> rijen(quint32 eigenaar) {
        std::vector<ClsMateriaalHoofdvenster> uit;
        db.leesMateriaalVanEigenaar(eigenaar, 1, uit);
        return uit;
    }
    // Slots count from 0 in the order records were appended. The record's contents are dropped,
    // because only the difference between a read and a deleted slot matters here.
    eLeesresultaat slot(quint32 n) {
        ClsMateriaalRecord r;
        return db.materialen.leesRecord(r, n);
    }
};

TEST_F(MateriaalTest, ToevoegenMetEnZonderGelijstRecord) {
    // Media id 0 is refused before anything is written: the call returns false, shows one message
    // and leaves the media file empty.
    EXPECT_FALSE(db.voegMateriaalToe(1, 1, media(0), link(0), false));
    EXPECT_EQ(boxen(), QStringList{"Materiaalbestand heeft geen ID"});
    EXPECT_EQ(db.materialen.aantalRecords(), 0u);

    const quint32 jan = t.persoon("Jan", "Smit"), piet = t.persoon("Piet", "Bos");
    ASSERT_TRUE(db.voegMateriaalToe(jan, 1, media(7), link(0), true));
    // The owner is read back from storage, so the new change date must have been saved and not
    // just set in memory.
    EXPECT_EQ(t.opgeslagen(jan).wijzigDatum, ClsDatum::vandaag());
    // A listed id adds only the two join entries, whatever the given record's other fields.
    ASSERT_TRUE(db.voegMateriaalToe(piet, 1, media(7, 0, 4), link(0), false));
    EXPECT_EQ(db.materialen.aantalRecords(), 1u);
    // Each link is stored twice, once from the owner's side and once from the media's. Two persons
    // linked to media 7 therefore give 2 x 2 = 4 entries.
    EXPECT_EQ(db.materiaalkoppelingen.aantal(), 4u);
    // The second call offered kind 4, but the listed record keeps the 0 it was first added with.
    EXPECT_EQ(db.materiaallijst.zoekOpId(7)->soort, 0);
    // Owner 0: the new record is appended and listed, unlinked.
    EXPECT_FALSE(db.voegMateriaalToe(0, 1, media(8), link(0), false));
    // False does not mean that nothing was written: with owner 0 the record count still goes from
    // 1 to 2. The result only says that no link was made, and the message count below stays at 1.
    EXPECT_EQ(db.materialen.aantalRecords(), 2u);
    EXPECT_TRUE(db.materiaallijst.bevatId(8));
    EXPECT_EQ(db.materiaallijst.zoekOpId(8)->recordnummer, 1u);
    EXPECT_EQ(db.materiaalkoppelingen.aantal(), 4u);
    EXPECT_EQ(boxen().size(), 1);
}

TEST_F(MateriaalTest, RijenOpPositieMetDeVeldenVanDeKoppeling) {
    const quint32 jan = t.persoon("Jan", "Smit");
    db.voegMateriaalToe(jan, 1, media(1), link(5, 0, 11), false);
    db.voegMateriaalToe(jan, 1, media(2), link(-1), false); // stored signed, counted unsigned: last
    db.voegMateriaalToe(jan, 1, media(3), link(1), false);
    // A link whose media is not listed.
    ClsMateriaalJoinRecord los = link(3, 1, 12);
    // Built by hand in one direction only, owner first (kind 1) and media second (kind 5). That is
    // enough for reading from the owner's side, and media 99 is in no list.
    los.id1 = jan, los.soort1 = 1, los.id2 = 99, los.soort2 = 5;
    db.materiaalkoppelingen.voegToe(los);

    const auto uit = rijen(jan);
    ASSERT_EQ(uit.size(), 4u);
    std::vector<quint32> ids;
    for (const auto &r : uit)
        ids.push_back(r.id);
    // Positions 1, 3, 5 and 0xFFFFFFFF belong to media 3, the unlisted 99, 1 and 2. The unlisted
    // one keeps its place but shows id 0.
    EXPECT_EQ(ids, (std::vector<quint32>{3, 0, 1, 2}));
    // A row without a listed record gets kind 4 and path 0, while description, position and event
    // code still come from the link.
    EXPECT_EQ(uit[1].soort, 4);
    EXPECT_EQ(uit[1].pad, 0u);
    EXPECT_EQ(uit[1].omschrijving, 12u);
    EXPECT_EQ(uit[1].positie, 3u);
    EXPECT_EQ(uit[1].gebeurtenis, 81);
    EXPECT_EQ(uit[2].omschrijving, 11u); // the link's description and flag, not the record's
    EXPECT_EQ(uit[2].publiceren, 0);
    EXPECT_EQ(uit[3].positie, 0xFFFFFFFFu);
    EXPECT_TRUE(rijen(42).empty());
}

TEST_F(MateriaalTest, WijzigenEnEenGeweigerdeSchrijfactie) {
    const quint32 jan = t.persoon("Jan", "Smit");
    db.voegMateriaalToe(jan, 1, media(4), link(0), false);
    // This is a copy, so edits to m leave the list alone until wijzigMateriaal accepts them.
    ClsMateriaalRecord m = *db.materiaallijst.zoekOpId(4);
    // The result tells three cases apart: 1 when the record equals the listed one, 0 when the id
    // is not listed or the write fails, and 2 when the change was stored.
    EXPECT_EQ(db.wijzigMateriaal(m), 1);
    EXPECT_EQ(db.wijzigMateriaal(media(5)), 0);
    m.omschrijving = 9;
    EXPECT_EQ(db.wijzigMateriaal(m), 2);
    ClsMateriaalRecord opgeslagen;
    db.materialen.leesRecord(opgeslagen, 0);
    EXPECT_EQ(opgeslagen.omschrijving, 9u);

    m.omschrijving = 10;
    {
        // Read-only mode lasts as long as this object, so the block confines it to the one refused
        // write.
        AlleenLezenAan alleenLezen;
        EXPECT_EQ(db.wijzigMateriaal(m), 0);
    }
    EXPECT_EQ(boxen(), QStringList{"Kwendel kan het record niet schrijven."});
    EXPECT_EQ(db.materiaallijst.zoekOpId(4)->omschrijving, 9u); // the list as the file has it
    EXPECT_EQ(db.materiaallijst.aantal(), 1u);
}

// Media 1 loses its only link, media 2 keeps two and media 3 never had one. The sweep is called
// for id 1 but must also remove 3.
TEST_F(MateriaalTest, VeegtElkOngebruiktRecordUitBestandEnLijst) {
    const quint32 jan = t.persoon("Jan", "Smit"), piet = t.persoon("Piet", "Bos");
    db.voegMateriaalToe(jan, 1, media(1), link(0), false);
    db.voegMateriaalToe(jan, 1, media(2), link(1), false);
    db.voegMateriaalToe(piet, 1, media(2), link(0), false);
    db.voegMateriaalToe(0, 1, media(3), link(0), false); // never linked
    // Taken before the sweep so that the check below measures just the two deletions.
    const quint32 verwijderd = db.materialen.aantalVerwijderdeRecords();
    QObject materiaalvenster;
    qint32 ververst = 0;
    nsKwendel::openVensters.registreer(19, &materiaalvenster, [&] { ++ververst; });

    db.ontkoppelMateriaal(jan, 1, 1);
    db.verwijderOngekoppeldMateriaal(1);
    // The registered callback refers to local variables, so the registration is emptied before
    // they go out of scope.
    nsKwendel::openVensters.leeg();
    // Two records went, yet the window is refreshed once per sweep, not once per record.
    EXPECT_EQ(ververst, 1);
    EXPECT_EQ(slot(0), eLeesresultaat::Verwijderd);
    EXPECT_EQ(slot(1), eLeesresultaat::Gelezen);
    EXPECT_EQ(slot(2), eLeesresultaat::Verwijderd);
    EXPECT_EQ(db.materialen.aantalVerwijderdeRecords(), verwijderd + 2);
    EXPECT_EQ(db.materiaallijst.aantal(), 1u);
    // A swept record cannot come back through a change.
    EXPECT_EQ(db.wijzigMateriaal(media(3, 0)), 0);
    EXPECT_EQ(slot(2), eLeesresultaat::Verwijderd);
}

TEST_F(MateriaalTest, PubliceerVlagVolgtDeOverigeKoppelingen) {
    // Publish flags of the three links to one media record. Jan's link is removed, so the expected
    // flag depends on Piet's and Klaas's: 1 and 1 give 1, 1 and 0 give 0, 0 and 0 give 0.
    struct Geval {
        quint8 jan, piet, klaas;
        quint8 verwacht; // after Jan's link went
    };
    for (const Geval g : {Geval{0, 1, 1, 1}, Geval{1, 1, 0, 0}, Geval{1, 0, 0, 0}}) {
        // A fresh tree for each case keeps the media record in slot 0, which is read back below.
        ClsTestStamboom boom;
        ClsDatabase &d = boom.db;
        const quint32 jan = boom.persoon("Jan", "Smit"), piet = boom.persoon("Piet", "Bos"),
                      klaas = boom.persoon("Klaas", "Bos");
        // The record starts with the opposite of the expected flag, so the test cannot pass when
        // the flag is simply left as it was.
        d.voegMateriaalToe(jan, 1, media(6, 1 - g.verwacht), link(0, g.jan), false);
        d.voegMateriaalToe(piet, 1, media(6), link(0, g.piet), false);
        d.voegMateriaalToe(klaas, 1, media(6), link(0, g.klaas), false);
        d.ontkoppelMateriaal(jan, 1, 6);
        d.verwijderOngekoppeldMateriaal(6);
        // List and file are checked separately, since both must carry the new flag.
        EXPECT_EQ(d.materiaallijst.zoekOpId(6)->publiceren, g.verwacht);
        ClsMateriaalRecord opgeslagen;
        d.materialen.leesRecord(opgeslagen, 0);
        EXPECT_EQ(opgeslagen.publiceren, g.verwacht);
    }
}

TEST_F(MateriaalTest, VolgordeVanDeLijstOpOmschrijvingEnId) {
    nsProgrammaSettings::MaterialList::ColumnSort = {5, 0, 0, 0, 0, 0, 0, 0, 0};
    ClsMateriaalRecord a = media(1), b = media(2), c = media(3);
    a.omschrijving = ClsTestStamboom::tekst(db.materiaalteksten, "zee");
    b.omschrijving = ClsTestStamboom::tekst(db.materiaalteksten, "Bos");
    c.omschrijving = ClsTestStamboom::tekst(db.materiaalteksten, "bos");
    for (const auto &m : {a, b, c})
        db.voegMateriaalToe(0, 1, m, link(0), false);
    db.sorteerMateriaallijst();
    // Case ignored ("Bos" and "bos" are one text here), ties by id.
    EXPECT_EQ(db.materiaallijst[0]->id, 2u);
    EXPECT_EQ(db.materiaallijst[1]->id, 3u);
    EXPECT_EQ(db.materiaallijst[2]->id, 1u);
    nsProgrammaSettings::MaterialList::ColumnSort = {6, 1, 0, 0, 0, 0, 0, 0, 0};
    // Asked for after the sort setting has changed, so that it compares by the new columns.
    const ClsMateriaalVergelijkRecords volgorde = db.materiaalVolgorde();
    EXPECT_TRUE(volgorde(media(9, 0), media(1, 1))); // unpublished first
    // With equal flags the next column or the id decides: 1 comes before 2.
    EXPECT_TRUE(volgorde(media(1, 1), media(2, 1)));
}

// The whole list sorts by the texts' keys, made once; it must give the order that comparing two
// records gives, for paths and descriptions with case, accents, numbers and ties.
TEST_F(MateriaalTest, DeHeleLijstSorteertAlsRecordVoorRecord) {
    // The setting is shared by the whole program, so it is kept here and put back at the end.
    const auto eerder = nsProgrammaSettings::MaterialList::ColumnSort;
    const char *paden[] = {"C:\\Foto's\\b10.JPG", "C:\\foto's\\B9.jpg", "D:\\scans\\\u00e9t\u00e9.png",
                           "D:\\Scans\\ete.PNG", "kaart", "", "C:\\Foto's\\b10.jpg", "x\\a.tar.gz"};
    const char *omschrijvingen[] = {"Portret", "portret", "\u00c9cole", "Ecole 2", "Ecole 10", "", "zee", "Portret"};
    for (quint32 i = 0; i < 8; ++i) {
        // Ids run down from 20 to 13 while records are added, so ties must be reordered.
        // "Portret", "portret" and "Portret" at 0, 1 and 7 have ids 20, 19 and 13.
        ClsMateriaalRecord m = media(20 - i, quint8(i % 2));
        m.pad = ClsTestStamboom::tekst(db.materiaalteksten, QString::fromUtf8(paden[i]));
        m.omschrijving = ClsTestStamboom::tekst(db.materiaalteksten, QString::fromUtf8(omschrijvingen[i]));
        db.voegMateriaalToe(0, 1, m, link(0), false);
    }
    using Kolommen = std::array<qint32, 9>;
    for (const Kolommen &kolommen : {Kolommen{4}, Kolommen{2, 3, 0}, Kolommen{5, 4}, Kolommen{3, 6, 5},
                                     Kolommen{6, 2, 5, 4, 3}, Kolommen{5, 1, 4}}) {
        SCOPED_TRACE(kolommen[0]);
        nsProgrammaSettings::MaterialList::ColumnSort = kolommen;
        db.sorteerMateriaallijst();
        const ClsMateriaalVergelijkRecords volgorde = db.materiaalVolgorde();
        ASSERT_EQ(db.materiaallijst.aantal(), 8u);
        for (quint32 i = 1; i < db.materiaallijst.aantal(); ++i) {
            // Checking neighbours both ways demands a strict order: two records that compared as
            // equal would fail this first check.
            EXPECT_TRUE(volgorde(*db.materiaallijst[i - 1], *db.materiaallijst[i])) << i;
            EXPECT_FALSE(volgorde(*db.materiaallijst[i], *db.materiaallijst[i - 1])) << i;
        }
    }
    nsProgrammaSettings::MaterialList::ColumnSort = eerder;
}

// Media links added while an import collects them: found and changed meanwhile as the join file
// would find them (the last of equal ends first, a link from before still in the file), and after
// the merge the file holds exactly what adding them one by one gives.
TEST_F(MateriaalTest, VerzameldeKoppelingenGevondenEnGewijzigdAlsOfZeErStonden) {
    // Runs the same steps with and without collecting, so that the two resulting join files can be
    // compared.
    const auto voerUit = [](ClsTestStamboom &boom, bool verzamelen) {
        ClsDatabase &d = boom.db;
        const quint32 jan = boom.persoon("Jan", "Smit"), piet = boom.persoon("Piet", "Bos");
        // Added before collecting begins, so this link is already in the file and later lookups
        // must reach both places.
        d.voegMateriaalToe(jan, 1, media(5), link(1), false);
        if (verzamelen)
            d.beginVerzamelen();
        d.voegMateriaalToe(piet, 1, media(5), link(2), false);
        d.voegMateriaalToe(jan, 1, media(7), link(3), false);
        d.voegMateriaalToe(piet, 1, media(7), link(4), false);
        d.voegMateriaalToe(piet, 1, media(7), link(6), false);
        std::optional<ClsMateriaalJoinRecord> nieuw = d.zoekMateriaalkoppeling(ClsJoinRecord(jan, 1, 7, 5));
        std::optional<ClsMateriaalJoinRecord> eerder = d.zoekMateriaalkoppeling(ClsJoinRecord(jan, 1, 5, 5));
        EXPECT_TRUE(nieuw && eerder);
        // A failed lookup returns an empty result instead of reading an empty optional. The size
        // check after the runs then fails as well.
        if (!nieuw || !eerder)
            return std::vector<ClsMateriaalJoinRecord>();
        EXPECT_EQ(nieuw->volgorde, 3);
        EXPECT_EQ(eerder->volgorde, 1);
        // Piet has two links to media 7, at positions 4 and 6. The last one added is found, here
        // with the media's end given first.
        EXPECT_EQ(d.zoekMateriaalkoppeling(ClsJoinRecord(7, 5, piet, 1))->volgorde, 6);
        EXPECT_FALSE(d.zoekMateriaalkoppeling(ClsJoinRecord(piet, 1, 9, 5)));
        nieuw->gebeurtenisId = 99;
        eerder->gebeurtenisId = 42;
        EXPECT_TRUE(d.wijzigMateriaalkoppeling(*nieuw));
        EXPECT_TRUE(d.wijzigMateriaalkoppeling(*eerder));
        // The change was made through a key found from Jan's side. Reading it from the media's
        // side shows that both stored directions were updated.
        EXPECT_EQ(d.zoekMateriaalkoppeling(ClsJoinRecord(7, 5, jan, 1))->gebeurtenisId, 99);
        if (verzamelen)
            d.eindVerzamelen();
        return d.materiaalkoppelingen.leesRecords([](std::span<const ClsMateriaalJoinRecord> r) {
            return std::vector<ClsMateriaalJoinRecord>(r.begin(), r.end());
        });
    };
    const std::vector<ClsMateriaalJoinRecord> verzameld = voerUit(t, true);
    ClsTestStamboom een;
    const std::vector<ClsMateriaalJoinRecord> eenVoorEen = voerUit(een, false);
    // Compares records in their stored form, so a difference in any written field shows up, not
    // just in the key.
    const auto bytes = [](const std::vector<ClsMateriaalJoinRecord> &r) {
        QByteArray b(qsizetype(r.size() * ClsMateriaalJoinRecord::grootte), '\0');
        for (size_t i = 0; i < r.size(); ++i)
            r[i].schrijfNaar(std::span<quint8, ClsMateriaalJoinRecord::grootte>(
                reinterpret_cast<quint8 *>(b.data()) + i * ClsMateriaalJoinRecord::grootte,
                ClsMateriaalJoinRecord::grootte));
        return b;
    };
    // Five links were added, one before collecting and four during it, and each has two entries.
    EXPECT_EQ(verzameld.size(), 10u);
    EXPECT_EQ(bytes(verzameld).toHex(), bytes(eenVoorEen).toHex());
    // Jan is the first person of the tree and has id 1. The change to the link from before
    // collecting must have survived the merge.
    EXPECT_EQ(db.zoekMateriaalkoppeling(ClsJoinRecord(1, 1, 5, 5))->gebeurtenisId, 42);
}
