// The template debugger's rules that need no window: the file history, the run mode, which
// commands are enabled, name look-ups in a paused run, and the texts of its grids.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class ClsPersoon;
class ClsSjabloonBestandenRegelnummer;
class ClsSjabloonParser;
struct ClsSjabloonBlokContext;
struct ClsSjabloonDebuggerMelding;

// A place to come back to: a file and a one-based line.
struct ClsSjabloonPositie {
    QString bestand;
    int regel = 1;
};
using ClsKruimelpad = std::deque<ClsSjabloonPositie>;

// One result of looking a name up: kind 0 keyword or nothing, 2 variable, 3 to 6 a set
// (dialog items, tab pages, events, persons), 7 a template function.
struct ClsSjabloonDebuggerIdentifier {
    QString naam;
    int soort = 0;
    QString tekst;
    qint64 getal = 0;
};

namespace nsSjabloonDebugger {
constexpr int kMaxGeschiedenis = 10;

// The path moves to the front (no twins); more than ten entries lose the last.
void werkGeschiedenisBij(QStringList &geschiedenis, const QString &pad);
// The drop-down's items: (index, caption) of existing files, from the front, stopping at the
// first empty entry; a backslash followed by "n" is shown with a line break after the backslash.
std::vector<std::pair<int, QString>> geschiedenismenu(const QStringList &geschiedenis);

// Which page of the bottom pane the run mode shows.
enum class eTabblad { Ongewijzigd, Meldingen, Stappen };
struct ClsRunmodus {
    bool gedetailleerdeStappen = false;
    bool geenPosities = false;
    eTabblad tabblad = eTabblad::Ongewijzigd;
};
ClsRunmodus runmodus(bool stapmodus, bool chkGedetailleerd, bool breekpuntenAanwezig, bool chkBreekpuntActief,
                     bool chkBijMelding);

// What zetActies reads, and what it enables.
struct ClsActiestand {
    bool memo = false; // an active page
    int regels = 0;
    QString extensie; // the active page's file extension, any case
    bool gewijzigd = false, ietsGewijzigd = false;
    bool kanOngedaan = false, kanOpnieuw = false, kanKnippen = false, kanPlakken = false;
    bool zoektekst = false;
    bool actief = false;
    bool kruimelpad = false, breekpunten = false, identifiers = false;
};
struct ClsActies {
    bool bewaar = false, bewaarAls = false, bewaarAlles = false;
    bool ongedaan = false, opnieuw = false, knip = false, plak = false;
    bool perRegel = false; // select all, find, replace, toggle breakpoint, go to line
    bool zoekVolgende = false;
    bool uitvoeren = false, zonderDebugger = false, tijdensRun = false;
    bool terug = false, breekpunten = false, identifiers = false;
};
ClsActies zetActies(const ClsActiestand &s);

// The name in the paused interpreter: dictionary, variables, then the context's three set maps;
// one empty entry when nothing matched. Empty without an interpreter or name.
std::vector<ClsSjabloonDebuggerIdentifier> zoekIdentifier(const QString &naam, const ClsSjabloonParser *parser,
                                                          const ClsSjabloonBlokContext *context);
// The untranslated type label of a kind ("?", "Var", "DSet", ...).
QString typelabel(int soort);
// Column 2 of the identifiers grid.
QString inhoudstekst(const ClsSjabloonDebuggerIdentifier &id);
// The contents grid for a row (type label, name): header and element rows. The persons of a
// person set are described by the given function (the window layer's HTML).
struct ClsInhoud {
    QString kop;
    QStringList rijen;
};
ClsInhoud inhoud(const QString &typelabel, const QString &naam, const ClsSjabloonBlokContext *context,
                 const std::function<QString(const ClsPersoon &)> &persoonHtml);
// A person's row in the contents grid: the one-line description (surname first) in the person's
// colour, HTML-encoded, with the status icons. Empty while no tree is open.
QString persoonsregel(const ClsPersoon &persoon);
// Where a set named so is defined, from the context's three set maps; false when none.
bool zoekSetdefinitie(const QString &naam, const ClsSjabloonBlokContext *context, ClsSjabloonPositie &positie);
// Where a template function is defined; false for any other word.
bool zoekFunctiedefinitie(const QString &naam, const ClsSjabloonParser *parser,
                          const ClsSjabloonBestandenRegelnummer *bron, ClsSjabloonPositie &positie);

// One cell of the message grid (row 0 the header, translated by the caller).
QString meldingcel(const std::vector<ClsSjabloonDebuggerMelding> &meldingen, int rij, int kolom);
// "Meldingen (n)" over the grid's row count, "Breekpunten (n)" over the breakpoints.
QString tabbladtitel(const QString &titel, int aantal);

// Every ".ksj" file below the folder, subfolders where they are met.
QStringList zoekSjablonen(const QString &map);
} // namespace nsSjabloonDebugger
