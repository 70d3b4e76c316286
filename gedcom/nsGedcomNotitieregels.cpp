// The note lines of an event's date as written and of its further citations.
#include "gedcom/nsGedcomNotitieregels.h"


namespace {
// Two characters long; a lone line feed does not end a line here.
constexpr QStringView regeleinde(u"\r\n");
// A source read from a SOUR record rarely holds more lines than this; a citation line reaches no
// further, so that a long note is read in one pass.
constexpr int meesteBronregels = 50;

// The one shape of all these lines: "Datum", "doop" and "1900" give "Datum doop: 1900", an empty
// event gives "Datum: 1900". With an empty text the result is the bare label, which the searches
// below use, so that written and sought labels stay alike.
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

QString nsGedcomNotitieregels::soortregel(QStringView gebeurtenis, QStringView soort) {
    return regel(u"Soort", gebeurtenis, soort);
}

// Codes 123 and 277 give the same name, so their lines cannot be told apart by label. The name for
// any other code is empty, which makes a label without an event.
QStringView nsGedcomNotitieregels::gebeurtenisVanCode(qint32 code) {
    switch (code) {
    case 590:
        return geboorte;
    case 15:
        return doop;
    case 589:
        return aangifteGeboorte;
    case 73:
        return overlijden;
    case 592:
        return begrafenis;
    case 591:
        return aangifteOverlijden;
    case 130:
        return ondertrouw;
    case 123:
    case 277:
        return huwelijk;
    case 278:
        return scheiding;
    default:
        return feit;
    }
}

QString nsGedcomNotitieregels::materiaalregel(QStringView gebeurtenis, QStringView pad) {
    return regel(u"Materiaal", gebeurtenis, pad);
}

QString nsGedcomNotitieregels::plaatsregel(QStringView gebeurtenis, QStringView plaats) {
    return regel(u"Plaats", gebeurtenis, plaats);
}

nsGedcomNotitieregels::Plaatsregel nsGedcomNotitieregels::plaatsUitNotitie(QStringView notitie,
                                                                           QStringView gebeurtenis) {
    const QString label = plaatsregel(gebeurtenis, QStringView());
    // A hit in the middle of a line is the user's own text and is passed over; the search goes on
    // one character further.
    for (qsizetype plek = notitie.indexOf(label); plek >= 0; plek = notitie.indexOf(label, plek + 1)) {
        if (!opRegelbegin(notitie, plek))
            continue;
        qsizetype eind = notitie.indexOf(regeleinde, plek);
        if (eind < 0)
            eind = notitie.size();
        // For "Plaats doop: Delft" at 0 the label takes 13 characters and the line ends at 18,
        // which leaves the 5 of "Delft".
        const QStringView plaats = notitie.sliced(plek + label.size(), eind - plek - label.size());
        if (!plaats.trimmed().isEmpty())
            return {plek, eind, plaats.toString()};
    }
    return {};
}

bool nsGedcomNotitieregels::heeftRegels(QStringView notitie, QStringView regels) {
    if (regels.isEmpty())
        return false;
    for (qsizetype plek = notitie.indexOf(regels); plek >= 0; plek = notitie.indexOf(regels, plek + 1)) {
        const qsizetype eind = plek + regels.size();
        // Both ends are checked: "Jan" is not found in "Jan Jansen", as the hit stops before the
        // line does. The text itself may span several lines.
        if (opRegelbegin(notitie, plek) &&
            (eind == notitie.size() || notitie.sliced(eind).startsWith(regeleinde)))
            return true;
    }
    return false;
}

std::vector<nsGedcomNotitieregels::Bronregel>
nsGedcomNotitieregels::bronregels(QStringView notitie, QStringView gebeurtenis,
                                  const std::function<quint32(const QString &)> &bronId) {
    std::vector<Bronregel> gevonden;
    const QString label = bronregel(gebeurtenis, QStringView());
    for (qsizetype plek = notitie.indexOf(label); plek >= 0; plek = notitie.indexOf(label, plek + 1)) {
        if (!opRegelbegin(notitie, plek))
            continue;
        const qsizetype begin = plek + label.size();
        // The line ends after the label, nearest first; the longest reading that names a source
        // wins. The next citation line starts a source of its own.
        std::vector<qsizetype> einden;
        // Collects the possible ends of one citation: "Bron doop: A\r\nB" gives the end after A
        // and the end after B. The limit also caps the calls of bronId for each line.
        for (qsizetype eind = begin; einden.size() < size_t(meesteBronregels);) {
            const qsizetype volgende = notitie.indexOf(regeleinde, eind);
            einden.push_back(volgende < 0 ? notitie.size() : volgende);
            if (volgende < 0)
                break;
            eind = volgende + regeleinde.size();
            // Only a label of the same event stops the reading. Together with the check on line
            // starts this keeps the found ranges sorted and apart, as zonderRegels needs them.
            if (notitie.sliced(eind).startsWith(label))
                break;
        }
        // Tried from the back, so "A\r\nB" is looked up before "A". A line of which no reading
        // gives an id is left out of the result.
        for (auto eind = einden.rbegin(); eind != einden.rend(); ++eind) {
            // An empty reading is not looked up; id 0 stands for no source.
            const quint32 id = *eind > begin ? bronId(notitie.sliced(begin, *eind - begin).toString()) : 0;
            if (id == 0)
                continue;
            gevonden.push_back({id, plek, *eind});
            break;
        }
    }
    return gevonden;
}

QString nsGedcomNotitieregels::zonderRegels(QStringView notitie,
                                            const std::vector<std::pair<qsizetype, qsizetype>> &regels) {
    QString uit;
    uit.reserve(notitie.size());
    qsizetype vanaf = 0;
    for (const auto &[begin, eind] : regels) {
        // A range that begins before the text already handled is skipped, since the slice below
        // would otherwise get a negative length.
        if (begin < vanaf)
            continue;
        // Removing "X" from "A\r\nX\r\nB" leaves "A\r\nB". Removing both "X" and "Y" from
        // "A\r\nX\r\nY" leaves "A": X takes the break after it, Y the one after A.
        uit += notitie.sliced(vanaf, begin - vanaf);
        vanaf = eind;
        // The line break after the line goes with it; the last line takes the one before it.
        if (notitie.sliced(vanaf).startsWith(regeleinde))
            vanaf += regeleinde.size();
        else if (uit.endsWith(regeleinde))
            uit.chop(regeleinde.size());
    }
    uit += notitie.sliced(vanaf);
    return uit;
}
