// Finding and starting reports: the report menus as a tree read from the template folders, the
// recent reports, the template path of a menu entry, and the start of a report for a person.
#pragma once

#include "database/ClsPersoon.h"
#include "platform/nsIdle.h"

#include <QString>
#include <vector>

class IRapportDebugger;

namespace nsRapportHelper {
// Kinds of entry (the tag a menu entry carries).
constexpr qint32 kTekst = 0, kGrafisch = 1, kOverig = 2, kSnelkoppeling = 3, kLink = 4, kRecent = 6;
// Menu kinds of vulRapportmenu besides the tags above: the inside of a folder.
constexpr qint32 kMapinhoud = 5;

// One entry of a report menu: a sub-menu with its entries, or a report.
struct ClsRapportmenuItem {
    QString titel;          // translated
    qint32 tag = 0;
    QString hint;           // "|2" on reports, the full path on recent entries
    qint32 helpContext = 0; // on recent entries: the slot of the recent list
    bool isMap = false;
    std::vector<ClsRapportmenuItem> kinderen;
};

// Whether a folder entry belongs in a menu of the kind (kTekst, kGrafisch, kOverig, kMapinhoud).
bool hoortErbij(const QString &naam, qint32 soort);
// The entries of the folder for the menu kind (kTekst, kGrafisch, kOverig, kMapinhoud), each
// with the menu's tag (links get their own): sub-menus first, then reports, each alphabetically.
std::vector<ClsRapportmenuItem> vulRapportmenu(const QString &map, qint32 soort, qint32 tag);
// The recent reports, cleaning the list of twins, missing files and files outside both folders.
std::vector<ClsRapportmenuItem> vulRecenteRapportenmenu();
void voegRecenteToe(const QString &pad);
bool isDubbeleRecente(int index);
void verwijderRecente(int index);

// A menu level above an entry: its caption as shown and its object name.
struct ClsMenuniveau {
    QString titel;
    QString naam;
};
// The relative path ("/" between the levels) of the entry with the caption, under the menus
// given from the nearest up; captions are translated back and "&" removed.
QString menupad(const QString &titel, const std::vector<ClsMenuniveau> &ouders);
// The template of an entry by its relative path, tag and recent slot (links followed).
QString sjabloonpadVanMenu(const QString &pad, qint32 tag, qint32 index);

// What a report start needs of the windows.
class IRapportStart {
public:
    virtual ~IRapportStart() = default;
    // The settings dialog on the graphic or the text report page; true after OK, values taken over.
    virtual bool toonInstellingen(bool grafisch) = 0;
    // Sets up the run window and runs the report (modal without a debugger; with wachten it
    // starts the run and waits for its end).
    struct ClsStart {
        ClsPersoon persoon;
        QString sjabloon;
        QString bibliotheekmap;
        qint32 privacymodus = 0;
        IRapportDebugger *debugger = nullptr;
        bool ctrl = false, alt = false, wachten = false;
        nsIdle::ClsIdleRoutine idle; // the handler to put back when the window goes
    };
    virtual void genereer(const ClsStart &start) = 0;
};

// Checks, the settings dialog (Shift), the template's own program (Ctrl+Shift), the privacy
// question, then the run window; true when the run window was set up. The recent list then
// holds the template first.
bool startRapport(IRapportStart &vensters, const ClsPersoon &persoon, const QString &pad, IRapportDebugger *debugger,
                  bool ctrl, bool shift, bool alt, bool wachten);
} // namespace nsRapportHelper
