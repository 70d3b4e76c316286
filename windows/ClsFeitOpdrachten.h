// The facts tab's commands: adding a fact (repeated with "Volgende toevoegen"), changing and
// deleting the selected one, each also at the relatives chosen in the fact dialog.
#pragma once

#include "windows/ClsFeitVerwanten.h"
#include "windows/IFeitDialoog.h"

#include <array>

class ClsDatabase;
class ClsPersoonHoofdvenster;

class ClsFeitOpdrachten {
public:
    // The model is the current person's (its facts are reloaded after every change); the dialog is
    // made anew for each command.
    ClsFeitOpdrachten(ClsDatabase &db, ClsPersoonHoofdvenster &model, MaakFeitDialoog maakDialoog);

    // The selected row of the facts grid: row r (from 1) shows fact r - 1; 0 none.
    qint32 geselecteerdeRij = 0;

    // Adds facts until a pass ends other than with "Volgende toevoegen"; the new fact's row
    // becomes the selected row. Queues the person for matching once at the end when a fact of a
    // matching kind was added.
    void voegToe();
    // Changes the selected fact (nothing without facts) and the equal facts of the chosen relatives.
    void wijzig();
    // Asks, then deletes the selected fact and, when relatives hold it too, the equal facts of those
    // chosen in the dialog.
    void verwijder();

    // For each person (when the flag is set) the first fact equal to `oud` takes the content of
    // `nieuw`, keeping its id; further equal facts stay.
    static void wijzigFeitBijPersonen(ClsDatabase &db, bool vlag, const ClsPersoonKoppelingen &personen,
                                      const ClsFeitRecord &oud, const ClsFeitRecord &nieuw);
    // For each person (when the flag is set) one fact equal to `feit` (the one with its id when the
    // person holds that) is unlinked; its pictures stay linked as person pictures, and a matching
    // kind queues the person for matching.
    static void verwijderFeitBijPersonen(ClsDatabase &db, bool vlag, const ClsPersoonKoppelingen &personen,
                                         const ClsFeitRecord &feit);

    // What the next add starts with for the program's run: the last kind (-1 none) and category.
    static inline qint32 laatsteSoort = -1;
    static inline qint32 laatsteCategorieIndex = 0;

private:
    const ClsFeitRecord *geselecteerdFeit() const;
    void voegToeBijVerwanten(const ClsFeitDialoogRecord &record);
    void selecteerFeit(const ClsFeitRecord &feit);
    void herlaadFeiten();
    void ververs();

    ClsDatabase &m_db;
    ClsPersoonHoofdvenster &m_model;
    MaakFeitDialoog m_maakDialoog;
};
