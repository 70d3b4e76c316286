// Settings and dates that the shell, link, cell and web functions read from the layers above them.
#pragma once

#include <QString>
#include <functional>

// The settings and dates layers lie above foundation, so their values reach it through functions
// that the program start installs (foundation/ui does it). Until then every setting reads as its
// default and there is no date service, which is also where the logic tests start.
namespace nsFundamentHaken {

// The integer and boolean settings read here, named after section and key.
enum class eInstelling : int {
    MarkUrl,         // [PreferencesScreenMain] MarkUrl, default on
    ShowReliability, // [PreferencesScreenMain] ShowReliability, default on
    ShowGender,      // [PreferencesScreenMain] ShowGender, default on
    SimulateXP,      // [PreferencesTest] SimulateXP, default off
    ShowRelationId,  // [PreferencesTest] ShowRelationId, default off
    ColorStandard,   // [PreferencesScreen] colours, 0x00BBGGRR
    ColorAncestors,
    ColorTreeRoot,
    ColorDescendants,
    ShowPersonNote, // [PreferencesScreen] symbols beside a person, default on
    ShowPersonFile,
    ShowPersonFact,
    ShowPersonTodo,
    FontSize,         // [PreferencesMain] FontSize, default 12
    DateCheckWarning, // [Main] DateCheckWarning of the program settings, a packed date word
};
// The text settings read here.
enum class eTekstInstelling : int {
    Materiaalmap, // the tree's media folder ([Path] Files of the tree properties)
    Alias1,       // the tree's alias folders ([Alias] Kwendel1 .. Kwendel4)
    Alias2,
    Alias3,
    Alias4,
};

// The default of a setting, as the settings stores give it for a missing key.
qint32 standaard(eInstelling instelling);

qint32 getal(eInstelling instelling);
inline bool waarheid(eInstelling instelling) {
    return getal(instelling) != 0;
}
QString tekst(eTekstInstelling instelling);
// Changes a setting in memory; it reaches the file when the settings are saved.
void zetGetal(eInstelling instelling, qint32 waarde);

struct Instellingen {
    std::function<qint32(eInstelling)> lees;
    std::function<void(eInstelling, qint32)> schrijf;
    std::function<QString(eTekstInstelling)> leesTekst;
};
// Installs the readers; an empty function goes back to the defaults (and drops writes).
void zetInstellingen(Instellingen instellingen);

// Packed dates (the dates layer's word): today by the local clock, the day after a date, and the
// order of two dates (-1, 0, 1).
struct Datums {
    std::function<quint32()> vandaag;
    std::function<quint32(quint32)> volgendeDag;
    std::function<int(quint32, quint32)> vergelijk;
    bool isCompleet() const { return vandaag && volgendeDag && vergelijk; }
};
void zetDatums(Datums datums);
const Datums &datums();

} // namespace nsFundamentHaken
