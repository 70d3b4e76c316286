// The repair of the text tables beside check 12: a torn table is packed to what its load accepted,
// and a text id that a record holds but its table lacks is cleared, so that no new text takes it.
#include "maintenance/ClsThreadBestandreparatie.h"

#include "database/ClsDatabase.h"
#include "database/nsTekstvelden.h"
#include "maintenance/nsTeksttabelPakken.h"
#include "storage/AlleenLezenModus.h"
#include "storage/ClsBestandMetTekstrecords.h"

#include <QtEndian>
#include <array>
#include <mutex>
#include <unordered_set>

namespace {
using B = eTekstveldBron;
using nsTekstvelden::veldenVan;

// Sets every field of the record that applies to the kind and names an id outside `ids` to 0;
// whether one changed. Only the stored fields are read back.
template <typename R>
bool wisLoze(R &record, const std::vector<ClsTekstveld> &velden, qint32 soort, const std::unordered_set<quint32> &ids) {
    std::array<quint8, R::opgeslagenGrootte> bytes{};
    record.schrijfNaar(std::span<quint8, R::opgeslagenGrootte>(bytes));
    bool gewijzigd = false;
    for (const ClsTekstveld &v : velden) {
        const quint32 id = qFromLittleEndian<quint32>(bytes.data() + v.offset);
        if (id != 0 && nsTekstvelden::geldtVoorSoort(v, soort) && !ids.count(id)) {
            qToLittleEndian<quint32>(0, bytes.data() + v.offset);
            gewijzigd = true;
        }
    }
    if (gewijzigd)
        record.leesVan(std::span<const quint8, R::opgeslagenGrootte>(bytes));
    return gewijzigd;
}

// Every live slot of the file, cleared and written where it named a missing text; the count.
template <typename R>
quint32 wisInBestand(ClsBestandMetDatarecords<R> &bestand, const std::vector<ClsTekstveld> &velden,
                     const std::unordered_set<quint32> &ids) {
    if (velden.empty())
        return 0;
    quint32 n = 0;
    R record;
    for (quint32 r = 0; r < bestand.aantalRecords(); ++r)
        if (bestand.leesRecord(record, r) == eLeesresultaat::Gelezen && wisLoze(record, velden, nsTekstvelden::alleSoorten, ids) &&
            bestand.schrijfRecord(record, r, true))
            ++n;
    return n;
}
} // namespace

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
        wisLozeTekstverwijzingen(*tabel);
    }
}

void ClsThreadBestandreparatie::wisLozeTekstverwijzingen(ClsBestandMetTekstrecords &tabel) {
    const quint32 nr = quint32(tabel.bestandsnummer);
    // The notes tree and the media records keep their texts in their own ways; not walked here.
    if (nr == 0 || nr == 33)
        return;
    std::unordered_set<quint32> ids;
    {
        std::lock_guard slot(tabel.vergrendeling());
        for (quint32 p = 0; p < tabel.aantalTeksten(); ++p)
            ids.insert(tabel.idOpTekstpositie(p));
    }
    quint32 n = 0;
    if (const auto velden = veldenVan(nr, B::Persoon); !velden.empty())
        for (quint32 i = 0; i < m_db.personenlijst.aantal(); ++i) {
            ClsPersoon &p = *m_db.personenlijst[i];
            ClsPersoonRecord record = p.record;
            if (wisLoze(record, velden, nsTekstvelden::alleSoorten, ids) &&
                m_db.personen.schrijfRecord(record, quint32(p.recordnummer()), true)) {
                p.record = record;
                ++n;
            }
        }
    n += wisInBestand(m_db.geboortes, veldenVan(nr, B::Geboorte), ids);
    n += wisInBestand(m_db.relaties, veldenVan(nr, B::Relatie), ids);
    n += wisInBestand(m_db.overlijdens, veldenVan(nr, B::Overlijden), ids);
    n += wisInBestand(m_db.groepen, veldenVan(nr, B::Groep), ids);
    n += wisInBestand(m_db.myHeritageMatches, veldenVan(nr, B::Match), ids);
    if (const auto velden = veldenVan(nr, B::Feit); !velden.empty())
        for (quint32 i = 0; i < m_db.feitenlijst.aantal(); ++i) {
            ClsFeitRecord &f = *m_db.feitenlijst[i];
            ClsFeitRecord record = f;
            if (wisLoze(record, velden, f.soort, ids) && m_db.feiten.schrijfRecord(record, f.recordnummer, true)) {
                f = record;
                ++n;
            }
        }
    if (n != 0)
        log(QStringLiteral("Bestandsreparatie teksten: ") + tabel.alias + QStringLiteral(": ") + QString::number(n) +
            QStringLiteral(" records verwezen naar ontbrekende teksten; verwijzingen gewist"));
}
