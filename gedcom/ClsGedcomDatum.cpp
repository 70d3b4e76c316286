// Splitting a GEDCOM DATE value into the two dates of a line: ranges and periods by their words.
#include "gedcom/ClsGedcom.h"

namespace {
bool isWoordteken(QChar c) {
    return c.isLetterOrNumber();
}

// The positions of the first occurrence of each range word standing on its own (not inside a
// longer word, as TO inside OKTOBER), or -1. A word on its own is a whole run of word characters,
// so one pass over the runs finds them all.
struct Bereikwoorden {
    qsizetype van = -1, tot = -1, bet = -1, between = -1, en = -1;
};
Bereikwoorden zoekBereikwoorden(QStringView tekst) {
    Bereikwoorden w;
    for (qsizetype i = 0; i < tekst.size();) {
        if (!isWoordteken(tekst[i])) {
            ++i;
            continue;
        }
        qsizetype eind = i + 1;
        while (eind < tekst.size() && isWoordteken(tekst[eind]))
            ++eind;
        const QStringView woord = tekst.sliced(i, eind - i);
        const auto noteer = [&](qsizetype &plek, QStringView naam) {
            if (plek < 0 && woord == naam)
                plek = i;
        };
        noteer(w.van, u"FROM");
        noteer(w.tot, u"TO");
        noteer(w.bet, u"BET");
        noteer(w.between, u"BETWEEN");
        noteer(w.en, u"AND");
        i = eind;
    }
    return w;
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
    const Bereikwoorden woorden = zoekBereikwoorden(tekst);
    const qsizetype van = woorden.van;
    const qsizetype tot = woorden.tot;
    qsizetype tussen = woorden.bet;
    qsizetype tussenLengte = 3;
    if (tussen < 0) {
        tussen = woorden.between;
        tussenLengte = 7;
    }
    const qsizetype en = woorden.en;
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
