// The prefix that names a generation of direct ancestors ("groot", "overgroot", …
// "vooredelstamoudbetovergroot").
#pragma once

#include <QString>

// For n = 3 … 65 the translated prefix of generation index n (3 "groot", 6 "oud", 65 the longest);
// an empty text for any other n. Each joined word is its own translation key.
QString generatieVoorvoegsel(quint32 n);
