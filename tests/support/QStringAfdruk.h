// Lets GoogleTest print texts readably in failure messages.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString &tekst, std::ostream *uit) {
    *uit << '"' << tekst.toStdString() << '"';
}
