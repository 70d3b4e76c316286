// The question dialog: its design, the layout per kind of box and the automatic close.
#include "foundation/ui/TDlgVraag.h"

#include "platform/ui/Schermfuncties.h"
#include "settings/nsVensterindeling.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

// Runs one modal box from a request to an answer. toon copies the request into the fields and
// calls ShowModal; FormShow lays out the buttons, pictures and check box from those fields, and
// FormHide undoes the moves, because the same dialog is used again for the next question. The
// automatic close has two triggers, a single-shot timer and the idle handler, which both end in
// sluitBijTijd. Button places are always reckoned as the recorded design place plus
// m_extraBreedte, and code that moves them has to keep to that.
TDlgVraag *DlgVraag = nullptr;

namespace QuestionDialog = nsProgrammaSettings::QuestionDialog;

namespace {

// The pictures lie on top of each other in the same corner; FormShow chooses the visible one by
// soort.
QLabel *maakPlaatje(QWidget *ouder, const char *naam, QStyle::StandardPixmap plaatje) {
    auto *label = new QLabel(ouder);
    label->setObjectName(naam);
    label->setGeometry(8, 8, 40, 40);
    label->setPixmap(ouder->style()->standardIcon(plaatje).pixmap(40, 40));
    return label;
}

QPushButton *maakKnop(QWidget *ouder, const char *naam, const char *tekst, int links) {
    auto *knop = new QPushButton(tekst, ouder);
    knop->setObjectName(naam);
    knop->setGeometry(links, 220, 75, 25);
    knop->setAutoDefault(false);
    return knop;
}

} // namespace

TDlgVraag::TDlgVraag(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName("DlgVraag");
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(313, 253);
    imgQuestion = maakPlaatje(this, "imgQuestion", QStyle::SP_MessageBoxQuestion);
    imgInfo = maakPlaatje(this, "imgInfo", QStyle::SP_MessageBoxInformation);
    imgError = maakPlaatje(this, "imgError", QStyle::SP_MessageBoxCritical);
    imgError->hide();

    memContent = new QPlainTextEdit(this);
    memContent->setObjectName("memContent");
    memContent->setReadOnly(true);
    memContent->setFrameShape(QFrame::NoFrame);
    memContent->setBackgroundRole(QPalette::Window);
    memContent->viewport()->setBackgroundRole(QPalette::Window);
    memContent->setGeometry(68, 14, 232, 155);
    // Mouse events in a text edit go to its viewport and not to the edit itself, so the filter has
    // to sit there for eventFilter to see the click.
    memContent->viewport()->installEventFilter(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(0, 176, 313, 2);

    chkRememberAnswer = new QCheckBox("Deze vraag niet weer tonen", this);
    chkRememberAnswer->setObjectName("chkRememberAnswer");
    chkRememberAnswer->setGeometry(8, 192, 297, 17);
    connect(chkRememberAnswer, &QCheckBox::clicked, this, &TDlgVraag::chkRememberAnswerClick);

    butYes = maakKnop(this, "butYes", "Ja", 61);
    butNo = maakKnop(this, "butNo", "Nee", 141);
    butAnnuleer = maakKnop(this, "butAnnuleer", "Annuleer", 222);
    koppelModaalResultaat(butYes, nsModaal::Ja);
    koppelModaalResultaat(butNo, nsModaal::Nee);
    koppelModaalResultaat(butAnnuleer, nsModaal::Annuleer);
    setStandaardKnop(butYes);
    setAnnuleerKnop(butNo);

    m_sluitklok.setSingleShot(true);
    connect(&m_sluitklok, &QTimer::timeout, this, &TDlgVraag::sluitBijTijd);

    opbouwGereed();
    sluitNaMs = 0;
    // Read only after opbouwGereed, which scales the layout to the font-size preference. Taken
    // earlier these would be the bare 61, 141 and 222, and FormHide would put the buttons in the
    // wrong place at any preference other than 10.
    m_ontwerpposities[0] = butYes->x();
    m_ontwerpposities[1] = butNo->x();
    m_ontwerpposities[2] = butAnnuleer->x();
    m_ontwerpbreedte = width();
    // The first dialog keeps the global pointer; a second one made by toon leaves it alone, and
    // the destructor clears it only for the dialog it points to.
    if (!DlgVraag)
        DlgVraag = this;
}

TDlgVraag::~TDlgVraag() {
    if (DlgVraag == this)
        DlgVraag = nullptr;
    // Without this the message boxes would keep a pointer to a destroyed dialog.
    if (IVraagDialoog::geinstalleerd() == this)
        IVraagDialoog::installeer(nullptr);
}

ClsVraagantwoord TDlgVraag::toon(const ClsVraagopdracht &opdracht) {
    // A question that arrives while this one is open (a worker's synchronised call) gets a dialog
    // of its own rather than a lost answer.
    if (m_getoond) {
        // The second dialog has its own fields and m_getoond, so the open question keeps its
        // state; it lives until its answer is returned.
        TDlgVraag tweede(parentWidget());
        return tweede.toon(opdracht);
    }
    // The title has to be set before ShowModal, since FormShow measures it for the width.
    setWindowTitle(opdracht.titel);
    memContent->setPlainText(opdracht.tekst);
    onthoudModus = opdracht.onthoudModus;
    standaardNee = opdracht.standaardNee;
    soort = opdracht.soort;
    toonAnnuleer = opdracht.toonAnnuleer;
    sluitNaMs = opdracht.sluitNaMs;
    const int resultaat = ShowModal();
    // The tick can still be read here because hiding leaves it alone; the next FormShow clears it.
    // It counts only for a question that offers remembering.
    return {resultaat, onthoudModus != -1 && soort == 0 && chkRememberAnswer->isChecked()};
}

void TDlgVraag::FormShow() {
    m_getoond = true;
    // Wide enough for the whole title, in the middle of the window it speaks for (the one active
    // when it appears, else the main window) rather than at its stored place.
    pasBreedteAan();
    QWidget *actief = QApplication::activeWindow();
    plaatsInHetMidden(actief && actief != this && actief->isVisible() ? actief : nullptr);
    // Each showing starts afresh: nothing ticked, both answers possible.
    chkRememberAnswer->setChecked(false);
    butYes->setEnabled(true);
    butNo->setEnabled(true);
    // A question that can be remembered offers only Ja and Nee, even when the request asked for
    // Annuleer.
    if (onthoudModus != -1)
        toonAnnuleer = false;
    chkRememberAnswer->setVisible(onthoudModus != -1 && soort == 0);
    chkRememberAnswer->setEnabled(true);
    if (onthoudModus == 7)
        chkRememberAnswer->setText("Deze vraag altijd met 'Nee' beantwoorden");
    else if (onthoudModus == 6)
        chkRememberAnswer->setText("Deze vraag altijd met 'Ja' beantwoorden");
    else if (onthoudModus == 0)
        chkRememberAnswer->setText("Onthoud het antwoord");
    // Without Annuleer the other two move up one place to the right: at the unscaled design Ja
    // goes from 61 to 141 and Nee from 141 to 222. FormHide moves them back.
    if (!toonAnnuleer) {
        butYes->move(m_ontwerpposities[1] + m_extraBreedte, butYes->y());
        butNo->move(m_ontwerpposities[2] + m_extraBreedte, butNo->y());
        butAnnuleer->hide();
    }
    setAnnuleerKnop(toonAnnuleer ? butAnnuleer : butNo);
    if (soort == 0) {
        imgQuestion->show();
        imgInfo->hide();
        imgError->hide();
        butYes->show();
        butNo->show();
        butYes->setText("Ja");
        butNo->setText("Nee");
        setStandaardKnop(standaardNee ? butNo : butYes);
        (standaardNee ? butNo : butYes)->setFocus();
    } else if (soort == 1 || soort == 2) {
        imgQuestion->hide();
        imgInfo->setVisible(soort == 1);
        imgError->setVisible(soort == 2);
        // The OK of an information or error box is butNo with another text, so pressing it gives
        // the modal result Nee.
        butYes->hide();
        butNo->show();
        butNo->setText("OK");
        setStandaardKnop(butNo);
        butNo->setFocus();
    }
    // Kept so that FormClose can put it back. When a second dialog opens over this one, the
    // handler it keeps is this dialog's own.
    m_vorigeOnIdle = nsIdle::huidige();
    nsIdle::zetHandler([this](bool &) { sluitBijTijd(); }, this);
    m_startTijd.start();
    if (sluitNaMs > 0)
        m_sluitklok.start(sluitNaMs);
    QApplication::beep();
}

void TDlgVraag::pasBreedteAan() {
    // The design's width, or the title's where the window manager needs more; the buttons keep to
    // the right edge and the text, the line and the check box widen with the window.
    const QScreen *scherm = screen();
    const int maximaal = scherm ? scherm->availableGeometry().width() - 40 : m_ontwerpbreedte;
    // With a design width of 313, a title that needs 400 and a screen 1920 wide, extra is 87. The
    // inner qMax keeps the upper bound from dropping below zero on a screen narrower than the
    // design.
    const int extra = qBound(0, titelbreedte(this) - m_ontwerpbreedte, qMax(0, maximaal - m_ontwerpbreedte));
    // Only the difference from the previous showing is applied: after an extra of 87, a title that
    // needs 350 gives 37, so everything shrinks by 50.
    const int erbij = extra - m_extraBreedte;
    if (erbij == 0)
        return;
    m_extraBreedte = extra;
    resize(m_ontwerpbreedte + extra, height());
    for (QWidget *w : {static_cast<QWidget *>(memContent), static_cast<QWidget *>(Bevel1),
                       static_cast<QWidget *>(chkRememberAnswer)})
        w->resize(w->width() + erbij, w->height());
    for (QWidget *knop : {butYes, butNo, butAnnuleer})
        knop->move(knop->x() + erbij, knop->y());
}

void TDlgVraag::sluitBijTijd() {
    // The idle handler calls this long before the time is up, so the elapsed time decides; with
    // sluitNaMs at 0 it does nothing.
    if (sluitNaMs > 0 && m_getoond && m_startTijd.isValid() && m_startTijd.elapsed() >= sluitNaMs)
        close();
}

void TDlgVraag::FormHide() {
    m_getoond = false;
    sluitNaMs = 0;
    m_sluitklok.stop();
    // m_extraBreedte is still included, because the window keeps its width while hidden and
    // pasBreedteAan later shifts the buttons from these places.
    butYes->move(m_ontwerpposities[0] + m_extraBreedte, butYes->y());
    butNo->move(m_ontwerpposities[1] + m_extraBreedte, butNo->y());
    butAnnuleer->move(m_ontwerpposities[2] + m_extraBreedte, butAnnuleer->y());
    butYes->show();
    butNo->show();
    butAnnuleer->show();
}

void TDlgVraag::FormClose(eSluitActie &) {
    m_getoond = false;
    QuestionDialog::ScreenTop = vensterplaats(this).top();
    QuestionDialog::ScreenLeft = vensterplaats(this).left();
    nsIdle::zet(m_vorigeOnIdle);
}

// Ticking disables the answer that contradicts the remembered one: Ja in mode 7, Nee in mode 6. It
// hangs on clicked, which setChecked does not emit, so FormShow enables both buttons itself.
void TDlgVraag::chkRememberAnswerClick() {
    const bool aan = chkRememberAnswer->isChecked();
    butYes->setEnabled(!(aan && onthoudModus == 7));
    butNo->setEnabled(!(aan && onthoudModus == 6));
}

// A click in the text hands the focus to an answer button, so the keyboard keeps working on the
// answer. butNo is the fallback, as it is also the OK button.
void TDlgVraag::memContentClick() {
    if (butYes->isEnabled() && butYes->isVisible())
        butYes->setFocus();
    else
        butNo->setFocus();
}

bool TDlgVraag::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (object == memContent->viewport() && gebeurtenis->type() == QEvent::MouseButtonRelease)
        memContentClick();
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}
