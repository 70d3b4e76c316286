// What the category evaluators share: a text by its id and the text test with the rule's options.
#pragma once

#include "selection/ClsSelectie.h"

#include "storage/ClsBestandMetTekstrecords.h"

namespace nsSelectieTekst {
// Id 0 is no text; an id the table lacks gives the empty text as well.
inline QString tekstVan(const ClsBestandMetTekstrecords &tabel, quint32 id) {
    return id == 0 ? QString() : tabel.geefTekst(id);
}

// The text test with the rule's criterion, operator and options case-sensitive and whole words.
inline bool tekstToets(const QString &waarde, const ClsConditieRegel &regel) {
    return ClsSelectie::vergelijkTekst(waarde, regel.tekstwaarde(), regel.operatorCode, (regel.opties & 1) != 0,
                                       (regel.opties & 2) != 0);
}

// A postal code is always tested without regard to case and on whole words.
inline bool postcodeToets(const QString &waarde, const ClsConditieRegel &regel) {
    return ClsSelectie::vergelijkTekst(waarde, regel.tekstwaarde(), regel.operatorCode, false, true);
}

inline bool isGezamenlijk(const ClsConditieRegel &regel) {
    return (regel.opties & 4) != 0;
}
} // namespace nsSelectieTekst
