// An INDI record into a person: flags, sex, colour, patronymic, code, reference person, change and
// creation stamps, and FACT lines into facts of their kind.
#include "GedcomProef.h"

#include "settings/nsEigenschappen.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

// Each tag goes into a person of its own within one import, so a tag that set a neighbour's bit as
// well, or another person's, would fail its own row.
TEST(GedcomPersoon, PriveTagsZettenHunVlag) {
    // The number is a bit position, not a mask: 12 stands for 1u << 12, or 4096. _PRIVATE and
    // _OBJECTION share bit 12, so the two can't be told apart after an import.
    const std::pair<const char16_t *, int> gevallen[] = {
        {u"_BOLD", 0},     {u"_ITALIC", 1},     {u"_UNDERLINE", 2},    {u"_INQUBIRT", 4},
        {u"_INQURELA", 5}, {u"_INQUCHIL", 6},   {u"_INQUDEAT", 7},     {u"_INQUVAR1", 8},
        {u"_INQUVAR2", 9}, {u"_INQUVAR3", 10},  {u"_PRIVATE", 12},     {u"_OBJECTION", 12},
        {u"_NOCHILD", 15}, {u"_NOPARTNER", 16}, {u"_SORTPARTNER", 17}, {u"_SORTCHILD", 18},
        {u"_NOCHECK", 21}, {u"_PUBLISH", 23},
    };
    QString records;
    for (size_t i = 0; i < std::size(gevallen); ++i)
        records += u"0 @I%1@ INDI\n1 "_qs.arg(i + 1) + QString::fromUtf16(gevallen[i].first) + u" N\n"_qs;
    ClsGedcomProef proef;
    proef.importeer(records);
    // Persons are numbered from 1 in the order of their INDI lines, so row i is person i + 1.
    for (size_t i = 0; i < std::size(gevallen); ++i) {
        const ClsPersoonRecord r = proef.persoon(quint32(i + 1)).record;
        // The whole field is compared, not just the one bit: a tag may set no other flag along
        // with its own.
        EXPECT_EQ(r.vlaggen, 1u << gevallen[i].second) << QString::fromUtf16(gevallen[i].first).toStdString();
        EXPECT_EQ(r.invoersoort, 2);
        // Without CHAN the person was created today and never changed.
        EXPECT_EQ(r.aanmaakDatum, ClsDatum::vandaag());
        EXPECT_NE(r.aanmaakTijd.waarde(), 0u);
        EXPECT_TRUE(r.wijzigDatum.isLeeg());
    }
    // An empty list also shows that none of these private tags is reported as unknown.
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u'|').toStdString();
}

TEST(GedcomPersoon, GeslachtAlleenUitEenHoofdletter) {
    // Only the first character counts, and its case matters: "Man" gives 1 as "M" does, while "m"
    // and "f" give 2 just like "X" and an empty value.
    const std::pair<const char16_t *, int> gevallen[] = {{u"M", 1}, {u"Man", 1}, {u"F", 0}, {u"m", 2},
                                                         {u"f", 2}, {u"X", 2},   {u"", 2}};
    QString records;
    for (size_t i = 0; i < std::size(gevallen); ++i)
        records += u"0 @I%1@ INDI\n1 SEX "_qs.arg(i + 1) + QString::fromUtf16(gevallen[i].first) + u"\n"_qs;
    ClsGedcomProef proef;
    proef.importeer(records);
    for (size_t i = 0; i < std::size(gevallen); ++i)
        EXPECT_EQ(proef.persoon(quint32(i + 1)).record.geslacht, gevallen[i].second)
            << QString::fromUtf16(gevallen[i].first).toStdString();
}

TEST(GedcomPersoon, KleurGeenGetalGemeldEnBewaard) {
    ClsGedcomProef proef;
    // Set before importeer, because the records are read during that call; the note of person 2 is
    // checked below.
    proef.gedcom->onbekendNaarNotitie = true;
    proef.importeer(u"0 @I1@ INDI\n1 _COLOR 255\n1 _COLOR 65280\n0 @I2@ INDI\n1 _COLOR x\n1 _COLOR\n"
                    u"0 @I3@ INDI\n1 SEX F\n"_qs);
    const ClsPersoonRecord een = proef.persoon(1).record, twee = proef.persoon(2).record;
    // A repeated tag overwrites: 65280 comes after 255 and is what remains.
    EXPECT_EQ(een.kleur, 65280);
    EXPECT_TRUE(een.heeftVlag(ePersoonVlag::Kleur));
    // A colour of 0 alone would not tell black from no colour; the flag makes the difference, so
    // both are checked.
    EXPECT_EQ(twee.kleur, 0);
    EXPECT_FALSE(twee.heeftVlag(ePersoonVlag::Kleur));
    EXPECT_EQ(proef.tekst(proef.boom.notities, twee.notitie), u"_COLOR x"_qs);
    // Exactly one error: the _COLOR without a value is passed over silently. "_COLOR x" is the
    // fifth line of the text above but is reported as 7, since two lines precede the records in
    // the imported text.
    EXPECT_EQ(proef.ontvangen.fouten(), QStringList{u"'x' is geen geldige integerwaarde op regel 7"_qs});
    // The import went on.
    EXPECT_FALSE(proef.gedcom->afgebroken);
    EXPECT_EQ(proef.persoon(3).record.geslacht, 0);
}

TEST(GedcomPersoon, PatroniemCodeEnReferentie) {
    // This setting is global and outlives the test. It has to be 0 here for the import to fill it,
    // and is put back to 0 at the end so that no later test starts with person 2.
    nsEigenschappen::referentiepersoon = 0;
    ClsGedcomProef proef;
    proef.importeer(u"0 @I1@ INDI\n1 _PATR Jansz\n1 REFN A12\n1 _REFNAS 012\n"
                    u"0 @I2@ INDI\n1 NAME Jan /Smit/\n1 _PATR Pietersz\n1 _REFERENCE\n"
                    u"0 @I3@ INDI\n1 _REFERENCE\n1 _INQUVAR2CAT Archief Delft\n"_qs);
    ClsDatabase &db = proef.boom;
    const ClsPersoonRecord een = proef.persoon(1).record;
    // Without a NAME the patronymic becomes the first names by itself; person 2 shows it being
    // added after "Jan" with a space.
    EXPECT_EQ(proef.tekst(db.voornamen, een.voornamen), u"Jansz"_qs);
    EXPECT_EQ(proef.tekst(db.codes, een.code), u"A12"_qs);
    // _REFNAS is not kept in the person: it is the sort text of the code's own entry, found
    // through the code's id. It stays text, so the leading zero of 012 survives.
    EXPECT_EQ(proef.tekst(db.codes, db.codes.geefSorteerAls(een.code)), u"012"_qs);
    EXPECT_EQ(proef.tekst(db.voornamen, proef.persoon(2).record.voornamen), u"Jan Pietersz"_qs);
    // The first _REFERENCE person while there is none; later ones change nothing.
    EXPECT_EQ(nsEigenschappen::referentiepersoon, 2);
    EXPECT_EQ(proef.tekst(db.uitzoeken, proef.persoon(3).record.uitzoeken2), u"Archief Delft"_qs);
    nsEigenschappen::referentiepersoon = 0;
}

TEST(GedcomPersoon, WijzigingsdatumUitChan) {
    ClsGedcomProef proef;
    // Two dates in one CHAN: the later line wins, and the TIME is nested under that second DATE.
    proef.importeer(u"0 @I1@ INDI\n1 CHAN\n2 DATE 1 JAN 2001\n2 DATE 3 MAR 2020\n3 TIME 12:30:15\n"_qs);
    const ClsPersoonRecord r = proef.persoon(1).record;
    EXPECT_EQ(r.wijzigDatum, ClsDatum::leesTekst(u"3 MAR 2020", true));
    ClsTijd tijd;
    tijd.leesTekst(u"12:30:15");
    EXPECT_EQ(r.wijzigTijd.waarde(), tijd.waarde());
    // CHAN sets only the change stamp; the creation date is still that of the import.
    EXPECT_EQ(r.aanmaakDatum, ClsDatum::vandaag());
}

TEST(GedcomPersoon, FeitNaarSoortVanZijnType) {
    const struct {
        const char16_t *type;
        qint32 soort;
        // A pointer to member lets one loop look the value up in a different text table for each
        // row.
        ClsBestandMetTekstrecords ClsDatabase::*tabel;
        const char16_t *tekst;
    } gevallen[] = {
        {u"FUNCTIE", nsFeitsoort::Functie, &ClsDatabase::functies, u"Waarde"},
        {u"Onderscheiding", nsFeitsoort::Onderscheiding, &ClsDatabase::onderscheidingen, u"Waarde"},
        {u"titel", nsFeitsoort::Titel, &ClsDatabase::titels, u"Waarde"},
        {u"predikaat", nsFeitsoort::Predikaat, &ClsDatabase::predikaten, u"Waarde"},
        {u"Vermelding", nsFeitsoort::Vermelding, &ClsDatabase::vermeldingen, u"Waarde"},
        {u"Lidmaatschap", nsFeitsoort::Categorie, &ClsDatabase::categorieen, u"Lidmaatschap"},
    };
    QString records;
    // The types differ in case on purpose: "FUNCTIE" and "titel" both find their kind.
    // "Lidmaatschap" matches none, so it becomes a category whose text is the type itself.
    for (size_t i = 0; i < std::size(gevallen); ++i)
        records += u"0 @I%1@ INDI\n1 FACT Waarde\n2 TYPE "_qs.arg(i + 1) +
                   QString::fromUtf16(gevallen[i].type) +
                   u"\n2 DATE FROM 1900 TO 1910\n2 DATE 1920\n2 CAUS Benoeming\n2 PLAC Delft\n"_qs;
    ClsGedcomProef proef;
    proef.importeer(records);
    ClsDatabase &db = proef.boom;
    ClsDatum van, tot, x;
    // leesDatum fills two dates; x only takes up the second, which isn't needed here.
    ClsGedcom::leesDatum(u"1900", van, x);
    ClsGedcom::leesDatum(u"1910", tot, x);
    for (size_t i = 0; i < std::size(gevallen); ++i) {
        const auto &g = gevallen[i];
        std::vector<ClsFeitRecord> feiten;
        db.leesFeiten(quint32(i + 1), 1, feiten);
        // ASSERT rather than EXPECT: feiten[0] below may not be read from an empty list.
        ASSERT_EQ(feiten.size(), 1u) << i;
        const ClsFeitRecord &f = feiten[0];
        EXPECT_EQ(f.soort, g.soort) << i;
        EXPECT_EQ(proef.tekst(db.*g.tabel, f.waarde), QString::fromUtf16(g.tekst)) << i;
        // The period stands although DATE 1920 follows it: a second DATE doesn't replace the
        // first.
        EXPECT_EQ(f.begindatum, van.waarde());
        EXPECT_EQ(f.einddatum, tot.waarde());
        // A category keeps no text of the FACT's own value: its note does, as it keeps the
        // second date.
        EXPECT_EQ(proef.tekst(db.notities, f.notitie),
                  u"Datum: 1920\r\nAanleiding: Benoeming\r\nPlaats: Delft"_qs +
                      (g.soort == nsFeitsoort::Categorie ? u"\r\nWaarde: Waarde"_qs : QString()));
    }
    // Neither the unknown type nor the second DATE counts as an error.
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u'|').toStdString();
}

TEST(GedcomPersoon, FeitSorteertAlsEnBronnen) {
    ClsGedcomProef proef;
    proef.importeer(
        u"0 @I1@ INDI\n1 FACT Burgemeester\n2 TYPE functie\n2 _EVENAS Burgemeester (de)\n2 _TITLAS Bgm\n"
        u"2 SOUR Akte 1\n2 SOUR Akte 2\n2 NOTE Eerste termijn\n2 _DATE 1930\n2 DATE 1940\n"_qs);
    ClsDatabase &db = proef.boom;
    std::vector<ClsFeitRecord> feiten;
    db.leesFeiten(1, 1, feiten);
    ASSERT_EQ(feiten.size(), 1u);
    const ClsFeitRecord &f = feiten[0];
    // The sort text is itself an entry of the same table, so it takes two lookups: from the
    // value's id to the sort id, then to its text.
    EXPECT_EQ(db.functies.geefTekst(db.functies.geefSorteerAls(f.waarde)), u"Burgemeester (de)"_qs);
    // The fact holds no id for its title, so the entry is looked up by the fact's own text:
    // _TITLAS stores "Bgm" as the sort text of "Burgemeester" in the titles.
    const quint32 titel = db.titels.zoekTekst(u"Burgemeester"_qs).id;
    EXPECT_EQ(db.titels.geefTekst(db.titels.geefSorteerAls(titel)), u"Bgm"_qs);
    // The first citation of a fact is its source, a further one a line of its note after the
    // note's own lines, and notes are appended; a _DATE sets both dates, a later DATE none (its
    // text stays in the note).
    EXPECT_EQ(db.bronnen.geefTekst(f.bron), u"Akte 1"_qs);
    EXPECT_EQ(db.notities.geefTekst(f.notitie), u"Eerste termijn\r\nDatum: 1940\r\nBron: Akte 2"_qs);
    ClsDatum jaar, x;
    ClsGedcom::leesDatum(u"1930", jaar, x);
    EXPECT_EQ(f.begindatum, jaar.waarde());
    // A single year fills both ends: 1930 is the begin and the end date, and 1940 reaches neither.
    EXPECT_EQ(f.einddatum, jaar.waarde());
}
