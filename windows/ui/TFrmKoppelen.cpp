// The relation dialog: construction, set-up per request, showing and hiding, and the layout.
#include "windows/ui/TFrmKoppelen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/nsStyle.h"
#include "platform/nsIdle.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsVensterindeling.h"
#include "windows/ui/IKoppelPersonenlijst.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace Connect = nsProgrammaSettings::Connect;

namespace {
QString vertaald(const QString &tekst) {
    return ClsVertaaltabel::vertaal(tekst, true);
}
// Truncation toward zero, as every size of the layout takes it.
qint32 T(double x) {
    return qint32(x);
}
// The design height of the bottom button panel, scaled by the layout.
constexpr qint32 ontwerpHoogteKnoppen = 36;
} // namespace

// Builds the dialog without a person list first, because the list needs PnlCenterCenter as its
// parent. When no maker has been filled in, the dialog simply works without a list.
TFrmKoppelen::TFrmKoppelen(QWidget *eigenaar) : TFrmKoppelen(eigenaar, nullptr) {
    if (IKoppelPersonenlijst::maak)
        zetPersonenlijst(std::unique_ptr<IKoppelPersonenlijst>(IKoppelPersonenlijst::maak(PnlCenterCenter)));
}

// Takes a ready-made list, which may be null. The panels must be built before zetPersonenlijst,
// which places the list's widget on one of them.
TFrmKoppelen::TFrmKoppelen(QWidget *eigenaar, std::unique_ptr<IKoppelPersonenlijst> lijst) : ClsVensterbasis(eigenaar) {
    bouwOp();
    opbouwGereed();
    zetPersonenlijst(std::move(lijst));
}

// Takes ownership of the list; a previous one is destroyed by the assignment. Null is allowed and
// leaves the dialog without a list. The layout is computed again at the end, because the new
// widget has no place of its own yet.
void TFrmKoppelen::zetPersonenlijst(std::unique_ptr<IKoppelPersonenlijst> lijst) {
    m_lijst = std::move(lijst);
    if (m_lijst)
        m_lijst->kiesUitLijst = [this] { ButKiesUItLijstClick(); };
    if (QWidget *w = m_lijst ? m_lijst->widget() : nullptr) {
        w->setParent(PnlCenterCenter);
        // Qt hides a widget when its parent is set, so it has to be shown again.
        w->show();
    }
    schaalBesturingselementen();
}

TFrmKoppelen::~TFrmKoppelen() {
    // The list goes first, while its widget's parent still lives.
    m_lijst.reset();
    // Clears the shared pointer only when it names this dialog; if it points to another one, it
    // stays.
    if (FrmKoppelen == this)
        FrmKoppelen = nullptr;
}

QLabel *TFrmKoppelen::maakLabel(const char *naam, const char *tekst, QWidget *ouder) {
    auto *label = new QLabel(QString::fromUtf8(tekst), ouder);
    label->setObjectName(QString::fromUtf8(naam));
    return label;
}

// Makes a field on PnlTop and adds it to m_edits, the list by which stelIn clears the fields and
// the layout fits their hints. The tooltip holds the full hint, from which the layout derives the
// shorter one.
QLineEdit *TFrmKoppelen::maakEdit(const char *naam, const char *hint, qint32 tag) {
    auto *edit = new QLineEdit(PnlTop);
    edit->setObjectName(QString::fromUtf8(naam));
    edit->setFrame(false);
    edit->setToolTip(QString::fromUtf8(hint));
    edit->setPlaceholderText(QString::fromUtf8(hint));
    edit->setProperty("Tag", tag);
    edit->installEventFilter(this);
    m_edits.push_back(edit);
    return edit;
}

// Creates the controls without giving them places; schaalBesturingselementen does that. PnlTop
// comes first because maakEdit puts its fields on it.
void TFrmKoppelen::bouwOp() {
    setObjectName(QStringLiteral("FrmKoppelen"));
    setWindowTitle(QStringLiteral("Relatie"));
    setMinimumSize(400, 500);
    setRandstijl(eRandstijl::Aanpasbaar);
    setClientGrootte(600, 600);
    const auto paneel = [this](const char *naam, QWidget *ouder) {
        auto *p = new QFrame(ouder);
        p->setObjectName(QString::fromUtf8(naam));
        p->setFrameShape(QFrame::NoFrame);
        return p;
    };
    PnlTop = paneel("PnlTop", this);
    Bevel1 = paneel("Bevel1", PnlTop);
    Bevel1->setFrameShape(QFrame::Box);
    Label10 = maakLabel("Label10", "Type", PnlTop);
    CmbSoort = new QComboBox(PnlTop);
    CmbSoort->setObjectName(QStringLiteral("CmbSoort"));
    CmbSoort->installEventFilter(this);
    PnlGeslacht = paneel("PnlGeslacht", PnlTop);
    // A plain frame takes no focus by Tab or click; with this policy the sex panel joins the tab
    // order.
    PnlGeslacht->setFocusPolicy(Qt::StrongFocus);
    PnlGeslacht->installEventFilter(this);
    const auto knop = [this](const char *naam, const char *tekst) {
        auto *r = new QRadioButton(QString::fromUtf8(tekst), PnlGeslacht);
        r->setObjectName(QString::fromUtf8(naam));
        r->setAutoExclusive(false); // all three can be unchecked: no sex chosen yet
        r->installEventFilter(this);
        // With automatic exclusion off, Qt does not uncheck the other buttons, so the clicked one
        // is passed on. The clicked signal comes from the user only: the setChecked calls in
        // stelIn do not raise it.
        connect(r, &QRadioButton::clicked, this, [this, r] { geslachtGeklikt(r); });
        return r;
    };
    RadGeslachtMan = knop("RadGeslachtMan", "Man");
    RadGeslachtVrouw = knop("RadGeslachtVrouw", "Vrouw");
    RadGeslachtMV = knop("RadGeslachtMV", "M/V");
    Label5 = maakLabel("Label5", "Code", PnlTop);
    EdtCode = maakEdit("EdtCode", "Eigen code van de persoon", 10);
    Label6 = maakLabel("Label6", "Naam", PnlTop);
    EdtNaam = maakEdit("EdtNaam", "Achternaam", 1);
    EdtTussenvoegsel = maakEdit("EdtTussenvoegsel", "Tussenvoegsel(s)", 2);
    EdtVoornaam = maakEdit("EdtVoornaam", "Voornamen", 3);
    EdtRoepnaam = maakEdit("EdtRoepnaam", "Roepnaam", 3);
    Label8 = maakLabel("Label8", "Geb", PnlTop);
    EdtGeborenDatum = maakEdit("EdtGeborenDatum", "Datum geboorte", 0);
    Label1 = maakLabel("Label1", "te", PnlTop);
    EdtGeborenPlaats = maakEdit("EdtGeborenPlaats", "Plaats geboorte", 4);
    ChkLevenloos = new QCheckBox(QStringLiteral("Levenloos"), PnlTop);
    ChkLevenloos->setObjectName(QStringLiteral("ChkLevenloos"));
    Label9 = maakLabel("Label9", "Ged", PnlTop);
    EdtDoopDatum = maakEdit("EdtDoopDatum", "Datum doop", 0);
    Label2 = maakLabel("Label2", "te", PnlTop);
    EdtDoopPlaats = maakEdit("EdtDoopPlaats", "Plaats gedoopt", 4);
    ChkOvl = new QCheckBox(QStringLiteral("Ovl"), PnlTop);
    ChkOvl->setObjectName(QStringLiteral("ChkOvl"));
    EdtOverlijdenDatum = maakEdit("EdtOverlijdenDatum", "Datum overlijden", 0);
    Label3 = maakLabel("Label3", "te", PnlTop);
    EdtOverlijdenPlaats = maakEdit("EdtOverlijdenPlaats", "Plaats overlijden", 4);
    Label11 = maakLabel("Label11", "Bgr", PnlTop);
    EdtBegravenDatum = maakEdit("EdtBegravenDatum", "Datum begraven", 0);
    Label4 = maakLabel("Label4", "te", PnlTop);
    EdtBegravenPlaats = maakEdit("EdtBegravenPlaats", "Plaats begraven", 4);
    PnlTopBottom = paneel("PnlTopBottom", PnlTop);
    const auto knopMet = [this](const char *naam, const char *tekst, QWidget *ouder) {
        auto *k = new QPushButton(QString::fromUtf8(tekst), ouder);
        k->setObjectName(QString::fromUtf8(naam));
        return k;
    };
    ButWisInvoer = knopMet("ButWisInvoer", "Wis invoer", PnlTopBottom);
    ButWisInvoer->setFlat(true);
    ButKiesUItLijst = knopMet("ButKiesUItLijst", "Kies uit lijst", PnlTopBottom);
    ButKiesUItLijst->setFlat(true);
    PnlCenter = paneel("PnlCenter", this);
    PnlCenterCenter = paneel("PnlCenterCenter", PnlCenter);
    PnlCenterBottom = paneel("PnlCenterBottom", PnlCenter);
    ButVolgende = knopMet("ButVolgende", "Volgende koppelen", PnlCenterBottom);
    ButOK = knopMet("ButOK", "OK", PnlCenterBottom);
    CancelBtn = knopMet("CancelBtn", "Annuleer", PnlCenterBottom);
    // The three buttons each end the dialog with a result of their own. OK and Volgende share the
    // handler OKBtnClick, so it is the result that tells the caller which of them was used.
    koppelModaalResultaat(ButVolgende, nsRelatieDialoog::Volgende);
    koppelModaalResultaat(ButOK, nsRelatieDialoog::OK);
    koppelModaalResultaat(CancelBtn, nsRelatieDialoog::Annuleer);
    setStandaardKnop(ButOK);
    setAnnuleerKnop(CancelBtn);
    connect(ButOK, &QPushButton::clicked, this, &TFrmKoppelen::OKBtnClick);
    connect(ButVolgende, &QPushButton::clicked, this, &TFrmKoppelen::OKBtnClick);
    connect(ButWisInvoer, &QPushButton::clicked, this, &TFrmKoppelen::ButWisInvoerClick);
    connect(ButKiesUItLijst, &QPushButton::clicked, this, &TFrmKoppelen::ButKiesUItLijstClick);
    connect(CmbSoort, &QComboBox::currentIndexChanged, this, &TFrmKoppelen::CmbSoortChange);
    // Stays hidden until FormShow knows whether there is a list and whether the request allows
    // choosing from it.
    ButKiesUItLijst->setVisible(false);
}

void TFrmKoppelen::zetHelpContext(qint32 context) {
    ClsKwendelHelp::zetHelpContext(this, context);
}

// Sets the dialog up for one request and must run before the dialog is shown, since FormShow reads
// koppeling. bezigMetVullen is on throughout, because clearing and filling CmbSoort raises the
// signal connected to CmbSoortChange.
void TFrmKoppelen::stelIn(const ClsPersoonNieuw &verzoek) {
    nsKwendel::bezigMetVullen = true;
    CmbSoort->clear();
    const nsKoppelRegels::ClsRolInrichting rol = nsKoppelRegels::inrichting(verzoek.rol);
    // A role without a row of its own adds no kinds, and leaves the title and the visibility of
    // ChkLevenloos as they were.
    if (rol.eigenRij) {
        setWindowTitle(vertaald(verzoek.alleenToevoegen ? rol.titelToevoegen : rol.titelKoppelen));
        for (const QString &soort : rol.soorten)
            CmbSoort->addItem(vertaald(soort));
        ChkLevenloos->setVisible(rol.levenloosZichtbaar);
    }
    const bool metSoorten = !rol.soorten.isEmpty();
    // A kind outside the list gives -1, which is no choice. With three kinds, 2 selects the last
    // one and 3 selects nothing.
    CmbSoort->setCurrentIndex(metSoorten && verzoek.soort < CmbSoort->count() ? verzoek.soort : -1);
    CmbSoort->setEnabled(metSoorten);
    QPalette kleuren = CmbSoort->palette();
    // Without kinds the box takes the button colour as its background, so that it looks as
    // unavailable as it is.
    kleuren.setColor(QPalette::Base, metSoorten ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    CmbSoort->setPalette(kleuren);
    koppeling = verzoek;
    const quint8 geslacht = verzoek.persoon.record.geslacht;
    // 1 is man, 0 is woman and 2 is M/V. Any other value, such as the 100 that FormShow tests for,
    // leaves the three buttons unchecked.
    RadGeslachtMan->setChecked(geslacht == 1);
    RadGeslachtVrouw->setChecked(geslacht == 0);
    RadGeslachtMV->setChecked(geslacht == 2);
    if (ClsDatabase *db = actieveDatabase.load()) {
        const nsKoppelRegels::ClsKoppelInvoer tekst = nsKoppelRegels::invoerVanPersoon(*db, verzoek.persoon);
        // The table holds pointers into tekst, so the loop that reads it must stay in the same
        // block.
        const std::pair<QLineEdit *, const QString *> velden[] = {
            {EdtCode, &tekst.code},
            {EdtNaam, &tekst.naam},
            {EdtTussenvoegsel, &tekst.tussenvoegsel},
            {EdtVoornaam, &tekst.voornaam},
            {EdtRoepnaam, &tekst.roepnaam},
            {EdtGeborenDatum, &tekst.geborenDatum},
            {EdtGeborenPlaats, &tekst.geborenPlaats},
            {EdtDoopDatum, &tekst.doopDatum},
            {EdtDoopPlaats, &tekst.doopPlaats},
            {EdtOverlijdenDatum, &tekst.overlijdenDatum},
            {EdtOverlijdenPlaats, &tekst.overlijdenPlaats},
            {EdtBegravenDatum, &tekst.begravenDatum},
            {EdtBegravenPlaats, &tekst.begravenPlaats},
        };
        for (const auto &[edit, waarde] : velden)
            edit->setText(*waarde);
    } else {
        // With no tree open there are no texts to look up; the fields are emptied so that nothing
        // of an earlier request stays behind.
        for (QLineEdit *edit : m_edits)
            edit->clear();
    }
    ChkOvl->setChecked(verzoek.overleden != 0);
    ChkLevenloos->setChecked(verzoek.levenloos != 0);
    nsKwendel::bezigMetVullen = false;
}

// Finishes the set-up that stelIn began: the buttons for linking or only adding, the entry state,
// the list with its search, the first focus and the idle handler.
void TFrmKoppelen::FormShow() {
    zetVensterplaats(this, QRect(Connect::ScreenLeft, Connect::ScreenTop, Connect::ScreenWidth, Connect::ScreenHeight));
    zetMinimaleGrootte(this);
    nsKwendel::bezigMetVullen = true;
    const bool koppelen = koppeling.alleenToevoegen == 0;
    // Without a person list there is nothing to choose from.
    ButKiesUItLijst->setVisible(koppelen && m_lijst);
    CmbSoort->setEnabled(koppelen);
    ButVolgende->setText(koppelen ? QStringLiteral("Volgende koppelen") : QStringLiteral("Volgende toevoegen"));
    nsKwendel::bezigMetVullen = false;
    m_standaardGeslacht = koppeling.persoon.record.geslacht;
    m_standaardAchternaam = koppeling.persoon.record.achternaam;
    m_standaardTussenvoegsel = koppeling.persoon.record.tussenvoegsel;
    invoerModus = 1;
    zetInvoerActief(true);
    // The list is refreshed before the search below, so that the search meets the current persons.
    if (m_lijst)
        m_lijst->vernieuwLijst(nullptr);
    zoekInLijst();
    // The focus goes to the first thing still to be filled in: the sex when it is unknown (100),
    // the given names when the request already brings a surname, and otherwise the surname.
    if (koppeling.persoon.record.geslacht == 100)
        PnlGeslacht->setFocus();
    else if (koppeling.persoon.record.achternaam != 0)
        EdtVoornaam->setFocus();
    else
        EdtNaam->setFocus();
    // The handler calls back into this dialog, so it must not stay behind: FormDeactivate removes
    // it.
    nsIdle::zetHandler([this](bool &) { IdleHandler(); }, this);
}

void TFrmKoppelen::IdleHandler() {
    // The online matching's queue has no step of its own to start here yet.
    QWidget *lijst = m_lijst ? m_lijst->widget() : nullptr;
    if (!lijst)
        return;
    QPoint punt;
    // The widget directly under the pointer is asked for, so a window lying over the list keeps
    // the list's idle work from running. A child of the list counts as the list.
    QWidget *onder = QApplication::widgetAt(QCursor::pos());
    if (onder && (onder == lijst || lijst->isAncestorOf(onder)) && cursorInVenster(lijst, punt))
        m_lijst->idle();
}

void TFrmKoppelen::bewaarPlaats() {
    leesVensterplaats(this, Connect::ScreenLeft, Connect::ScreenTop, Connect::ScreenWidth, Connect::ScreenHeight);
}

// The idle handler belongs to the active dialog only, so it goes when the focus does. The place is
// stored here as well as in FormHide.
void TFrmKoppelen::FormDeactivate() {
    nsIdle::wisHandler();
    bewaarPlaats();
}

void TFrmKoppelen::FormHide() {
    bewaarPlaats();
}

// Stores nothing itself; the new place reaches the settings at the next deactivation or hide.
void TFrmKoppelen::zetStandaardformaat() {
    setWindowState(Qt::WindowNoState);
    move(130, 130);
    setClientGrootte(600, 600);
}

void TFrmKoppelen::FormResize() {
    schaalBesturingselementen();
}

namespace {
// A radio button, check box or short label on a row: the row's place, but never lower or narrower
// than its text needs (the row height stays the design's; the control is centred on it).
void zetInRij(QWidget *w, qint32 links, qint32 boven, qint32 h, qint32 breedte) {
    const QSize nodig = w->sizeHint();
    // Half of the extra height goes above the row. With h 14, a needed height of 20 and a top of
    // 100, the control runs from 97 to 117, and its middle, 107, is also the middle of the row.
    const qint32 hoogte = std::max(h, nodig.height());
    nsStyle::zetGrenzen(w, links, boven - (hoogte - h) / 2, hoogte, std::max(breedte, nodig.width()));
}
} // namespace

// Computes the place of each control from the window's width and height and the scale factor. It
// runs at each resize and whenever a list is set, so the list may be null here. Note the order of
// zetGrenzen's arguments: left, top, height, width.
void TFrmKoppelen::schaalBesturingselementen() {
    const double s = nsStyle::schaalFactor();
    // The basic sizes: h is the row height, L the label column, R the right-hand column, D a date
    // field and P the word between date and place. At scale 1 they are 14, 49, 109, 75 and 10; at
    // 1.25, h is 17.5 and becomes 17.
    const qint32 h = T(14 * s), W = width(), L = T(49 * s), R = T(109 * s), D = T(75 * s), P = T(10 * s);
    const qint32 G = T(65 * s), B = T(s * T(100 * s)), CH = height(), top = T(265 * s);
    // Top of entry row k. At scale 1 row 0 starts at 90 and the rows are 19 apart, so row 6 starts
    // at 204 and ends at 218, inside the frame that ends at 225.
    const auto y = [h](qint32 k) { return 4 * h + 34 + k * (h + 5); };
    using nsStyle::zetGrenzen;
    zetGrenzen(PnlTop, 0, 0, top, W);
    zetGrenzen(Bevel1, P, 9, T(216 * s), W - 20);
    zetGrenzen(Label10, 0, h + 19, h, L);
    zetGrenzen(CmbSoort, L + 5, h + 19, h, W - R - L - 35);
    zetGrenzen(PnlGeslacht, L + 5, 2 * h + 29, 2 * h, W - L - 25);
    zetInRij(RadGeslachtMan, 0, 5, h, G);
    zetInRij(RadGeslachtVrouw, G, 5, h, G);
    zetInRij(RadGeslachtMV, 2 * G, 5, h, G);
    // Row 2 has no label because the given names continue the name of row 1; row 5 has the check
    // box ChkOvl in its place.
    const std::pair<QLabel *, qint32> labels[] = {{Label5, 0}, {Label6, 1}, {Label8, 3}, {Label9, 4}, {Label11, 6}};
    for (const auto &[label, k] : labels)
        zetGrenzen(label, 0, y(k), h, L);
    // The captions stand against their fields, clear of the frame's left edge.
    for (QLabel *label : {Label10, Label5, Label6, Label8, Label9, Label11})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // At scale 1 and a width of 600 the wide fields run from 54 to 461 and the right-hand column
    // from 466 to 575, with 5 between them.
    zetGrenzen(EdtCode, L + 5, y(0), h, W - R - L - 35);
    zetGrenzen(EdtNaam, L + 5, y(1), h, W - R - L - 35);
    zetGrenzen(EdtVoornaam, L + 5, y(2), h, W - R - L - 35);
    zetGrenzen(EdtTussenvoegsel, W - R - 25, y(1), h, R);
    zetGrenzen(EdtRoepnaam, W - R - 25, y(2), h, R);
    zetInRij(ChkLevenloos, W - R - 25, y(3), h, R);
    zetGrenzen(EdtGeborenDatum, L + 5, y(3), h, D);
    zetGrenzen(EdtDoopDatum, L + 5, y(4), h, D);
    zetGrenzen(EdtBegravenDatum, L + 5, y(6), h, D);
    zetInRij(Label1, L + D + 10, y(3), h, P);
    zetInRij(Label2, L + D + 10, y(4), h, P);
    zetInRij(Label4, L + D + 10, y(6), h, P);
    // The birth place is shorter than the other places, because ChkLevenloos shares its row: at
    // width 600 it ends at 461, while the baptism place runs on to 575.
    zetGrenzen(EdtGeborenPlaats, L + D + P + 15, y(3), h, W - L - D - P - R - 45);
    zetGrenzen(EdtDoopPlaats, L + D + P + 15, y(4), h, W - L - D - P - 40);
    zetGrenzen(EdtBegravenPlaats, L + D + P + 15, y(6), h, W - L - D - P - 40);
    // The death date stands under the other dates: its check box takes room on its left, inside the
    // frame, and only a box that still does not fit pushes the row to the right.
    const qint32 X0 = T(34 * s + 5 + T(15 * s));
    // At scale 1 X0 is 54, level with the other date fields. A check box 40 wide goes to 12 and
    // just fits; one 50 wide would have to start at 2, so it is held at 11, just inside the frame.
    const qint32 links = std::max(P + 1, std::min(T(15 * s), X0 - 2 - ChkOvl->sizeHint().width()));
    zetInRij(ChkOvl, links, y(5), h, X0 - 2 - links);
    // Reads the place the box really got. The box of 40 ends at 52 and leaves the date at 54; the
    // box of 50 ends at 61 and moves the date to 63.
    const qint32 X = std::max(X0, ChkOvl->x() + ChkOvl->width() + 2);
    zetGrenzen(EdtOverlijdenDatum, X, y(5), h, D);
    zetInRij(Label3, X + D + 5, y(5), h, P);
    // The width is what remains up to W - 25, so the field keeps the same right edge when the row
    // has been pushed along.
    zetGrenzen(EdtOverlijdenPlaats, X + D + P + 10, y(5), h, W - 25 - (X + D + P + 10));
    zetGrenzen(PnlTopBottom, 0, T(216 * s) + 19, T(32 * s), W);
    zetGrenzen(ButWisInvoer, 10, 0, T(25 * s), B);
    zetGrenzen(ButKiesUItLijst, T(15 + s * T(100 * s)), 0, T(25 * s), B);
    // The button panel keeps its scaled height and the list gets the rest. At scale 1 and a height
    // of 600, 265 goes to the top and 36 to the buttons, which leaves 299.
    const qint32 Hb = T(s * ontwerpHoogteKnoppen);
    zetGrenzen(PnlCenter, 0, top, CH - top, W);
    zetGrenzen(PnlCenterBottom, 0, CH - top - Hb, Hb, W);
    zetGrenzen(PnlCenterCenter, 0, 0, CH - top - Hb, W);
    zetGrenzen(ButVolgende, 11, 5, T(25 * s), T(118 * s));
    // Left edge of OK, counted from the right. At scale 1 and width 600 it is 432: OK ends at 507
    // and Annuleer runs from 512 to 595.
    const qint32 K = T(W - 75 * s - 83 * s - 10);
    zetGrenzen(ButOK, K, 5, T(25 * s), D);
    zetGrenzen(CancelBtn, T(75 * s + 5 + K), 5, T(25 * s), T(83 * s));
    // Uses the panel's new size, so it must come after PnlCenterCenter has been placed. Margins of
    // 10 stay free on the left, the right and below.
    if (QWidget *lijst = m_lijst ? m_lijst->widget() : nullptr)
        lijst->setGeometry(10, 0, PnlCenterCenter->width() - 20, PnlCenterCenter->height() - 10);
    // A field too narrow for its whole hint shows the hint's first word; the tooltip keeps it all.
    for (QLineEdit *edit : m_edits) {
        // Taken from the tooltip and not from the placeholder, which may already be shortened: the
        // full hint must return when the window grows. "Eigen code van de persoon" shortens to
        // "Eigen".
        const QString hint = edit->toolTip();
        const bool past = edit->fontMetrics().horizontalAdvance(hint) + 8 <= edit->width();
        edit->setPlaceholderText(past ? hint : hint.section(u' ', 0, 0));
    }
    // A button may have become wider than its column, so the row is closed up from the real
    // widths. Vrouw must move before M/V, which is measured from it. With buttons 65 wide they
    // stand at 0, 70 and 140.
    RadGeslachtVrouw->move(RadGeslachtMan->x() + RadGeslachtMan->width() + 5, RadGeslachtVrouw->y());
    RadGeslachtMV->move(RadGeslachtVrouw->x() + RadGeslachtVrouw->width() + 5, RadGeslachtMV->y());
}
