// Writing the calendar's rows into the internal report, with the privacy question and progress.
#include "windows/nsKalenderOverzicht.h"

#include "dates/ClsDatum.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ClsVoortgangsstappen.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsStringTool.h"
#include "reports/ClsRapportIntern.h"
#include "windows/nsFeestdagen.h"
#include "windows/nsPrivacyvraag.h"

namespace nsKalenderOverzicht {
namespace {

// Writes the selected rows of a calendar tab as one HTML table into an internal report and shows
// it. Both writers follow the same path: bereik settles the rows, schrijfKop opens the table, a
// row function adds the text while progress is stepped, and the table is closed before the report
// appears. The persons writer asks the privacy question first and drops persons that the filter
// withholds. Both hold a privacy mode guard until they return.
constexpr qint32 rapportsoort = 22;

QString vertaal(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// Leaves the table open, so the caller has to add the closing tag after its rows. The join puts a
// cell border between names only; the outer cells are opened and closed around it.
void schrijfKop(ClsRapportIntern &rapport, const QString &titel, const QStringList &kolommen) {
    rapport.tekst += QStringLiteral("<p><b>") + titel + QStringLiteral("</b></p><table><tr><td><i>") +
                     kolommen.join(QStringLiteral("</i></td><td><i>")) + QStringLiteral("</i></td></tr>");
}

} // namespace

Bereik bereik(qint32 boven, qint32 onder, qint32 aantal) {
    // With 40 entries, rows 5 to 5 become 1 to 40, while 3 to 7 stay as they are. A count of 0
    // gives 1 to 0, which the loops skip.
    if (boven == onder)
        return {1, aantal};
    return {boven, onder};
}

QString persoonRij(const ClsKalenderRegel &regel, const QString &omschrijving) {
    // The description is shown as text: names may hold characters that HTML reads as markup.
    return QStringLiteral("<tr><td><nobr>") + ClsDatum::vanWaarde(regel.datum).alsHtml() +
           QStringLiteral("</nobr></td><td>") + nsKalender::redenTekst(regel.soort) + QStringLiteral("</td><td>") +
           nsStringTool::alsHtml(omschrijving, 0, false, false) + QStringLiteral("</td></tr>");
}

QString feestdagRij(qint32 jaar) {
    QString rij = QStringLiteral("<tr>");
    for (qint32 kolom = 0; kolom < nsFeestdagen::aantalKolommen; ++kolom)
        rij += QStringLiteral("<td>") + nsFeestdagen::celTekst(jaar, kolom) + QStringLiteral("</td>");
    return rij + QStringLiteral("</tr>");
}

bool schrijfPersonen(const std::vector<ClsKalenderRegel> &regels, qint32 boven, qint32 onder,
                     const QString &stamboomnaam) {
    if (regels.empty())
        return false;
    const Bereik rijen = bereik(boven, onder, static_cast<qint32>(regels.size()));
    // True means that writing must stop. The guard is made only after this return, so a cancelled
    // question does not trigger its mode change.
    if (nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstRapport, 1))
        return false;
    // The guard needs a name: an unnamed one would end on this line and change the mode before the
    // persons are fetched.
    const auto bewaker = ClsTijdelijkePrivacyModus::totAfloop(2);

    const QString titel = vertaal("Kalender");
    ClsRapportIntern rapport(titel, rapportsoort);
    schrijfKop(rapport, titel, {vertaal("Datum"), vertaal("Soort"), vertaal("Persoon")});
    {
        // The block ends the progress display before the report is shown.
        ClsVoortgangsstappen voortgang(titel + QLatin1Char(' ') + stamboomnaam, QString(), rijen.tot - rijen.van + 1);
        for (qint32 rij = rijen.van; rij <= rijen.tot; ++rij) {
            // Grid row 1 shows entry 0, so row 0 or a row past the end has no entry and is passed
            // over.
            if (rij < 1 || rij > static_cast<qint32>(regels.size()))
                continue;
            const ClsKalenderRegel &regel = regels[rij - 1];
            // The person is fetched again by id for each row; a null result or record id 0 leaves
            // the row out.
            const auto persoon = nsKalenderPersoon::geefPubliceerbarePersoon(regel.persoon);
            if (!persoon || persoon->recordId() == 0)
                continue;
            rapport.tekst += persoonRij(regel, nsKalenderPersoon::omschrijving(*persoon));
            voortgang.stap();
        }
    }
    rapport.tekst += QStringLiteral("</table>");
    rapport.toon();
    // Also true when the filter kept nobody; the report then holds only its heading row.
    return true;
}

bool schrijfFeestdagen(qint32 boven, qint32 onder) {
    // No question comes first here, so the guard covers the whole function.
    const auto bewaker = ClsTijdelijkePrivacyModus::totAfloop(2);
    const Bereik rijen = bereik(boven, onder, nsFeestdagen::aantalJaren);
    const QString titel = vertaal("Feestdagen");
    ClsRapportIntern rapport(titel, rapportsoort);
    schrijfKop(rapport, titel, nsFeestdagen::kolomnamen());
    {
        ClsVoortgangsstappen voortgang(titel, QString(), rijen.tot - rijen.van + 1);
        for (qint32 rij = rijen.van; rij <= rijen.tot; ++rij) {
            rapport.tekst += feestdagRij(nsFeestdagen::jaarVanRij(rij));
            voortgang.stap();
        }
    }
    rapport.tekst += QStringLiteral("</table>");
    rapport.toon();
    return true;
}

} // namespace nsKalenderOverzicht
