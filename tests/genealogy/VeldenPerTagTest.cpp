// Every text and choice field of the current person by its tag: written, read back, and only its
// own bytes changed in the member files; the conversions, the computed texts and the media title.
#include "VeldenPerTagFixture.h"

#include "database/PrivacyFixture.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "platform/EKwendelFout.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"

#include <QObject>

namespace {
// Drives the model through its tag-based setters and getters and compares three things: the text
// or number returned, the model's working copies, and the bytes in the database. Most tests take a
// snapshot with opgeslagen(), call a setter, and then either name the ranges that may have changed
// or demand an identical snapshot. Where a value must survive a round trip, laad(false) comes
// between writing and reading, so the answer comes from the database and not from what the setter
// left in memory.
QString datum(int d, int m, int j) {
    return ClsDatum::vanDagMaandJaar(d, m, j).alsTekst(eDatumStijl::Numeriek, false, true);
}
} // namespace

using B = VeldenPerTagTest;

// Each row gives a tag, the text to set, the text expected back, and the ranges as record, offset
// and length. For "_SURN" that is offset 80, length 4: bytes 80 to 83 of the person must change
// and nothing else. "_BIRTTIME" and the death fields write two places, "_PHOTTITL" both directions
// of the media link.
TEST_F(VeldenPerTagTest, ElkTekstveld) {
    const QString dag = datum(12, 5, 1901);
    struct Geval {
        const char *tag;
        QString waarde, gelezen;
        std::initializer_list<Bereik> bereik;
    };
    // The flag word (bytes 33-36) changes where a field sets the deceased flag.
    const Geval gevallen[] = {
        {"_CODE", "A1", "A1", {{B::Persoon, 76, 4}}},
        {"_SURN", "Jansen", "Jansen", {{B::Persoon, 80, 4}}},
        {"_NAMEPREF", "van", "van", {{B::Persoon, 84, 4}}},
        {"_NAMEFIRS", "Johannes", "Johannes", {{B::Persoon, 88, 4}}},
        {"_NAMENICK", "Hans", "Hans", {{B::Persoon, 92, 4}}},
        {"_BIRTDATE", dag, dag, {{B::Persoon, 24, 4}}},
        {"_BIRTPLAC", "Leiden", "Leiden", {{B::Persoon, 100, 4}}},
        {"_BAPTDATE", dag, dag, {{B::Persoon, 52, 4}}},
        {"_BAPTPLAC", "Delft", "Delft", {{B::Persoon, 104, 4}}},
        {"_NOTE", "n1", "n1", {{B::Persoon, 128, 4}}},
        {"_BIRTNOTE", "n2", "n2", {{B::Persoon, 132, 4}}},
        {"_PERMNOTE", "n4", "n4", {{B::Persoon, 140, 4}}},
        {"_INQUVAR1CAT", "u1", "u1", {{B::Persoon, 116, 4}}},
        {"_INQUVAR2CAT", "u2", "u2", {{B::Persoon, 120, 4}}},
        {"_INQUVAR3CAT", "u3", "u3", {{B::Persoon, 124, 4}}},
        {"_SEX", "Vrouw", "Vrouw", {{B::Persoon, 32, 1}}},
        {"_MHVLAD", "7", "7", {{B::Persoon, 68, 1}}},
        {"_BIRRDATE", dag, dag, {{B::Geboorte, 4, 4}}},
        {"_BIRTWEIG", "3500", "3500", {{B::Geboorte, 12, 4}}},
        {"_BIRTLENG", "51", "51", {{B::Geboorte, 16, 4}}},
        {"_BIRTTIME", "14:30", "14:30", {{B::Geboorte, 20, 4}, {B::Persoon, 72, 4}}},
        {"_BIRRSOUR", "b1", "b1", {{B::Geboorte, 28, 4}}},
        {"_BIRTSOUR", "b2", "b2", {{B::Geboorte, 32, 4}}},
        {"_BAPTSOUR", "b3", "b3", {{B::Geboorte, 36, 4}}},
        {"_MARLDATE", dag, dag, {{B::Relatie, 16, 4}}},
        {"_MARLPLAC", "Ede", "Ede", {{B::Relatie, 20, 4}}},
        {"_MARLSOUR", "r1", "r1", {{B::Relatie, 24, 4}}},
        {"_RELASTAR", dag, dag, {{B::Relatie, 28, 4}}},
        {"_RELAPLAC", "Epe", "Epe", {{B::Relatie, 32, 4}}},
        {"_RELASOUR", "r2", "r2", {{B::Relatie, 36, 4}}},
        {"_MARCDATE", dag, dag, {{B::Relatie, 40, 4}}},
        {"_MARCPLAC", "Oss", "Oss", {{B::Relatie, 44, 4}}},
        {"_MARCSOUR", "r3", "r3", {{B::Relatie, 48, 4}}},
        {"_DIVDATE", dag, dag, {{B::Relatie, 52, 4}}},
        {"_DIVPLAC", "Urk", "Urk", {{B::Relatie, 56, 4}}},
        {"_DIVREAS", "ruzie", "ruzie", {{B::Relatie, 60, 4}}},
        {"_DIVSOUR", "r4", "r4", {{B::Relatie, 64, 4}}},
        {"_RELANOTE", "r5", "r5", {{B::Relatie, 68, 4}}},
        {"_PHOTTITL", "Portret", "Portret", {{B::Heen, 20, 4}, {B::Terug, 20, 4}}},
        {"_DEATTIME", "03:15", "03:15", {{B::Overlijden, 4, 4}, {B::Persoon, 33, 4}}},
        {"_DEARDATE", dag, dag, {{B::Overlijden, 12, 4}, {B::Persoon, 33, 4}}},
        {"_DEATCAUS", "koorts", "koorts", {{B::Overlijden, 20, 4}, {B::Persoon, 33, 4}}},
        {"_DEATSOUR", "o1", "o1", {{B::Overlijden, 24, 4}, {B::Persoon, 33, 4}}},
        {"_BURISOUR", "o2", "o2", {{B::Overlijden, 32, 4}, {B::Persoon, 33, 4}}},
        {"_DEARSOUR", "o3", "o3", {{B::Overlijden, 36, 4}, {B::Persoon, 33, 4}}},
        {"_DEATDATE", dag, dag, {{B::Persoon, 28, 4}, {B::Persoon, 33, 4}}},
        {"_DEATPLAC", "Goes", "Goes", {{B::Persoon, 108, 4}, {B::Persoon, 33, 4}}},
        {"_BURIDATE", dag, dag, {{B::Persoon, 56, 4}, {B::Persoon, 33, 4}}},
        {"_BURIPLAC", "Ede", "Ede", {{B::Persoon, 112, 4}, {B::Persoon, 33, 4}}},
        {"_DEATNOTE", "n3", "n3", {{B::Persoon, 136, 4}, {B::Persoon, 33, 4}}},
    };
    // The flag is cleared for each row because the setter has to switch it on again. After
    // "_DEATTIME" it is set; if it stayed set, "_DEARDATE" would leave the person's bytes as they
    // were and alleenVeranderd() would report the record as not written.
    for (const Geval &g : gevallen) {
        // Each case on a living person, as loaded afresh.
        boom.wijzig(ik, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Overleden, false); });
        // The flag was cleared in the database only; without this reload the model would still
        // hold the person as the previous row left him.
        model->laad(false);
        const Bytes voor = opgeslagen();
        EXPECT_EQ(model->zetVeldwaarde(g.tag, g.waarde), g.gelezen) << g.tag;
        alleenVeranderd(voor, opgeslagen(), g.bereik, g.tag);
        model->laad(false);
        // "_MHVLAD" is the exception: its setter returns "7", but reading the tag gives an empty
        // text. The QString makes this a comparison of characters, not of pointers.
        EXPECT_EQ(model->veldwaarde(0, g.tag, {}), g.tag == QString("_MHVLAD") ? QString() : g.gelezen) << g.tag;
        // After the reload, the saved copy and the working copy must agree on the flags.
        EXPECT_EQ(model->bewaardePersoon.record.vlaggen, model->persoon.record.vlaggen) << g.tag;
    }
    // The last row, "_DEATNOTE", has set the flag again, and this reads it from the database.
    EXPECT_TRUE(db.geefPersoon(ik).record.isOverleden());
}

TEST_F(VeldenPerTagTest, KeuzewaardenPerTag) {
    struct Geval {
        const char *tag;
        qint32 waarde, resultaat;
        std::initializer_list<Bereik> bereik;
    };
    // For "_PHOTEVNT" the value is an index into these two parallel lists: 1 picks code 35
    // together with the id of the man himself. The eight bytes from offset 28 in the table cover
    // both.
    model->fotoGebeurtenisCodes = {0, 35};
    model->fotoGebeurtenisIds = {0, qint32(ik)};
    const Geval gevallen[] = {
        {"_PERSCOLO", 0xFF00, 0xFF00, {{B::Persoon, 48, 4}}},
        {"_MHALL", 12, 12, {{B::Persoon, 44, 4}}},
        {"_PHOTEVNT", 1, 1, {{B::Heen, 28, 8}, {B::Terug, 28, 8}}},
    };
    for (const Geval &g : gevallen) {
        const Bytes voor = opgeslagen();
        EXPECT_EQ(model->zetKeuzewaarde(g.tag, g.waarde), g.resultaat) << g.tag;
        alleenVeranderd(voor, opgeslagen(), g.bereik, g.tag);
    }
    // Looked up with the media first, to show that the reverse link received the event as well.
    const ClsMateriaalJoinRecord *k =
        db.materiaalkoppelingen.geefRecord(quint32(db.materiaalkoppelingen.zoekPositie(ClsMateriaalJoinRecord(1, 5, ik, 1))));
    EXPECT_EQ(k->gebeurteniscode, 35);
    EXPECT_EQ(k->gebeurtenisId, qint32(ik));
    model->laad(false);
    EXPECT_EQ(model->keuzewaarde(0, "_PERSCOLO", 0), 0xFF00);
    EXPECT_EQ(model->keuzewaarde(0, "_MHALL", 0), 12);
    // A text tag has no choice value: the answer is 0, not the 5 passed in.
    EXPECT_EQ(model->keuzewaarde(0, "_SURN", 5), 0);
}

TEST_F(VeldenPerTagTest, GebeurtenisBuitenDeKeuzelijstenSchrijftNiets) {
    model->fotoGebeurtenisCodes = {0, 35, 75};
    model->fotoGebeurtenisIds = {0, qint32(ik)}; // one shorter: index 2 has no id
    const Bytes voor = opgeslagen();
    // Index 2 exists in the codes but not in the ids, so the shorter list sets the limit. The
    // setter hands the value back unchanged even though it writes nothing, so its result does not
    // tell whether the write took place.
    for (qint32 waarde : {-1, 2, 3, -7})
        EXPECT_EQ(model->zetKeuzewaarde("_PHOTEVNT", waarde), waarde);
    EXPECT_EQ(opgeslagen(), voor);
}

TEST_F(VeldenPerTagTest, TagOplossingEnOnbekendeTags) {
    const QString dag = datum(3, 4, 1850);
    // A single digit after the tag is ignored, so this sets "_BAPTDATE".
    model->zetVeldwaarde("_BAPTDATE2", dag);
    EXPECT_EQ(model->veldwaarde(0, "_BAPTDATE", {}), dag);
    EXPECT_EQ(model->persoon.record.doopDatum, ClsDatum::vanDagMaandJaar(3, 4, 1850));
    const Bytes voor = opgeslagen();
    // Tags are case-sensitive and two trailing digits are not stripped: "_surn" and "_BAPTDATE22"
    // are as unknown as "_XYZQ". An unknown tag gives an empty text, 0 or false, and throws
    // nothing.
    for (const char *tag : {"_XYZQ", "_XYZQ12", "_surn", "", "_BAPTDATE22"})
        EXPECT_EQ(model->zetVeldwaarde(tag, "x"), QString()) << tag;
    EXPECT_EQ(model->zetKeuzewaarde("_XYZQ", 5), 0);
    EXPECT_FALSE(model->zetEigenschap("_XYZQ", 1));
    EXPECT_EQ(opgeslagen(), voor);
    // _DIVDATE and _RELADIV are one field.
    model->zetVeldwaarde("_RELADIV", dag);
    EXPECT_EQ(model->veldwaarde(0, "_DIVDATE", {}), dag);
}

TEST_F(VeldenPerTagTest, TekstenEnHunTabellen) {
    const quint32 oud = ClsTestStamboom::tekst(db.achternamen, "Smit");
    // Emptying a field sets the person's reference to 0 but leaves "Smit" in the table of
    // surnames.
    EXPECT_EQ(model->zetVeldwaarde("_SURN", ""), QString());
    EXPECT_EQ(db.geefPersoon(ik).record.achternaam, 0u);
    EXPECT_EQ(db.achternamen.geefTekst(oud), "Smit");
    const quint32 plaats = ClsTestStamboom::tekst(db.plaatsen, "Leiden");
    // The lookup ignores case: "LEIDEN" finds the existing "Leiden", so the stored spelling comes
    // back and the person refers to the same entry.
    EXPECT_EQ(model->zetVeldwaarde("_BIRTPLAC", "LEIDEN"), "Leiden");
    EXPECT_EQ(db.geefPersoon(ik).record.geboortePlaats, plaats);
}

TEST_F(VeldenPerTagTest, GewichtEnAanvullingAlsGetal) {
    EXPECT_EQ(model->zetVeldwaarde("_BIRTWEIG", "3500"), "3500");
    // An empty weight is accepted and stored as 0, which reads back as an empty text.
    EXPECT_EQ(model->zetVeldwaarde("_BIRTWEIG", ""), QString());
    EXPECT_EQ(model->geboorte.gewicht, 0);
    model->zetVeldwaarde("_BIRTWEIG", "3500");
    const Bytes voor = opgeslagen();
    // The working copy is kept next to the stored bytes, since a rejected text must leave both
    // untouched.
    const ClsGeboorteRecord geboorte = model->geboorte;
    for (const char *tag : {"_BIRTWEIG", "_BIRTLENG", "_MHVLAD"}) {
        try {
            // The conversion takes the whole text or nothing: "35x0" does not become 35.
            model->zetVeldwaarde(tag, "35x0");
            ADD_FAILURE() << tag << " accepted 35x0";
        } catch (const EKwendelFout &f) {
            EXPECT_EQ(f.bericht(), "'35x0' is geen geldige integerwaarde") << tag;
        }
    }
    // Unlike the weight, this field refuses an empty text.
    EXPECT_THROW(model->zetVeldwaarde("_MHVLAD", ""), EKwendelFout);
    EXPECT_EQ(opgeslagen(), voor);
    EXPECT_EQ(model->geboorte, geboorte);
    // 263 is 256 + 7, so 7 is stored while the setter still returns the full number.
    EXPECT_EQ(model->zetVeldwaarde("_MHVLAD", "263"), "263"); // the low byte is stored
    EXPECT_EQ(db.geefPersoon(ik).record.aanvullingen, 7);
}

TEST_F(VeldenPerTagTest, GeslachtswoordEnBerekendeTeksten) {
    // The word must match exactly: lower-case "man" is not recognised and is stored as 2, shown as
    // "M/V", while "Man" gives 1.
    EXPECT_EQ(model->zetVeldwaarde("_SEX", "man"), "M/V");
    EXPECT_EQ(model->persoon.record.geslacht, 2);
    EXPECT_EQ(model->zetVeldwaarde("_SEX", "Man"), "Man");
    EXPECT_EQ(model->persoon.record.geslacht, 1);
    // Taken after the sex was changed, so the last check covers the computed tags alone.
    const Bytes voor = opgeslagen();
    // Computed texts ignore the value passed in and return what the model works out: here the
    // person's number, next the age.
    EXPECT_EQ(model->zetVeldwaarde("_CODEINTE", "99"), QString::number(ik));
    EXPECT_EQ(model->zetVeldwaarde("_AGE", "99"), ClsPersoonRecord::leeftijd(model->persoon.record, false));
    // A mode is chosen beforehand so that the check after the call can tell whether the setter
    // left it as it was.
    nsKwendel::privacyModusPerThread.zetModus(2);
    EXPECT_FALSE(model->zetVeldwaarde("_PRIVREAS", "x").isEmpty());
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2); // put back
    EXPECT_EQ(opgeslagen(), voor);
}

TEST_F(VeldenPerTagTest, BegraafplaatsMaaktOverleden) {
    EXPECT_FALSE(model->persoon.record.isOverleden());
    // The flag goes one way: a burial place marks the person as deceased, and clearing it sets the
    // place to 0 but does not bring him back to life.
    model->zetVeldwaarde("_BURIPLAC", "Ede");
    EXPECT_TRUE(db.geefPersoon(ik).record.isOverleden());
    model->zetVeldwaarde("_BURIPLAC", "");
    EXPECT_TRUE(db.geefPersoon(ik).record.isOverleden());
    EXPECT_EQ(db.geefPersoon(ik).record.begrafenisPlaats, 0u);
}

TEST_F(VeldenPerTagTest, RelatieveldenVragenEenPartnerEnZettenEen) {
    const Bytes voor = opgeslagen();
    EXPECT_EQ(model->veldwaarde(2, "_RELAPLAC", "Epe"), QString()); // read only with zetten 2
    // With -1 no partner is selected, so there is no relation to write to and the setter returns
    // an empty text.
    model->geselecteerdePartnerIndex = -1;
    EXPECT_EQ(model->zetVeldwaarde("_RELAPLAC", "Epe"), QString());
    EXPECT_EQ(opgeslagen(), voor);
}

TEST_F(VeldenPerTagTest, MateriaalRijen) {
    // The index is clamped to the rows present: with two rows, -5 becomes 0 and 99 becomes 1.
    EXPECT_EQ(model->selecteerMateriaal(-5), 0);
    EXPECT_EQ(model->selecteerMateriaal(99), 1);
    EXPECT_EQ(model->geselecteerdMateriaalId(), 2u);
    // Comparing addresses proves that an index out of range yields the shared empty row itself,
    // not a copy.
    EXPECT_EQ(&model->geefMateriaalRij(2), &model->legeMateriaalRij);
    EXPECT_EQ(&model->geefMateriaalRij(-1), &model->legeMateriaalRij);
    EXPECT_EQ(model->geefMateriaalRij(0).id, 1u);
    model->materiaal.clear();
    // With no rows left, the earlier index 1 comes back instead of 0. It points past the end, so
    // the getters below must fall back on the empty row and the setters must refuse.
    EXPECT_EQ(model->selecteerMateriaal(0), 1);
    EXPECT_EQ(&model->geselecteerdMateriaal(), &model->legeMateriaalRij);
    EXPECT_EQ(model->geselecteerdMateriaalId(), 0u);
    EXPECT_EQ(model->zetVeldwaarde("_PHOTTITL", "x"), QString());
    EXPECT_FALSE(model->zetEigenschap("_PHOTPRIV", 1));
}

TEST_F(VeldenPerTagTest, TitelVanMateriaalMetEenOfTweeKoppelingen) {
    int ververst = 0;
    QObject venster;
    // Stands in for an open media window and counts how often it is told to refresh.
    nsKwendel::openVensters.registreer(qint32(eVenstersoort::Materiaal), &venster, [&] { ++ververst; });
    model->zetVeldwaarde("_PHOTTITL", "Portret");
    const quint32 titel = ClsTestStamboom::tekst(db.materiaalteksten, "Portret");
    // While the man is the only owner, the title also goes into the media record itself, and the
    // window is refreshed once.
    EXPECT_EQ(db.materiaallijst.zoekOpId(1)->omschrijving, titel);
    EXPECT_EQ(ververst, 1);
    // A second owner: only this person's link changes.
    ClsMateriaalJoinRecord k;
    k.publiceren = 1;
    ASSERT_TRUE(db.voegMateriaalToe(vrouw, 1, *db.materiaallijst.zoekOpId(1), k, false));
    // The model has to see the second owner's link before the next title is set.
    model->laad(false);
    model->selecteerMateriaal(0);
    EXPECT_EQ(model->zetVeldwaarde("_PHOTTITL", "Bruiloft"), "Bruiloft");
    // With two owners the shared title stays "Portret" and no further refresh follows; "Bruiloft"
    // belongs to this link alone.
    EXPECT_EQ(db.materiaallijst.zoekOpId(1)->omschrijving, titel);
    EXPECT_EQ(ververst, 1);
    // The registered callback refers to two local variables, so it has to go before they do.
    nsKwendel::openVensters.leeg();
}

// A working copy that the publication test hid, or a relation trimmed for a withheld partner,
// never overwrites the full stored record.
TEST_F(VeldenPerTagTest, VerborgenPersoonEnIngekorteRelatieSchrijvenNiets) {
    PrivacyHulp::ClsPrivacyStandaard instellingen;
    PrivacyHulp::kiesVorm(PrivacyHulp::eVorm::Naam);
    // A ten-year-old partner is the person to be withheld. The man himself is moved back to
    // 1800-1870 below, so that the relation is trimmed on her side.
    const quint32 jong = persoon("Jong", "Bos", 1, [](ClsPersoonRecord &r) { r.geboorteDatum = PrivacyHulp::geleden(10); });
    const quint32 plaats = ClsTestStamboom::tekst(db.plaatsen, "Ede");
    const quint32 rel = boom.relatie(ik, jong, [&](ClsRelatieRecord &r) { r.relatiePlaats = plaats; });
    boom.geboorte(jong, [](ClsGeboorteRecord &r) { r.gewicht = 3000; });
    boom.wijzig(ik, [](ClsPersoonRecord &r) {
        r.geboorteDatum = jaar(1800);
        r.overlijdensDatum = jaar(1870);
        r.zetVlag(ePersoonVlag::Overleden, true);
    });
    ClsTijdelijkePrivacyModus filter(0);

    ClsPersoonHoofdvenster verborgen(jong, true);
    // Everything below depends on this: if she were not hidden, the setters would be expected to
    // write.
    ASSERT_TRUE(verborgen.persoonVerborgen);
    const ClsPersoonRecord ervoor = boom.opgeslagen(jong);
    EXPECT_EQ(verborgen.zetVeldwaarde("_NOTE", "x"), QString());
    EXPECT_EQ(verborgen.zetVeldwaarde("_BIRTWEIG", "10"), QString());
    EXPECT_FALSE(verborgen.zetEigenschap("_PERSBOLD", 1));
    EXPECT_EQ(verborgen.zetKeuzewaarde("_PERSCOLO", 5), 0);
    EXPECT_TRUE(persoonRecordsGelijk(boom.opgeslagen(jong), ervoor));
    ClsGeboorteRecord g;
    // Mode 2 lets the stored weight be read in full; mode 0 is restored before the man is
    // reloaded, because the relation has to arrive trimmed.
    nsKwendel::privacyModusPerThread.zetModus(2);
    db.leesGeboorte(db.geefPersoon(jong), g);
    EXPECT_EQ(g.gewicht, 3000);
    nsKwendel::privacyModusPerThread.zetModus(0);

    model->laad(false);
    // The man has two partners and their order is not assumed, so the row is found by its
    // relation. If none matches, i ends at the size and the ASSERT stops the test before
    // partners[i] is used.
    std::size_t i = 0;
    while (i < model->partners.size() && model->partners[i].koppeling.relatieId != rel)
        ++i;
    ASSERT_LT(i, model->partners.size());
    ASSERT_TRUE(model->relatieIngekort[i]);
    model->geselecteerdePartnerIndex = qint32(i);
    model->zetVeldwaarde("_RELAPLAC", "Epe");
    model->zetEigenschap("_DIVSPOK", 1);
    ClsRelatieRecord r(0);
    db.leesRelatie(rel, r, false);
    // Neither setter may touch the relation: the place remains "Ede" and the divorce type 0, as
    // read straight from the database.
    EXPECT_EQ(r.relatiePlaats, plaats);
    EXPECT_EQ(r.scheidingstype(), 0u);
}
