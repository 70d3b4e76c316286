// Persons sets filled from the tree: the current person, a record number, every person, a group,
// and the numbered descendant and ancestor walks; and the degrees of kinship.
#include "templates/ClsSjabloonParser.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ClsVerwantschapsLijn.h"
#include "settings/nsVoorkeurenRapport.h"
#include "storage/ClsRelatieRecord.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonSetPersonen.h"
#include "templates/nsSjabloonParserHelper.h"
#include "templates/nsSjabloonVerwanten.h"

#include <deque>
#include <unordered_map>

namespace {
// Token numbers of keywords. They are compared with the tokenId of a parameter, either as the
// source of the persons or as the filter.
constexpr qint32 kFema = 63, kMale = 79, kSexun = 490, kFami = 80, kFunctie = 636;
constexpr qint32 kPers = 81, kDesc = 45, kAsce = 56, kFamitree = 99, kFamifile = 98, kGroup = 528;
constexpr qint32 kDescgene = 243, kDescbran = 244, kSortorde = 245;
constexpr qint32 kPersonenObject = 1, kGroepObject = 6;

bool heeftPartner(ClsDatabase &db, const ClsPersoon &p) {
    ClsSjabloonSetRelaties partners;
    nsSjabloonParserHelper::vulPartners(db, p, partners, -1);
    return partners.aantal() != 0;
}

// The line filters that choose whom a walk follows and which persons a tree fill takes.
bool volgtFilter(ClsDatabase &db, const ClsPersoon &p, qint32 filter) {
    const quint8 geslacht = p.record.geslacht;
    switch (filter) {
    case kFema: return geslacht == 0;
    case kMale: return geslacht == 1;
    case kSexun: return geslacht == 2;
    // The partner lookup reads the database, so it is made only for persons whose recorded sex is
    // not 1. Someone else is followed only without a partner.
    case kFami: return geslacht == 1 || !heeftPartner(db, p);
    // Filter 0, meaning none given, ends up here, and so does kFunctie: the walks and the tree
    // fill test that one separately with voldoetAanFunctie.
    default: return true;
    }
}
} // namespace

// The walk gathers its persons in the order they join the set; the set receives them at the end.
// The deque keeps every element in its place while the walk renumbers it.
struct ClsSjabloonParser::Wandeling {
    explicit Wandeling(ClsDatabase &db) : db(db) {}
    ClsDatabase &db;
    std::deque<ClsSjabloonPersoonData> elementen;
    // Finds a gathered person by record number. The pointers aim into elementen, so persons may be
    // appended there but not removed during the walk.
    std::unordered_map<quint32, ClsSjabloonPersoonData *> plaats;

    ClsSjabloonPersoonData *zoek(const ClsPersoon &p) {
        const auto it = plaats.find(p.recordId());
        return it == plaats.end() ? nullptr : it->second;
    }
    // Stores a copy: later changes to the argument do not reach the walk, so callers fill in the
    // numbers first or change the element that zoek returns.
    ClsSjabloonPersoonData &neem(const ClsSjabloonPersoonData &p) {
        ClsSjabloonPersoonData &el = elementen.emplace_back(p);
        plaats.emplace(p.persoon.recordId(), &el);
        return el;
    }
};

bool ClsSjabloonParser::privacyModusSluitUit(const ClsPersoon &p) const {
    // Two independent bits: 2 leaves out persons flagged private, 16 those not flagged deceased.
    // Mode 18 leaves out a person for whom either holds.
    return ((privacyModus & 2) && p.record.heeftVlag(ePersoonVlag::Prive)) ||
           ((privacyModus & 16) && !p.record.heeftVlag(ePersoonVlag::Overleden));
}

// Runs the template function for this person with its output caught in a string, and accepts the
// person when that string holds more than white space. An output that cannot be opened is reported
// and counts as a refusal.
bool ClsSjabloonParser::voldoetAanFunctie(ClsSjabloonBestandenRegelnummer &sjabloon, qint32 index,
                                          ClsSjabloonPersoonData &p, ClsSjabloonBlokContext &context) {
    QString tekst;
    ClsSjabloonBestandenRegelnummer uit(rapportThread, &tekst, ClsSjabloonBestandenRegelnummer::kString);
    if (const int code = uit.openBestand(0); code != 1) {
        meldNietGeopend(sjabloon, context, QString(), code);
        return false;
    }
    // The test runs in the middle of a walk, so the template reader must be back at its old place
    // before the walk goes on.
    const quint32 positie = sjabloon.positie;
    const int regel = sjabloon.regel;
    roepFunctieAan(sjabloon, uit, index, &p, context);
    sjabloon.positie = positie;
    sjabloon.regel = regel;
    return !tekst.trimmed().isEmpty();
}

// Walks down depth first and returns the branch number for the next brother or sister. The first
// child of the start person has branches 1, 1 and returns 2, so the second gets 1, 2. A person at
// the depth limit, or met after a cancel, returns its own number unchanged.
qint32 ClsSjabloonParser::doorloopNageslacht(Wandeling &w, ClsSjabloonBestandenRegelnummer &sjabloon,
                                             qint32 filterIndex, ClsSjabloonPersoonData &p, qint32 filter,
                                             ClsSjabloonBlokContext &context, qint32 diepte) {
    const qint32 r = p.takken[size_t(diepte)];
    // A child writes its branch number one place further on, at diepte + 1, so the walk must stop
    // while that index still fits.
    if (diepte >= p.takkenCapaciteit - 1 || verzoek->afgebroken.load())
        return r;
    if (filter == kFunctie && !voldoetAanFunctie(sjabloon, filterIndex, p, context))
        return r + 1;
    const qint32 generatie = diepte + 1;
    // A person reached along a second line keeps the numbers of the first, and the descendants are
    // not walked again.
    if (w.zoek(p.persoon))
        return r + 1;
    p.generatie = generatie;
    // The sequence number is drawn before the privacy test, so a person left out still uses one
    // up. The children of such a person are walked all the same.
    p.nummerInGeneratie = volgnummers.volgende(generatie);
    if (!privacyModusSluitUit(p.persoon))
        w.neem(p);
    ClsSjabloonSetPersonen kinderen(true);
    const eSetResultaat gevuld =
        nsSjabloonParserHelper::vulKinderen(w.db, p.persoon, kinderen, ClsRelatieRecord(), -1);
    if (gevuld != eSetResultaat::Toegevoegd)
        meldSetFout(gevuld, QString(), sjabloon, context);
    // Sorting comes before the numbering, because the branch numbers are handed out in this order.
    kinderen.zetSleutel1(kSortorde);
    kinderen.sorteerOpSleutels();
    qint32 k = 1;
    for (qint32 i = 0; i < qint32(kinderen.aantal()); ++i) {
        ClsSjabloonPersoonData &kind = *kinderen.element(i);
        // Branch numbers start at 1, so the first zero marks the end of the parent's row.
        for (size_t t = 0; t < kind.takken.size() && p.takken[t] != 0; ++t)
            kind.takken[t] = p.takken[t];
        kind.takken[size_t(generatie)] = quint16(k);
        // A child that the filter refuses leaves k as it was, so the next child takes over its
        // number and the row has no gap.
        if (volgtFilter(w.db, kind.persoon, filter))
            k = doorloopNageslacht(w, sjabloon, filterIndex, kind, filter, context, generatie);
    }
    return r + 1;
}

// Walks up with doubling numbers: the person numbered 5 has father 10 and mother 11, and halving
// either gives 5 back. The numbers are text, so deep lines do not overflow. The person comes in by
// value, since the walk fills in numbers before it is stored.
void ClsSjabloonParser::doorloopVoorgeslacht(Wandeling &w, ClsSjabloonBestandenRegelnummer &sjabloon,
                                             qint32 filterIndex, ClsSjabloonPersoonData p, const QString &nummer,
                                             qint32 filter, ClsSjabloonBlokContext &context, qint32 diepte) {
    using namespace nsSjabloonParserHelper;
    if (verzoek->afgebroken.load() || (filter == kFunctie && !voldoetAanFunctie(sjabloon, filterIndex, p, context)))
        return;
    const qint32 generatie = diepte + 1;
    ClsSjabloonPersoonData *x = w.zoek(p.persoon);
    const bool nieuw = !x;
    if (nieuw) {
        x = &p;
    } else {
        // Of several lines to one ancestor the lowest number wins. Someone known as 9 and met
        // again as 12 ends this line; known as 12 and met as 9, the person is renumbered and the
        // walk goes up again to renumber the ancestors.
        if (vergelijkNummers(nummer, x->nummerTekst) >= 0)
            return;
        // Reached by a lower number: the child on this line no longer refers to it, the others do.
        ClsSjabloonSetPersonen kinderen(true);
        vulKinderen(w.db, x->persoon, kinderen, ClsRelatieRecord(), 0);
        const QString kindnummer = halveerNummer(nummer);
        for (qint32 i = 0; i < qint32(kinderen.aantal()); ++i) {
            ClsSjabloonPersoonData *s = w.zoek(kinderen.element(i)->persoon);
            if (!s)
                continue;
            QString &verwijzing = x->persoon.record.geslacht == 1 ? s->nummerTekstMan : s->nummerTekstVrouw;
            // With the new number 9, the child numbered 4 needs no reference, because doubling 4
            // leads there. Another child in the walk, say 6, gets "9" as its reference to this
            // parent.
            verwijzing = vergelijkNummers(kindnummer, s->nummerTekst) == 0 ? QString() : nummer;
        }
    }
    x->generatie = generatie;
    x->nummerTekst = nummer;
    ClsSjabloonSetPersonen vaders(false), moeders(false); // in the order found
    // The sex filters keep to one line: kFema skips the fathers, so only 1, 3, 7 and so on are
    // reached, while kMale and kFami skip the mothers.
    if (filter != kFema)
        vulVaders(w.db, x->persoon, vaders, 0);
    if (filter != kMale && filter != kFami)
        vulMoeders(w.db, x->persoon, moeders, 0);
    ClsSjabloonPersoonData *vader = vaders.element(0), *moeder = moeders.element(0);
    // A parent already in the walk stands under a number of another line, which is noted here as a
    // reference. If the parent is reached later by a lower number, the renumbering above adjusts
    // it.
    if (moeder)
        if (const ClsSjabloonPersoonData *m = w.zoek(moeder->persoon))
            x->nummerTekstVrouw = m->nummerTekst;
    if (vader)
        if (const ClsSjabloonPersoonData *v = w.zoek(vader->persoon))
            x->nummerTekstMan = v->nummerTekst;
    // Storing makes a copy, so it waits until the number and the references are filled in. A known
    // person was changed in place and is not stored twice.
    if (nieuw && !privacyModusSluitUit(x->persoon))
        w.neem(*x);
    if (vader)
        doorloopVoorgeslacht(w, sjabloon, filterIndex, *vader, verdubbelNummer(nummer), filter, context, generatie);
    if (moeder)
        doorloopVoorgeslacht(w, sjabloon, filterIndex, *moeder, verdubbelNummerPlusEen(nummer), filter, context,
                             generatie);
}

// The first parameter chooses the source: a token names a keyword, and a single other value is
// read as a record number. A token as second parameter is the filter. Without parameters or an
// active database the set is left untouched.
void ClsSjabloonParser::vulPersonenset(ClsSjabloonSetPersonen &set, ClsSjabloonBestandenRegelnummer &sjabloon,
                                       const QList<ClsSjabloonParameter> &parameters, ClsSjabloonPersoonData *persoon,
                                       ClsSjabloonBlokContext &context, const QString &naam) {
    // The counters per generation would otherwise go on from an earlier fill.
    volgnummers.wisAlles();
    ClsDatabase *db = actieveDatabase.load();
    if (parameters.isEmpty() || !db)
        return;
    const ClsSjabloonParameter &bron = parameters.front();
    const bool isToken = bron.parameterSoort == ClsSjabloonParameter::kSoortToken;
    qint32 filter = 0, filterIndex = 0;
    if (parameters.size() > 1 && parameters[1].parameterSoort == ClsSjabloonParameter::kSoortToken)
        filter = parameters[1].tokenId, filterIndex = parameters[1].tokenIndex;
    const auto voegToe = [&](auto &&el) {
        if (const eSetResultaat r = set.voegToe(std::forward<decltype(el)>(el)); r != eSetResultaat::Toegevoegd)
            meldSetFout(r, naam, sjabloon, context);
    };
    // A person of the tree as a fill takes it: published, and not left out by the privacy mode.
    const auto neemUitBoom = [&](quint32 id, bool metFilter) {
        ClsPersoon p = db->geefPersoon(id);
        db->magPubliceren(p, true);
        // The publication test can blank the person, so record number 0 has to be checked after
        // it.
        if (p.recordId() == 0 || (metFilter && !volgtFilter(*db, p, filter)))
            return;
        ClsSjabloonPersoonData el(p);
        if (metFilter && filter == kFunctie && !voldoetAanFunctie(sjabloon, filterIndex, el, context))
            return;
        if (!privacyModusSluitUit(p))
            voegToe(el);
    };
    const auto nageslacht = [&] {
        Wandeling w(*db);
        // The walk starts from a copy with emptied branches, so the current person of the template
        // keeps its own, and the start is branch 1.
        ClsSjabloonPersoonData start = *persoon;
        start.takken.fill(0);
        start.takken[0] = 1;
        doorloopNageslacht(w, sjabloon, filterIndex, start, filter, context, 0);
        // The walk is over: its persons move into the set.
        for (ClsSjabloonPersoonData &el : w.elementen)
            voegToe(std::move(el));
    };
    const auto voorgeslacht = [&] {
        Wandeling w(*db);
        doorloopVoorgeslacht(w, sjabloon, filterIndex, *persoon, QStringLiteral("1"), filter, context, 0);
        for (ClsSjabloonPersoonData &el : w.elementen)
            voegToe(std::move(el));
    };
    if (isToken) {
        switch (bron.tokenId) {
        case kPers:
            if (persoon)
                voegToe(*persoon);
            break;
        case kDesc:
            if (persoon)
                nageslacht();
            break;
        case kAsce:
            if (persoon)
                voorgeslacht();
            break;
        case kFamitree:
            if (persoon) {
                nageslacht();
                // The descendant walk brings the start person in. It is taken out again so that
                // the ancestor walk can add it with number 1 instead of meeting a duplicate.
                if (const eSetResultaat r = set.verwijder(*persoon); r != eSetResultaat::Verwijderd)
                    meldSetFout(r, naam, sjabloon, context);
                voorgeslacht();
            }
            break;
        case kFamifile:
            // The cancel flag is looked at for each person, since a function filter may run
            // template code for everyone in the database.
            for (quint32 i = 0, n = db->personenlijst.aantal(); i < n && !verzoek->afgebroken.load(); ++i)
                neemUitBoom(db->personenlijst[i]->recordId(), true);
            break;
        case kGroup:
            if (parameters.size() > 1 && parameters[1].parameterSoort != ClsSjabloonParameter::kSoortToken) {
                const QString groepnaam = parameters[1].parameterSoort == ClsSjabloonParameter::kSoortGetal
                                              ? QString::number(parameters[1].getal)
                                              : parameters[1].tekstWaarde;
                // The loop does not stop at the first match, so groups that share the name all
                // contribute their persons.
                for (quint32 n = 0, aantal = db->groepen.aantalRecords(); n < aantal; ++n) {
                    ClsGroepRecord groep;
                    if (db->groepen.leesRecord(groep, n) != eLeesresultaat::Gelezen ||
                        (groep.naam == 0 ? QString() : db->groepnamen.geefTekst(groep.naam)) != groepnaam)
                        continue;
                    for (const ClsGroepJoinRecord &lid : db->groepkoppelingen.geefJoinsVan(groep.id, kGroepObject))
                        if (lid.soort2 == kPersonenObject)
                            neemUitBoom(lid.id2, false);
                }
            }
            break;
        default:
            break;
        }
    } else if (parameters.size() == 1) {
        qint32 id = 0;
        // An empty text means the number was read; otherwise nothing is added.
        if (getalUitEersteParameter(parameters, id).isEmpty()) {
            ClsPersoon p = db->geefPersoon(quint32(id));
            db->magPubliceren(p, true);
            voegToe(ClsSjabloonPersoonData(p)); // also when the test blanked it
        }
    }
    // Ancestors sort by generation whatever the preferences say. For other sources generation goes
    // before branch, and with neither preference set the sort key is left alone.
    if ((isToken && bron.tokenId == kAsce) || nsInstellingen::PreferencesReportText::DescendentsGeneration)
        set.zetSleutel1(kDescgene);
    else if (nsInstellingen::PreferencesReportText::DescendentsBranch)
        set.zetSleutel1(kDescbran);
}

// The civil degree adds the steps of both persons to the shared ancestor: 2 and 3 generations give
// 5.
qint32 ClsSjabloonParser::burgerlijkeGraad(const ClsVerwantschapsLijn &lijnen, qsizetype index) {
    return qint32(ClsKincodeVerwantschap::generatie(lijnen.kwartiernummerEerste(index)) +
                  ClsKincodeVerwantschap::generatie(lijnen.kwartiernummerTweede(index)));
}

// The canonical degree counts only the longer side, so 2 and 3 generations give 3.
qint32 ClsSjabloonParser::canoniekeGraad(const ClsVerwantschapsLijn &lijnen, qsizetype index) {
    return qint32(qMax(ClsKincodeVerwantschap::generatie(lijnen.kwartiernummerEerste(index)),
                       ClsKincodeVerwantschap::generatie(lijnen.kwartiernummerTweede(index))));
}
