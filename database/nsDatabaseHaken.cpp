// The installed upward calls of the database.
#include "database/nsDatabaseHaken.h"

namespace {
nsDatabaseHaken::Verwantschapsnaam g_verwantschapsnaam;
} // namespace

void nsDatabaseHaken::zetVerwantschapsnaam(Verwantschapsnaam functie) {
    g_verwantschapsnaam = std::move(functie);
}

const nsDatabaseHaken::Verwantschapsnaam &nsDatabaseHaken::verwantschapsnaam() {
    return g_verwantschapsnaam;
}
