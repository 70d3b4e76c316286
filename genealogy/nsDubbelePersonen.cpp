// The duplicate search over a sorted person list.
#include "genealogy/nsDubbelePersonen.h"

#include "genealogy/nsControleDraden.h"
#include "genealogy/nsControleTeksten.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "settings/nsProgrammastatus.h"

#include "platform/nsDraden.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>

namespace Check = nsProgrammaSettings::Check;
namespace T = nsControleTeksten;

namespace nsDubbelePersonen {

namespace {
// A person of the walk as the candidate rule and the pair check read it, taken once.
struct Lid {
    quint32 id = 0;
    bool uitgesloten = false;
    quint32 achternaam = 0; // the surname's text number: equal numbers, equal texts
    quint32 voornamen = 0;  // the first names' text number (the call name does not stand in here)
    char16_t voorletter = 0;
    ClsGelijkenisSleutel sleutel;
};

// Only neighbours in the sorted list are compared: an empty surname never begins a pair, and one
// empty first-names text pairs with any initial.
bool isKandidaat(const Lid &i, const Lid &j) {
    return i.achternaam != 0 && i.achternaam == j.achternaam &&
           (i.voornamen == 0 || j.voornamen == 0 || i.voorletter == j.voorletter);
}

// The records under one lock of the list, their texts numbered after it. An id without a person
// has no surname, so it is never part of a pair.
std::vector<Lid> leden(ClsDatabase &db, ClsTekstklassen &klassen, const std::vector<quint32> &volgorde) {
    std::vector<ClsPersoonRecord> records(volgorde.size());
    {
        std::lock_guard slot(db.personenlijst.vergrendeling());
        for (std::size_t i = 0; i < volgorde.size(); ++i)
            if (const ClsPersoon *p = db.personenlijst.zoekOpId(volgorde[i]))
                records[i] = p->record;
    }
    std::vector<Lid> uit(volgorde.size());
    for (std::size_t i = 0; i < volgorde.size(); ++i) {
        const ClsPersoonRecord &r = records[i];
        Lid &lid = uit[i];
        lid.id = volgorde[i];
        lid.uitgesloten = r.heeftVlag(ePersoonVlag::UitsluitenControle);
        lid.achternaam = klassen.achternaam(r.achternaam);
        lid.voornamen = klassen.voornamen(r.voornamen);
        lid.voorletter = klassen.voorletter(lid.voornamen);
        lid.sleutel = klassen.sleutel(r);
    }
    return uit;
}

// The relatives of the pairs that get as far, read before the pairs are decided: one copy of the
// link index, the lists of each person of the walk in such a pair, each relative's key once. As
// the link lists give the relatives, masked where the privacy filter says so.
class Verwanten {
public:
    Verwanten(ClsDatabase &db, const std::vector<Lid> &leden) : m_db(db), m_leden(leden) {}

    // Reads the lists of the positions marked, the persons masked on a few threads under the mode
    // given, their keys after them (the numbering of texts is not shared).
    void lees(ClsTekstklassen &klassen, const std::vector<bool> &nodig, qint32 privacymodus) {
        std::vector<Koppeling> koppelingen;
        m_db.koppelingen.leesRecords([&](std::span<const ClsKoppelingRecord> alle) {
            koppelingen.reserve(alle.size());
            for (const ClsKoppelingRecord &k : alle)
                if (k.KoppelingRol >= 1 && k.KoppelingRol <= 3)
                    koppelingen.push_back({k.persoon, k.anderePersoon, k.KoppelingRol});
        });
        // Each relative once, numbered as first met; each list entry as the number of its relative,
        // a position's lists in the order of its roles, each in the index's order (that of its
        // persons, kept by the copy).
        std::unordered_map<quint32, quint32> nummerVan;
        std::vector<quint32> anderen, nummers;
        m_begin.assign(3 * m_leden.size() + 1, 0);
        for (std::size_t positie = 0; positie < nodig.size(); ++positie) {
            const auto [van, tot] =
                nodig[positie]
                    ? std::equal_range(koppelingen.begin(), koppelingen.end(), Koppeling{m_leden[positie].id, 0, 0},
                                       [](const Koppeling &x, const Koppeling &y) { return x.persoon < y.persoon; })
                    : std::pair{koppelingen.end(), koppelingen.end()};
            for (qint32 rol = 1; rol <= 3; ++rol) {
                for (auto k = van; k != tot; ++k)
                    if (k->rol == rol) {
                        const auto [plaats, nieuw] = nummerVan.try_emplace(k->ander, quint32(anderen.size()));
                        if (nieuw)
                            anderen.push_back(k->ander);
                        nummers.push_back(plaats->second);
                    }
                m_begin[3 * positie + std::size_t(rol)] = quint32(nummers.size());
            }
        }
        // The persons copied a run at a time under the list's lock (threads taking it for each
        // person wait for each other more than they read), then masked on a few threads.
        std::vector<ClsPersoon> personen(anderen.size());
        for (std::size_t van = 0; van < anderen.size(); van += kPersonenPerSlot) {
            std::lock_guard slot(m_db.personenlijst.vergrendeling());
            for (std::size_t i = van; i < std::min(anderen.size(), van + kPersonenPerSlot); ++i)
                if (const ClsPersoon *p = m_db.personenlijst.zoekOpId(anderen[i]))
                    personen[i] = *p;
        }
        std::atomic<std::size_t> volgende{0};
        nsControleDraden::opDraden(nsDraden::aantalDelen(anderen.size(), kPersonenPerDeel), privacymodus,
                                   [&](std::size_t) {
            for (std::size_t i; (i = volgende.fetch_add(1)) < anderen.size();)
                if (personen[i].recordId() != 0)
                    m_db.magPubliceren(personen[i], true);
        });
        std::vector<std::optional<ClsGelijkenisSleutel>> sleutels(anderen.size());
        for (std::size_t i = 0; i < anderen.size(); ++i)
            if (personen[i].recordId() != 0)
                sleutels[i] = klassen.sleutel(personen[i].record);
        // A relative not found, or withheld, drops out of its lists.
        std::size_t gelezen = 0;
        for (std::size_t lijst = 0; lijst + 1 < m_begin.size(); ++lijst) {
            const std::size_t tot = m_begin[lijst + 1];
            m_begin[lijst] = quint32(m_sleutels.size());
            for (; gelezen < tot; ++gelezen)
                if (const std::optional<ClsGelijkenisSleutel> &s = sleutels[nummers[gelezen]])
                    m_sleutels.push_back(*s);
        }
        m_begin.back() = quint32(m_sleutels.size());
    }

    // The list of the role of the walk's person at the position; empty for a position not read.
    std::span<const ClsGelijkenisSleutel> lijst(std::size_t positie, qint32 rol) const {
        const std::size_t i = 3 * positie + std::size_t(rol - 1);
        return {m_sleutels.data() + m_begin[i], m_sleutels.data() + m_begin[i + 1]};
    }

private:
    // Persons masked on one thread at least.
    static constexpr std::size_t kPersonenPerDeel = 256;
    // Persons copied under one hold of the list's lock.
    static constexpr std::size_t kPersonenPerSlot = 4096;
    struct Koppeling {
        quint32 persoon, ander;
        qint32 rol;
    };

    ClsDatabase &m_db;
    const std::vector<Lid> &m_leden;
    // The lists one after the other: partners, parents and children of each position, list l from
    // m_begin[l] up to m_begin[l + 1].
    std::vector<ClsGelijkenisSleutel> m_sleutels;
    std::vector<quint32> m_begin;
};
} // namespace

namespace {
// What a pair comes to without its relatives: no finding, a finding, one person twice (logged), or
// the relatives decide (read under the calling thread's privacy mode, which masks them); once
// these are decided, only the first three remain.
enum class eUitkomst : quint8 { Nee, Ja, Zelfde, Verwanten };
struct Paar {
    quint32 i, j;
    eUitkomst uitkomst;
};

// Blocks of outer positions for the threads, taken one after the other so that long runs of one
// surname spread over them; each block's pairs other than Nee, in the walk's order.
constexpr std::size_t kBlok = 512;

std::vector<std::vector<Paar>> beoordeelZonderVerwanten(const ClsControlePersonen &controle,
                                                        const std::vector<Lid> &namen, double drempel,
                                                        bool uitgeslotenMee) {
    const std::size_t blokken = (namen.size() + kBlok - 1) / kBlok;
    std::vector<std::vector<Paar>> uit(blokken);
    std::atomic<std::size_t> volgende{0};
    nsDraden::opDraden(nsDraden::aantalDelen(namen.size(), kBlok), [&](std::size_t) {
        for (std::size_t blok; (blok = volgende.fetch_add(1)) < blokken;) {
            std::vector<Paar> &paren = uit[blok];
            for (std::size_t i = blok * kBlok; i < std::min(namen.size(), (blok + 1) * kBlok); ++i) {
                const Lid &a = namen[i];
                for (std::size_t j = i + 1; j < namen.size() && isKandidaat(a, namen[j]); ++j) {
                    const Lid &b = namen[j];
                    // The pair check's own order of refusals: an excluded person, one person twice.
                    if (!uitgeslotenMee && (a.uitgesloten || b.uitgesloten))
                        continue;
                    eUitkomst u = eUitkomst::Zelfde;
                    if (a.id != b.id) {
                        if (!controle.kanDrempelHalen(a.sleutel, b.sleutel, drempel))
                            continue;
                        const ClsGelijkenis g = controle.gelijkenis(a.sleutel, b.sleutel);
                        u = ClsControlePersonen::leestVerwanten(g, drempel) ? eUitkomst::Verwanten
                            : ClsControlePersonen::isGelijkGenoeg(g, drempel) ? eUitkomst::Ja
                                                                                : eUitkomst::Nee;
                    }
                    if (u != eUitkomst::Nee)
                        paren.push_back({quint32(i), quint32(j), u});
                }
            }
        }
    });
    return uit;
}
// Decides the pairs whose relatives decide, on a few threads: each becomes Ja or Nee.
void beslisMetVerwanten(const ClsControlePersonen &controle, ClsDatabase &db, ClsTekstklassen &klassen,
                        const std::vector<Lid> &namen, std::vector<std::vector<Paar>> &paren, double drempel,
                        qint32 privacymodus) {
    std::vector<bool> nodig(namen.size());
    bool iets = false;
    for (const std::vector<Paar> &blok : paren)
        for (const Paar &p : blok)
            if (p.uitkomst == eUitkomst::Verwanten)
                nodig[p.i] = nodig[p.j] = iets = true;
    if (!iets)
        return;
    Verwanten verwanten(db, namen);
    verwanten.lees(klassen, nodig, privacymodus);
    // The pair check knows the persons by their positions in the walk.
    const ClsControlePersonen::VerwantenLezer lezer = [&](quint32 positie, qint32 rol) {
        return verwanten.lijst(positie, rol);
    };
    std::atomic<std::size_t> volgende{0};
    nsDraden::opDraden(nsDraden::aantalDelen(paren.size(), 1), [&](std::size_t) {
        for (std::size_t blok; (blok = volgende.fetch_add(1)) < paren.size();)
            for (Paar &p : paren[blok])
                if (p.uitkomst == eUitkomst::Verwanten)
                    p.uitkomst = controle.haaltDrempel(p.i, namen[p.i].sleutel, p.j, namen[p.j].sleutel, drempel, lezer)
                                     ? eUitkomst::Ja
                                     : eUitkomst::Nee;
    });
}
} // namespace

std::vector<ClsControleMelding> zoek(ClsControlePersonen &controle, ClsDatabase &db,
                                     const std::vector<quint32> &volgorde, double drempel,
                                     const std::function<bool()> &doorgaan, const std::function<void()> &stap,
                                     const std::function<void()> &beurt) {
    ClsTekstklassen klassen(db);
    const std::vector<Lid> namen = leden(db, klassen, volgorde);
    // The pairs without their relatives, then those whose relatives decide, on a few threads (the
    // walk's pairs are many: runs of one surname and initial pair each with each); meanwhile the
    // events get their turns. Without an open tree the pair check finds nothing.
    std::vector<std::vector<Paar>> paren;
    const bool uitgeslotenMee = Check::Excluded;
    if (controleStamboom()) {
        const qint32 privacymodus = nsKwendel::privacyModusPerThread.modus();
        std::exception_ptr fout;
        std::unique_ptr<QThread> werker(QThread::create([&] {
            try {
                paren = beoordeelZonderVerwanten(controle, namen, drempel, uitgeslotenMee);
                beslisMetVerwanten(controle, db, klassen, namen, paren, drempel, privacymodus);
            } catch (...) {
                fout = std::current_exception();
            }
        }));
        werker->start();
        while (!werker->wait(QDeadlineTimer(5)))
            if (beurt)
                beurt();
        if (fout)
            std::rethrow_exception(fout);
    }
    std::vector<ClsControleMelding> gevonden;
    std::size_t blok = 0, volgend = 0; // the next pair: paren[blok][volgend]
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (doorgaan && !doorgaan())
            break;
        if (stap)
            stap();
        for (; blok < paren.size(); ++blok, volgend = 0) {
            for (; volgend < paren[blok].size() && paren[blok][volgend].i == i; ++volgend) {
                const Paar &p = paren[blok][volgend];
                const Lid &a = namen[p.i], &b = namen[p.j];
                if (p.uitkomst == eUitkomst::Zelfde) {
                    TFrmLog::Log(T::logZelfdePersoon);
                    continue;
                }
                if (p.uitkomst == eUitkomst::Nee)
                    continue;
                const QString tekst = ClsControlePersonen::dubbelMelding(db, db.geefPersoon(a.id), db.geefPersoon(b.id));
                TFrmLog::Log("Controle persoon [" + QString::number(qint32(a.id)) + "] en [" +
                             QString::number(qint32(b.id)) + "]: " + tekst);
                gevonden.push_back({a.id, b.id, 0, tekst});
            }
            if (volgend < paren[blok].size())
                break; // the block's next pair belongs to a later position
        }
    }
    return gevonden;
}

} // namespace nsDubbelePersonen
