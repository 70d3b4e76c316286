// The fact store: ids, joins on disk, listing by kind, changing, unlinking, and the failure paths.
#include "OpenenFixture.h"
#include "RecordopslagFixture.h"

#include "database/ActieveDatabase.h"
#include "database/ClsFeitVergelijkRecord.h"

#include <algorithm>

namespace {
std::vector<quint32> ids(const std::vector<ClsFeitRecord> &feiten) {
    std::vector<quint32> uit;
    for (const auto &f : feiten)
        uit.push_back(f.id);
    return uit;
}

ClsFeitRecord beroep(quint32 tekstId) {
    ClsFeitRecord f;
    f.soort = nsFeitsoort::Beroep;
    f.beroep = tekstId;
    return f;
}
} // namespace

TEST_F(RecordopslagTest, EersteFeitEnZijnKoppelingenOpSchijf) {
    ClsFeitRecord f = beroep(0);
    EXPECT_EQ(db.voegFeitToe(5, 1, f, false), 1u);
    EXPECT_EQ(f.id, 1u);
    db.bewaarAlleBestanden();
    EXPECT_EQ(leesBestand(db.feitenkoppelingen.bestandsnaam),
              QByteArray(20, '\0') + hex("01000000" "04000000" "05000000" "01000000") +
                  hex("05000000" "01000000" "01000000" "04000000"));
    const QByteArray feiten = leesBestand(db.feiten.bestandsnaam);
    ASSERT_EQ(feiten.size(), 20 + 68);
    EXPECT_EQ(feiten.mid(20, 12), hex("00000000" "01000000" "01000000"));
}

TEST_F(RecordopslagTest, FeitenToevoegenEnLezen) {
    const quint32 jan = t.persoon("Jan", "Smit"), piet = t.persoon("Piet", "Bos"), klaas = t.persoon("Klaas", "Bos");
    ClsFeitRecord f = beroep(ClsTestStamboom::tekst(db.beroepen, "smid"));
    // One record given to three relatives: three facts, the record left with the last id.
    for (quint32 id : {jan, piet, klaas})
        db.voegFeitToe(id, 1, f, false);
    EXPECT_EQ(f.id, 3u);
    ClsFeitRecord categorie;
    categorie.soort = nsFeitsoort::Categorie;
    EXPECT_EQ(db.voegFeitToe(jan, 1, categorie, true), 4u);
    EXPECT_EQ(t.opgeslagen(jan).wijzigDatum, ClsDatum::vandaag()); // the flag dates the owner
    EXPECT_TRUE(t.opgeslagen(piet).wijzigDatum.isLeeg());

    // An owner id 0: written and listed, without a join, result 0.
    ClsFeitRecord los = beroep(0);
    EXPECT_EQ(db.voegFeitToe(0, 1, los, false), 0u);
    EXPECT_EQ(los.id, 5u);
    EXPECT_TRUE(db.feitenlijst.bevatId(5));
    EXPECT_EQ(db.feiten.aantalRecords(), 5u);
    EXPECT_EQ(db.feitenkoppelingen.aantal(), 8u);

    // A join whose fact is missing gives an empty record, only when all kinds are asked.
    db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(jan, 1, 99, 4));
    std::vector<ClsFeitRecord> uit;
    db.leesFeiten(jan, 1, uit, -1, true);
    ASSERT_EQ(uit.size(), 3u);
    EXPECT_EQ(uit[0].id, 0u); // an empty record has kind -1, no name, and sorts first
    EXPECT_EQ(uit[0].soort, -1);
    EXPECT_EQ(ids(uit), (std::vector<quint32>{0, 1, 4}));
    db.leesFeiten(jan, 1, uit, nsFeitsoort::Categorie, true);
    EXPECT_EQ(ids(uit), (std::vector<quint32>{4}));
    db.leesFeiten(jan, 1, uit, -1, false); // by dates, then slot (the empty record has slot 0 too)
    ASSERT_EQ(uit.size(), 3u);
    EXPECT_EQ(uit[2].id, 4u);
    EXPECT_TRUE(db.heeftFeiten(persoonMet(piet)));
    EXPECT_FALSE(db.heeftFeiten(persoonMet(42)));
}

TEST_F(RecordopslagTest, FeitWijzigen) {
    const quint32 jan = t.persoon("Jan", "Smit"), piet = t.persoon("Piet", "Bos");
    ClsFeitRecord f;
    f.soort = nsFeitsoort::Adres;
    const quint32 id = t.feit(jan, f.soort);
    db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(piet, 1, id, 4));
    db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(id, 4, piet, 1));
    ClsFeitRecord opgeslagen = *db.feitenlijst.zoekOpId(id);

    db.feiten.dirty = 0;
    EXPECT_TRUE(db.wijzigFeit(opgeslagen)); // equal in every field: nothing written
    EXPECT_EQ(db.feiten.dirty, 0);

    ClsFeitRecord gewijzigd = opgeslagen;
    gewijzigd.zetPostcode("9999 ZZ");
    EXPECT_TRUE(db.wijzigFeit(gewijzigd));
    ClsFeitRecord opSchijf;
    ASSERT_EQ(db.feiten.leesRecord(opSchijf, opgeslagen.recordnummer), eLeesresultaat::Gelezen);
    EXPECT_EQ(opSchijf.postcodeAlsTekst(), QStringLiteral("9999 ZZ"));
    EXPECT_EQ(db.feitenlijst.zoekOpId(id)->postcodeAlsTekst(), QStringLiteral("9999 ZZ"));
    EXPECT_EQ(db.feitenlijst.aantal(), 1u);
    for (quint32 eigenaar : {jan, piet}) // every owner's change date
        EXPECT_EQ(t.opgeslagen(eigenaar).wijzigDatum, ClsDatum::vandaag());

    // A refused write: the list holds what the file holds.
    ClsFeitRecord nogmaals = gewijzigd;
    nogmaals.einddatum = 5;
    {
        AlleenLezenAan alleenLezen;
        EXPECT_FALSE(db.wijzigFeit(nogmaals));
    }
    EXPECT_EQ(boxen(), QStringList{"Kwendel kan het record niet schrijven."});
    EXPECT_EQ(db.feitenlijst.zoekOpId(id)->einddatum, 0u);
    ASSERT_EQ(db.feitenlijst.aantal(), 1u);
    EXPECT_EQ(db.feitenlijst[0]->einddatum, 0u);

    // An id that is not listed touches no slot.
    const QByteArray voor = leesBestand(db.feiten.bestandsnaam);
    ClsFeitRecord vreemd = gewijzigd;
    vreemd.id = 77;
    vreemd.recordnummer = 0;
    db.feiten.dirty = 0;
    EXPECT_FALSE(db.wijzigFeit(vreemd));
    EXPECT_EQ(db.feiten.dirty, 0);
    EXPECT_EQ(db.feitenlijst.aantal(), 1u);
}

TEST_F(RecordopslagTest, FeitOntkoppelen) {
    const quint32 jan = t.persoon("Jan", "Smit"), piet = t.persoon("Piet", "Bos");
    const quint32 gedeeld = t.feit(jan, nsFeitsoort::Religie);
    db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(piet, 1, gedeeld, 4));
    db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(gedeeld, 4, piet, 1));
    const quint32 eigen = t.feit(piet, nsFeitsoort::Titel);

    EXPECT_FALSE(db.ontkoppelFeit(jan, 1, 42)); // not listed: nothing changes
    EXPECT_EQ(db.feitenkoppelingen.aantal(), 6u);

    // A shared fact loses one owner and stays.
    EXPECT_TRUE(db.ontkoppelFeit(jan, 1, gedeeld));
    EXPECT_EQ(db.feitenkoppelingen.aantalJoinrecords(jan, 1), 0u);
    EXPECT_EQ(db.feitenkoppelingen.aantalJoinrecords(gedeeld, 4), 1u);
    EXPECT_TRUE(db.feitenlijst.bevatId(gedeeld));
    EXPECT_EQ(t.opgeslagen(jan).wijzigDatum, ClsDatum::vandaag());

    // The last owner: slot deleted, out of the list; the highest id comes back.
    EXPECT_TRUE(db.ontkoppelFeit(piet, 1, eigen));
    EXPECT_FALSE(db.feitenlijst.bevatId(eigen));
    ClsFeitRecord weg;
    EXPECT_EQ(db.feiten.leesRecord(weg, 1), eLeesresultaat::Verwijderd);
    EXPECT_EQ(db.feiten.aantalVerwijderdeRecords(), 1u);
    ClsFeitRecord nieuw = beroep(0);
    EXPECT_EQ(db.voegFeitToe(piet, 1, nieuw, false), eigen);
}

TEST_F(RecordopslagTest, EenGeweigerdFeitBlijftWeg) {
    ClsFeitRecord f = beroep(0);
    {
        AlleenLezenAan alleenLezen;
        EXPECT_EQ(db.voegFeitToe(1, 1, f, false), 0u);
    }
    EXPECT_TRUE(log.regels().contains("Feit toevoegen: [FOUT] Kwendel kan record niet schrijven."));
    EXPECT_EQ(boxen(), QStringList{"Kwendel kan record niet schrijven"});
    EXPECT_EQ(db.feitenlijst.aantal(), 0u);
    EXPECT_EQ(db.feitenkoppelingen.aantal(), 0u);
}

TEST_F(OpenenTest, HetOpenenSorteertDeFeitenEnMaaktEenLegeHistorie) {
    maakNieuw();
    {
        auto db = geopend();
        actieveDatabase = db.get();
        for (qint32 soort : {nsFeitsoort::Categorie, nsFeitsoort::Titel, nsFeitsoort::Adres}) {
            ClsFeitRecord f;
            f.soort = soort;
            db->voegFeitToe(1, 1, f, false);
        }
        ASSERT_TRUE(db->bewaar());
        db->sluit();
        EXPECT_EQ(db->dataHistorie, nullptr);
    }
    auto db = geopend();
    ASSERT_NE(db->dataHistorie, nullptr);
    EXPECT_EQ(db->dataHistorie->aantal(), 0u);
    ASSERT_EQ(db->feitenlijst.aantal(), 3u);
    EXPECT_EQ(db->feitenlijst[0]->soort, nsFeitsoort::Adres);
    EXPECT_EQ(db->feitenlijst[2]->soort, nsFeitsoort::Categorie);
    EXPECT_EQ(db->feitenlijst[1]->recordnummer, 1u);
    actieveDatabase = nullptr;
    db->sluit();
}

// Facts added while an import collects them end in the same order as facts sorted in one by one:
// the joins in the file's order with every pair, the fact list in its order, and the facts found
// again by their owners; the fact from before stays.
TEST_F(RecordopslagTest, VerzameldeFeitenStaanNaAfloopInDezelfdeVolgorde) {
    const quint32 jan = t.persoon("Jan", "Smit"), piet = t.persoon("Piet", "Bos");
    ClsFeitRecord eerder = beroep(ClsTestStamboom::tekst(db.beroepen, "smid"));
    db.voegFeitToe(jan, 1, eerder, false);
    db.beginVerzamelen();
    std::vector<quint32> gelijkeBeroepen;
    for (quint32 eigenaar : {piet, jan, piet, jan}) {
        ClsFeitRecord f = beroep(eerder.beroep);
        gelijkeBeroepen.push_back(db.voegFeitToe(eigenaar, 1, f, false));
    }
    ClsFeitRecord categorie;
    categorie.soort = nsFeitsoort::Categorie;
    db.voegFeitToe(piet, 1, categorie, false);
    db.eindVerzamelen();

    EXPECT_EQ(db.feitenkoppelingen.aantal(), 12u);
    db.feitenkoppelingen.leesRecords([](std::span<const ClsFeitJoinRecord> r) {
        EXPECT_TRUE(std::is_sorted(r.begin(), r.end(), ClsJoinRecordVergelijk{}));
    });
    std::vector<ClsFeitRecord> uit;
    db.leesFeiten(jan, 1, uit, -1, false);
    EXPECT_EQ(ids(uit).size(), 3u);
    db.leesFeiten(piet, 1, uit, -1, false);
    EXPECT_EQ(ids(uit).size(), 3u);

    std::vector<quint32> lijst;
    const ClsFeitVergelijkRecord kleiner(&db, true);
    for (quint32 i = 0; i < db.feitenlijst.aantal(); ++i) {
        if (i > 0)
            EXPECT_FALSE(kleiner(*db.feitenlijst[i], *db.feitenlijst[i - 1])) << i;
        lijst.push_back(db.feitenlijst[i]->id);
    }
    // The trades, equal but for their ids: in id order, the one from before first.
    std::vector<quint32> beroepen;
    for (quint32 id : lijst)
        if (id != 6)
            beroepen.push_back(id);
    EXPECT_EQ(beroepen, (std::vector<quint32>{1, 2, 3, 4, 5}));
}

// Facts of several kinds, categories, dates and equal texts, some from before and the rest collected:
// the fact list ends in the order that sorting each one in gives.
TEST_F(RecordopslagTest, VerzameldeFeitenVanAlleSoortenInDeVolgordeVanEenVoorEen) {
    const auto voerUit = [](ClsTestStamboom &boom, bool verzamelen) {
        ClsDatabase &d = boom.db;
        const quint32 jan = boom.persoon("Jan", "Smit");
        const quint32 smid = ClsTestStamboom::tekst(d.beroepen, "smid"), bakker = ClsTestStamboom::tekst(d.beroepen, "Bakker");
        const quint32 kerk = ClsTestStamboom::tekst(d.religies, "RK");
        const quint32 a = ClsTestStamboom::tekst(d.categorieen, "Adel"), b = ClsTestStamboom::tekst(d.categorieen, "boer");
        const quint32 noot1 = ClsTestStamboom::tekst(d.notities, "zeker"), noot2 = ClsTestStamboom::tekst(d.notities, "Aanname");
        struct Geval {
            qint32 soort;
            quint32 tekst, begin, einde;
            quint32 notitie = 0;
        };
        const std::vector<Geval> gevallen = {
            {nsFeitsoort::Beroep, smid, 18000101, 0},   {nsFeitsoort::Categorie, b, 0, 0},
            {nsFeitsoort::Beroep, bakker, 18000101, 0}, {nsFeitsoort::Religie, kerk, 0, 0},
            {nsFeitsoort::Beroep, smid, 0, 18500101},   {nsFeitsoort::Categorie, a, 0, 0},
            {nsFeitsoort::Beroep, smid, 18000101, 0},   {nsFeitsoort::Adres, 0, 17990101, 0},
            {nsFeitsoort::Religie, kerk, 0, 0},         {nsFeitsoort::Beroep, smid, 18000101, 18100101},
            {nsFeitsoort::Categorie, b, 0, 0},          {nsFeitsoort::Beroep, bakker, 0, 0},
            // Equal but for their notes: the note's text decides, not the slot.
            {nsFeitsoort::Beroep, smid, 18200101, 0, noot1}, {nsFeitsoort::Beroep, smid, 18200101, 0, noot2},
            {nsFeitsoort::Beroep, smid, 18200101, 0, noot1},
        };
        for (size_t i = 0; i < gevallen.size(); ++i) {
            if (i == 4 && verzamelen)
                d.beginVerzamelen();
            const Geval &g = gevallen[i];
            ClsFeitRecord f;
            f.soort = g.soort;
            f.beroep = f.religie = f.waarde = g.tekst;
            f.notitie = g.notitie;
            if (g.soort == nsFeitsoort::Beroep)
                f.waarde = 0;
            f.begindatum = ClsDatum::vanDagMaandJaar(g.begin % 100, g.begin / 100 % 100, g.begin / 10000).waarde() * (g.begin != 0);
            f.einddatum = ClsDatum::vanDagMaandJaar(g.einde % 100, g.einde / 100 % 100, g.einde / 10000).waarde() * (g.einde != 0);
            d.voegFeitToe(jan, 1, f, false);
        }
        if (verzamelen)
            d.eindVerzamelen();
        std::vector<quint32> lijst;
        for (quint32 i = 0; i < d.feitenlijst.aantal(); ++i)
            lijst.push_back(d.feitenlijst[i]->id);
        return lijst;
    };
    const std::vector<quint32> verzameld = voerUit(t, true);
    ClsTestStamboom een;
    const std::vector<quint32> eenVoorEen = voerUit(een, false);
    EXPECT_EQ(verzameld.size(), 15u);
    EXPECT_EQ(verzameld, eenVoorEen);
}
