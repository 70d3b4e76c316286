// The search result's cells, overview and saving as a group.
#include "windows/nsZoekresultaat.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ClsVoortgangsstappen.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/nsStringTool.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "reports/ClsRapportIntern.h"
#include "selection/ClsGroepEigenschappen.h"
#include "selection/ConditieOmschrijving.h"
#include "storage/AlleenLezenModus.h"
#include "windows/nsPrivacyvraag.h"

namespace nsZoekresultaat {
namespace {
// Turns a search result into list cells, an HTML overview and a stored selection group. The
// overview command asks its privacy question first, builds the table under a progress window and
// then hands the finished text to a report. Saving writes the group and its condition before the
// memberships, because these need the new group's id, and removes the group again when the
// memberships fail.
constexpr qint32 kRapportsoort = 22;
constexpr qint32 kSoortPersoon = 1;
constexpr qint32 kSoortGroep = 6;

QString vertaal(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

QString html(const QString &tekst) {
    return nsStringTool::alsHtml(tekst, 0, false, false);
}

QString rij(const QString &inhoud) {
    return QStringLiteral("<tr><td>") + inhoud + QStringLiteral("</td></tr>");
}
} // namespace

QString celTekst(ClsDatabase &db, const ClsPersoon &persoon) {
    const nsLijstHelper::Persoon lijstpersoon = alsLijstPersoon(persoon);
    // Only the description is encoded; the colour prefix and the icons are markup and go in as
    // they are.
    return nsLijstHelper::fontKleurPersoon(lijstpersoon) +
           html(maakPersoonOmschrijving(db, persoon, true, false)) +
           nsLijstHelper::persoonsIconen(lijstpersoon, true) + QStringLiteral("</FONT>");
}

QString overzicht(ClsDatabase &db, const ClsConditieRegel &regel, const std::vector<ClsPersoon> &personen,
                  const std::function<void()> &stap) {
    // The number in the heading is that of the hits handed in, so it can exceed the number of
    // person rows below.
    QString uit = QStringLiteral("<table>") +
                  rij(QStringLiteral("<b>") + vertaal("Groep") + QStringLiteral("</b>")) +
                  QStringLiteral("<tr><td  bgcolor=\"#F0F0F0\">") + vertaal("Zoekresultaat") +
                  QStringLiteral(" (") + QString::number(personen.size()) + QStringLiteral(")</td></tr>") +
                  rij(vertaal("Selectie") + QStringLiteral(": ") + html(omschrijving(regel))) +
                  rij(QStringLiteral("&nbsp;")) + rij(QStringLiteral("&nbsp;")) +
                  rij(QStringLiteral("<i>") + vertaal("Personen:") + QStringLiteral("</i>"));
    for (const ClsPersoon &p : personen) {
        // Told before the person is looked up, so hits that give no row count too and the progress
        // reaches personen.size().
        if (stap)
            stap();
        // Fetched again by id, so the row follows the present record and the filter below changes
        // a local object, not the caller's hit.
        ClsPersoon kopie = db.geefPersoon(p.recordId());
        db.magPubliceren(kopie, true);
        if (kopie.recordId() != 0)
            uit += rij(html(maakPersoonOmschrijving(db, kopie, true, false)));
    }
    return uit + QStringLiteral("</table>");
}

bool toonOverzicht(ClsDatabase &db, const ClsConditieRegel &regel, const std::vector<ClsPersoon> &personen) {
    // A cancelled question leaves here before the privacy mode is touched.
    if (nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstRapport, 1))
        return false;
    // Declared ahead of the progress window and the report, so it is destroyed after both, on a
    // normal return and on an exception alike.
    const auto bewaker = ClsTijdelijkePrivacyModus::totAfloop(2);
    const QString titel = vertaal("Zoekresultaat");
    QString tekst;
    {
        // The inner block ends the progress window before the report opens.
        ClsVoortgangsstappen voortgang(titel, QString(), qint32(personen.size()));
        tekst = overzicht(db, regel, personen, [&voortgang] { voortgang.stap(); });
    }
    ClsRapportIntern rapport(titel, kRapportsoort);
    rapport.tekst += tekst;
    rapport.toon();
    return true;
}

// The default stores hold the database by reference, so it must outlive this object and any copy
// of its functions.
ClsGroepOpslag::ClsGroepOpslag(ClsDatabase &db)
    : db(db), voegConditieToe([&db](ClsConditieRecord &c) { return db.voegConditieRecordToe(c); }),
      voegLedenToe([&db](std::vector<ClsGroepJoinRecord> leden) {
          return db.voegGroepskoppelingenToe(std::move(leden));
      }) {
}

quint32 ClsGroepOpslag::bewaar(const ClsConditieRegel &regel, const std::vector<ClsPersoon> &personen) {
    if (alleenLezenModus)
        return 0;
    ClsGroepRecord groep;
    ClsConditieRecord conditie(0, 0);
    conditie.zetRegel(regel);
    nsGroepEigenschappen::ClsGroepBewaring bewaring(db);
    // Handed on so that a store replaced on this object is also the one used while the group is
    // saved.
    bewaring.voegConditieToe = voegConditieToe;
    // The same groep object supplies the id for the memberships and the return value, so it is
    // read only after this succeeded.
    if (bewaring.bewaar(groep, true, omschrijving(regel), {conditie}, true) !=
        nsGroepEigenschappen::eBewaard::Gewijzigd)
        return 0;
    std::vector<ClsGroepJoinRecord> leden;
    leden.reserve(personen.size());
    for (const ClsPersoon &p : personen)
        if (db.personenlijst.bevatId(p.recordId())) // deleted since the search: no membership
            leden.emplace_back(p.recordId(), kSoortPersoon, groep.id, kSoortGroep);
    if (!voegLedenToe(std::move(leden))) {
        db.verwijderGroep(groep.id);
        return 0;
    }
    return groep.id;
}

} // namespace nsZoekresultaat
