// Rows, order and storing of a group's properties.
#include "selection/ClsGroepEigenschappen.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsStringTool.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "selection/ConditieOmschrijving.h"

#include <algorithm>
#include <numeric>

namespace nsGroepEigenschappen {
namespace {
// Prepares a group's conditions for display and stores the group with them. The row text serves
// both as what is shown and as the sort key, so the two cannot drift apart. Storing works by
// adding first and removing last: new conditions are written and their record numbers noted, and
// the old ones go only when everything else has succeeded. Those noted numbers are what a failed
// store uses to undo its additions.
QString html(const QString &tekst) {
    return nsStringTool::alsHtml(tekst, 0, false, false);
}
} // namespace

// The start person's key is the condition's second key. The publication test is skipped when no
// person was found, that is for record id 0.
ClsPersoon startpersoon(ClsDatabase &db, const ClsConditieRecord &conditie) {
    ClsPersoon start = db.geefPersoon(conditie.tweedeSleutel);
    if (start.recordId() != 0)
        db.magPubliceren(start, true);
    return start;
}

// Conditions of another kind than the scope get no person prefix. Both parts are encoded
// separately, before they are joined.
QString regelTekst(ClsDatabase &db, const ClsConditieRecord &conditie) {
    QString tekst;
    if (conditie.soort == ClsConditieRecord::bereikSoort)
        tekst = html(maakPersoonOmschrijving(db, startpersoon(db, conditie), true, false)) + QStringLiteral(": ");
    return tekst + html(omschrijving(conditie));
}

void sorteer(ClsDatabase &db, std::vector<ClsConditieRecord> &condities) {
    std::vector<QString> sleutels;
    sleutels.reserve(condities.size());
    // The row texts are made once here, because each may need a person from the database and a
    // sort compares the same row many times.
    for (const ClsConditieRecord &c : condities)
        sleutels.push_back(regelTekst(db, c));
    // Positions are sorted instead of the records, which keeps texts and conditions in step: texts
    // c, a, b give the order 1, 2, 0.
    std::vector<size_t> volgorde(condities.size());
    std::iota(volgorde.begin(), volgorde.end(), size_t(0));
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](size_t a, size_t b) {
        return nsStringTool::vergelijk(sleutels[a], sleutels[b], nsStringTool::kNegeerHoofdletters) < 0;
    });
    std::vector<ClsConditieRecord> gesorteerd;
    gesorteerd.reserve(condities.size());
    for (size_t i : volgorde)
        gesorteerd.push_back(condities[i]);
    condities = std::move(gesorteerd);
}

// With three groups in the tree the proposal is number 4.
QString voorgesteldeNaam(ClsDatabase &db) {
    return ClsVertaaltabel::vertaal(QStringLiteral("Groep"), true) + QLatin1Char(' ') +
           QString::number(db.groepIndex.aantal() + 1);
}

// The stored function refers to the database itself and not to this object, so the database must
// outlive both.
ClsGroepBewaring::ClsGroepBewaring(ClsDatabase &db)
    : db(db), voegConditieToe([&db](ClsConditieRecord &c) { return db.voegConditieRecordToe(c); }) {}

// Works on copies, because storing fills in the record number and the caller's list must stay as
// it was. On failure `toegevoegd` still holds the numbers stored so far, which `neemTerug` needs.
bool ClsGroepBewaring::voegAllesToe(quint32 groepId, const std::vector<ClsConditieRecord> &condities,
                                    std::vector<quint32> &toegevoegd) {
    for (const ClsConditieRecord &c : condities) {
        ClsConditieRecord kopie = c;
        kopie.groepId = groepId;
        if (!voegConditieToe(kopie))
            return false;
        toegevoegd.push_back(kopie.recordnummer);
    }
    return true;
}

void ClsGroepBewaring::neemTerug(quint32 groepId, const std::vector<quint32> &toegevoegd) {
    for (quint32 nummer : toegevoegd)
        db.verwijderConditie(groepId, nummer);
}

eBewaard ClsGroepBewaring::bewaar(ClsGroepRecord &groep, bool nieuw, const QString &naam,
                                  const std::vector<ClsConditieRecord> &condities, bool gewijzigd) {
    // An empty name is stored as 0, without a text record.
    groep.naam = naam.isEmpty() ? 0 : db.groepnamen.bewaarTekstrecord(0, naam, true);
    std::vector<quint32> toegevoegd;
    if (nieuw) {
        groep.soortwoord = quint32(ClsGroepRecord::selectiegroep);
        // The group goes first, since its conditions need the id it receives here.
        if (!db.voegGroepToe(groep))
            return eBewaard::Mislukt;
        if (!voegAllesToe(groep.id, condities, toegevoegd)) {
            neemTerug(groep.id, toegevoegd);
            db.verwijderGroep(groep.id);
            // Back to 0, so that the caller's record no longer carries the id of a group that was
            // removed.
            groep.id = 0;
            return eBewaard::Mislukt;
        }
        return eBewaard::Gewijzigd;
    }
    std::vector<ClsConditieRecord> oud;
    if (gewijzigd) {
        // Must be read before the new conditions are added; read afterwards, the list would
        // include them and the final loop would delete them too.
        db.leesCondities(groep.id, oud);
        if (!voegAllesToe(groep.id, condities, toegevoegd)) {
            neemTerug(groep.id, toegevoegd);
            return eBewaard::Mislukt;
        }
    }
    if (!db.wijzigGroep(groep)) {
        // When the conditions were not changed the list is empty and this does nothing.
        neemTerug(groep.id, toegevoegd);
        return eBewaard::Mislukt;
    }
    if (!gewijzigd)
        return eBewaard::AlleenNaam;
    // The old conditions go by record number, so a new one with the same content stays.
    for (const ClsConditieRecord &c : oud)
        db.verwijderConditie(groep.id, c.recordnummer);
    return eBewaard::Gewijzigd;
}
} // namespace nsGroepEigenschappen
