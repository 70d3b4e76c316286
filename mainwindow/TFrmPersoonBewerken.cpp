// The main window's Edit menu, the automatic completion of its text fields and their key releases.
#include "mainwindow/TFrmPersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ui/nsAutomatischAanvullen.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/nsVensterVertaling.h"
#include "mainwindow/core/nsAanvultabel.h"
#include "mainwindow/core/nsVeldsoort.h"
#include "settings/nsProgrammastatus.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
// Searches all descendants by object name and returns null when none matches.
QAction *zoekActie(const QObject *venster, const char *naam) {
    return venster->findChild<QAction *>(QString::fromLatin1(naam));
}

// Runs the edit command on whichever kind of text control the field is.
template <typename Opdracht> void opTekstveld(QWidget *veld, Opdracht opdracht) {
    // A null field fails all three casts, so without an active field a command does nothing. The
    // command is compiled for all three control types, so it may only call what each of them has.
    if (auto *e = qobject_cast<QLineEdit *>(veld))
        opdracht(e);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(veld))
        opdracht(m);
    else if (auto *r = qobject_cast<QTextEdit *>(veld))
        opdracht(r);
}

// Without a selection, del() removes the character right of the cursor; EditChange enables the
// menu item only when there is a selection.
void wisSelectie(QLineEdit *e) { e->del(); }
// textCursor() returns a copy, but removing text through it edits the document itself. Without a
// selection nothing happens.
template <typename Memo> void wisSelectie(Memo *m) { m->textCursor().removeSelectedText(); }

// The flags start false, so a widget that is none of the three text controls offers nothing to
// edit.
struct Bewerkstand {
    bool ongedaan = false, selectie = false, tekst = false;
};
Bewerkstand standVan(QWidget *veld) {
    Bewerkstand s;
    if (auto *e = qobject_cast<QLineEdit *>(veld))
        s = {e->isUndoAvailable(), e->hasSelectedText(), !e->text().isEmpty()};
    else if (auto *m = qobject_cast<QPlainTextEdit *>(veld))
        s = {m->document()->isUndoAvailable(), m->textCursor().hasSelection(), !m->toPlainText().isEmpty()};
    else if (auto *r = qobject_cast<QTextEdit *>(veld))
        s = {r->document()->isUndoAvailable(), r->textCursor().hasSelection(), !r->toPlainText().isEmpty()};
    return s;
}
} // namespace

// EditChange and mitAutoCompleteClick look these actions up by name; a name changed here must
// change there too.
void TFrmPersoon::bouwBewerkenMenu(QMenu *bewerken) {
    struct Item {
        const char *naam;
        const char *tekst;
        QKeySequence toets;
        void (TFrmPersoon::*handler)();
    };
    const Item items[] = {
        {"MenuBewerkenOngedaanMaken", "Ongedaan maken", QKeySequence(Qt::CTRL | Qt::Key_Z),
         &TFrmPersoon::MenuBewerkenOngedaanMakenClick},
        {"MenuBewerkenKnip", "Knippen", QKeySequence(Qt::CTRL | Qt::Key_X), &TFrmPersoon::MenuBewerkenKnipClick},
        {"MenuBewerkenKopie", "Kopiëren", QKeySequence(Qt::CTRL | Qt::Key_C), &TFrmPersoon::MenuBewerkenKopieClick},
        {"MenuBewerkenPlak", "Plakken", QKeySequence(Qt::CTRL | Qt::Key_V), &TFrmPersoon::MenuBewerkenPlakClick},
        {"MenuBewerkenVerwijder", "Verwijderen", QKeySequence(), &TFrmPersoon::MenuBewerkenVerwijderClick},
        {"MenuBewerkenAllesSelecteren", "Alles selecteren", QKeySequence(Qt::CTRL | Qt::Key_A),
         &TFrmPersoon::MenuBewerkenAllesSelecterenClick},
    };
    for (const Item &i : items) {
        QAction *a = actie(i.naam, QString::fromUtf8(i.tekst), i.handler);
        // The empty sequence of "Verwijderen" leaves that action without a shortcut.
        a->setShortcut(i.toets);
        bewerken->addAction(a);
    }
    bewerken->addSeparator();
    // Shown in the menu "Extra", which is made later.
    QAction *aanvullen = actie("mitAutoComplete", QStringLiteral("Automatisch aanvullen uitzetten"),
                               &TFrmPersoon::mitAutoCompleteClick);
    aanvullen->setShortcut(QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_A));
    // Text and image here belong to completion being on; mitAutoCompleteClick swaps the two
    // together.
    aanvullen->setProperty("ImageIndex", 89);
}

// focusWidget() still names a field while another window is active; the check keeps the edit
// commands from changing it then.
QWidget *TFrmPersoon::actiefVeld() const {
    return isActiveWindow() ? focusWidget() : nullptr;
}

void TFrmPersoon::EditChange() {
    QWidget *veld = focusWidget();
    // During a programmatic fill, or with the focus outside a text field, the menu keeps its last
    // state.
    if (nsKwendel::bezigMetVullen || !veld || !nsVeldsoort::isTekstveld(veld))
        return;
    const Bewerkstand s = standVan(veld);
    const QMimeData *klembord = QApplication::clipboard()->mimeData();
    zoekActie(this, "MenuBewerkenOngedaanMaken")->setEnabled(s.ongedaan);
    for (const char *naam : {"MenuBewerkenKnip", "MenuBewerkenKopie", "MenuBewerkenVerwijder"})
        zoekActie(this, naam)->setEnabled(s.selectie);
    // Pasting depends on the clipboard alone, not on the selection; mimeData() may be null.
    zoekActie(this, "MenuBewerkenPlak")->setEnabled(klembord && klembord->hasText());
    zoekActie(this, "MenuBewerkenAllesSelecteren")->setEnabled(s.tekst);
}

void TFrmPersoon::MenuBewerkenOngedaanMakenClick() {
    opTekstveld(actiefVeld(), [](auto *v) { v->undo(); });
    EditChange();
}
void TFrmPersoon::MenuBewerkenKnipClick() {
    opTekstveld(actiefVeld(), [](auto *v) { v->cut(); });
    // The command itself changes what is possible next. After cutting all of "Jan" the field is
    // empty: cut, copy, delete and select all go off, while undo and paste are on.
    EditChange();
}
void TFrmPersoon::MenuBewerkenKopieClick() {
    opTekstveld(actiefVeld(), [](auto *v) { v->copy(); });
    EditChange();
}
void TFrmPersoon::MenuBewerkenPlakClick() {
    opTekstveld(actiefVeld(), [](auto *v) { v->paste(); });
    EditChange();
}
void TFrmPersoon::MenuBewerkenVerwijderClick() {
    opTekstveld(actiefVeld(), [](auto *v) { wisSelectie(v); });
    EditChange();
}
void TFrmPersoon::MenuBewerkenAllesSelecterenClick() {
    opTekstveld(actiefVeld(), [](auto *v) { v->selectAll(); });
    EditChange();
}

void TFrmPersoon::mitAutoCompleteClick() {
    // The setting is stored negated, so it is flipped first and read back as "aan". The menu text
    // then names what the next click will do: while completion is on it offers "uitzetten".
    nsProgrammaSettings::Main::NotAutoComplete = !nsProgrammaSettings::Main::NotAutoComplete;
    const bool aan = !nsProgrammaSettings::Main::NotAutoComplete;
    if (QAction *item = zoekActie(this, "mitAutoComplete")) {
        item->setText(nsVensterVertaling::vertaal(aan ? QStringLiteral("Automatisch aanvullen uitzetten")
                                                      : QStringLiteral("Automatisch aanvullen aanzetten")));
        item->setProperty("ImageIndex", aan ? 89 : 90);
    }
    // The pointer is loaded once, so the check and the call use the same database. Without one,
    // only the setting changes.
    if (ClsDatabase *db = actieveDatabase.load())
        db->zetTekstbestandenOptie(aan);
}

void TFrmPersoon::vulAanvullingVoorVeld(QWidget *veld) {
    ClsDatabase *db = actieveDatabase.load();
    if (!veld || !db)
        return;
    // A field without a tag property counts as tag 0; a null table ends the completion quietly.
    ClsBestandMetTekstrecords *tabel = nsAanvultabel::vanTag(*db, veld->property(nsVeldsoort::tag).toInt());
    // Whether completion is on is held by the tables themselves.
    if (tabel && tabel->automatischAanvullen)
        nsAutomatischAanvullen::vulAutomatischAan(tabel, veld);
}

void TFrmPersoon::_CODEKeyUp(QWidget *veld, int toets, Qt::KeyboardModifiers standen) {
    const bool ctrl = standen & Qt::ControlModifier, shift = standen & Qt::ShiftModifier;
    // Shift+End selects and stops here, but End alone or with Ctrl goes on to the test below. Left
    // without a modifier is no selection key either and does lead to completion.
    const bool selectietoets = (ctrl && (toets == Qt::Key_Left || toets == Qt::Key_Right)) ||
                               (shift && (toets == Qt::Key_End || toets == Qt::Key_Home ||
                                          toets == Qt::Key_Right || toets == Qt::Key_Left));
    if (selectietoets) {
        EditChange();
        return;
    }
    // Completing right after Backspace or Delete could put back the text just removed.
    const bool wissen = toets == Qt::Key_Backspace || toets == Qt::Key_Clear || toets == Qt::Key_End ||
                        toets == Qt::Key_Delete;
    if (!wissen)
        vulAanvullingVoorVeld(veld);
    // Erasing keys reset this flag too; selection keys returned earlier and leave it as it was.
    onthoudenVeld.tekstveldBetreden = false;
}
