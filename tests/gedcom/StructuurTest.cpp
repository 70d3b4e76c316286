// The structure check and line parsing: stored lines, their numbers in the file, malformed lines,
// record lines, counters, values, joining and the progress of the pass.
#include "GedcomProef.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
const QString kop = u"0 HEAD\n1 CHAR UTF-8\n"_qs;
// The error of a text without TRLR, whose last stored line is the file's line n.
QString voortijdig(int n) {
    return u"Het GEDCOM-bestand eindigt voortijdig (zonder TRLR) na regel "_qs + QString::number(n);
}
} // namespace

TEST(GedcomStructuur, FouteRegelsGemeldMetHunRegelInHetBestand) {
    const struct {
        QString tekst;
        QStringList fouten;
        std::vector<quint32> regels; // the file lines stored
    } gevallen[] = {
        // The third line has no level: reported as 3, the next line keeps its own number 4.
        {kop + u"NAME x\n0 @I1@ INDI\n0 TRLR"_qs, {u"GEDCOM-structuur onjuist op regel 3"_qs}, {1, 2, 4, 5}},
        // A malformed last line without a line break.
        {kop + u"0 TRLR x\n"_qs + u"zz"_qs, {}, {1, 2, 3}},
        {kop + u"1 NAME a\nzz"_qs, {u"GEDCOM-structuur onjuist op regel 4"_qs, voortijdig(3)}, {1, 2, 3}},
        // Empty lines after a malformed one are passed over.
        {kop + u"x\n\n\n1 NAME a"_qs, {u"GEDCOM-structuur onjuist op regel 3"_qs, voortijdig(6)}, {1, 2, 6}},
        // Empty and blank-only lines take no place and end no record.
        {u"\n\n"_qs + kop + u"   \n\t\n1 NAME a\n"_qs, {voortijdig(7)}, {3, 4, 7}},
        {kop + u"A\r\nBC\n1 SEX M"_qs,
         {u"GEDCOM-structuur onjuist op regel 3"_qs, u"GEDCOM-structuur onjuist op regel 4"_qs, voortijdig(5)},
         {1, 2, 5}},
        {kop + u"0 @X1@ FAMC\n1 SEX M"_qs, {u"GEDCOM-structuur onjuist op regel 3"_qs, voortijdig(4)}, {1, 2, 4}},
        {kop + u"0 @X1@ XYZ\n0 @X2@\n1 SEX M"_qs,
         {u"Onbekende tag XYZ op regel 3"_qs, u"Onbekende tag @X2@ op regel 4"_qs, voortijdig(5)},
         {1, 2, 3, 4, 5}},
        {kop + u"1\n1 SEX M"_qs, {u"Regel 3 is leeg"_qs, voortijdig(4)}, {1, 2, 3, 4}},
        {kop + u"99999999999 NAME a\n1 SEX M"_qs, {u"GEDCOM-structuur onjuist op regel 3"_qs, voortijdig(4)}, {1, 2, 4}},
        // Each unknown word once.
        {kop + u"1 _FOO a\n1 _FOO b\n1 BAR c"_qs,
         {u"Onbekende tag _FOO op regel 3"_qs, u"Onbekende tag BAR op regel 5"_qs, voortijdig(5)},
         {1, 2, 3, 4, 5}},
        // After TRLR nothing is read.
        {kop + u"0 TRLR\nxx\n1 _FOO"_qs, {}, {1, 2, 3}},
    };
    for (const auto &g : gevallen) {
        ClsGedcomProef proef;
        proef.zetTekst(g.tekst);
        proef.controleer();
        EXPECT_EQ(proef.ontvangen.fouten(), g.fouten) << g.tekst.toStdString();
        EXPECT_EQ(proef.regelnummers(), g.regels) << g.tekst.toStdString();
        EXPECT_TRUE(proef.ontvangen.gewoon().contains(u"GEDCOM-bestand controleren gereed"_qs));
    }
}

TEST(GedcomStructuur, RegeleindenGevenGelijkeRegelnummers) {
    const QString lf = kop + u"\n0 @I1@ INDI\n1 NAME a\n\n\n1 _X\nq\n0 TRLR\n"_qs;
    std::vector<quint32> eerste;
    QStringList eersteFouten;
    for (const QString &einde : {u"\n"_qs, u"\r\n"_qs, u"\r"_qs}) {
        QString tekst = lf;
        tekst.replace(u"\n"_qs, einde);
        ClsGedcomProef proef;
        proef.zetTekst(tekst);
        proef.controleer();
        if (eerste.empty()) {
            eerste = proef.regelnummers();
            eersteFouten = proef.ontvangen.fouten();
        }
        EXPECT_EQ(proef.regelnummers(), eerste);
        EXPECT_EQ(proef.ontvangen.fouten(), eersteFouten);
    }
    EXPECT_EQ(eerste, (std::vector<quint32>{1, 2, 4, 5, 8, 10}));
    EXPECT_EQ(eersteFouten,
              QStringList({u"Onbekende tag _X op regel 8"_qs, u"GEDCOM-structuur onjuist op regel 9"_qs}));
}

TEST(GedcomStructuur, RecordregelsEnTellers) {
    ClsGedcomProef proef;
    proef.zetTekst(kop + u"0 @i1@ indi\n1 FAMS @f1@\n1 NOTE a\n2 SOUR @S1@\n1 OBJE\n1 _COMM c\n"
                         u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n"
                         u"0 @F2@ FAM\n1 HUSB @I1@\n0 @N1@ NOTE tekst\n0 @S1@ SOUR\n0 TRLR"_qs);
    proef.controleer();
    auto &g = *proef.gedcom;
    ASSERT_EQ(g.verwijzingen.count(u"@I1@"_qs), 1u);
    EXPECT_EQ(g.verwijzingen[u"@I1@"_qs].regelIndex, 2);
    EXPECT_EQ(g.verwijzingen[u"@I1@"_qs].nummer, 1u);
    EXPECT_EQ(g.regels[2].tagcode, -1);
    EXPECT_EQ(g.regels[3].pointer().in(g.tekst), u"@F1@");
    EXPECT_EQ(g.persoonRegels, (std::vector<qint32>{2}));
    EXPECT_EQ(g.familieRegels, (std::vector<qint32>{8, 13}));
    EXPECT_EQ(g.regels[15].tagcode, -3);
    EXPECT_EQ(g.verwijzingen[u"@N1@"_qs].nummer, 0u);
    EXPECT_EQ(g.aantalNotities, 2);
    EXPECT_EQ(g.aantalBronnen, 1);
    EXPECT_EQ(g.aantalMateriaal, 1);
    // HUSB, WIFE and two CHIL: five links, two entries each; a lone HUSB adds none.
    EXPECT_EQ(g.aantalKoppelingen, 10);
    EXPECT_TRUE(proef.ontvangen.gewoon().contains(u"Koppelingen: 5"_qs));
    EXPECT_TRUE(proef.ontvangen.gewoon().contains(u"Personen: 1"_qs));
    EXPECT_TRUE(proef.ontvangen.gewoon().contains(u"Families: 2"_qs));
    // Room is made beside the index, never inside it: an unfilled slot would be a link of person 0.
    EXPECT_EQ(proef.boom.koppelingen.aantal(), 0u);
    EXPECT_EQ(g.volgendeKoppelingslot, 0);
    EXPECT_GE(g.nieuweKoppelingen.capacity(), 10u);
    EXPECT_EQ(g.headRegel, 0);
}

TEST(GedcomStructuur, DeZenderInDeKopIsGeenBron) {
    struct Geval {
        QString tekst;
        qint32 bronnen;
    };
    const Geval gevallen[] = {
        {u"0 HEAD\n1 SOUR Kwendel\n2 VERS 8\n1 CHAR UTF-8\n0 @I1@ INDI\n0 TRLR"_qs, 0},
        {u"0 HEAD\n1 SOUR Kwendel\n1 CHAR UTF-8\n0 @I1@ INDI\n1 SOUR @S1@\n0 @S1@ SOUR\n0 TRLR"_qs, 1},
    };
    for (const Geval &geval : gevallen) {
        ClsGedcomProef proef;
        proef.zetTekst(geval.tekst);
        proef.controleer();
        EXPECT_EQ(proef.gedcom->aantalBronnen, geval.bronnen) << geval.tekst.toStdString();
        EXPECT_TRUE(proef.ontvangen.gewoon().contains(u"Bronnen: "_qs + QString::number(geval.bronnen)));
    }
}

TEST(GedcomStructuur, WaardenPointersEnDatums) {
    ClsGedcomProef proef;
    proef.zetTekst(kop +
                   u"1 NAME John /Smith/   \n2 CONC   tekst \n2 CONT   insprong \n1 NOTE @N1@ meer woorden\n"
                   u"1 BIRT\n2 DATE 12 MAR 1901\n1 NOTE A\n2 CONT B\n2 CONC C\n3 CONT D\n1 NOTE E  \n2 SOUR x\n"
                   u"2 CONT F\n1 "
                   u"_"_qs +
                   QString(300, u'X') + u" rest\n0 TRLR"_qs);
    proef.controleer();
    auto &g = *proef.gedcom;
    // A line split by CONC keeps the blanks at the split on both sides, as written.
    EXPECT_EQ(proef.waarde(2), u"John /Smith/   "_qs);
    EXPECT_EQ(proef.waarde(3), u"  tekst "_qs);
    EXPECT_EQ(proef.waarde(4), u"  insprong "_qs);
    EXPECT_EQ(g.regels[5].pointer().in(g.tekst), u"@N1@");
    EXPECT_TRUE(g.regels[5].waarde().leeg());
    ClsDatum datum1, datum2;
    g.datumsVan(g.regels[7], datum1, datum2);
    EXPECT_EQ(datum1.waarde(), ClsDatum::vanDagMaandJaar(12, 3, 1901).waarde());
    EXPECT_EQ(datum2.waarde(), datum1.waarde());
    g.datumsVan(g.regels[6], datum1, datum2);
    EXPECT_TRUE(datum1.isLeeg());
    // A tag word is cut after 254 characters; the next one is lost and the rest is the value.
    EXPECT_EQ(g.regels[15].tagwoord().lengte, 254u);
    EXPECT_EQ(proef.waarde(15), QString(46, u'X') + u" rest"_qs);

    g.volgendeRegelIndex = 2;
    ASSERT_TRUE(g.volgendeRegel());
    EXPECT_EQ(g.huidigeRegel.waarde, u"John /Smith/     tekst \r\n  insprong "_qs);
    g.volgendeRegelIndex = 8;
    ASSERT_TRUE(g.volgendeRegel());
    EXPECT_EQ(g.huidigeRegel.waarde, u"A\r\nBC\r\nD"_qs);
    EXPECT_EQ(g.volgendeRegelIndex, 12);
    ASSERT_TRUE(g.volgendeRegel());
    // Without a CONC after it a line loses its trailing blanks.
    EXPECT_EQ(g.huidigeRegel.waarde, u"E"_qs);
    ASSERT_TRUE(g.volgendeRegel());
    ASSERT_TRUE(g.volgendeRegel());
    EXPECT_EQ(g.huidigeRegel.tagcode, nsGedcomTag::Cont);
    EXPECT_EQ(g.huidigeRegel.regelnummer, 15u);
}

TEST(GedcomStructuur, DubbeleVerwijzingBehoudtBeideNummers) {
    ClsGedcomProef proef;
    proef.zetTekst(kop + u"0 @I1@ INDI\n0 @I1@ INDI\n0 @I1@ INDI\n0 @I2@ INDI\n0 TRLR"_qs);
    proef.controleer();
    auto &g = *proef.gedcom;
    EXPECT_EQ(proef.ontvangen.fouten(), QStringList({u"Dubbele verwijzing @I1@ op regel 4"_qs}));
    EXPECT_EQ(g.recordnummer(2, g.regels[2].tagcode), 1u);
    EXPECT_EQ(g.recordnummer(3, g.regels[3].tagcode), 2u);
    EXPECT_EQ(g.recordnummer(4, g.regels[4].tagcode), 3u);
    EXPECT_EQ(g.recordnummer(5, g.regels[5].tagcode), 4u);
    EXPECT_EQ(g.verwijzingen[u"@I1@"_qs].nummer, 3u);
    EXPECT_EQ(g.verwijzingen[u"@I1@"_qs].regelIndex, 4);
}

// Levels beyond the line's small field keep their value: continuation lines still join the right
// line and a deeper line still belongs to the one above it.
TEST(GedcomStructuur, DiepeNiveausBlijvenZoalsGeschreven) {
    ClsGedcomProef proef;
    proef.zetTekst(kop + u"0 @I1@ INDI\n62 _A a\n63 _B b\n64 CONC c\n63 _C d\n1000 CONT e\n"
                         u"999 _D f\n70 CONC g\n1 SEX M\n0 TRLR"_qs);
    proef.controleer();
    ClsGedcom &g = *proef.gedcom;
    std::vector<quint32> niveaus;
    for (size_t i = 0; i < g.regels.size(); ++i)
        niveaus.push_back(g.niveau(i));
    EXPECT_EQ(niveaus, (std::vector<quint32>{0, 1, 0, 62, 63, 64, 63, 1000, 999, 70, 1, 0}));
    QStringList waarden;
    for (g.volgendeRegelIndex = 3; g.volgendeRegel() && g.huidigeRegel.niveau > 1;)
        waarden << g.huidigeRegel.waarde;
    EXPECT_EQ(waarden, QStringList({u"a"_qs, u"bc"_qs, u"d\r\ne"_qs, u"f"_qs, u"g"_qs}));
    g.volgendeRegelIndex = 4;
    EXPECT_TRUE(g.volgendOnderdeel(62));
    EXPECT_EQ(g.huidigeRegel.waarde, u"bc"_qs);
    g.volgendeRegelIndex = 7;
    EXPECT_TRUE(g.volgendOnderdeel(999));
    g.volgendeRegelIndex = 8;
    EXPECT_FALSE(g.volgendOnderdeel(999));
}

// The cross-reference table finds every key of a large file, keys that share a hash bucket or a
// prefix included, and adds an entry only once.
TEST(GedcomStructuur, VerwijzingtabelVindtElkeSleutel) {
    ClsGedcomVerwijzingtabel tabel;
    EXPECT_TRUE(tabel.empty());
    EXPECT_EQ(tabel.find(u"@I1@"), nullptr);
    EXPECT_EQ(tabel.count(u"@I1@"), 0u);
    const int aantal = 20000;
    for (int i = 0; i < aantal; ++i) {
        const QString sleutel = u"@I"_qs + QString::number(i) + u'@';
        const auto [ingang, nieuw] = tabel.voegIn(sleutel);
        ASSERT_TRUE(nieuw);
        *ingang = {i, quint32(i) * 3, 0};
    }
    EXPECT_FALSE(tabel.voegIn(u"@I7@").second);
    EXPECT_EQ(tabel.size(), size_t(aantal));
    for (int i = 0; i < aantal; ++i) {
        const QString sleutel = u"@I"_qs + QString::number(i) + u'@';
        const ClsGedcomXreference *ingang = tabel.find(sleutel);
        ASSERT_NE(ingang, nullptr) << i;
        EXPECT_EQ(ingang->regelIndex, i);
        EXPECT_EQ(ingang->nummer, quint32(i) * 3);
    }
    EXPECT_EQ(tabel.find(u"@I1"), nullptr);
    EXPECT_EQ(tabel.find(u"@I20000@"), nullptr);
    EXPECT_EQ(tabel[u"@X@"].nummer, 0u);
    EXPECT_EQ(tabel.size(), size_t(aantal) + 1);
    tabel.clear();
    EXPECT_TRUE(tabel.empty());
    EXPECT_EQ(tabel.find(u"@I7@"), nullptr);
}

TEST(GedcomStructuur, HerhaaldRelatienummerWordtOpnieuwGetrokken) {
    ClsGedcomProef proef;
    std::vector<quint32> trekkingen{5, 5, 5, 7, 5, 9};
    size_t volgende = 0;
    proef.gedcom->trekRelatieId = [&] { return trekkingen.at(volgende++); };
    proef.zetTekst(kop + u"0 @F1@ FAM\n0 @F2@ FAM\n0 @F3@ FAM\n0 TRLR"_qs);
    proef.controleer();
    auto &g = *proef.gedcom;
    EXPECT_EQ(g.verwijzingen[u"@F1@"_qs].nummer, 5u);
    EXPECT_EQ(g.verwijzingen[u"@F2@"_qs].nummer, 7u);
    EXPECT_EQ(g.verwijzingen[u"@F3@"_qs].nummer, 9u);
}

TEST(GedcomStructuur, VoortgangWanneerDePositieEenStapPasseert) {
    QString tekst = kop;
    while (tekst.size() < 3 * 65536)
        tekst += u"1 NOTE een wat langere regel zodat geen regel precies op de grens begint\n"_qs;
    ClsGedcomProef proef;
    proef.zetTekst(tekst);
    proef.controleer();
    const auto &v = proef.ontvangen.voortgang;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], std::make_pair(qint32(tekst.size() + 1), 0));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_GE(v[size_t(k)].second, k * 65536);
        EXPECT_LT(v[size_t(k)].second, k * 65536 + 100);
    }
}

// Dropping levels, separators and line ends from the text changes no line as the handlers fetch it.
TEST(GedcomStructuur, VerdichteTekstGeeftDezelfdeRegels) {
    const auto alleRegels = [](ClsGedcom &g) {
        std::vector<std::tuple<QString, QString, QString, quint32, quint32, quint32>> uit;
        for (g.volgendeRegelIndex = 0; g.volgendeRegel();) {
            const ClsGedcomHuidigeRegel &r = g.huidigeRegel;
            uit.emplace_back(r.tagwoord.toString(), r.waarde, r.pointer.toString(), r.regelnummer,
                             r.datum1.waarde(), r.datum2.waarde());
        }
        return uit;
    };
    ClsGedcomProef proef;
    proef.zetTekst(kop + u"0 @I1@ INDI\r\n1 NAME  Jan  /Smit/ \r\n2 CONC   en @@ zo \r\n2 CONT\r\n3 CONT  x\r\n"
                         u"1 BIRT\n2 DATE BET 1 JAN 1900 AND 1901\n1 FAMS   @F1@  rest\n1 _EIGEN\tvrij\n"
                         u"0 @X1@ _FOO waarde\n0 @X2@ _BAR\n  \n0 @F1@ FAM\n1 NOTE @@ begint\n0 TRLR"_qs);
    proef.controleer();
    ClsGedcom &g = *proef.gedcom;
    const auto voor = alleRegels(g);
    const quint32 lengteVoor = g.lengte;
    g.verdichtTekst();
    EXPECT_LT(g.lengte, lengteVoor);
    EXPECT_EQ(alleRegels(g), voor);
    g.meldOngelezenRecords();
    g.verzendMeldingen(true);
    const QStringList fouten = proef.ontvangen.fouten();
    EXPECT_TRUE(fouten.contains(u"_FOO-records niet ingelezen: 1"_qs)) << fouten.join(u'|').toStdString();
    EXPECT_TRUE(fouten.contains(u"_BAR-records niet ingelezen: 1"_qs)) << fouten.join(u'|').toStdString();
}

// A tag word, value or pointer that recurs is kept once in the smaller text, while every line still
// reads as it was; a value that only starts like another, or differs in case, keeps its own piece.
TEST(GedcomStructuur, HerhaaldeDelenStaanEenKeerInDeVerdichteTekst) {
    ClsGedcomProef proef;
    proef.zetTekst(kop + u"0 @I1@ INDI\n1 BIRT\n2 PLAC Amsterdam\n2 SOUR @S1@\n1 DEAT\n2 PLAC Amsterdam\n"
                         u"2 SOUR @S1@\n0 @I2@ INDI\n1 BIRT\n2 PLAC Amsterdamse Bos\n1 DEAT\n2 PLAC amsterdam\n"
                         u"0 @S1@ SOUR\n0 TRLR"_qs);
    proef.controleer();
    ClsGedcom &g = *proef.gedcom;
    std::vector<size_t> plaatsen, bronnen;
    for (size_t i = 0; i < g.regels.size(); ++i) {
        const QString woord = g.regels[i].tagwoord().in(g.tekst).toString();
        if (woord == u"PLAC"_qs)
            plaatsen.push_back(i);
        else if (woord == u"SOUR"_qs && g.niveau(i) == 2)
            bronnen.push_back(i);
    }
    ASSERT_EQ(plaatsen.size(), 4u);
    ASSERT_EQ(bronnen.size(), 2u);
    g.verdichtTekst();
    const auto begin = [&](size_t i) { return g.regels[i].waarde().begin; };
    EXPECT_EQ(begin(plaatsen[0]), begin(plaatsen[1]));
    EXPECT_NE(begin(plaatsen[0]), begin(plaatsen[3]));
    EXPECT_EQ(g.regels[bronnen[0]].pointer().begin, g.regels[bronnen[1]].pointer().begin);
    EXPECT_EQ(g.regels[plaatsen[0]].tagwoord().begin, g.regels[plaatsen[2]].tagwoord().begin);
    const QStringList gelezen = {proef.waarde(plaatsen[0]), proef.waarde(plaatsen[1]), proef.waarde(plaatsen[2]),
                                 proef.waarde(plaatsen[3])};
    EXPECT_EQ(gelezen, (QStringList{u"Amsterdam"_qs, u"Amsterdam"_qs, u"Amsterdamse Bos"_qs, u"amsterdam"_qs}));
    EXPECT_EQ(g.regels[bronnen[1]].pointer().in(g.tekst), u"@S1@");
}
