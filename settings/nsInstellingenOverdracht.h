// What the settings dialog shows of the preferences and writes back after OK: one table of
// control, setting, conversion and bound, read in both directions.
#pragma once

#include "settings/IInstellingenBesturing.h"

#include <QList>
#include <array>

namespace nsInstellingenOverdracht {

// How a setting shows in its control and comes back.
enum class eConversie : int {
    Vlag,            // check box or radio button
    Tekst,           // edit, unchanged both ways
    AnsiTekst,       // shown unchanged, written back through Windows-1252 ("?" for what it lacks)
    Index,           // list-only combo box: the selected position
    Getal,           // edit in decimal, back strictly, then the bound
    RuimGetal,       // edit in decimal, back leniently (leading digits), then the bound
    Positie,         // up-down or track bar, then the bound
    Kleur,           // colour button through its working colour
    Map,             // shows the folder in effect; the text goes back as typed
    Sjabloon,        // text; an empty field gets the standard template first
    Lettertype,      // the report font, by the font rule
    Lettergrootte,   // the report font size: 0 shows (and becomes) 12, text that is no number 10
    Afbeeldingsmaat, // 0 shows "10"; 0 or less comes back as 10
    Datum,           // a packed date word as a numeric date text; empty is 0
};

// One row of the table. Exactly one of vlag, getal and tekst is set. ondergrens/bovengrens bound
// the value that comes back; pad gives a folder in effect (Map) or a standard template (Sjabloon);
// kleur is the working colour's place (Kleur).
struct Overdracht {
    const char *besturing;
    eConversie conversie;
    bool *vlag = nullptr;
    qint32 *getal = nullptr;
    QString *tekst = nullptr;
    qint32 ondergrens = std::numeric_limits<qint32>::min();
    qint32 bovengrens = std::numeric_limits<qint32>::max();
    QString (*pad)() = nullptr;
    int kleur = -1;
};

// The rows in the order of writing back: 180 preferences and the run-time switch
// herstelBijCorruptBestand.
const QList<Overdracht> &tabel();

// The working colours of the colour buttons, shared by all dialogs: standard person, ancestors,
// reference person, descendants, graphic men, women, unknown sex, selection, frame, secondary
// input, primary input (0x00BBGGRR).
inline std::array<qint32, 11> werkkleuren{};

// The entries of the font list: the installed fonts, and after them the report font of the
// preferences when it is not installed, so that a font missing here stays the user's choice (the
// font rule would otherwise put the second font in its place at the next OK).
QStringList lettertypenMet(const QStringList &geinstalleerd, const QString &gekozen);

// Sets every control of the table from its setting, and the working colours. A report font size
// of 0 becomes 12 in the setting itself. `lettertypen` are the entries of the font list.
void vul(IInstellingenBesturing &besturing, const QStringList &lettertypen);

// Checks every field and creates the three folders in effect first; only then writes every row
// back. A field that is not a whole number throws "'<tekst>' is geen geldige integerwaarde", a
// folder that cannot be made "Kan de volgende map niet maken: <map>"; either way no setting has
// changed. Empty template fields show their standard template afterwards.
void neemOver(IInstellingenBesturing &besturing);

} // namespace nsInstellingenOverdracht
