// Real children killed while they write a backup or restore one: whatever the moment, every file
// under a final name is the old one or the whole new one, never a part.
#include "maintenance/ClsThreadVeiligheidskopie.h"
#include "maintenance/nsVeiligheidskopieTerugzetten.h"

#include "database/ClsOpslaan.h"
#include "database/nsBewaarSelectie.h"

#include "foundation/IVoortgang.h"
#include "foundation/nsStamboomBestand.h"
#include "foundation/nsStamboomResten.h"
#include "platform/ClsZipLezer.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsRestbestanden.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/Bestandsinhoud.h"
#include "support/ClsProgrammaKind.h"
#include "support/ClsTestStamboom.h"
#include "support/Doorgeefbestandssysteem.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <cstdio>
#include <map>
#include <QThread>
#include <gtest/gtest.h>

namespace {
using nsBestandsinhoud::lees;
constexpr int mediabestanden = 10;

QString mediamap(const QString &map) { return map + "/media/"; }

// The temporary siblings below a folder that a run left behind.
QStringList resten(const QString &map) {
    QStringList lijst;
    QDirIterator it(map, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (nsRestbestanden::isRest(it.fileName()))
            lijst.append(it.filePath());
    }
    return lijst;
}
QString medianaam(int i) { return QStringLiteral("foto/m%1.bin").arg(i); }

// Signals once, as soon as the work shows its first progress, and lets it go on.
class SeinBijBegin final : public IVoortgang {
public:
    void toon(const QString &, const QString &, qint32) override { nsProgrammaKind::sein(); }
    void zetPositie(qint32) override {}
    void verberg() override {}
};

// Signals as the work shows its first progress, and stops there until it is killed.
class StopBijBegin final : public IVoortgang {
public:
    void toon(const QString &, const QString &, qint32) override {
        nsProgrammaKind::sein();
        nsProgrammaKind::wachtOpDood();
    }
    void zetPositie(qint32) override {}
    void verberg() override {}
};

// Signals as a save opens its container's temporary copy; with `wacht` it stops there until killed.
class SeinBijKopie final : public ClsDoorgeefbestandssysteem {
public:
    explicit SeinBijKopie(bool wacht) : m_wacht(wacht) { nsBestandssysteem::installeer(this); }
    ~SeinBijKopie() override { nsBestandssysteem::installeer(nullptr); }
    std::unique_ptr<ClsStroom> open(const QString &p, eToegang t, eDelen d, eAanmaak a) override {
        auto stroom = m_echt.open(p, t, d, a);
        if (stroom && t != eToegang::Lezen && p.endsWith(nsBestand::tijdelijkeKopie(".kwst"))) {
            nsProgrammaKind::sein();
            if (m_wacht)
                nsProgrammaKind::wachtOpDood();
        }
        return stroom;
    }

private:
    const bool m_wacht;
};

// The children of the kill loop over the writers beside a tree, each with its program folder where
// the parent finds it: "selectie-kopie" is stopped as the tree it builds is saved, "selectie" runs
// on from its first progress; "bewaren-kopie" is stopped as the save of its tree writes the
// container's copy, "bewaren" saves one change after another from its first save on.
TEST(VeiligheidskopieKindRol, Schrijvers) {
    const QString rol = nsProgrammaKind::rol();
    if (!rol.startsWith("selectie") && !rol.startsWith("bewaren"))
        GTEST_SKIP() << "only as the child of a test";
    qputenv("KWENDEL_HOME", QFile::encodeName(nsProgrammaKind::inMap("programma/")));
    QDir().mkpath(nsProgrammaKind::inMap("programma"));
    const bool stop = rol.endsWith("-kopie");
    SeinBijKopie fs(stop);
    ClsDatabase db(nsProgrammaKind::stamboom(), directeModus);
    ASSERT_TRUE(db.openStamboom(false));
    if (rol.startsWith("selectie")) {
        SeinBijBegin sein;
        if (!stop)
            IVoortgang::installeer(&sein);
        std::vector<ClsPersoon> alle;
        for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
            alle.push_back(*db.personenlijst[i]);
        const QString map = QFileInfo(nsProgrammaKind::stamboom()).absolutePath();
        nsBewaarSelectie::bewaarSelectieInNieuwBestand(db, map + "/deel/Deel.kwst", {}, alle);
    } else {
        for (int i = 0; i < 100000; ++i) {
            ClsPersoon p;
            db.voegPersoonToe(p);
            db.zetGewijzigd(1);
            db.bewaar();
        }
    }
    std::_Exit(0);
}

// The child's side: "kopie" writes a backup with media of the tree into "kopie.kwx" of its folder's
// parent; "terugzetten" restores that archive under "doel/anders.kwst" with its media in "doelmedia";
// "selectie" writes all persons into "deel/Deel.kwst" and is killed while it builds that tree.
TEST(VeiligheidskopieKindRol, Rol) {
    const QString rol = nsProgrammaKind::rol();
    if (rol != "kopie" && rol != "terugzetten" && rol != "selectie")
        GTEST_SKIP() << "only as the child of a test";
    const QString map = QFileInfo(nsProgrammaKind::stamboom()).absolutePath();
    if (rol == "selectie") {
        // Its program folder where the parent finds it; the selection stops for good once it builds.
        qputenv("KWENDEL_HOME", QFile::encodeName(nsProgrammaKind::inMap("programma/")));
        QDir().mkpath(nsProgrammaKind::inMap("programma"));
        ClsDatabase db(nsProgrammaKind::stamboom(), directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        StopBijBegin stop;
        IVoortgang::installeer(&stop);
        std::vector<ClsPersoon> alle;
        for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
            alle.push_back(*db.personenlijst[i]);
        nsBewaarSelectie::bewaarSelectieInNieuwBestand(db, map + "/deel/Deel.kwst", {}, alle);
    } else if (rol == "kopie") {
        ClsDatabase db(nsProgrammaKind::stamboom(), directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        nsEigenschappen::materiaalmap = mediamap(map);
        nsInstellingen::PreferencesBackup::Files = true;
        ClsThreadVeiligheidskopie thread(db, map + "/kopie.kwx", false);
        bool eerste = true;
        thread.toonVoortgang = [&](qint32, qint32) {
            if (std::exchange(eerste, false))
                nsProgrammaKind::sein();
        };
        thread.Start();
        thread.WaitFor();
    } else {
        // Its program folder where the parent finds the note of the folders it writes to.
        qputenv("KWENDEL_HOME", QFile::encodeName(nsProgrammaKind::inMap("programma/")));
        QDir().mkpath(nsProgrammaKind::inMap("programma"));
        SeinBijBegin sein;
        IVoortgang::installeer(&sein);
        nsVeiligheidskopie::ClsTerugzetKeuze keuze;
        keuze.archiefpad = map + "/kopie.kwx";
        keuze.stamboompad = map + "/doel/anders.kwst";
        keuze.materiaalmap = map + "/doelmedia/";
        keuze.stamboom = keuze.materiaal = true;
        QDir().mkpath(keuze.materiaalmap); // as the restore's space test makes it
        QDir().mkpath(keuze.doelmap());
        nsVeiligheidskopie::pakVeiligheidskopieUit(keuze);
    }
    std::_Exit(0);
}

class VeiligheidskopieKind : public ::testing::Test {
protected:
    // A tree with ten media files of random bytes (slow to pack), packed at its path with its log.
    VeiligheidskopieKind() {
        ClsTestStamboom boom(directeModus);
        const quint32 a = boom.persoon("Anna", "Jansen");
        for (int i = 0; i < mediabestanden; ++i) {
            QByteArray bytes(1 << 20, Qt::Uninitialized);
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            media.push_back(bytes);
            EXPECT_TRUE(nsBestandsinhoud::schrijf(mediamap(map.pad()) + medianaam(i), bytes));
            ClsMateriaalRecord m;
            m.id = m.pad = ClsTestStamboom::tekst(boom.db.materiaalteksten, medianaam(i));
            boom.db.voegMateriaalToe(a, 1, m, ClsMateriaalJoinRecord(), false);
        }
        EXPECT_TRUE(boom.db.bewaar());
        EXPECT_TRUE(QFile::copy(boom.db.stamboompad, stamboom()));
        EXPECT_TRUE(nsBestandsinhoud::schrijf(nsBestand::logbestand(stamboom()), "logregels"));
        boomInhoud = lees(stamboom());
    }
    QString stamboom() const { return map.pad("/Familie.kwst"); }
    QString archief() const { return map.pad("/kopie.kwx"); }
    // Starts the child and kills it the given time after its signal.
    void doodNa(const char *rol, int ms, int ronde) {
        ClsProgrammaKind kind("VeiligheidskopieKindRol.Rol", QString::fromLatin1(rol), stamboom(),
                              map.pad(QStringLiteral("/kind%1").arg(ronde)));
        ASSERT_TRUE(kind.wachtOpSein());
        QThread::msleep(ms);
        kind.dood();
    }

    TijdelijkeMap map;
    std::vector<QByteArray> media;
    QByteArray boomInhoud;
};

TEST_F(VeiligheidskopieKind, GedoodTijdensHetMaken) {
    int ronde = 0, gezien = 0;
    for (const int ms : {0, 40, 150, 400, 250, 100}) {
        SCOPED_TRACE(ms);
        ASSERT_TRUE(nsBestandsinhoud::schrijf(archief(), "oud"));
        doodNa("kopie", ms, ++ronde);
        gezien += int(resten(map.pad()).size());
        EXPECT_EQ(lees(stamboom()), boomInhoud);
        const QByteArray nu = lees(archief());
        if (nu == "oud")
            continue;
        // The child finished in time: the whole new archive, every entry readable.
        ClsZipLezer lezer(archief());
        EXPECT_EQ(lezer.items().size(), mediabestanden + 2);
    }
    // Each backup into the folder removes what the killed ones before it left beside their archive.
    std::printf("resten na een dood gezien: %d\n", gezien);
    {
        ClsDatabase db(stamboom(), directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        ClsThreadVeiligheidskopie thread(db, archief(), true);
        thread.Start();
        thread.WaitFor();
        db.sluit();
    }
    EXPECT_EQ(resten(map.pad()), QStringList{});
    EXPECT_EQ(ClsZipLezer(archief()).items().size(), 2);
}

TEST_F(VeiligheidskopieKind, GedoodTijdensHetTerugzetten) {
    {
        // The archive to restore, made here; a file at the archive's inner name in the target folder.
        ClsDatabase db(stamboom(), directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        nsEigenschappen::materiaalmap = mediamap(map.pad());
        nsInstellingen::PreferencesBackup::Files = true;
        ClsThreadVeiligheidskopie thread(db, archief(), false);
        thread.Start();
        thread.WaitFor();
        nsInstellingen::PreferencesBackup::Files = false;
        nsEigenschappen::materiaalmap.clear();
        db.sluit();
    }
    const QByteArray archiefInhoud = lees(archief());
    // What the archive holds of the tree and its log, unpacked once here to compare with.
    std::map<QString, QByteArray> verwacht;
    QDir().mkpath(map.pad("/referentie"));
    {
        ClsZipLezer lezer(archief());
        for (int i = 0; i < lezer.items().size(); ++i) {
            const QString naam = lezer.items()[i].naam;
            if (!naam.endsWith(".kwst") && !naam.endsWith(".log"))
                continue;
            const QString uitvoer = naam.endsWith(".log") ? "anders.log" : "anders.kwst";
            QString reden;
            lezer.pakUit(i, map.pad("/referentie/"), uitvoer, nsBestand::tijdelijkeKopie(QString()), &reden);
            verwacht[map.pad("/doel/") + uitvoer] = lees(map.pad("/referentie/") + uitvoer);
        }
    }
    ASSERT_EQ(verwacht.size(), 2u);
    ASSERT_TRUE(nsBestandsinhoud::schrijf(map.pad("/doel/Familie.kwst"), "ander bestand"));
    int ronde = 0, gezien = 0, metStamboom = 0;
    for (const int ms : {0, 20, 80, 250, 10}) {
        SCOPED_TRACE(ms);
        QDir(map.pad("/doelmedia")).removeRecursively();
        QFile::remove(map.pad("/doel/anders.kwst"));
        QFile::remove(map.pad("/doel/anders.log"));
        doodNa("terugzetten", ms, ++ronde);
        gezien += int(resten(map.pad("/doel")).size());
        EXPECT_EQ(lees(archief()), archiefInhoud);
        EXPECT_EQ(lees(map.pad("/doel/Familie.kwst")), "ander bestand");
        // Each file under its final name is missing or whole.
        for (const auto &[pad, inhoud] : verwacht) {
            const QByteArray nu = lees(pad);
            EXPECT_TRUE(nu == "<ontbreekt>" || nu == inhoud) << pad.toStdString();
        }
        for (int i = 0; i < mediabestanden; ++i) {
            const QByteArray nu = lees(map.pad("/doelmedia/") + medianaam(i));
            EXPECT_TRUE(nu == "<ontbreekt>" || nu == media[size_t(i)]) << i;
        }
        // The tree takes its place last: once it is there, its log and every medium are too.
        if (lees(map.pad("/doel/anders.kwst")) == verwacht[map.pad("/doel/anders.kwst")]) {
            ++metStamboom;
            EXPECT_EQ(lees(map.pad("/doel/anders.log")), verwacht[map.pad("/doel/anders.log")]);
            for (int i = 0; i < mediabestanden; ++i)
                EXPECT_EQ(lees(map.pad("/doelmedia/") + medianaam(i)), media[size_t(i)]) << i;
        }
    }
    std::printf("resten na een dood gezien: %d, nu %d; rondes met de nieuwe stamboom: %d\n", gezien,
                int(resten(map.pad()).size()), metStamboom);
    // The next start removes what the killed ones left in the folders they noted, media folders below
    // the media folder included.
    for (int n = 1; n <= ronde; ++n)
        nsBestand::ruimGenoteerdeRestbestandenOp(map.pad(QStringLiteral("/kind%1/programma/").arg(n)));
    EXPECT_EQ(resten(map.pad()), QStringList{});
    // The next restore into those folders completes.
    nsVeiligheidskopie::ClsTerugzetKeuze keuze;
    keuze.archiefpad = archief();
    keuze.stamboompad = map.pad("/doel/anders.kwst");
    keuze.materiaalmap = map.pad("/doelmedia/");
    keuze.stamboom = keuze.materiaal = true;
    QDir().mkpath(keuze.materiaalmap);
    EXPECT_FALSE(nsVeiligheidskopie::pakVeiligheidskopieUit(keuze));
    EXPECT_EQ(resten(map.pad()), QStringList{});
    for (const auto &[pad, inhoud] : verwacht)
        EXPECT_EQ(lees(pad), inhoud) << pad.toStdString();
    for (int i = 0; i < mediabestanden; ++i)
        EXPECT_EQ(lees(map.pad("/doelmedia/") + medianaam(i)), media[size_t(i)]) << i;
}

// A selection and a save killed at any moment, while the selection builds its tree or the save packs
// a tree: after the next start no temporary of the program is left beside the tree, and the tree the
// save was writing is whole.
TEST_F(VeiligheidskopieKind, NaDeVolgendeStartLigtGeenTijdelijkBestandNaastDeStamboom) {
    struct Geval { const char *rol; int ms; };
    int ronde = 0;
    for (const Geval &g : {Geval{"selectie-kopie", 0}, Geval{"selectie", 0}, Geval{"selectie", 5},
                           Geval{"selectie", 30}, Geval{"bewaren-kopie", 0}, Geval{"bewaren", 0},
                           Geval{"bewaren", 3}, Geval{"bewaren", 15}, Geval{"bewaren", 60}}) {
        SCOPED_TRACE(std::string(g.rol) + " " + std::to_string(g.ms));
        const bool selectie = QByteArray(g.rol).startsWith("selectie");
        // Each child gets a tree of its own, which a kill leaves with its working folder.
        const QString boom = map.pad(QStringLiteral("/ronde%1/Familie.kwst").arg(ronde));
        const QString naast = QFileInfo(boom).absolutePath() + (selectie ? "/deel" : "");
        QDir().mkpath(naast);
        ASSERT_TRUE(QFile::copy(stamboom(), boom));
        const QString kindmap = map.pad(QStringLiteral("/kind%1").arg(++ronde));
        {
            ClsProgrammaKind kind("VeiligheidskopieKindRol.Schrijvers", QString::fromLatin1(g.rol), boom, kindmap);
            ASSERT_TRUE(kind.wachtOpSein());
            QThread::msleep(g.ms);
            kind.dood();
        }
        const auto tijdelijk = [&] {
            QStringList lijst;
            for (const QString &naam : QDir(naast).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                if (nsRestbestanden::isRest(naam) || naam.endsWith(nsBestand::tijdelijkeKopie(QString())))
                    lijst.append(naam);
            return lijst;
        };
        if (QByteArray(g.rol).endsWith("-kopie")) {
            EXPECT_FALSE(tijdelijk().isEmpty()) << "stopped while it wrote one";
        }
        // What the start does.
        nsBestand::ruimGenoteerdeRestbestandenOp(kindmap + "/programma/");
        EXPECT_EQ(tijdelijk(), QStringList{});
        EXPECT_EQ(QDir(kindmap + "/programma").entryList({"kwtmp-map-*"}, QDir::Files | QDir::Hidden), QStringList{});
        QString reden;
        EXPECT_TRUE(ClsOpslaan::isHeleContainer(boom, &reden)) << reden.toStdString();
        if (selectie) {
            EXPECT_EQ(lees(boom), boomInhoud);
        }
    }
}

// A selection killed while it builds its tree beside the target leaves that tree under a temporary
// name in a folder no later run need visit: the next start of the program removes it.
TEST_F(VeiligheidskopieKind, DeVolgendeStartRuimtEenGedodeSelectieOp) {
    QDir().mkpath(map.pad("/deel"));
    {
        ClsProgrammaKind kind("VeiligheidskopieKindRol.Rol", "selectie", stamboom(), map.pad("/kind"));
        ASSERT_TRUE(kind.wachtOpSein());
        kind.dood();
    }
    ASSERT_FALSE(resten(map.pad("/deel")).isEmpty());
    // What the start does.
    const QStringList weg = nsRestbestanden::ruimGenoteerdeOp(map.pad("/kind/programma/"));
    EXPECT_FALSE(weg.isEmpty());
    EXPECT_EQ(resten(map.pad("/deel")), QStringList{});
    EXPECT_EQ(QDir(map.pad("/deel")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
    EXPECT_EQ(QDir(map.pad("/kind/programma")).entryList({"kwtmp-map-*"}, QDir::Files | QDir::Hidden), QStringList{});
}

} // namespace
