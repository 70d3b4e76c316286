// One report run of a template, as the report thread's worker carries it out, and the main
// thread's half of its file write.
#pragma once

#include <QString>

class ClsMapHandvat;
class IRapportThread;
class ISjabloonDebugger;
struct ClsRapportOpdracht;

namespace nsSjabloonRapport {
// The report-file settings the template left at the end of its run.
struct ClsRapportbestand {
    QString soort;      // the file kind of _FILEMODE
    qint32 modus = 1;   // its open mode
    QString naam;       // the name of _FILENAME
};

// Builds the interpreter, the log channel and the template, checks and runs the template for the
// request's first person and leaves the final status in the request. Exceptions pass to the caller.
ClsRapportbestand voerUit(IRapportThread *thread, ClsRapportOpdracht &verzoek, ISjabloonDebugger *debugger);

// Writes the text to the file in the open mode (0 to 3); nothing for an empty text or a cancelled
// request. Raises EKwendelFout when the file cannot be written.
void schrijfTekstbestand(IRapportThread *eigenaar, const ClsRapportOpdracht &verzoek, const QString &pad,
                         const QString &tekst, qint32 modus);
// As schrijfTekstbestand for a file that is not there yet, created by this write; false, with
// nothing written, for an empty text, a cancelled request or when something is at the path or the
// file cannot be created: the caller then checks the path and writes as usual.
bool schrijfNieuwTekstbestand(IRapportThread *eigenaar, const ClsRapportOpdracht &verzoek, const QString &pad,
                              const QString &tekst, qint32 modus);
// The same in the folder held as `map` (a page below it is opened in it; null: by its path), with
// no thread to mirror the output to: for a writer of pages on a thread of its own. Raises
// EKwendelFout when the file was made but its text could not be written.
bool schrijfNieuwePagina(const ClsMapHandvat *map, const QString &pad, const QString &tekst, qint32 modus);
} // namespace nsSjabloonRapport
