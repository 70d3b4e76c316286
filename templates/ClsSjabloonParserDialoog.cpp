// The _DIAL keywords: a template asks the user through a dialog of one kind of items, shown
// the first time an answer is read, and shows error and information boxes.
#include "templates/ClsSjabloonParser.h"

#include "foundation/nsKwendel.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/IRapportThread.h"
#include "templates/nsSjabloonDialoogHulp.h"
#include "templates/nsSjabloonSetHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

using namespace nsSjabloonDialoogHulp;
using nsSjabloonSetHulp::fout;

namespace {
// These numbers are compared with the token id and used as indexes into the keyword table, so they
// must equal the ids of the token list.
enum : qint32 {
    kDialDef = 215, kDialErr = 216, kDialAdd = 217, kDialExp = 218, kDialClr = 219, kDialDel = 220,
    kDialInfo = 488,
};

// Takes the parameters off the front of the list in a fixed order: name, item kind, title, frame
// text, width. Whatever is left out at the end keeps its default.
void definieer(ClsTokenAanroep &a) {
    Lijst &l = a.resultaat.parameters;
    const QString naam = neemTekst(l);
    // The kind is given as a keyword, so its token id is read rather than a value; 0 when it is
    // left out.
    const qint32 soort = l.isEmpty() ? 0 : l.front().tokenId;
    if (!l.isEmpty())
        l.removeFirst();
    QString titel = QStringLiteral("Sjabloon dialoog"), kader;
    qint32 breedte = 170;
    if (!l.isEmpty())
        titel = neemTekst(l);
    if (!l.isEmpty())
        kader = neemTekst(l);
    if (!l.isEmpty()) {
        a.parser.getalUitEersteParameter(l, breedte); // a wrong width keeps 170 without a word
        l.removeFirst();
    }
    if (!a.context.dialoogSets)
        return;
    ClsSjabloonSetPositie positie = a.parser.bronpositie(a.sjabloon);
    const qint32 r = a.context.dialoogSets->maakDialoogset(naam, positie, soort, titel, kader, breedte);
    if (r != ClsSjabloonSetContainer::kGemaakt)
        a.parser.meldSetDefinitieFout(ClsSjabloonSetBasis::kDialoogitems, naam, r, positie, a.sjabloon, a.context);
}

// Label, value and number are recognised by their kind, not their place: after the name, a label
// followed directly by 5 leaves the value empty and sets the number. Without a number the item
// keeps geenGetal.
void voegToe(ClsTokenAanroep &a) {
    Lijst &l = a.resultaat.parameters;
    const QString naam = neemTekst(l);
    ClsSjabloonDialoogitem item{1, ClsSjabloonDialoogitem::geenGetal, 0, {}, {}};
    if (isTekst(l)) {
        item.label = neemTekst(l);
        if (isTekst(l))
            item.waarde = neemTekst(l);
    }
    if (!l.isEmpty() && l.front().parameterSoort == ClsSjabloonParameter::kSoortGetal)
        item.getal = l.takeFirst().getal;
    ClsSjabloonSetDialoogitems *dialoog = dialoogVan(a.context.dialoogSets, naam);
    if (!dialoog) {
        fout(a, nietGedefinieerd(naam));
        return;
    }
    if (const eSetResultaat r = dialoog->voegToe(item); r != eSetResultaat::Toegevoegd)
        a.parser.meldSetFout(r, naam, a.sjabloon, a.context);
}

// Returns -1 when the dialog was not accepted, which verwerkBlok takes as no value to write, and 0
// in the other cases. A dialog without items is reported like one that was not defined.
qint32 vraag(ClsTokenAanroep &a) {
    Lijst &l = a.resultaat.parameters;
    const QString naam = neemTekst(l);
    ClsSjabloonSetDialoogitems *dialoog = dialoogVan(a.context.dialoogSets, naam);
    if (!dialoog || dialoog->aantal() == 0) {
        fout(a, nietGedefinieerd(naam));
        l.clear(); // no result: a left-over index would print as one
        return 0;
    }
    // In test mode or without a report thread nothing is shown and the answer is taken from the
    // items as they stand.
    if (!nsKwendel::testmodusActief.load() && a.parser.rapportThread) {
        if (!a.parser.rapportThread->toonDialoog(*dialoog)) {
            // Refusing the dialog cancels the whole run, not just this keyword: verwerkBlok sees
            // the flag at its next token.
            a.parser.verzoek->afgebroken = true;
            return -1;
        }
        a.parser.dialoogGetoond = true;
    }
    nsSjabloonDialoogHulp::antwoord(a, *dialoog, naam);
    return 0;
}

// Only resets the answered state; the dialog and its items stay, unlike in verwijder, which
// removes the set itself.
void wis(ClsTokenAanroep &a) {
    const QString naam = neemTekst(a.resultaat.parameters);
    if (ClsSjabloonSetDialoogitems *dialoog = dialoogVan(a.context.dialoogSets, naam))
        dialoog->beantwoord = 0;
    else
        fout(a, nietGedefinieerd(naam));
}

void verwijder(ClsTokenAanroep &a) {
    const QString naam = neemTekst(a.resultaat.parameters);
    // The missing container is tested first, so it gives the same message as an unknown name and
    // is never followed as a pointer.
    if (!a.context.dialoogSets || a.context.dialoogSets->verwijderSet(naam) != ClsSjabloonSetContainer::kVerwijderd)
        fout(a, nietGedefinieerd(naam));
}

void toonBericht(ClsTokenAanroep &a, bool isFout) {
    // Taken off the list before the early return, so the parameter is used up even when no box is
    // shown.
    const QString tekst = neemTekst(a.resultaat.parameters);
    IRapportThread *thread = a.parser.rapportThread;
    if (nsKwendel::testmodusActief.load() || !thread)
        return;
    // An error goes to the error box even while the debugger is active; only information is sent
    // to the debugger then.
    if (isFout)
        thread->toonFoutmelding(tekst);
    else if (a.parser.debuggerActief)
        thread->debuggerUitvoer(tekst);
    else
        thread->toonInformatie(tekst);
}

// A member function cannot stand in a table of plain functions, so these two pass the call on to
// the parser in the context.
qint32 dialoogToken(ClsTokenAanroep &a) { return a.parser.verwerkDialoogToken(a); }
qint32 tabbladDialoogToken(ClsTokenAanroep &a) { return a.parser.verwerkTabbladDialoogToken(a); }
} // namespace

// Only the question can return something other than 0; the other keywords change a dialog or show
// a box and yield no value.
qint32 ClsSjabloonParser::verwerkDialoogToken(ClsTokenAanroep &a) {
    switch (a.tokenId) {
    case kDialDef:
        definieer(a);
        break;
    case kDialAdd:
        voegToe(a);
        break;
    case kDialExp:
        return vraag(a);
    case kDialClr:
        wis(a);
        break;
    case kDialDel:
        verwijder(a);
        break;
    case kDialErr:
    case kDialInfo:
        toonBericht(a, a.tokenId == kDialErr);
        break;
    default:
        break;
    }
    return 0;
}

// Must run after the entry of _DIALRADIO is filled in, as the last line copies it to the two other
// item kinds.
void nsSjabloonTrefwoordFamilies::registreerDialogen(Tabel &t) {
    for (qint32 id : {kDialDef, kDialErr, kDialAdd, kDialExp, kDialClr, kDialDel, kDialInfo})
        t[size_t(id)] = dialoogToken;
    // Counts through the ids, so the _FORM keywords from _FORMDEF to _FORMDEL must stay
    // consecutive in the token list, with no other keyword between them.
    for (qint32 id = trefwoordId(u"_FORMDEF"); id <= trefwoordId(u"_FORMDEL"); ++id)
        t[size_t(id)] = tabbladDialoogToken;
    // Every item kind used on its own is a parameter keyword, like _DIALRADIO.
    t[trefwoordId(u"_DIALEDIT")] = t[trefwoordId(u"_DIALCOLOR")] = t[trefwoordId(u"_DIALRADIO")];
}
