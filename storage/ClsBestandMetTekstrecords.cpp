// The lifecycle of a text table: stream, crash-safe initialisation, loading and the two orders.
#include "storage/ClsBestandMetTekstrecords.h"

#include "storage/AlleenLezenModus.h"
#include "storage/ClsTekstrecord.h"
#include "storage/Tekstbestanden.h"
#include "storage/nsZusterbestanden.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStringTool.h"
#include "platform/Bestandsattributen.h"
#include "platform/ClsGeheugenStroom.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"

#include <QtEndian>
#include <algorithm>
#include <mutex>
#include <new>
#include <utility>

// Texts are compared where they lie in the image, as UTF-16 code units of the host.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

ClsBestandMetTekstrecords::ClsBestandMetTekstrecords(const QString &alias, qint32 bestandsnummer,
                                                     qint32 modus)
    : ClsBestandbasis(alias, bestandsnummer, modus) {
}

ClsBestandMetTekstrecords::~ClsBestandMetTekstrecords() {
    sluit();
}

bool ClsBestandMetTekstrecords::maakBestandAan() {
    if (!nsBestand::maakLeegBestand(bestandsnaam))
        return false;
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_READONLY);
    return true;
}

quint32 ClsBestandMetTekstrecords::bestandsgrootte() {
    std::lock_guard slot(m_slot);
    return static_cast<quint32>(m_beeld.size());
}

void ClsBestandMetTekstrecords::leegBeeld() {
    m_beeld = QByteArray();
    std::vector<quint32>().swap(m_opId);
    m_volgorde.wis();
    m_exact.wis();
    m_volgordeGebouwd = false;
    m_eindeRecords = 0;
    m_beschadigd = 0;
    m_geladen = false;
}

void ClsBestandMetTekstrecords::sluit() {
    std::lock_guard slot(m_slot);
    // The image goes too, also without a stream: a later load must not add to stale arrays.
    leegBeeld();
    if (!m_stroom)
        return;
    m_stroom.reset();
    // A table changed since the last save keeps its archive mark, which crash recovery looks for.
    nsBestand::zetAttributen(bestandsnaam, dirty == 1 ? FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY
                                                      : FILE_ATTRIBUTE_READONLY);
}

void ClsBestandMetTekstrecords::bewaar() {
    std::lock_guard slot(m_slot);
    if (nsAlleenLezen::weigertHuidigeThread() || !m_stroom || modus == directeModus || !m_stroomInGeheugen)
        return;
    // An image that nothing changed is the file still: it is not written again, so that leaving
    // memory mode after reading alone (an export) cannot fail on a full disk nor mark the file changed.
    auto &beeld = static_cast<ClsGeheugenStroom &>(*m_stroom);
    if (beeld.isOngewijzigd())
        return;
    // Through the $$$ copy, so that a crash halfway never leaves a half-written table.
    nsZusterbestanden::schrijfVeilig(bestandsnaam, std::as_const(beeld).inhoud(), alias);
    beeld.markeerBewaard();
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

void ClsBestandMetTekstrecords::zetModus(qint32 nieuweModus) {
    std::lock_guard slot(m_slot);
    // Refused as a whole: closing without the save would drop an unsaved memory stream.
    if (nsAlleenLezen::weigertHuidigeThread())
        return;
    bewaar();
    modus = nieuweModus;
    sluit();
    initialiseer(bestandsnaam);
}

void ClsBestandMetTekstrecords::zetModusNaBewaren(qint32 nieuweModus) {
    std::lock_guard slot(m_slot);
    if (nsAlleenLezen::weigertHuidigeThread())
        return;
    modus = nieuweModus;
    sluit();
    initialiseer(bestandsnaam);
}

void ClsBestandMetTekstrecords::openStroom(qint16 toegang) {
    std::lock_guard slot(m_slot);
    const bool inGeheugen = modus == geheugenModus;
    if (m_stroom && m_stroomInGeheugen == inGeheugen && (inGeheugen || m_toegang == toegang))
        return;
    m_stroom.reset();
    if (inGeheugen) {
        auto stroom = std::make_unique<ClsGeheugenStroom>();
        try {
            stroom->laadUitBestand(bestandsnaam);
        } catch (const EKwendelFout &fout) {
            throw EKwendelFout(alias + QStringLiteral(" niet geopend: ") + fout.bericht(), fout.soort());
        }
        m_stroom = std::move(stroom);
        m_stroomInGeheugen = true;
        return;
    }
    const bool schrijven = toegang == 1;
    nsBestand::zetAttributen(bestandsnaam, schrijven    ? FILE_ATTRIBUTE_NORMAL
                                           : dirty == 1 ? FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY
                                                        : FILE_ATTRIBUTE_READONLY);
    m_stroom = nsBestandssysteem::probeerOpen(bestandsnaam, schrijven ? eToegang::Schrijven : eToegang::Lezen,
                                              eDelen::Lezers);
    if (!m_stroom) {
        const QString map = nsBestand::bovenliggendeMap(nsBestand::bovenliggendeMap(bestandsnaam));
        throw EKwendelFout(nsBestand::redenNietTeOpenen(bestandsnaam, alias, map), eFoutsoort::InvoerUitvoer);
    }
    m_stroomInGeheugen = false;
    m_toegang = toegang;
}

void ClsBestandMetTekstrecords::initialiseer(const QString &naam) {
    std::lock_guard slot(m_slot);
    ClsBestandbasis::initialiseer(naam);
    leegBeeld();
    nsZusterbestanden::herstel(bestandsnaam, alias);
    maakBestandAan();
    openStroom(0);
    laadBeeld();
    if (!nsBestandssysteem::bestaatBestand(bestandsnaam))
        throw EKwendelFout(ClsVertaaltabel::vertaal(QStringLiteral("Bestand"), true) + QLatin1Char(' ') +
                               bestandsnaam + QLatin1Char(' ') +
                               ClsVertaaltabel::vertaal(QStringLiteral("is niet aanwezig"), true),
                           eFoutsoort::InvoerUitvoer);
    nsBestand::zetAttributen(bestandsnaam, dirty == 1 ? FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY
                                                      : FILE_ATTRIBUTE_READONLY);
    if (uitgebreidLoggen)
        TFrmLog::Log(bestandsnaam + QStringLiteral(" alias '") + alias + QStringLiteral("': initialized"));
}

void ClsBestandMetTekstrecords::laadBeeld() {
    leegBeeld();
    const qint64 grootte = m_stroom->grootte();
    // Positions in the image are 32-bit.
    if (grootte < 0 || grootte > qint64(0x7FFFFFFF))
        throw EKwendelFout(QStringLiteral("Te weinig geheugen voor bestand ") + alias,
                           eFoutsoort::InvoerUitvoer);
    try {
        if (m_stroom->zoek(0) != 0)
            throw EKwendelFout(QStringLiteral("Kan ") + alias + QStringLiteral(" niet lezen"),
                               eFoutsoort::InvoerUitvoer);
        m_beeld = m_stroom->leesRest();
    } catch (const std::bad_alloc &) {
        throw EKwendelFout(QStringLiteral("Te weinig geheugen voor bestand ") + alias, eFoutsoort::Algemeen);
    }
    if (m_beeld.isEmpty()) {
        if (bestandsnummer == nsTekstbestanden::tussenvoegselNummer)
            m_hoofdlettergevoelig = 1;
        else if (bestandsnummer == nsTekstbestanden::achternaamNummer)
            m_hoofdlettergevoelig = 0;
        m_aantalRecords = 0;
    } else {
        const quint32 eerste = m_beeld.size() >= 4 ? qFromLittleEndian<quint32>(m_beeld.constData()) : 0;
        if (eerste == ClsTekstrecord::magicMetHoofdletters)
            m_hoofdlettergevoelig = 1;
        else if (eerste == ClsTekstrecord::magicZonderHoofdletters)
            m_hoofdlettergevoelig = 0;
        if (!bouwIndex())
            throw EKwendelFout(QStringLiteral("Geen index gemaakt voor ") + alias, eFoutsoort::Algemeen);
    }
    m_geladen = true;
}

bool ClsBestandMetTekstrecords::bouwIndex() {
    const quint32 grootte = static_cast<quint32>(m_beeld.size());
    const auto *b = reinterpret_cast<const uchar *>(m_beeld.constData());
    try {
        m_opId.reserve(grootte < 10100 ? 100 : grootte / 100);
        m_aantalRecords = 0;
        m_beschadigd = 0;
        quint32 positie = 0;
        while (positie < grootte) {
            // A record counts only when it lies wholly in the image: a header, an even text length
            // of at least 2, and the terminator at its end. Anything else is stepped over byte by
            // byte, up to the next magic word, also at an odd position.
            const quint32 rest = grootte - positie;
            if (rest < ClsTekstrecord::grootte ||
                !ClsTekstrecord::isMagic(qFromLittleEndian<quint32>(b + positie))) {
                ++positie;
                ++m_beschadigd;
                continue;
            }
            const quint32 lengte = qFromLittleEndian<quint32>(b + positie + nsTekstrecordVeld::tekstlengte);
            const quint32 einde = positie + ClsTekstrecord::grootte + lengte;
            if (lengte < 2 || lengte % 2 != 0 || lengte > rest - ClsTekstrecord::grootte ||
                b[einde - 1] != 0 || b[einde - 2] != 0) {
                ++positie;
                ++m_beschadigd;
                continue;
            }
            ++m_aantalRecords;
            if (qFromLittleEndian<quint32>(b + positie + nsTekstrecordVeld::id) != 0)
                m_opId.push_back(positie);
            positie = einde;
            m_eindeRecords = einde;
        }
        // Ties by file position keep both orders the same from one load to the next.
        const auto opIdEerder = [&](quint32 x, quint32 y) {
            const quint32 a = idOp(x), c = idOp(y);
            return a != c ? a < c : x < y;
        };
        // The program appends every text with a new highest id: only a file changed otherwise
        // needs the sort, which costs a large table more than this one pass.
        if (!std::is_sorted(m_opId.begin(), m_opId.end(), opIdEerder))
            std::sort(m_opId.begin(), m_opId.end(), opIdEerder);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

QByteArray ClsBestandMetTekstrecords::sleutelVan(QStringView tekst) const {
    return nsStringTool::sorteersleutel(tekst, opties());
}

void ClsBestandMetTekstrecords::bouwVolgorde() const {
    m_volgordeGebouwd = false; // until it stands whole: a build cut short is made again
    m_volgordeNatuurlijk = nsStringTool::natuurlijkSorteren.load();
    const quint32 o = opties();
    // Called on several threads at once: each call has its own storage for a text at an odd position.
    // The hashes of the texts are made on those threads too, in the text order: the exact-text
    // hash takes its entries in that order, which decides which of two equal texts it finds first.
    std::vector<quint32> hashes;
    m_volgorde.bouw(
        m_opId,
        [this, o](quint32 positie, QByteArray &uit) {
            QString opslag;
            nsStringTool::sorteersleutel(tekstOp(positie, opslag), o, uit);
        },
        [this](quint32 positie) {
            QString opslag;
            return ClsExacteTekstindex::hash(tekstOp(positie, opslag));
        },
        &hashes);
    m_exact.reserveer(m_opId.size());
    // Every entry goes to a slot far from the last one: its slot is fetched some entries ahead.
    constexpr size_t vooruit = 16;
    size_t rang = 0;
    m_volgorde.voorElkMetWenk([&](const ClsTekstvolgorde::Ingang &ingang, quint32 wenk) {
        if (rang + vooruit < hashes.size())
            m_exact.haalVoor(hashes[rang + vooruit]);
        m_exact.voegToe(hashes[rang++], {ingang.positie, wenk});
    });
    m_volgordeGebouwd = true;
}

ClsExacteTekstindex::TekstVan ClsBestandMetTekstrecords::tekstVan() const {
    // Only `this` is captured, so that the function needs no allocation; the view of a text at an
    // odd position lives in the thread's storage until the next such text, which is all the hash
    // needs (it compares each text before it asks for the next).
    return [this](quint32 positie) {
        thread_local QString opslag;
        return tekstOp(positie, opslag);
    };
}

void ClsBestandMetTekstrecords::zorgVolgorde() const {
    // The order is made at its first use, not at the load: the collation keys of a large table
    // (thousands of media titles) cost an open more than anything its first window needs. Every
    // reader and changer of the order comes here first, under the lock, before it changes a record,
    // and the order (by key, then by file position) depends on nothing else: it is the one a load
    // would have made. Keys made under the other order switch would sort by the old order.
    if (m_volgordeGebouwd && m_volgordeNatuurlijk == nsStringTool::natuurlijkSorteren.load())
        return;
    try {
        bouwVolgorde();
    } catch (const std::bad_alloc &) {
        // As the load said it when it made the order: the table cannot be searched.
        m_volgorde.wis();
        m_exact.wis();
        throw EKwendelFout(QStringLiteral("Geen index gemaakt voor ") + alias, eFoutsoort::Algemeen);
    }
}

quint32 ClsBestandMetTekstrecords::opties() const {
    return m_hoofdlettergevoelig == 1 ? 0 : nsStringTool::kNegeerHoofdletters;
}

quint32 ClsBestandMetTekstrecords::veldOp(quint32 positie, quint32 veld) const {
    return qFromLittleEndian<quint32>(m_beeld.constData() + positie + veld);
}

quint32 ClsBestandMetTekstrecords::idOp(quint32 positie) const {
    return veldOp(positie, nsTekstrecordVeld::id);
}

QStringView ClsBestandMetTekstrecords::tekstOp(quint32 positie, QString &opslag) const {
    const char *begin = m_beeld.constData() + positie + ClsTekstrecord::grootte;
    const quint32 eenheden = veldOp(positie, nsTekstrecordVeld::tekstlengte) / 2 - 1;
    if (reinterpret_cast<quintptr>(begin) % alignof(char16_t) == 0) {
        const auto *t = reinterpret_cast<const char16_t *>(begin);
        // The text ends at its first zero, as a zero-terminated text does.
        return QStringView(t, std::find(t, t + eenheden, u'\0'));
    }
    // A record at an odd position (a damaged file) is read unit by unit into the caller's storage.
    opslag.resize(eenheden);
    qsizetype n = 0;
    for (; n < qsizetype(eenheden); ++n) {
        const quint16 c = qFromLittleEndian<quint16>(begin + 2 * n);
        if (c == 0)
            break;
        opslag[n] = QChar(c);
    }
    return QStringView(opslag).left(n);
}
