// The user's order of a person's children and partners: the sort positions in the links and the
// two sort flags, kept alike for both parents of a child.
#include "genealogy/ClsPersoonHoofdvenster.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"

namespace {

constexpr qint16 kRolKind = 3;

ClsDatabase &boom() {
    return *actieveDatabase.load();
}

// Stores the position in the person's own entry of the link (this direction only), when indexed.
void zetEigenPositie(ClsDatabase &db, const ClsKoppelingRecord &koppeling) {
    const qint32 positie = db.koppelingen.zoekPositie(koppeling);
    if (positie >= 0)
        db.koppelingen.geefRecord(quint32(positie))->sorteerpositie = koppeling.sorteerpositie;
}

// Writes the listed person with the flag set to the value; nothing when it has it already.
void schrijfVlag(ClsDatabase &db, const ClsPersoon &opgeslagen, ePersoonVlag vlag, bool aan) {
    if (opgeslagen.recordId() == 0 || opgeslagen.record.heeftVlag(vlag) == aan)
        return;
    ClsPersoon nieuw = opgeslagen;
    nieuw.record.zetVlag(vlag, aan);
    db.schrijfPersoon(opgeslagen, nieuw, true);
}

} // namespace

void ClsPersoonHoofdvenster::zetEigenSorteervlag(ePersoonVlag vlag) {
    // The listed person is written, not the working copy: a copy that the privacy filter blanked
    // would otherwise overwrite the full record.
    schrijfVlag(boom(), boom().geefPersoon(persoonId), vlag, true);
    persoon.record.zetVlag(vlag, true);
    bewaardePersoon = persoon;
}

void ClsPersoonHoofdvenster::startHandmatigeKindsortering() {
    zetEigenSorteervlag(ePersoonVlag::KinderenHandmatig);
    ClsDatabase &db = boom();
    for (std::size_t i = 0; i < kinderen.size(); ++i) {
        ClsKoppelingRecord &koppeling = kinderen[i].koppeling;
        koppeling.sorteerpositie = qint32(kinderen[i].persoon.recordId());
        zetEigenPositie(db, koppeling);
        zetKindVolgordeAndereOuder(qint32(i));
    }
    db.koppelingen.schrijfIndex(false);
}

void ClsPersoonHoofdvenster::startHandmatigeRelatiesortering() {
    zetEigenSorteervlag(ePersoonVlag::PartnersHandmatig);
    ClsDatabase &db = boom();
    for (std::size_t i = 0; i < partners.size(); ++i) {
        partners[i].koppeling.sorteerpositie = qint32(i + 1);
        zetEigenPositie(db, partners[i].koppeling);
    }
    db.koppelingen.schrijfIndex(false);
}

void ClsPersoonHoofdvenster::verplaatsKind(qint32 index, qint32 richting) {
    const qint32 ander = index + richting;
    const qint32 aantal = qint32(kinderen.size());
    if ((richting != -1 && richting != 1) || index < 0 || index >= aantal || ander < 0 || ander >= aantal)
        return;
    ClsKoppelingRecord &hier = kinderen[std::size_t(index)].koppeling;
    ClsKoppelingRecord &daar = kinderen[std::size_t(ander)].koppeling;
    std::swap(hier.sorteerpositie, daar.sorteerpositie);
    ClsDatabase &db = boom();
    db.wijzigKoppelingVolgorde(daar);
    db.wijzigKoppelingVolgorde(hier);
    zetKindVolgordeAndereOuder(ander);
    zetKindVolgordeAndereOuder(index);
    db.koppelingen.schrijfIndex(false);
    laadKinderen();
}

quint32 ClsPersoonHoofdvenster::andereOuderVanKind(qint32 index) const {
    if (index < 0 || index >= qint32(kinderen.size()))
        return 0;
    const ClsPersoonKoppeling &kind = kinderen[std::size_t(index)];
    // The opposite sex: a woman for a man, otherwise (also an undetermined sex) a man.
    const quint8 geslacht = persoon.record.geslacht == 1 ? 0 : 1;
    return boom().zoekOuder(kind.persoon.recordId(), kind.koppeling.Koppelingsoort, geslacht, 0);
}

void ClsPersoonHoofdvenster::zetKindVolgordeAndereOuder(qint32 index) {
    const quint32 ouder = andereOuderVanKind(index);
    if (ouder == 0)
        return;
    ClsDatabase &db = boom();
    // The listed person itself, never a copy blanked by the privacy filter.
    schrijfVlag(db, db.geefPersoon(ouder), ePersoonVlag::KinderenHandmatig, true);
    const ClsPersoonKoppeling &kind = kinderen[std::size_t(index)];
    ClsKoppelingRecord koppeling = db.geefKoppeling(ouder, kind.persoon.recordId(), kRolKind);
    if (koppeling.persoon == 0)
        return;
    koppeling.sorteerpositie = kind.koppeling.sorteerpositie;
    db.wijzigKoppelingVolgorde(koppeling);
}

void ClsPersoonHoofdvenster::zetKindsorteringAndereOuder(qint32 index, quint8 waarde) {
    const quint32 ouder = andereOuderVanKind(index);
    if (ouder != 0)
        schrijfVlag(boom(), boom().geefPersoon(ouder), ePersoonVlag::KinderenHandmatig, waarde != 0);
}

bool ClsPersoonHoofdvenster::kinderenZonderRelatienummer() const {
    if (partners.empty())
        return true;
    if (partners.size() > 1)
        return false;
    const quint32 partner = partners.front().persoon.recordId();
    for (const ClsPersoonKoppeling &kind : kinderen)
        if (kind.andereOuder != partner || kind.koppeling.Koppelingsoort != kind.koppelingsoortAndereOuder)
            return false;
    return true;
}
