// A restore that meets something else: another program holding the tree, damaged entries in the
// archive. It refuses before anything is replaced, or it restores and names what it left out.
#include "Terugzetproef.h"
#include "../database/OpenenFixture.h"

#include "foundation/nsStamboomBestand.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "support/ClsSlothoudendKind.h"

#include <QRegularExpression>
#include <functional>
#include <memory>

using namespace nsTerugzetproef;
using namespace nsVeiligheidskopie;

namespace {
class TerugzettenZonderVerlies : public Terugzetten {
protected:
    void SetUp() override {
        Terugzetten::SetUp();
        schrijf(keuze.stamboompad, boom("oud"));
        schrijf(map.pad("doel/gekozen.log"), "oude log");
        schrijf(map.pad("media/b.jpg"), "oud B");
    }
    // What the user had: the tree, its log and the media, each with its bytes.
    QList<std::pair<QString, QByteArray>> oud() {
        QList<std::pair<QString, QByteArray>> lijst;
        for (const QString &map : {this->map.pad("doel"), this->map.pad("media")})
            for (const QString &naam : alles(map))
                lijst.append({naam, lees(map + u'/' + naam)});
        return lijst;
    }
    // The restore's error, empty when it went through.
    QString zetTerug(QStringList *overgeslagen = nullptr) {
        try {
            EXPECT_FALSE(pakVeiligheidskopieUit(keuze, overgeslagen));
        } catch (const EKwendelFout &e) {
            return e.bericht();
        }
        return {};
    }
};

// Spoils the bytes of an entry where its data begins, behind its local header: a deflated entry
// then no longer inflates, a stored one fails its CRC.
void beschadig(const QString &archief, const QByteArray &naam) {
    QByteArray bytes = lees(archief);
    qsizetype kop = -1;
    for (qsizetype i = bytes.indexOf("PK\x03\x04"); i >= 0; i = bytes.indexOf("PK\x03\x04", i + 1))
        if (bytes.mid(i + 30, naam.size()) == naam) {
            kop = i;
            break;
        }
    ASSERT_GE(kop, 0);
    const qsizetype data = kop + 30 + qFromLittleEndian<quint16>(bytes.constData() + kop + 26) +
                           qFromLittleEndian<quint16>(bytes.constData() + kop + 28);
    for (qsizetype i = data; i < data + 4; ++i)
        bytes[i] = char(0xff);
    schrijf(archief, bytes);
}
}  // namespace

// Another program has the tree open, as a second process or as a second holder of its lock in this
// one: the restore refuses before it writes anything, and the tree, its log and media stay as they
// were. Once the lock is free the restore goes through.
TEST_F(TerugzettenZonderVerlies, EenAndereSessieMetDeStamboomOpenKrijgtHemNiet) {
    const QString werkmap = nsBestand::werkmap(keuze.stamboompad);
    const QString slot = nsBestand::slotbestand(werkmap);
    const QList<std::pair<const char *, std::function<std::shared_ptr<void>()>>> houders = {
        {"tweede proces",
         [&] {
             auto kind = std::make_shared<ClsSlothoudendKind>(slot);
             EXPECT_TRUE(kind->houdtSlot());
             return std::shared_ptr<void>(kind);
         }},
        {"tweede slothouder",
         [&] {
             auto stroom = nsBestandssysteem::probeerOpen(slot, eToegang::LezenSchrijven, eDelen::Niemand, eAanmaak::Altijd);
             EXPECT_TRUE(stroom && stroom->vergrendel());
             return std::shared_ptr<void>(std::move(stroom));
         }},
    };
    for (const auto &[naam, houd] : houders) {
        SCOPED_TRACE(naam);
        QDir().mkpath(werkmap);
        std::shared_ptr<void> houder = houd();
        const auto voor = oud();
        EXPECT_EQ(zetTerug(), "Het bestand " + keuze.stamboompad + " is al in een andere Kwendel-sessie geopend");
        EXPECT_EQ(oud(), voor);
        EXPECT_EQ(alles(werkmap), QStringList{"HK"});
        houder.reset();
        EXPECT_EQ(zetTerug(), QString());
        EXPECT_EQ(lees(keuze.stamboompad), boom());
        // The other program's folder is left as it stands; a folder made only for the lock goes.
        EXPECT_EQ(alles(werkmap), QStringList{"HK"});
        QDir(werkmap).removeRecursively();
        EXPECT_EQ(zetTerug(), QString());
        EXPECT_FALSE(QFileInfo::exists(werkmap));
        QDir(map.pad("media")).removeRecursively();
        SetUp();
    }
}

// A log or media entry that does not unpack (its bytes damaged in the archive) is left out and
// named; the tree and the rest are restored, and the restore reports success, never a failure over a
// tree it replaced.
TEST_F(TerugzettenZonderVerlies, BeschadigdeItemsWordenOvergeslagenEnDeStamboomTeruggezet) {
    maakArchief(keuze.archiefpad, {{"familie.kwst", boom()}, {"familie.log", QByteArray(4000, 'l')},
                                   {"b.jpg", "nieuw B", 0, false, true}, {"c.jpg", "C"}});
    beschadig(keuze.archiefpad, "familie.log");
    beschadig(keuze.archiefpad, "b.jpg");
    QStringList overgeslagen;
    EXPECT_EQ(zetTerug(&overgeslagen), QString());
    EXPECT_EQ(overgeslagen, (QStringList{"familie.log", "b.jpg"}));
    EXPECT_EQ(lees(keuze.stamboompad), boom());
    EXPECT_EQ(lees(map.pad("doel/gekozen.log")), "oude log");
    EXPECT_EQ(lees(map.pad("media/b.jpg")), "oud B");
    EXPECT_EQ(lees(map.pad("media/c.jpg")), "C");
    EXPECT_EQ(alles(map.pad("doel")), (QStringList{"gekozen.kwst", "gekozen.log"}));
    const QString regels = log.regels().join('\n');
    EXPECT_TRUE(regels.contains(QRegularExpression("Overgeslagen \\(ZIP-archief .*: familie.log: Zlib error"))) << regels.toStdString();
    EXPECT_TRUE(regels.contains(QRegularExpression("Overgeslagen \\(ZIP-archief .*: b.jpg: CRC error"))) << regels.toStdString();
}

// A folder that may not be written (the tree's, the media folder, a media sub-folder to be made):
// the restore stops before it replaced anything, with the reason, and leaves no file of its own.
TEST_F(TerugzettenZonderVerlies, EenMapDieNietBeschrevenMagWordenVervangtNiets) {
    const struct {
        const char *map;
        const char *reden;
    } gevallen[] = {
        {"doel", "De stamboom is niet teruggezet ("},
        {"media", "De stamboom is niet teruggezet (ZIP-archief "},
        {"media/foto", "De stamboom is niet teruggezet (ZIP-archief "},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.map);
        const auto voor = oud();
        QString fout;
        {
            ClsFoutBestandssysteem fs;
            fs.faalAlleenLezen(map.pad(QString::fromLatin1(g.map)));
            fout = zetTerug();
        }
        EXPECT_TRUE(fout.startsWith(QString::fromLatin1(g.reden))) << fout.toStdString();
        EXPECT_TRUE(fout.contains("toegang geweigerd")) << fout.toStdString();
        EXPECT_EQ(oud(), voor);
    }
    // Without the tree, the media it was about.
    keuze.stamboom = false;
    ClsFoutBestandssysteem fs;
    fs.faalAlleenLezen(map.pad("media"));
    EXPECT_TRUE(zetTerug().startsWith("Het materiaal is niet teruggezet (ZIP-archief "));
}

// Once the log and media are in place only the tree can still fail to take its place: the restore
// then fails, and the old tree is still there, never a failure over a replaced tree.
TEST_F(TerugzettenZonderVerlies, EenStamboomDieZijnPlaatsNietKrijgtLaatDeOudeStaan) {
    QString fout;
    {
        ClsFoutBestandssysteem fs;
        fs.faalHernoemen("gekozen.kwst");
        fout = zetTerug();
    }
    EXPECT_TRUE(fout.startsWith("De stamboom is niet teruggezet (")) << fout.toStdString();
    EXPECT_EQ(lees(keuze.stamboompad), boom("oud"));
    EXPECT_EQ(lees(map.pad("media/b.jpg")), "B");
    EXPECT_EQ(alles(map.pad("doel")), (QStringList{"gekozen.kwst", "gekozen.log"}));
}

namespace {
// A tree whose working folder a crash left with unsaved work: the backup holds Anna, the saved tree
// Anna and Bert, the folder Anna, Bert and Cor.
class TerugzettenOverAchtergeblevenWerk : public OpenenTest {
protected:
    void SetUp() override {
        maakNieuw();
        auto db = geopend();
        voegToe(*db, "Anna");
        ASSERT_TRUE(db->bewaar());
        const QByteArray kopie = lees(pad);
        voegToe(*db, "Bert");
        ASSERT_TRUE(db->bewaar());
        voegToe(*db, "Cor");
        laatAchterAlsCrash(std::move(db));
        maakArchief(map.pad("k.kwx"), {{"Familie.kwst", kopie}, {"Familie.log", "log"}});
        keuze.archiefpad = map.pad("k.kwx");
        keuze.stamboompad = pad;
        keuze.materiaalmap = map.pad("media/");
        keuze.stamboom = true;
    }
    static void voegToe(ClsDatabase &db, const QString &naam) {
        ClsPersoon p;
        p.record.voornamen = db.voornamen.schrijfTekstrecord(naam, true);
        ASSERT_NE(db.voegPersoonToe(p), 0u);
    }
    static QStringList namen(ClsDatabase &db) {
        QStringList lijst;
        for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
            lijst << db.voornamen.geefTekst(db.personenlijst[i]->record.voornamen);
        lijst.sort();
        return lijst;
    }
    // Every file of the working folder with its bytes and attributes: what the next open decides by.
    // The lock file is taken over as an open takes it, which leaves it normal.
    QStringList werk() const {
        QStringList lijst;
        for (const QString &naam : alles(werkmap())) {
            const QString pad = werkmap() + u'/' + naam;
            const QString attributen = naam == "HK" ? QString() : QString::number(nsBestandssysteem::leesAttributen(pad));
            lijst << naam + attributen + u' ' + QString::fromLatin1(lees(pad).toHex());
        }
        return lijst;
    }
    ClsTerugzetKeuze keuze;
    LogOpvanger log;
};
}  // namespace

// The restore replaces the tree, and the working folder belongs to the tree it replaced: once the
// restored tree is in place the folder goes, so that the next open shows the restored tree and its
// save keeps it. A folder that cannot be removed whole is marked so that the open does not reuse it.
// A restore that fails leaves the folder and its work as they were.
TEST_F(TerugzettenOverAchtergeblevenWerk, DeVolgendeOpeningToontDeTeruggezetteStamboom) {
    const QStringList voor = werk();
    ASSERT_TRUE(voor.join(' ').contains("Familie_sp.kwl"));
    {
        ClsFoutBestandssysteem fs;
        fs.faalHernoemen("Familie.kwst");
        EXPECT_THROW(pakVeiligheidskopieUit(keuze), EKwendelFout);
    }
    EXPECT_EQ(werk(), voor);
    for (const bool verwijderbaar : {false, true}) {
        SCOPED_TRACE(verwijderbaar ? "verwijderbaar" : "niet verwijderbaar");
        if (verwijderbaar) {
            ASSERT_FALSE(nsBestandssysteem::bestaat(werkmap()));
            ASSERT_TRUE(QFile::remove(pad));
            SetUp();
        }
        {
            ClsFoutBestandssysteem fs;
            if (!verwijderbaar)
                fs.faalVerwijderen(nsBestand::werkmapMerkteken);
            EXPECT_FALSE(pakVeiligheidskopieUit(keuze));
        }
        const QString regel = log.regels().join('\n');
        EXPECT_TRUE(regel.contains((verwijderbaar ? "Veiligheidskopie terugzetten: werkmap van de vervangen stamboom "
                                                    "verwijderd: "
                                                  : "Veiligheidskopie terugzetten: [FOUT] werkmap van de vervangen "
                                                    "stamboom niet verwijderd: ") +
                                   werkmap()))
            << regel.toStdString();
        EXPECT_EQ(nsBestandssysteem::bestaat(werkmap()), !verwijderbaar);
        {
            auto db = geopend();
            EXPECT_EQ(namen(*db), QStringList{"Anna"});
            EXPECT_FALSE(db->isGewijzigd());
            voegToe(*db, "Dirk");
            ASSERT_TRUE(db->bewaar());
        }
        EXPECT_EQ(namen(*geopend()), (QStringList{"Anna", "Dirk"}));
        log.wis();
    }
}
