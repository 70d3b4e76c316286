// The database's calls upwards: services of higher layers that the program start installs.
#pragma once

#include <QString>
#include <functional>

// The database lies below the layers that know these services, so they reach it through functions
// installed once at start, before any worker thread runs; each says what holds without it.
namespace nsDatabaseHaken {

// The name of a relationship by the ancestor numbers A and B of its kin code, the person's sex,
// whether it is a full relationship and the form argument: short, or with its explanation (lang).
// Installed by the kinship layer; without it, a person's kinship text is its stored text.
using Verwantschapsnaam =
    std::function<QString(quint64 a, quint64 b, quint8 geslacht, bool volledig, qint32 vorm, bool lang)>;
void zetVerwantschapsnaam(Verwantschapsnaam functie);
const Verwantschapsnaam &verwantschapsnaam();

} // namespace nsDatabaseHaken
