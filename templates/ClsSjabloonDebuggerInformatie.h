// The records that travel between a running template and the template debugger.
#pragma once

#include <QString>

class ClsSjabloonBestandenRegelnummer;
struct ClsSjabloonBlokContext;

// A position report or a message. The interpreter leaves file name and line unresolved (empty,
// -1); the receiver resolves them from `bestand`'s current line.
struct ClsSjabloonDebuggerInformatie {
    ClsSjabloonDebuggerInformatie() = default;
    // A message of kind 1 error, 2 information or 3 warning.
    ClsSjabloonDebuggerInformatie(ClsSjabloonBestandenRegelnummer *b, ClsSjabloonBlokContext *c, const QString &t,
                                  int s)
        : bestand(b), context(c), tekst(t), soort(s) {}
    // A position report; `einde` only after the run's last token.
    ClsSjabloonDebuggerInformatie(ClsSjabloonBestandenRegelnummer *b, ClsSjabloonBlokContext *c, const QString &t,
                                  bool e)
        : einde(e), bestand(b), context(c), tekst(t) {}

    // The file and line meant: the filled fields, else those of the file object's current line.
    QString opgelosteBestandsnaam() const;
    int opgelosteRegel() const;

    QString bestandsnaam;
    int regel = -1;
    bool einde = false;
    ClsSjabloonBestandenRegelnummer *bestand = nullptr; // not owned
    ClsSjabloonBlokContext *context = nullptr;          // not owned
    QString tekst;
    int soort = 0;
};

// One message the debugger has shown.
struct ClsSjabloonDebuggerMelding {
    ClsSjabloonDebuggerMelding(int s, const QString &b, int r, const QString &t)
        : bestand(b), tekst(t), soort(s), regel(r) {}
    QString bestand;
    QString tekst;
    int soort;
    int regel;
};

// One breakpoint: 1 pauses at the line, 2 at a message reported at the line.
struct ClsSjabloonDebuggerBreekpunt {
    QString bestand;
    int soort = 1;
    int regel = 1;
};

// Ordinal order of file names (case-sensitive), then line; the kind takes no part.
struct ClsSjabloonDebuggerBreekpuntVergelijk {
    bool operator()(const ClsSjabloonDebuggerBreekpunt &a, const ClsSjabloonDebuggerBreekpunt &b) const {
        const int c = QString::compare(a.bestand, b.bestand, Qt::CaseSensitive);
        return c < 0 || (c == 0 && a.regel < b.regel);
    }
};
