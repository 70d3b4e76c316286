// Crash recovery at initialisation and the crash-safe save: whatever the file, "bak" and "$$$" copies
// hold, one whole version survives and no copy is left behind.
#include "RecordbestandFixture.h"
#include "support/LogOpvanger.h"
#include "storage/nsZusterbestanden.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"

namespace {
// The three versions hold one, two and three records, so contents and record count both tell which
// one survived.
const QByteArray oud = header() + groepslot(1);                     // the file in place
const QByteArray ouder = header() + groepslot(2) + groepslot(2, 1); // the bak copy: before the pack
const QByteArray nieuw = header() + groepslot(3) + groepslot(3) + groepslot(3); // the $$$ copy

// One starting state of the disk. A null verwacht means no version exists, and initialisation must
// then create a file with just an empty header.
struct Toestand {
    bool bestand, bak, tijdelijk;
    const QByteArray *verwacht; // the file's contents afterwards
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique,
// hence words such as Bestand_GeenBak_Tmp in place of the file suffixes.
std::string toestandNaam(const ::testing::TestParamInfo<Toestand> &info) {
    const Toestand &t = info.param;
    return QString("%1_%2_%3")
        .arg(t.bestand ? "Bestand" : "GeenBestand", t.bak ? "Bak" : "GeenBak",
             t.tijdelijk ? "Tmp" : "GeenTmp")
        .toStdString();
}

class Herstel : public RecordbestandTest, public ::testing::WithParamInterface<Toestand> {
protected:
    // Both names derive from naam, which is ready by then because the base class is constructed
    // before these members.
    QString bak = nsZusterbestanden::bakKopie(naam);
    QString tijdelijk = nsZusterbestanden::tijdelijkeKopie(naam);
};
} // namespace

TEST_P(Herstel, ElkeToestandEindigtMetEenHeelBestandZonderKopieen) {
    const Toestand &t = GetParam();
    // Read-only copies, as the program leaves them: recovery must set them normal first.
    if (t.bestand)
        schrijfBytes(naam, oud);
    if (t.bak)
        schrijfBytes(bak, ouder);
    if (t.tijdelijk)
        schrijfBytes(tijdelijk, nieuw);
    // The files are laid out once, before the loop, so only the direct-mode pass meets the copies.
    // The memory-mode pass starts from what the first left behind and checks that a second
    // initialisation changes nothing.
    for (qint32 modus : {directeModus, geheugenModus}) {
        SCOPED_TRACE(modus);
        ClsGroepbestand b("Groep", 16, modus);
        b.initialiseer(naam);
        EXPECT_EQ(leesBytes(naam), t.verwacht ? *t.verwacht : header());
        // The header takes 20 bytes and a slot 24, so the bak version of 68 bytes gives (68 - 20)
        // / 24 = 2 records; the slot written with status 1 is counted too.
        EXPECT_EQ(b.aantalRecords(), t.verwacht ? quint32((t.verwacht->size() - 20) / 24) : 0u);
        EXPECT_FALSE(nsBestandssysteem::bestaat(bak));
        EXPECT_FALSE(nsBestandssysteem::bestaat(tijdelijk));
        EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
    }
}

// The table fixes the order of preference: a file in place wins whatever copies lie beside it,
// without it the $$$ copy goes before bak, and bak is used only when it is all there is.
INSTANTIATE_TEST_SUITE_P(
    Tabel, Herstel,
    ::testing::Values(Toestand{true, false, false, &oud}, Toestand{true, true, false, &oud},
                      Toestand{true, false, true, &oud}, Toestand{true, true, true, &oud},
                      Toestand{false, false, true, &nieuw}, Toestand{false, true, true, &nieuw},
                      Toestand{false, true, false, &ouder}, Toestand{false, false, false, nullptr}),
    toestandNaam);

TEST_F(RecordbestandTest, HerstelUitBakWordtGelogd) {
    LogOpvanger log;
    schrijfBytes(nsZusterbestanden::bakKopie(naam), ouder);
    ClsGroepbestand b("Groep", 16, directeModus);
    b.initialiseer(naam);
    EXPECT_TRUE(log.regels().contains("Bestand Groep hersteld uit het bak bestand."));
}

TEST_F(RecordbestandTest, MisluktHerstelLogtMeldtEnLaatDeKopieenStaan) {
    const QString bak = nsZusterbestanden::bakKopie(naam),
                  tijdelijk = nsZusterbestanden::tijdelijkeKopie(naam);
    struct Geval {
        bool bestand, metBak, metTijdelijk;
        std::function<void(ClsFoutBestandssysteem &)> fout;
        QString bericht;
    };
    // In the third case a bak copy is present as well, yet the failed rename of $$$ ends in an
    // error and not in a silent step back to the older version.
    const std::vector<Geval> gevallen{
        {true, true, true, [](ClsFoutBestandssysteem &fs) { fs.faalVerwijderen("kwlbak"); },
         "Bestand Groep niet geïnitialiseerd (bak bestand niet verwijderd)."},
        {true, false, true, [](ClsFoutBestandssysteem &fs) { fs.faalVerwijderen("$$$"); },
         "Bestand " + naam + " niet geïnitialiseerd ($$$ bestand niet verwijderd)."},
        {false, true, true, [](ClsFoutBestandssysteem &fs) { fs.faalHernoemen("$$$"); },
         "Bestand Groep niet geïnitialiseerd ($$$ bestand niet hernoemd)."},
        {false, true, false, [](ClsFoutBestandssysteem &fs) { fs.faalHernoemen("kwlbak"); },
         "Bestand Groep niet geïnitialiseerd (bak bestand niet hernoemd)."},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.bericht.toStdString());
        // The previous case leaves its files behind, possibly read-only, and Windows refuses to
        // delete those until the attribute is cleared. Results are ignored because a file may well
        // be absent.
        for (const QString &p : {naam, bak, tijdelijk}) {
            nsBestandssysteem::zetAttributen(p, FILE_ATTRIBUTE_NORMAL);
            nsBestandssysteem::verwijder(p);
        }
        if (g.bestand)
            schrijfBytes(naam, oud);
        if (g.metBak)
            schrijfBytes(bak, ouder);
        if (g.metTijdelijk)
            schrijfBytes(tijdelijk, nieuw);
        // Written to the log file also without detailed logging.
        LogOpvanger venster(false);
        LogBestand log(map.pad("boom.log"));
        // Created only after the files are in place, so the fault hits the recovery and not the
        // set-up.
        ClsFoutBestandssysteem fs;
        g.fout(fs);
        ClsGroepbestand b("Groep", 16, directeModus);
        try {
            b.initialiseer(naam);
            ADD_FAILURE() << "geen fout";
        } catch (const EKwendelFout &e) {
            EXPECT_EQ(e.bericht(), g.bericht);
        }
        EXPECT_TRUE(log.teksten().contains(g.bericht));
        // After a failed initialisation the object stays closed, with no records and no stream, so
        // nothing can be written over the versions still on disk.
        EXPECT_EQ(b.aantalRecords(), 0u);
        EXPECT_EQ(b.stroom(), nullptr);
        // Nothing is lost: every version that was there is still there.
        const QList<QByteArray> na{leesBytes(naam), leesBytes(bak), leesBytes(tijdelijk)};
        // Each version is looked for under all three names, since a rename before the failure may
        // have moved it; a version that was not laid out passes at once.
        EXPECT_TRUE(!g.bestand || na.contains(oud));
        EXPECT_TRUE(!g.metBak || na.contains(ouder));
        EXPECT_TRUE(!g.metTijdelijk || na.contains(nieuw));
    }
}

TEST_F(RecordbestandTest, BewaarSchrijftViaDeTijdelijkeKopie) {
    ClsGroepbestand b("Groep", 16, geheugenModus);
    b.initialiseer(naam);
    b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(4), true);
    EXPECT_EQ(leesBytes(naam), header()); // the change lives in the image until bewaar
    b.bewaar();
    EXPECT_EQ(leesBytes(naam), header() + groepslot(4));
    // A save sets the archive attribute beside read-only, whereas initialisation alone leaves just
    // read-only.
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::bakKopie(naam)));
    EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::tijdelijkeKopie(naam)));
    EXPECT_NE(b.stroom(), nullptr); // the image stays loaded
}

TEST_F(RecordbestandTest, MisluktBewarenLaatHetBestandHeel) {
    ClsGroepbestand b("Groep", 16, geheugenModus);
    b.initialiseer(naam);
    b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(4), true);
    // This save puts a known version on disk; record 5 then exists in the image only, so the file
    // shows whether a failed save touched it.
    b.bewaar();
    b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(5), true);
    const QByteArray bewaard = header() + groepslot(4);
    {
        ClsFoutBestandssysteem fs;
        // The whole image is 20 + 2 * 24 = 68 bytes, so a cut at 30 falls inside the first slot.
        fs.faalSchrijvenNa("$$$", 30); // the copy is cut off halfway
        EXPECT_THROW(b.bewaar(), EKwendelFout);
        EXPECT_EQ(leesBytes(naam), bewaard);
        // The partial copy must go: if the file itself were ever missing, the next initialisation
        // would take a $$$ copy for the newest whole version.
        EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::tijdelijkeKopie(naam)));
        // Clears the write fault, so that the second attempt completes its copy and gets as far as
        // the rename.
        fs.herstel();
        fs.faalHernoemen("$$$"); // the copy is whole but cannot take the file's name
        EXPECT_THROW(b.bewaar(), EKwendelFout);
        // The old contents must stand under the file's own name again, even if the save had
        // already moved them aside.
        EXPECT_EQ(leesBytes(naam), bewaard);
    }
    // The image survived both failures and a retry saves it.
    b.bewaar();
    // Both records are there, so the failed saves neither dropped the pending change nor marked it
    // as saved.
    EXPECT_EQ(leesBytes(naam), bewaard + groepslot(5));
}
