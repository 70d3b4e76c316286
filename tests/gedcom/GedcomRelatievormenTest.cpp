// A couple's marriage is written as the relation's form says: a MARR the file has comes back as a
// MARR whatever it carries, a family without any relation event and a couple left at "not given"
// get none, a couple set to "huwelijk" gets one; and a FACT of GEDCOM 5.5.1 carries its TYPE.
#include "GedcomDump.h"
#include "GedcomExportBoom.h"
#include "GedcomProef.h"
#include "GedcomRondgang.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendel.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
const QString paar = u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 FAMS @F1@\n"
                     u"0 @I2@ INDI\n1 NAME Marie /Bos/\n1 SEX F\n1 FAMS @F1@\n"
                     u"0 @I3@ INDI\n1 NAME Kees /Smit/\n1 SEX M\n1 FAMC @F1@\n"
                     u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"_qs;

// The relation of the first partner link in the tree; form 0xFFFF when there is none.
ClsRelatieRecord relatie(ClsDatabase &db) {
    ClsRelatieRecord r;
    r.zetRelatievorm(quint16(0xFFFF));
    for (quint32 i = 0; i < db.koppelingen.aantal(); ++i)
        if (db.koppelingen.geefRecord(i)->KoppelingRol == 1) {
            db.leesRelatie(db.koppelingen.geefRecord(i)->relatieId, r, false);
            break;
        }
    return r;
}

using nsGedcomRondgang::exporteer;
using nsGedcomRondgang::lees;
using nsGedcomRondgang::leesTerug;
using nsGedcomRondgang::metGezinsvolgorde;
using nsGedcomRondgang::rondgang;
using nsGedcomRondgang::ClsRondgang;

// The tree read back and written again as the first export was written (the header in test
// mode): the same bytes but for the family ids.
void zelfdeExport(ClsGedcomProef &terug, const QString &geschreven) {
    nsKwendel::testmodusActief = true;
    EXPECT_EQ(metGezinsvolgorde(exporteer(terug)).toStdString(), metGezinsvolgorde(geschreven).toStdString());
}
} // namespace

// Each small file read, written, read back into the same tree, and written again with the same
// bytes but for the family ids, which the import draws anew.
TEST(GedcomRelatievormen, TabelVanKleineBestanden) {
    const struct {
        const char *naam;
        QString fam; // the lines after the FAM record's partners and child
        quint16 vorm;
        QStringList geschreven;     // parts of the export, one or more whole lines each
        QStringList nietGeschreven; // parts that must not be in it
    } gevallen[] = {
        {"MARR Y", u"1 MARR Y\n"_qs, 0, {u"1 WIFE @I2@\r\n1 MARR\r\n2 TYPE civil\r\n1 CHIL"_qs}, {}},
        {"MARR met alleen TYPE",
         u"1 MARR\n2 TYPE civil\n"_qs,
         0,
         {u"1 MARR\r\n2 TYPE civil\r\n1 CHIL"_qs},
         {}},
        {"MARR met alleen een kerkelijke TYPE", u"1 MARR\n2 TYPE religious\n"_qs, 0, {u"1 MARR\r\n"_qs}, {}},
        {"MARR met alleen NOTE",
         u"1 MARR\n2 NOTE Op het stadhuis\n"_qs,
         0,
         {u"1 MARR\r\n2 TYPE civil\r\n2 NOTE @N"_qs},
         {}},
        {"MARR met alleen AGE", u"1 MARR\n2 HUSB\n3 AGE 25\n"_qs, 0, {u"1 MARR\r\n2 TYPE civil\r\n"_qs}, {}},
        {"gezin met kinderen zonder gebeurtenis", QString(), 5, {u"1 WIFE @I2@\r\n1 CHIL"_qs}, {u"MARR"_qs}},
        {"gezin met alleen een notitie",
         u"1 NOTE Samen op de boerderij\n"_qs,
         5,
         {u"1 WIFE @I2@\r\n1 NOTE @N"_qs},
         {u"MARR"_qs}},
        {"alleen ondertrouw",
         u"1 MARB\n2 DATE 1 APR 1900\n"_qs,
         0,
         {u"1 MARL\r\n2 DATE 1 APR 1900\r\n"_qs},
         {u"MARR"_qs}},
        {"alleen een scheiding",
         u"1 DIV Y\n"_qs,
         0,
         {u"1 MARR\r\n2 TYPE civil\r\n1 DIV\r\n2 TYPE uitgesproken\r\n"_qs},
         {}},
        {"vorm in de FAM zelf", u"1 TYPE partners\n"_qs, 2, {u"1 MARR\r\n2 TYPE partners\r\n"_qs}, {}},
        // What the writer made of a couple left at "not given" reads back as that form, without MARR.
        {"MARR van een niet gegeven vorm", u"1 MARR\n2 TYPE not given\n"_qs, 5, {}, {u"MARR"_qs}},
        {"MARR van een niet gegeven vorm met datum",
         u"1 MARR\n2 TYPE not given\n2 DATE 1900\n"_qs,
         5,
         {u"1 MARR\r\n2 TYPE not given\r\n2 DATE 1900\r\n"_qs},
         {}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto proef = lees(paar + g.fam);
        // Only the lines the import does not read are reported (an AGE), nothing else.
        QStringList fouten = proef->ontvangen.fouten();
        fouten.removeIf([](const QString &f) { return f.endsWith(u" wordt niet ondersteund"_qs); });
        ASSERT_EQ(fouten, QStringList());
        EXPECT_EQ(relatie(proef->boom).relatievorm(), g.vorm);
        const ClsRondgang r = rondgang(*proef, g.geschreven, g.nietGeschreven);
        zelfdeExport(*r.terug, r.geschreven);
    }
    nsKwendel::testmodusActief = false;
}

// Couples made in the program: the link dialog leaves a new couple at "not given", which gets no
// MARR; one the user set to "huwelijk" gets it, also without any date, place or source.
TEST(GedcomRelatievormen, PaarUitHetProgramma) {
    for (const bool huwelijk : {false, true}) {
        SCOPED_TRACE(huwelijk ? "huwelijk" : "niet gegeven");
        nsGedcomExportBoom::standaardInstellingen();
        ClsTestStamboom boom;
        const quint32 jan = boom.persoon(u"Jan"_qs, u"Smit"_qs), marie = boom.persoon(u"Marie"_qs, u"Bos"_qs);
        // Made on a known day: a person without one gets the import's own moment when read back.
        for (const quint32 id : {jan, marie})
            boom.wijzig(id, [&](ClsPersoonRecord &r) {
                r.geslacht = id == jan ? 1 : 0;
                r.aanmaakDatum = ClsDatum::vanDagMaandJaar(1, 2, 2020);
            });
        ClsPersoonNieuw nieuw;
        nieuw.persoon = boom.db.geefPersoon(marie);
        nieuw.soort = 5;
        boom.db.voegPartnerToe(nieuw, 0, jan, 1, 0);
        ClsRelatieRecord r = relatie(boom.db);
        ASSERT_EQ(r.relatievorm(), 5);
        if (huwelijk) {
            // As the relation's properties write the form the user chose.
            r.zetRelatievorm(eRelatievorm::Huwelijk);
            boom.db.schrijfRelatie(r, true);
        }
        const QString geschreven = QString::fromUtf8(nsGedcomExportBoom::exporteer(boom));
        actieveDatabase = nullptr;
        EXPECT_EQ(geschreven.contains(u"1 MARR\r\n2 TYPE civil\r\n"_qs), huwelijk)
            << geschreven.toStdString();
        EXPECT_FALSE(geschreven.contains(u"not given"_qs)) << geschreven.toStdString();
        auto terug = leesTerug(geschreven);
        EXPECT_EQ(relatie(terug->boom).relatievorm(), huwelijk ? 0 : 5);
        zelfdeExport(*terug, geschreven);
    }
    nsKwendel::testmodusActief = false;
}

// A file like those of royal houses: marriages with their dates, couples of whom only the divorce
// is known, a couple with a child and no event, and a mother alone. The marriages and the
// divorce-only couples each keep their MARR; the others get none.
TEST(GedcomRelatievormen, HuwelijkenEnScheidingenBlijven) {
    nsGedcomExportBoom::standaardInstellingen();
    nsEigenschappen::referentiepersoon = 0;
    ClsGedcomProef eerste;
    eerste.zetBestand(QStringLiteral(KWENDEL_GEDCOM_FIXTURES "/relatievormen/huwelijken-en-scheidingen.ged"));
    eerste.voerUit();
    ASSERT_EQ(eerste.ontvangen.fouten(), QStringList());
    const QString geschreven = exporteer(eerste);
    EXPECT_EQ(geschreven.count(u"\r\n1 MARR\r\n"_qs), 3 + 2) << geschreven.toStdString();
    EXPECT_EQ(geschreven.count(u"\r\n1 DIV\r\n"_qs), 3);
    EXPECT_TRUE(geschreven.contains(u"1 HUSB @I7@\r\n1 WIFE @I8@\r\n1 CHIL @I9@\r\n0 "_qs))
        << geschreven.toStdString();
    EXPECT_TRUE(
        geschreven.contains(u"1 MARR\r\n2 TYPE civil\r\n2 DATE 18 JUN 1839\r\n2 PLAC Stuttgart\r\n"_qs));
    auto terug = leesTerug(geschreven);
    EXPECT_EQ(ClsGedcomDump(terug->boom).maak(), ClsGedcomDump(eerste.boom).maak());
    zelfdeExport(*terug, geschreven);
    nsKwendel::testmodusActief = false;
}

// GEDCOM 5.5.1 wants a TYPE under every FACT: a fact of a category gets its category there; 5.5
// keeps its EVEN with the category as TYPE.
TEST(GedcomRelatievormen, FeitVan551MetType) {
    for (const bool as551 : {true, false}) {
        SCOPED_TRACE(as551 ? "5.5.1" : "5.5");
        auto proef = lees(u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 EVEN\n2 TYPE Militaire dienst\n2 DATE 1940\n"
                          u"1 EVEN Burgemeester\n2 TYPE functie\n"_qs);
        nsInstellingen::PreferencesGedcom::ExportAs551 = as551;
        const QString geschreven = exporteer(*proef);
        if (as551) {
            EXPECT_TRUE(geschreven.contains(
                u"1 FACT Militaire dienst\r\n2 TYPE Militaire dienst\r\n2 DATE 1940\r\n"_qs))
                << geschreven.toStdString();
            EXPECT_TRUE(geschreven.contains(u"1 FACT Burgemeester\r\n2 TYPE functie\r\n"_qs));
        } else {
            EXPECT_TRUE(geschreven.contains(u"1 EVEN\r\n2 TYPE Militaire dienst\r\n2 DATE 1940\r\n"_qs))
                << geschreven.toStdString();
        }
        auto terug = leesTerug(geschreven);
        EXPECT_EQ(ClsGedcomDump(terug->boom).maak(), ClsGedcomDump(proef->boom).maak());
        zelfdeExport(*terug, geschreven);
    }
    nsGedcomExportBoom::standaardInstellingen();
    nsKwendel::testmodusActief = false;
}
