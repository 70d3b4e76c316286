// The debugger's breakpoints, kept in file-then-line order so that a line is found by bisection.
#pragma once

#include "templates/ClsSjabloonDebuggerInformatie.h"

#include <QString>
#include <vector>

class ClsSjabloonDebuggerBreekpunten {
public:
    // Inserts at its sorted place; false when the file and line have one already.
    bool voegToe(const ClsSjabloonDebuggerBreekpunt &b);
    // Removes the breakpoint with exactly this file (same capitals) and line; false when none.
    bool verwijder(const QString &bestand, int regel);
    // The first breakpoint of the kind on the line, the file compared without regard to case
    // (a run reports files as it found them on disk).
    const ClsSjabloonDebuggerBreekpunt *zoekTijdensRun(const QString &bestand, int regel, int soort) const;
    bool bevat(const QString &bestand, int regel) const;
    // Every breakpoint gets the kind (the "Breekpunt bij melding" switch).
    void zetSoort(int soort);
    void wis() { m_lijst.clear(); }
    bool leeg() const { return m_lijst.empty(); }
    int aantal() const { return int(m_lijst.size()); }
    const ClsSjabloonDebuggerBreekpunt &operator[](int i) const { return m_lijst[size_t(i)]; }

    // Whether the line's text may carry a breakpoint: after blanks and tabs it must hold
    // something, and not a ":" comment line.
    static bool magBreekpunt(const QString &regeltekst);

private:
    std::vector<ClsSjabloonDebuggerBreekpunt>::iterator ondergrens(const QString &bestand, int regel);
    std::vector<ClsSjabloonDebuggerBreekpunt> m_lijst;
};
