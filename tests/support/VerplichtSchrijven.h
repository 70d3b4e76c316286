// A test's own files written as a step of the test: a file that cannot be written fails the test,
// and the assertion ends the helper or lambda it stands in.
#pragma once

#include "support/Bestandsinhoud.h"

#include <gtest/gtest.h>

namespace nsBestandsinhoud::verplicht {
inline void schrijf(const QString &pad, const QByteArray &bytes) {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, bytes));
}
} // namespace nsBestandsinhoud::verplicht
