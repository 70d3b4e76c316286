// The media window's details of the shown file: picture, name, publish flag and description, the
// refresh, clicks on the picture and the edit actions.
#include "windows/ui/TFrmMateriaal.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/Vragen.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsKeuzelijstCel.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsVoorkeurenScherm.h"
#include "foundation/ui/Kleurfuncties.h"
#include "windows/ui/TCmpMateriaallijst.h"
#include "windows/ui/TCmpNietGekoppeldMateriaallijst.h"
#include "windows/ui/TFrmViewerFoto.h"
#include "windows/ui/nsMateriaalAfbeelding.h"
#include "windows/nsMateriaallijst.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace M = nsMateriaalvenster;

namespace {
// Gives the active database only while it is open. One that is set but not open counts as none, so
// callers need a single null test. Each call reads the pointer anew, so a method keeps the result
// in a local for all its steps.
ClsDatabase *stamboom() {
    ClsDatabase *db = actieveDatabase.load();
    return db && db->isOpen ? db : nullptr;
}
} // namespace

// The order matters: toonMateriaalgegevens fills the member materiaal, and the two steps after it
// take the list position and the persons from that member, not from the id.
void TFrmMateriaal::toonMateriaal(quint32 id) {
    toonMateriaalgegevens(id);
    selecteerInLijst();
    vulGekoppeldePersonen();
    QPalette kleuren = Omschrijving->palette();
    kleuren.setColor(QPalette::Base, alsKleur(nsInstellingen::PreferencesScreen::ColorSecondary));
    Omschrijving->setPalette(kleuren);
}

void TFrmMateriaal::wisAfbeelding() {
    LblFotonaam->setText(QStringLiteral(" "));
    nsMateriaalAfbeelding::wis(Foto);
}

// A path number of 0 means the record has no path. Without an open database the answer is empty
// too, so callers test for an empty text only.
QString TFrmMateriaal::opgeslagenPad() const {
    ClsDatabase *db = stamboom();
    return db && materiaal.pad != 0 ? db->materiaalteksten.geefTekst(materiaal.pad) : QString();
}

QString TFrmMateriaal::volledigPad() const {
    const QString opgeslagen = opgeslagenPad();
    return opgeslagen.isEmpty() ? QString() : nsMateriaalPad::opSchijf(opgeslagen);
}

// Copies the record into materiaal and fills the controls from that copy. An unknown id or a
// missing database leaves a record made with id 0, so an earlier file's data cannot stay behind as
// the shown one.
void TFrmMateriaal::toonMateriaalgegevens(quint32 id) {
    nsMateriaalAfbeelding::wis(Foto);
    ClsDatabase *db = stamboom();
    const ClsMateriaalRecord *gevonden = nullptr;
    if (db) {
        // The lock covers both the lookup and the copy, because the found pointer points into the
        // shared list. After this block only the copy is used.
        std::lock_guard slot(db->materiaallijst.vergrendeling());
        gevonden = db->materiaallijst.zoekOpId(id);
        materiaal = gevonden ? *gevonden : ClsMateriaalRecord{0};
    } else {
        materiaal = ClsMateriaalRecord{0};
    }
    const QString pad = db && materiaal.pad != 0 ? db->materiaalteksten.geefTekst(materiaal.pad) : QString();
    LblFotonaam->setText(pad);
    nsMateriaalAfbeelding::toon(Foto, pad.isEmpty() ? QString() : nsMateriaalPad::opSchijf(pad));
    Foto->setProperty("grootte", Foto->size());
    Omschrijving->setPlainText(db ? M::omschrijving(*db, materiaal) : QString());
    const qint32 status = db ? M::publicatiestatus(*db, materiaal) : 0;
    // The third state is allowed only for status 1, so that a click in the other cases goes
    // straight between on and off. Status 2 gives a ticked box, and any other value an empty one.
    _MATPRIV->setTristate(status == 1);
    _MATPRIV->setCheckState(status == 1 ? Qt::PartiallyChecked : status == 2 ? Qt::Checked : Qt::Unchecked);
}

// Turns the 0-based position into a list row, where files start at row 1. Position 5 selects row
// 6, for which the list needs at least 7 rows, and puts row 2 at the top so that some rows above
// it stay in view. Position 0 selects row 1, and max keeps the top row at 1 instead of -3.
void TFrmMateriaal::selecteerInLijst() {
    ClsDatabase *db = stamboom();
    if (!db)
        return;
    // With fewer than 3 rows there is at most one file row, so no other row can hold a selection
    // that must go.
    if (lijstGekoppeld->aantalRijen() >= 3)
        lijstGekoppeld->wisSelectie();
    // A negative position means the record is not in the list. The old selection is gone by then,
    // so no row stays marked for a file that is not shown.
    const qint32 p = nsMateriaallijst::positieInLijst(*db, materiaal);
    if (p < 0 || p + 1 >= lijstGekoppeld->aantalRijen())
        return;
    lijstGekoppeld->zetGeselecteerd(p + 1, true);
    lijstGekoppeld->zetBovensteRij(std::max(p - 3, 1));
}

void TFrmMateriaal::toonOpnieuw() {
    // The name is copied before the details are shown again, because bestanden refers to the
    // list's own data. Row 3 gives bestanden[2]. A row outside the files gives an empty name,
    // which clears the preview.
    const QStringList &bestanden = lijstNietGekoppeld->bestanden();
    const int rij = lijstNietGekoppeld->huidigeRij();
    const QString naam = rij >= 1 && rij <= bestanden.size() ? bestanden[rij - 1] : QString();
    toonMateriaal(materiaal.id);
    toonVoorbeeld(naam);
}

void TFrmMateriaal::ververs() {
    if (!isVisible())
        return;
    // The rows must be refilled first, since toonOpnieuw selects the shown record by its row in
    // this list.
    lijstGekoppeld->vernieuwLijst();
    toonOpnieuw();
}

void TFrmMateriaal::wisDetails() {
    lijstGekoppeld->bewaarKolombreedtes();
    // Nothing is shown any more, so nothing can be stored for it.
    materiaal = ClsMateriaalRecord{0};
    wisAfbeelding();
    gekoppeldePersonen.clear();
    // The drop-down belongs to a row that is about to disappear, so it closes before the grid
    // shrinks. One row remains, and it shows no text because gekoppeldePersonen is empty.
    GrdPersonenKeuze->sluit();
    GrdPersonen->zetAfmetingen(3, 1);
    GrdPersonen->ververs();
    Omschrijving->clear();
}

// --- Description and publishing

void TFrmMateriaal::OmschrijvingExit() {
    ClsDatabase *db = stamboom();
    if (wordtGesloten || !db)
        return;
    if (M::bewaarOmschrijving(*db, materiaal, Omschrijving->toPlainText(), gekoppeldePersonen) &&
        nsGenealogieHaken::verversHoofdvenster)
        nsGenealogieHaken::verversHoofdvenster(false, 1, false);
}

void TFrmMateriaal::_MATPRIVClick() {
    ClsDatabase *db = stamboom();
    // A partly ticked box counts as on. The third state is then switched off, so the box shows a
    // plain yes or no before the choice is stored for the record and its persons.
    const bool aan = _MATPRIV->checkState() != Qt::Unchecked;
    _MATPRIV->setTristate(false);
    _MATPRIV->setChecked(aan);
    if (!db || materiaal.id == 0)
        return;
    M::zetPubliceren(*db, materiaal, aan, gekoppeldePersonen);
    // Reads the record again, so the box and the list follow what is stored and not merely what
    // was clicked.
    ververs();
    if (nsGenealogieHaken::verversHoofdvenster)
        nsGenealogieHaken::verversHoofdvenster(false, 1, true);
}

// --- The picture

void TFrmMateriaal::FotoClick() {
    ClsDatabase *db = stamboom();
    const bool shift = nsToetsstatus::isShift(), ctrl = nsToetsstatus::isCtrl();
    if (!db || db->materiaallijst.aantal() == 0 || (!shift && !ctrl))
        return;
    const QString pad = volledigPad();
    if (pad.isEmpty())
        return;
    if (shift)
        toonInformatie(pad);
    else
        nsMateriaalPad::openMateriaal(opgeslagenPad());
}

void TFrmMateriaal::FotoDblClick() {
    ClsDatabase *db = stamboom();
    // Clicks with Shift or Ctrl belong to FotoClick, which has handled the first release by now,
    // so the double-click leaves them alone.
    if (!db || db->materiaallijst.aantal() == 0 || nsToetsstatus::isShift() || nsToetsstatus::isCtrl())
        return;
    const QString pad = volledigPad();
    if (pad.isEmpty() || !nsMateriaalPad::isGewoonBestand(pad))
        return;
    // Only kind 0 goes to the built-in picture viewer. Any other kind is handed to openMateriaal.
    if (materiaal.soort != 0) {
        nsMateriaalPad::openMateriaal(opgeslagenPad());
        return;
    }
    auto *viewer = new TFrmViewerFoto(this, pad);
    viewer->setWindowTitle(pad);
    viewer->show();
}

bool TFrmMateriaal::eventFilter(QObject *object, QEvent *gebeurtenis) {
    const QEvent::Type soort = gebeurtenis->type();
    if (object == Foto || object == FotoNietGekoppeld) {
        const bool eigen = object == Foto;
        if (soort == QEvent::MouseButtonDblClick) {
            // The release that ends a double-click is no click of its own.
            object->setProperty("naDubbelklik", true);
            eigen ? FotoDblClick() : FotoNietGekoppeldDblClick();
            return true;
        }
        if (soort == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(gebeurtenis)->button() == Qt::LeftButton) {
            // Qt sends press, release, double-click, release. The first release counts as a click,
            // and the double-click sets the mark that makes the last release only clear it. A
            // label without the property reads as false, so a normal click needs no preparation.
            if (object->property("naDubbelklik").toBool())
                object->setProperty("naDubbelklik", false);
            else
                eigen ? FotoClick() : FotoNietGekoppeldClick();
            return true;
        }
    } else if (object == Omschrijving && soort == QEvent::FocusOut) {
        // The event still goes on to the base class afterwards, so the editor keeps its own
        // handling of the lost focus.
        OmschrijvingExit();
    } else if (object == TabSheetGekoppeldeBestanden && soort == QEvent::Resize) {
        schaalBesturingselementen();
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

// --- Edit actions

namespace {
// The focused text control of the window while it is active, or null.
QWidget *tekstveld(const TFrmMateriaal &venster) {
    QWidget *veld = venster.isActiveWindow() ? venster.focusWidget() : nullptr;
    return qobject_cast<QLineEdit *>(veld) || qobject_cast<QPlainTextEdit *>(veld) || qobject_cast<QTextEdit *>(veld)
               ? veld
               : nullptr;
}
// Calls the command with the control's real type, so one generic lambda serves all three classes.
// A null control matches no cast and nothing happens. With nietBijEnkelregelig set, a single-line
// edit is skipped.
template <typename Opdracht> void opVeld(QWidget *veld, bool nietBijEnkelregelig, Opdracht opdracht) {
    if (auto *e = qobject_cast<QLineEdit *>(veld)) {
        if (!nietBijEnkelregelig)
            opdracht(e);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(veld)) {
        opdracht(m);
    } else if (auto *r = qobject_cast<QTextEdit *>(veld)) {
        opdracht(r);
    }
}
// The two kinds differ without a selection: del() then removes the character after the cursor,
// while removeSelectedText() changes nothing. The cursor in the second form is a copy, but it
// edits the control's own document.
void wisKeuze(QLineEdit *e) { e->del(); }
template <typename Memo> void wisKeuze(Memo *m) { m->textCursor().removeSelectedText(); }
} // namespace

void TFrmMateriaal::BewerkenOngedaanMaken() {
    opVeld(tekstveld(*this), true, [](auto *v) { v->undo(); });
}
void TFrmMateriaal::BewerkenKnip() {
    opVeld(tekstveld(*this), true, [](auto *v) { v->cut(); });
}
void TFrmMateriaal::BewerkenKopieer() {
    opVeld(tekstveld(*this), true, [](auto *v) { v->copy(); });
}
void TFrmMateriaal::BewerkenPlak() {
    opVeld(tekstveld(*this), true, [](auto *v) { v->paste(); });
}
void TFrmMateriaal::BewerkenAllesSelecteren() {
    // This command and the delete below also reach single-line edits, hence false where the four
    // above pass true.
    opVeld(tekstveld(*this), false, [](auto *v) { v->selectAll(); });
}
void TFrmMateriaal::BewerkenVerwijder() {
    opVeld(tekstveld(*this), false, [](auto *v) { wisKeuze(v); });
}
