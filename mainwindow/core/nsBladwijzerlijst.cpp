// The bookmark list of the open tree: look-ups, removal, adding, moving and the clean-up at an open.
#include "mainwindow/core/nsBladwijzerlijst.h"

#include "database/ClsDatabase.h"
#include "foundation/TFrmLog.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "platform/EKwendelFout.h"
#include "settings/nsEigenschappen.h"

using nsEigenschappen::bladwijzers;

qint32 nsBladwijzerlijst::index(quint32 persoonId) {
    for (qsizetype i = 0; i < bladwijzers.size(); ++i)
        if (quint32(bladwijzers[i].persoonId) == persoonId)
            return qint32(i);
    return -1;
}

QString nsBladwijzerlijst::omschrijvingsregel(ClsDatabase &db, quint32 persoonId, bool *bestaat, bool *verborgen) {
    ClsPersoon persoon = db.geefPersoon(persoonId);
    // The record number is compared with the one asked for, because a look-up that finds nothing
    // still hands back a person object. Number 0 never counts as found.
    const bool gevonden = persoonId != 0 && persoon.recordId() == persoonId;
    if (bestaat)
        *bestaat = gevonden;
    if (verborgen)
        *verborgen = false;
    if (!gevonden)
        return {};
    // This call works on the local person and may change it: a record number of 0 afterwards means
    // that the person is withheld whole. The existence test therefore has to come before it.
    db.magPubliceren(persoon, true);
    if (persoon.recordId() == 0) {
        if (verborgen)
            *verborgen = true;
        return {};
    }
    return maakPersoonOmschrijving(db, persoon, false, false);
}

// An EKwendelFout ends here, so the callers go on after a failed write: the list in memory keeps
// its change and bladwijzersGewijzigd is still raised.
void nsBladwijzerlijst::bewaarEigenschappen(ClsDatabase &db) {
    try {
        nsEigenschappen::bewaar(db.basispad + QStringLiteral(".ini"));
    } catch (const EKwendelFout &fout) {
        TFrmLog::Log(fout.bericht());
    }
}

bool nsBladwijzerlijst::verwijder(ClsDatabase &db, quint32 persoonId) {
    const qint32 i = index(persoonId);
    if (i < 0)
        return false;
    bladwijzers.removeAt(i);
    bewaarEigenschappen(db);
    nsEigenschappen::bladwijzersGewijzigd = true;
    return true;
}

void nsBladwijzerlijst::voegToe(ClsDatabase &db, const ClsBladwijzer &bladwijzer) {
    bladwijzers.append(bladwijzer);
    bewaarEigenschappen(db);
    nsEigenschappen::bladwijzersGewijzigd = true;
}

void nsBladwijzerlijst::verplaats(ClsDatabase &db, qint32 van, qint32 naar) {
    const qint32 aantal = qint32(bladwijzers.size());
    // The move needs two valid positions, and equal ones would only cause a needless write. With
    // three bookmarks, positions 0 to 2 are accepted and 3 is refused.
    if (van == naar || van < 0 || naar < 0 || van >= aantal || naar >= aantal)
        return;
    bladwijzers.move(van, naar);
    bewaarEigenschappen(db);
    nsEigenschappen::bladwijzersGewijzigd = true;
}

void nsBladwijzerlijst::schoonOpBijOpenen(ClsDatabase &db) {
    for (qsizetype i = 0; i < bladwijzers.size();) {
        ClsBladwijzer &b = bladwijzers[i];
        bool bestaat = false, verborgen = false;
        const QString regel = omschrijvingsregel(db, quint32(b.persoonId), &bestaat, &verborgen);
        if (!bestaat) {
            // The next bookmark slides into position i, so i stays where it is; raising it would
            // skip that one. The reference b is no longer valid after the removal.
            bladwijzers.removeAt(i);
            continue;
        }
        // For a withheld person the line is empty, and storing it would wipe the caption.
        if (b.isNaamregel && !verborgen)
            b.tekst = regel;
        ++i;
    }
}
