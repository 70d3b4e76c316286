// The controls of the person display, made once into the frame's panels: the header, the fields
// of the editor pages, the choice menu items and the fifteen run-time grids.
#include "mainwindow/ClsPersoonvenster.h"

#include "mainwindow/ClsMateriaalstrook.h"
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/core/nsVeldsoort.h"

#include "foundation/ui/nsGridAfbeeldingen.h"
#include "foundation/ui/nsStyle.h"
#include "platform/ui/ClsHtmlGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>

namespace {
// Searches the whole tree under the window and gives null when no widget has that name. The
// builders below use the result without a test, so each panel they name must exist before they
// run.
QWidget *paneel(QObject *venster, const char *naam) {
    return venster->findChild<QWidget *>(QString::fromLatin1(naam));
}

// A labelled form of fields on its own widget in the panel's layout. A long form (`schuift`)
// scrolls within its panel where the screen is too low for it, so that the main window does not
// need to scroll as a whole.
QFormLayout *formulier(QWidget *paneel, const char *naam, bool schuift = false) {
    // The returned layout sits directly on this widget, with or without scrolling, so
    // f->parentWidget() gives callers the right parent for the fields they add.
    auto *w = new QWidget(paneel);
    w->setObjectName(QString::fromLatin1(naam));
    auto *f = new QFormLayout(w);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    if (!schuift) {
        paneel->layout()->addWidget(w);
        return f;
    }
    // The scroll area gets the form's name plus "Schuif", such as "FrmGeboorteSchuif", so that
    // both can be found by name. Resizable lets the form follow the width of the panel; without it
    // the form would keep its own size. setWidget makes the scroll area the owner of the form.
    auto *rol = new QScrollArea(paneel);
    rol->setObjectName(QString::fromLatin1(naam) + QStringLiteral("Schuif"));
    rol->setFrameShape(QFrame::NoFrame);
    rol->setWidgetResizable(true);
    rol->setWidget(w);
    paneel->layout()->addWidget(rol);
    return f;
}

// One field of an editor page. The tag becomes the object name, and the letter must equal one of
// the nsVeldsoort kinds: maakVeld turns a letter it does not test for into a combo box.
struct Veld {
    const char *tag;
    char soort;
    const char *bijschrift;
};
} // namespace

// Makes one control and hooks it up, but leaves its place in a layout to the caller; the parent
// owns it. The caption lands on the control itself for labels, check boxes and radio buttons, and
// becomes the tooltip of text fields and memos. A combo box ignores it, so its caller must show
// the caption.
QWidget *ClsPersoonvenster::maakVeld(const char *tag, QChar soort, QWidget *ouder, const QString &bijschrift) {
    using namespace nsVeldsoort;
    QWidget *w = nullptr;
    if (soort == Edit)
        w = new QLineEdit(ouder);
    else if (soort == Memo)
        w = new QPlainTextEdit(ouder);
    else if (soort == Label)
        w = new QLabel(bijschrift, ouder);
    else if (soort == CheckBox || soort == OfficeCheckBox)
        w = new QCheckBox(bijschrift, ouder);
    else if (soort == RadioButton) {
        auto *r = new QRadioButton(bijschrift, ouder);
        r->setAutoExclusive(false); // Shift+click clears the choice, so both may be off
        w = r;
    } else
        w = new QComboBox(ouder);
    // The tag is the key by which the control is found again, for instance by the findChild calls
    // that set the maximum lengths, so it must be unique within the window.
    w->setObjectName(QString::fromLatin1(tag));
    // Two kinds share QCheckBox, so the widget class alone cannot tell them apart; this property
    // keeps the difference.
    w->setProperty(eigenschap, QString(soort));
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setToolTip(bijschrift);
    if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->setToolTip(bijschrift);
        // Tab leaves the memo instead of typing a tab character, so the keyboard can walk on
        // through the form.
        m->setTabChangesFocus(true);
    }
    volgVeld(w);
    if (soort == Edit || soort == Memo)
        m_venster.volgTekstveld(w);
    return w;
}

// Every control made by maakVeld passes here, so its events reach eventFilter first. Check boxes
// and radio buttons also report to CheckClick, through clicked and not toggled: a click by the
// user counts, while setChecked from code that shows stored values does not.
void ClsPersoonvenster::volgVeld(QObject *besturing) {
    besturing->installEventFilter(this);
    if (auto *knop = qobject_cast<QAbstractButton *>(besturing))
        connect(knop, &QAbstractButton::clicked, this, [this, knop] { CheckClick(knop); });
}

// Lays the header out in five columns: row labels in 0, fields from 1, the word "te" in 2 and the
// place across 3 and 4. In the code and name rows the main field spans 1 to 3, which leaves 4 for
// a second field or the sex and age.
void ClsPersoonvenster::bouwKop() {
    QWidget *kop = paneel(&m_venster, "PnlLeftTop");
    auto *raster = new QGridLayout;
    raster->setContentsMargins(8, 3, 8, 6);
    raster->setHorizontalSpacing(3);
    raster->setVerticalSpacing(3);
    // The cast is not tested, so PnlLeftTop must already have a box layout.
    static_cast<QBoxLayout *>(kop->layout())->addLayout(raster, 1);
    const double s = nsStyle::schaalFactor();
    // With a scale of 1.25 a width of 42 gives 52.5 and so 52 pixels.
    auto maat = [s](int k) { return int(k * s); }; // truncated toward zero
    auto label = [&](const char *naam, const QString &tekst, int rij, int kolom) {
        auto *l = new QLabel(tekst, kop);
        l->setObjectName(QString::fromLatin1(naam));
        raster->addWidget(l, rij, kolom);
        return l;
    };
    // The hint travels as the caption of maakVeld, which shows it as the tooltip of a text field.
    auto veld = [&](const char *tag, QChar soort, const QString &hint, int rij, int kolom, int kolommen = 1) {
        QWidget *w = maakVeld(tag, soort, kop, hint);
        raster->addWidget(w, rij, kolom, 1, kolommen);
        return w;
    };
    using namespace nsVeldsoort;
    label("LblCode", QStringLiteral("Code"), 0, 0)->setMinimumWidth(maat(42));
    veld("_CODE", Edit, QStringLiteral("Eigen code van de persoon"), 0, 1, 3);
    auto *rechts = new QHBoxLayout;
    rechts->setSpacing(3);
    raster->addLayout(rechts, 0, 4);
    // maakVeld gives a label its caption as text and no tooltip, so the hint is set separately
    // here and for the age below.
    QWidget *geslacht = maakVeld("_SEX", Label, kop, QStringLiteral("Vrouw"));
    geslacht->setToolTip(QStringLiteral("Geslacht (Klik om te wijzigen)"));
    geslacht->setMinimumWidth(maat(40));
    geslacht->setCursor(Qt::PointingHandCursor);
    rechts->addWidget(geslacht);
    auto *img = new QLabel(kop);
    img->setObjectName(QStringLiteral("imgGeslacht"));
    img->setFixedWidth(maat(17));
    rechts->addWidget(img);
    QWidget *leeftijd = maakVeld("_AGE", Label, kop, QStringLiteral("000"));
    leeftijd->setToolTip(QStringLiteral("Leeftijd"));
    leeftijd->setMinimumWidth(maat(21));
    rechts->addWidget(leeftijd);
    // Takes up the rest of the cell, so that sex, image and age stay together at the left.
    rechts->addStretch();

    label("LblNaam", QStringLiteral("Naam"), 1, 0);
    veld("_SURN", Edit, QStringLiteral("Achternaam"), 1, 1, 3);
    veld("_NAMEPREF", Edit, QStringLiteral("Tussenvoegsel(s)"), 1, 4)->setMinimumWidth(maat(120));
    veld("_NAMEFIRS", Edit, QStringLiteral("Voornamen"), 2, 1, 3);
    veld("_NAMENICK", Edit, QStringLiteral("Roepnaam"), 2, 4);

    const struct {
        const char *lbl, *te, *datum, *plaats;
        const char *tekst, *datumHint, *plaatsHint;
    } rijen[] = {
        {"LblGeboorte", "LblGeboorteTe", "_BIRTDATE", "_BIRTPLAC", "Geb.", "Datum geboorte", "Plaats geboren"},
        {"LblGedoopt", "LblGedooptTe", "_BAPTDATE", "_BAPTPLAC", "Ged.", "Datum doop", "Plaats doop"},
        {"LblOverlijden", "LblOverlijdenTe", "_DEATDATE", "_DEATPLAC", "Ovl.", "Datum overlijden",
         "Plaats overlijden"},
        {"LblBegraven", "LblBegravenTe", "_BURIDATE", "_BURIPLAC", "Bgr", "Begraven", "Begraafplaats"},
    };
    // Rows 0 to 2 hold the code and the names, so the four events fill rows 3 to 6: birth,
    // baptism, death and burial.
    int rij = 3;
    for (const auto &r : rijen) {
        // Row 5 is the third entry of the table. Inserting or moving an entry above it would put
        // the deceased box before another event, so this number must move along.
        if (rij == 5) {
            // The deceased box stands before the death row's label.
            auto *vak = new QHBoxLayout;
            vak->setSpacing(2);
            vak->addWidget(maakVeld("_DEAT", OfficeCheckBox, kop, QString()));
            auto *l = new QLabel(QString::fromLatin1(r.tekst), kop);
            l->setObjectName(QString::fromLatin1(r.lbl));
            vak->addWidget(l);
            raster->addLayout(vak, rij, 0);
        } else {
            label(r.lbl, QString::fromLatin1(r.tekst), rij, 0);
        }
        veld(r.datum, Edit, QString::fromLatin1(r.datumHint), rij, 1)->setMinimumWidth(maat(83));
        label(r.te, QStringLiteral("te"), rij, 2)->setMinimumWidth(maat(14));
        veld(r.plaats, Edit, QString::fromLatin1(r.plaatsHint), rij, 3, 2);
        ++rij;
    }
    // Runs after the loop because findChild only finds fields that exist. The result is used
    // untested, so these tags must remain single-line text fields; the same goes for the length
    // limits on the editor pages.
    for (const char *tag : {"_BIRTDATE", "_DEATDATE", "_BAPTDATE", "_BURIDATE"})
        m_venster.findChild<QLineEdit *>(QString::fromLatin1(tag))->setMaxLength(32);
    // The two columns under the place share the spare width equally, while the date column gets
    // none of it.
    raster->setColumnStretch(3, 1);
    raster->setColumnStretch(4, 1);
}

void ClsPersoonvenster::bouwPaginavelden() {
    using namespace nsVeldsoort;
    // Appends the fields as rows in the order of the list. It can run more than once on the same
    // form, each call continuing below the rows already there.
    const auto vul = [this](QFormLayout *f, std::initializer_list<Veld> velden) {
        for (const Veld &v : velden) {
            const QString tekst = QString::fromUtf8(v.bijschrift);
            const QChar soort = QChar::fromLatin1(v.soort);
            // These kinds show their caption themselves and take a whole row. For the others the
            // form sets it in its label column: _BIRTTIME becomes the label "Tijd" with a text
            // field beside it.
            const bool eigenBijschrift = soort == CheckBox || soort == OfficeCheckBox || soort == RadioButton ||
                                         soort == Label;
            QWidget *w = maakVeld(v.tag, soort, f->parentWidget(), tekst);
            if (eigenBijschrift)
                f->addRow(w);
            else
                f->addRow(tekst, w);
        }
    };
    QFormLayout *persoon = formulier(paneel(&m_venster, "pnlPersoonBottom"), "FrmPersoonNotitie");
    vul(persoon, {{"_NOTE", 'M', "Notitie"}});
    // maakVeld is private, so the strip gets it as a callback. Fields that the strip makes through
    // it get the same name, kind property and event filter as those made here.
    m_materiaalstrook = new ClsMateriaalstrook(m_venster, *this, [this](const char *tag, QChar soort, QWidget *ouder,
                                                                        const QString &bijschrift) {
        return maakVeld(tag, soort, ouder, bijschrift);
    });

    QFormLayout *geboorte = formulier(paneel(&m_venster, "pnlGeboorteTop"), "FrmGeboorte", true);
    vul(geboorte, {{"_BIRTTIME", 'E', "Tijd"},
                   {"_BIRTWEIG", 'E', "Gewicht (gr)"},
                   {"_BIRTLENG", 'E', "Lengte (cm)"},
                   {"_BIRTSOUR", 'E', "Bron"},
                   {"_STIL", 'O', "Levenloos geboren"},
                   {"_BIRRDATE", 'E', "Aangifte"},
                   {"_BIRRSOUR", 'E', "Bron aangifte"},
                   {"_BAPTDATE2", 'E', "Doop"},
                   {"_BAPTPLAC2", 'E', "te"},
                   {"_BAPTSOUR", 'E', "Bron doop"},
                   {"_BIRTNOTE", 'M', "Notitie"}});

    QWidget *huwelijk = paneel(&m_venster, "PnlTabHuwelijk");
    QFormLayout *relatie = formulier(huwelijk, "FrmRelatie", true);
    vul(relatie, {{"_RELASTAR", 'E', "Datum"},
                  {"_RELAPLAC", 'E', "Plaats"},
                  {"_RELASOUR", 'E', "Bron"},
                  {"_RELACHILLESS", 'O', "Kinderloos"},
                  {"_RELANOTE", 'M', "Notitie"}});
    // The sub-pages come after the relation's own fields, in reading order.
    QWidget *sub = paneel(&m_venster, "PageHuwelijk");
    // formulier adds its form at the end of the panel, thus below PageHuwelijk, which was already
    // there. Taking the page out and adding it again puts it last; removeWidget neither deletes it
    // nor changes its parent.
    huwelijk->layout()->removeWidget(sub);
    huwelijk->layout()->addWidget(sub);
    vul(formulier(paneel(&m_venster, "TabTHHOndertrouw"), "FrmOndertrouw"),
        {{"_MARLDATE", 'E', "Datum"}, {"_MARLPLAC", 'E', "Plaats"}, {"_MARLSOUR", 'E', "Bron"}});
    vul(formulier(paneel(&m_venster, "TabTHHKHuwelijk"), "FrmKerkelijk"),
        {{"_MARCDATE", 'E', "Datum"}, {"_MARCPLAC", 'E', "Plaats"}, {"_MARCSOUR", 'E', "Bron"}});
    vul(formulier(paneel(&m_venster, "TabTHHOntbintenis"), "FrmBeeindiging"),
        {{"_DIVDATE", 'E', "Datum"},
         {"_DIVPLAC", 'E', "Plaats"},
         {"_DIVSOUR", 'E', "Bron"},
         {"_DIVREAS", 'E', "Reden"},
         {"_DIVREG", 'R', "Geregistreerd"},
         {"_DIVSPOK", 'R', "Uitgesproken"}});

    QFormLayout *overlijden = formulier(paneel(&m_venster, "pnlOverlijdenTop"), "FrmOverlijden", true);
    vul(overlijden, {{"_DEATTIME", 'E', "Tijd"},
                     {"_DEATCAUS", 'E', "Oorzaak"},
                     {"_DEATSOUR", 'E', "Bron"},
                     {"_DEARDATE", 'E', "Aangifte"},
                     {"_DEARSOUR", 'E', "Bron aangifte"},
                     {"_BURIDATE2", 'E', "Begrafenis"},
                     {"_BURIPLAC2", 'E', "te"},
                     {"_BURISOUR", 'E', "Bron begrafenis"},
                     {"_DEATNOTE", 'M', "Notitie"}});
    for (const char *tag : {"_DEATTIME", "_DEATCAUS"})
        m_venster.findChild<QLineEdit *>(QString::fromLatin1(tag))->setMaxLength(12);
    for (const char *tag : {"_BIRTTIME", "_BIRTWEIG", "_BIRTLENG"})
        m_venster.findChild<QLineEdit *>(QString::fromLatin1(tag))->setMaxLength(6);

    QWidget *diversen = paneel(&m_venster, "TabDiversen");
    QFormLayout *div = formulier(diversen, "FrmDiversen", true);
    vul(div, {{"_PERSBOLD", 'C', "Vet"}, {"_PERSITAL", 'C', "Schuin"}, {"_PERSUNDE", 'C', "Onderstreept"},
              {"_PERSCOLO", 'C', "Eigen kleur"}});
    auto *kleur = new QPushButton(QStringLiteral("Kleur..."), div->parentWidget());
    kleur->setObjectName(QStringLiteral("ButKleur"));
    // Shift is read at the moment of the click, since the clicked signal does not carry the
    // modifier keys.
    connect(kleur, &QPushButton::clicked, this,
            [this] { ButKleurClick(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
    // The list of fields is split in two calls around this row, so that the button stands right
    // under the colour check box.
    div->addRow(kleur);
    vul(div, {{"_PRIV", 'C', "Uitsluiten van publicatie"},
              {"_PRIVREAS", 'L', "privacy reden"},
              {"_PERMCHCK", 'C', "Toestemming tot publicatie verleend"},
              {"_PERMNOTE", 'M', "Notitie"},
              {"_EXCLVERI", 'C', "Uitsluiten van controle"},
              {"_INQUBIRT", 'C', "Geboorte"},
              {"_INQURELA", 'C', "Relatie"},
              {"_INQUDEAT", 'C', "Overlijden"},
              {"_INQUCHIL", 'C', "Kinderen"}});
    // Each pass makes a check box and its description on one row: _INQUVAR1 with _INQUVAR1CAT, up
    // to 3. The byte arrays must outlive the calls, as maakVeld receives bare pointers into them.
    for (const char *n : {"1", "2", "3"}) {
        const QByteArray vink = QByteArray("_INQUVAR") + n;
        const QByteArray omschrijving = vink + "CAT";
        auto *rij = new QHBoxLayout;
        rij->addWidget(maakVeld(vink.constData(), CheckBox, div->parentWidget(), QString()));
        QWidget *e = maakVeld(omschrijving.constData(), Edit, div->parentWidget(), QStringLiteral("Omschrijving"));
        rij->addWidget(e, 1);
        div->addRow(rij);
    }
    static_cast<QBoxLayout *>(diversen->layout())->addStretch();
}

// Makes the choice menus as children of the window, to be found by name. Their items are named by
// field tag, like the controls. The burial, children and partner heading menus go to MenuClick,
// the sex menu to MALEClick.
void ClsPersoonvenster::bouwMenuvelden() {
    using namespace nsVeldsoort;
    const auto menu = [this](const char *naam) {
        auto *m = new QMenu(&m_venster);
        m->setObjectName(QString::fromLatin1(naam));
        return m;
    };
    const auto item = [this](QMenu *m, const char *tag, const char *tekst, int tagwaarde) {
        QAction *a = m->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QString::fromLatin1(tag));
        a->setProperty(eigenschap, QString(MenuItem));
        // The qualification is needed: the parameter called tag hides the property name of the
        // same spelling.
        a->setProperty(nsVeldsoort::tag, tagwaarde);
        a->setCheckable(true);
        return a;
    };
    // The number belongs to the form, not to its position: the unknown form has 5 and stands
    // before "Geen relatie" with 4. The order shown may change, but each number must stay with its
    // tag.
    const struct {
        const char *tag, *tekst;
        int tagwaarde;
    } vormen[] = {{"_MARR", "Huwelijk", 0},          {"_REGI", "Geregistreerd partnerschap", 1},
                  {"_TOGE", "Samenleven", 2},        {"_OTHE", "Relatie", 3},
                  {"_UNRE", "Onbekende relatievorm", 5}, {"_NORE", "Geen relatie", 4}};
    QMenu *partner = menu("PupPartner");
    QMenu *huwelijk = menu("pupHuwelijk");
    for (const auto &v : vormen) {
        item(partner, v.tag, v.tekst, v.tagwaarde);
        // Both menus offer the same six forms, but object names must differ, so the second set
        // gets a 2: _MARR and _MARR2. The temporary string lives until the call ends, and item
        // copies it before that.
        item(huwelijk, (QByteArray(v.tag) + '2').constData(), v.tekst, v.tagwaarde);
    }
    // The relation forms are stored by the main window's own command.
    QMenu *begrafenis = menu("pupBegrafenis");
    const char *soorten[][2] = {{"_BURI", "Begrafenis"}, {"_CREM", "Crematie"}, {"_RESO", "Resomatie"},
                                {"_SCIE", "Wetenschap"}, {"_LOST", "Vermist"}};
    // All burial choices, the unknown one below included, carry tag value 0, so only the object
    // name tells them apart.
    for (const auto &s : soorten)
        item(begrafenis, s[0], s[1], 0);
    begrafenis->addSeparator();
    item(begrafenis, "_UNBU", "Onbekend", 0);
    item(menu("PupKindKop"), "_CHILLESS", "Kinderloos", 0);
    item(menu("PupPartnerKop"), "_RELALESS", "Ongehuwd", 0);
    // Looks the menus up by name, so this must come after they are made.
    for (const char *naam : {"pupBegrafenis", "PupKindKop", "PupPartnerKop"})
        connect(m_venster.findChild<QMenu *>(QString::fromLatin1(naam)), &QMenu::triggered, this,
                [this](QAction *a) { MenuClick(a); });
    // item makes every action checkable; that is undone for these three, which therefore show no
    // check mark. Their tag values are 1, 0 and 2 in the order shown.
    QMenu *geslacht = menu("pupGeslacht");
    item(geslacht, "_MALE", "Man", 1)->setCheckable(false);
    item(geslacht, "_FEMA", "Vrouw", 0)->setCheckable(false);
    item(geslacht, "_SEXUN", "M/V", 2)->setCheckable(false);
    connect(geslacht, &QMenu::triggered, this, [this](QAction *a) { MALEClick(a); });
}

namespace {
// The grids made at run time, each in its panel.
constexpr struct Rooster {
    const char *naam, *paneel;
    // Besides sizing the grid, the value 5 is how bouwGrids recognises the facts grid. Another
    // grid with five columns would also get the visible header and the wrapped text.
    int kolommen;
} roosters[] = {
    {"GrdOuder", "PanelPersonenOuders", 3},    {"GrdPartner", "PanelPersonenPartners", 3},
    {"GrdKind", "PanelPersonenKinderen", 3},   {"GrdGezin", "PanelPersonenGezin", 3},
    {"GrdLevensloop", "pnlChronologie", 2},    {"GrdGetuigen", "pnlGeboorteGetuigen", 1},
    {"GrdHuwGetuigen", "pnlHuwelijkGetuigen", 1}, {"GrdOvlGetuigen", "pnlOverlijdenGetuigen", 1},
    {"GrdWasGetuige", "pnlFeitGetuige", 1},    {"GrdFeit", "PnlFeitGrid", 5},
    {"GrdVerwanten", "Panel3", 2},             {"GrdVerwantenLeft", "PnlVerwantschapLeft", 2},
    {"GrdVerwantenRight", "PnlVerwantschapRight", 2}, {"GrdGroep", "pnlGroep", 1},
    {"GrdGroepPersonen", "pnlGroepPersonen", 1},
};
} // namespace

// Reads the same table as bouwGrids, so a grid added there appears in both.
QStringList ClsPersoonvenster::gridnamen() {
    QStringList namen;
    for (const Rooster &g : roosters)
        namen << QString::fromLatin1(g.naam);
    return namen;
}

void ClsPersoonvenster::bouwGrids() {
    // The heading labels are added before the grids, because both go into the same panel layout
    // and the heading must stand on top. Each is named after its panel, such as
    // "PanelPersonenOudersKop".
    for (const char *naam : {"PanelPersonenOuders", "PanelPersonenPartners", "PanelPersonenKinderen",
                             "PanelPersonenGezin"}) {
        QWidget *p = paneel(&m_venster, naam);
        auto *kop = new QLabel(p);
        kop->setObjectName(QString::fromLatin1(naam) + QStringLiteral("Kop"));
        kop->setTextFormat(Qt::RichText);
        p->layout()->addWidget(kop);
    }
    for (const Rooster &g : roosters) {
        QWidget *p = paneel(&m_venster, g.paneel);
        auto *grid = new ClsHtmlGrid(p);
        grid->setObjectName(QString::fromLatin1(g.naam));
        grid->setProperty(nsVeldsoort::eigenschap, QString(nsVeldsoort::StringGrid));
        // Only the columns are fixed here; a grid starts without rows.
        grid->zetAfmetingen(g.kolommen, 0);
        grid->zetAfbeeldingen(nsGridAfbeeldingen::persoonscellen());
        // A grid takes the focus by a click only, so Tab goes from field to field without stopping
        // in the grids.
        grid->setFocusPolicy(Qt::ClickFocus);
        grid->installEventFilter(this);
        grid->verticalHeader()->hide();
        // Only the facts grid has column captions, its row 0 in the header, and its texts wrap in
        // rows sized to them; the others fit their width.
        if (g.kolommen != 5) {
            grid->horizontalHeader()->hide();
            grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        } else {
            grid->toonKoprijInKop();
            grid->zetTerugloop(true);
        }
        p->layout()->addWidget(grid);
    }
    // The family panels get a readable share of the width beside the editor pages.
    if (auto *midden = m_venster.findChild<QSplitter *>(QStringLiteral("Splitter2"))) {
        // The left share grows with the scale but is never under 220: scale 1.5 gives 390, while
        // 0.8 would give 208 and becomes 220.
        const int links = qMax(220, int(260 * nsStyle::schaalFactor()));
        midden->setSizes({links, 1000});
        // Only the editor side has a stretch factor, so it takes the extra width when the window
        // grows.
        midden->setStretchFactor(1, 1);
    }
}
