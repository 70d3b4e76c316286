#include "foundation/nsStamboomResten.h"

#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsRestbestanden.h"

QStringList nsBestand::ruimRestbestandenOp(const QString &map, bool submappen) {
    QStringList weg = nsRestbestanden::ruimOp(map, submappen);
    // The save's own copy carries no process id; while its tree is open the save may be writing it,
    // and without the tree it is the only packed copy left.
    const QString achtervoegsel = tijdelijkeKopie(QString());
    const QString mapMetSlash = map.endsWith(u'/') ? map : map + u'/';
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(map)) {
        if (item.info.isMap || item.info.isLink ||
            !item.naam.endsWith(QStringLiteral(".kwst") + achtervoegsel, Qt::CaseInsensitive))
            continue;
        const QString pad = mapMetSlash + item.naam;
        const QString stamboom = pad.chopped(achtervoegsel.size());
        if (!nsBestandssysteem::bestaatBestand(stamboom) || isStamboomGeopend(stamboom) || isBestandInGebruik(pad))
            continue;
        zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
        if (nsBestandssysteem::verwijder(pad))
            weg.append(pad);
    }
    return weg;
}

QStringList nsBestand::ruimGenoteerdeRestbestandenOp(const QString &programmamap) {
    return nsRestbestanden::ruimGenoteerdeOp(programmamap, &ruimRestbestandenOp);
}

