// Changing the kind of a parent/child link, keeping the families of the biological parents whole.
#include "database/ClsDatabase.h"

#include "database/nsKoppelHulp.h"
#include "foundation/IKeuzeDialoog.h"
#include "foundation/Vragen.h"

using namespace nsKoppelHulp;

namespace {
// The link made biological in the candidate's family, and the candidate's own link to the child.
bool koppelMetPartner(ClsDatabase &db, ClsKoppelingRecord &koppeling, quint32 kind,
                      const ClsPersoonKoppeling &c) {
    const quint32 relatieId = c.koppeling.relatieId;
    if (!db.vervangKoppeling(koppeling, [relatieId](ClsKoppelingRecord &k) {
            k.relatieId = relatieId;
            k.Koppelingsoort = 0;
        }))
        return false;
    return db.voegKoppelingToe(ouderKind(c.koppeling.anderePersoon, kind, relatieId, 0, 0, qint32(kind)),
                               false, true, true);
}

// The child has a biological parent Q of the other sex: the link joins the couple's family, the
// two becoming partners with a relation of unknown form when they are not yet.
bool voegBijAndereOuder(ClsDatabase &db, ClsKoppelingRecord &koppeling, const ClsPersoon &p,
                        ClsPersoonKoppeling q) {
    if (q.persoon.record.heeftVlag(ePersoonVlag::Ongehuwd)) {
        toonInformatie(QStringLiteral("Andere biologische ouder is partnerloos"));
        return false;
    }
    const ClsPersoonKoppelingen eigenPartners = db.geefGekoppeldePersonen(p.recordId(), 1, 0);
    if (const ClsPersoonKoppeling *e = zoek(eigenPartners, q.koppeling.anderePersoon)) {
        const quint32 relatieId = e->koppeling.relatieId;
        if (db.isRelatieKinderloos(relatieId)) {
            toonInformatie(QStringLiteral("De relatie met de andere biologische ouder is kinderloos"));
            return false;
        }
        if (!db.vervangKoppeling(koppeling, [relatieId](ClsKoppelingRecord &k) {
                k.Koppelingsoort = 0;
                k.relatieId = relatieId;
            }))
            return false;
        return db.vervangKoppeling(q.koppeling,
                                   [relatieId](ClsKoppelingRecord &k) { k.relatieId = relatieId; });
    }
    const quint32 anderePartner = q.koppeling.anderePersoon;
    const quint32 relatieId = gezinVoorNieuwPaar(db, q.koppeling.relatieId, p.recordId(), anderePartner);
    if (!db.vervangKoppeling(koppeling, [relatieId](ClsKoppelingRecord &k) {
            k.Koppelingsoort = 0;
            k.relatieId = relatieId;
        }))
        return false;
    // The child leaves the other couple's family for that of its two biological parents.
    if (relatieId != q.koppeling.relatieId &&
        !db.vervangKoppeling(q.koppeling, [relatieId](ClsKoppelingRecord &k) { k.relatieId = relatieId; }))
        return false;
    const ClsKoppelingRecord partner =
        partnerKoppeling(p.recordId(), anderePartner, relatieId, qint32(eigenPartners.size()) + 1);
    if (!db.voegKoppelingToe(partner, false, true, true))
        return false;
    return voegOnbekendeRelatieToe(db, relatieId, p, anderePartner);
}

// No biological parent of the other sex: offers the parent's partners as the second parent.
bool biedPartnersAan(ClsDatabase &db, ClsKoppelingRecord &koppeling, quint32 kind, const ClsPersoon &p,
                     quint8 anderGeslacht) {
    ClsPersoonKoppelingen kandidaten;
    const ClsPersoonKoppelingen andereOuders = db.geefNietBiologischeOuders(kind);
    const bool heeftAndere =
        std::any_of(andereOuders.begin(), andereOuders.end(),
                    [&](const ClsPersoonKoppeling &o) { return o.persoon.record.geslacht == anderGeslacht; });
    // A partner is offered only while the parent and the partner would be the child's only two
    // biological parents: one of unknown sex already there would make the partner a third.
    if (!heeftAndere && db.telOudersVanSoort(kind, 0) == 0)
        for (const ClsPersoonKoppeling &e : db.geefGekoppeldePersonen(p.recordId(), 1, 0))
            if (!e.persoon.record.heeftVlag(ePersoonVlag::Kinderloos) &&
                e.persoon.record.geslacht == anderGeslacht && !db.isRelatieKinderloos(e.koppeling.relatieId))
                kandidaten.push_back(e);
    const auto biologisch = [&] { return db.wijzigKoppelingsoort(koppeling, 0); };
    if (kandidaten.empty())
        return biologisch();
    if (kandidaten.size() == 1) {
        const ClsPersoonKoppeling &c = kandidaten.front();
        QString tekst = v("Ook koppelen aan ") + naam(db, c.persoon);
        if (c.relatievorm != 4)
            tekst += v(" (de partner van ") + naam(db, p) + u')';
        if (vraag(tekst + u'?') == nsAntwoord::Nee)
            return biologisch();
        return koppelMetPartner(db, koppeling, kind, c);
    }
    if (vraag(v("Ook koppelen aan een van de partners van ") + naam(db, p) + u'?') == nsAntwoord::Nee)
        return biologisch();
    QStringList namen;
    for (const ClsPersoonKoppeling &c : kandidaten)
        namen.append(naam(db, c.persoon));
    const qint32 keuze = kiesEen(v("Tweede ouder selecteren"), namen);
    if (keuze < 0 || keuze >= qint32(kandidaten.size()))
        return true;
    return koppelMetPartner(db, koppeling, kind, kandidaten[size_t(keuze)]);
}

// The link stops being biological; with two biological parents both leave their family.
bool maakNietBiologisch(ClsDatabase &db, ClsKoppelingRecord &koppeling, quint32 ouder, quint32 kind,
                        qint32 soort) {
    const qint32 aantal = db.telOudersVanSoort(kind, 0);
    if (aantal == 1)
        return db.wijzigKoppelingsoort(koppeling, soort);
    if (aantal != 2)
        return true;
    const ClsPersoonKoppelingen ouders = db.geefOuders(kind);
    const bool eersteIsOuder = ouders[0].koppeling.anderePersoon == ouder;
    if (!eersteIsOuder && ouders[1].koppeling.anderePersoon != ouder)
        return false;
    ClsKoppelingRecord a = ouders[eersteIsOuder ? 0 : 1].koppeling;
    ClsKoppelingRecord b = ouders[eersteIsOuder ? 1 : 0].koppeling;
    const quint32 idB = db.nieuwRelatieId();
    if (!db.vervangKoppeling(b, [idB](ClsKoppelingRecord &k) { k.relatieId = idB; }))
        return false;
    const quint32 idA = db.nieuwRelatieId();
    return db.vervangKoppeling(a, [idA, soort](ClsKoppelingRecord &k) {
        k.relatieId = idA;
        k.Koppelingsoort = soort;
    });
}
} // namespace

bool ClsDatabase::wijzigKoppelingsoortOuderKind(ClsKoppelingRecord &koppeling, quint32 ouder, quint32 kind,
                                                qint32 soort) {
    const qint32 oud = koppeling.Koppelingsoort;
    if (soort == oud)
        return true;
    if (oud != 0 && soort != 0)
        return wijzigKoppelingsoort(koppeling, soort);
    if (oud == 0)
        return maakNietBiologisch(*this, koppeling, ouder, kind, soort);

    const ClsPersoon p = lees(*this, ouder);
    if (p.record.geslacht == 2)
        return false;
    const ClsPersoonKoppelingen biologisch = geefBiologischeOuders(kind);
    for (const ClsPersoonKoppeling &o : biologisch) {
        if (o.persoon.record.geslacht == p.record.geslacht) {
            toonInformatie(p.record.geslacht == 1
                               ? QStringLiteral("Er is al een biologische vader aanwezig.")
                               : QStringLiteral("Er is al een biologische moeder aanwezig."));
            return false;
        }
    }
    // Two biological parents already (one or both of unknown sex) leave no place for a third.
    if (biologisch.size() >= 2) {
        toonInformatie(QStringLiteral("Er zijn al twee biologische ouders aanwezig."));
        return false;
    }
    const quint8 anderGeslacht = p.record.geslacht == 0 ? 1 : 0;
    const auto q = std::find_if(biologisch.rbegin(), biologisch.rend(), [&](const ClsPersoonKoppeling &o) {
        return o.persoon.record.geslacht == anderGeslacht;
    });
    if (q != biologisch.rend())
        return voegBijAndereOuder(*this, koppeling, p, *q);
    return biedPartnersAan(*this, koppeling, kind, p, anderGeslacht);
}
