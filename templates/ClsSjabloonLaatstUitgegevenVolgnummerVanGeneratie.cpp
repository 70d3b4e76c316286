// Generation sequence numbers.
#include "templates/ClsSjabloonLaatstUitgegevenVolgnummerVanGeneratie.h"

#include <algorithm>

// Hands out sequence numbers per generation from a table that grows on demand: generation 25 takes
// it from 10 entries through 20 to 40.
qint32 ClsSjabloonLaatstUitgegevenVolgnummerVanGeneratie::volgende(qint32 g) {
    while (size_t(g) >= tellers.size())
        tellers.resize(tellers.size() * 2, 0);
    return ++tellers[size_t(g)];
}

bool ClsSjabloonLaatstUitgegevenVolgnummerVanGeneratie::isEerste(qint32 g) const {
    return g >= 0 && size_t(g) < tellers.size() && tellers[size_t(g)] == 1;
}

// The counts restart, but the table keeps its grown size.
void ClsSjabloonLaatstUitgegevenVolgnummerVanGeneratie::wisAlles() {
    std::fill(tellers.begin(), tellers.end(), 0);
}
