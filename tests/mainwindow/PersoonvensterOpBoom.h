// The real person display in the main window on a small tree (Anna and Bert, Bert current), with
// the refresh and fact-row hooks of the program start and the facts page as the remembered page.
#pragma once

#include "HoofdvensterFixture.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "genealogy/nsGenealogieHaken.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/nsFeitenTab.h"
#include "windows/ui/TDlgFeit.h"

#include <QApplication>
#include <QFile>
#include <functional>
#include <QTabWidget>
#include <QTimer>

class PersoonvensterOpBoom : public Hoofdvenster {
protected:
    // The display is made by `maak` (a subclass of the person display, for instance).
    explicit PersoonvensterOpBoom(
        const std::function<ClsPersoonvenster *(TFrmPersoon &)> &maak = [](TFrmPersoon &v) { return new ClsPersoonvenster(v); }) {
        nsFeitenTab::bewaarKolombreedtes({95, 85, 100, 100, 200});
        persoonweergave = maak(venster);
        venster.zetWeergave(persoonweergave);
        venster.zetVeldModel(&echtModel);
        nsProgrammaSettings::MainScreen::TabCurrent = 4;
        nsInstellingen::PreferencesScreen::ShowTabFact = true;
        // The fact commands refresh the main window through the hook the program start installs.
        nsGenealogieHaken::verversHoofdvenster = [this](bool herberekenen, qint32 code, bool selecteer) {
            venster.ververs(herberekenen, code, selecteer);
        };
        nsGenealogieHaken::pasFeitenRijhoogtesAan = [this] { venster.pasFeitenRijhoogtesAan(); };
    }
    ~PersoonvensterOpBoom() override {
        nsProgrammaSettings::MainScreen::TabCurrent = 0;
        nsInstellingen::PreferencesScreen::ShowTabFact = false;
        nsGenealogieHaken::verversHoofdvenster = nullptr;
        nsGenealogieHaken::pasFeitenRijhoogtesAan = nullptr;
        nsPersoonvenster::toonTestinformatie = false;
    }
    // Opens the tree in the shown window, on the facts page.
    void open() {
        venster.openStamboom(maakBoom("Personen.kwst"), false);
        ASSERT_NE(huidigPersoonModel, nullptr);
        venster.show();
        venster.PageMain->setCurrentIndex(4);
        QApplication::processEvents();
    }
    // Opens a tree of Anna and Bert with what `vul` adds, Bert current, in the shown window.
    void openBoom(const std::function<void(ClsTestStamboom &boom)> &vul) {
        QString pad;
        {
            ClsTestStamboom boom(directeModus);
            anna = boom.persoon("Anna", "Jansen");
            bert = boom.persoon("Bert", "Bakker");
            vul(boom);
            boom.db.kopregel().zetHuidigePersoon(bert);
            ASSERT_TRUE(boom.db.bewaar());
            ASSERT_TRUE(boom.db.schrijfKopregel());
            pad = map.pad(QStringLiteral("Boom.kwst"));
            ASSERT_TRUE(QFile::copy(boom.db.stamboompad, pad));
        }
        venster.openStamboom(pad, false);
        ASSERT_NE(huidigPersoonModel, nullptr);
        venster.show();
        QApplication::processEvents();
    }
    // Answers the fact dialog once it shows: an occupation with that text, then OK.
    static void antwoordBeroep(const QString &beroep) {
        QTimer::singleShot(0, [beroep] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<TDlgFeit *>(w); d && d->isVisible()) {
                    d->CmbSoort->setCurrentIndex(1);
                    d->EdtReligie->setText(beroep);
                    d->ButOK->click();
                }
        });
    }
    template <typename T = QAction> T *object(const char *naam) {
        T *o = venster.findChild<T *>(QString::fromLatin1(naam));
        EXPECT_NE(o, nullptr) << naam;
        return o;
    }

    ClsHuidigePersoonVeldModel echtModel;
    ClsPersoonvenster *persoonweergave = nullptr;
};
