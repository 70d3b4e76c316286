// The choose-a-person dialog: the buttons' places at two font sizes, the client height, and the
// choice it reports through the choose-one service.
#include "settings/nsInstellingen.h"
#include "windows/ui/TFrmPersoonSelecteren.h"

#include <QApplication>
#include <QCloseEvent>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
const QStringList drie = {"Jan Jansen", "Kees Smit", "Piet de Vries"};

// Runs the choose-one service; `doe` gets the dialog once it is up.
qint32 kiesMet(const QStringList &entries, const std::function<void(TFrmPersoonSelecteren &)> &doe) {
    // kies blocks until the dialog is closed, so the action is queued first and runs inside the
    // dialog's own event loop. The captures by reference stay valid because this function does not
    // return before that. The dialog is found among the top-level widgets, since the service does
    // not expose it.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TFrmPersoonSelecteren *>(w); d && d->isVisible())
                doe(*d);
    });
    return ClsPersoonKeuzeDialoog().kies("Tweede ouder selecteren", entries);
}
} // namespace

// The font size is a static setting that decides the layout. It is put at 10 before each test and
// again afterwards, so a test that changes it does not influence later ones.
class PersoonSelecteren : public ::testing::Test {
protected:
    PersoonSelecteren() { nsInstellingen::PreferencesMain::FontSize = 10; }
    ~PersoonSelecteren() override { nsInstellingen::PreferencesMain::FontSize = 10; }
};

TEST_F(PersoonSelecteren, KnoppenOnderElkaarEnHoogteNaarDeInvoer) {
    TFrmPersoonSelecteren d(nullptr, drie);
    ASSERT_EQ(d.keuzeknoppen.size(), 3u);
    // At font size 10 the first button is at 17 and each next one 20 lower: 17, 37, 57.
    EXPECT_EQ(d.keuzeknoppen[0]->y(), 17);
    EXPECT_EQ(d.keuzeknoppen[1]->y(), 37);
    EXPECT_EQ(d.keuzeknoppen[2]->y(), 57);
    EXPECT_EQ(d.keuzeknoppen[0]->x(), 10);
    EXPECT_EQ(d.keuzeknoppen[2]->text(), "Piet de Vries");
    // The height grows with the entries: 100 without a single one, as checked below, plus 3 times
    // 20 makes 160.
    EXPECT_EQ(d.height(), 160);
    EXPECT_EQ(d.gekozen(), -1);

    QWidget laag;
    // The widget passed as third argument limits the height: the three entries ask for 160, but it
    // is just 120 high.
    laag.resize(400, 120);
    TFrmPersoonSelecteren beperkt(nullptr, drie, &laag);
    EXPECT_EQ(beperkt.height(), 120);
    TFrmPersoonSelecteren leeg(nullptr, {});
    EXPECT_TRUE(leeg.keuzeknoppen.empty());
    EXPECT_EQ(leeg.height(), 100);
}

TEST_F(PersoonSelecteren, GroterLettertype) {
    nsInstellingen::PreferencesMain::FontSize = 12;
    TFrmPersoonSelecteren d(nullptr, drie);
    // Start and step grow with the font: 17 * 12 / 10 is 20 after rounding down, and the step of
    // 20 becomes 24, which puts the second button at 44.
    EXPECT_EQ(d.keuzeknoppen[0]->y(), 20);
    EXPECT_EQ(d.keuzeknoppen[1]->y(), 44);
}

TEST_F(PersoonSelecteren, DeKeuzeOfNiemand) {
    QString titel;
    EXPECT_EQ(kiesMet(drie,
                      [&](TFrmPersoonSelecteren &d) {
                          titel = d.windowTitle();
                          // The result is the zero-based index of the entry, so the second button
                          // gives 1.
                          d.keuzeknoppen[1]->click();
                          d.OkKnop->click();
                      }),
              1);
    EXPECT_EQ(titel, "Tweede ouder selecteren");
    // OK without a choice gives the same -1 as closing the dialog.
    EXPECT_EQ(kiesMet(drie, [](TFrmPersoonSelecteren &d) { d.OkKnop->click(); }), -1);
    EXPECT_EQ(kiesMet(drie,
                      [](TFrmPersoonSelecteren &d) {
                          // A choice has been made here, yet closing without OK must drop it.
                          d.keuzeknoppen[0]->click();
                          d.close(); // the close box
                      }),
              -1);
}
