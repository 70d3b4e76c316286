// The import keeps what the file says where a record cannot hold it: every citation of an event,
// a date behind a calendar escape, the blank at a CONC split, and the text of a date that the
// event cannot hold, in the event's note. Each small file is read, written, read back into the
// same tree and written again into the same bytes.
#include "GedcomDump.h"
#include "GedcomExportBoom.h"
#include "GedcomProef.h"
#include "GedcomRondgang.h"

#include "foundation/nsKwendel.h"
#include "settings/nsEigenschappen.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {
QString geboren(const char *regels) {
    return u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 BIRT\n"_qs + QString::fromUtf8(regels);
}

// A married couple; the lines follow the FAM record's partners.
QString getrouwd(const char *regels) {
    return u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Marie /Bos/\n1 FAMS @F1@\n"
           u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"_qs +
           QString::fromUtf8(regels);
}

// Two source records for the citations of a test.
const char *const tweeBronrecords = "0 @S1@ SOUR\n1 TITL Trouwboek\n0 @S2@ SOUR\n1 TITL Krant\n";

std::unique_ptr<ClsGedcomProef> lees(const QString &records) {
    nsGedcomExportBoom::standaardInstellingen();
    nsEigenschappen::referentiepersoon = 0;
    auto proef = std::make_unique<ClsGedcomProef>();
    proef->importeer(records);
    return proef;
}

QString geboortenotitie(ClsGedcomProef &proef) {
    return proef.boom.notities.geefTekst(proef.persoon(1).record.geboorteNotitie);
}

ClsDatum datum(const char16_t *tekst) {
    ClsDatum een, twee;
    ClsGedcom::leesDatum(QStringView(tekst), een, twee);
    return een;
}

struct Geval {
    const char *naam;
    QString records;
    QStringList geschreven;          // parts of the export, one or more whole lines each
    QStringList nietGeschreven = {}; // parts that must not be in it
    QString notitie = {};            // the birth note
    QString melding = {};            // a log line that must be there (normal or error), if any
    bool fout = false;               // the log line is an error
};

using nsGedcomRondgang::exporteer;
using nsGedcomRondgang::leesTerug;
using nsGedcomRondgang::metGezinsvolgorde;

// The written file read back gives the same tree, and that tree written and read again the same
// file, but for the family ids, which the import draws anew. (The first file may number its notes
// and sources otherwise: they are numbered in the order in which the import stored their texts.)
void rondgang(ClsGedcomProef &proef, const QString &geschreven) {
    auto terug = leesTerug(geschreven);
    EXPECT_EQ(terug->ontvangen.fouten(), QStringList());
    EXPECT_EQ(ClsGedcomDump(terug->boom).maak(), ClsGedcomDump(proef.boom).maak());
    nsGedcomExportBoom::standaardInstellingen();
    const QString tweede = exporteer(*terug);
    auto nogmaals = leesTerug(tweede);
    nsGedcomExportBoom::standaardInstellingen();
    EXPECT_EQ(metGezinsvolgorde(exporteer(*nogmaals)).toStdString(), metGezinsvolgorde(tweede).toStdString());
}
} // namespace

TEST(GedcomBehoud, TabelVanKleineBestanden) {
    const QString drieBronnen = geboren(
        "2 DATE 1 MAY 1900\n2 SOUR @S1@\n2 SOUR @S2@\n2 SOUR Akte Delft\n3 PAGE fol. 3\n"
        "0 @S1@ SOUR\n1 TITL Doopboek Leiden\n1 TEXT fol. 12\n0 @S2@ SOUR\n1 TITL Bevolkingsregister\n");
    const Geval gevallen[] = {
        {"drie bronnen bij een geboorte",
         drieBronnen,
         {u"1 BIRT\r\n2 DATE 1 MAY 1900\r\n2 SOUR @S"_qs,
          u"1 TITL Doopboek Leiden\r\n1 TEXT\r\n2 CONC fol. 12\r\n"_qs, u"1 TITL Bevolkingsregister\r\n"_qs,
          u"1 TITL Akte Delft fol. 3\r\n"_qs},
         {},
         u"Bron geboorte: Bevolkingsregister\r\nBron geboorte: Akte Delft fol. 3"_qs,
         u"Bron Bevolkingsregister bewaard in de notitie op regel 8"_qs},
        {"juliaanse datum",
         geboren("2 DATE @#DJULIAN@ 12 MAR 1637\n"),
         {u"2 DATE 22 MAR 1637\r\n"_qs},
         {},
         u"Datum geboorte: @#DJULIAN@ 12 MAR 1637"_qs,
         u"Juliaanse datum @#DJULIAN@ 12 MAR 1637 bewaard als op 22 maart 1637 op regel 6"_qs},
        // A day up to the switch, which the program counts as Julian, is written with the escape.
        {"juliaanse datum voor de overgang",
         geboren("2 DATE @#DJULIAN@ 1 APR 1500\n"),
         {u"2 DATE @#DJULIAN@ 1 APR 1500\r\n"_qs}},
        {"gregoriaanse datum", geboren("2 DATE @#DGREGORIAN@ 5 MAY 1905\n"), {u"2 DATE 5 MAY 1905\r\n"_qs}},
        {"andere kalender",
         geboren("2 DATE @#DHEBREW@ 5660\n"),
         {u"1 BIRT\r\n2 NOTE @N"_qs},
         {u"1 BIRT\r\n2 DATE"_qs},
         u"Datum geboorte: @#DHEBREW@ 5660"_qs,
         u"Onbekende datum @#DHEBREW@ 5660 op regel 6"_qs,
         true},
        {"blanko voor de splitsing", geboren("2 NOTE word \n3 CONC next\n"), {}, {}, u"word next"_qs},
        {"blanko na de splitsing", geboren("2 NOTE word\n3 CONC  next\n"), {}, {}, u"word next"_qs},
        {"tot een datum",
         geboren("2 DATE TO 1910\n"),
         {u"2 DATE BEF 1910\r\n"_qs},
         {},
         u"Datum geboorte: TO 1910"_qs,
         u"Datumbereik TO 1910 bewaard als voor 1910 op regel 6"_qs},
        {"vanaf een datum",
         geboren("2 DATE FROM 1900\n"),
         {u"2 DATE 1900\r\n"_qs},
         {},
         u"Datum geboorte: FROM 1900"_qs,
         u"Datumbereik FROM 1900 bewaard als in 1900 op regel 6"_qs},
        {"bereik",
         geboren("2 DATE BET 1900 AND 1905\n"),
         {u"2 DATE AFT 1900\r\n"_qs},
         {},
         u"Datum geboorte: BET 1900 AND 1905"_qs,
         u"Datumbereik BET 1900 AND 1905 bewaard als na 1900 op regel 6"_qs},
        {"geinterpreteerde datum",
         geboren("2 DATE INT 1800 (zomer)\n"),
         {u"1 BIRT\r\n2 DATE 1800\r\n2 NOTE @N"_qs},
         {},
         u"Datum geboorte: INT 1800 (zomer)"_qs,
         u"Geïnterpreteerde datum INT 1800 (zomer) bewaard als in 1800 op regel 6"_qs},
        {"dag en maand",
         geboren("2 DATE 8 MAR\n"),
         {u"1 BIRT\r\n2 NOTE @N"_qs},
         {u"1 BIRT\r\n2 DATE"_qs},
         u"Datum geboorte: 8 MAR"_qs,
         u"Onbekende datum 8 MAR op regel 6"_qs,
         true},
        {"tekst tussen haakjes",
         geboren("2 DATE (onbekend)\n"),
         {u"1 BIRT\r\n2 NOTE @N"_qs},
         {u"1 BIRT\r\n2 DATE"_qs},
         u"Datum geboorte: (onbekend)"_qs,
         u"Onbekende datum (onbekend) op regel 6"_qs,
         true},
        {"twee jaren die geen dubbel jaar zijn",
         geboren("2 DATE 1056/1060\n"),
         {u"1 BIRT\r\n2 NOTE @N"_qs},
         {u"1 BIRT\r\n2 DATE"_qs},
         u"Datum geboorte: 1056/1060"_qs,
         u"Onbekende datum 1056/1060 op regel 6"_qs,
         true},
        {"dubbel jaar", geboren("2 DATE 1056/57\n"), {u"2 DATE 1057\r\n"_qs}, {}},
        {"datum alleen in de citatie",
         geboren("2 SOUR @S1@\n3 DATA\n4 DATE 1901\n3 PAGE fol. 3\n3 QUAY 2\n3 NOTE Zie akte\n"
                 "0 @S1@ SOUR\n1 TITL Doopboek\n"),
         {u"1 BIRT\r\n2 SOUR @S1@\r\n1 _NEW\r\n"_qs},
         {u"1901"_qs, u"Zie akte"_qs},
         {},
         u"9 GEDCOM-tag SOUR::PAGE wordt niet ondersteund"_qs,
         true},
        {"drie bronnen bij een huwelijk en twee bij de scheiding",
         getrouwd("1 MARR\n2 DATE 1 MAY 1900\n2 SOUR @S1@\n2 SOUR @S2@\n2 SOUR Akte Delft\n"
                  "1 DIV\n2 SOUR @S2@\n2 SOUR Vonnis\n") +
             QString::fromUtf8(tweeBronrecords),
         {u"1 MARR\r\n2 TYPE civil\r\n2 DATE 1 MAY 1900\r\n2 SOUR @S1@\r\n2 SOUR @S2@\r\n2 SOUR @S3@\r\n1 DIV\r\n"
          u"2 TYPE uitgesproken\r\n2 SOUR @S2@\r\n2 SOUR @S4@\r\n0 "_qs,
          u"0 @S3@ SOUR\r\n1 TITL Akte Delft\r\n"_qs, u"0 @S4@ SOUR\r\n1 TITL Vonnis\r\n"_qs},
         // The relation note holds only the citation lines that went out as SOUR: no note.
         {u"NOTE"_qs}},
        {"twee bronnen bij een scheiding alleen",
         getrouwd("1 DIV\n2 DATE 1920\n2 SOUR @S1@\n2 SOUR @S2@\n") + QString::fromUtf8(tweeBronrecords),
         {u"1 DIV\r\n2 DATE 1920\r\n2 TYPE uitgesproken\r\n2 SOUR @S1@\r\n2 SOUR @S2@\r\n0 "_qs},
         {u"NOTE"_qs}},
        {"twee bronnen bij een kerkelijk huwelijk",
         getrouwd("1 MARR\n2 TYPE religious\n2 SOUR @S1@\n2 SOUR @S2@\n") +
             QString::fromUtf8(tweeBronrecords),
         {u"1 MARR\r\n2 TYPE religious\r\n2 SOUR @S1@\r\n2 SOUR @S2@\r\n0 "_qs},
         {u"NOTE"_qs}},
        // Both marriages name their further sources alike: the civil one writes them all.
        {"twee bronnen bij elk huwelijk",
         getrouwd(
             "1 MARR\n2 SOUR @S1@\n2 SOUR @S2@\n1 MARR\n2 TYPE religious\n2 SOUR Akte\n2 SOUR Register\n") +
             QString::fromUtf8(tweeBronrecords),
         {u"1 MARR\r\n2 TYPE civil\r\n2 SOUR @S1@\r\n2 SOUR @S2@\r\n2 SOUR @S4@\r\n1 MARR\r\n2 TYPE religious\r\n"
          u"2 SOUR @S3@\r\n0 "_qs},
         {u"NOTE"_qs}},
        {"twee bronnen bij de ondertrouw voor het huwelijk",
         getrouwd("1 MARB\n2 SOUR @S1@\n2 SOUR @S2@\n1 MARR\n2 DATE 1900\n") +
             QString::fromUtf8(tweeBronrecords),
         // The note stands under the marriage, after the banns: there the further source stays its line.
         {u"1 MARL\r\n2 SOUR @S1@\r\n1 MARR\r\n"_qs, u"1 CONC Bron ondertrouw: Krant\r\n"_qs},
         {u"@S2@"_qs}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto proef = lees(g.records);
        const QStringList meldingen = g.fout ? proef->ontvangen.fouten() : proef->ontvangen.gewoon();
        if (!g.melding.isEmpty()) {
            EXPECT_TRUE(meldingen.contains(g.melding))
                << meldingen.filter(u"regel"_qs).join(u'\n').toStdString();
        }
        if (!g.fout) {
            EXPECT_EQ(proef->ontvangen.fouten(), QStringList());
        }
        EXPECT_EQ(geboortenotitie(*proef), g.notitie);
        const QString geschreven = exporteer(*proef);
        for (const QString &deel : g.geschreven)
            EXPECT_TRUE(geschreven.contains(deel)) << deel.toStdString() << "\n" << geschreven.toStdString();
        for (const QString &deel : g.nietGeschreven)
            EXPECT_FALSE(geschreven.contains(deel)) << deel.toStdString() << "\n" << geschreven.toStdString();
        rondgang(*proef, geschreven);
    }
}

TEST(GedcomBehoud, ElkeBronBlijftEenBronVanZichzelf) {
    auto proef = lees(geboren("2 SOUR Akte 1\n2 SOUR Akte 2\n2 SOUR Akte 3\n") +
                      u"1 OCCU Molenaar\n2 SOUR Akte 1\n2 SOUR Akte 4\n"
                      u"1 DEAT\n1 EVEN\n2 TYPE death registration\n2 SOUR Akte 5\n2 SOUR Akte 6\n"_qs);
    ClsDatabase &db = proef->boom;
    // No source is made of several: each citation's text is a source of its own.
    for (const char16_t *bron : {u"Akte 1", u"Akte 2", u"Akte 3", u"Akte 4", u"Akte 5", u"Akte 6"})
        EXPECT_TRUE(db.bronnen.zoekTekst(QString::fromUtf16(bron)).gevonden)
            << QString::fromUtf16(bron).toStdString();
    EXPECT_FALSE(db.bronnen.zoekTekst(u"Akte 1\r\nAkte 4"_qs).gevonden);
    const QString geschreven = exporteer(*proef);
    EXPECT_EQ(geschreven.count(u"\r\n2 SOUR @S"_qs), 7) << geschreven.toStdString();
    EXPECT_EQ(geschreven.count(u"@ SOUR\r\n"_qs), 6) << geschreven.toStdString();
    // The fact's own note keeps its further citation, without the event's name.
    std::vector<ClsFeitRecord> feiten;
    db.leesFeiten(1, 1, feiten);
    ASSERT_EQ(feiten.size(), 1u);
    EXPECT_EQ(db.bronnen.geefTekst(feiten[0].bron), u"Akte 1"_qs);
    EXPECT_EQ(db.notities.geefTekst(feiten[0].notitie), u"Bron: Akte 4"_qs);
    EXPECT_EQ(db.notities.geefTekst(proef->persoon(1).record.overlijdensNotitie),
              u"Bron aangifte overlijden: Akte 6"_qs);
    rondgang(*proef, geschreven);
}

TEST(GedcomBehoud, BronnenVanEenHuwelijkInDeNotitie) {
    auto proef =
        lees(u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Marie /Bos/\n1 FAMS @F1@\n"
             u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1 MAY 1900\n2 SOUR Trouwboek\n"
             u"2 SOUR Krant\n1 DIV\n2 DATE TO 1920\n2 SOUR Vonnis\n2 SOUR Register\n"_qs);
    ClsDatabase &db = proef->boom;
    ClsRelatieRecord r;
    for (const ClsPersoonKoppeling &k : db.geefGekoppeldePersonen(1, 1, 0))
        db.leesRelatie(k.koppeling.relatieId, r, false);
    EXPECT_EQ(db.bronnen.geefTekst(r.relatieBron), u"Trouwboek"_qs);
    EXPECT_EQ(db.bronnen.geefTekst(r.scheidingBron), u"Vonnis"_qs);
    EXPECT_EQ(r.scheidingDatum.waarde(), datum(u"BEF 1920").waarde());
    EXPECT_EQ(db.notities.geefTekst(r.notitie),
              u"Datum scheiding: TO 1920\r\nBron huwelijk: Krant\r\nBron scheiding: Register"_qs);
}

TEST(GedcomBehoud, LangeWaardeMetBlankoOpDeSplitsing) {
    // Blanks wherever the writer has to split a long value: read back, the note is whole.
    const QString notitie =
        u"begin"_qs + QString(300, u' ') + u"midden "_qs + QString(260, u'x') + u" eind"_qs;
    auto proef = lees(u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 NOTE "_qs + notitie + u'\n');
    ASSERT_EQ(proef->boom.notities.geefTekst(proef->persoon(1).record.notitie), notitie);
    rondgang(*proef, exporteer(*proef));
}

TEST(GedcomBehoud, DatumVanEenFeitInZijnNotitie) {
    auto proef = lees(u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 OCCU Molenaar\n2 DATE @#DJULIAN@ 1700\n"
                      u"1 RELI Doopsgezind\n2 DATE (zomer)\n1 EDUC School\n2 DATE TO 1910\n"_qs);
    ClsDatabase &db = proef->boom;
    std::vector<ClsFeitRecord> feiten;
    db.leesFeiten(1, 1, feiten);
    ASSERT_EQ(feiten.size(), 3u);
    std::map<qint32, ClsFeitRecord> perSoort;
    for (const ClsFeitRecord &f : feiten)
        perSoort[f.soort] = f;
    const ClsFeitRecord beroep = perSoort[nsFeitsoort::Beroep], religie = perSoort[nsFeitsoort::Religie],
                        opleiding = perSoort[nsFeitsoort::Opleiding];
    EXPECT_EQ(beroep.begindatum, datum(u"1700").waarde());
    EXPECT_EQ(db.notities.geefTekst(beroep.notitie), u"Datum: @#DJULIAN@ 1700"_qs);
    EXPECT_EQ(religie.begindatum, 0u);
    EXPECT_EQ(db.notities.geefTekst(religie.notitie), u"Datum: (zomer)"_qs);
    // A fact holds a period whole: its end alone needs no note.
    EXPECT_EQ(opleiding.einddatum, datum(u"1910").waarde());
    EXPECT_EQ(db.notities.geefTekst(opleiding.notitie), QString());
    EXPECT_EQ(proef->ontvangen.fouten(), QStringList{u"Onbekende datum (zomer) op regel 8"_qs});
    EXPECT_TRUE(proef->ontvangen.gewoon().contains(
        u"Juliaanse datum @#DJULIAN@ 1700 bewaard als in 1700 op regel 6"_qs))
        << proef->ontvangen.gewoon().filter(u"regel"_qs).join(u'\n').toStdString();
}

// The lines under a citation of a source record are the citation's: they set no date and no note
// of what it cites, at any level, and are reported under SOUR. What the import keeps of them (with
// the unsupported lines) follows the citation in the note of what it cites.
TEST(GedcomBehoud, RegelsVanEenCitatieHorenBijDeCitatie) {
    const auto citatie = [](int niveau, const char *bron) {
        return u"%1 SOUR %4\n%2 DATA\n%3 DATE 1901\n%2 PAGE fol. 3\n%2 QUAY 2\n%2 NOTE Zie akte\n"_qs.arg(
            QString::number(niveau), QString::number(niveau + 1), QString::number(niveau + 2),
            QString::fromUtf8(bron));
    };
    const QString bestand =
        u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 FAMS @F1@\n1 BIRT\n"_qs + citatie(2, "@S1@") +
        citatie(2, "@S2@") + u"1 OCCU Molenaar\n"_qs + citatie(2, "@S1@") +
        u"1 DEAT\n1 EVEN\n2 TYPE death registration\n"_qs + citatie(2, "@S1@") + citatie(1, "@S1@") +
        u"0 @I2@ INDI\n1 NAME Marie /Bos/\n1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
        u"1 MARR\n"_qs +
        citatie(2, "@S1@") + u"1 DIV\n"_qs + citatie(2, "@S1@") + citatie(1, "@S1@") +
        u"0 @S1@ SOUR\n1 TITL Doopboek\n0 @S2@ SOUR\n1 TITL Krant\n"_qs;
    const QString gelezen = u"DATA\r\nDATE 1901\r\nPAGE fol. 3\r\nQUAY 2\r\nNOTE Zie akte"_qs;
    for (const bool bewaren : {false, true}) {
        SCOPED_TRACE(bewaren ? "bewaard" : "niet bewaard");
        nsGedcomExportBoom::standaardInstellingen();
        nsEigenschappen::referentiepersoon = 0;
        ClsGedcomProef proef;
        proef.gedcom->onbekendNaarNotitie = bewaren;
        proef.importeer(bestand);
        ClsDatabase &db = proef.boom;
        const auto notitie = [&](quint32 id) { return db.notities.geefTekst(id); };
        const auto achter = [&](const QString &tekst) {
            return bewaren ? (tekst.isEmpty() ? gelezen : tekst + u"\r\n"_qs + gelezen) : tekst;
        };
        const ClsPersoon jan = proef.persoon(1);
        ClsGeboorteRecord geboorte;
        db.leesGeboorte(jan, geboorte);
        ClsOverlijdenRecord overlijden;
        db.leesOverlijden(jan, overlijden);
        EXPECT_TRUE(jan.record.geboorteDatum.isLeeg());
        EXPECT_EQ(db.bronnen.geefTekst(geboorte.geboorteBron), u"Doopboek"_qs);
        // A further citation's line follows the note's other lines; the lines its citation did not
        // read stay where the citation stood.
        EXPECT_EQ(notitie(jan.record.geboorteNotitie),
                  bewaren ? gelezen + u"\r\n"_qs + gelezen + u"\r\nBron geboorte: Krant"_qs
                          : u"Bron geboorte: Krant"_qs);
        EXPECT_EQ(overlijden.aangifteDatum, 0u);
        EXPECT_EQ(db.bronnen.geefTekst(overlijden.aangifteBron), u"Doopboek"_qs);
        EXPECT_EQ(notitie(jan.record.overlijdensNotitie), achter(QString()));
        EXPECT_EQ(notitie(jan.record.notitie), achter(u"Doopboek"_qs));
        std::vector<ClsFeitRecord> feiten;
        db.leesFeiten(1, 1, feiten);
        ASSERT_EQ(feiten.size(), 1u);
        EXPECT_EQ(feiten[0].begindatum, 0u);
        EXPECT_EQ(db.bronnen.geefTekst(feiten[0].bron), u"Doopboek"_qs);
        EXPECT_EQ(notitie(feiten[0].notitie), achter(QString()));
        ClsRelatieRecord r;
        for (const ClsPersoonKoppeling &k : db.geefGekoppeldePersonen(1, 1, 0))
            db.leesRelatie(k.koppeling.relatieId, r, false);
        EXPECT_TRUE(r.relatieDatum.isLeeg());
        EXPECT_TRUE(r.scheidingDatum.isLeeg());
        EXPECT_EQ(db.bronnen.geefTekst(r.relatieBron), u"Doopboek"_qs);
        EXPECT_EQ(db.bronnen.geefTekst(r.scheidingBron), u"Doopboek"_qs);
        // The marriage's, the divorce's and the family's own citation.
        const QStringList relatienotitie =
            bewaren ? QStringList{gelezen, gelezen, u"Doopboek"_qs, gelezen} : QStringList{u"Doopboek"_qs};
        EXPECT_EQ(notitie(r.notitie), relatienotitie.join(u"\r\n"_qs));
        // Reported as the citation's, once for each level and tag.
        const QStringList gemeld = proef.ontvangen.fouten().filter(u"GEDCOM-tag"_qs);
        EXPECT_EQ(gemeld.filter(u"GEDCOM-tag SOUR::"_qs), gemeld);
        EXPECT_EQ(gemeld.size(), 2 * 5) << gemeld.join(u'\n').toStdString();
    }
}
