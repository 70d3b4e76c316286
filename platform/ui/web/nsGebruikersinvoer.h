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
// - at each release of the left button, and at Enter or Space on the element the user chose: what
//   that action opens (resolved), when the press and the release both landed on it: a link's
//   address, or where a form's send button (or Enter in its field) sends it; else nothing;
// - no element keeps a key of its own (accesskey);
// - in the top frame: the address of the document, once it exists.
// Messages go out on the console, beginning with `sleutel`, which no page knows.
QWebEngineScript script(const QString &sleutel);
// The same script's source: a renderer that the browser starts anew (after one ended) does not
// always run the view's scripts at a document's creation, so the view runs it again when a load
// ends; a second run in one document does nothing.
QString bron(const QString &sleutel);

enum class eSoort { Geen, Actie, Document };
struct Melding {
    eSoort soort = eSoort::Geen;
    QString adres; // what the user's action opens (empty: nothing), or the document's address
};
// What a console message of the script says; Geen for any other message.
Melding lees(const QString &sleutel, const QString &tekst);
// A new key for a view's script.
QString nieuweSleutel();
} // namespace nsGebruikersinvoer
