// A disk that fills up during an export, a save, a backup and a restore, at every write in turn:
// each ends with a clear message and without an abort, and the old files and the tree stay byte
// for byte; once there is room enough the same run succeeds.
#include "Terugzetproef.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "gedcom/ClsGedcomExport.h"
#include "maintenance/ClsThreadVeiligheidskopie.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/ClsZipLezer.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "support/Bestandsinhoud.h"
#include "support/ClsTestStamboom.h"
#include "support/Doorgeefbestandssysteem.h"

#include <algorithm>
#include <atomic>
#include <functional>

using namespace nsTerugzetproef;

namespace {
using nsBestandsinhoud::inhoud;

// The writes of one run before the disk is full, counted up from none until the run no longer meets
// the full disk. `loop` runs the operation and returns what it reported (empty: no failure);
// `controleer` checks, after a failed run, that nothing was lost.
void vulBijElkeSchrijfopdracht(const std::function<QString()> &loop, const std::function<void()> &controleer,
                               const QString &verwachtBegin) {
    for (qint64 opdrachten = 0;; ++opdrachten) {
        SCOPED_TRACE(opdrachten);
        ASSERT_LT(opdrachten, 5000) << "the run does not end on a disk that holds that much";
        QString gemeld;
        bool vol = false;
        {
            ClsFoutBestandssysteem fs;
            fs.vulSchijfNa(opdrachten);
            gemeld = loop();
            vol = fs.isSchijfVolGeraakt();
        }
        if (!vol) {
            EXPECT_EQ(gemeld, QString()) << "with room enough the run succeeds";
            EXPECT_GT(opdrachten, 0);
            return;
        }
        EXPECT_TRUE(gemeld.startsWith(verwachtBegin)) << gemeld.toStdString();
        controleer();
        if (::testing::Test::HasFailure())
            return;
    }
}

// An archive with a tree, its log and media in a folder below, to restore over an old tree, its log
// and one of those media.
nsVeiligheidskopie::ClsTerugzetKeuze zetTerugzettenKlaar(const TijdelijkeMap &map) {
    maakArchief(map.pad("k.kwx"), {{"familie.kwst", nsTerugzetproef::boom(QByteArray(150000, 't'))},
                                   {"familie.log", QByteArray(70000, 'l')},
                                   {"a.jpg", "A"},
                                   {"b.jpg", QByteArray(200000, 'b')},
                                   {"foto/c.jpg", "C"}});
    nsVeiligheidskopie::ClsTerugzetKeuze keuze;
    keuze.archiefpad = map.pad("k.kwx");
    keuze.stamboompad = map.pad("doel/gekozen.kwst");
    keuze.materiaalmap = map.pad("media/");
    keuze.stamboom = keuze.materiaal = true;
    schrijf(keuze.stamboompad, nsTerugzetproef::boom("oud"));
    schrijf(map.pad("doel/gekozen.log"), "oude log");
    schrijf(map.pad("media/b.jpg"), "oud B");
    return keuze;
}

class VolleSchijf : public ::testing::Test {
protected:
    VolleSchijf() : boom(directeModus) {
        for (int i = 0; i < 30; ++i)
            boom.geboorte(boom.persoon(QStringLiteral("Jan%1").arg(i), QStringLiteral("Smit")));
        actieveDatabase = &boom.db;
    }
    ~VolleSchijf() override { actieveDatabase = nullptr; }
    // The newest message shown since `voor` messages, or empty.
    QString getoondSinds(qsizetype voor) const {
        return dialoog.getoond().size() > voor ? dialoog.getoond()[voor].tekst : QString();
    }
    ClsTestStamboom boom;
    ClsGescripteVraagDialoog dialoog;
};
}  // namespace

// The export's own file is written whole or not at all, and the tree (read in memory mode) is put
// back in its mode before: no second failure while the first unwinds.
TEST_F(VolleSchijf, GedcomExport) {
    const QString pad = boom.map.pad("uit/export.ged");
    schrijf(pad, "oud");
    const auto voor = inhoud(boom.map.pad());
    vulBijElkeSchrijfopdracht(
        [&] {
            const qsizetype n = dialoog.getoond().size();
            ClsGedcomExport uit;
            for (quint32 i = 0; i < boom.db.personenlijst.aantal(); ++i)
                uit.personen.push_back(*boom.db.personenlijst[i]);
            uit.exporteer(pad, 2);
            return getoondSinds(n);
        },
        [&] {
            EXPECT_EQ(inhoud(boom.map.pad()), voor);
            EXPECT_EQ(boom.db.modus, directeModus);
        },
        "Kan GEDCOM-bestand niet schrijven: " + pad);
    EXPECT_TRUE(lees(pad).contains("0 TRLR"));
}

// The container is replaced only by a whole new one; the tree stays changed and can be saved later.
TEST_F(VolleSchijf, Bewaren) {
    ASSERT_TRUE(boom.db.bewaar());  // the properties file as this program writes it
    boom.persoon(QStringLiteral("Piet"), QStringLiteral("Nieuw"));
    boom.db.zetGewijzigd(1);
    const auto voor = inhoud(boom.map.pad());
    const QByteArray container = lees(boom.db.containerpad());
    vulBijElkeSchrijfopdracht(
        [&] {
            const qsizetype n = dialoog.getoond().size();
            const bool bewaard = boom.db.bewaar();
            EXPECT_EQ(bewaard, getoondSinds(n).isEmpty());
            return getoondSinds(n);
        },
        [&] {
            EXPECT_EQ(inhoud(boom.map.pad()), voor);
            EXPECT_TRUE(boom.db.isGewijzigd());
            EXPECT_EQ(dialoog.getoond().last().tekst, "Er is een fout opgetreden tijdens het bewaren.");
        },
        "Stamboombestand bewaren: [FOUT] ");
    EXPECT_NE(lees(boom.db.containerpad()), container);
    EXPECT_FALSE(boom.db.isGewijzigd());
}

// The archive appears under its name only whole; an older archive of that name stays.
TEST_F(VolleSchijf, Veiligheidskopie) {
    schrijf(nsBestand::logbestand(boom.db.containerpad()), "logregels");
    const QString archief = boom.map.pad("kopie.kwx");
    schrijf(archief, "oud archief");
    const auto voor = inhoud(boom.map.pad());
    vulBijElkeSchrijfopdracht(
        [&] {
            QString fout;
            bool gereed = false;
            ClsThreadVeiligheidskopie t(boom.db, archief, false);
            t.meldGereed = [&] { gereed = true; };
            t.meldFout = [&](const QString &f) { fout = f; };
            t.Start();
            t.WaitFor();
            EXPECT_EQ(gereed, fout.isEmpty());
            return fout;
        },
        [&] { EXPECT_EQ(inhoud(boom.map.pad()), voor); }, "ZIP-archief " + archief);
    EXPECT_EQ(ClsZipLezer(archief).items().size(), 2);
}

// Nothing the user has is replaced before every file lies whole on disk: the old tree, its log and
// the media stay, and no temporary file is left.
TEST_F(VolleSchijf, Terugzetten) {
    TijdelijkeMap map;
    const nsVeiligheidskopie::ClsTerugzetKeuze keuze = zetTerugzettenKlaar(map);
    const auto voor = inhoud(map.pad());
    vulBijElkeSchrijfopdracht(
        [&] {
            try {
                EXPECT_FALSE(nsVeiligheidskopie::pakVeiligheidskopieUit(keuze));
            } catch (const EKwendelFout &e) {
                return e.bericht();
            }
            return QString();
        },
        [&] { EXPECT_EQ(inhoud(map.pad()), voor); }, "De stamboom is niet teruggezet (ZIP-archief " + keuze.archiefpad);
    EXPECT_EQ(lees(keuze.stamboompad), nsTerugzetproef::boom(QByteArray(150000, 't')));
    EXPECT_EQ(lees(map.pad("media/b.jpg")), QByteArray(200000, 'b'));
    EXPECT_EQ(lees(map.pad("media/foto/c.jpg")), "C");
}

namespace {
// A disk whose free space goes as the restore writes: the space test before the unpacking passed,
// and each entry meets what the ones before it left.
class VullendeSchijf final : public ClsDoorgeefbestandssysteem {
public:
    explicit VullendeSchijf(qint64 vrij) : m_vrij(vrij) { nsBestandssysteem::installeer(this); }
    ~VullendeSchijf() override { nsBestandssysteem::installeer(nullptr); }
    qint64 vrijeRuimte(const QString &) override { return std::max<qint64>(0, m_vrij - m_geschreven); }
    qint64 schrijfOp(int fd, const void *bron, qint64 aantal) override {
        const qint64 n = IBestandssysteem::schrijfOp(fd, bron, aantal);
        if (n > 0)
            m_geschreven += n;
        return n;
    }

private:
    const qint64 m_vrij;
    std::atomic<qint64> m_geschreven{0};
};
}  // namespace

// An entry that no longer fits is a full disk, not a damaged entry: the restore fails whole, says
// so, and leaves the old tree, its log, the media and no temporary file, whether the tree, its log
// or a media file is the one that no longer fits.
TEST_F(VolleSchijf, TerugzettenOpEenSchijfDieTijdensHetUitpakkenVolloopt) {
    TijdelijkeMap map;
    const nsVeiligheidskopie::ClsTerugzetKeuze keuze = zetTerugzettenKlaar(map);
    const auto voor = inhoud(map.pad());
    for (const qint64 vrij : {qint64(100000), qint64(200000), qint64(300000)}) {
        SCOPED_TRACE(vrij);
        QString gemeld;
        {
            VullendeSchijf schijf(vrij);
            try {
                nsVeiligheidskopie::pakVeiligheidskopieUit(keuze);
            } catch (const EKwendelFout &e) {
                gemeld = e.bericht();
            }
        }
        EXPECT_TRUE(gemeld.startsWith("De stamboom is niet teruggezet (")) << gemeld.toStdString();
        EXPECT_TRUE(gemeld.endsWith(": de schijf is vol).")) << gemeld.toStdString();
        EXPECT_EQ(inhoud(map.pad()), voor);
    }
    QStringList overgeslagen;
    EXPECT_FALSE(nsVeiligheidskopie::pakVeiligheidskopieUit(keuze, &overgeslagen));
    EXPECT_EQ(overgeslagen, QStringList{});
    EXPECT_EQ(lees(map.pad("media/b.jpg")), QByteArray(200000, 'b'));
}
