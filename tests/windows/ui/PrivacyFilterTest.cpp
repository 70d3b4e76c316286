// The privacy-filter dialog: its limits, its answers and the settings that end it.
#include "foundation/ui/nsInstellingenHaak.h"
#include "windows/ui/TDlgPrivacyFilter.h"

#include "foundation/nsKwendel.h"
#include "settings/nsInstellingen.h"
#include "windows/nsPrivacyvraag.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The question is asked through nsPrivacyvraag, which reaches the dialog by way of the installed
// interface. The answer comes back in two ways: the return value, true for a cancelled question,
// and the privacy mode of the thread. Each test queues its click first, because the question
// blocks until it is answered.
class PrivacyFilterDialoog : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace nsInstellingen;
        PreferencesPrivacy::Active = true;
        // The three limits differ, so a label that shows the wrong one is noticed.
        PreferencesPrivacy::YearsAfterBirth = 100;
        PreferencesPrivacy::YearsAfterRelation = 75;
        PreferencesPrivacy::YearsAfterDeath = 0;
        IPrivacyDialoog::installeer(&dialoog);
        // None of the tests expects mode 5, so an answer that leaves the mode alone cannot pass
        // for one that sets it.
        nsKwendel::privacyModusPerThread.zetModus(5);
    }
    void TearDown() override {
        // The dialog is a member of the fixture, so the installed pointer has to go before the
        // dialog does.
        IPrivacyDialoog::installeer(nullptr);
        nsInstellingenHaak::toonInstellingen = nullptr;
    }
    // Answers the next showing with the button.
    void klikStraks(QPushButton *TDlgPrivacyFilter::*knop) {
        QTimer::singleShot(0, [this, knop] {
            EXPECT_TRUE(dialoog.isVisible());
            (dialoog.*knop)->click();
        });
    }
    TDlgPrivacyFilter dialoog;
};

} // namespace

TEST_F(PrivacyFilterDialoog, StandaardLabelsEnDeVraag) {
    klikStraks(&TDlgPrivacyFilter::BtnJa);
    // Yes lets the caller go on, hence false, and sets the mode to 0 whatever number was passed
    // along.
    EXPECT_FALSE(nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstRapport, 1));
    EXPECT_EQ(dialoog.Label54->text(), QStringLiteral("Publiceer een persoon:"));
    EXPECT_EQ(dialoog.LblGeboorte->text(), QStringLiteral("100 jaar na geboorte of"));
    EXPECT_EQ(dialoog.LblRelatie->text(), QStringLiteral("75 jaar na relatie of"));
    EXPECT_EQ(dialoog.LblOverlijden->text(), QStringLiteral("0 jaar na overlijden"));
    EXPECT_EQ(dialoog.Memo->toPlainText(), nsPrivacyvraag::tekstRapport);
    EXPECT_EQ(dialoog.windowTitle(), QStringLiteral("Privacyfilter"));
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 0);
    // No settings dialog installed: no button for it.
    EXPECT_FALSE(dialoog.ButInstellingen->isVisible());
}

TEST_F(PrivacyFilterDialoog, DeVraagKrijgtGeenFocusEnDusGeenCursor) {
    QWidget *focus = nullptr;
    // The focus has to be read while the dialog is up, so it is kept in a local and compared after
    // the dialog has closed.
    QTimer::singleShot(0, [this, &focus] {
        focus = dialoog.focusWidget();
        dialoog.BtnJa->click();
    });
    nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstRapport, 1);
    EXPECT_NE(focus, dialoog.Memo);
}

TEST_F(PrivacyFilterDialoog, NeeEnAnnuleer) {
    klikStraks(&TDlgPrivacyFilter::BtnNee);
    EXPECT_FALSE(nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstGedcom, 2));
    // No stores the number given with the question, here 2.
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
    klikStraks(&TDlgPrivacyFilter::BtnAnnuleer);
    // Cancel returns true and leaves the mode alone: it is still the 2 of the previous answer, not
    // the 1 passed here.
    EXPECT_TRUE(nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstRapport, 1));
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
}

TEST_F(PrivacyFilterDialoog, InstellingenDieHetFilterUitzettenEindigenAlsNee) {
    // Stands in for the settings dialog: it changes the settings at once and returns true. With
    // the filter switched off there is nothing left to ask, so the question ends by itself as if
    // No was clicked, with mode 1.
    nsInstellingenHaak::toonInstellingen = [](QWidget *, qint32 pagina) {
        EXPECT_EQ(pagina, TDlgPrivacyFilter::privacypagina);
        nsInstellingen::PreferencesPrivacy::YearsAfterBirth = 110;
        nsInstellingen::PreferencesPrivacy::Active = false;
        return true;
    };
    klikStraks(&TDlgPrivacyFilter::ButInstellingen);
    EXPECT_FALSE(nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstRapport, 1));
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 1);
    // The labels follow the new limit even though the dialog closes straight away.
    EXPECT_EQ(dialoog.LblGeboorte->text(), QStringLiteral("110 jaar na geboorte of"));
}

TEST_F(PrivacyFilterDialoog, GewijzigdeGrenzenVerschijnenVoorHetAntwoord) {
    // The filter stays active here, so after the settings the question must remain open with the
    // new limit on its label.
    nsInstellingenHaak::toonInstellingen = [](QWidget *, qint32 pagina) {
        EXPECT_EQ(pagina, TDlgPrivacyFilter::privacypagina);
        nsInstellingen::PreferencesPrivacy::YearsAfterDeath = 20;
        return true;
    };
    // Two clicks with checks in between are needed, so this test queues its own action instead of
    // using klikStraks.
    QTimer::singleShot(0, [this] {
        dialoog.ButInstellingen->click();
        EXPECT_TRUE(dialoog.isVisible());
        EXPECT_EQ(dialoog.LblOverlijden->text(), QStringLiteral("20 jaar na overlijden"));
        dialoog.BtnJa->click();
    });
    EXPECT_FALSE(nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstRapport, 1));
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 0);
}
