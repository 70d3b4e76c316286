// Conditional blocks: value?_BEGI then-part [_ELSE else-part] _END.
#include "templates/ClsSjabloonParser.h"

#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/nsSjabloonLexer.h"

// Runs one conditional block, writing at most one of its two parts to uitvoer. A non-zero waar
// sends the first part through verwerkBlok and skips an _ELSE part with zoekBlokEinde; zero does
// the reverse. So v?_BEGI x _ELSE y _END writes x for 1 and y for 0.
void ClsSjabloonParser::voerVoorwaardelijkBlokUit(ClsSjabloonBestandenRegelnummer &sjabloon,
                                                  ClsSjabloonBestandenRegelnummer &uitvoer,
                                                  ClsSjabloonPersoonData *persoon, qint32 waar,
                                                  ClsSjabloonBlokContext &context) {
    ClsSjabloonBestandenRegelnummer &kladblok = weggooi();
    sjabloon.slaWitruimteOver();
    sjabloon.zetTekenTerug();
    qint32 index = 0;
    const qint32 id = nsSjabloonLexer::leesVolgendToken(tokens, sjabloon, kladblok, index);
    if (id != kBegi)
        meld(QStringLiteral("_BEGI verwacht"), 1, sjabloon, context, -1);
    meldPositie(sjabloon, context, tokens.geef(index).naam);
    sjabloon.slaLegeRestVanRegelOver();
    if (waar) {
        verwerkBlok(sjabloon, uitvoer, persoon, context, false);
        // The last token read tells whether the part stopped at _END or _ELSE, so nothing may read
        // a token between verwerkBlok and this line.
        const qint32 einde = nsSjabloonLexer::laatsteTokenId(tokens);
        if (einde == kEnd)
            return;
        if (einde == kElse) {
            if (zoekBlokEinde(sjabloon, kladblok, context) != kEnd)
                meld(QStringLiteral("_END verwacht"), 1, sjabloon, context, -1);
            sjabloon.slaLegeRestVanRegelOver();
            return;
        }
        meld(QStringLiteral("_END verwacht"), 1, sjabloon, context, -1);
        return;
    }
    // The skipped part is read with kladblok, not uitvoer. If it ends at _END there is no _ELSE
    // part and the block writes nothing.
    const qint32 einde = zoekBlokEinde(sjabloon, kladblok, context);
    if (einde == kEnd) {
        sjabloon.slaLegeRestVanRegelOver();
        return;
    }
    if (einde == kElse) {
        sjabloon.slaLegeRestVanRegelOver();
        verwerkBlok(sjabloon, uitvoer, persoon, context, false);
        if (nsSjabloonLexer::laatsteTokenId(tokens) != kEnd)
            meld(QStringLiteral("_END verwacht"), 1, sjabloon, context, -1);
        return;
    }
    meld(QStringLiteral("_ELSE of _END verwacht"), 1, sjabloon, context, -1);
}
