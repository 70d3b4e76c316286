// The group commands of the real main window on a real tree: a new manual group made in the scope
// dialog and composed around the current person shows in the groups window and in that person's
// groups tab; "Groepen..." opens one window.
#include "PersoonvensterOpBoom.h"

#include "mainwindow/ClsTabvullers.h"
#include "mainwindow/nsGroepcommandos.h"

#include "selection/nsSelectieStart.h"
#include "selection/ClsSamenstelling.h"
#include "selection/ui/TDlgGroepSelectie.h"
#include "selection/ui/TDlgSelectiePersoonBewaar.h"
#include "selection/ui/TFrmGroep.h"
#include "database/ui/IGroepSelectie.h"
#include "support/GetoondVenster.h"
#include "windows/ui/TCmpPersonenlijst.h"
#include "gedcom/ui/TDlgGedcomExport.h"
#include "gedcom/ui/nsGedcomVensters.h"
#include "foundation/nsExportBezig.h"
#include "genealogy/nsNieuwBestandVraag.h"

#include <QAbstractButton>
#include <QMenu>
#include "platform/ui/ClsHtmlGrid.h"
#include "support/Wachten.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Drives the group commands and windows on a tree opened through openBoom, and judges them by what
// the groups window, the person model, the database or a written file then holds. The groups
// window fills its list of persons some time after it opens, so tests wait for personenKlaar
// before they read personen. Dialogs are answered by a callback handed to bijTonen, which must be
// registered before the action that shows the dialog. The constructor installs the selection hooks
// first, then the windows and the commands on venster.
class Groepcommandos : public PersoonvensterOpBoom {
protected:
    Groepcommandos() {
        nsSelectieStart::installeer();
        nsSelectieVensters::installeer();
        nsGroepcommandos::installeer(venster);
    }
    // This body runs before the base class is torn down, so the groups window and the window maker
    // go first, and the selection hooks last.
    ~Groepcommandos() override {
        nsGroepenvensters::verwijder();
        nsSamenstelling::maakVenster = nullptr;
        nsSelectieStart::verwijder();
    }
    void wachtTot(const std::function<bool()> &klaar) { nsWachten::tot(klaar); }
    // Opens the tree with Kees added and a manual group of Bert and Kees: its id.
    quint32 openMetGroepVanBertEnKees() {
        quint32 groep = 0;
        openBoom([&](ClsTestStamboom &b) {
            kees = b.persoon("Kees", "Bakker");
            ClsGroepRecord g;
            g.soortwoord = ClsGroepRecord::handmatigeGroep;
            g.naam = b.db.groepnamen.schrijfTekstrecord("Twee", true);
            ASSERT_TRUE(b.db.voegGroepToe(g));
            // The links carry g.id, which is only filled in once voegGroepToe has stored the
            // group, so the group has to be added first.
            ASSERT_TRUE(b.db.voegGroepskoppelingenToe({{bert, 1, g.id, 6}, {kees, 1, g.id, 6}}));
            groep = g.id;
        });
        // A failed ASSERT in the callback leaves only the callback; groep is then still 0 and the
        // caller gets that 0.
        return groep;
    }
    // Set inside the openBoom callbacks; 0 until a test has made Kees.
    quint32 kees = 0;
};
} // namespace

TEST_F(Groepcommandos, EenNieuweGroepRondDeHuidigePersoonInVensterEnGroepentab) {
    openBoom([&](ClsTestStamboom &b) {
        kees = b.persoon("Kees", "Bakker");
        b.ouderEnKind(bert, kees);
    });
    ASSERT_EQ(huidigPersoonModel->persoonId, bert);
    bijTonen<TDlgGroepSelectie>(&venster, [](TDlgGroepSelectie &d) {
        d.EdtGroepnaam->setText(QStringLiteral("Bert en kinderen"));
        d.keuzes.value(0x1)->setChecked(true);
        d.keuzes.value(0x200)->setChecked(true);
        d.ButOK->click();
    });
    object("MitSelectieAanNieuweGroep")->trigger();

    // The window must exist as soon as the trigger returns; only its persons may come later.
    TFrmGroep *groepen = nsGroepenvensters::venster();
    ASSERT_NE(groepen, nullptr);
    EXPECT_TRUE(groepen->isVisible());
    ASSERT_EQ(groepen->groepen.size(), 1u);
    const quint32 id = groepen->groepen[0].id;
    // Composing a group around Bert must not move the main window to another person.
    EXPECT_EQ(huidigPersoonModel->persoonId, bert);
    wachtTot([&] { return groepen->personenKlaar; });
    std::vector<quint32> leden;
    for (const ClsPersoon &p : groepen->personen)
        leden.push_back(p.recordId());
    // The order of the members is not under test. The expected list is ascending only when Bert
    // has the lower id, so Kees is made after him.
    std::sort(leden.begin(), leden.end());
    EXPECT_EQ(leden, (std::vector<quint32>{bert, kees}));

    // Bert's groups tab lists the group and, chosen, its two members.
    ASSERT_EQ(huidigPersoonModel->groepen.size(), 1u);
    EXPECT_EQ(huidigPersoonModel->groepen[0].id, id);
    persoonweergave->tabvullers().toonGroepsleden(id);
    auto *kop = venster.findChild<QLabel *>(QStringLiteral("pnlGroepPersonenKop"));
    ASSERT_NE(kop, nullptr);
    // The heading contains this word while the members are still being gathered; the count can be
    // read once it is gone.
    wachtTot([&] { return !kop->text().contains("samenstellen"); });
    EXPECT_EQ(kop->text(), "Personen (2)");

    // "Groepen..." (Ctrl+Shift+G) shows the one window again.
    QAction *groepenActie = object("ActVensterGroep");
    EXPECT_EQ(groepenActie->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    groepenActie->trigger();
    // The same pointer as before shows that no second window was made.
    EXPECT_EQ(nsGroepenvensters::venster(), groepen);
}

TEST_F(Groepcommandos, GroepVernieuwenAlleenVoorEenVerouderdeGroep) {
    quint32 verouderd = 0, actueel = 0;
    openBoom([&](ClsTestStamboom &b) {
        // The address tells the two rounds apart: &verouderd gives the flagged group "A oud",
        // &actueel the unflagged "B nieuw". Both start with Bert as their one member, so a later
        // count of two can only come from recomputing.
        for (quint32 *id : {&verouderd, &actueel}) {
            ClsGroepRecord g;
            g.soortwoord = ClsGroepRecord::selectiegroep;
            g.vlaggen = id == &verouderd ? ClsGroepRecord::verouderd : 0;
            g.naam = b.db.groepnamen.schrijfTekstrecord(id == &verouderd ? "A oud" : "B nieuw", true);
            ASSERT_TRUE(b.db.voegGroepToe(g));
            ASSERT_TRUE(b.db.voegGroepskoppelingenToe({{bert, 1, g.id, 6}}));
            *id = g.id;
        }
    });
    ASSERT_EQ(huidigPersoonModel->groepen.size(), 2u);
    auto *grid = venster.findChild<ClsHtmlGrid *>(QStringLiteral("GrdGroep"));
    auto *pup = venster.findChild<QMenu *>(QStringLiteral("PupGroep"));
    QAction *vernieuwen = object("MitGroepVerversen");
    // The popup is never really shown; emitting aboutToShow runs its state handlers for the
    // current row. The expected state is looked up by group id, so the test does not depend on the
    // order of the rows.
    for (int rij = 0; rij < 2; ++rij) {
        grid->maakRijHuidig(rij);
        emit pup->aboutToShow();
        EXPECT_EQ(vernieuwen->isEnabled(), huidigPersoonModel->groepen[size_t(rij)].id == verouderd) << rij;
    }
    grid->maakRijHuidig(huidigPersoonModel->groepen[0].id == verouderd ? 0 : 1);
    // The loop left the item in the state for row 1, and a disabled action ignores trigger(), so
    // the state is worked out again for the chosen row.
    emit pup->aboutToShow();
    vernieuwen->trigger();
    ClsDatabase *db = actieveDatabase.load();
    // Recomputed by its (empty) rules: everybody, and current again.
    EXPECT_FALSE(db->leesGroep(verouderd).isVerouderd());
    // Read without waiting: the new links must be stored by the time the trigger returns.
    EXPECT_EQ(db->groepkoppelingen.aantalJoinrecords(verouderd, 6), 2u);
    ASSERT_NE(nsGroepenvensters::venster(), nullptr);
    // The existing manual groups are offered in the popup (none here: both are selection groups).
    emit pup->aboutToShow();
    EXPECT_FALSE(venster.findChild<QMenu *>(QStringLiteral("MitToevoegenGroepBestaand"))->isEnabled());
}

TEST_F(Groepcommandos, AnnuleerMaaktGeenGroep) {
    openBoom([](ClsTestStamboom &) {});
    bijTonen<TDlgGroepSelectie>(&venster, [](TDlgGroepSelectie &d) { d.ButAnnuleer->click(); });
    object("MitSelectieAanNieuweGroep")->trigger();
    EXPECT_EQ(nsGroepenvensters::venster(), nullptr);
    // The database is checked as well as the window, since a group could be stored without a
    // window opening.
    EXPECT_EQ(actieveDatabase.load()->groepen.aantalRecords(), 0u);
}

TEST_F(Groepcommandos, AfsplitsenSchrijftEenStamboomMetPreciesDeLeden) {
    const quint32 groep = openMetGroepVanBertEnKees();
    const QString doel = map.pad(QStringLiteral("Deel.kwst"));
    // As the program's start installs them.
    nsGenealogieHaken::bewaarAls = [this](const QString &pad, const QString &materiaal,
                                          const std::vector<ClsPersoon> &selectie, bool alleen) {
        venster.bewaarAls(pad, materiaal, selectie, alleen);
    };
    // Answers the question for a new file with the path in the test folder, so that the split runs
    // without a user.
    nsNieuwBestandVraag::vraag = [&](QObject *, const QString &, const QString &) {
        return std::optional<nsNieuwBestandVraag::Keuze>(nsNieuwBestandVraag::Keuze{doel, QString(), false});
    };
    IGroepSelectie::geinstalleerd()->toonGroepenvenster(&venster, groep);
    TFrmGroep *groepen = nsGroepenvensters::venster();
    ASSERT_NE(groepen, nullptr);
    wachtTot([&] { return groepen->personenKlaar; });
    ASSERT_EQ(groepen->personen.size(), 2u);
    groepen->ButSplitstClick();
    // The hooks are dropped straight after the click, so the split has to be done with them when
    // ButSplitstClick returns.
    nsGenealogieHaken::bewaarAls = nullptr;
    nsNieuwBestandVraag::vraag = nullptr;
    EXPECT_FALSE(nsKwendel::exportBezig);

    // The new file is opened as a database of its own, so the members are read from what was
    // written. They must have kept the ids they had in the source tree.
    ClsDatabase deel(doel, geheugenModus);
    ASSERT_TRUE(deel.openStamboom(false));
    std::vector<quint32> ids;
    for (quint32 i = 0; i < deel.personenlijst.aantal(); ++i)
        ids.push_back(deel.personenlijst[i]->recordId());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<quint32>{bert, kees}));
    deel.sluit();
}

TEST_F(Groepcommandos, GedcomBestandMetPreciesDeLeden) {
    const quint32 groep = openMetGroepVanBertEnKees();
    nsGedcomVensters::installeer();
    const QString pad = map.pad(QStringLiteral("Leden.ged"));
    IGroepSelectie::geinstalleerd()->toonGroepenvenster(&venster, groep);
    TFrmGroep *groepen = nsGroepenvensters::venster();
    ASSERT_NE(groepen, nullptr);
    wachtTot([&] { return groepen->personenKlaar; });
    bool bezig = false;
    bijTonen<TDlgGedcomExport>(groepen, [&](TDlgGedcomExport &d) {
        // Sampled while the dialog is open: the flag must be on here and off again once
        // ButGedcomClick has returned.
        bezig = nsKwendel::exportBezig;
        d.Edit->setText(pad);
        d.ButExport->click();
        // Closes the dialog after the export has run; the file must remain, as it is read below.
        d.butAnnuleer->click();
    });
    groepen->ButGedcomClick();
    nsGedcomVensters::verwijder();
    EXPECT_TRUE(bezig);
    EXPECT_FALSE(nsKwendel::exportBezig);
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    // In GEDCOM the opening line of a person record ends in INDI, so two hits mean two persons.
    // Anna is in the tree but not in the group, and her name must be absent.
    EXPECT_EQ(inhoud.count(" INDI\r\n"), 2);
    EXPECT_TRUE(inhoud.contains("Kees")) ;
    EXPECT_FALSE(inhoud.contains("Anna"));
}

TEST_F(Groepcommandos, DePersonenlijstMaaktEenNieuweGroepVanDeSelectie) {
    openBoom([](ClsTestStamboom &) {});
    ASSERT_NE(venster.lijst, nullptr);
    ASSERT_EQ(venster.lijst->geselecteerdePersoon(), bert);
    bijTonen<TDlgGroepSelectie>(&venster, [](TDlgGroepSelectie &d) {
        d.EdtGroepnaam->setText(QStringLiteral("Uit de lijst"));
        d.keuzes.value(0x1)->setChecked(true);
        d.ButOK->click();
    });
    // The list takes its selected person, Bert, as the start; with only choice 0x1 ticked he is
    // the single member.
    venster.lijst->MitSelectieNieuweGroepOptiesClick();
    TFrmGroep *groepen = nsGroepenvensters::venster();
    ASSERT_NE(groepen, nullptr);
    ASSERT_EQ(groepen->groepen.size(), 1u);
    wachtTot([&] { return groepen->personenKlaar; });
    ASSERT_EQ(groepen->personen.size(), 1u);
    EXPECT_EQ(groepen->personen[0].recordId(), bert);
}
