// The program log: one line per call to the open tree's log file (UTF-16LE with byte-order mark), and the
// bare text to the log window while detailed logging is on.
#pragma once

#include "foundation/ILogVenster.h"

#include <QString>
#include <QStringList>
#include <atomic>

// Detailed logging: callers build trace lines only while it is on, and the window shows lines only then.
extern std::atomic<bool> uitgebreidLoggen;
// The worker thread that holds the member files exclusively (0 = none); while set, no line reaches
// the window, whichever thread logs.
extern std::atomic<quint32> exclusieveThread;

class TFrmLog {
public:
    // The date and the time of a line, joined by one space; the program start installs the dates
    // layer's function. Without one the local clock is formatted the same way. Called at most once per
    // hundredth of a second and thread: its text must depend on the clock alone.
    using FnTijdstempel = QString (*)();

    // Appends "date time version[0xTHREADID]  -> text" and CR LF in one write; an empty text writes CR LF
    // alone. Safe from any thread; never reports a failure.
    static void Log(const QString &tekst);
    // The same for several lines at once, all in one write: as many Log calls give them, in order.
    static void LogRegels(const QStringList &regels);
    // Makes the file the log file (a file in another encoding is replaced by a new UTF-16LE file);
    // nothing when a log file is open already. A file that cannot be opened is reported once to the
    // window, and the log stays without a file.
    static void OpenLog(const QString &bestandsnaam);
    // Closes the log file; the remembered name stays.
    static void SluitLog();
    // Closes and opens the remembered file again, when one is open.
    static void HeropenLog();
    // Closes, deletes and opens the remembered file again: a file with only a byte-order mark results.
    static void WisLog();
    // Back to the state at start: no file and no remembered name.
    static void HerstelStandaardLog();

    static bool isOpen();
    static QString bestandsnaam();

    static void zetVenster(ILogVenster *venster);  // nullptr: lines reach no window
    static void zetTijdstempel(FnTijdstempel functie);
    static FnTijdstempel geinstalleerdeTijdstempel();
    // The fixed part of a line before the caller's text, for the calling thread (tests and the bench).
    static QString voorvoegsel();
};
