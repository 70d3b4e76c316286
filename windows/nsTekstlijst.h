// The text list of the maintenance window: its cells and the searches in it.
#pragma once

#include <QString>
#include <QtGlobal>


class ClsBestandMetTekstrecords;

namespace nsTekstlijst {
// The cell of a text: "<FONT>" + the text as HTML + "</FONT>"; with a search text, every
// occurrence of it (letter case ignored) becomes "<b>" + the search text as typed + "</b>". The
// search runs on the plain text and the pieces are encoded, so markup cannot get in and an "&"
// in the text is never found as "amp".
QString cel(const QString &tekst, const QString &zoek = {});
// The position in text order of the first text that does not sort before the typed one (0 for
// an empty table).
quint32 positieVanGetypt(const ClsBestandMetTekstrecords &tabel, const QString &getypt);
// The first position from `start` on whose text contains the search text with a to z folded to
// capitals (the search text passes the 8-bit code page first), wrapping to the positions before
// `start`; -1 when none does.
qint32 zoekDeeltekst(const ClsBestandMetTekstrecords &tabel, const QString &zoek, quint32 start);
} // namespace nsTekstlijst
