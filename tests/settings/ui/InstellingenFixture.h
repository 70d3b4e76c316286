// The settings dialog under test: default preferences in a fresh profile, scripted message boxes,
// colour, folder and file choosers, keys and desktop, and helpers that find controls by name.
#pragma once

#include "foundation/ClsGescripteVraagDialoog.h"
#include "settings/ui/TDlgInstellingen.h"
#include "support/ClsGescripteBestandsdialoog.h"
#include "support/ClsGescripteKleurkiezer.h"
#include "support/TijdelijkeMap.h"

#include <QLineEdit>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

class InstellingenFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T> T *vind(const QString &naam) const {
        T *gevonden = dialoog->findChild<T *>(naam);
        EXPECT_NE(gevonden, nullptr) << naam.toStdString();
        return gevonden;
    }
    // Fills the dialog and shows it (not modally), as an opener does.
    void toon();
    // Clicks a check box (or radio button) as the user does, with the keys given held.
    void klik(const QString &naam, bool shift = false);
    QString tekst(const QString &naam) const;
    void zetTekst(const QString &naam, const QString &tekst);
    // The texts of the boxes shown since the start of the test.
    QStringList getoond() const;

    TijdelijkeMap map;
    ClsGescripteVraagDialoog vragen;
    ClsGescripteBestandsdialoog bestanden;
    bool shift = false;
    bool ctrl = false;
    bool ontwikkelaar = false;
    QList<QUrl> geopend;
    ClsGescripteKleurkiezer kleuren;
    QList<QString> mapantwoorden; // empty: cancelled
    QStringList gevraagdeMappen;
    std::unique_ptr<TDlgInstellingen> dialoog;
};
