// One line of a person summary: what it shows, whom it is about and how it is drawn.
#pragma once

#include <QString>
#include <QtGlobal>

// The kinds of summary lines.
enum class eRegelsoort : qint32 {
    Gegeven = 0,          // the name line and the event lines of the summarised person
    Verwant = 1,          // one linked person: partner, child, parent or family member
    Kop = 3,              // a section heading, drawn bold
    Scheiding = 5,        // a single horizontal rule, no text
    DubbeleScheiding = 6, // a double horizontal rule, no text
};

struct ClsSamenvattingsregel {
    qint32 geslacht = 0;  // person lines: the sex of that person; 101 on event lines; 0 otherwise
    quint32 persoon = 0;  // the person the line is about; 0 on headings and rules
    QString tekst;        // empty on rules
    eRegelsoort soort = eRegelsoort::Gegeven;
    qint32 zekerheid = 0; // relative lines: the link's certainty (0 Zeker .. 3 Onbetrouwbaar)

    bool operator==(const ClsSamenvattingsregel &) const = default;
};
