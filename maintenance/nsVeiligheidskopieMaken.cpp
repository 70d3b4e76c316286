/*
 * Handles what surrounds the making of one backup: its log, its name, the checks beforehand and
 * the pruning afterwards; the archive itself is written elsewhere. voorbereiden closes the log and
 * afronden opens it again, so the second has to follow the first on every outcome. On closing a
 * tree, the path from archiefnaamBijSluiten is what magKopieBijSluiten tests.
 */
#include "maintenance/nsVeiligheidskopieMaken.h"

#include "database/ClsDatabase.h"
#include "database/ClsWeggelatenMateriaal.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStamboomBestand.h"
#include "settings/nsVoorkeurenScherm.h"

namespace {
// An empty folder stays empty; with a slash added it would become the root folder.
QString metSchuine(const QString &map) { return map.isEmpty() || map.endsWith(u'/') ? map : map + u'/'; }
}  // namespace

void nsVeiligheidskopie::voorbereiden() {
    TFrmLog::Log(QString());
    TFrmLog::Log(QStringLiteral("Veiligheidskopie maken"));
    TFrmLog::HerstelStandaardLog();
    TFrmLog::SluitLog();
}

void nsVeiligheidskopie::afronden(const ClsDatabase &db, eUitkomst uitkomst, const QString &fout,
                                  const ClsWeggelatenMateriaal &weggelaten) {
    const QString stamboompad = db.containerpad();
    if (uitkomst == eUitkomst::Gereed) {
        TFrmLog::WisLog();
        TFrmLog::Log(QStringLiteral("Handmatige veiligheidskopie maken gereed"));
        TFrmLog::Log(QStringLiteral("=== START LOG STAMBOOM ") + nsBestand::stamboomnaam(stamboompad) + QStringLiteral(" ==="));
    }
    // Opened between the two halves: the error and the media left out are logged after this, so
    // they reach the reopened log. Gestopt does nothing more than this.
    TFrmLog::OpenLog(nsBestand::logbestand(stamboompad));
    if (uitkomst == eUitkomst::Gereed && weggelaten.aantal() > 0) {
        weggelaten.log();
        toonInformatie(weggelaten.melding());
    }
    if (uitkomst == eUitkomst::Fout) {
        TFrmLog::Log(QStringLiteral("Veiligheidskopie maken: [FOUT] ") + fout);
        toonFout(fout);
    }
}

QString nsVeiligheidskopie::archiefnaamBijSluiten(const QString &backupmap, const QString &stamboomnaam,
                                                  const QDateTime &moment) {
    // "/kopie", "Familie" and 14:07 give "/kopie/Familie_", the eight digits of the day, then
    // "1407.kwx". Two moments within one minute give the same name.
    return metSchuine(backupmap) + stamboomnaam + u'_' + moment.toString(QStringLiteral("yyyyMMddHHmm")) +
           QStringLiteral(".kwx");
}

bool nsVeiligheidskopie::magKopieBijSluiten(const QString &backupmap, const QString &archiefpad) {
    // Only the fixed sentence is looked up in the translation table; the path is added afterwards.
    // The log gets the untranslated sentence.
    const auto v = [](const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); };
    // Tested first, so that a path that is too long does not leave a newly made folder behind.
    if (!nsBestand::isPadKortGenoeg(archiefpad)) {
        const QString tekst = QStringLiteral("Kan geen veiligheidskopie maken. De padnaam is te lang: ");
        toonFout(v(tekst.toUtf8().constData()) + archiefpad);
        TFrmLog::Log(QStringLiteral("Bestand openen: [FOUT] ") + tekst + archiefpad);
        return false;
    }
    // The standard folder of a first run is made here; only one that cannot be made is an error.
    if (!nsKwendelFolder::zorgVoorMap(backupmap) && !nsBestand::bestaatMap(backupmap)) {
        const QString tekst =
            QString::fromUtf8("Kan geen veiligheidskopie maken. De ingestelde map voor de veiligheidskopieën bestaat niet: ");
        toonFout(v(tekst.toUtf8().constData()) + backupmap);
        TFrmLog::Log(QStringLiteral("Veiligheidskopie maken: [FOUT] ") + tekst + archiefpad);
        return false;
    }
    return true;
}

void nsVeiligheidskopie::ruimOpNaSucces(const QString &backupmap, const QString &stamboomnaam) {
    const qint32 maximum = nsInstellingen::PreferencesBackup::BackupMaximum;
    // Tested while still signed: -1 cast to quint32 would be a maximum of 4294967295.
    if (maximum > 0)
        nsBestand::ruimOudeKopieenOp(backupmap, stamboomnaam, quint32(maximum));
}
