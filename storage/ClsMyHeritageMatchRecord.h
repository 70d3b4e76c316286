// The record of one online match: what the matching service last reported about a person.
#pragma once

#include "storage/MyHeritageRecordindeling.h"

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"

#include <QString>
#include <array>
#include <span>

// The four counters of one section of the service's reply.
struct ClsMatchTellers {
    qint32 inAfwachting = 0; // pending
    qint32 bevestigd = 0;    // confirmed
    qint32 afgewezen = 0;    // rejected
    qint32 score = 0;
    qint32 som() const { return inAfwachting + bevestigd + afgewezen; }
    bool operator==(const ClsMatchTellers &) const = default;
};

// The fields in the order of their bytes (nsMatchrecordIndeling); all 0 and an empty request id for
// a new record, which is also what a look-up that finds nothing gives (person id 0).
struct ClsMyHeritageMatchRecord {
    static constexpr quint32 opgeslagenGrootte = nsMatchrecordIndeling::grootte;
    static constexpr qsizetype requestIdGrootte = nsMatchrecordIndeling::requestIdGrootte;

    quint32 persoonId = 0;
    qint32 provider = 0;
    ClsDatum laatsteDatum;
    ClsTijd laatsteTijd;
    ClsDatum volgendeDatum;
    ClsTijd volgendeTijd;
    quint32 urlPrefix = 0;
    // Kept as read: the bytes after the terminating zero are carried along, never compared.
    std::array<char, requestIdGrootte> requestId{};
    qint32 matchConfidence = 0;
    qint32 aantal = 0;
    ClsMatchTellers recordMatches;
    ClsMatchTellers smartMatches;
    ClsMatchTellers alleMatches;
    quint32 instellingenWoord = 0;

    void schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const;
    void leesVan(std::span<const quint8, opgeslagenGrootte> bron);
    quint32 recordId() const { return persoonId; }

    // Record matches and smart matches, each pending + confirmed + rejected; the "all" counters and
    // the service's count take no part.
    qint32 aantalRecordMatches() const { return recordMatches.som(); }
    qint32 aantalSmartMatches() const { return smartMatches.som(); }
    qint32 aantalMatches() const { return aantalRecordMatches() + aantalSmartMatches(); }

    // A placeholder has no request id yet, and so no matches page.
    bool heeftRequestId() const { return requestId[0] != 0; }
    // The request id up to its terminating zero, from ANSI.
    QString requestIdAlsTekst() const;
    // Stored in ANSI, "?" for what it cannot hold, cut to 35 characters.
    void zetRequestId(const QString &tekst);

    // The settings word of these preferences (type 0 all, 1 record matches, 2 smart matches).
    static quint32 maakInstellingenWoord(qint32 type, bool afgewezen, bool bevestigd, bool inAfwachting,
                                         qint32 minimaleZekerheid);

    // Every field, the request id as text up to its terminating zero.
    bool operator==(const ClsMyHeritageMatchRecord &ander) const;
};
static_assert(ClsMyHeritageMatchRecord::opgeslagenGrootte == 124 && sizeof(ClsMyHeritageMatchRecord) == 124);
