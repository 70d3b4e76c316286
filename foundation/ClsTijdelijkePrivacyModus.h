// A temporary privacy mode for the calling thread, put back when the guard goes out of scope.
#pragma once

#include "foundation/nsKwendel.h"

// Sets the calling thread's mode on construction and restores the previous one on every path out,
// an exception included. A thread that had no entry is restored to mode 0, which is what its lookup
// gives anyway. Not to be passed to another thread.
class ClsTijdelijkePrivacyModus {
public:
    explicit ClsTijdelijkePrivacyModus(qint32 modus) : m_vorige(nsKwendel::privacyModusPerThread.modus()) {
        nsKwendel::privacyModusPerThread.zetModus(modus);
    }
    // Leaves the thread's mode as it is and puts `modus` in place when the guard goes: for output
    // whose mode the privacy question has just set and that must end in a known mode.
    static ClsTijdelijkePrivacyModus totAfloop(qint32 modus) { return ClsTijdelijkePrivacyModus(modus, 0); }
    ~ClsTijdelijkePrivacyModus() { nsKwendel::privacyModusPerThread.zetModus(m_vorige); }
    ClsTijdelijkePrivacyModus(const ClsTijdelijkePrivacyModus &) = delete;
    ClsTijdelijkePrivacyModus &operator=(const ClsTijdelijkePrivacyModus &) = delete;

    qint32 vorigeModus() const { return m_vorige; }

private:
    ClsTijdelijkePrivacyModus(qint32 naAfloop, int) : m_vorige(naAfloop) {}
    qint32 m_vorige;
};
