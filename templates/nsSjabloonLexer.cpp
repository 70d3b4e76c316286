// The template lexer.
#include "templates/nsSjabloonLexer.h"

#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonBlokContext.h"

#include <algorithm>
#include <vector>

// One copying read from a start place: where it ended, the keyword found, and what it wrote on the
// way as pieces of its own text, with the words a local name may stand for between them.
struct ClsSjabloonLexcache {
    struct Stuk {
        bool woord;    // a word of the source (begin, lengte there); otherwise a piece of tekst
        quint32 begin;
        quint32 lengte;
    };
    struct Lezing {
        quint32 eindPositie = 0;
        qint32 regelVerschil = 0;
        qint32 index = 0;
        qint32 id = 0;              // the keyword's id, so that a replay does not look it up
        bool zonderWoorden = true;  // no word between the pieces: tekst goes out whole
        QString tekst;
        std::vector<Stuk> stukken;
    };
    const ClsSjabloonBestandenRegelnummer *bron = nullptr;
    const QChar *data = nullptr;
    qsizetype lengte = 0;
    qint32 woorden = 0; // the dictionary's size when the reads were remembered
    std::vector<Lezing> lezingen; // one place apart: a replay reads one entry, not a block map first
    std::vector<qint32> plaatsen; // per start place times two, plus expression mode: its read, or -1
    // Reads without copying and without local names write nothing: where each ended, and its keyword.
    struct KaleLezing {
        quint32 eindPositie;
        qint32 regelVerschil;
        qint32 index;
        qint32 id;
    };
    std::vector<KaleLezing> kaleLezingen;
    std::vector<qint32> kalePlaatsen; // per start place: its read, or -1
};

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

// Marks, while a read is being remembered, where a word that is no keyword stood in what was written.
struct Opname {
    ClsSjabloonLexcache::Lezing &lezing;
    quint32 geschreven = 0; // the units of tekst already covered by pieces
    void stukTot(quint32 einde) {
        if (einde > geschreven)
            lezing.stukken.push_back({false, geschreven, einde - geschreven});
        geschreven = einde;
    }
};

// The read itself, unit by unit. With an opname the output is the read's own text and each word
// that is no keyword is noted as a piece instead of being looked up.
qint32 leesRauw(ClsSjabloonTokens &tokens, ClsSjabloonBestandenRegelnummer &bron,
                ClsSjabloonBestandenRegelnummer &uitvoer, qint32 &index, const ClsSjabloonBlokContext &context,
                bool kopieer, bool expressie, Opname *opname) {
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
            if (opname) {
                opname->stukTot(quint32(opname->lezing.tekst.size()));
                opname->lezing.stukken.push_back({true, begin, quint32(naam.size())});
                continue;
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

// The remembered reads start anew for another text or dictionary.
void vernieuw(ClsSjabloonLexcache &cache, const ClsSjabloonTokens &tokens, const ClsSjabloonBestandenRegelnummer &bron) {
    cache.lezingen.clear();
    cache.plaatsen.assign(size_t(bron.lengte()) * 2, -1);
    cache.kaleLezingen.clear();
    cache.kalePlaatsen.assign(size_t(bron.lengte()), -1);
    cache.data = bron.inhoud().constData();
    cache.lengte = bron.inhoud().size();
    cache.woorden = tokens.aantal();
}

// Inline: asked before every token that is read.
[[gnu::always_inline]] inline ClsSjabloonLexcache *geldigeCache(ClsSjabloonTokens &tokens,
                                                                const ClsSjabloonBestandenRegelnummer &bron,
                                                                const ClsSjabloonBestandenRegelnummer &uitvoer) {
    ClsSjabloonLexcache *cache = tokens.lexcache.get();
    // The log channel hands every write on as it comes; it keeps the reads unit by unit.
    if (!cache || cache->bron != &bron || uitvoer.modus == ClsSjabloonBestandenRegelnummer::kLog ||
        bron.positie >= bron.lengte())
        return nullptr;
    if (cache->data != bron.inhoud().constData() || cache->lengte != bron.inhoud().size() ||
        cache->woorden != tokens.aantal())
        vernieuw(*cache, tokens, bron);
    return cache;
}

// A copying read through the cache: remembered on first reading, replayed afterwards.
qint32 leesOnthouden(ClsSjabloonLexcache &cache, ClsSjabloonTokens &tokens, ClsSjabloonBestandenRegelnummer &bron,
                     ClsSjabloonBestandenRegelnummer &uitvoer, qint32 &index, const ClsSjabloonBlokContext &context,
                     bool expressie) {
    qint32 &plaats = cache.plaatsen[size_t(bron.positie) * 2 + (expressie ? 1 : 0)];
    const bool nieuw = plaats < 0;
    if (nieuw) {
        plaats = qint32(cache.lezingen.size());
        cache.lezingen.emplace_back();
    }
    ClsSjabloonLexcache::Lezing &lezing = cache.lezingen[size_t(plaats)];
    if (nieuw) {
        const quint32 positie = bron.positie;
        const int regel = bron.regel;
        ClsSjabloonBestandenRegelnummer tekst(nullptr, &lezing.tekst, ClsSjabloonBestandenRegelnummer::kString);
        tekst.openBestand(0);
        Opname opname{lezing};
        lezing.index = 0;
        leesRauw(tokens, bron, tekst, lezing.index, context, true, expressie, &opname);
        opname.stukTot(quint32(lezing.tekst.size()));
        lezing.tekst.squeeze();
        lezing.id = tokens.geef(lezing.index).id;
        lezing.zonderWoorden = std::none_of(lezing.stukken.begin(), lezing.stukken.end(),
                                            [](const ClsSjabloonLexcache::Stuk &s) { return s.woord; });
        if (lezing.zonderWoorden)
            lezing.stukken = {}; // the pieces then only cut tekst up: it is written at once
        lezing.eindPositie = bron.positie;
        lezing.regelVerschil = bron.regel - regel;
        bron.positie = positie;
        bron.regel = regel;
    }
    const char16_t *tekst = reinterpret_cast<const char16_t *>(lezing.tekst.constData());
    const char16_t *bronTekst = reinterpret_cast<const char16_t *>(bron.inhoud().constData());
    const bool weg = uitvoer.toestand == ClsSjabloonBestandenRegelnummer::kWeggooien;
    if (lezing.zonderWoorden && !weg)
        uitvoer.schrijfTekens(tekst, quint32(lezing.tekst.size()));
    for (const ClsSjabloonLexcache::Stuk &stuk : lezing.stukken) {
        if (weg)
            break;
        if (!stuk.woord) {
            uitvoer.schrijfTekens(tekst + stuk.begin, stuk.lengte);
            continue;
        }
        const QStringView naam(bronTekst + stuk.begin, qsizetype(stuk.lengte));
        QString waarde;
        if (zoekLokaleNaam(context.lokaleNamen, naam, waarde))
            uitvoer.schrijf(waarde);
        else
            uitvoer.schrijfTekens(bronTekst + stuk.begin, stuk.lengte);
    }
    bron.positie = lezing.eindPositie;
    bron.regel += lezing.regelVerschil;
    index = tokens.laatsteIndex = lezing.index;
    return lezing.id;
}
// A read of a keyword exactly here (no copying, no local names) through the cache.
qint32 leesKaal(ClsSjabloonLexcache &cache, ClsSjabloonTokens &tokens, ClsSjabloonBestandenRegelnummer &bron,
                ClsSjabloonBestandenRegelnummer &uitvoer, qint32 &index, const ClsSjabloonBlokContext &context) {
    qint32 &plaats = cache.kalePlaatsen[size_t(bron.positie)];
    if (plaats < 0) {
        const int regel = bron.regel;
        const qint32 id = leesRauw(tokens, bron, uitvoer, index, context, false, false, nullptr);
        plaats = qint32(cache.kaleLezingen.size());
        cache.kaleLezingen.push_back({bron.positie, bron.regel - regel, index, id});
        return id;
    }
    const ClsSjabloonLexcache::KaleLezing &lezing = cache.kaleLezingen[size_t(plaats)];
    bron.positie = lezing.eindPositie;
    bron.regel += lezing.regelVerschil;
    index = tokens.laatsteIndex = lezing.index;
    return lezing.id;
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
    if (kopieer)
        if (ClsSjabloonLexcache *cache = geldigeCache(tokens, bron, uitvoer))
            return leesOnthouden(*cache, tokens, bron, uitvoer, index, context, expressie);
    if (!kopieer && !expressie && context.lokaleNamen.isEmpty())
        if (ClsSjabloonLexcache *cache = geldigeCache(tokens, bron, uitvoer))
            return leesKaal(*cache, tokens, bron, uitvoer, index, context);
    return leesRauw(tokens, bron, uitvoer, index, context, kopieer, expressie, nullptr);
}

void onthoudLezingen(ClsSjabloonTokens &tokens, const ClsSjabloonBestandenRegelnummer *bron) {
    tokens.lexcache.reset();
    if (!bron)
        return;
    tokens.lexcache = std::make_shared<ClsSjabloonLexcache>();
    tokens.lexcache->bron = bron;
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
