// Selected persons written into a new tree: what goes over, what is translated, what is left out,
// and that the open tree stays as it was.
#include "PrivacyFixture.h"

#include "database/ClsBewaardeEigenschappen.h"
#include "database/nsBewaarSelectie.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVensterindeling.h"
#include "support/ClsTestStamboom.h"
#include "foundation/TFrmLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// Writes chosen persons of an open tree into a new one with bewaarSelectieInNieuwBestand, then
// opens the result and compares it with the source. The fixture builds a small tree whose persons
// share texts, a relation and a fact, so that a test can see what is copied once, what is split
// per person and what is dropped when a partner is not selected. Its schrijf() does the writing,
// the opening and the reading of the new tree's properties. Media folder and reference person are
// program-wide settings, so several tests check that the open tree's values are still in force
// afterwards.
constexpr qint32 MARR = 123, PERS = 81;

// Anna and Bert Jansen, partners in Utrecht, and Cees Bakker; an occupation fact shared by all three;
// Anna the reference person; a photo of the marriage in the media folder.
class BewaarSelectie : public ::testing::Test {
protected:
    BewaarSelectie() {
        QDir().mkpath(mediamap);
        nsEigenschappen::materiaalmap = mediamap;
        ClsDatabase &db = boom.db;
        anna = boom.persoon({"Anna", "Jansen"}, [&](ClsPersoonRecord &r) {
            r.geboortePlaats = boom.tekst(db.plaatsen, "Utrecht");
        });
        bert = boom.persoon({"Bert", "Jansen"}, [&](ClsPersoonRecord &r) {
            r.geboortePlaats = boom.tekst(db.plaatsen, "Utrecht");
        });
        cees = boom.persoon("Cees", "Bakker");
        // Janssen is no person's surname and hangs only on the text Jansen, so it reaches the new
        // tree only if the copying follows that reference.
        db.achternamen.zetSorteerAls(db.achternamen.zoekTekst("Jansen").id, boom.tekst(db.achternamen, "Janssen"), true);
        relatie = boom.relatie(anna, bert, [&](ClsRelatieRecord &r) { r.relatiePlaats = boom.tekst(db.plaatsen, "Utrecht"); });
        const quint32 feit = boom.feit(anna, 1, [&](ClsFeitRecord &f) { f.beroep = boom.tekst(db.beroepen, "Timmerman"); });
        for (quint32 p : {bert, cees}) {
            // A link is stored in both directions, from person to fact and from fact to person;
            // together with Anna's own link the one fact then has three owners.
            db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(p, 1, feit, 4));
            db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(feit, 4, p, 1));
        }
        nsEigenschappen::referentiepersoon = qint32(anna);
        // Another person than the reference person, so that a test can tell which of the two
        // becomes the new tree's start person.
        db.kopregel().zetHuidigePersoon(cees);
    }

    void koppelFoto(quint32 persoon, const QString &pad, qint32 code, qint32 id, bool bestand = true) {
        if (bestand) {
            // The path may hold a subfolder, as in fam/huwelijk.jpg, or lead out of the media
            // folder, as in ../buiten.jpg; the folder has to exist before the file can be opened.
            QDir().mkpath(QFileInfo(mediamap + pad).absolutePath());
            QFile f(mediamap + pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("jpg");
        }
        const quint32 tekst = boom.db.materiaalteksten.schrijfTekstrecord(pad, true);
        // The text id of the path doubles as the record's id, a rule the marriage photo test also
        // checks in the new tree.
        ClsMateriaalRecord m(tekst);
        m.pad = tekst;
        m.soort = 0;
        // A text id for which no description is written here; the copy is expected to hold 0
        // instead.
        m.omschrijving = 77;
        ClsMateriaalJoinRecord k;
        k.gebeurteniscode = code;
        k.gebeurtenisId = id;
        k.volgorde = 3;
        ASSERT_TRUE(boom.db.voegMateriaalToe(persoon, 1, m, k, false));
    }

    // Copies the persons in the order given. Each id must exist in the open tree, for the result
    // of the search is used directly.
    std::vector<ClsPersoon> selectie(std::initializer_list<quint32> ids) {
        std::vector<ClsPersoon> s;
        for (quint32 id : ids)
            s.push_back(*boom.db.personenlijst.zoekOpId(id));
        return s;
    }

    // Writes the selection and opens the new tree for reading.
    ClsDatabase &schrijf(std::initializer_list<quint32> ids, const QString &media = {}) {
        // The returned reference points into `nieuw`, so it is valid until the next call of this
        // method or a reset.
        EXPECT_EQ(nsBewaarSelectie::bewaarSelectieInNieuwBestand(boom.db, doel, media, selectie(ids)), 1);
        EXPECT_FALSE(QDir(nsBestand::werkmap(doel)).exists());
        // The open tree's properties stay the program's: the new tree's are read aside.
        const ClsBewaardeEigenschappen open;
        nieuw = std::make_unique<ClsDatabase>(doel, 1);
        EXPECT_TRUE(nieuw->openStamboom(false));
        // Read while `open` still exists, because opening the new tree put its properties in the
        // place of the program's.
        nieuweMateriaalmap = nsEigenschappen::materiaalmap;
        nieuweReferentie = nsEigenschappen::referentiepersoon;
        return *nieuw;
    }

    ClsGescripteVraagDialoog dialoog;
    ClsTestStamboom boom{directeModus};
    TijdelijkeMap doelmap;
    QString mediamap = boom.map.pad("media/");
    QString doel = doelmap.pad("Deel.kwst");
    // Declared after doelmap and therefore destroyed before it: the new tree is closed before its
    // folder goes.
    std::unique_ptr<ClsDatabase> nieuw;
    quint32 anna = 0, bert = 0, cees = 0, relatie = 0;
    QString nieuweMateriaalmap;
    // Starts at -1, so that the 0 of a tree without a reference person cannot be mistaken for a
    // value never read.
    qint32 nieuweReferentie = -1;
};

TEST_F(BewaarSelectie, TweePartnersMetHunKoppelingenRelatieFeitenEnTekstenEenmaal) {
    ClsDatabase &n = schrijf({bert, anna});
    ASSERT_EQ(n.personenlijst.aantal(), 2u);
    EXPECT_TRUE(n.personenlijst.bevatId(anna));
    EXPECT_TRUE(n.personenlijst.bevatId(bert));
    EXPECT_FALSE(n.personenlijst.bevatId(cees));
    EXPECT_EQ(n.naamVanPersoon(*n.zoekPersoon(anna), 0, false), "Anna Jansen");
    // Both directions of the partner link, and the relation once with its place.
    EXPECT_EQ(n.koppelingen.aantal(), 2u);
    // Persons and relations keep their ids in the new tree, so the ids of the source can be used
    // to look them up.
    EXPECT_EQ(n.geefKoppeling(anna, bert, 1).relatieId, relatie);
    EXPECT_EQ(n.geefKoppeling(bert, anna, 1).relatieId, relatie);
    EXPECT_EQ(n.relaties.aantalRecords(), 1u);
    ClsRelatieRecord r(relatie);
    n.leesRelatie(relatie, r, false);
    EXPECT_EQ(n.plaatsen.geefTekst(r.relatiePlaats), "Utrecht");
    // The shared fact becomes one fact per selected owner.
    EXPECT_EQ(n.feitenlijst.aantal(), 2u);
    std::vector<ClsFeitRecord> feiten;
    n.leesFeiten(bert, 1, feiten);
    ASSERT_EQ(feiten.size(), 1u);
    EXPECT_EQ(n.beroepen.geefTekst(feiten[0].beroep), "Timmerman");
    // Texts once per table; the sort-as text came along.
    EXPECT_EQ(n.plaatsen.aantalTeksten(), 1u);
    EXPECT_EQ(n.achternamen.geefTekst(n.zoekPersoon(anna)->record.achternaam, nullptr, true), "Janssen");
    // The reference person is the new tree's, in its properties and as its start person.
    EXPECT_EQ(nieuweReferentie, qint32(anna));
    // In the open tree this was Cees, who is not selected.
    EXPECT_EQ(n.kopregel().huidigePersoon(), anna);
}

TEST_F(BewaarSelectie, DeOpenStamboomBlijftZoalsHijWas) {
    // A log is open during the write, so that the checks below can show that it was neither closed
    // nor exchanged for another.
    TFrmLog::OpenLog(boom.map.pad("Test.log"));
    const QString logVoor = TFrmLog::bestandsnaam();
    const qint32 sorteer = nsProgrammaSettings::PersonsList::Sort;
    // Called directly and not through schrijf(), which sets the properties aside itself and would
    // hide a change made by the write.
    ASSERT_EQ(nsBewaarSelectie::bewaarSelectieInNieuwBestand(boom.db, doel, {}, selectie({anna})), 1);
    EXPECT_EQ(nsEigenschappen::materiaalmap, mediamap);
    EXPECT_EQ(nsEigenschappen::referentiepersoon, qint32(anna));
    EXPECT_EQ(boom.db.kopregel().huidigePersoon(), cees);
    EXPECT_EQ(boom.db.personenlijst.aantal(), 3u);
    EXPECT_EQ(nsProgrammaSettings::PersonsList::Sort, sorteer);
    EXPECT_TRUE(TFrmLog::isOpen());
    EXPECT_EQ(TFrmLog::bestandsnaam(), logVoor);
    TFrmLog::SluitLog();
    // One flag shared by all databases; left on, it would also hold for the open tree. The failing
    // write at the end is checked for it too.
    EXPECT_FALSE(ClsDatabase::groepenBijwerkenGepauzeerd);
}

TEST_F(BewaarSelectie, EenPartnerAlleenZonderKoppelingEnRelatieEnZonderReferentie) {
    ClsDatabase &n = schrijf({bert});
    EXPECT_EQ(n.personenlijst.aantal(), 1u);
    // A partner link needs both ends. Anna is not selected, so the link goes, and with it the
    // relation and the reference person.
    EXPECT_EQ(n.koppelingen.aantal(), 0u);
    EXPECT_EQ(n.relaties.aantalRecords(), 0u);
    EXPECT_EQ(nieuweReferentie, 0);
}

TEST_F(BewaarSelectie, EenHuwelijksfotoHoudtZijnGebeurtenisAlleenMetDePartner) {
    // The event id of a marriage photo is that of the relation, so the event can only be kept if
    // the relation goes over.
    koppelFoto(anna, "fam/huwelijk.jpg", MARR, qint32(relatie));
    const QString nieuweMedia = doelmap.pad("nieuw/");
    {
        ClsDatabase &n = schrijf({anna, bert}, nieuweMedia);
        std::vector<ClsMateriaalHoofdvenster> rijen;
        n.leesMateriaalVanEigenaar(anna, 1, rijen);
        ASSERT_EQ(rijen.size(), 1u);
        EXPECT_EQ(rijen[0].gebeurtenis, MARR);
        EXPECT_EQ(n.materiaalteksten.geefTekst(n.materiaallijst[0]->pad), "fam/huwelijk.jpg");
        EXPECT_EQ(n.materiaallijst[0]->id, n.materiaallijst[0]->pad);
        EXPECT_EQ(n.materiaallijst[0]->omschrijving, 0u);
        // The subfolder is made again under the new media folder, which keeps the stored relative
        // path valid.
        EXPECT_TRUE(QFile::exists(nieuweMedia + "fam/huwelijk.jpg"));
        EXPECT_EQ(nieuweMateriaalmap, nieuweMedia);
    }
    // Closes the first tree before its file is removed, so that the second write starts without a
    // target; the block above ended the use of the reference into it.
    nieuw.reset();
    QFile::remove(doel);
    QDir(nieuweMedia).removeRecursively();
    ClsDatabase &n = schrijf({anna}, nieuweMedia);
    std::vector<ClsMateriaalHoofdvenster> rijen;
    n.leesMateriaalVanEigenaar(anna, 1, rijen);
    ASSERT_EQ(rijen.size(), 1u);
    // Without Bert the relation is missing, so the photo falls back from 123 to 81 and stays with
    // Anna.
    EXPECT_EQ(rijen[0].gebeurtenis, PERS);
}

TEST_F(BewaarSelectie, BijMeerderePartnersTeltDePartnerVanDieRelatie) {
    const quint32 tweede = boom.relatie(anna, cees);
    koppelFoto(anna, "tweede.jpg", MARR, qint32(tweede));
    const struct {
        std::initializer_list<quint32> ids;
        // In the last case Anna does have a selected partner, but the photo belongs to her
        // relation with Cees, so it becomes 81. The second case shows that an extra partner and
        // another order of selection make no difference.
        qint32 gebeurtenis;
    } gevallen[] = {{{anna, cees}, MARR}, {{cees, anna, bert}, MARR}, {{bert, anna}, PERS}};
    for (const auto &g : gevallen) {
        nieuw.reset();
        QFile::remove(doel);
        ClsDatabase &n = schrijf(g.ids, doelmap.pad("nieuw/"));
        std::vector<ClsMateriaalHoofdvenster> rijen;
        n.leesMateriaalVanEigenaar(anna, 1, rijen);
        ASSERT_EQ(rijen.size(), 1u);
        EXPECT_EQ(rijen[0].gebeurtenis, g.gebeurtenis);
    }
}

TEST_F(BewaarSelectie, ZonderMateriaalmapGeenMateriaalEnEenPadBuitenDeMapWordtOvergeslagen) {
    koppelFoto(anna, "foto.jpg", PERS, qint32(anna));
    // This file really exists, just outside the media folder, so it is left out for its path and
    // not for want of a file.
    koppelFoto(anna, "../buiten.jpg", PERS, qint32(anna));
    {
        ClsDatabase &n = schrijf({anna});
        // No media folder was given for the new tree, so even the valid photo stays behind,
        // without record or link.
        EXPECT_EQ(n.materiaallijst.aantal(), 0u);
        EXPECT_EQ(n.materiaalkoppelingen.aantal(), 0u);
    }
    nieuw.reset();
    QFile::remove(doel);
    ClsDatabase &n = schrijf({anna}, doelmap.pad("nieuw/"));
    ASSERT_EQ(n.materiaallijst.aantal(), 1u);
    EXPECT_EQ(n.materiaalteksten.geefTekst(n.materiaallijst[0]->pad), "foto.jpg");
    // The place where nieuw/ joined with ../buiten.jpg would end: a copy made without checking the
    // path would be found here.
    EXPECT_FALSE(QFile::exists(doelmap.pad("buiten.jpg")));
}

TEST_F(BewaarSelectie, EenAchtergehoudenPersoonBlijftWegMetZijnFeitenEnKoppelingen) {
    PrivacyHulp::ClsPrivacyStandaard privacy;
    PrivacyHulp::kiesVorm(PrivacyHulp::eVorm::Tekst);
    nsKwendel::privacyModusPerThread.zetModus(0);
    boom.wijzig(bert, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Prive, true); });
    // Anna, born ten years ago, is shown only as the replacement text.
    boom.wijzig(anna, [](ClsPersoonRecord &r) { r.geboorteDatum = PrivacyHulp::geleden(10); });
    boom.wijzig(cees, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Toestemming, true); });
    ClsDatabase &n = schrijf({anna, bert, cees});
    // Changed only after the write and the opening, which both ran under mode 0.
    nsKwendel::privacyModusPerThread.zetModus(2);
    EXPECT_FALSE(n.personenlijst.bevatId(bert));
    // The replacement text is in the new file itself, so Anna's real surname did not go along.
    EXPECT_EQ(n.achternamen.geefTekst(n.zoekPersoon(anna)->record.achternaam), "Niet publiceren");
    // Bert was left out, so Anna's link to him has no other end.
    EXPECT_EQ(n.koppelingen.aantal(), 0u);
    // Only Cees passes without masking: only his share of the fact.
    EXPECT_EQ(n.feitenlijst.aantal(), 1u);
}

TEST_F(BewaarSelectie, EenNieuweStamboomDieNietGemaaktKanWordenLaatNietsAchter) {
    ClsFoutBestandssysteem fouten;
    // Makes the write fail at the new tree's work folder, early enough that no target file may
    // appear.
    fouten.faalOpenen(nsBestand::werkmap(doel));
    EXPECT_EQ(nsBewaarSelectie::bewaarSelectieInNieuwBestand(boom.db, doel, {}, selectie({anna})), 0);
    EXPECT_FALSE(QFile::exists(doel));
    EXPECT_FALSE(QDir(nsBestand::werkmap(doel)).exists());
    EXPECT_FALSE(dialoog.getoond().isEmpty());
    // The failing path must also put back the settings and the flag, as the open tree stays in use
    // after the message.
    EXPECT_EQ(nsEigenschappen::materiaalmap, mediamap);
    EXPECT_EQ(nsEigenschappen::referentiepersoon, qint32(anna));
    EXPECT_FALSE(ClsDatabase::groepenBijwerkenGepauzeerd);
}
} // namespace
