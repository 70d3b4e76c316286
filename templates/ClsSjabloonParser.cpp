// The interpreter object: construction with its block tables, the run, and block skipping.
#include "templates/ClsSjabloonParser.h"
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "platform/nsStapel.h"

#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonDebuggerInformatie.h"
#include "templates/ClsSjabloonPersoonData.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/IRapportThread.h"
#include "templates/ISjabloonDebugger.h"
#include "templates/nsSjabloonLexer.h"
#include "templates/nsSjabloonVerwanten.h"

#include <algorithm>

namespace {
struct Blokpaar {
    qint32 begin, einde;
    bool nestbaar;
};
// Every paired block: opening keyword, closing keyword, whether it may stand inside its own kind.
constexpr Blokpaar kBlokparen[] = {
    {227, 228, true},  {311, 312, true},  {110, 111, false}, {108, 109, false}, {118, 119, false},
    {51, 52, true},    {116, 117, false}, {139, 140, false}, {102, 103, true},  {58, 59, false},
    {183, 184, true},  {137, 138, false}, {544, 545, false}, {66, 67, true},    {229, 230, true},
    {82, 83, false},   {177, 178, false}, {47, 48, false},   {90, 91, true},    {135, 136, false},
    {201, 202, true},  {387, 388, false}, {225, 226, true},  {605, 606, false}, {231, 232, true},
    {42, 44, false},   {391, 392, false},
};
} // namespace

ClsSjabloonParser::ClsSjabloonParser(IRapportThread *thread, ClsRapportOpdracht *v, ISjabloonDebugger *d)
    : debugger(d), verzoek(v), rapportThread(thread),
      weggooiUitvoer(std::make_unique<ClsSjabloonBestandenRegelnummer>(thread, nullptr,
                                                                        ClsSjabloonBestandenRegelnummer::kString)) {
    weggooiUitvoer->toestand = ClsSjabloonBestandenRegelnummer::kWeggooien;
    if (rapportThread)
        rapportThread->zetVoortgangMaximum(voortgangMaximum);
    if (debugger)
        debugger->zetInterpreter(this);
    for (const Blokpaar &p : kBlokparen) {
        blokEinde[p.begin] = p.einde;
        blokBegin[p.einde] = p.begin;
        nestbaar[p.begin] = p.nestbaar;
    }
    // _BEGI and _FUNCBEGI are closed by their own handling, not by block skipping.
    blokBegin[kEnd] = kBegi;
    blokBegin[kFuncEnd] = kFuncBegi;
    nestbaar[kBegi] = true;
    nestbaar[kFuncBegi] = false;
}

ClsSjabloonParser::~ClsSjabloonParser() {
    // A run that stops inside a test block (error, cancel, exception) leaves no test mode behind.
    if (testmodusGestart && nsKwendel::testmodusActief.load())
        beeindigTestmodus();
    if (debugger)
        debugger->zetInterpreter(nullptr);
}

bool ClsSjabloonParser::teDiep(qint32 diepte, ClsSjabloonBestandenRegelnummer &bestand,
                               ClsSjabloonBlokContext &context) {
    const bool stapelVol = nsStapel::vrij() < kStapelreserve;
    if (diepte < kMaxNesting && !stapelVol)
        return false;
    if (!diepteGemeld) {
        diepteGemeld = true;
        // Every level is a call inside the interpreter: the stop says which of the two bounds held.
        meld(stapelVol ? QStringLiteral("Het sjabloon is %1 niveaus diep genest; dieper laat de stapel van de "
                                        "uitvoering niet toe, de uitvoering stopt")
                             .arg(diepte)
                       : QStringLiteral("Het sjabloon is dieper genest dan %1 niveaus; de uitvoering stopt")
                             .arg(kMaxNesting),
             1, bestand, context, -1);
    }
    stopLoop = true;
    return true;
}

bool ClsSjabloonParser::neemStartpersoon(ClsPersoon &persoon, ClsSjabloonBestandenRegelnummer &sjabloon,
                                         ClsSjabloonBlokContext &context) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return true;
    // The caller hands over the person as the main window shows it, unfiltered. A person that
    // arrives already blanked (record id 0) is withheld by the filter again and refused with it;
    // without the filter an empty person runs, as for a tree without a current person.
    if (db->magPubliceren(persoon, true) || persoon.recordId() != 0)
        return true;
    // The refusal stands at the template's start, where the run would have begun.
    sjabloon.naarBegin();
    weigerWegensPrivacy(sjabloon, context);
    return false;
}

void ClsSjabloonParser::weigerWegensPrivacy(ClsSjabloonBestandenRegelnummer &sjabloon,
                                            ClsSjabloonBlokContext &context) {
    meld(QStringLiteral("Huidige persoon niet geldig ivm privacy"), 1, sjabloon, context, -1);
    verzoek->afgebroken.store(true);
    fouten = -1;
}

bool ClsSjabloonParser::voerUit(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &meldingen,
                                const ClsPersoon &persoon) {
    blokStapel.clear();
    fase = kFaseUitvoering;
    meldingUitvoer = &meldingen;
    debuggerActief = debugger != nullptr;
    if (rapportThread)
        rapportThread->zetDebuggerActief(debuggerActief);
    // The named sets of the _SET keywords, and the definitions of dialogs and tab dialogs; they
    // live as long as this run.
    ClsSjabloonSetContainer sets, dialoogSets, tabDialogen;
    // A cancel also stops a set's sort; the previous flag comes back for a run inside a run.
    struct Afbreekvlag {
        const std::atomic<bool> *vorige = ClsSjabloonSetBasis::afbreekvlag();
        explicit Afbreekvlag(const std::atomic<bool> *vlag) { ClsSjabloonSetBasis::zetAfbreekvlag(vlag); }
        ~Afbreekvlag() { ClsSjabloonSetBasis::zetAfbreekvlag(vorige); }
    } afbreekvlag(&verzoek->afgebroken);
    // The memory the run may hold; sets handed on to be freed later give back to it without its flag.
    budget = std::make_shared<ClsSjabloonRunbudget>(&verzoek->afgebroken);
    budgetGemeld = false;
    const ClsSjabloonRunbudget::Actief actiefBudget(budget);
    struct Einde {
        ClsSjabloonRunbudget &b;
        ~Einde() { b.beeindig(); }
    } einde{*budget};
    ClsSjabloonPersoonData persoonData(persoon);
    sjabloon.naarBegin();
    // The main template's text stays as it is during the run: its reads and skips are remembered.
    struct Onthouden {
        ClsSjabloonParser &p;
        Onthouden(ClsSjabloonParser &p, const ClsSjabloonBestandenRegelnummer *bron) : p(p) {
            nsSjabloonLexer::onthoudLezingen(p.tokens, bron);
            p.overslagen.clear();
        }
        ~Onthouden() {
            nsSjabloonLexer::onthoudLezingen(p.tokens, nullptr);
            p.overslagen.clear();
        }
    } onthouden(*this, &sjabloon == hoofdSjabloon ? &sjabloon : nullptr);
    const nsSjabloonParserHelper::ClsKoppelingengeheugen koppelingen;
    ClsSjabloonBlokContext context;
    context.sets = &sets;
    context.dialoogSets = &dialoogSets;
    context.tabDialogen = &tabDialogen;
    const bool resultaat = verwerkBlok(sjabloon, meldingen, &persoonData, context, false);
    meldBudget(sjabloon, context); // a bound passed by the last keyword of the template
    if (meerdereBestanden)
        verzoek->uitvoernaam = QStringLiteral("index.html");
    if (debugger && rapportThread)
        rapportThread->debuggerPositie(ClsSjabloonDebuggerInformatie(&sjabloon, &context, QString(), true));
    huidigeNummeringsset = nullptr;
    // A cancelled run stops now: freeing its large sets waits for nobody.
    if (verzoek->afgebroken.load())
        sets.geefAlleSetsAf();
    return resultaat;
}

qint32 ClsSjabloonParser::zoekBlokEinde(ClsSjabloonBestandenRegelnummer &sjabloon,
                                        ClsSjabloonBestandenRegelnummer &afvoer, ClsSjabloonBlokContext &context) {
    if (teDiep(zoekDiepte, sjabloon, context))
        return 0;
    // A skip of the main template from a place skipped before ends where it ended then: what it
    // writes goes nowhere, and it depends on nothing but the text.
    if (!tokens.lexcache || &sjabloon != hoofdSjabloon || tokens.terugIndex != -1 || sjabloon.positie >= sjabloon.lengte())
        return zoekBlokEindeInTekst(sjabloon, afvoer, context);
    if (overslagen.size() != sjabloon.lengte())
        overslagen.assign(sjabloon.lengte(), Overslag{});
    if (const Overslag &o = overslagen[sjabloon.positie]; o.diepte > 0 && zoekDiepte + o.diepte < kMaxNesting) {
        sjabloon.positie = o.eindPositie;
        sjabloon.regel += o.regelVerschil;
        tokens.laatsteIndex = o.laatsteIndex;
        return o.resultaat;
    }
    const quint32 positie = sjabloon.positie;
    const int regel = sjabloon.regel;
    const quint64 meldingen = meldingenTeller;
    const qint32 hoogste = hoogsteZoekDiepte;
    hoogsteZoekDiepte = zoekDiepte;
    const qint32 r = zoekBlokEindeInTekst(sjabloon, afvoer, context);
    const qint32 diepte = hoogsteZoekDiepte - zoekDiepte + 1;
    hoogsteZoekDiepte = std::max(hoogste, hoogsteZoekDiepte);
    // A skip that reported something or met the nesting bound is read again each time.
    if (meldingen == meldingenTeller && !stopLoop)
        overslagen[positie] = Overslag{sjabloon.positie, sjabloon.regel - regel, tokens.laatsteIndex, r, diepte};
    return r;
}

qint32 ClsSjabloonParser::zoekBlokEindeInTekst(ClsSjabloonBestandenRegelnummer &sjabloon,
                                               ClsSjabloonBestandenRegelnummer &afvoer,
                                               ClsSjabloonBlokContext &context) {
    struct Niveau {
        qint32 &d, &hoogste;
        Niveau(qint32 &x, qint32 &h) : d(x), hoogste(h) { hoogste = std::max(hoogste, ++d); }
        ~Niveau() { --d; }
    } niveau(zoekDiepte, hoogsteZoekDiepte);
    for (;;) {
        qint32 index = 0;
        const qint32 id = nsSjabloonLexer::leesToken(tokens, sjabloon, afvoer, index, context, true, false);
        if (id == 0)
            return 0;
        if (tokens.geef(index).vlaggen & ClsSjabloonTokens::kVlagSluitBlok)
            return id;
        const auto paar = blokEinde.find(id);
        if (paar != blokEinde.end()) {
            const qint32 r = zoekBlokEinde(sjabloon, afvoer, context);
            if (r != paar->second) {
                meldVerwacht(paar->second, r, 1, sjabloon, context);
                return r;
            }
        } else if (id == kBegi) {
            qint32 r = zoekBlokEinde(sjabloon, afvoer, context);
            if (r == kElse)
                r = zoekBlokEinde(sjabloon, afvoer, context);
            if (r != kEnd) {
                meldVerwacht(kEnd, r, 1, sjabloon, context);
                return r;
            }
        }
    }
}

void ClsSjabloonParser::slaBlokOver(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                                    bool legeRest) {
    zoekBlokEinde(sjabloon, weggooi(), context);
    if (legeRest)
        sjabloon.slaLegeRestVanRegelOver();
}
