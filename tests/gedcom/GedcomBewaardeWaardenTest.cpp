// What the tree and the file say and the import or export used to drop: the registrations of the
// birth and death records, the value of a fact whose category keeps no text for it, an EVEN without
// TYPE, each further citation once, the kind of an undated marriage, an interpreted date and a
// Julian one. Each small file is read, written, read back into the same tree and written again.
#include "GedcomDump.h"
#include "GedcomExportBoom.h"
#include "GedcomProef.h"
#include "GedcomRondgang.h"

#include "../support/ClsSjabloonProef.h"

#include "foundation/nsKwendel.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QCalendar>
#include <QDate>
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

struct Bewaard {
    const char *naam;
    QString records;
    QStringList geschreven = {};                      // parts of the export, whole lines each
    QStringList nietGeschreven = {};                  // parts that must not be in it
    QStringList meldingen = {};                       // normal log lines that must be there
    std::function<void(ClsDatabase &)> controle = {}; // what the imported tree holds
    bool onbekendNaarNotitie = false;
    QStringList fouten = {};  // the error lines of the import, all of them
    bool als551 = false;      // exported as GEDCOM 5.5.1, else 5.5
    QStringList eenmaal = {}; // parts that stand in the export exactly once
};

// Imported, checked, exported with the parts asked, read back equal, and from the second export on
// written again byte for byte (but for the family ids the import draws).
void toetsBewaard(const Bewaard &geval) {
    SCOPED_TRACE(geval.naam);
    auto proef = nsGedcomRondgang::lees(geval.records, geval.onbekendNaarNotitie);
    EXPECT_EQ(proef->ontvangen.fouten(), geval.fouten);
    for (const QString &melding : geval.meldingen)
        EXPECT_TRUE(proef->ontvangen.gewoon().contains(melding))
            << melding.toStdString() << "\n" << proef->ontvangen.gewoon().join(u"\n"_qs).toStdString();
    if (geval.controle)
        geval.controle(proef->boom);
    const auto instellingen = [&] {
        nsGedcomExportBoom::standaardInstellingen();
        nsInstellingen::PreferencesGedcom::ExportAs551 = geval.als551;
    };
    nsInstellingen::PreferencesGedcom::ExportAs551 = geval.als551;
    const nsGedcomRondgang::ClsRondgang r = nsGedcomRondgang::rondgang(*proef, geval.geschreven, geval.nietGeschreven);
    for (const QString &deel : geval.eenmaal)
        EXPECT_EQ(r.geschreven.count(deel), 1) << deel.toStdString() << "\n" << r.geschreven.toStdString();
    instellingen();
    const QString tweede = exporteer(*r.terug);
    auto nogmaals = leesTerug(tweede);
    instellingen();
    EXPECT_EQ(metGezinsvolgorde(exporteer(*nogmaals)).toStdString(), metGezinsvolgorde(tweede).toStdString());
    nsGedcomExportBoom::standaardInstellingen();
    nsKwendel::testmodusActief = false;
}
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
         {u"1 PROP Ter Horst\r\n1 _NEW"_qs},
         {u"Waarde"_qs, u"NOTE"_qs, u"Bezit"_qs},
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
    for (const Geval &geval : gevallen)
        toetsBewaard({geval.naam, geval.records, geval.geschreven, geval.nietGeschreven,
                      geval.melding.isEmpty() ? QStringList() : QStringList{geval.melding}, geval.controle});
    nsGedcomExportBoom::standaardInstellingen();
    nsKwendel::testmodusActief = false;
}

// --- What the export writes of the tree, and a peer reads there: no note without text and no BIRT
// for it, the death registration with a death, a category's value as the line's own, the events of
// a family under its FAM. Each row with its own settings, read back equal and written again the same.
namespace {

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
    Bewaard geval{g.naam, g.records, g.geschreven, g.nietGeschreven, {}, g.controle};
    geval.als551 = g.als551;
    geval.eenmaal = g.eenmaal;
    toetsBewaard(geval);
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

// ---- Pictures of events, clean source texts, October 1582, church weddings, mixed citations.
namespace {
// The person's media links as "path:event code".
QStringList materiaalVan(ClsDatabase &db, quint32 persoon) {
    std::vector<ClsMateriaalHoofdvenster> rijen;
    db.leesMateriaalVanEigenaar(persoon, 1, rijen);
    QStringList uit;
    for (const ClsMateriaalHoofdvenster &rij : rijen)
        uit << db.materiaalteksten.geefTekst(rij.pad) + u':' + QString::number(rij.gebeurtenis);
    uit.sort();
    return uit;
}

Bewaard kerkelijkInWoorden(const char *type) {
    return {"kerkelijk huwelijk in woorden",
            getrouwd((std::string("1 MARR\n2 TYPE ") + type + "\n2 PLAC Delft\n").c_str()),
            {u"1 MARR\r\n2 TYPE religious\r\n2 PLAC Delft\r\n"_qs},
            {u"2 TYPE civil"_qs, u"Soort"_qs},
            {},
            [](ClsDatabase &db) {
                const ClsRelatieRecord r = enigeRelatie(db);
                EXPECT_EQ(db.plaatsen.geefTekst(r.kerkelijkPlaats), u"Delft"_qs);
                EXPECT_EQ(r.relatiePlaats, 0u);
            }};
}
} // namespace

TEST(GedcomBewaardeWaarden, GebeurtenisMateriaalBronnenDatumsEnHuwelijken) {
    const QString rijksarchief = u"0 @R1@ REPO\n1 NAME Rijksarchief\n"_qs;
    const Bewaard gevallen[] = {
        {"materiaal van gebeurtenissen en een feit via een OBJE-record",
         persoon("1 BIRT\n2 DATE 1900\n2 OBJE @O1@\n1 DEAT\n2 OBJE @O2@\n1 BURI\n2 DATE 1960\n2 OBJE @O3@\n"
                 "1 OCCU Smid\n2 OBJE @O4@\n"
                 "0 @O1@ OBJE\n1 FILE geboorte.jpg\n1 FORM jpg\n1 TITL Geboorteakte\n0 @O2@ OBJE\n"
                 "1 FILE overlijden.jpg\n1 FORM jpg\n0 @O3@ OBJE\n1 FILE graf.jpg\n1 FORM jpg\n"
                 "0 @O4@ OBJE\n1 FILE smidse.jpg\n1 FORM jpg\n"),
         {u"1 BIRT\r\n2 DATE 1900\r\n2 OBJE\r\n3 FILE geboorte.jpg\r\n3 FORM jpg\r\n3 TITL Geboorteakte\r\n"_qs,
          u"2 OBJE\r\n3 FILE overlijden.jpg\r\n"_qs, u"2 OBJE\r\n3 FILE graf.jpg\r\n"_qs,
          u"2 OBJE\r\n3 FILE smidse.jpg\r\n"_qs},
         {u"_OBJE"_qs},
         {},
         [](ClsDatabase &db) {
             EXPECT_EQ(materiaalVan(db, 1), (QStringList{u"geboorte.jpg:590"_qs, u"graf.jpg:592"_qs,
                                                        u"overlijden.jpg:73"_qs, u"smidse.jpg:164"_qs}));
         }},
        {"materiaal van een huwelijk via een OBJE-record",
         getrouwd("1 MARR\n2 DATE 1925\n2 OBJE @O1@\n0 @O1@ OBJE\n1 FILE trouwfoto.jpg\n1 FORM jpg\n"),
         {u"1 MARR\r\n2 TYPE civil\r\n2 DATE 1925\r\n2 OBJE\r\n3 FILE trouwfoto.jpg\r\n3 FORM jpg\r\n0 "_qs},
         {u"_OBJE"_qs, u"_PARTNER"_qs},
         {},
         [](ClsDatabase &db) {
             EXPECT_EQ(materiaalVan(db, 1), QStringList{u"trouwfoto.jpg:123"_qs});
             EXPECT_EQ(materiaalVan(db, 2), QStringList{u"trouwfoto.jpg:123"_qs});
         }},
        // The source record's own lines that the import does not read stay beside the citation
        // that read it, never in the source's text that every citation prints; its repository
        // by name.
        {"regels van een bronrecord buiten de brontekst",
         persoon("1 BIRT\n2 SOUR @S1@\n1 DEAT\n2 SOUR @S1@\n") +
             u"0 @S1@ SOUR\n1 TITL Doopboek Delft\n1 REPO @R1@\n2 CALN 123\n3 MEDI Book\n1 CHAN\n"
             u"2 DATE 31 JAN 2012\n3 TIME 16:30:39\n"_qs +
             rijksarchief,
         {u"0 @S1@ SOUR\r\n1 TITL Doopboek Delft\r\n0 "_qs, u"1 CONC REPO Rijksarchief\r\n1 CONT CALN 123\r\n"_qs},
         {u"Doopboek Delft REPO"_qs, u"@@R1@@"_qs},
         {},
         [](ClsDatabase &db) {
             const ClsPersoon jan = db.geefPersoon(1);
             ClsGeboorteRecord g;
             db.leesGeboorte(jan, g);
             EXPECT_EQ(db.bronnen.geefTekst(g.geboorteBron), u"Doopboek Delft"_qs);
             EXPECT_EQ(db.notities.geefTekst(jan.record.geboorteNotitie),
                       u"REPO Rijksarchief\r\nCALN 123\r\nMEDI Book\r\nCHAN\r\nDATE 31 JAN 2012\r\nTIME 16:30:39"_qs);
             EXPECT_EQ(jan.record.overlijdensNotitie, 0u);
         },
         true,
         {u"11 GEDCOM-tag SOUR::REPO wordt niet ondersteund"_qs, u"12 GEDCOM-tag SOUR::CALN wordt niet ondersteund"_qs,
          u"13 GEDCOM-tag SOUR::MEDI wordt niet ondersteund"_qs, u"14 GEDCOM-tag SOUR::CHAN wordt niet ondersteund"_qs,
          u"15 GEDCOM-tag SOUR::DATE wordt niet ondersteund"_qs, u"16 GEDCOM-tag SOUR::TIME wordt niet ondersteund"_qs}},
        {"dagen van oktober 1582",
         persoon("1 BIRT\n2 DATE 25 OCT 1582\n1 BAPM\n2 DATE @#DJULIAN@ 20 OCT 1582\n1 DEAT\n2 DATE 10 OCT 1582\n"),
         {u"1 BIRT\r\n2 DATE 25 OCT 1582\r\n"_qs, u"2 DATE 30 OCT 1582\r\n"_qs, u"1 DEAT\r\n2 DATE OCT 1582\r\n"_qs,
          u"Datum overlijden: 10 OCT 1582"_qs},
         {},
         {u"Datum met een dag die niet bestaat 10 OCT 1582 bewaard als in oktober 1582 op regel 10"_qs,
          u"Juliaanse datum @#DJULIAN@ 20 OCT 1582 bewaard als op 30 oktober 1582 op regel 8"_qs},
         [](ClsDatabase &db) {
             const ClsPersoonRecord r = db.geefPersoon(1).record;
             EXPECT_EQ(r.geboorteDatum, ClsDatum::vanDagMaandJaar(25, 10, 1582));
             EXPECT_EQ(r.doopDatum, ClsDatum::vanDagMaandJaar(30, 10, 1582));
             EXPECT_EQ(r.overlijdensDatum, ClsDatum::vanDagMaandJaar(ClsDatum::GeenDag, 10, 1582));
             EXPECT_EQ(db.notities.geefTekst(r.overlijdensNotitie), u"Datum overlijden: 10 OCT 1582"_qs);
         }},
        {"juliaanse schrikkeldag in 1700",
         persoon("1 BIRT\n2 DATE @#DJULIAN@ 29 FEB 1700\n"),
         {u"2 DATE 11 MAR 1700\r\n"_qs, u"1 CONC Datum geboorte: @@#DJULIAN@@ 29 FEB 1700\r\n"_qs},
         {},
         {u"Juliaanse datum @#DJULIAN@ 29 FEB 1700 bewaard als op 11 maart 1700 op regel 6"_qs},
         [](ClsDatabase &db) {
             EXPECT_EQ(db.geefPersoon(1).record.geboorteDatum, ClsDatum::vanDagMaandJaar(11, 3, 1700));
         }},
        kerkelijkInWoorden("kerkelijk"),
        kerkelijkInWoorden("Church"),
        kerkelijkInWoorden("church wedding"),
        {"huwelijk met een TYPE dat geen vorm noemt",
         getrouwd("1 MARR\n2 DATE 1900\n2 TYPE Marriage of Jan and Marie\n"),
         {u"1 MARR\r\n2 TYPE civil\r\n2 DATE 1900\r\n"_qs, u"Soort huwelijk: Marriage of Jan and Marie"_qs},
         {},
         {u"Soort Marriage of Jan and Marie bewaard in de notitie op regel 16"_qs},
         [](ClsDatabase &db) {
             const ClsRelatieRecord r = enigeRelatie(db);
             EXPECT_EQ(r.relatieDatum, ClsDatum::vanDagMaandJaar(ClsDatum::GeenDag, ClsDatum::GeenMaand, 1900));
             EXPECT_EQ(db.notities.geefTekst(r.notitie), u"Soort huwelijk: Marriage of Jan and Marie"_qs);
         }},
        {"burgerlijk en kerkelijk huwelijk zonder datum",
         getrouwd("1 MARR\n2 TYPE civil\n1 MARR\n2 TYPE religious\n"),
         {u"1 MARR\r\n2 TYPE civil\r\n1 MARR\r\n2 TYPE religious\r\n"_qs},
         {u"2 _DATE"_qs, u"civil\r\n2 DATE"_qs, u"religious\r\n2 DATE"_qs},
         {},
         [](ClsDatabase &db) {
             const ClsRelatieRecord r = enigeRelatie(db);
             EXPECT_FALSE(r.relatieDatum.isLeeg());
             EXPECT_FALSE(r.kerkelijkDatum.isLeeg());
         }},
        {"kerkelijk huwelijk en een kaal huwelijk zonder datum",
         getrouwd("1 MARR\n2 TYPE religious\n1 MARR\n"),
         {u"1 MARR\r\n2 TYPE civil\r\n1 MARR\r\n2 TYPE religious\r\n"_qs}},
        {"PROP met een TYPE dat geen heerlijkheid is",
         persoon("1 PROP Hoeve De Linde\n2 TYPE Landgoed\n"),
         {u"1 PROP Hoeve De Linde\r\n2 TYPE Landgoed\r\n1 _NEW"_qs},
         {u"Bezit"_qs, u"Soort"_qs, u"NOTE"_qs},
         {u"Soort Landgoed bewaard in de notitie op regel 6"_qs},
         [](ClsDatabase &db) {
             const ClsFeitRecord f = enigFeit(db);
             EXPECT_EQ(db.categorieen.geefTekst(f.waarde), u"Bezit"_qs);
             EXPECT_TRUE(db.notities.geefTekst(f.notitie).startsWith(u"Soort: Landgoed\r\n"_qs));
         }},
        {"tweede aangifte van een soort",
         persoon("1 EVEN\n2 TYPE birth registration\n2 DATE 3 MAR 1901\n"
                 "1 EVEN\n2 TYPE birth registration\n2 DATE 5 MAR 1901\n"),
         {u"2 TYPE birth registration\r\n2 DATE 3 MAR 1901\r\n"_qs, u"Datum aangifte geboorte: 5 MAR 1901"_qs},
         {},
         {u"Tweede datum 5 MAR 1901 bewaard in de notitie op regel 10"_qs},
         [](ClsDatabase &db) {
             const ClsPersoon jan = db.geefPersoon(1);
             ClsGeboorteRecord g;
             db.leesGeboorte(jan, g);
             EXPECT_EQ(g.aangifteDatum, ClsDatum::vanDagMaandJaar(3, 3, 1901).waarde());
             EXPECT_EQ(db.notities.geefTekst(jan.record.geboorteNotitie), u"Datum aangifte geboorte: 5 MAR 1901"_qs);
         }},
        // The note of an event (and of the person) is stored once, whatever stands between the
        // citations: no shorter copy of it stays in the tree.
        {"bronnen en notities door elkaar",
         persoon("1 BIRT\n2 SOUR Doopboek\n2 NOTE Eerste\n2 SOUR Krant\n2 NOTE Tweede\n2 SOUR Brief\n"
                 "1 SOUR Register\n1 NOTE Over Jan\n1 SOUR Kerkboek\n"),
         // Each further source is a SOUR line and no line of the note: the note's own lines keep
         // their order, the further sources follow them.
         {u"1 BIRT\r\n2 SOUR @S1@\r\n2 NOTE @N"_qs, u"@\r\n2 SOUR @S2@\r\n2 SOUR @S3@\r\n"_qs,
          u"1 CONC Eerste\r\n1 CONT Tweede\r\n0 "_qs},
         {u"Bron"_qs},
         {u"Bron Krant bewaard in de notitie op regel 8"_qs},
         [](ClsDatabase &db) {
             const ClsPersoonRecord r = db.geefPersoon(1).record;
             EXPECT_EQ(db.notities.geefTekst(r.geboorteNotitie),
                       u"Eerste\r\nTweede\r\nBron geboorte: Krant\r\nBron geboorte: Brief"_qs);
             EXPECT_EQ(db.notities.geefTekst(r.notitie), u"Register\r\nOver Jan\r\nKerkboek"_qs);
             // The two notes alone: the texts of the NOTE lines are stored only as part of them.
             EXPECT_EQ(db.notities.aantalTeksten(), 2u);
         }},
    };
    for (const Bewaard &geval : gevallen)
        toetsBewaard(geval);
}

// ---- A Julian day up to the calendar switch, which the program counts by the Julian calendar,
// is written with the calendar's escape, so that a reader takes the same day; a plain day before
// the switch, read as the program's own, goes out so too. No note line is needed to keep it.
TEST(GedcomBewaardeWaarden, JuliaanseDagTotDeOvergang) {
    const Bewaard gevallen[] = {
        {"juliaanse dag tot de overgang",
         persoon("1 BIRT\n2 DATE @#DJULIAN@ 4 OCT 1582\n1 DEAT\n2 DATE @#DJULIAN@ 29 FEB 1500\n"
                 "1 BURI\n2 DATE 12 JAN 1497\n1 OCCU Smid\n2 DATE FROM @#DJULIAN@ 1 MAY 1580 TO 5 MAY 1590\n"),
         {u"1 BIRT\r\n2 DATE @#DJULIAN@ 4 OCT 1582\r\n"_qs, u"1 DEAT\r\n2 DATE @#DJULIAN@ 29 FEB 1500\r\n"_qs,
          u"1 BURI\r\n2 DATE @#DJULIAN@ 12 JAN 1497\r\n"_qs,
          u"2 DATE FROM @#DJULIAN@ 1 MAY 1580 TO 5 MAY 1590\r\n"_qs},
         {u"Datum geboorte"_qs, u"Datum overlijden"_qs, u"Datum:"_qs},
         {},
         [](ClsDatabase &db) {
             const ClsPersoonRecord r = db.geefPersoon(1).record;
             EXPECT_EQ(r.geboorteDatum, ClsDatum::vanDagMaandJaar(4, 10, 1582));
             EXPECT_EQ(r.overlijdensDatum, ClsDatum::vanDagMaandJaar(29, 2, 1500));
             EXPECT_EQ(r.begrafenisDatum, ClsDatum::vanDagMaandJaar(12, 1, 1497));
             EXPECT_EQ(r.geboorteNotitie, 0u);
             EXPECT_EQ(r.overlijdensNotitie, 0u);
             const ClsFeitRecord f = enigFeit(db);
             EXPECT_EQ(f.begindatum, ClsDatum::vanDagMaandJaar(1, 5, 1580).waarde());
             EXPECT_EQ(f.einddatum, ClsDatum::vanDagMaandJaar(5, 5, 1590).waarde());
         }},
    };
    for (const Bewaard &geval : gevallen)
        toetsBewaard(geval);
}

// ---- What a peer wrote stays what it was, and what goes out a peer reads where it belongs: an
// engagement is no marriage, a Gregorian day before the switch is that day, a property keeps its
// kind and date.
TEST(GedcomBewaardeWaarden, WatEenAnderSchreefBlijftWatHetWas) {
    const Bewaard gevallen[] = {
        // The TYPE under an event the import does not read is that event's, never the relation's.
        {"verloving met een soort",
         getrouwd("1 ENGA\n2 DATE 1900\n2 TYPE Verloving\n2 PLAC Delft\n"),
         {u"1 WIFE @I2@\r\n1 NOTE @N"_qs, u"1 CONC ENGA\r\n1 CONT DATE 1900\r\n1 CONT TYPE Verloving\r\n"_qs},
         {u"MARR"_qs, u"Soort"_qs},
         {},
         [](ClsDatabase &db) {
             const ClsRelatieRecord r = enigeRelatie(db);
             EXPECT_EQ(r.relatievorm(), quint16(eRelatievorm::Onbekend));
             EXPECT_EQ(db.notities.geefTekst(r.notitie), u"ENGA\r\nDATE 1900\r\nTYPE Verloving\r\nPLAC Delft"_qs);
         },
         true,
         {u"14 GEDCOM-tag FAM::ENGA wordt niet ondersteund"_qs, u"15 GEDCOM-tag FAM::DATE wordt niet ondersteund"_qs,
          u"16 GEDCOM-tag FAM::TYPE wordt niet ondersteund"_qs, u"17 GEDCOM-tag FAM::PLAC wordt niet ondersteund"_qs}},
        {"verloving en huwelijk",
         getrouwd("1 ENGA\n2 TYPE Verloving\n1 MARR\n2 DATE 1901\n1 CENS\n2 TYPE Volkstelling\n"),
         {u"1 MARR\r\n2 TYPE civil\r\n2 DATE 1901\r\n"_qs},
         {u"Soort"_qs, u"NOTE"_qs},
         {},
         [](ClsDatabase &db) { EXPECT_EQ(enigeRelatie(db).relatievorm(), quint16(eRelatievorm::Huwelijk)); },
         false,
         {u"14 GEDCOM-tag FAM::ENGA wordt niet ondersteund"_qs, u"15 GEDCOM-tag FAM::TYPE wordt niet ondersteund"_qs,
          u"18 GEDCOM-tag FAM::CENS wordt niet ondersteund"_qs}},
        // Counted back into the Julian days that the program keeps before the switch, and written
        // with the Julian escape: the same day.
        {"gregoriaanse dagen voor de overgang",
         persoon("1 BIRT\n2 DATE @#DGREGORIAN@ 1 JAN 1500\n1 DEAT\n2 DATE @#DGREGORIAN@ 10 OCT 1582\n"
                 "1 OCCU Smid\n2 DATE FROM @#DGREGORIAN@ 1 MAY 1580 TO 20 MAY 1590\n"),
         {u"1 BIRT\r\n2 DATE @#DJULIAN@ 23 DEC 1499\r\n"_qs, u"1 DEAT\r\n2 DATE @#DJULIAN@ 30 SEP 1582\r\n"_qs,
          u"2 DATE FROM @#DJULIAN@ 21 APR 1580 TO 20 MAY 1590\r\n"_qs,
          u"1 CONC Datum geboorte: @@#DGREGORIAN@@ 1 JAN 1500\r\n"_qs},
         {u"@#DJULIAN@ 1 JAN 1500"_qs},
         {u"Gregoriaanse datum @#DGREGORIAN@ 1 JAN 1500 bewaard als op 23 december 1499 op regel 6"_qs,
          u"Gregoriaanse datum @#DGREGORIAN@ 10 OCT 1582 bewaard als op 30 september 1582 op regel 8"_qs},
         [](ClsDatabase &db) {
             const ClsPersoonRecord r = db.geefPersoon(1).record;
             const QCalendar juliaans(QCalendar::System::Julian);
             EXPECT_EQ(QDate(1499, 12, 23, juliaans), QDate(1500, 1, 1));
             EXPECT_EQ(r.geboorteDatum, ClsDatum::vanDagMaandJaar(23, 12, 1499));
             EXPECT_EQ(r.overlijdensDatum, ClsDatum::vanDagMaandJaar(30, 9, 1582));
             EXPECT_EQ(enigFeit(db).begindatum, ClsDatum::vanDagMaandJaar(21, 4, 1580).waarde());
         }},
        // The usual order of further citations before the note: every further source goes out as
        // a SOUR line after the note, none as a line of its NOTE record, under an event, a fact
        // and a marriage alike.
        {"bronnen voor de notitie",
         persoon("1 BIRT\n2 SOUR Doopboek\n2 SOUR Krant\n2 NOTE Thuis geboren\n1 OCCU Smid\n2 SOUR Gilde\n"
                 "2 SOUR Rol\n2 NOTE Meester\n"),
         {u"1 BIRT\r\n2 SOUR @S1@\r\n2 NOTE @N"_qs, u"@\r\n2 SOUR @S2@\r\n1 OCCU Smid\r\n2 NOTE @N"_qs,
          u"@\r\n2 SOUR @S3@\r\n2 SOUR @S4@\r\n1 _NEW"_qs, u"@ NOTE\r\n1 CONC Thuis geboren\r\n0 "_qs,
          u"@ NOTE\r\n1 CONC Meester\r\n0 "_qs},
         {u"Bron"_qs},
         {},
         [](ClsDatabase &db) {
             EXPECT_EQ(db.notities.geefTekst(db.geefPersoon(1).record.geboorteNotitie),
                       u"Thuis geboren\r\nBron geboorte: Krant"_qs);
             EXPECT_EQ(db.notities.geefTekst(enigFeit(db).notitie), u"Meester\r\nBron: Rol"_qs);
         }},
        {"bronnen voor de notitie van een huwelijk",
         getrouwd("1 MARR\n2 DATE 1900\n2 SOUR Akte\n2 SOUR Krant\n2 NOTE In Delft\n"),
         {u"1 MARR\r\n2 TYPE civil\r\n2 DATE 1900\r\n2 SOUR @S1@\r\n2 NOTE @N"_qs, u"@\r\n2 SOUR @S2@\r\n"_qs,
          u"@ NOTE\r\n1 CONC In Delft\r\n0 "_qs},
         {u"Bron"_qs},
         {},
         [](ClsDatabase &db) {
             EXPECT_EQ(db.notities.geefTekst(enigeRelatie(db).notitie), u"In Delft\r\nBron huwelijk: Krant"_qs);
         },
         false,
         {},
         true},
        // A registration's place, which its record cannot hold, is a line of its note that goes out
        // as its PLAC again; its note is the event's note. A death registration is a death.
        {"aangiften met plaats en notitie",
         persoon("1 BIRT\n2 DATE 1900\n2 NOTE Thuis\n1 EVEN\n2 TYPE birth registration\n2 DATE 3 MAR 1900\n"
                 "2 PLAC Delft\n2 NOTE Door de vader\n1 EVEN\n2 TYPE death registration\n2 PLAC Ede\n"),
         {u"1 EVEN\r\n2 TYPE birth registration\r\n2 DATE 3 MAR 1900\r\n2 PLAC Delft\r\n"_qs,
          u"1 DEAT Y\r\n1 EVEN\r\n2 TYPE death registration\r\n2 PLAC Ede\r\n"_qs,
          u"@ NOTE\r\n1 CONC Thuis\r\n1 CONT Door de vader\r\n0 "_qs},
         {u"Plaats"_qs, u"EVEN::"_qs},
         {},
         [](ClsDatabase &db) {
             const ClsPersoonRecord r = db.geefPersoon(1).record;
             EXPECT_TRUE(r.isOverleden());
             EXPECT_EQ(db.notities.geefTekst(r.geboorteNotitie),
                       u"Thuis\r\nDoor de vader\r\nPlaats aangifte geboorte: Delft"_qs);
             EXPECT_EQ(db.notities.geefTekst(r.overlijdensNotitie), u"Plaats aangifte overlijden: Ede"_qs);
         },
         false,
         {},
         true},
        {"aangifte met alleen een plaats",
         persoon("1 EVEN\n2 TYPE birth registration\n2 PLAC Leiden\n"),
         {u"1 NAME Jan/Smit/\r\n1 EVEN\r\n2 TYPE birth registration\r\n2 PLAC Leiden\r\n1 _NEW"_qs},
         {u"Plaats"_qs, u"NOTE"_qs, u"BIRT"_qs}},
        // The death note of a person not marked deceased goes out as a note of the person, which
        // a peer keeps without reading a death into it; its mark brings it back as the death note.
        {"overlijdensnotitie zonder overlijden",
         persoon("1 NOTE @N1@\n2 _DEATNOTE\n1 NOTE Over Jan\n0 @N1@ NOTE Vermoedelijk overleden in Indie\n"),
         {u"1 NOTE @N"_qs, u"@\r\n2 _DEATNOTE\r\n"_qs, u"1 CONC Vermoedelijk overleden in Indie\r\n"_qs,
          u"1 CONC Over Jan\r\n"_qs},
         {u"DEAT\r\n"_qs, u"DEAT Y"_qs, u"BURI"_qs},
         {},
         [](ClsDatabase &db) {
             const ClsPersoonRecord r = db.geefPersoon(1).record;
             EXPECT_FALSE(r.isOverleden());
             EXPECT_EQ(db.notities.geefTekst(r.overlijdensNotitie), u"Vermoedelijk overleden in Indie"_qs);
             EXPECT_EQ(db.notities.geefTekst(r.notitie), u"Over Jan"_qs);
         },
         false,
         {},
         true},
        // Pictures of events go out as the standard OBJE pointer to a record in 5.5.1, which a peer
        // ties to the event; one that only one partner holds names that partner.
        {"materiaal van gebeurtenissen als OBJE-records",
         u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 FAMS @F1@\n1 BIRT\n2 DATE 1900\n2 OBJE @O1@\n1 OCCU Smid\n"
         u"2 OBJE\n3 FILE smidse.jpg\n3 FORM jpg\n0 @I2@ INDI\n1 NAME Marie /Bos/\n1 SEX F\n1 FAMS @F1@\n"
         u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1925\n2 OBJE @O2@\n1 DIV\n2 OBJE @O3@\n"
             u"3 _PARTNER @I2@\n0 @O1@ OBJE\n1 FILE geboorte.jpg\n2 FORM jpg\n2 TITL Geboorteakte\n0 @O2@ OBJE\n1 FILE trouwfoto.jpg\n"
             u"2 FORM jpg\n0 @O3@ OBJE\n1 FILE scheiding.jpg\n2 FORM jpg\n"_qs,
         {u"1 BIRT\r\n2 DATE 1900\r\n2 OBJE @O"_qs, u"1 OCCU Smid\r\n2 OBJE @O"_qs,
          u"1 MARR\r\n2 TYPE civil\r\n2 DATE 1925\r\n2 OBJE @O"_qs, u"@\r\n3 _PARTNER @I2@\r\n"_qs,
          u"@ OBJE\r\n1 FILE geboorte.jpg\r\n2 FORM jpg\r\n2 TITL Geboorteakte\r\n"_qs,
          u"@ OBJE\r\n1 FILE trouwfoto.jpg\r\n2 FORM jpg\r\n"_qs, u"@ OBJE\r\n1 FILE scheiding.jpg\r\n2 FORM jpg\r\n"_qs},
         {u"_OBJE"_qs, u"_PARTNER @I1@"_qs},
         {},
         [](ClsDatabase &db) {
             EXPECT_EQ(materiaalVan(db, 1), (QStringList{u"geboorte.jpg:590"_qs, u"smidse.jpg:164"_qs,
                                                        u"trouwfoto.jpg:123"_qs}));
             EXPECT_EQ(materiaalVan(db, 2), (QStringList{u"scheiding.jpg:278"_qs, u"trouwfoto.jpg:123"_qs}));
         },
         false,
         {},
         true,
         {u"1 FILE trouwfoto.jpg"_qs}},
        // The person holds one link per file: a picture of two events stays with the first, the
        // other's tie is kept in its note and told.
        {"een beeld bij twee gebeurtenissen",
         persoon("1 BIRT\n2 DATE 1900\n2 OBJE @O1@\n1 CHR\n2 DATE 1900\n2 OBJE @O1@\n"
                 "0 @O1@ OBJE\n1 FILE akte.jpg\n2 FORM jpg\n"),
         {u"1 BIRT\r\n2 DATE 1900\r\n2 NOTE @N"_qs, u"@\r\n2 OBJE @O"_qs, u"1 CONC Materiaal doop: akte.jpg\r\n"_qs},
         {},
         {u"Materiaal akte.jpg hoort al bij een andere gebeurtenis; bewaard in de notitie op regel 10"_qs},
         [](ClsDatabase &db) {
             EXPECT_EQ(materiaalVan(db, 1), QStringList{u"akte.jpg:590"_qs});
             EXPECT_EQ(db.notities.geefTekst(db.geefPersoon(1).record.geboorteNotitie),
                       u"Materiaal doop: akte.jpg"_qs);
         },
         false,
         {},
         true},
        // A property goes out as PROP with its kind and date, in both forms; the value and the
        // kind leave the note, its own text stays.
        {"bezit met soort en datum",
         persoon("1 PROP Hoeve De Linde\n2 TYPE Landgoed\n2 DATE 1750\n2 NOTE Gekocht\n2 SOUR Akte\n"),
         {u"1 PROP Hoeve De Linde\r\n2 TYPE Landgoed\r\n2 NOTE @N"_qs, u"@\r\n2 DATE 1750\r\n2 SOUR @S1@\r\n1 _NEW"_qs,
          u"@ NOTE\r\n1 CONC Gekocht\r\n0 "_qs},
         {u"FACT"_qs, u"EVEN"_qs, u"Bezit"_qs, u"Soort"_qs, u"Waarde"_qs},
         {},
         [](ClsDatabase &db) {
             const ClsFeitRecord f = enigFeit(db);
             EXPECT_EQ(db.categorieen.geefTekst(f.waarde), u"Bezit"_qs);
             EXPECT_EQ(db.notities.geefTekst(f.notitie), u"Soort: Landgoed\r\nGekocht\r\nWaarde: Hoeve De Linde"_qs);
         },
         false,
         {},
         true},
        {"bezit in 5.5",
         persoon("1 PROP Ter Horst\n2 TYPE Landgoed\n2 DATE 1750\n"),
         {u"1 PROP Ter Horst\r\n2 TYPE Landgoed\r\n2 DATE 1750\r\n"_qs},
         {u"EVEN"_qs, u"Bezit"_qs, u"NOTE"_qs}},
        // The other standard events the reader keeps in a category of their own go back under
        // their tag, with their date.
        {"immigratie, emigratie en naturalisatie",
         persoon("1 IMMI\n2 DATE 1880\n2 PLAC New York\n1 EMIG\n2 DATE 1879\n1 NATU Amerikaan\n2 DATE 1890\n"),
         {u"1 IMMI\r\n2 NOTE @N"_qs, u"1 EMIG\r\n2 DATE 1879\r\n"_qs, u"1 NATU Amerikaan\r\n2 DATE 1890\r\n"_qs,
          u"1 CONC Aankomstplaats: New York\r\n"_qs},
         {u"FACT"_qs, u"EVEN"_qs, u"Waarde"_qs},
         {u"Waarde Amerikaan bewaard in de notitie op regel 10"_qs},
         {},
         false,
         {},
         true},
        // The mention's text where the person window, the reports and the export read it.
        {"vermelding met een soort",
         persoon("1 _MENT Krant 12 mei\n2 TYPE Advertentie\n2 DATE 1920\n1 _MENT\n2 TYPE Doopgetuige\n"),
         {u"1 EVEN Krant 12 mei\r\n2 TYPE vermelding\r\n2 NOTE @N"_qs, u"1 EVEN Doopgetuige\r\n2 TYPE vermelding\r\n1 "_qs,
          u"1 CONC Soort: Advertentie\r\n"_qs},
         {},
         {u"Soort Advertentie bewaard in de notitie op regel 6"_qs},
         [](ClsDatabase &db) {
             std::vector<ClsFeitRecord> feiten;
             db.leesFeiten(1, 1, feiten);
             QStringList gelezen;
             for (const ClsFeitRecord &f : feiten) {
                 EXPECT_EQ(f.soort, nsFeitsoort::Vermelding);
                 EXPECT_EQ(f.beroep, 0u);
                 gelezen << db.vermeldingen.geefTekst(f.waarde) + u'|' + db.notities.geefTekst(f.notitie);
             }
             gelezen.sort();
             EXPECT_EQ(gelezen, (QStringList{u"Doopgetuige|"_qs, u"Krant 12 mei|Soort: Advertentie"_qs}));
         }},
    };
    for (const Bewaard &geval : gevallen)
        toetsBewaard(geval);
}

// A mention read from a file prints where a report prints a mention.
TEST(GedcomBewaardeWaarden, EenVermeldingDruktAf) {
    auto proef = nsGedcomRondgang::lees(persoon("1 _MENT Krant 12 mei\n2 TYPE Advertentie\n"));
    EXPECT_EQ(nsSjabloonProef::draai(u"_FACTBEGI[_FACTMENT]_FACTEND"_qs, *proef->eigenBoom, 1).uitvoer,
              u"[Krant 12 mei]"_qs);
    nsGedcomExportBoom::standaardInstellingen();
}

// A tree read from a file that holds what other programs write (NOTE records and inline notes
// beside citations, several notes and sources per event, values of facts, notes of pictures)
// keeps no text that nothing uses, but for the sources of further citations, which only their
// note lines name (and the export reads there).
TEST(GedcomBewaardeWaarden, EenVersGeimporteerdeBoomHoudtGeenOngebruikteTeksten) {
    const QString persoon =
        u"0 @I%1@ INDI\n1 NAME Jan%1 /Smit/\n1 NOTE @N%1@\n1 NOTE Over hem\n2 CONT nog meer\n1 SOUR Register %1\n"
        u"1 BIRT\n2 DATE 1900\n2 SOUR Akte %1\n2 SOUR Krant %1\n2 NOTE Thuis\n2 NOTE @N%1@\n"
        u"1 DEAT\n2 NOTE Ziek\n2 SOUR Akte %1\n3 NOTE Blad 3\n1 EVEN Schepen\n2 TYPE Stadsbestuur\n2 NOTE Gekozen\n"
        u"2 NOTE Tweede keer\n1 OBJE\n2 FILE foto%1.jpg\n2 TITL Portret\n2 NOTE Op zolder\n"
        u"0 @N%1@ NOTE Gedeeld %1\n1 CONT tweede regel\n"_qs;
    QString records;
    for (int i = 1; i <= 40; ++i)
        records += persoon.arg(i);
    auto proef = nsGedcomRondgang::lees(records);
    ClsDatabase &db = proef->boom;
    QStringList ongebruikt;
    for (ClsBestandMetTekstrecords *tabel : db.tekstbestanden()) {
        std::set<quint32> gebruikt;
        db.verzamelGebruikteTekstIds(quint32(tabel->bestandsnummer), gebruikt);
        for (quint32 p = 0; p < tabel->aantalTeksten(); ++p)
            if (const quint32 id = tabel->idOpTekstpositie(p); !gebruikt.count(id))
                ongebruikt << tabel->alias + u": "_qs + tabel->geefTekst(id);
    }
    QStringList verdereBronnen;
    for (int i = 1; i <= 40; ++i)
        verdereBronnen << u"Bron: Krant "_qs + QString::number(i);
    EXPECT_EQ(ongebruikt, verdereBronnen);
    nsGedcomExportBoom::standaardInstellingen();
}
