// FAM records into relations and links: partner and child links with their roles, certainties and
// sort positions, relation forms and events, and the stop at a second husband or wife.
#include "GedcomProef.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {
// Bare records that only give the links someone to point to. They have no sex, so the roles come
// from the tags in the family.
const QString personen = u"0 @I1@ INDI\n0 @I2@ INDI\n0 @I3@ INDI\n0 @I4@ INDI\n"_qs;

// person, other person, role, certainty, sort position
using Koppeling = std::tuple<quint32, quint32, qint32, qint32, qint32>;

// Sorted by person and then by other person, so a test can write its expected links in a fixed
// order whatever order they are stored in. The relation id is left out; the tests reach it through
// relatie().
std::vector<Koppeling> koppelingen(const ClsGedcomProef &proef) {
    std::vector<Koppeling> l;
    for (quint32 i = 0; i < proef.boom.koppelingen.aantal(); ++i) {
        const ClsKoppelingRecord &k = *proef.boom.koppelingen.geefRecord(i);
        l.emplace_back(k.persoon, k.anderePersoon, k.KoppelingRol, k.zekerheid, k.sorteerpositie);
    }
    std::sort(l.begin(), l.end());
    return l;
}

// The relation that the links carry (every test family has at least one link).
ClsRelatieRecord relatie(ClsGedcomProef &proef) {
    ClsRelatieRecord r(proef.boom.koppelingen.geefRecord(0)->relatieId);
    // The record starts with nothing but the id taken from the first link; this call fills in the
    // rest.
    proef.boom.herleesRelatie(r);
    return r;
}

// Uses the import's own date reader, so the tests compare stored values without writing them out
// as numbers. Only the first of the two dates is returned.
quint32 datum(const char16_t *tekst) {
    ClsDatum een, twee;
    ClsGedcom::leesDatum(QStringView(tekst), een, twee);
    return een.waarde();
}
} // namespace

TEST(GedcomFamilies, PartnersEnTweeKinderen) {
    ClsGedcomProef proef;
    proef.importeer(personen + u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n2 _QUAYHUSB 1\n"
                               u"2 _QUAYWIFE 3\n1 CHIL @I4@\n"_qs);
    // Ten links: two between the partners, and for each of two children one in both directions
    // with each parent. Role 1 is partner, 3 leads from parent to child and 2 from child to
    // parent. The third child link, {2, 3, 3, 3, 3}, has certainty 3 from _QUAYWIFE, and its
    // counterpart {3, 2, 2, 3, 3} has the same; _QUAYHUSB gives the links with person 1 certainty
    // 1.
    const std::vector<Koppeling> verwacht = {
        {1, 2, 1, 0, 0}, {1, 3, 3, 1, 3}, {1, 4, 3, 0, 4}, {2, 1, 1, 0, 0}, {2, 3, 3, 3, 3},
        {2, 4, 3, 0, 4}, {3, 1, 2, 1, 3}, {3, 2, 2, 3, 3}, {4, 1, 2, 0, 4}, {4, 2, 2, 0, 4},
    };
    EXPECT_EQ(koppelingen(proef), verwacht);
    const ClsRelatieRecord r = relatie(proef);
    EXPECT_EQ(r.persoon1, 1u);
    EXPECT_EQ(r.persoon2, 2u);
    // No marriage, banns, divorce or TYPE: the file does not say the couple married.
    EXPECT_EQ(r.relatievorm(), 5);
    // Partner links and child links of one family all carry the same relation id; that is what
    // holds the family together.
    for (quint32 i = 0; i < proef.boom.koppelingen.aantal(); ++i)
        EXPECT_EQ(proef.boom.koppelingen.geefRecord(i)->relatieId, r.relatieId);
    // A later relation id never takes one that the links carry.
    EXPECT_NE(proef.boom.nieuwRelatieId(), r.relatieId);
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u"\n"_qs).toStdString();
}

TEST(GedcomFamilies, OnvolledigeEnDubbeleFamilies) {
    struct Geval {
        const char16_t *fam;
        // Must be written in sorted order, as koppelingen() returns them.
        std::vector<Koppeling> koppelingen;
    };
    const Geval gevallen[] = {
        // Only a wife: the child's links, no partner links.
        {u"1 WIFE @I2@\n1 CHIL @I3@\n", {{2, 3, 3, 0, 3}, {3, 2, 2, 0, 3}}},
        // An unknown husband counts as none.
        {u"1 HUSB @X9@\n1 WIFE @I2@\n1 CHIL @I3@\n", {{2, 3, 3, 0, 3}, {3, 2, 2, 0, 3}}},
        // The certainty read after whichever partner came last.
        {u"1 HUSB @I1@\n2 _QUAY 2\n1 WIFE @I2@\n", {{1, 2, 1, 0, 0}, {2, 1, 1, 0, 0}}},
        {u"1 HUSB @I1@\n1 WIFE @I2@\n1 _QUAY 2\n", {{1, 2, 1, 2, 0}, {2, 1, 1, 2, 0}}},
        // A child listed twice is linked once.
        {u"1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I3@\n", {{2, 3, 3, 0, 3}, {3, 2, 2, 0, 3}}},
        // An unknown child gets no links.
        {u"1 WIFE @I2@\n1 CHIL @X8@\n1 CHIL @I3@\n", {{2, 3, 3, 0, 3}, {3, 2, 2, 0, 3}}},
    };
    for (const Geval &g : gevallen) {
        ClsGedcomProef proef;
        proef.importeer(personen + u"0 @F1@ FAM\n"_qs + QString::fromUtf16(g.fam));
        EXPECT_EQ(koppelingen(proef), g.koppelingen) << QString::fromUtf16(g.fam).toStdString();
        // Picks the four cases without a known husband. The two others have both partners and are
        // only compared by their links.
        if (!QStringView(g.fam).contains(u"@I1@")) {
            // Stored without partners, as the common relation of the child's links.
            const ClsRelatieRecord r = relatie(proef);
            // The mother is not in the relation record itself; she can be found only through the
            // links with the child.
            EXPECT_EQ(r.persoon1, 0u);
            EXPECT_EQ(r.persoon2, 0u);
            EXPECT_NE(r.relatievorm(), 5) << QString::fromUtf16(g.fam).toStdString();
        }
    }
}

TEST(GedcomFamilies, TweedePartnerStoptHetImporteren) {
    for (const char16_t *fam : {u"1 HUSB @I1@\n1 MARR\n2 HUSB @I3@\n", u"1 WIFE @I1@\n1 WIFE @I3@\n"}) {
        ClsGedcomProef proef;
        proef.importeer(u"0 @F1@ FAM\n"_qs + QString::fromUtf16(fam) + personen);
        const QStringList fouten = proef.ontvangen.fouten();
        // The two last messages are looked at by index, so there must be at least two.
        ASSERT_GE(fouten.size(), 2) << QString::fromUtf16(fam).toStdString();
        // The tag is read from the second partner, @I3@. In the first case that HUSB stands one
        // level deeper, under MARR, and still counts as a second husband.
        const QString tag = QStringView(fam).contains(u"HUSB @I3") ? u"HUSB"_qs : u"WIFE"_qs;
        EXPECT_EQ(fouten[fouten.size() - 2], u"Fout: Meer dan een "_qs + tag + u" in FAM-record"_qs);
        // The offending line by its number in the file (the header takes two lines).
        const QString regel = tag == u"HUSB"_qs ? u"6"_qs : u"5"_qs;
        EXPECT_EQ(fouten.back(), u"Het importeren van de GEDCOM is gestopt op regel "_qs + regel);
        EXPECT_TRUE(proef.gedcom->afgebroken);
        // The stop leaves an empty tree: no links, no relation, and none of the four persons that
        // follow the family.
        EXPECT_EQ(proef.boom.koppelingen.aantal(), 0u);
        EXPECT_EQ(proef.boom.relatieIndex.aantal(), 0u);
        EXPECT_EQ(proef.boom.aantalPersonen(), 0u);
    }
}

TEST(GedcomFamilies, Relatievormen) {
    // The text after TYPE and the form it must give. Capitals make no difference, and an unknown
    // text such as "iets anders" gives 0, the same as a religious marriage. The spellings
    // "non-marrial" and "non-marital" are separate cases with different results, 2 and 3, so
    // making them alike would lose one.
    const std::pair<const char16_t *, qint32> gevallen[] = {
        {u"Religious", 0}, {u"licence", 0},   {u"church marriage", 0}, {u"registered", 1},
        {u"Partnership", 1}, {u"partners", 2}, {u"non-marrial", 2},    {u"non-marital", 3},
        {u"unknown", 3},   {u"none", 4},      {u"not given", 5},       {u"iets anders", 0},
    };
    for (const auto &[waarde, vorm] : gevallen) {
        ClsGedcomProef proef;
        // Two TYPE lines on different levels: the one on level 2 belongs to the divorce, the one
        // on level 1 to the relation. Mixing them up would let the form overwrite the divorce
        // state, which is why both are checked.
        proef.importeer(personen + u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 DIV\n2 TYPE geregistreerd\n1 TYPE "_qs +
                        QString::fromUtf16(waarde) + u"\n"_qs);
        const ClsRelatieRecord r = relatie(proef);
        EXPECT_EQ(r.relatievorm(), vorm) << QString::fromUtf16(waarde).toStdString();
        // The form leaves the divorce state alone.
        EXPECT_EQ(r.scheidingstype(), 2u) << QString::fromUtf16(waarde).toStdString();
    }
}

TEST(GedcomFamilies, HuwelijkOndertrouwEnScheiding) {
    ClsGedcomProef proef;
    // Three marriages in one family: the first and third have no type and share the civil fields,
    // the second is religious and has fields of its own. Banns and divorce follow, each with its
    // own date and place.
    proef.importeer(personen +
                    u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                    u"1 MARR\n2 DATE 1 MAY 1900\n2 PLAC Delft\n2 SOUR Akte\n2 WITN Jan\n"
                    u"1 MARR\n2 TYPE religious\n2 DATE 2 MAY 1900\n2 PLAC Leiden\n"
                    u"1 MARR\n2 DATE 3 MAY 1900\n"
                    u"1 MARB\n2 DATE 1 APR 1900\n2 DATE 2 APR 1900\n2 PLAC Gouda\n2 NOTE Geboden\n"
                    u"1 MARL\n2 _DATE 5 APR 1900\n"
                    u"1 DIV\n2 DATE 1920\n2 PLAC Utrecht\n2 CAUS Onenigheid\n2 _CAUSAS ONENIGHEID X\n"_qs);
    ClsDatabase &db = proef.boom;
    const ClsRelatieRecord r = relatie(proef);
    // A later civil wedding changes only what it gives: its date, not the first one's place or source.
    EXPECT_EQ(r.relatieDatum.waarde(), datum(u"3 MAY 1900"));
    EXPECT_EQ(db.plaatsen.geefTekst(r.relatiePlaats), u"Delft"_qs);
    EXPECT_EQ(db.bronnen.geefTekst(r.relatieBron), u"Akte"_qs);
    // The TYPE line stands before the date and place, and sends both to the church fields instead
    // of the civil ones.
    EXPECT_EQ(r.kerkelijkDatum.waarde(), datum(u"2 MAY 1900"));
    EXPECT_EQ(db.plaatsen.geefTekst(r.kerkelijkPlaats), u"Leiden"_qs);
    EXPECT_EQ(r.relatievorm(), 0);
    // Three dates reach this field, 1 and 2 April from MARB and 5 April from MARL, and the last
    // one read stays. MARL gives no place, so Gouda from MARB is kept.
    EXPECT_EQ(r.ondertrouwDatum.waarde(), datum(u"5 APR 1900"));
    EXPECT_EQ(db.plaatsen.geefTekst(r.ondertrouwPlaats), u"Gouda"_qs);
    // A DIV without a TYPE gives 1; in the test of the relation forms the same tag with
    // "geregistreerd" gives 2.
    EXPECT_EQ(r.scheidingstype(), 1u);
    EXPECT_EQ(r.scheidingDatum.waarde(), datum(u"1920"));
    EXPECT_EQ(db.plaatsen.geefTekst(r.scheidingPlaats), u"Utrecht"_qs);
    EXPECT_EQ(db.redenenScheiding.geefTekst(r.scheidingReden), u"Onenigheid"_qs);
    // The sort text is an entry of the same table: the reason leads to the number of its sort
    // entry, and that number to the text from _CAUSAS.
    EXPECT_EQ(db.redenenScheiding.geefTekst(db.redenenScheiding.geefSorteerAls(r.scheidingReden)),
              u"ONENIGHEID X"_qs);
    const QString notitie = db.notities.geefTekst(r.notitie);
    // There is no field for a witness or for the note of the banns, so both go into the relation's
    // note. Only their presence is checked, not their order.
    EXPECT_TRUE(notitie.contains(u"Getuige: Jan"_qs)) << notitie.toStdString();
    EXPECT_TRUE(notitie.contains(u"Geboden"_qs)) << notitie.toStdString();
}

TEST(GedcomFamilies, ZekerheidVanEenKind) {
    // Lines under the child, then the certainty expected for the father and for the mother. A
    // single _QUAY sets one side at most: 32 gives the father 1 and 2 gives the mother 1. The
    // value is not split up, since 36 gives neither a certainty. After the two separate tags,
    // _QUAY 0 clears both, while _QUAY 1 leaves the father at 2 and puts the mother at 0.
    const std::tuple<const char16_t *, qint32, qint32> gevallen[] = {
        {u"2 _QUAY 32\n", 1, 0},  {u"2 _QUAY 36\n", 0, 0},  {u"2 _QUAY 16\n", 0, 0},
        {u"2 _QUAY 128\n", 3, 0}, {u"2 _QUAY 2\n", 0, 1},   {u"2 _QUAY 8\n", 0, 3},
        {u"2 _QUAYHUSB 2\n2 _QUAYWIFE 1\n2 _QUAY 0\n", 0, 0},
        {u"2 _QUAYHUSB 2\n2 _QUAYWIFE 1\n2 _QUAY 1\n", 2, 0},
    };
    for (const auto &[regels, vader, moeder] : gevallen) {
        ClsGedcomProef proef;
        proef.importeer(personen + u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"_qs +
                        QString::fromUtf16(regels));
        const std::vector<Koppeling> l = koppelingen(proef);
        // Both partners and one child make six links. Sorted they run 1-2, 1-3, 2-1, 2-3, 3-1,
        // 3-2, so entry 1 is the father's link to the child and entry 3 the mother's. Field 3 of
        // the tuple is the certainty.
        ASSERT_EQ(l.size(), 6u);
        EXPECT_EQ(std::get<3>(l[1]), vader) << QString::fromUtf16(regels).toStdString();
        EXPECT_EQ(std::get<3>(l[3]), moeder) << QString::fromUtf16(regels).toStdString();
    }
}

TEST(GedcomFamilies, NietGelezenRegelsGemeldEnBewaard) {
    ClsGedcomProef proef;
    // Must be set before the import, which then keeps the lines it cannot place in the note as
    // well as reporting them.
    proef.gedcom->onbekendNaarNotitie = true;
    proef.importeer(personen + u"0 @F1@ FAM\n1 WIFE @I2@\n1 CHIL @I3@\n1 NOTE Alleen moeder\n1 WITN Piet\n"
                               u"1 BIRT\n2 DATE 1900\n1 MARR\n2 XYZ waarde\n1 _ONBEKEND iets\n"_qs);
    const QStringList fouten = proef.ontvangen.fouten();
    const QString alle = fouten.join(u'\n');
    // The DATE under the unsupported BIRT is reported as FAM::DATE, since BIRT does not become a
    // context of its own, while XYZ under the known MARR is reported as MARR::XYZ.
    for (const char16_t *tag : {u"FAM::BIRT", u"FAM::DATE", u"MARR::XYZ", u"FAM::_ONBEKEND"})
        EXPECT_TRUE(alle.contains(u" GEDCOM-tag "_qs + QString::fromUtf16(tag) + u" wordt niet ondersteund"_qs))
            << QString::fromUtf16(tag).toStdString() << "\n" << alle.toStdString();
    // The note and the witness of a one-parent family are its own data, kept without a report.
    for (const char16_t *tag : {u"FAM::NOTE", u"FAM::WITN"})
        EXPECT_FALSE(alle.contains(QString::fromUtf16(tag))) << alle.toStdString();
    // A one-parent family still has a relation record, reached through the child's link, and its
    // note takes up both the family's own remarks and the unread lines.
    const QString notitie = proef.boom.notities.geefTekst(relatie(proef).notitie);
    for (const char16_t *deel : {u"Alleen moeder", u"Getuige: Piet", u"BIRT", u"XYZ waarde", u"_ONBEKEND iets"})
        EXPECT_TRUE(notitie.contains(QString::fromUtf16(deel))) << notitie.toStdString();
}

TEST(GedcomFamilies, KerkelijkHuwelijkEnSamenlevenUitProGen) {
    // The same family is read twice, with and without the program name in the header, to show that
    // the meaning of ORDI and _LIV depends on it.
    for (const bool progen : {true, false}) {
        ClsGedcomProef proef;
        proef.gedcom->onbekendNaarNotitie = true;
        // Brings its own header, so it goes through zetTekst() and voerUit() instead of
        // importeer().
        proef.zetTekst((progen ? u"0 HEAD\n1 SOUR PRO-GEN\n2 VERS 3.2\n1 CHAR UTF-8\n"_qs : u"0 HEAD\n1 CHAR UTF-8\n"_qs) +
                       personen +
                       u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                       u"1 ORDI\n2 DATE 5 MAY 1900\n2 DATE 6 MAY 1900\n2 PLAC Leiden\n2 SOUR Kerkboek\n2 NOTE In de kerk\n"
                       u"2 WITN Jan\n2 _CHUR Pieterskerk\n2 _FOO x\n"
                       u"1 _LIV\n2 DATE 1 JAN 1890\n2 PLAC Delft\n2 NOTE Zonder trouwen\n2 SOUR Register\n"
                       u"0 TRLR\n"_qs);
        proef.voerUit();
        const ClsRelatieRecord r = relatie(proef);
        ClsDatabase &db = proef.boom;
        if (!progen) {
            // Without the PRO-GEN header the two tags have no handler.
            EXPECT_TRUE(r.kerkelijkDatum.isLeeg());
            continue;
        }
        // Within one ORDI the first date wins, the opposite of a repeated MARR, where the later
        // date replaces the earlier one.
        EXPECT_EQ(r.kerkelijkDatum.waarde(), datum(u"5 MAY 1900"));
        EXPECT_EQ(db.plaatsen.geefTekst(r.kerkelijkPlaats), u"Leiden"_qs);
        EXPECT_EQ(db.bronnen.geefTekst(r.kerkelijkBron), u"Kerkboek"_qs);
        // The church wedding keeps its first date; the second stays in the note.
        const QString verwacht = u"Datum huwelijk: 6 MAY 1900\r\n In de kerk\r\nKerkelijk objRelatie (getuige): Jan\r\n"
                                 u"Kerkelijk objRelatie (kerk): Pieterskerk\r\n_FOO x\r\n"
                                 u"Samenleven (datum): "_qs +
                                 ClsDatum::vanWaarde(datum(u"1 JAN 1890")).alsTekst(eDatumStijl::Numeriek, false, true) +
                                 u"\r\nSamenleven (plaats): Delft\r\nSamenleven (notitie): Zonder trouwen\r\n"
                                 u"Samenleven (bron): Register"_qs;
        // Compared as a whole, so the order of the lines, the labels and the CRLF ends all count.
        // The second church date is kept as the file writes it, while the date of living together
        // is read and written out again as a number date. _LIV ends up in the note with all its
        // parts.
        EXPECT_EQ(db.notities.geefTekst(r.notitie), verwacht);
        EXPECT_EQ(proef.ontvangen.fouten(), (QStringList{u"Onbekende tag _FOO op regel 20"_qs,
                                                         u"20 GEDCOM-tag ORDI::_FOO wordt niet ondersteund"_qs}));
    }
}
