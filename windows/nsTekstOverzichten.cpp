// The HTML of the maintenance window's overviews.
#include "windows/nsTekstOverzichten.h"

#include "database/ClsDatabase.h"
#include "database/nsTekstvelden.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/IVoortgang.h"
#include "foundation/nsStringTool.h"
#include "reports/ClsRapportIntern.h"
#include "windows/nsPrivacyvraag.h"
#include "windows/nsTekstgebruik.h"

namespace {
// Builds the HTML tables of the maintenance window's overviews and shows them as a report page. A
// caller turns the selected rows into positions with bereik, then hands toon or metPrivacy a
// callback that appends a heading and a table to the report's text. The writers share that text,
// so what they appended before an exception is still there when toon shows the page. Texts and
// person descriptions pass through this encoder before they enter the markup, while labels and
// translated captions go in as they are.
QString html(const QString &tekst) { return nsStringTool::alsHtml(tekst, 0, false, false); }
QString vertaal(const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); }
QString label(qint32 code) { return ClsVertaaltabel::vertaal(nsTekstvelden::label(code), true); }

// The position is raised before it is passed on, so the first entry reports 1 and the last can
// reach the maximum set by begin. Without a bar the counter stays where it is.
void stap(IVoortgang *balk, qint32 &positie) {
    if (balk)
        balk->zetPositie(++positie);
}
void begin(IVoortgang *balk, size_t maximum) {
    if (balk) {
        balk->zetMaximum(qint32(maximum));
        balk->zetPositie(0);
    }
}

// Listed when the privacy decision leaves the copy its id.
bool zichtbaar(ClsDatabase &db, quint32 persoonId) {
    // The privacy decision is made on a local person, and an id of 0 afterwards is the sign that
    // this person must not be listed.
    ClsPersoon p = db.geefPersoon(persoonId);
    db.magPubliceren(p, true);
    return p.recordId() != 0;
}
} // namespace

std::vector<quint32> nsTekstOverzichten::bereik(qint32 boven, qint32 onder, qint32 vasteRijen, quint32 aantal) {
    std::vector<quint32> uit;
    // Equal rows mean no real selection, so the whole table is meant: with aantal 3 the result is
    // 0, 1, 2, whichever row was current.
    if (boven == onder) {
        for (quint32 i = 0; i < aantal; ++i)
            uit.push_back(i);
        return uit;
    }
    // The selection may have been dragged upwards, hence qMin and qMax. With one fixed row, rows 3
    // to 5 give entries 2, 3, 4. The test for a negative difference must come before the cast,
    // since -1 as quint32 would become a huge number.
    for (qint32 rij = qMin(boven, onder); rij <= qMax(boven, onder); ++rij)
        if (rij - vasteRijen >= 0 && quint32(rij - vasteRijen) < aantal)
            uit.push_back(quint32(rij - vasteRijen));
    return uit;
}

// The title is inserted unencoded, so the caller must pass text that is valid inside HTML; the
// tree name and second line are encoded here. A null second line is left out, but an empty one
// that is not null still adds the line break.
QString nsTekstOverzichten::kop(const QString &titel, const QString &boomnaam, const QString &tweedeRegel) {
    QString uit = QStringLiteral("<p><b>") + titel + QStringLiteral(" ") + html(boomnaam);
    if (!tweedeRegel.isNull())
        uit += QStringLiteral("<br />") + html(tweedeRegel);
    return uit + QStringLiteral("</b></p>");
}

void nsTekstOverzichten::schrijfOverzicht(ClsRapportIntern &rapport, const ClsBestandMetTekstrecords &tabel,
                                          const std::vector<quint32> &posities, bool sorteerkolom, IVoortgang *balk) {
    begin(balk, posities.size());
    QString &t = rapport.tekst;
    t += QStringLiteral("<table><tr><td><i>Tekst</i></td>");
    if (sorteerkolom)
        t += QStringLiteral("<td><i>") + vertaal("Sorteren als") + QStringLiteral("</i></td>");
    t += QStringLiteral("</tr>");
    qint32 positie = 0;
    for (quint32 pos : posities) {
        // Positions follow the table's text order and are not ids, so each one must be translated
        // before a text can be read.
        const quint32 id = tabel.idOpTekstpositie(pos);
        t += QStringLiteral("<tr><td>") + html(tabel.geefTekst(id)) + QStringLiteral("</td>");
        if (sorteerkolom) {
            const quint32 als = tabel.geefSorteerAls(id);
            // A text that sorts as itself gets an empty cell, so only deviating sort texts stand
            // out.
            t += QStringLiteral("<td>") + (als == id ? QString() : html(tabel.geefTekst(als))) + QStringLiteral("</td>");
        }
        t += QStringLiteral("</tr>");
        stap(balk, positie);
    }
    t += QStringLiteral("</table>");
}

void nsTekstOverzichten::schrijfTotaaloverzicht(ClsRapportIntern &rapport, ClsDatabase &db,
                                                const ClsBestandMetTekstrecords &tabel,
                                                const std::vector<quint32> &posities, quint32 &laatsteId,
                                                IVoortgang *balk) {
    begin(balk, posities.size());
    QString &t = rapport.tekst;
    t += QStringLiteral("<table>");
    qint32 positie = 0;
    for (quint32 pos : posities) {
        stap(balk, positie);
        const quint32 id = tabel.idOpTekstpositie(pos);
        t += QStringLiteral("<tr><td bgcolor=\"#F0F0F0\">") + html(tabel.geefTekst(id)) +
             QStringLiteral("</td><td bgcolor=\"#F0F0F0\">&nbsp;</td></tr>");
        ClsPersoonRegels gebruik;
        nsTekstgebruik::zoekGebruik(db, quint32(tabel.bestandsnummer), id, gebruik);
        // This tests the search result before the privacy filter below, so the line means that no
        // record uses the text.
        if (gebruik.empty())
            t += QStringLiteral("<tr><td>") + vertaal("[Geen personen]") + QStringLiteral("</td><td></td></tr>");
        // A single arg call fills both %1 places, the link target and the visible number. The
        // description is appended after that call, so a percent sign in it can't be taken for a
        // placeholder.
        for (const ClsPersoonRegel &r : gebruik)
            if (zichtbaar(db, r.persoonId))
                t += QStringLiteral("<tr><td><a href=\"[JUMP]%1\">%1</a> ").arg(r.persoonId) + html(r.omschrijving) +
                     QStringLiteral("</td><td>") + label(r.veldcode) + QStringLiteral("</td></tr>");
        // Set only once the rows of the text are written, so after an exception the caller still
        // holds the id of the last text that was fully listed.
        laatsteId = id;
        t += QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td></tr>");
    }
    t += QStringLiteral("</table>");
}

void nsTekstOverzichten::schrijfGevonden(ClsRapportIntern &rapport, ClsDatabase &db, const ClsPersoonRegels &resultaten,
                                         const std::vector<quint32> &rijen, IVoortgang *balk) {
    begin(balk, rijen.size());
    QString &t = rapport.tekst;
    t += QStringLiteral("<table><tr><td><i>") + vertaal("Persoon") + QStringLiteral("</i></td><td><i>") +
         vertaal("Veld") + QStringLiteral("</i></td></tr>");
    qint32 positie = 0;
    for (quint32 rij : rijen) {
        // The rows come from the caller and may lie past the end of the results; such a row is
        // skipped before it is used as an index.
        if (rij >= resultaten.size())
            continue;
        const ClsPersoonRegel &r = resultaten[rij];
        // A row without a person has nothing to ask the privacy filter, so it is listed as unknown
        // rather than dropped.
        if (r.persoonId == 0)
            t += QStringLiteral("<tr><td>[onbekend]");
        else if (zichtbaar(db, r.persoonId))
            t += QStringLiteral("<tr><td>") + html(r.omschrijving);
        else
            continue;
        t += QStringLiteral("</td><td>") + label(r.veldcode) + QStringLiteral("</td></tr>");
        stap(balk, positie);
    }
    t += QStringLiteral("</table>");
}

void nsTekstOverzichten::toon(ClsRapportIntern &rapport, const std::function<void()> &schrijf) {
    try {
        schrijf();
    } catch (...) {
        // The page shows what was written before the error.
        try {
            // A second error while showing the page is swallowed, so that the throw below passes
            // on the first one, which tells what really went wrong.
            rapport.toon();
        } catch (...) {
        }
        throw;
    }
    rapport.toon();
}

bool nsTekstOverzichten::metPrivacy(ClsRapportIntern &rapport, const std::function<void()> &schrijf) {
    // True from the question means that the user cancelled, so the callback has not run and the
    // report is untouched.
    if (nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstRapport, 1))
        return false;
    // The guard needs a name: it must live until toon has returned, because the callback makes its
    // privacy decisions in there. An unnamed temporary would end on this very line. It also
    // restores the mode when toon throws.
    const auto terug = ClsTijdelijkePrivacyModus::totAfloop(2);
    toon(rapport, schrijf);
    return true;
}
