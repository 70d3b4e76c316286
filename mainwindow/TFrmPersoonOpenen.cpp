// Opening a file in the main window: "Open...", the recent-files popup, openStamboom with its
// after-open steps, and the remembered tool windows.
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/core/nsStamboomZoeken.h"

#include "mainwindow/ClsBladwijzerstrook.h"

#include "mainwindow/core/nsHoofdvensterVlaggen.h"
#include "mainwindow/core/nsOpenVenstersOnthouden.h"
#include "mainwindow/core/nsRecenteBestanden.h"
#include "mainwindow/core/nsStamboomOpenen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStamboomBestand.h"
#include "foundation/ui/TFrmVoortgangsbalk.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "platform/EKwendelFout.h"
#include "platform/nsIdle.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsSettingsStart.h"
#include "settings/nsVensterindeling.h"
#include "windows/ui/TFrmKalender.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace ps = nsProgrammaSettings;
using nsStamboomOpenen::eBestandsoort;

// Only chooses the file and hands it to openStamboom. A cancelled dialog or a file that is already
// open ends here, before the remembered folder changes.
void TFrmPersoon::MenuBestandOpenClick() {
    nsBestandsdialoog::Vraag vraag;
    vraag.titel = QStringLiteral("Open Kwendel-bestand");
    vraag.map = ps::Path::FileOpen.isEmpty() ? nsKwendelFolder::stambomenmap() : ps::Path::FileOpen;
    vraag.standaardExtensie = QStringLiteral("kwo");
    vraag.filter = QStringLiteral("Kwendel-bestanden (*.kwst; *.kwo)|*.kwst;*.kwo|"
                                  "Veiligheidskopie (*.kwx)|*.kwx|"
                                  "Overzicht (*.htm;*.html;*.shtm;*.shtml)|*.htm;*.html;*.shtm;*.shtml");
    nsIdle::wisHandler();
    const QString bestand = nsBestandsdialoog::kies(this, vraag);
    if (bestand.isEmpty())
        return;
    if (nsBestand::isStamboomGeopend(bestand)) {
        toonInformatie(nsStamboomOpenen::alGeopendTekst(bestand, false));
        return;
    }
    // The focused field is handled while the old tree is still there, because openStamboom may
    // close it.
    bewaarVeld(focusWidget());
    ps::Path::FileOpen = QFileInfo(bestand).absolutePath() + u'/';
    openStamboom(bestand, true);
}

// Sends a file down the road for its kind and finishes from the returned name. An empty name means
// that no open was carried through; a name together with m_stamboom means that a tree is open, and
// naHetOpenen completes the work.
void TFrmPersoon::openStamboom(const QString &bestand, bool metVragen) {
    nsKwendel::bezigMetSluiten = false;
    if (!nsStamboomOpenen::controleerPad(bestand))
        return;
    // Kept because openDatabase disables the window, and a failed open has to give back the
    // earlier state.
    const bool wasIngeschakeld = isEnabled();
    nsHoofdvenster::bezigMetOpenen = true;
    QString naam;
    switch (nsStamboomOpenen::soortVan(bestand)) {
    case eBestandsoort::Stamboom:
    case eBestandsoort::OudeStamboom:
        // Compared under the .kwst name, since openDatabase renames an old file to that before
        // opening it.
        if (nsBestand::isStamboomEldersGeopend(m_stamboom.get(), nsStamboomOpenen::alsKwst(bestand)))
            toonInformatie(nsStamboomOpenen::alGeopendTekst(bestand, true));
        else
            naam = openDatabase(bestand, metVragen);
        break;
    case eBestandsoort::Overzicht:
        toonOverzicht(bestand);
        break;
    case eBestandsoort::Veiligheidskopie:
        naam = openVeiligheidskopie(bestand);
        break;
    default:
        break;
    }
    // A name without m_stamboom is an open that failed after the window was disabled, so the state
    // from before is restored here. After a success naHetOpenen enables the window itself.
    if (!naam.isEmpty() && m_stamboom)
        naHetOpenen(naam);
    else if (!naam.isEmpty() || nsStamboomOpenen::soortVan(bestand) == eBestandsoort::Anders) {
        setEnabled(wasIngeschakeld);
        nsKwendel::bezigMetVullen = false;
    }
    nsHoofdvenster::bezigMetOpenen = false;
}

// Returns empty when it stops before touching the new file, in which case the old tree may still
// be open. Otherwise it returns the path used, even if opening failed; the caller sees that
// failure from an empty m_stamboom.
QString TFrmPersoon::openDatabase(const QString &bestand, bool metVragen) {
    // Tested before the current tree is closed, so that a refused file does not cost the user the
    // open one.
    const QString tweeling = nsStamboomOpenen::kwoTweelingFout(bestand);
    if (!tweeling.isEmpty()) {
        toonFout(tweeling);
        return {};
    }
    if (m_stamboom && m_stamboom->isOpen) {
        // 0 is the user's cancel: the current tree stays open and nothing else happens.
        if (vraagOpslaanBijSluiten(true) == 0)
            return {};
        sluitStamboom(false);
    }
    if (FrmVoortgangsbalk) {
        FrmVoortgangsbalk->setWindowTitle(vertaalAlsString(QStringLiteral("Open ")) + QFileInfo(bestand).fileName());
        FrmVoortgangsbalk->Label->setText(vertaalAlsString(QStringLiteral("Bestand")));
        FrmVoortgangsbalk->zetPositie(0);
    }
    QString naam = bestand;
    // The rename comes before the database object is made, because that object, the recent files
    // and the returned name must all use the new path.
    if (nsStamboomOpenen::soortVan(bestand) == eBestandsoort::OudeStamboom) {
        naam = nsStamboomOpenen::alsKwst(bestand);
        nsBestand::zetAttributen(bestand, 0x80);
        QFile::rename(bestand, naam); // a refusal shows as a failed open of the new name
    }
    m_stamboom = std::make_unique<ClsDatabase>(naam, 1);
    // actieveDatabase is a plain pointer that owns nothing; m_stamboom owns the object. The two
    // must change together, and the pointer is set before openStamboom runs on the new database.
    actieveDatabase.store(m_stamboom.get());
    nsRecenteBestanden::voegToe(ps::Path::FileHistory, naam);
    // The window stays disabled after this method. naHetOpenen enables it on success and
    // openStamboom restores it on failure.
    setEnabled(false);
    bool open = false;
    try {
        open = m_stamboom->openStamboom(metVragen);
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
    }
    if (!open) {
        // The shared pointer is emptied first, so that it does not point at a destroyed object
        // after the reset.
        actieveDatabase.store(nullptr);
        m_stamboom.reset();
    }
    nsEigenschappen::bladwijzersGewijzigd = false;
    return naam;
}

// Needs an open tree in m_stamboom. The display and the tabs are set up before the first person is
// shown, and the window is enabled only after that; the remembered windows come later, when there
// is a person or an empty list to show.
void TFrmPersoon::naHetOpenen(const QString &naam) {
    ClsDatabase &db = *m_stamboom;
    db.kopregel().zetProgrammaversie(ClsVersie::vanProgramma().alsGetal());
    nsRecenteBestanden::zetRecentDirect(naam);
    setWindowTitle(u'[' + ps::profielnaam() + QStringLiteral("] ") + naam);
    toonPersoonweergave(true);
    zoekcriterium = nsStamboomZoeken::beginCriterium();
    m_verdwenenGemeld = false;
    bladwijzerstrook->bouwTabs();
    if (m_weergave)
        m_weergave->werkIndelingBij();
    if (const quint32 eerste = nsStamboomOpenen::eerstePersoon(db))
        gaNaarPersoon(eerste, 1, true);
    else {
        // An empty tree: its list of none (the move to a person fills it otherwise), and no person
        // panels.
        vernieuwPersonenlijsten(false);
        if (m_weergave)
            m_weergave->werkMenuStatusBij();
    }
    // Enabled before the warning below, which thus appears over a usable window.
    setEnabled(true);
    nsKwendel::bezigMetVullen = false;
    if (!db.controleerBestandsgroottes())
        toonInformatie(vertaalAlsString(QStringLiteral("Dit bestand is de vorige keer niet goed opgeslagen")) +
                       QStringLiteral(". ") +
                       vertaalAlsString(QStringLiteral("U wordt dringend geadviseerd een recente veiligheidskopie terug te zetten")) +
                       u'.');
    stelOnlineDienstenIn();
    heropenVensters();
    herberekenReferentiepersoon();
    startAdviesrunNaTekening();
}

// Returns 2 when the caller may go on, also when no tree was open, and 0 when the user cancelled
// and the tree is still open.
qint32 TFrmPersoon::vraagOpslaanEnSluit(bool metAnnuleren) {
    if (!m_stamboom || !m_stamboom->isOpen)
        return 2;
    if (vraagOpslaanBijSluiten(metAnnuleren) == 0)
        return 0;
    sluitStamboom(false);
    return 2;
}

void TFrmPersoon::PupBestandenlijstPopup() {
    // actions() returns a copy of the list, so removing and deleting items inside the loop does
    // not disturb it. The popup is rebuilt each time because the files and the open tree may have
    // changed.
    for (QAction *a : m_pupBestandenlijst->actions()) {
        m_pupBestandenlijst->removeAction(a);
        delete a;
    }
    // The list logic gets its questions about files as functions: whether the file exists, whether
    // it is open elsewhere, and whether it is open at all.
    const nsRecenteBestanden::Bestandstoestand toestand{
        [](const QString &pad) { return QFileInfo(pad).isFile(); },
        [this](const QString &pad) { return nsBestand::isStamboomEldersGeopend(m_stamboom.get(), pad); },
        [](const QString &pad) { return nsBestand::isStamboomGeopend(pad); }};
    const bool open = m_stamboom && m_stamboom->isOpen;
    for (const auto &item : nsRecenteBestanden::popupItems(ps::Path::FileHistory, open, toestand)) {
        auto *a = new QAction(item.bijschrift, m_pupBestandenlijst);
        // The tag is the item's index in FileHistory, which menuBestandenlijstKlik uses to find
        // the path; the caption serves for display only.
        a->setProperty("Tag", item.index);
        a->setEnabled(item.ingeschakeld);
        connect(a, &QAction::triggered, this, [this, a] { menuBestandenlijstKlik(a); });
        m_pupBestandenlijst->addAction(a);
    }
}

void TFrmPersoon::menuBestandenlijstKlik(QAction *item) {
    if (!item)
        return;
    const qint32 index = item->property("Tag").toInt();
    // Guards against a tag that does not fit the history as it is now. A missing property reads as
    // 0 and would pick the first file.
    if (index < 0 || index >= qint32(ps::Path::FileHistory.size()))
        return;
    bewaarVeld(focusWidget());
    openStamboom(ps::Path::FileHistory[size_t(index)], true);
}

void TFrmPersoon::heropenVensters() {
    if (!m_stamboom || !m_stamboom->isOpen)
        return;
    // An index outside the pages (a settings file of another version) keeps the first page.
    const qint32 tab = ps::MainScreen::TabCurrent;
    // A page that exists but is hidden falls back to the first page too. With four pages, a stored
    // 4 or -1 gives 0.
    PageMain->setCurrentIndex(tab >= 0 && tab < PageMain->count() && PageMain->isTabVisible(tab) ? tab : 0);
    // Every remembered tool window comes back, in the order of the remembered kinds, through the
    // command that opens it.
    const auto groepen = [this] {
        if (auto *actie = findChild<QAction *>(QStringLiteral("ActVensterGroep")))
            actie->trigger();
    };
    // Links each kind to its command. The order here has no effect, since the loop below follows
    // the remembered kinds; a kind that is not in this table opens nothing.
    const std::pair<eVenstersoort, std::function<void()>> commandos[] = {
        {eVenstersoort::Personenlijst, [this] { MenuVensterPersonenlijstClick(); }},
        {eVenstersoort::Kalender, [this] { Kalender1Click(); }},
        {eVenstersoort::Rapporten, [this] { Rapporten1Click(); }},
        {eVenstersoort::Groep, groepen},
        {eVenstersoort::Materiaal, [this] { MitMateriaalClick(); }},
        {eVenstersoort::Aantekening, [this] { MenuExtraNotitiesClick(); }},
        {eVenstersoort::Onderhoud, [this] { OnderhoudTekstClick(-1); }},
        {eVenstersoort::Verwantschap, [this] { MitVerwantschapClick(); }},
    };
    for (qint32 soort : nsOpenVenstersOnthouden::soorten())
        for (const auto &[kind, open] : commandos)
            if (qint32(kind) == soort && *nsOpenVenstersOnthouden::zichtbaarVlag(soort))
                open();
}

void TFrmPersoon::Kalender1Click() {
    constexpr qint32 soort = qint32(eVenstersoort::Kalender);
    // One calendar is kept per registration: a window found under this kind is shown again, and a
    // new one is made and registered only when none is found.
    auto *venster = qobject_cast<QWidget *>(nsKwendel::openVensters.zoek(soort));
    if (!venster) {
        venster = new TFrmKalender(this);
        nsKwendel::openVensters.registreer(soort, venster);
    }
    venster->show();
}
