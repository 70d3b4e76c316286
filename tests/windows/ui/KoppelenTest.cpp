// The relation dialog on a real tree: set-up per role, focus and sex keys, place and layout,
// typing and reading back, a failing addition, and the list commands with a recording list.
#include "windows/OpenBoom.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVensterindeling.h"
#include "support/TijdelijkeMap.h"
#include "windows/ui/IKoppelPersonenlijst.h"
#include "windows/ui/TFrmKoppelen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QApplication>
#include <gtest/gtest.h>
#include <optional>

namespace Connect = nsProgrammaSettings::Connect;

namespace {

// Records what the dialog asks of its list and answers the current row from a field.
class ClsOpnameLijst : public IKoppelPersonenlijst {
public:
    // Made on the first call and the same one after that. It is not deleted here because its
    // parent does that.
    QWidget *widget() override {
        if (!m_widget)
            m_widget = new QWidget; // the dialog takes it as a child
        return m_widget;
    }
    // Keeps a copy, since the pointer need not stay valid after the call. An empty entry stands
    // for a refill without a selection.
    void vernieuwLijst(const ClsPersoon *selecteer) override {
        vernieuwd.push_back(selecteer ? std::optional<ClsPersoon>(*selecteer) : std::nullopt);
    }
    quint32 persoonInHuidigeRij() override { return huidigeRij; }
    void idle() override { ++idles; }

    std::vector<std::optional<ClsPersoon>> vernieuwd;
    quint32 huidigeRij = 0;
    int idles = 0;

private:
    QWidget *m_widget = nullptr;
};

// A request with just these four values; the rest keep their defaults. For the sex, 0 ticks the
// woman's button, 1 the man's and 2 the M/V one, while 4 and 100 tick none.
ClsPersoonNieuw verzoek(qint32 rol, qint32 soort, quint8 alleenToevoegen, quint8 geslacht) {
    ClsPersoonNieuw v;
    v.rol = rol;
    v.soort = soort;
    v.alleenToevoegen = alleenToevoegen;
    v.persoon.record.geslacht = geslacht;
    return v;
}

} // namespace

// The folder is declared before the database in it, and the dialog last, as it uses the members
// above it. The scripted questions catch messages that would otherwise wait for a click.
class Koppelen : public ::testing::Test {
protected:
    Koppelen() : db(openNieuweBoom(map.pad("Boom.kwst"))) {
        // The pixel positions tested below hold for this font size.
        nsInstellingen::PreferencesMain::FontSize = 10;
        Connect::ScreenLeft = Connect::ScreenTop = 130;
        Connect::ScreenWidth = Connect::ScreenHeight = 600;
        actieveDatabase.store(db.get());
        auto eigen = std::make_unique<ClsOpnameLijst>();
        // The dialog becomes the owner on the next line. This pointer stays usable for as long as
        // the dialog exists.
        lijst = eigen.get();
        dialoog = std::make_unique<TFrmKoppelen>(nullptr, std::move(eigen));
    }
    // The dialog goes first, while the database is still active, and only then is the global
    // pointer cleared.
    ~Koppelen() override {
        dialoog.reset();
        actieveDatabase.store(nullptr);
    }
    // Stores the names as text records, puts their numbers in the person and returns the new id.
    // In a fresh tree the first person gets 1, the next 2.
    quint32 persoon(const QString &voornaam, const QString &achternaam, quint8 geslacht, bool overleden = false) {
        ClsPersoon p;
        p.record.voornamen = db->voornamen.bewaarTekstrecord(0, voornaam, true);
        p.record.achternaam = db->achternamen.bewaarTekstrecord(0, achternaam, true);
        p.record.geslacht = geslacht;
        p.record.zetVlag(ePersoonVlag::Overleden, overleden);
        return db->voegPersoonToe(p);
    }
    // Shows the dialog modally; `doe` runs once it is up.
    qint32 toon(const std::function<void()> &doe) {
        // Queued first, because ShowModal blocks. `doe` or something it queues must close the
        // dialog, or this never returns. The result is 1 for OK and 2 for a cancel.
        QTimer::singleShot(0, dialoog.get(), doe);
        return dialoog->ShowModal();
    }
    // Runs `doe` while the dialog is up, then closes it with "Annuleer".
    void terwijlGetoond(const std::function<void()> &doe) {
        toon([&] {
            doe();
            dialoog->CancelBtn->click();
        });
    }

    TijdelijkeMap map;
    std::unique_ptr<ClsDatabase> db;
    ClsGescripteVraagDialoog vragen;
    ClsOpnameLijst *lijst = nullptr;
    std::unique_ptr<TFrmKoppelen> dialoog;
};

TEST_F(Koppelen, InrichtingPerRol) {
    TFrmKoppelen &d = *dialoog;
    // Kind 2 selects the third of the five child kinds, as the index counts from 0.
    d.stelIn(verzoek(3, 2, 0, 2));
    EXPECT_EQ(d.windowTitle(), "Kind koppelen");
    EXPECT_EQ(d.CmbSoort->count(), 5);
    EXPECT_EQ(d.CmbSoort->currentIndex(), 2);
    EXPECT_TRUE(d.CmbSoort->isEnabled());
    EXPECT_FALSE(d.ChkLevenloos->isHidden());
    EXPECT_TRUE(d.RadGeslachtMV->isChecked());

    // The same dialog is set up again and again, so each call must also undo the last one: the
    // five kinds go and the tick box is hidden.
    d.stelIn(verzoek(8, 0, 0, 2));
    EXPECT_EQ(d.windowTitle(), "Getuige koppelen");
    EXPECT_EQ(d.CmbSoort->count(), 0);
    EXPECT_FALSE(d.CmbSoort->isEnabled());
    EXPECT_TRUE(d.ChkLevenloos->isHidden());

    d.stelIn(verzoek(-1, 0, 0, 100));
    EXPECT_EQ(d.windowTitle(), "Persoon toevoegen");
    EXPECT_FALSE(d.ChkLevenloos->isHidden());

    // A role without a row of its own keeps the caller's caption and the tick box.
    d.setWindowTitle("Koppel bestand aan persoon");
    d.stelIn(verzoek(0, 0, 0, 2));
    EXPECT_EQ(d.windowTitle(), "Koppel bestand aan persoon");
    EXPECT_FALSE(d.ChkLevenloos->isHidden());
    EXPECT_FALSE(d.CmbSoort->isEnabled());

    // Gives no selection instead of the nearest item.
    d.stelIn(verzoek(1, 9, 0, 1)); // a kind beyond the items
    EXPECT_EQ(d.CmbSoort->currentIndex(), -1);
    EXPECT_TRUE(d.RadGeslachtMan->isChecked());
    // The third value turns linking into adding, which shows in the caption.
    d.stelIn(verzoek(14, 0, 1, 0));
    EXPECT_EQ(d.windowTitle(), "Getuige toevoegen");
    EXPECT_TRUE(d.RadGeslachtVrouw->isChecked());
}

TEST_F(Koppelen, FocusEnGeslachtBijTonen) {
    struct Geval {
        quint8 geslacht;
        quint32 achternaam;
        const char *focus;
    };
    // An unknown sex of 100 puts the focus on the sex panel. With 4 it goes to the surname, unless
    // the surname number has all bits set: then it goes to the first name.
    const Geval gevallen[] = {{100, 0, "PnlGeslacht"}, {4, 0, "EdtNaam"}, {4, 0xFFFFFFFFu, "EdtVoornaam"}};
    for (const Geval &g : gevallen) {
        ClsPersoonNieuw v = verzoek(3, 0, 0, g.geslacht);
        v.persoon.record.achternaam = g.achternaam;
        dialoog->stelIn(v);
        QString focus;
        // Starts at the failing value, so the test also fails if the lambda never runs.
        bool geenKeuze = false;
        terwijlGetoond([&] {
            // Read while the dialog is up, since closing it can move the focus.
            focus = dialoog->focusWidget() ? dialoog->focusWidget()->objectName() : QString();
            geenKeuze = !dialoog->RadGeslachtMan->isChecked() && !dialoog->RadGeslachtVrouw->isChecked() &&
                        !dialoog->RadGeslachtMV->isChecked();
        });
        EXPECT_EQ(focus, g.focus) << int(g.geslacht);
        EXPECT_TRUE(geenKeuze);
        EXPECT_TRUE(dialoog->EdtNaam->text().isEmpty());
    }
}

TEST_F(Koppelen, CtrlGWisseltHetGeslacht) {
    dialoog->stelIn(verzoek(3, 0, 0, 100));
    QString volgorde;
    terwijlGetoond([&] {
        // Starts without a choice: the first press gives M, then V, then X, and the fourth wraps
        // round to M.
        for (int i = 0; i < 4; ++i) {
            QKeyEvent toets(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
            // Sent to a text field, where the user types: the key must work there and not end up
            // in the text.
            QApplication::sendEvent(dialoog->EdtNaam, &toets);
            volgorde += dialoog->RadGeslachtMan->isChecked()     ? "M"
                        : dialoog->RadGeslachtVrouw->isChecked() ? "V"
                        : dialoog->RadGeslachtMV->isChecked()    ? "X"
                                                                 : "-";
        }
        // The keys go up again: the program's key state would keep Ctrl held for the next test.
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QApplication::sendEvent(dialoog->EdtNaam, &los);
    });
    EXPECT_EQ(volgorde, "MVXM");
}

TEST_F(Koppelen, PlaatsEnIndeling) {
    Connect::ScreenLeft = 200;
    Connect::ScreenTop = 210;
    // Both sizes are below the minimum of 150 and must be raised, while the position is taken as
    // stored.
    Connect::ScreenWidth = 100;
    Connect::ScreenHeight = 120;
    dialoog->stelIn(verzoek(3, 0, 0, 2));
    QRect plek;
    QPoint hoek;
    terwijlGetoond([&] {
        plek = dialoog->geometry();
        hoek = dialoog->pos();
    });
    EXPECT_EQ(hoek, QPoint(200, 210));
    EXPECT_GE(plek.width(), 150);
    EXPECT_GE(plek.height(), 150);
    // It was 100, so the corrected width has been written back.
    EXPECT_GE(Connect::ScreenWidth, 150);

    dialoog->zetStandaardformaat();
    EXPECT_EQ(dialoog->pos(), QPoint(130, 130));
    EXPECT_EQ(dialoog->size(), QSize(600, 600));
    // Rows start at y 90 and lie 19 apart, so the surname in the next row is at 109 and the burial
    // date, six rows down, at 90 + 6 * 19 = 204.
    dialoog->schaalBesturingselementen();
    EXPECT_EQ(dialoog->EdtCode->y(), 90);
    EXPECT_EQ(dialoog->EdtNaam->y(), 109);
    EXPECT_EQ(dialoog->EdtBegravenDatum->y(), 90 + 6 * 19);
    EXPECT_EQ(dialoog->EdtGeborenDatum->width(), 75);
    EXPECT_EQ(dialoog->EdtGeborenDatum->x(), 54);
    EXPECT_EQ(dialoog->EdtTussenvoegsel->width(), 109);
}

TEST_F(Koppelen, RoepnaamEnMVGeeftVolgendNummerEenTweedeLeesInvoerDezelfde) {
    // Takes id 1, so the person added through the dialog must get 2.
    persoon("Piet", "Jansen", 1);
    dialoog->stelIn(verzoek(3, 1, 0, 2));
    // No surname is typed: a calling name with a sex chosen is enough to be accepted.
    const qint32 resultaat = toon([&] {
        dialoog->EdtRoepnaam->setText("Jan");
        dialoog->EdtBegravenPlaats->setText("Leiden");
        dialoog->ButOK->click();
    });
    EXPECT_EQ(resultaat, 1);
    ClsPersoonNieuw eerste, tweede;
    // Reading twice gives the same id, and the list still holds two persons, so the second read
    // adds nobody.
    ASSERT_TRUE(dialoog->leesInvoer(eerste));
    ASSERT_TRUE(dialoog->leesInvoer(tweede));
    EXPECT_EQ(eerste.persoon.recordId(), 2u);
    EXPECT_EQ(tweede.persoon.recordId(), 2u);
    EXPECT_EQ(eerste.soort, 1);
    EXPECT_EQ(db->personenlijst.aantal(), 2u);
    const ClsPersoon opgeslagen = db->geefPersoon(2);
    EXPECT_EQ(opgeslagen.record.geslacht, 2);
    // The tick box for deceased was not touched; the burial place alone sets the flag.
    EXPECT_TRUE(opgeslagen.record.isOverleden());
    EXPECT_EQ(opgeslagen.record.achternaam, 0u);
}

TEST_F(Koppelen, OnvolledigeInvoerHoudtDeDialoogOpen) {
    // Sex 4 ticks no button, so the entry is incomplete even with a surname.
    dialoog->stelIn(verzoek(2, 0, 0, 4));
    bool nogOpen = false;
    const qint32 resultaat = toon([&] {
        dialoog->EdtNaam->setText("Jansen");
        dialoog->ButOK->click(); // no sex chosen
        // Queued from inside the first step, so it runs after the click on OK has been dealt with.
        // It notes whether the dialog survived, and then closes it.
        QTimer::singleShot(0, dialoog.get(), [&] {
            nogOpen = dialoog->isVisible();
            dialoog->CancelBtn->click();
        });
    });
    EXPECT_TRUE(nogOpen);
    EXPECT_EQ(resultaat, 2);
    ASSERT_EQ(vragen.getoond().size(), 1);
    // Only the first 40 characters are compared, so the rest of the message may differ.
    EXPECT_EQ(vragen.getoond()[0].tekst.left(40), QString::fromUtf8(nsKoppelRegels::controleMelding).left(40));
    EXPECT_EQ(db->personenlijst.aantal(), 0u);
}

TEST_F(Koppelen, MislukteToevoegingHoudtOpenEnGeeftGeenNummer) {
    const quint32 bestaand = persoon("Piet", "Jansen", 1);
    ClsPersoonNieuw v = verzoek(3, 0, 0, 1);
    v.persoon.record.id = bestaand; // an id that is taken: the addition is refused
    dialoog->stelIn(v);
    bool nogOpen = false;
    const qint32 resultaat = toon([&] {
        dialoog->EdtVoornaam->setText("Kees");
        // This button adds the person as well, but is meant to go on with an empty entry. After a
        // refusal the typed name must still be there.
        dialoog->ButVolgende->click();
        QTimer::singleShot(0, dialoog.get(), [&] {
            nogOpen = dialoog->isVisible() && dialoog->EdtVoornaam->text() == "Kees";
            dialoog->CancelBtn->click();
        });
    });
    EXPECT_TRUE(nogOpen);
    EXPECT_EQ(resultaat, 2);
    EXPECT_EQ(db->personenlijst.aantal(), 1u);
    bool fout = false;
    // Other messages may have been shown too, so the whole list is searched.
    for (const ClsVraagopdracht &o : vragen.getoond())
        fout |= o.tekst == "Intern nummer is niet uniek.";
    EXPECT_TRUE(fout);
}

TEST_F(Koppelen, KiesUitLijstEnWisInvoer) {
    // Marked as deceased, to see later what clearing the entry does with that tick.
    const quint32 jansen = persoon("Piet", "Jansen", 1, true);
    ClsPersoonNieuw v = verzoek(2, 0, 0, 0);
    // The request carries a surname by number, which the dialog fills in and remembers.
    v.persoon.record.achternaam = db->achternamen.bewaarTekstrecord(0, "Smit", true);
    dialoog->stelIn(v);
    bool lijstKnop = false, uitgeschakeld = false, weerActief = false;
    QString naNaWissen;
    bool ovlNaWissen = false;
    const qint32 resultaat = toon([&] {
        lijstKnop = !dialoog->ButKiesUItLijst->isHidden();
        // Set before the click, because the dialog asks the list for its current person at that
        // moment.
        lijst->huidigeRij = jansen;
        dialoog->ButKiesUItLijst->click();
        // A chosen person fills the fields and locks them, with invoerModus at 0. Clearing unlocks
        // them and sets it to 1.
        uitgeschakeld = !dialoog->EdtNaam->isEnabled() && dialoog->EdtNaam->text() == "Jansen" &&
                        dialoog->invoerModus == 0;
        dialoog->ButWisInvoer->click();
        weerActief = dialoog->EdtNaam->isEnabled() && dialoog->invoerModus == 1;
        naNaWissen = dialoog->EdtNaam->text();
        ovlNaWissen = dialoog->ChkOvl->isChecked();
        // Chosen again, so that OK is pressed with an existing person and not with typed text.
        dialoog->ButKiesUItLijst->click();
        dialoog->ButOK->click();
    });
    EXPECT_TRUE(lijstKnop);
    EXPECT_TRUE(uitgeschakeld);
    EXPECT_TRUE(weerActief);
    EXPECT_EQ(naNaWissen, "Smit"); // the remembered surname
    EXPECT_TRUE(ovlNaWissen);      // "Ovl" stays as the chosen person left it
    EXPECT_EQ(resultaat, 1);
    ClsPersoonNieuw uit;
    ASSERT_TRUE(dialoog->leesInvoer(uit));
    EXPECT_EQ(uit.persoon.recordId(), jansen);
    EXPECT_EQ(uit.overleden, 1);
    EXPECT_EQ(db->personenlijst.aantal(), 1u); // a chosen person is not added again
    // Showing refilled the list without a selection, then positioned it on the typed person.
    ASSERT_GE(lijst->vernieuwd.size(), 2u);
    EXPECT_FALSE(lijst->vernieuwd[0].has_value());
    ASSERT_TRUE(lijst->vernieuwd[1].has_value());
    EXPECT_EQ(db->achternamen.geefTekst(lijst->vernieuwd[1]->record.achternaam), "Smit");
}

TEST_F(Koppelen, SoortwisselingZoektAlleenVoorOudersEnKinderen) {
    for (qint32 rol : {2, 3, 1, 9}) {
        dialoog->stelIn(verzoek(rol, 0, 0, 2));
        std::size_t voor = 0, na = 0;
        // Showing the dialog refills the list as well, so only the difference around the change of
        // kind counts.
        terwijlGetoond([&] {
            voor = lijst->vernieuwd.size();
            // The request selected kind 0, so 1 is a real change. Roles 2 and 3 give one refill, 1
            // and 9 none.
            dialoog->CmbSoort->setCurrentIndex(1);
            na = lijst->vernieuwd.size();
        });
        EXPECT_EQ(na - voor, (rol == 2 || rol == 3) ? 1u : 0u) << rol;
    }
}

TEST_F(Koppelen, ToevoegmodusZonderLijstknopEnMetVolgendeToevoegen) {
    dialoog->stelIn(verzoek(-1, 0, 1, 100));
    // Both start as the opposite of what is expected, so a lambda that never ran cannot pass.
    bool lijstKnop = true, soortAan = true;
    QString volgende;
    terwijlGetoond([&] {
        lijstKnop = !dialoog->ButKiesUItLijst->isHidden();
        soortAan = dialoog->CmbSoort->isEnabled();
        volgende = dialoog->ButVolgende->text();
    });
    EXPECT_FALSE(lijstKnop);
    EXPECT_FALSE(soortAan);
    EXPECT_EQ(volgende, "Volgende toevoegen");
}

TEST_F(Koppelen, OpschriftenVrijVanDeRandEnHintsOnafgesneden) {
    // The same dialog is scaled twice, so the larger font must also work on controls that were
    // already laid out.
    for (const qint32 grootte : {10, 12}) {
        nsInstellingen::PreferencesMain::FontSize = grootte;
        dialoog->schaalBesturingselementen();
        for (const QLabel *label : {dialoog->Label10, dialoog->Label5, dialoog->Label6, dialoog->Label8,
                                    dialoog->Label9, dialoog->Label11}) {
            // Where the text starts, not the label. Right-aligned text of 40 pixels in a label at
            // x 4 and 50 wide starts at 4 + 50 - 40 = 14.
            const int tekstBegin = (label->alignment() & Qt::AlignRight)
                                       ? label->x() + label->width() - label->fontMetrics().horizontalAdvance(label->text())
                                       : label->x();
            EXPECT_GT(tekstBegin, dialoog->Bevel1->x() + 1) << grootte << " " << label->text().toStdString();
        }
        for (const QLineEdit *veld : dialoog->PnlTop->findChildren<QLineEdit *>()) {
            // The 8 pixels leave room for the field's border and inner margin; a hint of 67 pixels
            // just fits in a field of 75.
            EXPECT_LE(veld->fontMetrics().horizontalAdvance(veld->placeholderText()) + 8, veld->width())
                << grootte << " " << veld->objectName().toStdString();
            EXPECT_FALSE(veld->toolTip().isEmpty()) << "the whole hint stays in the tooltip";
        }
    }
    // The setting is global and would otherwise stay at 12 for tests that do not set it.
    nsInstellingen::PreferencesMain::FontSize = 10;
}
