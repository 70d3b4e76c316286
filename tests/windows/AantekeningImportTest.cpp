// The notes import: which files are accepted, and taking over both notes files or neither.
#include "windows/nsAantekeningImport.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/nsBestandssysteem.h"
#include "storage/ClsAantekeningKnoop.h"
#include "support/TijdelijkeMap.h"
#include "windows/OpenBoom.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Second constructor argument for the ClsDatabase objects that are made only to ask where the
// other tree's working folder is.
constexpr qint32 direct = 1;

// A file that cannot be opened gives the same empty bytes as an empty file.
QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A test's own open tree is a local variable, so it is destroyed before these members and the
// folder in map outlives it.
class AantekeningImport : public ::testing::Test {
protected:
    std::unique_ptr<ClsDatabase> maakOpen(const QString &naam) {
        return openNieuweBoom(map.pad(naam + QStringLiteral(".kwst")));
    }
    QString maakAndereBoom() { return maakBoomMetAantekening(map.pad("Ander.kwst"), "Elders", "Tekst van elders"); }

    TijdelijkeMap map;
    ClsGescripteVraagDialoog dialoog;
};

} // namespace

TEST_F(AantekeningImport, PadEnControle) {
    const QString huidig = QDir::currentPath();
    // A relative path is resolved against the current folder. The extension is added when absent,
    // replaced when it is another one, and brought to lower case when it is ".KWST".
    EXPECT_EQ(nsAantekeningImport::maakPad(QStringLiteral("sub/boom")), huidig + QStringLiteral("/sub/boom.kwst"));
    EXPECT_EQ(nsAantekeningImport::maakPad(map.pad("boom.ged")), map.pad("boom.kwst"));
    EXPECT_EQ(nsAantekeningImport::maakPad(map.pad("boom.KWST")), map.pad("boom.kwst"));
    EXPECT_EQ(nsAantekeningImport::controleer(QString()), QStringLiteral("Bestandsnaam ontbreekt of is onjuist"));
    EXPECT_EQ(nsAantekeningImport::controleer(map.pad("geen.kwst")), QStringLiteral("Bestand bestaat niet"));
}

TEST_F(AantekeningImport, KopEnKenmerk) {
    struct Geval {
        qint64 lengte;
        quint32 kenmerk;
        bool aanvaard;
    };
    // The shortest accepted length is 1956 bytes; 1955 fails even with a good mark. Both marks
    // 0xBE7C4700 and 0xBE7C4800 are accepted, while one below the first and one above the second
    // are refused.
    for (const Geval g : {Geval{1955, 0xBE7C4700, false}, Geval{1956, 0xBE7C4700, true}, Geval{1956, 0xBE7C4800, true},
                          Geval{1956, 0xBE7C46FF, false}, Geval{1956, 0xBE7C4801, false}}) {
        QByteArray bytes(g.lengte, '\0');
        // The mark occupies the first four bytes, lowest byte first. The rest stays zero, so only
        // length and mark can decide the outcome.
        qToLittleEndian<quint32>(g.kenmerk, bytes.data());
        QFile f(map.pad("kop.kwst"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // Closing writes out the buffered bytes; without it the check could see a file that is
        // still too short.
        f.close();
        EXPECT_EQ(nsAantekeningImport::isStamboombestand(map.pad("kop.kwst")), g.aanvaard) << g.lengte << " " << g.kenmerk;
    }
}

TEST_F(AantekeningImport, NeemtDeAantekeningenVanDeAndereBoomOver) {
    const QString ander = maakAndereBoom();
    auto open = maakOpen(QStringLiteral("Familie"));
    nsBestandssysteem::zetAttributen(ander, 0x01); // read-only, and so it must stay
    // The attributes are read back instead of compared with 0x01, since the file system may report
    // other bits too. The assertion that follows makes sure the read-only bit was really set, or
    // the later comparison would prove little.
    const quint32 attributen = nsBestandssysteem::leesAttributen(ander);
    ASSERT_EQ(attributen & 1u, 1u);
    ASSERT_TRUE(nsAantekeningImport::importeer(*open, ander));
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_EQ(nsBestandssysteem::leesAttributen(ander), attributen);

    QList<ClsAantekeningKnoop> knopen;
    // The tree of notes is read from the file on disk, but the text is looked up in the open
    // database by the id found in that tree. This works only if both notes files came over
    // together.
    nsAantekeningenboom::lees(lees(open->basispad + QStringLiteral("_at.kwl")), &knopen, nullptr);
    ASSERT_EQ(knopen.size(), 1);
    EXPECT_EQ(knopen[0].titel, QStringLiteral("Elders"));
    EXPECT_EQ(open->aantekeningen.geefTekst(knopen[0].tekstId), QStringLiteral("Tekst van elders"));
    EXPECT_NE(open->aantekeningen.dirty.load(), 0);
    // The import has to clear away the working folder of the other tree.
    EXPECT_FALSE(QDir(ClsDatabase(ander, direct).werkmap).exists());
    // Lifts the read-only attribute again, because Windows refuses to delete a read-only file and
    // the temporary folder has to be emptied.
    nsBestandssysteem::zetAttributen(ander, 0x80);
}

TEST_F(AantekeningImport, EigenBestandWordtGeweigerd) {
    auto open = maakOpen(QStringLiteral("Familie"));
    EXPECT_FALSE(nsAantekeningImport::importeer(*open, open->stamboompad));
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.startsWith(QStringLiteral("De stamboom kan niet worden geopend. Controleer")));
    // Here the source is the open tree itself, so its working folder must survive the refusal.
    EXPECT_TRUE(QDir(open->werkmap).exists());
}

TEST_F(AantekeningImport, HalverwegeMisluktKopierenHoudtBeideBestanden) {
    const QString ander = maakAndereBoom();
    auto open = maakOpen(QStringLiteral("Familie"));
    const QByteArray teksten = lees(open->basispad + QStringLiteral("_aa.kwl"));
    const QByteArray boom = lees(open->basispad + QStringLiteral("_at.kwl"));

    bool gelukt = true;
    {
        // The simulated failure lasts as long as this object, so the block ends before the files
        // are inspected.
        ClsFoutBestandssysteem systeem;
        // The copies first get a name ending in $$$ beside the real files. When one copy fails,
        // both real files must still hold their old bytes and no $$$ copy of the texts may remain.
        systeem.faalKopieren(QStringLiteral("_at.kwl$$$"));
        gelukt = nsAantekeningImport::importeer(*open, ander);
    }

    EXPECT_FALSE(gelukt);
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, QStringLiteral("De aantekeningen kunnen niet worden overgenomen."));
    EXPECT_EQ(lees(open->basispad + QStringLiteral("_aa.kwl")), teksten);
    EXPECT_EQ(lees(open->basispad + QStringLiteral("_at.kwl")), boom);
    EXPECT_FALSE(QFile::exists(open->basispad + QStringLiteral("_aa.kwl$$$")));
    EXPECT_FALSE(QDir(ClsDatabase(ander, direct).werkmap).exists());
}
