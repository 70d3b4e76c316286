// The table through which the token executor finds each keyword's implementation. Every keyword
// family registers its handlers in one function; the table calls them all once.
#pragma once

#include "templates/ClsSjabloonParser.h"
#include "templates/tokens/SjabloonTrefwoorden.h"

#include <array>

namespace nsSjabloonTrefwoordFamilies {
using Tabel = std::array<SjabloonBehandelaar, ClsSjabloonTokens::kFunctieId + 1>;

// The filled table; a slot left null takes the not-implemented path.
const Tabel &tabel();

// The families, each in the file of its keywords. Each names its keywords (trefwoordId) rather
// than repeating their ids.
void registreerGedeeldePaden(Tabel &t);
// Template dialogs.
void registreerDialogen(Tabel &t);
void registreerBesturing(Tabel &t);
void registreerPersoonEnNaam(Tabel &t);
void registreerUitvoerbestanden(Tabel &t);
void registreerVariabelen(Tabel &t);
void registreerProgramma(Tabel &t);
void registreerLevensloop(Tabel &t);
void registreerFeiten(Tabel &t);
void registreerDatumEnTijd(Tabel &t);
void registreerVoorkeuren(Tabel &t);
void registreerPrivacyEnMatches(Tabel &t);
void registreerSetDefinities(Tabel &t);
void registreerSetDoorlopen(Tabel &t);
// Relatives and the whole tree.
void registreerRelaties(Tabel &t);
void registreerVerwanten(Tabel &t);
void registreerSetVullingen(Tabel &t);
void registreerNummering(Tabel &t);
// Report files, media and notes.
void registreerUitvoerpaden(Tabel &t);
void registreerMateriaal(Tabel &t);
// The self-test of templates.
void registreerZelftest(Tabel &t);

// The warning of a keyword without implementation; returns 0.
qint32 nietGeimplementeerd(ClsTokenAanroep &a);
} // namespace nsSjabloonTrefwoordFamilies
