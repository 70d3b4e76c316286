// The fixed rules for the parameters of the template keywords that are checked before a template
// runs: counts and kinds per position, required result types, the accepted keyword parameters of
// the keyword-set checks and the texts of the obsolete and ignored keywords.
#pragma once

#include <QString>
#include <span>
#include <string_view>
#include <vector>

namespace nsSjabloonParameterregels {
// Expected kinds, one code per position (counted from 1): 0 token, 1 string, 2 nummer,
// 3 string of nummer, 4 string of token, 5 nummer of token, 6 any kind.
inline constexpr char kElkeSoort = '6';
// No required result type at a position.
inline constexpr char kGeenResultaattype = '-';

struct Specificatie {
    std::u16string_view trefwoorden; // the names, separated by blanks
    qint32 min, max;
    std::string_view typen;          // the code of position p at index p - 1; positions beyond take any kind
    std::string_view resultaattypen; // the result type a keyword at position p must have, or '-'
};

// How a keyword-set row is checked.
enum class eSetvorm {
    Familie,   // one keyword from the set, or a keyword followed by a string, or one string
    Typewoord, // at most one parameter: a string or a keyword from the set
    Blokbegin, // an opening keyword: at most one parameter, a keyword from the set
};

struct Trefwoordset {
    std::u16string_view trefwoorden;
    std::u16string_view toegestaan;
    eSetvorm vorm;
    // The messages name the row's keyword as written here rather than by its id.
    bool letterlijk = false;
};

struct Verouderd {
    std::u16string_view trefwoorden;
    std::u16string_view tekst; // follows the keyword's name in the warning
};

std::span<const Specificatie> specificaties();
std::span<const Trefwoordset> trefwoordsets();
std::span<const Verouderd> verouderdeTrefwoorden();

// The rule every keyword yielding a date gets: at most one parameter, a string.
const Specificatie &datumregel();

// The rows that hold a keyword id; nullptr when it has none.
const Specificatie *specificatie(qint32 tokenId);
const Trefwoordset *trefwoordset(qint32 tokenId);
const Verouderd *verouderd(qint32 tokenId);

// The ids of blank-separated keyword names in the program-wide dictionary (-1 for an unknown name).
std::vector<qint32> idsVan(std::u16string_view namen);
bool bevat(std::u16string_view namen, qint32 tokenId);
} // namespace nsSjabloonParameterregels
