// The three accessors of a kinship line.
#include "database/ClsVerwantschapsLijn.h"

#include "foundation/ClsVertaaltabel.h"
#include "platform/EKwendelFout.h"

const ClsVerwantschapsLijnItem &ClsVerwantschapsLijn::item(qsizetype index) const {
    if (items.empty())
        throw EKwendelFout(ClsVertaaltabel::vertaal(QStringLiteral("Geen verwantschap tussen de personen."), true));
    return items[size_t(index)];
}

quint64 ClsVerwantschapsLijn::kwartiernummerEerste(qsizetype index) const {
    return item(index).kwartiernummerEerste;
}

quint64 ClsVerwantschapsLijn::kwartiernummerTweede(qsizetype index) const {
    return item(index).kwartiernummerTweede;
}

quint32 ClsVerwantschapsLijn::afbeeldingsnummer(qsizetype index) const {
    return item(index).afbeeldingsnummer;
}
