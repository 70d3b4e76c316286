// The order of the relatives of a relatives collection: by first kin code, second kin code, birth
// date (or its substitute) and birth time.
#pragma once

#include "genealogy/ClsVerwantenverzameling.h"

class ClsVerwantschapVergelijken {
public:
    explicit ClsVerwantschapVergelijken(const ClsVerwantenverzameling &verwanten) : m_verwanten(verwanten) {}
    // True when record x goes before y; an id not collected stands for the empty person.
    bool operator()(quint32 x, quint32 y) const;

private:
    const ClsVerwantenverzameling &m_verwanten;
};
