// The automatic-update dialog; what it offers and how it installs is decided in nsAutoUpdate.
#include "plugins/ui/TDlgAutoUpdate.h"

#include "plugins/ClsAutoUpdate.h"
#include "plugins/ClsPluginCallback.h"
#include "plugins/ui/nsPluginVensters.h"

#include "foundation/ClsVertaaltabel.h"
#include "settings/nsProgrammastatus.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using nsPluginVensters::balkzetter;

namespace {
// The bars carry no percentage text; the labels above them say what each one measures.
// ButBijwerkenClick ties each bar to a callback through balkzetter.
QProgressBar *maakBalk(QWidget *ouder, const char *naam) {
    auto *balk = new QProgressBar(ouder);
    balk->setObjectName(naam);
    balk->setTextVisible(false);
    return balk;
}

QLabel *maakLabel(QWidget *ouder, const char *naam, const char *tekst) {
    auto *label = new QLabel(QString::fromUtf8(tekst), ouder);
    label->setObjectName(naam);
    return label;
}
} // namespace

TDlgAutoUpdate::TDlgAutoUpdate(QWidget *eigenaar, std::vector<ClsPlugin> *lijst, bool bonus)
    : ClsVensterbasis(eigenaar), m_lijst(lijst), m_bonus(bonus) {
    setObjectName("DlgAutoUpdate");
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(477, 520);
    setWindowTitle("Automatische update");
    setFont(QFont("Tahoma", 8));
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setGeometry(8, 8, 461, 465);
    Panel = new QWidget(this);
    Panel->setObjectName("Panel");
    Panel->setGeometry(12, 12, 453, 457);
    auto *paneel = new QVBoxLayout(Panel);
    paneel->setContentsMargins(0, 0, 0, 0);
    PanelTop = new QWidget(Panel);
    PanelTop->setObjectName("PanelTop");
    auto *boven = new QVBoxLayout(PanelTop);
    boven->setContentsMargins(0, 0, 0, 0);
    Memo = new QTextEdit(PanelTop);
    Memo->setObjectName("Memo");
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    boven->addWidget(Memo);
    // Stretch 1 gives the text all the height that PanelBottom does not take. While PanelBottom is
    // hidden the layout keeps no room for it, so the text fills the panel and shrinks only when
    // the progress bars appear.
    paneel->addWidget(PanelTop, 1);
    PanelBottom = new QWidget(Panel);
    PanelBottom->setObjectName("PanelBottom");
    auto *onder = new QVBoxLayout(PanelBottom);
    Label1 = maakLabel(PanelBottom, "Label1", "Downloaden");
    ProgressDownload = maakBalk(PanelBottom, "ProgressDownload");
    Label2 = maakLabel(PanelBottom, "Label2", "Installeren");
    ProgressUnzip = maakBalk(PanelBottom, "ProgressUnzip");
    Label3 = maakLabel(PanelBottom, "Label3", "Totaal");
    ProgressTotal = maakBalk(PanelBottom, "ProgressTotal");
    LabelPluginNaam = maakLabel(PanelBottom, "LabelPluginNaam", "");
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, ProgressDownload, Label2, ProgressUnzip, Label3,
                                                       ProgressTotal, LabelPluginNaam})
        onder->addWidget(w);
    PanelBottom->hide();
    paneel->addWidget(PanelBottom);
    ButBijwerken = new QPushButton("Installeren", this);
    ButBijwerken->setObjectName("ButBijwerken");
    ButBijwerken->setGeometry(306, 485, 75, 25);
    ButAnnuleer = new QPushButton("Annuleer", this);
    ButAnnuleer->setObjectName("ButAnnuleer");
    ButAnnuleer->setGeometry(394, 485, 75, 25);
    setStandaardKnop(ButBijwerken);
    setAnnuleerKnop(ButAnnuleer);
    connect(ButBijwerken, &QPushButton::clicked, this, [this] { ButBijwerkenClick(); });
    connect(ButAnnuleer, &QPushButton::clicked, this, [this] { ButAnnuleerClick(); });
    opbouwGereed();
}

void TDlgAutoUpdate::FormShow() {
    ClsVertaaltabel::vertaalComponent(this);
    // memo gets this list along with the texts, and ButBijwerkenClick later installs what is in
    // it. It is emptied first so that showing the dialog a second time does not offer entries from
    // the first.
    m_installatie.clear();
    Memo->clear();
    const auto regels = nsAutoUpdate::memo(*m_lijst, ClsVersie::vanProgramma(), m_bonus, m_installatie);
    QTextCursor cursor(Memo->document());
    bool eerste = true;
    for (const ClsMemoRegel &regel : regels) {
        QTextCharFormat teken;
        teken.setFontWeight(regel.vet ? QFont::Bold : QFont::Normal);
        teken.setFontUnderline(regel.onderstreept);
        teken.setForeground(regel.rood ? QBrush(Qt::red) : palette().windowText());
        // A fresh block format for each line: the indent of a bulleted line would otherwise carry
        // over to the plain line after it.
        QTextBlockFormat blok;
        if (regel.opsomming)
            blok.setIndent(1);
        // An empty document already holds one block, so the first line formats that block and only
        // later lines insert one. Three lines thus make two insertions and three blocks; inserting
        // for the first as well would leave a blank line on top.
        if (!eerste)
            cursor.insertBlock(blok, teken);
        else
            cursor.setBlockFormat(blok);
        eerste = false;
        cursor.insertText(regel.opsomming ? QStringLiteral("\u2022 ") + regel.tekst : regel.tekst, teken);
    }
    // The view starts at the first line, however long the text is.
    Memo->moveCursor(QTextCursor::Start);
    ButBijwerken->setFocus();
}

void TDlgAutoUpdate::ButBijwerkenClick() {
    // The hooks below hold plain pointers to these three locals, so they are valid only until this
    // method returns; installeer has to be done with them by then.
    ClsPluginCallback download(balkzetter(ProgressDownload)), uitpakken(balkzetter(ProgressUnzip)),
        totaal(balkzetter(ProgressTotal));
    ClsUpdateHaken haken;
    haken.download = &download;
    haken.uitpakken = &uitpakken;
    haken.totaal = &totaal;
    haken.label = [this](const QString &naam) { LabelPluginNaam->setText(naam); };
    haken.toonVoortgang = [this](bool zichtbaar) { PanelBottom->setVisible(zichtbaar); };
    // Both functions are copied at the moment of the click. The owner must therefore have set them
    // before the user can press Installeren; a later assignment does not reach this installation.
    haken.vraagOpslaanEnSluit = vraagOpslaanEnSluit;
    haken.beeindig = beeindig;
    nsAutoUpdate::installeer(m_installatie, m_bonus, haken);
    // OK tells the caller that the installation was run, not that every plug-in went in.
    setModalResult(nsModaal::OK);
}

void TDlgAutoUpdate::ButAnnuleerClick() {
    // Only this button writes the postponement. The day is stored as a 32-bit number in the
    // settings, before the dialog closes with Annuleer.
    nsProgrammaSettings::Main::ShowAutoUpdate = qint32(nsAutoUpdate::morgen().waarde());
    setModalResult(nsModaal::Annuleer);
}

void TDlgAutoUpdate::FormClose(eSluitActie &actie) {
    (void)actie;
    // Counterpart of vertaalComponent in FormShow, which translates the window each time it is
    // shown.
    ClsVertaaltabel::vertaalVensterTerug(this);
}
