/*
 * Builds the exception with its message stored ready for both readers.
 */
#include "platform/EKwendelFout.h"

// Converted now, so what() can stay noexcept and its pointer outlives the call.
EKwendelFout::EKwendelFout(const QString &bericht, eFoutsoort soort)
    : m_bericht(bericht), m_soort(soort), m_utf8(bericht.toUtf8()) {}
