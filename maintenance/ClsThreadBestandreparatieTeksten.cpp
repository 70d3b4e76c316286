// The repair of the text tables beside check 12: a torn table is packed to what its load accepted,
// a text at the top of the id range moves below it, and a text id that a record holds but its table
// lacks is cleared, so that no new text takes it.
#include "maintenance/ClsThreadBestandreparatie.h"

#include "database/ClsDatabase.h"
#include "maintenance/nsLozeTekstverwijzingen.h"
#include "maintenance/nsTeksttabelPakken.h"
#include "storage/AlleenLezenModus.h"
#include "storage/ClsBestandMetTekstrecords.h"
#include "storage/nsIdBereik.h"

void ClsThreadBestandreparatie::herstelTeksttabellen() {
    if (nsAlleenLezen::weigertHuidigeThread())
        return;
    for (ClsBestandMetTekstrecords *tabel : m_db.tekstbestanden()) {
        if (Terminated())
            return;
        if (tabel->beschadigdeBytes() != 0) {
            nsTeksttabelPakken::pak(*tabel, [this](const QString &t) { log(t); });
            log(QStringLiteral("Bestandsreparatie teksten: ") + tabel->alias +
                QStringLiteral(": beschadigde records afgesneden"));
        }
        if (const quint32 id = nsLozeTekstverwijzingen::verplaatsTop(m_db, *tabel))
            log(QStringLiteral("Bestandsreparatie teksten: ") + tabel->alias + QStringLiteral(": tekstnummer ") +
                QString::number(nsIdBereik::top) + QStringLiteral(" vervangen door ") + QString::number(id));
        wisLozeTekstverwijzingen(*tabel);
    }
}

void ClsThreadBestandreparatie::wisLozeTekstverwijzingen(ClsBestandMetTekstrecords &tabel) {
    if (const quint32 n = nsLozeTekstverwijzingen::wis(m_db, tabel))
        log(QStringLiteral("Bestandsreparatie teksten: ") + tabel.alias + QStringLiteral(": ") + QString::number(n) +
            QStringLiteral(" records verwezen naar ontbrekende teksten; verwijzingen gewist"));
}
