// The selection rules' services for the database.
#include "selection/nsSelectieStart.h"

#include "selection/ClsSelectie.h"

#include "database/nsDatabaseHaken.h"

void nsSelectieStart::installeer() {
    nsDatabaseHaken::zetVergelijkTekst(&ClsSelectie::vergelijkTekst);
}

void nsSelectieStart::verwijder() {
    nsDatabaseHaken::zetVergelijkTekst({});
}
