// Linking a child to a parent: the checks, the offer of the second parent and the family's link.
#include "database/ClsDatabase.h"

#include "database/nsKoppelHulp.h"
#include "foundation/IKeuzeDialoog.h"
#include "foundation/Vragen.h"

using namespace nsKoppelHulp;

namespace {
// Called as the last step of both offer functions with the ids they collected: the parent and the
// child, plus a second parent for whom a link was stored on the way.
void plaatsInWachtrij(ClsDatabase &db, const std::vector<quint32> &gewijzigd) {
    for (quint32 id : gewijzigd)
        db.plaatsInMatchWachtrijMetFamilie(id, eMatchAanleiding::GewijzigdeGegevens, false);
}

// Whether a partner may be offered as the second parent: not when the child already has a
// non-biological parent of the other sex.
bool magAanbieden(ClsDatabase &db, const ClsPersoon &ouder, quint32 kind) {
    // Sex 1 gives 0 and anything else gives 1, so a parent of unknown sex (2) is tested against
    // existing non-biological parents of sex 1.
    const quint8 anderGeslacht = ouder.record.geslacht == 1 ? 0 : 1;
    const ClsPersoonKoppelingen andere = db.geefNietBiologischeOuders(kind);
    return std::none_of(andere.begin(), andere.end(), [&](const ClsPersoonKoppeling &o) {
        return o.persoon.record.geslacht == anderGeslacht;
    });
}

// Sexes need only differ: 2 with 1 qualifies, while 2 with 2 does not. A childless relation, as
// opposed to a childless person, is tested by the callers or by vraagPartnerAlsTweedeOuder.
bool isKandidaat(ClsDatabase &db, const ClsPersoonKoppeling &e, const ClsPersoon &ouder) {
    return !e.persoon.record.heeftVlag(ePersoonVlag::Kinderloos) &&
           e.persoon.record.geslacht != ouder.record.geslacht;
}

// The other biological parent is one of the parent's partners (`partner`), or not yet a partner.
void voegBijAndereOuder(ClsDatabase &db, const ClsPersoon &ouder, quint32 kind, ClsKoppelingRecord &koppeling,
                        quint32 andereOuder, const ClsPersoonKoppeling *partner,
                        std::vector<quint32> &gewijzigd) {
    // The relation between the two parents already exists, so the child's link to the other parent
    // is moved to it. Both parent links then carry the same relatieId, which is what makes them
    // one family.
    if (partner) {
        koppeling.relatieId = partner->koppeling.relatieId;
        db.verplaatsKindNaarRelatie(andereOuder, kind, koppeling.relatieId);
        return;
    }
    // When the child is not among the other parent's children, koppeling.relatieId stays as it
    // came in, and schrijfKindOuderKoppeling chooses the family.
    const ClsPersoonKoppelingen zijnKinderen = db.geefGekoppeldePersonen(andereOuder, 3, 0);
    if (const ClsPersoonKoppeling *eigen = zoek(zijnKinderen, kind)) {
        const ClsKoppelingRecord &gezin = eigen->koppeling;
        koppeling.relatieId = gezinVoorNieuwPaar(db, gezin.relatieId, ouder.recordId(), andereOuder);
        // The child leaves the other couple's family for that of its two biological parents.
        if (koppeling.relatieId != gezin.relatieId)
            db.verplaatsKindNaarRelatie(andereOuder, kind, koppeling.relatieId);
        // Comes after the family is settled, because the new partner link has to carry the same
        // relatieId as the child's two parent links.
        db.maakRelatieTussenOuders(ouder, andereOuder, koppeling.relatieId, gewijzigd);
    }
}

// The checks, then (unless they stopped) the offer step given and the write step.
template <typename Aanbod>
void koppelNaControle(ClsDatabase &db, quint32 ouder, quint32 kind, qint32 soort, Aanbod aanbod) {
    // This one record runs through all three steps: the check fills it, the offer may set its
    // relatieId, and the write step stores it under that family.
    ClsKoppelingRecord koppeling;
    quint32 andereOuder = 0;
    bool stoppen = false;
    db.controleerKindOuderKoppeling(ouder, kind, soort, koppeling, andereOuder, stoppen);
    // Stopping does not always mean refusal: for a non-biological kind the check has already
    // stored the link itself, and going on would write it a second time.
    if (stoppen)
        return;
    // Must precede the write: a relatieId set here decides the family, while 0 makes the write
    // step look for one.
    aanbod(koppeling, andereOuder);
    db.schrijfKindOuderKoppeling(ouder, kind, soort, koppeling);
}
} // namespace

// The position in the table is the stored kind: 0 is biological, the value that the rest of this
// code tests for. A kind outside 0 to 4 gives an empty text.
QString koppelingsoortTekst(qint32 soort) {
    static const char *const namen[] = {"Biologisch", "Adoptie", "Pleeg", "Stief", "Wettig"};
    return soort >= 0 && soort < 5 ? QString::fromUtf8(namen[soort]) : QString();
}

void ClsDatabase::koppelKindAanOuder(quint32 ouder, quint32 kind, qint32 soort, qint32 voorkeuze) {
    koppelNaControle(*this, ouder, kind, soort, [&](ClsKoppelingRecord &koppeling, quint32 andereOuder) {
        koppelAndereOuder(ouder, kind, soort, koppeling, andereOuder, voorkeuze);
    });
}

// partnerPositie is an index into the parent's partner list as it is read again during the offer
// step, so it must come from a list in that same order.
void ClsDatabase::koppelKindAanOuderMetPartner(quint32 ouder, quint32 partner, qint32 partnerPositie,
                                               quint32 kind, qint32 soort, qint32 voorkeuze) {
    koppelNaControle(*this, ouder, kind, soort, [&](ClsKoppelingRecord &koppeling, quint32 andereOuder) {
        koppelAndereOuderMetPartner(ouder, kind, partner, partnerPositie, soort, koppeling, andereOuder,
                                    voorkeuze);
    });
}

// Does more than check. A refusal shows a message and sets stoppen; a non-biological link is
// stored here and also sets stoppen; a biological link that passes leaves stoppen false, with
// andereOuder naming the other biological parent or 0.
void ClsDatabase::controleerKindOuderKoppeling(quint32 ouder, quint32 kind, qint32 soort,
                                               ClsKoppelingRecord &koppeling, quint32 &andereOuder,
                                               bool &stoppen) {
    stoppen = false;
    andereOuder = 0;
    const ClsPersoon p = lees(*this, ouder);
    const ClsPersoon k = lees(*this, kind);
    const auto stop = [&stoppen](const char *bericht) {
        toonInformatie(QString::fromUtf8(bericht));
        stoppen = true;
    };
    if (p.record.heeftVlag(ePersoonVlag::Kinderloos))
        return stop("Ouder is kinderloos");
    if (p.recordId() == 0)
        return stop("Ouder niet gevonden");
    if (k.recordId() == 0)
        return stop("Kind niet gevonden");
    if (ouder == kind)
        return stop("Ouder en kind zijn gelijk");
    // The relation id starts at 0, which schrijfKindOuderKoppeling reads as "no family chosen
    // yet".
    koppeling = ouderKind(ouder, kind, 0, soort, 0, qint32(kind));
    // Non-biological parents get a relation id of their own and skip the tests below, so neither
    // the limit of two parents nor the offer of a partner applies to them.
    if (soort != 0) {
        koppeling.relatieId = nieuwRelatieId();
        voegKoppelingToe(koppeling, false, true, true);
        stoppen = true;
        return;
    }
    const quint32 vader = zoekOuder(kind, 0, 1, 0);
    const quint32 moeder = zoekOuder(kind, 0, 0, 0);
    const quint32 onbekend = zoekOuder(kind, 0, 2, 0);
    // A parent of unknown sex passes this test and the next one; for such a parent the count of
    // two biological parents is the limit.
    if (vader != 0 && p.record.geslacht == 1)
        return stop("Er is al een biologische vader aanwezig.");
    if (moeder != 0 && p.record.geslacht == 0)
        return stop("Er is al een biologische moeder aanwezig.");
    if (telOudersVanSoort(kind, 0) >= 2)
        return stop("Er zijn al twee biologische ouders aanwezig.");
    // The new parent is passed over, so that nobody becomes their own co-parent.
    for (quint32 kandidaat : {moeder, vader, onbekend}) {
        if (kandidaat != 0 && kandidaat != ouder) {
            andereOuder = kandidaat;
            break;
        }
    }
    // Without another biological parent there is no couple to test. stoppen is still false, so the
    // offer step follows.
    if (andereOuder == 0)
        return;
    if (lees(*this, andereOuder).record.heeftVlag(ePersoonVlag::Ongehuwd))
        return stop("Andere biologische ouder is partnerloos");
    // A couple can have several relations, and a single childless one among them is enough to
    // refuse.
    for (const ClsPersoonKoppeling &e : partners(*this, p))
        if (e.koppeling.anderePersoon == andereOuder && isRelatieKinderloos(e.koppeling.relatieId))
            return stop("De relatie met de andere biologische ouder is kinderloos");
}

void ClsDatabase::koppelAndereOuder(quint32 ouder, quint32 kind, qint32 soort, ClsKoppelingRecord &koppeling,
                                    quint32 andereOuder, qint32 voorkeuze) {
    if (soort != 0)
        return;
    std::vector<quint32> gewijzigd{ouder, kind};
    const ClsPersoon p = lees(*this, ouder);
    const ClsPersoonKoppelingen eigenPartners = partners(*this, p);
    if (andereOuder != 0) {
        voegBijAndereOuder(*this, p, kind, koppeling, andereOuder, zoek(eigenPartners, andereOuder),
                           gewijzigd);
    } else if (magAanbieden(*this, p, kind)) {
        ClsPersoonKoppelingen kandidaten;
        for (const ClsPersoonKoppeling &e : eigenPartners)
            if (isKandidaat(*this, e, p) && !isRelatieKinderloos(e.koppeling.relatieId))
                kandidaten.push_back(e);
        // One candidate is offered by name in a single question; with more, a general question
        // comes first and a choice list after it.
        if (kandidaten.size() == 1) {
            vraagPartnerAlsTweedeOuder(kandidaten.front(), p, kind, soort, koppeling, gewijzigd, voorkeuze);
        } else if (kandidaten.size() > 1 &&
                   vraag(v("Ook koppelen aan een van de partners van ") + naam(*this, p) + u'?', 0,
                         voorkeuze) != nsAntwoord::Nee) {
            QStringList namen;
            for (const ClsPersoonKoppeling &c : kandidaten)
                namen.append(naam(*this, c.persoon));
            const qint32 keuze = kiesEen(v("Tweede ouder selecteren"), namen);
            // The names were added in candidate order, so the answer indexes kandidaten directly.
            // An answer outside the list links no second parent.
            if (keuze >= 0 && keuze < qint32(kandidaten.size())) {
                const ClsPersoonKoppeling &c = kandidaten[size_t(keuze)];
                koppeling.relatieId = c.koppeling.relatieId;
                // Stores the second parent's link; the parent's own link follows in
                // schrijfKindOuderKoppeling under the same relatieId.
                voegKoppelingToe(
                    ouderKind(c.koppeling.anderePersoon, kind, koppeling.relatieId, soort, 0, qint32(kind)),
                    false, true, true);
                gewijzigd.push_back(c.koppeling.anderePersoon);
            }
        }
    }
    plaatsInWachtrij(*this, gewijzigd);
}

void ClsDatabase::koppelAndereOuderMetPartner(quint32 ouder, quint32 kind, quint32 partner,
                                              qint32 partnerPositie, qint32 soort,
                                              ClsKoppelingRecord &koppeling, quint32 andereOuder,
                                              qint32 voorkeuze) {
    if (soort != 0)
        return;
    std::vector<quint32> gewijzigd{ouder, kind};
    const ClsPersoon p = lees(*this, ouder);
    const ClsPersoonKoppelingen eigenPartners = partners(*this, p);
    // A position outside the list, such as -1 or 2 with two partners, gives no chosen partner, and
    // then no partner is offered.
    const bool binnen = partnerPositie >= 0 && partnerPositie < qint32(eigenPartners.size());
    const ClsPersoonKoppeling *gekozen = binnen ? &eigenPartners[size_t(partnerPositie)] : nullptr;
    // The selected entry counts only if it really is the other biological parent; otherwise the
    // partner list is searched for that person, which may give nothing.
    if (andereOuder != 0) {
        // A couple can have more than one relation: the one the user selected wins.
        const ClsPersoonKoppeling *e =
            partner == andereOuder && gekozen && gekozen->koppeling.anderePersoon == andereOuder
                ? gekozen
                : zoek(eigenPartners, andereOuder);
        voegBijAndereOuder(*this, p, kind, koppeling, andereOuder, e, gewijzigd);
    } else if (gekozen && magAanbieden(*this, p, kind) && isKandidaat(*this, *gekozen, p)) {
        vraagPartnerAlsTweedeOuder(*gekozen, p, kind, soort, koppeling, gewijzigd, voorkeuze);
    }
    plaatsInWachtrij(*this, gewijzigd);
}

void ClsDatabase::schrijfKindOuderKoppeling(quint32 ouder, quint32 kind, qint32 soort,
                                            ClsKoppelingRecord &koppeling) {
    // Still 0 when the offer step settled no family.
    if (koppeling.relatieId == 0) {
        // The child joins the family of the parent's children who have no second parent of the kind.
        for (const ClsPersoonKoppeling &k : kinderen(*this, lees(*this, ouder))) {
            // Exactly one parent of this kind means the parent at hand is the sole one. With child
            // A in relation 7 having two such parents and child B in relation 9 having one, the
            // new child joins 9.
            if (telOudersVanSoort(k.koppeling.anderePersoon, soort) == 1) {
                koppeling.relatieId = k.koppeling.relatieId;
                break;
            }
        }
        if (koppeling.relatieId == 0)
            koppeling.relatieId = nieuwRelatieId();
    }
    // The record is built afresh, so of what the earlier steps put in it, only relatieId is kept.
    koppeling = ouderKind(ouder, kind, koppeling.relatieId, soort, 0, qint32(kind));
    voegKoppelingToe(koppeling, false, true, true);
}

// Kind and certainty are copied from the link found, so that only its relation changes. Nothing
// happens when the child is not linked to this parent.
void ClsDatabase::verplaatsKindNaarRelatie(quint32 andereOuder, quint32 kind, quint32 relatieId) {
    const ClsPersoonKoppelingen zijnKinderen = geefGekoppeldePersonen(andereOuder, 3, 0);
    if (const ClsPersoonKoppeling *e = zoek(zijnKinderen, kind))
        wijzigRelatieIdOuderKind(
            ouderKind(andereOuder, kind, 0, e->koppeling.Koppelingsoort, e->koppeling.zekerheid, 0),
            relatieId);
}

void ClsDatabase::maakRelatieTussenOuders(const ClsPersoon &ouder, quint32 andereOuder, quint32 relatieId,
                                          std::vector<quint32> &gewijzigd) {
    // If the partner link is not added, no relation record is made for it and the other parent is
    // not queued as changed.
    if (!voegKoppelingToe(partnerKoppeling(ouder.recordId(), andereOuder, relatieId, 0), false, true, true))
        return;
    voegOnbekendeRelatieToe(*this, relatieId, ouder, andereOuder);
    gewijzigd.push_back(andereOuder);
}

void ClsDatabase::vraagPartnerAlsTweedeOuder(const ClsPersoonKoppeling &partner, const ClsPersoon &ouder,
                                             quint32 kind, qint32 soort, ClsKoppelingRecord &koppeling,
                                             std::vector<quint32> &gewijzigd, qint32 voorkeuze) {
    const quint32 relatieId = partner.koppeling.relatieId;
    // Ends without a question and leaves koppeling.relatieId untouched, as a refusal by the user
    // does.
    if (isRelatieKinderloos(relatieId))
        return;
    QString tekst = v("Ook koppelen aan ") + naam(*this, partner.persoon);
    if (partner.relatievorm != 4)
        tekst += v(" (de partner van ") + naam(*this, ouder) + u')';
    if (vraag(tekst + u'?', 0, voorkeuze) == nsAntwoord::Nee)
        return;
    // Handed back through koppeling so that the write step puts the parent's own link in the
    // partner's family as well.
    koppeling.relatieId = relatieId;
    voegKoppelingToe(ouderKind(partner.koppeling.anderePersoon, kind, relatieId, soort, 0, qint32(kind)),
                     false, true, true);
    gewijzigd.push_back(partner.koppeling.anderePersoon);
}
