// The value filters after a keyword's value, each introduced by ".", then escaping.
#include "templates/ClsSjabloonParser.h"

void ClsSjabloonParser::pasFiltersToe(ClsSjabloonBestandenRegelnummer &, ClsSjabloonBestandenRegelnummer &,
                                      ClsSjabloonBlokContext &, QString &tekst, bool escape, ClsSjabloonPersoonData *) {
    if (escape)
        zetOmNaarBestandsmodus(tekst, uitvoerFormaat);
}
