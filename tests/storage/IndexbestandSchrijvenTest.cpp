// The whole-file rewrite: when it writes, what it leaves behind, how every failure keeps the old content.
#include "IndexbestandFixture.h"

#include "support/LogOpvanger.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"
#include "platform/nsThreadId.h"
#include "storage/AlleenLezenModus.h"
#include "storage/PersonenVerwijderenBezig.h"

namespace {
// What the file holds before a rewrite that is going to fail; the tests compare the disk with it
// afterwards.
const QByteArray eerder = sleutelbestand({{1, 0}, {2, 1}});

// Keeps the lines that have [FOUT] somewhere in them. A later contains() on the result compares
// whole lines, so the expected text must be complete.
QStringList fouten(const LogOpvanger &log) {
    return log.regels().filter("[FOUT]");
}
} // namespace

TEST_F(IndexbestandTest, ModusBepaaltWanneerGeschrevenWordt) {
    vul({{4, 0}});
    index.zetModus(geheugenModus);
    // In memory mode an unforced call answers true though it writes nothing. The answer means that
    // nothing went wrong, and dirty stays 0 to show that the file was not rewritten.
    EXPECT_TRUE(index.schrijfIndex(false));
    EXPECT_EQ(leesBytes(naam), QByteArray()); // memory mode: not yet
    EXPECT_EQ(index.dirty, 0);
    // bewaar() does write in memory mode, which makes it the way to get the collected changes onto
    // the disk.
    index.bewaar();
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{4, 0}}));
    vul({{5, 0}});
    index.zetModus(directeModus); // stores the mode, writes nothing
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{4, 0}}));
    EXPECT_TRUE(index.schrijfIndex(false));
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{5, 0}}));
}

TEST_F(IndexbestandTest, NaEenGeslaagdeHerschrijvingGeenKopieenDirtyEnArchiefAlleenLezen) {
    vul({{1, 0}});
    ASSERT_TRUE(index.schrijfIndex(true));
    EXPECT_FALSE(nsBestandssysteem::bestaat(oud));
    EXPECT_FALSE(nsBestandssysteem::bestaat(tijdelijk));
    EXPECT_EQ(index.dirty, 1);
    // Compares the full set of attributes: a rewritten file carries the archive bit, while one
    // that was only initialised is just read-only.
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(nsBestandssysteem::isInGebruik(naam));
}

TEST_F(IndexbestandTest, AlleenLezenModusWeigertElkeWijzigingVanEenAndereThread) {
    vul({{1, 0}, {2, 1}});
    index.schrijfIndex(true);
    // These two are globals, not members of the index, so they must be put back before the test
    // ends or later tests would be refused too.
    alleenLezenModus = true;
    toegestaneThreadId = 0; // no thread passes
    const std::vector<ClsIndexRecord> erbij{{7, 7}};
    EXPECT_FALSE(index.schrijfIndex(true));
    EXPECT_FALSE(index.voegRecordsToe(erbij));
    // Each method refuses with its own failure value: false, -1 for a position, 0 for a removal.
    // The array stays at two entries, so nothing is changed in memory either.
    EXPECT_EQ(index.voegToe({3, 3}), -1);
    EXPECT_EQ(index.verwijderPosities(0, 0, true), 0);
    EXPECT_EQ(index.aantal(), 2u);
    // The search goes by the key alone: {2, 0} finds the entry {2, 1}.
    EXPECT_EQ(index.zoekPositie({2, 0}), 1); // reading is not refused
    // With its own id allowed, this thread may write while the mode is still on. The new entry
    // lands at position 2 and, in direct mode, is on disk at once.
    toegestaneThreadId = nsThreadId::huidige();
    EXPECT_EQ(index.voegToe({3, 3}), 2);
    alleenLezenModus = false;
    toegestaneThreadId = 0;
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{1, 0}, {2, 1}, {3, 3}}));
}

TEST_F(IndexbestandTest, TijdensPersonenVerwijderenWordtHetSchrijvenUitgesteldNietOvergeslagen) {
    vul({{1, 0}});
    index.schrijfIndex(true);
    // Cleared by hand, so that the 1 found further on must come from the postponed write and not
    // from the rewrite above.
    index.dirty = 0;
    personenVerwijderenBezig.zetAan();
    vul({{1, 0}, {2, 1}});
    index.bewaar();
    EXPECT_TRUE(index.schrijfIndex(false));
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{1, 0}})); // nothing written yet ...
    EXPECT_EQ(index.dirty, 1);                            // ... and nothing may take it for saved
    EXPECT_TRUE(index.heeftUitgesteldeRewrite());
    // Switching off carries out the postponed rewrite, and its answer tells whether that
    // succeeded.
    EXPECT_TRUE(personenVerwijderenBezig.zetUit());
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{1, 0}, {2, 1}}));
    EXPECT_FALSE(index.heeftUitgesteldeRewrite());
    EXPECT_EQ(index.dirty, 1);
}

TEST_F(IndexbestandTest, UitgesteldSchrijvenDatMisluktWordtGemeldEnBlijftInHetGeheugen) {
    LogOpvanger log;
    personenVerwijderenBezig.zetAan();
    vul({{1, 0}});
    index.schrijfIndex(false);
    {
        ClsFoutBestandssysteem fout;
        fout.faalOpenen(tijdelijk);
        // The postponed rewrite needs the temporary file, which cannot be opened here. Nobody is
        // waiting for the result of the earlier schrijfIndex, so the failure shows in this answer
        // and in the log.
        EXPECT_FALSE(personenVerwijderenBezig.zetUit());
    }
    EXPECT_TRUE(fouten(log).contains("Geboorte index: [FOUT] uitgestelde herschrijving niet gelukt"));
    EXPECT_EQ(leesBytes(naam), QByteArray());
    // Succeeds because the fault ended with the block and the removal state is off again, even
    // though zetUit answered false.
    EXPECT_TRUE(index.schrijfIndex(false)); // the next rewrite writes the changes
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{1, 0}}));
}

TEST_F(IndexbestandTest, GeheugenmodusZonderForcerenStelTijdensVerwijderenNietsUit) {
    index.zetModus(geheugenModus);
    personenVerwijderenBezig.zetAan();
    // In memory mode an unforced call asks for no write, so there is nothing to postpone;
    // otherwise zetUit would write a file that the mode wants left alone.
    EXPECT_TRUE(index.schrijfIndex(false));
    EXPECT_FALSE(index.heeftUitgesteldeRewrite());
    EXPECT_TRUE(personenVerwijderenBezig.zetUit());
    EXPECT_EQ(leesBytes(naam), QByteArray());
}

TEST_F(IndexbestandTest, ElkeMisluktePogingLaatDeVorigeInhoudStaanEnWordtGemeld) {
    struct Geval {
        const char *naam;
        // Sets one fault on the file system of that round. The lambdas refer to the paths of the
        // fixture.
        std::function<void(ClsFoutBestandssysteem &)> fout;
        const char *uitzondering; // nullptr: false without an exception
        const char *logregel;
    };
    // A short write throws, while a file that cannot be created or renamed gives false. The limits
    // choose the place: 10 bytes break off inside the 20-byte header, 24 bytes let the header
    // through and stop halfway the first entry.
    const std::vector<Geval> gevallen{
        {"kop te kort", [&](auto &f) { f.faalSchrijvenNa(tijdelijk, 10); },
         "Schrijven van recordinformatie niet gelukt voor Geboorte index",
         "Geboorte index: [FOUT] Schrijven van recordinformatie niet gelukt voor Geboorte index"},
        {"records te kort (schijf vol)", [&](auto &f) { f.faalSchrijvenNa(tijdelijk, 20 + 4); },
         "Schrijven van indexrecords niet gelukt voor Geboorte index",
         "Geboorte index: [FOUT] Schrijven van indexrecords niet gelukt voor Geboorte index"},
        {"nieuw bestand niet aan te maken", [&](auto &f) { f.faalOpenen(tijdelijk); }, nullptr,
         "Geboorte index: [FOUT] herschrijven niet gelukt (nieuw bestand niet aangemaakt"},
        {"niet te hernoemen naar old", [&](auto &f) { f.faalHernoemen(oud); }, nullptr,
         "Geboorte index: [FOUT] herschrijven niet gelukt (bestand niet hernoemd naar old bestand)"},
        {"nieuw niet op zijn plaats", [&](auto &f) { f.faalHernoemen(tijdelijk); }, nullptr,
         "Geboorte index: [FOUT] herschrijven niet gelukt ($$$ bestand niet hernoemd)"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        vul({{1, 0}, {2, 1}});
        // Restores the two-entry file at the start of each round, because the round before ended
        // by writing three entries.
        ASSERT_TRUE(index.schrijfIndex(true));
        vul({{1, 0}, {2, 1}, {3, 2}});
        LogOpvanger log;
        {
            ClsFoutBestandssysteem f;
            g.fout(f);
            if (g.uitzondering) {
                try {
                    index.schrijfIndex(true);
                    ADD_FAILURE() << "geen uitzondering";
                } catch (const EKwendelFout &fout) {
                    EXPECT_EQ(fout.bericht(), g.uitzondering);
                }
            } else {
                EXPECT_FALSE(index.schrijfIndex(true));
            }
        }
        // Also holds when the second rename fails. By then the file has been renamed to the old
        // copy, so its content has to come back under its own name.
        EXPECT_EQ(leesBytes(naam), eerder);
        EXPECT_FALSE(nsBestandssysteem::bestaat(oud));
        EXPECT_FALSE(nsBestandssysteem::bestaat(tijdelijk));
        // Tests just the read-only bit, so the archive bit may be set or not after a failure.
        EXPECT_EQ(attributen(naam) & FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);
        const QStringList regels = fouten(log);
        // Only the start of the line is compared, since the message for a file that cannot be
        // created goes on after the expected text.
        EXPECT_TRUE(!regels.isEmpty() && regels.first().startsWith(g.logregel))
            << regels.join('\n').toStdString();
        EXPECT_EQ(index.aantal(), 3u); // the changes wait for the next rewrite
        ASSERT_TRUE(index.schrijfIndex(true));
        EXPECT_EQ(leesBytes(naam), sleutelbestand({{1, 0}, {2, 1}, {3, 2}}));
    }
}

TEST_F(IndexbestandTest, EenAchtergeblevenOldKopieWordtOpgeruimdOfGemeld) {
    vul({{1, 0}, {2, 1}});
    index.schrijfIndex(true);
    schrijfBytes(oud, sleutelbestand({{9, 9}}));
    vul({{3, 0}});
    {
        LogOpvanger log;
        ClsFoutBestandssysteem f;
        f.faalVerwijderen(oud);
        // A stale old copy that cannot be deleted makes the rewrite give up with the current file
        // still in place.
        EXPECT_FALSE(index.schrijfIndex(true)); // no exception, both files as they were
        EXPECT_EQ(leesBytes(naam), eerder);
        EXPECT_EQ(leesBytes(oud), sleutelbestand({{9, 9}}));
        EXPECT_FALSE(fouten(log).isEmpty());
    }
    // A copy that can go, goes: while the tree is open the file is the last whole version.
    EXPECT_TRUE(index.schrijfIndex(true));
    // The stale copy with {9, 9} is thrown away and not restored, although an old copy can be the
    // source when initialising.
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{3, 0}}));
    EXPECT_FALSE(nsBestandssysteem::bestaat(oud));
}

TEST_F(IndexbestandTest, OldKopieDieNietWegKanNaEenGeslaagdeHerschrijvingWordtGemeld) {
    LogOpvanger log;
    vul({{1, 0}});
    index.schrijfIndex(true);
    ClsFoutBestandssysteem f;
    f.faalVerwijderen(oud);
    vul({{2, 0}});
    // Here no old copy stands in the way beforehand, and the deletion fails after the new file is
    // in place. The rewrite has succeeded by then, so the answer is true and the leftover is just
    // logged.
    EXPECT_TRUE(index.schrijfIndex(true));
    EXPECT_EQ(leesBytes(naam), sleutelbestand({{2, 0}}));
    EXPECT_TRUE(fouten(log).contains("Geboorte index: [FOUT] old bestand niet verwijderd"));
}

TEST_F(IndexbestandTest, BestandsgrootteSluitenEnVoegRecordsToe) {
    // A file that was only initialised has no header, so its size is 0 and not 20.
    EXPECT_EQ(index.bestandsgrootte(), 0u);
    vul({{5, 0}, {1, 1}});
    index.sluit(); // no stream held: entries and attributes stay
    EXPECT_EQ(index.aantal(), 2u);
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
    index.sorteer();
    const std::vector<ClsIndexRecord> erbij{{3, 2}, {1, 1}};
    EXPECT_TRUE(index.voegRecordsToe(erbij));
    EXPECT_EQ(alleRecords(index)[0].sleutel, 1u); // both copies of {1, 1} are kept
    EXPECT_EQ(alleRecords(index)[1].sleutel, 1u);
    EXPECT_EQ(alleRecords(index)[2].sleutel, 3u);
    // Direct mode has written the bulk add: two entries that were there and two added, 20 + 32 =
    // 52 bytes, duplicates counted.
    EXPECT_EQ(index.bestandsgrootte(), 20u + 4 * 8);
}
