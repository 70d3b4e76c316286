/*
 * Stores a member file's identity, mode and name, and folds each dirty report into one flag.
 */
#include "storage/ClsBestandbasis.h"

#include "foundation/TFrmLog.h"

ClsBestandbasis::ClsBestandbasis(const QString &alias, qint32 bestandsnummer, qint32 modus)
    : bestandsnummer(bestandsnummer), modus(modus), alias(alias) {
}

void ClsBestandbasis::initialiseer(const QString &naam) {
    bestandsnaam = naam;
}

void ClsBestandbasis::zetDirty(bool vlag) {
    const qint32 nieuw = (dirty.load() == 1 || vlag) ? 1 : 0;
    dirty.store(nieuw);
    // Logs the value computed above, even when unchanged, without reading the shared flag again.
    if (uitgebreidLoggen)
        TFrmLog::Log(alias + ": dirty " + (nieuw == 1 ? "true" : "false"));
}
