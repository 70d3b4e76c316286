// The person summary window: its lines, size and place inside the main window, painting, and the
// double-click, copy, overview and exclusion commands.
#include "windows/ui/TFrmSamenvatting.h"

#include "windows/nsSamenvatting.h"

#include "genealogy/nsControleLijst.h"
#include "genealogy/nsGenealogieHaken.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/nsStyle.h"
#include "platform/EKwendelFout.h"
#include "reports/ClsRapportIntern.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

// Shows a person's summary as painted text lines, either in one shared hover popup or in separate
// windows; m_zelfstandig tells the two apart. toonPersoon is the central path: it fetches the
// lines, measures the width, places the window and shows it, after which FormPaint draws from
// m_regels. Clicking, copying and reporting work on those same lines. Painting and clicking both
// derive a line's place from m_regelhoogte, so they must change together.
TFrmSamenvatting *FrmSamenvatting = nullptr;

namespace {

constexpr qint32 kHelpContext = 11422000;

// The drawing surface: paints the owner's lines and passes double-clicks on.
class ClsTekenvlak : public QWidget {
public:
    ClsTekenvlak(TFrmSamenvatting *venster) : QWidget(venster), m_venster(venster) {}

protected:
    // The painter is opened on this surface, so FormPaint works in its coordinates, the same ones
    // that FormClick receives.
    void paintEvent(QPaintEvent *) override {
        QPainter tekenaar(this);
        m_venster->FormPaint(tekenaar);
    }
    void mouseDoubleClickEvent(QMouseEvent *gebeurtenis) override { m_venster->FormClick(gebeurtenis->pos()); }

private:
    TFrmSamenvatting *m_venster;
};

QToolButton *knop(QWidget *ouder, const char *naam, const char *hint) {
    auto *k = new QToolButton(ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setToolTip(QString::fromUtf8(hint));
    k->setText(QString::fromUtf8(hint));
    return k;
}

} // namespace

TFrmSamenvatting::TFrmSamenvatting(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    bouwOp();
    setRandstijl(eRandstijl::Geen);
    // The popup appears while the user hovers in another window and must not take the focus from
    // it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Controlbar->hide();
    // A palette built from one colour uses it for the window role too, which is the role FormPaint
    // fills with.
    setPalette(QPalette(QColor(0xFF, 0xFF, 0xE1)));
    opbouwGereed();
}

TFrmSamenvatting::TFrmSamenvatting(QWidget *eigenaar, bool bewaarPositie, bool alsVenster)
    : ClsVensterbasis(eigenaar), m_bewaarPositie(bewaarPositie) {
    bouwOp();
    setPalette(QPalette(palette().color(QPalette::Button)));
    if (alsVenster) {
        Controlbar->show();
        // Changing a window flag hides a visible widget in Qt, so this belongs before the first
        // show.
        setWindowFlag(Qt::Tool);
    } else {
        Controlbar->hide();
    }
    zetVenstersoort(eVenstersoort::Samenvatting);
    m_zelfstandig = true;
    opbouwGereed();
}

TFrmSamenvatting::~TFrmSamenvatting() {
    // Separate windows also pass here, so the shared pointers are cleared only when they refer to
    // this object.
    if (FrmSamenvatting == this)
        FrmSamenvatting = nullptr;
    if (ISamenvattingBijMuis::geinstalleerd() == this)
        ISamenvattingBijMuis::installeer(nullptr);
}

// Shared by both constructors, which afterwards decide on the tool bar and the colours. The
// separator and the exclusion button start hidden; toonVergelijking reveals them.
void TFrmSamenvatting::bouwOp() {
    setObjectName(QStringLiteral("FrmSamenvatting"));
    setAutoFillBackground(true);
    setClientGrootte(397, 299);
    ClsKwendelHelp::zetHelpContext(this, kHelpContext);
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    Controlbar = new QWidget(this);
    Controlbar->setObjectName(QStringLiteral("Controlbar"));
    ClsKwendelHelp::zetHelpContext(Controlbar, kHelpContext);
    auto *balk = new QHBoxLayout(Controlbar);
    balk->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new QWidget(Controlbar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto *knoppen = new QHBoxLayout(ToolBar1);
    knoppen->setContentsMargins(0, 0, 0, 0);
    knoppen->setSpacing(0);
    ButLijst = knop(ToolBar1, "ButLijst", "Overzicht...");
    Scheidslijn = knop(ToolBar1, "Scheidslijn", "");
    Scheidslijn->setEnabled(false);
    Scheidslijn->setFixedWidth(8);
    Scheidslijn->hide();
    ButtonUitsluitenControle = knop(ToolBar1, "ButtonUitsluitenControle", "Uitsluiten van controle");
    ButtonUitsluitenControle->hide();
    for (QToolButton *k : {ButLijst, Scheidslijn, ButtonUitsluitenControle})
        knoppen->addWidget(k);
    balk->addWidget(ToolBar1);
    balk->addStretch();
    indeling->addWidget(Controlbar);
    PaintBox = new ClsTekenvlak(this);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    ClsKwendelHelp::zetHelpContext(PaintBox, kHelpContext);
    PaintBox->setCursor(Qt::PointingHandCursor);
    // The stretch factor gives the drawing surface the height that the tool bar leaves.
    indeling->addWidget(PaintBox, 1);

    Action1 = new QAction(QStringLiteral("Kopie"), this);
    Action1->setObjectName(QStringLiteral("Action1"));
    Action1->setShortcut(QKeySequence::Copy);
    // With the action added to the window itself, the shortcut works whichever child has the
    // focus.
    Action1->setShortcutContext(Qt::WindowShortcut);
    addAction(Action1);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(Action1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point relative to the widget, whereas popup expects screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &plek) { PopupMenu1->popup(mapToGlobal(plek)); });
    connect(Action1, &QAction::triggered, this, &TFrmSamenvatting::Action1Execute);
    connect(ButLijst, &QToolButton::clicked, this, &TFrmSamenvatting::ButLijstClick);
    connect(ButtonUitsluitenControle, &QToolButton::clicked, this, &TFrmSamenvatting::ButtonUitsluitenControleClick);
}

void TFrmSamenvatting::schaalBesturingselementen() {
    // A font size of 12 gives 16, which is also the field's initial value.
    m_regelhoogte = nsStyle::letterGrootte() + 4;
}

QFont TFrmSamenvatting::tekenLettertype() const {
    QFont lettertype(QStringLiteral("Tahoma"));
    // Converts points to pixels: 12 * 96 / 72 = 16 at 96 dpi. The minimum of 1 is there because Qt
    // rejects a pixel size of zero.
    lettertype.setPixelSize(qMax(1, nsStyle::letterGrootte() * logicalDpiY() / 72));
    return lettertype;
}

void TFrmSamenvatting::schaalVenster() {
    // Ten lines of 16 give 164, before a tool bar is added.
    int hoogte = int(m_regels.size()) * m_regelhoogte + 4;
    // isVisibleTo asks whether the bar would show along with the window; isVisible would answer
    // false here before the first show.
    if (m_zelfstandig && Controlbar->isVisibleTo(this))
        hoogte += Controlbar->sizeHint().height();
    int breedte = m_maxBreedte;
    if (nsGenealogieHaken::hoofdvensterRechthoek) {
        const QRect hoofd = nsGenealogieHaken::hoofdvensterRechthoek();
        // The width is limited to half the main window; without a valid rectangle the measured
        // width stands.
        if (hoofd.isValid())
            breedte = qMin(breedte, hoofd.width() / 2);
    }
    resize(qMax(breedte, 1), qMax(hoogte, 1));
}

void TFrmSamenvatting::toonAfhandeling() {
    schaalVenster();
    if (nsGenealogieHaken::hoofdvensterRechthoek) {
        // Only the right and bottom edges: a place left of or above the main window stays.
        const QRect hoofd = nsGenealogieHaken::hoofdvensterRechthoek();
        // Takes the larger of frame and client size per direction, so a border counts once the
        // frame is known.
        const QSize maat = frameGeometry().size().expandedTo(size());
        // With a main window from 0 to 800, a summary 164 high at y 700 would end at 864, so it
        // moves to 800 - 164 - 3 = 633. The 3 pixels keep it clear of the edge, and the limit of 0
        // keeps a tall one from starting above the screen origin. A second pass leaves a corrected
        // place alone unless the frame has grown.
        if (hoofd.isValid() && m_positieY + maat.height() > hoofd.top() + hoofd.height())
            m_positieY = qMax(hoofd.top() + hoofd.height() - maat.height() - 3, 0);
        if (hoofd.isValid() && m_positieX + maat.width() > hoofd.left() + hoofd.width())
            m_positieX = qMax(hoofd.left() + hoofd.width() - maat.width() - 3, 0);
    }
    move(m_positieX, m_positieY);
    // A separate window keeps the title with the person's name that toonPersoon gave it.
    if (!m_zelfstandig)
        setWindowTitle(vertaalAlsString(QStringLiteral("Samenvatting")));
}

void TFrmSamenvatting::FormShow() {
    toonAfhandeling();
}

void TFrmSamenvatting::toonPersoon(int x, int y, quint32 persoon, bool vervangbaar_,
                                   const nsIdle::ClsIdleRoutine &wachtHandler) {
    // The old state is cleared before the lookup, so a person without lines leaves no earlier
    // lines behind to copy or click.
    m_regels.clear();
    m_wachtHandler = wachtHandler;
    m_maxBreedte = 0;
    m_positieX = x;
    m_positieY = y;
    // The earlier choice must not carry over to the new person, so a caller that wants one sets it
    // after this call.
    gekozenPersoon = 0;
    ClsDatabase *db = actieveDatabase.load();
    nsSamenvatting::ClsInhoud inhoud;
    if (db)
        inhoud = nsSamenvatting::maak(*db, persoon);
    // A missing database ends here too, since the content then stays empty. The replaceable flag
    // keeps its earlier value in that case.
    if (inhoud.regels.empty()) {
        if (isVisible())
            hide();
        return;
    }
    m_regels = std::move(inhoud.regels);
    if (m_zelfstandig)
        setWindowTitle(vertaalAlsString(QStringLiteral("Samenvatting van")) + " " + inhoud.naam);
    const QFontMetrics maat(tekenLettertype());
    const qint32 grootte = nsStyle::letterGrootte();
    // The widest line decides. A text of 200 pixels gives 200 + 165 = 365 at font size 12, and 365
    // * 18 / 12 = 547 at size 18, rounded down.
    for (const ClsSamenvattingsregel &r : m_regels)
        m_maxBreedte = qMax(m_maxBreedte, (maat.horizontalAdvance(r.tekst) + 165) * grootte / 12);
    vervangbaar = vervangbaar_;
    // Sizing and placing come before show, so the summary does not appear first at its old place.
    toonAfhandeling();
    show();
    // A summary that was already visible may keep its size, so the repaint is requested
    // explicitly.
    PaintBox->update();
}

TFrmSamenvatting *TFrmSamenvatting::openVenster(QWidget *eigenaar, quint32 persoon, const QPoint &plek,
                                                bool bewaarPositie) {
    auto *venster = new TFrmSamenvatting(eigenaar, bewaarPositie, true);
    venster->toonPersoon(plek.x(), plek.y(), persoon, true, nsIdle::huidige());
    // Still invisible after filling means that there were no lines; the new window is deleted, and
    // callers must expect null.
    if (!venster->isVisible()) {
        delete venster;
        return nullptr;
    }
    return venster;
}

void TFrmSamenvatting::toon(quint32 persoon, const QPoint &plek) {
    // Passes on the idle routine that is current now, so that FormActivate can put it back when
    // the popup gets the focus.
    toonPersoon(plek.x(), plek.y(), persoon, true, nsIdle::huidige());
}

void TFrmSamenvatting::toonApart(quint32 persoon, const QPoint &plek, QWidget *eigenaar) {
    openVenster(eigenaar, persoon, plek);
}

QWidget *TFrmSamenvatting::toonVergelijking(quint32 persoon, const QPoint &plek, QWidget *eigenaar,
                                            const QString &titel) {
    TFrmSamenvatting *venster = openVenster(eigenaar, persoon, plek, true);
    if (!venster)
        return nullptr;
    venster->Scheidslijn->show();
    venster->ButtonUitsluitenControle->show();
    venster->ToolBar1->setFixedWidth(55);
    // Must follow openVenster, because filling sets this field to 0 and writes its own title,
    // which is replaced below.
    venster->gekozenPersoon = persoon;
    venster->setWindowTitle(titel);
    return venster;
}

int TFrmSamenvatting::tekstX(const ClsSamenvattingsregel &regel) const {
    if (regel.soort != eRegelsoort::Gegeven && regel.soort != eRegelsoort::Verwant)
        return 4;
    namespace M = nsInstellingen::PreferencesScreenMain;
    // With a line height of 16 and both settings on, the text starts at 4 + 16 + 16 = 36; with one
    // on, at 20.
    return 4 + (M::ShowReliability ? m_regelhoogte : 0) + (M::ShowGender ? m_regelhoogte : 0);
}

void TFrmSamenvatting::FormPaint(QPainter &tekenaar) {
    const QRect vlak = PaintBox->rect();
    tekenaar.fillRect(vlak, palette().color(QPalette::Window));
    tekenaar.setPen(Qt::black);
    QFont lettertype = tekenLettertype();
    const int h = m_regelhoogte;
    for (int r = 0; r < int(m_regels.size()); ++r) {
        const ClsSamenvattingsregel &regel = m_regels[std::size_t(r)];
        const int y = r * h;
        switch (regel.soort) {
        case eRegelsoort::Scheiding:
            // At a line height of 16 the rule runs through the middle of its row; the double rule
            // lies one pixel to either side of that.
            tekenaar.drawLine(4, y + 8, width() - 4, y + 8);
            break;
        case eRegelsoort::DubbeleScheiding:
            tekenaar.drawLine(4, y + 7, width() - 4, y + 7);
            tekenaar.drawLine(4, y + 9, width() - 4, y + 9);
            break;
        default:
            // The font object is reused for the following lines, so bold is set or cleared for
            // each text line.
            lettertype.setBold(regel.soort == eRegelsoort::Kop);
            tekenaar.setFont(lettertype);
            tekenaar.drawText(QRect(tekstX(regel), y + 2, vlak.width(), h), Qt::AlignLeft | Qt::AlignTop, regel.tekst);
        }
    }
    // The popup has a thin black frame.
    if (!m_zelfstandig)
        tekenaar.drawRect(vlak.adjusted(0, 0, -1, -1));
}

void TFrmSamenvatting::FormClick(const QPoint &punt) {
    // The popup ignores double-clicks, and so does a separate window while the relation dialog is
    // visible.
    if (!m_zelfstandig || (nsGenealogieHaken::relatiedialoogZichtbaar && nsGenealogieHaken::relatiedialoogZichtbaar()))
        return;
    // Rejects the top margin, where integer division would round a small negative value to row 0,
    // and guards the division below against zero.
    if (punt.y() < 2 || m_regelhoogte <= 0)
        return;
    // Removes the 2 pixels by which FormPaint lowers the text: y 35 gives 33 / 16 = 2, the third
    // line.
    const int rij = (punt.y() - 2) / m_regelhoogte;
    if (rij >= int(m_regels.size()))
        return;
    // A line without a person stores 0, which also makes the exclusion button do nothing until
    // another choice is made.
    gekozenPersoon = m_regels[std::size_t(rij)].persoon;
    if (gekozenPersoon != 0 && nsGenealogieHaken::gaNaarPersoon)
        nsGenealogieHaken::gaNaarPersoon(gekozenPersoon, true);
    vervangbaar = true;
}

void TFrmSamenvatting::FormActivate() {
    // The popup keeps the hover of the window that filled it going while it has the focus.
    if (m_zelfstandig)
        nsIdle::wisHandler();
    else
        nsIdle::zet(m_wachtHandler);
}

void TFrmSamenvatting::FormClose(eSluitActie &actie) {
    // Stored while the window still exists; a separate window is released after this, whereas the
    // popup is kept for the next hover.
    if (m_bewaarPositie) {
        nsProgrammaSettings::Summary::ScreenTop = y();
        nsProgrammaSettings::Summary::ScreenLeft = x();
    }
    actie = m_zelfstandig ? eSluitActie::Vrijgeven : eSluitActie::Verberg;
}

void TFrmSamenvatting::Action1Execute() {
    if (QClipboard *klembord = QGuiApplication::clipboard())
        klembord->setText(nsSamenvatting::kopie(m_regels));
}

void TFrmSamenvatting::ButLijstClick() {
    ClsRapportIntern rapport(vertaalAlsString(QStringLiteral("Samenvatting")), 22);
    rapport.tekst += nsSamenvatting::overzicht(m_regels);
    // This runs as a Qt slot, and an exception must not escape into the event loop, so the
    // report's error is shown as a message.
    try {
        rapport.toon();
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
    }
}

void TFrmSamenvatting::ButtonUitsluitenControleClick() {
    ClsDatabase *db = actieveDatabase.load();
    // The choice comes from toonVergelijking or from the last double-click; 0 means that there is
    // nobody to exclude.
    if (gekozenPersoon == 0 || !db)
        return;
    nsControleLijst::sluitUit(*db, gekozenPersoon);
}
