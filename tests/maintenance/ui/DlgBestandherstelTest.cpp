// The clean-up's progress window over a real run: its bars and caption, the completion call, Stop,
// and the tree reserved for the thread meanwhile.
#include "maintenance/ui/TDlgBestandherstel.h"

#include "settings/nsProgrammastatus.h"
#include "storage/AlleenLezenModus.h"
#include "support/ClsTestStamboom.h"
#include "support/Wachten.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Every test starts from thirty births of which the first four are deleted, so a clean-up has
// something to remove and should end at 30 - 4 = 26 records.
class DlgBestandherstel : public ::testing::Test {
protected:
    DlgBestandherstel() {
        nsProgrammaSettings::Main::PackFactor = 10;
        nsProgrammaSettings::Main::PackMinimum = 10;
        for (int i = 0; i < 30; ++i)
            t.geboorte(t.persoon(QStringLiteral("Jan%1").arg(i), QStringLiteral("Smit")));
        for (quint32 i = 0; i < 4; ++i)
            EXPECT_TRUE(t.db.geboortes.verwijderRecord(i, true));
    }
    // Read-only mode and the permitted thread are globals, so they are reset here even after a
    // failed assertion; left set, they would make the next test's own setup be refused.
    ~DlgBestandherstel() override {
        alleenLezenModus = false;
        toegestaneThreadId = 0;
    }
    template <typename F> static bool wachtTot(F klaar) { return nsWachten::tot(klaar); }
    ClsTestStamboom t;
};

TEST_F(DlgBestandherstel, EenVolledigeRunEindigtMetGereedEnEenAanroep) {
    qint32 aanroepen = 0;
    // Declared before the dialog is made because the callback reads it by reference. It turns null
    // once the dialog is deleted, which is what the wait below looks for.
    QPointer<TDlgBestandherstel> d;
    // Starts at true, so only the callback can make the check at the end pass.
    bool foutGezien = true;
    d = new TDlgBestandherstel(nullptr, t.db, false, TDlgBestandherstel::soortBestandherstel, [&] {
        ++aanroepen;
        foutGezien = d->fout;
        // As the main window does: the caption and bars are final when it is called.
        EXPECT_EQ(d->butStop->text(), "Gereed");
        EXPECT_TRUE(d->lblBestand->text().isEmpty());
        EXPECT_EQ(d->total->value(), d->total->maximum());
        d->close();
    });
    // The reservation begins in the constructor, before start().
    EXPECT_TRUE(alleenLezenModus);
    d->show();
    EXPECT_EQ(d->windowTitle(), "Bestand opschonen");
    d->start();
    ASSERT_TRUE(wachtTot([&] { return d.isNull(); }));
    EXPECT_EQ(aanroepen, 1);
    EXPECT_FALSE(foutGezien);
    EXPECT_FALSE(alleenLezenModus);
    EXPECT_EQ(toegestaneThreadId.load(), 0u);
    // The four deleted records are really gone: the total drops from 30 to 26 and the deleted
    // count from 4 to 0.
    EXPECT_EQ(t.db.geboortes.aantalRecords(), 26u);
    EXPECT_EQ(t.db.geboortes.aantalVerwijderdeRecords(), 0u);
}

TEST_F(DlgBestandherstel, WijzigingenVanDeHoofdthreadWordenGeweigerd) {
    TDlgBestandherstel d(nullptr, t.db, false, TDlgBestandherstel::soortBestandherstel, {});
    // Not started: the main thread is not the permitted one.
    EXPECT_FALSE(t.db.geboortes.verwijderRecord(10, true));
    // Still the four from the fixture: the refused delete of record 10 did not become a fifth.
    EXPECT_EQ(t.db.geboortes.aantalVerwijderdeRecords(), 4u);
}

TEST_F(DlgBestandherstel, StopSluitZonderAanroep) {
    qint32 aanroepen = 0;
    QPointer<TDlgBestandherstel> d =
        new TDlgBestandherstel(nullptr, t.db, false, TDlgBestandherstel::soortBestandherstel, [&] { ++aanroepen; });
    d->show();
    d->start();
    d->butStop->click();
    ASSERT_TRUE(wachtTot([&] { return d.isNull(); }));
    // Read only after the dialog is gone, so a call made while it was shutting down would be
    // counted too.
    EXPECT_EQ(aanroepen, 0);
    EXPECT_FALSE(alleenLezenModus);
}

} // namespace
