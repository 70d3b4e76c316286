// Unused texts and the case sensitivity of one text table.
#include "windows/nsOverbodigeTeksten.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/IVoortgang.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "windows/nsTekstgebruik.h"

#include <set>

namespace {
QString vertaal(const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); }
} // namespace

quint32 nsOverbodigeTeksten::verwijderOverbodige(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, IVoortgang *balk) {
    const quint32 n = tabel.aantalTeksten();
    if (balk) {
        balk->zetMaximum(qint32(n));
        balk->zetPositie(0);
    }
    // Its own set: the advice run after an open may be collecting on its worker at the same time.
    std::set<quint32> gebruikt;
    db.verzamelGebruikteTekstIds(quint32(tabel.bestandsnummer), gebruikt);
    // The sort-as targets of the used texts, gathered once: a text that a used one sorts as stays.
    std::set<quint32> doelen;
    for (quint32 pos = 0; pos < n; ++pos) {
        const quint32 id = tabel.idOpTekstpositie(pos);
        if (gebruikt.count(id))
            doelen.insert(tabel.geefSorteerAls(id));
    }
    std::set<quint32> weg;
    for (quint32 pos = 0; pos < n; ++pos) {
        if (balk)
            balk->zetPositie(qint32(pos + 1));
        const quint32 id = tabel.idOpTekstpositie(pos);
        if (!gebruikt.count(id) && !doelen.count(id))
            weg.insert(id);
    }
    // The lines in ascending id, then the deletions from the highest id down: each deletion closes
    // the gap in the table's id order over the texts that stay only, not over those still to go.
    for (quint32 id : weg)
        TFrmLog::Log(QStringLiteral("Tekst (") + QString::number(id) + QStringLiteral(") \"") + tabel.geefTekst(id) +
                     QStringLiteral("\" verwijderd (wordt niet meer gebruikt)."));
    for (auto id = weg.rbegin(); id != weg.rend(); ++id)
        tabel.bewaarTekstrecord(*id, QString(), true);
    return quint32(weg.size());
}

QString nsOverbodigeTeksten::melding(quint32 aantal) {
    if (aantal == 0)
        return vertaal("Er zijn geen overbodige teksten gevonden.");
    const QString zie = QStringLiteral(" ") + vertaal("Zie het log-bestand voor meer informatie.");
    if (aantal == 1)
        return vertaal("Er is 1 overbodige tekst verwijderd.") + zie;
    return vertaal("Er zijn ") + QString::number(aantal) + vertaal(" overbodige teksten verwijderd.") + zie;
}

bool nsOverbodigeTeksten::verwijderAlsOngebruikt(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, quint32 id) {
    if (id == 0)
        return false;
    ClsPersoonRegels gebruik;
    nsTekstgebruik::zoekGebruik(db, quint32(tabel.bestandsnummer), id, gebruik);
    // The usage search lists no match records; a URL prefix they name is in use all the same.
    std::set<quint32> prefixen;
    if (tabel.bestandsnummer == db.myHeritageUrlPrefixen.bestandsnummer)
        db.verzamelGebruikteTekstIds(quint32(tabel.bestandsnummer), prefixen);
    const bool prefixInGebruik = prefixen.count(id) != 0;
    if (!gebruik.empty() || prefixInGebruik) {
        toonFout(vertaal("De tekst is in gebruik en kan daarom niet verwijderd worden."));
        return false;
    }
    // Marked changed, or a deletion on its own would never be saved.
    tabel.bewaarTekstrecord(id, QString(), true);
    return true;
}

bool nsOverbodigeTeksten::schakelHoofdlettergevoeligheid(ClsDatabase &db, ClsBestandMetTekstrecords &tabel) {
    if (tabel.hoofdlettergevoelig() == 1) {
        QString paar;
        if (db.maakHoofdletterongevoelig(tabel, paar)) {
            toonInformatie(vertaal("Er zijn dubbele namen gevonden") + QStringLiteral(" (") + paar +
                           QStringLiteral("). ") +
                           vertaal("Het uitschakelen van de hoofdlettergevoeligheid is nog niet mogelijk"));
            return false;
        }
        return true;
    }
    tabel.zetHoofdlettergevoelig(1);
    return true;
}
