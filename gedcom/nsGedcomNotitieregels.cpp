// The note lines of an event's date as written and of its further citations.
#include "gedcom/nsGedcomNotitieregels.h"


namespace {
constexpr QStringView regeleinde(u"\r\n");
// A line written before its source's further lines were indented reaches at most this far: a
// source read from a SOUR record rarely holds more lines.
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
    QString tekst = bron.toString();
    tekst.replace(regeleinde.toString(), regeleinde.toString() + bronvervolg.toString());
    return regel(u"Bron", gebeurtenis, tekst);
}

QString nsGedcomNotitieregels::soortregel(QStringView gebeurtenis, QStringView soort) {
    return regel(u"Soort", gebeurtenis, soort);
}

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
    for (qsizetype plek = notitie.indexOf(label); plek >= 0; plek = notitie.indexOf(label, plek + 1)) {
        if (!opRegelbegin(notitie, plek))
            continue;
        qsizetype eind = notitie.indexOf(regeleinde, plek);
        if (eind < 0)
            eind = notitie.size();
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
        if (opRegelbegin(notitie, plek) &&
            (eind == notitie.size() || notitie.sliced(eind).startsWith(regeleinde)))
            return true;
    }
    return false;
}

std::vector<nsGedcomNotitieregels::Bronregel>
nsGedcomNotitieregels::bronregels(QStringView notitie, QStringView gebeurtenis, const Bronzoeker &bekendeBron,
                                  const Bronzoeker &bronId) {
    std::vector<Bronregel> gevonden;
    const QString label = bronregel(gebeurtenis, QStringView());
    const auto regeleindeVanaf = [notitie](qsizetype plek) {
        const qsizetype eind = notitie.indexOf(regeleinde, plek);
        return eind < 0 ? notitie.size() : eind;
    };
    const auto volgendeBegintMet = [notitie](qsizetype eind, QStringView begin) {
        return eind < notitie.size() && notitie.sliced(eind + regeleinde.size()).startsWith(begin);
    };
    for (qsizetype plek = notitie.indexOf(label); plek >= 0; plek = notitie.indexOf(label, plek + 1)) {
        if (!opRegelbegin(notitie, plek))
            continue;
        const qsizetype begin = plek + label.size();
        qsizetype eind = regeleindeVanaf(begin);
        QString bron = notitie.sliced(begin, eind - begin).toString();
        const qsizetype regeleind = eind;
        while (volgendeBegintMet(eind, bronvervolg)) {
            const qsizetype vervolg = eind + regeleinde.size() + bronvervolg.size();
            eind = regeleindeVanaf(vervolg);
            bron += regeleinde;
            bron += notitie.sliced(vervolg, eind - vervolg);
        }
        quint32 id = 0;
        if (eind == regeleind) {
            // A line written without indent: the longest reading over the lines after it (never into
            // the next citation line) that names a source the tree holds.
            std::vector<qsizetype> einden;
            for (qsizetype e = eind; einden.size() < size_t(meesteBronregels) && volgendeBegintMet(e, QStringView()) &&
                                     !volgendeBegintMet(e, label);) {
                e = regeleindeVanaf(e + regeleinde.size());
                einden.push_back(e);
            }
            for (auto e = einden.rbegin(); e != einden.rend() && id == 0; ++e)
                if ((id = bekendeBron(notitie.sliced(begin, *e - begin).toString().trimmed())))
                    eind = *e;
        }
        bron = bron.trimmed();
        if (id == 0 && !bron.isEmpty())
            id = bronId(bron);
        if (id != 0)
            gevonden.push_back({id, plek, eind});
        plek = eind - 1;
    }
    return gevonden;
}

QString nsGedcomNotitieregels::zonderRegels(QStringView notitie,
                                            const std::vector<std::pair<qsizetype, qsizetype>> &regels) {
    QString uit;
    uit.reserve(notitie.size());
    qsizetype vanaf = 0;
    for (const auto &[begin, eind] : regels) {
        if (begin < vanaf)
            continue;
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
