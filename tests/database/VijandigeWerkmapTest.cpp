// A tree whose working folder is a link, holds links and pipes, or whose file is no file: it opens
// from a real folder or is refused, never waits, and nothing outside the tree's folder changes;
// and a closing program empties its working folder before it gives up the lock.
#include "OpenenFixture.h"
#include "ProgrammaKind.h"

#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "support/Bestandsinhoud.h"
#include "support/Doorgeefbestandssysteem.h"
#include "support/QStringAfdruk.h"
#include "support/VijandigeBestanden.h"
#include "support/Wachten.h"

#include <QDeadlineTimer>
#include <QFileInfo>

using namespace nsVijandig;

namespace {
void maakBestand(const QString &pad) {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, {}));
}

class VijandigeWerkmap : public OpenenTest {
protected:
    VijandigeWerkmap() : buiten(map.pad("buiten")) {}
    ClsBuiten buiten;
};

// The real file system, noting every delete that comes while the database no longer holds its lock.
class Sluitwachter final : public ClsDoorgeefbestandssysteem {
public:
    explicit Sluitwachter(const ClsDatabase &db) : m_db(db) { nsBestandssysteem::installeer(this); }
    ~Sluitwachter() override { nsBestandssysteem::installeer(nullptr); }
    bool verwijder(const QString &p) override { return noteer(p), m_echt.verwijder(p); }
    bool verwijderGehouden(const QString &p) override { return noteer(p), m_echt.verwijderGehouden(p); }
    bool verwijderMap(const QString &p) override { return noteer(p), m_echt.verwijderMap(p); }
    QStringList zonderSlot;  // what went while no lock was held
    int aantal = 0;

private:
    void noteer(const QString &p) {
        ++aantal;
        if (!m_db.slot)
            zonderSlot << p;
    }
    const ClsDatabase &m_db;
};
} // namespace

TEST_F(VijandigeWerkmap, EenWerkmapDieEenLinkIsWordtNietGebruikt) {
    maakNieuw();
    ASSERT_TRUE(maak(eSoort::LinkNaarMap, werkmap(), buiten));
    {
        auto db = geopend();
        ASSERT_TRUE(db->isOpen);
        EXPECT_FALSE(nsBestand::isLink(werkmap()));
        EXPECT_TRUE(QFileInfo(werkmap()).isDir());
        EXPECT_FALSE(QFileInfo::exists(buiten.map() + "/HK"));
        EXPECT_TRUE(boxen().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(werkmap()) || nsBestand::isLink(werkmap()));
    EXPECT_TRUE(buiten.leeft());
}

// A folder left by a crash that holds links to the outside and a pipe in place of the tree's
// properties: the pipe makes the folder incomplete, it is removed without following a link and
// the tree opens from its container.
TEST_F(VijandigeWerkmap, EenAchtergeblevenWerkmapMetLinksEnEenPijp) {
    maakNieuw();
    laatAchterAlsCrash(geopend());
    const QString eigenschappen = werkmap() + "/Familie.ini";
    nsBestandssysteem::zetAttributen(eigenschappen, FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(QFile::remove(eigenschappen));
    ASSERT_TRUE(maak(eSoort::NamedPipe, eigenschappen, buiten));
    ASSERT_TRUE(maak(eSoort::LinkNaarMap, werkmap() + "/naar buiten", buiten));
    ASSERT_TRUE(QDir().mkdir(werkmap() + "/sub"));
    ASSERT_TRUE(maak(eSoort::LinkNaarMap, werkmap() + "/sub/terug", buiten));
    ASSERT_TRUE(maak(eSoort::LusLink, werkmap() + "/lus", buiten));

    auto db = geopend();
    ASSERT_TRUE(db->isOpen);
    ASSERT_EQ(boxen().size(), 1);
    EXPECT_TRUE(boxen()[0].startsWith("Kwendel is de vorige keer niet goed afgesloten.")) << boxen()[0].toStdString();
    EXPECT_TRUE(QFileInfo(eigenschappen).isFile());
    EXPECT_FALSE(nsBestand::isLink(werkmap() + "/naar buiten"));
    db.reset();
    EXPECT_TRUE(buiten.leeft());
}

// The tree file itself replaced: refused (or raised to the caller) without waiting, nothing touched.
TEST_F(VijandigeWerkmap, EenStamboombestandDatGeenBestandIs) {
    for (const eSoort soort : {eSoort::NamedPipe, eSoort::Map, eSoort::HangendeLink, eSoort::LusLink,
                               eSoort::LinkNaarMap}) {
        ruimOp(pad);
        ruimOp(werkmap());
        ASSERT_TRUE(maak(soort, pad, buiten));
        ClsDatabase db(pad, directeModus);
        bool open = true;
        try {
            open = db.openStamboom(false);
        } catch (const EKwendelFout &) {
            open = false;
        }
        EXPECT_FALSE(open);
        EXPECT_TRUE(buiten.leeft());
        EXPECT_FALSE(QFileInfo::exists(buiten.map() + "/HK"));
    }
}

TEST_F(VijandigeWerkmap, SluitenLeegtDeWerkmapVoordatHetSlotVrijkomt) {
    maakNieuw();
    auto db = geopend();
    ASSERT_TRUE(db->slot);
    {
        Sluitwachter wachter(*db);
        db->sluit();
        EXPECT_GT(wachter.aantal, 40);
        EXPECT_EQ(wachter.zonderSlot, QStringList());
    }
    EXPECT_FALSE(QFileInfo::exists(werkmap()));
    EXPECT_FALSE(db->slot);
}

// Another program opens and closes the tree all the time: every open here either gets the whole
// tree, or is refused with the exclusive-open message; never a half-emptied folder, never the
// message of a full disk.
TEST_F(VijandigeWerkmap, OpenenTerwijlEenAnderProgrammaSluit) {
    maakNieuw();
    {
        auto db = geopend();
        for (quint32 id = 1; id <= 3; ++id)
            ASSERT_TRUE(db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoonMetId(id), true));
        ASSERT_TRUE(db->bewaar());
    }
    ProgrammaKind kind("opensluitlus", pad, map.pad("kind"));
    ASSERT_TRUE(kind.wachtOpSein());
    int geopend = 0, geweigerd = 0;
    // Three seconds, and on until more than ten opens were tried (slow ones on a busy machine).
    const QDeadlineTimer klaar(3000), uiterlijk(nsWachten::kRuimMs);
    while ((!klaar.hasExpired() || geopend + geweigerd <= 10) && !uiterlijk.hasExpired()) {
        const qsizetype voor = dialoog.getoond().size();
        try {
            ClsDatabase db(pad, directeModus);
            if (db.openStamboom(false)) {
                ++geopend;
                EXPECT_EQ(db.personen.aantalRecords(), 3u);
                db.sluit();
            } else {
                ++geweigerd;
            }
        } catch (const EKwendelFout &fout) {
            // The container itself is held for a moment by the other program's header read or stamp.
            EXPECT_TRUE(fout.bericht().endsWith("het bestand wordt door een ander proces gebruikt"))
                << fout.bericht().toStdString();
            ++geweigerd;
        }
        for (qsizetype i = voor; i < dialoog.getoond().size(); ++i)
            EXPECT_EQ(dialoog.getoond()[i].tekst,
                      "Het bestand kan niet exclusief geopend worden. Start daarom geen tweede Kwendel-sessie");
        if (HasFailure())
            break;
    }
    maakBestand(map.pad("kind/stop"));
    EXPECT_EQ(kind.wachtOpEinde(), 0);
    EXPECT_GT(geopend + geweigerd, 10);
    RecordProperty("geopend", geopend);
    RecordProperty("geweigerd", geweigerd);
}
