// Packing a working folder into the tree container through its temporary sibling.
#include "database/ClsOpslaan.h"

#include "database/nsContainer.h"

#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsRestbestanden.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>

namespace {
QString vertaald(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

void detail(const QString &regel) {
    if (uitgebreidLoggen)
        TFrmLog::Log(regel);
}

quint32 programmaversie() {
    static const quint32 versie = ClsVersie::vanProgramma().alsGetal();
    return versie;
}

QString metScheiding(const QString &map) {
    return map.endsWith(u'/') ? map : map + u'/';
}

// Writes the low byte first on any machine: 258 becomes 02 01 00 00.
void schrijfU32(ClsStroom &stroom, quint32 waarde) {
    quint8 bytes[4];
    qToLittleEndian<quint32>(waarde, bytes);
    stroom.schrijfPrecies(bytes, 4);
}

// Raised inside a guarded step when a write or a copy falls short.
[[noreturn]] void schrijffout() {
    throw EKwendelFout(QStringLiteral("Schrijffout"), eFoutsoort::InvoerUitvoer);
}

// Runs one guarded step: a failure of the file layer becomes the step's report.
template <typename F>
bool stap(ClsOpslaan &opslaan, const char *vasteTekst, const QString &toevoeging, F &&f) {
    // Other exception types pass through to the catch in Inpakken. On failure meldFout has already
    // closed both streams, so the caller has just to return.
    try {
        f();
        return true;
    } catch (const EKwendelFout &) {
        opslaan.meldFout(vertaald(vasteTekst) + toevoeging);
        return false;
    }
}
} // namespace

namespace {
ClsOpslaan::FnVenster &vensterfabriek() {
    // A local static is built at its first use, so a registration during program start does not
    // depend on the order in which globals are initialised.
    static ClsOpslaan::FnVenster fabriek;
    return fabriek;
}
} // namespace

void ClsOpslaan::zetVensterfabriek(FnVenster fabriek) {
    vensterfabriek() = std::move(fabriek);
}

// Without a factory the result is null, which the constructor accepts: m_venster is tested before
// each use.
std::unique_ptr<IVoortgang> ClsOpslaan::maakVenster() {
    return vensterfabriek() ? vensterfabriek()() : nullptr;
}

ClsOpslaan::ClsOpslaan(IPakDatabase *database, bool isInpakken, const QString &bronpad,
                       const QString &stamboomnaam, const QString &doelpad, IVoortgang *venster)
    : isInpakken(isInpakken), database(database), doelpad(doelpad), bronpad(bronpad),
      stamboomnaam(stamboomnaam), m_venster(venster) {
}

ClsOpslaan::~ClsOpslaan() = default;

QString ClsOpslaan::titel() const {
    if (isInpakken)
        return database->naamVanStamboom() + ".kwst " + vertaald("inpakken");
    return database->naamVanStamboom() + database->extensieVanStamboom() + u' ' + vertaald("uitpakken");
}

bool ClsOpslaan::Uitvoeren() {
    if (m_venster)
        m_venster->toon(titel(), QStringLiteral("Bestand"), balkMaximum);
    // The destructor hides the window on every way out, an exception included, after the packing
    // has finished.
    struct Verberg {
        IVoortgang *venster;
        ~Verberg() {
            if (venster)
                venster->verberg();
        }
    } verberg{m_venster};
    return isInpakken ? Inpakken() : Uitpakken();
}

// m_positie may run past the bar's maximum; the bar then stays put. Pending events are handled
// here, so the window repaints, but event handlers can also run between two entries.
void ClsOpslaan::volgendeStap() {
    ++m_positie;
    if (m_venster && m_positie <= balkMaximum)
        m_venster->zetPositie(m_positie);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Closes the streams before deleting, since Windows refuses to delete a file that is open without
// sharing. The empty tijdelijkeStroom is also the sign by which Inpakken sees that an entry
// failed.
void ClsOpslaan::meldFout(const QString &bericht, bool behoudTijdelijkBestand) {
    TFrmLog::Log(bericht);
    toonFout(bericht);
    tijdelijkeStroom.reset();
    deelbestandsstroom.reset();
    if (!behoudTijdelijkBestand)
        nsBestand::verwijderBestand(nsBestand::tijdelijkeKopie(teSchrijvenContainer()));
}

// Follows a symbolic link to its target, so that the rename replaces the target and the link
// itself remains. canonicalFilePath() is empty when the target does not exist; symLinkTarget()
// then still names the place.
QString ClsOpslaan::teSchrijvenContainer() const {
    const QString &container = doelpad;
    const QFileInfo info(container);
    if (!info.isSymLink())
        return container;
    const QString doel = info.canonicalFilePath();
    return doel.isEmpty() ? info.symLinkTarget() : doel;
}

// Writes header and entries to the temporary copy, checks its length, swaps it in and then updates
// the tree's own header. A reported failure returns false; an exception from outside the steps
// cleans up and travels on.
bool ClsOpslaan::Inpakken() {
    const QString container = teSchrijvenContainer();
    const QString tijdelijk = nsBestand::tijdelijkeKopie(container);
    // A kill leaves the copy beside the tree; the next start finds the folder through the note.
    const nsRestbestanden::ClsNotitie notitie(nsKwendelFolder::programmamap(), nsBestand::mapUitPad(container));
    try {
        detail(stamboomnaam + ".kwst inpakken");
        if (!stap(*this, "Stamboombestand bewaren: [FOUT] Kan attribuut van _tmp bestand niet aanpassen ",
                  tijdelijk, [&] {
                      // A copy left behind with the read-only attribute could not be opened for
                      // writing.
                      if (!nsBestand::zetAttributen(tijdelijk, FILE_ATTRIBUTE_NORMAL))
                          schrijffout();
                      tijdelijkeStroom = nsBestandssysteem::openStroom(tijdelijk, eToegang::Schrijven,
                                                                       eDelen::Niemand, eAanmaak::Altijd);
                  }))
            return false;

        // The header as written, its three packing fields set; the tree's own header takes them only
        // once the new container is in place, so that a failed save leaves nothing for the close to
        // stamp on the old container that does not describe it.
        ClsDatabaseHeader kop = database->kopregel();
        // Counted once and used for both headers, so the container and the open tree carry the
        // same number even if it changes during the packing.
        const quint32 aantalPersonen = database->aantalPersonen();
        kop.zetMagie(ClsDatabaseHeader::magieHuidig);
        kop.zetProgrammaversie(programmaversie());
        kop.zetAantalPersonen(aantalPersonen);
        if (!stap(*this,
                  "Stamboombestand bewaren: [FOUT] Kan stamboomrecord niet naar tijdelijk bestand schrijven",
                  QString(), [&] {
                      detail(QStringLiteral("Stamboomrecord schrijven"));
                      tijdelijkeStroom->schrijfPrecies(kop.bytes().data(), ClsDatabaseHeader::grootte);
                  }))
            return false;
        volgendeStap();

        QString map = bronpad;
        // Drops trailing slashes but keeps a lone "/": "/a/b//" becomes "/a/b".
        while (map.size() > 1 && map.endsWith(u'/'))
            map.chop(1);
        QList<nsBestand::ClsDeelbestand> lijst;
        nsBestand::lijstDeelbestanden(database, map, database->naamVanStamboom(), lijst);
        // Adds up the container's own bytes: the header here, then the length fields and name of
        // each entry. The contents are added in pakAf.
        quint64 totaal = ClsDatabaseHeader::grootte;
        for (const nsBestand::ClsDeelbestand &deel : lijst) {
            if (!tijdelijkeStroom)
                return false; // the file's step reported its failure
            pakBestandIn(deel.pad, deel.grootte, totaal);
        }
        // Catches a failure in the last entry, which the test inside the loop no longer sees.
        if (!tijdelijkeStroom)
            return false;
        // -1 marks a failed flush and makes pakAf refuse the copy. Otherwise seeking to the end
        // yields the file's length.
        const qint64 lengte =
            tijdelijkeStroom->synchroniseer() ? tijdelijkeStroom->zoek(0, eZoekVanaf::Eind) : -1;
        // Closed before the swap, because Windows does not rename a file held open without
        // sharing.
        tijdelijkeStroom.reset();
        if (!pakAf(lengte, totaal))
            return false;
        ClsDatabaseHeader &eigen = database->kopregel();
        eigen.zetMagie(ClsDatabaseHeader::magieHuidig);
        eigen.zetProgrammaversie(programmaversie());
        eigen.zetAantalPersonen(aantalPersonen);
        return true;
    } catch (...) {
        // Escaped from outside the guarded steps: the old container is untouched, the half-written
        // copy goes.
        tijdelijkeStroom.reset();
        deelbestandsstroom.reset();
        nsBestand::verwijderBestand(tijdelijk);
        throw;
    }
}

// One entry; a failure is reported and leaves tijdelijkeStroom empty.
void ClsOpslaan::pakBestandIn(const QString &pad, quint32 gemeldeGrootte, quint64 &totaal) {
    // An entry is the name length in UTF-16 units, the name, the content length and the content,
    // written in that order; both lengths take 4 bytes.
    const QString naam = nsBestand::bestandsnaamUitPad(pad);
    const QString bron = metScheiding(bronpad) + naam;
    if (!stap(*this, "Stamboombestand bewaren: [FOUT] Kan bestand niet openen ", bron, [&] {
            deelbestandsstroom = nsBestandssysteem::openStroom(bron, eToegang::Lezen, eDelen::Lezers);
        }))
        return;
    const QString opgeslagen = nsContainer::opgeslagenNaam(naam, stamboomnaam);
    const quint32 n = static_cast<quint32>(opgeslagen.size());
    if (!stap(
            *this,
            "Stamboombestand bewaren: [FOUT] Kan lengte bestandsnaam niet naar tijdelijk bestand schrijven ",
            opgeslagen, [&] {
                detail("Lengte bestandsnaam " + opgeslagen + " schrijven (" + QString::number(n) + ")");
                schrijfU32(*tijdelijkeStroom, n);
            }))
        return;
    if (!stap(*this,
              "Stamboombestand bewaren: [FOUT] Kan bestandsnaam niet naar tijdelijk bestand schrijven ",
              opgeslagen, [&] {
                  detail("Bestandsnaam " + opgeslagen + " schrijven");
                  // Two bytes for each UTF-16 unit; left uninitialised because the conversion
                  // below fills all of them.
                  QByteArray bytes(qsizetype(n) * 2, Qt::Uninitialized);
                  qToLittleEndian<quint16>(opgeslagen.utf16(), n, bytes.data());
                  tijdelijkeStroom->schrijfPrecies(bytes);
              }))
        return;
    // Asked before the length field is written, from the stream that is copied later. A negative
    // length leaves as an exception, so Inpakken cleans up without a message from here.
    const qint64 lengte = deelbestandsstroom->grootte();
    if (lengte < 0)
        throw EKwendelFout(QStringLiteral("Kan de lengte niet bepalen van ") + bron,
                           eFoutsoort::InvoerUitvoer);
    // The length field holds 32 bits, so the cast below relies on this test.
    if (lengte >= nsContainer::maximaleBestandsgrootte) {
        meldFout(
            vertaald("Stamboombestand bewaren: [FOUT] Bestand is te groot om op te slaan (4 GB of meer) ") +
            opgeslagen);
        return;
    }
    if (!stap(*this,
              "Stamboombestand bewaren: [FOUT] Kan lengte bestand niet naar tijdelijk bestand schrijven ",
              opgeslagen, [&] {
                  detail("Lengte bestand " + opgeslagen + " schrijven (" + QString::number(lengte) + ")");
                  schrijfU32(*tijdelijkeStroom, static_cast<quint32>(lengte));
              }))
        return;
    if (!stap(*this,
              "Stamboombestand bewaren: [FOUT] Kan inhoud bestand niet naar tijdelijk bestand schrijven ",
              opgeslagen, [&] {
                  detail("Bestand " + opgeslagen + " schrijven");
                  if (deelbestandsstroom->zoek(0) != 0)
                      schrijffout();
                  const qint64 gekopieerd =
                      tijdelijkeStroom->kopieerVan(*deelbestandsstroom, -1, nsContainer::blokgrootte);
                  // The copied bytes must match both the length just written and the size in the
                  // listing. A file listed at 100 bytes that has grown to 120 passes the first
                  // test and fails the second.
                  if (gekopieerd != lengte || gekopieerd != qint64(gemeldeGrootte))
                      schrijffout();
              }))
        return;
    deelbestandsstroom.reset();
    // Two 4-byte lengths and 2 bytes per name unit: a name of 10 units adds 28.
    totaal += 8 + 2 * quint64(n);
    volgendeStap();
}

// The size test and the swap: the new container takes the old one's place in one rename.
bool ClsOpslaan::pakAf(qint64 lengte, quint64 totaal) {
    const QString container = teSchrijvenContainer();
    const QString tijdelijk = nsBestand::tijdelijkeKopie(container);
    // The negative case comes first, as the cast would turn it into a huge number. Two entries
    // with names of 10 and 12 units must give header + 28 + 32 + contents.
    if (lengte < 0 || totaal + database->totaleBestandsgrootte() != quint64(lengte)) {
        meldFout(vertaald("Stamboombestand bewaren: [FOUT] Niet alle data is weggeschreven."));
        return false;
    }
    // On Windows a read-only container could not be replaced.
    if (!nsBestand::zetAttributen(container, FILE_ATTRIBUTE_NORMAL)) {
        meldFout(vertaald("Stamboombestand bewaren: [FOUT] Kan tijdelijk bestand niet verwijderen ") +
                 container);
        return false;
    }
    if (!nsBestandssysteem::vervang(tijdelijk, container)) {
        // The old container is whole; without one the temporary file is the only packed copy and stays.
        meldFout(vertaald("Stamboombestand bewaren: [FOUT] Kan tijdelijk bestand niet hernoemen ") +
                     tijdelijk,
                 !nsBestandssysteem::bestaatBestand(container));
        return false;
    }
    // Flushes the folder entry, so that the rename itself survives a power failure.
    nsBestandssysteem::synchroniseerMap(container);
    // Done after the swap, so a failed save leaves the working folder's attributes alone.
    nsBestand::zetAttributenRecursief(bronpad, FILE_ATTRIBUTE_READONLY);
    TFrmLog::Log(QStringLiteral("Stamboombestand bewaard."));
    return true;
}
