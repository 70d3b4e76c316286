// The accessors of the lines of relationship between two persons.
#include "database/ClsVerwantschapsLijn.h"

#include "foundation/ClsVertaaltabel.h"
#include "platform/EKwendelFout.h"

// Every accessor reads its line through here, so the test for an empty list stands in one place.
// The index must be from 0 up to lijnen.size() - 1. The reference points into lijnen and holds
// until that vector changes.
const ClsVerwantschapsLijnElement &ClsVerwantschapsLijn::element(qsizetype index) const {
    // Without lines even index 0 ends in the exception.
    if (lijnen.empty())
        throw EKwendelFout(ClsVertaaltabel::vertaal(QStringLiteral("Geen verwantschap tussen de personen."), true));
    return lijnen[size_t(index)];
}

quint64 ClsVerwantschapsLijn::kwartiernummerEerste(qsizetype index) const {
    return element(index).kincode.A;
}

quint64 ClsVerwantschapsLijn::kwartiernummerTweede(qsizetype index) const {
    return element(index).kincode.B;
}

qint32 ClsVerwantschapsLijn::afbeeldingsnummer(qsizetype index) const {
    return qint32(element(index).kincode.waarde);
}

quint32 ClsVerwantschapsLijn::voorouder(qsizetype index) const {
    return element(index).voorouder;
}

QString ClsVerwantschapsLijn::kincodeAlsTekst(qsizetype index, bool volledigeVorm) const {
    return element(index).kincode.alsTekst(volledigeVorm);
}
