/*
 * Keeps an index file on disk by rewriting it whole: a 20-byte header, then the entries as the
 * caller packed them. New content goes to a temporary copy first and takes the file's place by two
 * renames, so that a stop halfway leaves a copy from which herstelZusterbestanden can restore at
 * the next initialisation. Before a rewrite besluitSchrijven says whether it is refused, needless,
 * postponed or due; schrijfUitgesteld makes up for a postponed one. Reads, rewrites and
 * initialisation hold m_bestandsslot, and m_stroom is open only within one of them.
 */
#include "storage/ClsIndexbestand.h"

#include "storage/AlleenLezenModus.h"
#include "storage/ClsBewaarronde.h"
#include "storage/ClsFileheader.h"
#include "storage/PersonenVerwijderenBezig.h"
#include "storage/nsZusterbestanden.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"

#include <array>
#include <cerrno>

namespace {
// Releases the object's stream on every way out of a read or a rewrite.
struct ClsStroomVrijgave {
    // A reference to the member, so the guard can be made before the stream is opened and still
    // closes whatever is there at the end.
    std::unique_ptr<ClsStroom> &stroom;
    ~ClsStroomVrijgave() { stroom.reset(); }
};

constexpr quint32 archiefAlleenLezen = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY;
} // namespace

// The entry size must not be 0: aantalInBestand and leesBestand divide by it.
ClsIndexbestand::ClsIndexbestand(const QString &alias, qint32 bestandsnummer, qint32 modus,
                                 quint32 recordgrootte)
    : ClsBestandbasis(alias, bestandsnummer, modus), m_recordgrootte(recordgrootte) {
}

ClsIndexbestand::~ClsIndexbestand() {
    // besluitSchrijven hands this object's address to the switch, which must not keep it once the
    // object is gone.
    personenVerwijderenBezig.vergeet(this);
}

bool ClsIndexbestand::maakBestandAan() {
    if (!nsBestand::maakLeegBestand(bestandsnaam))
        return false;
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_READONLY);
    return true;
}

quint32 ClsIndexbestand::bestandsgrootte() {
    return static_cast<quint32>(nsBestand::bestandsgrootte(bestandsnaam));
}

void ClsIndexbestand::zetModus(qint32 nieuweModus) {
    modus = nieuweModus;
}

// Does not return, so the callers need no way out after it.
void ClsIndexbestand::faalInitialisatie(const QString &tekst) {
    TFrmLog::Log(tekst);
    throw EKwendelFout(tekst, eFoutsoort::InvoerUitvoer);
}

void ClsIndexbestand::herstelZusterbestanden() {
    const QString oud = nsZusterbestanden::oudeKopie(bestandsnaam);
    const QString nieuw = nsZusterbestanden::tijdelijkeKopie(bestandsnaam);
    const QString voor = QStringLiteral("Bestand ") + alias + QStringLiteral(" niet geïnitialiseerd (");
    if (nsBestandssysteem::bestaat(oud)) {
        // A stop between the two renames of schrijfBestand leaves no file under its own name, with
        // both copies beside it; that is the first case below.
        const bool heeftBestand = nsBestandssysteem::bestaatBestand(bestandsnaam);
        if (!heeftBestand && nsBestandssysteem::bestaatBestand(nieuw)) {
            // The new copy was whole and synced before the file became the old copy: it is the last
            // finished rewrite.
            if (!nsBestand::hernoemBestand(nieuw, bestandsnaam))
                faalInitialisatie(voor + QStringLiteral("$$$ bestand niet hernoemd)."));
            if (!ruimOp(oud))
                faalInitialisatie(voor + QStringLiteral("old bestand niet verwijderd)."));
            TFrmLog::Log(QStringLiteral("Bestand ") + alias + QStringLiteral(" hersteld uit het $$$ bestand."));
        } else if (!heeftBestand || nsBestand::bestandsgrootte(bestandsnaam) < nsBestand::bestandsgrootte(oud)) {
            // A rewrite stopped before the new content was whole: the old copy is the last whole version.
            if (heeftBestand && !ruimOp(bestandsnaam))
                faalInitialisatie(voor + QStringLiteral("onvolledig bestand niet verwijderd)."));
            if (!nsBestand::hernoemBestand(oud, bestandsnaam))
                faalInitialisatie(voor + QStringLiteral("old bestand niet hernoemd)."));
            TFrmLog::Log(QStringLiteral("Bestand ") + alias +
                         QStringLiteral(" hersteld uit het old bestand."));
        } else if (!ruimOp(oud)) {
            faalInitialisatie(voor + QStringLiteral("old bestand niet verwijderd)."));
        }
    }
    // When the temporary copy was renamed into place above, it is gone by now and this returns.
    if (!nsBestandssysteem::bestaat(nieuw))
        return;
    if (nsBestandssysteem::bestaatBestand(bestandsnaam)) {
        // Written, perhaps in part, but never swapped in.
        if (!ruimOp(nieuw))
            faalInitialisatie(voor + QStringLiteral("$$$ bestand niet verwijderd)."));
    } else if (!nsBestand::hernoemBestand(nieuw, bestandsnaam)) {
        faalInitialisatie(voor + QStringLiteral("$$$ bestand niet hernoemd)."));
    }
}

// Recovery must come before creation. With a new empty file already in place, the missing file
// would go unnoticed, and a finished temporary copy would be removed instead of renamed in. The
// result of maakBestandAan is not used; the existence test after it decides.
void ClsIndexbestand::initialiseer(const QString &naam) {
    QMutexLocker slot(&m_bestandsslot);
    ClsBestandbasis::initialiseer(naam);
    herstelZusterbestanden();
    maakBestandAan();
    if (!nsBestandssysteem::bestaatBestand(bestandsnaam))
        throw EKwendelFout(ClsVertaaltabel::vertaal(QStringLiteral("Bestand"), true) + u' ' + bestandsnaam +
                               u' ' + ClsVertaaltabel::vertaal(QStringLiteral("is niet aanwezig"), true),
                           eFoutsoort::InvoerUitvoer);
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_READONLY);
    if (uitgebreidLoggen)
        TFrmLog::Log(bestandsnaam + QStringLiteral(" alias '") + alias + QStringLiteral("': initialized"));
}

// The read-only test comes first, so force does not get past it. Force does get past memory mode,
// where an ordinary request ends as Klaar without a mark or a dirty flag.
ClsIndexbestand::eSchrijfbesluit ClsIndexbestand::besluitSchrijven(bool geforceerd) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return eSchrijfbesluit::Geweigerd;
    if (!geforceerd && modus == geheugenModus)
        return eSchrijfbesluit::Klaar;
    // Marked before the switch learns of it, so that a switch-off in between finds it due.
    const bool eerder = m_uitgesteld.exchange(true);
    if (personenVerwijderenBezig.stelUit(this)) {
        // Only ever raised here: a later postponed request without force leaves it standing, and
        // schrijfUitgesteld passes it on to schrijfIndex.
        if (geforceerd)
            m_uitgesteldGeforceerd.store(true);
        // The changes are not on disk yet: nothing may take the file for saved.
        zetDirty(true);
        return eSchrijfbesluit::Klaar;
    }
    // Back to the earlier value rather than to false: a rewrite postponed before may still be due,
    // and only a successful schrijfBestand settles it.
    m_uitgesteld.store(eerder);
    return eSchrijfbesluit::Schrijven;
}

// True also when nothing was due. The marks are not cleared here but in schrijfBestand, so after a
// failure, by false or by exception, the rewrite stays due and a next call tries again.
bool ClsIndexbestand::schrijfUitgesteld() {
    if (!m_uitgesteld.load())
        return true;
    try {
        if (schrijfIndex(m_uitgesteldGeforceerd.load()))
            return true;
    } catch (const EKwendelFout &) {
        // Logged where it arose; the changes stay in memory for the next rewrite.
    }
    TFrmLog::Log(alias + QStringLiteral(": [FOUT] uitgestelde herschrijving niet gelukt"));
    return false;
}

// The result is false in all cases, so that a caller can log and leave in one statement.
bool ClsIndexbestand::mislukt(const QString &reden) {
    TFrmLog::Log(alias + QStringLiteral(": [FOUT] herschrijven niet gelukt (") + reden + u')');
    return false;
}

// A copy that is not there counts as cleared. The attributes go first because Windows does not
// delete a read-only file, and index files carry that attribute.
bool ClsIndexbestand::ruimOp(const QString &kopie) {
    if (!nsBestandssysteem::bestaat(kopie))
        return true;
    nsBestand::zetAttributen(kopie, FILE_ATTRIBUTE_NORMAL);
    return nsBestand::verwijderBestand(kopie);
}

// Takes the packed entries without a header; an empty span gives a file of 20 bytes. Failure comes
// in two forms: false when a copy cannot be cleared, created or renamed, an EKwendelFout when
// writing the content fails. The caller must handle both.
bool ClsIndexbestand::schrijfBestand(std::span<const quint8> records) {
    QMutexLocker slot(&m_bestandsslot);
    const QString oud = nsZusterbestanden::oudeKopie(bestandsnaam);
    const QString nieuw = nsZusterbestanden::tijdelijkeKopie(bestandsnaam);
    // Copies a failed rewrite left: while the tree is open the file itself is the last whole version.
    if (!ruimOp(oud))
        return mislukt(QStringLiteral("old bestand van een eerdere poging niet verwijderd"));
    if (!ruimOp(nieuw))
        return mislukt(QStringLiteral("$$$ bestand van een eerdere poging niet verwijderd"));
    {
        // The inner block ends before the renames, because Windows may refuse to rename a file
        // that is still open.
        ClsStroomVrijgave vrijgave{m_stroom};
        m_stroom =
            nsBestandssysteem::probeerOpen(nieuw, eToegang::Schrijven, eDelen::Lezers, eAanmaak::Nieuw);
        if (!m_stroom)
            return mislukt(QStringLiteral("nieuw bestand niet aangemaakt: ") +
                           nsBestandssysteem::foutTekst(errno));
        if (uitgebreidLoggen)
            TFrmLog::Log(alias + QStringLiteral(": write"));
        try {
            // A fresh header of zeros: a file written whole has no slots marked deleted.
            std::array<quint8, ClsFileheader::grootte> kop{};
            ClsFileheader().schrijfNaar(kop);
            if (m_stroom->schrijf(kop.data(), kop.size()) != ClsFileheader::grootte)
                throw EKwendelFout(QStringLiteral("Schrijven van recordinformatie niet gelukt voor ") + alias,
                                   eFoutsoort::InvoerUitvoer);
            const qint64 lengte = qint64(records.size());
            // Written, durable and of the right length before the old content goes.
            if ((lengte > 0 && m_stroom->schrijf(records.data(), lengte) != lengte) ||
                !m_stroom->synchroniseer() || m_stroom->grootte() != ClsFileheader::grootte + lengte)
                throw EKwendelFout(QStringLiteral("Schrijven van indexrecords niet gelukt voor ") + alias,
                                   eFoutsoort::InvoerUitvoer);
        } catch (const EKwendelFout &fout) {
            // The stream has to be closed before its file can be deleted; the guard's later reset
            // then finds nothing to do.
            m_stroom.reset();
            nsBestand::verwijderBestand(nieuw);
            zetDirty(true);
            nsBestand::zetAttributen(bestandsnaam, archiefAlleenLezen);
            TFrmLog::Log(alias + QStringLiteral(": [FOUT] ") + fout.bericht());
            throw EKwendelFout(fout.bericht(), fout.soort());
        }
    }
    // Set before the swap, so that a failed rename leaves the flag on as well.
    zetDirty(true);
    if (ClsBewaarronde *ronde = ClsBewaarronde::actief()) {
        // The swap comes with the round's, together with every other member of the save.
        ronde->noteer(bestandsnaam, alias);
        // The postponed rewrite counts as done although the file still has its old content; the
        // new content waits in the temporary copy for the round.
        m_uitgesteld.store(false);
        m_uitgesteldGeforceerd.store(false);
        return true;
    }
    // Without an existing file there is no old copy to make, to put back or to remove.
    const bool heeftBestand = nsBestandssysteem::bestaatBestand(bestandsnaam);
    if (heeftBestand) {
        nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_NORMAL);
        if (!nsBestand::hernoemBestand(bestandsnaam, oud)) {
            nsBestand::verwijderBestand(nieuw);
            nsBestand::zetAttributen(bestandsnaam, archiefAlleenLezen);
            return mislukt(QStringLiteral("bestand niet hernoemd naar old bestand"));
        }
    }
    if (!nsBestand::hernoemBestand(nieuw, bestandsnaam)) {
        nsBestand::verwijderBestand(nieuw);
        // The old content returns to its own name, so that a failed swap leaves the index as it
        // was.
        if (heeftBestand) {
            nsBestand::hernoemBestand(oud, bestandsnaam);
            nsBestand::zetAttributen(bestandsnaam, archiefAlleenLezen);
        }
        return mislukt(QStringLiteral("$$$ bestand niet hernoemd"));
    }
    // The swap must survive a power cut before the old copy goes.
    nsBestandssysteem::synchroniseerMap(bestandsnaam);
    // The old copy lost its read-only attribute before the rename, so it can be deleted directly.
    // If that fails, the new content is in place all the same, and the next rewrite tries to clear
    // the copy first.
    if (heeftBestand && !nsBestand::verwijderBestand(oud))
        TFrmLog::Log(alias + QStringLiteral(": [FOUT] old bestand niet verwijderd"));
    nsBestand::zetAttributen(bestandsnaam, archiefAlleenLezen);
    m_uitgesteld.store(false);
    m_uitgesteldGeforceerd.store(false);
    return true;
}

// Whole entries only. With entries of 8 bytes, 44 bytes give (44 - 20) / 8 = 3, and so do 47; 27
// bytes give 0. The test also keeps the unsigned subtraction from wrapping for a file shorter than
// its header.
quint32 ClsIndexbestand::aantalInBestand() {
    const quint32 grootte = bestandsgrootte();
    if (grootte < ClsFileheader::grootte + m_recordgrootte)
        return 0;
    return (grootte - ClsFileheader::grootte) / m_recordgrootte;
}

// A count beyond what the file holds ends in the read error, possibly after `verwerk` has had
// earlier blocks. `verwerk` runs under the file lock and is not called for a count of 0.
void ClsIndexbestand::leesBestand(quint32 aantal,
                                  const std::function<void(std::span<const quint8>)> &verwerk) {
    QMutexLocker slot(&m_bestandsslot);
    ClsStroomVrijgave vrijgave{m_stroom};
    m_stroom = nsBestandssysteem::openStroom(bestandsnaam, eToegang::Lezen, eDelen::Lezers);
    const auto leesfout = [&] {
        return EKwendelFout(QStringLiteral("Lezen van indexrecords niet gelukt voor ") + alias,
                            eFoutsoort::InvoerUitvoer);
    };
    if (m_stroom->zoek(ClsFileheader::grootte) != ClsFileheader::grootte)
        throw leesfout();
    // Blocks of whole entries: one pass over the file without a second copy of all of it.
    const qint64 blok = qMax<qint64>(1, (qint64(1) << 22) / m_recordgrootte) * m_recordgrootte;
    // Widened before multiplying, as the product can pass 32 bits. With entries of 12 bytes a
    // block is 349,525 entries or 4,194,300 bytes, so 1,000,000 entries come in two full blocks
    // and one of 3,611,400 bytes.
    qint64 rest = qint64(aantal) * m_recordgrootte;
    QByteArray buffer(qMin(rest, blok), Qt::Uninitialized);
    while (rest > 0) {
        const qint64 deel = qMin(rest, blok);
        if (m_stroom->lees(buffer.data(), deel) != deel)
            throw leesfout();
        // The span points into the buffer that the next block overwrites, so `verwerk` must not
        // keep it.
        verwerk(std::span<const quint8>(reinterpret_cast<const quint8 *>(buffer.constData()), size_t(deel)));
        rest -= deel;
    }
}

// Everything after the header in one array, empty when there is nothing there. Unlike
// aantalInBestand it does not round down to whole entries, so a partial last entry comes along.
QByteArray ClsIndexbestand::leesInhoud() {
    QMutexLocker slot(&m_bestandsslot);
    ClsStroomVrijgave vrijgave{m_stroom};
    m_stroom = nsBestandssysteem::openStroom(bestandsnaam, eToegang::Lezen, eDelen::Lezers);
    const qint64 grootte = nsBestand::bestandsgrootte(bestandsnaam);
    if (grootte <= qint64(ClsFileheader::grootte))
        return {};
    QByteArray uit(grootte - ClsFileheader::grootte, Qt::Uninitialized);
    if (m_stroom->zoek(ClsFileheader::grootte) != ClsFileheader::grootte ||
        m_stroom->lees(uit.data(), uit.size()) != uit.size())
        throw EKwendelFout(QStringLiteral("Lezen van indexrecords niet gelukt voor ") + alias, eFoutsoort::InvoerUitvoer);
    return uit;
}

// Waits for the lock, so a read or rewrite on another thread finishes first. False means that no
// stream was open, and then the attributes are left alone.
bool ClsIndexbestand::sluitStroom() {
    QMutexLocker slot(&m_bestandsslot);
    if (!m_stroom)
        return false;
    m_stroom.reset();
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_READONLY);
    return true;
}
