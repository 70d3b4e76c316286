// What the run window does with a finished run: messages, the OK button, cleaning up, closing,
// and which output is shown where.
#pragma once

#include <QString>

struct ClsRapportOpdracht;

namespace nsRapportAfloop {
// A new numbered folder (with its "/") under the report output folder; not made yet.
QString nieuweUitvoermap();

// The report file of a finished run: output folder + output name when both are set and the name
// has an extension; else empty.
QString uitvoerbestand(const ClsRapportOpdracht &verzoek);

// What to do once the thread has ended.
struct ClsEinde {
    bool meldNietPubliceren = false; // the start person may not be published
    bool ruimOp = false;             // delete the temporary folder
    bool knopOK = false;             // the button turns to "OK" and the window waits
    bool voorbeeld = false;          // show the output in the preview
    bool sluit = false;
};
ClsEinde naRun(const ClsRapportOpdracht &verzoek, bool ctrl, bool onbewaakt);

// What OK does with the output of a run that waited; after a cancelled, failed or refused run it only
// cleans up.
struct ClsResultaat {
    bool ruimOp = false;
    bool voorbeeld = false;
    bool standaardprogramma = false;
};
ClsResultaat resultaat(const ClsRapportOpdracht &verzoek);

// The preview's arguments for the output.
struct ClsVoorbeeld {
    QString pad;
    QString formaat;
    qint32 verwijderstatus = 0; // 1: the preview deletes the folder when it closes
    bool eigenNaam = false;     // the template named the file itself
    QString naam;               // the report's: its template's name
};
ClsVoorbeeld voorbeeld(const ClsRapportOpdracht &verzoek);

// Deletes the output folder only while it is still the numbered folder the window assigned
// (toegewezen) and lies, no link itself, below the report output folder; in every case but a
// template-chosen folder the request's folder text is emptied.
void ruimTijdelijkeMapOp(ClsRapportOpdracht &verzoek, const QString &toegewezen);
} // namespace nsRapportAfloop
