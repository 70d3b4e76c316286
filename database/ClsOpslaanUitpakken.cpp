// Unpacking a tree container into a folder, after checking the whole container.
#include "database/ClsOpslaan.h"

#include "database/nsContainer.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsDraden.h"

#include <QtEndian>
#include <algorithm>
#include <numeric>
#include <vector>

struct ClsOpslaan::Ingang {
    QString naam;      // the file name in the destination folder
    qint64 inhoud = 0; // position of the content in the container
    quint32 lengte = 0;
    quint32 naamlengte = 0;
    QString opgeslagen;
};

namespace {
void detail(const QString &regel) {
    if (uitgebreidLoggen)
        TFrmLog::Log(regel);
}

// A name from a container as it may appear in a log line: control characters would forge lines.
QString leesbaar(QString naam) {
    for (QChar &c : naam)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = u'?';
    return naam;
}

void meldNietAangemaakt(const QString &naam) {
    TFrmLog::Log("Stamboombestand openen: [FOUT] Kan bestand [" + leesbaar(naam) + "] niet aanmaken");
}

void meldNietWeggeschreven(const QString &naam) {
    TFrmLog::Log("Stamboombestand openen: [FOUT] Kan bestand [" + naam + "] niet wegschrijven");
}

// The entries' parts for the threads, the largest entry first to the part with the fewest bytes:
// the files then take about as long on every thread. Each part's entries stay in container order.
std::vector<std::vector<std::size_t>> verdeel(const std::vector<quint32> &lengtes, std::size_t delen) {
    std::vector<std::size_t> volgorde(lengtes.size());
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) { return lengtes[a] > lengtes[b]; });
    std::vector<std::vector<std::size_t>> uit(delen);
    std::vector<quint64> bytes(delen);
    for (const std::size_t i : volgorde) {
        const std::size_t deel = std::size_t(std::min_element(bytes.begin(), bytes.end()) - bytes.begin());
        uit[deel].push_back(i);
        bytes[deel] += lengtes[i];
    }
    for (std::vector<std::size_t> &deel : uit)
        std::sort(deel.begin(), deel.end());
    return uit;
}
} // namespace

bool ClsOpslaan::Uitpakken() {
    const QString &container = bronpad;
    detail(container + " uitpakken");
    std::unique_ptr<ClsStroom> stroom =
        nsBestandssysteem::probeerOpen(container, eToegang::Lezen, eDelen::Lezers);
    if (!stroom)
        throw EKwendelFout(nsBestandssysteem::foutTekst(errno) + ": " + container, eFoutsoort::InvoerUitvoer);

    detail(QStringLiteral("Stamboomrecord lezen"));
    // Into a copy, so that a container shorter than the header leaves the rest as it was.
    ClsDatabaseHeader &kop = database->kopregel();
    std::array<quint8, ClsDatabaseHeader::grootte> bytes = kop.bytes();
    stroom->lees(bytes.data(), ClsDatabaseHeader::grootte);
    kop.leesVan(bytes);
    database->wisGewijzigdVlag();
    volgendeStap();

    const bool utf16 = kop.magie() >= ClsDatabaseHeader::magieVersie7;
    const bool gelukt = controleerContainer(*stroom, utf16);
    detail(gelukt ? QStringLiteral("Stamboom uitgepakt") : QStringLiteral("Stamboom niet correct uitgepakt"));
    return gelukt;
}

// Reads the next entry's name and length; false (logged) when the entry is malformed or runs past
// the end. `einde` is set at the clean end of the container.
bool ClsOpslaan::leesIngang(ClsStroom &container, bool utf16, qint64 rest, Ingang &ingang, bool &einde) {
    quint8 woord[4];
    const qint64 n = container.lees(woord, 4);
    if (n == 0) {
        einde = true;
        return true;
    }
    if (n != 4)
        throw EKwendelFout(QStringLiteral("Leesfout"), eFoutsoort::Beschadigd);
    rest -= 4;
    ingang.naamlengte = qFromLittleEndian<quint32>(woord);
    const qint64 naambytes = qint64(ingang.naamlengte) * (utf16 ? 2 : 1);
    if (ingang.naamlengte == 0 || ingang.naamlengte > nsContainer::maximaleNaamlengte || naambytes > rest) {
        meldNietAangemaakt(m_laatsteNaam);
        return false;
    }
    QByteArray naam(naambytes, Qt::Uninitialized);
    if (container.lees(naam.data(), naambytes) != naambytes) {
        meldNietAangemaakt(m_laatsteNaam);
        return false;
    }
    rest -= naambytes;
    if (utf16) {
        ingang.opgeslagen.resize(ingang.naamlengte);
        qFromLittleEndian<quint16>(naam.constData(), ingang.naamlengte, ingang.opgeslagen.data());
    } else {
        ingang.opgeslagen = QString::fromLatin1(naam);
    }
    ingang.naam = nsContainer::deelbestandsnaam(ingang.opgeslagen, stamboomnaam);
    if (ingang.naam.isEmpty()) {
        meldNietAangemaakt(ingang.opgeslagen);
        return false;
    }
    m_laatsteNaam = ingang.naam;
    if (rest < 4 || container.lees(woord, 4) != 4) {
        meldNietAangemaakt(m_laatsteNaam);
        return false;
    }
    rest -= 4;
    ingang.lengte = qFromLittleEndian<quint32>(woord);
    ingang.inhoud = container.positie();
    if (qint64(ingang.lengte) > rest || ingang.inhoud < 0 ||
        container.zoek(ingang.lengte, eZoekVanaf::Huidig) < 0) {
        meldNietAangemaakt(m_laatsteNaam);
        return false;
    }
    return true;
}

// First every entry is checked against the container's length; only a sound container is written out.
bool ClsOpslaan::controleerContainer(ClsStroom &container, bool utf16) {
    const qint64 grootte = container.grootte();
    if (grootte < 0)
        throw EKwendelFout(QStringLiteral("Leesfout"), eFoutsoort::InvoerUitvoer);
    std::vector<Ingang> ingangen;
    for (;;) {
        Ingang ingang;
        bool einde = false;
        const qint64 hier = container.positie();
        if (hier < 0)
            throw EKwendelFout(QStringLiteral("Leesfout"), eFoutsoort::InvoerUitvoer);
        if (!leesIngang(container, utf16, grootte - hier, ingang, einde))
            return false;
        if (einde)
            break;
        // A second entry of one member would overwrite the first: which one the tree then holds
        // depends on the order, and a garbage copy after the real one empties the tree silently.
        for (const Ingang &eerder : ingangen)
            if (eerder.naam == ingang.naam) {
                meldNietAangemaakt(ingang.naam);
                return false;
            }
        ingangen.push_back(std::move(ingang));
    }
    return pakIngangenUit(container, ingangen);
}

bool ClsOpslaan::pakIngangenUit(ClsStroom &container, const std::vector<Ingang> &ingangen) {
    // Writing the files is most of an open's unpacking, so large containers are written on a few
    // threads, each reading from a stream of its own. The detailed log keeps its lines in order, and
    // a test's stand-in file system counts its changes one after another: both get one file after
    // the other.
    std::vector<quint32> lengtes;
    quint64 totaal = 0;
    for (const Ingang &ingang : ingangen) {
        lengtes.push_back(ingang.lengte);
        totaal += ingang.lengte;
    }
    const std::size_t delen = nsDraden::aantalDelen(std::size_t(totaal / nsContainer::blokgrootte), 4);
    if (delen < 2 || uitgebreidLoggen || !nsBestandssysteem::verdraagtDraden()) {
        for (const Ingang &ingang : ingangen)
            if (!pakIngangUit(container, ingang))
                return false;
        return true;
    }
    std::vector<eUitpakken> uitkomst(ingangen.size(), eUitpakken::NietWeggeschreven);
    const std::vector<std::vector<std::size_t>> verdeling = verdeel(lengtes, delen);
    nsDraden::opDraden(delen, [&](std::size_t deel) {
        std::unique_ptr<ClsStroom> bron = nsBestandssysteem::probeerOpen(bronpad, eToegang::Lezen, eDelen::Lezers);
        for (const std::size_t i : verdeling[deel])
            if (bron)
                uitkomst[i] = schrijfIngang(*bron, ingangen[i]);
    });
    // Reported as one after the other would: up to the first failure in the container's order.
    for (std::size_t i = 0; i < ingangen.size(); ++i) {
        if (uitkomst[i] == eUitpakken::NietAangemaakt)
            meldNietAangemaakt(ingangen[i].naam);
        if (uitkomst[i] == eUitpakken::NietWeggeschreven)
            meldNietWeggeschreven(ingangen[i].naam);
        if (uitkomst[i] != eUitpakken::Gelukt)
            return false;
        volgendeStap();
    }
    return true;
}

ClsOpslaan::eUitpakken ClsOpslaan::schrijfIngang(ClsStroom &container, const Ingang &ingang) const {
    QString map = doelpad;
    if (!map.endsWith(u'/'))
        map += u'/';
    const QString pad = map + ingang.naam;
    // A file left from an earlier unpacking is read-only; it is replaced all the same.
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    std::unique_ptr<ClsStroom> bestand =
        nsBestandssysteem::probeerOpen(pad, eToegang::Schrijven, eDelen::Niemand, eAanmaak::Altijd);
    if (!bestand)
        return eUitpakken::NietAangemaakt;
    detail("Bestand " + pad + " gemaakt");
    if (ingang.lengte > 0) {
        const bool gekopieerd =
            container.zoek(ingang.inhoud) == ingang.inhoud &&
            bestand->kopieerVan(container, ingang.lengte, nsContainer::blokgrootte) == qint64(ingang.lengte);
        if (!gekopieerd)
            return eUitpakken::NietWeggeschreven;
        detail("Bestand " + ingang.naam + " uitgepakt");
    }
    bestand.reset();
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_READONLY);
    return eUitpakken::Gelukt;
}

bool ClsOpslaan::pakIngangUit(ClsStroom &container, const Ingang &ingang) {
    detail("Lengte bestandsnaam uitgepakt (" + QString::number(ingang.naamlengte) + ")");
    detail("Bestandsnaam uitgepakt (" + leesbaar(ingang.opgeslagen) + ")");
    detail("Bestandsnaam bepaald (" + ingang.naam + ")");
    detail("Lengte bestand uitgepakt (" + QString::number(ingang.lengte) + ")");
    switch (schrijfIngang(container, ingang)) {
    case eUitpakken::NietAangemaakt:
        meldNietAangemaakt(ingang.naam);
        return false;
    case eUitpakken::NietWeggeschreven:
        meldNietWeggeschreven(ingang.naam);
        return false;
    case eUitpakken::Gelukt:
        break;
    }
    volgendeStap();
    return true;
}

bool ClsOpslaan::isHeleContainer(const QString &pad, QString *reden) {
    const auto weiger = [reden](const char *tekst) {
        if (reden)
            *reden = ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
        return false;
    };
    std::unique_ptr<ClsStroom> stroom =
        nsBestandssysteem::probeerOpen(pad, eToegang::Lezen, eDelen::Lezers);
    if (!stroom)
        return weiger("het stamboombestand kan niet gelezen worden");
    ClsDatabaseHeader kop;
    std::array<quint8, ClsDatabaseHeader::grootte> bytes = kop.bytes();
    if (stroom->lees(bytes.data(), ClsDatabaseHeader::grootte) != ClsDatabaseHeader::grootte)
        return weiger("het stamboombestand is beschadigd");
    kop.leesVan(bytes);
    const bool utf16 = kop.magie() >= ClsDatabaseHeader::magieVersie7;
    // Only the walk of this object is used: it names no database and writes nowhere.
    ClsOpslaan lezer(nullptr, false, pad, QStringLiteral("stamboom"), QString());
    const qint64 grootte = stroom->grootte();
    qint64 aantal = 0;
    try {
        for (;;) {
            Ingang ingang;
            bool einde = false;
            const qint64 hier = stroom->positie();
            if (grootte < 0 || hier < 0 || !lezer.leesIngang(*stroom, utf16, grootte - hier, ingang, einde))
                return weiger("het stamboombestand is beschadigd");
            if (einde)
                break;
            ++aantal;
        }
    } catch (const EKwendelFout &) {
        return weiger("het stamboombestand is beschadigd");
    }
    return aantal > 0 || weiger("het stamboombestand bevat geen gegevens");
}
