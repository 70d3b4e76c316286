// The controls of the media strip, made once: the picture panel with the event choice above the
// description, the button row, the popup PupFoto and the media items of the person menu; and the
// placing of the button row and the picture panel, which stand at fixed places.
#include "mainwindow/ClsMateriaalstrook.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"

#include "foundation/ui/nsStyle.h"
#include "settings/nsVensterindeling.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Each size is cut to a whole number on its own: at a factor of 1.25, maat(23) gives 28 (from
// 28.75) and maat(50) gives 62. The factor is read at each call, but sizes set with setFixedSize
// while building stay as they were then.
int maat(int k) {
    // Truncated toward zero; without a font-size setting (never loaded) the design size.
    const double s = nsStyle::schaalFactor();
    return int(k * (s > 0 ? s : 1.0));
}
// The parent owns the label. The object name doubles as the key for findChild and must stay as it
// is wherever it is looked up.
QLabel *label(QWidget *ouder, const char *naam, const QString &tekst, const QString &hint = {}) {
    auto *l = new QLabel(tekst, ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->setToolTip(hint);
    return l;
}
} // namespace

// The strip is a child of the person display and goes with it, while its widgets belong to the
// window's panel. The window must already contain pnlMateriaal with a layout, because both are
// used without a check.
ClsMateriaalstrook::ClsMateriaalstrook(TFrmPersoon &venster, ClsPersoonvenster &weergave, const Veldmaker &maakVeld)
    : QObject(&weergave), m_venster(venster), m_weergave(weergave) {
    setObjectName(QStringLiteral("Materiaalstrook"));
    QWidget *paneel = venster.findChild<QWidget *>(QStringLiteral("pnlMateriaal"));
    auto *boven = new QWidget(paneel);
    boven->setObjectName(QStringLiteral("PnlTop"));
    new QVBoxLayout(boven);
    boven->layout()->setContentsMargins(0, 0, 0, 0);
    // Added before the button row, so the picture and description stand above the buttons.
    paneel->layout()->addWidget(boven);
    bouwFoto(boven, maakVeld);
    m_knoppen = new QWidget(paneel);
    m_knoppen->setObjectName(QStringLiteral("PnlKnoppen"));
    // Room for two rows: the track bar takes 0 to 22 and the buttons 24 to 46, at design size.
    m_knoppen->setFixedHeight(maat(50));
    m_knoppen->installEventFilter(this);
    paneel->layout()->addWidget(m_knoppen);
    paneel->setMinimumHeight(maat(150));
    bouwKnoppen(m_knoppen);
    bouwMenus();
    venster.installEventFilter(this);
}

// Makes a button without a place; PnlKnoppenResize positions it later by its object name. The
// fixed size makes width() right from the start, which that calculation relies on. The button is
// returned so that the caller can set the icon.
QToolButton *ClsMateriaalstrook::knop(QWidget *ouder, const char *naam, const QString &hint,
                                      void (ClsMateriaalstrook::*klik)()) {
    auto *k = new QToolButton(ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setToolTip(hint);
    k->setAutoRaise(true);
    k->setFixedSize(maat(23), maat(22));
    connect(k, &QToolButton::clicked, this, klik);
    return k;
}

void ClsMateriaalstrook::bouwFoto(QWidget *paneel, const Veldmaker &maakVeld) {
    m_splitter = new QSplitter(Qt::Vertical, paneel);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    // A drag of the splitter stops at the minimum height of either part, so neither can be folded
    // away.
    m_splitter->setChildrenCollapsible(false);
    paneel->layout()->addWidget(m_splitter);
    m_fotopaneel = new QWidget;
    m_fotopaneel->setObjectName(QStringLiteral("PnlFoto"));
    m_fotopaneel->setContextMenuPolicy(Qt::CustomContextMenu);
    m_fotopaneel->installEventFilter(this);
    m_splitter->addWidget(m_fotopaneel);
    m_foto = label(m_fotopaneel, "Foto", {},
                   QStringLiteral("Gebruik rechter muisknop voor toevoegen en verwijderen van materiaal"));
    m_foto->setAlignment(Qt::AlignCenter);
    m_foto->installEventFilter(this);
    m_melding = label(m_fotopaneel, "StaticTextMelding", QStringLiteral("Melding"));
    m_melding->setWordWrap(true);
    m_melding->setAlignment(Qt::AlignCenter);
    // The notice gets the same rectangle as Foto in schikPnlFoto and lies above it, so it starts
    // hidden.
    m_melding->hide();
    m_gebeurtenisLabel = label(m_fotopaneel, "LabelMateriaalGebeurtenis", QStringLiteral("Hoort bij"));
    // The cast is unchecked: maakVeld has to return a combo box for 'K' and, below, a plain text
    // edit for 'M'.
    m_gebeurtenis = static_cast<QComboBox *>(maakVeld("_PHOTEVNT", u'K', m_fotopaneel, QStringLiteral("Hoort bij")));
    // The signal activated comes only from a choice by the user. Filling the list in
    // vulMateriaalGebeurtenissen therefore does not store anything.
    connect(m_gebeurtenis, &QComboBox::activated, this, [this] { PHOTEVNTChange(); });
    // Made without a parent; the splitter takes ownership on the next line.
    m_titel = static_cast<QPlainTextEdit *>(maakVeld("_PHOTTITL", u'M', nullptr, QStringLiteral("Omschrijving")));
    m_splitter->addWidget(m_titel);
    // Extra height goes to the picture when the window grows; the description keeps its own.
    m_splitter->setStretchFactor(0, 1);
    // The two sizes act as proportions that the splitter fits to its real height. A stored
    // description height of 0 becomes 20, one of 65 stays 65.
    m_splitter->setSizes({200, qMax(20, nsProgrammaSettings::MainScreen::PanelFotoTitleHeight)});
    // Connected after setSizes, so building the strip cannot overwrite the stored height.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(); });
}

void ClsMateriaalstrook::bouwKnoppen(QWidget *p) {
    knop(p, "ButFotoStart", QStringLiteral("Naar eerste bestand"), &ClsMateriaalstrook::ButFotoStartClick)
        ->setIcon(p->style()->standardIcon(QStyle::SP_MediaSkipBackward));
    knop(p, "ButFotoPrev", QStringLiteral("Naar vorige bestand"), &ClsMateriaalstrook::ButFotoPrevClick)
        ->setIcon(p->style()->standardIcon(QStyle::SP_MediaSeekBackward));
    // Play shares its handler with the double-click on the picture, so a change there affects
    // both.
    knop(p, "ButMediaPlay", QStringLiteral("Open bestand..."), &ClsMateriaalstrook::FotoDblClick)
        ->setIcon(p->style()->standardIcon(QStyle::SP_MediaPlay));
    knop(p, "ButFotoNext", QStringLiteral("Naar volgende bestand"), &ClsMateriaalstrook::ButFotoNextClick)
        ->setIcon(p->style()->standardIcon(QStyle::SP_MediaSeekForward));
    knop(p, "ButFotoEnd", QStringLiteral("Naar laatste bestand"), &ClsMateriaalstrook::ButFotoEndClick)
        ->setIcon(p->style()->standardIcon(QStyle::SP_MediaSkipForward));
    // The publish box stores through its own command, not the field road's click handler.
    m_publiceren = new QCheckBox(QStringLiteral("Publiceren"), p);
    m_publiceren->setObjectName(QStringLiteral("_PHOTPRIV"));
    m_publiceren->setToolTip(QStringLiteral("Zet een vinkje als de foto in rapportage moet verschijnen"));
    // Uses clicked and not toggled: PHOTPRIVClick puts the tick back with setChecked, which would
    // otherwise call it again.
    connect(m_publiceren, &QCheckBox::clicked, this, [this] { PHOTPRIVClick(); });
    m_schuif = new QSlider(Qt::Horizontal, p);
    m_schuif->setObjectName(QStringLiteral("TrackBarFoto"));
    m_schuif->setTickPosition(QSlider::NoTicks);
    // Unlike clicked and activated, valueChanged also fires when code changes the slider's value,
    // so moving it from code reaches TrackBarFotoChange too.
    connect(m_schuif, &QSlider::valueChanged, this, &ClsMateriaalstrook::TrackBarFotoChange);
    m_teller = label(p, "LblMateriaal", QStringLiteral("999:999"));
    m_koppelingen = label(p, "imgKoppelingen", {}, QStringLiteral("Toon de andere personen waaraan dit bestand gekoppeld is."));
    m_koppelingen->setPixmap(p->style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(maat(16)));
    // Only this icon gets the event filter; its greyed twin below does not react to the mouse
    // through the strip.
    m_koppelingen->installEventFilter(this);
    m_koppelingenUit = label(p, "imgKoppelingenDisabled", {}, QStringLiteral("Het bestand is niet aan andere personen gekoppeld."));
    m_koppelingenUit->setPixmap(
        p->style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(maat(16), QIcon::Disabled));
    m_aantalKoppelingen =
        label(p, "LblAantalKoppelingen", QStringLiteral("0000"), QStringLiteral("Het aantal andere personen waaraan dit bestand gekoppeld is."));
    // Equal sizes let the two icons take the same spot in PnlKnoppenResize.
    for (QLabel *l : {m_koppelingen, m_koppelingenUit})
        l->setFixedSize(maat(18), maat(18));
}

void ClsMateriaalstrook::bouwMenus() {
    m_pupFoto = new QMenu(&m_venster);
    m_pupFoto->setObjectName(QStringLiteral("PupFoto"));
    // The signal aboutToShow comes before the user can pick an item, so a pending edit is stored
    // before any command of this popup runs.
    connect(m_pupFoto, &QMenu::aboutToShow, this, &ClsMateriaalstrook::PupFotoPopup);
    const auto item = [this](QMenu *menu, const char *naam, const char *tekst, void (ClsMateriaalstrook::*klik)()) {
        QAction *a = menu->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QString::fromLatin1(naam));
        connect(a, &QAction::triggered, this, klik);
        return a;
    };
    item(m_pupFoto, "MitMatToevoegen", "Bestand koppelen...", &ClsMateriaalstrook::MitMatToevoegenClick);
    item(m_pupFoto, "MitMatVerwijderen", "Bestand ontkoppelen...", &ClsMateriaalstrook::MitMatVerwijderenClick);
    m_pupFoto->addSeparator()->setObjectName(QStringLiteral("N32"));
    item(m_pupFoto, "MitMatVooraan", "Vooraan", &ClsMateriaalstrook::MitMatVooraanClick);
    item(m_pupFoto, "MitMatNaarvoren", "Naar voren", &ClsMateriaalstrook::MitMatNaarvorenClick);
    item(m_pupFoto, "MitMatNaarachteren", "Naar achteren", &ClsMateriaalstrook::MitMatNaarachterenClick);
    item(m_pupFoto, "MitMatAchteraan", "Achteraan", &ClsMateriaalstrook::MitMatAchteraanClick);
    m_pupKoppelingen = new QMenu(&m_venster);
    m_pupKoppelingen->setObjectName(QStringLiteral("pupKoppelingen"));

    // The person menu's items for the same two commands.
    if (auto *persoon = m_venster.findChild<QMenu *>(QStringLiteral("MenuPersoon"))) {
        persoon->addSeparator();
        QAction *toevoegen = item(persoon, "ActPersoonMateriaalToevoegen", "Toevoegen afbeelding, video of geluid...",
                                  &ClsMateriaalstrook::MitMatToevoegenClick);
        toevoegen->setToolTip(QStringLiteral("Bestand koppelen..."));
        QAction *verwijderen = item(persoon, "ActPersoonMateriaalVerwijderen", "Verwijderen afbeelding, video of geluid",
                                    &ClsMateriaalstrook::MitMatVerwijderenClick);
        verwijderen->setToolTip(QStringLiteral("Bestand ontkoppelen"));
    }
}

// Places the row by hand, centred in the panel. At design size the five buttons (115), the box
// (90) and the gaps (25) make 230; in a panel 400 wide the row starts at 200 - 115 = 85. The
// buttons must exist under the names in groep, since the lookups are used without a check.
void ClsMateriaalstrook::PnlKnoppenResize() {
    m_aantalKoppelingen->setText(QString::number(andereGekoppeldePersonen.size()));
    // Sized before the widths are added up, since the total includes it.
    m_publiceren->resize(maat(90), m_publiceren->sizeHint().height());
    const char *groep[] = {"ButFotoStart", "ButFotoPrev", "ButMediaPlay", "ButFotoNext", "ButFotoEnd"};
    std::vector<QWidget *> ws;
    for (const char *naam : groep)
        ws.push_back(m_knoppen->findChild<QWidget *>(QString::fromLatin1(naam)));
    ws.push_back(m_publiceren);
    // Five gaps of 5 between the six controls; they do not grow with the font.
    int totaal = 25;
    for (QWidget *w : ws)
        totaal += w->width();
    const int breedte = m_knoppen->width();
    // A panel too narrow for the row starts it at 0, so the right end is cut off and the first
    // buttons stay reachable.
    int x = totaal >= breedte ? 0 : breedte / 2 - totaal / 2;
    const int rij2 = maat(24);
    for (QWidget *w : ws) {
        // The publish box is centred on the height of the buttons: 18 high beside 22 puts it 2
        // lower.
        w->move(x, w == m_publiceren ? rij2 + (ws[4]->height() - w->height()) / 2 : rij2);
        x += w->width() + 5;
    }
    // The track bar spans the five buttons above them, the counter right of it.
    const int links = ws[0]->x();
    m_schuif->setGeometry(links, 0, ws[4]->x() + ws[4]->width() - links, maat(22));
    m_teller->adjustSize();
    m_teller->move(m_schuif->x() + m_schuif->width() + 3, (maat(22) - m_teller->height()) / 2);
    const bool anderen = !andereGekoppeldePersonen.empty();
    m_aantalKoppelingen->adjustSize();
    // Keeps 3 free at the right edge. In a width of 400 the icon of 18 stands at 379; with a count
    // label of 14 it moves to 365, and the label runs from 383 to 397.
    int imgX = breedte - m_koppelingen->width() - 3;
    if (anderen)
        imgX -= m_aantalKoppelingen->width();
    m_koppelingen->move(imgX, 2);
    m_aantalKoppelingen->move(imgX + m_koppelingen->width() - 3 + 3, 2);
    m_aantalKoppelingen->setVisible(anderen);
    // Both icons get the same place; which one is visible is not decided here.
    m_koppelingenUit->move(imgX, 2);
}

// Works up from the bottom edge. With a panel of 300 and a combo box of 24, the combo box starts
// at 276, the label of 20 at 280, and the picture gets the 276 above. The lower limits keep sizes
// from going negative in a very small panel.
void ClsMateriaalstrook::schikPnlFoto() {
    const QSize p = m_fotopaneel->size();
    m_gebeurtenisLabel->raise();
    const int h = maat(20);
    m_gebeurtenisLabel->setGeometry(0, p.height() - h, maat(85), h);
    const int ch = m_gebeurtenis->sizeHint().height();
    m_gebeurtenis->setGeometry(maat(85), p.height() - ch, qMax(1, p.width() - maat(85)), ch);
    const int fotoHoogte = qMax(0, p.height() - ch);
    m_foto->setGeometry(0, 0, p.width(), fotoHoogte);
    m_melding->setGeometry(0, 0, p.width(), fotoHoogte);
}

// Remembers the height in screen pixels, as bouwFoto reads it back. The picture panel changed
// height with the drag, so its children are placed again.
void ClsMateriaalstrook::Splitter1Moved() {
    nsProgrammaSettings::MainScreen::PanelFotoTitleHeight = m_titel->height();
    schikPnlFoto();
}
