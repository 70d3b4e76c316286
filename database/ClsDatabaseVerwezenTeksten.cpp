// The highest text id of each table that the records of the tree hold, as the floor for new ids.
#include "database/ClsDatabase.h"
#include "database/nsTekstvelden.h"

#include "foundation/TFrmLog.h"
#include "platform/EKwendelFout.h"
#include "platform/nsDraden.h"
#include "storage/nsIdBereik.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <functional>
#include <set>

namespace {
// By table number: the member files are numbered below 64. A flat array, as the walk takes a word
// per field of every record.
using Hoogste = std::array<quint32, 64>;

// The top of the range cannot be passed: an id there would drop the table's floor, not raise it.
void neem(Hoogste &h, quint32 tabel, quint32 id) {
    if (tabel < h.size() && id != nsIdBereik::top)
        h[tabel] = std::max(h[tabel], id);
}

std::vector<ClsTekstveld> veldenVan(eTekstveldBron bron) {
    std::vector<ClsTekstveld> uit;
    for (const ClsTekstveld &veld : nsTekstvelden::alleVelden())
        if (veld.bron == bron)
            uit.push_back(veld);
    return uit;
}

// The fields of a record in memory (a fact's only where they apply to its kind).
template <typename R>
void uitRecord(const R &record, qint32 soort, const std::vector<ClsTekstveld> &velden, Hoogste &h) {
    std::array<quint8, R::opgeslagenGrootte> bytes{};
    record.schrijfNaar(std::span<quint8, R::opgeslagenGrootte>(bytes));
    for (const ClsTekstveld &veld : velden)
        if (nsTekstvelden::geldtVoorSoort(veld, soort))
            neem(h, veld.tabel, qFromLittleEndian<quint32>(bytes.data() + veld.offset));
}

// The fields of every live slot of a record file, read from the raw slots a block at a time: the
// records an index does not name hold their ids all the same.
void uitBestand(ClsRecordbestand &bestand, eTekstveldBron bron, Hoogste &h) {
    const std::vector<ClsTekstveld> velden = veldenVan(bron);
    if (velden.empty())
        return;
    const quint32 lengte = bestand.recordlengte();
    const quint32 blok = std::max<quint32>(1, (1u << 16) / lengte);
    QByteArray blokbytes;
    for (quint32 eerste = 0; eerste < bestand.aantalRecords();) {
        const quint32 n = bestand.leesSlots(eerste, blok, blokbytes);
        if (n == 0)
            return;
        for (quint32 i = 0; i < n; ++i) {
            const auto *slot = reinterpret_cast<const quint8 *>(blokbytes.constData()) + size_t(i) * lengte;
            if (qFromLittleEndian<quint32>(slot) != ClsRecordbestand::statusLevend)
                continue;
            for (const ClsTekstveld &veld : velden)
                neem(h, veld.tabel, qFromLittleEndian<quint32>(slot + 4 + veld.offset));
        }
        eerste += n;
    }
}
} // namespace

void ClsDatabase::begrensNieuweTekstIds() {
    using B = eTekstveldBron;
    // Each part of the walk finds its own highest ids, the parts on a few threads (the open waits
    // for this pass); the highest of the parts is the floor.
    const std::vector<ClsTekstveld> persoonvelden = veldenVan(B::Persoon);
    const std::vector<ClsTekstveld> feitvelden = veldenVan(B::Feit);
    const std::function<void(Hoogste &)> delen[] = {
        [&](Hoogste &h) {
            personenlijst.voorElkOpId(
                [&](const ClsPersoon &p) { uitRecord(p.record, nsTekstvelden::alleSoorten, persoonvelden, h); });
        },
        [&](Hoogste &h) {
            feitenlijst.voorElkOpId([&](const ClsFeitRecord &f) { uitRecord(f, f.soort, feitvelden, h); });
        },
        [&](Hoogste &h) {
            uitBestand(geboortes, B::Geboorte, h);
            uitBestand(overlijdens, B::Overlijden, h);
        },
        [&](Hoogste &h) {
            uitBestand(relaties, B::Relatie, h);
            uitBestand(groepen, B::Groep, h);
            uitBestand(myHeritageMatches, B::Match, h);
            // A media record's id is its path text's id: a new path text must never take a record's id.
            const auto media = quint32(materiaalteksten.bestandsnummer);
            materiaallijst.voorElkOpId(
                [&](const ClsMateriaalRecord &m) { neem(h, media, std::max({m.id, m.pad, m.omschrijving})); });
            materiaalkoppelingen.leesRecords([&](std::span<const ClsMateriaalJoinRecord> joins) {
                for (const ClsMateriaalJoinRecord &j : joins)
                    neem(h, media, quint32(j.beschrijvingTekstId));
            });
            std::set<quint32> notities;
            aantekeningNodes.verzamelTekstIds(notities);
            if (!notities.empty())
                neem(h, aantekeningen.bestandsnummer, *notities.rbegin());
        },
    };
    std::array<Hoogste, std::size(delen)> perDeel{};
    // A file that cannot be read here is reported by whoever needs it; the tables keep what they had.
    try {
        nsDraden::opDraden(std::size(delen), [&](std::size_t deel) { delen[deel](perDeel[deel]); });
    } catch (const EKwendelFout &fout) {
        TFrmLog::Log(QStringLiteral("Tekstnummers bepalen: [FOUT] ") + fout.bericht());
        return;
    }
    Hoogste h{};
    for (const Hoogste &deel : perDeel)
        for (std::size_t tabel = 0; tabel < h.size(); ++tabel)
            h[tabel] = std::max(h[tabel], deel[tabel]);
    for (ClsBestandMetTekstrecords *tabel : m_tekstbestanden)
        if (quint32(tabel->bestandsnummer) < h.size())
            tabel->zetHoogsteVerwezenId(h[quint32(tabel->bestandsnummer)]);
}
