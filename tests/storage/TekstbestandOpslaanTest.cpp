// Storing, finding, respelling and deleting texts: the bytes written, the ids given, the text order.
#include "TekstbestandFixture.h"
#include "support/LogOpvanger.h"

#include "foundation/nsStringTool.h"
#include "platform/EKwendelFout.h"
#include "storage/AlleenLezenModus.h"

namespace {
// These tests follow a text from `bewaarTekstrecord` to the bytes in the file, and often through
// `herlaad` to show that a fresh load agrees. Id 0 asks the table to find or add a text, while an
// existing id with a null string deletes it. Deleting and respelling leave old records in place
// with id 0, so record count and text count drift apart. New ids follow the highest live one, and
// the case rule, kept in the first magic word, decides which spellings are one text.
const QString andre = QString::fromUtf16(u"Andr\u00E9");     // é as one code unit
// Compares equal to `andre` but takes 6 code units instead of 5, so its record is 30 bytes against
// 28 and does not fit in the same place.
const QString andreLos = QString::fromUtf16(u"Andre\u0301"); // e with a combining accent

class TekstOpslaan : public TekstbestandTest {};
} // namespace

TEST_F(TekstOpslaan, EersteTekstInEenLegeTabelGeeftPreciesDezeBytes) {
    naam = map.pad("boom_an.kwl");
    auto &t = open(2, directeModus, "Achternaam");
    EXPECT_EQ(t.bewaarTekstrecord(0, "Jansen", true), 1u);
    // The four header words are little-endian: magic word, id 1, no `sorteerAls`, and length 0x0e
    // = 14, which is 6 letters of 2 bytes plus the 2-byte terminator.
    const QByteArray verwacht = QByteArray::fromHex("407c3e0b"
                                                    "01000000"
                                                    "00000000"
                                                    "0e000000") +
                                QByteArray("J\0a\0n\0s\0e\0n\0\0\0", 14);
    EXPECT_EQ(leesBytes(naam), verwacht);
    // Case ignored in the surname table: the other spelling is the same text and writes nothing.
    ASSERT_TRUE(
        nsStringTool::isGelijk(QString("JANSEN"), QString("Jansen"), nsStringTool::kNegeerHoofdletters));
    EXPECT_EQ(t.bewaarTekstrecord(0, "JANSEN", true), 1u);
    EXPECT_EQ(leesBytes(naam), verwacht);
    // The first spelling stays; only `wijzigTekstrecord` replaces it.
    EXPECT_EQ(t.geefTekst(1), "Jansen");
    EXPECT_EQ(t.dirty.load(), 1);
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

TEST_F(TekstOpslaan, HoofdlettergevoeligeTabelGeeftTweeIds) {
    naam = map.pad("boom_vv.kwl");
    auto &t = open(49, directeModus, "Tussenvoegsel");
    ASSERT_EQ(t.hoofdlettergevoelig(), 1);
    // Here case separates texts, so both spellings get an id. The repeated calls find those ids
    // and append nothing, as the two records in the file show.
    EXPECT_EQ(t.bewaarTekstrecord(0, "van", true), 1u);
    EXPECT_EQ(t.bewaarTekstrecord(0, "Van", true), 2u);
    EXPECT_EQ(t.bewaarTekstrecord(0, "van", true), 1u);
    EXPECT_EQ(t.bewaarTekstrecord(0, "Van", true), 2u);
    EXPECT_EQ(leesBytes(naam), tekstrecord(met, 1, "van") + volgend(2, "Van"));
    herlaad();
    EXPECT_EQ(tabel->hoofdlettergevoelig(), 1);
    EXPECT_EQ(tabel->zoekTekst("Van").id, 2u);
}

TEST_F(TekstOpslaan, TekstvolgordeIsDeNatuurlijkeVergelijking) {
    auto &t = open();
    // Ids follow the order of storing: "Plaats 10" is 1, "plaats 2" is 2, "Plaats 1" is 3 and
    // "Aalten" is 4. The text order compares digits as numbers and ignores case, so 2 comes before
    // 10.
    for (const char *tekst : {"Plaats 10", "plaats 2", "Plaats 1", "Aalten"})
        t.bewaarTekstrecord(0, tekst, true);
    QStringList volgorde;
    for (quint32 i = 0; i < t.aantalTeksten(); ++i)
        volgorde << t.geefTekst(t.idOpTekstpositie(i));
    EXPECT_EQ(volgorde, QStringList({"Aalten", "Plaats 1", "plaats 2", "Plaats 10"}));
    const auto gevonden = t.zoekTekst("PLAATS 2");
    EXPECT_TRUE(gevonden.gevonden);
    EXPECT_EQ(gevonden.positie, 2u);
    EXPECT_EQ(gevonden.id, 2u);
    const auto nieuw = t.zoekTekst("Plaats 3");
    EXPECT_FALSE(nieuw.gevonden);
    // For a text that is not stored, `positie` is the place where it would go: 3, just before
    // "Plaats 10".
    EXPECT_EQ(nieuw.positie, 3u);
    // The order survives a reload, built from the file.
    herlaad();
    EXPECT_EQ(tabel->idOpTekstpositie(3), 1u);
}

TEST_F(TekstOpslaan, IdsNaVerwijderen) {
    struct Geval {
        quint32 verwijderd, nieuwId;
    };
    // The next id is the highest live id plus one. Without 3 the highest is 2, so 3 is given
    // again; without 2 the highest is still 3, so the gap stays and 4 follows.
    for (const Geval g : {Geval{3, 3}, Geval{2, 4}}) {
        SCOPED_TRACE(g.verwijderd);
        // A file of its own for each case, so that the second starts empty and counts from 1.
        naam = map.pad(QString("boom%1_pl.kwl").arg(g.verwijderd));
        auto &t = open();
        for (const char *tekst : {"Aa", "Bb", "Cc"})
            t.bewaarTekstrecord(0, tekst, true);
        EXPECT_EQ(t.bewaarTekstrecord(g.verwijderd, QString(), true), 0u);
        EXPECT_EQ(t.bewaarTekstrecord(0, "Dd", true), g.nieuwId);
    }
}

TEST_F(TekstOpslaan, HetHoogsteIdWordtOvergeslagenEnVerplaatst) {
    // A damaged file holds the top of the id range: new texts pass below it, in the id order too.
    auto &t = open(tekstrecord(zonder, 1, "Aa") + volgend(0xFFFFFFFF, "Zz") + volgend(2, "Bb"));
    // Adding one to the highest id would overflow to 0, the mark of a deleted record. The top id
    // is therefore left out of the count, and 2 + 1 gives 3.
    EXPECT_EQ(t.bewaarTekstrecord(0, "Cc", true), 3u);
    EXPECT_EQ(t.bewaarTekstrecord(0, "Dd", true), 4u);
    // The new ids have to be placed before the top one in the id order; appended behind it, they
    // could not be found by halving.
    for (const auto &[id, tekst] : {std::pair{1u, "Aa"}, {2u, "Bb"}, {3u, "Cc"}, {4u, "Dd"}, {0xFFFFFFFFu, "Zz"}})
        EXPECT_EQ(t.geefTekst(id), QString::fromLatin1(tekst)) << id;
    // Moved below the top, in the file too.
    EXPECT_EQ(t.hernummerTekstrecord(0xFFFFFFFF, true), 5u);
    EXPECT_TRUE(t.geefTekst(0xFFFFFFFF).isNull());
    EXPECT_EQ(t.zoekTekst("Zz").id, 5u);
    // The top id is no longer in use, so there is nothing to move and the answer is 0.
    EXPECT_EQ(t.hernummerTekstrecord(0xFFFFFFFF, true), 0u);
    auto &h = herlaad();
    EXPECT_EQ(h.geefTekst(5), QStringLiteral("Zz"));
    EXPECT_EQ(h.bewaarTekstrecord(0, "Ee", true), 6u);
    // With the id below the top taken as well, nothing is left: refused before anything is written.
    naam = map.pad("vol_pl.kwl");
    // The only id left would be 0xFFFFFFFF itself, which is not given out.
    auto &vol = open(tekstrecord(zonder, 0xFFFFFFFE, "Aa"));
    const QByteArray voor = leesBytes(naam);
    try {
        vol.bewaarTekstrecord(0, "Bb", true);
        ADD_FAILURE() << "geen fout";
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), QStringLiteral("Geen vrij tekstnummer meer in Plaats"));
    }
    EXPECT_EQ(leesBytes(naam), voor);
}

TEST_F(TekstOpslaan, VerwijderenZetAlleenHetIdOpNul) {
    auto &t = open();
    t.bewaarTekstrecord(0, "Aa", true);
    t.bewaarTekstrecord(0, "Bb", true);
    const QByteArray voor = leesBytes(naam);
    EXPECT_EQ(t.verwijderTekstrecord(1, true), 0u);
    // The text and the magic word stay, so later records keep their positions and the first word
    // keeps carrying the case rule.
    EXPECT_EQ(leesBytes(naam), tekstrecord(zonder, 0, "Aa") + volgend(2, "Bb"));
    EXPECT_EQ(leesBytes(naam).size(), voor.size());
    EXPECT_TRUE(t.geefTekst(1).isNull());
    EXPECT_FALSE(t.zoekTekst("Aa").gevonden);
    // Later records carry the follower's magic word, also when every earlier one is deleted.
    t.verwijderTekstrecord(2, true);
    t.bewaarTekstrecord(0, "Cc", true);
    // "Cc" takes 16 + 4 + 2 = 22 bytes, so this reads the magic word of the last record.
    EXPECT_EQ(leesBytes(naam).mid(leesBytes(naam).size() - 22, 4), woord(ClsTekstrecord::magicVolgend));
    auto &h = herlaad();
    EXPECT_EQ(h.aantalRecords(), 3u);
    EXPECT_EQ(h.aantalTeksten(), 1u);
    EXPECT_TRUE(h.geefTekst(2).isNull());
    EXPECT_FALSE(h.zoekTekst("Bb").gevonden);
    EXPECT_EQ(h.zoekTekst("Cc").id, 1u); // no live record above: the first id is free again
}

TEST_F(TekstOpslaan, GeenTekstOfLeegLaatAllesOngemoeid) {
    auto &t = open();
    t.bewaarTekstrecord(0, "Aa", false);
    const QByteArray voor = leesBytes(naam);
    EXPECT_EQ(t.bewaarTekstrecord(0, "", true), 0u);
    // An empty string is not a null one: with a known id it does not delete the text.
    EXPECT_EQ(t.bewaarTekstrecord(1, "", true), 0u);
    EXPECT_EQ(t.bewaarTekstrecord(0, QString(), true), 0u);
    EXPECT_EQ(t.bewaarTekstrecord(7, QString(), true), 0u); // an unknown id
    EXPECT_EQ(leesBytes(naam), voor);
    EXPECT_EQ(t.dirty.load(), 0); // the dirty argument false never sets the flag
    // A zero ends a stored text, as it ends a zero-terminated one.
    EXPECT_EQ(t.bewaarTekstrecord(0, QString::fromUtf16(u"Aa\0Bb", 5), true), 1u);
}

TEST_F(TekstOpslaan, GeefTekstVolgtSorteerAlsWanneerGevraagd) {
    auto &t = open();
    t.bewaarTekstrecord(0, "Den Haag", true);
    t.bewaarTekstrecord(0, "'s-Gravenhage", true);
    EXPECT_TRUE(t.geefTekst(0).isNull());
    EXPECT_TRUE(t.zetSorteerAls(2, 1, true));
    // The first record is 16 + 16 + 2 = 34 bytes, and `sorteerAls` stands 8 bytes into the second.
    EXPECT_EQ(leesBytes(naam).mid(tekstrecord(zonder, 1, "Den Haag").size() + 8, 4), woord(1));
    quint32 lengte = 0;
    EXPECT_EQ(t.geefTekst(2, &lengte, true), "Den Haag");
    // The length is in bytes with the terminator: 13 x 2 + 2 = 28, although the text returned is
    // that of id 1.
    EXPECT_EQ(lengte, 28u); // of the id's own text
    EXPECT_EQ(t.geefTekst(2, nullptr, false), "'s-Gravenhage");
    EXPECT_EQ(t.geefSorteerAls(2), 1u);
    EXPECT_TRUE(t.zetSorteerAls(1, 9, true)); // a reference to no stored text
    // When the reference leads to no text, the id's own text is the answer.
    EXPECT_EQ(t.geefTekst(1, nullptr, true), "Den Haag");
    EXPECT_FALSE(t.zetSorteerAls(5, 1, true));
    const QByteArray voor = leesBytes(naam);
    // The comparison comes before the lookup: id 3 does not exist, yet the answer is true.
    EXPECT_TRUE(t.zetSorteerAls(3, 3, true)); // equal ids: nothing to do
    EXPECT_EQ(leesBytes(naam), voor);
    EXPECT_EQ(herlaad().geefSorteerAls(2), 1u);
}

TEST_F(TekstOpslaan, Aanvulling) {
    auto &t = open();
    EXPECT_EQ(t.zoekAanvulling("A"), 0u);
    for (const char *tekst : {"Amsterdam", "Arnhem", "Assen"})
        t.bewaarTekstrecord(0, tekst, true);
    EXPECT_EQ(t.zoekAanvulling("ar"), 2u);
    // The result is the text at the place where the search ends, moved back to the last one if
    // that is past the end. It need not begin with the typed letters, so a caller has to compare.
    EXPECT_EQ(t.zoekAanvulling("Zwolle"), 3u); // after every text: the last one
    EXPECT_EQ(t.zoekAanvulling(""), 0u);
}

TEST_F(TekstOpslaan, HerspellenVanGelijkeLengteSchrijftInPlaats) {
    auto &t = open();
    t.bewaarTekstrecord(0, "Utrecht", true);
    t.bewaarTekstrecord(0, "Zeist", true);
    // The text is looked up under the table's own case rule and overwritten where it stands, so
    // the id and the next record do not move. An unknown text is not added but gives 0.
    EXPECT_EQ(t.wijzigTekstrecord("UTRECHT", true), 1u);
    EXPECT_EQ(leesBytes(naam), tekstrecord(zonder, 1, "UTRECHT") + volgend(2, "Zeist"));
    EXPECT_EQ(t.geefTekst(1), "UTRECHT");
    EXPECT_EQ(t.wijzigTekstrecord("Leiden", true), 0u);
}

TEST_F(TekstOpslaan, HerspellenVanAndereLengteOverschrijftDeVolgendeNiet) {
    auto &t = open();
    t.bewaarTekstrecord(0, andre, true);
    // Sets a reference that has to move along to the new record.
    t.zetSorteerAls(1, 7, true);
    t.bewaarTekstrecord(0, "Zeist", true);
    ASSERT_TRUE(nsStringTool::isGelijk(andreLos, andre, nsStringTool::kNegeerHoofdletters));
    EXPECT_EQ(t.wijzigTekstrecord(andreLos, true), 1u);
    // Two bytes too long for its place, the new spelling would run into "Zeist". The old record
    // therefore gets id 0 and a new one at the end takes over id 1 and `sorteerAls` 7.
    EXPECT_EQ(leesBytes(naam),
              tekstrecord(zonder, 0, andre, 7) + volgend(2, "Zeist") + volgend(1, andreLos, 7));
    EXPECT_EQ(t.geefTekst(1), andreLos);
    EXPECT_EQ(t.geefTekst(2), "Zeist");
    // The file now holds three records, but only two of them are live.
    EXPECT_EQ(t.aantalTeksten(), 2u);
    auto &h = herlaad();
    EXPECT_EQ(h.geefTekst(1), andreLos);
    EXPECT_EQ(h.geefSorteerAls(1), 7u);
    EXPECT_EQ(h.bewaarTekstrecord(0, "Baarn", true), 3u);
}

TEST_F(TekstOpslaan, HoofdlettergevoeligheidWisselen) {
    auto &t = open();
    t.bewaarTekstrecord(0, "Leiden", true);
    t.bewaarTekstrecord(0, "Zeist", true);
    QByteArray verwacht = leesBytes(naam);
    t.zetHoofdlettergevoelig(1);
    verwacht.replace(0, 4, woord(met));
    EXPECT_EQ(leesBytes(naam), verwacht); // only the first word changed
    EXPECT_EQ(t.hoofdlettergevoelig(), 1);
    EXPECT_EQ(t.aantalTeksten(), 2u); // loaded again
    // Under the new rule "LEIDEN" is no longer "Leiden", so it gets an id of its own.
    EXPECT_EQ(t.bewaarTekstrecord(0, "LEIDEN", true), 3u);
}

TEST_F(TekstOpslaan, HoofdlettergevoeligheidVanEenLegeTabelBlijft) {
    auto &t = open();
    ASSERT_EQ(t.hoofdlettergevoelig(), 0);
    t.zetHoofdlettergevoelig(1);
    // The rule is kept in the first record's magic word; without a record there is nowhere to
    // write it.
    EXPECT_EQ(t.hoofdlettergevoelig(), 0);
    EXPECT_EQ(leesBytes(naam), QByteArray());
    // Closed, but a text stored next is appended to the empty file with the unchanged rule.
    EXPECT_EQ(t.bewaarTekstrecord(0, "Ede", true), 1u);
    EXPECT_EQ(leesBytes(naam), tekstrecord(zonder, 1, "Ede"));
}

TEST_F(TekstOpslaan, HoofdletterdubbelNaastElkaar) {
    naam = map.pad("boom_vv.kwl");
    auto &t = open(49, directeModus, "Tussenvoegsel");
    for (const char *tekst : {"de", "van", "Van", "ter"})
        t.bewaarTekstrecord(0, tekst, true);
    QString paar = "oud";
    // The search itself makes the table ignore case, in the file too, because only then do
    // spellings that differ in case stand next to each other.
    EXPECT_TRUE(t.zoekHoofdletterdubbel(paar));
    EXPECT_EQ(paar, "van en Van"); // equal texts stand in file order
    EXPECT_EQ(t.hoofdlettergevoelig(), 0);
    EXPECT_EQ(leesBytes(naam).left(4), woord(zonder));
    // Id 3 is "Van"; without it no pair is left, and the argument must keep what the caller put
    // in.
    t.verwijderTekstrecord(3, true);
    paar = "oud";
    EXPECT_FALSE(t.zoekHoofdletterdubbel(paar));
    EXPECT_EQ(paar, "oud");
}

TEST_F(TekstOpslaan, AlleenLezenModusWeigertWijzigingenNietHetLezen) {
    auto &t = open();
    t.bewaarTekstrecord(0, "Ede", true);
    const QByteArray voor = leesBytes(naam);
    // This flag is global and would outlast the test, so it is reset further down, before the next
    // table is used.
    alleenLezenModus = true;
    EXPECT_EQ(t.bewaarTekstrecord(0, "Epe", true), 0u);
    EXPECT_EQ(t.bewaarTekstrecord(1, QString(), true), 0u);
    EXPECT_EQ(t.wijzigTekstrecord("EDE", true), 0u);
    EXPECT_FALSE(t.zetSorteerAls(1, 2, true));
    t.zetHoofdlettergevoelig(1);
    EXPECT_EQ(t.geefTekst(1), "Ede");
    EXPECT_EQ(t.zoekTekst("ede").id, 1u);
    alleenLezenModus = false;
    // The call that should switch the case rule returns nothing, so its refusal shows only in the
    // unchanged bytes.
    EXPECT_EQ(leesBytes(naam), voor);
}

TEST_F(TekstOpslaan, SpoorregelsBijUitgebreidLoggen) {
    LogOpvanger log;
    auto &t = open();
    t.bewaarTekstrecord(0, "Ede", true);
    t.wijzigTekstrecord("EDE", true);
    t.bewaarTekstrecord(1, QString(), true);
    t.bewaarTekstrecord(0, "Epe", true);
    t.zetHoofdlettergevoelig(1);
    // Taken after all the steps. Only the presence of each whole line is checked, not the order.
    const QStringList regels = log.regels();
    for (const QString &regel : {QString("Plaats: schrijfTekstrecord Ede"), QString("Plaats: change EDE"),
                                 QString("Plaats: del text id1"), QString("Plaats: dirty true"),
                                 naam + " alias 'Plaats': initialized"})
        EXPECT_TRUE(regels.contains(regel)) << regel.toStdString();
}
