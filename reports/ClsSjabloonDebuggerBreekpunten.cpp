// The debugger's breakpoints.
#include "reports/ClsSjabloonDebuggerBreekpunten.h"

#include <algorithm>

// Keeps the breakpoints in one sorted list, at most one for each file and line. Adding and
// removing share this binary search, which gives the first entry not below the key; lookups during
// a run go through the list from the front, comparing file names without case.
std::vector<ClsSjabloonDebuggerBreekpunt>::iterator ClsSjabloonDebuggerBreekpunten::ondergrens(const QString &bestand,
                                                                                                 int regel) {
    ClsSjabloonDebuggerBreekpunt sleutel;
    sleutel.bestand = bestand;
    sleutel.regel = regel;
    return std::lower_bound(m_lijst.begin(), m_lijst.end(), sleutel, ClsSjabloonDebuggerBreekpuntVergelijk());
}

bool ClsSjabloonDebuggerBreekpunten::voegToe(const ClsSjabloonDebuggerBreekpunt &b) {
    auto it = ondergrens(b.bestand, b.regel);
    if (it != m_lijst.end() && it->bestand == b.bestand && it->regel == b.regel)
        return false;
    m_lijst.insert(it, b);
    return true;
}

bool ClsSjabloonDebuggerBreekpunten::verwijder(const QString &bestand, int regel) {
    auto it = ondergrens(bestand, regel);
    if (it == m_lijst.end() || it->bestand != bestand || it->regel != regel)
        return false;
    m_lijst.erase(it);
    return true;
}

bool ClsSjabloonDebuggerBreekpunten::bevat(const QString &bestand, int regel) const {
    return std::any_of(m_lijst.begin(), m_lijst.end(),
                       [&](const auto &b) { return b.bestand == bestand && b.regel == regel; });
}

const ClsSjabloonDebuggerBreekpunt *ClsSjabloonDebuggerBreekpunten::zoekTijdensRun(const QString &bestand, int regel,
                                                                                  int soort) const {
    // The result points into the list itself, so it must not be kept once a breakpoint is added or
    // removed.
    for (const auto &b : m_lijst)
        if (b.soort == soort && b.regel == regel && b.bestand.compare(bestand, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

void ClsSjabloonDebuggerBreekpunten::zetSoort(int soort) {
    for (auto &b : m_lijst)
        b.soort = soort;
}

bool ClsSjabloonDebuggerBreekpunten::magBreekpunt(const QString &regeltekst) {
    qsizetype i = 0;
    while (i < regeltekst.size() && (regeltekst[i] == u' ' || regeltekst[i] == u'\t'))
        ++i;
    if (i >= regeltekst.size() || regeltekst[i] == u'\r' || regeltekst[i] == u'\n')
        return false;
    // A colon counts as a comment only with text behind it: ":x" is refused, while a lone ":" may
    // carry a breakpoint.
    return !(regeltekst[i] == u':' && i + 1 < regeltekst.size() && regeltekst[i + 1] != u'\r' &&
             regeltekst[i + 1] != u'\n');
}
