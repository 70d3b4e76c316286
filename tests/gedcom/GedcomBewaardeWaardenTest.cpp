// What the tree and the file say and the import or export used to drop: the registrations of the
// birth and death records, the value of a fact whose category keeps no text for it, an EVEN without
// TYPE, each further citation once, the kind of an undated marriage, an interpreted date and a
// Julian one. Each small file is read, written, read back into the same tree and written again.
#include "GedcomDump.h"
#include "GedcomExportBoom.h"
#include "GedcomProef.h"
#include "GedcomRondgang.h"

#include "foundation/nsKwendel.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
QString persoon(const char *regels) {
    return u"0 @I1@ INDI\n1 NAME Jan /Smit/\n"_qs + QString::fromUtf8(regels);
}

QString getrouwd(const char *regels) {
    return u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Marie /Bos/\n1 SEX F\n"
           u"1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"_qs +
           QString::fromUtf8(regels);
}

ClsFeitRecord enigFeit(ClsDatabase &db) {
    std::vector<ClsFeitRecord> feiten;
    db.leesFeiten(1, 1, feiten);
    EXPECT_EQ(feiten.size(), 1u);
    return feiten.empty() ? ClsFeitRecord() : feiten[0];
}

ClsRelatieRecord enigeRelatie(ClsDatabase &db) {
    ClsRelatieRecord r;
    EXPECT_EQ(db.relatieIndex.aantal(), 1u);
    if (db.relatieIndex.aantal() == 1)
        db.relaties.leesRecord(r, db.relatieIndex.geefRecord(0)->recordnummer);
    return r;
}

struct Geval {
    const char *naam;
    QString records;
    QStringList geschreven;                           // parts of the export, whole lines each
    QStringList nietGeschreven;                       // parts that must not be in it
    QString melding;                                  // a normal log line that must be there, if any
    std::function<void(ClsDatabase &)> controle = {}; // what the imported tree holds
};

using nsGedcomRondgang::exporteer;
using nsGedcomRondgang::leesTerug;
using nsGedcomRondgang::metGezinsvolgorde;
} // namespace

TEST(GedcomBewaardeWaarden, TabelVanKleineBestanden) {
    const Geval gevallen[] = {
        {"aangiften met datum en bron",
         persoon("1 DEAT Y\n1 EVEN\n2 TYPE birth registration\n2 DATE 3 MAR 1901\n2 SOUR Register Delft\n"
                 "1 EVEN\n2 TYPE death registration\n2 DATE 5 JUN 1950\n2 SOUR Register Ede\n"),
         {u"1 EVEN\r\n2 TYPE birth registration\r\n2 DATE 3 MAR 1901\r\n2 SOUR @S"_qs,
          u"1 EVEN\r\n2 TYPE death registration\r\n2 DATE 5 JUN 1950\r\n2 SOUR @S"_qs},
         {},
         {},
         [](ClsDatabase &db) {
             ClsGeboorteRecord g;
             db.leesGeboorte(db.geefPersoon(1), g);
             EXPECT_EQ(g.aangifteDatum, ClsDatum::vanDagMaandJaar(3, 3, 1901).waarde());
             ClsOverlijdenRecord o;
             db.leesOverlijden(db.geefPersoon(1), o);
             EXPECT_EQ(o.aangifteDatum, ClsDatum::vanDagMaandJaar(5, 6, 1950).waarde());
         }},
        {"FACT met eigen TYPE en waarde",
         persoon("1 FACT Boer\n2 TYPE Nevenberoep\n2 DATE 1920\n"),
         {u"1 EVEN Boer\r\n2 TYPE Nevenberoep\r\n"_qs},
         {u"Waarde"_qs, u"NOTE"_qs},
         u"Waarde Boer bewaard in de notitie op regel 5"_qs,
         [](ClsDatabase &db) {
             const ClsFeitRecord f = enigFeit(db);
             EXPECT_EQ(f.soort, nsFeitsoort::Categorie);
             EXPECT_EQ(db.categorieen.geefTekst(f.waarde), u"Nevenberoep"_qs);
             EXPECT_EQ(db.notities.geefTekst(f.notitie), u"Waarde: Boer"_qs);
         }},
        {"EVEN met eigen TYPE en waarde",
         persoon("1 EVEN Kazerne Assen\n2 TYPE Militaire dienst\n2 NOTE Dienstplichtig\n"),
         {u"1 EVEN Kazerne Assen\r\n2 TYPE Militaire dienst\r\n2 NOTE @N"_qs, u"1 CONC Dienstplichtig\r\n0 "_qs},
         {u"Waarde"_qs},
         u"Waarde Kazerne Assen bewaard in de notitie op regel 5"_qs,
         [](ClsDatabase &db) {
             EXPECT_EQ(db.notities.geefTekst(enigFeit(db).notitie), u"Dienstplichtig\r\nWaarde: Kazerne Assen"_qs);
         }},
        {"EVEN met soort in TYPE houdt de waarde als tekst",
         persoon("1 EVEN Burgemeester\n2 TYPE functie\n"),
         {u"1 EVEN Burgemeester\r\n2 TYPE functie\r\n"_qs},
         {u"Waarde"_qs},
         {}},
        {"PROP zonder heerlijkheid",
         persoon("1 PROP Ter Horst\n"),
         {u"1 EVEN Ter Horst\r\n2 TYPE Bezit\r\n"_qs},
         {u"Waarde"_qs, u"NOTE"_qs},
         u"Waarde Ter Horst bewaard in de notitie op regel 5"_qs},
        {"EVEN zonder TYPE",
         persoon("1 EVEN\n2 DATE 1930\n2 PLAC Delft\n2 SOUR Krant\n"),
         {u"1 EVEN\r\n2 TYPE EVEN\r\n2 NOTE @N"_qs, u"2 DATE 1930\r\n2 SOUR @S"_qs, u"1 CONC Plaats: Delft\r\n"_qs},
         {},
         u"EVEN zonder TYPE bewaard als feit EVEN op regel 5"_qs,
         [](ClsDatabase &db) {
             const ClsFeitRecord f = enigFeit(db);
             EXPECT_EQ(db.categorieen.geefTekst(f.waarde), u"EVEN"_qs);
             EXPECT_EQ(f.begindatum, ClsDatum::vanDagMaandJaar(ClsDatum::GeenDag, ClsDatum::GeenMaand, 1930).waarde());
             EXPECT_EQ(db.bronnen.geefTekst(f.bron), u"Krant"_qs);
         }},
        {"drie bronnen bij een geboorte",
         persoon("1 BIRT\n2 DATE 1 MAY 1900\n2 NOTE Thuis\n2 SOUR Doopboek\n2 SOUR Krant\n2 SOUR Brief\n"),
         {u"2 DATE 1 MAY 1900\r\n2 SOUR @S"_qs, u"1 CONC Thuis\r\n0 "_qs},
         {u"Bron geboorte"_qs},
         u"Bron Krant bewaard in de notitie op regel 9"_qs,
         [](ClsDatabase &db) {
             EXPECT_EQ(db.notities.geefTekst(db.geefPersoon(1).record.geboorteNotitie),
                       u"Thuis\r\nBron geboorte: Krant\r\nBron geboorte: Brief"_qs);
         }},
        {"kerkelijk huwelijk zonder datum",
         getrouwd("1 MARR\n2 TYPE religious\n"),
         {u"1 MARR\r\n2 TYPE religious\r\n"_qs},
         {u"2 TYPE civil"_qs},
         {},
         [](ClsDatabase &db) {
             const ClsRelatieRecord r = enigeRelatie(db);
             EXPECT_EQ(r.relatievorm(), quint16(eRelatievorm::Huwelijk));
             EXPECT_FALSE(r.kerkelijkDatum.isLeeg());
             EXPECT_TRUE(r.relatieDatum.isLeeg());
         }},
        {"burgerlijk huwelijk zonder datum",
         getrouwd("1 MARR\n2 TYPE civil\n"),
         {u"1 MARR\r\n2 TYPE civil\r\n"_qs},
         {u"2 TYPE religious"_qs},
         {}},
        {"geinterpreteerde datum",
         persoon("1 BIRT\n2 DATE INT 1800 (zomer)\n"),
         {u"2 DATE 1800\r\n"_qs, u"1 CONC Datum geboorte: INT 1800 (zomer)\r\n"_qs},
         {},
         u"Geïnterpreteerde datum INT 1800 (zomer) bewaard als in 1800 op regel 6"_qs,
         [](ClsDatabase &db) {
             EXPECT_EQ(db.geefPersoon(1).record.geboorteDatum,
                       ClsDatum::vanDagMaandJaar(ClsDatum::GeenDag, ClsDatum::GeenMaand, 1800));
         }},
        {"juliaanse datum",
         persoon("1 BIRT\n2 DATE @#DJULIAN@ 12 MAR 1637\n"),
         {u"2 DATE 22 MAR 1637\r\n"_qs, u"1 CONC Datum geboorte: @@#DJULIAN@@ 12 MAR 1637\r\n"_qs},
         {},
         {},
         [](ClsDatabase &db) {
             EXPECT_EQ(db.geefPersoon(1).record.geboorteDatum, ClsDatum::vanDagMaandJaar(22, 3, 1637));
         }},
    };
    for (const Geval &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        auto proef = nsGedcomRondgang::lees(geval.records);
        EXPECT_EQ(proef->ontvangen.fouten(), QStringList());
        if (!geval.melding.isEmpty())
            EXPECT_TRUE(proef->ontvangen.gewoon().contains(geval.melding))
                << proef->ontvangen.gewoon().join(u"\n"_qs).toStdString();
        if (geval.controle)
            geval.controle(proef->boom);
        const nsGedcomRondgang::ClsRondgang r =
            nsGedcomRondgang::rondgang(*proef, geval.geschreven, geval.nietGeschreven);
        // The program's own round trip is equal from the second export on.
        nsGedcomExportBoom::standaardInstellingen();
        const QString tweede = exporteer(*r.terug);
        auto nogmaals = leesTerug(tweede);
        nsGedcomExportBoom::standaardInstellingen();
        EXPECT_EQ(metGezinsvolgorde(exporteer(*nogmaals)).toStdString(), metGezinsvolgorde(tweede).toStdString());
    }
    nsGedcomExportBoom::standaardInstellingen();
    nsKwendel::testmodusActief = false;
}

// --- What the export writes of the tree, and a peer reads there: no note without text and no BIRT
// for it, the death registration with a death, a category's value as the line's own, the events of
// a family under its FAM. Each row with its own settings, read back equal and written again the same.
namespace {
namespace G = nsInstellingen::PreferencesGedcom;

struct Uitvoergeval {
    const char *naam;
    QString records;
    bool als551;
    QStringList geschreven;    // parts of the export, whole lines each
    QStringList nietGeschreven; // parts that must not be in it
    QStringList eenmaal;       // parts that stand in it exactly once
    std::function<void(ClsDatabase &)> controle = {};
};

void toetsUitvoer(const Uitvoergeval &g) {
    SCOPED_TRACE(g.naam);
    auto proef = nsGedcomRondgang::lees(g.records);
    EXPECT_EQ(proef->ontvangen.fouten(), QStringList());
    if (g.controle)
        g.controle(proef->boom);
    const auto instellingen = [&] {
        nsGedcomExportBoom::standaardInstellingen();
        G::ExportAs551 = g.als551;
    };
    instellingen();
    const nsGedcomRondgang::ClsRondgang r = nsGedcomRondgang::rondgang(*proef, g.geschreven, g.nietGeschreven);
    for (const QString &deel : g.eenmaal)
        EXPECT_EQ(r.geschreven.count(deel), 1) << deel.toStdString() << "\n" << r.geschreven.toStdString();
    instellingen();
    const QString tweede = exporteer(*r.terug);
    auto nogmaals = leesTerug(tweede);
    instellingen();
    EXPECT_EQ(metGezinsvolgorde(exporteer(*nogmaals)).toStdString(), metGezinsvolgorde(tweede).toStdString());
}

QString persoonNotitie(ClsDatabase &db, quint32 ClsPersoonRecord::*veld) {
    return db.notities.geefTekst(db.geefPersoon(1).record.*veld);
}
} // namespace

TEST(GedcomBewaardeWaarden, WatDeBoomHoudtEnEenAnderLeest) {
    const Uitvoergeval gevallen[] = {
        {"aangifte met twee bronnen zonder geboorte",
         persoon("1 EVEN\n2 TYPE birth registration\n2 DATE 3 MAR 1901\n2 SOUR Register Delft\n2 SOUR Krant\n"),
         false,
         {u"1 EVEN\r\n2 TYPE birth registration\r\n2 DATE 3 MAR 1901\r\n2 SOUR @S1@\r\n2 SOUR @S2@\r\n1 _NEW"_qs},
         {u"1 BIRT"_qs, u"NOTE"_qs},
         {},
         [](ClsDatabase &db) {
             EXPECT_EQ(persoonNotitie(db, &ClsPersoonRecord::geboorteNotitie), u"Bron aangifte geboorte: Krant"_qs);
         }},
        {"overlijden, aangifte, begrafenis en feit met elk twee bronnen",
         persoon("1 DEAT\n2 DATE 1950\n2 SOUR Akte\n2 SOUR Krant\n1 EVEN\n2 TYPE death registration\n"
                 "2 SOUR Register\n2 SOUR Brief\n1 BURI\n2 PLAC Ede\n2 SOUR Graf\n2 SOUR Steen\n"
                 "1 OCCU Smid\n2 SOUR Gilde\n2 SOUR Rol\n"),
         false,
         {u"1 DEAT\r\n2 DATE 1950\r\n2 SOUR @S1@\r\n2 SOUR @S2@\r\n1 EVEN\r\n2 TYPE death registration\r\n"
          u"2 SOUR @S3@\r\n2 SOUR @S4@\r\n1 BURI\r\n2 PLAC Ede\r\n2 SOUR @S5@\r\n2 SOUR @S6@\r\n"_qs,
          u"1 OCCU Smid\r\n2 SOUR @S7@\r\n2 SOUR @S8@\r\n"_qs},
         {u"NOTE"_qs},
         {}},
        {"overlijdensaangifte zonder overlijden",
         persoon("1 EVEN\n2 TYPE death registration\n2 DATE 5 JUN 1950\n2 SOUR Register Ede\n"),
         true,
         {u"1 DEAT Y\r\n1 EVEN\r\n2 TYPE death registration\r\n2 DATE 5 JUN 1950\r\n2 SOUR @S1@\r\n"_qs},
         {},
         {},
         [](ClsDatabase &db) {
             EXPECT_TRUE(db.geefPersoon(1).record.isOverleden());
             ClsOverlijdenRecord o;
             db.leesOverlijden(db.geefPersoon(1), o);
             EXPECT_EQ(o.aangifteDatum, ClsDatum::vanDagMaandJaar(5, 6, 1950).waarde());
             EXPECT_EQ(db.bronnen.geefTekst(o.aangifteBron), u"Register Ede"_qs);
         }},
        {"FACT met eigen waarde in 5.5.1",
         persoon("1 FACT Boer op de Hoeve\n2 TYPE Nevenberoep\n2 DATE 1920\n"),
         true,
         {u"1 FACT Boer op de Hoeve\r\n2 TYPE Nevenberoep\r\n2 DATE 1920\r\n"_qs},
         {u"Waarde"_qs, u"NOTE"_qs},
         {},
         [](ClsDatabase &db) { EXPECT_EQ(db.notities.geefTekst(enigFeit(db).notitie), u"Waarde: Boer op de Hoeve"_qs); }},
        {"waarde die zelf met Waarde begint, met notitie en bronnen",
         persoon("1 FACT Waarde: 5 gulden\n2 TYPE Schatting\n2 NOTE Volgens de akte\n2 SOUR Akte\n2 SOUR Kohier\n"),
         true,
         {u"1 FACT 5 gulden\r\n2 TYPE Schatting\r\n2 NOTE @N"_qs, u"2 SOUR @S1@\r\n2 SOUR @S2@\r\n"_qs,
          u"1 CONC Volgens de akte\r\n0 "_qs},
         {u"Waarde"_qs, u"Bron"_qs},
         {},
         [](ClsDatabase &db) {
             EXPECT_EQ(db.notities.geefTekst(enigFeit(db).notitie),
                       u"Volgens de akte\r\nBron: Kohier\r\nWaarde: 5 gulden"_qs);
         }},
        {"gebeurtenissen van een gezin",
         getrouwd("1 MARR\n2 DATE 1905\n1 EVEN Boerderij De Hoeve\n2 TYPE Verhuizing\n2 DATE 1910\n"
                  "2 SOUR Register\n1 EVEN\n2 DATE 1912\n1 EVEN Burgemeester\n2 TYPE functie\n"),
         true,
         // After the couple's own events; what a TYPE word of a kind names stays with each partner.
         {u"2 DATE 1905\r\n1 EVEN"_qs,
          u"1 EVEN Boerderij De Hoeve\r\n2 TYPE Verhuizing\r\n2 DATE 1910\r\n2 SOUR @S1@\r\n"_qs,
          u"1 EVEN\r\n2 TYPE EVEN\r\n2 DATE 1912\r\n"_qs, u"1 FACT Burgemeester\r\n2 TYPE functie\r\n"_qs},
         {u"Waarde"_qs},
         {u"TYPE Verhuizing"_qs, u"TYPE EVEN"_qs, u"0 @F"_qs},
         [](ClsDatabase &db) {
             for (const quint32 partner : {1u, 2u}) {
                 std::vector<ClsFeitRecord> feiten;
                 db.leesFeiten(partner, 1, feiten);
                 EXPECT_EQ(feiten.size(), 3u);
             }
         }},
    };
    for (const Uitvoergeval &geval : gevallen)
        toetsUitvoer(geval);
    nsGedcomExportBoom::standaardInstellingen();
    nsKwendel::testmodusActief = false;
}

// The birth's three citations give three SOUR lines under BIRT, none of them in the note as well.
TEST(GedcomBewaardeWaarden, ElkeBronEenKeer) {
    auto proef = nsGedcomRondgang::lees(persoon("1 BIRT\n2 SOUR Doopboek\n2 SOUR Krant\n2 SOUR Brief\n"));
    const QString geschreven = exporteer(*proef);
    const qsizetype begin = geschreven.indexOf(u"1 BIRT\r\n"_qs);
    ASSERT_GE(begin, 0);
    const QString geboorte = geschreven.mid(begin, geschreven.indexOf(u"\r\n1 "_qs, begin + 1) - begin);
    EXPECT_EQ(geboorte.count(u"\r\n2 SOUR @S"_qs), 3) << geschreven.toStdString();
    EXPECT_FALSE(geschreven.contains(u"Bron"_qs)) << geschreven.toStdString();
    nsGedcomExportBoom::standaardInstellingen();
    nsKwendel::testmodusActief = false;
}

// Registrations typed into the birth and death records (as the person window keeps them) are
// written with their dates and sources and read back into the same records.
TEST(GedcomBewaardeWaarden, AangiftenUitDeGeboorteEnOverlijdensrecords) {
    nsGedcomExportBoom::standaardInstellingen();
    QByteArray bytes;
    {
        ClsTestStamboom boom;
        const quint32 jan = boom.persoon(u"Jan"_qs, u"Smit"_qs);
        boom.wijzig(jan, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Overleden, true); });
        boom.geboorte(jan, [&](ClsGeboorteRecord &g) {
            g.aangifteDatum = ClsDatum::vanDagMaandJaar(16, 3, 1900).waarde();
            g.aangifteBron = boom.db.bronnen.bewaarTekstrecord(0, u"Geboorteregister"_qs, true);
        });
        boom.overlijden(jan, [&](ClsOverlijdenRecord &o) {
            o.aangifteDatum = ClsDatum::vanDagMaandJaar(2, 1, 1971).waarde();
            o.aangifteBron = boom.db.bronnen.bewaarTekstrecord(0, u"Overlijdensregister"_qs, true);
        });
        // A tree imported before a registration marked the person deceased may hold one without
        // the flag: it is written all the same.
        boom.wijzig(jan, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Overleden, false); });
        const QString zonderVlag = QString::fromUtf8(nsGedcomExportBoom::exporteer(boom));
        EXPECT_TRUE(zonderVlag.contains(u"1 EVEN\r\n2 TYPE death registration\r\n2 DATE 2 JAN 1971\r\n2 SOUR @S"_qs))
            << zonderVlag.toStdString();
        EXPECT_FALSE(zonderVlag.contains(u"DEAT"_qs)) << zonderVlag.toStdString();
        boom.wijzig(jan, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Overleden, true); });
        bytes = nsGedcomExportBoom::exporteer(boom);
        actieveDatabase = nullptr;
    }
    const QString geschreven = QString::fromUtf8(bytes);
    EXPECT_TRUE(geschreven.contains(u"1 EVEN\r\n2 TYPE birth registration\r\n2 DATE 16 MAR 1900\r\n2 SOUR @S"_qs))
        << geschreven.toStdString();
    EXPECT_TRUE(geschreven.contains(u"1 EVEN\r\n2 TYPE death registration\r\n2 DATE 2 JAN 1971\r\n2 SOUR @S"_qs))
        << geschreven.toStdString();
    ClsGedcomProef proef;
    proef.zetBytes(bytes);
    proef.voerUit();
    ClsGeboorteRecord g;
    proef.boom.leesGeboorte(proef.persoon(1), g);
    EXPECT_EQ(g.aangifteDatum, ClsDatum::vanDagMaandJaar(16, 3, 1900).waarde());
    EXPECT_EQ(proef.boom.bronnen.geefTekst(g.aangifteBron), u"Geboorteregister"_qs);
    ClsOverlijdenRecord o;
    proef.boom.leesOverlijden(proef.persoon(1), o);
    EXPECT_EQ(o.aangifteDatum, ClsDatum::vanDagMaandJaar(2, 1, 1971).waarde());
    EXPECT_EQ(proef.boom.bronnen.geefTekst(o.aangifteBron), u"Overlijdensregister"_qs);
    nsGedcomExportBoom::standaardInstellingen();
    nsKwendel::testmodusActief = false;
}
