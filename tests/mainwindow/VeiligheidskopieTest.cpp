// Backups from the main window on real trees: the offer on closing, the command, and opening an
// archive, which restores it and opens the restored tree.
#include "HoofdvensterFixture.h"

#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStamboomBestand.h"
#include "maintenance/ui/TDlgBestandherstel.h"
#include "maintenance/ui/TDlgNieuwBestand.h"
#include "maintenance/ui/TDlgVeiligheidskopie.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/ClsZipArchief.h"
#include "platform/ClsZipLezer.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/ClsSlothoudendKind.h"
#include "support/GetoondVenster.h"
#include "support/Wachten.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QThread>
#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace B = nsInstellingen::PreferencesBackup;

namespace {
class Veiligheidskopie : public Hoofdvenster {
protected:
    Veiligheidskopie() {
        nsKwendelFolder::instellingVeiligheidskopieen = map.pad("Kopieen");
        QDir().mkpath(map.pad("Kopieen"));
        B::BackupOnExit = true;
        B::BackupMaximum = 7;
        B::Files = false;
        B::Reindex = false;
    }
    ~Veiligheidskopie() override { nsKwendelFolder::instellingVeiligheidskopieen.clear(); }
    QStringList kopieen() const { return QDir(map.pad("Kopieen")).entryList({"*.kwx"}, QDir::Files, QDir::Name); }
    // Until the manual backup's dialog has reported and gone.
    void wachtOpDialoog(const QString &archief) {
        const auto open = [] {
            for (QWidget *w : QApplication::allWidgets())
                if (qobject_cast<TDlgVeiligheidskopie *>(w))
                    return true;
            return false;
        };
        nsWachten::tot([&] {
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !open() && QFile::exists(archief);
        });
    }
};
}  // namespace

TEST_F(Veiligheidskopie, AangebodenBijSluitenAlleenNaOpslaan) {
    const QString pad = maakBoom("familie.kwst");
    venster.openStamboom(pad, false);
    ASSERT_NE(venster.stamboom(), nullptr);
    venster.menuBestandSluitenClick();
    EXPECT_TRUE(dialoog.getoond().isEmpty()) << teksten().join('|').toStdString();
    EXPECT_TRUE(kopieen().isEmpty());

    // Six old archives of this tree and one of another whose name only starts with it.
    for (int i = 0; i < 8; ++i) {
        QFile f(map.pad(QString("Kopieen/familie_2020010%11200.kwx").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.setFileTime(QDateTime::currentDateTime().addDays(-10 + i), QFileDevice::FileModificationTime);
    }
    QFile(map.pad("Kopieen/familie_oud_1.kwx")).open(QIODevice::WriteOnly);
    venster.openStamboom(pad, false);
    ASSERT_TRUE(venster.bewaarStamboom());
    dialoog.voegAntwoordToe(nsModaal::Ja, true);
    venster.menuBestandSluitenClick();
    EXPECT_EQ(venster.stamboom(), nullptr);
    EXPECT_EQ(teksten(), QStringList{"Veiligheidskopie maken?"});
    const QStringList namen = kopieen();
    EXPECT_EQ(namen.size(), 8);  // seven of the tree, the new one among them, and the other tree's
    EXPECT_TRUE(namen.contains("familie_oud_1.kwx"));
    EXPECT_FALSE(namen.contains("familie_202001001200.kwx"));
    QString nieuw;
    for (const QString &n : namen)
        if (!n.startsWith("familie_2020") && n != "familie_oud_1.kwx")
            nieuw = n;
    ASSERT_FALSE(nieuw.isEmpty());
    EXPECT_TRUE(QRegularExpression("^familie_\\d{12}\\.kwx$").match(nieuw).hasMatch()) << nieuw.toStdString();
    ClsZipLezer lezer(map.pad("Kopieen/" + nieuw));
    ASSERT_EQ(lezer.items().size(), 2);
    EXPECT_EQ(lezer.items()[0].naam, "familie.kwst");
    EXPECT_EQ(lezer.items()[1].naam, "familie.log");
    EXPECT_TRUE(heeftLogregel("Handmatige veiligheidskopie maken gereed"));
    // Asked as question 2, whose answer can be remembered.
    EXPECT_EQ(dialoog.getoond()[0].nummer, 2);
}

TEST_F(Veiligheidskopie, OntbrekendeMapMeldtEnSluitTochAf) {
    nsKwendelFolder::instellingVeiligheidskopieen = map.pad("Weg");
    venster.openStamboom(maakBoom("familie.kwst"), false);
    ASSERT_TRUE(venster.bewaarStamboom());
    dialoog.voegAntwoordToe(nsModaal::Ja);
    venster.menuBestandSluitenClick();
    EXPECT_EQ(venster.stamboom(), nullptr);
    ASSERT_EQ(teksten().size(), 2);
    EXPECT_TRUE(teksten()[1].startsWith("Kan geen veiligheidskopie maken. De ingestelde map"));
}

// A newcomer's first close: the standard folder does not exist yet and is made for the backup.
TEST_F(Veiligheidskopie, EersteKopieMaaktDeStandaardmap) {
    nsKwendelFolder::instellingVeiligheidskopieen.clear();
    const QString standaard = nsKwendelFolder::veiligheidskopieenmap();
    ASSERT_TRUE(standaard.startsWith(nsKwendelFolder::basismap()));
    QDir(standaard).removeRecursively();
    venster.openStamboom(maakBoom("familie.kwst"), false);
    ASSERT_TRUE(venster.bewaarStamboom());
    dialoog.voegAntwoordToe(nsModaal::Ja);
    venster.menuBestandSluitenClick();
    EXPECT_EQ(teksten(), QStringList{"Veiligheidskopie maken?"});
    const QStringList gemaakt = QDir(standaard).entryList({"familie_*.kwx"}, QDir::Files);
    EXPECT_EQ(gemaakt.size(), 1) << log.regels().join('|').toStdString();
    QDir(standaard).removeRecursively();
}

TEST_F(Veiligheidskopie, HandmatigEnTerugzettenOnderAndereNaam) {
    const QString pad = maakBoom("familie.kwst");
    venster.openStamboom(pad, false);
    ASSERT_NE(venster.stamboom(), nullptr);
    const QString archief = map.pad("Kopieen/hand.kwx");
    bestanden.antwoorden = {archief};
    venster.findChild<QAction *>("ActBestandVeiligheidskopie")->trigger();
    wachtOpDialoog(archief);
    ASSERT_EQ(bestanden.gevraagd.size(), 1);
    EXPECT_EQ(bestanden.gevraagd[0].filter, "Veiligheidskopie stamboom (*.kwx)|*.kwx");
    EXPECT_EQ(bestanden.gevraagd[0].bestandsnaam, "familie");
    ASSERT_TRUE(QFile::exists(archief)) << teksten().join('|').toStdString() << log.regels().join('|').toStdString();
    EXPECT_EQ(venster.findChild<QAction *>("ActBestandVeiligheidskopie")->shortcut(), QKeySequence("Ctrl+B"));

    // Restored under another name while a file of the inner name stays as it was.
    const QString doel = map.pad("Terug/anders.kwst");
    QDir().mkpath(map.pad("Terug"));
    QFile binnen(map.pad("Terug/familie.kwst"));
    ASSERT_TRUE(binnen.open(QIODevice::WriteOnly));
    binnen.write("ander bestand");
    binnen.close();
    bijTonen<TDlgNieuwBestand>(&venster, [&](TDlgNieuwBestand &d) {
        d.edtStamboom->setText(doel);
        d.chkMateriaal->setChecked(false);
        d.Button1->click();
    });
    venster.openStamboom(archief, false);
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_EQ(venster.stamboom()->stamboompad, doel);
    EXPECT_EQ(venster.stamboom()->personenlijst.aantal(), 2u);
    QFile terug(map.pad("Terug/familie.kwst"));
    ASSERT_TRUE(terug.open(QIODevice::ReadOnly));
    EXPECT_EQ(terug.readAll(), "ander bestand");
    EXPECT_TRUE(QFile::exists(map.pad("Terug/anders.log")));
}

// A backup made with Ctrl+B goes back over the open tree it came from: the dialog proposes the tree's
// own file, the tree is closed (its save question answered) and the backup is opened in its place.
// A tree that another session holds is refused, and the dialog stays open for another path.
TEST_F(Veiligheidskopie, TerugzettenOverDeOpenStamboom) {
    // The other session first: a child started while a tree is open would hold that tree's lock too.
    const QString elders = map.pad("Elders.kwst");
    ASSERT_TRUE(QDir().mkpath(nsBestand::werkmap(elders)));
    ClsSlothoudendKind andereSessie(nsBestand::slotbestand(nsBestand::werkmap(elders)));
    ASSERT_TRUE(andereSessie.houdtSlot());
    QDir().mkpath(nsKwendelFolder::stambomenmap());
    const QString pad = nsKwendelFolder::stambomenmap() + "familie.kwst";
    QFile::remove(pad);
    ASSERT_TRUE(QFile::copy(maakBoom("familie.kwst"), pad));
    venster.openStamboom(pad, false);
    ASSERT_NE(venster.stamboom(), nullptr);
    wachtOpAdviesrun();
    const QString archief = map.pad("Kopieen/familie.kwx");
    bestanden.antwoorden = {archief};
    venster.findChild<QAction *>("ActBestandVeiligheidskopie")->trigger();
    wachtOpDialoog(archief);
    ASSERT_TRUE(QFile::exists(archief));
    model.zetVeldwaarde("_SURN", "Anders"); // Bert, changed after the backup
    ASSERT_EQ(achternaam(bert), "Anders");
    ASSERT_TRUE(venster.stamboom()->isGewijzigd());

    QString voorgesteld;
    bool bleefOpen = false;
    dialoog.voegAntwoordToe(nsModaal::Ja);  // "… bestaat al. Wilt u het vervangen?"
    dialoog.voegAntwoordToe(nsModaal::Nee); // "Wijzigingen opslaan?"
    bijTonen<TDlgNieuwBestand>(&venster, [&](TDlgNieuwBestand &d) {
        voorgesteld = d.edtStamboom->text();
        d.chkMateriaal->setChecked(false);
        d.edtStamboom->setText(elders);
        d.Button1->click();
        QTimer::singleShot(50, &d, [&] {
            bleefOpen = d.isVisible();
            d.edtStamboom->setText(voorgesteld);
            d.Button1->click();
        });
    });
    venster.openStamboom(archief, false);
    EXPECT_EQ(voorgesteld, pad);
    EXPECT_TRUE(bleefOpen);
    const QStringList getoond = teksten();
    ASSERT_GE(getoond.size(), 3) << getoond.join('|').toStdString();
    EXPECT_EQ(getoond[getoond.size() - 3], "Het bestand " + elders + " is al in een andere Kwendel-sessie geopend");
    EXPECT_EQ(getoond[getoond.size() - 2], pad + " bestaat al.\r\n\r\nWilt u het vervangen?");
    EXPECT_EQ(getoond.last(), "Bestand " + pad + " is aangepast.\r\n\r\nWijzigingen opslaan?");
    EXPECT_EQ(dialoog.resterend(), 0);
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_TRUE(venster.stamboom()->isOpen);
    EXPECT_EQ(venster.stamboom()->stamboompad, pad);
    EXPECT_EQ(achternaam(bert), "Bakker") << "the backup's tree, not the changed one";
    EXPECT_EQ(venster.stamboom()->personenlijst.aantal(), 2u);
    EXPECT_FALSE(QFile::exists(elders)) << "nothing written where the other session is";
}

// An archive without a tree: the restore says why, the file at the chosen path stays as it was and
// no tree is opened in its place.
TEST_F(Veiligheidskopie, TerugzettenZonderStamboomOpentNiets) {
    const QString archief = map.pad("Kopieen/leeg.kwx");
    QFile log(map.pad("familie.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("alleen een log");
    log.close();
    {
        ClsZipArchief zip(archief);
        zip.voegBestandToe(map.pad("familie.log"), "familie.log");
        ASSERT_TRUE(zip.sluit());
    }
    const QString doel = map.pad("Terug/gekozen.kwst");
    QDir().mkpath(map.pad("Terug"));
    QFile oud(doel);
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("de oude boom");
    oud.close();
    dialoog.voegAntwoordToe(nsModaal::Ja);  // "… bestaat al. Wilt u het vervangen?"
    bijTonen<TDlgNieuwBestand>(&venster, [&](TDlgNieuwBestand &d) {
        d.edtStamboom->setText(doel);
        d.chkMateriaal->setChecked(false);
        d.Button1->click();
    });
    venster.openStamboom(archief, false);
    EXPECT_EQ(venster.stamboom(), nullptr);
    EXPECT_TRUE(teksten().contains("De stamboom is niet teruggezet (de veiligheidskopie bevat geen stamboom)."))
        << teksten().join('|').toStdString();
    QFile terug(doel);
    ASSERT_TRUE(terug.open(QIODevice::ReadOnly));
    EXPECT_EQ(terug.readAll(), "de oude boom");
}

namespace {
// A tree with a link to a person that is gone, and a picture whose stored kind is wrong: the check
// and repair removes the one and rewrites the other.
QString boomMetFouten(ClsTestStamboom &boom, const std::function<QString(ClsTestStamboom &)> &bewaar) {
    const quint32 a = boom.persoon("Anna", "Jansen");
    ClsKoppelingRecord k;
    k.persoon = a;
    k.anderePersoon = 99;
    k.KoppelingRol = 1;
    boom.koppeling(k);
    ClsMateriaalRecord m;
    m.id = m.pad = ClsTestStamboom::tekst(boom.db.materiaalteksten, QStringLiteral("a.jpg"));
    m.soort = 4;
    boom.db.voegMateriaalToe(a, 1, m, ClsMateriaalJoinRecord(), false);
    return bewaar(boom);
}

class VeiligheidskopieMetReparatie : public Veiligheidskopie {
protected:
    VeiligheidskopieMetReparatie() {
        B::Reindex = true;
        oudeMap = nsEigenschappen::materiaalmap;
    }
    ~VeiligheidskopieMetReparatie() override {
        B::Reindex = false;
        nsEigenschappen::materiaalmap = oudeMap;
    }
    QString maak() {
        QDir().mkpath(map.pad("Media"));
        nsEigenschappen::materiaalmap = map.pad("Media");
        ClsTestStamboom boom(directeModus);
        return boomMetFouten(boom, [&](ClsTestStamboom &b) { return bewaarAls(b, 1, "familie.kwst"); });
    }
    void wachtOpReparatie() {
        nsWachten::tot([&] { return !venster.herstelDialoog; });
    }
    QString oudeMap;
};
} // namespace

TEST_F(VeiligheidskopieMetReparatie, DeKopieVolgtOpDeReparatie) {
    venster.openStamboom(maak(), false);
    ASSERT_NE(venster.stamboom(), nullptr);
    const QString archief = map.pad("Kopieen/na_reparatie.kwx");
    bestanden.antwoorden = {archief};
    venster.findChild<QAction *>("ActBestandVeiligheidskopie")->trigger();
    ASSERT_TRUE(venster.herstelDialoog);
    EXPECT_FALSE(QFile::exists(archief)); // not before the repair has ended
    wachtOpReparatie();
    wachtOpDialoog(archief);
    ASSERT_TRUE(QFile::exists(archief)) << teksten().join('|').toStdString();
    EXPECT_TRUE(log.regels().contains("Bestandscontrole en -reparatie uitvoeren"));
    // The repair ran first: the orphaned link went and the picture's kind was rewritten.
    EXPECT_EQ(venster.stamboom()->koppelingen.aantal(), 0u);
    EXPECT_EQ(venster.stamboom()->materiaallijst[0]->soort, 0);
}

TEST_F(VeiligheidskopieMetReparatie, NaEenReparatiefoutGeenKopie) {
    venster.openStamboom(maak(), false);
    ASSERT_NE(venster.stamboom(), nullptr);
    const QString archief = map.pad("Kopieen/na_fout.kwx");
    bestanden.antwoorden = {archief};
    {
        ClsFoutBestandssysteem fs;
        fs.faalSchrijvenNa(QFileInfo(venster.stamboom()->materialen.bestandsnaam).fileName(), 0);
        venster.findChild<QAction *>("ActBestandVeiligheidskopie")->trigger();
        wachtOpReparatie();
    }
    QApplication::processEvents();
    EXPECT_EQ(teksten().filter("Tijdens de bestandscontrole en -reparatie is de volgende fout opgetreden:").size(), 1)
        << teksten().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(archief));
    for (QWidget *w : QApplication::allWidgets())
        EXPECT_FALSE(qobject_cast<TDlgVeiligheidskopie *>(w));
}
