// A script of the view's own, in a world of its own that no page script reaches (it runs where
// the pages run none as well): it keeps Enter and Space to what the user chose, and tells the view
// which link the user's click landed on and when a page's document has come.
#pragma once

#include <QString>
#include <QWebEngineScript>

namespace nsGebruikersinvoer {
// In every frame, from the document's creation:
// - Enter and Space act only on the element the user's own Tab, or a press on that element
//   itself, focused since the page loaded; on an element the page focused (autofocus, a label's
//   field, the target of an in-page link, a script) they do nothing;
// - after each release of the left button: the link (resolved) that both the press and the
//   release landed on, when it is drawn visibly (not transparent, not hidden), else nothing;
// - in the top frame: the address of the document, once it exists.
// Messages go out on the console, beginning with `sleutel`, which no page knows.
QWebEngineScript script(const QString &sleutel);

enum class eSoort { Geen, Klik, Document };
struct Melding {
    eSoort soort = eSoort::Geen;
    QString adres; // the link clicked (empty: none), or the document's address
};
// What a console message of the script says; Geen for any other message.
Melding lees(const QString &sleutel, const QString &tekst);
// A new key for a view's script.
QString nieuweSleutel();
} // namespace nsGebruikersinvoer
