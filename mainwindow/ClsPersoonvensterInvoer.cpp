// The road of an edit in the person display: entering a field remembers its value, leaving it for
// another control of the window stores a change, reloads the current person and rebuilds; the
// yes/no controls, choice items and the colour button store when clicked.
#include "mainwindow/ClsPersoonvenster.h"

#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/core/nsVeldsoort.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/Kleurfuncties.h"
#include "foundation/ui/nsKleurkiezer.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/AlleenLezenModus.h"

#include <QAbstractButton>
#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabWidget>


// Carries an edit in the person window from focus to storage. The event filter sends FocusIn to
// VeldEnter, which puts the field's starting value in m_venster.onthoudenVeld, and FocusOut to
// VeldExit, which calls bewaarVeld and, when that returns true, lets naOpslag reload
// huidigPersoonModel and rebuild the window. A change of sex goes through the same enter and exit
// pair, with the label's text changed in between. The handlers for flags and colour write to
// veldModel first, then store the field that still has focus, and only then call naOpslag, so that
// the rebuild does not run over pending text.
void ClsPersoonvenster::zetNavigatieSneltoetsen(bool aan) {
    const struct {
        const char *naam;
        QKeyCombination toets;
    } items[] = {{"MenuVensterGanaarVorige", Qt::CTRL | Qt::Key_Left},
                 {"MenuVensterGanaarReferentie", Qt::CTRL | Qt::Key_Home},
                 {"MenuVensterGanaarVolgende", Qt::CTRL | Qt::Key_Right},
                 {"ToonVorigGekoppeldBestand", QKeyCombination(Qt::Key_Left)},
                 {"ToonVolgendGekoppeldBestand", QKeyCombination(Qt::Key_Right)}};
    // Switching off gives the action an empty key sequence, so the menu item itself can still be
    // clicked. A name without an action is passed over.
    for (const auto &i : items)
        if (auto *a = object<QAction>(i.naam))
            a->setShortcut(aan ? QKeySequence(i.toets) : QKeySequence());
}

// The kind decides which slot is filled: text kinds fill tekst, choice and tick kinds fill getal
// (a combo box on its third item gives 2, a ticked box 1). A control with a null kind leaves naam,
// tekst and getal alone, so they still describe the field entered before it.
void ClsPersoonvenster::VeldEnter(QObject *besturing) {
    using namespace nsVeldsoort;
    const QChar soort = van(besturing);
    ClsOnthoudenVeld &o = m_venster.onthoudenVeld;
    const bool tekstveld = soort == Edit || soort == Memo;
    if (besturing && !soort.isNull()) {
        o.naam = besturing->objectName();
        if (soort == Memo)
            o.tekst = besturing->property("plainText").toString();
        else if (soort == Edit || soort == Label)
            o.tekst = besturing->property("text").toString();
        else if (soort == ComboBox || soort == AdvComboBox)
            o.getal = besturing->property("currentIndex").toInt();
        else if (soort == CheckBox || soort == RadioButton || soort == OfficeCheckBox)
            o.getal = besturing->property("checked").toBool() ? 1 : 0;
        else if (soort == MenuItem)
            o.getal = 0;
    }
    // Stands outside the kind test, so entering a control of no known kind clears this flag as
    // well.
    if (besturing)
        o.nietsTeBewaren = false;
    if (tekstveld)
        o.tekstveldBetreden = true;
    if (besturing && nsInstellingen::PreferencesScreenMain::AutomaticTab) {
        QString naam = besturing->objectName();
        // One trailing 2 is dropped so that a second control for a tag finds the same tab:
        // _BIRTDATE2 becomes _BIRTDATE and is found in geboorte.
        if (naam.endsWith(u'2'))
            naam.chop(1);
        static const QStringList persoon = {"_CODE", "_SEX", "_SURN", "_NAMEPREF", "_NAMEFIRS", "_NAMENICK"};
        static const QStringList geboorte = {"_BIRTDATE", "_BIRTPLAC", "_BAPTDATE", "_BAPTPLAC"};
        static const QStringList overlijden = {"_DEATDATE", "_DEATPLAC", "_BURIDATE", "_BURIPLAC"};
        namespace ms = nsProgrammaSettings::MainScreen;
        // The three lists share no name, so the order of these tests is free; a name in none of
        // them leaves the current tab as it is.
        if (persoon.contains(naam)) {
            m_venster.PageMain->setCurrentIndex(0);
        } else if (geboorte.contains(naam)) {
            m_venster.PageMain->setCurrentIndex(1);
            ms::TabCurrent = 1;
        } else if (overlijden.contains(naam)) {
            m_venster.PageMain->setCurrentIndex(3);
            ms::TabCurrent = 3;
        }
    }
    // An Edit or Memo needs Left, Right and their Ctrl forms to move its own cursor, so the
    // window's shortcuts on those keys are off while one is entered.
    zetNavigatieSneltoetsen(!tekstveld);
}

void ClsPersoonvenster::werkMateriaalActieBij() {
    ClsDatabase *db = m_venster.stamboom();
    // Enabled by either of two things: a media folder in the settings, or an open database with at
    // least one item in its list. The null and isOpen tests come before the list is read.
    if (auto *media = object<QAction>("ActVensterMateriaal"))
        media->setEnabled(!nsEigenschappen::materiaalmap.isEmpty() ||
                          (db && db->isOpen && db->materiaallijst.aantal() > 0));
}

// Follows a successful store. The model is loaded before the window is built, so the build works
// from the new data; without a current person only the media action is brought up to date.
void ClsPersoonvenster::naOpslag(bool herbereken, qint32 wachtrijCode) {
    werkMateriaalActieBij();
    if (!huidigPersoonModel)
        return;
    huidigPersoonModel->laad(herbereken);
    bouwVensterOp(herbereken, wachtrijCode, true);
}

void ClsPersoonvenster::VeldExit(QObject *besturing) {
    // The edit commands go grey on each exit, before it is known whether anything will be stored.
    for (const char *naam : {"MenuBewerkenOngedaanMaken", "MenuBewerkenKnip", "MenuBewerkenKopie",
                             "MenuBewerkenVerwijder", "MenuBewerkenPlak", "MenuBewerkenAllesSelecteren"})
        if (auto *a = object<QAction>(naam))
            a->setEnabled(false);
    // bewaarVeld reports through these two. The first becomes the recalculation argument of reload
    // and build, the second picks queue code 3 instead of 0; a store that sets neither ends in
    // naOpslag(false, 0).
    bool datumOfVorm = false, lijst = false;
    if (!m_venster.bewaarVeld(besturing, &datumOfVorm, &lijst))
        return;
    naOpslag(datumOfVorm, lijst ? 3 : 0);
}

// Steps the label on: Man to Vrouw, Vrouw to M/V, and M/V or any other text, empty too, to Man.
void ClsPersoonvenster::SEXClick() {
    QObject *geslacht = m_venster.findChild<QLabel *>(QStringLiteral("_SEX"));
    // The field in focus is stored first, because VeldEnter on the label overwrites onthoudenVeld
    // and with it that field's starting value.
    m_venster.bewaarVeld(m_venster.focusWidget());
    VeldEnter(geslacht);
    // The label holds translated words, so the comparison is with the translations.
    const QString man = vertaalAlsString(QStringLiteral("Man"));
    const QString vrouw = vertaalAlsString(QStringLiteral("Vrouw"));
    const QString tekst = geslacht->property("text").toString();
    geslacht->setProperty("text", tekst == man     ? vrouw
                                  : tekst == vrouw ? vertaalAlsString(QStringLiteral("M/V"))
                                                   : man);
    VeldExit(geslacht);
}

void ClsPersoonvenster::MALEClick(QAction *item) {
    QObject *geslacht = m_venster.findChild<QLabel *>(QStringLiteral("_SEX"));
    VeldEnter(geslacht);
    static const char *teksten[] = {"Vrouw", "Man", "M/V"};
    const int tag = item->property(nsVeldsoort::tag).toInt();
    // Tag 0 gives Vrouw, 1 Man and 2 M/V; another number leaves the text unchanged, and the exit
    // below still runs.
    if (tag >= 0 && tag <= 2)
        geslacht->setProperty("text", vertaalAlsString(QString::fromLatin1(teksten[tag])));
    VeldExit(geslacht);
}

// Stores a yes/no control. The model gets the state after the click, and the box then shows what
// zetEigenschap returns, so the model has the last word.
void ClsPersoonvenster::CheckClick(QObject *besturing) {
    if (nsKwendel::bezigMetVullen || !huidigPersoonModel)
        return;
    const QString tag = besturing->objectName();
    {
        // Setting the tick from code would send the control's signals again as if it were clicked;
        // they stay silent until this inner block ends.
        const QSignalBlocker stil(besturing);
        // Read-only mode stores nothing: the box shows the model's state again.
        const bool staat = alleenLezenModus || !m_venster.veldModel()
                               ? huidigPersoonModel->eigenschap(0, tag, 0)
                               : m_venster.veldModel()->zetEigenschap(tag, besturing->property("checked").toBool());
        besturing->setProperty("checked", staat);
    }
    if (alleenLezenModus)
        return;
    m_venster.bewaarVeld(m_venster.focusWidget());
    naOpslag(false, 1);
}

// Stores the flag behind a menu item. Unlike CheckClick it passes the state from before the click:
// an item that was off now reads as ticked, so vorige is false, and the returned state becomes the
// tick.
void ClsPersoonvenster::MenuClick(QAction *item) {
    // The header popups also hold commands of their own; only field items store a flag.
    if (nsKwendel::bezigMetVullen || !huidigPersoonModel || nsVeldsoort::van(item) != nsVeldsoort::MenuItem)
        return;
    // Qt has ticked the item already; the model takes the state from before the click.
    const bool vorige = !item->isChecked();
    {
        const QSignalBlocker stil(item);
        const bool staat = alleenLezenModus || !m_venster.veldModel()
                               ? huidigPersoonModel->eigenschap(0, item->objectName(), 0)
                               : m_venster.veldModel()->zetEigenschap(item->objectName(), vorige);
        item->setChecked(staat);
    }
    if (alleenLezenModus)
        return;
    m_venster.bewaarVeld(m_venster.focusWidget());
    naOpslag(false, 1);
}

// With shift the colour flag is cleared without a question; otherwise the chooser opens on the
// person's present colour and writes the choice into kleur.
void ClsPersoonvenster::ButKleurClick(bool shift) {
    if (!huidigPersoonModel || alleenLezenModus || !m_venster.veldModel())
        return;
    const QString kleurtag = QStringLiteral("_PERSCOLO");
    if (shift) {
        m_venster.veldModel()->zetEigenschap(kleurtag, 0);
    } else {
        qint32 kleur = huidigPersoonModel->persoon.record.kleur;
        zetEigenKleuren(nullptr);
        // A cancelled choice returns here, before the own colours are kept and before the record
        // or the flag is touched.
        if (!nsKleurkiezer::kiesKleur(&m_venster, kleur))
            return;
        bewaarEigenKleuren(nullptr);
        // The record gets the colour before the flag is set, so the model already finds the new
        // value when it handles the tag.
        huidigPersoonModel->persoon.record.kleur = kleur;
        m_venster.veldModel()->zetEigenschap(kleurtag, 1);
    }
    m_venster.bewaarVeld(m_venster.focusWidget());
    naOpslag(false, 1);
}

// Sorts by object first: the window, a grid's viewport, a grid, then the fields. True, which stops
// the event, comes only from the sex label's context menu or from gridToets.
bool ClsPersoonvenster::eventFilter(QObject *object, QEvent *gebeurtenis) {
    const QEvent::Type soort = gebeurtenis->type();
    if (object == &m_venster) {
        if (soort == QEvent::WindowActivate) {
            m_venster.onthoudenVeld.nietsTeBewaren = false;
            werkMenuStatusBij();
        } else if (soort == QEvent::WindowDeactivate) {
            // Needed because the FocusOut of a window change is passed over further down. Only the
            // store is done here, without naOpslag, so no rebuild follows.
            m_venster.bewaarVeld(m_venster.focusWidget());
            zetNavigatieSneltoetsen(false);
        }
        return false;
    }
    if (auto *g = qobject_cast<ClsHtmlGrid *>(object->parent()); g && g->viewport() == object) {
        // A grid laid out again (its panel shown, a splitter moved) keeps its columns filling it.
        if (soort == QEvent::Resize) {
            const auto *grootte = static_cast<QResizeEvent *>(gebeurtenis);
            // A change of height alone, say 400x200 to 400x300, leaves the columns as they are.
            if (grootte->size().width() != grootte->oldSize().width())
                schikKolommen(g);
        } else if (soort == QEvent::MouseButtonPress && g->objectName() == u"GrdPartner") {
            partnerGridIngedrukt(); // the press reaches the grid's viewport
        }
        return false;
    }
    if (nsVeldsoort::van(object) == nsVeldsoort::StringGrid) {
        // The cast is unchecked and rests on van giving StringGrid to ClsHtmlGrid objects only.
        auto *g = static_cast<ClsHtmlGrid *>(object);
        if (soort == QEvent::KeyPress)
            return gridToets(g, static_cast<QKeyEvent *>(gebeurtenis));
        return false;
    }
    if (soort == QEvent::FocusIn) {
        VeldEnter(object);
    } else if (soort == QEvent::FocusOut) {
        // A popup menu or another window takes the focus only for a while: the field stays entered.
        const Qt::FocusReason reden = static_cast<QFocusEvent *>(gebeurtenis)->reason();
        if (reden != Qt::PopupFocusReason && reden != Qt::ActiveWindowFocusReason)
            VeldExit(object);
    } else if (soort == QEvent::MouseButtonRelease && object->objectName() == u"_SEX") {
        if (static_cast<QMouseEvent *>(gebeurtenis)->button() == Qt::LeftButton)
            SEXClick();
    } else if (soort == QEvent::ContextMenu && object->objectName() == u"_SEX") {
        if (QMenu *menu = m_venster.findChild<QMenu *>(QStringLiteral("pupGeslacht")))
            menu->popup(QCursor::pos());
        // Also true when the popup is not found, so the label's own context menu handling never
        // runs.
        return true;
    }
    return false;
}
