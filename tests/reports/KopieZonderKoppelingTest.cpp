// Every copy into a report or a saved preview takes plain files only and never writes through a
// link: the media keywords, the media folder placeholder in stored texts, and the preview's save.
#include "support/ClsSjabloonProef.h"
#include "support/TijdelijkeMap.h"
#include "support/VerplichtSchrijven.h"

#include "foundation/nsKwendelFolder.h"
#include "reports/nsVoorbeeldOpslaan.h"
#include "settings/nsEigenschappen.h"
#include "templates/ClsSjabloonMemo.h"
#include "templates/nsSjabloonParserHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
}

using nsBestandsinhoud::verplicht::schrijf;

bool koppel(const QString &doel, const QString &link) {
    QFile::remove(link);
    return ::symlink(QFile::encodeName(doel).constData(), QFile::encodeName(link).constData()) == 0;
}

unsigned modus(const QString &pad) {
    struct stat st {};
    return ::stat(QFile::encodeName(pad).constData(), &st) == 0 ? st.st_mode : 0;
}

// A media folder with the picture foto.jpg and the document doc.pdf linked to Jan, the report
// folder "rapport", a shown report folder "getoond" and a read-only canary outside all of them.
struct Kopieen {
    Kopieen() : oudeMap(nsEigenschappen::materiaalmap) {
        nsEigenschappen::materiaalmap = map.pad("materiaal");
        nsKwendelFolder::instellingRapportuitvoer = map.pad("rapport");
        QDir().mkpath(map.pad("rapport"));
        // The pictures are text files: any size will do.
        ClsSjabloonMemo::leesAfmetingen = [](const QString &, qint32 &b, qint32 &h) {
            b = h = 10;
            return true;
        };
        jan = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
        voegToe(QStringLiteral("foto.jpg"), "FOTO");
        voegToe(QStringLiteral("doc.pdf"), "PDF");
        schrijf(map.pad("getoond/a.html"), "<html>rapport</html>");
        schrijf(map.pad("getoond/stijl.css"), "STIJL");
        QDir().mkpath(map.pad("doel"));
        schrijf(kanarie, "KANARIE");
        ::chmod(QFile::encodeName(kanarie).constData(), 0444);
    }
    ~Kopieen() {
        nsEigenschappen::materiaalmap = oudeMap;
        nsKwendelFolder::instellingRapportuitvoer.clear();
        ClsSjabloonMemo::leesAfmetingen = nullptr;
    }
    void voegToe(const QString &naam, const QByteArray &inhoud) {
        schrijf(map.pad("materiaal/") + naam, inhoud);
        ClsMateriaalRecord m;
        m.id = m.pad = ClsTestStamboom::tekst(boom.db.materiaalteksten, naam);
        m.soort = 0;
        m.publiceren = true;
        ClsMateriaalJoinRecord k;
        k.volgorde = ++positie;
        k.publiceren = true;
        k.gebeurteniscode = 81;
        k.gebeurtenisId = qint32(jan);
        ASSERT_TRUE(boom.db.voegMateriaalToe(jan, 1, m, k, false));
    }
    TijdelijkeMap map;
    const QString oudeMap;
    const QString kanarie = map.pad("buiten/kanarie.txt");
    ClsTestStamboom boom;
    quint32 jan = 0;
    qint32 positie = 0;
};
} // namespace

TEST(KopieZonderKoppeling, GeenKopieSchrijftDoorEenKoppeling) {
    using Stap = std::function<void(Kopieen &)>;
    const auto sjabloon = [](const char *tekst) {
        return [tekst](Kopieen &k) { nsSjabloonProef::draai(QString::fromLatin1(tekst), k.boom, k.jan); };
    };
    const Stap plaatshouder = [](Kopieen &k) {
        nsSjabloonParserHelper::kopieerMateriaalUitTekst(QStringLiteral("<img src=\"$MATERIAAL\\foto.jpg\">"),
                                                         k.map.pad("rapport"));
    };
    const Stap opslaan = [](Kopieen &k) {
        nsVoorbeeldOpslaan::kopieerMap(k.map.pad("getoond"), k.map.pad("doel"), QStringLiteral("a.html"), false);
    };
    const Stap document = [](Kopieen &k) {
        nsVoorbeeldOpslaan::schrijfDocument(k.map.pad("doel/foto.jpg"), "DOCUMENT");
    };
    struct Geval {
        const char *naam;
        const char *link;   // made a link to the canary before the copy
        Stap stap;
        const char *doel;   // what then stands at the link's or the copy's place
        QByteArray inhoud;  // its content: a plain file of its own
    };
    const Geval gevallen[] = {
        {"_PHOT, koppeling als doel", "rapport/foto.jpg", sjabloon("_PHOTBEGI[_PHOT]_PHOTEND"), "rapport/foto.jpg", "FOTO"},
        {"_MAT, koppeling als doel", "rapport/doc.pdf", sjabloon("_MATBEGI[_MAT]_MATEND"), "rapport/doc.pdf", "PDF"},
        {"_PHOT, koppeling als bron", "materiaal/foto.jpg", sjabloon("_PHOTBEGI[_PHOT]_PHOTEND"), "rapport/foto.jpg",
         "<geen bestand>"},
        // A copy already there is kept; a link in its place is neither written through nor kept.
        {"$MATERIAAL, koppeling als doel", "rapport/foto.jpg", plaatshouder, "rapport/foto.jpg", "FOTO"},
        {"$MATERIAAL, koppeling als bron", "materiaal/foto.jpg", plaatshouder, "rapport/foto.jpg", "<geen bestand>"},
        {"opslaan, koppeling als doel", "doel/stijl.css", opslaan, "doel/stijl.css", "STIJL"},
        {"opslaan, koppeling als bron", "getoond/geheim.txt", opslaan, "doel/geheim.txt", "<geen bestand>"},
        {"opslaan van het document, koppeling als doel", "doel/foto.jpg", document, "doel/foto.jpg", "DOCUMENT"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        Kopieen k;
        ASSERT_TRUE(koppel(k.kanarie, k.map.pad(g.link)));
        const unsigned voor = modus(k.kanarie);
        g.stap(k);
        EXPECT_EQ(lees(k.kanarie), QByteArray("KANARIE"));
        EXPECT_EQ(modus(k.kanarie), voor);
        const QFileInfo doel(k.map.pad(g.doel));
        if (!g.inhoud.isEmpty()) {
            EXPECT_EQ(lees(doel.filePath()), g.inhoud);
        }
        EXPECT_FALSE(doel.isSymLink());
        EXPECT_EQ(QDir(k.map.pad("buiten")).entryList(QDir::Files), QStringList{"kanarie.txt"});
    }
}

// Special files are no copies either: a FIFO in the shown folder is skipped at once, one in the
// target folder replaced by the copy.
TEST(KopieZonderKoppeling, EenFifoHoudtDeKopieNietOp) {
    Kopieen k;
    ASSERT_EQ(::mkfifo(QFile::encodeName(k.map.pad("getoond/pijp.txt")).constData(), 0644), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(k.map.pad("doel/stijl.css")).constData(), 0644), 0);
    const QStringList gekopieerd =
        nsVoorbeeldOpslaan::kopieerMap(k.map.pad("getoond"), k.map.pad("doel"), QStringLiteral("a.html"), false);
    EXPECT_EQ(gekopieerd, QStringList{"stijl.css"});
    EXPECT_EQ(lees(k.map.pad("doel/stijl.css")), QByteArray("STIJL"));
    EXPECT_FALSE(QFileInfo::exists(k.map.pad("doel/pijp.txt")));
}
