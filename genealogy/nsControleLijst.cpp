// The row markup and the overview body of the check results.
#include "genealogy/nsControleLijst.h"
#include "genealogy/nsControleBronnen.h"
#include "genealogy/nsGenealogieHaken.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsStringTool.h"

namespace {
// Turns findings into row markup, row heights and the overview body, and tells which person a line
// stands for. The text is split at CR LF, and its first lines name the persons of the finding.
// Markup and height use the same trimmed list of lines, so they agree on the count.
QString html(const QString &tekst) { return nsStringTool::alsHtml(tekst, 0, false, false); }

QStringList regels(const ClsControleMelding &m) { return m.tekst.split("\r\n"); }

// Lines after the last, when the text ends in CR LF, are no lines.
QStringList inhoud(const ClsControleMelding &m) {
    QStringList r = regels(m);
    // Only empty lines at the end go: "a", "", "b", "" keeps three lines, the blank one in the
    // middle included.
    while (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}
} // namespace

namespace nsControleLijst {

QString rijHtml(const ClsControleMelding &melding) {
    const QStringList r = inhoud(melding);
    QStringList uit;
    for (int i = 0; i < r.size(); ++i) {
        const bool vet = (i == 0 && melding.persoon1 != 0) || (i == 1 && melding.persoon1 != 0 && melding.persoon2 != 0);
        uit.append(vet ? "<b>" + html(r[i]) + "</b>" : html(r[i]));
    }
    return uit.join("<br />");
}

qint32 rijHoogte(const ClsControleMelding &melding, qint32 standaardHoogte) {
    // Three lines at a default height of 20 give (3 + 1) * 20 = 80; a finding without text still
    // gets one row height.
    return qint32(inhoud(melding).size() + 1) * standaardHoogte;
}

QString overzicht(ClsDatabase &db, const std::vector<ClsControleMelding> &meldingen, const std::vector<int> &rijen) {
    // Mode 2 again on every exit, also when a read raises.
    const ClsTijdelijkePrivacyModus modus = ClsTijdelijkePrivacyModus::totAfloop(2);
    QString body = "<p><b>" + vertaalAlsString("Controlelijst") + " " + db.naamVanStamboom() + "</b></p>";
    for (int rij : rijen) {
        if (rij < 0 || rij >= int(meldingen.size()))
            continue;
        const ClsControleMelding &m = meldingen[std::size_t(rij)];
        const QStringList r = inhoud(m);
        int koppen = 0;
        bool ontbreekt = false;
        for (quint32 p : {m.persoon1, m.persoon2}) {
            if (p == 0)
                continue;
            const ClsPersoon persoon = db.geefPersoon(p);
            if (persoon.recordId() == 0) {
                ontbreekt = true;
                continue;
            }
            body += "<a href=\"[JUMP]" + QString::number(p) + "\"><b>" +
                    html(nsControleBronnen::omschrijving(db, persoon)) + "</b></a><br>";
            ++koppen;
        }
        // With a person missing, the count no longer matches the header lines, and a header would
        // be printed as part of the message.
        if (ontbreekt)
            continue;
        for (int i = koppen; i < r.size(); ++i)
            body += html(r[i]) + "<br />";
        body += "<br />";
    }
    return body;
}

bool sluitUit(ClsDatabase &db, quint32 persoonId) {
    const ClsPersoon opgeslagen = db.geefPersoon(persoonId);
    if (opgeslagen.recordId() == 0)
        return false;
    // The write takes the stored and the changed person side by side, so the flag is set on a
    // second copy.
    ClsPersoon nieuw = opgeslagen;
    nieuw.record.zetVlag(ePersoonVlag::UitsluitenControle, true);
    if (!db.schrijfPersoon(opgeslagen, nieuw, true))
        return false;
    // Both hooks may be unset; the refresh is then skipped and the result is still true.
    if (nsGenealogieHaken::huidigePersoon && nsGenealogieHaken::huidigePersoon() == persoonId &&
        nsGenealogieHaken::vernieuwHoofdvenster)
        nsGenealogieHaken::vernieuwHoofdvenster();
    return true;
}

ClsAanwijzing aangewezen(const ClsControleMelding &melding, int regel) {
    const bool dubbel = melding.tekst.contains(vertaalAlsString("Personen mogelijk gelijk"));
    ClsAanwijzing a;
    if (regel == 1 && melding.persoon2 != 0) {
        a.persoon = melding.persoon2;
        a.gekozen = 1;
        a.andere = dubbel ? melding.persoon1 : 0;
    } else {
        a.persoon = melding.persoon1;
        a.andere = dubbel ? melding.persoon2 : 0;
    }
    return a;
}

quint32 kopPersoon(const ClsControleMelding &melding, int regel) {
    return regel == 0 ? melding.persoon1 : regel == 1 ? melding.persoon2 : 0;
}

} // namespace nsControleLijst
