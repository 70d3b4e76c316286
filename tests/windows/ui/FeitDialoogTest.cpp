// The fact dialog driven by its controls: kinds and pages, loading and the OK rule, the checks of
// its buttons, the entry aids, reading back, the choices, and the add loop of the facts tab.
#include "windows/FeitBoom.h"

#include "windows/ClsFeitOpdrachten.h"
#include "windows/ui/TDlgFeit.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Shellfuncties.h"
#include "storage/AlleenLezenModus.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTimer>

namespace {
// Makes a record of the given kind without content, in one mode: 't' adds, 'w' changes and 'v'
// deletes. Any other letter leaves all three off.
ClsFeitDialoogRecord record(qint32 soort, char modus = 't') {
    ClsFeitDialoogRecord r;
    r.soort = soort;
    r.toevoegen = modus == 't';
    r.wijzigen = modus == 'w';
    r.verwijderen = modus == 'v';
    return r;
}

// Sends only the release of a key, which is what the completion reacts to. Only the A carries
// text; the other keys arrive with an empty one.
void laatLos(QWidget *veld, int toets) {
    QKeyEvent los(QEvent::KeyRelease, toets, Qt::NoModifier, toets == Qt::Key_A ? QStringLiteral("a") : QString());
    QApplication::sendEvent(veld, &los);
}

// Sends only the release of the left button. The held buttons are given as none, because at a
// release the button is already up, and the modifiers come from the event, not from the keyboard.
void klik(QWidget *veld, Qt::KeyboardModifiers toetsen) {
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), veld->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::NoButton, toetsen);
    QApplication::sendEvent(veld, &los);
}

// Runs the action once the dialog shows modally, then returns the modal result.
int modaal(TDlgFeit &dialoog, std::function<void()> actie) {
    // The dialog is the context object of the timer, so the action is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(0, &dialoog, std::move(actie));
    return dialoog.ShowModal();
}
} // namespace

// Adds one dialog and one record to the tree of the base class. The dialog is a member, so it
// already exists when the constructor body chooses the current person; it has to take that person
// over at toonFeit, and a test may choose another one before that call. It is also destroyed
// before the tree it works on.
class FeitDialoog : public FeitBoom {
protected:
    FeitDialoog() { maakHuidig(ik); }
    ClsFeitDialoogRecord r;
    TDlgFeit dialoog;
};

TEST_F(FeitDialoog, SoortcodeKiestPositiePaginaEnTitel) {
    struct Geval {
        qint32 code, positie;
        QWidget *pagina;
        const char *titel;
    };
    // The kind code is not the position in the list: code 3 stands at 10 and code -1 at 0. Codes
    // 10 and 2 share a page but have their own titles. The same dialog shows all four, so each
    // round also has to undo the page and title of the round before.
    for (const Geval &g : {Geval{3, 10, dialoog.TabSheet1, "Overig"}, Geval{10, 9, dialoog.TabReligie, "Vermelding"},
                           Geval{-1, 0, dialoog.TabAdres, "Adres"}, Geval{2, 7, dialoog.TabReligie, "Religie"}}) {
        r = record(g.code);
        dialoog.toonFeit(r);
        EXPECT_EQ(dialoog.CmbSoort->currentIndex(), g.positie) << g.code;
        EXPECT_EQ(dialoog.PageControl1->currentWidget(), g.pagina) << g.code;
        EXPECT_EQ(dialoog.windowTitle(), QString::fromLatin1(g.titel)) << g.code;
    }
    // An unknown code keeps the selection.
    r = record(42);
    dialoog.toonFeit(r);
    // Position 7 was left by the last round of the loop, code 2.
    EXPECT_EQ(dialoog.CmbSoort->currentIndex(), 7);
}

TEST_F(FeitDialoog, BeroepOpDeEentekstpagina) {
    // The comma expression adds the fact only if the person has none yet and then reads it back,
    // so smid is a copy of a stored record in both cases.
    const ClsFeitRecord smid = feitenVan(ik).empty() ? (feit(ik, 1, "Smid", "gildelid"), feitenVan(ik).front())
                                                    : feitenVan(ik).front();
    r = ClsFeitDialoogRecord(smid);
    r.wijzigen = true;
    dialoog.toonFeit(r);
    EXPECT_EQ(dialoog.PageControl1->currentWidget(), dialoog.TabReligie);
    EXPECT_EQ(dialoog.LblReligie->text(), QStringLiteral("Beroep"));
    EXPECT_EQ(dialoog.EdtReligie->text(), QStringLiteral("Smid"));
    EXPECT_EQ(dialoog.EdtOpmReligie->toPlainText(), QStringLiteral("gildelid"));
    // The dialog is not shown in this test, so isVisible would be false for every control.
    // isVisibleTo tells whether the button would appear along with the dialog.
    EXPECT_FALSE(dialoog.ButVolgende->isVisibleTo(&dialoog)) << "only in add mode";
}

TEST_F(FeitDialoog, CategorieBlijftBijToevoegenEnVolgtHetFeitBijWijzigen) {
    r = record(3);
    r.waarde = ClsTestStamboom::tekst(db.categorieen, "Sport");
    // Set before toonFeit, because in add mode this text wins over the record: Hobby stays
    // although r.waarde refers to Sport. In change mode, further down, the record wins.
    dialoog.zetCategorietekst(QStringLiteral("Hobby"));
    dialoog.toonFeit(r);
    EXPECT_EQ(dialoog.CmbCategorie->currentText(), QStringLiteral("Hobby"));
    EXPECT_EQ(dialoog.CmbCategorie->count(), 1) << "the list holds the table";
    r.toevoegen = false;
    r.wijzigen = true;
    dialoog.toonFeit(r);
    EXPECT_EQ(dialoog.CmbCategorie->currentText(), QStringLiteral("Sport"));
}

TEST_F(FeitDialoog, VerwijdertitelDrieKeerTonenEnPostcode) {
    r = record(0, 'v');
    r.waarde = ClsTestStamboom::tekst(db.straten, "Markt 1");
    r.zetPostcode(QStringLiteral("123456789012345"));
    dialoog.toonFeit(r);
    EXPECT_EQ(dialoog.EdtPostcode->text(), QStringLiteral("123456789012345"));
    // Adjustments made while showing must not add up. The heights below hold one extra 25, so 56
    // becomes 81; added again at each of the four shows it would end at 156.
    for (int i = 0; i < 3; ++i) {
        dialoog.show();
        dialoog.hide();
    }
    dialoog.show();
    EXPECT_EQ(dialoog.windowTitle(), QStringLiteral("Adres ") + r.omschrijving());
    EXPECT_EQ(dialoog.LblReligie->text(), dialoog.windowTitle());
    EXPECT_EQ(dialoog.EdtOpmAdres->height(), 56 + 25);
    EXPECT_EQ(dialoog.EdtOpmReligie->height(), 98 + 25);
    EXPECT_EQ(dialoog.EdtOv1->height(), 96 + 25);
    EXPECT_EQ(dialoog.focusWidget(), dialoog.EdtVan);
    dialoog.hide();
}

TEST_F(FeitDialoog, OKKnoppenVolgenDeInhoud) {
    r = record(-1);
    dialoog.toonFeit(r);
    EXPECT_FALSE(dialoog.ButOK->isEnabled());
    EXPECT_FALSE(dialoog.ButVolgende->isEnabled());
    dialoog.EdtVan->setText(QStringLiteral("1900"));
    EXPECT_TRUE(dialoog.ButOK->isEnabled() && dialoog.ButVolgende->isEnabled());
    // The buttons follow the content in both directions: emptying the only filled field disables
    // them again.
    dialoog.EdtVan->clear();
    EXPECT_FALSE(dialoog.ButOK->isEnabled());
    dialoog.EdtBron->setText(QStringLiteral(" "));
    EXPECT_TRUE(dialoog.ButOK->isEnabled()) << "one space counts";
    // A loaded fact with only a start date enables them at once.
    r = record(1, 'w');
    r.begindatum = ClsDatum::vanDagMaandJaar(1, 2, 1900).waarde();
    dialoog.toonFeit(r);
    EXPECT_TRUE(dialoog.ButOK->isEnabled());
    // A category alone is no content; a character in the note is.
    r = record(3);
    dialoog.zetCategorietekst(QStringLiteral("Hobby"));
    dialoog.toonFeit(r);
    EXPECT_FALSE(dialoog.ButOK->isEnabled());
    dialoog.EdtOv1->setPlainText(QStringLiteral("x"));
    EXPECT_TRUE(dialoog.ButOK->isEnabled());
}

TEST_F(FeitDialoog, CategorieVanSpatiesWordtGeweigerd) {
    ClsGescripteVraagDialoog vragen;
    r = record(3);
    dialoog.toonFeit(r);
    dialoog.CmbCategorie->setEditText(QStringLiteral("   "));
    // Gives the fact some content, so that the buttons are enabled. Without it the clicks would do
    // nothing and the category would not be checked at all.
    dialoog.EdtOv1->setPlainText(QStringLiteral("x"));
    bool bleefOpen = false;
    const int resultaat = modaal(dialoog, [&] {
        dialoog.ButOK->click();
        dialoog.ButVolgende->click();
        // Waits one more turn of the event loop, so that a close or a change of focus queued by
        // the two clicks has taken effect before it is checked.
        QTimer::singleShot(0, &dialoog, [&] {
            bleefOpen = dialoog.isVisible();
            QWidget *focus = dialoog.focusWidget();
            EXPECT_TRUE(focus == dialoog.CmbCategorie || focus == dialoog.CmbCategorie->lineEdit());
            dialoog.ButCancel->click();
        });
    });
    EXPECT_TRUE(bleefOpen);
    // The 2 comes from ButCancel; neither refused click has set a result of its own.
    EXPECT_EQ(resultaat, 2);
    // One message for each refused button, ButOK and ButVolgende.
    ASSERT_EQ(vragen.getoond().size(), 2);
    EXPECT_EQ(vragen.getoond()[0].tekst, QStringLiteral("Er is geen categorie opgegeven"));
    EXPECT_EQ(vragen.getoond()[0].soort, 2);
}

TEST_F(FeitDialoog, KnoppenGevenHunResultaatEnInAlleenLezenModusAnnuleer) {
    r = record(1);
    dialoog.toonFeit(r);
    dialoog.EdtReligie->setText(QStringLiteral("Smid"));
    int verversd = 0;
    nsGenealogieHaken::verversHoofdvenster = [&](bool a, qint32 b, bool c) {
        EXPECT_EQ(std::tuple(a, b, c), std::tuple(false, 1, true));
        ++verversd;
    };
    EXPECT_EQ(modaal(dialoog, [&] { dialoog.ButOK->click(); }), 1);
    // Result 4 is distinct from the 1 of OK, so the caller can tell that another fact is to
    // follow.
    EXPECT_EQ(modaal(dialoog, [&] { dialoog.ButVolgende->click(); }), 4);
    // In read-only mode both buttons still close the dialog, but with 2, the result of cancelling.
    // The flag is global and is switched off again for the tests that follow.
    alleenLezenModus.store(true);
    EXPECT_EQ(modaal(dialoog, [&] { dialoog.ButOK->click(); }), 2);
    EXPECT_EQ(modaal(dialoog, [&] { dialoog.ButVolgende->click(); }), 2);
    alleenLezenModus.store(false);
    EXPECT_EQ(verversd, 4) << "every closing refreshes the main window";
}

TEST_F(FeitDialoog, CtrlKlikZoektHetAdresOpDeKaart) {
    const nsShell::Diensten vorige = nsShell::diensten();
    QStringList geopend;
    nsShell::Diensten d;
    d.open = [&](const QUrl &url) {
        geopend << url.toString();
        return true;
    };
    nsShell::zetDiensten(d);
    r = record(0);
    dialoog.toonFeit(r);
    klik(dialoog.EdtPlaats, Qt::ControlModifier);
    EXPECT_TRUE(geopend.isEmpty()) << "four empty fields search nothing";
    dialoog.EdtStraat->setText(QStringLiteral("A"));
    dialoog.EdtPlaats->setText(QStringLiteral("B"));
    // The fields are filled now, so only the missing Ctrl key can be why nothing opens.
    klik(dialoog.EdtPlaats, Qt::NoModifier);
    EXPECT_TRUE(geopend.isEmpty());
    // Any address field will do: the click is on the empty postcode, yet the search uses the
    // street and the place.
    klik(dialoog.EdtPostcode, Qt::ControlModifier);
    nsShell::zetDiensten(vorige);
    ASSERT_EQ(geopend.size(), 1);
    // The four fields are joined with one space between them, empty ones included: A, empty, B,
    // empty gives two spaces between A and B and one after B. Both sides go through QUrl, so they
    // are written in the same form.
    EXPECT_EQ(geopend[0], QUrl(kaartAdres(QStringLiteral("A  B "))).toString());
}

TEST_F(FeitDialoog, AanvullenNaEenLetterNietNaBackspace) {
    std::vector<std::pair<ClsBestandMetTekstrecords *, QWidget *>> aangevuld;
    // The hook is static and shared by all dialogs. It is put back before the first ASSERT, which
    // could otherwise leave the test with a hook to destroyed locals.
    const auto gedeeld = TDlgFeit::vulAutomatischAan;
    TDlgFeit::vulAutomatischAan = [&](ClsBestandMetTekstrecords *t, QWidget *w) { aangevuld.push_back({t, w}); };
    r = record(5);
    dialoog.toonFeit(r);
    // These keys remove text or move the cursor. Completing after Backspace would put back the
    // letters that were just deleted.
    for (int toets : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_End, Qt::Key_Clear})
        laatLos(dialoog.EdtPlaats, toets);
    EXPECT_TRUE(aangevuld.empty());
    laatLos(dialoog.EdtPlaats, Qt::Key_A);
    laatLos(dialoog.EdtReligie, Qt::Key_A);
    // The key goes to the inner line edit, but the hook must receive the combo box itself.
    laatLos(dialoog.CmbCategorie->lineEdit(), Qt::Key_A);
    laatLos(dialoog.EdtPostcode, Qt::Key_A);
    TDlgFeit::vulAutomatischAan = gedeeld;
    // Four fields got a letter and three were completed: the postcode has no table.
    ASSERT_EQ(aangevuld.size(), 3u);
    EXPECT_EQ(aangevuld[0], (std::pair<ClsBestandMetTekstrecords *, QWidget *>(&db.plaatsen, dialoog.EdtPlaats)));
    EXPECT_EQ(aangevuld[1].first, &db.heerlijkheden) << "the chosen kind's table";
    EXPECT_EQ(aangevuld[2], (std::pair<ClsBestandMetTekstrecords *, QWidget *>(&db.categorieen, dialoog.CmbCategorie)));
}

TEST_F(FeitDialoog, TerugLezenNaEenAndereSoort) {
    r = record(0, 'w');
    r.waarde = 11;
    r.plaats = 12;
    dialoog.toonFeit(r);
    // The record came in as an address with 11 and 12 in its fields. Reading back under another
    // kind fills the fields of that kind and leaves those two numbers alone.
    dialoog.CmbSoort->setCurrentIndex(1);
    dialoog.EdtReligie->setText(QStringLiteral(" Smid "));
    // A month name alone gives no start date, so 0 is read back.
    dialoog.EdtVan->setText(QStringLiteral("mei"));
    dialoog.leesFeit(r);
    EXPECT_EQ(r.soort, 1);
    EXPECT_EQ(db.beroepen.geefTekst(r.beroep), QStringLiteral("Smid"));
    EXPECT_EQ(std::pair(r.waarde, r.plaats), std::pair(11u, 12u));
    EXPECT_EQ(r.begindatum, 0u);
    // A category in other letters is the entry's position; a new one joins the list.
    ClsTestStamboom::tekst(db.categorieen, "Hobby");
    ClsTestStamboom::tekst(db.categorieen, "Sport");
    r = record(3);
    dialoog.toonFeit(r);
    dialoog.CmbCategorie->setEditText(QStringLiteral("sport"));
    dialoog.leesFeit(r);
    EXPECT_EQ(r.categorieIndex, 1);
    EXPECT_EQ(dialoog.CmbCategorie->count(), 2);
    // Muziek takes its place between Hobby and Sport, so it gets position 1 and Sport moves up to
    // 2.
    dialoog.CmbCategorie->setEditText(QStringLiteral("Muziek"));
    dialoog.leesFeit(r);
    EXPECT_EQ(r.categorieIndex, 1);
    EXPECT_EQ(dialoog.CmbCategorie->itemText(1), QStringLiteral("Muziek"));
    EXPECT_EQ(dialoog.CmbCategorie->currentText(), QStringLiteral("Muziek"));
}

TEST_F(FeitDialoog, KeuzesInHetOnderstePaneel) {
    maakHuidig(alleen);
    r = record(1);
    r.ookGezin = true;
    dialoog.toonFeit(r);
    EXPECT_FALSE(dialoog.ChkGezin->isEnabled());
    EXPECT_TRUE(dialoog.ChkGezin->isChecked());
    EXPECT_FALSE(dialoog.LblToevoegen->isEnabled());
    dialoog.leesFeit(r);
    EXPECT_TRUE(r.ookGezin) << "a disabled box reads back as it is checked";
    maakHuidig(ik);
    r = record(1);
    dialoog.toonFeit(r);
    EXPECT_TRUE(dialoog.ChkGezin->isEnabled() && dialoog.LblGeselecteerdePartner->isEnabled());
    EXPECT_TRUE(dialoog.LblGeselecteerdePartner->text().startsWith(u'('));
    EXPECT_TRUE(dialoog.LblGeselecteerdePartner->text().endsWith(u')'));
    // Delete mode without equal facts at any relative.
    feit(ik, 1, "Smid");
    r = ClsFeitDialoogRecord(feitenVan(ik).front());
    r.verwijderen = true;
    dialoog.toonFeit(r);
    EXPECT_FALSE(dialoog.LblToevoegen->isEnabled());
}

// The lower frame's texts fit their controls, a partner with a short and with a very long name.
TEST_F(FeitDialoog, DeKeuzesEnDePartnerPassenInHunVakken) {
    const quint32 lang = persoon(QStringLiteral("Johanna Wilhelmina Cornelia Geertruida Petronella Maria"), 0);
    const quint32 metLangePartner = persoon(QStringLiteral("Jan"), 1);
    boom.relatie(metLangePartner, lang);
    // The person with the long partner name comes last, so the dialog still shows that partner
    // when the tooltip is checked after the loop.
    for (const quint32 wie : {ik, metLangePartner}) {
        maakHuidig(wie);
        r = record(1);
        dialoog.toonFeit(r);
        dialoog.show();
        // Fonts and sizes are settled only after the dialog is shown and its events are handled;
        // widths measured earlier could differ.
        QApplication::processEvents();
        const QLabel *l = dialoog.LblGeselecteerdePartner;
        EXPECT_TRUE(l->text().startsWith(u'(') && l->text().endsWith(u')')) << l->text().toStdString();
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width());
        // The design rows are 18 pixels apart: the boxes keep their height, their texts need width.
        for (const QCheckBox *c : dialoog.findChildren<QCheckBox *>())
            EXPECT_LE(c->sizeHint().width(), c->width()) << c->objectName().toStdString();
        dialoog.hide();
    }
    // The full name stays readable in the tooltip, even where the label is too narrow for it.
    EXPECT_TRUE(dialoog.LblGeselecteerdePartner->toolTip().contains(QStringLiteral("Petronella")));
}

TEST_F(FeitDialoog, VerwijderenToontAlleenDeKeuzes) {
    r = record(1, 'v');
    dialoog.toonFeit(r);
    // Measured beforehand, because beperkTotKeuzes shortens the dialog by the height of Bevel1 and
    // moves the buttons up by the same distance.
    const int hoogte = dialoog.height();
    const int okY = dialoog.ButOK->y();
    dialoog.beperkTotKeuzes();
    EXPECT_EQ(dialoog.height(), hoogte - dialoog.Bevel1->height());
    EXPECT_EQ(dialoog.ButOK->y(), okY - dialoog.Bevel1->height());
    EXPECT_FALSE(dialoog.PageControl1->isVisibleTo(&dialoog));
    EXPECT_TRUE(dialoog.EdtVan->isVisibleTo(&dialoog));
    // The date field is squeezed to height 0 and not hidden, which is why it still counts as
    // visible in the check above.
    EXPECT_EQ(dialoog.EdtVan->height(), 0);
}

// The facts tab's add loop through the real dialog: three times "Volgende toevoegen", then OK.
TEST_F(FeitDialoog, ToevoegenInEenReeksMetDeEchteDialoog) {
    ClsFeitOpdrachten::laatsteSoort = 1;
    int ronde = 0;
    QTimer tik;
    tik.setInterval(1);
    // voegToe opens one dialog after another and returns only at the end, so a single queued
    // action is not enough. The repeating timer looks again and again for a dialog that waits for
    // an answer.
    QObject::connect(&tik, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Passes over other windows, the fixture's own dialog, which is not shown here, and a
            // dialog that already has a result; that last one would otherwise be clicked twice and
            // counted as an extra round.
            auto *d = qobject_cast<TDlgFeit *>(w);
            if (!d || !d->isVisible() || !d->isModaal() || d->ModalResult() != 0)
                continue;
            EXPECT_EQ(d->CmbSoort->currentIndex(), 1) << ronde;
            // The box starts unchecked and is checked in each round below, so from the second
            // round on the choice must have been carried over.
            EXPECT_EQ(d->ChkOuders->isChecked(), ronde > 0) << ronde;
            d->EdtReligie->setText(QStringLiteral("Beroep %1").arg(ronde));
            // The count goes up before it is compared: the first three rounds give 1, 2 and 3 and
            // click ButVolgende, the fourth gives 4 and clicks ButOK, which ends the loop.
            d->ChkOuders->setChecked(true);
            (++ronde < 4 ? d->ButVolgende : d->ButOK)->click();
        }
    });
    tik.start();
    ClsFeitOpdrachten o(db, *model, [] { return std::make_unique<TDlgFeit>(); });
    o.voegToe();
    tik.stop();
    EXPECT_EQ(ronde, 4);
    // Each round stores its fact, also those closed with ButVolgende, and the checked parents box
    // gives the father the same number.
    EXPECT_EQ(feitenVan(ik).size(), 4u);
    EXPECT_EQ(feitenVan(vader).size(), 4u);
}
