// What the tool windows ask of the person operations and of the main window, installed from above.
#pragma once

#include "database/ClsPersoon.h"
#include "genealogy/IGedcomHoofdvenster.h"

#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QObject;

// The person operations and the main window come with their own layers; they fill these at the
// program start. Until then each answers as noted, which is also where the logic tests start.
namespace nsGenealogieHaken {

// The person of the open tree with that record id, passed through the publication test in its
// blanking form. Empty (std::nullopt) when the person is unknown or the filter blanked it.
// Not installed: the person list's copy, unfiltered.
inline std::function<std::optional<ClsPersoon>(quint32 id)> geefPubliceerbarePersoon;
// The person's one-line description as plain text (both options off). Not installed: "".
inline std::function<QString(const ClsPersoon &)> persoonOmschrijving;

// The main window: make the person current (both flags set) and, with naarVoren, bring the window
// forward (a list's arrow keys leave the list's window active).
inline std::function<void(quint32 id, bool naarVoren)> gaNaarPersoon;
// The main window: select that row of its children grid (after a load of the current person).
// Not installed: nothing happens.
inline std::function<void(qint32 rij)> selecteerKinderenRij;
// The main window: size the rows of its facts grid to their text. Not installed (no main window):
// nothing happens.
inline std::function<void()> pasFeitenRijhoogtesAan;
// The title suffix of the windows (empty while one instance runs). Not installed: "".
inline std::function<QString()> titelAchtervoegsel;

// The privacy question before an output (true: the caller stops), for the logic of any layer; the
// tool windows install it. Not installed: the thread's mode becomes the Nee value, no stop.
inline std::function<bool(const QString &tekst, qint32 neeWaarde)> vraagPrivacyfilter;

// --- The check results window's calls upward.
// The main window redraws its current person. Not installed: nothing.
inline std::function<void()> vernieuwHoofdvenster;
// The id of the main window's current person. Not installed: 0 (no person is current).
inline std::function<quint32()> huidigePersoon;
// Shows an internal HTML report from its title, report kind and body. Not installed: the overview
// button stays disabled.
inline std::function<void(const QString &titel, qint32 soort, const QString &body)> toonInternRapport;

// --- The current-person model's calls upward.
// Whether the Shift key is held at this moment (a publish flag set with Shift goes to every media
// link of the person). Not installed: Shift counts as not held.
inline std::function<bool()> shiftIngedrukt;

// --- The person summary and the hover over person grids.
// The main window's outer rectangle (left, top, width, height), inside which summaries are kept.
// Not installed: an empty rectangle, and a summary stays where it was asked.
inline std::function<QRect()> hoofdvensterRechthoek;
// The idle runs of the windows with persons start the tree's next queued online-match request
// (nothing while the person-list window is active). Not installed: nothing.
inline std::function<void()> startVolgendeMatchAanvraag;
// Whether the relation dialog is on screen; a summary ignores double-clicks meanwhile. Not
// installed: false.
inline std::function<bool()> relatiedialoogZichtbaar;

// --- The person dialogs' calls upward (the fact dialog and the facts tab's commands).
// The main window's refresh after an edit: reloads the current person (recalculating the relatives
// when the first flag is set), rebuilds with the match-queue code and selects the person in the
// persons list when the last flag is set. Not installed: the caller reloads the model itself.
inline std::function<void(bool herberekenen, qint32 wachtrijcode, bool selecteer)> verversHoofdvenster;

// --- The person lists' calls upward, after persons were deleted from a list.
// The main window looks its reference person up again and rebuilds. Not installed: nothing.
inline std::function<void()> herberekenReferentiepersoon;
// The person list's Match cell was clicked: the person's matches page opens. Not installed: nothing.
inline std::function<void(quint32 id)> toonMatchesInBrowser;

// --- The main window's state.
// Whether the main window is opening a tree at this moment (the relationship window leaves its
// layout alone meanwhile). Not installed: no tree is opening.
inline std::function<bool()> bezigMetOpenen;

// --- The GEDCOM commands and dialogs, filled by the GEDCOM windows (nsGedcomVensters::installeer).
// The main window's "Importeer GEDCOM...": the import dialog and the window's steps after it; the
// full path of the tree open afterwards, empty when cancelled or when no tree is open. Not
// installed: "".
inline std::function<QString(IGedcomHoofdvenster &hoofdvenster)> importeerGedcom;
// The main window's "GEDCOM...", with the modifier keys held at the command: with Shift and not
// Ctrl the settings dialog on its output page first (Annuleer stops), then toonGedcomExport with the
// open tree's persons. Not installed: nothing.
inline std::function<void(IGedcomHoofdvenster &hoofdvenster, bool shift, bool ctrl)> exporteerGedcom;
// The export dialog for the persons, owned by the window (a QWidget): the privacy question first
// (Annuleer stops), the calling thread's privacy mode 2 after the dialog. The groups window and the
// main window's command both come here. Not installed: nothing.
inline std::function<void(QObject *eigenaar, const std::vector<ClsPersoon> &personen)> toonGedcomExport;
// The main window applies settings changed through the export dialog's settings button, given the
// settings profile active before and whether the report browser's compatibility setting changed;
// the main window installs it. Not installed: nothing.
inline std::function<void(const QString &profielVoor, bool ieCompatibiliteitGewijzigd)> pasInstellingenToe;
// The main window's menu of settings profiles, popped up at the screen position; the main window
// installs it. Not installed: nothing.
inline std::function<void(qint32 x, qint32 y)> toonProfielmenu;

// --- The media window's calls into the main window, which installs them.
// Goes to the person (history pushed, persons list located), shows the first editor page and
// selects the media file in the person's media strip when it is there. Not installed: nothing.
inline std::function<void(quint32 persoon, quint32 materiaal)> toonMateriaalVanPersoon;
// After a file was linked: goes to the person as above, selects the person's media row `rij` (as
// far as the person has rows) and refreshes the main window. Not installed: nothing.
inline std::function<void(quint32 persoon, qint32 rij)> toonMateriaalrijVanPersoon;

// --- Saving under another name, for the groups window ("Bewaar als nieuw stamboombestand") and the
// template self-test, filled by the main window.
// The open tree, or with alleenSelectie the selected persons into a new tree with that media folder,
// under the path; every outcome is shown to the user. Not installed: nothing is saved.
inline std::function<void(const QString &pad, const QString &materiaalmap, const std::vector<ClsPersoon> &selectie,
                          bool alleenSelectie)>
    bewaarAls;
// --- The online matching's texts for the main window's grids.
// The person's online search result as the hint popup shows it (without header), filled by the
// online matching. Not installed: no hint popup over a person anchor.
inline std::function<QString(quint32 id)> onlineZoekresultaatTekst;

} // namespace nsGenealogieHaken
