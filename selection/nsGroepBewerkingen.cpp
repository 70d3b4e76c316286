// Recomputing, copying and describing groups.
#include "selection/nsGroepBewerkingen.h"

#include "selection/ClsSelectie.h"
#include "selection/ConditieOmschrijving.h"
#include "selection/nsGroepenvenster.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/IVoortgang.h"
#include "foundation/nsStringTool.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include <QCoreApplication>

namespace nsGroepBewerkingen {
namespace {
// Fills groups with members and describes groups as HTML tables. A recompute empties the group,
// reads its conditions through ClsSelectie and then either composes a manual group or tests the
// persons one by one; copying a group writes the record and its conditions first and ends in that
// same recompute. Both overviews build their group rows with the same helpers, which encode names
// and descriptions before they enter the markup. The long loops report to a progress window that
// may be absent.
QString v(const char *tekst) { return vertaalAlsString(QString::fromUtf8(tekst)); }
QString html(const QString &tekst) { return nsStringTool::alsHtml(tekst, 0, false, false); }

// The hook is tested first, so a selection can also run where no main window has filled it.
void verversHoofdvenster() {
    if (nsGenealogieHaken::verversHoofdvenster)
        nsGenealogieHaken::verversHoofdvenster(false, 1, true);
}

// The rows of the group's conditions: a numbered line per condition when there are two or more and
// it has a start person, that person's description, then the condition.
QString blok(ClsDatabase &db, quint32 groepId) {
    std::vector<ClsConditieRecord> condities;
    db.leesCondities(groepId, condities);
    // Without conditions the group gets no second row at all, and the table stays well formed
    // because the group row closes itself.
    if (condities.empty())
        return {};
    QString uit = QStringLiteral("<tr><td valign=\"top\">") + v("selectie") + QStringLiteral(":</td><td align=\"left\">");
    for (size_t i = 0; i < condities.size(); ++i) {
        const ClsConditieRecord &c = condities[i];
        // The number is the position among all conditions, not a count of the numbered ones. With
        // three conditions of which only the second has a start person, the sole number shown is
        // "2.".
        if (c.tweedeSleutel != 0) {
            if (condities.size() >= 2)
                uit += QString::number(i + 1) + QStringLiteral(".&nbsp;");
            // Works on a local copy. The result of magPubliceren is not tested here, so a
            // condition keeps its line whatever the answer, unlike a person in overzichtPersonen,
            // who is then left out.
            ClsPersoon p = db.geefPersoon(c.tweedeSleutel);
            db.magPubliceren(p, true);
            uit += html(maakPersoonOmschrijving(db, p, false, false)) + QStringLiteral(": ");
        }
        uit += html(omschrijving(c)) + QStringLiteral("</br >");
    }
    return uit + QStringLiteral("</br ></td></tr>");
}

// The caller's begin must open both the row and its cell, since this closes them before the
// condition row is appended.
QString groepRij(ClsDatabase &db, const ClsGroepRecord &g, const QString &begin) {
    return begin + html(nsGroepenvenster::naam(db, g)) + QStringLiteral(" (") +
           QString::number(nsGroepenvenster::aantalLeden(db, g)) + QStringLiteral(")</td></tr>") + blok(db, g.id);
}

// An empty caption is a valid result: with one group, "exactly one" and "each of" say nothing more
// than the group itself.
QString bijschriftTekst(eBijschrift bijschrift, bool eenGroep) {
    switch (bijschrift) {
    case eBijschrift::Vereniging:
        return eenGroep ? v("Alle personen:") : v("Alle personen in bovenstaande groepen:");
    case eBijschrift::SymmetrischVerschil:
        return eenGroep ? QString() : v("Personen die slechts in één van de bovenstaande groepen voorkomen:");
    case eBijschrift::Doorsnede:
        return eenGroep ? QString() : v("Personen die in elk van de bovenstaande groepen voorkomen:");
    case eBijschrift::Complement:
        return eenGroep ? v("Personen die niet in de bovenstaand groep voorkomen:")
                        : v("Personen die in geen van de bovenstaande groepen voorkomen:");
    case eBijschrift::Geen:
        break;
    }
    return {};
}

// Hides the progress window on every way out.
struct Voortgang {
    // Looked up once per object, before the constructor body runs, and null when no window is
    // installed; hence the test in each method.
    IVoortgang *venster = IVoortgang::geinstalleerd();
    Voortgang(const QString &titel, qint32 maximum) {
        if (venster)
            venster->toon(titel, titel, maximum);
    }
    void zet(qint32 positie) const {
        if (venster)
            venster->zetPositie(positie);
    }
    ~Voortgang() {
        if (venster)
            venster->verberg();
    }
};
} // namespace

void voerSelectieUit(ClsDatabase &db, ClsSelectie &selectie, quint32 groepId) {
    const quint32 aantal = db.personenlijst.aantal();
    std::vector<ClsGroepJoinRecord> leden;
    {
        // The inner block ends the progress window's life before the main window is refreshed
        // below.
        Voortgang voortgang(QStringLiteral("Selectie uitvoeren"), qint32(aantal));
        QCoreApplication::processEvents();
        for (quint32 i = 0; i < aantal; ++i) {
            const ClsPersoon *p = db.personenlijst[i];
            // Members are gathered first and stored together after the loop. The 6 is the link
            // kind with which nsGroepenvenster counts and reads members; with another value they
            // would not show up there.
            if (selectie.voldoet(*p))
                leden.emplace_back(p->recordId(), 1, groepId, 6);
            // The bar moves in steps, so that a large tree does not wait on its repaints.
            if ((i & 1023) == 0)
                voortgang.zet(qint32(i));
        }
        // The steps rarely end on the total: 2500 persons give 0, 1024 and 2048, and this call
        // adds 2500.
        voortgang.zet(qint32(aantal));
        if (!leden.empty())
            db.voegGroepskoppelingenToe(std::move(leden));
    }
    verversHoofdvenster();
}

void herberekenGroep(ClsDatabase &db, quint32 groepId) {
    ClsGroepRecord groep = db.leesGroep(groepId);
    // An id of 0 means there is no such group; leaving here keeps the steps below from touching
    // links or writing a record.
    if (groep.id == 0)
        return;
    // Has to come before the filling, which only adds links: former members who no longer qualify
    // would otherwise remain.
    db.maakGroepLeeg(groepId);
    ClsSelectie selectie(db, groepId);
    // True only for a manual group whose first condition is a relationship scope. A manual group
    // without one also goes through stelGroepSamen, but has its outdated bit cleared here.
    const bool samengesteld = groep.soort() == ClsGroepRecord::handmatigeGroep && !selectie.condities().empty() &&
                              selectie.condities().front().soort == ClsConditieRecord::bereikSoort;
    if (groep.soort() == ClsGroepRecord::handmatigeGroep)
        selectie.stelGroepSamen(0);
    else
        voerSelectieUit(db, selectie, groepId);
    // A composition stores its own outdated bit: set when it was stopped.
    if (samengesteld)
        return;
    // groep was read before the recompute, so writing it back after a composition would overwrite
    // the bit stored meanwhile.
    groep.vlaggen &= ~ClsGroepRecord::verouderd;
    db.wijzigGroep(groep);
}

quint32 kopieerGroepen(ClsDatabase &db, const std::vector<ClsGroepRecord> &groepen) {
    quint32 eerste = 0;
    for (const ClsGroepRecord &bron : groepen) {
        ClsGroepRecord kopie = bron;
        // Replaces the text id taken over from the source, so that the two records do not refer to
        // the same name.
        kopie.naam = db.groepnamen.bewaarTekstrecord(0, v("Kopie van") + u' ' + nsGroepenvenster::naam(db, bron), true);
        if (!db.voegGroepToe(kopie))
            continue;
        if (eerste == 0)
            eerste = kopie.id;
        std::vector<ClsConditieRecord> condities;
        db.leesCondities(bron.id, condities);
        // Read newest first; added in reverse, so that the copy's index order is the same.
        for (auto c = condities.rbegin(); c != condities.rend(); ++c) {
            ClsConditieRecord nieuw = *c;
            // Without the new group id the condition would be added to the source group once more.
            nieuw.groepId = kopie.id;
            db.voegConditieRecordToe(nieuw);
        }
        // Comes after the conditions are stored, because the recompute reads them back from the
        // database by group id.
        herberekenGroep(db, kopie.id);
    }
    return eerste;
}

QString overzichtGroepen(ClsDatabase &db, const std::vector<ClsGroepRecord> &groepen) {
    QString uit = QStringLiteral("<table><tr><td colspan=\"2\"><b>") + v("Groepen") + QStringLiteral("</b></td></tr>");
    for (const ClsGroepRecord &g : groepen)
        uit += groepRij(db, g, QStringLiteral("<tr><td colspan=\"2\" bgcolor=\"#F0F0F0\">"));
    return uit + QStringLiteral("</table>");
}

QString overzichtPersonen(ClsDatabase &db, const std::vector<ClsGroepRecord> &groepen, bool kopEenGroep,
                          bool eenGroep, eBijschrift bijschrift, const std::vector<ClsPersoon> &personen) {
    QString uit = QStringLiteral("<table><tr><td colspan = \"2\"><b>") + (kopEenGroep ? v("Groep") : v("Groepen")) +
                  QStringLiteral("</b></td></tr>");
    for (const ClsGroepRecord &g : groepen)
        uit += groepRij(db, g, QStringLiteral("<tr><td  bgcolor=\"#F0F0F0\" colspan=\"2\">"));
    uit += QStringLiteral("<tr><td colspan=\"2\"><br /><i>") + bijschriftTekst(bijschrift, eenGroep) +
           QStringLiteral("</i></td></tr>");
    Voortgang voortgang(QStringLiteral("Overzicht groepen"), qint32(personen.size()));
    qint32 geschreven = 0;
    for (const ClsPersoon &bron : personen) {
        // A copy, because the list is const and the privacy check is given a person of its own to
        // work on.
        ClsPersoon p = bron;
        if (p.recordId() == 0 || !db.magPubliceren(p, false))
            continue;
        uit += QStringLiteral("<tr><td colspan=\"2\">") + html(maakPersoonOmschrijving(db, p, true, false)) +
               QStringLiteral("</td></tr>");
        voortgang.zet(++geschreven);
    }
    return uit + QStringLiteral("</table>");
}
} // namespace nsGroepBewerkingen
