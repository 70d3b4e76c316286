// Operations on the whole tree: access mode, saving and sizing all members, the header write-back,
// the changed flags, the text-table options, the missing-container test and the data-file size check.
#include "database/ClsDatabase.h"
#include "database/nsDatabaseHaken.h"
#include "database/nsWerkmap.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsEigenschappen.h"
#include "storage/ClsBewaarronde.h"
#include "storage/Tekstbestanden.h"

#include <exception>

quint32 ClsDatabase::leesKopregel(const QString &pad) {
    ClsDatabaseHeader kop;
    std::array<quint8, ClsDatabaseHeader::grootte> bytes = kop.bytes();
    // Without barring writers: a save of another instance replaces the file by a rename meanwhile.
    std::unique_ptr<ClsStroom> stroom =
        nsBestandssysteem::openStroom(pad, eToegang::Lezen, eDelen::Vervangen);
    qint64 gelezen = 0;
    while (gelezen < ClsDatabaseHeader::grootte) {
        const qint64 n = stroom->lees(bytes.data() + gelezen, ClsDatabaseHeader::grootte - gelezen);
        if (n <= 0)
            break;
        gelezen += n;
    }
    stroom.reset();
    kop.leesVan(bytes);
    return nsKopregel::classificeer(kop, gelezen, nsKwendel::isBetaEditie, nsKwendel::isRcEditie);
}

bool ClsDatabase::schrijfKopregel() {
    const QString container = containerVanStamboom();
    nsBestand::zetAttributen(container, FILE_ATTRIBUTE_NORMAL);
    std::unique_ptr<ClsStroom> stroom =
        nsBestandssysteem::openStroom(container, eToegang::Schrijven, eDelen::Lezers, eAanmaak::Bestaand);
    ClsDatabaseHeader kop = m_kopregel;
    kop.zetEditie(nsKwendel::isBetaEditie, nsKwendel::isRcEditie);
    stroom->schrijfPrecies(kop.bytes().data(), ClsDatabaseHeader::grootte);
    if (!stroom->synchroniseer())
        throw EKwendelFout(QStringLiteral("Schrijffout in ") + container, eFoutsoort::InvoerUitvoer);
    m_kopregel = kop;
    return true;
}

void ClsDatabase::zetModus(qint32 nieuweModus, bool eerstBewaren) {
    if (nieuweModus == modus)
        return;
    if (const auto &stop = nsDatabaseHaken::stopGroepsleden())
        stop();
    const bool bewaard = modus == geheugenModus && eerstBewaren && bewaarAlleBestanden();
    modus = nieuweModus;
    // Just saved in one round: each member is not written (and synchronised) a second time. A member
    // that fails does not keep the others in the old mode: the first failure is raised after all.
    std::exception_ptr fout;
    for (const auto &[sleutel, lid] : m_bestanden) {
        try {
            bewaard ? lid->zetModusNaBewaren(nieuweModus) : lid->zetModus(nieuweModus);
        } catch (...) {
            if (!fout)
                fout = std::current_exception();
        }
    }
    if (fout)
        std::rethrow_exception(fout);
}

bool ClsDatabase::bewaarAlleBestanden() {
    // A save whose swaps failed earlier in this session still carries the mark: it is finished
    // first, so that no new copy is ever written while the mark would have a reopen take it.
    if (nsWerkmap::leesMerk(*this) == nsWerkmap::eWerkmapMerk::Bewaren && !nsWerkmap::maakBewaringAf(*this))
        throw EKwendelFout(QStringLiteral("Onderbroken bewaring niet afgemaakt in ") + werkmap,
                           eFoutsoort::InvoerUitvoer);
    // Every member lies whole beside its file before the first one is swapped in, and the lock file
    // says so meanwhile: a crash leaves the folder with the old save or, finished at the next open,
    // the new one, never a mix of both. A tree held without its lock cannot be marked; its members
    // are swapped in all the same.
    ClsBewaarronde ronde;
    for (const auto &[sleutel, lid] : m_bestanden)
        lid->bewaar();
    if (ronde.isLeeg())
        return true;
    // A maintenance run saves on its way (leaving memory mode): its mark comes back afterwards, so
    // that a run killed later still leaves a folder that is never taken over.
    const nsWerkmap::eWerkmapMerk daarna = nsWerkmap::leesMerk(*this) == nsWerkmap::eWerkmapMerk::Opschonen
                                               ? nsWerkmap::eWerkmapMerk::Opschonen
                                               : nsWerkmap::eWerkmapMerk::Geen;
    const bool gemerkt = nsWerkmap::zetMerk(*this, nsWerkmap::eWerkmapMerk::Bewaren);
    ronde.legVast();
    nsBestandssysteem::synchroniseerMap(basispad);
    if (gemerkt)
        nsWerkmap::zetMerk(*this, daarna);
    return true;
}

qint64 ClsDatabase::eigenschappengrootte() const {
    std::unique_ptr<ClsStroom> stroom =
        nsBestandssysteem::openStroom(basispad + QStringLiteral(".ini"), eToegang::Lezen, eDelen::Lezers);
    return qMax<qint64>(stroom->zoek(0, eZoekVanaf::Eind), 0);
}

quint64 ClsDatabase::totaleBestandsgrootte() {
    // In 64 bits: a total past 4 GiB must not wrap into a value that passes the pack's size test.
    quint64 totaal = 0;
    for (const auto &[sleutel, lid] : m_bestanden)
        totaal += lid->bestandsgrootte();
    return totaal + quint64(eigenschappengrootte());
}

void ClsDatabase::zetGewijzigd(qint32 waarde) {
    if (!isOpen)
        return;
    for (const auto &[sleutel, lid] : m_bestanden)
        lid->dirty = waarde;
    gewijzigd = waarde == 1;
    nsEigenschappen::bladwijzersGewijzigd = waarde == 1;
}

bool ClsDatabase::isGewijzigd() const {
    if (!isOpen)
        return false;
    if (gewijzigd || nsEigenschappen::bladwijzersGewijzigd)
        return true;
    for (const auto &[sleutel, lid] : m_bestanden)
        if (lid->dirty == 1)
            return true;
    return false;
}

QString ClsDatabase::gewijzigdeBestanden() const {
    QString lijst;
    if (!isOpen)
        return lijst;
    for (const auto &[sleutel, lid] : m_bestanden)
        if (lid->dirty == 1)
            lijst += lid->alias + QStringLiteral(" ");
    if (gewijzigd)
        lijst += QStringLiteral("ClsDatabase ");
    if (nsEigenschappen::bladwijzersGewijzigd)
        lijst += QStringLiteral("Bladwijzer ");
    return lijst;
}

void ClsDatabase::zetTekstbestandenOptie(bool aan) {
    for (const ClsTekstbestandSoort &soort : nsTekstbestanden::lijst)
        if (soort.automatischAanvullen)
            static_cast<ClsBestandMetTekstrecords *>(m_bestanden.at(soort.sleutel))->automatischAanvullen =
                aan ? 1 : 0;
}

bool ClsDatabase::maakHoofdletterongevoelig(ClsBestandMetTekstrecords &tabel, QString &paar) {
    if (tabel.aantalTeksten() == 0)
        return false;
    if (tabel.zoekHoofdletterdubbel(paar)) {
        tabel.zetHoofdlettergevoelig(1);
        return true;
    }
    return false;
}

bool ClsDatabase::stamboombestandOntbreekt() const {
    return !nsBestandssysteem::bestaatBestand(stamboompad);
}

bool ClsDatabase::controleerBestandsgroottes() {
    ClsRecordbestand *bestanden[] = {&personen,   &geboortes, &relaties,  &overlijdens,      &feiten,
                                     &materialen, &groepen,   &condities, &myHeritageMatches};
    bool goed = true;
    for (ClsRecordbestand *bestand : bestanden) {
        const quint32 grootte = bestand->bestandsgrootte();
        const quint32 verwacht = bestand->aantalRecords() * bestand->recordlengte() + ClsFileheader::grootte;
        if (grootte == verwacht)
            continue;
        goed = false;
        TFrmLog::Log(bestand->alias + ": bestandsgrootte niet correct: " + QString::number(grootte) +
                     " ipv " + QString::number(verwacht) +
                     ". Records: " + QString::number(bestand->aantalRecords()) +
                     ". Recordlengte: " + QString::number(bestand->recordlengte()));
    }
    return goed;
}
