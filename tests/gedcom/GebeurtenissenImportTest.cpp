// Birth, baptism, death, burial and the other disposals, and the registrations of EVEN lines, into
// the person record and the person's birth and death records.
#include "GedcomProef.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
// The expected value comes from the same parser the import uses, including forms such as "AFT
// 1900", so these tests check which date is kept, not how a date is encoded.
quint32 datum(const char16_t *tekst) {
    ClsDatum een, twee;
    ClsGedcom::leesDatum(QStringView(tekst), een, twee);
    return een.waarde();
}

// One event is spread over two records: date, place and note of a birth sit in the person record,
// its source, weight and length in the birth record. Death is split in the same way, so a test
// needs all three together.
struct ClsGelezen {
    ClsPersoonRecord persoon;
    ClsGeboorteRecord geboorte;
    ClsOverlijdenRecord overlijden;
};

// id is the position of the INDI record in the file, not the number in its reference. The birth
// and death records are read by way of the person, so that one is fetched first.
ClsGelezen lees(ClsGedcomProef &proef, quint32 id) {
    ClsGelezen g;
    const ClsPersoon p = proef.persoon(id);
    g.persoon = p.record;
    proef.boom.leesGeboorte(p, g.geboorte);
    proef.boom.leesOverlijden(p, g.overlijden);
    return g;
}
} // namespace

TEST(GedcomGebeurtenissen, DatumPlaatsEnBron) {
    ClsGedcomProef proef;
    proef.importeer(
        u"0 @I1@ INDI\n1 BIRT\n2 DATE 1 JAN 1900\n2 DATE 2 FEB 1901\n2 PLAC Delft\n2 PLAC Leiden\n"
        u"2 _PLACAS LEIDEN (ZH)\n2 SOUR Akte 1\n2 SOUR Akte 2\n1 BIRT\n2 DATE 5 MAY 1905\n"
        u"1 BAPM\n2 DATE FROM 1900 TO 1910\n2 SOUR Doopboek\n1 DEAT\n2 DATE 1950\n2 _DATE 1951\n"
        u"2 DATE 1952\n2 CAUS Ziekte\n2 _CAUSAS ziekte (algemeen)\n"
        u"0 @I2@ INDI\n1 BIRT\n2 _DATE 3 MAR 1903\n1 BIRT\n2 _DATE 4 APR 1904\n1 BIRT\n2 DATE 8 MAR\n"_qs);
    ClsDatabase &db = proef.boom;
    const ClsGelezen een = lees(proef, 1), twee = lees(proef, 2);
    // The first DATE of the person's births wins; a _DATE replaces it, a later DATE not.
    EXPECT_EQ(een.persoon.geboorteDatum.waarde(), datum(u"1 JAN 1900"));
    // A period, which an event cannot hold, is not kept as if it began exactly then.
    EXPECT_EQ(een.persoon.doopDatum.waarde(), datum(u"AFT 1900"));
    // _DATE 1951 replaces the DATE 1950 before it and is not replaced by the DATE 1952 after it.
    EXPECT_EQ(een.persoon.overlijdensDatum.waarde(), datum(u"1951"));
    // Between two _DATE lines the later wins, even across separate BIRT blocks: 3 MAR 1903 gives
    // way to 4 APR 1904. The closing "8 MAR" has no year and changes nothing.
    EXPECT_EQ(twee.persoon.geboorteDatum.waarde(), datum(u"4 APR 1904"));
    // Places follow the opposite rule to DATE: the last PLAC wins, so Delft gives way to Leiden.
    // The _PLACAS text then belongs to the place Leiden, not to the person.
    EXPECT_EQ(db.plaatsen.geefTekst(een.persoon.geboortePlaats), u"Leiden"_qs);
    EXPECT_EQ(db.plaatsen.geefTekst(db.plaatsen.geefSorteerAls(een.persoon.geboortePlaats)),
              u"LEIDEN (ZH)"_qs);
    // The first citation is the event's source; a further one stays in the note (after its other
    // lines), as do the later birth dates that say another day and the period the baptism date
    // was made of.
    EXPECT_EQ(db.bronnen.geefTekst(een.geboorte.geboorteBron), u"Akte 1"_qs);
    EXPECT_EQ(db.notities.geefTekst(een.persoon.geboorteNotitie),
              u"Datum geboorte: 2 FEB 1901\r\nDatum geboorte: 5 MAY 1905\r\nDatum doop: FROM 1900 TO 1910\r\n"
              u"Bron geboorte: Akte 2"_qs);
    // Only 1952, which came too late, is noted. The 1950 that _DATE replaced leaves no trace in
    // the note.
    EXPECT_EQ(db.notities.geefTekst(een.persoon.overlijdensNotitie), u"Datum overlijden: 1952"_qs);
    EXPECT_EQ(db.bronnen.geefTekst(een.geboorte.doopBron), u"Doopboek"_qs);
    EXPECT_EQ(db.oorzakenOverlijden.geefTekst(een.overlijden.oorzaak), u"Ziekte"_qs);
    EXPECT_EQ(db.oorzakenOverlijden.geefTekst(db.oorzakenOverlijden.geefSorteerAls(een.overlijden.oorzaak)),
              u"ziekte (algemeen)"_qs);
    EXPECT_TRUE(een.persoon.isOverleden());
    EXPECT_FALSE(twee.persoon.isOverleden());
    // A DATE that gives the event no date is reported with its text, which the note keeps.
    EXPECT_EQ(proef.ontvangen.fouten(), QStringList{u"Onbekende datum 8 MAR op regel 29"_qs});
    EXPECT_EQ(db.notities.geefTekst(twee.persoon.geboorteNotitie), u"Datum geboorte: 8 MAR"_qs);
}

TEST(GedcomGebeurtenissen, LevenloosGeboren) {
    // The words match in Dutch and English and in either case, but "still born" with a blank does
    // not count.
    const std::pair<const char16_t *, bool> gevallen[] = {{u"Stillborn", true}, {u"STILLBIRTH", true},
                                                          {u"inanimate", true}, {u"Doodgeboren", true},
                                                          {u"levenloos", true}, {u"still born", false}};
    QString records;
    for (size_t i = 0; i < std::size(gevallen); ++i)
        records +=
            u"0 @I%1@ INDI\n1 BIRT\n2 TYPE "_qs.arg(i + 1) + QString::fromUtf16(gevallen[i].first) + u"\n"_qs;
    // Under a baptism the same TYPE says nothing about the birth. This is the seventh record, so
    // it is read back as person 7 in spite of its reference I9.
    records += u"0 @I9@ INDI\n1 BAPM\n2 TYPE Stillborn\n"_qs;
    ClsGedcomProef proef;
    proef.importeer(records);
    for (size_t i = 0; i < std::size(gevallen); ++i)
        EXPECT_EQ(proef.persoon(quint32(i + 1)).record.isLevenloosGeboren(), gevallen[i].second) << i;
    EXPECT_FALSE(proef.persoon(7).record.isLevenloosGeboren());
}

TEST(GedcomGebeurtenissen, TijdGewichtEnLengte) {
    ClsGedcomProef proef;
    proef.gedcom->onbekendNaarNotitie = true;
    proef.importeer(u"0 @I1@ INDI\n1 BIRT\n2 _KWENDEL_TIME 10:15\n2 _WEIGHT 3500\n2 _LENGTH 51\n"
                    u"1 DEAT\n2 _KWENDEL_TIME 23:05\n0 @I2@ INDI\n1 BIRT\n2 _WEIGHT zwaar\n2 _LENGTH\n"_qs);
    // As with dates, the expected times are parsed by the program's own type, so the test does not
    // depend on how a time is stored.
    ClsTijd geboren, gestorven;
    geboren.leesTekst(u"10:15");
    gestorven.leesTekst(u"23:05");
    const ClsGelezen een = lees(proef, 1), twee = lees(proef, 2);
    EXPECT_EQ(een.geboorte.geboorteTijd, geboren.waarde());
    // The birth time is kept twice, in the birth record and in the person record; both must say
    // the same.
    EXPECT_EQ(een.persoon.geboorteTijd.waarde(), geboren.waarde());
    EXPECT_EQ(een.overlijden.overlijdensTijd, gestorven.waarde());
    EXPECT_EQ(een.geboorte.gewicht, 3500);
    EXPECT_EQ(een.geboorte.lengte, 51);
    // A weight that is no number leaves the field at 0.
    EXPECT_EQ(twee.geboorte.gewicht, 0);
    // The list holds a single message: the empty _LENGTH line is passed over in silence, while
    // "zwaar" is reported and, as the next check shows, kept as a raw line in the note.
    EXPECT_EQ(proef.ontvangen.fouten(), QStringList{u"'zwaar' is geen geldige integerwaarde op regel 12"_qs});
    EXPECT_EQ(proef.boom.notities.geefTekst(twee.persoon.geboorteNotitie), u"_WEIGHT zwaar"_qs);
    // A bad number costs one value only; the import itself runs on to its end.
    EXPECT_FALSE(proef.gedcom->afgebroken);
}

TEST(GedcomGebeurtenissen, LijkbezorgingPerTag) {
    // The second member is the code expected in lijkbezorging. BURI is 1 and CREM is 0, so 0 is a
    // real value here and cannot be read as "nothing known".
    const std::pair<const char16_t *, int> gevallen[] = {{u"BURI", 1},         {u"CREM", 0},
                                                         {u"_KWENDEL_TBS", 2}, {u"_KWENDEL_VRM", 3},
                                                         {u"_KWENDEL_ONB", 4}, {u"_KWENDEL_RESO", 5}};
    QString records;
    for (size_t i = 0; i < std::size(gevallen); ++i)
        records += u"0 @I%1@ INDI\n1 "_qs.arg(i + 1) + QString::fromUtf16(gevallen[i].first) +
                   u"\n2 DATE 1960\n2 PLAC Delft\n2 SOUR Register\n"_qs;
    records += u"0 @I9@ INDI\n1 BURI\n2 DATE 1970\n2 PLAC Delft\n1 CREM\n2 PLAC Velsen\n"_qs;
    ClsGedcomProef proef;
    proef.importeer(records);
    ClsDatabase &db = proef.boom;
    for (size_t i = 0; i < std::size(gevallen); ++i) {
        const ClsGelezen g = lees(proef, quint32(i + 1));
        EXPECT_EQ(g.persoon.lijkbezorging, gevallen[i].second) << i;
        // None of these records has a DEAT line: the disposal alone makes the person deceased.
        EXPECT_TRUE(g.persoon.isOverleden()) << i;
        // Whatever the tag, date, place and source go into the same begrafenis fields; only
        // lijkbezorging tells the kinds apart.
        EXPECT_EQ(g.persoon.begrafenisDatum.waarde(), datum(u"1960"));
        EXPECT_EQ(db.plaatsen.geefTekst(g.persoon.begrafenisPlaats), u"Delft"_qs);
        EXPECT_EQ(db.bronnen.geefTekst(g.overlijden.begrafenisBron), u"Register"_qs);
    }
    // Person 7 is the record with reference I9. Its BURI and CREM share one set of fields: the
    // later CREM sets the kind and replaces Delft by Velsen, but brings no date, so the 1970 of
    // the burial stays.
    const ClsGelezen beide = lees(proef, 7);
    EXPECT_EQ(beide.persoon.lijkbezorging, 0);
    EXPECT_EQ(beide.persoon.begrafenisDatum.waarde(), datum(u"1970"));
    EXPECT_EQ(db.plaatsen.geefTekst(beide.persoon.begrafenisPlaats), u"Velsen"_qs);
}

TEST(GedcomGebeurtenissen, GetuigenEnNotities) {
    ClsGedcomProef proef;
    proef.gedcom->onbekendNaarNotitie = true;
    proef.importeer(
        u"0 @N1@ NOTE Piet Jansen\n0 @I1@ INDI\n1 BIRT\n2 NOTE Thuis geboren\n2 _WITN Kees\n"
        u"1 BAPM\n2 _WITN Jan\n2 WITN @N1@\n1 BURI\n2 WITN Klaas\n1 DEAT\n2 NOTE Na ziekte\n2 _FOO x\n"_qs);
    ClsDatabase &db = proef.boom;
    const ClsPersoonRecord r = proef.persoon(1).record;
    // Birth and baptism write into one note. _WITN is a witness under BAPM but unsupported under
    // BIRT, where it stays a raw line. The reference @N1@ is replaced by the text of that note
    // record.
    EXPECT_EQ(db.notities.geefTekst(r.geboorteNotitie),
              u"Thuis geboren\r\n_WITN Kees\r\nGetuige: Jan\r\nGetuige: Piet Jansen"_qs);
    // Burial and death share a note too, filled in file order: BURI stands first here, so its
    // witness comes before the death's own note.
    EXPECT_EQ(db.notities.geefTekst(r.overlijdensNotitie), u"Getuige: Klaas\r\nNa ziekte\r\n_FOO x"_qs);
    EXPECT_EQ(proef.ontvangen.fouten(), (QStringList{u"Onbekende tag _FOO op regel 15"_qs,
                                                     u"7 GEDCOM-tag BIRT::_WITN wordt niet ondersteund"_qs,
                                                     u"15 GEDCOM-tag DEAT::_FOO wordt niet ondersteund"_qs}));
}

TEST(GedcomGebeurtenissen, AangiftenUitEvenRegels) {
    ClsGedcomProef proef;
    proef.gedcom->onbekendNaarNotitie = true;
    // TYPE turns an EVEN into a registration, in upper or lower case, and the place of that line
    // matters: the first block has it before its dates, the second between them, and I2 after its
    // only date.
    proef.importeer(u"0 @I1@ INDI\n1 EVEN\n2 TYPE Birth Registration\n2 DATE 3 MAR 1901\n2 DATE 4 MAR 1901\n"
                    u"2 SOUR Akte 12\n2 SOUR Akte 13\n1 EVEN\n2 DATE 9 SEP 1950\n2 TYPE death registration\n"
                    u"2 _DATE 10 SEP 1950\n2 AGNC Gemeente\n"
                    u"0 @I2@ INDI\n1 EVEN\n2 DATE 5 MAY 1905\n2 TYPE birth registration\n"
                    u"0 @I3@ INDI\n1 EVEN\n2 TYPE Baptism record\n2 DATE 1902\n"_qs);
    ClsDatabase &db = proef.boom;
    const ClsGelezen een = lees(proef, 1), twee = lees(proef, 2), drie = lees(proef, 3);
    // As with the events, the first DATE after the TYPE line wins; the one of 4 March goes to the
    // note.
    EXPECT_EQ(een.geboorte.aangifteDatum, datum(u"3 MAR 1901"));
    // A second SOUR of a registration stays a source of its own, named in the note; so does a
    // second date.
    EXPECT_EQ(db.bronnen.geefTekst(een.geboorte.aangifteBron), u"Akte 12"_qs);
    EXPECT_EQ(db.notities.geefTekst(een.persoon.geboorteNotitie),
              u"Datum aangifte geboorte: 4 MAR 1901\r\nBron aangifte geboorte: Akte 13"_qs);
    // The DATE of 9 September came before the TYPE line, so the _DATE after it is the one that
    // counts.
    EXPECT_EQ(een.overlijden.aangifteDatum, datum(u"10 SEP 1950"));
    // Lines before the TYPE line are no part of the registration: kept in the note.
    EXPECT_EQ(db.notities.geefTekst(een.persoon.overlijdensNotitie), u"DATE 9 SEP 1950\r\nAGNC Gemeente"_qs);
    // Here the only date precedes the TYPE line, so the registration is left without one.
    EXPECT_EQ(twee.geboorte.aangifteDatum, 0u);
    EXPECT_EQ(drie.geboorte.aangifteDatum, 0u);
    // An EVEN that is no registration becomes a fact in the category of its TYPE.
    std::vector<ClsFeitRecord> feiten;
    db.leesFeiten(3, 1, feiten);
    ASSERT_EQ(feiten.size(), 1u);
    EXPECT_EQ(db.categorieen.geefTekst(feiten[0].waarde), u"Baptism record"_qs);
    EXPECT_EQ(feiten[0].begindatum, datum(u"1902"));
    // The EVEN went whole into the fact, so nothing of it may turn up in the person's general note
    // as well.
    EXPECT_EQ(db.notities.geefTekst(drie.persoon.notitie), QString());
}
