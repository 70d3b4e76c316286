// Opening a tree: the whole life from open through change, save and close to the next open; the
// refusals with their messages; the edition questions; the free-space rule.
#include "OpenenFixture.h"

#include "foundation/nsKwendel.h"
#include "foundation/nsWebadressen.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsVensterindeling.h"
#include "support/Bestandsinhoud.h"

#include <QFile>

namespace {
// A file that cannot be opened gives the same empty result as an empty file, so check the size
// before reading at an offset.
QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file that starts with a header record of the given magic word and is `grootte` bytes long.
void schrijfKop(const QString &pad, quint32 magie, qint64 grootte = ClsDatabaseHeader::grootte) {
    // `ASSERT_TRUE` returns only from this helper, which must therefore be void; the calling test
    // goes on after a failure.
    ClsDatabaseHeader kop;
    kop.zetMagie(magie);
    QByteArray bytes(reinterpret_cast<const char *>(kop.bytes().data()), ClsDatabaseHeader::grootte);
    // A size below that of the header cuts the record short, a larger one adds zero bytes after
    // it.
    bytes.resize(grootte, '\0');
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, bytes));
}
} // namespace

TEST_F(OpenenTest, OpenenWijzigenBewarenSluitenEnWeerOpenen) {
    maakNieuw();
    {
        // The inner block destroys this object before the tree is opened again, so that the second
        // open has only the file on disk to go by.
        auto db = geopend();
        EXPECT_TRUE(db->isOpen);
        EXPECT_TRUE(db->matchenAan);
        EXPECT_TRUE(nsBestand::isStamboomGeopend(pad)); // the lock is held
        EXPECT_FALSE(db->isGewijzigd());
        ASSERT_TRUE(db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoonMetId(7), true));
        EXPECT_TRUE(db->isGewijzigd());
        // Each name in the list is followed by a space, hence the one at the end.
        EXPECT_EQ(db->gewijzigdeBestanden(), "Persoon ");
        // Saving must come before closing: `sluit` by itself drops the change, as the next test
        // shows.
        ASSERT_TRUE(db->bewaar());
        // Closing gives up the lock, removes the working folder and empties the list in memory,
        // while the object itself stays usable for a second `sluit`.
        db->sluit();
        EXPECT_FALSE(db->isOpen);
        EXPECT_FALSE(db->slot);
        EXPECT_FALSE(nsBestandssysteem::bestaat(werkmap()));
        EXPECT_EQ(db->personenlijst.aantal(), 0u);
        db->sluit(); // a closed tree: nothing
    }
    // Record 7 can only come from the saved file now. This tree stays open until the end of the
    // test, so the log is read while it is in use.
    auto db = geopend();
    EXPECT_EQ(db->personen.aantalRecords(), 1u);
    ASSERT_EQ(db->personenlijst.aantal(), 1u);
    EXPECT_EQ(db->personenlijst[0]->recordId(), 7u);
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    // The log is UTF-16 after its byte-order mark, with no terminating character.
    const QByteArray log = lees(nsBestand::logbestand(pad));
    ASSERT_GE(log.size(), 2);
    // Skips the two bytes of the mark and counts in 16-bit units: a log of 202 bytes gives (202 -
    // 2) / 2 = 100 characters.
    const QStringList regels =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(log.constData() + 2), (log.size() - 2) / 2)
            .split("\r\n");
    // One opening line for each of the two `geopend` calls. The closing line below must come from
    // an earlier close, as the second tree is still open.
    EXPECT_TRUE(regels.filter("=== OPEN ClsDatabaseHeader Familie ===").size() == 2);
    EXPECT_FALSE(regels.filter("=== ClsDatabaseHeader Familie IS GESLOTEN ===").isEmpty());
    EXPECT_FALSE(regels.filter("Familie geopend.").isEmpty());
}

TEST_F(OpenenTest, SluitenZonderBewarenLaatDeWijzigingVallen) {
    maakNieuw();
    {
        auto db = geopend();
        db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoonMetId(7), true);
    } // the destructor closes
    EXPECT_FALSE(nsBestandssysteem::bestaat(werkmap()));
    // The temporary database lives until the end of this statement and then closes the tree again.
    EXPECT_EQ(geopend()->personen.aantalRecords(), 0u);
}

TEST_F(OpenenTest, PersonenlijstvolgordeNulWordtTwee) {
    // Must be set before `maakNieuw`, which stores the order in the new file. The setting is one
    // lower than the stored order: -1 is stored as 0, and the 2 that opening makes of it comes
    // back as 1.
    nsProgrammaSettings::PersonsList::Sort = -1; // a new tree then stores order 0
    maakNieuw();
    auto db = geopend();
    EXPECT_EQ(db->kopregel().personenlijstvolgorde(), 2);
    EXPECT_EQ(nsProgrammaSettings::PersonsList::Sort, 1);
}

TEST_F(OpenenTest, OntbrekendBestandWordtDoorgegeven) {
    // Nothing was made at `pad`. The exception must reach the caller even with questions allowed,
    // and leave no half-open object or working folder behind.
    ClsDatabase db(pad, directeModus);
    EXPECT_THROW(db.openStamboom(true), EKwendelFout);
    EXPECT_FALSE(db.isOpen);
    EXPECT_FALSE(nsBestandssysteem::bestaat(werkmap()));
}

TEST_F(OpenenTest, WeigertNieuwerOnbekendEnTeOudMetHunBericht) {
    struct Geval {
        quint32 magie;
        qint64 grootte;
        qint32 soort; // 2 error box, 1 information box
        QString tekst;
    };
    // A magic word one above the current one counts as newer, but 0xFFFFFFFF, the highest value
    // there is, does not, so a plain "greater than" check would fail here. The second case has the
    // right magic word in a file of only 100 bytes and is refused as unrecognised.
    const Geval gevallen[] = {
        {ClsDatabaseHeader::magieHuidig + 1, ClsDatabaseHeader::grootte, 2,
         "Dit bestand is gemaakt door een nieuwere versie van Kwendel. Download de nieuwste versie van "
         "Kwendel van " +
             nsWebadressen::site},
        {ClsDatabaseHeader::magieHuidig, 100, 1,
         "Dit bestand wordt niet herkend als een Kwendel-bestand. Zet een recente veiligheidskopie terug."},
        // Bytes of no format at all: neither an old tree nor a newer one.
        {0x5A3C91E7u, ClsDatabaseHeader::grootte, 1,
         "Dit bestand wordt niet herkend als een Kwendel-bestand. Zet een recente veiligheidskopie terug."},
        {0xFFFFFFFFu, ClsDatabaseHeader::grootte, 1,
         "Dit bestand wordt niet herkend als een Kwendel-bestand. Zet een recente veiligheidskopie terug."},
        {ClsDatabaseHeader::magieStamboom, ClsDatabaseHeader::grootte, 1,
         "Dit bestand is gemaakt in een eerdere versie en kan niet automatisch worden geconverteerd. Gebruik "
         "GEDCOM-import of converteer de stamboom via versie 7.2 (te vinden op " +
             nsWebadressen::site + ")"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.magie);
        schrijfKop(pad, g.magie, g.grootte);
        // The boxes of earlier rounds stay in the list, so the count is taken relative to this
        // one. The ASSERT below also keeps `back()` away from an empty list.
        const int voor = dialoog.getoond().size();
        ClsDatabase db(pad, directeModus);
        EXPECT_FALSE(db.openStamboom(true));
        ASSERT_EQ(dialoog.getoond().size(), voor + 1);
        EXPECT_EQ(dialoog.getoond().back().soort, g.soort);
        EXPECT_EQ(dialoog.getoond().back().tekst, g.tekst);
        EXPECT_FALSE(nsBestandssysteem::bestaat(werkmap()));
    }
}

TEST_F(OpenenTest, Versie7ZonderConversieWordtNietGeopend) {
    schrijfKop(pad, ClsDatabaseHeader::magieVersie7);
    ClsDatabase db(pad, directeModus);
    QString gevraagd;
    // The conversion hook is static and this lambda refers to the local `gevraagd`, so it must be
    // cleared before the test ends. The check in between is an EXPECT, which carries on after a
    // failure and so always reaches the reset.
    ClsDatabase::converteerNaar8 = [&](const QString &p) {
        gevraagd = p;
        return false;
    };
    EXPECT_FALSE(db.openStamboom(false));
    ClsDatabase::converteerNaar8 = nullptr;
    EXPECT_EQ(gevraagd, pad);
    EXPECT_FALSE(nsBestandssysteem::bestaat(werkmap()));
}

TEST_F(OpenenTest, EditievraagBeslistOfDeTestversieOpent) {
    // The edition flag is global and is read when a tree is closed, so it must be false while
    // `maakNieuw` runs and be switched only afterwards.
    nsKwendel::isBetaEditie = false;
    maakNieuw(); // closed last by a release build
    nsKwendel::isBetaEditie = true;
    {
        // No (7) must stop the opening before a working folder exists; yes (6) in the next block
        // lets the same file open.
        dialoog.voegAntwoordToe(7);
        ClsDatabase db(pad, directeModus);
        EXPECT_FALSE(db.openStamboom(true));
        ASSERT_EQ(dialoog.getoond().size(), 1);
        EXPECT_EQ(
            dialoog.getoond()[0].tekst,
            "LET OP!\r\n\r\nHet bestand " + pad +
                " is niet gemarkeerd als testbestand. Als u dit bestand in de testversie opent kan dit tot "
                "gegevensverlies leiden.\r\n\r\nWilt u het bestand toch openen?");
        EXPECT_FALSE(nsBestandssysteem::bestaat(werkmap())); // nothing was made yet
    }
    {
        dialoog.voegAntwoordToe(6);
        ClsDatabase db(pad, directeModus);
        EXPECT_TRUE(db.openStamboom(true));
    } // closing by the test build marks the tree as a test file
    // Only the lowest two bits of the little-endian flags word hold the mark tested here: 1 after
    // closing by the test build. The block above must have ended first, since its destructor
    // writes this.
    EXPECT_EQ(qFromLittleEndian<quint32>(lees(pad).constData() + ClsDatabaseHeader::posEditievlaggen) & 3u,
              1u);
    nsKwendel::isBetaEditie = false;
    {
        // Without questions a file of another edition opens as it is.
        ClsDatabase db(pad, directeModus);
        EXPECT_TRUE(db.openStamboom(false));
    }
    // One box for each of the two opens with questions on; the last open, with `false`, added
    // none.
    EXPECT_EQ(boxen().size(), 2);
}

TEST_F(OpenenTest, VrijeRuimteRegel) {
    struct Geval {
        qint64 bestand, vrij;
        int mb; // 0: opens as far as the space check goes
    };
    // A file of 3'000'000 bytes raises the stated minimum to 6 Mb, while one of 2000 bytes stays
    // at 5. The last case is one byte short of 5 * 1024 * 1024 = 5'242'880 and must still be
    // refused.
    for (const Geval &g :
         {Geval{3'000'000, 5'000'000, 6}, Geval{2000, 5'000'000, 5}, Geval{2000, 5'242'879, 5}}) {
        SCOPED_TRACE(g.bestand);
        schrijfKop(pad, ClsDatabaseHeader::magieHuidig, g.bestand);
        // Declared before `db`, so that it is destroyed after it and stays in place while the
        // database object cleans up. The file itself is written before this one exists.
        ClsFoutBestandssysteem fs;
        fs.zetVrijeRuimte(g.vrij);
        const int voor = dialoog.getoond().size();
        ClsDatabase db(pad, directeModus);
        // Passing `false` leaves out the edition questions but not the error boxes.
        EXPECT_FALSE(db.openStamboom(false));
        ASSERT_EQ(dialoog.getoond().size(), voor + 1);
        EXPECT_EQ(dialoog.getoond().back().tekst, "Er is onvoldoende ruimte om stamboom " + pad +
                                                      " te openen.\r\nMaak ruimte op de schijf of verplaats "
                                                      "de stamboom naar een schijf met minimaal " +
                                                      QString::number(g.mb) + " Mb beschikbare ruimte.");
        EXPECT_FALSE(nsBestandssysteem::bestaat(werkmap()));
    }
    maakNieuw();
    // Enough space, and a negative amount, which must not be taken for too little: both open the
    // tree.
    for (qint64 vrij : {qint64(7'000'000), qint64(-1)}) {
        ClsFoutBestandssysteem fs;
        fs.zetVrijeRuimte(vrij);
        ClsDatabase db(pad, directeModus);
        EXPECT_TRUE(db.openStamboom(false)) << vrij;
    }
}

TEST_F(OpenenTest, MisluktUitpakkenRuimtDeWerkmapOp) {
    // The header is valid, so the refusal comes later than in the tests above, while unpacking the
    // eight zero bytes behind it. By then there is a working folder and a lock to undo, which the
    // last two checks look at.
    schrijfKop(pad, ClsDatabaseHeader::magieHuidig,
               ClsDatabaseHeader::grootte + 8); // an entry of name length 0
    ClsDatabase db(pad, directeModus);
    EXPECT_FALSE(db.openStamboom(false));
    ASSERT_EQ(dialoog.getoond().size(), 1);
    // Only the start is compared, as the message goes on with further causes.
    EXPECT_TRUE(dialoog.getoond()[0].tekst.startsWith(
        "De stamboom kan niet worden geopend. Dit kan één van de volgende oorzaken hebben:\r\n\r\n1. Het "
        "stamboombestand is beschadigd, of\r\n"));
    EXPECT_FALSE(nsBestandssysteem::bestaat(werkmap()));
    EXPECT_FALSE(db.slot);
}
