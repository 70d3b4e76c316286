// The record of one online value-add: a kind of information that the service's matches can add to a person.
#pragma once

#include "storage/MyHeritageRecordindeling.h"

#include <span>

// The fields in the order of their bytes (nsValueAddIndeling).
struct ClsMyHeritageValueAddRecord {
    static constexpr quint32 opgeslagenGrootte = nsValueAddIndeling::grootte;
    // The field kinds 1 to 17 have a label; any other kind is "Onbekend".
    static constexpr qint32 hoogsteVeldsoort = 17;

    quint32 persoonId = 0;
    qint32 provider = 0;
    qint32 matchsoort = nsValueAddIndeling::standaardMatchsoort;
    qint32 veldsoort = 0;
    qint32 nieuwOfAanvulling = nsValueAddIndeling::standaardNieuwOfAanvulling;
    // Without meaning here; carried as read, 0 in a new record.
    qint32 gereserveerd = 0;
    quint32 vlaggen = 0;

    void schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const;
    void leesVan(std::span<const quint8, opgeslagenGrootte> bron);
    quint32 recordId() const { return persoonId; }

    // Only 0 means new; every other value, the default -1 included, is an addition.
    bool isNieuw() const { return nieuwOfAanvulling == 0; }
    bool operator==(const ClsMyHeritageValueAddRecord &) const = default;
};
static_assert(ClsMyHeritageValueAddRecord::opgeslagenGrootte == 28 && sizeof(ClsMyHeritageValueAddRecord) == 28);
