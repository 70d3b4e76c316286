// Puts the calling thread's privacy mode to a fixed value when a scope ends, also by an exception.
#pragma once

#include "foundation/ClsPrivacyModusPerThread.h"

// For output that asks the privacy question and must leave the thread in a known mode afterwards,
// whatever the question set and however the output ended.
class ClsPrivacyModusBewaker {
public:
    ClsPrivacyModusBewaker(ClsPrivacyModusPerThread &modi, qint32 modusNaAfloop)
        : m_modi(modi), m_modus(modusNaAfloop) {}
    ~ClsPrivacyModusBewaker() { m_modi.zetModus(m_modus); }
    ClsPrivacyModusBewaker(const ClsPrivacyModusBewaker &) = delete;
    ClsPrivacyModusBewaker &operator=(const ClsPrivacyModusBewaker &) = delete;

private:
    ClsPrivacyModusPerThread &m_modi;
    qint32 m_modus;
};
