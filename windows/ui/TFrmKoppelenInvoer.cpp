// The relation dialog's entry: typing with completion, the list search, taking a person from the
// list, clearing the entries, the check and adding on "OK", and reading the result back.
#include "windows/ui/TFrmKoppelen.h"

#include "database/ui/nsAutomatischAanvullen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/Kleurfuncties.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/ui/IKoppelPersonenlijst.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

// Takes the entries as they stand on screen, with no check or conversion; zoekInLijst and
// leesInvoer each call it anew, so both work on the current text, completions included.
nsKoppelRegels::ClsKoppelInvoer TFrmKoppelen::invoer() const {
    nsKoppelRegels::ClsKoppelInvoer uit;
    uit.code = EdtCode->text();
    uit.naam = EdtNaam->text();
    uit.tussenvoegsel = EdtTussenvoegsel->text();
    uit.voornaam = EdtVoornaam->text();
    uit.roepnaam = EdtRoepnaam->text();
    uit.geborenDatum = EdtGeborenDatum->text();
    uit.geborenPlaats = EdtGeborenPlaats->text();
    uit.doopDatum = EdtDoopDatum->text();
    uit.doopPlaats = EdtDoopPlaats->text();
    uit.overlijdenDatum = EdtOverlijdenDatum->text();
    uit.overlijdenPlaats = EdtOverlijdenPlaats->text();
    uit.begravenDatum = EdtBegravenDatum->text();
    uit.begravenPlaats = EdtBegravenPlaats->text();
    // The sex is coded 0 for Vrouw, 1 for Man and 2 for M/V; -1 means that no button is checked.
    uit.geslacht = RadGeslachtVrouw->isChecked() ? 0 : RadGeslachtMan->isChecked() ? 1 : RadGeslachtMV->isChecked() ? 2 : -1;
    uit.ovl = ChkOvl->isChecked();
    uit.levenloos = ChkLevenloos->isChecked();
    return uit;
}

// Handles Ctrl+G before the watched control gets it, and runs completion and the list search once
// a key or mouse button is released, when the edit already holds its new text.
bool TFrmKoppelen::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (gebeurtenis->type() == QEvent::KeyPress) {
        auto *toets = static_cast<QKeyEvent *>(gebeurtenis);
        if (toets->key() == Qt::Key_G && toets->modifiers() == Qt::ControlModifier) {
            // Returning true ends the key press here, so the control that has the focus does not
            // receive it.
            FormKeyDown(toets);
            return true;
        }
    }
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (edit && gebeurtenis->type() == QEvent::KeyRelease)
        EdtCodeKeyUp(edit, static_cast<QKeyEvent *>(gebeurtenis)->key());
    else if (edit && gebeurtenis->type() == QEvent::MouseButtonRelease)
        EdtCodeKeyUp(edit, 0);
    // Releases are passed on after the completion, so the edit still does its own handling of
    // them.
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

// The modifiers must be exactly Ctrl: Ctrl+Shift+G does nothing here.
void TFrmKoppelen::FormKeyDown(QKeyEvent *gebeurtenis) {
    if (gebeurtenis->key() != Qt::Key_G || gebeurtenis->modifiers() != Qt::ControlModifier)
        return;
    // Ctrl+G cycles the sex: Man, Vrouw, M/V, and Man again from anything else.
    QRadioButton *volgende = RadGeslachtMan->isChecked()     ? RadGeslachtVrouw
                             : RadGeslachtVrouw->isChecked() ? RadGeslachtMV
                                                             : RadGeslachtMan;
    volgende->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to clear the other
    // buttons and search again.
    geslachtGeklikt(volgende);
    gebeurtenis->accept();
}

// A mouse release arrives with key 0, which is no deleting key, so a click in a field completes it
// too.
void TFrmKoppelen::EdtCodeKeyUp(QLineEdit *edit, int toets) {
    // Deleting keys (and End) leave the text as the user made it: no completion.
    const bool wissen = toets == Qt::Key_Backspace || toets == Qt::Key_Clear || toets == Qt::Key_End ||
                        toets == Qt::Key_Delete;
    if (!wissen && !nsProgrammaSettings::Main::NotAutoComplete)
        vulAanVolgensTag(edit);
    // Searches after every key, deleting ones included, and after the completion, so that the
    // probe contains the completed text.
    zoekInLijst();
}

// The edit's "Tag" property selects the table of text records to complete from; without a database
// or a table for that tag the text stays as typed.
void TFrmKoppelen::vulAanVolgensTag(QLineEdit *edit) {
    ClsDatabase *db = actieveDatabase.load();
    if (ClsBestandMetTekstrecords *tabel = db ? nsKoppelRegels::tabelVanTag(*db, edit->property("Tag").toInt()) : nullptr)
        nsAutomatischAanvullen::vulEditAan(*tabel, edit);
}

void TFrmKoppelen::zoekInLijst() {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The probe lives only in this call, so the list gets a pointer that is valid just until
    // vernieuwLijst returns.
    const ClsPersoon probe = nsKoppelRegels::zoekpersoon(*db, invoer());
    if (m_lijst)
        m_lijst->vernieuwLijst(&probe);
    // Override cursors stack in Qt, so each set needs this restore; the early return above comes
    // before the set and keeps the two paired.
    QApplication::restoreOverrideCursor();
}

// Makes the given button the only checked one. While bezigMetVullen is set the search is skipped,
// so filling the fields from code does not start one.
void TFrmKoppelen::geslachtGeklikt(QRadioButton *knop) {
    for (QRadioButton *r : {RadGeslachtMan, RadGeslachtVrouw, RadGeslachtMV})
        if (r != knop)
            r->setChecked(false);
    knop->setChecked(true);
    if (!nsKwendel::bezigMetVullen)
        zoekInLijst();
}

void TFrmKoppelen::CmbSoortChange(int index) {
    if (nsKwendel::bezigMetVullen)
        return;
    // Only roles 2 and 3 search again after another choice; for other roles just the stored soort
    // changes.
    koppeling.soort = nsKoppelRegels::soortVanKeuze(koppeling.rol, index, koppeling.soort);
    if (koppeling.rol == 2 || koppeling.rol == 3)
        zoekInLijst();
}

void TFrmKoppelen::ButKiesUItLijstClick() {
    ClsDatabase *db = actieveDatabase.load();
    if (koppeling.alleenToevoegen != 0 || !m_lijst || !db)
        return;
    ClsPersoon kopie = db->geefPersoon(m_lijst->persoonInHuidigeRij());
    // Record id 0 means that the current row gave no person; the dialog then stays as it was.
    if (kopie.recordId() == 0)
        return;
    db->magPubliceren(kopie, true);
    koppeling.persoon = kopie;
    koppeling.overleden = kopie.record.isOverleden() ? 1 : 0;
    koppeling.levenloos = kopie.record.isLevenloosGeboren() ? 1 : 0;
    stelIn(koppeling);
    // With mode 0 leesInvoer no longer reads the edits and OKBtnClick adds nothing, so the chosen
    // person is handed back as copied from the database.
    invoerModus = 0;
    zetInvoerActief(false);
}

void TFrmKoppelen::ButWisInvoerClick() {
    // Only the person is replaced, which also drops the id of one taken from the list; rol and
    // soort in the bundle stay. The sex, surname and prefix remembered when the dialog was shown
    // are put back.
    koppeling.persoon = ClsPersoon();
    koppeling.persoon.record.geslacht = m_standaardGeslacht;
    koppeling.persoon.record.achternaam = m_standaardAchternaam;
    koppeling.persoon.record.tussenvoegsel = m_standaardTussenvoegsel;
    stelIn(koppeling);
    zetInvoerActief(true);
    zoekInLijst();
    invoerModus = 1;
}

void TFrmKoppelen::zetInvoerActief(bool actief) {
    for (QWidget *w : std::initializer_list<QWidget *>{RadGeslachtMan, RadGeslachtVrouw, RadGeslachtMV, ChkOvl, ChkLevenloos})
        w->setEnabled(actief);
    const QColor kleur = alsKleur(nsInstellingen::PreferencesScreen::ColorPrimary);
    for (QLineEdit *edit : m_edits) {
        edit->setEnabled(actief);
        QPalette kleuren = edit->palette();
        // Setting a role without a colour group covers the disabled state as well, so the edits
        // keep the same background when they are switched off.
        kleuren.setColor(QPalette::Base, kleur);
        edit->setPalette(kleuren);
    }
}

// Reading comes first because it fills koppeling.persoon, which is the object that is added. A
// failed check or addition sets the modal result back to Geen.
void TFrmKoppelen::OKBtnClick() {
    ClsPersoonNieuw gelezen;
    // A failed addition must not leave the bundle with an id that belongs to no stored person.
    const quint32 idVooraf = koppeling.persoon.recordId();
    if (!leesInvoer(gelezen)) {
        setModalResult(nsModaal::Geen);
        return;
    }
    // A person taken from the list is already stored, so nothing is added and the modal result is
    // left alone.
    if (invoerModus != 1)
        return;
    ClsDatabase *db = actieveDatabase.load();
    if (!db || db->voegPersoonToe(koppeling.persoon) == 0) {
        // The add operation showed its own error; the entries stay for another try.
        koppeling.persoon.record.id = idVooraf;
        setModalResult(nsModaal::Geen);
    }
}

// In mode 1 the entries are checked and read into the dialog's own bundle; in mode 0 that bundle
// already holds the person. On failure uit is left untouched, though koppeling.soort has been
// updated by then.
bool TFrmKoppelen::leesInvoer(ClsPersoonNieuw &uit) {
    koppeling.soort = nsKoppelRegels::soortVanKeuze(koppeling.rol, CmbSoort->currentIndex(), 0);
    if (invoerModus == 1) {
        ClsDatabase *db = actieveDatabase.load();
        const nsKoppelRegels::ClsKoppelInvoer tekst = invoer();
        // A missing database gives the same message as incomplete entries.
        if (!db || !nsKoppelRegels::isVolledig(tekst)) {
            toonFout(QString::fromUtf8(nsKoppelRegels::controleMelding));
            return false;
        }
        nsKoppelRegels::leesPersoon(*db, tekst, koppeling.persoon);
    }
    uit = koppeling;
    return true;
}
