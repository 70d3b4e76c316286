// A working folder found at opening: another program's open tree is refused and left alone; what a
// crashed run left is reused when it holds unsaved work, and removed otherwise.
#include "../storage/CrashBestandssysteem.h"
#include "OpenenFixture.h"
#include "ProgrammaKind.h"

#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsThreadId.h"
#include "storage/AlleenLezenModus.h"
#include "storage/ClsBestandherstel.h"
#include "storage/nsZusterbestanden.h"
#include "support/Bestandsinhoud.h"

#include <QDir>
#include <QFile>

namespace {
const QString nietExclusief =
    "Het bestand kan niet exclusief geopend worden. Start daarom geen tweede Kwendel-sessie";

void maakBestand(const QString &pad) {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, "x"));
}

class StilHerstel : public IHerstelVoortgang, public IHerstelLog, public IHerstelStop {
public:
    void toonVoortgang(qint32, qint32) override {}
    void schrijfLogtekst(const QString &) override {}
    bool isGestopt() const override { return false; }
};
} // namespace

TEST_F(OpenenTest, TweedeProcesHoudtDeStamboomOpen) {
    maakNieuw();
    ProgrammaKind kind("houdopen", pad, map.pad("kind"));
    ASSERT_TRUE(kind.wachtOpSein());
    const auto stand = [&] {
        QStringList r;
        for (const QString &naam : QDir(werkmap()).entryList(QDir::Files))
            r << naam + QString::number(nsBestandssysteem::leesAttributen(werkmap() + "/" + naam));
        return r;
    };
    const QStringList voor = stand();
    {
        ClsDatabase db(pad, directeModus);
        EXPECT_FALSE(db.openStamboom(true));
        EXPECT_FALSE(db.isOpen);
    }
    EXPECT_EQ(boxen(), QStringList{nietExclusief});
    // The other program's folder is untouched: nothing removed, nothing marked, its lock still held.
    EXPECT_EQ(stand(), voor);
    EXPECT_TRUE(nsBestand::isStamboomGeopend(pad));
}

TEST_F(OpenenTest, GedodeRunLaatZijnWijzigingAanDeVolgendeOpening) {
    maakNieuw();
    {
        ProgrammaKind kind("houdopen", pad, map.pad("kind"));
        ASSERT_TRUE(kind.wachtOpSein());
        kind.dood(); // SIGKILL after the change, before any save
    }
    ASSERT_TRUE(nsBestandssysteem::bestaatMap(werkmap()));
    EXPECT_FALSE(nsBestand::isStamboomGeopend(pad)); // a dead process holds no lock
    {
        auto db = geopend();
        EXPECT_TRUE(dialoog.getoond().isEmpty());
        ASSERT_EQ(db->personenlijst.aantal(), 1u);
        EXPECT_EQ(db->personenlijst[0]->recordId(), 42u);
        // The found work counts as unsaved: closing asks.
        EXPECT_TRUE(db->isGewijzigd());
        EXPECT_TRUE(db->gewijzigdeBestanden().startsWith("Aantekening AantekeningNodes "));
        EXPECT_TRUE(db->gewijzigdeBestanden().endsWith("ClsDatabase Bladwijzer "));
        // Another crash now must not lose it either: the folder is still marked.
        laatAchterAlsCrash(std::move(db));
    }
    {
        auto db = geopend();
        EXPECT_EQ(db->personen.aantalRecords(), 1u);
        ASSERT_TRUE(db->bewaar());
    }
    EXPECT_FALSE(nsBestandssysteem::bestaat(werkmap()));
    EXPECT_EQ(geopend()->personen.aantalRecords(), 1u);
}

TEST_F(OpenenTest, OngewijzigdeAchtergeblevenWerkmapWordtOpnieuwUitgepakt) {
    maakNieuw();
    laatAchterAlsCrash(geopend());
    const QString vreemd = werkmap() + "/vreemd.txt";
    maakBestand(vreemd);
    nsBestandssysteem::zetAttributen(vreemd, FILE_ATTRIBUTE_NORMAL); // not archived: no unsaved work
    auto db = geopend();
    EXPECT_FALSE(QFile::exists(vreemd)); // the old folder went, the tree came from the container
    EXPECT_FALSE(db->isGewijzigd());
    EXPECT_TRUE(dialoog.getoond().isEmpty());
}

TEST_F(OpenenTest, OnvolledigeWerkmapGeeftBerichtEnOpentUitDeContainer) {
    maakNieuw();
    {
        auto db = geopend();
        db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoonMetId(7), true);
        const QString ontbrekend = db->geboortes.bestandsnaam;
        laatAchterAlsCrash(std::move(db));
        nsBestandssysteem::zetAttributen(ontbrekend, FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(nsBestandssysteem::verwijder(ontbrekend));
    }
    auto db = geopend();
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].soort, 1);
    EXPECT_EQ(
        dialoog.getoond()[0].tekst,
        "Kwendel is de vorige keer niet goed afgesloten. De gegevens die u de laatste keer in stamboom " +
            map.pad("").chopped(1) +
            " hebt aangebracht zijn mogelijk niet allemaal goed opgeslagen. Kwendel gaat nu verder met de "
            "laatst bewaarde stamboom. Het kan zijn dat u uw laatste wijzigingen opnieuw in deze stamboom "
            "moet aanbrengen.");
    EXPECT_EQ(db->personen.aantalRecords(), 0u);
}

TEST_F(OpenenTest, BestandInGebruikHoudtDeWerkmapVast) {
    maakNieuw();
    laatAchterAlsCrash(geopend());
    // Another program (a backup tool, say) holds one file: nothing of the folder is deleted.
    const QString bezet = werkmap() + "/Familie_pl.kwl";
    auto houder = nsBestandssysteem::probeerOpen(bezet, eToegang::Lezen, eDelen::Lezers);
    ASSERT_TRUE(houder);
    auto db = geopend();
    EXPECT_TRUE(db->isGewijzigd()); // reused, and counted as changed
    houder.reset();
}

// A pack of the person file that a crash stopped anywhere: the next open finds the old file or the
// packed one, whole, and the tree's other work with it.
TEST_F(OpenenTest, OnderbrokenPackHerstelBijVolgendeOpening) {
    maakNieuw();
    {
        auto db = geopend();
        for (quint32 id = 1; id <= 5; ++id)
            db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoonMetId(id), true);
        ASSERT_TRUE(db->bewaar());
    }
    for (int stap = 1;; ++stap) {
        SCOPED_TRACE(stap);
        bool gecrasht = false;
        {
            auto db = geopend();
            db->personen.verwijderRecord(2, true);
            // As under the restore dialog: the member files are reserved for the restoring thread.
            alleenLezenModus = true;
            toegestaneThreadId = nsThreadId::huidige();
            {
                CrashBestandssysteem fs(stap);
                StilHerstel host;
                ClsBestandherstel herstel(false, host, host, host);
                try {
                    herstel.pack(db->personen);
                } catch (const Crash &) {
                }
                gecrasht = fs.gecrasht;
            }
            alleenLezenModus = false;
            toegestaneThreadId = 0;
            laatAchterAlsCrash(std::move(db));
        }
        auto db = geopend();
        const quint32 aantal = db->personen.aantalRecords();
        EXPECT_TRUE(aantal == 5 || aantal == 4) << aantal;
        EXPECT_EQ(db->personenlijst.aantal(), 4u); // the deletion survives either way
        EXPECT_FALSE(
            nsBestandssysteem::bestaat(nsZusterbestanden::tijdelijkeKopie(db->personen.bestandsnaam)));
        EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::bakKopie(db->personen.bestandsnaam)));
        db->sluit(); // discards the deletion: the next round starts from the saved five
        if (!gecrasht)
            break;
        ASSERT_LT(stap, 100);
    }
}

TEST_F(OpenenTest, LeegPersonenbestandWordtGemeldEnNietHersteld) {
    maakNieuw();
    QString personen;
    {
        auto db = geopend();
        ASSERT_TRUE(db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoonMetId(7), true));
        ClsKoppelingRecord k;
        k.persoon = 7;
        k.anderePersoon = 8;
        k.KoppelingRol = 1;
        ASSERT_GE(db->koppelingen.voegToe(k), 0);
        db->koppelingen.schrijfIndex(true);
        personen = db->personen.bestandsnaam;
        laatAchterAlsCrash(std::move(db));
    }
    // What a bad disk leaves: the persons member of the reused folder holds nothing.
    nsBestandssysteem::zetAttributen(personen, FILE_ATTRIBUTE_ARCHIVE);
    {
        QFile f(personen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    auto db = geopend();
    ASSERT_TRUE(db->isOpen);
    ASSERT_EQ(boxen().size(), 1) << boxen().join('|').toStdString();
    EXPECT_TRUE(boxen()[0].startsWith("De stamboom is onvolledig. Deze deelbestanden ontbreken of zijn leeg: Familie_sp.kwl."))
        << boxen()[0].toStdString();
    // The repair after a crash leaves alone what names the persons it cannot see.
    EXPECT_EQ(db->koppelingen.aantal(), 1u);
}
