// Interface language to service language code.
#include "online/nsTaalcode.h"

#include "foundation/ClsVertaaltabel.h"

// Maps the interface language number to a service code; the overload without argument reads the
// number anew at each call, so a changed language counts from the next call on.
QString taalcodeVoorService(qint32 taalnummer) {
    switch (taalnummer) {
    case 2:
        return QStringLiteral("EN");
    case 4:
        return QStringLiteral("FR");
    case 5:
        return QStringLiteral("DE");
    case 6:
        return QStringLiteral("DA");
    case 7:
        return QStringLiteral("NO");
    case 8:
        return QStringLiteral("ES");
    case 9:
        return QStringLiteral("PT");
    case 10:
        return QStringLiteral("IT");
    // 1 and 3 end here, as do 0, negative numbers and those above 10.
    default:
        return QStringLiteral("NL");
    }
}

QString taalcodeVoorService() {
    return taalcodeVoorService(ClsVertaaltabel::taalnummer());
}
