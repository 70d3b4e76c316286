// The value filters after a keyword's value, each introduced by ".", then escaping.
#include "templates/ClsSjabloonParser.h"

#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/nsSjabloonLexer.h"
#include "templates/nsSjabloonParserHelper.h"

#include <algorithm>

namespace {
enum : qint32 {
    kQuot = 186, kUppe = 187, kAbbr = 188, kSubs = 189, kRoma = 190, kLowe = 191, kSpac = 192, kFill = 193,
    kPath = 194, kAsceChil = 237, kAsceFath = 238, kAsceMoth = 239, kPos = 623, kLen = 624,
};
constexpr qint32 kFilters[] = {kQuot, kUppe, kAbbr, kSubs, kRoma, kLowe, kSpac, kFill,
                               kPath, kAsceChil, kAsceFath, kAsceMoth, kPos, kLen};

bool isFilter(qint32 id) {
    return std::find(std::begin(kFilters), std::end(kFilters), id) != std::end(kFilters);
}
bool heeftParameters(qint32 id) {
    return id == kSubs || id == kFill || id == kPos;
}

bool alleenCijfers(const QString &t) {
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isGetal(const ClsSjabloonParameter &p) {
    return p.parameterSoort == ClsSjabloonParameter::kSoortGetal;
}
bool isTekst(const ClsSjabloonParameter &p) {
    return p.parameterSoort == ClsSjabloonParameter::kSoortTekst;
}

void deel(const QList<ClsSjabloonParameter> &lijst, QString &tekst) {
    if (lijst.isEmpty() || lijst.size() > 2 || !std::all_of(lijst.begin(), lijst.end(), isGetal))
        return;
    nsSjabloonParserHelper::deeltekst(lijst[0].getal, lijst.size() == 2 ? lijst[1].getal : 0, tekst);
}

// Padded with the fill text's first character (a blank when it has none) or cut, to the width.
// The widest a filled value may be: far beyond any column of a report line, and small enough that
// a template given by someone else cannot make one value take gigabytes.
constexpr qint32 kMaxVulbreedte = 65535;

bool vul(const QList<ClsSjabloonParameter> &lijst, QString &tekst) {
    if (lijst.size() != 2)
        return true;
    const bool rechts = isGetal(lijst[0]) && isTekst(lijst[1]);
    if (!rechts && !(isTekst(lijst[0]) && isGetal(lijst[1])))
        return false;
    const qint32 breedte = rechts ? lijst[0].getal : lijst[1].getal;
    if (breedte > kMaxVulbreedte)
        return false;
    const QString &vulsel = rechts ? lijst[1].tekstWaarde : lijst[0].tekstWaarde;
    const QChar teken = vulsel.isEmpty() ? QChar(u' ') : vulsel[0];
    if (breedte < 0)
        return true;
    if (tekst.size() > breedte)
        tekst.truncate(breedte);
    else if (rechts)
        tekst = tekst.leftJustified(breedte, teken);
    else
        tekst = tekst.rightJustified(breedte, teken);
    return true;
}
} // namespace

void ClsSjabloonParser::pasFiltersToe(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &uitvoer,
                                      ClsSjabloonBlokContext &context, QString &tekst, bool escape,
                                      ClsSjabloonPersoonData *persoon) {
    for (;;) {
        const quint32 positie = sjabloon.positie;
        const int regel = sjabloon.regel;
        qint32 id = 0, index = 0;
        // Reading a keyword alone writes nothing to the output.
        if (sjabloon.leesTeken() == u'.' && sjabloon.kijkTeken() == u'_')
            id = nsSjabloonLexer::leesVolgendToken(tokens, sjabloon, uitvoer, index);
        if (!isFilter(id)) {
            // Not a filter: the "." and what follows are template text.
            sjabloon.positie = positie;
            sjabloon.regel = regel;
            break;
        }
        meldPositie(sjabloon, context, tokens.geef(index).naam);
        QList<ClsSjabloonParameter> lijst;
        if (heeftParameters(id))
            leesParameters(sjabloon, lijst, persoon, context);
        // A cancelled run reads the rest of the chain without working on the value.
        if (!verzoek->afgebroken.load())
            pasFilterToe(id, lijst, tekst, sjabloon, context);
    }
    if (escape && !verzoek->afgebroken.load())
        zetOmNaarBestandsmodus(tekst, uitvoerFormaat);
}

void ClsSjabloonParser::pasFilterToe(qint32 id, const QList<ClsSjabloonParameter> &lijst, QString &tekst,
                                     ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context) {
    using namespace nsSjabloonParserHelper;
    qint32 getal = 0;
    switch (id) {
    case kQuot:
        tekst = backslashVoorAanhalingstekens(tekst);
        break;
    case kUppe:
    case kLowe:
        tekst = inLetters(tekst, id == kUppe);
        break;
    case kAbbr:
        tekst = initialen(tekst);
        break;
    case kSpac:
        tekst = schoonSpaties(tekst);
        break;
    case kPath:
        bestandsnaamVeilig(tekst);
        break;
    case kSubs:
        deel(lijst, tekst);
        break;
    case kFill:
        if (!vul(lijst, tekst))
            meld(QStringLiteral("Onjuiste parameters in_FILL "), 1, sjabloon, context, -1);
        break;
    case kPos:
        if (lijst.size() == 1)
            tekst = QString::number(positieVan(tekst, isTekst(lijst[0]) ? lijst[0].tekstWaarde
                                                                        : QString::number(lijst[0].getal)) + 1);
        break;
    case kLen:
        tekst = QString::number(tekst.size());
        break;
    case kRoma:
        if (alsGetal(tekst, getal) && getal >= 1)
            tekst = romeinsGetal(getal, 0, QString(), true);
        break;
    case kAsceFath:
    case kAsceMoth:
    case kAsceChil:
        // A text that is no ancestor number stays as it is.
        if (alleenCijfers(tekst))
            tekst = id == kAsceFath ? verdubbelNummer(tekst)
                                    : (id == kAsceMoth ? verdubbelNummerPlusEen(tekst) : halveerNummer(tekst));
        break;
    default:
        break;
    }
}
