// "Zoeken..." in the real main window on a saved tree: the rule dialog with the remembered rule, the
// box without hits, the result window, following its rows, saving the result as a group that the
// upkeep keeps current, and the result windows closed with the tree.
#include "PersoonvensterOpBoom.h"

#include "foundation/ui/TFrmVensters.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/Schermfuncties.h"
#include "selection/nsSelectieStart.h"
#include "selection/ui/TCmpSelectie.h"
#include "selection/ui/TDlgSelectie.h"
#include "storage/ClsGroepRecord.h"
#include "support/GetoondVenster.h"
#include "support/Wachten.h"
#include "windows/ui/TFrmZoekresultaat.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

// Drives the search command through its whole course: beantwoord() arranges the answer to the next
// rule dialog, the action opens that dialog, and the handler copies its opening state into this
// struct before filling it in or cancelling. The tests then look at the message box, the visible
// result windows and the rule kept in the main window. The fixture's helpers reduce persons and
// group members to record ids, so that results can be compared with the ids of the persons made
// for the test.
struct Dialoogstand {
    QString onderwerp, veld, conditie, waarde;
    bool waardeGefocust = false, okAan = false;
};

class Zoeken : public PersoonvensterOpBoom {
protected:
    // The hook captures this, so the destructor has to clear it before the fixture and its main
    // window are gone.
    Zoeken() {
        nsSelectieStart::installeer();
        nsGenealogieHaken::gaNaarPersoon = [this](quint32 id, bool) { venster.gaNaarPersoon(id, 1, true); };
    }
    ~Zoeken() override {
        // resultaatvensters() returns a separate list of pointers, so deleting the windows does
        // not disturb the loop.
        for (TFrmZoekresultaat *v : resultaatvensters())
            delete v;
        nsGenealogieHaken::gaNaarPersoon = nullptr;
        nsSelectieStart::verwijder();
    }
    void openMetJannen() {
        openBoom([this](ClsTestStamboom &boom) {
            janssens = boom.persoon("Jan", "Janssens");
            jansma = boom.persoon("Cor", "Jansma");
        });
    }
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the
    // signal is sent by hand to make the dialog react. A text that is not in the box gives index
    // -1.
    static void kies(QComboBox *box, const QString &tekst) {
        box->setCurrentIndex(box->findText(tekst));
        emit box->activated(box->currentIndex());
    }
    // The next rule dialog is read into `stand` and answered: with a surname text, or Annuleer.
    void beantwoord(const std::optional<QString> &achternaam) {
        // The handler runs later, when the dialog is shown, so it captures achternaam by value; a
        // reference to the parameter could be gone by then.
        bijTonen<TDlgSelectie>(&venster, [this, achternaam](TDlgSelectie &d) {
            TCmpSelectie *c = d.cmpSelectie;
            // Read before anything is filled in, so stand holds what the dialog itself proposed.
            // The values follow the order of the members of Dialoogstand.
            stand = {c->CmbParent->currentText(),     c->CmbToken->currentText(),
                     c->CmbConditie->currentText(),   c->TxtWaarde->text(),
                     d.focusWidget() == c->TxtWaarde, d.ButOK->isEnabled()};
            ++dialogen;
            // Only a missing value cancels; an empty string would be entered as a search text.
            if (!achternaam) {
                d.ButAnnuleer->click();
                return;
            }
            kies(c->CmbParent, "Persoon");
            kies(c->CmbToken, "Achternaam");
            kies(c->CmbConditie, "bevat");
            c->TxtWaarde->setText(*achternaam);
            d.ButOK->click();
        });
    }
    void zoek(const std::optional<QString> &achternaam) {
        // The answer has to be in place before the trigger, because the dialog opens during that
        // call.
        beantwoord(achternaam);
        object("ActStamboomZoeken")->trigger();
    }
    static std::vector<TFrmZoekresultaat *> resultaatvensters() {
        std::vector<TFrmZoekresultaat *> uit;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<TFrmZoekresultaat *>(w); v && v->isVisible())
                uit.push_back(v);
        return uit;
    }
    static std::vector<quint32> ids(const std::vector<ClsPersoon> &personen) {
        std::vector<quint32> uit;
        for (const ClsPersoon &p : personen)
            uit.push_back(p.recordId());
        return uit;
    }
    // Sorted by id, so a comparison does not depend on the order in which the joins are stored.
    std::vector<quint32> leden(quint32 groep) {
        std::vector<ClsGroepJoinRecord> joins;
        venster.stamboom()->groepkoppelingen.zoekJoinrecords(groep, 6, joins);
        std::vector<quint32> uit;
        for (const auto &j : joins)
            uit.push_back(j.id2);
        std::sort(uit.begin(), uit.end());
        return uit;
    }

    quint32 janssens = 0, jansma = 0;
    Dialoogstand stand;
    int dialogen = 0;
};

TEST_F(Zoeken, DeRegelVanDeVorigeZoekopdrachtTotHetVolgendeOpenen) {
    openMetJannen();
    zoek(QStringLiteral("zzz"));
    EXPECT_EQ(stand.onderwerp, "Alle gegevens");
    EXPECT_EQ(stand.veld, QStringLiteral("Minimaal één van de tekstvelden"));
    EXPECT_EQ(stand.conditie, "bevat");
    EXPECT_TRUE(stand.waarde.isEmpty());
    EXPECT_TRUE(stand.waardeGefocust);
    EXPECT_FALSE(stand.okAan);
    // No hits: the box, no window.
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst,
              QStringLiteral("Persoon: achternaam bevat \"zzz\" \r\n\r\nGeen personen gevonden"));
    EXPECT_TRUE(resultaatvensters().empty());
    // The next search starts from that rule; Annuleer keeps it and does nothing.
    zoek(std::nullopt);
    // stand was read before Annuleer was clicked, so it shows the rule that the previous search
    // left behind.
    EXPECT_EQ(stand.veld, "Achternaam");
    EXPECT_EQ(stand.waarde, "zzz");
    // Still the one box of the first search: cancelling adds none.
    EXPECT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(venster.zoekcriterium.tekstwaarde(), "zzz");
    // Opening a tree again resets it.
    ASSERT_TRUE(venster.bewaarStamboom());
    // The path is copied while the tree is still open, since the reopening below needs it after
    // the close.
    const QString pad = venster.stamboom()->stamboompad;
    venster.sluitStamboom(false);
    venster.openStamboom(pad, false);
    EXPECT_EQ(venster.zoekcriterium.onderwerp, -980);
    EXPECT_EQ(venster.zoekcriterium.veld, -983);
    EXPECT_EQ(venster.zoekcriterium.operatorCode, -1991);
    EXPECT_TRUE(venster.zoekcriterium.tekstwaarde().isEmpty());
}

TEST_F(Zoeken, ItemKnopEnCtrlFBedienenDezelfdeOpdracht) {
    openMetJannen();
    // Ctrl+F is the key of the menu item, which runs the same action.
    EXPECT_EQ(object("MenuStamboomZoek")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    // Each answer serves one dialog, so the menu item and the button both get their own.
    beantwoord(QStringLiteral("jans"));
    object("MenuStamboomZoek")->trigger();
    beantwoord(QStringLiteral("jans"));
    object<QToolButton>("ButZoek")->click();
    EXPECT_EQ(dialogen, 2);
    EXPECT_EQ(resultaatvensters().size(), 2u) << "every search its own window";
}

TEST_F(Zoeken, EenLegeStamboomDoetNietsNaDeDialoog) {
    openBoom([](ClsTestStamboom &) {});
    ClsDatabase *db = venster.stamboom();
    // The persons gone from the list: the dialog shows, the search does not run.
    db->personenlijst.maakLeeg(true);
    zoek(QStringLiteral("jan"));
    EXPECT_EQ(dialogen, 1);
    // Unlike a search without hits, a search on an empty list does not even show the box.
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_TRUE(resultaatvensters().empty());
}

// The window list stays on top: a result opens beside it, its title and group button in view.
TEST_F(Zoeken, HetResultaatOpentNaastDeVensterlijst) {
    TFrmVensters lijst;
    // The window list announces itself through the global FrmVensters; the rest of the test relies
    // on it being this one.
    ASSERT_EQ(FrmVensters, &lijst);
    openMetJannen();
    lijst.show();
    const QRect ruimte = lijst.screen()->availableGeometry();
    // Near the right edge, with room left on its other side. With a right edge at 1919 the list is
    // asked to cover x 1619 to 1818.
    zetVensterplaats(&lijst, QRect(ruimte.right() - 300, ruimte.top() + 80, 200, 200));
    // A window system may place a window some time after the request, so the geometry is compared
    // only once it has stopped changing.
    nsWachten::totRustig([&] { return lijst.frameGeometry(); });
    zoek(QStringLiteral("Jans"));
    ASSERT_EQ(resultaatvensters().size(), 1u);
    TFrmZoekresultaat *resultaat = resultaatvensters()[0];
    nsWachten::totRustig([&] { return resultaat->frameGeometry(); });
    EXPECT_FALSE(resultaat->frameGeometry().intersects(lijst.frameGeometry()))
        << resultaat->frameGeometry().x() << ' ' << resultaat->frameGeometry().width() << " / " << lijst.frameGeometry().x();
    EXPECT_GE(resultaat->frameGeometry().top(), ruimte.top());
}

TEST_F(Zoeken, VanZoekresultaatTotGroepDieBijgehoudenWordt) {
    TFrmVensters lijst;
    openMetJannen();
    zoek(QStringLiteral("jan"));
    ASSERT_EQ(resultaatvensters().size(), 1u);
    // A QPointer becomes null when its window is deleted, which is how the test sees below that
    // the window is really gone.
    QPointer<TFrmZoekresultaat> resultaat = resultaatvensters()[0];
    // Jansen, Jansma, Janssens in the natural order.
    EXPECT_EQ(ids(resultaat->personen()), (std::vector<quint32>{anna, jansma, janssens}));
    EXPECT_EQ(resultaat->StatusPaneel0->text(), "Aantal personen: 3");
    ClsHtmlGrid *grid = resultaat->GrdPersonen;
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // Two presses of Down move from row 0 to row 2, which holds Janssens; the main window must
    // have followed to that person.
    for (int i = 0; i < 2; ++i)
        for (const QEvent::Type soort : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent toets(soort, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(grid, &toets);
        }
    EXPECT_EQ(huidigPersoonModel->persoonId, janssens);

    resultaat->ButGroep->click();
    // deleteLater only takes effect when its event is handled. No event loop runs here, so the
    // pending deletions are carried out explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(resultaat.isNull());
    // Saving, closing and reopening makes the checks below read the group and its condition from
    // the stored tree, not from what was left in memory.
    ASSERT_TRUE(venster.bewaarStamboom());
    const QString pad = venster.stamboom()->stamboompad;
    venster.sluitStamboom(false);
    venster.openStamboom(pad, false);
    ClsDatabase *db = venster.stamboom();
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(db->bestaatGroep(1));
    EXPECT_EQ(db->leesGroep(1).soortwoord, quint32(ClsGroepRecord::selectiegroep));
    std::vector<ClsConditieRecord> condities;
    db->leesCondities(1, condities);
    ASSERT_EQ(condities.size(), 1u);
    EXPECT_EQ(condities[0].regel.tekstwaarde(), "jan");
    // The same three persons as in the result window, now by id: Janssens was made before Jansma,
    // while the window sorts Jansma first.
    EXPECT_EQ(leden(1), (std::vector<quint32>{anna, janssens, jansma}));

    // A renamed member no longer satisfies the rule and leaves the group.
    venster.gaNaarPersoon(jansma, 1, true);
    auto *achternaam = venster.findChild<QLineEdit *>("_SURN");
    ASSERT_NE(achternaam, nullptr);
    // Setting the text from code does not enter or leave the field, so both steps are called
    // around it. The group is checked right after VeldExit, so its upkeep has to be finished
    // within that call.
    venster.weergave()->VeldEnter(achternaam);
    achternaam->setText("Smit");
    static_cast<ClsPersoonvenster *>(venster.weergave())->VeldExit(achternaam);
    EXPECT_EQ(leden(1), (std::vector<quint32>{anna, janssens}));

    // Closing the tree closes the result windows.
    zoek(QStringLiteral("jan"));
    // One window, because the earlier one was deleted when its result became a group.
    ASSERT_EQ(resultaatvensters().size(), 1u);
    ASSERT_TRUE(venster.bewaarStamboom());
    object("menuBestandSluiten")->trigger();
    EXPECT_TRUE(resultaatvensters().empty());
}

} // namespace
