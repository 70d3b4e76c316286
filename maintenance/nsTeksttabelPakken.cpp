// Packing one text table to the records its load accepted.
#include "maintenance/nsTeksttabelPakken.h"

#include "foundation/TFrmLog.h"
#include "platform/EKwendelFout.h"
#include "storage/ClsBestandMetTekstrecords.h"
#include "storage/nsZusterbestanden.h"

#include <mutex>

void nsTeksttabelPakken::pak(ClsBestandMetTekstrecords &tabel, const std::function<void(const QString &)> &log) {
    // Under the table's lock from the copy to the reload: no edit falls between them.
    std::lock_guard slot(tabel.vergrendeling());
    // Exactly the records the table accepted when it loaded, the first carrying the case flag.
    const QByteArray inhoud = tabel.gepakteInhoud();
    const QString naam = tabel.bestandsnaam;
    tabel.sluit();
    try {
        // The old file stays under its name until the new one lies whole beside it.
        nsZusterbestanden::schrijfVeilig(naam, inhoud, tabel.alias);
    } catch (const EKwendelFout &) {
        tabel.initialiseer(naam);
        throw;
    }
    // The packed table differs from the tree's saved file.
    tabel.zetDirty(true);
    tabel.initialiseer(naam);
    if (uitgebreidLoggen)
        log(tabel.alias + QStringLiteral(": dirty ") +
            (tabel.dirty == 1 ? QStringLiteral("true") : QStringLiteral("false")));
}
