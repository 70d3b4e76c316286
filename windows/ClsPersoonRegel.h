// One usage of a text by a person: who, in which field, and the person's description.
#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

struct ClsPersoonRegel {
    quint32 persoonId = 0; // 0: a person the privacy filter does not show
    qint32 veldcode = 0;   // 0: membership of a group
    QString omschrijving;
};

// Ordinal on the UTF-16 code units of the descriptions.
struct ClsPersoonRegelVergelijk {
    bool operator()(const ClsPersoonRegel &a, const ClsPersoonRegel &b) const { return a.omschrijving < b.omschrijving; }
};

using ClsPersoonRegels = std::vector<ClsPersoonRegel>;
