// Removing and moving what older versions left beside the program.
#include "mainwindow/core/nsOudeBestanden.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "platform/EKwendelFout.h"
#include "platform/Bestandsattributen.h"
#include "settings/nsInstellingen.h"

#include <QDir>
#include <QFileInfo>

namespace {
void verwijder(const QString &pad) {
    if (!QFileInfo::exists(pad))
        return;
    // Windows refuses to delete a read-only file, so the attributes are reset first.
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    nsBestand::verwijderBestand(pad);
}

void verwijderMap(const QString &pad) {
    if (nsBestand::bestaatMap(pad))
        nsBestand::verwijderMapInhoud(pad, false, {});
}

bool isLeeg(const QString &map) {
    // Hidden and system entries count as content; without those filters a folder holding only such
    // files would seem empty.
    return QDir(map).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void ruimBestandenmapOp(const QString &b, const QString &schrijfmap) {
    if (!nsBestand::bestaatMap(b))
        return;
    for (int i = 0; i <= 19; ++i)
        verwijder(b + QString::number(i) + ".bmp");
    for (int i = 1; i <= 8; ++i)
        verwijder(b + "sj" + QString::number(i) + ".dat");
    for (const char *naam : {"foutbestand.bmp", "geenbestand.bmp", "noreportinfo.html"})
        verwijder(b + QLatin1String(naam));
    const QString rubriek = b + "rubriek.dat";
    if (QFileInfo::exists(rubriek)) {
        // A rubriek.dat already in the write folder wins and is not overwritten. The old file goes
        // in both cases, since it would otherwise keep its folder from becoming empty.
        if (!QFileInfo::exists(schrijfmap + "rubriek.dat"))
            nsBestand::kopieerBestand(rubriek, schrijfmap + "rubriek.dat", true);
        verwijder(rubriek);
    }
    // Only a folder with nothing left goes; one that holds files not named above stays with them.
    if (isLeeg(b))
        QDir().rmdir(b);
}

void verplaatsSjablonen(const QString &e, const QString &t) {
    // Without the old template folder the stored paths are not touched either, so the rewriting
    // below belongs to the move.
    if (!nsBestand::bestaatMap(t))
        return;
    nsBestand::zetAttributenRecursief(t, FILE_ATTRIBUTE_NORMAL);
    // These folders and the files after them are removed before the copy, so that they do not
    // travel to the new template folder.
    for (const char *map : {"Kwendel rapporten", "ZAV rapporten", "Grafische rapporten", "Lib Kwendel"})
        verwijderMap(t + QLatin1String(map));
    for (const char *naam : {"kwendel.css", "Grafische rapporten.html", "Grafischerapporten.png", "Hooks.html",
                             "Standaard rapporten.html", "Tekstrapporten.png"})
        verwijder(t + QLatin1String(naam));
    // The old folder is emptied only after a copy that reports success; otherwise the templates
    // stay where they were.
    if (nsBestand::kopieerMap(t, e + "Kwendel-sjablonen"))
        verwijderMap(t);
    namespace rp = nsInstellingen::PreferencesReportPath;
    rp::TextAncestor = nsOudeBestanden::herschrijfTekstsjabloon(rp::TextAncestor);
    rp::TextTreeRoot = nsOudeBestanden::herschrijfTekstsjabloon(rp::TextTreeRoot);
    rp::TextDecendant = nsOudeBestanden::herschrijfTekstsjabloon(rp::TextDecendant);
    rp::GraphicAncestor = nsOudeBestanden::herschrijfGrafischSjabloon(rp::GraphicAncestor);
    rp::GraphicDecendant = nsOudeBestanden::herschrijfGrafischSjabloon(rp::GraphicDecendant);
    try {
        nsInstellingen::bewaar(nsInstellingen::profielbestand());
    } catch (const EKwendelFout &fout) {
        // The rewritten paths still hold for this run; the next start rewrites them again.
        TFrmLog::Log(fout.bericht());
    }
}

// Stored paths may use either delimiter; the old names are replaced with the delimiter they have.
QString vervang(QString pad, const QString &oud, const QString &nieuw) {
    // The | in both names stands for the delimiter. A path with backslashes is changed in the
    // first round and one with slashes in the second; the other round finds nothing, so the path
    // keeps its own style.
    for (const QChar scheiding : {QChar(u'\\'), QChar(u'/')}) {
        QString o = oud, n = nieuw;
        o.replace(u'|', scheiding);
        n.replace(u'|', scheiding);
        pad.replace(o, n, Qt::CaseSensitive);
    }
    return pad;
}
} // namespace

// "Kwendel sjablonen/ZAV rapporten/x.ksj" becomes "Kwendel-sjablonen/ZAV-rapporten/x.ksj". A path
// with neither old name comes back unchanged, and so does one already rewritten, so repeating the
// call does no harm.
QString nsOudeBestanden::herschrijfTekstsjabloon(const QString &pad) {
    const QString a = vervang(pad, QStringLiteral("Kwendel sjablonen|Kwendel rapporten"),
                              QStringLiteral("Kwendel-sjablonen|Kwendel-rapporten"));
    return vervang(a, QStringLiteral("Kwendel sjablonen|ZAV rapporten"), QStringLiteral("Kwendel-sjablonen|ZAV-rapporten"));
}

// Only the upper folder gets a hyphen here; "Grafische rapporten" keeps its space, unlike the text
// report folders.
QString nsOudeBestanden::herschrijfGrafischSjabloon(const QString &pad) {
    return vervang(pad, QStringLiteral("Kwendel sjablonen|Grafische rapporten"),
                   QStringLiteral("Kwendel-sjablonen|Grafische rapporten"));
}

void nsOudeBestanden::ruimOp(const QString &programmapad, const QString &programmamap, const QString &schrijfmap) {
    // The names below are simply glued on, so the folder must end in exactly one slash whether or
    // not the caller gave it.
    const QString e = programmamap.endsWith(u'/') ? programmamap : programmamap + u'/';
    const QString t = e + "Kwendel Sjablonen/";
    const QString b = e + "Kwendel bestanden/";
    verwijder(programmapad + "old");
    for (const char *naam : {"Standaard Kwendel rapporten/Nageslacht.ksj", "Standaard Kwendel rapporten/Persoonskaart.ksj",
                             "Standaard Kwendel rapporten/Voorgeslacht.ksj", "Standaard ZAV rapporten/Genealogie (ZAV).ksj",
                             "Standaard ZAV rapporten/Nageslacht vrouwelijke lijn (ZAV).ksj",
                             "Standaard ZAV rapporten/Parenteel (ZAV).ksj"})
        verwijder(t + QString::fromUtf8(naam));
    // Has to go before ruimBestandenmapOp, which removes the folder only when it is empty.
    verwijder(b + "categorie.dat");
    // QDir::rmdir removes only empty folders, so this works after the files above are gone, and a
    // folder with other files in it stays.
    QDir().rmdir(t + "Standaard Kwendel rapporten");
    QDir().rmdir(t + "Standaard ZAV rapporten");
    verwijder(t + "Kwendel rapporten/Nageslacht.ksj");
    verwijder(t + "Kwendel rapporten/Voorgeslacht.ksj");
    ruimBestandenmapOp(b, schrijfmap.endsWith(u'/') ? schrijfmap : schrijfmap + u'/');
    // Comes last because it copies what is left in the template folder: files deleted above must
    // not reach the new one.
    verplaatsSjablonen(e, t);
}
