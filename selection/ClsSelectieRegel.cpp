// The vocabulary by list and its conversions.
#include "selection/ClsSelectieRegel.h"

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsStringTool.h"
#include "platform/EKwendelFout.h"

#include <algorithm>
#include <initializer_list>

namespace {
// The n-th code of a value list (by stored number), or 127 outside it.
qint32 codeOpPlaats(std::initializer_list<qint32> codes, qint32 getal) {
    // Positions count from zero: with {63, 79, -979} the number 2 gives -979 and 3 gives 127. For
    // field 95, 127 is also the proper code of number 5, so the result 127 does not by itself mean
    // that the number was outside the list.
    return getal >= 0 && getal < qint32(codes.size()) ? *(codes.begin() + getal) : 127;
}

// The n-th word of a value list (by stored number), translated; empty outside it.
QString woordOpPlaats(std::initializer_list<const char *> woorden, qint32 getal) {
    if (getal < 0 || getal >= qint32(woorden.size()))
        return {};
    return ClsVertaaltabel::vertaal(QString::fromUtf8(*(woorden.begin() + getal)), true);
}

// waardeTekst has a word for each of these same codes under field 593; a new event needs an entry
// in both.
constexpr qint32 gebeurtenissen[] = {15, 73, 81, 123, 164, 589, 590, 591, 592};

[[noreturn]] void onbekend() {
    throw EKwendelFout(QStringLiteral("Unknow token"));
}
} // namespace

bool ClsSelectieRegel::isJaNeeVeld(qint32 veld) {
    static constexpr qint32 velden[] = {61,  62,  73,  84,  107, 251, 252, 253, 254, 255, 256, 259, 262,
                                        278, 281, 282, 458, 459, 460, 461, 462, 464, 465, 600, -999};
    return std::find(std::begin(velden), std::end(velden), veld) != std::end(velden);
}

bool ClsSelectieRegel::isDatumVeld(qint32 veld) {
    static constexpr qint32 velden[] = {2,   9,   17,  35,  75,  89,  114, 131,   141,
                                        142, 274, 283, 291, 299, -1000, -997, -976, -962};
    return std::find(std::begin(velden), std::end(velden), veld) != std::end(velden);
}

const ClsSelectieRegel &ClsSelectieRegel::instantie() {
    static const ClsSelectieRegel vocabulaire;
    return vocabulaire;
}

ClsSelectieRegel::ClsSelectieRegel() {
    // One pass fills both maps, which keeps name and entry at the same index. The entries are kept
    // as pointers, so the table must stay in place for as long as the vocabulary is used.
    for (const ClsSelectieRegelItem &item : selectieRegelTabel()) {
        namenPerLijst[item.lijst].append(item.naam);
        itemsPerLijst[item.lijst].push_back(&item);
        // QHash::insert replaces an existing value, so without this test the last entry with a
        // code would win instead of the first.
        if (!m_eersteMetCode.contains(item.code))
            m_eersteMetCode.insert(item.code, &item);
    }
}

QString ClsSelectieRegel::naam(qint32 code) const {
    const ClsSelectieRegelItem *item = m_eersteMetCode.value(code);
    return item ? item->naam : QString();
}

qint32 ClsSelectieRegel::indexVanNaam(qint32 lijst, const QString &tekst) const {
    const auto namen = namenPerLijst.find(lijst);
    if (namen == namenPerLijst.end())
        return -1;
    for (qsizetype i = 0; i < namen->second.size(); ++i)
        if (nsStringTool::vergelijk(namen->second[i], tekst, nsStringTool::kNegeerHoofdletters) == 0)
            return qint32(i);
    return -1;
}

const ClsSelectieRegelItem &ClsSelectieRegel::zoekItem(qint32 code) const {
    const ClsSelectieRegelItem *item = m_eersteMetCode.value(code);
    if (!item)
        onbekend();
    return *item;
}

const ClsSelectieRegelItem &ClsSelectieRegel::zoekItemInLijst(qint32 lijst, qint32 code) const {
    const auto items = itemsPerLijst.find(lijst);
    // The list itself is searched rather than m_eersteMetCode, which holds one entry per code,
    // possibly from another list. An unknown list and a code missing from a known list both end in
    // the exception.
    if (items != itemsPerLijst.end())
        for (const ClsSelectieRegelItem *item : items->second)
            if (item->code == code)
                return *item;
    onbekend();
}

// Inverse of keuzeVanWaarde for the list values: 79 gives 1, and field 46 with 1 gives 79 again.
// One switch serves several lists, so a code can have only one number here, and the cases must
// keep step with the positions there.
qint32 ClsSelectieRegel::waardeVanKeuze(qint32 code) {
    switch (code) {
    case 14: case 63: case 122: case 123: case -1999: case -973:
        return 0;
    case 7: case 79: case 120: case 124: case -1998: case -972:
        return 1;
    case 112: case 121: case 125: case -979: case -971:
        return 2;
    case 113: case 126: case 417: case -970:
        return 3;
    case 128: case 418: case 468:
        return 4;
    case 127: case 601:
        return 5;
    default:
        return -1;
    }
}

// Events are stored as their own code, not as a position. They need a separate function because
// codes overlap: waardeVanKeuze turns 123 into 0, while as an event 123 stays 123.
qint32 ClsSelectieRegel::gebeurtenisVanKeuze(qint32 code) {
    return std::find(std::begin(gebeurtenissen), std::end(gebeurtenissen), code) != std::end(gebeurtenissen) ? code : -1;
}

qint32 ClsSelectieRegel::keuzeVanWaarde(qint32 veld, qint32 getal) {
    switch (veld) {
    case 46:
        return codeOpPlaats({63, 79, -979}, getal);
    case 95:
        // The position is the stored number, so the codes are not in numeric order: 128 belongs to
        // 4 and 127 to 5.
        return codeOpPlaats({123, 124, 125, 126, 128, 127}, getal);
    case 6:
        return codeOpPlaats({14, 7, 112, 113, 468, 601}, getal);
    case 53: case 54:
        return codeOpPlaats({122, 120, 121, 417, 418}, getal);
    case -969: case -968: case -967:
        return codeOpPlaats({-973, -972, -971, -970}, getal);
    case 593:
        return gebeurtenisVanKeuze(getal) == -1 ? 127 : getal;
    default:
        return isJaNeeVeld(veld) ? codeOpPlaats({-1999, -1998}, getal) : 127;
    }
}

QString ClsSelectieRegel::waardeTekst(qint32 veld, qint32 getal) {
    QString woord;
    // Returns at once so that an empty date stays empty; the fallback at the end of the method
    // would turn it into "0".
    if (isDatumVeld(veld))
        return getal == 0 ? QString() : ClsDatum::vanWaarde(quint32(getal)).alsTekst(eDatumStijl::Numeriek, false, true);
    if (veld == 39 || veld == 78)
        return ClsTijd::vanWaarde(quint32(getal)).alsTekst(1);
    switch (veld) {
    case 6:
        // The word order must match the codes in keuzeVanWaarde for the same field: number 1 is
        // code 7 there and "begraven" here.
        woord = woordOpPlaats({"gecremeerd", "begraven", "ter beschikking wetenschap", "vermist", "onbekend", "geresomeerd"}, getal);
        break;
    case 46:
        woord = woordOpPlaats({"vrouw", "man", "m/v"}, getal);
        break;
    case 53: case 54:
        woord = woordOpPlaats({"biologisch", "adoptie", "pleeg", "stief", "gewettigd"}, getal);
        break;
    case 95:
        woord = woordOpPlaats({"huwelijk", "geregistreerd partnerschap", "samenleven", "overig", "geen relatie",
                               "onbekende relatievorm"}, getal);
        break;
    case -969: case -968: case -967:
        woord = woordOpPlaats({"zeker", "waarschijnlijk", "twijfelachtig", "onbetrouwbaar"}, getal);
        break;
    case 593: {
        static const std::map<qint32, const char *> namen = {
            {15, "doop"}, {73, "overlijden"}, {81, "persoon"}, {123, "relatie"}, {164, "feit"},
            {589, "geboorteaangifte"}, {590, "geboorte"}, {591, "overlijdensaangifte"}, {592, "lijkbezorging"}};
        const auto gevonden = namen.find(getal);
        if (gevonden != namen.end())
            woord = ClsVertaaltabel::vertaal(QString::fromUtf8(gevonden->second), true);
        break;
    }
    default:
        if (isJaNeeVeld(veld))
            woord = woordOpPlaats({"nee", "ja"}, getal);
    }
    // A number outside its list, or a field without a list, is shown in decimal: field 46 gives
    // the translation of "man" for 1, but "3" for 3.
    return woord.isEmpty() ? QString::number(getal) : woord;
}
