// What the online matching fills for the layers below it.
#pragma once

namespace nsOnlineStart {
// Installs nsGenealogieHaken::onlineZoekresultaatTekst (the hint text without header),
// nsGenealogieHaken::toonMatchesInBrowser (the person's stored match for provider 1),
// nsOnlineStatus::wachtrijGevuld, the match request queue (nsDatabaseHaken::zetMatchWachtrij) and
// nsProgrammaSettings::isMatchingUitgeschakeld (state 3); each
// answers from the program's open tree, and as without results while none is open.
void installeer();
// Empties them again (tests, and the end of the program).
void verwijder();
} // namespace nsOnlineStart
