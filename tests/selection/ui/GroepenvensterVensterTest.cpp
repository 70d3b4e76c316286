// The groups window on a real tree with the groups A = {1, 2} (outdated), "<b>&" = {2, 3} (manual)
// and C = {3, 4}: the grids, check boxes and set buttons, deleting and copying, the overviews.
#include "../GroepenFixture.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsExportBezig.h"
#include "foundation/nsKwendel.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "support/GridPlaatjes.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "platform/ui/TForm.h"
#include "selection/ui/TFrmGroep.h"
#include "selection/ui/TCmpSelectie.h"
#include "selection/ui/TDlgSelectie.h"
#include "selection/ui/TDlgWijzigGroepEigenschappen.h"
#include "selection/nsSelectieStart.h"
#include "foundation/IVoortgang.h"
#include "support/GetoondVenster.h"
#include "platform/EKwendelFout.h"
#include "foundation/TFrmLog.h"
#include "foundation/ui/Kleurfuncties.h"
#include "settings/nsInstellingen.h"
#include "foundation/nsStamboomBestand.h"
#include "genealogy/nsNieuwBestandVraag.h"
#include "genealogy/nsPrivacyteksten.h"
#include "support/Wachten.h"

#include <QFileInfo>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {
// Shows the real window on the fixture's tree of four persons. The window computes its members in
// the background, so tests read them through getoond, which waits first. Group comments count
// persons from 1, the array p from 0: A holds p[0] and p[1].
class GroepenvensterVenster : public GroepenFixture {
protected:
    // Mode 2 is the starting point to which the export and report tests expect the thread to
    // return.
    GroepenvensterVenster() { nsKwendel::privacyModusPerThread.zetModus(2); }
    // The report hook is global and the tests give it lambdas that refer to their own local
    // variables, so it may not outlive a test.
    ~GroepenvensterVenster() override { nsGenealogieHaken::toonInternRapport = nullptr; }
    // Finds an action by its object name; a name that does not exist gives null.
    QAction *actie(const char *naam) { return venster.findChild<QAction *>(QString::fromLatin1(naam)); }
    void wacht() { nsWachten::tot([&] { return venster.personenKlaar; }); }
    std::vector<quint32> getoond() {
        wacht();
        std::vector<quint32> ids;
        for (const ClsPersoon &x : venster.personen)
            ids.push_back(x.recordId());
        // Sorted by id, so the expectations do not depend on the order of the grid.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Clicks the middle of the check box column through the viewport, whose coordinates visualRect
    // uses. The window has to be shown first, and the row counts the header as 0.
    void vink(int rij, Qt::KeyboardModifiers toetsen = {}) {
        ClsHtmlGrid *g = venster.GrdGroep;
        const QRect cel = g->visualRect(g->model()->index(rij, 0));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, toetsen, cel.center());
    }
    // Rows: 1 "<b>&", 2 A, 3 C.
    ClsGescripteVraagDialoog vragen;
    // Declared last, so the window is destroyed first, while the scripted answers and the
    // fixture's database still exist.
    TFrmGroep venster{nullptr, &db};
};
} // namespace

TEST_F(GroepenvensterVenster, RijenKnoppenEnBewerkingen) {
    venster.show();
    // The header plus three groups.
    EXPECT_EQ(venster.GrdGroep->aantalRijen(), 4);
    // The group's name consists of markup characters and must arrive escaped, or the grid would
    // read it as bold text. cel takes the column before the row.
    EXPECT_TRUE(venster.GrdGroep->cel(1, 1).contains("&lt;b&gt;&amp; (2)"));
    // No box: the first group's members, no button down, an empty header.
    EXPECT_EQ(getoond(), (std::vector<quint32>{p[1], p[2]}));
    EXPECT_FALSE(actie("ButVereniging")->isChecked());
    EXPECT_EQ(venster.GrdPersonen->cel(0, 0), "");
    EXPECT_FALSE(actie("ButVereniging")->isEnabled());
    // One box puts the union down; the intersection stays disabled.
    vink(2);
    EXPECT_TRUE(actie("ButVereniging")->isChecked());
    EXPECT_FALSE(actie("ButDoorsnede")->isEnabled());
    vink(3);
    // Triggering a disabled action does nothing, so this has to hold before the set buttons are
    // tried.
    ASSERT_TRUE(actie("ButDoorsnede")->isEnabled());
    // With A = {1, 2} and C = {3, 4} checked nobody is in both, so the intersection is empty. The
    // symmetric difference then gives all four, and the complement nobody, as the two groups
    // together cover the whole tree.
    actie("ButDoorsnede")->trigger();
    EXPECT_EQ(getoond(), (std::vector<quint32>{}));
    EXPECT_EQ(venster.GrdPersonen->cel(0, 0), "Personen in ELK van de geselecteerde groepen");
    actie("ButSymmetrischVerschil")->trigger();
    EXPECT_EQ(getoond(), (std::vector<quint32>{p[0], p[1], p[2], p[3]}));
    actie("ButComplement")->trigger();
    EXPECT_EQ(getoond(), (std::vector<quint32>{}));
    // A and C checked, the outdated A takes part.
    EXPECT_TRUE(actie("ButRefresh")->isEnabled());
    // Shift+click gives every row the clicked box's state, and recomputes.
    vink(1, Qt::ShiftModifier);
    // The clicked box of "<b>&" went from off to on, and the other two were on already: three.
    EXPECT_EQ(venster.GrdGroep->aantalAangevinkt(), 3);
    actie("ButVereniging")->trigger();
    EXPECT_EQ(getoond(), (std::vector<quint32>{p[0], p[1], p[2], p[3]}));
    EXPECT_TRUE(venster.StatusBar->paneel(1).endsWith(": 4"));
    EXPECT_TRUE(actie("ButLijstPersonen")->isEnabled());
}

TEST_F(GroepenvensterVenster, VerwijderenVanAangevinkteGroepen) {
    venster.show();
    vink(1);
    vink(3);
    // The answer is put ready before the action asks for it. One Ja covers both checked groups.
    vragen.voegAntwoordToe(nsModaal::Ja);
    actie("ButVerwijder")->trigger();
    EXPECT_FALSE(db.bestaatGroep(b));
    EXPECT_FALSE(db.bestaatGroep(c));
    EXPECT_TRUE(db.bestaatGroep(a));
    // The window's own list must shrink along with the database, since grid rows are looked up in
    // it.
    EXPECT_EQ(venster.groepen.size(), 1u);
    // Without boxes: only the current row's group, after a Ja.
    vragen.voegAntwoordToe(nsModaal::Nee);
    // Nee leaves the group alone, and the same action can then be tried again with Ja.
    actie("ButVerwijder")->trigger();
    EXPECT_TRUE(db.bestaatGroep(a));
    vragen.voegAntwoordToe(nsModaal::Ja);
    actie("ButVerwijder")->trigger();
    EXPECT_FALSE(db.bestaatGroep(a));
    // A tree without groups: an empty header and one row whose box cannot change.
    EXPECT_EQ(venster.GrdGroep->aantalRijen(), 2);
    // Column 1 of the header. The second row counted above is a blank filler, not a group, which
    // is why its box may not react.
    EXPECT_EQ(venster.GrdGroep->cel(1, 0), "");
    EXPECT_FALSE(venster.GrdGroep->isVinkbaar());
    EXPECT_TRUE(venster.StatusBar->paneel(0).endsWith(": 0"));
}

TEST_F(GroepenvensterVenster, KopieVanTweeAangevinkteGroepenEnOverzicht) {
    venster.show();
    vink(2);
    vink(3);
    vragen.voegAntwoordToe(nsModaal::Ja);
    actie("ButKopieer")->trigger();
    // C was the last group made, so the two copies get the next ids, c + 1 and c + 2.
    ASSERT_TRUE(db.bestaatGroep(c + 1));
    ASSERT_TRUE(db.bestaatGroep(c + 2));
    const int rij = venster.GrdGroep->currentIndex().row();
    ASSERT_GE(rij, 1);
    // The header takes row 0, so grid row n belongs to groepen[n - 1]. The first copy has become
    // the current row.
    EXPECT_EQ(venster.groepen[size_t(rij - 1)].id, c + 1);
    // Copying clears the boxes; otherwise a following delete would hit the originals that were
    // checked for the copy.
    EXPECT_EQ(venster.GrdGroep->aantalAangevinkt(), 0);
    QString body;
    nsGenealogieHaken::toonInternRapport = [&](const QString &titel, qint32 soort, const QString &b) {
        EXPECT_EQ(titel, "Groepen");
        EXPECT_EQ(soort, 22);
        body = b;
    };
    // A itself has two members, but its copy counts four in the report: it is computed anew
    // without rules. "<b>&" was not copied and keeps its two.
    actie("ButLijstGroep")->trigger();
    // Copies without rules hold everybody.
    EXPECT_TRUE(body.contains("Kopie van A (4)")) << body.toStdString();
    EXPECT_TRUE(body.contains("&lt;b&gt;&amp; (2)"));
}

TEST_F(GroepenvensterVenster, GedcomLaatDeSchakelaarUit) {
    venster.show();
    wacht();
    bool bezig = false;
    size_t aantal = 0;
    // Plays the export: it notes whether the switch is on during the call and changes the privacy
    // mode as a user's answer would. Afterwards the switch must be off and the mode 2 again.
    nsGenealogieHaken::toonGedcomExport = [&](QObject *, const std::vector<ClsPersoon> &personen) {
        bezig = nsKwendel::exportBezig;
        aantal = personen.size();
        nsKwendel::privacyModusPerThread.zetModus(0);
    };
    actie("ButGedcom")->trigger();
    // Taken away at once, because the hook refers to local variables and the fixture clears only
    // the report hook.
    nsGenealogieHaken::toonGedcomExport = nullptr;
    EXPECT_TRUE(bezig);
    // No box is checked, so the export gets the two members of the current group, the first one.
    EXPECT_EQ(aantal, 2u);
    EXPECT_FALSE(nsKwendel::exportBezig);
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
}

namespace {
// Keeps each title shown and the last position, so a test can see both how often progress was
// started and how far it came.
struct VoortgangOpnemer : IVoortgang {
    QStringList getoond;
    qint32 positie = -1;
    void toon(const QString &titel, const QString &, qint32) override { getoond << titel; }
    void zetPositie(qint32 p) override { positie = p; }
    void verberg() override {}
};

// In the rule editor: first names "is gelijk aan" the text.
void kiesVoornaam(TDlgSelectie &s, const QString &tekst) {
    auto *cmp = s.cmpSelectie;
    cmp->CmbParent->setCurrentIndex(cmp->CmbParent->findText("Persoon"));
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it is
    // emitted by hand. The order subject, field, condition matters: each box offers what belongs
    // to the choice before it, and findText gives -1 for an entry that is not there yet.
    emit cmp->CmbParent->activated(cmp->CmbParent->currentIndex());
    cmp->CmbToken->setCurrentIndex(cmp->CmbToken->findText("Voornaam"));
    emit cmp->CmbToken->activated(cmp->CmbToken->currentIndex());
    cmp->CmbConditie->setCurrentIndex(cmp->CmbConditie->findText("is gelijk aan"));
    emit cmp->CmbConditie->activated(cmp->CmbConditie->currentIndex());
    cmp->TxtWaarde->setText(tekst);
    s.ButOK->click();
}
} // namespace

TEST_F(GroepenvensterVenster, NieuweSelectiegroepBewaardEnBerekendMetVoortgang) {
    nsSelectieStart::installeer();
    VoortgangOpnemer voortgang;
    // Only a pointer to the local recorder is handed over, so it has to be withdrawn again before
    // the test ends.
    IVoortgang::installeer(&voortgang);
    venster.show();
    // Both steps are prepared before the click that opens their dialog, since such a click returns
    // only when the dialog has closed. The rule editor is opened by ButToevoegen, so its step is
    // prepared inside the first one.
    bijTonen<TDlgWijzigGroepEigenschappen>(&venster, [](TDlgWijzigGroepEigenschappen &d) {
        bijTonen<TDlgSelectie>(&d, [](TDlgSelectie &s) { kiesVoornaam(s, "Cor"); });
        d.ButToevoegen->click();
        d.EdtNaam->setText("Alleen Cor");
        d.ButOK->click();
    });
    actie("ButNieuw")->trigger();
    IVoortgang::installeer(nullptr);
    nsSelectieStart::verwijder();
    const quint32 nieuw = c + 1;
    ASSERT_TRUE(db.bestaatGroep(nieuw));
    EXPECT_EQ(ledenVan(nieuw), std::vector<quint32>{p[2]});
    // One title means one computation, and position 4 is the number of persons in the tree.
    EXPECT_EQ(voortgang.getoond, QStringList{"Selectie uitvoeren"});
    EXPECT_EQ(voortgang.positie, 4);
    const int rij = venster.GrdGroep->currentIndex().row();
    ASSERT_GE(rij, 1);
    EXPECT_EQ(venster.groepen[size_t(rij - 1)].id, nieuw);
    // The new group is the current row and no box is checked, so the member list follows it.
    EXPECT_EQ(getoond(), std::vector<quint32>{p[2]});
}

TEST_F(GroepenvensterVenster, EigenschappenOKBerekentOpnieuw) {
    nsSelectieStart::installeer();
    venster.show();
    // Without boxes the edit action works on the current row, so C is made current first.
    venster.selecteerGroep(c);
    bijTonen<TDlgWijzigGroepEigenschappen>(&venster, [](TDlgWijzigGroepEigenschappen &d) {
        bijTonen<TDlgSelectie>(&d, [](TDlgSelectie &s) { kiesVoornaam(s, "Dirk"); });
        d.ButToevoegen->click();
        d.ButOK->click();
    });
    actie("ButWijzig")->trigger();
    nsSelectieStart::verwijder();
    // C held Cor and Dirk; the added rule keeps only Dirk, both in the database and in the list on
    // screen.
    EXPECT_EQ(ledenVan(c), std::vector<quint32>{p[3]});
    EXPECT_EQ(getoond(), std::vector<quint32>{p[3]});
}

TEST_F(GroepenvensterVenster, VernieuwenAlleenDeVerouderdeDeelnemers) {
    nsSelectieStart::installeer();
    venster.show();
    vink(2); // A, outdated, no rules: everybody
    vink(3); // C, current
    ASSERT_TRUE(actie("ButRefresh")->isEnabled());
    actie("ButRefresh")->trigger();
    nsSelectieStart::verwijder();
    // A went from two members to all four, and its stored record is no longer marked outdated.
    EXPECT_EQ(ledenVan(a), (std::vector<quint32>{p[0], p[1], p[2], p[3]}));
    EXPECT_FALSE(db.leesGroep(a).isVerouderd());
    // C has no rules either, so computing it would have given all four. Its unchanged two members
    // show that it was skipped although its box was checked.
    EXPECT_EQ(ledenVan(c), (std::vector<quint32>{p[2], p[3]}));
    EXPECT_EQ(ledenVan(b), (std::vector<quint32>{p[1], p[2]}));
}

TEST_F(GroepenvensterVenster, VerversHoudtDePersoonOfNeemtDeVolgende) {
    venster.show();
    venster.selecteerGroep(c);
    wacht();
    ASSERT_EQ(venster.personen.size(), 2u);
    // Row 0 is the header and Cor is row 1, so Dirk is row 2.
    venster.GrdPersonen->selectRow(2); // Dirk
    venster.GrdPersonen->setCurrentIndex(venster.GrdPersonen->model()->index(2, 0));
    // Bas joins: Dirk moves down a row and stays current.
    const quint32 bas = boom.persoon("Bas", "Smit");
    // Written straight to the database; the window knows nothing of it until ververs.
    ASSERT_TRUE(db.voegGroepskoppelingenToe({{bas, 1, c, 6}}));
    venster.ververs();
    EXPECT_EQ(venster.personen.size(), 3u);
    // Bas sorts before Cor, so the order is Bas, Cor, Dirk, and the selection has moved with Dirk
    // from row 2 to row 3.
    EXPECT_EQ(venster.GrdPersonen->selectionModel()->selectedRows().value(0).row(), 3);
    // Dirk leaves: nobody after him, nothing selected; Cor leaves with Dirk current: Dirk is next.
    venster.GrdPersonen->setCurrentIndex(venster.GrdPersonen->model()->index(2, 0)); // Cor
    // Cor is current at row 2 when her link goes. Dirk moves up into that row and takes over the
    // selection.
    ASSERT_TRUE(db.groepkoppelingen.verwijderJoinrecordPaar(ClsGroepJoinRecord(p[2], 1, c, 6)));
    venster.ververs();
    ASSERT_EQ(venster.personen.size(), 2u);
    EXPECT_EQ(venster.personen[1].recordId(), p[3]);
    EXPECT_EQ(venster.GrdPersonen->selectionModel()->selectedRows().value(0).row(), 2);
}

TEST_F(GroepenvensterVenster, DubbelklikEnEnterGaanNaarDePersoon) {
    std::vector<quint32> naar;
    // Collects the ids in order of arrival, so the final comparison covers Return, the double
    // click and the absence of a third call from the header.
    nsGenealogieHaken::gaNaarPersoon = [&](quint32 id, bool) { naar.push_back(id); };
    venster.show();
    venster.selecteerGroep(c);
    wacht();
    venster.GrdPersonen->setCurrentIndex(venster.GrdPersonen->model()->index(1, 0));
    QTest::keyClick(venster.GrdPersonen, Qt::Key_Return);
    emit venster.GrdPersonen->doubleClicked(venster.GrdPersonen->model()->index(2, 0));
    // The header row holds no member.
    venster.GrdPersonen->setCurrentIndex(venster.GrdPersonen->model()->index(0, 0));
    QTest::keyClick(venster.GrdPersonen, Qt::Key_Return);
    nsGenealogieHaken::gaNaarPersoon = nullptr;
    EXPECT_EQ(naar, (std::vector<quint32>{p[2], p[3]}));
}

TEST_F(GroepenvensterVenster, EenIngehoudenToetsRekentEenKeer) {
    venster.show();
    venster.GrdGroep->setFocus();
    wacht();
    // Down held (auto-repeat) over the rows: the member list waits for the release.
    QTest::keyPress(venster.GrdGroep, Qt::Key_Down);
    QTest::keyPress(venster.GrdGroep, Qt::Key_Down);
    EXPECT_EQ(getoond(), (std::vector<quint32>{p[1], p[2]})); // still the first group's
    QTest::keyRelease(venster.GrdGroep, Qt::Key_Down);
    // Lets the work queued by the release start before getoond looks at personenKlaar, which could
    // still be set from the previous list.
    QCoreApplication::processEvents();
    EXPECT_EQ(getoond(), (std::vector<quint32>{p[2], p[3]}));
}

TEST_F(GroepenvensterVenster, HintBovenEenGroepsrij) {
    // Adds a scope to C straight in the database, with Dirk as its person, so the groups have to
    // be read again before the hint can show it.
    ClsConditieRecord scope(c, p[3], ClsConditiePersoon{0x1, 3});
    ASSERT_TRUE(db.voegConditieRecordToe(scope));
    venster.leesGroepen(c);
    EXPECT_TRUE(venster.hintVoorRij(3).startsWith("C\r\nDirk Smit")) << venster.hintVoorRij(3).toStdString();
    // Row 0 is the header and row 4 lies past the last group; neither has a hint.
    EXPECT_EQ(venster.hintVoorRij(0), "");
    EXPECT_EQ(venster.hintVoorRij(4), "");
}

TEST_F(GroepenvensterVenster, AfsplitsenNaastHetStamboombestandMetLogEnSchakelaar) {
    // The log has to be open beforehand, or its closing during the question and its reopening
    // afterwards could not be observed.
    TFrmLog::OpenLog(nsBestand::logbestand(db.stamboompad));
    venster.show();
    venster.selecteerGroep(c);
    wacht();
    QString voorgesteld;
    // Both start at the opposite of the expected value, so a question that is never asked fails
    // the test.
    bool bezigBijVraag = false, logTijdensVraag = true;
    std::optional<nsNieuwBestandVraag::Keuze> antwoord;
    // The answer is taken by reference: still empty it counts as Annuleer, and filling it further
    // down makes the same hook answer OK.
    nsNieuwBestandVraag::vraag = [&](QObject *, const QString &bestand, const QString &) {
        voorgesteld = bestand;
        bezigBijVraag = nsKwendel::exportBezig;
        logTijdensVraag = TFrmLog::isOpen();
        return antwoord;
    };
    std::vector<quint32> bewaard;
    QString bewaardPad, bewaardeMap;
    nsGenealogieHaken::bewaarAls = [&](const QString &pad, const QString &map, const std::vector<ClsPersoon> &selectie,
                                       bool alleenSelectie) {
        EXPECT_TRUE(alleenSelectie);
        bewaardPad = pad;
        bewaardeMap = map;
        for (const ClsPersoon &x : selectie)
            bewaard.push_back(x.recordId());
    };
    // Annuleer: nothing saved; the log open again, the switch off.
    actie("ButSplitst")->trigger();
    // The suggestion stays in the folder of the tree and adds " [selectie]" to its name.
    EXPECT_EQ(voorgesteld, QFileInfo(db.stamboompad).absolutePath() + "/" + db.stamboomnaam + " [selectie].kwst");
    EXPECT_TRUE(bezigBijVraag);
    EXPECT_FALSE(logTijdensVraag);
    EXPECT_TRUE(bewaard.empty());
    EXPECT_TRUE(TFrmLog::isOpen());
    EXPECT_FALSE(nsKwendel::exportBezig);
    // OK with a media folder: the members handed to the save, the folder with a trailing '/'.
    antwoord = nsNieuwBestandVraag::Keuze{"/tmp/x/Deel.kwst", "/tmp/x/media", true};
    actie("ButSplitst")->trigger();
    EXPECT_EQ(bewaardPad, "/tmp/x/Deel.kwst");
    EXPECT_EQ(bewaardeMap, "/tmp/x/media/");
    // The save receives the persons in the window's order, so they are sorted before the
    // comparison.
    std::sort(bewaard.begin(), bewaard.end());
    EXPECT_EQ(bewaard, (std::vector<quint32>{p[2], p[3]}));
    // A save that fails by an exception: the switch, the mode and the log come back all the same.
    nsGenealogieHaken::bewaarAls = [](const QString &, const QString &, const std::vector<ClsPersoon> &, bool) {
        throw EKwendelFout(QStringLiteral("mislukt"));
    };
    // Moves the mode away from 2 first; the constructor had already set 2, so the check after the
    // exception would otherwise prove nothing.
    nsKwendel::privacyModusPerThread.zetModus(0);
    EXPECT_THROW(actie("ButSplitst")->trigger(), EKwendelFout);
    EXPECT_TRUE(TFrmLog::isOpen());
    EXPECT_FALSE(nsKwendel::exportBezig);
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
    // These hooks refer to local variables of this test and are not cleared by the fixture.
    nsGenealogieHaken::bewaarAls = nullptr;
    nsNieuwBestandVraag::vraag = nullptr;
    TFrmLog::SluitLog();
}

TEST_F(GroepenvensterVenster, OverzichtPersonenAnnuleerEnFilter) {
    venster.show();
    venster.selecteerGroep(c);
    wacht();
    int getoondeRapporten = 0;
    QString body;
    nsGenealogieHaken::toonInternRapport = [&](const QString &, qint32, const QString &b) {
        ++getoondeRapporten;
        body = b;
    };
    // Annuleer on the privacy question: no report.
    nsGenealogieHaken::vraagPrivacyfilter = [](const QString &, qint32) { return true; };
    actie("ButLijstPersonen")->trigger();
    EXPECT_EQ(getoondeRapporten, 0);
    // Answered: a report with the members; the thread's mode back to 2.
    nsGenealogieHaken::vraagPrivacyfilter = [](const QString &tekst, qint32 nee) {
        EXPECT_EQ(tekst, nsPrivacyteksten::rapport);
        nsKwendel::privacyModusPerThread.zetModus(nee);
        return false;
    };
    actie("ButLijstPersonen")->trigger();
    nsGenealogieHaken::vraagPrivacyfilter = nullptr;
    EXPECT_EQ(getoondeRapporten, 1);
    EXPECT_TRUE(body.contains("Smit, Cor") && body.contains("Smit, Dirk")) << body.toStdString();
    EXPECT_TRUE(body.contains("<b>Groep</b>"));
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
}

TEST_F(GroepenvensterVenster, RasterkleurenUitDeVoorkeurenEnGeenSelectieNaEenVinkje) {
    namespace scherm = nsInstellingen::PreferencesScreen;
    // The preferences are global, so the three old values are kept here and put back at the end.
    const qint32 selectie = scherm::ColorSelection, secundair = scherm::ColorSecondary;
    const bool lijsten = scherm::ColorIncludeLists;
    scherm::ColorSelection = 0x123456;
    scherm::ColorSecondary = 0x654321;
    scherm::ColorIncludeLists = true;
    venster.show();
    for (ClsHtmlGrid *g : {venster.GrdGroep, venster.GrdPersonen}) {
        EXPECT_EQ(g->palette().color(QPalette::Highlight), alsKleur(0x123456));
        EXPECT_EQ(g->palette().color(QPalette::Base), alsKleur(0x654321));
        // Light text on a dark selection.
        EXPECT_EQ(g->palette().color(QPalette::HighlightedText), QColor(Qt::white));
    }
    vink(2);
    // Once a box is checked the members no longer follow the current row, so its highlight takes
    // the colour of the background. Unchecking the last box brings the selection colour back.
    EXPECT_EQ(venster.GrdGroep->palette().color(QPalette::Highlight), QApplication::palette().color(QPalette::Button));
    vink(2);
    EXPECT_EQ(venster.GrdGroep->palette().color(QPalette::Highlight), alsKleur(0x123456));
    scherm::ColorIncludeLists = false;
    // The standard light grey selection: its names dark, readable.
    scherm::ColorSelection = 0xE8E8E8;
    // The window is already open, so changed preferences reach the grids only through this call.
    // With the lists excluded, their background falls back to the button colour.
    venster.pasInstellingenToe();
    EXPECT_EQ(venster.GrdPersonen->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(venster.GrdGroep->palette().color(QPalette::HighlightedText), QColor(Qt::black));
    scherm::ColorSelection = selectie;
    scherm::ColorSecondary = secundair;
    scherm::ColorIncludeLists = lijsten;
}

// The members' privacy, permission and research marks paint their pictures, as in the main window.
TEST_F(GroepenvensterVenster, DeKenmerkenVanDeLedenTekenenHunPlaatje) {
    // The enum values are bit numbers, hence the shift. Each change adds one bit to Bas's place in
    // p[1], a member of the first group, which the window shows without any click.
    for (const int vlag : {int(ePersoonVlag::Prive), int(ePersoonVlag::Toestemming), int(ePersoonVlag::UitzoekenKinderen)})
        boom.wijzig(p[1], [vlag](ClsPersoonRecord &r) { r.vlaggen |= 1U << vlag; });
    venster.show();
    venster.ververs();
    EXPECT_EQ(getoond(), (std::vector<quint32>{p[1], p[2]}));
    std::set<int> genoemd;
    for (int rij = 1; rij < venster.GrdPersonen->aantalRijen(); ++rij) {
        const QString cel = venster.GrdPersonen->cel(0, rij);
        // Asks which pictures named in the cell would paint nothing; that set has to be empty.
        EXPECT_EQ(nsGridPlaatjes::blanco(*venster.GrdPersonen, cel), std::set<int>()) << cel.toStdString();
        for (const int n : nsGridPlaatjes::genoemd(cel))
            genoemd.insert(n);
    }
    // Collected over both member rows, so the three marks together must name exactly these three
    // pictures.
    EXPECT_EQ(genoemd, (std::set<int>{10, 15, 17}));
    // The group list keeps its own two: out of date and up to date.
    EXPECT_TRUE(nsGridPlaatjes::tekent(*venster.GrdGroep, 0));
    EXPECT_TRUE(nsGridPlaatjes::tekent(*venster.GrdGroep, 1));
}
