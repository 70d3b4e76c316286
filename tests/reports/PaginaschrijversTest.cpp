// The page writers on their own: new files in the held folder, the pages that come back and their
// order, a cancelled run.
#include "reports/ClsPaginaschrijvers.h"

#include "foundation/ClsMapHandvat.h"
#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
using eTerug = ClsPaginaschrijvers::eTerug;

QString lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<geen bestand>");
}

ClsPaginaschrijvers::Pagina pagina(const QString &pad, const QString &tekst,
                                   std::shared_ptr<const ClsMapHandvat> map = nullptr) {
    return {.pad = pad, .tekst = tekst, .modus = 1, .map = std::move(map)};
}
} // namespace

// A name that is there already comes back, and with it every page handed over after it (bar those
// another writer was making meanwhile), in the order given, so that the feeder writes them the
// usual way in their turn; pages before it are written, the file there stays as it was.
TEST(Paginaschrijvers, WatTerugkomtKomtInDeVolgordeVanGeven) {
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("er.txt"), QStringLiteral("oud"));
    std::atomic<bool> afgebroken{false};
    ClsPaginaschrijvers schrijvers(afgebroken, 2);
    for (int i = 0; i < 200; ++i)
        schrijvers.geef(pagina(map.pad(QStringLiteral("v%1.txt").arg(i)), QString::number(i)));
    schrijvers.geef(pagina(map.pad("er.txt"), QStringLiteral("een")));
    for (int i = 0; i < 50; ++i)
        schrijvers.geef(pagina(map.pad(QStringLiteral("n%1.txt").arg(i)), QString::number(i)));
    schrijvers.geef(pagina(map.pad("er.txt"), QStringLiteral("twee")));
    const std::vector<ClsPaginaschrijvers::Pagina> terug = schrijvers.wachtTotKlaar();
    EXPECT_FALSE(schrijvers.heeftTeruggegeven());

    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(lees(map.pad(QStringLiteral("v%1.txt").arg(i))), QString::number(i));
    EXPECT_EQ(lees(map.pad("er.txt")), QStringLiteral("oud"));
    ASSERT_GE(terug.size(), 2u);
    EXPECT_EQ(terug.front().tekst, QStringLiteral("een"));
    EXPECT_EQ(terug.front().terug, eTerug::NietNieuw);
    EXPECT_EQ(terug.back().tekst, QStringLiteral("twee"));
    QStringList terugNamen;
    for (std::size_t i = 1; i < terug.size(); ++i) {
        EXPECT_LT(terug[i - 1].volgnummer, terug[i].volgnummer);
        EXPECT_EQ(terug[i].terug, eTerug::NietGeprobeerd) << terug[i].pad.toStdString();
        terugNamen << terug[i].pad;
    }
    // What another writer made while the first came back is written whole; the rest came back.
    for (int i = 0; i < 50; ++i) {
        const QString pad = map.pad(QStringLiteral("n%1.txt").arg(i));
        EXPECT_EQ(lees(pad), terugNamen.contains(pad) ? QStringLiteral("<geen bestand>") : QString::number(i)) << pad.toStdString();
    }
    // Then the writers make new pages again.
    schrijvers.geef(pagina(map.pad("daarna.txt"), QStringLiteral("d")));
    EXPECT_TRUE(schrijvers.wachtTotKlaar().empty());
    EXPECT_EQ(lees(map.pad("daarna.txt")), QStringLiteral("d"));
}

// A page goes into the folder held when it was made, even when that folder is renamed and a link to
// an outside folder put in its place before the page is written.
TEST(Paginaschrijvers, EenPaginaGaatInDeGehoudenMap) {
    TijdelijkeMap map;
    ASSERT_TRUE(QDir().mkpath(map.pad("uit")) && QDir().mkpath(map.pad("buiten")));
    auto handvat = std::make_shared<const ClsMapHandvat>(map.pad("uit/"), map.pad("uit/"));
    ASSERT_TRUE(handvat->descriptor().isOpen());
    ASSERT_EQ(::rename(QFile::encodeName(map.pad("uit")).constData(), QFile::encodeName(map.pad("weg")).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(map.pad("buiten")).constData(), QFile::encodeName(map.pad("uit")).constData()), 0);
    std::atomic<bool> afgebroken{false};
    {
        ClsPaginaschrijvers schrijvers(afgebroken, 2);
        for (const char *naam : {"p.txt", "q.txt", "r.txt"})
            schrijvers.geef(pagina(map.pad("uit/") + QLatin1String(naam), QStringLiteral("x"), handvat));
        EXPECT_TRUE(schrijvers.wachtTotKlaar().empty());
    }
    EXPECT_EQ(QDir(map.pad("buiten")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
    EXPECT_EQ(QDir(map.pad("weg")).entryList(QDir::Files), (QStringList{"p.txt", "q.txt", "r.txt"}));
}

// A cancelled run writes nothing more, and nothing comes back; the writers still end.
TEST(Paginaschrijvers, NaAfbrekenWordtNietsMeerGeschreven) {
    TijdelijkeMap map;
    std::atomic<bool> afgebroken{false};
    {
        ClsPaginaschrijvers schrijvers(afgebroken, 2);
        schrijvers.geef(pagina(map.pad("voor.txt"), QStringLiteral("v")));
        EXPECT_TRUE(schrijvers.wachtTotKlaar().empty());
        afgebroken = true;
        for (int i = 0; i < 100; ++i)
            schrijvers.geef(pagina(map.pad(QStringLiteral("na%1.txt").arg(i)), QStringLiteral("n")));
        EXPECT_TRUE(schrijvers.wachtTotKlaar().empty());
        schrijvers.geef(pagina(map.pad("laatste.txt"), QStringLiteral("l")));
    }
    EXPECT_EQ(QDir(map.pad()).entryList(QDir::Files), QStringList{"voor.txt"});
}
