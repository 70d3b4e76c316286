// The checks of single keywords and their parameters in the pre-pass: counts, kinds and result
// types per position, the keyword sets, the keywords with rules of their own and the obsolete
// keywords. Only kinds, the first parameter's text and token ids are read; nothing is evaluated.
#include "templates/ClsSjabloonParser.h"

#include "templates/ClsRapportOpdracht.h"
#include "templates/nsSjabloonParameterregels.h"
#include "templates/nsSjabloonParserHelper.h"

#include <cstring>

using namespace nsSjabloonParameterregels;
using nsSjabloonParserHelper::parametersoortNaam;
using nsSjabloonParserHelper::rangtelwoord;
using nsSjabloonParserHelper::resultaatsoortNaam;
using nsSjabloonParserHelper::telwoord;

namespace {
using Parameters = QList<ClsSjabloonParameter>;

// Keyword ids that the checks compare with directly; the switch in controleerTrefwoord needs them
// as constants, so they can't be looked up by name. They must equal the ids in the token table:
// with a wrong number the keyword's own check is passed over without any message.
enum : qint32 {
    kPhotAmou = 22,
    kFill = 193,
    kSetDef = 195,
    kSetDupl = 200,
    kDialDef = 215,
    kMetaPath = 374,
    kPhotNoPub = 534,
    kMatNoPub = 542,
    kPhotBegi = 177,
    kMatBegi = 544,
};

bool isToken(const ClsSjabloonParameter &p) {
    return p.parameterSoort == ClsSjabloonParameter::kSoortToken;
}
bool isTekst(const ClsSjabloonParameter &p) {
    return p.parameterSoort == ClsSjabloonParameter::kSoortTekst;
}
bool isGetal(const ClsSjabloonParameter &p) {
    return p.parameterSoort == ClsSjabloonParameter::kSoortGetal;
}
// The kind is tested before the id, so a string or number never matches, whatever its tokenId
// holds.
bool isTokenId(const ClsSjabloonParameter &p, qint32 id) {
    return isToken(p) && p.tokenId == id;
}

// Whether a parameter of this kind may stand where the code is expected; kinds beyond keyword
// reference, string and number pass every code.
bool past(char code, qint32 soort) {
    // Kinds outside 0 to 2 are let through here, before the code is looked at.
    if (soort < 0 || soort > 2 || code == kElkeSoort)
        return true;
    // Each code character is an index into this list of accepted kinds. Code '3' selects "12", so
    // kinds 1 and 2 pass and kind 0 fails; code '5' selects "20", so only kind 1 fails. A code
    // outside '0' to '5' accepts none of the three.
    static const char *const soorten[] = {"0", "1", "2", "12", "10", "20"};
    return code >= '0' && code <= '5' && std::strchr(soorten[code - '0'], '0' + soort);
}

// The first parameter's text between quotes, when there is one.
QString q(const Parameters &parameters) {
    // The spaces around the quoted text are part of the result. Without parameters it is empty, so
    // callers can paste it into a message without testing the list first.
    return parameters.isEmpty() ? QString()
                                : QStringLiteral(" '") + parameters[0].tekstWaarde + QStringLiteral("' ");
}

// Keywords that _PHOTBEGI and _MATBEGI accept next to each other in any order, as long as no
// relation or fact keyword is in the list. The names are separated by spaces, the form in which
// bevat searches them.
constexpr std::u16string_view kFotoBasis = u"_BAPT _DEAT _PERS _BIRR _BIRT _DEAR _DISP";
constexpr std::u16string_view kFotoRelatie = u"_MARR _MARL _MARC _DIV";
constexpr std::u16string_view kFotoFeit =
    u"_FACT _OCCU _RELI _ADDR _TITL _PROM _PRED _EDUC _SOCF _ESTA _MENT _MISC";
// Wider and narrower than the lists above: _PHOTAMOU may mix base and relation keywords, but of
// the fact keywords it takes _FACT alone. _OCCU is valid in _PHOTBEGI and refused in _PHOTAMOU.
constexpr std::u16string_view kFotoAantal =
    u"_BAPT _DEAT _PERS _MARR _MARL _FACT _MARC _DIV _BIRR _BIRT _DEAR _DISP";
constexpr std::u16string_view kDialoogvelden = u"_DIALRADIO _DIALCHECK _DIALEDIT _DIALNEDI";
} // namespace

// Checks the number of parameters and then the kind of each position. It doesn't stop at the first
// fault: one keyword can give a message on its count and another for each wrong position. The
// result is true only when nothing was reported.
bool ClsSjabloonParser::controleerParameters(ClsSjabloonBestandenRegelnummer &sjabloon,
                                             ClsSjabloonBlokContext &context, const Parameters &parameters,
                                             std::string_view typen, qint32 t, qint32 min, qint32 max) {
    bool goed = true;
    const qint32 n = qint32(parameters.size());
    if (n < min || n > max) {
        goed = false;
        if (min == max)
            fout(tokenNaam(t) + q(parameters) + QStringLiteral(" heeft ") + telwoord(min) +
                     QStringLiteral(" parameter") + (min > 1 ? QStringLiteral("s") : QString()) +
                     QStringLiteral(" nodig."),
                 sjabloon, context);
        else
            fout(tokenNaam(t) + q(parameters) + QStringLiteral(" heeft minimaal ") + telwoord(min) +
                     QStringLiteral(" en maximaal ") + telwoord(max) + QStringLiteral(" parameters nodig."),
                 sjabloon, context);
    }
    // Runs to the shorter of the two lists, so neither is read past its end. With typen "01" and
    // three parameters, positions 1 and 2 are checked for kind and the third is judged by the
    // count alone. p counts from 1 because the message names the position with an ordinal.
    for (qint32 p = 1; p <= qint32(typen.size()) && p <= n; ++p) {
        if (past(typen[p - 1], parameters[p - 1].parameterSoort))
            continue;
        goed = false;
        // The code character becomes a number for parametersoortNaam. kElkeSoort can't arrive
        // here, since past accepts it for every kind.
        fout(QStringLiteral(" De ") + rangtelwoord(p) + QStringLiteral(" parameter in ") + tokenNaam(t) +
                 q(parameters) + QStringLiteral(" moet een ") + parametersoortNaam(typen[p - 1] - '0') +
                 QStringLiteral(" zijn."),
             sjabloon, context);
    }
    return goed;
}

// Adds the result types to the check of count and kinds, which runs first and reports on its own.
// Its outcome is only remembered, so the result types are still checked after a wrong count.
bool ClsSjabloonParser::controleerParameterTypes(ClsSjabloonBestandenRegelnummer &sjabloon,
                                                 ClsSjabloonBlokContext &context,
                                                 const Parameters &parameters, std::string_view typen,
                                                 std::string_view resultaattypen, qint32 t, qint32 min,
                                                 qint32 max) {
    bool goed = controleerParameters(sjabloon, context, parameters, typen, t, min, max);
    const qint32 n = qint32(parameters.size());
    for (qint32 p = 1; p <= qint32(resultaattypen.size()) && p <= n; ++p) {
        // A position without a required result type is skipped before its character is turned into
        // a number.
        if (resultaattypen[p - 1] == kGeenResultaattype)
            continue;
        const qint32 vereist = resultaattypen[p - 1] - '0';
        // The tokenId is looked up without regard to the parameter's kind. A string in this
        // position can therefore get a message here as well as the one about its kind.
        if (tokenResultaattype(parameters[p - 1].tokenId) == vereist)
            continue;
        goed = false;
        fout(QStringLiteral(" De ") + rangtelwoord(p) + QStringLiteral(" parameter in ") + tokenNaam(t) +
                 q(parameters) + QStringLiteral(" moet van het type ") + resultaatsoortNaam(vereist) +
                 QStringLiteral(" zijn."),
             sjabloon, context);
    }
    return goed;
}

// Returns 0 only for exactly one parameter that is a keyword, which the caller still has to
// compare with its set. -1 means that there is nothing left to compare, not that something was
// wrong: it is also the answer for no parameters, for a single string and for a correct pair.
qint32 ClsSjabloonParser::controleerTokenOfTekst(ClsSjabloonBestandenRegelnummer &sjabloon, qint32 t,
                                                 ClsSjabloonBlokContext &context,
                                                 const Parameters &parameters) {
    switch (parameters.size()) {
    case 0:
        return -1;
    case 1:
        if (isToken(parameters[0]))
            return 0;
        if (!isTekst(parameters[0]))
            fout(tokenNaam(t) + QStringLiteral(": de parameter moet een token of een string zijn."), sjabloon,
                 context);
        return -1;
    case 2:
        // The pair must be a keyword followed by a string; the reverse order is reported. Even for
        // a correct pair the answer is -1, so controleerTrefwoordset doesn't look at its keyword.
        if (!isToken(parameters[0]) || !isTekst(parameters[1]))
            fout(tokenNaam(t) +
                     QStringLiteral(
                         ": de eerste parameter moet een token zijn en de tweede parameter een string."),
                 sjabloon, context);
        return -1;
    default:
        fout(tokenNaam(t) + QStringLiteral(" gebruikt maximaal twee parameters."), sjabloon, context);
        return -1;
    }
}

// The first rule that fits is the only one applied: the material list, then the general
// specification, then a keyword set, provided that set is meant for a block opening. A keyword
// without any of these passes without a message.
void ClsSjabloonParser::controleerBlokbegin(ClsSjabloonBestandenRegelnummer &sjabloon,
                                            ClsSjabloonBlokContext &context, qint32 t,
                                            const Parameters &parameters) {
    if (t == kPhotBegi || t == kMatBegi) {
        controleerMateriaallijst(sjabloon, context, t, parameters);
    } else if (const Specificatie *s = specificatie(t)) {
        controleerParameters(sjabloon, context, parameters, s->typen, t, s->min, s->max);
    } else if (const Trefwoordset *set = trefwoordset(t); set && set->vorm == eSetvorm::Blokbegin) {
        controleerEnkelTrefwoord(sjabloon, context, t, parameters, *set);
    }
}

// Returns whether a rule for this keyword exists here, not whether its parameters are right: a
// keyword with faults also gives true. The sources are tried in a fixed order, namely
// specification, keyword set, obsolete keywords and the keywords with a check of their own. The
// first hit ends the search, so giving a keyword a specification switches off its case in the
// switch below.
bool ClsSjabloonParser::controleerTrefwoord(ClsSjabloonBestandenRegelnummer &sjabloon,
                                            ClsSjabloonBlokContext &context, qint32 t,
                                            const Parameters &parameters) {
    // A template that names its own output folder keeps it.
    if (t == kMetaPath)
        verzoek->tijdelijkeMapToestand = 0;
    // The keyword runs once per element, outside the block structure: a block keyword there would
    // open a block that nothing closes.
    if (t == kSetExp && parameters.size() >= 3 && isToken(parameters[2]) && isBloktrefwoord(parameters[2].tokenId))
        fout(tokenNaam(t) + q(parameters) + QStringLiteral(": ") + tokenNaam(parameters[2].tokenId) +
                 QStringLiteral(" opent of sluit een blok en kan hier niet staan."),
             sjabloon, context);
    if (const Specificatie *s = specificatie(t)) {
        // Without result types the plain check is enough, and the tokenId of the parameters isn't
        // looked up.
        if (s->resultaattypen.empty())
            controleerParameters(sjabloon, context, parameters, s->typen, t, s->min, s->max);
        else
            controleerParameterTypes(sjabloon, context, parameters, s->typen, s->resultaattypen, t, s->min,
                                     s->max);
        return true;
    }
    if (const Trefwoordset *set = trefwoordset(t)) {
        // A family accepts a keyword, a string or a keyword with a string; the other forms take
        // one parameter at most.
        if (set->vorm == eSetvorm::Familie)
            controleerTrefwoordset(sjabloon, context, t, parameters, *set);
        else
            controleerEnkelTrefwoord(sjabloon, context, t, parameters, *set);
        return true;
    }
    // An obsolete keyword gets its message on every use, and its parameters aren't examined.
    if (const Verouderd *v = verouderd(t)) {
        meld(tokenNaam(t) + QString::fromUtf16(v->tekst.data(), qsizetype(v->tekst.size())), 3, sjabloon,
             context, -1);
        return true;
    }
    switch (t) {
    case kPhotAmou:
        controleerFotoaantal(sjabloon, context, parameters);
        return true;
    case kDialDef:
        controleerDialoogdefinitie(sjabloon, context, parameters);
        return true;
    case kSetDef:
        controleerSetdefinitie(sjabloon, context, parameters);
        return true;
    case kFill:
        controleerVulling(sjabloon, context, parameters);
        return true;
    // No rule and no message; the caller learns from false that nothing was checked here.
    default:
        return false;
    }
}

// The errors of these checks pass through here and reach meld with the value 1. The notice on
// obsolete keywords calls meld directly, with 3, so a change here doesn't affect it.
void ClsSjabloonParser::fout(const QString &tekst, ClsSjabloonBestandenRegelnummer &sjabloon,
                             ClsSjabloonBlokContext &context) {
    meld(tekst, 1, sjabloon, context, -1);
}

QString ClsSjabloonParser::naamInMelding(qint32 t, const Trefwoordset &set) const {
    // A literal set puts its own text in the message instead of the name of the keyword being
    // checked. The length is passed along because a string view need not end in a zero.
    return set.letterlijk ? QString::fromUtf16(set.trefwoorden.data(), qsizetype(set.trefwoorden.size()))
                          : tokenNaam(t);
}

void ClsSjabloonParser::controleerTrefwoordset(ClsSjabloonBestandenRegelnummer &sjabloon,
                                               ClsSjabloonBlokContext &context, qint32 t,
                                               const Parameters &parameters, const Trefwoordset &set) {
    // Reading parameters[0] below depends on this test: 0 guarantees that there is exactly one
    // parameter and that it is a keyword.
    if (controleerTokenOfTekst(sjabloon, t, context, parameters) != 0)
        return;
    const qint32 id = parameters[0].tokenId;
    if (!bevat(set.toegestaan, id))
        fout(QStringLiteral("Ongeldige parameter ") + tokenNaam(id) + QStringLiteral(" in ") +
                 naamInMelding(t, set) + QLatin1Char('.'),
             sjabloon, context);
}

// An opening keyword with one optional keyword parameter, or _CHILTYPE / _PARETYPE.
void ClsSjabloonParser::controleerEnkelTrefwoord(ClsSjabloonBestandenRegelnummer &sjabloon,
                                                 ClsSjabloonBlokContext &context, qint32 t,
                                                 const Parameters &parameters, const Trefwoordset &set) {
    const QString naam = naamInMelding(t, set);
    // Too many parameters end the check with a single message; the first one isn't judged any
    // more.
    if (parameters.size() >= 2) {
        fout(naam + QStringLiteral(" gebruikt maximaal één parameter."), sjabloon, context);
        return;
    }
    // The parameter is optional, so its absence is correct.
    if (parameters.isEmpty())
        return;
    const ClsSjabloonParameter &p = parameters[0];
    if (isToken(p)) {
        if (!bevat(set.toegestaan, p.tokenId))
            fout(QStringLiteral("Ongeldige parameter ") + tokenNaam(p.tokenId) + QStringLiteral(" in ") +
                     naam + QLatin1Char('.'),
                 sjabloon, context);
    } else if (set.vorm == eSetvorm::Typewoord) {
        // This form also takes a string, whose content isn't compared with the set. A number is
        // what remains to be reported here, along with any other kind.
        if (!isTekst(p))
            fout(naam + QStringLiteral(" gebruikt een string of token als parameter."), sjabloon, context);
    } else {
        // Here anything but a keyword is wrong; the set's literal flag only chooses between two
        // wordings.
        fout(naam + (set.letterlijk ? QStringLiteral(" gebruikt een token als parameter.")
                                    : QStringLiteral(" gebruikt een token-parameter.")),
             sjabloon, context);
    }
}

// _PHOTBEGI and _MATBEGI: a list of keywords of one group, the first may leave out the
// unpublished items.
void ClsSjabloonParser::controleerMateriaallijst(ClsSjabloonBestandenRegelnummer &sjabloon,
                                                 ClsSjabloonBlokContext &context, qint32 t,
                                                 const Parameters &alle) {
    // An empty list is accepted, and from here on alle[0] exists.
    if (alle.isEmpty())
        return;
    // Each opening keyword has its own word for leaving out unpublished items. The other one's
    // word in first place ends the check at once, so the rest of the list isn't examined.
    if (t == kMatBegi && isTokenId(alle[0], kPhotNoPub)) {
        fout(QStringLiteral("_PHOTNOPUB kan niet in _MATBEGI gebruikt worden."), sjabloon, context);
        return;
    }
    if (t == kPhotBegi && isTokenId(alle[0], kMatNoPub)) {
        fout(QStringLiteral("_MATNOPUB kan niet in _PHOTBEGI gebruikt worden."), sjabloon, context);
        return;
    }
    // A copy, so that dropping the leading word leaves the caller's list whole. The list may
    // become empty by it: _PHOTBEGI with _PHOTNOPUB alone passes, because the loop below then has
    // nothing to do.
    Parameters lijst = alle;
    if (isTokenId(lijst[0], kPhotNoPub) || isTokenId(lijst[0], kMatNoPub))
        lijst.removeFirst();
    const QString naam = tokenNaam(t);
    // From the first relation or fact keyword on, the whole list must belong to that group.
    const auto groepsregel = [&](std::u16string_view groep) {
        // Starts again at the head of the list, so base keywords that were already passed are
        // reported too. In _PERS _OCCU _BAPT the loop accepts _PERS, meets _OCCU and calls this
        // rule for the facts, which then reports both _PERS and _BAPT.
        for (const ClsSjabloonParameter &p : lijst)
            if (!bevat(groep, p.tokenId))
                fout(QStringLiteral("Ongeldige parameter ") + tokenNaam(p.tokenId) + QStringLiteral(" in ") +
                         naam + QLatin1Char('.'),
                     sjabloon, context);
    };
    for (const ClsSjabloonParameter &p : lijst) {
        // One parameter that isn't a keyword ends the check, unless a relation or fact keyword
        // came earlier and handed the list to the group rule.
        if (!isToken(p)) {
            fout(naam + QStringLiteral(" kan alleen tokens als parameter hebben."), sjabloon, context);
            return;
        }
        if (bevat(kFotoBasis, p.tokenId))
            continue;
        // The return ends the loop as well: the group rule has walked the whole list, and going on
        // would report the same keywords twice.
        if (bevat(kFotoRelatie, p.tokenId))
            return groepsregel(kFotoRelatie);
        if (bevat(kFotoFeit, p.tokenId))
            return groepsregel(kFotoFeit);
        // Only a word that isn't in front can still be found here, since the leading one was
        // removed. The loop goes on after the message, so the keywords behind it are still
        // checked.
        if (p.tokenId == kPhotNoPub || p.tokenId == kMatNoPub) {
            fout(tokenNaam(p.tokenId) + QStringLiteral(" moet de eerste parameter zijn in ") + naam +
                     QLatin1Char('.'),
                 sjabloon, context);
            continue;
        }
        // An unknown keyword stops the check, so a list gives at most one message of this sort.
        fout(tokenNaam(p.tokenId) + QStringLiteral(" is geen geldige parameter in ") + naam +
                 QLatin1Char('.'),
             sjabloon, context);
        return;
    }
}

void ClsSjabloonParser::controleerFotoaantal(ClsSjabloonBestandenRegelnummer &sjabloon,
                                             ClsSjabloonBlokContext &context, const Parameters &alle) {
    // Without parameters, or with a single string, there is no list of keywords to check. This
    // also ensures that lijst[0] exists below.
    if (alle.isEmpty() || (alle.size() == 1 && isTekst(alle[0])))
        return;
    Parameters lijst = alle;
    if (isTokenId(lijst[0], kPhotNoPub))
        lijst.removeFirst();
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        const ClsSjabloonParameter &p = lijst[i];
        if (!isToken(p)) {
            // A string may close the list but not stand earlier. _PERS 'x' passes, with i = 1 and
            // size 2; 'x' _PERS is reported at i = 0. Either way the check ends here.
            if (i + 1 != lijst.size() || !isTekst(p))
                fout(QStringLiteral("Ongeldige parameters in _PHOTAMOU."), sjabloon, context);
            return;
        }
        // Unlike the material list, a wrong keyword doesn't stop this loop: each one gets its own
        // message.
        if (bevat(kFotoAantal, p.tokenId))
            continue;
        if (p.tokenId == kPhotNoPub)
            fout(QStringLiteral("_PHOTNOPUB moet de eerste parameter zijn in _PHOTAMOU."), sjabloon, context);
        else
            fout(tokenNaam(p.tokenId) + QStringLiteral(" is geen geldige parameter in _PHOTAMOU."), sjabloon,
                 context);
    }
}

void ClsSjabloonParser::controleerDialoogdefinitie(ClsSjabloonBestandenRegelnummer &sjabloon,
                                                   ClsSjabloonBlokContext &context, const Parameters &p) {
    // One chain of tests, so only the first fault is reported. The order also protects the
    // indexing: once n < 2 is ruled out, p[0] and p[1] exist, and the later positions are read
    // only behind their own test on n. The maximum comes last, so six parameters with a wrong
    // third give the message about the third.
    const qsizetype n = p.size();
    QString tekst;
    if (n < 2)
        tekst = QStringLiteral("_DIALDEF heeft minimaal twee parameters nodig.");
    else if (!isTekst(p[0]))
        tekst = QStringLiteral("De eerste parameter van _DIALDEF moet een string zijn.");
    else if (!isToken(p[1]))
        tekst = QStringLiteral("De tweede parameter van _DIALDEF moet een token zijn.");
    else if (!bevat(kDialoogvelden, p[1].tokenId))
        tekst = QStringLiteral("Ongeldige parameter ") + tokenNaam(p[1].tokenId) +
                QStringLiteral(" in _DIALDEF.");
    else if (n > 2 && !isTekst(p[2]))
        tekst = QStringLiteral("De derde parameter van _DIALDEF moet een string zijn.");
    else if (n > 3 && !isTekst(p[3]))
        tekst = QStringLiteral("De vierde parameter van _DIALDEF moet een string zijn.");
    else if (n > 4 && !isTekst(p[4]) && !isGetal(p[4]))
        tekst = QStringLiteral("De vijfde parameter van _DIALDEF moet een nummer zijn.");
    else if (n > 5)
        tekst = QStringLiteral("_DIALDEF heeft maximaal vijf parameters nodig.");
    // An empty text means that no test in the chain matched.
    if (!tekst.isEmpty())
        fout(tekst, sjabloon, context);
}

void ClsSjabloonParser::controleerSetdefinitie(ClsSjabloonBestandenRegelnummer &sjabloon,
                                               ClsSjabloonBlokContext &context, const Parameters &p) {
    // Tested first, because the name of the set is read from p[0] next.
    if (p.isEmpty()) {
        fout(QStringLiteral("_SETDEF heeft minimaal één parameter nodig."), sjabloon, context);
        return;
    }
    // Without a usable name the check stops, since the messages below quote it.
    if (!isTekst(p[0]) && !isGetal(p[0])) {
        fout(QStringLiteral("De eerste parameter van _SETDEF moet een string of getal zijn."), sjabloon,
             context);
        return;
    }
    const QString naam = p[0].tekstWaarde;
    // Index of the first value of the set: 1, or 2 when _SETDUPL stands between the name and the
    // values. A set without values passes, because the loop then never starts.
    qsizetype vanaf = 1;
    if (p.size() > 1 && isToken(p[1])) {
        // _SETDUPL is the only keyword allowed in second place. Another one ends the check, so the
        // values behind it aren't examined.
        if (p[1].tokenId != kSetDupl) {
            fout(QStringLiteral("De tweede parameter van _SETDEF '") + naam +
                     QStringLiteral("' moet _SETDUPL zijn."),
                 sjabloon, context);
            return;
        }
        vanaf = 2;
    }
    // Each wrong value gets its own message, with its place counted from 1. For 'a' _SETDUPL 'x'
    // _PERS the loop starts at index 2, accepts 'x' and reports index 3 as the "4e" parameter.
    for (qsizetype i = vanaf; i < p.size(); ++i)
        if (!isTekst(p[i]) && !isGetal(p[i]))
            fout(QStringLiteral("De ") + QString::number(i + 1) +
                     QStringLiteral("e parameter van _SETDEF '") + naam +
                     QStringLiteral("' moet een string of getal zijn."),
                 sjabloon, context);
}

// Tells whether a keyword opens or closes a block, for the third parameter of _SETEXP. The fixed
// ids and the two block tables are tried first; what they don't know is decided by the token
// table.
bool ClsSjabloonParser::isBloktrefwoord(qint32 id) const {
    if (id == kBegi || id == kFuncBegi || blokEinde.count(id) || blokBegin.count(id))
        return true;
    // The entries are walked one by one, because the search is by id while geef takes a position.
    // The first entry with this id settles the answer, also when that answer is no. An id that
    // isn't in the table counts as no block keyword.
    for (qint32 i = 0; i < tokens.aantal(); ++i)
        if (const ClsSjabloonIdentifier &e = tokens.geef(i); e.id == id)
            return e.resultaattype == ClsSjabloonTokens::kTypeStartBlok ||
                   e.resultaattype == ClsSjabloonTokens::kTypeStartBlokMetSelectie ||
                   (e.vlaggen & ClsSjabloonTokens::kVlagSluitBlok);
    return false;
}

void ClsSjabloonParser::controleerVulling(ClsSjabloonBestandenRegelnummer &sjabloon,
                                          ClsSjabloonBlokContext &context, const Parameters &p) {
    // The count is tested first, so both parameters exist in the branches below. The two may stand
    // in either order, and the first decides what the second must be: 5 'x' and 'x' 5 both pass,
    // while 'x' 'y' is reported as lacking a number. When the first is neither a string nor a
    // number, the second isn't checked.
    if (p.size() != 2)
        fout(QStringLiteral("_FILL heeft twee parameters nodig."), sjabloon, context);
    else if (isGetal(p[0]) && !isTekst(p[1]))
        fout(QStringLiteral("_FILL: de tweede parameter moet een string zijn."), sjabloon, context);
    else if (isTekst(p[0]) && !isGetal(p[1]))
        fout(QStringLiteral("_FILL: de tweede parameter moet een nummer zijn."), sjabloon, context);
}
