#include "settings/nsEigenschappen.h"

#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "settings/ClsGedeeldeIni.h"

namespace {
using nsEigenschappen::kVenstertekstkleur;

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

// The bookmarks a file holds, Count bounded by the keys it has.
QList<ClsBladwijzer> bladwijzersVan(const ClsIniBestand &ini) {
    QList<ClsBladwijzer> lijst;
    const qint32 aantal = qMin(ini.leesGetal(kBookmark, "Count", 0), hoogsteBladwijzer(ini));
    for (qint32 n = 1; n <= aantal; ++n) {
        const QString nr = QString::number(n);
        ClsBladwijzer b;
        b.persoonId = ini.leesGetal(kBookmark, "Id" + nr, 0);
        b.tekst = ini.leesTekst(kBookmark, "Caption" + nr, {});
        b.kleur = ini.leesGetal(kBookmark, "Color" + nr, kVenstertekstkleur);
        b.nietVerwijderen = ini.leesWaarheid(kBookmark, "Lock" + nr, false);
        b.isNaamregel = ini.leesWaarheid(kBookmark, "IsNaamregel" + nr, true);
        lijst.append(b);
    }
    return lijst;
}

void doorloop(ClsIniDoorloop &d) {
    using namespace nsEigenschappen;
    d.sectie(kRelations);
    d.getal("MaxMainScreen", maxVerwantschapsgraad, 3);
    d.getal("MaxRelationScreen", maxGeneratiesVerwantschap, 3);
    // Kept as stored (a folder written with backslashes keeps them), so that opening a tree never
    // rewrites its properties file; the folders become paths where they are used (alsPad).
    d.sectie(kPath);
    d.tekst("Files", materiaalmap);
    d.tekst("RecentMaterial", recenteMateriaalmap, materiaalmap);
    d.sectie(kAlias);
    for (int i = 0; i < 4; ++i)
        d.tekst("Kwendel" + QString::number(i + 1), aliasmappen[i]);
    d.sectie(kTree);
    d.getal("Reference", referentiepersoon, 0);
    if (d.leest()) {
        bladwijzers = bladwijzersVan(d.ini());
        return;
    }
    // Written whole, so that the keys of removed bookmarks disappear.
    d.heleSectie(kBookmark, !d.basis() || bladwijzersVan(*d.basis()) != bladwijzers, [&] {
        qint32 aantal = qint32(bladwijzers.size());
        d.getal("Count", aantal, 0);
        for (qsizetype i = 0; i < bladwijzers.size(); ++i) {
            ClsBladwijzer &b = bladwijzers[i];
            const QString nr = QString::number(i + 1);
            d.getal("Id" + nr, b.persoonId, 0);
            d.tekst("Caption" + nr, b.tekst);
            d.getal("Color" + nr, b.kleur, kVenstertekstkleur);
            d.waarheid("Lock" + nr, b.nietVerwijderen, false);
            d.waarheid("IsNaamregel" + nr, b.isNaamregel, true);
        }
    });
}

ClsGedeeldeIni &eigenschappenIni() {
    static ClsGedeeldeIni ini;
    return ini;
}
} // namespace

void nsEigenschappen::lees(const QString &pad) {
    leesIni(pad);
}

void nsEigenschappen::leesIni(const QString &pad) {
    eigenschappenIni().lees(pad, doorloop);
}

void nsEigenschappen::bewaar(const QString &pad) {
    // A failed attribute change is logged by the setter and does not stop the save.
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    schrijfIni(pad);
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_READONLY);
}

void nsEigenschappen::schrijfIni(const QString &pad) {
    // A file this instance did not read (a new tree, a copy) is written from nothing; the old file
    // stays until the new one replaces it.
    eigenschappenIni().bewaar(pad, doorloop, true);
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

QString nsEigenschappen::alsPad(QString opgeslagen) {
    return opgeslagen.replace(u'\\', u'/');
}
