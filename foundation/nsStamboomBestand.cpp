/*
 * Turns the path of a tree into the paths that belong to it and answers questions about them on
 * disk. The path is split into folder and base name; the working folder is built from both, and
 * the lock file, properties file and member files are named below it. Whether a tree is open is
 * read from its lock file, so the only state kept here is the constant table. The order of that
 * table drives the member-file list, which the presence check then walks. Old backups are pruned
 * separately, by name and change time.
 */
#include "foundation/nsStamboomBestand.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStringTool.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"

#include <QRegularExpression>
#include <algorithm>

using S = nsBestand::eDeelbestandsoort;

// Built once, on the first call, and handed out by reference. A row's position is its identity:
// lijstDeelbestanden passes the row number to deelbestandsgrootte, so moving or inserting a row
// shifts the numbers after it. aantalDeelbestanden must change along with the rows, since rows
// left out would hold null pointers. The alias does not identify a row: "Groep" belongs to both
// "_gr" and "_gt".
const std::array<nsBestand::ClsDeelbestandsoort, nsBestand::aantalDeelbestanden> &nsBestand::deelbestandstabel() {
    static const std::array<ClsDeelbestandsoort, aantalDeelbestanden> tabel = {{
        {"", "", S::Eigenschappen},
        {"_aa", "Aantekening", S::Tekstbestand},
        {"_an", "Achternaam", S::Tekstbestand},
        {"_at", "AantekeningNodes", S::Aantekeningenboom},
        {"_bp", "Beroep", S::Tekstbestand},
        {"_br", "Bron", S::Tekstbestand},
        {"_cd", "Code", S::Tekstbestand},
        {"_ci", "Conditie", S::Recordbestand},
        {"_cii", "Conditie index", S::Indexbestand},
        {"_ct", "Categorie", S::Tekstbestand},
        {"_fu", "Functie", S::Tekstbestand},
        {"_grkp", "Groepkoppelingen", S::Joinbestand},
        {"_gr", "Groep", S::Recordbestand},
        {"_gri", "Groep index", S::Indexbestand},
        {"_gt", "Groep", S::Tekstbestand},
        {"_hh", "Heerlijkheid", S::Tekstbestand},
        {"_kp", "Koppelingen index", S::Joinbestand},
        {"_ld", "Land", S::Tekstbestand},
        {"_ma", "Materiaal", S::Recordbestand},
        {"_makp", "Materiaalkoppelingen", S::Joinbestand},
        {"_mm", "MyHeritage Match", S::Recordbestand},
        {"_mmi", "MyHeritage Match index", S::Indexbestand},
        {"_mt", "Vermeld", S::Tekstbestand},
        {"_mu", "MyHeritage Match Url Prefix", S::Tekstbestand},
        {"_mv", "MyHeritage Value Add", S::Recordbestand},
        {"_mvi", "MyHeritage Value Add index", S::Indexbestand},
        {"_nt", "Notitie", S::Tekstbestand},
        {"_ol", "Opleiding", S::Tekstbestand},
        {"_op", "Materiaal", S::Tekstbestand},
        {"_os", "Onderscheiding", S::Tekstbestand},
        {"_oz", "Oorzaak overlijden", S::Tekstbestand},
        {"_pk", "Predikaat", S::Tekstbestand},
        {"_pl", "Plaats", S::Tekstbestand},
        {"_rd", "Reden scheiding", S::Tekstbestand},
        {"_rl", "Religie", S::Tekstbestand},
        {"_sf", "Feit", S::Recordbestand},
        {"_sfkp", "Feitenkoppelingen", S::Joinbestand},
        {"_sh", "Relatie", S::Recordbestand},
        {"_so", "Overlijden", S::Recordbestand},
        {"_sp", "Persoon", S::Recordbestand},
        {"_sr", "Geboorte", S::Recordbestand},
        {"_st", "Straat", S::Tekstbestand},
        {"_ti", "Titel", S::Tekstbestand},
        {"_uz", "Uitzoeken", S::Tekstbestand},
        {"_vn", "Voornaam", S::Tekstbestand},
        {"_vv", "Tussenvoegsel", S::Tekstbestand},
        {"_xhi", "Relatie index", S::Indexbestand},
        {"_xoi", "Overlijden index", S::Indexbestand},
        {"_xpi", "Geboorte index", S::Indexbestand},
    }};
    return tabel;
}

QString nsBestand::stamboommap(const QString &stamboompad) {
    QString map = mapUitPad(stamboompad);
    // The size test keeps a bare "/" whole, as chopping it would leave an empty path.
    if (map.size() > 1 && map.endsWith(u'/'))
        map.chop(1);
    return map;
}

QString nsBestand::stamboomnaam(const QString &stamboompad) { return zonderExtensie(bestandsnaamUitPad(stamboompad)); }

// For "/d/jansen.kwst" this gives "/d/_0xBE7C4E21_jansen". Trimming works on the whole path, so a
// base name ending in a space gives a folder without that space.
QString nsBestand::werkmap(const QString &stamboompad) {
    return (stamboommap(stamboompad) + u'/' + werkmapMerkteken + stamboomnaam(stamboompad)).trimmed();
}

QString nsBestand::slotbestand(const QString &werkmap) { return werkmap + "/HK"; }

QString nsBestand::deelbestandsnaam(const QString &werkmap, const QString &basisnaam, const QString &achtervoegsel) {
    return werkmap + u'/' + basisnaam + achtervoegsel + ".kwl";
}

QString nsBestand::eigenschappenbestand(const QString &werkmap, const QString &basisnaam) {
    return werkmap + u'/' + basisnaam + ".ini";
}

// Joins folder and name without a "/", so it relies on the delimiter that mapUitPad leaves and
// stamboommap would strip.
QString nsBestand::logbestand(const QString &stamboompad) {
    return mapUitPad(stamboompad) + stamboomnaam(stamboompad) + ".log";
}

// Counts the base name twice, once in the path and once with ".kwst": "/d/jansen.kwst" counts 14 +
// 11 = 25, and the sum must stay below 240.
bool nsBestand::isPadKortGenoeg(const QString &stamboompad) {
    return stamboompad.size() + (stamboomnaam(stamboompad) + ".kwst").size() < 240;
}

bool nsBestand::isStamboomGeopend(const QString &stamboompad) {
    const QString map = werkmap(stamboompad);
    // The folder is tested first, so a tree without a working folder counts as closed whatever the
    // lock test would say.
    return bestaatMap(map) && isBestandInGebruik(slotbestand(map));
}

QString nsBestand::eldersGeopendMelding(const QString &stamboompad) {
    return ClsVertaaltabel::vertaal(QStringLiteral("Het bestand"), true) + u' ' + stamboompad + u' ' +
           ClsVertaaltabel::vertaal(QStringLiteral("is al in een andere Kwendel-sessie geopend"), true);
}

// The paths are compared as plain text, case included, so the caller must spell the path as
// containerpad() does for its own tree to be recognised.
bool nsBestand::isStamboomEldersGeopend(const IStamboomDatabase *database, const QString &stamboompad) {
    return isStamboomGeopend(stamboompad) && (!database || database->containerpad() != stamboompad);
}

void nsBestand::lijstDeelbestanden(const IStamboomDatabase *database, const QString &werkmap,
                                   const QString &basisnaam, QList<ClsDeelbestand> &lijst) {
    // The list is emptied first, so entry i corresponds to table row i even when the caller reuses
    // it.
    lijst.clear();
    const QString ini = eigenschappenbestand(werkmap, basisnaam);
    // The properties file is measured on disk by seeking to its end; one that cannot be opened is
    // still listed, with size 0.
    quint32 iniGrootte = 0;
    if (auto s = nsBestandssysteem::probeerOpen(ini, eToegang::Lezen, eDelen::Lezers))
        iniGrootte = static_cast<quint32>(qMax<qint64>(s->zoek(0, eZoekVanaf::Eind), 0));
    lijst.append({ini, iniGrootte});
    const auto &tabel = deelbestandstabel();
    // Starts at 1 because row 0, the properties file, has just been added. Without a database the
    // member files are listed with size 0, which says nothing about their real size.
    for (int rij = 1; rij < aantalDeelbestanden; ++rij)
        lijst.append({deelbestandsnaam(werkmap, basisnaam, QLatin1String(tabel[rij].achtervoegsel)),
                      database ? database->deelbestandsgrootte(rij) : 0u});
}

// True only when the properties file and every member file exist; the sizes gathered along the way
// play no part.
bool nsBestand::zijnDeelbestandenAanwezig(const IStamboomDatabase *database, const QString &werkmap,
                                          const QString &basisnaam) {
    QList<ClsDeelbestand> lijst;
    lijstDeelbestanden(database, werkmap, basisnaam, lijst);
    return std::all_of(lijst.begin(), lijst.end(),
                       [](const ClsDeelbestand &d) { return nsBestandssysteem::bestaatBestand(d.pad); });
}

// "Jansen_oud_12.kwx" gives "Jansen_oud". One trailing delimiter is dropped first, and a text
// without an underscore gives an empty result.
QString nsBestand::deelVoorLaatsteUnderscore(const QString &tekst) {
    QString t = tekst;
    if (t.endsWith(u'/') || t.endsWith(u'\\'))
        t.chop(1);
    const qsizetype streep = t.lastIndexOf(u'_');
    return streep < 0 ? QString() : t.left(streep);
}

void nsBestand::ruimOudeKopieenOp(const QString &backupmap, const QString &stamboomnaam, quint32 aantalBewaren) {
    const QString map = naarBackslashes(backupmap);
    // The pattern "<name>_*.kwx", matched without regard to case as the original platform's search does.
    const QRegularExpression patroon(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(stamboomnaam) + "_.*\\.kwx"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    struct Kopie {
        QString naam;
        qint64 gewijzigd;
    };
    QList<Kopie> kopieen;
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(map)) {
        if (item.info.isMap || !patroon.match(item.naam).hasMatch())
            continue;
        // A file whose attributes cannot be read, or that is hidden or a system file, is neither
        // deleted nor counted among the copies to keep.
        const quint32 a = nsBestandssysteem::leesAttributen(map + u'/' + item.naam);
        if (a == INVALID_FILE_ATTRIBUTES || (a & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
            continue;
        // The pattern alone is too wide: for the tree "Jansen" it also accepts
        // "Jansen_oud_12.kwx", a backup of "Jansen_oud". Comparing the part before the last
        // underscore keeps one tree's pruning away from the other's backups.
        if (nsStringTool::vergelijk(deelVoorLaatsteUnderscore(item.naam), stamboomnaam, 1) == 0)
            kopieen.append({item.naam, item.info.gewijzigdMs});
    }
    if (quint32(kopieen.size()) <= aantalBewaren)
        return;
    // Oldest first, so the loop deletes from the front: with 5 copies and 3 to keep, entries 0 and
    // 1 go. Keeping 0 deletes every copy found.
    std::sort(kopieen.begin(), kopieen.end(), [](const Kopie &a, const Kopie &b) { return a.gewijzigd < b.gewijzigd; });
    for (qsizetype i = 0; i < kopieen.size() - qsizetype(aantalBewaren); ++i)
        verwijderBestand(map + u'/' + kopieen[i].naam);
}
