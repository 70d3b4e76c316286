// The template editor and debugger: window, pages and file commands.
#include "reports/ui/TFrmSjabloonDebugger.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/ui/TDlgVraagInvoer.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "foundation/ui/nsGridAfbeeldingen.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "reports/ui/ClsSjabloonStyler.h"
#include "reports/ui/TDlgZoekVervang.h"
#include "reports/ui/TFrmRapport.h"
#include "reports/ui/nsRapportmenus.h"
#include "settings/nsVensterindeling.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Captions and patterns alternate, separated by a bar. Opening and both ways of saving under a new
// name share this one list.
const char *kFilter = "Kwendel sjabloon|*.ksj;*.ksjl|HTML|*.html;*.htm|CSS|*.CSS";

// A name that gets the template colours.
bool isSjabloonnaam(const QString &pad) {
    // The case of the extension does not matter. Colours are given more widely than the "sjabloon"
    // property, which openBestandInTabblad and bewaarPagina set for ksj alone.
    const QString ext = QFileInfo(pad).suffix().toLower();
    return ext == QLatin1String("ksj") || ext == QLatin1String("ksjl") || ext == QLatin1String("cfg");
}

QString vertaald(const char *t) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(t), true);
}

QCheckBox *vinkje(QWidget *ouder, const char *naam, const char *tekst, bool aan) {
    auto *c = new QCheckBox(QString::fromUtf8(tekst), ouder);
    c->setObjectName(QString::fromUtf8(naam));
    c->setChecked(aan);
    return c;
}

// The person cells' pictures and, as 25, 26 and 27, the desktop's signs for an error, a warning and
// an information message.
QList<QPixmap> afbeeldingen(const QWidget *venster) {
    // The first picture sets the size of the blanks and the signs, so the list may not be empty.
    QList<QPixmap> lijst = nsGridAfbeeldingen::persoonscellen();
    QPixmap leeg(lijst.first().size());
    leeg.fill(Qt::transparent);
    // Transparent blanks fill the list up to index 24, so that the three signs land on their fixed
    // numbers. With 10 cell pictures 15 blanks are added; more than 25 pictures would push the
    // signs to higher numbers.
    while (lijst.size() < 25)
        lijst.append(leeg);
    for (const QStyle::StandardPixmap teken :
         {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxInformation})
        lijst.append(venster->style()->standardIcon(teken, nullptr, venster).pixmap(lijst.first().size()));
    return lijst;
}

// Row 0 of each grid holds its captions, shown in the grid's header.
ClsHtmlGrid *grid(QWidget *ouder, const char *naam, int kolommen, const QList<QPixmap> &plaatjes) {
    auto *g = new ClsHtmlGrid(ouder);
    g->setObjectName(QString::fromUtf8(naam));
    g->zetAfbeeldingen(plaatjes);
    g->verticalHeader()->hide();
    g->toonKoprijInKop();
    g->zetAfmetingen(kolommen, 1);
    return g;
}

// Check boxes side by side, so that the pane below the editor can be low; where the pane is too
// narrow for them all, the ones that do not fit go to a next line instead of being cut off.
class ClsVinkjesrij : public QWidget {
public:
    // The ignored width lets the pane become narrower than the boxes side by side, without which
    // they would hold it open and never wrap. The first arrangement assumes unlimited room and so
    // puts them on one line, until a resize brings the real width.
    ClsVinkjesrij(QWidget *ouder, std::initializer_list<QWidget *> vinkjes) : QWidget(ouder), m_vinkjes(vinkjes) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // The boxes were made as children of the page; they move to this row, whose layouts place
        // them.
        for (QWidget *w : m_vinkjes)
            w->setParent(this);
        schik(QWIDGETSIZE_MAX);
    }

protected:
    void resizeEvent(QResizeEvent *e) override {
        QWidget::resizeEvent(e);
        schik(e->size().width());
    }

private:
    static constexpr int kTussenruimte = 6;

    // First works out the line of each box and only then touches the layout. Boxes of 60, 80 and
    // 130 in a width of 200 give 60, then 60 + 6 + 80 = 146, then 146 + 6 + 130 = 282, which is
    // too much, so their lines are 0, 0 and 1.
    void schik(int breedte) {
        std::vector<int> regels; // line of each check box
        int regel = 0, x = 0;
        for (QWidget *w : m_vinkjes) {
            const int nodig = w->sizeHint().width();
            // The test on x keeps a box that is wider than the whole pane on its own line, without
            // an empty line before it.
            if (x > 0 && x + kTussenruimte + nodig > breedte) {
                ++regel;
                x = 0;
            }
            x += (x > 0 ? kTussenruimte : 0) + nodig;
            regels.push_back(regel);
        }
        // Most steps of a drag move no box to another line, and the existing layout then stays.
        if (regels == m_regels)
            return;
        m_regels = regels;
        // Qt accepts a new layout on a widget only after the old one has gone.
        delete layout(); // the check boxes stay, only their lines go
        auto *v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        QHBoxLayout *h = nullptr;
        for (size_t i = 0; i < m_vinkjes.size(); ++i) {
            // A new line starts at the first box and wherever the line number changes. The stretch
            // that closes each line keeps its boxes together at the left.
            if (!h || (i > 0 && regels[i] != regels[i - 1])) {
                if (h)
                    h->addStretch();
                h = new QHBoxLayout;
                h->setSpacing(kTussenruimte);
                v->addLayout(h);
            }
            h->addWidget(m_vinkjes[i]);
        }
        if (h)
            h->addStretch();
    }

    std::vector<QWidget *> m_vinkjes;
    std::vector<int> m_regels;
};

QWidget *rij(QWidget *ouder, std::initializer_list<QWidget *> vinkjes) {
    return new ClsVinkjesrij(ouder, vinkjes);
}

QPlainTextEdit *memo(QWidget *ouder, const char *naam) {
    auto *m = new QPlainTextEdit(ouder);
    m->setObjectName(QString::fromUtf8(naam));
    m->setReadOnly(true);
    return m;
}
} // namespace

// zetActies comes last because it looks up actions and controls that have to be built by then.
TFrmSjabloonDebugger::TFrmSjabloonDebugger(QWidget *eigenaar, const ClsPersoon &persoon)
    : ClsVensterbasis(eigenaar), m_persoon(persoon) {
    setObjectName(QStringLiteral("FrmSjabloonDebugger"));
    setWindowTitle(QStringLiteral("Sjabloondebugger"));
    zetVenstersoort(eVenstersoort::SjabloonDebugger);
    bouwOp();
    opbouwGereed();
    zetActies();
}

// A paused run is resumed first, so that its thread is not left waiting in the pause while its
// window is deleted. Without a run window the pointer is null and the delete does nothing.
TFrmSjabloonDebugger::~TFrmSjabloonDebugger() {
    m_actief = false;
    if (m_rapportvenster && m_rapportvenster->toestand() == eRapportStatus::Gepauzeerd)
        m_rapportvenster->hervat();
    delete m_rapportvenster;
}

// Registers the action under its object name. zetActies finds actions by that same name and uses
// the result at once, so a name used there must be registered and a rename has to be made in both
// places. An empty doe makes no connection, for actions that are connected separately or only open
// a menu.
QAction *TFrmSjabloonDebugger::actie(const char *naam, const QString &titel, const std::function<void()> &doe) {
    auto *a = new QAction(titel, this);
    a->setObjectName(QString::fromUtf8(naam));
    if (doe)
        connect(a, &QAction::triggered, this, doe);
    acties[a->objectName()] = a;
    return a;
}

void TFrmSjabloonDebugger::bouwOp() {
    SjabloonMemoStyler = new ClsSjabloonStyler(this);
    bouwMenus();
    auto *balk = new QMenuBar(this);
    balk->setObjectName(QStringLiteral("Hoofdmenu"));
    QMenu *bestand = balk->addMenu(QStringLiteral("&Sjabloonbestand"));
    bestand->addAction(actie("ActBestandNieuw", QStringLiteral("&Nieuw"), {}));
    // The new page has an empty path. That is what makes bewaarPagina ask for a name, and it keeps
    // the page out of m_openBestanden until then.
    connect(acties["ActBestandNieuw"], &QAction::triggered, this, [this] {
        auto *m = nieuweMemo({});
        MultiFileMemo->addTab(m, vertaald("Nieuw"));
        MultiFileMemo->setCurrentWidget(m);
    });
    bestand->addAction(actie("ActBestandOpen", QStringLiteral("&Open..."), {}));
    connect(acties["ActBestandOpen"], &QAction::triggered, this, [this] {
        nsBestandsdialoog::Vraag v;
        v.filter = QString::fromUtf8(kFilter);
        const QString pad = nsBestandsdialoog::kies(this, v);
        if (!pad.isEmpty())
            openBestand(pad);
    });
    bestand->addAction(actie("ActRapportKiezen", QStringLiteral("Rapport kiezen"), {}));
    acties["ActRapportKiezen"]->setMenu(MenuRapportenkiezer);
    bestand->addMenu(MenuBestandenlijst)->setText(QStringLiteral("Geschiedenis"));
    bestand->addAction(actie("ActBestandBewaar", QStringLiteral("&Bewaar"), [this] { bewaarBestand(); }));
    bestand->addAction(actie("ActBestandBewaarAls", QStringLiteral("Bewaar &als..."), [this] { bewaarAls(); }));
    bestand->addAction(actie("ActControleerMap", QStringLiteral("Controleer map..."), [this] { ActControleerMapExecute(); }));
    bestand->addAction(actie("ActBestandBewaarAlles", QStringLiteral("Alles opslaan"), [this] { bewaarAlles(); }));
    bouwBewerkmenus(balk);
    QMenu *debug = balk->addMenu(QStringLiteral("&Debug"));
    debug->addAction(actie("ActDebugUitvoeren", QStringLiteral("&Uitvoeren"), [this] { MitUitvoerenClick(); }));
    debug->addAction(actie("ActDebugStap", QStringLiteral("&Stap"), [this] { MitStapClick(); }));
    debug->addAction(actie("ActDebugUitvoerenZonderDebugger", QStringLiteral("Uitvoeren &zonder debugger"), {}));
    // Runs the file of the active page by its path. The local run-window object only has to last
    // for the duration of startRapport.
    connect(acties["ActDebugUitvoerenZonderDebugger"], &QAction::triggered, this, [this] {
        nsRapportmenus::ClsRapportvensters vensters;
        nsRapportHelper::startRapport(vensters, m_persoon, bestandVan(actieveMemo()), nullptr, false, false, false,
                                      false);
    });
    debug->addAction(actie("ActDebugBreekpuntSchakelen", QStringLiteral("&Breekpunt schakelen"), {}));
    // schakelBreekpunt gets only a line, so huidigBestand has to name the file beforehand. The
    // line is counted from 0 here, just as in the margin click of nieuweMemo.
    connect(acties["ActDebugBreekpuntSchakelen"], &QAction::triggered, this, [this] {
        if (QsciScintilla *m = actieveMemo()) {
            int regel, kolom;
            m->getCursorPosition(&regel, &kolom);
            huidigBestand = bestandVan(m);
            schakelBreekpunt(regel);
        }
    });
    debug->addAction(actie("ActDebugGaNaarDefinitie", QStringLiteral("Ga naar &definitie"), [this] { gaNaarDefinitie(); }));
    debug->addAction(actie("ActDebugGaNaarRegel", QStringLiteral("Ga naar &regel..."), [this] { vraagGaNaarRegel(); }));
    debug->addAction(actie("ActDebugInspecteer", QStringLiteral("Inspecteer"), {}));
    // Inspects the word under the text cursor of the active page.
    connect(acties["ActDebugInspecteer"], &QAction::triggered, this, [this] {
        if (QsciScintilla *m = actieveMemo()) {
            int regel, kolom;
            m->getCursorPosition(&regel, &kolom);
            inspecteer(m->wordAtLineIndex(regel, kolom));
        }
    });
    debug->addAction(actie("ActVerwijderAlleBreekpunten", QStringLiteral("Verwijder alle breekpunten"),
                           [this] { ActVerwijderAlleBreekpuntenExecute(); }));
    debug->addAction(actie("ActVerwijderAlleIdentifiers", QStringLiteral("Verwijder alle identifiers"),
                           [this] { ActVerwijderAlleIdentifiersExecute(); }));
    debug->addAction(actie("ActDebugStop", QStringLiteral("Sto&p"), [this] { StopClick(); }));
    debug->addAction(actie("ActKruimelpadTerug", QStringLiteral("Terug"), [this] { terug(); }));

    MultiFileMemo = new QTabWidget(this);
    MultiFileMemo->setObjectName(QStringLiteral("MultiFileMemo"));
    MultiFileMemo->setTabsClosable(true);
    // A close request can be refused, so the tab is removed by sluitTabblad and not by the tab
    // widget itself.
    connect(MultiFileMemo, &QTabWidget::tabCloseRequested, this, [this](int i) { sluitTabblad(i); });
    // huidigBestand follows the visible page, but keeps its last value when no page is left.
    // openBestandInTabblad therefore also compares it with the active page before relying on it.
    connect(MultiFileMemo, &QTabWidget::currentChanged, this, [this] {
        if (QsciScintilla *m = actieveMemo())
            huidigBestand = bestandVan(m);
        zetActies();
    });

    const QList<QPixmap> plaatjes = afbeeldingen(this); // one list for the four grids
    pagina = new QTabWidget(this);
    pagina->setObjectName(QStringLiteral("pagina"));
    auto *meldingpagina = new QWidget(pagina);
    auto *ml = new QVBoxLayout(meldingpagina);
    chkMeldingFouten = vinkje(meldingpagina, "chkMeldingFouten", "Fouten", true);
    chkMeldingInformatie = vinkje(meldingpagina, "chkMeldingInformatie", "Informatie", true);
    chkMeldingWaarschuwingen = vinkje(meldingpagina, "chkMeldingWaarschuwingen", "Waarschuwingen", true);
    gridMeldingen = grid(meldingpagina, "gridMeldingen", 4, plaatjes);
    connect(gridMeldingen, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { gridMeldingenDblClickCell(i.row()); });
    ml->addWidget(rij(meldingpagina, {chkMeldingFouten, chkMeldingInformatie, chkMeldingWaarschuwingen}));
    ml->addWidget(gridMeldingen);
    pagina->addTab(meldingpagina, vertaald("Meldingen"));
    auto *stappagina = new QWidget(pagina);
    auto *sl = new QVBoxLayout(stappagina);
    chkGedetailleerdeStappen = vinkje(stappagina, "chkGedetailleerdeStappen", "Gedetailleerde stappen", true);
    MemoTrace = memo(stappagina, "MemoTrace");
    sl->addWidget(chkGedetailleerdeStappen);
    sl->addWidget(MemoTrace);
    pagina->addTab(stappagina, vertaald("Stappen"));
    auto *bppagina = new QWidget(pagina);
    auto *bl = new QVBoxLayout(bppagina);
    chkBreekpuntActief = vinkje(bppagina, "chkBreekpuntActief", "Breekpunten actief", true);
    chkBreekpuntBijMelding = vinkje(bppagina, "chkBreekpuntBijMelding", "Breekpunt bij melding", false);
    // The kind is set first, because the pause plan is worked out anew from the changed
    // breakpoints. The box starts unchecked, which corresponds to kind 1.
    connect(chkBreekpuntBijMelding, &QCheckBox::toggled, this, [this](bool aan) {
        m_breekpunten.zetSoort(aan ? 2 : 1);
        werkPauzeplanBij();
    });
    gridBreekpunten = grid(bppagina, "gridBreekpunten", 2, plaatjes);
    connect(gridBreekpunten, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { gridBreekpuntenDblClickCell(i.row()); });
    bl->addWidget(rij(bppagina, {chkBreekpuntActief, chkBreekpuntBijMelding}));
    bl->addWidget(gridBreekpunten);
    pagina->addTab(bppagina, vertaald("Breekpunten"));
    MemoFlowParser = memo(pagina, "MemoFlowParser");
    pagina->addTab(MemoFlowParser, vertaald("Flow parser"));

    chkUitvoer = vinkje(this, "chkUitvoer", "Uitvoer", true);
    connect(chkUitvoer, &QCheckBox::toggled, this, [this](bool aan) { toonUitvoer = aan; });
    // The box was already checked before its signal was connected, so the field has to be given
    // the matching value by hand.
    toonUitvoer = true;
    chkStopDebuggerAutomatisch = vinkje(this, "chkStopDebuggerAutomatisch", "Stop debugger automatisch", true);
    MemoUitvoer = memo(this, "MemoUitvoer");
    // The clock fires once per start, 100 ms later, so that output arriving in the meantime can be
    // written in one go instead of piece by piece.
    m_uitvoerKlok.setSingleShot(true);
    m_uitvoerKlok.setInterval(100);
    connect(&m_uitvoerKlok, &QTimer::timeout, this, &TFrmSjabloonDebugger::schrijfUitvoer);
    gridIdentifiers = grid(this, "gridIdentifiers", 3, plaatjes);
    connect(gridIdentifiers, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { toonInhoud(i.row()); });
    gridIdentifiers->zetCel(0, 0, vertaald("Type"));
    gridIdentifiers->zetCel(1, 0, vertaald("Naam"));
    gridIdentifiers->zetCel(2, 0, vertaald("Inhoud"));
    // Choosing a cell shows the contents as well, so moving through the identifiers is enough and
    // a double click is not required.
    connect(gridIdentifiers, &ClsHtmlGrid::celGekozen, this, [this](int, int rij) { toonInhoud(rij); });
    gridInhoud = grid(this, "gridInhoud", 2, plaatjes);
    bouwSplitters();
    // Two panels: the paused position on the left, a fixed 100 wide one on the right.
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    status0 = new QLabel(StatusBar);
    status0->setObjectName(QStringLiteral("status0"));
    status1 = new QLabel(StatusBar);
    status1->setObjectName(QStringLiteral("status1"));
    status1->setFixedWidth(100);
    StatusBar->addWidget(status0, 1);
    StatusBar->addPermanentWidget(status1);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(balk);
    // The panes take what the window grows by; the status bar keeps its one line.
    StatusBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(verticaleSplitter, 1);
    layout->addWidget(StatusBar);
    bouwPopupmenus();
    bouwWerkbalken();
    vernieuwMeldingen();
    vernieuwBreekpunten();
}

// Makes an editor page but does not add it to the tabs, load text or choose colours; the callers
// do that. What the window knows about a page travels with it in the properties "bestand", its
// path, and "sjabloon", whether it is a template.
QsciScintilla *TFrmSjabloonDebugger::nieuweMemo(const QString &pad) {
    auto *m = new QsciScintilla(MultiFileMemo);
    m->setProperty("bestand", pad);
    m->setProperty("sjabloon", false);
    m->setMarginLineNumbers(0, true);
    m->setMarginWidth(0, 40);
    // Margin 0 shows line numbers. Margin 1 is made sensitive because QScintilla otherwise reports
    // no clicks there, and the breakpoints are switched by such a click.
    m->setMarginSensitivity(1, true);
    m->setMarginWidth(1, 16);
    m->markerDefine(QsciScintilla::Circle, kBreekpuntMarker);
    m->setMarkerBackgroundColor(Qt::red, kBreekpuntMarker);
    m->markerDefine(QsciScintilla::RightArrow, kRegelMarker);
    m->setCaretLineVisible(true);
    m->setCaretLineBackgroundColor(QColor(0xB6, 0xCA, 0xEA));
    m->setFolding(QsciScintilla::BoxedTreeFoldStyle);
    // The clicked page's file becomes the current one first, since schakelBreekpunt is told only
    // the line, counted from 0.
    connect(m, &QsciScintilla::marginClicked, this, [this, m](int, int regel, Qt::KeyboardModifiers) {
        huidigBestand = bestandVan(m);
        schakelBreekpunt(regel);
    });
    koppelMemoLijst(m);
    // Marks a named file as changed. A read-only page is skipped, and so is a page without a name,
    // which would otherwise put an entry with an empty path in m_openBestanden; paginaGewijzigd
    // asks the editor about such a page instead.
    connect(m, &QsciScintilla::textChanged, this, [this, m] {
        if (!m->isReadOnly() && !bestandVan(m).isEmpty())
            m_openBestanden[bestandVan(m)] = true;
        zetActies();
    });
    // Fires when the editor's own changed state flips, also through setModified(false) after a
    // save, which is how the star leaves the tab title.
    connect(m, &QsciScintilla::modificationChanged, this, [this, m] {
        zetTabbladtitel(m);
        zetActies();
    });
    return m;
}

// A changed "brief.ksj" is shown as "brief.ksj *". While a page is still being loaded it has no
// tab; indexOf then gives -1 and Qt ignores the call.
void TFrmSjabloonDebugger::zetTabbladtitel(QsciScintilla *memo) {
    const QString pad = bestandVan(memo);
    const QString titel = pad.isEmpty() ? vertaald("Nieuw") : QFileInfo(pad).fileName();
    MultiFileMemo->setTabText(MultiFileMemo->indexOf(memo), memo->isModified() ? titel + QStringLiteral(" *") : titel);
}

// A page without a name goes by the editor's state, a named one by the mark in m_openBestanden.
// That mark stays until the file is written, even when undoing brings back the saved text.
bool TFrmSjabloonDebugger::paginaGewijzigd(QsciScintilla *memo) const {
    const QString pad = bestandVan(memo);
    if (pad.isEmpty())
        return memo->isModified();
    const auto it = m_openBestanden.find(pad);
    return it != m_openBestanden.end() && it->second;
}

// Looks only at files with a name; a new page that was never saved does not count.
bool TFrmSjabloonDebugger::ietsGewijzigd() const {
    return std::any_of(m_openBestanden.begin(), m_openBestanden.end(), [](const auto &b) { return b.second; });
}

// The template styler is one object shared by all pages. The HTML and CSS lexers are made per page
// with the page as parent, since setLexer does not take ownership. Any other name gets plain text.
void TFrmSjabloonDebugger::zetStyler(QsciScintilla *memo, const QString &pad) {
    const QString ext = QFileInfo(pad).suffix().toLower();
    if (isSjabloonnaam(pad))
        memo->setLexer(SjabloonMemoStyler);
    else if (ext == QLatin1String("html") || ext == QLatin1String("htm"))
        memo->setLexer(new QsciLexerHTML(memo));
    else if (ext == QLatin1String("css"))
        memo->setLexer(new QsciLexerCSS(memo));
    else
        memo->setLexer(nullptr);
}

// Null when no page is open, so callers test the result or pass it to bestandVan, which accepts
// null.
QsciScintilla *TFrmSjabloonDebugger::actieveMemo() const {
    return qobject_cast<QsciScintilla *>(MultiFileMemo->currentWidget());
}

QString TFrmSjabloonDebugger::bestandVan(QsciScintilla *memo) const {
    return memo ? memo->property("bestand").toString() : QString();
}

// Returns the first page with this path, or null. An empty path matches the first page that has no
// name yet.
QsciScintilla *TFrmSjabloonDebugger::paginaVan(const QString &bestand, Qt::CaseSensitivity cs) const {
    for (int i = 0; i < MultiFileMemo->count(); ++i)
        if (auto *m = qobject_cast<QsciScintilla *>(MultiFileMemo->widget(i));
            m && bestandVan(m).compare(bestand, cs) == 0)
            return m;
    return nullptr;
}

bool TFrmSjabloonDebugger::isSjabloonpagina(QsciScintilla *memo) const {
    return memo && memo->property("sjabloon").toBool();
}

// Returns the page for a file, loading it only when it is not open yet. A page that is already
// open keeps its text, is not read again and is not brought to the front; the caller does that.
// Null means that the path is no file or could not be read.
QsciScintilla *TFrmSjabloonDebugger::openBestandInTabblad(const QString &pad) {
    if (pad == huidigBestand && actieveMemo() && bestandVan(actieveMemo()) == pad)
        return actieveMemo();
    if (!QFileInfo(pad).isFile())
        return nullptr;
    huidigBestand = pad;
    if (QsciScintilla *m = paginaVan(pad))
        return m;
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    QsciScintilla *m = nieuweMemo(pad);
    zetStyler(m, pad);
    // Setting the text fires textChanged, which marks the file as changed. The editor's state and
    // the mark in m_openBestanden are therefore both reset after this line, and moving those
    // resets up would open every file as changed.
    m->setText(QString::fromUtf8(f.readAll()));
    m->setModified(false);
    m->setProperty("sjabloon", QFileInfo(pad).suffix().toLower() == QLatin1String("ksj"));
    m_openBestanden[pad] = false;
    MultiFileMemo->addTab(m, QFileInfo(pad).fileName());
    MultiFileMemo->setCurrentWidget(m);
    // While a run is active a newly opened page can be read but not edited, so that its lines keep
    // matching the run.
    m->setReadOnly(m_actief);
    zetActies();
    return m;
}

// The window's history list is brought up to date first and then copied whole to the settings.
// Only a ksj file is remembered as the last one opened; style sheets and web pages only enter the
// history.
void TFrmSjabloonDebugger::openBestand(const QString &pad) {
    nsSjabloonDebugger::werkGeschiedenisBij(geschiedenis, pad);
    nsProgrammaSettings::Debugger::FileHistory = geschiedenis;
    if (QFileInfo(pad).suffix().toLower() == QLatin1String("ksj"))
        nsProgrammaSettings::Debugger::LastOpen = pad;
    // This is needed for a page that was already open, which openBestandInTabblad returns without
    // switching to it.
    if (QsciScintilla *m = openBestandInTabblad(pad))
        MultiFileMemo->setCurrentWidget(m);
    zetActies();
}

void TFrmSjabloonDebugger::gaNaarRegel(QsciScintilla *memo, int regel) {
    if (!memo || regel < 1 || memo->lines() < regel)
        return;
    MultiFileMemo->setCurrentWidget(memo);
    memo->setCursorPosition(regel - 1, 0);
    memo->ensureLineVisible(regel - 1);
}

// Works only for a file that is already open; otherwise paginaVan gives null and nothing moves.
void TFrmSjabloonDebugger::gaNaarBestandEnRegel(const QString &bestand, int regel) {
    gaNaarRegel(paginaVan(bestand), regel);
}

void TFrmSjabloonDebugger::vraagGaNaarRegel() {
    QsciScintilla *m = actieveMemo();
    if (!m)
        return;
    TDlgVraagInvoer dialoog(this, QStringLiteral("Sjablooncode"), QStringLiteral("Regel:"), true);
    // Any result but 1 counts as cancelled.
    if (dialoog.ShowModal() != 1)
        return;
    bool ok = false;
    const int n = dialoog.antwoord().toInt(&ok);
    // Text that is no number, or a line outside the page, is dropped without a message and the
    // cursor stays put.
    if (ok && n >= 1 && n <= m->lines())
        gaNaarRegel(m, n);
}

namespace {
// Writes the whole page as UTF-8 over the existing file. If the file cannot be opened the user
// gets a message and the page stays marked as changed. The mark in m_openBestanden is left to the
// callers, who know under which path the page is kept.
bool schrijf(QsciScintilla *m, const QString &pad) {
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        toonFout(QStringLiteral("Bestand ") + pad + QStringLiteral(" kan niet worden geschreven."));
        return false;
    }
    f.write(m->text().toUtf8());
    m->setModified(false);
    return true;
}
} // namespace

void TFrmSjabloonDebugger::bewaarBestand() {
    if (QsciScintilla *m = actieveMemo())
        bewaarPagina(m);
}

// Returns true only if the file was written; sluitTabblad relies on that to keep a page that would
// otherwise be lost. Cancelling the file dialog gives false.
bool TFrmSjabloonDebugger::bewaarPagina(QsciScintilla *m) {
    QString pad = bestandVan(m);
    // This holds for a new page, whose path is empty, and also for a page whose file has since
    // disappeared from disk; both ask for a name.
    if (!QFileInfo(pad).isFile()) {
        nsBestandsdialoog::Vraag v;
        v.opslaan = true;
        v.titel = vertaald("Nieuw");
        v.filter = QString::fromUtf8(kFilter);
        pad = nsBestandsdialoog::kies(this, v);
        if (pad.isEmpty())
            return false;
        if (isSjabloonnaam(pad))
            m->setLexer(SjabloonMemoStyler);
        if (QFileInfo(pad).suffix().toLower() == QLatin1String("ksj"))
            m->setProperty("sjabloon", true);
        // The name is taken over before writing, so the page keeps the chosen name even when the
        // write fails, and its changed mark then stays too.
        m->setProperty("bestand", pad);
        zetTabbladtitel(m);
    }
    const bool geschreven = schrijf(m, pad);
    if (geschreven)
        m_openBestanden[pad] = false;
    zetActies();
    return geschreven;
}

// Writes first and renames the page afterwards, so a cancelled dialog or a failed write leaves the
// page under its old name.
void TFrmSjabloonDebugger::bewaarAls() {
    QsciScintilla *m = actieveMemo();
    if (!m)
        return;
    nsBestandsdialoog::Vraag v;
    v.opslaan = true;
    v.titel = vertaald("Nieuw");
    v.filter = QString::fromUtf8(kFilter);
    v.bestandsnaam = bestandVan(m);
    const QString pad = nsBestandsdialoog::kies(this, v);
    if (pad.isEmpty() || !schrijf(m, pad))
        return;
    // A new template name gets the colours, not the template flag: Bewaar gives that.
    m->setLexer(isSjabloonnaam(pad) ? SjabloonMemoStyler : nullptr);
    m->setProperty("bestand", pad);
    zetTabbladtitel(m);
    m_openBestanden[pad] = false;
    zetActies();
}

// Goes by the marks in m_openBestanden, so unchanged files are not written and pages without a
// name are passed over without a question. A file that fails keeps its mark while the others are
// still saved.
void TFrmSjabloonDebugger::bewaarAlles() {
    for (int i = 0; i < MultiFileMemo->count(); ++i)
        if (auto *m = qobject_cast<QsciScintilla *>(MultiFileMemo->widget(i))) {
            auto it = m_openBestanden.find(bestandVan(m));
            if (it != m_openBestanden.end() && it->second && schrijf(m, it->first))
                it->second = false;
        }
    zetActies();
}

// Returns whether the page was really closed. During a run pages stay open, except in step mode.
bool TFrmSjabloonDebugger::sluitTabblad(int index) {
    auto *m = qobject_cast<QsciScintilla *>(MultiFileMemo->widget(index));
    if (!m)
        return false;
    if (m_actief && !m_stapmodus)
        return false;
    // A page that could not be written, or whose name was not given, stays: closing loses nothing.
    if (m->isModified() && vraag(QStringLiteral("Bestand opslaan?")) == nsAntwoord::Ja && !bewaarPagina(m))
        return false;
    verwijderPagina(index);
    zetActies();
    return true;
}

// Works in three steps: collect the state of the window, let nsSjabloonDebugger decide what is
// allowed, and apply the answer to the actions. The rules thus live in one function without
// widgets. Code that changes something this state is built from has to call this again, as the
// menus do not refresh themselves.
void TFrmSjabloonDebugger::zetActies() {
    nsSjabloonDebugger::ClsActiestand s;
    QsciScintilla *m = actieveMemo();
    s.memo = m != nullptr;
    // Without a page these fields keep the defaults of ClsActiestand.
    if (m) {
        // The editor counts one line even in an empty text, so emptiness is tested separately and
        // gives 0.
        s.regels = m->text().isEmpty() ? 0 : m->lines();
        // The dot is put in front because suffix() leaves it out: "brief.ksj" gives ".ksj", and a
        // page without a name gives just ".".
        s.extensie = QStringLiteral(".") + QFileInfo(bestandVan(m)).suffix();
        s.gewijzigd = paginaGewijzigd(m);
        s.kanOngedaan = m->isUndoAvailable();
        s.kanOpnieuw = m->isRedoAvailable();
        s.kanKnippen = m->hasSelectedText();
        s.kanPlakken = !m->isReadOnly();
    }
    s.zoektekst = !MemoFindDialog->Zoektekst->text().isEmpty();
    s.ietsGewijzigd = ietsGewijzigd();
    s.actief = m_actief;
    s.kruimelpad = !m_kruimelpad.empty();
    s.breekpunten = !m_breekpunten.leeg();
    s.identifiers = !m_identifiers.empty();
    // The qualified name is needed, since the member function of the same name would otherwise be
    // found.
    const nsSjabloonDebugger::ClsActies a = nsSjabloonDebugger::zetActies(s);
    acties["ActBestandBewaar"]->setEnabled(a.bewaar);
    acties["ActBestandBewaarAls"]->setEnabled(a.bewaarAls);
    acties["ActBestandBewaarAlles"]->setEnabled(a.bewaarAlles);
    acties["ActDebugBreekpuntSchakelen"]->setEnabled(a.perRegel);
    acties["ActDebugGaNaarRegel"]->setEnabled(a.perRegel);
    acties["ActDebugUitvoeren"]->setEnabled(a.uitvoeren);
    acties["ActDebugStap"]->setEnabled(a.uitvoeren);
    acties["ActDebugUitvoerenZonderDebugger"]->setEnabled(a.zonderDebugger);
    acties["ActDebugGaNaarDefinitie"]->setEnabled(a.tijdensRun);
    acties["ActDebugInspecteer"]->setEnabled(a.tijdensRun);
    acties["ActDebugStop"]->setEnabled(a.tijdensRun);
    acties["ActKruimelpadTerug"]->setEnabled(a.terug);
    acties["ActVerwijderAlleBreekpunten"]->setEnabled(a.breekpunten);
    acties["ActVerwijderAlleIdentifiers"]->setEnabled(a.identifiers);
    acties["ActVerwijderBreekpunt"]->setEnabled(a.breekpunten);
    acties["ActVerwijderIdentifier"]->setEnabled(a.identifiers);
    acties["ActOngedaanMaken"]->setEnabled(a.ongedaan);
    acties["ActOpnieuwUitvoeren"]->setEnabled(a.opnieuw);
    for (const char *naam : {"ActKnippen", "ActKopieren", "ActVerwijderen"})
        acties[QString::fromLatin1(naam)]->setEnabled(a.knip);
    acties["ActPlakken"]->setEnabled(a.plak);
    for (const char *naam : {"ActAllesSelecteren", "ActZoek", "ActVervang"})
        acties[QString::fromLatin1(naam)]->setEnabled(a.perRegel);
    acties["ActZoekVolgende"]->setEnabled(a.zoekVolgende);
}

// The run is stopped before the settings are kept. The window is then only hidden, so its pages
// and breakpoints are still there at the next show.
void TFrmSjabloonDebugger::FormClose(eSluitActie &actie) {
    StopClick();
    bewaarDeScherminstellingen();
    actie = eSluitActie::Verberg;
}

// Declines whatever the argument is: the debugger stays with the person it was constructed with.
bool TFrmSjabloonDebugger::volgHuidigePersoon(bool) {
    return false;
}
