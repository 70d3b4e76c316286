#include "database/nsWerkmap.h"

#include "database/ClsDatabase.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"
#include "storage/nsZusterbestanden.h"

#include <cerrno>
#include <utility>

namespace {
// The one byte of a mark; an empty lock file carries none.
constexpr char uitpakmerk = 'U';
constexpr char aanmaakmerk = 'N';
constexpr char bewaarmerk = 'B';
constexpr char opschoonmerk = 'O';

// Whether a copy left by an interrupted save ("$$$", "bak", "old") stands beside the member file.
bool heeftKopie(const QString &pad) {
    return nsBestandssysteem::bestaat(nsBestand::nieuweKopie(pad)) ||
           nsBestandssysteem::bestaat(nsBestand::bakKopie(pad)) || nsBestandssysteem::bestaat(nsBestand::oudeKopie(pad));
}

// The mark's byte in the held lock file, synced.
bool schrijfMerk(ClsStroom &slot, nsWerkmap::eWerkmapMerk merk) {
    using nsWerkmap::eWerkmapMerk;
    if (!slot.zetGrootte(0) || slot.zoek(0) != 0)
        return false;
    const char teken = merk == eWerkmapMerk::Uitpakken ? uitpakmerk
                       : merk == eWerkmapMerk::Bewaren ? bewaarmerk
                       : merk == eWerkmapMerk::Opschonen ? opschoonmerk
                                                       : aanmaakmerk;
    if (merk != eWerkmapMerk::Geen && slot.schrijf(&teken, 1) != 1)
        return false;
    return slot.synchroniseer();
}

// Empties and removes the folder whose lock this program holds, the lock file last. Another program
// that opens the tree meanwhile finds the folder locked, or no folder at all, never one that is half
// gone, and none of its new files are deleted here. The caller gives up the lock afterwards.
void verwijderOnderSlot(const QString &map) {
    const QString slot = nsBestand::slotbestand(map);
    nsBestand::zetAttributenRecursief(map, FILE_ATTRIBUTE_NORMAL);
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(map)) {
        const QString pad = map + u'/' + item.naam;
        if (item.info.isMap && !item.info.isLink)
            nsBestand::verwijderMapInhoud(pad, false);
        else if (pad != slot)
            nsBestand::verwijderBestand(pad);
    }
    nsBestandssysteem::huidig().verwijderGehouden(slot);
    nsBestandssysteem::huidig().verwijderMap(map);
}

std::unique_ptr<ClsStroom> openSlotbestand(const QString &pad) {
    // Opened as it is (its content is the mark), created only when it is missing.
    if (auto stroom = nsBestandssysteem::probeerOpen(pad, eToegang::LezenSchrijven, eDelen::Niemand))
        return stroom;
    return nsBestandssysteem::probeerOpen(pad, eToegang::LezenSchrijven, eDelen::Niemand, eAanmaak::Nieuw);
}
} // namespace

std::unique_ptr<ClsStroom> nsWerkmap::neemSlot(const QString &werkmap) {
    const QString pad = nsBestand::slotbestand(werkmap);
    auto stroom = openSlotbestand(pad);
    // Why the open failed, for the caller's message: the tests that follow set errno of their own.
    int fout = errno;
    if (!stroom && nsBestandssysteem::bestaatBestand(pad) && !nsBestandssysteem::isInGebruik(pad)) {
        nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
        stroom = openSlotbestand(pad);
        fout = errno;
    }
    if (!stroom) {
        errno = fout;
        return nullptr;
    }
    if (!stroom->vergrendel())
        return nullptr;
    // A closing program deletes its lock file and folder before it lets go: a lock won on a file
    // that has meanwhile gone (or been made anew) guards nothing, and the folder is not ours.
    if (!stroom->isNogOpPad())
        return nullptr;
    // Normal, not archived: the lock file is no unsaved work of the tree.
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    return stroom;
}

bool nsWerkmap::neemSlot(ClsDatabase &db) {
    if (!db.slot)
        db.slot = neemSlot(db.werkmap);
    return db.slot != nullptr;
}

nsWerkmap::ClsStamboomslot::ClsStamboomslot(const QString &stamboompad)
    : m_werkmap(nsBestand::werkmap(stamboompad)),
      m_stamboomnaam(nsBestand::stamboomnaam(stamboompad)) {
    // Made here only when nothing stands at the name: a link or another program's folder made
    // meanwhile is not taken for ours.
    if (!nsBestandssysteem::bestaat(m_werkmap) && !nsBestand::isLink(m_werkmap)) {
        m_mapGemaakt = nsBestandssysteem::maakMap(m_werkmap);
        if (!m_mapGemaakt) {
            m_reden = m_werkmap + QStringLiteral(": ") + nsBestandssysteem::foutTekst(errno);
            return;
        }
    }
    if (nsBestand::bestaatMap(m_werkmap) && !nsBestand::isLink(m_werkmap))
        m_slot = neemSlot(m_werkmap);
    if (m_slot)
        return;
    const int fout = errno;
    m_bezet = nsBestand::isStamboomGeopend(stamboompad);
    m_reden = nsBestand::slotbestand(m_werkmap) + QStringLiteral(": ") + nsBestandssysteem::foutTekst(fout);
    geefVrij();
}

std::optional<bool> nsWerkmap::ClsStamboomslot::verwijderVervangenWerk() {
    if (!m_slot || m_mapGemaakt || isZonderDeelbestanden(m_werkmap, m_stamboomnaam))
        return std::nullopt;
    // A folder left with this mark holds no work of a session: an open removes it.
    schrijfMerk(*m_slot, eWerkmapMerk::Uitpakken);
    verwijderOnderSlot(m_werkmap);
    m_slot.reset();
    return !nsBestandssysteem::bestaat(m_werkmap);
}

void nsWerkmap::ClsStamboomslot::geefVrij() {
    if (m_mapGemaakt && m_slot)
        nsBestandssysteem::huidig().verwijderGehouden(nsBestand::slotbestand(m_werkmap));
    m_slot.reset();
    if (std::exchange(m_mapGemaakt, false))
        nsBestandssysteem::huidig().verwijderMap(m_werkmap);
}

bool nsWerkmap::zetMerk(ClsDatabase &db, eWerkmapMerk merk) {
    return db.slot && schrijfMerk(*db.slot, merk);
}

nsWerkmap::eWerkmapMerk nsWerkmap::leesMerk(ClsDatabase &db) {
    char teken = 0;
    if (!db.slot || db.slot->zoek(0) != 0 || db.slot->lees(&teken, 1) != 1)
        return eWerkmapMerk::Geen;
    return teken == uitpakmerk ? eWerkmapMerk::Uitpakken
           : teken == aanmaakmerk ? eWerkmapMerk::Aanmaken
           : teken == bewaarmerk  ? eWerkmapMerk::Bewaren
           : teken == opschoonmerk ? eWerkmapMerk::Opschonen
                                  : eWerkmapMerk::Geen;
}

bool nsWerkmap::maakBewaringAf(ClsDatabase &db) {
    QList<nsBestand::ClsDeelbestand> lijst;
    nsBestand::lijstDeelbestanden(nullptr, db.werkmap, db.stamboomnaam, lijst);
    bool af = true;
    for (const nsBestand::ClsDeelbestand &d : lijst)
        af = nsZusterbestanden::maakAf(d.pad) && af;
    TFrmLog::Log(QStringLiteral("Onderbroken bewaring afgemaakt in ") + db.werkmap);
    return af && zetMerk(db, eWerkmapMerk::Geen);
}

bool nsWerkmap::isZonderDeelbestanden(const QString &map, const QString &stamboomnaam) {
    QList<nsBestand::ClsDeelbestand> lijst;
    nsBestand::lijstDeelbestanden(nullptr, map, stamboomnaam, lijst);
    for (const nsBestand::ClsDeelbestand &d : lijst)
        if (nsBestandssysteem::bestaat(d.pad) || heeftKopie(d.pad))
            return false;
    return true;
}

bool nsWerkmap::zijnDeelbestandenAanwezig(const QString &map, const QString &stamboomnaam, bool &kopieen) {
    QList<nsBestand::ClsDeelbestand> lijst;
    nsBestand::lijstDeelbestanden(nullptr, map, stamboomnaam, lijst);
    kopieen = false;
    bool aanwezig = true;
    for (const nsBestand::ClsDeelbestand &d : lijst) {
        const bool kopie = heeftKopie(d.pad);
        kopieen = kopieen || kopie;
        aanwezig = aanwezig && (kopie || nsBestandssysteem::bestaatBestand(d.pad));
    }
    return aanwezig;
}

bool nsWerkmap::isInGebruikBehalveSlot(const QString &map) {
    const QString &m = map;
    const QString slot = nsBestand::slotbestand(m);
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(m)) {
        const QString pad = m + u'/' + item.naam;
        if (pad == slot || item.info.isLink)
            continue;
        if (item.info.isMap ? nsBestand::isMapInGebruik(pad) : nsBestand::isBestandInGebruik(pad))
            return true;
    }
    return false;
}

bool nsWerkmap::isGewijzigd(const QString &pad) {
    const quint32 attributen = nsBestandssysteem::leesAttributen(pad);
    return attributen == INVALID_FILE_ATTRIBUTES || (attributen & FILE_ATTRIBUTE_ARCHIVE);
}

void nsWerkmap::leesKopregelUitContainer(ClsDatabase &db) {
    // Read without barring writers: another instance's save replaces the container by a rename.
    auto stroom = nsBestandssysteem::openStroom(db.stamboommap + db.stamboomnaam + QStringLiteral(".kwst"),
                                                eToegang::Lezen, eDelen::Vervangen);
    // A short header keeps the rest of the record as it was.
    std::array<quint8, ClsDatabaseHeader::grootte> bytes = db.kopregel().bytes();
    qint64 gelezen = 0;
    while (gelezen < ClsDatabaseHeader::grootte) {
        const qint64 n = stroom->lees(bytes.data() + gelezen, ClsDatabaseHeader::grootte - gelezen);
        if (n <= 0)
            break;
        gelezen += n;
    }
    db.kopregel().leesVan(bytes);
}

void nsWerkmap::markeerGewijzigd(ClsDatabase &db) {
    for (const auto &[sleutel, lid] : db.bestanden())
        nsBestand::zetAttributen(lid->bestandsnaam, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

void nsWerkmap::verwijder(ClsDatabase &db) {
    const QString &map = db.werkmap;
    if (!db.slot || nsBestand::isLink(map)) {
        nsBestand::verwijderMapInhoud(map, false);
        return;
    }
    // Only once it is gone is the lock given up.
    verwijderOnderSlot(map);
    db.slot.reset();
}
