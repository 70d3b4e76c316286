// The relationship window offscreen, driven through two small person lists of its own: computing,
// the generations input, automatic or on demand, the views, going to a person, the proportional
// layout, the summaries under the mouse, the settings and the cap message.
#include "../VerwantschapFixture.h"

#include "support/ClsGescripteSamenvatting.h"

#include "genealogy/kinship/ui/IVerwantschapPersonenlijst.h"
#include "genealogy/kinship/ui/TFrmVerwantschap.h"
#include "genealogy/kinship/ui/TGeneratiesInvoer.h"
#include "genealogy/kinship/ui/nsVerwantschapVenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendel.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVensterindeling.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>

namespace {
namespace R = nsProgrammaSettings::Relationship;

// A person list of the test: one row per person of `personen`.
class ClsTestlijst : public QListWidget, public IVerwantschapPersonenlijst {
public:
    // Static because the factory gets nothing but a parent widget, so both lists of the window
    // read the same persons. Fill it before opening the window: the rows are made in the
    // constructor, while gekozenPersoon looks in this vector at the time of the call.
    static inline std::vector<quint32> personen;
    // Counts the calls on both lists together. The fixture sets it back to 0 for each test.
    static inline int idleRuns = 0;

    explicit ClsTestlijst(QWidget *ouder) : QListWidget(ouder) {
        for (quint32 p : personen)
            addItem(QString::number(p));
        // Connected after the rows are added, so filling the list cannot reach the callback. The
        // callback is tested first because it may still be empty when a row changes.
        connect(this, &QListWidget::currentRowChanged, this, [this] {
            if (selectieGewijzigd)
                selectieGewijzigd();
        });
    }
    QWidget *widget() override { return this; }
    quint32 gekozenPersoon() const override {
        const int r = currentRow();
        // No current row gives -1, and the vector may have been replaced by a shorter one since
        // the rows were made. Both cases end in 0, nobody.
        return r >= 0 && r < int(personen.size()) ? personen[size_t(r)] : 0;
    }
    void kiesPersoon(quint32 p) override {
        const auto it = std::find(personen.begin(), personen.end(), p);
        // A person who is not in the list clears the choice with row -1. The callback runs through
        // currentRowChanged, so choosing the person who is already current does not start a new
        // calculation.
        setCurrentRow(it == personen.end() ? -1 : int(it - personen.begin()));
    }
    void verbergBalken() override { balkenVerborgen = true; }
    bool isOverRaster(const QPoint &scherm) const override {
        return isVisible() && rect().contains(mapFromGlobal(scherm));
    }
    void idleRoutine() override { ++idleRuns; }
    bool balkenVerborgen = false;
};
} // namespace

// Runs the real window with scripted surroundings. The constructor puts test doubles in the global
// hooks for the person lists, the summary, the pointer and the keys, and gives the settings known
// values. Tests then change plek, toetsen or a setting and look at what the window shows or what
// the doubles recorded.
class VerwantschapVensterTest : public VerwantschapFixture {
protected:
    VerwantschapVensterTest() {
        f = man("F"), m = vrouw("M"), a = man("A"), b = man("B");
        kind(a, f, m);
        kind(b, f, m);
        ClsTestlijst::personen = {f, m, a, b};
        ClsTestlijst::idleRuns = 0;
        // Has to happen before open, since without a factory no window is made. Each list gets the
        // parent it is handed, which then owns it.
        IVerwantschapPersonenlijst::registreer([](QWidget *ouder) { return new ClsTestlijst(ouder); });
        nsGenealogieHaken::gaNaarPersoon = [this](quint32 id, bool) { bezocht.push_back(id); };
        ISamenvattingBijMuis::installeer(&samenvatting);
        nsSamenvattingOnderMuis::cursorBron = [this] { return plek; };
        nsToetsstatus::zetBron([this] { return toetsen; });
        R::ScreenLeft = R::ScreenTop = 70;
        R::ScreenWidth = 800;
        R::ScreenHeight = 600;
        R::SplitHorizontal = 325;
        R::SplitVertical = 300;
        R::AutomaticCalculation = true;
        // With three generations the brothers A and B and their parents fit. Tests with longer
        // lines raise this before they open the window.
        nsEigenschappen::maxGeneratiesVerwantschap = 3;
    }
    ~VerwantschapVensterTest() override {
        // The window goes first, while the hooks and the members they point to still exist.
        // venster() may be null here, as in the test without a factory, and deleting null does
        // nothing.
        delete nsVerwantschapVenster::venster();
        nsKwendel::openVensters.leeg();
        IVerwantschapPersonenlijst::registreer({});
        nsGenealogieHaken::gaNaarPersoon = {};
        nsGenealogieHaken::bezigMetOpenen = {};
        ISamenvattingBijMuis::installeer(nullptr);
        nsSamenvattingOnderMuis::cursorBron = nullptr;
        nsToetsstatus::zetBron(nullptr);
    }
    TFrmVerwantschap *open(quint32 proband, quint32 verwant) {
        TFrmVerwantschap *v = nsVerwantschapVenster::open(nullptr, proband, verwant);
        // Lets the pending show and layout events run. Without this, sizes and row positions read
        // by the tests might not be final.
        QApplication::processEvents();
        return v;
    }
    // The downcast holds because the factory registered by this fixture makes nothing else.
    static ClsTestlijst *lijst(IVerwantschapPersonenlijst *l) { return static_cast<ClsTestlijst *>(l); }
    static void typ(TFrmVerwantschap *v, const QString &tekst) { v->edtGeneraties->tekstveld()->setText(tekst); }
    static void dubbelklik(ClsHtmlGrid *g, int rij) {
        // The row is made current first, as a real click would do, and then the signal is emitted
        // directly without mouse events.
        g->setCurrentIndex(g->model()->index(rij, 0));
        emit g->doubleClicked(g->model()->index(rij, 0));
    }
    // The pointer over a row of a grid.
    void wijs(ClsHtmlGrid *g, int rij) {
        plek = g->viewport()->mapToGlobal(QPoint(20, g->rowViewportPosition(rij) + 5));
    }

    quint32 f = 0, m = 0, a = 0, b = 0;
    std::vector<quint32> bezocht;
    ClsGescripteSamenvatting samenvatting;
    // Starts far outside the window, so no row is under the pointer until a test calls wijs.
    QPoint plek{-1000, -1000};
    nsToetsstatus::Toetsen toetsen;
};

TEST_F(VerwantschapVensterTest, ZonderFabriekGeenVenster) {
    IVerwantschapPersonenlijst::registreer({});
    EXPECT_EQ(nsVerwantschapVenster::open(nullptr, a, b), nullptr);
    EXPECT_EQ(nsVerwantschapVenster::venster(), nullptr);
}

TEST_F(VerwantschapVensterTest, DezelfdePersoonTweemaal) {
    TFrmVerwantschap *v = open(a, a);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(lijst(v->lijstProband)->balkenVerborgen);
    EXPECT_EQ(v->lblVerwantschap->text(), "Verwantschap consanguïniteit: 100%");
    EXPECT_EQ(v->cmbVerwantschap->count(), 1);
    // Row 0 holds the headings. The person is both ends of the line, so rows 1 and 2 both show
    // number 1.
    ASSERT_EQ(v->GrdRechts->aantalRijen(), 3);
    for (int rij : {1, 2})
        EXPECT_EQ(v->GrdRechts->cel(0, rij), "<b><i><FONT><IMG src=\"idx:13\">1</FONT></b></i>");
    EXPECT_EQ(v->windowTitle(), "Verwantschap");
    // The same window again, now for two brothers.
    EXPECT_EQ(open(a, b), v);
}

TEST_F(VerwantschapVensterTest, VolleBroersEnDeWeergaven) {
    TFrmVerwantschap *v = open(a, b);
    // Each line between the brothers runs over one parent and has two links, which gives 1/2 * 1/2
    // = 25%. The lines through father and mother add up to 50%.
    EXPECT_EQ(v->lblVerwantschap->text(), "Verwantschap (2 lijnen) consanguïniteit: 50%");
    EXPECT_EQ(v->cmbVerwantschap->count(), 2);
    EXPECT_TRUE(v->cmbVerwantschap->isEnabled());
    EXPECT_TRUE(v->butTotaal->isVisible());
    ASSERT_EQ(v->GrdLinks->aantalKolommen(), 3);
    EXPECT_EQ(v->GrdLinks->cel(0, 1), "<FONT><IMG src=\"idx:0\">2.02</FONT>");
    EXPECT_EQ(v->GrdLinks->cel(0, 2), "<FONT><IMG src=\"idx:0\">     3.03</FONT>");
    EXPECT_FALSE(v->lblNaamLinks->text().isEmpty());

    v->cmbVerwantschap->setCurrentIndex(1);
    EXPECT_EQ(v->overzicht.gekozenLijn, 1);
    EXPECT_EQ(v->GrdLinks->currentIndex().row(), 2);
    v->butDetail->click();
    EXPECT_FALSE(v->totaalWeergave);
    EXPECT_EQ(v->GrdLinks->aantalKolommen(), 2);
    EXPECT_EQ(v->GrdLinks->cel(0, 0), "Kwartier");
    v->butTotaal->click();
    // Going to the detail view and back rebuilds the grid with other columns. The chosen line has
    // to survive that in the grid, the combo box and the overview alike.
    EXPECT_EQ(v->GrdLinks->currentIndex().row(), 2);
    EXPECT_EQ(v->cmbVerwantschap->currentIndex(), 1);
    EXPECT_EQ(v->overzicht.gekozenLijn, 1);

    // Choosing a row of the lines grid chooses the line and the combo item.
    v->GrdLinksSelectCell(1);
    EXPECT_EQ(v->overzicht.gekozenLijn, 0);
    EXPECT_EQ(v->cmbVerwantschap->currentIndex(), 0);
}

TEST_F(VerwantschapVensterTest, HalfbroersEnNeven) {
    const quint32 h = man("H"), va = man("VA"), vb = man("VB"), x = man("X"), y = man("Y");
    kind(h, f, vrouw("M2"));
    kind(va, f, m);
    kind(vb, f, m);
    kind(x, va, vrouw("MX"));
    kind(y, vb, vrouw("MY"));
    ClsTestlijst::personen = {a, h, x, y};
    TFrmVerwantschap *v = open(a, h);
    EXPECT_EQ(v->lblVerwantschap->text(), "Verwantschap consanguïniteit: 25%");
    // Set before the next persons are chosen, because the text is made during the calculation. The
    // 25% above has no decimals and so would not show the separator.
    v->overzicht.landinstelling = QLocale(QLocale::Dutch);
    lijst(v->lijstProband)->kiesPersoon(x);
    lijst(v->lijstVerwant)->kiesPersoon(y);
    // X and Y are children of two full brothers. Each line has four links, 1/16 or 6.25%, and the
    // two grandparents give two lines: 12.5%.
    EXPECT_EQ(v->lblVerwantschap->text(), "Verwantschap (2 lijnen) consanguïniteit: 12,5%");
}

TEST_F(VerwantschapVensterTest, GeneratiesBinnenDeGrenzen) {
    TFrmVerwantschap *v = open(a, b);
    EXPECT_EQ(v->edtGeneraties->tekstveld()->text(), "3");
    // Input is brought back to the range 1 to 63 while typing, and an empty field counts as 1. The
    // corrected value is put back in the field itself.
    for (const auto &[getypt, wordt] : std::vector<std::pair<QString, QString>>{
             {"", "1"}, {"0", "1"}, {"64", "63"}, {"999", "63"}, {"5", "5"}}) {
        typ(v, getypt);
        EXPECT_EQ(v->edtGeneraties->tekstveld()->text(), wordt) << getypt.toStdString();
    }
    // One generation leaves the two brothers without a line, and the window empty.
    typ(v, "1");
    EXPECT_EQ(v->lblVerwantschap->text(), "");
    EXPECT_EQ(v->cmbVerwantschap->count(), 0);
    EXPECT_FALSE(v->butTotaal->isVisible());
    EXPECT_FALSE(v->cmbVerwantschap->isVisible());
    EXPECT_EQ(v->GrdLinks->aantalRijen(), 2);
}

TEST_F(VerwantschapVensterTest, ZonderAutomatischBerekenen) {
    // Has to be set before open, which would otherwise calculate at once with the fixture's value
    // of true.
    R::AutomaticCalculation = false;
    TFrmVerwantschap *v = open(a, b);
    EXPECT_FALSE(v->chkAutomatisch->isChecked());
    EXPECT_TRUE(v->butBereken->isVisible());
    EXPECT_EQ(v->lblVerwantschap->text(), "");
    typ(v, "5");
    // Switched off by hand so that the check below can tell that choosing another person switches
    // it on again.
    v->butBereken->setEnabled(false);
    lijst(v->lijstVerwant)->kiesPersoon(f);
    // Choosing a person drops the typed 5 and puts back the 3 from the settings. The result stays
    // empty until the button is clicked.
    EXPECT_EQ(v->edtGeneraties->tekstveld()->text(), "3");
    EXPECT_TRUE(v->butBereken->isEnabled());
    EXPECT_EQ(v->lblVerwantschap->text(), "");
    v->butBereken->click();
    EXPECT_FALSE(v->butBereken->isEnabled());
    // The click calculates and switches the button off again. A father and his son are one link
    // apart, hence 50%.
    EXPECT_EQ(v->lblVerwantschap->text(), "Verwantschap consanguïniteit: 50%");
}

TEST_F(VerwantschapVensterTest, DubbelklikGaatNaarDePersoon) {
    TFrmVerwantschap *v = open(a, b);
    dubbelklik(v->GrdLinks, 1); // total view: nothing
    EXPECT_TRUE(bezocht.empty());
    dubbelklik(v->GrdRechts, 1);
    dubbelklik(v->GrdRechts, 4);
    // In the total view the right grid holds both ends of the line: row 1 is A and row 4 is B.
    EXPECT_EQ(bezocht, (std::vector<quint32>{a, b}));
    bezocht.clear();
    v->butDetail->click();
    dubbelklik(v->GrdLinks, 1);
    dubbelklik(v->GrdLinks, 2);
    dubbelklik(v->GrdRechts, 2);
    // In the detail view the left grid runs from the common ancestor down to the first person, so
    // F comes before A. The right grid ends with B in row 2.
    EXPECT_EQ(bezocht, (std::vector<quint32>{f, a, b}));
}

TEST_F(VerwantschapVensterTest, LijnVan32Generaties) {
    const quint32 p = man("P");
    const quint32 boven = vaderlijn(p, 32);
    ClsTestlijst::personen = {p, boven};
    // The line counts 33 persons, so the limit of 3 would find nothing. It is raised before the
    // window opens and calculates.
    nsEigenschappen::maxGeneratiesVerwantschap = 40;
    TFrmVerwantschap *v = open(p, boven);
    v->butDetail->click();
    // The ancestor 32 generations up the father's line has number 2^32 = 4294967296, one more than
    // 32 bits can hold. A narrower type anywhere on the way to the cell would show here.
    EXPECT_TRUE(v->GrdLinks->cel(0, 1).contains(">4294967296</FONT>"));
}

TEST_F(VerwantschapVensterTest, VerhoudingenBijVergroten) {
    TFrmVerwantschap *v = open(a, b);
    const double links = v->breedteLinksProcent, boven = v->hoogteBovenProcent;
    ASSERT_GT(links, 0);
    v->resize(1000, 800);
    QApplication::processEvents();
    // The window keeps proportions and not pixels: a left part of 40 percent becomes 400 wide at a
    // width of 1000. The margin of 1 allows for rounding to whole pixels.
    EXPECT_NEAR(v->splTopLeft->sizes()[0], 1000 / 100.0 * links, 1.0);
    EXPECT_NEAR(v->splBottomLeft->sizes()[0], 1000 / 100.0 * links, 1.0);
    EXPECT_NEAR(v->pnlTop->height(), 800 / 100.0 * boven, 1.0);

    // While this hook reports true, a resize leaves the split alone, so the left part keeps its
    // width although the window grows to 1200.
    nsGenealogieHaken::bezigMetOpenen = [] { return true; };
    const int breedte = v->splTopLeft->sizes()[0];
    v->resize(1200, 900);
    QApplication::processEvents();
    EXPECT_EQ(v->splTopLeft->sizes()[0], breedte);
}

TEST_F(VerwantschapVensterTest, CtrlToontDeSamenvattingOnderDeMuis) {
    TFrmVerwantschap *v = open(a, b);
    toetsen.ctrl = true;
    wijs(v->GrdRechts, 4);
    // Called directly, so the test does not depend on a timer. The window reads the keys and the
    // pointer through the two sources set in the fixture.
    v->toonMuisSamenvatting();
    ASSERT_EQ(samenvatting.getoond.size(), 1u);
    EXPECT_EQ(samenvatting.getoond[0], b);
    wijs(v->GrdLinks, 2);
    v->toonMuisSamenvatting();
    ASSERT_EQ(samenvatting.getoond.size(), 2u);
    EXPECT_EQ(samenvatting.getoond[1], m);

    // With Shift one separate window per press of Ctrl.
    toetsen = {};
    v->toonMuisSamenvatting(); // Ctrl released
    EXPECT_FALSE(samenvatting.zichtbaar);
    toetsen.ctrl = toetsen.shift = true;
    v->toonMuisSamenvatting();
    wijs(v->GrdRechts, 1);
    v->toonMuisSamenvatting();
    // The pointer moved to A's row during the same press, yet M stays the one window. A call with
    // the keys released has to come in between before the next press opens another.
    EXPECT_EQ(samenvatting.apart, (std::vector<quint32>{m}));
    toetsen = {};
    v->toonMuisSamenvatting();
    toetsen.ctrl = toetsen.shift = true;
    v->toonMuisSamenvatting();
    EXPECT_EQ(samenvatting.apart, (std::vector<quint32>{m, a}));

    // Over a person list the list's own routine runs.
    plek = lijst(v->lijstProband)->mapToGlobal(QPoint(5, 5));
    v->toonMuisSamenvatting();
    // Exactly 1 also shows that the earlier calls, with the pointer over the grids, did not run
    // the routine of a list.
    EXPECT_EQ(ClsTestlijst::idleRuns, 1);
}

TEST_F(VerwantschapVensterTest, VerbergenBewaartDeInstellingen) {
    TFrmVerwantschap *v = open(a, b);
    typ(v, "7");
    v->chkAutomatisch->setChecked(false);
    v->close();
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(nsVerwantschapVenster::venster(), v); // only hidden
    EXPECT_EQ(nsEigenschappen::maxGeneratiesVerwantschap, 7);
    EXPECT_FALSE(R::AutomaticCalculation);
    // Closing hides the window and writes its state to the settings straight away, with no events
    // handled in between.
    EXPECT_EQ(R::SplitHorizontal, v->splTopLeft->sizes()[0]);
    EXPECT_EQ(R::SplitVertical, v->pnlTop->height());
    EXPECT_EQ(R::ScreenWidth, v->width());

    v->zetStandaardformaat();
    EXPECT_EQ(v->width(), 600);
    EXPECT_EQ(v->splTopLeft->sizes()[0], 325);
}

TEST_F(VerwantschapVensterTest, PlafondMeldtTeVeelLijnen) {
    const auto [p, q] = diepKwartierverlies();
    ClsTestlijst::personen = {p, q};
    nsEigenschappen::maxGeneratiesVerwantschap = 63;
    // Has to exist before open: with automatic calculation on, the message already appears while
    // the window opens.
    ClsGescripteVraagDialoog dialoog;
    TFrmVerwantschap *v = open(p, q);
    ASSERT_FALSE(dialoog.getoond().isEmpty());
    EXPECT_EQ(dialoog.getoond().back().tekst, "Te veel verwantschapslijnen om te berekenen. Kies minder generaties.");
    EXPECT_EQ(dialoog.getoond().back().soort, 2);
    // Reaching the cap gives no partial result. The combo box and the text stay empty, as with
    // persons who have no line.
    EXPECT_EQ(v->cmbVerwantschap->count(), 0);
    EXPECT_EQ(v->lblVerwantschap->text(), "");
}

TEST_F(VerwantschapVensterTest, RapportmenuZonderRapportUit) {
    TFrmVerwantschap *v = open(a, b);
    nsGenealogieHaken::toonInternRapport = {};
    // Emitting the signal runs the code that prepares the menu without showing a popup. The items
    // are judged anew each time, so a hook set later takes effect at the next opening.
    emit v->PopupMenuRapport->aboutToShow();
    EXPECT_FALSE(v->MitTotaaloverzicht->isEnabled());
    EXPECT_FALSE(v->MitVerwantschapsbenamingen->isEnabled());
    std::vector<qint32> soorten;
    nsGenealogieHaken::toonInternRapport = [&](const QString &, qint32 soort, const QString &) { soorten.push_back(soort); };
    emit v->PopupMenuRapport->aboutToShow();
    EXPECT_TRUE(v->MitDetailoverzicht->isEnabled());
    v->MitVerwantschapsbenamingen->trigger();
    EXPECT_EQ(soorten, (std::vector<qint32>{22}));
    // The hook holds a reference to the local soorten, and the fixture's destructor does not clear
    // this one. Left in place it would outlive the vector.
    nsGenealogieHaken::toonInternRapport = {};
}
