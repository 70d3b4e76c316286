// The media of the current person without a window: the order rules, the event entries and their
// repair, linking, unlinking, moving and publishing on a real tree with real files.
#include "support/ClsTestStamboom.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsMateriaalGebeurtenissen.h"
#include "genealogy/nsMateriaalOpdrachten.h"
#include "genealogy/nsMateriaalVolgorde.h"

#include "database/ActieveDatabase.h"
#include "foundation/Vragen.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "settings/nsEigenschappen.h"
#include "support/Bestandsinhoud.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace G = nsMateriaalGebeurtenissen;
namespace V = nsMateriaalVolgorde;

// Runs the order rules as plain functions on a list of order numbers and a selected row, without a
// database. The gaps in some inputs show that a rule goes by row position: with {4, 5} and row 0
// nothing stands before the row, although its number is 4.
TEST(MateriaalVolgorde, DeVierVerplaatsingenKoppelenEnOntkoppelen) {
    using Regel = V::Uitkomst (*)(const std::vector<qint32> &, qint32);
    const struct {
        const char *naam;
        Regel regel;
        std::vector<qint32> voor;
        qint32 s;
        // New numbers in the old row order, not the rows rearranged. Moving row 2 of {2, 5, 9, 12}
        // to the front gives {1, 2, 0, 3}: the third row gets 0, the two before it shift up one
        // and the last gets 3. After linking behind row 1 the result {0, 1, 3, 4} leaves number 2
        // free for the new file.
        std::vector<qint32> na;
        // The selection follows the moved row. After unlinking it stays at the same index, or
        // steps back to the new last row; it is -1 when no row is left.
        qint32 selectie;
        // False means there is nothing to renumber, and the orders come back as they went in, gaps
        // included.
        bool handelt;
    } gevallen[] = {
        {"naar voren", V::naarVoren, {0, 1, 2, 3}, 2, {0, 2, 1, 3}, 1, true},
        {"naar voren op de eerste", V::naarVoren, {0, 1, 2}, 0, {0, 1, 2}, 0, false},
        {"naar voren zonder rij ervoor", V::naarVoren, {4, 5}, 0, {4, 5}, 0, false},
        {"naar achteren", V::naarAchteren, {0, 1, 2, 3}, 1, {0, 2, 1, 3}, 2, true},
        {"naar achteren op de laatste", V::naarAchteren, {0, 1, 2}, 2, {0, 1, 2}, 2, false},
        {"naar achteren zonder rij erna", V::naarAchteren, {0, 4}, 1, {0, 4}, 1, false},
        {"vooraan met gaten", V::vooraan, {2, 5, 9, 12}, 2, {1, 2, 0, 3}, 0, true},
        {"vooraan op de eerste", V::vooraan, {0, 1}, 0, {0, 1}, 0, false},
        {"achteraan", V::achteraan, {0, 1, 2, 3}, 1, {0, 3, 1, 2}, 3, true},
        {"achteraan op de laatste", V::achteraan, {0, 1, 2}, 2, {0, 1, 2}, 2, false},
        {"koppelen achter rij 1", V::naKoppelen, {0, 1, 2, 3}, 1, {0, 1, 3, 4}, 2, true},
        {"koppelen zonder rijen", V::naKoppelen, {}, -1, {}, 0, false},
        {"ontkoppelen in het midden", V::naOntkoppelen, {0, 1, 2, 3}, 1, {0, 1, 2}, 1, true},
        {"ontkoppelen van de laatste", V::naOntkoppelen, {0, 1, 2}, 2, {0, 1}, 1, true},
        {"ontkoppelen van de enige", V::naOntkoppelen, {0}, 0, {}, -1, true},
    };
    for (const auto &g : gevallen) {
        const V::Uitkomst u = g.regel(g.voor, g.s);
        EXPECT_EQ(u.volgorden, g.na) << g.naam;
        EXPECT_EQ(u.selectie, g.selectie) << g.naam;
        EXPECT_EQ(u.handelt, g.handelt) << g.naam;
    }
}

// Each event code belongs to at most one of the three tabs; 81 and 164 belong to none of them.
TEST(MateriaalVolgorde, DeTabbladtestsPerGebeurtenis) {
    const struct {
        qint32 code;
        bool geboorte, overlijden, relatie;
    } gevallen[] = {{81, false, false, false}, {590, true, false, false}, {589, true, false, false},
                    {15, true, false, false},  {73, false, true, false},  {591, false, true, false},
                    {592, false, true, false}, {123, false, false, true}, {130, false, false, true},
                    {277, false, false, true}, {278, false, false, true}, {164, false, false, false}};
    for (const auto &g : gevallen) {
        // Only the event code differs between the rows, so the outcome depends on that code alone.
        ClsMateriaalHoofdvenster rij(1);
        rij.gebeurtenis = g.code;
        EXPECT_EQ(ClsMateriaalHoofdvenster::isGeboorteMateriaal(rij), g.geboorte) << g.code;
        EXPECT_EQ(ClsMateriaalHoofdvenster::isOverlijdenMateriaal(rij), g.overlijden) << g.code;
        EXPECT_EQ(ClsMateriaalHoofdvenster::isRelatieMateriaal(rij), g.relatie) << g.code;
    }
}

namespace {
// A tree in direct mode (every change written to the member files) with a media folder of real
// files and Jan Smit as the loaded person.
class MateriaalRegels : public ::testing::Test {
protected:
    // Both the active database and the media folder are globals, which is why the destructor
    // resets them: the next test brings its own tree and folder.
    MateriaalRegels() {
        actieveDatabase.store(&db);
        QDir().mkpath(boom.map.pad("media"));
        nsEigenschappen::materiaalmap = boom.map.pad("media");
        jan = boom.persoon("Jan", "Smit");
        marie = boom.persoon("Marie", "Bos");
    }
    ~MateriaalRegels() override {
        nsEigenschappen::materiaalmap.clear();
        actieveDatabase.store(nullptr);
    }
    // Calling this twice with one name yields the same path, which is how a test links one file to
    // two persons.
    QString bestand(const QString &naam) {
        const QString pad = boom.map.pad("media/" + naam);
        EXPECT_TRUE(nsBestandsinhoud::schrijf(pad, "x"));
        return pad;
    }
    // Each call destroys the model of the previous call, so a reference from an earlier laad is
    // dead after the next one. The helper volgorden calls it too; tests must finish with a model
    // before they use either.
    ClsPersoonHoofdvenster &laad(quint32 id) {
        model = std::make_unique<ClsPersoonHoofdvenster>(id, true);
        return *model;
    }
    // The stored join of the person with the file, in both directions (they must agree).
    ClsMateriaalJoinRecord join(quint32 persoon, quint32 materiaal) {
        // A link is stored as two records, person to file and file to person, with the two ends
        // swapped in the key.
        const qint32 heen = db.materiaalkoppelingen.zoekPositie(ClsMateriaalJoinRecord(persoon, 1, materiaal, 5));
        const qint32 terug = db.materiaalkoppelingen.zoekPositie(ClsMateriaalJoinRecord(materiaal, 5, persoon, 1));
        EXPECT_GE(heen, 0);
        EXPECT_GE(terug, 0);
        // The expectations above do not stop the test, so a missing record must end here: a
        // negative position cast to unsigned would become a huge index.
        if (heen < 0 || terug < 0)
            return {};
        const ClsMateriaalJoinRecord h = *db.materiaalkoppelingen.geefRecord(quint32(heen));
        const ClsMateriaalJoinRecord t = *db.materiaalkoppelingen.geefRecord(quint32(terug));
        EXPECT_EQ(h.volgorde, t.volgorde);
        EXPECT_EQ(h.gebeurteniscode, t.gebeurteniscode);
        EXPECT_EQ(h.publiceren, t.publiceren);
        return h;
    }
    // The file names of the model's rows in order, and their stored orders.
    QStringList namen(const ClsPersoonHoofdvenster &m) {
        QStringList uit;
        for (const auto &r : m.materiaal)
            uit << db.materiaalteksten.geefTekst(r.pad);
        return uit;
    }
    // Reloads the person and reads the numbers from the stored joins, so it shows what was written
    // and not what an older model holds in memory. The result is in the row order of the fresh
    // model.
    std::vector<qint32> volgorden(quint32 persoon) {
        std::vector<qint32> uit;
        for (const auto &r : laad(persoon).materiaal)
            uit.push_back(join(persoon, r.id).volgorde);
        return uit;
    }
    // The join file as the working folder holds it now.
    QByteArray joinbestand() {
        // In direct mode changes reach the file at once, so comparing two snapshots tells whether
        // a command wrote anything. A file that cannot be opened gives an empty array.
        QFile f(db.materiaalkoppelingen.bestandsnaam);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ClsGescripteVraagDialoog vragen;
    ClsTestStamboom boom{directeModus};
    // Bound to boom.db, so it must stay declared after boom.
    ClsDatabase &db = boom.db;
    std::unique_ptr<ClsPersoonHoofdvenster> model;
    quint32 jan = 0, marie = 0;
};
} // namespace

TEST_F(MateriaalRegels, DrieBestandenAchterRijEenVanVier) {
    // The number of rows already linked serves as the next order, which numbers the files 0 to 3.
    // The model is reloaded in each round to get the current count.
    for (const char *n : {"r0.jpg", "r1.jpg", "r2.jpg", "r3.jpg"})
        db.koppelBestand(bestand(n), quint32(laad(jan).materiaal.size()), jan, false);
    ClsPersoonHoofdvenster &m = laad(jan);
    ASSERT_EQ(m.materiaal.size(), 4u);
    m.selecteerMateriaal(1);
    const QByteArray voor = joinbestand();
    // The new files go behind the selected row 1 in the order given and take 2, 3 and 4; r2 and r3
    // move from 2 and 3 to 5 and 6.
    nsMateriaalOpdrachten::koppelBestanden(db, m, {bestand("a.jpg"), bestand("b.jpg"), bestand("c.jpg")}, false);
    EXPECT_EQ(namen(m), (QStringList{"r0.jpg", "r1.jpg", "a.jpg", "b.jpg", "c.jpg", "r2.jpg", "r3.jpg"}));
    // The first of the new files is selected, not the last one added.
    EXPECT_EQ(m.geselecteerdMateriaalIndex, 2);
    EXPECT_NE(joinbestand(), voor);
    EXPECT_EQ(volgorden(jan), (std::vector<qint32>{0, 1, 2, 3, 4, 5, 6}));
    const ClsMateriaalJoinRecord a = join(jan, laad(jan).materiaal[2].id);
    // A file linked this way starts with the general person event, and its event id is the
    // person's own id.
    EXPECT_EQ(a.gebeurteniscode, G::Persoon);
    EXPECT_EQ(a.gebeurtenisId, qint32(jan));
}

TEST_F(MateriaalRegels, EenGekoppeldBestandEenTweedeKeerOokMetAndereSchrijfwijze) {
    ClsPersoonHoofdvenster &leeg = laad(jan);
    nsMateriaalOpdrachten::koppelBestanden(db, leeg, {bestand("foto.jpg")}, false);
    // With no rows before it, the first file becomes row 0 and is selected.
    EXPECT_EQ(leeg.geselecteerdMateriaalIndex, 0);
    ClsPersoonHoofdvenster &m = laad(jan);
    // Paths are compared as files, not as text: letter case, a "./" step and backslashes make no
    // difference, but another name does.
    EXPECT_TRUE(nsMateriaalOpdrachten::isGekoppeld(db, m, boom.map.pad("media/FOTO.JPG")));
    EXPECT_TRUE(nsMateriaalOpdrachten::isGekoppeld(db, m, boom.map.pad("media/./foto.jpg").replace('/', '\\')));
    EXPECT_FALSE(nsMateriaalOpdrachten::isGekoppeld(db, m, boom.map.pad("media/foto2.jpg")));
    // The refused link returns false, adds no row and shows a message to the user.
    EXPECT_FALSE(nsMateriaalOpdrachten::koppelBestand(db, m, boom.map.pad("media/Foto.jpg"), false));
    EXPECT_EQ(laad(jan).materiaal.size(), 1u);
    ASSERT_FALSE(vragen.getoond().isEmpty());
    EXPECT_EQ(vragen.getoond().back().tekst, "Dit bestand is al aan de persoon gekoppeld.");
}

TEST_F(MateriaalRegels, OntkoppelenVanDeLaatsteEnDeEnige) {
    for (const char *n : {"a.jpg", "b.jpg", "c.jpg"})
        db.koppelBestand(bestand(n), quint32(laad(jan).materiaal.size()), jan, false);
    ClsPersoonHoofdvenster &m = laad(jan);
    m.selecteerMateriaal(1);
    // The scripted answer 7 leaves the link in place, and 6 carries out the unlinking.
    vragen.voegAntwoordToe(7);
    EXPECT_FALSE(nsMateriaalOpdrachten::ontkoppel(db, m));
    EXPECT_EQ(m.materiaal.size(), 3u);
    vragen.voegAntwoordToe(6);
    EXPECT_TRUE(nsMateriaalOpdrachten::ontkoppel(db, m));
    EXPECT_EQ(namen(m), (QStringList{"a.jpg", "c.jpg"}));
    // Row 1 was removed and c.jpg moved into its place, so the index stays while the file behind
    // it changes.
    EXPECT_EQ(m.geselecteerdMateriaalIndex, 1);
    EXPECT_EQ(volgorden(jan), (std::vector<qint32>{0, 1}));
    ClsPersoonHoofdvenster &n = laad(jan);
    n.selecteerMateriaal(1);
    vragen.voegAntwoordToe(6);
    nsMateriaalOpdrachten::ontkoppel(db, n);
    // Here the last row was removed, so the selection steps back from 1 to 0.
    EXPECT_EQ(n.geselecteerdMateriaalIndex, 0);
    vragen.voegAntwoordToe(6);
    nsMateriaalOpdrachten::ontkoppel(db, n);
    EXPECT_TRUE(n.materiaal.empty());
    EXPECT_EQ(n.geselecteerdMateriaalIndex, -1);
    EXPECT_EQ(db.materiaallijst.aantal(), 0u); // nothing links the files any more
}

TEST_F(MateriaalRegels, VooraanSluitDeGatenEnNaarVorenOpDeEersteDoetNiets) {
    // The orders are 3 times the row count plus 2, giving 2, 5 and 8, so the move has gaps to
    // close.
    for (const char *n : {"a.jpg", "b.jpg", "c.jpg"})
        db.koppelBestand(bestand(n), quint32(3 * laad(jan).materiaal.size() + 2), jan, false);
    EXPECT_EQ(volgorden(jan), (std::vector<qint32>{2, 5, 8}));
    ClsPersoonHoofdvenster &m = laad(jan);
    m.selecteerMateriaal(2);
    // The rule is passed in as a function. From {2, 5, 8} with row 2 selected, c.jpg gets 0, a.jpg
    // 1 and b.jpg 2.
    EXPECT_TRUE(nsMateriaalOpdrachten::verplaats(db, m, V::vooraan));
    EXPECT_EQ(namen(m), (QStringList{"c.jpg", "a.jpg", "b.jpg"}));
    EXPECT_EQ(m.geselecteerdMateriaalIndex, 0);
    EXPECT_EQ(volgorden(jan), (std::vector<qint32>{0, 1, 2}));
    ClsPersoonHoofdvenster &n = laad(jan);
    n.selecteerMateriaal(0);
    const QByteArray voor = joinbestand();
    // A move that changes nothing must also write nothing, hence the comparison of the join file.
    EXPECT_FALSE(nsMateriaalOpdrachten::verplaats(db, n, V::naarVoren));
    EXPECT_EQ(joinbestand(), voor);
    // The first row, c.jpg, gets the highest number and the selection goes with it to row 2.
    EXPECT_TRUE(nsMateriaalOpdrachten::verplaats(db, n, V::achteraan));
    EXPECT_EQ(namen(n), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(n.geselecteerdMateriaalIndex, 2);
}

TEST_F(MateriaalRegels, PublicerenMetShiftEnEenBestandBijTweePersonen) {
    for (const char *n : {"a.jpg", "b.jpg"})
        db.koppelBestand(bestand(n), quint32(laad(jan).materiaal.size()), jan, false);
    // Jan and Marie now share one file record with two links, each link having its own publish
    // flag.
    db.koppelBestand(bestand("a.jpg"), 0, marie, false);
    const quint32 gedeeld = laad(jan).materiaal[0].id;
    // The flag of the file itself, apart from the flags on its links; it is looked up anew on each
    // call, so it shows the current state.
    const auto eigenVlag = [&](quint32 id) { return db.materiaallijst.zoekOpId(id)->publiceren; };

    ClsPersoonHoofdvenster &m = laad(jan);
    // The last argument extends the change to all of Jan's rows, though not to links of other
    // persons. The shared file loses its own flag even though Marie's link is still published,
    // because the file needs all its links published.
    nsMateriaalOpdrachten::zetPubliceren(db, m, false, true);
    for (const auto &r : laad(jan).materiaal) {
        EXPECT_EQ(join(jan, r.id).publiceren, 0);
        EXPECT_EQ(eigenVlag(r.id), 0);
    }
    EXPECT_EQ(join(marie, gedeeld).publiceren, 1);

    // Ticked again on the shared file only: both its links are published, so the file is too; Jan's
    // other file keeps its cleared flag.
    ClsPersoonHoofdvenster &j = laad(jan);
    j.selecteerMateriaal(0);
    nsMateriaalOpdrachten::zetPubliceren(db, j, true, false);
    EXPECT_EQ(join(jan, gedeeld).publiceren, 1);
    EXPECT_EQ(eigenVlag(gedeeld), 1);
    EXPECT_EQ(eigenVlag(laad(jan).materiaal[1].id), 0);

    // Now the other way round: Marie's link is cleared first, then Jan's is set, and one published
    // link out of two is not enough for the file.
    ClsPersoonHoofdvenster &mb = laad(marie);
    nsMateriaalOpdrachten::zetPubliceren(db, mb, false, false);
    ClsPersoonHoofdvenster &j2 = laad(jan);
    j2.selecteerMateriaal(0);
    nsMateriaalOpdrachten::zetPubliceren(db, j2, true, false);
    EXPECT_EQ(eigenVlag(gedeeld), 0); // Marie's link is not published
}

namespace {
// The entries as (code, caption) pairs.
std::vector<std::pair<qint32, QString>> paren(const std::vector<ClsMateriaalGebeurtenis> &ingangen) {
    std::vector<std::pair<qint32, QString>> uit;
    for (const auto &i : ingangen)
        uit.emplace_back(i.code, i.tekst);
    return uit;
}
} // namespace

TEST_F(MateriaalRegels, KeuzesVanEenLevendEnEenOverledenPersoon) {
    // The tree gets a value for each optional entry expected below: a baptism place, a source for
    // the birth declaration, a fact and a source for the church marriage. Without such data the
    // entry is left out, as Marie's list shows further on, where death directly follows birth.
    boom.wijzig(jan, [](ClsPersoonRecord &r) { r.doopPlaats = 5; });
    boom.geboorte(jan, [](ClsGeboorteRecord &g) { g.aangifteBron = 3; });
    const quint32 feit = boom.feit(jan, 1);
    // The entry builder gets names through this callback, which is how the partner's name ends up
    // in the captions.
    const G::Naamgever naam = [&](quint32 id) { return db.naamVanPersoon(db.geefPersoon(id), 4, false); };
    boom.relatie(jan, marie, [](ClsRelatieRecord &r) { r.kerkelijkBron = 2; });
    auto levend = paren(G::ingangen(laad(jan), naam));
    ASSERT_EQ(levend.size(), 7u);
    EXPECT_EQ(levend[0], std::pair(81, QString("Persoon")));
    EXPECT_EQ(levend[1], std::pair(590, QString("Geboorte")));
    EXPECT_EQ(levend[2], std::pair(589, QString("Geboorteaangifte")));
    EXPECT_EQ(levend[3], std::pair(15, QString("Doop")));
    EXPECT_EQ(levend[4], std::pair(123, QString("Huwelijk met Marie Bos")));
    EXPECT_EQ(levend[5], std::pair(277, QString("Kerkelijk huwelijk met Marie Bos")));
    EXPECT_EQ(levend[6].first, 164);
    EXPECT_TRUE(levend[6].second.startsWith("Feit: "));
    // Built once more because paren drops the id, which for a fact is the id of the fact itself.
    EXPECT_EQ(G::ingangen(laad(jan), naam)[6].id, feit);

    boom.wijzig(marie, [](ClsPersoonRecord &r) {
        r.zetVlag(ePersoonVlag::Overleden, true);
        r.lijkbezorging = 7;
        r.begrafenisPlaats = 4;
    });
    auto dood = paren(G::ingangen(laad(marie), naam));
    // A lower bound, as the relation can add more entries after the five checked here.
    ASSERT_GE(dood.size(), 5u);
    EXPECT_EQ(dood[2], std::pair(73, QString("Overlijden")));
    EXPECT_EQ(dood[3], std::pair(592, QString("Lijkbezorging")));
    EXPECT_EQ(dood[4].first, 123);
}

// The relation form decides which relation entries are offered, in which order and under which
// caption. Form 1 drops 277, form 2 puts it first as a contract, and form 4 keeps only the
// relation itself.
TEST_F(MateriaalRegels, RelatiekeuzesPerVorm) {
    const struct {
        quint16 vorm;
        std::vector<qint32> codes;
        QString eerste;
    } gevallen[] = {
        {0, {130, 123, 277, 278}, "Ondertrouw met Marie Bos"},
        {1, {130, 123, 278}, "Melding voorgenomen partnerschapsregistratie met Marie Bos"},
        {2, {277, 123, 278}, "Contract met Marie Bos"},
        {3, {123, 278}, "Relatie met Marie Bos"},
        {4, {123}, "Geen relatie met Marie Bos"},
        {5, {123, 278}, "Onbekende relatie met Marie Bos"},
    };
    for (const auto &g : gevallen) {
        // A fresh tree per form, so the person has exactly one relation. The model is built
        // without a database argument, so this tree is made the active one first.
        ClsTestStamboom ander;
        actieveDatabase.store(&ander.db);
        const quint32 a = ander.persoon("Jan", "Smit"), b = ander.persoon("Marie", "Bos");
        ander.relatie(a, b, [&](ClsRelatieRecord &r) {
            r.zetRelatievorm(g.vorm);
            // All three places are filled for every form, so an entry that is absent was dropped
            // by the form and not for lack of data.
            r.ondertrouwPlaats = r.kerkelijkPlaats = r.scheidingPlaats = 1;
        });
        const G::Naamgever andereNaam = [&](quint32 id) {
            return ander.db.naamVanPersoon(ander.db.geefPersoon(id), 4, false);
        };
        const auto uit = G::ingangen(ClsPersoonHoofdvenster(a, true), andereNaam);
        std::vector<qint32> codes;
        // Starts at 2 to skip the person and birth entries, which come before the relation
        // entries.
        for (std::size_t i = 2; i < uit.size(); ++i)
            codes.push_back(uit[i].code);
        EXPECT_EQ(codes, g.codes) << g.vorm;
        ASSERT_GT(uit.size(), 2u);
        EXPECT_EQ(uit[2].tekst, g.eerste);
    }
    // The trees of the loop are gone by now, so the active database goes back to the fixture's
    // own.
    actieveDatabase.store(&db);
}

TEST_F(MateriaalRegels, HerstelVanVerouderdeGebeurtenissen) {
    const quint32 relatie = boom.relatie(jan, marie, [](ClsRelatieRecord &r) { r.ondertrouwPlaats = 3; });
    boom.wijzig(jan, [](ClsPersoonRecord &r) {
        r.doopPlaats = 5;
        r.zetVlag(ePersoonVlag::Overleden, true);
    });
    for (const char *n : {"doop.jpg", "dood.jpg", "ondertrouw.jpg", "persoon.jpg"})
        db.koppelBestand(bestand(n), quint32(laad(jan).materiaal.size()), jan, false);
    // Takes the stored join of a row and writes it back with another event. The file is found
    // through a fresh load, so the row index refers to the current order.
    const auto zetGebeurtenis = [&](qint32 rij, qint32 code, quint32 id) {
        ClsMateriaalJoinRecord k = join(jan, laad(jan).materiaal[size_t(rij)].id);
        k.gebeurteniscode = code;
        k.gebeurtenisId = qint32(id);
        ASSERT_TRUE(db.materiaalkoppelingen.wijzigJoinrecord(k));
    };
    zetGebeurtenis(0, G::Doop, jan);
    zetGebeurtenis(1, G::Overlijden, jan);
    zetGebeurtenis(2, G::Ondertrouw, relatie);
    // The fourth file keeps its person event throughout, to show that the repair leaves a valid
    // event alone.
    EXPECT_EQ(G::corrigeer(db, laad(jan)), 0); // every event has its data

    boom.wijzig(jan, [](ClsPersoonRecord &r) {
        r.doopPlaats = 0;
        r.zetVlag(ePersoonVlag::Overleden, false);
    });
    ClsRelatieRecord r(0);
    db.leesRelatie(relatie, r, false);
    // The banns place stays filled, but form 2 offers no entry for banns, so the event of the
    // third file no longer fits the relation.
    r.zetRelatievorm(quint16(2));
    ASSERT_TRUE(db.schrijfRelatie(r, false));
    const QByteArray voor = joinbestand();
    ClsPersoonHoofdvenster &m = laad(jan);
    // Counts the repaired files: baptism falls back to birth, death to the person, and banns to
    // the relation under the same relation id.
    EXPECT_EQ(G::corrigeer(db, m), 3);
    EXPECT_NE(joinbestand(), voor);
    const struct {
        qint32 code;
        quint32 id;
    } verwacht[] = {{G::Geboorte, jan}, {G::Persoon, jan}, {G::Relatie, relatie}, {G::Persoon, jan}};
    for (std::size_t i = 0; i < 4; ++i) {
        // The loaded model must be corrected along with the stored records, otherwise the window
        // would go on showing the old events.
        EXPECT_EQ(m.materiaal[i].gebeurtenis, verwacht[i].code) << i;
        EXPECT_EQ(join(jan, m.materiaal[i].id).gebeurteniscode, verwacht[i].code) << i;
        EXPECT_EQ(join(jan, m.materiaal[i].id).gebeurtenisId, qint32(verwacht[i].id)) << i;
    }
    // Baptism data again: the file stays with the birth.
    boom.wijzig(jan, [](ClsPersoonRecord &p) { p.doopPlaats = 5; });
    // The repair works one way: the stored event is now birth, which is valid, and nothing
    // remembers that it once was baptism.
    EXPECT_EQ(G::corrigeer(db, laad(jan)), 0);
    EXPECT_EQ(join(jan, laad(jan).materiaal[0].id).gebeurteniscode, G::Geboorte);
}
