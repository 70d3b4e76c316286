// The pre-pass: libraries, user functions, block structure and user-function calls, in four passes.
#include "templates/ClsSjabloonParser.h"

#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/nsHoofdletterongevoeligPad.h"
#include "settings/nsInstellingen.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/IRapportThread.h"
#include "templates/nsSjabloonLexer.h"
#include "templates/nsSjabloonParameterregels.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Prepares a template for its run by pulling in the files that _USES names, registering user
// functions, and checking blocks, keywords and calls. Each pass walks the same sjabloon from its
// start, so controleerSjabloon rewinds it in between. The passes share tokens, which
// registreerFuncties fills and the later passes look up, and blokStapel, where controleerBlok
// keeps the blocks that are open. Mistakes are reported through meld.
bool isTekst(const ClsSjabloonParameter &p) {
    return p.parameterSoort == ClsSjabloonParameter::kSoortTekst;
}
// Backslashes become slashes and a closing slash is added, so "a\b" gives "a/b/". An empty map
// stays empty, since a slash alone would mean the root folder.
QString metScheiding(QString map) {
    map.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!map.isEmpty() && !map.endsWith(QLatin1Char('/')))
        map += QLatin1Char('/');
    return map;
}
} // namespace

// Libraries come first because they can define functions, and functions come before calls so that
// a call above its definition is known too. The first pass starts without naarBegin, so sjabloon
// must arrive at its start.
void ClsSjabloonParser::controleerSjabloon(ClsSjabloonBestandenRegelnummer &sjabloon,
                                           ClsSjabloonBestandenRegelnummer &afvoer) {
    fase = kFaseVoorverwerking;
    ClsSjabloonBlokContext context;
    laadBibliotheken(sjabloon, afvoer, context);
    sjabloon.naarBegin();
    registreerFuncties(sjabloon, afvoer, context);
    sjabloon.naarBegin();
    controleerBlok(sjabloon, afvoer, context);
    sjabloon.naarBegin();
    controleerFunctieaanroepen(sjabloon, afvoer, context);
}

// Acts on kUses only and passes over the other tokens until token 0. gebruikBibliotheek can add
// files to the same sjabloon that this loop is reading.
void ClsSjabloonParser::laadBibliotheken(ClsSjabloonBestandenRegelnummer &sjabloon,
                                         ClsSjabloonBestandenRegelnummer &afvoer, ClsSjabloonBlokContext &context) {
    for (;;) {
        qint32 index = 0;
        const qint32 id = nsSjabloonLexer::leesToken(tokens, sjabloon, afvoer, index, context, true, false);
        if (id == 0)
            return;
        if (id != kUses)
            continue;
        QList<ClsSjabloonParameter> parameters;
        leesParameters(sjabloon, parameters, nullptr, context);
        gebruikBibliotheek(sjabloon, context, parameters);
    }
}

// The checks start with the empty list, so parameters[0] and parameters[1] are read only when they
// exist. Three parameters with a text in front get the message about the number, whatever the
// second one is. The second parameter is checked for its kind but not used further here.
void ClsSjabloonParser::gebruikBibliotheek(ClsSjabloonBestandenRegelnummer &sjabloon,
                                           ClsSjabloonBlokContext &context,
                                           const QList<ClsSjabloonParameter> &parameters) {
    QString fout;
    if (parameters.isEmpty())
        fout = QStringLiteral("_USES heeft minimaal één parameter nodig");
    else if (!isTekst(parameters[0]))
        fout = QStringLiteral("De eerste parameter in _USES moet een string zijn");
    else if (parameters.size() == 2 && !isTekst(parameters[1]))
        fout = QStringLiteral("De tweede parameter in _USES moet een string zijn");
    else if (parameters.size() > 2)
        fout = QStringLiteral("_USES heeft minimaal één en maximaal twee parameters nodig");
    if (!fout.isEmpty()) {
        meld(fout, 1, sjabloon, context, -1);
        return;
    }
    // A library that is not found still adds its 0, while a wrong parameter list has returned
    // above and adds nothing. An entry therefore stands for a well-formed _USES, not for a loaded
    // file.
    bibliotheekSoorten.push_back(zoekBibliotheek(sjabloon, context, parameters[0].tekstWaarde));
}

// The kind of place the library was found (0 nowhere). A library that is in already only gets its
// kind queued, so repeated and self-using libraries are read once; a name that would leave the
// library folders is not looked up.
qint32 ClsSjabloonParser::zoekBibliotheek(ClsSjabloonBestandenRegelnummer &sjabloon,
                                          ClsSjabloonBlokContext &context, const QString &ruweNaam) {
    QString naam = ruweNaam;
    // The check and the joined paths below both use this form with slashes; the messages show the
    // name as it was written.
    naam.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (naam.isEmpty() || !nsBestand::isVeiligRelatiefPad(naam)) {
        meld(QStringLiteral("_USES: ") + ruweNaam + QStringLiteral(": alleen relatieve paden toegestaan"), 1, sjabloon,
             context, -1);
        return 0;
    }
    const QString map = metScheiding(QFileInfo(*sjabloon.pad).path());
    struct Plek {
        QString pad;
        qint32 soort;
    };
    // The list is in order of preference, and the kind numbers do not follow it: 3 is tried before
    // 2. For the name "x/y" in a template in folder "t", the first tries are "t/x/y.ksjl" and
    // "t/x/y.cfg". The .cfg form is tried only beside the template.
    std::vector<Plek> plekken = {{map + naam + QStringLiteral(".ksjl"), 1}, {map + naam + QStringLiteral(".cfg"), 1}};
    if (!verzoek->pluginBibliotheekmap.isEmpty())
        plekken.push_back({metScheiding(verzoek->pluginBibliotheekmap) + naam + QStringLiteral(".ksjl"), 3});
    if (!verzoek->bibliotheekVlag)
        plekken.push_back(
            {metScheiding(nsKwendelFolder::invoegtoepassingenmap()) + QStringLiteral("lib User/") + naam + ".ksjl", 2});
    plekken.push_back(
        {metScheiding(nsKwendelFolder::sjablonenmap()) + QStringLiteral("lib Kwendel/") + naam + ".ksjl", 4});
    for (const Plek &plek : plekken) {
        // canonicalFilePath is empty for a file that does not exist, so that place is skipped. For
        // an existing file it resolves links and "..", so one file reached by two routes is
        // recognised by bevatBestand.
        const QString canoniek = QFileInfo(nsHoofdletterongevoeligPad::zoek(plek.pad)).canonicalFilePath();
        if (canoniek.isEmpty())
            continue;
        if (sjabloon.bevatBestand(canoniek))
            return plek.soort;
        // Tested after bevatBestand, so a library that is already in can still be named when the
        // list is full.
        if (sjabloon.aantalBestanden() >= ClsSjabloonBestandenRegelnummer::kMaxBestanden) {
            meld(QStringLiteral("_USES: ") + ruweNaam + QStringLiteral(": meer dan %1 bibliotheken")
                                                           .arg(ClsSjabloonBestandenRegelnummer::kMaxBestanden - 1),
                 1, sjabloon, context, -1);
            return 0;
        }
        // A file that cannot be added does not end the search; the next place is tried. When no
        // place is left the result is 0, without a message from this method.
        if (sjabloon.voegBestandToe(canoniek))
            return plek.soort;
    }
    return 0;
}

// Returns what stopped it: 0 at the end of the input or kFuncEnd at the end of a function. It
// calls itself through definieerFunctie, where the nested call consumes one body up to its
// kFuncEnd, so the outer loop goes on behind that body.
qint32 ClsSjabloonParser::registreerFuncties(ClsSjabloonBestandenRegelnummer &sjabloon,
                                             ClsSjabloonBestandenRegelnummer &afvoer, ClsSjabloonBlokContext &context) {
    for (;;) {
        qint32 index = 0;
        const qint32 id = nsSjabloonLexer::leesToken(tokens, sjabloon, afvoer, index, context, true, false);
        if (id == 0 || id == kFuncEnd)
            return id;
        if (id != kFuncBegi)
            continue;
        QList<ClsSjabloonParameter> parameters;
        leesParameters(sjabloon, parameters, nullptr, context);
        definieerFunctie(sjabloon, afvoer, context, parameters);
    }
}

// parameters[0] is the function's name and the rest are its formal parameters. After a name clash
// the method goes on, because the body must still be read up to its kFuncEnd; otherwise the outer
// loop would take that token as its own end.
void ClsSjabloonParser::definieerFunctie(ClsSjabloonBestandenRegelnummer &sjabloon,
                                         ClsSjabloonBestandenRegelnummer &afvoer, ClsSjabloonBlokContext &context,
                                         const QList<ClsSjabloonParameter> &parameters) {
    if (parameters.isEmpty()) {
        meld(QStringLiteral(" Functie zonder naam."), 1, sjabloon, context, -1);
        return;
    }
    const QString naam = parameters[0].tekstWaarde;
    // Must come before voegFunctieToe: the position and line stored there mark where the body
    // starts, behind the empty rest of the opening line.
    sjabloon.slaLegeRestVanRegelOver();
    // A second definition, or a keyword's name, would change another entry: refused.
    const bool nieuw = tokens.zoek(naam) < 0;
    if (nieuw) {
        tokens.voegFunctieToe(naam, Terugkeerpunt{qint32(sjabloon.positie), sjabloon.regel});
        if (rapportThread && debugger)
            rapportThread->debuggerSleutelwoord(naam);
    } else {
        meld(QStringLiteral("Functie ") + naam + QStringLiteral(": naam al in gebruik"), 1, sjabloon, context, -1);
    }
    if (blokAlOpen(kFuncBegi)) {
        meld(QStringLiteral(" De functie '") + naam + QStringLiteral("' kan niet in een codeblok gedefinieerd worden."),
             1, sjabloon, context, -1);
        return;
    }
    // The body gets a copy of the context, so the local names added below do not hold for the text
    // after the function.
    ClsSjabloonBlokContext body = context.kopieer();
    if (parameters.size() >= 2) {
        // entry is null for a refused name: the existing entry keeps its parameters, while the
        // names still become local in this body. The pointer is used only in this loop, before the
        // nested registreerFuncties can add more functions to tokens.
        ClsSjabloonIdentifier *entry = nieuw ? &tokens.geef(tokens.zoek(naam)) : nullptr;
        for (qsizetype i = 1; i < parameters.size(); ++i) {
            if (entry)
                entry->parameters.append(parameters[i]);
            ClsSjabloonParameter lokaal = parameters[i];
            // The text of the formal parameter becomes the name of the local. A list of f, a, b
            // gives the entry two parameters, the number controleerFunctieaanroepen later asks
            // for.
            lokaal.parameterNaam = parameters[i].tekstWaarde;
            body.lokaleNamen.append(lokaal);
        }
    }
    const qint32 r = registreerFuncties(sjabloon, afvoer, body);
    if (r != kFuncEnd)
        meldVerwacht(kFuncEnd, r, 1, sjabloon, context);
}

// True from the second open block of this kind on, because controleerBlok pushes a block before it
// asks. With kFuncBegi, kBegi on the stack the answer for kFuncBegi is false; with one more
// kFuncBegi it is true.
bool ClsSjabloonParser::blokAlOpen(qint32 tokenId) const {
    int n = 0;
    for (const ClsSjabloonOpenBlok &b : blokStapel)
        if (b.tokenId == tokenId && ++n >= 2)
            return true;
    return false;
}

// Reads one level and returns the token that ended it, which the caller compares with the closer
// it expects. Nested blocks are read by calling itself. The value 0 means the end of the input or
// nesting that is too deep.
qint32 ClsSjabloonParser::controleerBlok(ClsSjabloonBestandenRegelnummer &sjabloon,
                                         ClsSjabloonBestandenRegelnummer &afvoer, ClsSjabloonBlokContext &context) {
    if (teDiep(voorDiepte, sjabloon, context))
        return 0;
    // Lowers voorDiepte again on every way out, an exception included, so that teDiep keeps
    // judging the real depth.
    struct Niveau {
        qint32 &d;
        explicit Niveau(qint32 &x) : d(x) { ++d; }
        ~Niveau() { --d; }
    } niveau(voorDiepte);
    for (;;) {
        qint32 index = 0;
        const qint32 t = nsSjabloonLexer::leesToken(tokens, sjabloon, afvoer, index, context, true, false);
        if (t == 0)
            return 0;
        // A copy, because the flags of this token are still needed after nested calls have read
        // many others.
        const ClsSjabloonIdentifier entry = tokens.geef(index);
        // isOntwikkelaarsmodus can be unset, so it is tested before it is called; unset counts as
        // not being in developer mode.
        if (t == kTestBegi && !(nsInstellingen::isOntwikkelaarsmodus && nsInstellingen::isOntwikkelaarsmodus())) {
            meld(QStringLiteral("Onbekende tag _TESTBEGI"), 1, sjabloon, context, -1);
            return t;
        }
        if (entry.resultaattype == ClsSjabloonTokens::kTypeStartBlok ||
            entry.resultaattype == ClsSjabloonTokens::kTypeStartBlokMetSelectie) {
            blokStapel.push_back({t, QString(), 0});
            if (blokAlOpen(t) && !nestbaar[t]) {
                meld(tokenNaam(t) + QStringLiteral(" kan niet in een codeblok gedefinieerd worden"), 1, sjabloon,
                     context, -1);
                return t;
            }
        }
        if (entry.vlaggen & ClsSjabloonTokens::kVlagSluitBlok) {
            // _ELSE ends the first part but not the block, so nothing is popped. For _BEGI x _ELSE
            // y _END the first nested call returns kElse with kBegi still on the stack; the second
            // pops it and returns kEnd.
            if (t == kElse)
                return t;
            // Stays 0 when a closer comes while no block is open, so that it fails the comparison
            // with the expected opener.
            qint32 b = 0;
            if (!blokStapel.empty()) {
                b = blokStapel.back().tokenId;
                blokStapel.pop_back();
            }
            const auto verwacht = blokBegin.find(t);
            if (verwacht == blokBegin.end() || verwacht->second != b)
                meldNietGematcht(t, b, 1, sjabloon, context);
            return t;
        }
        QList<ClsSjabloonParameter> parameters;
        if (!(entry.vlaggen & ClsSjabloonTokens::kVlagGeenParameterlijst)) {
            leesParameters(sjabloon, parameters, nullptr, context);
            if (parameters.isEmpty() && (entry.vlaggen & ClsSjabloonTokens::kVlagParametersNodig))
                meld(tokenNaam(t) + QStringLiteral(": parameters ontbreken"), 1, sjabloon, context, -1);
        }
        // Keywords listed in blokEinde have their own closer and are finished here, so they do not
        // reach the branches below. The test after such a block is judged by the flags of the
        // closer, the token that stands before the "?".
        const auto paar = blokEinde.find(t);
        if (paar != blokEinde.end()) {
            controleerBlokbegin(sjabloon, context, t, parameters);
            const qint32 r = controleerBlok(sjabloon, afvoer, context);
            // The token that came instead is passed up, so the outer level compares it with the
            // closer it is waiting for.
            if (r != paar->second) {
                meldVerwacht(paar->second, r, 1, sjabloon, context);
                return r;
            }
            controleerTest(sjabloon, afvoer, context, paar->second,
                           tokens.geef(tokens.zoek(tokenNaam(paar->second))).vlaggen);
            continue;
        }
        // These keywords share the single parameter rule from datumregel() and skip
        // controleerTrefwoord and controleerTest.
        if (entry.resultaattype == 3) {
            const nsSjabloonParameterregels::Specificatie &datum = nsSjabloonParameterregels::datumregel();
            controleerParameters(sjabloon, context, parameters, datum.typen, t, datum.min, datum.max);
            continue;
        }
        if (t == kBegi) {
            qint32 r = controleerBlok(sjabloon, afvoer, context);
            // Only one _ELSE is accepted: the second call has to end in kEnd, so another _ELSE is
            // reported as a missing _END.
            if (r == kElse)
                r = controleerBlok(sjabloon, afvoer, context);
            if (r != kEnd)
                meldVerwacht(kEnd, r, 1, sjabloon, context);
            controleerTest(sjabloon, afvoer, context, kBegi, entry.vlaggen);
        } else if (t == kFuncBegi) {
            const qint32 r = controleerBlok(sjabloon, afvoer, context);
            if (r != kFuncEnd)
                meldVerwacht(kFuncEnd, r, 1, sjabloon, context);
            controleerTest(sjabloon, afvoer, context, kFuncBegi, entry.vlaggen);
        } else if (controleerTrefwoord(sjabloon, context, t, parameters)) {
            controleerTest(sjabloon, afvoer, context, t, entry.vlaggen);
        }
    }
}

// The test after a keyword: "?" must be followed by _BEGI, and only where the keyword allows it.
// The flag is taken from the keyword's own entry.
bool ClsSjabloonParser::controleerTest(ClsSjabloonBestandenRegelnummer &sjabloon,
                                       ClsSjabloonBestandenRegelnummer &afvoer, ClsSjabloonBlokContext &context,
                                       qint32 tokenId, qint32 vlaggen) {
    // Looks two characters ahead, then puts positie and regel back together so that line numbers
    // in messages stay in step with the text. A "?" directly before "]" does not count as a test.
    const quint32 positie = sjabloon.positie;
    const int regel = sjabloon.regel;
    const char16_t u1 = sjabloon.leesTeken();
    const char16_t u2 = sjabloon.leesTeken();
    sjabloon.positie = positie;
    sjabloon.regel = regel;
    if (u1 != u'?' || u2 == u']')
        return false;
    if (vlaggen & ClsSjabloonTokens::kVlagGeenTest) {
        meld(tokenNaam(tokenId) + QStringLiteral(" kan niet gevolgd worden door een test."), 1, sjabloon, context, -1);
        return false;
    }
    sjabloon.leesTeken(); // the "?"
    qint32 index = 0;
    const qint32 volgende = nsSjabloonLexer::leesToken(tokens, sjabloon, afvoer, index, context, true, false);
    // Hands the token back whatever it is. _BEGI has to come through the loop of controleerBlok,
    // which pushes it on blokStapel and checks its contents.
    tokens.terugIndex = index;
    if (volgende == kBegi)
        return true;
    meld(QStringLiteral(" Geen _BEGI achter een test."), 1, sjabloon, context, -1);
    return false;
}

// Needs the parameter lists that definieerFunctie stored. Functions without parameters, and names
// not directly followed by "(", are passed over without a message. With two formal parameters and
// one in the call, the message asks for "2 parameters"; for one formal parameter the "s" is
// dropped.
void ClsSjabloonParser::controleerFunctieaanroepen(ClsSjabloonBestandenRegelnummer &sjabloon,
                                                   ClsSjabloonBestandenRegelnummer &afvoer,
                                                   ClsSjabloonBlokContext &context) {
    for (;;) {
        qint32 index = 0;
        const qint32 id = nsSjabloonLexer::leesToken(tokens, sjabloon, afvoer, index, context, true, false);
        if (id == 0)
            return;
        if (id != ClsSjabloonTokens::kFunctieId)
            continue;
        const ClsSjabloonIdentifier functie = tokens.geef(index);
        const qsizetype n = functie.parameters.size();
        if (n == 0 || sjabloon.kijkTeken() != u'(')
            continue;
        QList<ClsSjabloonParameter> parameters;
        leesParameters(sjabloon, parameters, nullptr, context);
        if (parameters.size() != n)
            meld(QStringLiteral("Functie ") + functie.naam + QStringLiteral(" heeft ") + QString::number(quint32(n)) +
                     QStringLiteral(" parameter") + (n == 1 ? QString() : QStringLiteral("s")) +
                     QStringLiteral(" nodig."),
                 1, sjabloon, context, -1);
    }
}
