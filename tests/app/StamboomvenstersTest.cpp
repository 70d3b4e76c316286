// The whole program with every tool window that shows the tree open: closing the tree takes the
// windows with it, and ending the program after that (and after a second start that brings the
// remembered windows back) leaves nothing that reaches a freed tree; the sanitizer build reports
// any touch.
#include "ClsTestStart.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "mainwindow/TFrmPersoon.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/ClsTestStamboom.h"
#include "support/TijdelijkeMap.h"
#include "windows/ui/ClsPersonenlijsten.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// The command that shows each tool window of the tree's data, with the window's kind.
struct Venstercommando {
    const char *actie;
    eVenstersoort soort;
};
constexpr Venstercommando venstercommandos[] = {
    {"MenuExtraNotities", eVenstersoort::Aantekening},      {"ActVensterGroep", eVenstersoort::Groep},
    {"ActVensterPersonenlijst", eVenstersoort::Personenlijst}, {"ActVensterMateriaal", eVenstersoort::Materiaal},
    {"ActVensterVerwantschap", eVenstersoort::Verwantschap}, {"Plaats1", eVenstersoort::Onderhoud},
    {"MitDebugvenster", eVenstersoort::SjabloonDebugger},   {"ActVensterRapporten", eVenstersoort::Rapporten},
    {"ActVensterKalender", eVenstersoort::Kalender},
};

class Stamboomvensters : public ::testing::Test {
protected:
    Stamboomvensters() {
        ClsTestStamboom boom(directeModus);
        const quint32 anna = boom.persoon("Anna", "Jansen");
        const quint32 bert = boom.persoon("Bert", "Bakker");
        boom.ouderEnKind(anna, bert);
        boom.db.kopregel().zetHuidigePersoon(bert);
        EXPECT_TRUE(boom.db.bewaar());
        EXPECT_TRUE(boom.db.schrijfKopregel());
        pad = map.pad(QStringLiteral("Familie.kwst"));
        EXPECT_TRUE(QFile::copy(boom.db.stamboompad, pad));
    }
    ~Stamboomvensters() override { nsProgrammastart::stop(); }

    // Runs the program on the tree; `inDeLus` runs once the event loop is going and must end it.
    // The exit code of the event loop (1 when it hung).
    int draai(const std::function<void()> &inDeLus) {
        int uitkomst = -1;
        const int code = nsProgrammastart::hoofdroutine("stamboom=\"" + pad + "\"", [&] {
            // No backup question on the way out: the close asks at most whether to save.
            nsInstellingen::PreferencesBackup::BackupOnExit = false;
            for (int i = 0; i < 6; ++i)
                dialoog.voegAntwoordToe(6);
            FrmPersoon->show();
            QTimer::singleShot(0, inDeLus);
            // With the main window, so that it never fires into a later start.
            QTimer::singleShot(20000, FrmPersoon, [] { QApplication::exit(1); });
            uitkomst = QApplication::exec();
        });
        EXPECT_EQ(code, 0);
        return uitkomst;
    }
    // Shows every tool window through its command; the windows as the open-window list holds them.
    std::vector<QPointer<QObject>> toonVensters() {
        // The media window opens only on media or a media folder: the tree's folder, as the
        // main window's refresh finds it.
        nsEigenschappen::materiaalmap = QFileInfo(pad).absolutePath();
        FrmPersoon->ververs(false, 0, false);
        std::vector<QPointer<QObject>> vensters;
        for (const Venstercommando &c : venstercommandos) {
            auto *actie = FrmPersoon->findChild<QAction *>(QString::fromLatin1(c.actie));
            EXPECT_NE(actie, nullptr) << c.actie;
            if (actie)
                actie->trigger();
            auto *venster = qobject_cast<QWidget *>(nsKwendel::openVensters.zoek(qint32(c.soort)));
            EXPECT_TRUE(venster && venster->isVisible()) << c.actie;
            vensters.emplace_back(venster);
        }
        return vensters;
    }
    static void afsluiten() { FrmPersoon->findChild<QAction *>(QStringLiteral("ActBestandAfsluiten"))->trigger(); }
    static void verwachtWeg(const std::vector<QPointer<QObject>> &vensters) {
        for (size_t i = 0; i < vensters.size(); ++i)
            EXPECT_TRUE(vensters[i].isNull()) << venstercommandos[i].actie;
        EXPECT_TRUE(nsKwendel::openVensters.alle().isEmpty());
    }

    ClsTestStart start;
    ClsGescripteVraagDialoog dialoog;
    TijdelijkeMap map;
    QString pad;
};
} // namespace

TEST_F(Stamboomvensters, SluitenNeemtDeVenstersMeeEnHetProgrammaEindigtSchoon) {
    struct Einde {
        const char *naam;
        const char *actie; // closes the tree; the program goes on unless it is "Afsluiten"
    };
    for (const Einde &einde : {Einde{"Sluiten", "menuBestandSluiten"}, Einde{"Afsluiten", "ActBestandAfsluiten"}}) {
        SCOPED_TRACE(einde.naam);
        std::vector<QPointer<QObject>> vensters;
        size_t lijstenVoor = 0;
        EXPECT_EQ(draai([&] {
                      lijstenVoor = ClsPersonenlijsten::alle().size();
                      vensters = toonVensters();
                      FrmPersoon->findChild<QAction *>(QString::fromLatin1(einde.actie))->trigger();
                      if (FrmPersoon && FrmPersoon->isVisible()) {
                          EXPECT_EQ(FrmPersoon->stamboom(), nullptr);
                          verwachtWeg(vensters);
                          // Every change of a list's layout walks the register of person lists:
                          // none of the closed tree's windows stays in it.
                          EXPECT_LE(ClsPersonenlijsten::alle().size(), lijstenVoor);
                          afsluiten();
                      }
                  }),
                  0);
        verwachtWeg(vensters);

        // The next start brings the remembered notes window back; ending it is as clean.
        bool aantekeningen = false;
        EXPECT_EQ(draai([&] {
                      aantekeningen = nsKwendel::openVensters.zoek(qint32(eVenstersoort::Aantekening)) != nullptr;
                      afsluiten();
                  }),
                  0);
        EXPECT_TRUE(aantekeningen);
    }
}

// A switch to another tree while every tool window is open: each remembered kind comes back, as a
// window of its own on the new tree.
TEST_F(Stamboomvensters, EenWisselHeropentElkOpenToolvensterOpDeNieuweStamboom) {
    QString tweede;
    {
        ClsTestStamboom boom(directeModus);
        boom.persoon("Cor", "de Vries");
        // A media folder, so that the media window can open on this tree too.
        nsEigenschappen::materiaalmap = map.pad(QString());
        EXPECT_TRUE(boom.db.bewaar());
        tweede = map.pad(QStringLiteral("Tweede.kwst"));
        EXPECT_TRUE(QFile::copy(boom.db.stamboompad, tweede));
    }
    EXPECT_EQ(draai([&] {
                  const std::vector<QPointer<QObject>> oude = toonVensters();
                  FrmPersoon->openStamboom(tweede, true);
                  ASSERT_NE(FrmPersoon->stamboom(), nullptr);
                  EXPECT_EQ(FrmPersoon->stamboom()->stamboompad, tweede);
                  for (size_t i = 0; i < oude.size(); ++i) {
                      const Venstercommando &c = venstercommandos[i];
                      // The template debugger is no window of the tree's data that a switch remembers.
                      if (c.soort == eVenstersoort::SjabloonDebugger)
                          continue;
                      EXPECT_TRUE(oude[i].isNull()) << c.actie << ": the old tree's window stayed";
                      auto *venster = qobject_cast<QWidget *>(nsKwendel::openVensters.zoek(qint32(c.soort)));
                      EXPECT_TRUE(venster && venster->isVisible()) << c.actie << " did not come back";
                  }
                  afsluiten();
              }),
              0);
}

// While another instance runs, each tool window that names the tree in its title does so as soon as
// it is shown, not only after the next round of the instance timer.
TEST_F(Stamboomvensters, EenTweedeExemplaarZietDeStamboomMeteenInDeTitels) {
    // The other instance: a lock file of its own, held (in the folder a first start makes, which a
    // test run on its own has not seen yet).
    ASSERT_TRUE(QDir().mkpath(nsKwendel::instantiemap()));
    const QByteArray ander = QFile::encodeName(nsKwendel::instantiemap() + "kwendel-999999.lock");
    const int fd = ::open(ander.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(draai([&] {
                  // Only the windows' own question can give them the addition now.
                  FrmPersoon->findChild<QTimer *>(QStringLiteral("TimerControleerAantalKwendelsessies"))->stop();
                  nsKwendel::titelToevoeging.clear();
                  const ClsDatabase &db = *FrmPersoon->stamboom();
                  const QString toevoeging = " - " + db.stamboomnaam + " (" + db.stamboommap + ")";
                  nsEigenschappen::materiaalmap = QFileInfo(pad).absolutePath();
                  FrmPersoon->ververs(false, 0, false);
                  const Venstercommando metTitel[] = {
                      {"MenuExtraNotities", eVenstersoort::Aantekening},
                      {"ActVensterGroep", eVenstersoort::Groep},
                      {"ActVensterPersonenlijst", eVenstersoort::Personenlijst},
                      {"ActVensterMateriaal", eVenstersoort::Materiaal},
                      {"ActVensterKalender", eVenstersoort::Kalender},
                  };
                  for (const Venstercommando &c : metTitel) {
                      FrmPersoon->findChild<QAction *>(QString::fromLatin1(c.actie))->trigger();
                      auto *venster = qobject_cast<QWidget *>(nsKwendel::openVensters.zoek(qint32(c.soort)));
                      if (!venster || !venster->isVisible()) {
                          ADD_FAILURE() << c.actie << " shows no window";
                          continue;
                      }
                      EXPECT_TRUE(venster->windowTitle().endsWith(toevoeging))
                          << c.actie << ": " << venster->windowTitle().toStdString();
                  }
                  afsluiten();
              }),
              0);
    ::close(fd);
    QFile::remove(QString::fromLocal8Bit(ander));
}
