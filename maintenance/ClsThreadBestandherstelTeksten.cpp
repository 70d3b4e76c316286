// The restore's text-table pass: texts that nothing refers to any more are deleted, and a table
// with enough dropped aantalSlots is packed.
#include "maintenance/ClsThreadBestandherstel.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammastatus.h"
#include "storage/ClsBestandMetTekstrecords.h"
#include "maintenance/nsLozeTekstverwijzingen.h"
#include "maintenance/nsTeksttabelPakken.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

void ClsThreadBestandherstel::herstelTeksten() {
    const auto tabellen = m_db.tekstbestanden();
    for (ClsBestandMetTekstrecords *tabel : tabellen) {
        schrijfLogtekst(QStringLiteral("Bestandsherstel teksten: bestand ") + tabel->alias);
        herstelTekstbestand(*tabel);
        volgendeStap(1);
        if (moetStoppen())
            return;
    }
    schrijfLogtekst(QStringLiteral("Bestandsherstel teksten: bestand Aantekeningen."));
    herstelTekstbestand(m_db.aantekeningen);
    volgendeStap(1);
}

void ClsThreadBestandherstel::herstelTekstbestand(ClsBestandMetTekstrecords &tabel) {
    const QString naam = vertaalAlsString(tabel.alias);
    toonStatus(naam);
    // A set of this run's own: the tree's shared one is the main thread's.
    std::set<quint32> gebruikt;
    // A stop in the middle leaves a partial set, in which texts in use look unused: nothing is
    // judged by it.
    const auto stoppen = [this] {
        if (inDeTekstwalk)
            inDeTekstwalk(*this);
        return moetStoppen();
    };
    const quint32 nummer = quint32(tabel.bestandsnummer);
    if (!(m_lijsten ? m_lijsten->verzamelGebruikteTekstIds(m_db, nummer, gebruikt, stoppen)
                    : m_db.verzamelGebruikteTekstIds(nummer, gebruikt, stoppen)))
        return;
    std::vector<quint32> ongebruikt;
    quint32 aantalSlots = 0;
    quint32 teVervallen = 0;
    bool ontbrekendGebruikt = false;
    {
        // Read under the table's lock: the user may be editing during the advice run.
        std::lock_guard slot(tabel.vergrendeling());
        aantalSlots = tabel.aantalRecords();
        const quint32 levend = tabel.aantalTeksten();
        toonVoortgang(qint32(3 * levend), 0);
        std::vector<quint32> ids;
        ids.reserve(levend);
        for (quint32 p = 0; p < levend; ++p)
            ids.push_back(tabel.idOpTekstpositie(p));
        std::vector<quint32> gesorteerd = ids;
        std::sort(gesorteerd.begin(), gesorteerd.end());
        ontbrekendGebruikt = std::any_of(gebruikt.begin(), gebruikt.end(), [&](quint32 id) {
            return id != 0 && !std::binary_search(gesorteerd.begin(), gesorteerd.end(), id);
        });
        // A text that a used text sorts as is used too.
        std::set<quint32> doelen;
        for (quint32 id : ids)
            if (gebruikt.count(id))
                doelen.insert(tabel.geefSorteerAls(id));
        for (quint32 id : ids)
            if (!gebruikt.count(id) && !doelen.count(id))
                ongebruikt.push_back(id);
        std::sort(ongebruikt.begin(), ongebruikt.end());
        teVervallen = aantalSlots - levend + quint32(ongebruikt.size());
        // A damaged table counts as wholly droppable: it is packed whenever it is large enough,
        // and the pack keeps exactly the records the load accepted.
        if (tabel.beschadigdeBytes() != 0) {
            teVervallen = aantalSlots;
            if (nsInstellingen::isOntwikkelaarsmodus && nsInstellingen::isOntwikkelaarsmodus())
                schrijfLogtekst(tabel.alias + QStringLiteral(": bestand corrupt (herstellen)"));
        }
    }
    // An id whose text is gone would be given to the next new text, and the record would show it.
    if (ontbrekendGebruikt && !alleenAdvies)
        if (const quint32 n = nsLozeTekstverwijzingen::wis(m_db, tabel))
            schrijfLogtekst(QStringLiteral("Bestandsherstel teksten: ") + tabel.alias + QStringLiteral(": ") +
                            QString::number(n) +
                            QStringLiteral(" records verwezen naar ontbrekende teksten; verwijzingen gewist"));
    if (!alleenAdvies) {
        for (quint32 id : ongebruikt) {
            if (moetStoppen())
                break;
            schrijfLogtekst(QStringLiteral("Tekst (") + QString::number(id) + QStringLiteral(") \"") +
                            tabel.geefTekst(id) + QStringLiteral("\" verwijderd (wordt niet meer gebruikt)."));
            tabel.bewaarTekstrecord(id, QString(), false);
        }
    }
    const bool packen = aantalSlots != 0 && qint64(teVervallen) > qint64(nsProgrammaSettings::Main::PackMinimum) &&
                        qint64(teVervallen) * 100 >= qint64(nsProgrammaSettings::Main::PackFactor) * qint64(aantalSlots);
    if (packen) {
        m_kern.packGeadviseerd = true;
        if (!Terminated() && !alleenAdvies)
            packTekstbestand(tabel);
        return;
    }
    schrijfLogtekst(QStringLiteral("Bestandsherstel ") + tabel.alias + QStringLiteral(": geen pack, want ") +
                    QString::number(teVervallen) + QStringLiteral(" verwijderde records van de ") +
                    QString::number(aantalSlots));
    if (!alleenAdvies)
        tabel.bewaar();
}

void ClsThreadBestandherstel::packTekstbestand(ClsBestandMetTekstrecords &tabel) {
    nsTeksttabelPakken::pak(tabel, [this](const QString &t) { schrijfLogtekst(t); });
}
