// The restore's record-file and join-file steps: pack each data file, then rebuild from the packed
// image what refers to its records by position.
#include "maintenance/ClsThreadBestandherstel.h"

#include "database/ClsDatabase.h"
#include "database/ClsHerstelEinden.h"
#include "database/nsJoinleden.h"
#include "maintenance/nsIndexVergelijken.h"
#include "platform/EKwendelFout.h"
#include "storage/AlleenLezenModus.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace {

QString tekst(const char *t) { return QString::fromUtf8(t); }

// Reads the next slot of the packed image (status word, then the stored part); raises the step's
// message when the image ends early.
template <quint32 grootte>
std::array<quint8, grootte> leesSlot(ClsPackResultaat &beeld, const char *eofTekst) {
    std::array<quint8, 4 + grootte> slot;
    if (beeld.stroom->lees(slot.data(), slot.size()) != qint64(slot.size()))
        throw EKwendelFout(tekst(eofTekst), eFoutsoort::Beschadigd);
    std::array<quint8, grootte> deel;
    std::copy(slot.begin() + 4, slot.end(), deel.begin());
    return deel;
}

quint32 woord(const quint8 *p, qsizetype offset) { return qFromLittleEndian<quint32>(p + offset); }

} // namespace

std::unique_ptr<ClsPackResultaat> ClsThreadBestandherstel::begin(ClsRecordbestand &bestand, const char *status,
                                                                 const char *woord, qint32 factor,
                                                                 const char *slot) {
    toonStatus(status);
    toonVoortgang(factor * qint32(bestand.aantalRecords()), 0);
    m_kern.voortgangMaximum = factor * qint32(bestand.aantalRecords());
    m_kern.voortgangPositie = 0;
    if (m_kern.geenPackNodig(false, bestand) || alleenAdvies)
        return nullptr;
    schrijfLogtekst(QStringLiteral("Bestandsherstel ") + tekst(woord) + QStringLiteral(": pack bestand") + tekst(slot));
    return m_kern.pack(bestand);
}

namespace {
// The rebuild of one index from the packed image: the entries built aside in slot order, sorted
// once and swapped in whole, then written. Lack of memory ends only this step.
template <typename R, typename I, typename C, typename Maak, typename Na>
void bouwIndex(ClsPackResultaat &beeld, ClsBestandMetDatarecords<R> &bestand, ClsBestandMetIndexrecords<I, C> &index,
               const QString &woord, const char *eofTekst, const std::function<void(const QString &)> &log,
               const std::function<void()> &stap, Maak maak, Na na) {
    std::vector<I> ingangen;
    try {
        ingangen.reserve(beeld.aantal);
    } catch (const std::bad_alloc &) {
        log(QStringLiteral("Bestandsherstel ") + woord + QStringLiteral(": onvoldoende geheugen voor index."));
        return;
    }
    log(QStringLiteral("Bestandsherstel ") + woord + QStringLiteral(": maak index."));
    for (quint32 i = 0; i < beeld.aantal; ++i) {
        const auto deel = leesSlot<R::opgeslagenGrootte>(beeld, eofTekst);
        ingangen.push_back(maak(deel.data(), i));
        na(deel, i);
        stap();
    }
    bestand.zetAantalVerwijderdeRecords(0);
    log(QStringLiteral("Bestandsherstel ") + woord + QStringLiteral(": sorteer index."));
    std::stable_sort(ingangen.begin(), ingangen.end(), C{});
    log(QStringLiteral("Bestandsherstel ") + woord + QStringLiteral(": schrijf index."));
    if (nsAlleenLezen::weigertHuidigeThread())
        return;
    index.wijzigRecords([&](std::vector<I> &records) { records = std::move(ingangen); });
    index.schrijfIndex(false);
}

// A record whose own record number (the word at `offset`) is not its new slot gets it, on disk too.
template <typename R> auto hernummer(ClsBestandMetDatarecords<R> &bestand, qsizetype offset) {
    return [&bestand, offset](std::array<quint8, R::opgeslagenGrootte> deel, quint32 i) {
        if (woord(deel.data(), offset) == i)
            return;
        qToLittleEndian<quint32>(i, deel.data() + offset);
        R record;
        record.leesVan(std::span<const quint8, R::opgeslagenGrootte>(deel));
        bestand.schrijfRecord(record, i, true);
    };
}
} // namespace

template <typename R, typename I, typename C, typename Maak, typename Na>
bool ClsThreadBestandherstel::indexStap(ClsBestandMetDatarecords<R> &bestand, ClsBestandMetIndexrecords<I, C> &index,
                                        const char *status, const char *woordtekst, const char *eof, qint32 factor,
                                        Maak maak, Na na) {
    auto beeld = begin(bestand, status, woordtekst, factor);
    if (!beeld)
        return false;
    // A rebuild is never left half done: the stop waits until it is complete.
    zetStopAan(false);
    bouwIndex(
        *beeld, bestand, index, tekst(woordtekst), eof, [this](const QString &t) { schrijfLogtekst(t); },
        [this] { toonVoortgang(m_kern.voortgangMaximum, ++m_kern.voortgangPositie); }, maak, na);
    zetStopAan(true);
    return true;
}

void ClsThreadBestandherstel::vergelijkIndex(nsIndexVergelijken::ClsUitkomst (*vergelijk)(ClsDatabase &),
                                             const char *woordtekst) {
    // Before the pack, which rebuilds the index from the records: a record that lost its key would
    // be filed under the wrong person, and a piece beside the record of its key under that key twice.
    // Without a pack, an index that was cut, emptied or names slots of other records would stay so.
    if (alleenAdvies || Terminated())
        return;
    for (const QString &regel : nsIndexVergelijken::logregels(
             vergelijk(m_db), QStringLiteral("Bestandsherstel ") + tekst(woordtekst) + QStringLiteral(": ")))
        schrijfLogtekst(regel);
}

namespace {
auto sleutelIndex = [](const quint8 *p, quint32 i) { return ClsIndexRecord(woord(p, 0), i); };
auto niets = [](const auto &, quint32) {};
} // namespace

void ClsThreadBestandherstel::herstelGeboorten() {
    vergelijkIndex(nsIndexVergelijken::geboorteIndex, "geboorte");
    indexStap(m_db.geboortes, m_db.geboorteIndex, "Geboorte", "geboorte", "Pack geboorte: onverwachte eof.", 2,
              sleutelIndex, niets);
}

void ClsThreadBestandherstel::herstelOverlijdens() {
    vergelijkIndex(nsIndexVergelijken::overlijdenIndex, "overlijden");
    indexStap(m_db.overlijdens, m_db.overlijdenIndex, "Overlijden", "overlijden", "Pack overlijden: onverwachte eof.",
              2, sleutelIndex, niets);
}

void ClsThreadBestandherstel::herstelRelaties() {
    auto maak = [](const quint8 *p, quint32 i) {
        ClsRelatieIndexRecord r;
        r.persoon1 = woord(p, 0);
        r.persoon2 = woord(p, 4);
        r.recordnummer = i;
        r.relatieId = woord(p, 8);
        r.relatievorm = woord(p, 12) & 0xFFFFu;
        return r;
    };
    vergelijkIndex(nsIndexVergelijken::relatieIndex, "huwelijk");
    indexStap(m_db.relaties, m_db.relatieIndex, "Relatie", "huwelijk", "Pack huwelijk: onverwachte eof.", 3, maak,
              niets);
}

void ClsThreadBestandherstel::herstelGroepen() {
    // Only whole groups are indexed (the pieces went before the steps): pieces of another kind's
    // records would stand under one key twice.
    vergelijkIndex(nsIndexVergelijken::groepIndex, "groep");
    indexStap(m_db.groepen, m_db.groepIndex, "Groepen", "groep", "Pack groepen: onverwachte eof.", 2, sleutelIndex,
              hernummer(m_db.groepen, 16));
}

void ClsThreadBestandherstel::herstelCondities() {
    toonStatus("Condities");
    m_kern.herstelCondities(m_db.condities, m_db.conditieIndex);
}

void ClsThreadBestandherstel::herstelMatches() {
    auto maak = [](const quint8 *p, quint32 i) {
        ClsMyHeritageMatchIndexRecord r;
        r.persoonId = woord(p, 0);
        r.provider = qint32(woord(p, 4));
        r.recordnummer = i;
        return r;
    };
    vergelijkIndex(nsIndexVergelijken::matchIndex, "match");
    indexStap(m_db.myHeritageMatches, m_db.myHeritageMatchIndex, "Matches", "match",
                      "Pack match: onverwachte eof.", 2, maak, niets);
}

void ClsThreadBestandherstel::herstelMatchValues() {
    auto maak = [](const quint8 *p, quint32 i) {
        return ClsMyHeritageValueAddIndexRecord(woord(p, 0), qint32(woord(p, 4)), qint32(woord(p, 8)), i);
    };
    vergelijkIndex(nsIndexVergelijken::valueAddIndex, "value add");
    indexStap(m_db.myHeritageValueAdds, m_db.myHeritageValueAddIndex, "Match values", "value add",
                      "Pack value add: onverwachte eof.", 2, maak, niets);
}

namespace {
// A join whose two ends exist but whose reverse was lost gets the reverse back: the check below
// would otherwise drop the pair, and with it a fact or medium the person still shows. Their number.
template <typename T> quint32 vulOmgekeerdeAan(ClsBestandMetJoinrecords<T> &bestand, ClsHerstelEinden &einden) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    using Volgorde = typename ClsBestandMetJoinrecords<T>::Zoekvolgorde;
    std::vector<T> alle =
        bestand.leesRecords([](std::span<const T> r) { return std::vector<T>(r.begin(), r.end()); });
    std::sort(alle.begin(), alle.end(), Volgorde{});
    std::vector<T> ontbrekend;
    for (const T &k : alle) {
        T omgekeerd = k;
        omgekeerd.draaiOm();
        if (!std::binary_search(alle.begin(), alle.end(), omgekeerd, Volgorde{}) &&
            einden.bestaatGekoppeldRecord(k.soort1, k.id1) && einden.bestaatGekoppeldRecord(k.soort2, k.id2))
            ontbrekend.push_back(omgekeerd);
    }
    if (!ontbrekend.empty())
        bestand.voegRecordsToe(ontbrekend);
    return quint32(ontbrekend.size());
}
} // namespace

void ClsThreadBestandherstel::herstelKoppelingen() {
    // The members were judged before the steps (nsEigenRecords): a member that still holds entries
    // of no kind of its own (the move was refused) is left whole.
    const QStringList vreemd = nsJoinleden::vreemd(m_db);
    ClsHerstelEinden einden(m_db);
    const auto controleer = [&](auto &bestand, const char *status) {
        toonStatus(status);
        if (vreemd.contains(bestand.alias)) {
            schrijfLogtekst(QStringLiteral("Bestandsherstel ") + bestand.alias +
                            QStringLiteral(": bevat koppelingen die er niet in horen; niet beoordeeld"));
            return;
        }
        if (const quint32 n = vulOmgekeerdeAan(bestand, einden))
            schrijfLogtekst(QStringLiteral("Bestandsherstel ") + bestand.alias + QStringLiteral(": ") +
                            QString::number(n) + QStringLiteral(" omgekeerde koppelingen aangevuld"));
        m_kern.controleerKoppelingen(bestand, einden);
    };
    controleer(m_db.materiaalkoppelingen, "Materialenkoppeling");
    controleer(m_db.feitenkoppelingen, "Feitenkoppeling");
    controleer(m_db.groepkoppelingen, "Groepenkoppeling");
}
