// Adding and changing persons, and the change date that attached data sets.
#include "database/ClsDatabase.h"
#include "storage/nsIdBereik.h"
#include "storage/nsZetTerug.h"

#include "dates/ClsDatumEnTijd.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"

#include <algorithm>
#include <memory>

namespace {
constexpr qint32 soortPersoon = 1;
constexpr quint8 zonderAanmaakdatum = 3;

// The log line and the error box of a refused addition.
void meldFout(quint32 id, const char *regel, const char *box) {
    TFrmLog::Log(QStringLiteral("Persoon toevoegen (") + QString::number(id) + QStringLiteral("): [FOUT] ") +
                 QString::fromUtf8(regel));
    toonFout(QString::fromUtf8(box));
}
} // namespace

quint32 ClsDatabase::nieuwPersoonId() const {
    // Above every listed person and above every entry that names a person: an entry that a damaged
    // tree left for a gone person would otherwise refuse (or lend its record, links, facts, groups
    // and media to) the new one. All below the top of the range, which "highest + 1" cannot pass;
    // what entries name in its top part counts only once the persons reach it (nsIdBereik::basis).
    // The birth and death indexes are sorted by person id: their highest below a bound lies just
    // before the first entry at it.
    const ClsVerwezenIds::Hoogste verwezen = m_verwezenIds.geef(*this);
    const auto inIndexenOnder = [&](quint32 grens) {
        quint32 hoogste = 0;
        for (const ClsSleutelIndexbestand *index : {&geboorteIndex, &overlijdenIndex})
            hoogste = std::max(hoogste, index->leesRecords([&](std::span<const ClsIndexRecord> r) {
                const auto p = std::lower_bound(r.begin(), r.end(), ClsIndexRecord(grens, 0), ClsIndexRecordVergelijk{});
                return p == r.begin() ? 0u : (p - 1)->sleutel;
            }));
        return hoogste;
    };
    const quint32 gehouden = personenlijst.hoogsteIdOnder(nsIdBereik::top);
    const quint32 onder = std::max(verwezen.persoon, inIndexenOnder(nsIdBereik::bovenaan));
    // Looked up only when it can count.
    const quint32 bovenaan = nsIdBereik::isBovenaan(std::max(gehouden, onder))
                                 ? std::max(verwezen.persoonBovenaan, inIndexenOnder(nsIdBereik::top))
                                 : 0;
    return nsIdBereik::volgende(nsIdBereik::basis(gehouden, onder, bovenaan));
}

quint32 ClsDatabase::voegPersoonToe(const ClsPersoon &persoon) {
    auto nieuw = std::make_unique<ClsPersoon>(persoon);
    ClsPersoonRecord &r = nieuw->record;
    if (r.id == 0)
        r.id = nieuwPersoonId();
    const quint32 id = r.id;
    // Refused before anything is written: 0 is the empty id, never a person's.
    if (id == 0) {
        meldFout(id, "geen vrij intern nummer meer.", "Geen vrij intern nummer meer.");
        return 0;
    }
    if (personenlijst.bevatId(id)) {
        meldFout(id, "intern nummer is niet uniek.", "Intern nummer is niet uniek.");
        return 0;
    }
    if (r.aanmaakDatum.isLeeg() && r.invoersoort != zonderAanmaakdatum) {
        const ClsDatumEnTijd nu;
        r.aanmaakDatum = nu.datum;
        r.aanmaakTijd = nu.tijd;
    }
    if (r.invoersoort == 0)
        r.invoersoort = 1;
    r.recordnummer = personen.aantalRecords();
    // Listed only once its record is in the file, so that a failed append leaves the list as it was.
    if (!personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true)) {
        meldFout(id, "Kwendel kan record niet schrijven.", "Kwendel kan record niet schrijven.");
        return 0;
    }
    personenlijst.voegToeGesorteerd(nieuw.release(), persoonVolgorde());
    voegGeboorteToe(ClsGeboorteRecord(id));
    voegOverlijdenToe(ClsOverlijdenRecord(id));
    sorteerPersonenlijstIndienNodig();
    // A new person may meet a group's rules at once (a group without rules always).
    werkGroepenBijVoorPersoon(geefPersoonVoorBijwerken(id));
    return id;
}

bool ClsDatabase::schrijfPersoon(const ClsPersoon &opgeslagen, const ClsPersoon &nieuw, bool wijzigDatum) {
    if (!isOpen)
        return true;
    if (opgeslagen.recordId() == 0)
        return false;
    if (persoonRecordsGelijk(opgeslagen.record, nieuw.record))
        return true;
    werkSelectiegroepenBij(opgeslagen, nieuw);
    const quint32 slot = opgeslagen.record.recordnummer;
    // The listed version is kept until the new one is in the file, to be listed again on a failure.
    ClsPersoon *gevonden = zoekPersoon(opgeslagen.recordId());
    std::unique_ptr<ClsPersoon> vorige;
    if (verwijderUitPersonenlijst(opgeslagen, false))
        vorige.reset(gevonden);
    auto vervanger = std::make_unique<ClsPersoon>(nieuw);
    if (wijzigDatum) {
        const ClsDatumEnTijd nu;
        vervanger->record.wijzigDatum = nu.datum;
        vervanger->record.wijzigTijd = nu.tijd;
    }
    vervanger->record.recordnummer = slot;
    ClsPersoon *gelijst = vervanger.release();
    personenlijst.voegToeGesorteerd(gelijst, persoonVolgorde());
    const auto zetTerug = [&] {
        verwijderUitPersonenlijst(*gelijst, true);
        if (vorige)
            personenlijst.voegToeGesorteerd(vorige.release(), persoonVolgorde());
    };
    // Always marked changed: the flag decides only the change date, never whether the change is saved.
    if (!nsZetTerug::schrijfOfZetTerug([&] { return personen.schrijfRecord(gelijst->record, slot, true); },
                                       zetTerug)) {
        toonFout(QStringLiteral("Kwendel kan het record niet schrijven."));
        return false;
    }
    return true;
}

void ClsDatabase::werkWijzigingsdatumBij(quint32 eigenaarId, qint32 eigenaarSoort, bool wijzigDatum) {
    if (eigenaarSoort != soortPersoon)
        return;
    // The listed person as it is, unmasked: a masked copy written back would overwrite the real one.
    const ClsPersoon opgeslagen = geefPersoon(eigenaarId);
    ClsPersoon gewijzigd = opgeslagen;
    if (wijzigDatum) {
        const ClsDatumEnTijd nu;
        gewijzigd.record.wijzigDatum = nu.datum;
        gewijzigd.record.wijzigTijd = nu.tijd;
    }
    schrijfPersoon(opgeslagen, gewijzigd, wijzigDatum);
}
