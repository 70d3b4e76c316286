// Completing a typed text from a text table: the proposal and where the selection goes.
#pragma once

#include <QString>
#include <optional>

class ClsBestandMetTekstrecords;

namespace nsAanvulling {
struct Resultaat {
    QString tekst;     // the field's new text
    qsizetype cursor;  // the caret; everything from here to the end of the text is selected
};

// With the caret (or a selection) reaching the end of the text: the first stored text not before
// the whole text, when it begins with that text ignoring case. A case-sensitive table keeps the
// letters before the caret as typed; any other gives the text as stored. Nothing otherwise.
std::optional<Resultaat> vulAan(const ClsBestandMetTekstrecords &tabel, const QString &tekst,
                                qsizetype cursor, qsizetype selectielengte);
} // namespace nsAanvulling
