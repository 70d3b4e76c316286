// The program's main routine: the crash reporter against the edition, the exit codes, the developer
// switch and an exception from the main window's start routine.
#include "ClsTestStart.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVersie.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsWebadressen.h"
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/core/nsStartbeslissing.h"
#include "platform/ClsRegister.h"
#include "settings/nsInstellingen.h"
#include "support/QStringAfdruk.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {
class Hoofdroutine : public ::testing::Test {
protected:
    Hoofdroutine() {
        nsProgrammastart::omgeving().toonMelding = [this](const QString &tekst) { meldingen << tekst; };
    }
    ~Hoofdroutine() override { nsProgrammastart::stop(); }
    // The exit code with the reporter on or off; `lus` stands for the event loop.
    int start(bool rapporteur, const std::optional<QString> &regel = std::nullopt) {
        nsProgrammastart::omgeving().rapporteurAan = [rapporteur] { return rapporteur; };
        return nsProgrammastart::hoofdroutine(regel, [this] {
            ++lussen;
            venstersInDeLus = FrmPersoon != nullptr;
            ontwikkelaar = nsInstellingen::isOntwikkelaarsmodus && nsInstellingen::isOntwikkelaarsmodus();
        });
    }
    ClsTestStart teststart;
    ClsGescripteVraagDialoog dialoog;
    QStringList meldingen;
    int lussen = 0;
    bool venstersInDeLus = false;
    bool ontwikkelaar = false;
};
} // namespace

TEST_F(Hoofdroutine, DeRapporteurPastBijDeEditieOfDeStartStopt) {
    const bool test = ClsVersie::vanProgramma().isTestversie() && ClsVersie::vanProgramma().release == 0;
    // The reporter the edition needs: the program runs its loop and ends with 0.
    EXPECT_EQ(start(test), 0);
    EXPECT_EQ(lussen, 1);
    EXPECT_TRUE(venstersInDeLus);
    EXPECT_TRUE(meldingen.isEmpty());
    EXPECT_EQ(QThread::currentThread()->objectName(), "Kwendel - main");
    EXPECT_FALSE(ontwikkelaar);

    // The other state: the plain message, -1, and no window was made.
    EXPECT_EQ(start(!test), -1);
    EXPECT_EQ(lussen, 1);
    EXPECT_EQ(meldingen, QStringList{test ? "madExcept is niet geactiveerd." : "madExcept is geactiveerd."});
    EXPECT_EQ(FrmPersoon, nullptr);
    for (const ClsVraagopdracht &o : dialoog.getoond())
        ADD_FAILURE() << o.tekst.toStdString();
}

TEST_F(Hoofdroutine, DeOntwikkelaarsschakelaarInDeOpdrachtregel) {
    const bool test = ClsVersie::vanProgramma().isTestversie() && ClsVersie::vanProgramma().release == 0;
    EXPECT_EQ(start(test, "stamboom=\"/geen" + nsStartbeslissing::ontwikkelaarsschakelaar() + "/x.kwst\""), 0);
    EXPECT_TRUE(ontwikkelaar);
}

TEST_F(Hoofdroutine, EenUitzonderingInDeStartroutineWordtGetoond) {
    // The registry store cannot be written: the browser-emulation value raises an error.
    QFile::remove(ClsRegister::opslagpad());
    ASSERT_TRUE(QDir().mkpath(ClsRegister::opslagpad()));
    const bool test = ClsVersie::vanProgramma().isTestversie() && ClsVersie::vanProgramma().release == 0;
    EXPECT_EQ(start(test), 0);
    EXPECT_EQ(lussen, 0);
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].soort, 2);
    EXPECT_FALSE(dialoog.getoond()[0].tekst.isEmpty());
    QDir().rmdir(ClsRegister::opslagpad());
}
