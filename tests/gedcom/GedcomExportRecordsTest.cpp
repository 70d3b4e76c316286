// Single records of the writer: branches of the INDI record and forms of the FAM record that the
// fixture tree leaves out, each written alone into memory.
#include "GedcomExportBoom.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendel.h"
#include "gedcom/ClsGedcomExport.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>

namespace {
namespace G = nsInstellingen::PreferencesGedcom;

// Writes single INDI and FAM records into a memory buffer and compares the text line by line with
// what is expected. A test fills a record in the fixture's own tree through a callback, changes a
// global export setting where the case needs one, and then lets a fresh writer put out just that
// record. The settings and the active database are process-wide, so the fixture sets them up
// before each test and puts them back afterwards. The writer's output has to be complete once the
// writer is destroyed, because the buffer is only read after that.
class GedcomExportRecords : public ::testing::Test {
protected:
    GedcomExportRecords() {
        nsGedcomExportBoom::standaardInstellingen();
        // boom is a member, so it is already constructed when this body runs and the global can
        // point into it.
        actieveDatabase = &boom.db;
    }
    ~GedcomExportRecords() override {
        nsGedcomExportBoom::standaardInstellingen();
        nsKwendel::testmodusActief = false;
        // This body runs before boom is destroyed, so the global is cleared while the tree still
        // exists and does not dangle into the next test.
        actieveDatabase = nullptr;
    }
    // What the writer gives, in UTF-8 without mark, with every listed person in the export.
    std::string geschreven(const std::function<void(ClsGedcomExport &)> &schrijf) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner block ends the writer's life before bytes is read; nothing here empties
            // its buffer explicitly.
            ClsGedcomExport uit(&buffer);
            uit.zetKarakterset(4);
            for (quint32 i = 0; i < boom.db.personenlijst.aantal(); ++i)
                uit.personen.push_back(*boom.db.personenlijst[i]);
            schrijf(uit);
        }
        return bytes.toStdString();
    }
    // The INDI record without its head, name and creation lines.
    std::string persoon(quint32 id) {
        std::string s =
            geschreven([&](ClsGedcomExport &uit) { uit.schrijfPersoon(boom.db.geefPersoon(id)); });
        const std::string kop =
            "0 @I" + std::to_string(id) + "@ INDI\r\n1 RIN " + std::to_string(id) + "\r\n";
        // rfind from position 0 can only match at the very start, which makes this a starts-with
        // check.
        EXPECT_EQ(s.rfind(kop, 0), 0u) << s;
        s = s.substr(kop.size());
        // Only the level 1 line is dropped. Level 2 lines below NAME stay, and the sort-as case
        // relies on that to see its _NAMEPREFAS line.
        s = s.substr(s.find("\r\n") + 2); // the NAME line
        const std::string nieuw = "1 _NEW\r\n2 TYPE 3\r\n";
        // The size test comes first because the subtraction is unsigned and would wrap around for
        // a record shorter than the tail.
        if (s.size() >= nieuw.size() && s.compare(s.size() - nieuw.size(), nieuw.size(), nieuw) == 0)
            s.resize(s.size() - nieuw.size());
        return s;
    }
    quint32 tekst(ClsBestandMetTekstrecords &tabel, const char16_t *t) {
        return ClsTestStamboom::tekst(tabel, QString::fromUtf16(t));
    }
    // GoogleTest builds a new fixture for each TEST_F, so person numbers start over and a test can
    // count on @I1@ and @I2@.
    ClsTestStamboom boom;
};
} // namespace

// All cases share one tree and add a person each, so the id rises per case; persoon() therefore
// builds the expected head from the id.
TEST_F(GedcomExportRecords, PersoonTakken) {
    ClsDatabase &db = boom.db;
    const struct {
        const char *naam;
        std::function<void(ClsPersoonRecord &)> vul;
        std::function<void()> instelling;
        std::string regels;
    } gevallen[] = {
        {"burial place and death note, not deceased",
         [&](ClsPersoonRecord &r) {
             // No DEAT is expected here, so the note on the death has to move to the burial, the
             // event that does get written.
             r.begrafenisPlaats = tekst(db.plaatsen, u"Ede");
             r.overlijdensNotitie = tekst(db.notities, u"n");
         },
         {},
         "1 BURI\r\n2 PLAC Ede\r\n2 NOTE @N1@\r\n"},
        {"birth note with the baptism",
         [&](ClsPersoonRecord &r) {
             // Likewise without a BIRT: the birth note ends up under CHR.
             r.doopDatum = ClsDatum::vanDagMaandJaar(1, 2, 1900);
             r.geboorteNotitie = tekst(db.notities, u"n");
         },
         {},
         "1 CHR\r\n2 DATE 1 FEB 1900\r\n2 NOTE @N1@\r\n"},
        {"disposal kind above 5",
         [&](ClsPersoonRecord &r) {
             r.lijkbezorging = 7;
             // Day 33 and month 14 do not exist in the calendar; the expected DATE keeps the year
             // alone.
             r.begrafenisDatum = ClsDatum::vanDagMaandJaar(33, 14, 1950);
         },
         {},
         "1 _KWENDEL_ONB\r\n2 DATE 1950\r\n"},
        {"private kind without private tags",
         [&](ClsPersoonRecord &r) {
             // With non-standard tags switched off, kind 2 has to come out as a plain EVEN whose
             // TYPE spells out the meaning.
             r.lijkbezorging = 2;
             r.begrafenisDatum = ClsDatum::vanDagMaandJaar(33, 14, 1950);
         },
         [] { G::ExportNonStandardTags = false; },
         "1 EVEN\r\n2 TYPE ter beschikking aan de wetenschap gesteld\r\n2 DATE 1950\r\n"},
        {"deceased without details in 5.5.1",
         [&](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Overleden, true); },
         [] { G::ExportAs551 = true; }, "1 DEAT Y\r\n"},
        {"particle sort-as without SPFX",
         [&](ClsPersoonRecord &r) {
             r.tussenvoegsel = tekst(db.tussenvoegsels, u"van");
             // The sort text is a record of its own in the same table, linked to the particle.
             // With UseSpfx off no SPFX line may appear, yet the sort text still does.
             EXPECT_TRUE(
                 db.tussenvoegsels.zetSorteerAls(r.tussenvoegsel, tekst(db.tussenvoegsels, u"Van"), true));
         },
         [] { G::UseSpfx = false; }, "2 _NAMEPREFAS Van\r\n"},
        {"a protected sort-as text",
         [&](ClsPersoonRecord &r) {
             // The expected text is empty: a sort-as value in this form must not reach the export
             // at all.
             EXPECT_TRUE(db.achternamen.zetSorteerAls(r.achternaam, tekst(db.achternamen, u"[*x*]"), true));
         },
         {},
         ""},
    };
    for (const auto &g : gevallen) {
        // Resetting comes before g.instelling, otherwise a setting switched by one case would leak
        // into the next.
        nsGedcomExportBoom::standaardInstellingen();
        const quint32 id = boom.persoon(u"Jan"_qs, u"Dam"_qs);
        boom.wijzig(id, g.vul);
        // Cases given as {} hold an empty std::function, and calling that would throw.
        if (g.instelling)
            g.instelling();
        EXPECT_EQ(persoon(id), g.regels) << g.naam;
    }
}

TEST_F(GedcomExportRecords, NaamMetApostrof) {
    const quint32 id = boom.persoon(u"Jan"_qs, u"Ancona"_qs, u"d'"_qs);
    // Uses geschreven() directly, because persoon() cuts off the NAME line this test is about. The
    // particle d' joins the surname without a blank and is repeated in SPFX.
    const std::string s =
        geschreven([&](ClsGedcomExport &uit) { uit.schrijfPersoon(boom.db.geefPersoon(id)); });
    EXPECT_NE(s.find("1 NAME Jan/d'Ancona/\r\n2 SPFX d'\r\n"), std::string::npos) << s;
}

TEST_F(GedcomExportRecords, FamilieVormen) {
    ClsDatabase &db = boom.db;
    // The order matters: the man becomes person 1 and the woman person 2, and the expected HUSB
    // and WIFE lines have those numbers fixed.
    const quint32 man = boom.persoon(u"Jan"_qs, u"Dam"_qs), vrouw = boom.persoon(u"Mies"_qs, u"Dam"_qs);
    const struct {
        const char *naam;
        std::function<void(ClsRelatieRecord &)> vul;
        std::string regels;
    } gevallen[] = {
        {"banns and church wedding, no civil data",
         [&](ClsRelatieRecord &r) {
             r.ondertrouwPlaats = tekst(db.plaatsen, u"Ede");
             r.kerkelijkDatum = ClsDatum::vanDagMaandJaar(2, 3, 1901);
             r.notitie = tekst(db.notities, u"n");
         },
         "1 MARL\r\n2 PLAC Ede\r\n1 MARR\r\n2 TYPE religious\r\n2 DATE 2 MAR 1901\r\n2 NOTE @N1@\r\n"},
        {"no relation", [](ClsRelatieRecord &r) { r.zetRelatievorm(eRelatievorm::GeenRelatie); },
         "1 MARR\r\n2 TYPE none\r\n"},
        {"registered partnership, its ending registered",
         [&](ClsRelatieRecord &r) {
             r.zetRelatievorm(eRelatievorm::GeregistreerdPartnerschap);
             r.ondertrouwPlaats = tekst(db.plaatsen, u"Ede"); // banns only belong to a marriage
             r.zetScheidingstype(2);
             r.scheidingPlaats = tekst(db.plaatsen, u"Ede");
             r.scheidingBron = tekst(db.bronnen, u"Akte");
         },
         "1 MARR\r\n2 TYPE registered\r\n1 DIV\r\n2 TYPE geregistreerd\r\n2 PLAC Ede\r\n2 SOUR @S1@\r\n"},
    };
    quint32 relatieId = 200;
    for (const auto &g : gevallen) {
        // Raised before use, so the cases get 201, 202 and 203; the checks after the loop use 201
        // as an existing relation and 999 as a missing one.
        ++relatieId;
        boom.relatie(man, vrouw, [&](ClsRelatieRecord &r) {
            r.relatieId = relatieId;
            g.vul(r);
        });
        const std::string kop =
            "0 @F" + std::to_string(relatieId) + "@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n";
        // The last argument is 0 here and gives no _QUAY line; the call below with 2 gives "2
        // _QUAY 2" under the partners.
        EXPECT_EQ(geschreven([&](ClsGedcomExport &uit) {
                      EXPECT_TRUE(uit.schrijfFamilie(man, vrouw, relatieId, 0));
                  }),
                  kop + g.regels)
            << g.naam;
    }
    // Without a relation record, or with one partner, only the partners.
    EXPECT_EQ(geschreven([&](ClsGedcomExport &uit) { uit.schrijfFamilie(man, vrouw, 999, 2); }),
              "0 @F999@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n2 _QUAY 2\r\n");
    // Relation 201 does hold banns and a church wedding, but with partner 0 none of its events are
    // written.
    EXPECT_EQ(geschreven([&](ClsGedcomExport &uit) { uit.schrijfFamilie(0, vrouw, 201, 0); }),
              "0 @F201@ FAM\r\n1 WIFE @I2@\r\n");
    // With both partners 0 there is nothing to write: the result is false and the output stays
    // empty.
    EXPECT_EQ(geschreven([&](ClsGedcomExport &uit) { EXPECT_FALSE(uit.schrijfFamilie(0, 0, 201, 0)); }), "");
}
