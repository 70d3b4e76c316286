// The installed upward calls of the database.
#include "database/nsDatabaseHaken.h"

namespace {
// Keeps one program-wide function per service, which a setter replaces and a getter hands out by
// const reference. Each starts empty, and calling an empty std::function throws
// std::bad_function_call, so a caller tests it first. Nothing here locks, so a setter must not run
// while another thread reads or calls its function.
nsDatabaseHaken::Verwantschapsnaam g_verwantschapsnaam;
nsDatabaseHaken::MatchMetFamilie g_matchMetFamilie;
nsDatabaseHaken::MatchPersoon g_matchPersoon;
nsDatabaseHaken::MatchPositie g_matchPositie;
nsDatabaseHaken::VerwijderUitGeschiedenis g_verwijderUitGeschiedenis;
nsDatabaseHaken::Groepselectie g_groepselectie;
nsDatabaseHaken::VergelijkTekst g_vergelijkTekst;
nsDatabaseHaken::StopGroepsleden g_stopGroepsleden;
} // namespace

// What the function captured stays alive here until the next install or the end of the program.
void nsDatabaseHaken::zetVerwantschapsnaam(Verwantschapsnaam functie) {
    g_verwantschapsnaam = std::move(functie);
}

const nsDatabaseHaken::Verwantschapsnaam &nsDatabaseHaken::verwantschapsnaam() {
    return g_verwantschapsnaam;
}

// Replaces all three together; an argument left empty clears that function, and the earlier one
// does not stay.
void nsDatabaseHaken::zetMatchWachtrij(MatchMetFamilie metFamilie, MatchPersoon persoon, MatchPositie positie) {
    g_matchMetFamilie = std::move(metFamilie);
    g_matchPersoon = std::move(persoon);
    g_matchPositie = std::move(positie);
}

const nsDatabaseHaken::MatchMetFamilie &nsDatabaseHaken::plaatsInMatchWachtrijMetFamilie() {
    return g_matchMetFamilie;
}

const nsDatabaseHaken::MatchPersoon &nsDatabaseHaken::plaatsInMatchWachtrij() {
    return g_matchPersoon;
}

const nsDatabaseHaken::MatchPositie &nsDatabaseHaken::positieInMatchWachtrij() {
    return g_matchPositie;
}

void nsDatabaseHaken::zetVerwijderUitGeschiedenis(VerwijderUitGeschiedenis functie) {
    g_verwijderUitGeschiedenis = std::move(functie);
}

const nsDatabaseHaken::VerwijderUitGeschiedenis &nsDatabaseHaken::verwijderUitGeschiedenis() {
    return g_verwijderUitGeschiedenis;
}

void nsDatabaseHaken::zetGroepselectie(Groepselectie functie) {
    g_groepselectie = std::move(functie);
}

// Refers to the global itself, so a reference kept by a caller sees a later install.
const nsDatabaseHaken::Groepselectie &nsDatabaseHaken::groepselectie() {
    return g_groepselectie;
}

void nsDatabaseHaken::zetVergelijkTekst(VergelijkTekst functie) {
    g_vergelijkTekst = std::move(functie);
}

const nsDatabaseHaken::VergelijkTekst &nsDatabaseHaken::vergelijkTekst() {
    return g_vergelijkTekst;
}

// Passing an empty function takes the service away again.
void nsDatabaseHaken::zetStopGroepsleden(StopGroepsleden functie) {
    g_stopGroepsleden = std::move(functie);
}

const nsDatabaseHaken::StopGroepsleden &nsDatabaseHaken::stopGroepsleden() {
    return g_stopGroepsleden;
}
