// The GEDCOM writer's driver: the target path, the replace question and the safe write of the file.
#include "ClsGedcomExport.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/IVoortgang.h"
#include "foundation/Vragen.h"
#include "nsGedcomTekst.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsRestbestanden.h"
#include "storage/ClsBestandbasis.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <sys/stat.h>

namespace {
// The whole file takes the target's place in one rename, so that the name holds the old file or the
// new one at every moment, also when the program is killed. The file is written first under a name
// that carries this process's id, with a note in the program folder naming its folder: a kill before
// the rename leaves only that name beside the old file, and the next start removes it.
void vervangBestand(const QString &doel, const QByteArray &inhoud) {
    const nsRestbestanden::ClsNotitie notitie(nsKwendelFolder::programmamap(), nsBestand::mapUitPad(doel));
    const QString tijdelijk = doel + nsRestbestanden::achtervoegsel();
    // The new file keeps who may read the old one (a private file stays private), set before any
    // byte is written.
    struct stat oud {};
    const bool vervangt = ::stat(QFile::encodeName(doel).constData(), &oud) == 0;
    try {
        auto stroom =
            nsBestandssysteem::openStroom(tijdelijk, eToegang::Schrijven, eDelen::Niemand, eAanmaak::Altijd);
        if (vervangt && ::chmod(QFile::encodeName(tijdelijk).constData(), oud.st_mode & 0777) != 0)
            throw EKwendelFout(u"Kan de rechten van "_qs + doel + u" niet overnemen: "_qs +
                                   nsBestandssysteem::foutTekst(errno),
                               eFoutsoort::InvoerUitvoer);
        stroom->schrijfPrecies(inhoud);
        if (!stroom->synchroniseer())
            throw EKwendelFout(u"Kan "_qs + tijdelijk + u" niet vastleggen op schijf"_qs, eFoutsoort::InvoerUitvoer);
        stroom.reset();
        if (!nsBestandssysteem::vervang(tijdelijk, doel))
            throw EKwendelFout(u"Kan "_qs + tijdelijk + u" niet hernoemen: "_qs + nsBestandssysteem::foutTekst(errno),
                               eFoutsoort::InvoerUitvoer);
    } catch (const EKwendelFout &) {
        nsBestandssysteem::verwijder(tijdelijk);
        throw;
    }
    nsBestandssysteem::synchroniseerMap(doel);
}

// Switches the tree's member files to the mode; what fails is returned, not thrown, so that the
// export puts the tree back and reports the failure in the open, never while unwinding.
QString zetModus(ClsDatabase *db, qint32 modus) {
    if (!db)
        return {};
    try {
        db->zetModus(modus, false);
        return {};
    } catch (const EKwendelFout &e) {
        return e.bericht();
    }
}
} // namespace

QString ClsGedcomExport::voltooidPad(const QString &pad) {
    return QFileInfo(pad).suffix().toUpper() == u"GED" ? pad : pad + u".ged"_qs;
}

QString ClsGedcomExport::materiaalmapVoor(const QString &pad) {
    const QFileInfo info(pad);
    return QDir(info.absolutePath())
        .filePath(info.fileName() + u" ("_qs + nsGedcomTekst::vertaal("Materiaal") + u")"_qs);
}

void ClsGedcomExport::exporteer(const QString &pad, qint32 voorkeuze) {
    materiaalmap = materiaalmapVoor(pad);
    m_weggelaten.wis();
    const QString doel = voltooidPad(pad);
    if (!QDir().mkpath(QFileInfo(doel).absolutePath())) {
        toonFout(nsGedcomTekst::vertaal("De opgegeven padnaam is niet correct."));
        return;
    }
    const QFileInfo bestaand(doel);
    if (bestaand.exists()) {
        if (!vraagStandaardNee(doel + nsGedcomTekst::vertaal(" bestaat al.") + u"\r\n"_qs +
                                   nsGedcomTekst::vertaal("Wilt u het vervangen?"),
                               voorkeuze))
            return;
        // Refused before anything is written, so that the old file is certainly kept.
        // A file marked read-only counts as such even for a user whom the system would let write it.
        if (!bestaand.isFile() || !bestaand.isWritable() || !(bestaand.permissions() & QFile::WriteOwner)) {
            toonFout(doel + u' ' +
                     nsGedcomTekst::vertaal(
                         "kan niet overschreven worden. Controleer of het bestand in gebruik is."));
            return;
        }
    }
    // The whole file is built in memory, with the tree in memory mode while it is read; the tree
    // gets its own mode back before the file is written, and only a whole file replaces the target.
    QByteArray inhoud;
    QBuffer buffer(&inhoud);
    buffer.open(QIODevice::WriteOnly);
    m_uitvoer = &buffer;
    m_fout = false;
    ClsDatabase *db = actieveDatabase.load();
    const qint32 vorigeModus = db ? db->modus : 0;
    QString fout = zetModus(db, geheugenModus);
    if (fout.isEmpty()) {
        try {
            schrijfBom();
            schrijfHeader();
            schrijfRecords();
            schrijfInzender();
            schrijfRegel(0, u"0 TRLR");
            leegBuffer();
        } catch (const EKwendelFout &e) {
            fout = e.bericht();
        } catch (...) {
            m_uitvoer = nullptr;
            zetModus(db, vorigeModus);
            throw;
        }
    }
    m_uitvoer = nullptr;
    // Always back, also after a failed switch (which may have left some member files switched).
    const QString terug = zetModus(db, vorigeModus);
    if (fout.isEmpty())
        fout = terug;
    if (fout.isEmpty()) {
        try {
            vervangBestand(doel, inhoud);
        } catch (const EKwendelFout &e) {
            fout = e.bericht();
        }
    }
    if (!fout.isEmpty())
        toonFout(u"Kan GEDCOM-bestand niet schrijven: "_qs + doel + u"\r\n"_qs + fout);
    // The copies were made while the records were written, whatever became of the file.
    if (m_weggelaten.aantal() > 0) {
        m_weggelaten.log();
        toonInformatie(m_weggelaten.melding());
    }
}

void ClsGedcomExport::schrijfRecords() {
    ClsDatabase *d = actieveDatabase.load();
    if (!d)
        return;
    sorteerPersonen();
    m_positie = 0;
    const auto maximum = [&](qsizetype n) {
        if (voortgang)
            voortgang->zetMaximum(qint32(std::min<qsizetype>(n, std::numeric_limits<qint32>::max())));
    };
    // An estimate first: the notes, sources and links say how much more than the persons follows.
    maximum(qsizetype(personen.size()) + d->notities.aantalRecords() + d->bronnen.aantalRecords() +
            d->koppelingen.aantal());
    for (const ClsPersoon &p : personen) {
        schrijfPersoon(p);
        stapVoortgang();
    }
    // The families bring their own sources and notes, so the count is taken after them (they do not
    // move the bar themselves): the bar then never passes its maximum.
    const qsizetype gezinnen = qsizetype(families.size());
    schrijfFamilies();
    const qsizetype eind = qsizetype(personen.size() + bronnen.size() + notities.size()) + gezinnen;
    maximum(eind);
    schrijfBronnen();
    schrijfNotities();
    schrijfMateriaalrecords();
    if (voortgang)
        voortgang->zetPositie(qint32(std::min<qsizetype>(eind, std::numeric_limits<qint32>::max())));
}
