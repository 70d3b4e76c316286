// The fact dialog: its controls, loading a fact, the entry aids, the checks and reading back.
#include "windows/ui/TDlgFeit.h"

#include "windows/nsFeitsoorten.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "dates/ClsDatum.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/Kleurfuncties.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace {
// Edits one fact of a person on one of three pages, chosen by the kind in CmbSoort. toonFeit loads
// a record into the controls, FormShow translates and finishes them, and leesFeit puts the input
// back into a record. The button state, the category check and the reading back share one
// snapshot, made by invoer. Text tables come from the active database, which is looked up anew at
// each use, except for the table kept in huidigeTekstTabel. Positions in the kind list and the
// kind codes in a record are different numbers, converted by nsFeitsoorten.
constexpr qint32 helpcontext = 11415000;
// The design heights of the three note memos; every showing makes them 25 pixels taller.
constexpr int hoogteOpmAdres = 56;
constexpr int hoogteOpmReligie = 98;
constexpr int hoogteOv1 = 96;
constexpr int extraHoogte = 25;

QString vertaal(const char16_t *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf16(tekst), true);
}

// The parent owns the new control, so nothing here is deleted by hand.
template <typename T> T *maak(QWidget *ouder, const char *naam, QRect plaats) {
    auto *w = new T(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    w->setGeometry(plaats);
    return w;
}

QLabel *label(QWidget *ouder, const char *naam, const char16_t *tekst, int x, int y, int breedte = 120) {
    auto *l = maak<QLabel>(ouder, naam, QRect(x, y, breedte, 15));
    l->setText(QString::fromUtf16(tekst));
    return l;
}

QLineEdit *edit(QWidget *ouder, const char *naam, QRect plaats, int maxLengte = 0) {
    auto *e = maak<QLineEdit>(ouder, naam, plaats);
    e->setFrame(false);
    // A limit of 0 means that none is set and QLineEdit's own default stays.
    if (maxLengte > 0)
        e->setMaxLength(maxLengte);
    return e;
}

// A memo of the user's notes: Tag 1 keeps the translation walk off its lines.
QPlainTextEdit *memo(QWidget *ouder, const char *naam, QRect plaats) {
    auto *m = maak<QPlainTextEdit>(ouder, naam, plaats);
    m->setProperty("Tag", 1);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return m;
}

QCheckBox *keuze(QWidget *ouder, const char *naam, const char16_t *tekst, int x, int y, int breedte = 200) {
    auto *c = maak<QCheckBox>(ouder, naam, QRect(x, y, breedte, 17));
    c->setText(QString::fromUtf16(tekst));
    // The design width is the least; a wider font widens the box to its text.
    c->resize(qMax(breedte, c->sizeHint().width()), c->height());
    return c;
}

QFrame *bevel(QWidget *ouder, const char *naam, QRect plaats) {
    auto *f = maak<QFrame>(ouder, naam, plaats);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QString tekstVan(ClsDatabase *db, const char16_t *alias, quint32 id) {
    // Id 0 means no text. That and a missing table both give an empty text, so vulVelden can fill
    // its fields without testing each id.
    ClsBestandMetTekstrecords *tabel = nsFeitsoorten::tabel(db, QString::fromUtf16(alias));
    return tabel && id != 0 ? tabel->geefTekst(id) : QString();
}
} // namespace

TDlgFeit::TDlgFeit(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("DlgFeit"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(437, 445);
    setWindowTitle(QStringLiteral("Feit"));
    ClsKwendelHelp::zetHelpContext(this, helpcontext);
    // The dialog translates its texts itself, before it fills the kind list (vulSoorten).
    zetVertaling(false, false);
    maakBovenkant();
    maakPaginas();
    maakOnderkant();

    // FormCreate: the first kind and page, the kind list.
    CmbSoort->addItem(QStringLiteral("geen"));
    // The entry added just before makes position 0 current, and vulSoorten replaces it with the
    // real kinds while keeping that position.
    vulSoorten();
    CmbSoort->setCurrentIndex(0);
    PageControl1->setCurrentWidget(TabAdres);
    // Connected after the first filling, so building the list does not run the handler.
    connect(CmbSoort, &QComboBox::currentIndexChanged, this, [this] { CmbSoortChange(); });
    for (QLineEdit *e : {EdtVan, EdtTot, EdtBron, EdtStraat, EdtPostcode, EdtPlaats, EdtLand, EdtReligie})
        connect(e, &QLineEdit::textChanged, this, [this] { EdtStraatChange(); });
    for (QPlainTextEdit *m : {EdtOpmAdres, EdtOpmReligie, EdtOv1})
        connect(m, &QPlainTextEdit::textChanged, this, [this] { EdtStraatChange(); });
    // The category box is watched through its inner line edit, because that is the widget that
    // receives the keys. The postcode has no completion and is in the list only for the Ctrl click
    // that opens the map.
    for (QWidget *w : std::initializer_list<QWidget *>{EdtStraat, EdtPlaats, EdtLand, EdtReligie, EdtBron,
                                                       CmbCategorie->lineEdit(), EdtPostcode})
        w->installEventFilter(this);
    // OK and the button for a next fact get no fixed result, unlike Cancel: sluitMet sets it after
    // the category check, so a refusal leaves the dialog open.
    connect(ButOK, &QPushButton::clicked, this, &TDlgFeit::ButOKClick);
    connect(ButVolgende, &QPushButton::clicked, this, &TDlgFeit::ButVolgendeClick);
    koppelModaalResultaat(ButCancel, nsModaal::Annuleer);
    setStandaardKnop(ButOK);
    setAnnuleerKnop(ButCancel);
    opbouwGereed();
}

void TDlgFeit::maakBovenkant() {
    // The frame is made first because Qt stacks later siblings on top; made last, it would lie
    // over the controls inside it.
    Bevel1 = bevel(this, "Bevel1", QRect(4, 4, 429, 324));
    LblSoort = label(this, "LblSoort", u"Soort", 12, 10);
    CmbSoort = maak<QComboBox>(this, "CmbSoort", QRect(12, 26, 200, 23));
    CmbSoort->setMaxVisibleItems(15);
    LblBegin = label(this, "LblBegin", u"Begindatum", 12, 54);
    EdtVan = edit(this, "EdtVan", QRect(12, 70, 140, 21), 31);
    LblEind = label(this, "LblEind", u"Einddatum", 164, 54);
    EdtTot = edit(this, "EdtTot", QRect(164, 70, 140, 21), 31);
    LblBron = label(this, "LblBron", u"Bron", 12, 96);
    EdtBron = edit(this, "EdtBron", QRect(12, 112, 413, 21));
    Bevel2 = bevel(this, "Bevel2", QRect(8, 138, 421, 186));
}

void TDlgFeit::maakPaginas() {
    PageControl1 = maak<QStackedWidget>(this, "PageControl1", QRect(10, 140, 417, 181));
    TabAdres = new QWidget;
    TabAdres->setObjectName(QStringLiteral("TabAdres"));
    label(TabAdres, "LblStraat", u"Straat", 0, 0);
    EdtStraat = edit(TabAdres, "EdtStraat", QRect(0, 16, 417, 21));
    label(TabAdres, "LblPostcode", u"Postcode", 0, 42);
    EdtPostcode = edit(TabAdres, "EdtPostcode", QRect(0, 58, 90, 21), 15);
    label(TabAdres, "LblPlaats", u"Plaats", 100, 42);
    EdtPlaats = edit(TabAdres, "EdtPlaats", QRect(100, 58, 180, 21));
    label(TabAdres, "LblLand", u"Land", 290, 42);
    EdtLand = edit(TabAdres, "EdtLand", QRect(290, 58, 127, 21));
    label(TabAdres, "LblNotitieAdres", u"Notitie", 0, 84);
    EdtOpmAdres = memo(TabAdres, "EdtOpmAdres", QRect(0, 100, 417, hoogteOpmAdres));

    TabReligie = new QWidget;
    TabReligie->setObjectName(QStringLiteral("TabReligie"));
    // Has no text of its own: this page serves several kinds, and CmbSoortChange puts the name of
    // the chosen one here.
    LblReligie = label(TabReligie, "LblReligie", u"", 0, 0, 300);
    EdtReligie = edit(TabReligie, "EdtReligie", QRect(0, 16, 417, 21));
    label(TabReligie, "LblNotitieReligie", u"Notitie", 0, 42);
    EdtOpmReligie = memo(TabReligie, "EdtOpmReligie", QRect(0, 58, 417, hoogteOpmReligie));

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    label(TabSheet1, "LblCategorie", u"Categorie", 0, 0);
    CmbCategorie = maak<TCmbCategorie>(TabSheet1, "CmbCategorie", QRect(0, 16, 417, 23));
    CmbCategorie->setEditable(true);
    // Without this, Enter in the box would add the typed text to the list. New categories enter it
    // through leesFeit, at their place in the order.
    CmbCategorie->setInsertPolicy(QComboBox::NoInsert);
    label(TabSheet1, "LblNotitieOverig", u"Notitie", 0, 44);
    EdtOv1 = memo(TabSheet1, "EdtOv1", QRect(0, 60, 417, hoogteOv1));

    // The pages were made without a parent; addWidget makes the stack their owner.
    for (QWidget *pagina : {TabAdres, TabReligie, TabSheet1})
        PageControl1->addWidget(pagina);
}

void TDlgFeit::maakOnderkant() {
    Bevel3 = bevel(this, "Bevel3", QRect(4, 332, 429, 80));
    LblToevoegen = label(this, "LblToevoegen", u"Ook toevoegen bij:", 12, 336, 300);
    ChkOuders = keuze(this, "ChkOuders", u"Ouders", 12, 352);
    ChkAllePartners = keuze(this, "ChkAllePartners", u"Alle partners", 12, 370);
    ChkGeselecteerdePartner = keuze(this, "ChkGeselecteerdePartner", u"Geselecteerde partner", 12, 388);
    // Nothing stands to its right: the partner's description may use the frame's whole width.
    LblGeselecteerdePartner = label(this, "LblGeselecteerdePartner", u"", 30, 404, 429 - 30);
    ChkGezin = keuze(this, "ChkGezin", u"Broers/zusters", 220, 352);
    ChkAlleKinderen = keuze(this, "ChkAlleKinderen", u"Alle kinderen", 220, 370);
    ChkKinderenVanGeselecteerdePartner =
        keuze(this, "ChkKinderenVanGeselecteerdePartner", u"Kinderen van geselecteerde partner", 220, 388, 210);
    ButVolgende = maak<QPushButton>(this, "ButVolgende", QRect(8, 416, 130, 25));
    ButVolgende->setText(QStringLiteral("Volgende toevoegen"));
    ButOK = maak<QPushButton>(this, "ButOK", QRect(272, 416, 75, 25));
    ButOK->setText(QStringLiteral("OK"));
    ButCancel = maak<QPushButton>(this, "ButCancel", QRect(354, 416, 75, 25));
    ButCancel->setText(QStringLiteral("Annuleer"));
}

void TDlgFeit::toonPartnerLabel() {
    // A description longer than the frame loses its middle, keeping both brackets; the hint holds
    // it whole.
    QLabel *l = LblGeselecteerdePartner;
    // Always starts from the full text in m_partnerLabel, not from the label, so a second call
    // does not shorten a text that was already shortened.
    l->setText(l->fontMetrics().elidedText(m_partnerLabel, Qt::ElideMiddle, l->contentsRect().width()));
    l->setToolTip(l->text() == m_partnerLabel ? QString() : m_partnerLabel);
}

std::array<QCheckBox *, 6> TDlgFeit::keuzevakken() const {
    // The order is a contract: the same index is used for the status arrays in zetKeuzes and for
    // the keuzes of invoer. It differs from the order in which the boxes are made; index 1 is
    // ChkGezin, not ChkAllePartners. Reordering would silently tick and read the wrong boxes.
    return {ChkOuders, ChkGezin, ChkGeselecteerdePartner, ChkKinderenVanGeselecteerdePartner, ChkAllePartners,
            ChkAlleKinderen};
}

void TDlgFeit::vulSoorten() {
    // The selection is kept by position, since the names change with the language. It has to be
    // read before clear, which drops it.
    const int positie = CmbSoort->currentIndex();
    vertaalVenster();
    // Clearing and filling move the current index several times. The blocker keeps CmbSoortChange
    // from running on those passing states, so a caller that needs the page renewed calls it
    // itself.
    const QSignalBlocker stil(CmbSoort);
    CmbSoort->clear();
    for (qint32 p = 0; p < nsFeitsoorten::aantal; ++p)
        CmbSoort->addItem(ClsVertaaltabel::vertaal(nsFeitsoorten::naamVanPositie(p), true));
    CmbSoort->setCurrentIndex(positie < nsFeitsoorten::aantal ? positie : -1);
}

void TDlgFeit::CmbSoortChange() {
    const int positie = CmbSoort->currentIndex();
    // With nothing selected the current page stays, while the title and the page label below
    // become empty.
    if (positie >= 0) {
        switch (nsFeitsoorten::paginaVanPositie(positie)) {
        case nsFeitsoorten::ePagina::Adres:
            PageControl1->setCurrentWidget(TabAdres);
            break;
        case nsFeitsoorten::ePagina::EenTekst:
            // Remembered for the completion in vulVeldAan, because EdtReligie alone cannot tell
            // which kind it is showing. The other pages leave the pointer as it was; only that
            // field uses it.
            huidigeTekstTabel = nsFeitsoorten::tabel(actieveDatabase.load(), nsFeitsoorten::tabelVanPositie(positie));
            PageControl1->setCurrentWidget(TabReligie);
            break;
        case nsFeitsoorten::ePagina::Overig:
            PageControl1->setCurrentWidget(TabSheet1);
            break;
        }
    }
    setWindowTitle(CmbSoort->currentText());
    LblReligie->setText(windowTitle());
}

// The category list holds every text of "Categorie" in the table's order; the edit text stays.
void TDlgFeit::vulCategorieen() {
    const QString tekst = CmbCategorie->currentText();
    const int positie = CmbCategorie->currentIndex();
    CmbCategorie->clear();
    if (ClsBestandMetTekstrecords *tabel = nsFeitsoorten::tabel(actieveDatabase.load(), QStringLiteral("Categorie")))
        for (quint32 p = 0; p < tabel->aantalTeksten(); ++p)
            CmbCategorie->addItem(tabel->geefTekst(tabel->idOpTekstpositie(p)));
    // The position comes before the text, since selecting an item overwrites the edit text. If the
    // list shrank from 5 to 3 items, the old position 4 becomes -1, and the typed text still
    // returns on the next line.
    CmbCategorie->setCurrentIndex(positie < CmbCategorie->count() ? positie : -1);
    CmbCategorie->setEditText(tekst);
}

void TDlgFeit::toonFeit(ClsFeitDialoogRecord &record) {
    // Keeps the caller's address, not a copy. The record has to live until the dialog has been
    // shown, because FormShow reads it for the title.
    feit = &record;
    CmbSoort->setEnabled(true);
    if (record.soort >= -1 && record.soort <= 10) {
        // The signal is blocked and the handler called directly further on. That way the page is
        // set exactly once, also when the position does not change and Qt would emit nothing. A
        // code outside -1 to 10 leaves the selection as it was.
        const QSignalBlocker stil(CmbSoort);
        CmbSoort->setCurrentIndex(nsFeitsoorten::positieVanCode(record.soort));
    }
    CmbSoortChange();
    vulCategorieen();
    // vulVelden fills only the fields of the record's own kind, so texts of an earlier fact would
    // otherwise remain on the other pages. The category box is left out, as its text may have to
    // survive.
    for (QLineEdit *e : {EdtStraat, EdtPostcode, EdtPlaats, EdtLand, EdtReligie})
        e->clear();
    for (QPlainTextEdit *m : {EdtOpmAdres, EdtOpmReligie, EdtOv1})
        m->clear();
    zetKeuzes(record);
    vulVelden(record);
    ButVolgende->setVisible(record.toevoegen);
    // Needed even after the filling above: textChanged is emitted only when a text really changes,
    // so filling empty fields with empty texts would leave the buttons in their old state.
    EdtStraatChange();
}

void TDlgFeit::zetKeuzes(const ClsFeitDialoogRecord &record) {
    ClsDatabase *db = actieveDatabase.load();
    ClsFeitKeuzestatus status;
    if (db && huidigPersoonModel) {
        const ClsFeitVerwanten verwanten(*db, *huidigPersoonModel);
        if (verwanten.heeftPartner()) {
            m_partnerLabel = verwanten.partnerLabel();
            toonPartnerLabel();
        }
        status = bepaalFeitKeuzes(verwanten, record);
    } else {
        // Without a database or a current person there are no relatives to judge by. The ticks
        // then come from the record itself, and the enabled flags keep the defaults of
        // ClsFeitKeuzestatus.
        status.aangevinkt = record.heeftModus() ? record.keuzes() : std::array<bool, 6>{};
    }
    const auto vakken = keuzevakken();
    for (size_t i = 0; i < vakken.size(); ++i) {
        vakken[i]->setEnabled(status.ingeschakeld[i]);
        // A record without a mode shows all six boxes unticked, whatever the status holds; whether
        // a box is enabled does not depend on the mode.
        vakken[i]->setChecked(record.heeftModus() && status.aangevinkt[i]);
    }
    LblGeselecteerdePartner->setEnabled(status.partnerLabelIngeschakeld);
    LblToevoegen->setEnabled(status.labelToevoegenIngeschakeld);
}

void TDlgFeit::vulVelden(const ClsFeitDialoogRecord &r) {
    using namespace nsFeitsoort;
    ClsDatabase *db = actieveDatabase.load();
    // Read once for all kinds; each case puts it in the memo of its own page. The text id itself
    // sits in a different field per kind: waarde, beroep or religie.
    const QString notitie = tekstVan(db, u"Notitie", r.notitie);
    switch (r.soort) {
    case Adres:
        EdtStraat->setText(tekstVan(db, u"Straat", r.waarde));
        EdtPostcode->setText(r.postcodeAlsTekst());
        EdtPlaats->setText(tekstVan(db, u"Plaats", r.plaats));
        EdtLand->setText(tekstVan(db, u"Land", r.land));
        EdtOpmAdres->setPlainText(notitie);
        break;
    case Beroep:
        EdtReligie->setText(tekstVan(db, u"Beroep", r.beroep));
        EdtOpmReligie->setPlainText(notitie);
        break;
    case Religie:
        EdtReligie->setText(tekstVan(db, u"Religie", r.religie));
        EdtOpmReligie->setPlainText(notitie);
        break;
    case Categorie:
        // In a series of additions the box keeps the category it has (or the caller's preset).
        if (!r.toevoegen)
            CmbCategorie->setEditText(tekstVan(db, u"Categorie", r.waarde));
        EdtOv1->setPlainText(notitie);
        break;
    default: // the kinds 4 to 10; other codes fill nothing
        // An empty alias means that the code has no main table, and then both the text and the
        // note are skipped.
        if (const QString alias = nsFeitsoorten::hoofdtabelVanCode(r.soort); !alias.isEmpty()) {
            ClsBestandMetTekstrecords *tabel = nsFeitsoorten::tabel(db, alias);
            EdtReligie->setText(tabel && r.waarde != 0 ? tabel->geefTekst(r.waarde) : QString());
            EdtOpmReligie->setPlainText(notitie);
        }
        break;
    }
    // Source and dates stand outside the pages, so they are filled for every kind, also for a code
    // that matches no case.
    EdtBron->setText(tekstVan(db, u"Bron", r.bron));
    EdtVan->setText(ClsDatum::vanWaarde(r.begindatum).alsTekst(eDatumStijl::Numeriek, false, true));
    EdtTot->setText(ClsDatum::vanWaarde(r.einddatum).alsTekst(eDatumStijl::Numeriek, false, true));
}

// Takes the texts of all pages, the hidden ones too. Only positie tells which of them belong to
// the chosen kind.
ClsFeitInvoer TDlgFeit::invoer() const {
    ClsFeitInvoer i;
    i.positie = CmbSoort->currentIndex();
    i.van = EdtVan->text();
    i.tot = EdtTot->text();
    i.bron = EdtBron->text();
    i.straat = EdtStraat->text();
    i.postcode = EdtPostcode->text();
    i.plaats = EdtPlaats->text();
    i.land = EdtLand->text();
    i.opmAdres = EdtOpmAdres->toPlainText();
    i.religie = EdtReligie->text();
    i.opmReligie = EdtOpmReligie->toPlainText();
    i.categorie = CmbCategorie->currentText();
    i.opmOverig = EdtOv1->toPlainText();
    const auto vakken = keuzevakken();
    for (size_t k = 0; k < vakken.size(); ++k)
        i.keuzes[k] = vakken[k]->isChecked();
    return i;
}

void TDlgFeit::leesFeit(ClsFeitDialoogRecord &record) {
    QStringList categorieen;
    for (int i = 0; i < CmbCategorie->count(); ++i)
        categorieen << CmbCategorie->itemText(i);
    // leesIn can add a new category to this list, and the growth in size is how that is noticed.
    // With three categories and a new one at index 1, the list becomes four long and the box gets
    // the text as its second item, so both stay in the same order.
    const qsizetype voor = categorieen.size();
    nsFeitInvoer::leesIn(invoer(), record, actieveDatabase.load(), categorieen);
    if (categorieen.size() > voor) {
        const QString tekst = CmbCategorie->currentText();
        CmbCategorie->insertItem(record.categorieIndex, categorieen.at(record.categorieIndex));
        // Inserting into an empty box selects the new item and changes the edit text, so the
        // user's text is put back afterwards.
        CmbCategorie->setEditText(tekst);
    }
}

// Serves every text field and memo, not only the street: both buttons work only while the input
// has content.
void TDlgFeit::EdtStraatChange() {
    const bool aan = nsFeitInvoer::heeftInhoud(invoer());
    ButOK->setEnabled(aan);
    ButVolgende->setEnabled(aan);
}

void TDlgFeit::vulVeldAan(QWidget *veld) {
    ClsDatabase *db = actieveDatabase.load();
    ClsBestandMetTekstrecords *tabel = nullptr;
    if (veld == EdtPlaats)
        tabel = nsFeitsoorten::tabel(db, QStringLiteral("Plaats"));
    else if (veld == EdtLand)
        tabel = nsFeitsoorten::tabel(db, QStringLiteral("Land"));
    else if (veld == EdtReligie)
        tabel = huidigeTekstTabel;
    else if (veld == EdtStraat)
        tabel = nsFeitsoorten::tabel(db, QStringLiteral("Straat"));
    else if (veld == EdtBron)
        tabel = nsFeitsoorten::tabel(db, QStringLiteral("Bron"));
    else if (veld == CmbCategorie)
        tabel = nsFeitsoorten::tabel(db, QStringLiteral("Categorie"));
    // The completion is a replaceable function and may be unset. A field without a table, such as
    // the postcode, ends here too.
    if (tabel && vulAutomatischAan)
        vulAutomatischAan(tabel, veld);
}

void TDlgFeit::ClickPlaceEvent() {
    const QString zoektekst =
        nsFeitInvoer::kaartZoektekst(EdtStraat->text(), EdtPostcode->text(), EdtPlaats->text(), EdtLand->text());
    if (!zoektekst.isEmpty())
        toonPlaatsOpKaart(zoektekst);
}

bool TDlgFeit::eventFilter(QObject *object, QEvent *gebeurtenis) {
    // Acts on the release of a key, when the character is already in the field and the completion
    // can see it.
    if (gebeurtenis->type() == QEvent::KeyRelease && object != EdtPostcode) {
        const int toets = static_cast<QKeyEvent *>(gebeurtenis)->key();
        // After a key that removes text, completing would put back what was just deleted. The
        // category's inner edit is exchanged for the box itself, which is what vulVeldAan compares
        // with.
        if (toets != Qt::Key_Backspace && toets != Qt::Key_Clear && toets != Qt::Key_End && toets != Qt::Key_Delete)
            vulVeldAan(object == CmbCategorie->lineEdit() ? CmbCategorie : static_cast<QWidget *>(object));
    } else if (gebeurtenis->type() == QEvent::MouseButtonRelease && object != CmbCategorie->lineEdit() &&
               object != EdtReligie && object != EdtBron) {
        // The exclusions leave street, postcode, place and land, the four fields that form the
        // search text for the map. The event is not consumed, so the click still places the
        // cursor.
        if (static_cast<QMouseEvent *>(gebeurtenis)->modifiers() & Qt::ControlModifier)
            ClickPlaceEvent();
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

void TDlgFeit::sluitMet(bool volgende) {
    // On refusal no result is set: the dialog stays open with the focus in the box to be filled.
    if (nsFeitInvoer::ontbreektCategorie(invoer())) {
        toonFout(vertaal(u"Er is geen categorie opgegeven"));
        CmbCategorie->setFocus();
        return;
    }
    setModalResult(nsFeitInvoer::sluitResultaat(volgende));
}

void TDlgFeit::ButOKClick() {
    sluitMet(false);
}

void TDlgFeit::ButVolgendeClick() {
    sluitMet(true);
}

void TDlgFeit::FormShow() {
    // FormHide turned the texts back, so each showing translates again. This comes first because
    // the later steps use the translated kind names and replace texts that the translation may
    // have touched.
    vulSoorten();
    if (!m_partnerLabel.isEmpty())
        toonPartnerLabel();
    vulCategorieen();
    CmbSoortChange();
    QString titel = CmbSoort->currentText();
    // The title of a deletion also names the fact. It is set after CmbSoortChange, which would
    // otherwise overwrite it with the bare kind name.
    if (feit && feit->verwijderen)
        titel += u' ' + feit->omschrijving();
    setWindowTitle(titel);
    LblReligie->setText(titel);
    EdtVan->setFocus();
    // Computed from the design height and not from the present one, so repeated showings do not
    // keep growing the memos. Each then ends at the bottom of the 181 pixel stack: 100 + 81, 58 +
    // 123 and 60 + 121.
    for (auto [m, hoogte] : {std::pair{EdtOpmAdres, hoogteOpmAdres}, std::pair{EdtOpmReligie, hoogteOpmReligie},
                             std::pair{EdtOv1, hoogteOv1}})
        m->resize(m->width(), hoogte + extraHoogte);
    const QColor achtergrond = alsKleur(nsInstellingen::PreferencesScreen::ColorPrimary);
    for (QWidget *w : findChildren<QWidget *>()) {
        // Compares the exact class name, so classes derived from these two keep their own
        // background. The search goes through all descendants and so reaches the hidden pages as
        // well.
        if (qstrcmp(w->metaObject()->className(), "QLineEdit") != 0 &&
            qstrcmp(w->metaObject()->className(), "QPlainTextEdit") != 0)
            continue;
        if (w->parentWidget() && qobject_cast<QComboBox *>(w->parentWidget()))
            continue; // the edit field inside a combo box
        QPalette palet = w->palette();
        palet.setColor(QPalette::Base, achtergrond);
        w->setPalette(palet);
    }
}

void TDlgFeit::FormHide() {
    vertaalVensterTerug();
}

void TDlgFeit::FormClose(eSluitActie &actie) {
    ClsVensterbasis::FormClose(actie);
    // Runs at every close, also after Cancel, and after the base class has done its part. The hook
    // may be unset.
    if (nsGenealogieHaken::verversHoofdvenster)
        nsGenealogieHaken::verversHoofdvenster(false, 1, true);
}

void TDlgFeit::zetLabelToevoegen(const QString &tekst) {
    LblToevoegen->setText(tekst);
}

void TDlgFeit::zetCategorietekst(const QString &tekst) {
    // For a record of the category kind, toonFeit keeps this text only when the record is an
    // addition; otherwise the record's own category replaces it.
    CmbCategorie->setEditText(tekst);
}

bool TDlgFeit::labelToevoegenIngeschakeld() const {
    return LblToevoegen->isEnabled();
}

void TDlgFeit::beperkTotKeuzes() {
    // Leaves only the boxes for relatives and OK. toonFeit sets the visibility of ButVolgende
    // again, so for an addition this has to be called after it.
    for (QWidget *w : std::initializer_list<QWidget *>{Bevel1, Bevel2, ButVolgende, CmbSoort, EdtBron, EdtTot,
                                                       LblBegin, LblBron, LblEind, LblSoort, PageControl1, ButCancel})
        w->hide();
    // Flattened instead of hidden, because FormShow still gives this field the focus.
    EdtVan->resize(EdtVan->width(), 0);
    // Everything that remains moves up by the height of the hidden frame, 324: Bevel3 goes from y
    // = 332 to 8, OK from 416 to 92, and a height of 445 becomes 121. The moves are relative, so a
    // second call would shift it all once more.
    const int omhoog = Bevel1->height();
    for (QWidget *w : std::initializer_list<QWidget *>{Bevel3, LblToevoegen, LblGeselecteerdePartner, ButOK, ButCancel})
        w->move(w->x(), w->y() - omhoog);
    for (QCheckBox *c : keuzevakken())
        c->move(c->x(), c->y() - omhoog);
    resize(width(), height() - omhoog);
}
