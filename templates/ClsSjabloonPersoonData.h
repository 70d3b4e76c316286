// The person a template is run for, or an element of a person set: the person and how it was reached.
#pragma once

#include "database/ClsPersoon.h"
#include "storage/ClsKoppelingRecord.h"

#include <QString>
#include <array>

// A plain value: copies share their texts.
struct ClsSjabloonPersoonData {
    explicit ClsSjabloonPersoonData(const ClsPersoon &p) : persoon(p) {}

    // The descendant number as text: nummerTekst, else the generation "%03d" and ".NN" per branch.
    QString afstammingsnummerTekst() const;

    ClsPersoon persoon;
    qint32 takkenCapaciteit = 100;
    quint32 relatieBegin = 0;
    qint32 sorteerVolgnummer = 0;
    quint32 relatieEinde = 0;
    qint32 generatie = 0;
    std::array<quint16, 100> takken{};
    ClsKoppelingRecord koppeling;
    QString nummerTekst;
    QString nummerTekstVrouw;
    QString nummerTekstMan;
    qint32 huwelijksgebeurtenisToken = 0;
    qint32 getuigeToken = 0;
    qint32 ouderKindToken = 0;
    qint32 relatievormToken = 0;
    qint32 nummerInGeneratie = 0;
};
