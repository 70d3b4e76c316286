// The tree's match request queue: which persons are due for a request, and why.
#pragma once

#include "database/ClsMatchAanvraag.h"

#include <QByteArray>
#include <QString>

class ClsDatabase;

namespace nsMatchWachtrij {
// Whether the preferences, the tree and the matching state allow queueing at all.
bool magWachtrijVullen(const ClsDatabase &db);
// Queues the person, its biological parents, every partner, its biological children and the
// siblings through a biological link to one of its parents, all under one collection number.
void plaatsMetFamilie(ClsDatabase &db, quint32 persoon, eMatchAanleiding aanleiding, bool forceren);
// Queues one person when a request is due: true when an entry was added.
bool plaats(ClsDatabase &db, quint32 persoon, eMatchAanleiding aanleiding, eMatchRelatie relatie, bool forceren);
// Fills the entry (its person, relation and started flag set) and says whether a request is due;
// a person without a stored match gets a placeholder at once, so that its next check finds one.
bool isAanvraagNodig(ClsDatabase &db, ClsMatchAanvraag &aanvraag, eMatchAanleiding aanleiding, bool forceren);
// The 1-based position of the person's first entry, 0 when not queued.
qint32 positie(const ClsDatabase &db, quint32 persoon);
// The MD5 of the request's Windows-1252 bytes, 32 lower-case hexadecimal digits. A character the
// code page lacks counts as "?", as it does in the text that is sent.
QString aanvraagSleutel(const QString &aanvraag);
} // namespace nsMatchWachtrij
