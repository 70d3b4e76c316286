// Data of files written by other programs that the import and the export used to lose or change
// without a word: a family's citation and notes, a relation with one partner, a particle inside the
// slashes, a couple's adopted children, ANSEL letters, and the reports of unknown records and dates.
#include "GedcomDump.h"
#include "GedcomExportBoom.h"
#include "GedcomProef.h"
#include "GedcomRondgang.h"

#include "foundation/nsKwendel.h"
#include "settings/nsEigenschappen.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {
QString pad(const char *naam) {
    return QStringLiteral(KWENDEL_GEDCOM_FIXTURES "/") + QString::fromUtf8(naam);
}

// A file read into a tree of its own, with the export's settings as a fresh install has them.
std::unique_ptr<ClsGedcomProef> lees(const QString &bestand, bool voorvoegselApart = true) {
    nsGedcomExportBoom::standaardInstellingen();
    nsEigenschappen::referentiepersoon = 0;
    auto proef = std::make_unique<ClsGedcomProef>();
    proef->gedcom->voorvoegselApart = voorvoegselApart;
    proef->zetBestand(bestand);
    proef->voerUit();
    return proef;
}

using nsGedcomRondgang::exporteer;
using nsGedcomRondgang::leesTerug;

// The relation of the first link of the person with the role (1 partner, 2 parent).
ClsRelatieRecord relatieVan(ClsDatabase &db, quint32 persoon, qint16 rol) {
    ClsRelatieRecord r;
    for (const ClsPersoonKoppeling &k : db.geefGekoppeldePersonen(persoon, rol, 0)) {
        db.leesRelatie(k.koppeling.relatieId, r, false);
        break;
    }
    return r;
}

// The relation that names the person as its only partner.
ClsRelatieRecord eenzijdigeRelatie(ClsDatabase &db, quint32 persoon) {
    ClsRelatieRecord r;
    for (quint32 i = 0; i < db.relatieIndex.aantal(); ++i) {
        const ClsRelatieIndexRecord &ingang = *db.relatieIndex.geefRecord(i);
        if (ingang.persoon1 + ingang.persoon2 == persoon && (ingang.persoon1 == 0 || ingang.persoon2 == 0))
            db.leesRelatie(ingang.relatieId, r, false);
    }
    return r;
}

QString fouten(const ClsGedcomProef &proef) {
    return proef.ontvangen.fouten().join(u'\n');
}
} // namespace

TEST(GedcomZonderVerlies, BronOnderEenGezinKomtUitDeBronnen) {
    auto proef = lees(pad("verlies/famsour.ged"));
    EXPECT_EQ(fouten(*proef), QString());
    ClsDatabase &db = proef->boom;
    const ClsRelatieRecord r = relatieVan(db, 1, 1);
    EXPECT_EQ(db.notities.geefTekst(r.notitie), u"Trouwboek Leiden fol. 12"_qs);
    EXPECT_FALSE(r.relatieDatum.isLeeg());
}

TEST(GedcomZonderVerlies, GezinMetEenPartnerBehoudtZijnGegevens) {
    auto proef = lees(pad("verlies/eenouder.ged"));
    EXPECT_EQ(fouten(*proef), QString());
    ClsDatabase &db = proef->boom;
    // Without children: the present partner stays in the relation with its marriage and note.
    const ClsRelatieRecord alleen = eenzijdigeRelatie(db, 1);
    EXPECT_EQ(alleen.persoon1, 1u);
    EXPECT_EQ(alleen.persoon2, 0u);
    EXPECT_EQ(alleen.relatieDatum.waarde(), ClsDatum::vanDagMaandJaar(12, 1, 1497).waarde());
    EXPECT_EQ(db.plaatsen.geefTekst(alleen.relatiePlaats), u"Ferrara"_qs);
    EXPECT_EQ(db.notities.geefTekst(alleen.notitie), u"Bruid onbekend"_qs);
    // With a child: the note and the citation stay with the relation the child's link carries.
    EXPECT_EQ(db.notities.geefTekst(relatieVan(db, 3, 2).notitie), u"Vader onbekend\r\nDoopboek Delft"_qs);

    const QString geschreven = exporteer(*proef);
    EXPECT_TRUE(geschreven.contains(QRegularExpression(
        u"0 @F\\d+@ FAM\r\n1 HUSB @I1@\r\n1 MARR\r\n2 TYPE civil\r\n2 DATE @#DJULIAN@ 12 JAN 1497\r\n2 PLAC Ferrara\r\n"
        u"2 NOTE @N\\d+@\r\n0 "_qs)))
        << geschreven.toStdString();
    EXPECT_TRUE(geschreven.contains(QRegularExpression(
        u"0 @F\\d+@ FAM\r\n1 WIFE @I2@\r\n1 NOTE @N\\d+@\r\n1 CHIL @I3@\r\n"_qs)))
        << geschreven.toStdString();
    EXPECT_TRUE(geschreven.contains(u"1 NAME Ercole/Vitelli/\r\n1 SEX M\r\n1 FAMS @F"_qs));
    auto terug = leesTerug(geschreven);
    EXPECT_EQ(fouten(*terug), QString());
    EXPECT_EQ(ClsGedcomDump(terug->boom).maak(), ClsGedcomDump(proef->boom).maak());
}

TEST(GedcomZonderVerlies, TussenvoegselBinnenDeSchuineStrepenEenmaal) {
    for (const bool apart : {true, false}) {
        auto proef = lees(pad("verlies/tussenvoegsel.ged"), apart);
        ClsDatabase &db = proef->boom;
        const auto naam = [&](quint32 id) {
            const ClsPersoonRecord r = proef->persoon(id).record;
            return db.tussenvoegsels.geefTekst(r.tussenvoegsel) + u'|' +
                   db.achternamen.geefTekst(r.achternaam);
        };
        EXPECT_EQ(naam(1), u"d'|Este"_qs) << apart;
        EXPECT_EQ(naam(2), u"van|Dam"_qs) << apart;
        EXPECT_EQ(naam(3), u"ter|Dijk"_qs) << apart;
        QString geschreven = exporteer(*proef);
        EXPECT_TRUE(geschreven.contains(u"1 NAME Ercole/d'Este/\r\n2 SPFX d'\r\n"_qs))
            << geschreven.toStdString();
        EXPECT_TRUE(geschreven.contains(u"1 NAME Piet/ter Dijk/\r\n2 SPFX ter\r\n"_qs));
        // A surname that already holds its particle (as an earlier import left it) gets it once.
        proef->eigenBoom->wijzig(1, [&](ClsPersoonRecord &r) {
            r.achternaam = ClsTestStamboom::tekst(db.achternamen, u"d'Este"_qs);
        });
        geschreven = exporteer(*proef);
        EXPECT_TRUE(geschreven.contains(u"1 NAME Ercole/d'Este/\r\n"_qs)) << geschreven.toStdString();
        EXPECT_EQ(naam(1), u"d'|d'Este"_qs);
        auto terug = leesTerug(geschreven);
        EXPECT_EQ(terug->boom.achternamen.geefTekst(terug->persoon(1).record.achternaam), u"Este"_qs);
    }
}

TEST(GedcomZonderVerlies, AangenomenKinderenVanEenPaarInZijnGezin) {
    auto proef = lees(pad("verlies/adoptie.ged"));
    EXPECT_EQ(fouten(*proef), QString());
    const QString geschreven = exporteer(*proef);
    EXPECT_EQ(geschreven.count(u"@ FAM\r\n"_qs), 1) << geschreven.toStdString();
    const QRegularExpressionMatch gezin = QRegularExpression(u"0 @(F\\d+)@ FAM\r\n"_qs).match(geschreven);
    ASSERT_TRUE(gezin.hasMatch());
    const QString famc = u"1 FAMC @"_qs + gezin.captured(1) + u"@\r\n"_qs;
    for (const auto &[kind, pedi] :
         {std::pair{u"Lotte", u"2 PEDI adopted\r\n"}, {u"Bram", u"2 PEDI foster\r\n"}})
        EXPECT_TRUE(geschreven.contains(QRegularExpression(
            u"1 NAME "_qs + QString::fromUtf16(kind) + u"/Smit/\r\n"_qs + famc + QString::fromUtf16(pedi))))
            << geschreven.toStdString();
    auto terug = leesTerug(geschreven);
    EXPECT_EQ(terug->boom.relatieIndex.aantal(), proef->boom.relatieIndex.aantal());
    for (const auto &[kind, soort] : {std::pair{4u, 1}, {5u, 2}}) {
        const ClsPersoonKoppelingen ouders = terug->boom.geefGekoppeldePersonen(kind, 2, 0);
        ASSERT_EQ(ouders.size(), 2u);
        for (const ClsPersoonKoppeling &k : ouders)
            EXPECT_EQ(k.koppeling.Koppelingsoort, soort);
    }
    EXPECT_EQ(ClsGedcomDump(terug->boom).maak(), ClsGedcomDump(proef->boom).maak());
}

TEST(GedcomZonderVerlies, ElkeAnselLetterEnElkTeken) {
    auto proef = lees(pad("verlies/ansel.ged"));
    EXPECT_EQ(fouten(*proef), QString());
    ClsDatabase &db = proef->boom;
    const ClsPersoonRecord een = proef->persoon(1).record, twee = proef->persoon(2).record;
    EXPECT_EQ(db.voornamen.geefTekst(een.voornamen), u"Łukasz"_qs);
    EXPECT_EQ(db.achternamen.geefTekst(een.achternaam), u"Wałęsa"_qs);
    // Composed where Unicode has the letter; otherwise the letter followed by its mark.
    EXPECT_EQ(db.notities.geefTekst(een.notitie), u"Kaʹja, Dǔrák, Ḍar, x\u0301, ǘ"_qs);
    EXPECT_EQ(db.voornamen.geefTekst(twee.voornamen), u"Antonín"_qs);
    EXPECT_EQ(db.achternamen.geefTekst(twee.achternaam), u"Dvořák"_qs);
}

TEST(GedcomZonderVerlies, OnbekendRecordEnOnleesbareDatumBijNaam) {
    auto proef = lees(pad("verlies/meldingen.ged"));
    const QStringList l = proef->ontvangen.fouten();
    EXPECT_TRUE(l.contains(u"Onbekende tag _PLAC op regel 7"_qs)) << fouten(*proef).toStdString();
    EXPECT_TRUE(l.contains(u"Onbekende datum tussen pasen en pinksteren op regel 12"_qs))
        << fouten(*proef).toStdString();
    EXPECT_FALSE(fouten(*proef).contains(u"@P201@"_qs));
    EXPECT_FALSE(fouten(*proef).contains(u"DATE wordt niet ondersteund"_qs));
    // The rest of the event is read.
    EXPECT_EQ(proef->boom.plaatsen.geefTekst(proef->persoon(1).record.geboortePlaats), u"Leiden"_qs);
}
