// The per-person check's partner rules: the partners' life dates, their sex and the relation dates.
#include "genealogy/ClsPersoonControle.h"

#include "genealogy/ClsControlePersonen.h"
#include "genealogy/nsControleTeksten.h"

#include "foundation/ClsVertaaltabel.h"
#include "settings/nsProgrammastatus.h"

namespace Check = nsProgrammaSettings::Check;
namespace T = nsControleTeksten;

// Compares the person with each partner in list order: first the life dates, then the sex, then
// the dates of their relation through a table of rules. The sex rule and the date rules have their
// own switches, so either can run without the other. A partner that was not found gets one line
// and no further rules.
void ClsPersoonControle::partners() {
    const ClsPersoonRecord &r = persoon.record;
    const ClsPersoonKoppelingen lijst =
        db.geefGekoppeldePersonen(r.id, 1, r.heeftVlag(ePersoonVlag::PartnersHandmatig));
    const std::size_t n = lijst.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ClsPersoonKoppeling &entry = lijst[i];
        // A sole partner gets no number. With two, the second is marked " 2" in the short messages
        // and with the translated word and 2 in brackets in the relation messages.
        const QString nummer = n < 2 ? QString() : " " + QString::number(i + 1);
        const QString partnerAchter =
            n < 2 ? QString() : " (" + vertaalAlsString(T::woordPartner) + " " + QString::number(i + 1) + ")";
        const ClsPersoon &partner = entry.persoon;
        if (partner.recordId() == 0) {
            // This text is added untranslated and brings its own line end, as it does not pass
            // through meld.
            bevindingen +=
                QString::fromUtf8(T::partnerNietGevonden) + nummer + T::nietGevondenReparatie + "\r\n";
            continue;
        }
        const ClsDatum pb = geboorteOfDoop(partner.record), pd = overlijdenOfBegrafenis(partner.record);
        if (Check::Partner) {
            if (ClsControlePersonen::ligtNa(pb, overleden))
                meld(T::overlijdenVoorGeboortePartner, nummer);
            if (ClsControlePersonen::ligtNa(geboren, pd))
                meld(T::geboorteNaOverlijdenPartner, nummer);
        }
        // Excluding 2 for the partner is enough: the sexes must be equal, so two persons with 2
        // never match.
        if (Check::Gender && partner.record.geslacht != 2 && partner.record.geslacht == r.geslacht)
            meld(T::zelfdeGeslacht, nummer);
        // With only the sex rule switched on, the relation is not read at all.
        if (!Check::Partner)
            continue;
        ClsRelatieRecord relatie(entry.koppeling.relatieId);
        relatie.zetRelatievorm(eRelatievorm::Onbekend);
        db.leesRelatie(entry.koppeling.relatieId, relatie, true);
        const quint16 vorm = relatie.relatievorm();
        // The form is the index into the texts of each rule, so a value above 5 must not get past
        // this line.
        if (vorm > 5)
            continue;
        // Indexed by eRelatieDatum.
        const std::array<ClsDatum, 6> d{geboren,
                                        overleden,
                                        relatie.ondertrouwDatum,
                                        relatie.relatieDatum,
                                        relatie.kerkelijkDatum,
                                        relatie.scheidingDatum};
        // The position in the table matters, as one rule is recognised by its index below; moving
        // rules in relatieRegels means adjusting regelKerkelijkNaBurgerlijk.
        for (std::size_t regel = 0; regel < T::relatieRegels.size(); ++regel) {
            const T::RelatieRegel &rr = T::relatieRegels[regel];
            const char *tekst = rr.tekst[vorm];
            // A rule without a text for this form of relation does not apply to it.
            if (!tekst || !ClsControlePersonen::ligtNa(d[std::size_t(rr.eerste)], d[std::size_t(rr.tweede)]))
                continue;
            // A church wedding before the civil marriage was the rule until the civil register began.
            if (regel == T::regelKerkelijkNaBurgerlijk &&
                relatie.kerkelijkDatum.jaar() < T::eersteJaarBurgerlijkHuwelijk)
                continue;
            meld(tekst, partnerAchter);
        }
    }
}
