// The in-memory person: copy, numbering status, event words, kinship text and substitute dates.
#include "database/ClsPersoon.h"

#include "database/nsDatabaseHaken.h"

#include <utility>

ClsPersoon &ClsPersoon::operator=(const ClsPersoon &ander) {
    if (this == &ander)
        return *this;
    record = ander.record;
    kincode = ander.kincode;
    kincode2 = ander.kincode2;
    nummer = ander.nummer;
    nummerStatus = ander.nummerStatus;
    details = ander.details;
    verwantschapTekst = ander.verwantschapTekst;
    publicatieReden = ander.publicatieReden;
    return *this;
}

ClsPersoon &ClsPersoon::operator=(ClsPersoon &&ander) noexcept {
    if (this == &ander)
        return *this;
    // The two texts are moved into locals first, so the copy assignment below carries over all
    // other fields and only the emptied strings. Put after that call, the moves would come too
    // late to save the copying. A field added to the copy assignment is thus covered here as well.
    QString verwantschap = std::move(ander.verwantschapTekst), reden = std::move(ander.publicatieReden);
    *this = std::as_const(ander);
    verwantschapTekst = std::move(verwantschap);
    publicatieReden = std::move(reden);
    return *this;
}

// `details` and `verwantschapTekst` stay as they are. With `kincode` empty again,
// nummeringsKenmerk, verwantschapsGetal and verwantschapAlsTekst fall back on them.
void ClsPersoon::wisNummering() {
    kincode = {};
    kincode2 = {};
    nummer = 0;
    nummerStatus = 0;
}

// Reads `kincode`, so the kin code must be in place before the call; a later change to it leaves
// the status stale.
void ClsPersoon::zetNummer(qint64 n) {
    nummer = n;
    const quint64 a = kincode.A, b = kincode.B;
    // The first match wins, and either the number or the kin code is enough. With n = 5 and code A
    // = 2, B = 1 the second test gives status 2 before n >= 1 is looked at; n = 0 with A = 2, B =
    // 3 matches nothing and gives 0.
    if (n == -1 || (a == 1 && b == 1))
        nummerStatus = 1;
    else if (n < -1 || (a >= 2 && b == 1))
        nummerStatus = 2;
    else if (n >= 1 || (a == 1 && b >= 2))
        nummerStatus = 3;
    else
        nummerStatus = 0;
}

QString ClsPersoon::geboorteWoord() const {
    if (record.isLevenloosGeboren())
        return QStringLiteral("levenloos geboren");
    if (!record.geboorteDatum.isLeeg())
        return QStringLiteral("geboren");
    if (!record.doopDatum.isLeeg())
        return QStringLiteral("gedoopt");
    return {};
}

QString ClsPersoon::overlijdensWoord() const {
    // A stillborn person with a birth date goes on to the ordinary death and burial words.
    if (record.isLevenloosGeboren() && record.geboorteDatum.isLeeg())
        return QStringLiteral("levenloos geboren");
    if (!record.overlijdensDatum.isLeeg())
        return QStringLiteral("overleden");
    return lijkbezorgingWoord();
}

QString ClsPersoon::lijkbezorgingWoord() const {
    static const char *const woorden[] = {"gecremeerd", "begraven", "ter beschikking aan de wetenschap gesteld",
                                          "vermist", "onbekend", "geresomeerd"};
    // The stored value indexes the table directly, 0 giving "gecremeerd" and 5 "geresomeerd", so
    // the order of the words is fixed. A value of 6 or more yields no word.
    if (record.begrafenisDatum.isLeeg() || record.lijkbezorging >= std::size(woorden))
        return {};
    return QString::fromUtf8(woorden[record.lijkbezorging]);
}

QString ClsPersoon::verwantschapAlsTekst(bool volledigForceren, bool lang, qint32 vorm) const {
    const auto &naam = nsDatabaseHaken::verwantschapsnaam();
    if (kincode.isLeeg() || !naam)
        return verwantschapTekst;
    return naam(kincode.A, kincode.B, record.geslacht, volledigForceren || !kincode2.isLeeg(), vorm, lang);
}

namespace {
// The order of the list is the order of preference.
ClsDatum eersteGezette(std::initializer_list<ClsDatum> datums) {
    for (const ClsDatum d : datums)
        if (!d.isLeeg())
            return d;
    return ClsDatum::vanWaarde(0);
}
} // namespace

ClsDatum ClsPersoon::geboortedatumOfVervanger() const {
    const ClsPersoonRecord &r = record;
    if (r.isLevenloosGeboren())
        return eersteGezette({r.geboorteDatum, r.doopDatum, r.aangifteGeboorteDatum, r.overlijdensDatum,
                              r.begrafenisDatum});
    return eersteGezette({r.geboorteDatum, r.doopDatum, r.aangifteGeboorteDatum});
}

ClsDatum ClsPersoon::doopdatumOfVervanger() const {
    const ClsPersoonRecord &r = record;
    if (r.isLevenloosGeboren())
        return eersteGezette({r.doopDatum, r.geboorteDatum, r.aangifteGeboorteDatum, r.overlijdensDatum,
                              r.begrafenisDatum});
    return eersteGezette({r.doopDatum, r.geboorteDatum, r.aangifteGeboorteDatum});
}

ClsDatum ClsPersoon::overlijdensdatumOfVervanger() const {
    // Burial goes before the death registration.
    return eersteGezette({record.overlijdensDatum, record.begrafenisDatum, record.aangifteOverlijdenDatum});
}

ClsDatumEnTijd ClsPersoon::laatstGewijzigd() const {
    // Only the date decides, and the time comes from the same pair.
    if (!record.wijzigDatum.isLeeg())
        return ClsDatumEnTijd(record.wijzigDatum, record.wijzigTijd);
    return ClsDatumEnTijd(record.aanmaakDatum, record.aanmaakTijd);
}
