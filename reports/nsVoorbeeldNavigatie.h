// What the preview does with an address its browser is about to open: the report links that drive
// the program, web addresses for the user's own browser, everything else inside the preview.
#pragma once

#include <QString>
#include <QUrl>

namespace nsVoorbeeldNavigatie {

enum class eActie : int {
    Binnen,      // the browser opens it
    NaarPersoon, // "[JUMP]": the main window goes to the person
    Vergelijk,   // "[BCompare]": the outside compare program shows the two files
    Overschrijf, // "[Overwrite]": the first file is copied over the second
    Buiten,      // a web address: the user's default program opens it
    Niets,       // dropped: a link that may not act here, a web address the user did not ask for
};

// A navigation as the browser offers it.
struct ClsNavigatie {
    QString adres;              // as the browser has it, its percent escapes untouched
    bool hoofdframe = true;     // the page itself, not a frame or an embedded object
    bool doorGebruiker = false; // made by the user's click or key, not by a script
    QString pagina;             // the local file of the page it starts from; empty when none
};

struct ClsBesluit {
    eActie actie = eActie::Binnen;
    qint32 persoon = 0;
    QString eerstePad, tweedePad; // the two files of a link; the address opened outside
};

// The decision, tested in a fixed order: "[JUMP]" first, then "[BCompare]" and "[Overwrite]",
// then web addresses. A tag counts only as the whole link address as written: the address begins
// with it, or it is a local address of a folder followed by the tag, never an escaped tag or one
// inside a web address. "[JUMP]" acts only on a main-frame navigation the user made. The two file
// links act only on a main-frame navigation the user made, from a page below the report output
// folder, when both files lie below that folder. A web address (the matching service's too), or
// any address that leaves the program (isBuitenadres), is opened outside only for a main-frame
// navigation the user made; others are dropped.
ClsBesluit beoordeel(const ClsNavigatie &navigatie);
// The same for a main-frame navigation (`geklikt`: the user made it).
ClsBesluit beoordeel(const QString &adres, bool geklikt, const QString &pagina);

// Whether the address leaves the program: every scheme but file, data, blob, about and the page's
// own javascript: (mailto:, ssh:, the web, unknown ones). Such an address is opened only outside,
// through the program's own opening, which asks before anything that could start a program.
bool isBuitenadres(const QUrl &adres);

// Carries the decision out; true when the browser goes on to open the address. The compare program
// starts only after the user agreed.
bool voerUit(const ClsBesluit &besluit);

// The number after "[JUMP]": leading blanks and a sign allowed, reading stops at the first other
// character; no digits, or a number beyond 32 bits, give 0.
qint32 leesNummer(const QString &tekst);

// The two absolute paths that follow the tag at `plek` in the address. Paths with drive letters
// are read as the program always read them; otherwise the first path starts at the first "/" and
// ends before a separator (one of "| *<>\"") that stands right before the "/" of the second path,
// which runs to the end. Empty paths when the address holds none.
void leesPaden(const QString &adres, qsizetype plek, qsizetype taglengte, QString &eerste, QString &tweede);

// Whether the path lies strictly below the folder, both taken as canonical paths (links resolved;
// a path that does not exist yet is judged by its folder).
bool ligtBinnen(const QString &pad, const QString &map);

} // namespace nsVoorbeeldNavigatie
