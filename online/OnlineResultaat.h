// What the user sees of a person's stored match results: the hint text, the matches page and
// throwing every stored match away. The tree is the first argument of each.
#pragma once

#include "storage/ClsMyHeritageMatchRecord.h"

#include <QString>

class ClsDatabase;

// The person's result as a hint: the error sentence alone after a failed request; otherwise the
// header (with `metKop`), then for a person with matches the "Nieuw" and "Aanvulling" sections of
// its value-adds, record matches before smart matches, lines joined by "\r\n".
QString maakOnlineZoekresultaatTekst(ClsDatabase &db, quint32 persoonId, bool metKop);

// The address of the person's matches page: the stored URL prefix, the request id and the query of
// the current preferences; empty for a record without request id.
QString maakMatchesUrl(ClsDatabase &db, const ClsMyHeritageMatchRecord &match);

// The match statuses the preferences ask for, "pending", "confirmed", "rejected" in this order,
// joined by ","; empty when none is chosen.
QString gekozenMatchStatussen();

// Whether an address may be handed to the browser: https with a host, or http on a loopback host.
// The address is built from what a reply of the service stored, so nothing else is opened.
bool isOpenbaarMatchesAdres(const QString &adres);

// Remembers the person (its need for a new request is checked when the program is next activated)
// and opens its matches page through the checked opener, when the address is one that may open.
void toonMatchesInBrowser(ClsDatabase &db, const ClsMyHeritageMatchRecord &match);

// "Drop matches": switches matching off (state offline, UseMyHeritage off and saved at once),
// clears every person's match fields (the wait flag stays), empties the queue and makes the five
// match files anew and empty, marked changed so that closing offers to save the tree.
void verwijderAlleMatches(ClsDatabase &db);
