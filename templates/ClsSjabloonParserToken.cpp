// The token executor's frame: the cancel test, the dispatch and the shared paths.
#include "templates/ClsSjabloonParser.h"

#include "templates/ClsRapportOpdracht.h"
#include "templates/nsSjabloonParserHelper.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

#include <initializer_list>

namespace nsSjabloonTrefwoordFamilies {

// The dispatch table from token id to handler, built once on the first call and shared read-only
// by later calls. The registration calls run in the order written, and an id assigned twice keeps
// the last handler. That is why the shared paths go first: a keyword family that assigns the same
// id afterwards takes it over.
const Tabel &tabel() {
    static const Tabel gevuld = [] {
        // Value-initialised, so an id that no registration touches stays null. verwerkToken relies
        // on this to fall back to nietGeimplementeerd.
        Tabel t{};
        registreerGedeeldePaden(t);
        // Template dialogs (after the shared paths, whose parameter-keyword rule they reuse).
        registreerDialogen(t);
        registreerBesturing(t);
        registreerPersoonEnNaam(t);
        registreerUitvoerbestanden(t);
        registreerVariabelen(t);
        registreerProgramma(t);
        registreerLevensloop(t);
        registreerFeiten(t);
        registreerDatumEnTijd(t);
        registreerVoorkeuren(t);
        registreerPrivacyEnMatches(t);
        registreerSetDefinities(t);
        registreerSetDoorlopen(t);
        // Relatives and the whole tree.
        registreerRelaties(t);
        registreerVerwanten(t);
        registreerSetVullingen(t);
        registreerNummering(t);
        // Report files, media and notes.
        registreerUitvoerpaden(t);
        registreerMateriaal(t);
        registreerZelftest(t);
        return t;
    }();
    return gevuld;
}

// Serves both as a registered handler and as the fallback of verwerkToken for ids that have none.
// It returns 0 and leaves the result text as it was.
qint32 nietGeimplementeerd(ClsTokenAanroep &a) {
    a.parser.meld(a.parser.tokenNaam(a.tokenId) + QStringLiteral(" is niet geïmplementeerd."), 3, a.sjabloon,
                  a.context, -1);
    return 0;
}

namespace {
// For keywords that only mean something as a parameter of another one: _SETDUPL, for instance, is
// accepted in second place by _SETDEF, but gives this message when it is executed as a token
// itself.
qint32 nietZelfstandig(ClsTokenAanroep &a) {
    a.parser.meld(a.parser.tokenNaam(a.tokenId) + QStringLiteral(" kan niet zelfstandig gebruikt worden."), 3,
                  a.sjabloon, a.context, -1);
    return 0;
}
// Accepts the keyword silently, where the two handlers above report it.
qint32 geenActie(ClsTokenAanroep &) {
    return 0;
}
qint32 voorwaardelijk(ClsTokenAanroep &) {
    return -1; // the block loop runs the conditional blocks
}
qint32 functieAanroep(ClsTokenAanroep &a) {
    a.resultaat.escape = false; // the block loop has run the function and placed its text
    return 0;
}

// Ids that no keyword carries.
constexpr qint32 kZonderTrefwoord[] = {25, 26, 94, 214, 404, 405, 501, 517, 527, 559, 561, 596, 599, 603};

// The id of a keyword by its exact name; 0 when the table has none.
qint32 idVan(const char16_t *naam) {
    // zoek gives a position in the token table, not an id, and a negative value when the name is
    // absent. 0 can stand for "none" because verwerkToken only looks up ids from 1.
    const qint32 index = sjabloonTokens().zoek(QStringView(naam));
    return index < 0 ? 0 : sjabloonTokens().geef(index).id;
}

// A name missing from the token table is skipped without a message. A misspelled name therefore
// shows only at run time, when its keyword ends up in nietGeimplementeerd.
void zet(Tabel &t, std::initializer_list<const char16_t *> namen, SjabloonBehandelaar b) {
    for (const char16_t *naam : namen)
        if (const qint32 id = idVan(naam); id > 0)
            t[size_t(id)] = b;
}
} // namespace

void registreerGedeeldePaden(Tabel &t) {
    // Set by number, since zet works through names and these ids have none to look up.
    for (qint32 id : kZonderTrefwoord)
        t[size_t(id)] = nietGeimplementeerd;
    zet(t,
        {u"_WITNEND", u"_RECOEND", u"_CHILEND", u"_MOTHEND", u"_RELAEND", u"_FATHEND", u"_BIRWEND", u"_BAPWEND",
         u"_DERWEND", u"_BURWEND", u"_RERWEND", u"_MARWEND", u"_FACTEND", u"_PHOTEND", u"_FUNCEND", u"_LOOPEND",
         u"_BRK", u"_SETEND", u"_DIALEDIT", u"_SWAPEND", u"&]", u":]", u"?]", u"_DESCGENE", u"_DESCBRAN", u"_SORTORDE",
         u"_SORTCASE", u"_SORTNOCA", u"_SORTNUM", u"_SORTDATE", u"_SORTTIME", u"_ANNOEND", u"_SJABEND", u"_WRITEND",
         u"_MATEND", u"_DIALCOLOR", u"_BIRR", u"_BIRT", u"_DEAR", u"_PHOTEVNT", u"_TESTEND"},
        nietGeimplementeerd);
    zet(t,
        {u"_DESC", u"_ASCE", u"_FAMI", u"_PERS", u"_FAMIFILE", u"_FAMITREE", u"_QUOT", u"_UPPE", u"_ABBR", u"_SUBS",
         u"_ROMA", u"_LOWE", u"_SPAC", u"_FILL", u"_PATH", u"_SETDUPL", u"_DIALRADIO", u"_DIALCHECK", u"_DIALNEDI",
         u"_ASCECHIL", u"_ASCEFATH", u"_ASCEMOTH", u"_DESCSUBN", u"_DESCORDE", u"_DESCROMA", u"_GROUP", u"_GROUPNAMES",
         u"_PHOTNOPUB", u"_MATNOPUB", u"_DIALMEMO", u"_DIALIMG", u"_DIALMULTEDIT", u"_DISP", u"_POS", u"_LEN"},
        nietZelfstandig);
    zet(t,
        {u"_RECO", u"_LIST", u"_LISTEND", u"_SORT", u"_PERSBEGI", u"_PERSEND", u"_FACTDES2", u"_FACTDES3",
         u"_FACTDES4", u"_HIDENOTE", u"_METAINFO", u"_METAEND", u"_METAHOST", u"_METAHOSTID", u"_METAHOSTPW",
         u"_SJABBEGI", u"_SJABINC", u"_SJABFOR", u"_SJABEFOR", u"_ON", u"_OFF", u"_CHILSORT", u"_RELASORT", u"_GROU",
         u"_PHOTPRIV", u"_ALLWAMOU"},
        geenActie);
    t[ClsSjabloonParser::kBegi] = t[ClsSjabloonParser::kElse] = t[ClsSjabloonParser::kEnd] = voorwaardelijk;
    // kFunctieId is also the highest id that verwerkToken looks up, so the table needs room for
    // that index itself.
    t[ClsSjabloonTokens::kFunctieId] = functieAanroep;
}

} // namespace nsSjabloonTrefwoordFamilies

qint32 ClsSjabloonParser::verwerkToken(ClsSjabloonBestandenRegelnummer &sjabloon,
                                       ClsSjabloonBestandenRegelnummer &uitvoer, ClsTokenResultaat &resultaat,
                                       qint32 index, qint32 tokenId, ClsSjabloonPersoonData *persoon,
                                       ClsSjabloonBlokContext &context, qint32 diepte) {
    // Tested before each token, so a cancelled run starts no further handler and leaves the result
    // as it stands. The conditional keywords return the same -1.
    if (verzoek->afgebroken.load())
        return -1;
    ClsTokenAanroep aanroep{*this, sjabloon, uitvoer, resultaat, index, tokenId, persoon, context, diepte};
    const auto &tabel = nsSjabloonTrefwoordFamilies::tabel();
    // The range test comes before the indexing: id 0, a negative id or one above kFunctieId gives
    // a null handler instead of a read outside the table.
    const SjabloonBehandelaar behandelaar =
        tokenId >= 1 && tokenId <= ClsSjabloonTokens::kFunctieId ? tabel[size_t(tokenId)] : nullptr;
    const qint32 code = behandelaar ? behandelaar(aanroep) : nsSjabloonTrefwoordFamilies::nietGeimplementeerd(aanroep);
    // Applied after whichever handler ran, the fallback included, and whatever code it returned.
    // Handlers therefore need not make links for HTML themselves.
    nsSjabloonParserHelper::maakLinksVoorHtml(tokenId, resultaat.tekst, uitvoerFormaat);
    return code;
}
