// One kinship line between two persons: its entries with their ancestor and picture numbers.
#pragma once

#include <QtGlobal>
#include <vector>

struct ClsVerwantschapsLijnItem {
    quint64 kwartiernummerEerste = 0;
    quint64 kwartiernummerTweede = 0;
    quint32 afbeeldingsnummer = 0; // the image the kinship window shows for the entry
};

struct ClsVerwantschapsLijn {
    std::vector<ClsVerwantschapsLijnItem> items;

    // Each raises EKwendelFout "Geen verwantschap tussen de personen." (translated) for a line
    // without entries; the index is not checked otherwise: the caller passes one below the count.
    quint64 kwartiernummerEerste(qsizetype index) const;
    quint64 kwartiernummerTweede(qsizetype index) const;
    quint32 afbeeldingsnummer(qsizetype index) const;

private:
    const ClsVerwantschapsLijnItem &item(qsizetype index) const;
};
