// Names derived from a tree path, the member-file list, the open-elsewhere tests and backup pruning.
#include "foundation/nsStamboomBestand.h"
#include "platform/nsBestandssysteem.h"
#include "support/Bestandsinhoud.h"
#include "support/ClsSlothoudendKind.h"
#include "support/LogOpvanger.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
// Checks what is derived from the path of a tree: the names of its working folder and member
// files, the list of those files, whether the tree is held open, and which old copies are pruned.
// The name and table tests work on plain values, while the others build real files in a temporary
// folder. Where a database is needed, this small one reports a chosen container path and a size
// that follows from the row number. Whether a tree is open depends on a lock on a file inside its
// working folder, so those tests create that folder before they take the lock.
class NepDatabase : public IStamboomDatabase {
public:
    explicit NepDatabase(QString pad) : m_pad(std::move(pad)) {}
    QString containerpad() const override { return m_pad; }
    // A size tells which row was asked for: row 48 gives 4800.
    quint32 deelbestandsgrootte(int rij) const override { return quint32(rij * 100); }

private:
    QString m_pad;
};

// Makes an empty file. A failed ASSERT in here ends only this helper, and the calling test goes
// on.
void maak(const QString &pad, qint64 gewijzigdSec = 0) {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, {}));
    // Zero keeps the time of writing; any other value is set, in whole seconds, as both access and
    // modification time.
    if (gewijzigdSec) {
        const struct timespec t[2] = {{gewijzigdSec, 0}, {gewijzigdSec, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(pad).constData(), t, 0);
    }
}
}  // namespace

TEST(StamboomNamen, WerkmapLeden) {
    const QString boom = "/data/Jansen.kwst";
    EXPECT_EQ(nsBestand::werkmap(boom), "/data/_0xBE7C4E21_Jansen");
    // A '\\' is a character of the folder's and the tree's names.
    EXPECT_EQ(nsBestand::werkmap("/data/a\\b/r\\y.kwst"), "/data/a\\b/_0xBE7C4E21_r\\y");
    EXPECT_EQ(nsBestand::slotbestand(nsBestand::werkmap(boom)), "/data/_0xBE7C4E21_Jansen/HK");
    EXPECT_EQ(nsBestand::deelbestandsnaam(nsBestand::werkmap(boom), "Jansen", "_sp"),
              "/data/_0xBE7C4E21_Jansen/Jansen_sp.kwl");
    EXPECT_EQ(nsBestand::eigenschappenbestand(nsBestand::werkmap(boom), "Jansen"),
              "/data/_0xBE7C4E21_Jansen/Jansen.ini");
    EXPECT_EQ(nsBestand::logbestand(boom), "/data/Jansen.log");
    EXPECT_EQ(nsBestand::nieuweKopie("/w/a_sp.kwl"), "/w/a_sp.kwl$$$");
    EXPECT_EQ(nsBestand::bakKopie("/w/a_sp.kwl"), "/w/a_sp.kwlbak");
}

TEST(StamboomNamen, PadlengteGrensOp240) {
    const QString naam = QString(15, u'n') + ".kwst";  // 20 characters
    // Two slashes, 198 letters and the name of 20 characters make 220.
    const QString pad220 = "/" + QString(220 - 1 - 1 - 20, u'm') + "/" + naam;
    ASSERT_EQ(pad220.size(), 220);
    EXPECT_FALSE(nsBestand::isPadKortGenoeg(pad220));
    // Dropping the leading slash leaves 219 characters, so the limit is pinned from both sides:
    // 219 passes and 220 does not.
    EXPECT_TRUE(nsBestand::isPadKortGenoeg(pad220.mid(1)));
}

TEST(Deelbestanden, TabelInContainervolgorde) {
    const auto &t = nsBestand::deelbestandstabel();
    // Has to be fatal, because the lines below index up to 48.
    ASSERT_EQ(t.size(), 49u);
    EXPECT_EQ(QString(t[0].achtervoegsel), "");
    EXPECT_EQ(QString(t[11].achtervoegsel), "_grkp");
    EXPECT_EQ(QString(t[12].achtervoegsel), "_gr");
    EXPECT_EQ(QString(t[39].alias), "Persoon");
    EXPECT_EQ(QString(t[48].achtervoegsel), "_xpi");
    // Alphabetical by suffix, except that _grkp stands before _gr and _gri.
    for (size_t i = 2; i < t.size(); ++i) {
        // Starts with the pair 1 and 2, as entry 0 has the empty suffix. The pairs at 11 and 12
        // touch _grkp and are skipped; "_grkp" < "_gr" would fail.
        const QString a = QString(t[i - 1].achtervoegsel), b = QString(t[i].achtervoegsel);
        if (a == "_grkp" || b == "_grkp")
            continue;
        EXPECT_LT(a, b) << i;
    }
}

TEST(Deelbestanden, LijstEnAanwezigheid) {
    TijdelijkeMap map;
    const QString w = map.pad("_0xBE7C4E21_J");
    NepDatabase db(map.pad("J.kwst"));
    // The stale entry must vanish: the call replaces the list, giving 49 entries and not 50.
    QList<nsBestand::ClsDeelbestand> lijst = {{"oud", 1}};
    nsBestand::lijstDeelbestanden(&db, w, "J", lijst);
    ASSERT_EQ(lijst.size(), 49);
    EXPECT_EQ(lijst[0].pad, w + "/J.ini");
    // The ini file does not exist yet, which counts as size 0 and not as an error.
    EXPECT_EQ(lijst[0].grootte, 0u);
    EXPECT_EQ(lijst[1].pad, w + "/J_aa.kwl");
    EXPECT_EQ(lijst[48].grootte, 4800u);
    EXPECT_FALSE(nsBestand::zijnDeelbestandenAanwezig(&db, w, "J"));
    for (const auto &d : lijst)
        maak(d.pad);
    // The files are empty while the database reports sizes such as 4800, so presence does not
    // depend on a matching size.
    EXPECT_TRUE(nsBestand::zijnDeelbestandenAanwezig(&db, w, "J"));
    QFile ini(w + "/J.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Eigenschappen]\r\n");
    ini.close();
    nsBestand::lijstDeelbestanden(&db, w, "J", lijst);
    // The 15 characters of the section name plus CR and LF. Row 0 of the database would give 0, so
    // this size comes from the file on disk.
    EXPECT_EQ(lijst[0].grootte, 17u);
    QFile::remove(w + "/J_xpi.kwl");
    EXPECT_FALSE(nsBestand::zijnDeelbestandenAanwezig(&db, w, "J"));
}

// A second process holds the tree; this one sees it open elsewhere until that process ends, even though
// the working folder stays behind.
TEST(StamboomGeopend, DoorEenAnderProces) {
    TijdelijkeMap map;
    const QString boom = map.pad("Jansen.kwst");
    const QString w = nsBestand::werkmap(boom);
    ASSERT_TRUE(QDir().mkpath(w));
    // The working folder alone does not make a tree open; the lock does.
    EXPECT_FALSE(nsBestand::isStamboomGeopend(boom));
    ClsSlothoudendKind kind(nsBestand::slotbestand(w));
    ASSERT_TRUE(kind.houdtSlot());
    EXPECT_TRUE(nsBestand::isStamboomGeopend(boom));
    NepDatabase andere(map.pad("Ander.kwst"));
    // Without a database of its own, or with one on another container, the caller counts the
    // holder as someone else.
    EXPECT_TRUE(nsBestand::isStamboomEldersGeopend(nullptr, boom));
    EXPECT_TRUE(nsBestand::isStamboomEldersGeopend(&andere, boom));
    kind.stop();
    EXPECT_FALSE(nsBestand::isStamboomGeopend(boom));
    EXPECT_TRUE(QDir(w).exists());
}

TEST(StamboomGeopend, NietEldersDoorDeEigenDatabase) {
    TijdelijkeMap map;
    const QString boom = map.pad("Jansen.kwst");
    const QString w = nsBestand::werkmap(boom);
    QDir().mkpath(w);
    // The stream has to live until the end of the test, since the lock goes with it.
    auto slot = nsBestandssysteem::openStroom(nsBestand::slotbestand(w), eToegang::Lezen, eDelen::Niemand,
                                              eAanmaak::Altijd);
    ASSERT_TRUE(slot->vergrendel());
    NepDatabase eigen(boom);
    EXPECT_TRUE(nsBestand::isStamboomGeopend(boom));
    // The tree is open, but the container path of the given database is the same tree, so it is
    // not open elsewhere.
    EXPECT_FALSE(nsBestand::isStamboomEldersGeopend(&eigen, boom));
}

TEST(Kopieen, DeelVoorLaatsteUnderscore) {
    EXPECT_EQ(nsBestand::deelVoorLaatsteUnderscore("A_B_20240101.kwx"), "A_B");
    // The cut is made at the last underscore, whatever follows it; without an underscore the
    // result is empty.
    EXPECT_EQ(nsBestand::deelVoorLaatsteUnderscore("A_1/"), "A");
    EXPECT_EQ(nsBestand::deelVoorLaatsteUnderscore("zonder"), "");
}

// Five copies of tree A, each 100 seconds newer than the one before, stand among older files that
// must not be taken for copies of A. A_B_1.kwx belongs to tree A_B, so a match on the prefix "A_"
// alone would delete it first.
class Opruimen : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 5; ++i)
            maak(map.pad(QStringLiteral("A_%1.kwx").arg(i)), 1700000000 + i * 100);
        maak(map.pad("A_B_1.kwx"), 1600000000);
        maak(map.pad("A_B_2.kwx"), 1600000001);
        maak(map.pad("A_met_underscore.kwx"), 1500000000);
        maak(map.pad("A_1.txt"), 1500000000);
    }
    QStringList over() const {
        return QDir(map.pad()).entryList({"*.kwx"}, QDir::Files | QDir::Hidden, QDir::Name);
    }
    TijdelijkeMap map;
};

TEST_F(Opruimen, DeOudsteVanDezeBoomGaanAndereBomenBlijven) {
    // Of five copies the newest three stay, so A_1 and A_2 go.
    nsBestand::ruimOudeKopieenOp(map.pad(), "A", 3);
    EXPECT_EQ(over(), QStringList({"A_3.kwx", "A_4.kwx", "A_5.kwx", "A_B_1.kwx", "A_B_2.kwx", "A_met_underscore.kwx"}));
}

TEST_F(Opruimen, AantalBewarenNulOfGenoeg) {
    nsBestand::ruimOudeKopieenOp(map.pad(), "a", 5);  // names compare without regard to case
    // Five copies of A, two of A_B and A_met_underscore: nothing was deleted.
    EXPECT_EQ(over().size(), 8);
    // Zero keeps no copy at all. This call also proves the match without regard to case, as the
    // previous one had nothing to delete.
    nsBestand::ruimOudeKopieenOp(map.pad(), "a", 0);
    EXPECT_EQ(over(), QStringList({"A_B_1.kwx", "A_B_2.kwx", "A_met_underscore.kwx"}));
}
