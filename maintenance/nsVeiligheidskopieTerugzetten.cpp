#include "maintenance/nsVeiligheidskopieTerugzetten.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/IVoortgang.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/ClsDescriptor.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsDraden.h"
#include "platform/ClsZipLezer.h"
#include "platform/EKwendelFout.h"
#include "platform/nsRestbestanden.h"
#include "database/ClsDatabase.h"
#include "database/ClsDatabaseHeader.h"
#include "database/ClsOpslaan.h"
#include "database/nsWerkmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStorageInfo>
#include <QtNumeric>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <cerrno>
#include <exception>
#include <limits>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {
constexpr qint64 minimumRuimte = 5242880;

QString v(const QString &tekst) { return ClsVertaaltabel::vertaal(tekst, true); }

// Sizes come from the archive's directory, up to 2^64 - 1 in a ZIP64 archive: a sum past what 64
// bits hold stays at the largest value, which no drive has free.
qint64 somZonderOverloop(qint64 a, qint64 b) {
    qint64 som = 0;
    if (a < 0 || b < 0 || qAddOverflow(a, b, &som))
        return std::numeric_limits<qint64>::max();
    return som;
}
QString inMb(qint64 bytes) { return QString::number(bytes / 1048576); }
QString metSchuine(const QString &map) { return map.isEmpty() || map.endsWith(u'/') ? map : map + u'/'; }

void logUitgebreid(const QString &regel) {
    if (uitgebreidLoggen)
        TFrmLog::Log(regel);
}

bool maakMap(const QString &map) {
    if (QDir(map).exists() || QDir().mkpath(map))
        return true;
    toonFout(v(QStringLiteral("Kan map ")) + map + v(QStringLiteral(" niet maken")));
    return false;
}

// The mount point stands for the drive of the platform the archives come from.
QString bestandssysteem(const QString &map) { return QStorageInfo(map).rootPath(); }

// The chosen name with the entry's own extension: the tree and its log keep each other's name.
QString hoofdbestandsnaam(const QString &itemnaam, const QString &stamboompad) {
    const QString naam = nsBestand::bestandsnaamUitPad(nsBestand::naarBackslashes(itemnaam));
    const qsizetype punt = naam.lastIndexOf(u'.');
    return nsBestand::stamboomnaam(stamboompad) + naam.mid(punt).toLower();
}

bool isStamboomitem(const QString &itemnaam) {
    const QString naam = nsBestand::bestandsnaamUitPad(nsBestand::naarBackslashes(itemnaam)).toLower();
    return naam.endsWith(u".kwo") || naam.endsWith(u".kwst");
}

// Every entry left out is logged and named in the restore's result.
void logOvergeslagen(const QString &reden, const QString &itemnaam, QStringList &overgeslagen) {
    TFrmLog::Log(QStringLiteral("Veiligheidskopie terugzetten: [FOUT] Overgeslagen (") + reden + QStringLiteral("): ") +
                 itemnaam);
    overgeslagen.append(itemnaam);
}

[[noreturn]] void stamboomNietTeruggezet(const QString &reden) {
    throw EKwendelFout(v(QStringLiteral("De stamboom is niet teruggezet")) + QStringLiteral(" (") + reden +
                       QStringLiteral(")."));
}

// What a killed restore left under temporary names in the folders this one writes to.
void ruimRestenOp(const nsVeiligheidskopie::ClsTerugzetKeuze &keuze) {
    QStringList weg;
    if (keuze.stamboom)
        weg += nsRestbestanden::ruimOp(keuze.doelmap(), false);
    if (keuze.materiaal)
        weg += nsRestbestanden::ruimOp(keuze.materiaalmap, true);
    for (const QString &pad : weg)
        TFrmLog::Log(QStringLiteral("Veiligheidskopie terugzetten: restbestand verwijderd: ") + pad);
}

// A temporary file of this restore, gone again.
void verwijderTijdelijk(const QString &pad) {
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    nsBestandssysteem::verwijder(pad);
}

// The first tree entry, and only that one, is written whole beside the chosen tree and read through
// as an open would read it; the returned name is then put in place by stamboomOpZijnPlaats. A tree
// entry that is not a whole tree ends the restore with the reason before anything was replaced.
QString pakStamboomUit(ClsZipLezer &lezer, const nsVeiligheidskopie::ClsTerugzetKeuze &keuze, QStringList &overgeslagen) {
    const QList<ClsZipItem> &items = lezer.items();
    logUitgebreid(QString());
    logUitgebreid(QStringLiteral("    Hoofdbestanden:"));
    int gekozen = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (!isStamboomitem(items[i].naam))
            continue;
        if (gekozen < 0)
            gekozen = i;
        else
            logOvergeslagen(QStringLiteral("tweede stamboom"), items[i].naam, overgeslagen);
    }
    if (gekozen < 0)
        stamboomNietTeruggezet(v(QStringLiteral("de veiligheidskopie bevat geen stamboom")));
    const QString naam = hoofdbestandsnaam(items[gekozen].naam, keuze.stamboompad);
    const QString tijdelijk = keuze.doelmap() + naam + nsRestbestanden::achtervoegsel();
    QString reden;
    eUitpakken uitkomst = eUitpakken::Geweigerd;
    try {
        uitkomst = lezer.pakUit(gekozen, keuze.doelmap(), naam, nsRestbestanden::achtervoegsel(), &reden, -1, true, false);
    } catch (const EKwendelFout &fout) {
        stamboomNietTeruggezet(fout.bericht());  // a full disk, a folder that may not be written ...
    }
    if (uitkomst == eUitpakken::Geweigerd) {
        logOvergeslagen(reden, items[gekozen].naam, overgeslagen);
        stamboomNietTeruggezet(reden + QStringLiteral(": ") + items[gekozen].naam);
    }
    if (ClsDatabase::leesKopregel(tijdelijk) & nsKopregel::teKortOfGeenStamboom) {
        reden = v(QStringLiteral("geen stamboombestand"));
    } else if (ClsOpslaan::isHeleContainer(tijdelijk, &reden)) {
        logUitgebreid(QStringLiteral("    unzipped : ") +
                      nsBestand::bestandsnaamUitPad(nsBestand::naarBackslashes(items[gekozen].naam)));
        logUitgebreid(QStringLiteral("----"));
        return naam;
    }
    verwijderTijdelijk(tijdelijk);
    logOvergeslagen(reden, items[gekozen].naam, overgeslagen);
    stamboomNietTeruggezet(reden + QStringLiteral(": ") + items[gekozen].naam);
}

// The checked tree under its final name: one rename over the chosen tree, then the folder synced
// (the file itself was synced when it was written). When the rename fails the old tree stays and
// the restore fails with the reason.
void stamboomOpZijnPlaats(ClsZipLezer &lezer, const nsVeiligheidskopie::ClsTerugzetKeuze &keuze, const QString &naam) {
    const QString doel = keuze.doelmap() + naam;
    nsBestand::zetAttributen(doel, FILE_ATTRIBUTE_NORMAL);
    try {
        lezer.zetOpZijnPlaats(keuze.doelmap(), naam, nsRestbestanden::achtervoegsel());
    } catch (const EKwendelFout &fout) {
        verwijderTijdelijk(doel + nsRestbestanden::achtervoegsel());
        stamboomNietTeruggezet(fout.bericht());
    }
    nsBestandssysteem::synchroniseerMap(doel);
}

// The working folder that a crash left of the tree now replaced: the next open would reuse it and
// show that tree's unsaved work in place of the restored one, and its save would write it over the
// restored tree. It goes, under the lock the restore holds, only now that the new tree is in place.
void verwijderVervangenWerk(nsWerkmap::ClsStamboomslot &slot) {
    const std::optional<bool> weg = slot.verwijderVervangenWerk();
    if (!weg)
        return;
    const QString werkmap = QStringLiteral("werkmap van de vervangen stamboom ");
    TFrmLog::Log(QStringLiteral("Veiligheidskopie terugzetten: ") +
                 (*weg ? werkmap : QStringLiteral("[FOUT] ") + werkmap + QStringLiteral("niet ")) +
                 QStringLiteral("verwijderd: ") + slot.werkmap());
}

// Syncs each file handed to it on a few threads of its own while the next files are unpacked: a
// sync mostly waits on the disk, and syncs that run together share the journal's commits, where one
// after the other each would wait for a commit of its own.
class ClsSynchronisator {
public:
    ClsSynchronisator() = default;
    ClsSynchronisator(const ClsSynchronisator &) = delete;
    ClsSynchronisator &operator=(const ClsSynchronisator &) = delete;
    ~ClsSynchronisator() { wacht(); }

    // The complete file at `pad`, known to the caller as `plek`; from any thread.
    void voegToe(std::size_t plek, QByteArray pad) {
        std::unique_lock slot(m_slot);
        if (m_werkers.empty())
            for (int n = 0; n < aantalWerkers; ++n) {
                try {
                    m_werkers.emplace_back([this] { werk(); });
                } catch (const std::system_error &) {
                    break;
                }
            }
        if (m_werkers.empty()) {
            // No thread to be had: synced here and now.
            slot.unlock();
            const int fout = synchroniseer(pad);
            slot.lock();
            noteer(plek, fout);
            return;
        }
        m_rij.emplace_back(plek, std::move(pad));
        slot.unlock();
        m_wekker.notify_one();
    }

    // Once every file handed over is synced: the error number of each place, 0 when it is on disk.
    std::vector<int> wacht() {
        {
            const std::lock_guard slot(m_slot);
            m_gesloten = true;
        }
        m_wekker.notify_all();
        for (std::thread &t : m_werkers)
            t.join();
        m_werkers.clear();
        m_gesloten = false;
        return std::exchange(m_fouten, {});
    }

    static int synchroniseer(const QByteArray &pad) {
        const ClsDescriptor fd = ClsDescriptor::open(QFile::decodeName(pad), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        return !fd.isOpen() || !fd.synchroniseer() ? errno : 0;
    }

private:
    static constexpr int aantalWerkers = 4;

    void werk() {
        std::unique_lock slot(m_slot);
        for (;;) {
            m_wekker.wait(slot, [this] { return !m_rij.empty() || m_gesloten; });
            if (m_rij.empty())
                return;
            const auto [plek, pad] = std::move(m_rij.front());
            m_rij.pop_front();
            slot.unlock();
            const int fout = synchroniseer(pad);
            slot.lock();
            noteer(plek, fout);
        }
    }

    // Under m_slot.
    void noteer(std::size_t plek, int fout) {
        if (m_fouten.size() <= plek)
            m_fouten.resize(plek + 1, 0);
        if (fout != 0)
            m_fouten[plek] = fout;
    }

    std::mutex m_slot;
    std::condition_variable m_wekker;
    std::deque<std::pair<std::size_t, QByteArray>> m_rij;
    std::vector<int> m_fouten;
    bool m_gesloten = false;
    std::vector<std::thread> m_werkers;
};

// Every file is written whole under its temporary sibling first and synced in the background. Once
// all are on disk the restore may replace what the user has: only then is each renamed into place,
// after which only the folders that changed are synced. One sync per file as it was written took
// most of a restore of many media files.
class ClsUitpakker {
public:
    explicit ClsUitpakker(ClsZipLezer &lezer) : m_lezer(lezer) {}
    ClsUitpakker(const ClsUitpakker &) = delete;
    ClsUitpakker &operator=(const ClsUitpakker &) = delete;

    // A damaged entry is skipped and named; a failure to write raises EKwendelFout.
    void pakUit(int i, const QString &map, const QString &relatief) {
        QString reden;
        const QString naam = m_lezer.items().at(i).naam;
        const std::size_t plek = plekVoor(map, relatief, naam);
        if (!pakUitOfSlaOver(m_lezer, i, map, relatief, reden)) {
            logOvergeslagen(reden, naam, overgeslagen);
            return;
        }
        markeer(plek);
        logUitgebreid(QStringLiteral("    unzipped : ") + nsBestand::bestandsnaamUitPad(nsBestand::naarBackslashes(naam)));
    }

    // The place of a final name (`relatief` below `map`, '/' between folders), the same for every
    // entry of that name (the later one wins, and its file is renamed once). Only from the thread
    // that made this object.
    std::size_t plekVoor(const QString &map, const QString &relatief, const QString &itemnaam) {
        const QString doel = map + relatief;
        const auto gezien = m_namen.constFind(doel);
        if (gezien != m_namen.cend()) {
            // The earlier sync may have met the file as it was being made again: this one counts.
            m_nogmaals.insert(*gezien);
            m_geschreven[*gezien].itemnaam = itemnaam;
            return *gezien;
        }
        const std::size_t plek = m_geschreven.size();
        m_namen.insert(doel, plek);
        m_geschreven.push_back({map, relatief, itemnaam,
                                QFile::encodeName(map + ClsZipLezer::veiligeStappen(relatief).join(u'/') + tijdelijk())});
        return plek;
    }

    // The file of a place is complete under its temporary name. From any thread, once per entry;
    // the entries of one place one after the other.
    void markeer(std::size_t plek) {
        m_geschreven[plek].compleet = true;
        m_synchronisator.voegToe(plek, m_geschreven[plek].pad);
    }

    static QString tijdelijk() { return nsRestbestanden::achtervoegsel(); }

    // Waits until every complete file is on disk; EKwendelFout (InvoerUitvoer) names the first that
    // is not. Nothing has its final name yet.
    void synchroniseer() {
        std::vector<int> fouten = m_synchronisator.wacht();
        fouten.resize(m_geschreven.size(), 0);
        for (const std::size_t plek : std::exchange(m_nogmaals, {}))
            if (m_geschreven[plek].compleet)
                fouten[plek] = ClsSynchronisator::synchroniseer(m_geschreven[plek].pad);
        for (std::size_t i = 0; i < m_geschreven.size(); ++i)
            if (m_geschreven[i].compleet && fouten[i] != 0)
                throw EKwendelFout(m_geschreven[i].map + m_geschreven[i].relatief + QStringLiteral(": ") +
                                       nsBestandssysteem::foutTekst(fouten[i]),
                                   eFoutsoort::InvoerUitvoer);
    }

    // The restore stops before anything is replaced: every temporary file goes.
    void ruimOp() {
        m_synchronisator.wacht();
        for (const Bestand &b : std::exchange(m_geschreven, {}))
            nsBestandssysteem::verwijder(QFile::decodeName(b.pad));
        m_namen.clear();
    }

    // Every complete file takes its final name; one that cannot is named as skipped, its temporary
    // file removed, and the others still go in place. Raises nothing.
    void zetOpHunPlaats() {
        const std::vector<Bestand> geschreven = std::exchange(m_geschreven, {});
        m_namen.clear();
        QStringList mappen;
        const auto voegToe = [&mappen](const QString &map) {
            const QString schoon = QDir::cleanPath(map);
            if (mappen.contains(schoon))
                return false;
            mappen.append(schoon);
            return true;
        };
        for (const Bestand &b : geschreven) {
            if (!b.compleet)
                continue;
            try {
                m_lezer.zetOpZijnPlaats(b.map, b.relatief, tijdelijk());
            } catch (const EKwendelFout &fout) {
                nsBestandssysteem::verwijder(QFile::decodeName(b.pad));
                logOvergeslagen(fout.bericht(), b.itemnaam, overgeslagen);
                continue;
            }
            const QStringList stappen = ClsZipLezer::veiligeStappen(b.relatief);
            // The folders that get a new name, those made for them, the target folder and its parent.
            for (qsizetype n = stappen.size() - 1; n >= 0; --n)
                if (!voegToe(b.map + QStringList(stappen.mid(0, n)).join(u'/')))
                    break;
            voegToe(QFileInfo(QDir::cleanPath(b.map)).absolutePath());
        }
        for (const QString &map : mappen)
            nsBestandssysteem::synchroniseerMap(map + u"/."_qs);
    }

    // An entry written, or skipped because the archive holds it damaged (the reason in `reden`);
    // a failure of the target raises.
    static bool pakUitOfSlaOver(ClsZipLezer &lezer, int i, const QString &map, const QString &relatief,
                                QString &reden) {
        try {
            return lezer.pakUit(i, map, relatief, tijdelijk(), &reden, -1, false, false) == eUitpakken::Geschreven;
        } catch (const EKwendelFout &fout) {
            if (fout.soort() != eFoutsoort::Beschadigd)
                throw;
            reden = fout.bericht();
            return false;
        }
    }

    QStringList overgeslagen;  // the entries left out, in the order they were met

private:
    struct Bestand {
        QString map, relatief;
        QString itemnaam;       // the entry whose file this is, for the list of those left out
        QByteArray pad;         // the temporary name
        bool compleet = false;  // written whole under it
    };

    ClsZipLezer &m_lezer;
    std::vector<Bestand> m_geschreven;
    QHash<QString, std::size_t> m_namen;     // the place of each final name in m_geschreven
    QSet<std::size_t> m_nogmaals;            // places written twice: synced again at the end
    ClsSynchronisator m_synchronisator;
};

// The media entries on a few threads, each reading the archive through a reader of its own: making
// files, copying and checking their bytes is work for the processor, and one thread left the disk
// idle between files. Entries of one final name go to one thread in archive order, so the later
// one still wins. The log lines follow in archive order once all are done; a failure to write ends
// the unpacking and is raised after them.
void pakMateriaalUit(const QString &archiefpad, const QList<ClsZipItem> &items, const QList<int> &indexen,
                     const QString &map, ClsUitpakker &uitpakker) {
    struct Taak {
        int index = 0;
        std::size_t plek = 0;
        bool klaar = false, geweigerd = false;
        QString reden;
        std::exception_ptr fout;
    };
    if (indexen.isEmpty())
        return;
    std::vector<Taak> taken(std::size_t(indexen.size()));
    const std::size_t delen = nsDraden::aantalDelen(taken.size(), 8);
    std::vector<std::vector<std::size_t>> perDeel(delen);
    for (std::size_t t = 0; t < taken.size(); ++t) {
        taken[t].index = indexen[qsizetype(t)];
        taken[t].plek = uitpakker.plekVoor(map, items[taken[t].index].pad(), items[taken[t].index].naam);
        perDeel[taken[t].plek % delen].push_back(t);
    }
    std::atomic<bool> gestopt{false};
    std::exception_ptr openfout;
    std::mutex openslot;
    nsDraden::opDraden(delen, [&](std::size_t deel) {
        try {
            ClsZipLezer lezer(archiefpad);
            for (const std::size_t t : perDeel[deel]) {
                if (gestopt)
                    return;
                Taak &taak = taken[t];
                try {
                    taak.geweigerd =
                        !ClsUitpakker::pakUitOfSlaOver(lezer, taak.index, map, items[taak.index].pad(), taak.reden);
                    if (!taak.geweigerd)
                        uitpakker.markeer(taak.plek);
                    taak.klaar = true;
                } catch (...) {
                    taak.fout = std::current_exception();
                    gestopt = true;
                    return;
                }
            }
        } catch (...) {
            const std::lock_guard slot(openslot);
            openfout = std::current_exception();
            gestopt = true;
        }
    });
    std::exception_ptr eerste = openfout;
    for (const Taak &taak : taken) {
        if (taak.fout && !eerste)
            eerste = taak.fout;
        if (!taak.klaar)
            continue;
        if (taak.geweigerd)
            logOvergeslagen(taak.reden, items[taak.index].naam, uitpakker.overgeslagen);
        else
            logUitgebreid(QStringLiteral("    unzipped : ") +
                          nsBestand::bestandsnaamUitPad(nsBestand::naarBackslashes(items[taak.index].naam)));
    }
    if (eerste)
        std::rethrow_exception(eerste);
}

// The restore stops before it replaced anything: every file it wrote goes again.
void ruimOp(ClsUitpakker &uitpakker, const nsVeiligheidskopie::ClsTerugzetKeuze &keuze, const QString &stamboom) {
    uitpakker.ruimOp();
    if (!stamboom.isEmpty())
        verwijderTijdelijk(keuze.doelmap() + stamboom + nsRestbestanden::achtervoegsel());
}

// The log of the tree, the first one only, under the chosen tree's name.
void pakLogUit(const QList<ClsZipItem> &items, const nsVeiligheidskopie::ClsTerugzetKeuze &keuze,
               ClsUitpakker &uitpakker) {
    using nsVeiligheidskopie::eItemsoort;
    bool logGehad = false;
    for (int i = 0; i < items.size(); ++i) {
        if (nsVeiligheidskopie::soortVan(items[i].naam) != eItemsoort::Hoofdbestand || isStamboomitem(items[i].naam))
            continue;
        if (std::exchange(logGehad, true)) {
            logOvergeslagen(QStringLiteral("tweede logbestand"), items[i].naam, uitpakker.overgeslagen);
            continue;
        }
        const QString naam = hoofdbestandsnaam(items[i].naam, keuze.stamboompad);
        nsBestand::zetAttributen(keuze.doelmap() + naam, FILE_ATTRIBUTE_NORMAL);
        uitpakker.pakUit(i, keuze.doelmap(), naam);
        logUitgebreid(QStringLiteral("----"));
    }
    nsBestand::zetAttributen(keuze.archiefpad, FILE_ATTRIBUTE_NORMAL);
    logUitgebreid(QStringLiteral("----"));
}
}  // namespace

QString nsVeiligheidskopie::ClsTerugzetKeuze::doelmap() const { return nsBestand::mapUitPad(stamboompad); }

nsVeiligheidskopie::eItemsoort nsVeiligheidskopie::soortVan(const QString &itemnaam) {
    const QString pad = nsBestand::naarBackslashes(itemnaam);
    const QString naam = nsBestand::bestandsnaamUitPad(pad).toLower();
    if (naam.endsWith(u".log") || naam.endsWith(u".kwo") || naam.endsWith(u".kwst"))
        return eItemsoort::Hoofdbestand;
    const QString map = nsBestand::mapUitPad(pad).toLower();
    return map.endsWith(u"genealogie/") ? eItemsoort::OudFormaat : eItemsoort::Materiaal;
}

QString nsVeiligheidskopie::stamboomnaamInVeiligheidskopie(const QString &archiefpad) {
    ClsZipLezer lezer(archiefpad);
    for (const ClsZipItem &item : lezer.items()) {
        const QString naam = nsBestand::bestandsnaamUitPad(nsBestand::naarBackslashes(item.naam));
        if (naam.toLower().endsWith(u".kwo") || naam.toLower().endsWith(u".kwst"))
            return naam;
    }
    return {};
}

bool nsVeiligheidskopie::controleerRuimteVoorTerugzetten(const ClsTerugzetKeuze &keuze) {
    const QString doelmap = keuze.doelmap();
    if (keuze.stamboom && !maakMap(doelmap))
        return false;
    if (keuze.materiaal && !maakMap(keuze.materiaalmap))
        return false;
    qint64 stamboomTotaal = 0, materiaalTotaal = 0;
    {
        ClsZipLezer lezer(keuze.archiefpad);
        for (const ClsZipItem &item : lezer.items()) {
            qint64 &totaal = soortVan(item.naam) == eItemsoort::Materiaal ? materiaalTotaal : stamboomTotaal;
            totaal = somZonderOverloop(totaal, item.grootte);
        }
    }
    if (keuze.stamboom && keuze.materiaal) {
        if (bestandssysteem(doelmap) == bestandssysteem(keuze.materiaalmap))
            return controleerSchijfruimte(doelmap, somZonderOverloop(stamboomTotaal, materiaalTotaal));
        return controleerSchijfruimte(doelmap, stamboomTotaal) &&
               controleerSchijfruimte(keuze.materiaalmap, materiaalTotaal);
    }
    if (keuze.stamboom)
        return controleerSchijfruimte(doelmap, stamboomTotaal);
    if (keuze.materiaal)
        return controleerSchijfruimte(keuze.materiaalmap, materiaalTotaal);
    return true;
}

bool nsVeiligheidskopie::controleerSchijfruimte(const QString &map, qint64 grootte) {
    const qint64 vrij = nsBestand::vrijeSchijfruimte(map);
    const qint64 nodig = somZonderOverloop(grootte, grootte);
    const qint64 getoond = qMax(nodig, minimumRuimte);
    if (vrij != -1 && vrij < nodig) {
        toonFout(v(QStringLiteral("Er is onvoldoende ruimte om de veiligheidskopie terug te zetten.")) +
                 v(QStringLiteral(" Maak ruimte op deze schijf of open de veiligheidskopie op een schijf met minimaal ")) +
                 inMb(getoond) + v(QStringLiteral(" Mb beschikbare ruimte.")));
        return false;
    }
    if (vrij >= minimumRuimte)
        return true;
    const QString tekst =
        v(QStringLiteral("Er is voldoende ruimte om de veiligheidskopie terug te zetten, maar er is onvoldoende ruimte om de stamboom vanaf deze schijf te kunnen openen.")) +
        QStringLiteral("\r\n") + v(QStringLiteral("Om de stamboom te kunnen openen moet er namelijk minimaal ")) + inMb(getoond) +
        v(QStringLiteral(" Mb beschikbare ruimte zijn.")) + QStringLiteral("\r\n") +
        v(QStringLiteral("De veiligheidskopie toch op ")) + bestandssysteem(map) + v(QStringLiteral(" terug zetten?"));
    return vraag(tekst) != nsAntwoord::Nee;
}

bool nsVeiligheidskopie::pakVeiligheidskopieUit(const ClsTerugzetKeuze &keuze, QStringList *overgeslagenItems) {
    IVoortgang *voortgang = IVoortgang::geinstalleerd();
    if (voortgang)
        voortgang->toon(nsBestand::bestandsnaamUitPad(keuze.archiefpad) + u' ' + v(QStringLiteral("terugzetten")),
                        QStringLiteral("Bestand"), 100);
    struct Verberg {
        IVoortgang *v;
        ~Verberg() {
            if (v)
                v->verberg();
        }
    } verberg{voortgang};
    logUitgebreid(QString());
    logUitgebreid(QStringLiteral("*** VEILIGHEIDSKOPIE ***"));
    logUitgebreid(QStringLiteral("    Parameters:"));
    logUitgebreid(QStringLiteral("    Filename : ") + keuze.archiefpad);
    logUitgebreid(QStringLiteral("    Tree : ") + keuze.doelmap());
    logUitgebreid(QStringLiteral("    Archive : ") + keuze.materiaalmap);
    logUitgebreid(QStringLiteral("    RestoreTree : ") + QLatin1StringView(keuze.stamboom ? "true" : "false"));
    logUitgebreid(QStringLiteral("    RestoreArchive : ") + QLatin1StringView(keuze.materiaal ? "true" : "false"));

    ClsZipLezer lezer(keuze.archiefpad);
    const QList<ClsZipItem> &items = lezer.items();
    for (const ClsZipItem &item : items)
        if (soortVan(item.naam) == eItemsoort::OudFormaat)
            return true;
    // The tree's lock, as an open takes it, from before anything is written until the tree is in
    // place: another program that has the tree open would save its own over the restored one.
    std::optional<nsWerkmap::ClsStamboomslot> slot;
    if (keuze.stamboom) {
        slot.emplace(keuze.stamboompad);
        if (slot->isBezet())
            throw EKwendelFout(v(QStringLiteral("Het bestand")) + u' ' + keuze.stamboompad + u' ' +
                                   v(QStringLiteral("is al in een andere Kwendel-sessie geopend")),
                               eFoutsoort::Geweigerd);
        if (!slot->isGenomen())
            stamboomNietTeruggezet(slot->reden());
    }
    ruimRestenOp(keuze);
    // A kill from here on leaves temporaries in folders that no restore may visit again.
    const nsRestbestanden::ClsNotitie notitie(nsKwendelFolder::programmamap(),
                                              {{keuze.stamboom ? keuze.doelmap() : QString(), false},
                                               {keuze.materiaal ? keuze.materiaalmap : QString(), true}});
    ClsUitpakker uitpakker(lezer);
    const QString stamboom = keuze.stamboom ? pakStamboomUit(lezer, keuze, uitpakker.overgeslagen) : QString();
    // Until every file lies whole on disk under its temporary name nothing the user has is replaced:
    // a failure to write (a full disk, a folder that may not be written) stops the restore there,
    // and the old tree, its log and media stay as they were.
    try {
        if (keuze.stamboom)
            pakLogUit(items, keuze, uitpakker);
        if (keuze.materiaal) {
            logUitgebreid(QString());
            logUitgebreid(QStringLiteral("    Materiaal:"));
            QList<int> materiaal;
            for (int i = 0; i < items.size(); ++i)
                if (soortVan(items[i].naam) == eItemsoort::Materiaal)
                    materiaal.append(i);
            pakMateriaalUit(keuze.archiefpad, items, materiaal, metSchuine(keuze.materiaalmap), uitpakker);
        }
        uitpakker.synchroniseer();
    } catch (const EKwendelFout &fout) {
        ruimOp(uitpakker, keuze, stamboom);
        // Said as what it means to the user: nothing of the backup took the place of what was there.
        throw EKwendelFout(v(keuze.stamboom ? QStringLiteral("De stamboom is niet teruggezet")
                                            : QStringLiteral("Het materiaal is niet teruggezet")) +
                               QStringLiteral(" (") + fout.bericht() + QStringLiteral(")."),
                           fout.soort());
    } catch (...) {
        ruimOp(uitpakker, keuze, stamboom);
        throw;
    }
    // From here on the restore goes through: the log and media take their places (one that cannot is
    // named as skipped), then the tree, last, so that a restore killed on the way leaves the old tree
    // whole, never the new one beside the old log and without its media.
    uitpakker.zetOpHunPlaats();
    if (!stamboom.isEmpty())
        stamboomOpZijnPlaats(lezer, keuze, stamboom);
    if (slot) {
        verwijderVervangenWerk(*slot);
        slot->geefVrij();
    }
    if (overgeslagenItems)
        *overgeslagenItems = uitpakker.overgeslagen;
    TFrmLog::Log(QString());
    TFrmLog::Log(QStringLiteral("*** EINDE VEILIGHEIDSKOPIE ***"));
    return false;
}
