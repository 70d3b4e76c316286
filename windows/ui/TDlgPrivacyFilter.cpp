// The privacy-filter question dialog.
#include "windows/ui/TDlgPrivacyFilter.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Systeemfuncties.h"
#include "foundation/ui/nsInstellingenHaak.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVensterindeling.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QFrame *lijn(QWidget *ouder, int x, int y, int breedte) {
    auto *f = new QFrame(ouder);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(x, y, breedte, 2);
    return f;
}

QPushButton *knop(QWidget *ouder, const char *naam, const char *tekst, int x, int y, int b, int h) {
    auto *k = new QPushButton(QString::fromUtf8(tekst), ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setGeometry(x, y, b, h);
    return k;
}

// The labels have a fixed size of 440 by 17, because most get their text only later. A longer text
// does not widen them.
QLabel *label(QWidget *ouder, const char *naam, int x, int y) {
    auto *l = new QLabel(ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->setGeometry(x, y, 440, 17);
    return l;
}

QString vertaal(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

} // namespace

// Leaves the question and the three rule lines empty; vraag() fills them before it shows the
// window.
TDlgPrivacyFilter::TDlgPrivacyFilter(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("DlgPrivacyFilter"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(540, 241);
    setWindowTitle(QStringLiteral("Privacyfilter"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 49, 49);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    // The question is read, never edited: without the focus it shows no caret.
    Memo->setFocusPolicy(Qt::NoFocus);
    Memo->setFrameShape(QFrame::NoFrame);
    Memo->setGeometry(80, 16, 441, 73);
    Bevel2 = lijn(this, 72, 96, 449);
    Label54 = label(this, "Label54", 72, 110);
    Label54->setText(QStringLiteral("Publiceer een persoon:"));
    QFont vet = Label54->font();
    vet.setBold(true);
    Label54->setFont(vet);
    LblGeboorte = label(this, "LblGeboorte", 72, 129);
    LblRelatie = label(this, "LblRelatie", 72, 148);
    LblOverlijden = label(this, "LblOverlijden", 72, 168);
    Bevel1 = lijn(this, 72, 188, 449);
    ButInstellingen = knop(this, "ButInstellingen", "Instellingen", 75, 203, 76, 23);
    imgIniFiles = knop(this, "imgIniFiles", "", 153, 207, 16, 16);
    imgIniFiles->setFlat(true);
    // Hidden until toonInstellingen or FormShow finds that there are profiles to choose from.
    imgIniFiles->hide();
    BtnJa = knop(this, "BtnJa", "Ja", 295, 201, 75, 25);
    BtnNee = knop(this, "BtnNee", "Nee", 376, 201, 75, 25);
    BtnAnnuleer = knop(this, "BtnAnnuleer", "Annuleer", 457, 201, 75, 25);
    koppelModaalResultaat(BtnJa, nsModaal::Ja);
    koppelModaalResultaat(BtnNee, nsModaal::Nee);
    koppelModaalResultaat(BtnAnnuleer, nsModaal::Annuleer);
    setStandaardKnop(BtnJa);
    setAnnuleerKnop(BtnAnnuleer);
    connect(ButInstellingen, &QPushButton::clicked, this, &TDlgPrivacyFilter::ButInstellingenClick);
    connect(imgIniFiles, &QPushButton::clicked, this, &TDlgPrivacyFilter::imgIniFilesClick);
    opbouwGereed();
}

// Reads the settings anew for each question, so the rule lines show the current values. The result
// comes from one of the three buttons, or is Nee when the filter is switched off through
// ButInstellingen.
qint32 TDlgPrivacyFilter::vraag(const QString &tekst) {
    toonInstellingen();
    Memo->setPlainText(tekst);
    return ShowModal();
}

// Also called after a change in the settings window, while the question is still open.
void TDlgPrivacyFilter::toonInstellingen() {
    using namespace nsInstellingen;
    // The first two lines end in the word for "or" and the third does not, so that together they
    // read as one list of alternatives. With YearsAfterBirth at 100 the untranslated line is "100
    // jaar na geboorte of".
    LblGeboorte->setText(QString::number(PreferencesPrivacy::YearsAfterBirth) + QLatin1Char(' ') +
                         vertaal("jaar na geboorte") + QLatin1Char(' ') + vertaal("of"));
    LblRelatie->setText(QString::number(PreferencesPrivacy::YearsAfterRelation) + QLatin1Char(' ') +
                        vertaal("jaar na relatie") + QLatin1Char(' ') + vertaal("of"));
    LblOverlijden->setText(QString::number(PreferencesPrivacy::YearsAfterDeath) + QLatin1Char(' ') +
                           vertaal("jaar na overlijden"));
    // The profile button appears only if there is more than one ini file and a menu has been set
    // to open.
    imgIniFiles->setVisible(telIniBestanden() > 1 && toonProfielmenu);
}

void TDlgPrivacyFilter::FormShow() {
    // Without a function in the hook the button would have nothing to open, so it is hidden.
    ButInstellingen->setVisible(static_cast<bool>(nsInstellingenHaak::toonInstellingen));
    // Only the position is restored, as saved by FormClose; the size is the one the window has
    // now.
    zetVensterplaats(this, QRect(QPoint(nsProgrammaSettings::PrivacyFilterDialog::ScreenLeft,
                                        nsProgrammaSettings::PrivacyFilterDialog::ScreenTop),
                                 size()));
    zetMinimaleGrootte(this);
    // Decided again here because FormClose hides the button, and a window can be shown again after
    // closing.
    imgIniFiles->setVisible(telIniBestanden() > 1 && toonProfielmenu);
}

// Keeps the position in the settings for the next showing, before the base class handles the
// closing.
void TDlgPrivacyFilter::FormClose(eSluitActie &actie) {
    nsProgrammaSettings::PrivacyFilterDialog::ScreenTop = vensterplaats(this).top();
    nsProgrammaSettings::PrivacyFilterDialog::ScreenLeft = vensterplaats(this).left();
    imgIniFiles->hide();
    ClsVensterbasis::FormClose(actie);
}

void TDlgPrivacyFilter::ButInstellingenClick() {
    // The slot checks the hook itself and does not rely on FormShow having hidden the button.
    if (!nsInstellingenHaak::toonInstellingen)
        return;
    // The rule lines are rebuilt only when the hook returns true. The numbers on screen may
    // otherwise stay as they are.
    if (nsInstellingenHaak::toonInstellingen(this, privacypagina))
        toonInstellingen();
    // Switched off there: the output goes on unfiltered.
    if (!nsInstellingen::PreferencesPrivacy::Active)
        setModalResult(nsModaal::Nee);
}

// The menu opens at the height of the mouse pointer, 20 pixels to its left. Nothing happens if no
// menu has been set.
void TDlgPrivacyFilter::imgIniFilesClick() {
    if (toonProfielmenu)
        toonProfielmenu(QCursor::pos() - QPoint(20, 0));
}
