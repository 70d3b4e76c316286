// Filling the in-memory lists of media, facts and persons from their data files.
#include "database/ClsDatabase.h"

#include "platform/nsDraden.h"
#include "storage/ClsRecordlezer.h"

#include <exception>
#include <future>
#include <memory>
#include <vector>

namespace {

// A fill of at least twice this many slots is shared among threads.
constexpr std::size_t elementenPerDeel = 4096;

// The elements of a run of slots, read on a thread of its own, and how its reading ended.
template <typename T> struct Stuk {
    std::vector<std::unique_ptr<T>> elementen;
    bool gelukt = true;
    std::exception_ptr fout;
};

// Reads the slots van … tot-1: every live slot an element carrying its slot number, up to the first
// slot that cannot be read.
template <typename T, typename R, typename Maak, typename Nummer>
void leesStuk(ClsBestandMetDatarecords<R> &bestand, quint32 van, quint32 tot, Maak &maak, Nummer &nummer,
              Stuk<T> &stuk) {
    try {
        ClsRecordlezer<R> lezer(bestand); // a block of records per read
        stuk.elementen.reserve(tot - van);
        for (quint32 i = van; i < tot; ++i) {
            auto element = maak();
            const eLeesresultaat resultaat = lezer.leesRecord(nummer(*element, i), i);
            if (resultaat == eLeesresultaat::Verwijderd)
                continue;
            if (resultaat != eLeesresultaat::Gelezen) {
                stuk.gelukt = false;
                return;
            }
            nummer(*element, i);
            stuk.elementen.push_back(std::move(element));
        }
    } catch (...) {
        stuk.fout = std::current_exception();
    }
}

// Every live slot becomes an element carrying its slot number; false, with the elements read so far
// left unsorted in the list, when a slot lies beyond the file (it shrank after it was counted). A
// large file is read in runs on a few threads (making the elements is most of a fill); the list
// gets them in slot order all the same, and a failure leaves it as one reading after the other.
template <typename T, typename R, typename Maak, typename Nummer>
bool vul(ClsBestandMetDatarecords<R> &bestand, ClsGenericList<T> &lijst, Maak maak, Nummer nummer,
         IVoortgang *venster) {
    const quint32 n = bestand.aantalRecords();
    lijst.reserveer(n);
    if (venster) {
        venster->zetMaximum(qint32(n)); // shown by the caller, which does not know the count
        venster->zetPositie(0);
    }
    // The window's bar moves record by record, on this thread.
    const std::size_t delen = venster ? 1 : nsDraden::aantalDelen(n, elementenPerDeel);
    std::vector<Stuk<T>> stukken(delen);
    const auto grens = [&](std::size_t deel) { return quint32(quint64(n) * deel / delen); };
    if (delen > 1)
        nsDraden::opDraden(delen, [&](std::size_t deel) {
            leesStuk(bestand, grens(deel), grens(deel + 1), maak, nummer, stukken[deel]);
        });
    else {
        ClsRecordlezer<R> lezer(bestand);
        for (quint32 i = 0; i < n; ++i) {
            if (venster)
                venster->zetPositie(qint32(i + 1));
            auto element = maak();
            const eLeesresultaat resultaat = lezer.leesRecord(nummer(*element, i), i);
            if (resultaat == eLeesresultaat::Verwijderd)
                continue;
            if (resultaat != eLeesresultaat::Gelezen)
                return false;
            T *los = element.release();
            nummer(*los, i);
            lijst.voegToe(los);
        }
        return true;
    }
    for (Stuk<T> &stuk : stukken) {
        for (std::unique_ptr<T> &element : stuk.elementen)
            lijst.voegToe(element.release());
        if (stuk.fout)
            std::rethrow_exception(stuk.fout);
        if (!stuk.gelukt)
            return false;
    }
    return true;
}
} // namespace

bool ClsDatabase::vulMateriaallijst(ClsBestandMetDatarecords<ClsMateriaalRecord> &bestand,
                                    ClsGenericList<ClsMateriaalRecord> &lijst,
                                    const Vergelijker<ClsMateriaalRecord> &kleiner) {
    const bool gelukt = vul(
        bestand, lijst,
        [] { return std::make_unique<ClsMateriaalRecord>(); },
        [](ClsMateriaalRecord &m, quint32 i) -> ClsMateriaalRecord & {
            m.recordnummer = i;
            return m;
        },
        nullptr);
    if (gelukt && kleiner)
        lijst.sorteer(kleiner);
    return gelukt;
}

bool ClsDatabase::vulFeitenlijst(ClsBestandMetDatarecords<ClsFeitRecord> &bestand,
                                 ClsGenericList<ClsFeitRecord> &lijst,
                                 const Vergelijker<ClsFeitRecord> &kleiner) {
    const bool gelukt = vul(
        bestand, lijst, [] { return std::make_unique<ClsFeitRecord>(); },
        [](ClsFeitRecord &f, quint32 i) -> ClsFeitRecord & {
            f.recordnummer = i;
            return f;
        },
        nullptr);
    if (gelukt && kleiner)
        lijst.sorteer(kleiner);
    return gelukt;
}

bool ClsDatabase::vulFeitenlijst() {
    if (!vulFeitenlijst(feiten, feitenlijst))
        return false;
    sorteerFeitenlijst();
    return true;
}

const char *ClsDatabase::vulFeitenEnPersonen() {
    // Two files and two lists that share nothing but the text tables, which both sorts only read.
    auto feiten = std::async(std::launch::async, [this] { return vulFeitenlijst(); });
    bool personenGevuld = false;
    std::exception_ptr personenFout;
    try {
        personenGevuld = vulPersonenlijst();
    } catch (...) {
        personenFout = std::current_exception();
    }
    const bool feitenGevuld = feiten.get();
    if (personenFout)
        std::rethrow_exception(personenFout);
    if (!feitenGevuld) {
        personenlijst.maakLeeg(true);
        return "Fout in vullen feitenlijst";
    }
    return personenGevuld ? nullptr : "Fout in vullen personenlijst";
}

bool ClsDatabase::vulPersonenlijst(IVoortgang *venster) {
    personenlijst.maakLeeg(true);
    const bool gelukt = vul(
        personen, personenlijst, [] { return std::make_unique<ClsPersoon>(); },
        [](ClsPersoon &p, quint32 i) -> ClsPersoonRecord & {
            p.zetRecordnummer(qint32(i));
            return p.record;
        },
        venster);
    if (gelukt)
        sorteerPersonenlijst();
    return gelukt;
}
