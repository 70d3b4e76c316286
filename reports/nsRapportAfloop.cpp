// The end of a report run.
#include "reports/nsRapportAfloop.h"

#include "foundation/KleineFuncties.h"
#include "foundation/nsKwendelFolder.h"
#include "reports/nsVoorbeeldOpslaan.h"
#include "templates/ClsRapportOpdracht.h"

#include <QDir>
#include <QFileInfo>

namespace nsRapportAfloop {
namespace {
QString extensie(const QString &naam) {
    const int punt = naam.lastIndexOf(u'.');
    return punt < 0 ? QString() : naam.mid(punt).toUpper();
}

bool isHtml(const QString &ext) {
    return ext == u".HTML" || ext == u".HTM";
}

// A run that was cancelled, stopped by template errors or refused has no report to show: the file
// its name points at may never have been written.
bool zonderResultaat(const ClsRapportOpdracht &v) {
    const eRapportStatus status = v.status.load();
    return status == eRapportStatus::Afgebroken || status == eRapportStatus::Sjabloonfout ||
           status == eRapportStatus::Geweigerd;
}
} // namespace

QString nieuweUitvoermap() {
    QString map = nsKwendelFolder::rapportuitvoermap();
    if (!map.endsWith(u'/'))
        map += u'/';
    return map + QString::number(nieuwVolgnummer()) + u'/';
}

QString uitvoerbestand(const ClsRapportOpdracht &v) {
    if (v.uitvoermap.isEmpty() || v.uitvoernaam.isEmpty() || extensie(v.uitvoernaam).isEmpty())
        return {};
    return v.uitvoermap.endsWith(u'/') ? v.uitvoermap + v.uitvoernaam : v.uitvoermap + u'/' + v.uitvoernaam;
}

ClsEinde naRun(const ClsRapportOpdracht &v, bool ctrl, bool onbewaakt) {
    ClsEinde e;
    switch (v.status.load()) {
    case eRapportStatus::Geweigerd:
        e.meldNietPubliceren = e.ruimOp = e.sluit = true;
        return e;
    case eRapportStatus::Sjabloonfout:
        e.knopOK = e.ruimOp = true;
        e.sluit = onbewaakt;
        return e;
    case eRapportStatus::Klaar:
        break;
    case eRapportStatus::Afgebroken:
        // A run the template itself cancelled (a dialog of the report answered with Annuleren)
        // ends as a cancel from the window does: the folder goes and OK closes the window.
        // Unattended, nobody would press OK: the window closes.
        e.knopOK = e.ruimOp = true;
        e.sluit = onbewaakt;
        return e;
    default:
        return e;
    }
    if (ctrl || uitvoerbestand(v).isEmpty()) {
        e.knopOK = true;
        e.sluit = onbewaakt;
        return e;
    }
    e.sluit = true;
    e.voorbeeld = !onbewaakt && isHtml(extensie(v.uitvoernaam));
    return e;
}

ClsResultaat resultaat(const ClsRapportOpdracht &v) {
    ClsResultaat r;
    const QString ext = extensie(v.uitvoernaam);
    if (zonderResultaat(v) || uitvoerbestand(v).isEmpty())
        r.ruimOp = true;
    else if (isHtml(ext) || ext == u".")
        r.voorbeeld = true;
    else
        r.standaardprogramma = true;
    return r;
}

ClsVoorbeeld voorbeeld(const ClsRapportOpdracht &v) {
    const QString ext = extensie(v.uitvoernaam);
    return {uitvoerbestand(v), v.bestandsmodus, v.tijdelijkeMapToestand == 1 ? 1 : 0,
            v.uitvoernaam.toUpper() != QStringLiteral("KWENDELTMP") + ext, QFileInfo(v.sjabloonpad).completeBaseName()};
}

void ruimTijdelijkeMapOp(ClsRapportOpdracht &v, const QString &toegewezen) {
    if (v.tijdelijkeMapToestand == 0 || v.uitvoermap.isEmpty())
        return;
    if (!toegewezen.isEmpty() && QDir::cleanPath(v.uitvoermap) == QDir::cleanPath(toegewezen) &&
        QFileInfo(v.uitvoermap).isDir())
        nsVoorbeeldOpslaan::verwijderRapportmap(v.uitvoermap);
    v.uitvoermap.clear();
}
} // namespace nsRapportAfloop
