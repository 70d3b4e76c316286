// The photo viewer.
#include "windows/ui/TFrmViewerFoto.h"

#include "database/nsMateriaalPad.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "platform/ui/Schermfuncties.h"
#include "platform/ui/nsAfbeelding.h"
#include "settings/nsVensterindeling.h"

#include <QFrame>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Viewer = nsProgrammaSettings::ImageViewer;

TFotoVlak::TFotoVlak(QWidget *ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("Foto"));
}

// The repaint is only scheduled here. A null picture is allowed and leaves the area blank.
void TFotoVlak::zetPlaatje(const QImage &plaatje) {
    m_plaatje = plaatje;
    update();
}

// Computed afresh from the current size, so a resize needs no stored state. A fitted size of 400 x
// 300 in an area of 626 x 400 starts at (113, 50).
QRect TFotoVlak::tekenvlak() const {
    if (m_plaatje.isNull())
        return {};
    const QSize maat = nsAfbeelding::passend(m_plaatje.size(), size());
    return {QPoint((width() - maat.width()) / 2, (height() - maat.height()) / 2), maat};
}

void TFotoVlak::paintEvent(QPaintEvent *) {
    if (m_plaatje.isNull())
        return;
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::SmoothPixmapTransform);
    schilder.drawImage(tekenvlak(), m_plaatje);
}

// Only remembers the file name; the picture is read at the first show. The widgets are owned
// through their Qt parents, and the name is fixed for the life of the viewer.
TFrmViewerFoto::TFrmViewerFoto(QWidget *eigenaar, const QString &bestandsnaam)
    : ClsVensterbasis(eigenaar), m_bestandsnaam(bestandsnaam) {
    setObjectName(QStringLiteral("FrmViewerFoto"));
    setWindowTitle(QStringLiteral("Fotoviewer"));
    setClientGrootte(626, 482);
    setMinimumSize(100, 100);
    zetVenstersoort(eVenstersoort::ViewerFoto);

    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(33);
    auto *balk = new QVBoxLayout(Panel1);
    balk->setContentsMargins(0, 0, 0, 3);
    ToolBar1 = new QToolBar(Panel1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ButEdit = new QToolButton(ToolBar1);
    ButEdit->setObjectName(QStringLiteral("ButEdit"));
    ButEdit->setToolTip(QStringLiteral("Bewerken..."));
    ButEdit->setText(QStringLiteral("Bewerken..."));
    ButEdit->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ToolBar1->addWidget(ButEdit);
    balk->addWidget(ToolBar1);
    connect(ButEdit, &QToolButton::clicked, this, &TFrmViewerFoto::ButEditClick);

    PnlFoto = new QWidget(this);
    PnlFoto->setObjectName(QStringLiteral("PnlFoto"));
    auto *vlak = new QVBoxLayout(PnlFoto);
    vlak->setContentsMargins(0, 0, 0, 0);
    Foto = new TFotoVlak(PnlFoto);
    vlak->addWidget(Foto);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    indeling->addWidget(Panel1);
    // The stretch factor gives all spare height to the photo; the button bar keeps its fixed 33
    // pixels.
    indeling->addWidget(PnlFoto, 1);
    indeling->addWidget(StatusBar1);
    opbouwGereed();
}

// A file that is not a picture returns before anything is loaded or logged. A picture that fails
// to decode is logged with the reason that the loader put in fout, and the null image is still
// handed on.
void TFrmViewerFoto::laadPlaatje() {
    if (!nsBestand::isAfbeelding(m_bestandsnaam))
        return;
    QString fout;
    const QImage plaatje = nsAfbeelding::laad(m_bestandsnaam, {}, &fout);
    // A file that cannot be decoded leaves the viewer empty; the reason goes to the log.
    if (plaatje.isNull())
        TFrmLog::Log(QStringLiteral("Kan bestand niet tonen: ") + m_bestandsnaam + QStringLiteral(" (") + fout +
                     u')');
    Foto->zetPlaatje(plaatje);
}

void TFrmViewerFoto::FormShow() {
    // These four settings are shared by all viewers: FormHide passes the same ones to be filled,
    // so a viewer opens where the last hidden one stood.
    zetVensterplaats(this, QRect(Viewer::ScreenLeft, Viewer::ScreenTop, Viewer::ScreenWidth, Viewer::ScreenHeight));
    zetMinimaleGrootte(this);
    // Showing the viewer again does not decode the file a second time. After a failed load the
    // picture is still null, so the next show tries once more.
    if (Foto->plaatje().isNull())
        laadPlaatje();
}

void TFrmViewerFoto::FormHide() {
    leesVensterplaats(this, Viewer::ScreenLeft, Viewer::ScreenTop, Viewer::ScreenWidth, Viewer::ScreenHeight);
}

void TFrmViewerFoto::FormActivate() {
    maakZichtbaar();
}

void TFrmViewerFoto::FormClose(eSluitActie &actie) {
    actie = eSluitActie::Vrijgeven;
}

// The viewer shows any picture of the tree; handing it to another program is for a file inside the
// media folder only, through the checked opener.
void TFrmViewerFoto::ButEditClick() {
    nsMateriaalPad::openMateriaal(m_bestandsnaam);
}

void TFrmViewerFoto::zetStandaardformaat() {
    // The maximised, minimised or full-screen state must go first; otherwise the position and size
    // below would not apply to a normal window.
    setWindowState(Qt::WindowNoState);
    move(110, 110);
    setClientGrootte(600, 600);
}
