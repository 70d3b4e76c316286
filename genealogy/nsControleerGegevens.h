// The check of one person from the main window ("Controleer gegevens"): the per-person check with a
// fixed choice of rules, whatever the check wizard last stored.
#pragma once

#include "genealogy/ClsControleMelding.h"

#include <array>
#include <vector>

namespace nsControleerGegevens {
// Sets the check switches to the fixed choice for as long as it lives and puts the stored values
// back on every exit.
class ClsVasteSchakelaars {
public:
    ClsVasteSchakelaars();
    ~ClsVasteSchakelaars();
    ClsVasteSchakelaars(const ClsVasteSchakelaars &) = delete;
    ClsVasteSchakelaars &operator=(const ClsVasteSchakelaars &) = delete;

private:
    struct Schakelaar {
        bool *waarde;
        bool aan;
    };
    static const std::array<Schakelaar, 14> schakelaars;
    std::array<bool, 14> m_bewaard{};
};

// Runs the per-person check for the person with the rules on sex, stillbirth, every date order,
// excluded persons and repeated media, and without the rules on unrelated persons, the database,
// the age estimate and marking; the stored switches are put back afterwards, also when the check
// raises. The finding, logged, is the one entry {id, 0, 0, text}; none when nothing was found.
std::vector<ClsControleMelding> controleer(quint32 persoonId);
} // namespace nsControleerGegevens
