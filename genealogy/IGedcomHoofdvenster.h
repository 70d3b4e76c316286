// The main window as the GEDCOM commands and the import run see it; the main window implements it.
#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class ClsDatabase;
class QObject;

class IGedcomHoofdvenster {
public:
    virtual ~IGedcomHoofdvenster() = default;

    // The window (a QWidget) that owns the dialogs and is disabled while one is shown.
    virtual QObject *venster() = 0;

    // --- What the import run asks of the window.
    // Offers the open tree for saving and closes it: 2 when no tree was open, nothing had changed or
    // the tree was closed; otherwise the answer (0 Annuleer).
    virtual qint32 vraagOpslaanEnSluit() = 0;
    // Puts the path at the top of the recent-files list.
    virtual void voegRecentBestandToe(const QString &pad) = 0;
    // A new tree was imported and is actieveDatabase: the window takes it over as its open tree
    // (owns and later closes it) and shows it (title, menus).
    virtual void neemStamboomOver(std::unique_ptr<ClsDatabase> stamboom) = 0;

    // --- What the two commands do before and after their dialogs.
    // Stores the focused field into the current person, as on leaving it.
    virtual void bewaarVeld() = 0;
    // The build flag, raised while the import dialog is shown.
    virtual void zetBouwvlag(bool aan) = 0;
    // After an import that ended with OK while a tree is open: refill the open persons-list window
    // (its current person's row selected) and the embedded persons list.
    virtual void vernieuwPersonenlijsten() = 0;
    // Makes the person current, recording the previous one and rebuilding the window.
    virtual void gaNaarPersoon(quint32 id) = 0;
    // The current person's id, 0 when there is no current-person model.
    virtual quint32 huidigePersoon() = 0;
    virtual void herberekenReferentiepersoon() = 0;
    // Clears the online matching's abort mark and sets up the online state.
    virtual void stelOnlineDienstenIn() = 0;
    // After the settings dialog of the export command: cursors and hints applied again.
    virtual void zetCursorsEnHints() = 0;
};
