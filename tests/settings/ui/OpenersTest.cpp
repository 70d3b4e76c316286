// The openers of the settings dialog: the main window's kept dialog and the privacy question's.
#include "InstellingenFixture.h"

#include "foundation/nsKwendel.h"
#include "foundation/ui/nsInstellingenHaak.h"
#include "settings/nsInstellingen.h"
#include "settings/ui/nsInstellingenVenster.h"

#include <QFile>
#include <QTimer>

namespace {
using Openers = InstellingenFixture;

// Answers the next settings dialog below `eigenaar` with the button.
void beantwoord(QWidget &eigenaar, bool ok) {
    // Has to be called before the opener, which blocks while its dialog is open; the timer then
    // fires inside that dialog's loop. It fires once, so each opening needs its own call. The
    // isModaal test passes over a kept dialog that is not running.
    QTimer::singleShot(0, &eigenaar, [&eigenaar, ok] {
        for (TDlgInstellingen *d : eigenaar.findChildren<TDlgInstellingen *>())
            if (d->isModaal())
                (ok ? d->ButOK : d->ButCancel)->click();
    });
}

TEST_F(Openers, TheMainWindowKeepsOneDialogAndSavesAfterOK) {
    QWidget hoofdvenster;
    beantwoord(hoofdvenster, false);
    // Cancel gives false and writes no profile, yet the dialog object stays alive for the next
    // opening.
    EXPECT_FALSE(nsInstellingenVenster::toonVanHoofdvenster(&hoofdvenster, 9));
    TDlgInstellingen *bewaard = nsInstellingenVenster::bewaardVenster();
    ASSERT_NE(bewaard, nullptr);
    EXPECT_EQ(nsKwendel::openVensters.zoek(21), bewaard);
    EXPECT_EQ(bewaard->actievePagina(), 9);
    EXPECT_FALSE(QFile::exists(nsInstellingen::profielbestand()));

    beantwoord(hoofdvenster, true);
    // No page is given this time, so the kept dialog has to come back at page 9, and OK now writes
    // the file.
    EXPECT_TRUE(nsInstellingenVenster::toonVanHoofdvenster(&hoofdvenster));
    EXPECT_EQ(nsInstellingenVenster::bewaardVenster(), bewaard);
    EXPECT_EQ(bewaard->actievePagina(), 9); // the page the user left
    EXPECT_TRUE(QFile::exists(nsInstellingen::profielbestand()));
}

TEST_F(Openers, ThePrivacyQuestionOpensTheDialogOfItsOwnWithoutSaving) {
    // Emptied first, so that the check after installeer proves that this call set the hook.
    nsInstellingenHaak::toonInstellingen = nullptr;
    nsInstellingenVenster::installeer();
    ASSERT_TRUE(nsInstellingenHaak::toonInstellingen);
    QWidget vraag;
    beantwoord(vraag, true);
    EXPECT_TRUE(nsInstellingenHaak::toonInstellingen(&vraag, 8));
    // The page number has changed in memory while the profile file stays absent: unlike the main
    // window's opener, this one reports OK without writing.
    EXPECT_EQ(nsInstellingen::PreferencesMain::Tab, 8);
    EXPECT_TRUE(vraag.findChildren<TDlgInstellingen *>().isEmpty()); // freed after its use
    EXPECT_FALSE(QFile::exists(nsInstellingen::profielbestand()));
    nsInstellingenHaak::toonInstellingen = nullptr;
}
} // namespace
