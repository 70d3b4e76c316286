// The checks of the tree and of one person, the particle conversion, the log window, the window
// list and the relationship window, started from the main window.
#include "PersoonCommandosFixture.h"

#include "foundation/ClsAntwoordenInGeheugen.h"
#include "foundation/ui/TFrmLogVenster.h"
#include "genealogy/ui/TDlgWizardControle.h"
#include "genealogy/ui/TFrmControle.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

namespace {
namespace c = nsProgrammaSettings::Check;
// Reads the fourteen check options in a fixed order. A test takes one snapshot after setting its
// own values and another after the run; an option that the check switched and did not put back
// makes the two arrays differ.
std::array<bool, 14> controleopties() {
    return {c::NoRelation, c::Database, c::Age,    c::Gender, c::Stillborn, c::DateOrder, c::Person,
            c::Partner,    c::Child,    c::Parent, c::Fact,   c::Excluded,  c::Mark,      c::DoubleMaterial};
}
// Hidden top-level widgets are left out, so a window that was closed but still exists does not
// count as open.
template <typename T> QList<T *> vensters() {
    QList<T *> uit;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<T *>(w); v && v->isVisible())
            uit << v;
    return uit;
}
} // namespace

TEST_F(Personencommandos, PersoonscontroleZonderBevindingen) {
    openFamilie();
    // These options are globals, so they are set before the snapshot; the comparison at the end is
    // then against the values this test chose.
    c::NoRelation = c::Database = c::Age = true;
    c::Gender = c::Person = false;
    const auto voor = controleopties();
    venster.MenuPersoonControleerClick();
    // The count is asserted, not just expected, because the next line indexes the first question
    // and would read past an empty list.
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Er zijn geen fouten gevonden.");
    EXPECT_TRUE(vensters<TFrmControle>().isEmpty());
    EXPECT_EQ(controleopties(), voor);
    EXPECT_EQ(display.oproepen.back(), "bouwVensterOp 0 1 0");
}

TEST_F(Personencommandos, PersoonscontroleMetBevindingenToontHetVenster) {
    // A relation between two children of the family gives the check exactly one thing to report,
    // the sex of the partner.
    openFamilie([&](ClsTestStamboom &boom) { boom.relatie(kind2, kind3); });
    c::Gender = false; // the check switches it on for itself
    const auto voor = controleopties();
    // The command checks the current person, so the window first moves to one side of the new
    // relation. That is why the finding and the log line both carry the id of kind2.
    venster.gaNaarPersoon(kind2, 1, true);
    venster.MenuPersoonControleerClick();
    // The message box and the result window exclude each other: the box appears only without
    // findings, the window only with them.
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    const QList<TFrmControle *> resultaten = vensters<TFrmControle>();
    ASSERT_EQ(resultaten.size(), 1);
    ASSERT_EQ(resultaten[0]->meldingen().size(), 1u);
    const ClsControleMelding &m = resultaten[0]->meldingen()[0];
    EXPECT_EQ(m.persoon1, kind2);
    EXPECT_TRUE(m.tekst.contains("Van hetzelfde geslacht als partner")) << m.tekst.toStdString();
    EXPECT_TRUE(heeftLogregel("Controle persoon [" + QString::number(kind2) + "]: " + m.tekst));
    EXPECT_EQ(controleopties(), voor);
    // The result window outlives the command. Left visible, it would be found by the search in the
    // test without findings if that ran later in the same process.
    delete resultaten[0];
}

TEST_F(Personencommandos, DeStamboomcontroleToontDeWizardEnBouwtHetVensterOpnieuw) {
    openFamilie();
    bool getoond = false;
    // The wizard keeps the trigger below from returning until it is closed, so the closing is
    // queued beforehand and runs from the event loop. Every wizard found is closed, even when the
    // count is not one, so that the trigger can return and the test fails on the flag instead of
    // hanging.
    QTimer::singleShot(0, [&] {
        const QList<TDlgWizardControle *> wizards = vensters<TDlgWizardControle>();
        getoond = wizards.size() == 1;
        for (TDlgWizardControle *w : wizards)
            w->close();
    });
    venster.findChild<QAction *>("MenuStamboomControleer")->trigger();
    EXPECT_TRUE(getoond);
    EXPECT_TRUE(vensters<TDlgWizardControle>().isEmpty());
    EXPECT_EQ(display.oproepen.back(), "bouwVensterOp 0 1 0");
}

TEST_F(Personencommandos, TussenvoegselsConverterenNaJaEnNietNaEenOnthoudenNee) {
    quint32 dijk = 0;
    // The prefix is stored as part of the surname, which is the form the conversion has to split.
    // The id is caught in the callback because the person is added while the tree is still being
    // built.
    openFamilie([&](ClsTestStamboom &boom) { dijk = boom.persoon({"Piet", "van Dijk"}); });
    ClsAntwoordenInGeheugen onthouden;
    // Answers are remembered under the number of their question, here 8, the same number that is
    // checked on the question shown further on. A remembered No means no question, no change to
    // the name and no rebuild of the window.
    onthouden.antwoorden()[8] = 7; // Nee remembered
    venster.MenuSTamboomTussenvoegselsConverterenClick();
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_EQ(achternaam(dijk), "van Dijk");
    EXPECT_TRUE(display.oproepen.isEmpty());

    // With the memory emptied the question is put again. Its answer has to be queued before the
    // click, since the question is answered during it.
    onthouden.antwoorden().clear();
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    venster.MenuSTamboomTussenvoegselsConverterenClick();
    // The clean-up advice of the run that follows every open may come in between on a slow machine.
    QList<ClsVraagopdracht> getoond;
    // Only questions that start with the advice text are dropped; any other unexpected question
    // stays in the list and breaks the count of one.
    for (const ClsVraagopdracht &g : dialoog.getoond())
        if (!g.tekst.startsWith(QStringLiteral("U wordt geadviseerd")))
            getoond << g;
    ASSERT_EQ(getoond.size(), 1);
    EXPECT_EQ(getoond[0].tekst, "Tussenvoegsels converteren? Dit kan niet ongedaan gemaakt worden.");
    EXPECT_EQ(getoond[0].nummer, 8);
    EXPECT_EQ(achternaam(dijk), "Dijk");
    // The record holds a key into the table of prefixes, not the text. "van Dijk" has become the
    // surname "Dijk" plus a key that reads back as "van".
    EXPECT_EQ(db().tussenvoegsels.geefTekst(db().personenlijst.zoekOpId(dijk)->record.tussenvoegsel), "van");
    EXPECT_TRUE(venster.isEnabled());
    EXPECT_EQ(display.oproepen.back(), "bouwVensterOp 0 1 1");
}

TEST_F(Personencommandos, LogVenstersEnVerwantschap) {
    openFamilie();
    {
        // Constructing the window is enough for the action to find and show it; the end of the
        // block destroys it, which sets up the trigger without a log window.
        TFrmLogVenster log;
        actie("mitLog")->trigger();
        EXPECT_TRUE(log.isVisible());
    }
    actie("mitLog")->trigger(); // without a log window: nothing
    {
        TFrmVensters lijst;
        actie("ActVensterVenster")->trigger();
        EXPECT_TRUE(lijst.isVisible());
    }

    QAction *verwantschap = actie("ActVensterVerwantschap");
    // The action stays hidden until a handler for the relationship window has been set.
    EXPECT_FALSE(verwantschap->isVisible());
    QList<QPair<quint32, quint32>> getoond;
    // Each trigger adds one pair, left person first, so the single comparison at the end checks
    // both the order of the persons and the number of calls.
    venster.zetVerwantschapsvenster([&](const ClsPersoon &links, const ClsPersoon &rechts) {
        getoond << qMakePair(links.recordId(), rechts.recordId());
    });
    EXPECT_TRUE(verwantschap->isVisible());
    verwantschap->trigger(); // no reference person: the current person twice
    // The reference person is taken from the current one, kind1, so this must come before the move
    // to opa.
    venster.MenuPersoonMaakReferentiepersoonClick();
    venster.gaNaarPersoon(opa, 1, true);
    verwantschap->trigger(); // the reference person and the current one
    display.verwant = kind3;
    verwantschap->trigger(); // not on the relatives page: as before
    venster.PageMain->setCurrentIndex(5);
    verwantschap->trigger(); // the current person and the selected relative
    display.verwant = opa;
    verwantschap->trigger(); // the person itself selected: as without a selection
    // In order: kind1 twice without a reference; kind1 with opa; the same while the selection is
    // ignored; opa with kind3 on the relatives page, where the selection replaces the reference;
    // and kind1 with opa again, because opa cannot be paired with himself.
    EXPECT_EQ(getoond, (QList<QPair<quint32, quint32>>{
                           {kind1, kind1}, {kind1, opa}, {kind1, opa}, {opa, kind3}, {kind1, opa}}));
}
