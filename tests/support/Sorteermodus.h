// Sets the program-wide text order (natural or 8-bit) for one test and restores it afterwards.
#pragma once

#include "foundation/nsStringTool.h"

class Sorteermodus {
public:
    explicit Sorteermodus(bool natuurlijk) : m_oud(nsStringTool::natuurlijkSorteren.load()) {
        nsStringTool::natuurlijkSorteren = natuurlijk;
    }
    ~Sorteermodus() { nsStringTool::natuurlijkSorteren = m_oud; }
    Sorteermodus(const Sorteermodus &) = delete;
    Sorteermodus &operator=(const Sorteermodus &) = delete;

private:
    bool m_oud;
};
