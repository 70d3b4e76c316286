// Loading a text table: the scan over damaged bytes, the case rule, crash recovery, saving and the
// reload after a failed write.
#include "TekstbestandFixture.h"
#include "support/LogOpvanger.h"

#include "storage/nsZusterbestanden.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"

#include <atomic>
#include <thread>

namespace {
// Tests put chosen bytes on disk, have `open` build a table from them, and then check both the
// table and the file. Loading scans the bytes for records, takes the case rule from the first
// word, and counts a deleted record without giving it a text. In direct mode a change reaches the
// file at once, while in memory mode it waits for `bewaar`, so failures strike at different
// moments. A `ClsFoutBestandssysteem` on the stack injects those failures, and `herstel` lifts
// them so that the same table can be used further.
class TekstLaden : public TekstbestandTest {};

// Walks text positions and turns each into an id, so the list comes out in text order rather than
// file order.
QStringList alleTeksten(const ClsBestandMetTekstrecords &t) {
    QStringList r;
    for (quint32 i = 0; i < t.aantalTeksten(); ++i)
        r << t.geefTekst(t.idOpTekstpositie(i));
    return r;
}
} // namespace

TEST_F(TekstLaden, LeegBestandBeslistHoofdlettersOpNummer) {
    struct Geval {
        qint32 nummer, gevoelig;
    };
    // With no first record to carry the rule, the table number decides: 49 starts case-sensitive,
    // 2 and 38 do not.
    for (const Geval g : {Geval{49, 1}, Geval{2, 0}, Geval{38, 0}}) {
        SCOPED_TRACE(g.nummer);
        auto &t = open(QByteArray(), g.nummer);
        EXPECT_EQ(t.hoofdlettergevoelig(), g.gevoelig);
        EXPECT_EQ(t.aantalRecords(), 0u);
        EXPECT_EQ(t.aantalTeksten(), 0u);
        EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
    }
    // Any other table keeps the rule it had when its file is empty.
    auto &t = open(tekstrecord(met, 1, "Ede"));
    schrijfBytes(naam, QByteArray());
    t.sluit();
    t.initialiseer(naam);
    EXPECT_EQ(t.hoofdlettergevoelig(), 1);
}

TEST_F(TekstLaden, VerwijderdEersteRecordDraagtDeHoofdletterregel) {
    // Id 0 marks a deleted record. It has no text to give, but it still counts as a record and its
    // magic word still sets the rule.
    auto &t = open(tekstrecord(met, 0, "Ede") + volgend(2, "Epe"));
    EXPECT_EQ(t.hoofdlettergevoelig(), 1);
    EXPECT_EQ(t.aantalRecords(), 2u);
    EXPECT_EQ(alleTeksten(t), QStringList{"Epe"});
    // Packed, the first live record carries the rule.
    EXPECT_EQ(t.gepakteInhoud(), tekstrecord(met, 2, "Epe"));
}

TEST_F(TekstLaden, OnherkendeBytesWordenPerByteOvergeslagen) {
    // Each record is 24 bytes (16 header, 6 text, 2 terminator), so the second starts at 6 + 24 +
    // 3 = 33 and the third at 33 + 24 + 1 = 58. The stray 0x42 is also the low byte of 0x0B3E7C42,
    // the head used further on, so the scan may move only one byte after a mismatch.
    const QByteArray inhoud = QByteArray("rommel") + tekstrecord(zonder, 1, "Ede") + QByteArray("xyz") +
                              volgend(2, "Epe") + QByteArray(1, '\x42') + volgend(3, "Oss");
    auto &t = open(inhoud);
    EXPECT_EQ(alleTeksten(t), QStringList({"Ede", "Epe", "Oss"}));
    EXPECT_EQ(t.geefTekst(2), "Epe"); // the record at an odd position
    EXPECT_EQ(t.zoekTekst("oss").id, 3u);
    EXPECT_EQ(t.hoofdlettergevoelig(), 0); // the first word is no magic word: unchanged
    EXPECT_EQ(t.bestandsgrootte(), quint32(inhoud.size()));
    // The highest id loaded is 3, so the next is 4. The reload shows that a record appended behind
    // skipped bytes is found again.
    EXPECT_EQ(t.bewaarTekstrecord(0, "Urk", true), 4u);
    EXPECT_EQ(herlaad().geefTekst(4), "Urk");
}

// Ids that do not run 1, 2, 3 from the first place (a missing id, a twice-given one, a gap) are
// found as by halving: an id's own place answers only when it is the first of that id.
TEST_F(TekstLaden, IdsBuitenHunEigenPlaatsWordenGevonden) {
    // In id order the places hold 2, 3, 3, 4, 6. The third place does hold id 3, but as the second
    // of the pair ("Oss"), so the lookup has to go back to "Epe". Id 4 is the first of its kind on
    // place 4 and can answer directly.
    auto &t = open(tekstrecord(zonder, 2, "Ede") + volgend(3, "Epe") + volgend(3, "Oss") + volgend(6, "Urk") +
                   volgend(4, "Ens"));
    struct Geval {
        quint32 id;
        const char *tekst; // null: no text
    };
    // Ids 1, 5 and 7 are missing below, inside and above the stored range.
    for (const Geval g : {Geval{1, nullptr}, Geval{2, "Ede"}, Geval{3, "Epe"}, Geval{4, "Ens"}, Geval{5, nullptr},
                          Geval{6, "Urk"}, Geval{7, nullptr}}) {
        SCOPED_TRACE(g.id);
        const QString tekst = t.geefTekst(g.id);
        EXPECT_EQ(tekst.isNull(), g.tekst == nullptr);
        if (g.tekst)
            EXPECT_EQ(tekst, QString::fromUtf8(g.tekst));
    }
}

TEST_F(TekstLaden, BeschadigdRecordWordtNietGelezen) {
    const QByteArray goed = tekstrecord(zonder, 1, "Ede");
    QByteArray zonderAfsluiter = volgend(2, "Epe");
    zonderAfsluiter[zonderAfsluiter.size() - 1] = 'x';
    QByteArray oneven = volgend(2, "Epe");
    // Offset 12 is the length field, which counts text and terminator in bytes: 8 for "Epe". An
    // odd value cannot be whole UTF-16 units, and 0 leaves no room for the terminator.
    oneven.replace(12, 4, woord(7));
    QByteArray nulLengte = volgend(2, "Epe");
    nulLengte.replace(12, 4, woord(0));
    QByteArray teLang = volgend(2, "Epe");
    // The length is even, so only the bounds check can refuse it. In 32 bits the end would wrap:
    // 24 + 16 + 0xFFFFFFF0 gives 24, which lies inside the file, so the check must not overflow.
    teLang.replace(12, 4, woord(0xFFFFFFF0));
    struct Geval {
        const char *naam;
        QByteArray staart;
    };
    // A cut record borrows bytes from the one behind it. The 20-byte tail claims 8 text bytes and
    // takes 4 from the next magic word, which do not end in a terminator. The bare head reads the
    // next record's zero `sorteerAls` as its length. Both must be refused without skipping the
    // bytes they borrowed.
    for (const Geval &g :
         {Geval{"afgekapt", volgend(2, "Epe").left(20)}, Geval{"kop afgekapt", woord(0x0B3E7C42)},
          Geval{"geen afsluiter", zonderAfsluiter}, Geval{"oneven lengte", oneven},
          Geval{"lengte nul", nulLengte}, Geval{"voorbij het einde", teLang}}) {
        SCOPED_TRACE(g.naam);
        // A valid record behind the damaged one is still found by the byte-wise scan.
        auto &t = open(goed + g.staart + volgend(3, "Oss"));
        EXPECT_EQ(alleTeksten(t), QStringList({"Ede", "Oss"}));
        EXPECT_EQ(t.aantalRecords(), 2u);
        // The same tail at the very end of the file, where there is nothing to borrow and reading
        // must stop at the last byte.
        auto &s = open(goed + g.staart);
        EXPECT_EQ(alleTeksten(s), QStringList{"Ede"});
        EXPECT_TRUE(s.geefTekst(2).isNull());
    }
}

TEST_F(TekstLaden, HerstelUitZusterbestanden) {
    const QByteArray oud = tekstrecord(zonder, 1, "Ede");
    const QByteArray nieuw = tekstrecord(zonder, 1, "Ede") + volgend(2, "Epe");
    const QString bak = nsZusterbestanden::bakKopie(naam),
                  tijdelijk = nsZusterbestanden::tijdelijkeKopie(naam);
    struct Geval {
        bool bestand, metBak, metTijdelijk;
        QStringList verwacht;
    };
    // An existing file wins over both siblings. Without it the temporary copy goes before the bak
    // copy, which shows in "Epe" being present. With none of the three, an empty file is made.
    for (const Geval &g : {Geval{true, true, true, {"Ede"}}, Geval{false, true, true, {"Ede", "Epe"}},
                           Geval{false, false, false, {}}}) {
        SCOPED_TRACE(g.verwacht.join(",").toStdString());
        // The table goes first because in direct mode it holds the file, and the attribute is
        // cleared because a read-only file cannot be deleted.
        tabel.reset();
        nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_NORMAL);
        nsBestandssysteem::verwijder(naam);
        if (g.bestand)
            schrijfBytes(naam, oud);
        if (g.metBak)
            schrijfBytes(bak, oud);
        if (g.metTijdelijk)
            schrijfBytes(tijdelijk, nieuw);
        EXPECT_EQ(alleTeksten(open()), g.verwacht);
        // Neither sibling may outlive loading, whichever one was used; a leftover would take part
        // in the next recovery.
        EXPECT_FALSE(nsBestandssysteem::bestaat(bak));
        EXPECT_FALSE(nsBestandssysteem::bestaat(tijdelijk));
        EXPECT_TRUE(nsBestandssysteem::bestaatBestand(naam));
    }
}

TEST_F(TekstLaden, BakDieNietWeggaatStoptHetLaden) {
    LogOpvanger log;
    schrijfBytes(naam, tekstrecord(zonder, 1, "Ede"));
    schrijfBytes(nsZusterbestanden::bakKopie(naam), QByteArray("oud"));
    ClsFoutBestandssysteem fs;
    // Only the removal of the bak file fails; the table file itself is sound, yet it must not be
    // loaded.
    fs.faalVerwijderen("bak");
    const QString melding = "Bestand Plaats niet geïnitialiseerd (bak bestand niet verwijderd).";
    try {
        open();
        ADD_FAILURE();
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), melding);
    }
    EXPECT_TRUE(log.regels().contains(melding));
    // `open` assigns `tabel` before it initialises, so the table can still be asked after the
    // exception.
    EXPECT_EQ(tabel->aantalTeksten(), 0u);
}

TEST_F(TekstLaden, DirecteModusHoudtHetBestandVastVoorSchrijvers) {
    open(tekstrecord(zonder, 1, "Ede"));
    // Clears the read-only attribute, so that the refusal below can only come from the handle the
    // table keeps open.
    nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(nsBestandssysteem::probeerOpen(naam, eToegang::Schrijven, eDelen::Iedereen), nullptr);
    EXPECT_NE(nsBestandssysteem::probeerOpen(naam, eToegang::Lezen, eDelen::Iedereen), nullptr);
    tabel->sluit();
    // Opening without sharing succeeds only when no handle is left, so this shows that `sluit` let
    // go. It also put back the read-only attribute cleared above.
    EXPECT_NE(nsBestandssysteem::probeerOpen(naam, eToegang::Lezen, eDelen::Niemand), nullptr);
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
}

TEST_F(TekstLaden, GeheugenModusSchrijftPasBijBewaar) {
    auto &t = open(38, geheugenModus);
    t.bewaarTekstrecord(0, "Ede", true);
    EXPECT_EQ(leesBytes(naam), QByteArray());
    // The size is that of the image in memory, 16 + 6 + 2 bytes, while the file is still empty.
    EXPECT_EQ(t.bestandsgrootte(), 24u);
    t.bewaar();
    EXPECT_EQ(leesBytes(naam), tekstrecord(zonder, 1, "Ede"));
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::tijdelijkeKopie(naam)));
    t.bewaarTekstrecord(0, "Epe", true);
    t.zetModus(geheugenModus); // the current mode still saves, closes and loads again
    EXPECT_EQ(leesBytes(naam), tekstrecord(zonder, 1, "Ede") + volgend(2, "Epe"));
    EXPECT_EQ(alleTeksten(t), QStringList({"Ede", "Epe"}));
    t.zetModus(directeModus);
    t.bewaarTekstrecord(0, "Oss", true); // direct: at once in the file
    EXPECT_EQ(leesBytes(naam).size(), 24 + 24 + 24);
}

TEST_F(TekstLaden, MisluktBewarenLaatHetBestandHeel) {
    auto &t = open(38, geheugenModus);
    t.bewaarTekstrecord(0, "Ede", true);
    t.bewaar();
    t.bewaarTekstrecord(0, "Epe", true);
    ClsFoutBestandssysteem fs;
    // `bewaar` writes to the temporary file first, so a failure after 10 bytes hits that copy and
    // the table file keeps its previous content.
    fs.faalSchrijvenNa("$$$", 10);
    EXPECT_THROW(t.bewaar(), EKwendelFout);
    EXPECT_EQ(leesBytes(naam), tekstrecord(zonder, 1, "Ede"));
    fs.herstel();
    t.bewaar(); // nothing was lost from memory
    EXPECT_EQ(leesBytes(naam), tekstrecord(zonder, 1, "Ede") + volgend(2, "Epe"));
}

TEST_F(TekstLaden, MislukteSchrijfactieLaadtDeTabelOpnieuw) {
    LogOpvanger log;
    auto &t = open();
    t.bewaarTekstrecord(0, "Ede", true);
    ClsFoutBestandssysteem fs;
    // A record is 24 bytes, so 20 leaves a torn one at the end, which the table has to cut off
    // before it loads again.
    fs.faalSchrijvenNa(naam, 20); // inside the next record
    try {
        t.bewaarTekstrecord(0, "Epe", true);
        ADD_FAILURE();
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), "Kan recordinformatie niet schrijven naar Plaats");
    }
    EXPECT_TRUE(log.regels().contains("Kan recordinformatie niet schrijven naar Plaats"));
    EXPECT_EQ(leesBytes(naam), tekstrecord(zonder, 1, "Ede")); // the part written is cut off
    EXPECT_EQ(t.aantalTeksten(), 1u);
    fs.herstel();
    // The failed attempt used up no id: after the reload the highest is 1, so "Epe" gets 2.
    EXPECT_EQ(t.bewaarTekstrecord(0, "Epe", true), 2u);
    // A header write that fails leaves image and file alike.
    fs.faalSchrijvenNa(naam, 0);
    // Deleting overwrites the id in the header, so the image may change only after the file has;
    // otherwise "Ede" would be gone from memory but not from disk.
    EXPECT_THROW(t.verwijderTekstrecord(1, true), EKwendelFout);
    EXPECT_EQ(t.geefTekst(1), "Ede");
    fs.herstel();
    auto &h = herlaad();
    EXPECT_EQ(alleTeksten(h), QStringList({"Ede", "Epe"}));
}

TEST_F(TekstLaden, OnleesbaarBestandLaatDeTabelGeslotenEnDeVolgendeWijzigingLaadtHem) {
    auto &t = open();
    t.bewaarTekstrecord(0, "Ede", true);
    ClsFoutBestandssysteem fs;
    fs.faalSchrijvenNa(naam, 0);
    // The failed write makes the table load again, and that read fails too, which leaves it closed
    // and empty.
    fs.faalLezenNa(naam, 0);
    EXPECT_THROW(t.bewaarTekstrecord(0, "Epe", true), EKwendelFout);
    EXPECT_EQ(t.aantalTeksten(), 0u); // not loaded: it could not be read again
    fs.herstel();
    // The next change loads the file first, so the id of "Ede" is not given again.
    EXPECT_EQ(t.bewaarTekstrecord(0, "Epe", true), 2u);
    // Finding id 1 under another spelling proves that "Ede" was really loaded again.
    EXPECT_EQ(t.bewaarTekstrecord(0, "ede", true), 1u);
}

TEST_F(TekstLaden, LezersOpAndereThreadsTijdensWijzigingen) {
    // Memory mode keeps the stores off the disk, so writer and readers meet on the image and its
    // orders.
    auto &t = open(38, geheugenModus);
    t.bewaarTekstrecord(0, "Plaats 0", true);
    std::atomic<bool> klaar{false};
    std::vector<std::thread> lezers;
    for (int n = 0; n < 2; ++n)
        lezers.emplace_back([&] {
            // Id 1 and its text never change, so every answer is fixed even while the writer
            // inserts. A half-updated order would show up as a wrong id or text.
            while (!klaar.load()) {
                EXPECT_EQ(t.geefTekst(1), "Plaats 0");
                EXPECT_EQ(t.zoekTekst("plaats 0").id, 1u);
                t.zoekAanvulling("Plaats 1");
            }
        });
    for (int i = 1; i < 2000; ++i)
        t.bewaarTekstrecord(0, QString("Plaats %1").arg(i), true);
    // Must come before the joins, since the readers loop until they see it.
    klaar = true;
    for (auto &l : lezers)
        l.join();
    EXPECT_EQ(t.aantalTeksten(), 2000u);
}
