// The main window on real trees: a tree file made through the program, a recording display, a
// stand-in for the current person's setters, and scripted boxes and file dialogs.
#pragma once

#include "mainwindow/TFrmPersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "maintenance/ClsThreadBestandherstel.h"
#include "mainwindow/core/nsRecenteBestanden.h"
#include "mainwindow/core/nsVeldsoort.h"
#include "settings/nsProgrammastatus.h"
#include "support/ClsGescripteBestandsdialoog.h"
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"
#include "support/QStringAfdruk.h"
#include "support/Wachten.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

// Records the display calls; VeldEnter remembers the field as the person window will.
class WeergaveOpnemer : public IPersoonWeergave {
public:
    explicit WeergaveOpnemer(TFrmPersoon &venster) : m_venster(venster) {}
    void bouwVensterOp(bool herbereken, qint32 wachtrij, bool zoek) override {
        oproepen << QStringLiteral("bouwVensterOp %1 %2 %3").arg(int(herbereken)).arg(wachtrij).arg(int(zoek));
    }
    void werkMenuStatusBij() override { oproepen << QStringLiteral("werkMenuStatusBij"); }
    void werkIndelingBij() override { oproepen << QStringLiteral("werkIndelingBij"); }
    void kiesFeitenrij(qint32 rij) override { oproepen << QStringLiteral("kiesFeitenrij %1").arg(rij); }
    void VeldEnter(QObject *besturing) override {
        if (!besturing || nsVeldsoort::van(besturing).isNull())
            return;
        m_venster.onthoudenVeld = {besturing->objectName(), besturing->property("text").toString(), 0, false};
    }
    QStringList oproepen;

private:
    TFrmPersoon &m_venster;
};

// Stores _SURN of the current person into the open tree; records every other call.
class AchternaamModel : public IVeldModel {
public:
    void zetVeldwaarde(const QString &tag, const QString &tekst) override {
        oproepen << tag + ' ' + tekst;
        ClsDatabase *db = actieveDatabase.load();
        if (tag != u"_SURN" || !db || !huidigPersoonModel)
            return;
        const ClsPersoon oud = *db->personenlijst.zoekOpId(huidigPersoonModel->persoonId);
        ClsPersoon nieuw = oud;
        nieuw.record.achternaam = db->achternamen.schrijfTekstrecord(tekst, true);
        db->schrijfPersoon(oud, nieuw, true);
    }
    void zetKeuzewaarde(const QString &tag, qint32 w) override { oproepen << tag + ' ' + QString::number(w); }
    bool zetEigenschap(const QString &tag, qint32 s) override {
        oproepen << tag + ' ' + QString::number(s);
        return s != 0;
    }
    QStringList oproepen;
};

class Hoofdvenster : public ::testing::Test {
protected:
    Hoofdvenster() {
        nsProgrammaSettings::Path::FileHistory = {};
        nsProgrammaSettings::Path::FileOpen.clear();
        // The program's own clean-up thresholds: with zero, the advice run at opening would advise
        // over a single changed slot, depending on whether it ends before or after the test's edits.
        nsProgrammaSettings::Main::PackFactor = 10;
        nsProgrammaSettings::Main::PackMinimum = 10;
        venster.zetWeergave(&weergave);
        venster.zetVeldModel(&model);
    }
    ~Hoofdvenster() override {
        if (venster.stamboom())
            venster.sluitStamboom(true);
        programmaSluit = false;
        nsKwendel::programmaStartOp = false;
    }

    // A packed tree at `naam` in the test folder: Anna Jansen and Bert Bakker, the header naming
    // Bert when `kopIsBert`, a person that is gone otherwise. Returns its path.
    QString maakBoom(const QString &naam, bool kopIsBert = true, bool metPersonen = true) {
        QString pad;
        {
            ClsTestStamboom boom(directeModus);
            if (metPersonen) {
                anna = boom.persoon("Anna", "Jansen");
                bert = boom.persoon("Bert", "Bakker");
            }
            pad = bewaarAls(boom, kopIsBert ? bert : 99, naam);
        }
        return pad;
    }
    // The tree packed with `huidige` in its header and copied to `naam` in the test folder.
    QString bewaarAls(ClsTestStamboom &boom, quint32 huidige, const QString &naam) {
        boom.db.kopregel().zetHuidigePersoon(huidige);
        EXPECT_TRUE(boom.db.bewaar());
        EXPECT_TRUE(boom.db.schrijfKopregel());
        const QString pad = map.pad(naam);
        EXPECT_TRUE(QFile::copy(boom.db.stamboompad, pad));
        return pad;
    }
    // The open's advice run starts at a later turn of the event loop (after the window's first
    // paint): the loop turns until it has started, then the run is waited for.
    void wachtOpAdviesrun() {
        EXPECT_TRUE(nsWachten::tot([&] { return !venster.adviesrunWacht(); })) << "the advice run never started";
        if (venster.bestandherstelThread)
            venster.bestandherstelThread->WaitFor();
    }
    QStringList teksten() const {
        QStringList t;
        for (const ClsVraagopdracht &o : dialoog.getoond())
            t << o.tekst;
        return t;
    }
    QString achternaam(quint32 id) const {
        ClsDatabase *db = venster.stamboom();
        return db->achternamen.geefTekst(db->personenlijst.zoekOpId(id)->record.achternaam);
    }
    bool heeftLogregel(const QString &regel) const {
        for (const QString &r : log.regels())
            if (r.endsWith(regel))
                return true;
        return false;
    }

    TijdelijkeMap map;
    ClsGescripteVraagDialoog dialoog;
    ClsGescripteBestandsdialoog bestanden;
    LogOpvanger log;
    TFrmPersoon venster;
    WeergaveOpnemer weergave{venster};
    AchternaamModel model;
    quint32 anna = 0, bert = 0;
};
