// Creating a new tree, saving the open tree into its container, and the pack and unpack entry points.
#include "database/ClsDatabase.h"
#include "database/ClsBewaardeEigenschappen.h"
#include "database/ClsOpslaan.h"
#include "database/nsWerkmap.h"

#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVensterindeling.h"

#include <QCoreApplication>

#include <cerrno>

namespace {
QString vertaald(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

void laatGebeurtenissenLopen() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Why the working folder or its lock could not be made, from the error number of the failure.
QString werkmapNietGemaakt(const ClsDatabase &db, int fout) {
    const QString &werkmap = db.werkmap;
    if (fout == ENOSPC || fout == EDQUOT)
        return ClsDatabase::onvoldoendeRuimteVoorNieuweStamboom();
    if (fout == EEXIST || fout == EWOULDBLOCK || nsBestand::isStamboomGeopend(db.stamboompad))
        return vertaald("De werkmap van deze stamboom bestaat al") + ": " + werkmap;
    return vertaald("Kan map ") + werkmap + vertaald(" niet maken") + " (" + nsBestandssysteem::foutTekst(fout) + ")";
}

} // namespace

bool nsBestand::pakStamboomIn(ClsDatabase *database, const QString &werkmap, const QString &stamboomnaam,
                              const QString &containerpad) {
    std::unique_ptr<IVoortgang> venster = ClsOpslaan::maakVenster();
    laatGebeurtenissenLopen();
    return ClsOpslaan(database, true, werkmap, stamboomnaam, containerpad, venster.get()).Uitvoeren();
}

bool nsBestand::pakStamboomUit(ClsDatabase *database, const QString &werkmap, const QString &stamboomnaam,
                               const QString &containerpad) {
    std::unique_ptr<IVoortgang> venster = ClsOpslaan::maakVenster();
    laatGebeurtenissenLopen();
    return ClsOpslaan(database, false, containerpad, stamboomnaam, werkmap, venster.get()).Uitvoeren();
}

bool ClsDatabase::maakNieuweStamboom(const QString &materiaalmap, const QString &guid) {
    if (!nsBestand::isPadKortGenoeg(stamboompad)) {
        toonFout(vertaald("Padnaam is te lang") + ": " + stamboompad);
        return false;
    }
    if (!materiaalmap.isEmpty() && !nsBestand::isPadKortGenoeg(materiaalmap)) {
        toonFout(vertaald("Padnaam voor materiaal is te lang") + ": " + materiaalmap);
        return false;
    }
    // A folder that exists may be another instance's open tree, or left from a crash with data in it:
    // it is never taken over into a new tree, nor deleted. Only the rest of a creation that was
    // killed is removed: nobody holds its lock, and it carries the creation mark, or it holds no
    // member file and there is no tree file.
    if (nsBestandssysteem::bestaat(werkmap)) {
        const bool restVanAanmaak =
            !nsBestand::isStamboomGeopend(stamboompad) && nsWerkmap::neemSlot(*this) &&
            (nsWerkmap::leesMerk(*this) == nsWerkmap::eWerkmapMerk::Aanmaken ||
             (!nsBestandssysteem::bestaat(stamboompad) && nsWerkmap::isZonderDeelbestanden(werkmap, stamboomnaam)));
        if (restVanAanmaak) {
            TFrmLog::Log(QStringLiteral("Verwijder werkmap van onderbroken aanmaak ") + werkmap);
            nsWerkmap::verwijder(*this);
        }
        if (nsBestandssysteem::bestaat(werkmap)) {
            slot.reset();
            toonFout(vertaald("De werkmap van deze stamboom bestaat al") + ": " + werkmap);
            return false;
        }
    }

    m_kopregel.zetMagie(ClsDatabaseHeader::magieHuidig);
    if (guid.isEmpty() || !m_kopregel.zetGuid(guid))
        m_kopregel.zetNieuweGuid();
    m_kopregel.zetProgrammaversie(ClsVersie::vanProgramma().alsGetal());
    m_kopregel.zetPersonenlijstvolgorde(nsProgrammaSettings::PersonsList::Sort + 1);

    // Held while creating, so that another instance never takes the folder for an abandoned one.
    errno = 0;
    if (!nsBestandssysteem::maakMap(werkmap) || !nsWerkmap::neemSlot(*this) ||
        !nsWerkmap::zetMerk(*this, nsWerkmap::eWerkmapMerk::Aanmaken)) {
        const int fout = errno;
        slot.reset();
        toonFout(werkmapNietGemaakt(*this, fout));
        return false;
    }
    auto ruimOp = [this] {
        for (const auto &[sleutel, lid] : m_bestanden)
            lid->sluit();
        nsWerkmap::verwijder(*this);
        nsBestandssysteem::verwijderRecursief(werkmap);
    };
    bool gelukt = false;
    try {
        {
            ClsBewaardeEigenschappen open;
            const QString ini = basispad + QStringLiteral(".ini");
            nsEigenschappen::zetStandaard();
            nsEigenschappen::bewaar(ini);
            if (!materiaalmap.isEmpty()) {
                nsEigenschappen::materiaalmap = materiaalmap;
                nsEigenschappen::bewaar(ini);
            }
        }
        initialiseerBestanden();
        gelukt = nsBestand::pakStamboomIn(this, werkmap, stamboomnaam, containerVanStamboom());
    } catch (...) {
        // The folder is this call's own: nothing of it may stay behind to block the next attempt.
        ruimOp();
        throw;
    }
    ruimOp();
    return gelukt;
}

QString ClsDatabase::onvoldoendeRuimteVoorNieuweStamboom() {
    return vertaald("Er is onvoldoende ruimte om een nieuwe stamboom te maken.") +
           vertaald(" Maak ruimte op de schijf of maak de nieuwe stamboom op een schijf met minimaal ") +
           QString::number(5.0, 'f', 0) + vertaald(" Mb beschikbare ruimte.");
}

bool ClsDatabase::bewaar() {
    laatGebeurtenissenLopen();
    bool gelukt = false;
    if (nsBestand::bestaatMap(werkmap)) {
        try {
            nsEigenschappen::bewaar(basispad + QStringLiteral(".ini"));
            // Packing takes what is on disk: changes held in memory go there first.
            if (modus == geheugenModus)
                bewaarAlleBestanden();
            gelukt = nsBestand::pakStamboomIn(this, werkmap, stamboomnaam, containerVanStamboom());
        } catch (const EKwendelFout &fout) {
            TFrmLog::Log(QStringLiteral("Stamboombestand bewaren: [FOUT] ") + fout.bericht());
            toonFout(fout.bericht());
        }
    }
    if (!gelukt) {
        toonFout(vertaald("Er is een fout opgetreden tijdens het bewaren."));
        return false;
    }
    if (isOpen) {
        for (const auto &[sleutel, lid] : m_bestanden)
            lid->dirty = 0;
        gewijzigd = false;
        nsEigenschappen::bladwijzersGewijzigd = false;
    }
    isBewaard = true;
    return true;
}

bool ClsDatabase::pakInNaar(const QString &pad) {
    laatGebeurtenissenLopen();
    return nsBestand::pakStamboomIn(this, werkmap, stamboomnaam, pad);
}
