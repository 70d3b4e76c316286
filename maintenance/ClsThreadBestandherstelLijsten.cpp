// The restore's list steps: persons, facts and media, rebuilt aside from the packed image and
// swapped in on the main thread, so that a window navigating meanwhile never meets a half list.
#include "maintenance/ClsThreadBestandherstel.h"

#include "database/ClsDatabase.h"
#include "database/ClsFeitSleutelvolgorde.h"
#include "database/nsJoinleden.h"
#include "platform/EKwendelFout.h"

#include <QtEndian>
#include <array>
#include <vector>

namespace {
template <typename R> quint32 idVan(const R &record) {
    std::array<quint8, R::opgeslagenGrootte> bytes;
    record.schrijfNaar(bytes);
    return qFromLittleEndian<quint32>(bytes.data());
}

// The stored part of the next slot of the image into the record; the step's message when it ends early.
template <typename R> void leesDeel(ClsPackResultaat &beeld, R &record, const char *eofTekst) {
    std::array<quint8, 4 + R::opgeslagenGrootte> slot;
    if (beeld.stroom->lees(slot.data(), slot.size()) != qint64(slot.size()))
        throw EKwendelFout(QString::fromUtf8(eofTekst), eFoutsoort::Beschadigd);
    record.leesVan(std::span<const quint8, R::opgeslagenGrootte>(slot.data() + 4, R::opgeslagenGrootte));
}

// A highlight without a colour of its own (none, or the window-text colour) is no highlight.
constexpr quint32 vensterTekstKleur = 0xFF000008u;
} // namespace

template <typename R, typename J>
void ClsThreadBestandherstel::verwijderOngekoppeld(ClsBestandMetDatarecords<R> &bestand, const J &joins,
                                                   qint32 soort) {
    // The advice run writes nothing: a record whose join is still being written stays. Nor is a
    // record judged by a member that holds entries of no kind of its own: its joins may stand elsewhere.
    if (alleenAdvies || nsJoinleden::vreemd(m_db).contains(joins.alias))
        return;
    std::vector<typename J::Record> gevonden;
    const quint32 aantal = bestand.aantalRecords();
    for (quint32 i = 0; i < aantal && !moetStoppen(); ++i) {
        R record;
        if (bestand.leesRecord(record, i) != eLeesresultaat::Gelezen)
            continue;
        if (!joins.zoekJoinrecords(idVan(record), soort, gevonden))
            bestand.verwijderRecord(i, false);
    }
}

void ClsThreadBestandherstel::herstelPersonen() {
    auto beeld = begin(m_db.personen, "Personen", "persoon", 2, "");
    if (!beeld)
        return;
    auto lijst = std::make_unique<ClsGenericList<ClsPersoon>>();
    lijst->reserveer(beeld->aantal);
    zetStopAan(false);
    for (quint32 i = 0; i < beeld->aantal; ++i) {
        auto persoon = std::make_unique<ClsPersoon>();
        leesDeel(*beeld, persoon->record, "Pack persoon: onverwachte eof.");
        persoon->zetRecordnummer(qint32(i));
        const quint32 kleur = quint32(persoon->record.kleur);
        if (kleur == 0 || kleur == vensterTekstKleur)
            persoon->record.zetVlag(ePersoonVlag::Kleur, false);
        lijst->voegToe(persoon.release());
        toonVoortgang(m_kern.voortgangMaximum, ++m_kern.voortgangPositie);
    }
    zetStopAan(true);
    beeld.reset();
    m_db.personen.zetAantalVerwijderdeRecords(0);
    Synchronize([&] {
        m_db.personenlijst.wissel(*lijst);
        m_db.sorteerPersonenlijst();
        lijst.reset(); // the old persons go on the main thread, between its reads
    });
}

void ClsThreadBestandherstel::herstelFeiten() {
    toonStatus("Feiten");
    verwijderOngekoppeld(m_db.feiten, m_db.feitenkoppelingen, 4);
    auto beeld = begin(m_db.feiten, "Feiten", "feiten", 2);
    if (!beeld)
        return;
    auto lijst = std::make_unique<ClsGenericList<ClsFeitRecord>>();
    lijst->reserveer(beeld->aantal);
    zetStopAan(false);
    for (quint32 i = 0; i < beeld->aantal; ++i) {
        auto feit = std::make_unique<ClsFeitRecord>();
        leesDeel(*beeld, *feit, "Pack feiten: onverwachte eof.");
        feit->recordnummer = i;
        lijst->voegToe(feit.release());
        toonVoortgang(m_kern.voortgangMaximum, ++m_kern.voortgangPositie);
    }
    zetStopAan(true);
    beeld.reset();
    m_db.feiten.zetAantalVerwijderdeRecords(0);
    schrijfLogtekst(QStringLiteral("Bestandsherstel feiten: sorteer index."));
    lijst->herorden([&](std::vector<ClsFeitRecord *> &feiten) { ClsFeitSleutelvolgorde(&m_db, feiten).sorteer(feiten); });
    Synchronize([&] {
        m_db.feitenlijst.wissel(*lijst);
        lijst.reset();
    });
}

void ClsThreadBestandherstel::herstelMateriaal() {
    toonStatus("Materiaal");
    verwijderOngekoppeld(m_db.materialen, m_db.materiaalkoppelingen, 5);
    auto beeld = begin(m_db.materialen, "Materiaal", "materiaal", 3);
    if (!beeld)
        return;
    auto lijst = std::make_unique<ClsGenericList<ClsMateriaalRecord>>();
    lijst->reserveer(beeld->aantal);
    zetStopAan(false);
    for (quint32 i = 0; i < beeld->aantal; ++i) {
        auto materiaal = std::make_unique<ClsMateriaalRecord>();
        leesDeel(*beeld, *materiaal, "Pack archive: onverwachte eof.");
        materiaal->recordnummer = i;
        m_db.materialen.schrijfRecord(*materiaal, i, true);
        lijst->voegToe(materiaal.release());
        toonVoortgang(m_kern.voortgangMaximum, ++m_kern.voortgangPositie);
    }
    zetStopAan(true);
    beeld.reset();
    m_db.materialen.zetAantalVerwijderdeRecords(0);
    schrijfLogtekst(QStringLiteral("Bestandsherstel materiaal: sorteer index."));
    lijst->sorteer(m_db.materiaalVolgorde());
    Synchronize([&] {
        m_db.materiaallijst.wissel(*lijst);
        lijst.reset();
    });
}
