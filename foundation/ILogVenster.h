// What the log writer hands to the log window; the window layer registers its implementation at start.
#pragma once

#include <QString>

class ILogVenster {
public:
    virtual ~ILogVenster() = default;
    // The bare text of one log call, for the end of the memo. May be called on any thread: the window
    // queues it onto the main thread.
    virtual void voegRegelToe(const QString &tekst) = 0;
    // A problem of the log itself (its file cannot be opened), reported once per occurrence, whatever
    // the detailed-logging switch says. Any thread, as above.
    virtual void meldProbleem(const QString &melding) = 0;
};
