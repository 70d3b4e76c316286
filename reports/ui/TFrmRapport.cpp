// The report run window.
#include "reports/ui/TFrmRapport.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/nsStyle.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/Schermfuncties.h"
#include "reports/ClsThreadRapport.h"
#include "reports/IRapportDebugger.h"
#include "reports/nsRapportAfloop.h"
#include "reports/ui/ClsSjabDialoogvenster.h"
#include "reports/ui/ClsSjabTabbladvenster.h"
#include "reports/ui/TFrmPreview.h"
#include "settings/nsVensterindeling.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QPlainTextEdit>

namespace ReportDialog = nsProgrammaSettings::ReportDialog;

namespace {
// The button texts are both set and compared through this function, so AfbrekenClick recognizes
// them in the user's language as well.
QString vertaald(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}
} // namespace

// No thread exists yet: genereer makes it, which is why the destructor and FormClose test m_thread
// first.
TFrmRapport::TFrmRapport(QWidget *eigenaar, const QString &bibliotheekmap, qint32 privacymodus,
                         IRapportDebugger *debugger)
    : ClsVensterbasis(eigenaar), m_bibliotheekmap(bibliotheekmap), m_privacymodus(privacymodus),
      m_debugger(debugger) {
    setObjectName(QStringLiteral("FrmRapport"));
    setWindowTitle(QStringLiteral("Rapport"));
    bouwOp();
    opbouwGereed();
}

TFrmRapport::~TFrmRapport() {
    if (m_thread && !m_runVoorbij) {
        // A window that goes during a run (its owner went) ends the run without its end handling.
        m_thread->setOnTerminate({});
        // rapportKlaar returns at once on this flag and does not touch a window that is being
        // destroyed.
        m_weg = true; // for a handler already on its way
        wachtOpThread();
        // rapportKlaar normally removes this entry. Since it is kept from running here, the
        // destructor does so itself.
        nsKwendel::privacyModusPerThread.verwijder(m_thread->ThreadID());
    }
    // Hands back the idle routine that genereer was given.
    nsIdle::zet(m_idle);
}

// There is no layout: schaalBesturingselementen places the controls by hand.
void TFrmRapport::bouwOp() {
    Naam = new QLabel(this);
    Naam->setObjectName(QStringLiteral("Naam"));
    Voortgang = new QProgressBar(this);
    Voortgang->setObjectName(QStringLiteral("Voortgang"));
    Voortgang->setTextVisible(false);
    Voortgang->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid gray; }"
                                            "QProgressBar::chunk { background: #06b025; }"));
    Afbreken = new QPushButton(QStringLiteral("Annuleer"), this);
    Afbreken->setObjectName(QStringLiteral("Afbreken"));
    Details = new QPushButton(QStringLiteral("<< Details"), this);
    Details->setObjectName(QStringLiteral("Details"));
    Log = new QPlainTextEdit(this);
    Log->setObjectName(QStringLiteral("Log"));
    Log->setReadOnly(true);
    Log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Log->setFont(QFont(QStringLiteral("Courier New")));
    // Fires once per start. It lets a very long last log line be redrawn now and then instead of
    // at each piece added to it.
    m_regelklok = new QTimer(this);
    m_regelklok->setSingleShot(true);
    m_regelklok->setInterval(kRegelInterval);
    connect(m_regelklok, &QTimer::timeout, this, &TFrmRapport::toonLaatsteRegel);
    connect(Afbreken, &QPushButton::clicked, this, &TFrmRapport::AfbrekenClick);
    connect(Details, &QPushButton::clicked, this, &TFrmRapport::DetailsClick);
}

// Prepares a run but does not start it. The button reads Start, and FormShow presses it once
// ShowModal brings up the window, so that text has to be set before. With a debugger the function
// returns without showing the window.
void TFrmRapport::genereer(const std::vector<ClsPersoon> &personen, const QString &sjabloon, bool ctrl, bool alt,
                           const nsIdle::ClsIdleRoutine &idle) {
    toonDetails();
    m_ctrl = ctrl;
    maakThread(personen, sjabloon, alt);
    m_idle = idle;
    Naam->setText(vertaald("Gereed voor genereren van rapport") + u' ' + QFileInfo(sjabloon).fileName());
    Afbreken->setText(vertaald("Start"));
    if (!m_debugger)
        ShowModal();
}

// m_verzoek is shared: the thread works on it through a pointer while this window reads it and
// sets its flags. It is therefore filled completely before the thread is made.
void TFrmRapport::maakThread(const std::vector<ClsPersoon> &personen, const QString &sjabloon, bool alt) {
    m_verzoek.tijdelijkeMapToestand = -1;
    m_verzoek.status = eRapportStatus::Voorbereid;
    m_verzoek.sjabloonpad = sjabloon;
    m_verzoek.pluginBibliotheekmap = m_bibliotheekmap;
    m_verzoek.bibliotheekVlag = alt;
    m_verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
    // A separate note of the folder handed out, which clearing up gets along with the request,
    // even if uitvoermap should change during the run.
    m_toegewezenMap = nsRapportAfloop::nieuweUitvoermap();
    m_verzoek.uitvoermap = m_toegewezenMap;
    m_verzoek.personen = personen;
    m_verzoek.afgebroken = false;
    m_verzoek.bestandsmodus.clear();
    m_thread = std::make_unique<ClsThreadRapport>(m_debugger, &m_verzoek);
    m_thread->venster = this;
    m_thread->privacymodus = m_privacymodus;
    m_thread->setOnTerminate([this] { rapportKlaar(); });
}

// Serves both the first start and going on after a pause: a thread still suspended from its
// creation is started, any other is woken. The status is set first, so the thread finds it when it
// runs.
void TFrmRapport::hervat() {
    m_verzoek.status = eRapportStatus::Gestart;
    if (m_thread->Suspended())
        m_thread->Start();
    else
        m_thread->Hervat();
}

void TFrmRapport::hervatEnWacht() {
    if (m_runVoorbij)
        return;
    hervat();
    m_thread->WaitFor();
}

void TFrmRapport::pauzeer() {
    m_verzoek.status = eRapportStatus::Gepauzeerd;
    m_thread->Pauzeer();
}

// Ends the run and returns when the thread has finished. The flag goes up before a paused thread
// is woken, so that it finds the request to stop; left paused, it would never end and WaitFor
// would not return.
void TFrmRapport::wachtOpThread() {
    m_verzoek.afgebroken = true;
    if (m_runVoorbij)
        return;
    if (m_thread->Gepauzeerd())
        m_thread->Hervat();
    m_thread->WaitFor();
}

void TFrmRapport::stop() {
    wachtOpThread();
    ruimTijdelijkeMapOp();
}

// The button's text is the window's state. Start begins the run, Annuleer breaks it off, and with
// any other text, in practice OK, the result is shown and the window closes.
void TFrmRapport::AfbrekenClick() {
    const QString knop = Afbreken->text();
    if (knop == vertaald("Start")) {
        hervat();
        Afbreken->setText(vertaald("Annuleer"));
        Naam->setText(vertaald("Bezig met het genereren van rapport") + u' ' +
                      ClsVertaaltabel::vertaal(nsBestand::zonderExtensie(QFileInfo(m_verzoek.sjabloonpad).fileName()),
                                               true));
    } else if (knop == vertaald("Annuleer")) {
        // The message comes first because the wait can take a while. The folder is cleared only
        // after the wait, when the thread no longer writes in it.
        meldAfgebroken();
        wachtOpThread();
        ruimTijdelijkeMapOp();
        Afbreken->setText(vertaald("OK"));
    } else {
        toonResultaat();
        close();
    }
}

void TFrmRapport::meldAfgebroken() {
    Naam->setText(vertaald("Export afgebroken"));
    // Draws at once: a normal update would have to wait for the event loop, which the wait after
    // this may hold up.
    Naam->repaint();
}

// Runs at the end of the thread and closes off the run: last log line, progress bar, the thread's
// privacy mode, and then what naRun decides.
void TFrmRapport::rapportKlaar() {
    if (m_weg)
        return;
    // Set before anything below can close the window, because FormClose would otherwise wait for a
    // thread that is itself waiting for this function.
    m_runVoorbij = true;
    toonLaatsteRegel();
    // A full bar would tell of a run that went to its end.
    if (m_verzoek.status.load() == eRapportStatus::Afgebroken)
        meldAfgebroken();
    else
        Voortgang->setValue(Voortgang->maximum());
    nsKwendel::privacyModusPerThread.verwijder(m_thread->ThreadID());
    m_verzoek.personen.clear();
    if (m_debugger) {
        m_debugger->rapportBeeindigd();
        // When the debugger only had the folder checked, it is cleared and there is no message,
        // preview or closing.
        if (m_debugger->mapControleren.load()) {
            ruimTijdelijkeMapOp();
            return;
        }
    }
    // naRun decides and the steps below carry it out. Closing comes last, since FormClose has the
    // window released.
    const nsRapportAfloop::ClsEinde einde =
        nsRapportAfloop::naRun(m_verzoek, m_ctrl, nsKwendel::stilleModus.load());
    if (einde.meldNietPubliceren)
        toonFout(QStringLiteral("Huidige persoon mag niet gepubliceerd worden"));
    if (einde.ruimOp)
        ruimTijdelijkeMapOp();
    if (einde.knopOK)
        Afbreken->setText(vertaald("OK"));
    if (einde.voorbeeld)
        toonVoorbeeld();
    if (einde.sluit)
        close();
}

void TFrmRapport::toonResultaat() {
    const nsRapportAfloop::ClsResultaat r = nsRapportAfloop::resultaat(m_verzoek);
    if (r.ruimOp)
        ruimTijdelijkeMapOp();
    else if (r.voorbeeld)
        toonVoorbeeld();
    else if (r.standaardprogramma)
        openMetStandaardprogramma(nsRapportAfloop::uitvoerbestand(m_verzoek));
}

void TFrmRapport::toonVoorbeeld() {
    const nsRapportAfloop::ClsVoorbeeld v = nsRapportAfloop::voorbeeld(m_verzoek);
    // The preview belongs to the main window, not to this one, which often closes right afterwards
    // and would take the preview with it.
    TFrmPreview::toon(TFrmVensters::hoofdvenster(), v.pad, v.formaat, v.verwijderstatus, true, v.eigenNaam, v.naam);
}

void TFrmRapport::ruimTijdelijkeMapOp() {
    nsRapportAfloop::ruimTijdelijkeMapOp(m_verzoek, m_toegewezenMap);
}

// Folded, the minimum and maximum are equal and the size is fixed; unfolded, the maximum is lifted
// before resizing, or it would hold the window small. At scale 1.5 the minimum width is int(568.5)
// = 568 and the unfolded height 522. The 40 in h is not scaled.
void TFrmRapport::toonDetails() {
    const double s = nsStyle::schaalFactor();
    const int h = int(nsStyle::vasteGrootte() * s + 81 * s + 40);
    const int breedte = int(379 * s);
    if (ReportDialog::ShowDetails) {
        setMinimumSize(breedte, h);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        Details->setText(QStringLiteral("<< ") + vertaald("Details"));
        resize(width(), int(348 * s));
    } else {
        setMinimumSize(breedte, h);
        setMaximumSize(breedte, h);
        Details->setText(vertaald("Details") + QStringLiteral(" >>"));
        resize(breedte, h);
    }
    schaalBesturingselementen();
}

void TFrmRapport::DetailsClick() {
    // The choice is kept in the settings, so the next report window opens the same way.
    ReportDialog::ShowDetails = !ReportDialog::ShowDetails;
    toonDetails();
}

void TFrmRapport::schaalBesturingselementen() {
    const double s = nsStyle::schaalFactor();
    const int w = width(), c = height();
    nsStyle::zetGrenzen(Naam, 8, int(10 * s), int(14 * s), w - 16);
    nsStyle::zetGrenzen(Voortgang, 8, int(34 * s), int(16 * s), w - 16);
    nsStyle::zetGrenzen(Afbreken, 8, int(60 * s), int(25 * s), int(75 * s));
    // The fixed 8 is the left margin. At scale 1 Afbreken runs from 8 to 83 and Details starts at
    // 93.
    nsStyle::zetGrenzen(Details, int(85 * s) + 8, int(60 * s), int(25 * s), int(75 * s));
    // Folded, the log gets height 0 but still exists, so lines added meanwhile are there when it
    // is unfolded.
    nsStyle::zetGrenzen(Log, 0, int(95 * s), ReportDialog::ShowDetails ? c - int(95 * s) : 0, w);
}

void TFrmRapport::zetStandaardformaat() {
    setWindowState(Qt::WindowNoState);
    zetVensterplaats(this, QRect(477, 328, 386, 390));
}

void TFrmRapport::FormShow() {
    // The size is kept only while the details are unfolded.
    const QSize grootte =
        ReportDialog::ShowDetails ? QSize(ReportDialog::ScreenWidth, ReportDialog::ScreenHeight) : size();
    zetVensterplaats(this, QRect(QPoint(ReportDialog::ScreenLeft, ReportDialog::ScreenTop), grootte));
    // Presses the button for the user: after genereer it reads Start, so the run begins as soon as
    // the window is shown.
    AfbrekenClick();
}

void TFrmRapport::bewaarPositie() {
    leesVensterplaats(this, ReportDialog::ScreenLeft, ReportDialog::ScreenTop, ReportDialog::ScreenWidth,
                      ReportDialog::ScreenHeight);
}

void TFrmRapport::FormHide() {
    bewaarPositie();
}

void TFrmRapport::FormDeactivate() {
    bewaarPositie();
}

void TFrmRapport::FormResize() {
    schaalBesturingselementen();
}

// Closing during a run breaks it off and waits for it. That is skipped when the run is over, was
// never started, or has already been told to stop.
void TFrmRapport::FormClose(eSluitActie &actie) {
    // From the end of the run itself there is nothing to wait for: the thread is waiting for us.
    if (m_thread && !m_runVoorbij && m_verzoek.status.load() != eRapportStatus::Voorbereid &&
        !m_verzoek.afgebroken.load())
        wachtOpThread();
    actie = eSluitActie::Vrijgeven;
    nsKwendel::privacyModusPerThread.zetModus(2);
    // The hook is optional and is tested before it is called.
    if (nsGenealogieHaken::vernieuwHoofdvenster)
        nsGenealogieHaken::vernieuwHoofdvenster();
}

void TFrmRapport::voegLogregelToe(const QString &regel) {
    // Brings a lagging last line up to date first. Once a new line is added it is no longer the
    // last block, and toonLaatsteRegel would overwrite the wrong one.
    toonLaatsteRegel();
    QTextCursor c(Log->document());
    c.movePosition(QTextCursor::End);
    // An empty document already has one block, so the first line goes into that; a new block would
    // leave a blank line on top.
    if (m_logregels > 0)
        c.insertBlock();
    c.insertText(regel);
    ++m_logregels;
    m_regelkop = regel.left(kRegelMax);
    m_regellengte = regel.size();
}

void TFrmRapport::voegLogregelsToe(const QStringList &regels) {
    if (regels.isEmpty())
        return;
    toonLaatsteRegel();
    QTextCursor c(Log->document());
    c.movePosition(QTextCursor::End);
    // One insertion for the whole list; QTextCursor turns each line feed into a new block.
    c.insertText((m_logregels > 0 ? QStringLiteral("\n") : QString()) + regels.join(u'\n'));
    m_logregels += regels.size();
    m_regelkop = regels.last().left(kRegelMax);
    m_regellengte = regels.last().size();
}

// With kRegelMax at 100, a line of 90 plus 8 characters is added directly. Another 5 make 103:
// m_regelkop takes only the first 2, the length becomes 103, and the display waits for the timer.
// The timer is not restarted by further pieces, so a steady stream cannot put it off.
void TFrmRapport::verlengLaatsteLogregel(const QString &tekst) {
    const bool kort = m_regellengte + tekst.size() <= kRegelMax;
    m_regelkop += QStringView(tekst).left(kRegelMax - m_regelkop.size());
    m_regellengte += tekst.size();
    if (kort) {
        QTextCursor c(Log->document());
        c.movePosition(QTextCursor::End);
        c.insertText(tekst);
    } else if (!m_regelAchter) {
        m_regelAchter = true;
        m_regelklok->start();
    }
}

void TFrmRapport::toonLaatsteRegel() {
    if (!m_regelAchter)
        return;
    m_regelAchter = false;
    m_regelklok->stop();
    // Selects the whole last block, so that insertText replaces it: the first kRegelMax
    // characters, an ellipsis and the full length, such as 103.
    QTextCursor c(Log->document()->lastBlock());
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(m_regelkop + QStringLiteral(" \u2026 ") + QString::number(m_regellengte));
}

void TFrmRapport::zetVoortgangMaximum(qint32 n) {
    Voortgang->setRange(0, n);
    // Needed for a second range: setRange keeps an old value that still fits.
    Voortgang->setValue(0);
}

void TFrmRapport::zetVoortgang(qint32 n) {
    // QProgressBar ignores a value outside its range, so the maximum has to be set first.
    Voortgang->setValue(n);
}

qint32 TFrmRapport::voortgang() const {
    return Voortgang->value();
}

qint32 TFrmRapport::voortgangMaximum() const {
    return Voortgang->maximum();
}

// This window owns the dialog, and the dialog's answer goes back to the caller unchanged.
bool TFrmRapport::toonDialoog(ClsSjabloonSetDialoogitems &dialoog) {
    return ClsSjabDialoogvenster::toon(this, dialoog);
}

bool TFrmRapport::toonTabbladDialoog(ClsSjabloonSetDialoogTabbladen &tab, ClsSjabloonSetContainer &dialoogSets,
                                     const QString &naam, const QString &sjabloonmap) {
    return ClsSjabTabbladvenster::toon(this, tab, dialoogSets, naam, sjabloonmap);
}
