// The selected relation of the current person: reading it, selecting it from a grid, its caption.
#include "genealogy/ClsPersoonHoofdvenster.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"

namespace {

QString T(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

QString datumTekst(ClsDatum d) {
    return d.alsTekst(eDatumStijl::Numeriek, false, true);
}

// Gives an empty name when no database is open.
QString plaatsnaam(quint32 id) {
    ClsDatabase *db = actieveDatabase.load();
    return db ? db->plaatsen.geefTekst(id) : QString();
}

} // namespace

// A negative index means no selection and gives the empty partner. Any other index must lie within
// partners, as it is used without a further test.
const ClsPersoonKoppeling &ClsPersoonHoofdvenster::geselecteerdePartner() const {
    return geselecteerdePartnerIndex >= 0 ? partners[std::size_t(geselecteerdePartnerIndex)] : legePartner;
}

// The list relaties runs parallel to partners, so one index serves both; a change in the order of
// one must be made in the other.
const ClsRelatieRecord &ClsPersoonHoofdvenster::geselecteerdeRelatie() const {
    return geselecteerdePartnerIndex >= 0 ? relaties[std::size_t(geselecteerdePartnerIndex)].relatie : legeRelatie;
}

const ClsPersoonKoppelingen &ClsPersoonHoofdvenster::geselecteerdeGetuigen() const {
    return geselecteerdePartnerIndex >= 0 ? relaties[std::size_t(geselecteerdePartnerIndex)].getuigen : legeGetuigen;
}

// Returns false only for a partner row outside the list. Rows of other grids, and children without
// a matching partner, are no error and give true.
bool ClsPersoonHoofdvenster::selecteerRelatie(qint32 lijstcode, qint32, qint32 rij) {
    if (lijstcode == kLijstPartners) {
        if (rij == geselecteerdePartnerIndex)
            return true;
        if (rij < 0 || rij >= qint32(partners.size()))
            return false;
        geselecteerdePartnerIndex = rij;
        // Index and relation id are set together, so that they name the same relation.
        geselecteerdeRelatieId = partners[std::size_t(rij)].koppeling.relatieId;
        return true;
    }
    if (lijstcode != kLijstKinderen || kinderen.empty() || partners.empty())
        return true;
    // A row outside the children grid changes nothing.
    if (rij < 0 || rij >= qint32(kinderen.size()))
        return true;
    const ClsPersoonKoppeling &kind = kinderen[std::size_t(rij)];
    // While this is -1 the loops go on. A match on relation id stops the first loop and keeps the
    // second from starting.
    qint32 gevonden = -1;
    // Matches in the same order as the children grid does for its numbers, so a child shown with
    // "(2) " selects the partner at index 1.
    for (std::size_t i = 0; i < partners.size() && gevonden < 0; ++i)
        if (partners[i].koppeling.relatieId == kind.koppeling.relatieId)
            gevonden = qint32(i);
    for (std::size_t i = 0; i < partners.size() && gevonden < 0; ++i)
        if (partners[i].persoon.recordId() == kind.andereOuder)
            gevonden = qint32(i);
    // Without a match the selection stays on the partner it had.
    if (gevonden >= 0)
        geselecteerdePartnerIndex = gevonden;
    if (geselecteerdePartnerIndex >= 0 && geselecteerdePartnerIndex < qint32(partners.size()))
        geselecteerdeRelatieId = partners[std::size_t(geselecteerdePartnerIndex)].koppeling.relatieId;
    return true;
}

// Builds the caption from the form of the relation, its begin date and place, then the end between
// brackets and the word for childless. Parts that are empty are left out together with their
// blank.
QString ClsPersoonHoofdvenster::relatieTekst() const {
    // Without partners there is no relation to describe; the flag of the person chooses between
    // the word for unmarried and the plain label.
    if (partners.empty())
        return persoon.record.heeftVlag(ePersoonVlag::Ongehuwd) ? T("Ongehuwd") : T("Partner");
    const ClsPersoonKoppeling &e = geselecteerdePartner();
    QString tekst = e.relatievormTekst(false, true);
    if (!e.begindatum.isLeeg())
        tekst += u' ' + datumTekst(e.begindatum);
    if (e.beginplaats != 0)
        tekst += u' ' + plaatsnaam(e.beginplaats);
    // The end place is shown only together with an end date, as it stands within the same
    // brackets.
    if (!e.einddatum.isLeeg()) {
        tekst += QStringLiteral(" (") + T("tot") + u' ' + datumTekst(e.einddatum);
        if (e.eindplaats != 0)
            tekst += u' ' + plaatsnaam(e.eindplaats);
        tekst += u')';
    }
    // Childlessness comes from the relation record, while the dates and places above come from the
    // partner entry.
    if (geselecteerdeRelatie().kinderloos())
        tekst += QStringLiteral(" (") + T("Kinderloos") + u')';
    return tekst;
}
