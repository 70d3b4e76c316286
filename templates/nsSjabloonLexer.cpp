// The template lexer.
#include "templates/nsSjabloonLexer.h"

#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonBlokContext.h"

#include <algorithm>

namespace nsSjabloonLexer {

bool isIdentifierTeken(char16_t c) {
    if (c == u'_')
        return true;
    if (c < 0x80) // the classification's answer for ASCII, without the call
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    const int laag = c & 0xFF;
    // The Latin-1 letters from "À" to "þ" count whatever the classification says.
    if (laag >= 192 && laag <= 254)
        return true;
    return QChar(c).isLetterOrNumber();
}

bool zoekLokaleNaam(const QList<ClsSjabloonParameter> &namen, QStringView naam, QString &waarde) {
    for (const ClsSjabloonParameter &p : namen) {
        if (p.parameterNaam != naam)
            continue;
        if (p.parameterSoort == ClsSjabloonParameter::kSoortGetal)
            waarde = QString::number(p.getal);
        else if (p.parameterSoort == ClsSjabloonParameter::kSoortTekst)
            waarde = p.tekstWaarde;
        else
            waarde.clear();
        return true;
    }
    return false;
}

void slaBlokcommentaarOver(ClsSjabloonBestandenRegelnummer &bron) {
    bron.leesTeken(); // the "#" of the opener
    int diepte = 0;
    for (;;) {
        const char16_t c = bron.leesTeken();
        if (c == 0)
            return;
        if (c == u'[' && bron.kijkTeken() == u'#') {
            bron.leesTeken();
            ++diepte;
        } else if (c == u'#' && bron.kijkTeken() == u']') {
            bron.leesTeken();
            if (diepte == 0)
                return;
            --diepte;
        }
    }
}

bool slaCommentaarOver(ClsSjabloonBestandenRegelnummer &bron, char16_t c) {
    if (c == u'[' && bron.kijkTeken() == u'#') {
        slaBlokcommentaarOver(bron);
        return true;
    }
    if (c != u':' || bron.kijkTeken() != u'.')
        return false;
    bron.leesTeken();
    char16_t d;
    do {
        d = bron.leesTeken();
        if (d == 0)
            return true;
    } while (d != u'\n');
    do
        d = bron.leesTeken();
    while (d == u' ' || d == u'\t');
    bron.zetTekenTerug();
    return true;
}

namespace {
bool isBeginHaak(char16_t c) {
    return c == u'&' || c == u':' || c == u'?' || c == u'[';
}
bool isOperator(char16_t c) {
    return c == u'!' || c == u'<' || c == u'=' || c == u'>';
}
} // namespace

qint32 leesToken(ClsSjabloonTokens &tokens, ClsSjabloonBestandenRegelnummer &bron,
                 ClsSjabloonBestandenRegelnummer &uitvoer, qint32 &index, const ClsSjabloonBlokContext &context,
                 bool kopieer, bool expressie) {
    if (tokens.terugIndex != -1) {
        index = tokens.laatsteIndex = tokens.terugIndex;
        tokens.terugIndex = -1;
        return tokens.geef(index).id;
    }
    index = 0;
    for (;;) {
        const char16_t c = kopieer ? bron.kopieerWitruimte(uitvoer) : bron.leesTeken();
        if (c == 0)
            break;
        if (slaCommentaarOver(bron, c))
            continue;
        if (isIdentifierTeken(c)) {
            // The word as a view on the source: most words are looked up and no more.
            const quint32 begin = bron.positie - 1;
            for (char16_t d = bron.leesTeken(); d != 0 && isIdentifierTeken(d); d = bron.leesTeken()) {
            }
            bron.zetTekenTerug();
            const quint32 einde = std::min(bron.positie, bron.lengte());
            const QStringView naam = QStringView(bron.inhoud()).mid(begin, einde - begin);
            const qint32 gevonden = tokens.zoek(naam);
            if (gevonden >= 0) {
                index = gevonden;
                break;
            }
            QString waarde;
            if (zoekLokaleNaam(context.lokaleNamen, naam, waarde)) {
                uitvoer.schrijf(waarde);
                if (kopieer)
                    continue;
                break;
            }
            if (kopieer) {
                uitvoer.schrijfTekens(naam.utf16(), quint32(naam.size()));
                continue;
            }
            for (qsizetype i = 0; i < naam.size(); ++i)
                bron.zetTekenTerug();
            break;
        }
        if (isBeginHaak(c)) {
            const char16_t d = bron.leesTeken();
            const char16_t paar[3] = {c, d, 0};
            const qint32 gevonden = d ? tokens.zoek(QStringView(paar, 2)) : -1;
            if (gevonden >= 0) {
                index = gevonden;
                break;
            }
            bron.zetTekenTerug();
            if (kopieer) {
                uitvoer.schrijfTekens(&c, 1);
                continue;
            }
            bron.zetTekenTerug();
            break;
        }
        if (expressie && isOperator(c)) {
            const char16_t d = bron.leesTeken();
            QString op{QChar(c)};
            if (d == u'=')
                op.append(u'=');
            else
                bron.zetTekenTerug();
            uitvoer.schrijf(QStringLiteral("[&") + op + QStringLiteral("&]"));
            if (kopieer)
                continue;
            break;
        }
        if (kopieer) {
            uitvoer.schrijfTekens(&c, 1);
            continue;
        }
        bron.zetTekenTerug();
        break;
    }
    tokens.laatsteIndex = index;
    return tokens.geef(index).id;
}

qint32 leesVolgendToken(ClsSjabloonTokens &tokens, ClsSjabloonBestandenRegelnummer &bron,
                        ClsSjabloonBestandenRegelnummer &uitvoer, qint32 &index) {
    static const ClsSjabloonBlokContext leeg;
    return leesToken(tokens, bron, uitvoer, index, leeg, false, false);
}

qint32 laatsteTokenId(const ClsSjabloonTokens &tokens) {
    return tokens.geef(tokens.laatsteIndex).id;
}

} // namespace nsSjabloonLexer
