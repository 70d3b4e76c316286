// The note lines of an event's date as written and of its further citations.
#include "gedcom/nsGedcomNotitieregels.h"

#include <algorithm>

namespace {
constexpr QStringView regeleinde(u"\r\n");
// A source read from a SOUR record rarely holds more lines than this; a citation line reaches no
// further, so that a long note is read in one pass.
constexpr int meesteBronregels = 50;

QString regel(QStringView soort, QStringView gebeurtenis, QStringView tekst) {
    QString uit = soort.toString();
    if (!gebeurtenis.isEmpty())
        uit += u' ' + gebeurtenis.toString();
    return uit + QStringLiteral(": ") + tekst.toString();
}

bool opRegelbegin(QStringView tekst, qsizetype plek) {
    return plek == 0 || tekst.sliced(0, plek).endsWith(regeleinde);
}
} // namespace

QString nsGedcomNotitieregels::datumregel(QStringView gebeurtenis, QStringView waarde) {
    return regel(u"Datum", gebeurtenis, waarde);
}

QString nsGedcomNotitieregels::bronregel(QStringView gebeurtenis, QStringView bron) {
    return regel(u"Bron", gebeurtenis, bron);
}

bool nsGedcomNotitieregels::heeftRegels(QStringView notitie, QStringView regels) {
    if (regels.isEmpty())
        return false;
    for (qsizetype plek = notitie.indexOf(regels); plek >= 0; plek = notitie.indexOf(regels, plek + 1)) {
        const qsizetype eind = plek + regels.size();
        if (opRegelbegin(notitie, plek) &&
            (eind == notitie.size() || notitie.sliced(eind).startsWith(regeleinde)))
            return true;
    }
    return false;
}

std::vector<quint32>
nsGedcomNotitieregels::genoemdeBronnen(QStringView notitie, QStringView gebeurtenis,
                                       const std::function<quint32(const QString &)> &bronId) {
    std::vector<quint32> ids;
    const QString label = bronregel(gebeurtenis, QStringView());
    for (qsizetype plek = notitie.indexOf(label); plek >= 0; plek = notitie.indexOf(label, plek + 1)) {
        if (!opRegelbegin(notitie, plek))
            continue;
        const qsizetype begin = plek + label.size();
        // The line ends after the label, nearest first; the longest reading that names a source wins.
        std::vector<qsizetype> einden;
        for (qsizetype eind = begin; einden.size() < size_t(meesteBronregels);) {
            const qsizetype volgende = notitie.indexOf(regeleinde, eind);
            einden.push_back(volgende < 0 ? notitie.size() : volgende);
            if (volgende < 0)
                break;
            eind = volgende + regeleinde.size();
        }
        for (auto eind = einden.rbegin(); eind != einden.rend(); ++eind) {
            const quint32 id = *eind > begin ? bronId(notitie.sliced(begin, *eind - begin).toString()) : 0;
            if (id == 0)
                continue;
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
            break;
        }
    }
    return ids;
}
