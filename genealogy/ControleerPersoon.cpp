// The per-person check: takes the person and runs the rule groups 1 to 12 in their order.
#include "genealogy/ClsControlePersonen.h"
#include "genealogy/ClsPersoonControle.h"
#include "genealogy/nsControleBronnen.h"
#include "genealogy/nsControleTeksten.h"

#include "foundation/TFrmLog.h"
#include "settings/nsProgrammastatus.h"

namespace Check = nsProgrammaSettings::Check;
namespace T = nsControleTeksten;

QString ClsControlePersonen::controleerPersoon(quint32 persoonId) {
    PersoonUitkomst uitkomst = beoordeelPersoon(persoonId);
    if (!uitkomst.logregel.isEmpty())
        TFrmLog::Log(uitkomst.logregel);
    // The move is explicit because a member of a local is not moved implicitly on return.
    return std::move(uitkomst.tekst);
}

ClsControlePersonen::PersoonUitkomst ClsControlePersonen::beoordeelPersoon(quint32 persoonId) {
    ClsDatabase *db = controleStamboom();
    if (!db)
        return {};
    const ClsPersoon persoon = nsControleBronnen::neemPersoon(*db, persoonId);
    // An unknown id yields only a log line and no text, so the caller sees the same empty result
    // as for a person without findings.
    if (persoon.recordId() == 0)
        return {T::logControlePersoon + QString::number(qint32(persoonId)) + T::logNietGevondenEinde + "\r\n", {}};
    if (persoon.record.heeftVlag(ePersoonVlag::UitsluitenControle) && !Check::Excluded)
        return {};

    ClsPersoonControle c(*db, persoon);
    const bool data = Check::DateOrder;
    if (Check::Gender)
        c.geslacht();
    // Runs on this object rather than on c, but appends to the same findings to keep the report
    // order. With Check::Mark on it can write the deceased flag to the tree, while persoon here
    // keeps the flags it was read with.
    if (Check::Age)
        c.bevindingen += controleerLeeftijd(persoon);
    if (Check::Stillborn)
        c.levenloos();
    if (data && Check::Person) {
        c.eigenDatums();
        c.broersEnZussen();
    }
    // Gender alone is enough to run the partner group, even with DateOrder off.
    if ((data && Check::Partner) || Check::Gender)
        c.partners();
    if (data && Check::Child)
        c.kinderen();
    if (data && Check::Parent)
        c.ouders();
    if (data && Check::Fact)
        c.feiten();
    if (Check::NoRelation)
        c.geenRelatie();
    if (Check::Database)
        c.biologischeOuders();
    if (Check::DoubleMaterial)
        c.dubbelMateriaal();

    // The description is added only after this test, so a person without findings leaves no
    // heading in the report.
    if (c.bevindingen.isEmpty())
        return {};
    return {{}, nsControleBronnen::omschrijving(*db, persoon) + "\r\n" + c.bevindingen};
}
