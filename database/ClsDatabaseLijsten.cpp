// Filling the in-memory lists of media, facts and persons from their data files.
#include "database/ClsDatabase.h"

#include "storage/ClsRecordlezer.h"

#include <QtEndian>

namespace {
// Offsets of the record-number word in the stored records.
constexpr qsizetype feitRecordnummer = 28;
constexpr qsizetype materiaalRecordnummer = 20;

template <typename T> void zetNummer(T &element, qsizetype pos, quint32 n) {
    qToLittleEndian<quint32>(n, element.bytes.data() + pos);
}

// Every live slot becomes an element carrying its slot number; false, with the elements read so far
// left unsorted in the list, when a slot lies beyond the file (it shrank after it was counted).
template <typename T, typename R, typename Maak, typename Nummer>
bool vul(ClsBestandMetDatarecords<R> &bestand, ClsGenericList<T> &lijst, Maak maak, Nummer nummer,
         IVoortgang *venster) {
    const quint32 n = bestand.aantalRecords();
    ClsRecordlezer<R> lezer(bestand); // a block of records per read
    lijst.reserveer(n);
    if (venster)
        venster->zetPositie(0);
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
} // namespace

bool ClsDatabase::vulMateriaallijst(ClsBestandMetDatarecords<ClsMateriaalRecord> &bestand,
                                    ClsGenericList<ClsMateriaalRecord> &lijst,
                                    const Vergelijker<ClsMateriaalRecord> &kleiner) {
    const bool gelukt = vul(
        bestand, lijst,
        [] {
            auto m = std::make_unique<ClsMateriaalRecord>();
            qToLittleEndian<qint32>(4, m->bytes.data() + 16); // media kind "other"
            return m;
        },
        [](ClsMateriaalRecord &m, quint32 i) -> ClsMateriaalRecord & {
            zetNummer(m, materiaalRecordnummer, i);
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
        bestand, lijst,
        [] {
            auto f = std::make_unique<ClsFeitRecord>();
            qToLittleEndian<qint32>(-1, f->bytes.data() + 4); // kind: none
            return f;
        },
        [](ClsFeitRecord &f, quint32 i) -> ClsFeitRecord & {
            zetNummer(f, feitRecordnummer, i);
            return f;
        },
        nullptr);
    if (gelukt && kleiner)
        lijst.sorteer(kleiner);
    return gelukt;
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

void ClsDatabase::sorteerPersonenlijst() {
    if (persoonVergelijk)
        personenlijst.sorteer(persoonVergelijk);
}
