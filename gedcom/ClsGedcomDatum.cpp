// Splitting a GEDCOM DATE value into the two dates of a line: ranges and periods by their words.
#include "gedcom/ClsGedcom.h"

namespace {
bool isWoordteken(QChar c) {
    return c.isLetterOrNumber();
}

// The position of the first occurrence of the word standing on its own (not inside a longer word,
// as TO inside OKTOBER), or -1.
qsizetype zoekWoord(QStringView tekst, QStringView woord) {
    for (qsizetype plek = tekst.indexOf(woord); plek >= 0; plek = tekst.indexOf(woord, plek + 1)) {
        const qsizetype eind = plek + woord.size();
        const bool losVoor = plek == 0 || !isWoordteken(tekst[plek - 1]);
        const bool losNa = eind == tekst.size() || !isWoordteken(tekst[eind]);
        if (losVoor && losNa)
            return plek;
    }
    return -1;
}

ClsDatum lees(QStringView deel) {
    return ClsDatum::leesTekst(deel, false);
}

// The text from `van` up to `tot` (both clamped to the text); empty when they cross.
QStringView stuk(QStringView tekst, qsizetype van, qsizetype tot) {
    van = std::clamp<qsizetype>(van, 0, tekst.size());
    tot = std::clamp<qsizetype>(tot, 0, tekst.size());
    return tot > van ? tekst.sliced(van, tot - van) : QStringView();
}
} // namespace

void ClsGedcom::leesDatum(QStringView waarde, ClsDatum &datum1, ClsDatum &datum2) {
    datum1 = ClsDatum();
    datum2 = ClsDatum();
    if (waarde.isEmpty())
        return;
    const QString hoofd = waarde.toString().toUpper();
    const QStringView tekst(hoofd);
    const qsizetype van = zoekWoord(tekst, u"FROM");
    const qsizetype tot = zoekWoord(tekst, u"TO");
    qsizetype tussen = zoekWoord(tekst, u"BET");
    qsizetype tussenLengte = 3;
    if (tussen < 0) {
        tussen = zoekWoord(tekst, u"BETWEEN");
        tussenLengte = 7;
    }
    const qsizetype en = zoekWoord(tekst, u"AND");
    if (van >= 0 && tot >= 0) {
        // Each date runs from after its word to the other word (or the end); the parser trims.
        datum1 = lees(stuk(tekst, van + 4, tot > van ? tot : tekst.size()));
        datum2 = lees(stuk(tekst, tot + 2, van > tot ? van : tekst.size()));
    } else if (tussen >= 0 && en > tussen) {
        datum1 = lees(stuk(tekst, tussen + tussenLengte, en));
        datum2 = lees(stuk(tekst, en + 3, tekst.size()));
    } else if (tot >= 0) {
        datum2 = lees(tekst);
    } else if (van >= 0) {
        datum1 = lees(tekst);
    } else {
        datum1 = lees(tekst);
        datum2 = datum1;
    }
}
