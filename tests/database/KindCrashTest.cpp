// Real second processes of the program, killed at the worst moments or racing this one on one tree:
// the tree opens (or is created) afterwards with nothing lost.
#include "OpenenFixture.h"
#include "ProgrammaKind.h"
#include "support/Wachten.h"

#include <QDeadlineTimer>
#include <QFile>

namespace {
class KindCrashTest : public OpenenTest {
protected:
    // The birth-index entry of the container, as it stands in the container file.
    QByteArray geboorteindexInContainer() const {
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        for (const ClsContaineringang &ingang : leesIngangen(f.readAll()))
            if (ingang.naam.endsWith("_xpi.kwl"))
                return ingang.inhoud;
        return QByteArray("<ontbreekt>");
    }
    // Opens the tree in this process: it must open, with person 42 and its birth-index entry.
    void verwachtPersoon42(qint32 modus) {
        SCOPED_TRACE(modus);
        ClsDatabase db(pad, modus);
        ASSERT_TRUE(db.openStamboom(false)) << boxen().join("\n").toStdString();
        EXPECT_TRUE(db.personenlijst.bevatId(42));
        EXPECT_EQ(db.geboorteIndex.aantal(), 1u);
        db.sluit();
        EXPECT_FALSE(QFileInfo::exists(werkmap()));
    }
    void voegPersoon42Toe() {
        ClsDatabase db(pad, directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        ASSERT_TRUE(db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoonMetId(42), true));
        ASSERT_GE(db.geboorteIndex.voegToe(ClsIndexRecord{19000101, 42}), 0);
        ASSERT_TRUE(db.bewaar());
        db.sluit();
    }
    // One process saves in a loop while this one tries to open the tree for `ms` milliseconds, and
    // on until the other has saved twice and this one tried twice (slow saves on a busy machine).
    void race(qint32 modus, int ms) {
        maakNieuw();
        ProgrammaKind kind("bewaarlus", pad, map.pad("kind"), modus);
        ASSERT_TRUE(kind.wachtOpSein());
        int pogingen = 0;
        const auto genoeg = [&] { return pogingen > 1 && kind.lees("aantal").toUInt() > 1; };
        for (const QDeadlineTimer einde(ms), uiterlijk(nsWachten::kRuimMs); (!einde.hasExpired() || !genoeg()) && !uiterlijk.hasExpired();
             ++pogingen) {
            ClsDatabase tweede(pad, modus);
            EXPECT_FALSE(tweede.openStamboom(false)); // never both open
        }
        QFile stop(map.pad("kind/stop"));
        ASSERT_TRUE(stop.open(QIODevice::WriteOnly));
        stop.close();
        ASSERT_EQ(kind.wachtOpEinde(), 0) << "a save failed";
        const quint32 bewaard = kind.lees("aantal").toUInt();
        EXPECT_GT(bewaard, 1u);
        EXPECT_GT(pogingen, 1);
        ClsDatabase db(pad, modus);
        ASSERT_TRUE(db.openStamboom(false));
        EXPECT_EQ(db.personenlijst.aantal(), bewaard); // every completed save is in the container
        db.sluit();
    }
};
} // namespace

TEST_F(KindCrashTest, NaEenVoltooideBewaringGaatDeStamboomInBeideModiOpen) {
    maakNieuw();
    {
        ProgrammaKind kind("bewaar", pad, map.pad("kind"));
        ASSERT_TRUE(kind.wachtOpSein());
        kind.dood();
    }
    verwachtPersoon42(directeModus);
    {
        ProgrammaKind kind("bewaar", pad, map.pad("kind2"), geheugenModus);
        ASSERT_TRUE(kind.wachtOpSein());
        kind.dood();
    }
    ClsDatabase db(pad, geheugenModus);
    ASSERT_TRUE(db.openStamboom(false)) << boxen().join("\n").toStdString();
    EXPECT_EQ(db.personenlijst.aantal(), 2u); // the second child's save came on top of the first's
    db.sluit();
}

TEST_F(KindCrashTest, EenOnderbrokenUitpakkingWordtNietHergebruikt) {
    maakNieuw();
    voegPersoon42Toe();
    const QByteArray index = geboorteindexInContainer();
    ASSERT_EQ(index.size(), 20 + 8);
    {
        ProgrammaKind kind("uitpakken", pad, map.pad("kind"));
        ASSERT_TRUE(kind.wachtOpSein());
        kind.dood();
    }
    ASSERT_TRUE(QFileInfo::exists(werkmap())); // what the killed unpacking left
    {
        ClsDatabase db(pad, directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        EXPECT_EQ(db.geboorteIndex.aantal(), 1u);
        ASSERT_TRUE(db.bewaar());
        db.sluit();
    }
    EXPECT_EQ(geboorteindexInContainer(), index);
    verwachtPersoon42(directeModus);
}

TEST_F(KindCrashTest, EenOnderbrokenAanmaakHoudtEenNieuweStamboomNietTegen) {
    {
        ProgrammaKind kind("aanmaken", pad, map.pad("kind"));
        ASSERT_TRUE(kind.wachtOpSein());
        kind.dood();
    }
    ASSERT_TRUE(QFileInfo::exists(werkmap()));
    ASSERT_FALSE(QFileInfo::exists(pad));
    maakNieuw();
    EXPECT_TRUE(boxen().isEmpty()) << boxen().join("\n").toStdString();
    EXPECT_FALSE(QFileInfo::exists(werkmap()));
    voegPersoon42Toe();
    verwachtPersoon42(directeModus);
}

TEST_F(KindCrashTest, TweeProcessenOpEenStamboomInDeDirecteModus) {
    race(directeModus, 2000);
}

TEST_F(KindCrashTest, TweeProcessenOpEenStamboomInDeGeheugenmodus) {
    race(geheugenModus, 2000);
}
