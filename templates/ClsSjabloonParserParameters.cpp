// Parameter lists and calls of the template's own functions.
#include "templates/ClsSjabloonParser.h"

#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonDebuggerInformatie.h"
#include "templates/IRapportThread.h"
#include "templates/nsSjabloonLexer.h"

#include <algorithm>
#include <limits>

namespace {
// Reads bracketed parameter lists and runs the template's own functions by jumping to their body
// and back. leesParameters first tries a stored reading of the same place and otherwise lets
// leesParameterlijst collect the items through leesEenParameter. A bracket group goes through
// leesSubexpressie to verwerkBlok, so reading can nest. Meanwhile lezingDelen gathers the parts
// and lezingBruikbaar tells whether they may be stored. Position and line of the template are
// separate values and have to be moved together.
bool isNaamteken(char16_t c) {
    return c == u'_' || QChar(c).isLetterOrNumber();
}
} // namespace

// A list read before from the same place of the main template is taken as it was read then.
bool ClsSjabloonParser::leesOnthoudenParameters(ClsSjabloonBestandenRegelnummer &sjabloon,
                                                QList<ClsSjabloonParameter> &lijst, ClsSjabloonBlokContext &context) {
    // The stored readings belong to one text, recognised by the address and length of its buffer.
    // Another text drops them all and starts a table with one slot per position, -1 meaning not
    // read yet.
    if (parameterLezingenVan != sjabloon.inhoud().constData() || parameterLezingenLengte != sjabloon.inhoud().size()) {
        parameterLezingen.clear();
        parameterLezingPlaatsen.assign(size_t(sjabloon.lengte()), -1);
        parameterLezingenVan = sjabloon.inhoud().constData();
        parameterLezingenLengte = sjabloon.inhoud().size();
    }
    const qint32 plek = parameterLezingPlaatsen[sjabloon.positie];
    // A word is looked up among the tokens while reading, so a token added later could change what
    // it means. A reading made with another token count is therefore refused, and leesParameters
    // replaces it in the same slot.
    if (plek < 0 || parameterLezingen[size_t(plek)].woorden != tokens.aantal())
        return false;
    const ParameterLezing &l = parameterLezingen[size_t(plek)];
    // A word stands for itself unless a function parameter in scope has its name.
    const auto vervangen = [&](const ParameterLezing::Deel &d) {
        QString waarde;
        return d.lokaal && nsSjabloonLexer::zoekLokaleNaam(context.lokaleNamen, d.lokaleNaam, waarde);
    };
    // Shortcut for when no word in the list is the name of a local parameter: the ready-made list
    // then fits as it is.
    if (!l.heeftLokaal || context.lokaleNamen.isEmpty() || std::none_of(l.delen.begin(), l.delen.end(), vervangen)) {
        // Assigning to an empty list lets Qt share the stored data, where append would copy the
        // elements.
        if (lijst.isEmpty())
            lijst = l.lijst;
        else
            lijst.append(l.lijst);
        sjabloon.positie = l.eindPositie;
        sjabloon.regel += l.regelVerschil;
        return true;
    }
    // At least one word now stands for a local value, so the list is rebuilt part by part. With
    // local x holding 5, the word x becomes "5", while words without a match keep their own text.
    for (const ParameterLezing::Deel &d : l.delen) {
        if (!d.lokaal) {
            lijst.append(d.parameter);
            continue;
        }
        QString tekst = d.lokaleNaam;
        nsSjabloonLexer::zoekLokaleNaam(context.lokaleNamen, d.lokaleNaam, tekst);
        lijst.append(ClsSjabloonParameter().alsTekst(tekst));
    }
    sjabloon.positie = l.eindPositie;
    sjabloon.regel += l.regelVerschil;
    return true;
}

// Appends to lijst and leaves the template just past the list. A place without an opening bracket
// can be stored as well, as an empty list that moves nothing.
void ClsSjabloonParser::leesParameters(ClsSjabloonBestandenRegelnummer &sjabloon, QList<ClsSjabloonParameter> &lijst,
                                       ClsSjabloonPersoonData *persoon, ClsSjabloonBlokContext &context) {
    // Only the run's reads of the main template, with nobody watching position by position.
    const bool onthouden = fase == kFaseUitvoering && !debuggerActief && tokens.lexcache && &sjabloon == hoofdSjabloon &&
                           tokens.terugIndex == -1 && sjabloon.positie < sjabloon.lengte();
    if (onthouden && leesOnthoudenParameters(sjabloon, lijst, context))
        return;
    std::vector<ParameterLezing::Deel> delen;
    // A bracket group runs a block that can come back here for another list. Saving and restoring
    // both fields keeps the inner parts out of the outer reading; nullptr switches collecting off
    // for a list that will not be stored.
    std::vector<ParameterLezing::Deel> *const vorigeDelen = lezingDelen;
    const bool vorigBruikbaar = lezingBruikbaar;
    lezingDelen = onthouden ? &delen : nullptr;
    lezingBruikbaar = onthouden;
    const quint32 begin = sjabloon.positie;
    const int beginRegel = sjabloon.regel;
    const quint64 meldingen = meldingenTeller;
    const qint32 woorden = tokens.aantal();
    leesParameterlijst(sjabloon, lijst, persoon, context);
    // A list that reported something or held a bracket group is read again each time.
    if (lezingBruikbaar && meldingen == meldingenTeller && woorden == tokens.aantal()) {
        // lezingBruikbaar can only still be true if onthouden was, so leesOnthoudenParameters has
        // already sized this table for the current text. The reference stays valid below because
        // emplace_back grows the other container.
        qint32 &plek = parameterLezingPlaatsen[begin];
        if (plek < 0) {
            plek = qint32(parameterLezingen.size());
            parameterLezingen.emplace_back();
        }
        ParameterLezing &l = parameterLezingen[size_t(plek)];
        l = ParameterLezing{sjabloon.positie, sjabloon.regel - beginRegel, woorden, std::move(delen)};
        l.heeftLokaal = std::any_of(l.delen.begin(), l.delen.end(), [](const ParameterLezing::Deel &d) { return d.lokaal; });
        // A word is stored under its own name and not under the value it had now, since the next
        // call may bring other local values.
        for (const ParameterLezing::Deel &d : l.delen)
            l.lijst.append(d.lokaal ? ClsSjabloonParameter().alsTekst(d.lokaleNaam) : d.parameter);
        // Without local words leesOnthoudenParameters always takes its shortcut, which needs only
        // lijst.
        if (!l.heeftLokaal)
            l.delen.clear();
    }
    lezingDelen = vorigeDelen;
    lezingBruikbaar = vorigBruikbaar;
}

void ClsSjabloonParser::leesParameterlijst(ClsSjabloonBestandenRegelnummer &sjabloon, QList<ClsSjabloonParameter> &lijst,
                                           ClsSjabloonPersoonData *persoon, ClsSjabloonBlokContext &context) {
    const quint32 positie = sjabloon.positie;
    const int regel = sjabloon.regel;
    // The list is optional. If something else follows, the skipped whitespace is given back too,
    // and lijst stays unchanged.
    if (sjabloon.slaWitruimteOver() != u'(') {
        sjabloon.positie = positie;
        sjabloon.regel = regel;
        return;
    }
    // The bracket note, for the closing-bracket warning.
    const QString voorHaakje = tokens.geef(tokens.laatsteIndex).naam;
    // The bracket's place, worked out only for the warning.
    const quint32 haakPositie = sjabloon.positie;
    const int haakRegel = sjabloon.regel;
    meldPositie(sjabloon, context, QStringLiteral("("));
    // For ("a", 5) the first round reads a and sees the comma, the second reads 5 and then meets
    // the closing bracket. After a comma a closing bracket ends the list without adding an item,
    // so (a,) gives one parameter.
    for (;;) {
        bool lijstEinde = false;
        leesEenParameter(sjabloon, lijst, persoon, context, lijstEinde);
        if (!lijstEinde) {
            if (sjabloon.slaWitruimteOver() == u',') {
                meldPositie(sjabloon, context, QStringLiteral(","));
                continue;
            }
            // Not a comma: put back so that the check below reads it again as the closing bracket
            // or as the unexpected character.
            sjabloon.zetTekenTerug();
        }
        const char16_t c = sjabloon.slaWitruimteOver();
        if (c == u')') {
            meldPositie(sjabloon, context, QStringLiteral(")"));
            return;
        }
        ClsSjabloonDebuggerInformatie plaats;
        const quint32 positieNu = sjabloon.positie;
        const int regelNu = sjabloon.regel;
        // vulBronpositie works from the current position, so the template is moved to the opening
        // bracket for a moment. It has to be back before meld, which places the warning itself
        // where reading stopped.
        sjabloon.positie = haakPositie;
        sjabloon.regel = haakRegel;
        vulBronpositie(plaats, sjabloon, -1);
        sjabloon.positie = positieNu;
        sjabloon.regel = regelNu;
        // The end of the text is named, not written as its zero character, which would cut the log line.
        meld(QStringLiteral("Verwacht ) in plaats van ") + (c == 0 ? QStringLiteral("het einde van het sjabloon") : QString(QChar(c))) +
                 QStringLiteral(". Het openingshaakje staat op regel ") + QString::number(plaats.regel) +
                 QStringLiteral(" na token ") + voorHaakje,
             3, sjabloon, context, -1);
        // The unexpected character is left for whoever reads on, and the parameters read so far
        // stay in lijst.
        sjabloon.zetTekenTerug();
        return;
    }
}

// Records a part whose value is fixed by the source text. Words that may be local names are
// recorded by leesEenParameter itself.
void ClsSjabloonParser::onthoudDeel(const ClsSjabloonParameter &parameter) {
    if (lezingDelen)
        lezingDelen->push_back({parameter, QString(), false});
}

void ClsSjabloonParser::leesEenParameter(ClsSjabloonBestandenRegelnummer &sjabloon,
                                         QList<ClsSjabloonParameter> &lijst, ClsSjabloonPersoonData *persoon,
                                         ClsSjabloonBlokContext &context, bool &lijstEinde) {
    char16_t c = sjabloon.slaWitruimteOver();
    if (c == u'"') {
        // Remembered before reading on: a string that is not closed runs to the end of the text,
        // and the error should point to where it began.
        const qint32 regel = sjabloon.regelInBronbestand();
        meldPositie(sjabloon, context, QStringLiteral("\""));
        // The units read are those of the source from here on: copied at once, not one by one.
        const quint32 begin = sjabloon.positie;
        // Counts without the closing quote, so "ab" gives 2. There is no escape character: the
        // next quote ends the string.
        quint32 lengte = 0;
        for (c = sjabloon.leesTeken(); c != u'"'; c = sjabloon.leesTeken()) {
            if (c == 0) {
                meld(QStringLiteral("String niet afgesloten met een \""), 1, sjabloon, context, regel);
                break;
            }
            ++lengte;
        }
        const QString tekst = QStringView(sjabloon.inhoud()).mid(begin, lengte).toString();
        lijst.append(ClsSjabloonParameter().alsTekst(tekst));
        onthoudDeel(lijst.back());
        meldPositie(sjabloon, context, tekst);
        meldPositie(sjabloon, context, QStringLiteral("\""));
        return;
    }
    if (c == u')') {
        // ")" as the first character: the list ends without another parameter.
        meldPositie(sjabloon, context, QStringLiteral(")"));
        // Put back because leesParameterlijst reads the closing bracket itself to finish the list.
        sjabloon.zetTekenTerug();
        lijstEinde = true;
        return;
    }
    if (c == u'-' || (c >= u'0' && c <= u'9')) {
        const bool negatief = c == u'-';
        if (negatief)
            c = sjabloon.leesTeken();
        qint64 waarde = 0;
        bool teGroot = false;
        for (; c >= u'0' && c <= u'9'; c = sjabloon.leesTeken()) {
            waarde = waarde * 10 + (c - u'0');
            // The negative limit is one larger, so -2147483648 passes without a message while
            // 2147483648 is cut to 2147483647. Cutting after each digit also keeps waarde far
            // below the 64-bit limit, however many digits follow.
            const qint64 grens = negatief ? -qint64(std::numeric_limits<qint32>::min()) : std::numeric_limits<qint32>::max();
            if (waarde > grens) {
                waarde = grens;
                teGroot = true;
            }
        }
        sjabloon.zetTekenTerug();
        const qint32 getal = qint32(negatief ? -waarde : waarde);
        if (teGroot)
            meld(QStringLiteral("Getal buiten het bereik van 32 bits; begrensd op ") + QString::number(getal), 1,
                 sjabloon, context, -1);
        lijst.append(ClsSjabloonParameter().alsGetal(getal));
        onthoudDeel(lijst.back());
        if (debuggerActief) // the text only for the debugger
            meldPositie(sjabloon, context, QString::number(getal));
        return;
    }
    QString naam;
    if (c == u'[') {
        const char16_t d = sjabloon.leesTeken();
        naam = QString(QChar(c)) + QChar(d);
        sjabloon.leesTeken();
        sjabloon.zetTekenTerug();
        meldPositie(sjabloon, context, QStringLiteral("["));
    } else if (c != 0 && isNaamteken(c)) {
        // The name as one piece of the source, not grown a unit at a time.
        const quint32 begin = sjabloon.positie - 1;
        // Starts at 1 because the first character has already been read, which is also why begin
        // lies one back.
        quint32 lengte = 1;
        for (c = sjabloon.leesTeken(); c != 0 && isNaamteken(c); c = sjabloon.leesTeken())
            ++lengte;
        sjabloon.zetTekenTerug();
        naam = QStringView(sjabloon.inhoud()).mid(begin, lengte).toString();
    } else {
        sjabloon.zetTekenTerug(); // no name: the character stays unread
    }
    // Tokens are searched before local names, so a token wins from a function parameter with the
    // same name.
    const qint32 index = tokens.zoek(naam);
    if (index >= 0) {
        const ClsSjabloonIdentifier &entry = tokens.geef(index);
        if (entry.id == kHaakDubbelAan) {
            lezingBruikbaar = false; // a bracket group is worked out anew each time
            leesSubexpressie(sjabloon, lijst, persoon, context);
            return;
        }
        // The token is not worked out here; its id and index travel along with the text as
        // written.
        lijst.append(ClsSjabloonParameter().alsTekst(naam).metTokenId(entry.id).metTokenIndex(index));
        onthoudDeel(lijst.back());
        meldPositie(sjabloon, context, entry.naam);
        return;
    }
    // A local name stands for its value; any other word for itself.
    QString tekst = naam;
    nsSjabloonLexer::zoekLokaleNaam(context.lokaleNamen, naam, tekst);
    lijst.append(ClsSjabloonParameter().alsTekst(tekst));
    // Records the name and not the value, so that a later call can fill in its own.
    if (lezingDelen)
        lezingDelen->push_back({ClsSjabloonParameter(), naam, true});
    meldPositie(sjabloon, context, tekst);
}

// Runs the group as a block that writes into a string, and appends that text as one parameter. The
// pre-pass appends an empty text, so the number of parameters is the same as in the run.
void ClsSjabloonParser::leesSubexpressie(ClsSjabloonBestandenRegelnummer &sjabloon,
                                         QList<ClsSjabloonParameter> &lijst, ClsSjabloonPersoonData *persoon,
                                         ClsSjabloonBlokContext &context) {
    // The modes are changed in a copy, so the surrounding block does not notice them.
    ClsSjabloonBlokContext kopie = context.kopieer();
    if (kopie.aanroepSoort == ClsSjabloonBlokContext::kAanroepDatum)
        kopie.blokModus = ClsSjabloonBlokContext::kEenWaarde;
    else if (kopie.aanroepSoort == ClsSjabloonBlokContext::kAanroepGewoon)
        kopie.aanroepSoort = ClsSjabloonBlokContext::kAanroepSubexpressie;
    QString s;
    ClsSjabloonBestandenRegelnummer uit(rapportThread, &s, ClsSjabloonBestandenRegelnummer::kString);
    const int code = uit.openBestand(0);
    if (code != 1)
        meldNietGeopend(sjabloon, context, QString(), code);
    if (persoon) {
        const bool waarde = verwerkBlok(sjabloon, uit, persoon, kopie, false);
        // In a date call, text written by a block that reports no value is thrown away; the
        // parameter is then empty.
        if (kopie.aanroepSoort == ClsSjabloonBlokContext::kAanroepDatum && !waarde)
            s.clear();
    } else if (fase == kFaseVoorverwerking) {
        blokStapel.push_back({kHaakDubbelAan, QString(), 0});
        controleerBlok(sjabloon, uit, kopie);
    }
    const QString tekst = fase == kFaseUitvoering ? s : QString();
    lijst.append(ClsSjabloonParameter().alsTekst(tekst).metTokenIndex(1));
    lijst.back().tekstruimte = uit.tekstruimte();
    meldPositie(sjabloon, context, tekst);
}

void ClsSjabloonParser::roepFunctieAan(ClsSjabloonBestandenRegelnummer &sjabloon,
                                       ClsSjabloonBestandenRegelnummer &uitvoer, qint32 index,
                                       ClsSjabloonPersoonData *persoon, ClsSjabloonBlokContext &context) {
    ClsSjabloonBlokContext kopie = context.kopieer();
    // The function sees its own parameters and not those of its caller. The list below is still
    // read with the caller's context, so words in it can stand for the caller's values.
    kopie.lokaleNamen.clear();
    // The entry is read where it is, not copied for every call; the list of parameters read may
    // add entries, so it is looked up again after that.
    const qsizetype n = tokens.geef(index).parameters.size();
    // For a function without parameters no list is read, so a bracket after the call stays in the
    // template text.
    if (n > 0) {
        leesParameters(sjabloon, kopie.lokaleNamen, persoon, context);
        const ClsSjabloonIdentifier &functie = tokens.geef(index);
        if (kopie.lokaleNamen.size() != n)
            meld(QStringLiteral("Functie ") + functie.naam + QStringLiteral(" heeft ") + QString::number(quint32(n)) +
                     QStringLiteral(" parameter") + (n == 1 ? QString() : QStringLiteral("s")) +
                     QStringLiteral(" nodig."),
                 1, sjabloon, context, -1);
        // The call goes on after a wrong count, so only pairs that exist get a name. With
        // parameters a and b, the call (1, 2, 3) names the first two values.
        for (qsizetype i = 0; i < qMin(n, kopie.lokaleNamen.size()); ++i)
            kopie.lokaleNamen[i].parameterNaam = functie.parameters[i].tekstWaarde;
    }
    // Pushed after the list has been read, so the return lands just past it. Nested calls push
    // their own point on top, which is why push and pop must stay paired with no return in
    // between.
    tokens.terugkeerpunten.push_back(Terugkeerpunt{qint32(sjabloon.positie), sjabloon.regel});
    const ClsSjabloonIdentifier &functie = tokens.geef(index);
    sjabloon.positie = quint32(functie.positie);
    sjabloon.regel = functie.regel;
    ++functieDiepte;
    verwerkBlok(sjabloon, uitvoer, persoon, kopie, false);
    terugkeren = false; // a _RETU ends only its own call
    --functieDiepte;
    // The test order matters: telSjabloonToken is called only when the template does not drive the
    // progress itself. One step is reported at each multiple of 5000.
    if (!voortgangDoorSjabloon && telSjabloonToken() % 5000 == 0 && rapportThread)
        rapportThread->stapVoortgang();
    // Taken as a copy, because pop_back would leave a reference dangling.
    const Terugkeerpunt terug = tokens.terugkeerpunten.back();
    tokens.terugkeerpunten.pop_back();
    sjabloon.positie = quint32(terug.positie);
    sjabloon.regel = terug.regel;
}
