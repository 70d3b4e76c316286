// Saving the open tree and the close procedure that every close, replacement or reload of it goes
// through: the save question, the background work stopped in its fixed order, the closing flags.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class ClsDatabase;

// The window fills the steps that need it; an empty step is skipped (its layer is not there yet).
class ClsSluitprocedure {
public:
    // Saves the tree after the pending file-restore thread is stopped; logs the outcome, "*****
    // Wijzigingen zijn bewaard *****" or, when the save failed, "***** Wijzigingen zijn NIET bewaard
    // *****". False when the save failed (the database showed its error; the tree stays changed).
    bool bewaarStamboom(ClsDatabase &db);

    // The close procedure: 0 when the user cancelled or a chosen save failed (nothing stopped, the
    // tree open and as it was), 1 when the caller may tear the tree down. A changed tree is asked
    // "Wijzigingen opslaan?" (with Cancel when metAnnuleren): Ja saves, Nee logs that nothing was
    // saved and clears every changed flag. Then the background work stops in order, the closing and
    // build flags go up, the tool windows are remembered and closed and the person display hidden.
    qint32 vraagOpslaanBijSluiten(ClsDatabase &db, bool metAnnuleren);

    // The question text for the tree file.
    static QString vraagtekst(const QString &stamboompad);

    // Background stops, in this order; then the queue of match requests is emptied.
    std::function<void()> stopPlugin;         // update and plug-in downloads, forced
    std::function<void()> stopBestandherstel; // the pending file-restore thread: terminate, wait, free
    std::function<void()> stopVerwanten;      // the relatives thread, forced
    std::function<void()> stopGroepsleden;    // the group-member thread, forced
    std::function<void()> breekMatchAf;       // a running online-matching request
    std::function<void()> leegMatchWachtrij;
    // After the flags: remember and close the tool windows; show the no-tree panel, hide the
    // person display and remove the idle handler.
    std::function<void()> sluitToolvensters;
    std::function<void()> verbergPersoonweergave;
    // Last, with the closing flag up: the backup offer; the close goes on whatever it does.
    std::function<void(ClsDatabase &)> biedVeiligheidskopieAan;
};
