// The web address of a free text that a caret or the mouse is on, and the form in which it opens.
#pragma once

#include <QString>

namespace nsWebadresInTekst {
// Where the position counts as inside an address: the caret rule (a click: the caret from before
// the first up to before the last character) or the mouse rule (the character under the pointer).
enum class eRegel { Caret, Muis };
// The address found by nsStringTool::zoekLinks that holds the 0-based position; of overlapping
// occurrences the last one that ends furthest wins. Line breaks count as blanks. Empty: none.
QString adresBij(const QString &tekst, qint32 positie, eRegel regel);
// The address as it is handed to the browser: "http://" in front unless it starts with "http",
// then percent-encoded (blanks, non-ASCII), its structure left intact.
QString alsTeOpenen(const QString &adres);
} // namespace nsWebadresInTekst
