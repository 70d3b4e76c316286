/*
 * Turns role numbers and link-kind numbers into Dutch texts and passes those through the
 * translation table. A role goes from labelTekst to label, a kind from soortNaam through uitLijst,
 * and both end in vertaald. A number without a text gives an empty string, not an error.
 */
#include "database/eKoppelingRol.h"

#include "foundation/ClsVertaaltabel.h"

#include <initializer_list>

namespace {
QString vertaald(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromLatin1(tekst), true);
}

// The kind is signed, so both bounds are tested: with three names, 2 gives the last one, while 3
// and -1 give an empty string.
QString uitLijst(std::initializer_list<const char *> namen, qint32 soort) {
    return soort >= 0 && soort < qint32(namen.size()) ? vertaald(namen.begin()[soort]) : QString();
}
} // namespace

namespace nsKoppelingRol {
const char *labelTekst(qint16 rol) {
    // The role number is the index, so the order must follow eKoppelingRol: labels[13] belongs to
    // GetuigeVanHuwelijk.
    static constexpr std::array<const char *, 19> labels{"<Geen>",
                                                         "Partner",
                                                         "Ouder",
                                                         "Kind",
                                                         "Vader",
                                                         "Moeder",
                                                         "Gezin",
                                                         "Getuige huwelijk",
                                                         "Getuige registratie",
                                                         "Getuige geboorte",
                                                         "Getuige overlijden",
                                                         "Getuige doop",
                                                         "Getuige begrafenis",
                                                         "Als getuige huwelijk",
                                                         "Als getuige reg",
                                                         "Als getuige geboorte",
                                                         "Als getuige ovl",
                                                         "Als getuige doop",
                                                         "Als getuige bgr"};
    return rol >= 0 && rol < qint16(labels.size()) ? labels[size_t(rol)] : nullptr;
}

QString label(qint16 rol) {
    const char *tekst = labelTekst(rol);
    return tekst ? vertaald(tekst) : QString();
}

// A witness role and its reversed role share one list, because omgekeerd swaps the persons and the
// role but leaves the kind alone. Kind 1 is thus "Doop" under role 9 and under role 15.
QString soortNaam(qint16 rol, qint32 soort) {
    switch (rol) {
    case 2:
    case 3:
        return uitLijst({"Biologisch", "Adoptie", "Pleeg", "Stief", "Wettig"}, soort);
    case 7:
    case 8:
    case 13:
    case 14:
        return uitLijst({"Burgerlijk", "Kerkelijk", "Ondertrouw"}, soort);
    case 9:
    case 15:
        return uitLijst({"Aangifte", "Doop"}, soort);
    case 10:
    case 16:
        return uitLijst({"Aangifte", "Lijkbezorging"}, soort);
    default:
        return {};
    }
}
} // namespace nsKoppelingRol
