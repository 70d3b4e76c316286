// The HTML overview of a media list.
#include "windows/nsMateriaalOverzicht.h"

#include "foundation/ClsVoortgangsstappen.h"
#include "foundation/nsStringTool.h"
#include "reports/ClsRapportIntern.h"

#include <QCoreApplication>

namespace nsMateriaalOverzicht {

namespace {
// Builds an HTML table of the selected rows and shows it as an internal report. schrijf gets its
// data through the callbacks of the request and lets pending messages run before each row, so
// doorgaan has to be asked before geselecteerd and waarden touch the list again.
QString html(const QString &t) {
    return nsStringTool::alsHtml(t, 0, false, false);
}
} // namespace

QString schrijf(const Opdracht &o) {
    QString tekst = QStringLiteral("<p><b>") + html(o.titel) + u' ' + html(o.stamboomnaam) +
                    QStringLiteral("</b></p><table><tr>");
    for (const QString &kop : o.koppen)
        tekst += QStringLiteral("<td><i>") + html(kop) + QStringLiteral("</i></td>");
    tekst += QStringLiteral("</tr>");
    ClsVoortgangsstappen voortgang(o.titel, QString(), o.aantal);
    for (qint32 i = 0; i < o.aantal; ++i) {
        // Counts unselected rows too, matching the aantal steps announced above.
        voortgang.stap();
        QCoreApplication::processEvents();
        if (o.doorgaan && !o.doorgaan())
            return {};
        if (!o.geselecteerd(i))
            continue;
        tekst += QStringLiteral("<tr>");
        for (const QString &waarde : o.waarden(i))
            tekst += QStringLiteral("<td>") + html(waarde) + QStringLiteral("</td>");
        tekst += QStringLiteral("</tr>");
    }
    return tekst + QStringLiteral("</table>");
}

bool toon(const Opdracht &o) {
    const QString tekst = schrijf(o);
    // Null means stopped; a page without selected rows still holds its title and header.
    if (tekst.isNull())
        return false;
    ClsRapportIntern rapport(o.titel, 22);
    rapport.tekst += tekst;
    rapport.toon();
    return true;
}

} // namespace nsMateriaalOverzicht
