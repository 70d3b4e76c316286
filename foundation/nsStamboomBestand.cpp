#include "foundation/nsStamboomBestand.h"

#include "foundation/nsBestand.h"
#include "foundation/nsStringTool.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"

#include <QRegularExpression>
#include <algorithm>

using S = nsBestand::eDeelbestandsoort;

const std::array<nsBestand::ClsDeelbestandsoort, nsBestand::aantalDeelbestanden> &nsBestand::deelbestandstabel() {
    static const std::array<ClsDeelbestandsoort, aantalDeelbestanden> tabel = {{
        {u"", u"", S::Eigenschappen},
        {u"_aa", u"Aantekening", S::Tekstbestand},
        {u"_an", u"Achternaam", S::Tekstbestand},
        {u"_at", u"AantekeningNodes", S::Aantekeningenboom},
        {u"_bp", u"Beroep", S::Tekstbestand},
        {u"_br", u"Bron", S::Tekstbestand},
        {u"_cd", u"Code", S::Tekstbestand},
        {u"_ci", u"Conditie", S::Recordbestand},
        {u"_cii", u"Conditie index", S::Indexbestand},
        {u"_ct", u"Categorie", S::Tekstbestand},
        {u"_fu", u"Functie", S::Tekstbestand},
        {u"_grkp", u"Groepkoppelingen", S::Joinbestand},
        {u"_gr", u"Groep", S::Recordbestand},
        {u"_gri", u"Groep index", S::Indexbestand},
        {u"_gt", u"Groep", S::Tekstbestand},
        {u"_hh", u"Heerlijkheid", S::Tekstbestand},
        {u"_kp", u"Koppelingen index", S::Joinbestand},
        {u"_ld", u"Land", S::Tekstbestand},
        {u"_ma", u"Materiaal", S::Recordbestand},
        {u"_makp", u"Materiaalkoppelingen", S::Joinbestand},
        {u"_mm", u"MyHeritage Match", S::Recordbestand},
        {u"_mmi", u"MyHeritage Match index", S::Indexbestand},
        {u"_mt", u"Vermeld", S::Tekstbestand},
        {u"_mu", u"MyHeritage Match Url Prefix", S::Tekstbestand},
        {u"_mv", u"MyHeritage Value Add", S::Recordbestand},
        {u"_mvi", u"MyHeritage Value Add index", S::Indexbestand},
        {u"_nt", u"Notitie", S::Tekstbestand},
        {u"_ol", u"Opleiding", S::Tekstbestand},
        {u"_op", u"Materiaal", S::Tekstbestand},
        {u"_os", u"Onderscheiding", S::Tekstbestand},
        {u"_oz", u"Oorzaak overlijden", S::Tekstbestand},
        {u"_pk", u"Predikaat", S::Tekstbestand},
        {u"_pl", u"Plaats", S::Tekstbestand},
        {u"_rd", u"Reden scheiding", S::Tekstbestand},
        {u"_rl", u"Religie", S::Tekstbestand},
        {u"_sf", u"Feit", S::Recordbestand},
        {u"_sfkp", u"Feitenkoppelingen", S::Joinbestand},
        {u"_sh", u"Relatie", S::Recordbestand},
        {u"_so", u"Overlijden", S::Recordbestand},
        {u"_sp", u"Persoon", S::Recordbestand},
        {u"_sr", u"Geboorte", S::Recordbestand},
        {u"_st", u"Straat", S::Tekstbestand},
        {u"_ti", u"Titel", S::Tekstbestand},
        {u"_uz", u"Uitzoeken", S::Tekstbestand},
        {u"_vn", u"Voornaam", S::Tekstbestand},
        {u"_vv", u"Tussenvoegsel", S::Tekstbestand},
        {u"_xhi", u"Relatie index", S::Indexbestand},
        {u"_xoi", u"Overlijden index", S::Indexbestand},
        {u"_xpi", u"Geboorte index", S::Indexbestand},
    }};
    return tabel;
}

QString nsBestand::stamboommap(const QString &stamboompad) {
    QString map = mapUitPad(stamboompad);
    if (map.size() > 1 && map.endsWith(u'/'))
        map.chop(1);
    return map;
}

QString nsBestand::stamboomnaam(const QString &stamboompad) { return zonderExtensie(bestandsnaamUitPad(stamboompad)); }

QString nsBestand::werkmap(const QString &stamboompad) {
    return (stamboommap(stamboompad) + u'/' + werkmapMerkteken + stamboomnaam(stamboompad)).trimmed();
}

QString nsBestand::slotbestand(const QString &werkmap) { return naarBackslashes(werkmap) + u"/HK"; }

QString nsBestand::deelbestandsnaam(const QString &werkmap, const QString &basisnaam, const QString &achtervoegsel) {
    return naarBackslashes(werkmap) + u'/' + basisnaam + achtervoegsel + u".kwl";
}

QString nsBestand::eigenschappenbestand(const QString &werkmap, const QString &basisnaam) {
    return naarBackslashes(werkmap) + u'/' + basisnaam + u".ini";
}

QString nsBestand::logbestand(const QString &stamboompad) {
    return mapUitPad(stamboompad) + stamboomnaam(stamboompad) + u".log";
}

bool nsBestand::isPadKortGenoeg(const QString &stamboompad) {
    return stamboompad.size() + (stamboomnaam(stamboompad) + u".kwst").size() < 240;
}

bool nsBestand::isStamboomGeopend(const QString &stamboompad) {
    const QString map = werkmap(stamboompad);
    return bestaatMap(map) && isBestandInGebruik(slotbestand(map));
}

bool nsBestand::isStamboomEldersGeopend(const IStamboomDatabase *database, const QString &stamboompad) {
    return isStamboomGeopend(stamboompad) && (!database || database->containerpad() != stamboompad);
}

void nsBestand::lijstDeelbestanden(const IStamboomDatabase *database, const QString &werkmap,
                                   const QString &basisnaam, QList<ClsDeelbestand> &lijst) {
    lijst.clear();
    const QString ini = eigenschappenbestand(werkmap, basisnaam);
    quint32 iniGrootte = 0;
    if (auto s = nsBestandssysteem::probeerOpen(ini, eToegang::Lezen, eDelen::Lezers))
        iniGrootte = static_cast<quint32>(qMax<qint64>(s->zoek(0, eZoekVanaf::Eind), 0));
    lijst.append({ini, iniGrootte});
    const auto &tabel = deelbestandstabel();
    for (int rij = 1; rij < aantalDeelbestanden; ++rij)
        lijst.append({deelbestandsnaam(werkmap, basisnaam, QString::fromUtf16(tabel[rij].achtervoegsel)),
                      database ? database->deelbestandsgrootte(rij) : 0u});
}

bool nsBestand::zijnDeelbestandenAanwezig(const IStamboomDatabase *database, const QString &werkmap,
                                          const QString &basisnaam) {
    QList<ClsDeelbestand> lijst;
    lijstDeelbestanden(database, werkmap, basisnaam, lijst);
    return std::all_of(lijst.begin(), lijst.end(),
                       [](const ClsDeelbestand &d) { return nsBestandssysteem::bestaatBestand(d.pad); });
}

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
        QRegularExpression::anchoredPattern(QRegularExpression::escape(stamboomnaam) + u"_.*\\.kwx"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    struct Kopie {
        QString naam;
        qint64 gewijzigd;
    };
    QList<Kopie> kopieen;
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(map)) {
        if (item.info.isMap || !patroon.match(item.naam).hasMatch())
            continue;
        const quint32 a = nsBestandssysteem::leesAttributen(map + u'/' + item.naam);
        if (a == INVALID_FILE_ATTRIBUTES || (a & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
            continue;
        if (nsStringTool::vergelijk(deelVoorLaatsteUnderscore(item.naam), stamboomnaam, 1) == 0)
            kopieen.append({item.naam, item.info.gewijzigdMs});
    }
    if (quint32(kopieen.size()) <= aantalBewaren)
        return;
    std::sort(kopieen.begin(), kopieen.end(), [](const Kopie &a, const Kopie &b) { return a.gewijzigd < b.gewijzigd; });
    for (qsizetype i = 0; i < kopieen.size() - qsizetype(aantalBewaren); ++i)
        verwijderBestand(map + u'/' + kopieen[i].naam);
}
