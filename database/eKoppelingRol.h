// The roles of a link, their reversal, and the names of roles and link kinds.
#pragma once

#include "storage/ClsKoppelingRecord.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The role of the linked person seen from the person the entry belongs to (signed 16-bit in the link).
enum class eKoppelingRol : qint16 {
    Geen = 0,
    Partner = 1,
    Ouder = 2,
    Kind = 3,
    Vader = 4,  // named, never made by the link operations
    Moeder = 5, // named, never made by the link operations
    Gezin = 6,  // named, never made by the link operations
    Huwelijksgetuige = 7,
    Partnerschapsgetuige = 8,
    Geboortegetuige = 9,
    Overlijdensgetuige = 10,
    Doopgetuige = 11,       // reserved: baptism witnesses are role 9 with kind 1
    Begrafenisgetuige = 12, // reserved: burial witnesses are role 10 with kind 1
    GetuigeVanHuwelijk = 13,
    GetuigeVanPartnerschap = 14,
    GetuigeVanGeboorte = 15,
    GetuigeVanOverlijden = 16,
    GetuigeVanDoop = 17,
    GetuigeVanBegrafenis = 18,
};

namespace nsKoppelingRol {
// Stands for all the witness-of roles together in a list request.
inline constexpr int alleGetuigeVanRollen = 1000;
inline constexpr std::array<qint16, 6> getuigeVanRollen{13, 14, 15, 16, 17, 18};

// The role the other entry of the link carries: partner stays partner, parent and child swap, a
// witness and the witnessed swap. 0, 4, 5, 6 and values outside 1-18 come back unchanged.
constexpr qint16 keerOm(qint16 rol) {
    constexpr std::array<qint16, 19> omgekeerd{0,  1,  3,  2, 1, 1, 1,  13, 14, 15,
                                               16, 17, 18, 7, 8, 9, 10, 11, 12};
    return rol >= 1 && rol <= 18 && (rol < 4 || rol > 6) ? omgekeerd[size_t(rol)] : rol;
}
// The link as the other person's entry holds it.
inline ClsKoppelingRecord omgekeerd(const ClsKoppelingRecord &k) {
    ClsKoppelingRecord terug = k;
    terug.persoon = k.anderePersoon;
    terug.anderePersoon = k.persoon;
    terug.KoppelingRol = keerOm(k.KoppelingRol);
    return terug;
}
constexpr bool isGetuigeVanRol(qint16 rol) {
    return rol >= 13 && rol <= 18;
}

// The untranslated label of the role; null outside 0-18.
const char *labelTekst(qint16 rol);
// The translated label of the role ("<Geen>", "Partner", … "Als getuige bgr"); empty outside 0-18.
QString label(qint16 rol);
// The translated name of a link kind under the role ("Biologisch", "Kerkelijk", "Doop", …); empty
// for partners (always kind 0) and for a kind the role does not have.
QString soortNaam(qint16 rol, qint32 soort);
} // namespace nsKoppelingRol
