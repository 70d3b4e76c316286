// The vocabulary of the rule editor and the rule descriptions: the selection vocabulary by list,
// look-ups by code and name, and the conversions between a chosen list value and its stored number.
#pragma once

#include "selection/ClsSelectieRegelItem.h"

#include <QHash>
#include <QStringList>
#include <map>
#include <vector>

class ClsSelectieRegel {
public:
    // The one vocabulary, built on first use; read-only afterwards, so any thread may use it.
    static const ClsSelectieRegel &instantie();

    // By list id, in table order: the names (the contents of a choice list) and the entries; the
    // n-th name belongs to the n-th entry.
    std::map<qint32, QStringList> namenPerLijst;
    std::map<qint32, std::vector<const ClsSelectieRegelItem *>> itemsPerLijst;

    // The name of the first entry in table order with the code, whatever its list; empty when none.
    QString naam(qint32 code) const;
    // The position within the list of the first name equal to `tekst` in the natural order ignoring
    // case; -1 when none (also for a list without entries).
    qint32 indexVanNaam(qint32 lijst, const QString &tekst) const;
    // The first entry with the code (in the list): raises "Unknow token" when there is none.
    const ClsSelectieRegelItem &zoekItem(qint32 code) const;
    const ClsSelectieRegelItem &zoekItemInLijst(qint32 lijst, qint32 code) const;

    // The number a rule stores for a chosen value of lists 4, 5, 10, 12, 37 and 38; -1 for any other code.
    static qint32 waardeVanKeuze(qint32 code);
    // The code itself for the nine events of a medium (list 42), else -1.
    static qint32 gebeurtenisVanKeuze(qint32 code);
    // The entry code that shows a stored number of the field; 127 when there is none.
    static qint32 keuzeVanWaarde(qint32 veld, qint32 getal);
    // The number of a rule on the field as a description shows it: a translated lower-case word for a
    // list value, the numeric date of a date field (empty for 0), "hh:mm" for a time, else decimal.
    static QString waardeTekst(qint32 veld, qint32 getal);
    // The fields whose number is a date, and the ja/nee fields.
    static bool isDatumVeld(qint32 veld);
    static bool isJaNeeVeld(qint32 veld);

private:
    ClsSelectieRegel();
    QHash<qint32, const ClsSelectieRegelItem *> m_eersteMetCode;
};
