#include "settings/nsEigenschappen.h"

#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "settings/nsIniOpslag.h"

namespace {
const QString kRelations = QStringLiteral("Relations");
const QString kPath = QStringLiteral("Path");
const QString kAlias = QStringLiteral("Alias");
const QString kTree = QStringLiteral("Tree");
const QString kBookmark = QStringLiteral("Bookmark");

// The highest bookmark number that any key of [Bookmark] carries ("Caption12" gives 12): a Count
// beyond it names entries that the file does not hold.
qint32 hoogsteBladwijzer(const ClsIniBestand &ini) {
    static const QStringList woorden = {"Id", "Caption", "Color", "Lock", "IsNaamregel"};
    qint32 hoogste = 0;
    for (const QString &sleutel : ini.sleutels(kBookmark))
        for (const QString &woord : woorden)
            if (sleutel.startsWith(woord, Qt::CaseInsensitive)) {
                bool getal = false;
                const qint32 n = sleutel.mid(woord.size()).toInt(&getal);
                if (getal && n > hoogste)
                    hoogste = n;
            }
    return hoogste;
}

} // namespace

void nsEigenschappen::lees(const QString &pad) {
    leesIni(pad);
}

void nsEigenschappen::leesIni(const QString &pad) {
    const ClsIniBestand ini = nsIniOpslag::open(pad);
    maxVerwantschapsgraad = ini.leesGetal(kRelations, "MaxMainScreen", 3);
    maxGeneratiesVerwantschap = ini.leesGetal(kRelations, "MaxRelationScreen", 3);
    // Kept as stored (a folder written with backslashes keeps them), so that opening a tree never
    // rewrites its properties file; the folders become paths where they are used (alsPad).
    materiaalmap = ini.leesTekst(kPath, "Files", {});
    recenteMateriaalmap = ini.leesTekst(kPath, "RecentMaterial", materiaalmap);
    for (int i = 0; i < 4; ++i)
        aliasmappen[i] = ini.leesTekst(kAlias, "Kwendel" + QString::number(i + 1), {});
    referentiepersoon = ini.leesGetal(kTree, "Reference", 0);
    bladwijzers.clear();
    const qint32 aantal = qMin(ini.leesGetal(kBookmark, "Count", 0), hoogsteBladwijzer(ini));
    for (qint32 n = 1; n <= aantal; ++n) {
        const QString nr = QString::number(n);
        ClsBladwijzer b;
        b.persoonId = ini.leesGetal(kBookmark, "Id" + nr, 0);
        b.tekst = ini.leesTekst(kBookmark, "Caption" + nr, {});
        b.kleur = ini.leesGetal(kBookmark, "Color" + nr, kVenstertekstkleur);
        b.nietVerwijderen = ini.leesWaarheid(kBookmark, "Lock" + nr, false);
        b.isNaamregel = ini.leesWaarheid(kBookmark, "IsNaamregel" + nr, true);
        bladwijzers.append(b);
    }
}

void nsEigenschappen::bewaar(const QString &pad) {
    // A failed attribute change is logged by the setter and does not stop the save.
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    schrijfIni(pad);
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_READONLY);
}

void nsEigenschappen::schrijfIni(const QString &pad) {
    // Written from nothing, so that the keys of removed bookmarks disappear; the old file stays
    // until the new one replaces it.
    ClsIniBestand ini = nsIniOpslag::open(pad);
    ini.leegmaken();
    ini.schrijfGetal(kRelations, "MaxMainScreen", maxVerwantschapsgraad);
    ini.schrijfGetal(kRelations, "MaxRelationScreen", maxGeneratiesVerwantschap);
    ini.schrijfTekst(kPath, "Files", materiaalmap);
    ini.schrijfTekst(kPath, "RecentMaterial", recenteMateriaalmap);
    for (int i = 0; i < 4; ++i)
        ini.schrijfTekst(kAlias, "Kwendel" + QString::number(i + 1), aliasmappen[i]);
    ini.schrijfGetal(kTree, "Reference", referentiepersoon);
    ini.schrijfGetal(kBookmark, "Count", static_cast<qint32>(bladwijzers.size()));
    for (qsizetype i = 0; i < bladwijzers.size(); ++i) {
        const ClsBladwijzer &b = bladwijzers[i];
        const QString nr = QString::number(i + 1);
        ini.schrijfGetal(kBookmark, "Id" + nr, b.persoonId);
        ini.schrijfTekst(kBookmark, "Caption" + nr, b.tekst);
        ini.schrijfGetal(kBookmark, "Color" + nr, b.kleur);
        ini.schrijfWaarheid(kBookmark, "Lock" + nr, b.nietVerwijderen);
        ini.schrijfWaarheid(kBookmark, "IsNaamregel" + nr, b.isNaamregel);
    }
    ini.bijwerken();
}

void nsEigenschappen::zetStandaard() {
    maxVerwantschapsgraad = 3;
    maxGeneratiesVerwantschap = 3;
    materiaalmap.clear();
    for (QString &map : aliasmappen)
        map.clear();
    referentiepersoon = 0;
    bladwijzers.clear();
}

QString nsEigenschappen::alsPad(QString opgeslagen) { return nsBestand::alsOpgeslagenPad(opgeslagen); }
