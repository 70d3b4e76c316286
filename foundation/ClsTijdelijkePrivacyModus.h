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
    ~ClsTijdelijkePrivacyModus() { nsKwendel::privacyModusPerThread.zetModus(m_vorige); }
    ClsTijdelijkePrivacyModus(const ClsTijdelijkePrivacyModus &) = delete;
    ClsTijdelijkePrivacyModus &operator=(const ClsTijdelijkePrivacyModus &) = delete;

    qint32 vorigeModus() const { return m_vorige; }

private:
    qint32 m_vorige;
};
