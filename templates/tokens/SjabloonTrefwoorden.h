// The fixed vocabulary of the template language: one row per keyword, plus the empty name.
#pragma once

#include <QtGlobal>
#include <span>
#include <string_view>

struct SjabloonTrefwoord {
    std::u16string_view naam;
    qint16 id;
    quint8 resultaattype;
    quint8 vlaggen;
    quint8 uitvoerformaat;
};

// The 625 rows in no particular order; names are unique, some ids have two names.
std::span<const SjabloonTrefwoord> sjabloonTrefwoorden();
